// VKUtf8Fuzz.cpp - the UTF-8 primitives on arbitrary bytes.
//
// Two texts, a code point and a count come from the input. Whatever the
// bytes, no primitive may read past a terminator or before a text's start
// (every text lies in a block of exactly its bytes), every walk, forwards
// and backwards, must find the characters of the model walk
// (VKModelUtf8Walk), and well-formed text must survive decoding and
// encoding unchanged and compare as its bytes do.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "chardata/VKUtf8.h"
#include "fuzz/VKFuzzSupport.h"

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

// The start offset of every character, as the model walks them, and the
// value of each.
struct TWalk {
  std::vector<std::int32_t> starts;
  std::vector<std::uint32_t> values;
};

// The model's walk, checked against the decoder's forwards and backwards.
TWalk WalkText(const VKHeapText<char>& text) {
  TWalk walk;
  for (const VKModelChar& c : VKModelUtf8Walk(text.Get(), text.Size())) {
    walk.starts.push_back(static_cast<std::int32_t>(c.start));
    walk.values.push_back(c.value);
  }
  const char* p = text.Get();
  for (std::size_t i = 0; i < walk.starts.size(); ++i) {
    VK_FUZZ_CHECK(p - text.Get() == walk.starts[i] && Utf8DecodeNext(p) == walk.values[i]);
  }
  VK_FUZZ_CHECK(p == text.End() && Utf8DecodeNext(p) == 0 && p == text.End());
  for (std::size_t i = walk.starts.size(); i-- > 0;) {
    VK_FUZZ_CHECK(Utf8DecodePrevious(p, text.Get()) == walk.values[i] &&
                  p - text.Get() == walk.starts[i]);
  }
  return walk;
}

void CheckMeasures(const VKHeapText<char>& text, const TWalk& walk, std::int32_t n) {
  const char* const t = text.Get();
  const auto length = static_cast<std::int32_t>(text.Size());
  const auto count = static_cast<std::int32_t>(walk.starts.size());
  VK_FUZZ_CHECK(Utf8CountCodePoints(t) == count);
  VK_FUZZ_CHECK(Utf8CountCodePointsBetween(t, text.End()) == count);
  VK_FUZZ_CHECK(Utf8CountCodePointsBetween(text.End(), t) == 0);
  VK_FUZZ_CHECK(Utf8ByteOffset(t, -1) == length);
  VK_FUZZ_CHECK(Utf8ByteOffset(t, count) == length && Utf8ByteOffset(t, count + 1) == length);

  // One step at a time lands on each start the walk found, then stays at the end.
  const char* cursor = t;
  for (std::int32_t i = 0; i <= count; ++i) {
    VK_FUZZ_CHECK(cursor - t == (i < count ? walk.starts[i] : length));
    Utf8StepForward(cursor, 1);
  }
  VK_FUZZ_CHECK(cursor == text.End());

  // n sequences at once, from the start.
  const std::int32_t k = std::clamp(n, 0, count);
  const std::int32_t offset = k < count ? walk.starts[k] : length;
  VK_FUZZ_CHECK(Utf8ByteOffset(t, n < 0 ? 0 : n) == offset);
  cursor = t;
  Utf8StepForward(cursor, n);
  VK_FUZZ_CHECK(cursor == t + offset);
  VK_FUZZ_CHECK(Utf8CountCodePointsBetween(t, t + offset) == k);

  // Backward walks never leave the text, however many steps are asked for.
  for (std::int32_t steps : {1, n, count, count + 1}) {
    const char* back = text.End();
    Utf8StepBackward(back, steps, t);
    VK_FUZZ_CHECK(back >= t && back <= text.End());
  }
  // One step back at a time lands on the starts of the forward walk.
  const char* back = text.End();
  for (std::int32_t i = count; i-- > 0;) {
    Utf8StepBackward(back, 1, t);
    VK_FUZZ_CHECK(back - t == walk.starts[static_cast<std::size_t>(i)]);
  }

  // Copying one sequence moves both cursors as a step does.
  char out[4];
  char* to = out;
  const char* from = t;
  Utf8CopyChar(to, from);
  VK_FUZZ_CHECK(from - t == (count > 0 ? (count > 1 ? walk.starts[1] : length) : 0));
  VK_FUZZ_CHECK(to - out == from - t &&
                std::memcmp(out, t, static_cast<std::size_t>(to - out)) == 0);
}

void CheckFind(const VKHeapText<char>& text, const TWalk& walk, std::uint32_t codePoint) {
  const char* const t = text.Get();
  const char* found = Utf8FindChar(t, codePoint);
  const char* last = Utf8FindLastChar(t, codePoint);
  if (codePoint < 0x80) {
    VK_FUZZ_CHECK(found == std::strchr(t, static_cast<int>(codePoint)));
    VK_FUZZ_CHECK(last == std::strrchr(t, static_cast<int>(codePoint)));
    return;
  }
  const char* first = nullptr;
  const char* final = nullptr;
  for (std::size_t i = 0; i < walk.values.size(); ++i) {
    if (walk.values[i] != codePoint) continue;
    if (first == nullptr) first = t + walk.starts[i];
    final = t + walk.starts[i];
  }
  VK_FUZZ_CHECK(found == first && last == final);
}

std::vector<std::uint32_t> Values(const VKHeapText<char>& text) {
  std::vector<std::uint32_t> values;
  for (const VKModelChar& c : VKModelUtf8Walk(text.Get(), text.Size())) values.push_back(c.value);
  return values;
}

// The set is its characters' values, so a malformed character of the text
// is in it when the set holds any.
void CheckSpans(const VKHeapText<char>& text, const TWalk& walk, const VKHeapText<char>& set) {
  const std::vector<std::uint32_t> members = Values(set);
  const auto inSet = [&](std::uint32_t value) {
    return std::find(members.begin(), members.end(), value) != members.end();
  };
  const auto leading = [&](bool wanted) {
    std::int32_t n = 0;
    while (static_cast<std::size_t>(n) < walk.values.size() &&
           inSet(walk.values[static_cast<std::size_t>(n)]) == wanted) {
      ++n;
    }
    return n;
  };
  VK_FUZZ_CHECK(Utf8CSpan(text.Get(), set.Get()) == leading(false));
  VK_FUZZ_CHECK(Utf8Span(text.Get(), set.Get()) == leading(true));
  bool ascii = true;
  for (const char* p = set.Get(); *p != 0; ++p)
    ascii = ascii && static_cast<unsigned char>(*p) < 0x80;
  VK_FUZZ_CHECK(Utf8CSpanAscii(text.Get(), set.Get()) ==
                (ascii ? static_cast<std::int32_t>(std::strcspn(text.Get(), set.Get())) : 0));
  VK_FUZZ_CHECK(Utf8SpanAscii(text.Get(), set.Get()) ==
                (ascii ? static_cast<std::int32_t>(std::strspn(text.Get(), set.Get())) : 0));
}

// The first n sequences of a text (all of it for a negative n), as a text.
std::string Prefix(const VKHeapText<char>& text, std::int32_t n) {
  return std::string(text.Get(), static_cast<std::size_t>(Utf8ByteOffset(text.Get(), n)));
}

void CheckCompare(const VKHeapText<char>& a, const VKHeapText<char>& b, std::int32_t n) {
  const char* x = a.Get();
  const char* y = b.Get();
  VK_FUZZ_CHECK(Utf8CompareN(x, x, -1) == 0 && Utf8CompareNoCase(x, x) == 0);
  VK_FUZZ_CHECK(Utf8CompareN(x, y, 0) == 0 && Utf8CompareNoCaseN(x, y, 0) == 0);
  const int whole = Utf8CompareN(x, y, -1);
  const std::vector<std::uint32_t> va = Values(a);
  const std::vector<std::uint32_t> vb = Values(b);
  VK_FUZZ_CHECK(whole == (va < vb ? -1 : vb < va ? 1 : 0));
  VK_FUZZ_CHECK(whole == -Utf8CompareN(y, x, -1));
  VK_FUZZ_CHECK(Utf8CompareNoCase(x, y) == -Utf8CompareNoCase(y, x));
  VK_FUZZ_CHECK(Utf8CompareNoCaseN(x, y, -1) == Utf8CompareNoCase(x, y));
  // Code-point order is byte order for well-formed text.
  if (VKIsWellFormedUtf8(x, a.Size()) && VKIsWellFormedUtf8(y, b.Size())) {
    VK_FUZZ_CHECK(whole == Sign(std::strcmp(x, y)));
  }
  // At most n code points: the compare of the first n of each.
  if (n > 0) {
    const VKHeapText<char> px(Prefix(a, n));
    const VKHeapText<char> py(Prefix(b, n));
    VK_FUZZ_CHECK(Utf8CompareN(x, y, n) == Utf8CompareN(px.Get(), py.Get(), -1));
    VK_FUZZ_CHECK(Utf8CompareNoCaseN(x, y, n) == Utf8CompareNoCase(px.Get(), py.Get()));
  }
}

void CheckCopyN(const VKHeapText<char>& text, std::int32_t count, std::int32_t n) {
  if (n < 0) return;
  const auto wanted = static_cast<std::uint32_t>(n);
  // Exactly the bytes it may write: the copied sequences, then a zero for
  // each code point the text did not have.
  const std::size_t copied = static_cast<std::size_t>(Utf8ByteOffset(text.Get(), n));
  const std::size_t zeros = n > count ? static_cast<std::size_t>(n - count) : 0;
  std::unique_ptr<char[]> block(new char[copied + zeros]);
  VK_FUZZ_CHECK(Utf8CopyN(block.get(), text.Get(), wanted) == block.get());
  VK_FUZZ_CHECK(std::memcmp(block.get(), text.Get(), copied) == 0);
  for (std::size_t i = 0; i < zeros; ++i) VK_FUZZ_CHECK(block[copied + i] == 0);
}

// Well-formed text decodes to code points that encode back to the same bytes.
void CheckRoundTrip(const VKHeapText<char>& text, const TWalk& walk) {
  if (!VKIsWellFormedUtf8(text.Get(), text.Size())) return;
  std::string encoded(text.Size() + 4, '\0');
  char* cursor = encoded.data();
  for (std::size_t i = 0; i < walk.values.size(); ++i) {
    const std::uint32_t value = walk.values[i];
    const std::int32_t end =
        i + 1 < walk.starts.size() ? walk.starts[i + 1] : static_cast<std::int32_t>(text.Size());
    VK_FUZZ_CHECK(Utf8CanEncode(value) && Utf8EncodedLength(value) == end - walk.starts[i]);
    VK_FUZZ_CHECK(Utf8EncodeCodePoint(cursor, value));
  }
  VK_FUZZ_CHECK(cursor - encoded.data() == static_cast<std::ptrdiff_t>(text.Size()));
  VK_FUZZ_CHECK(std::memcmp(encoded.data(), text.Get(), text.Size()) == 0);
}

// One code point into a block of exactly its measured length, and back.
void CheckEncode(std::uint32_t codePoint) {
  const int length = Utf8EncodedLength(codePoint);
  std::unique_ptr<char[]> block(new char[static_cast<std::size_t>(length) + 1]);
  char* cursor = block.get();
  const bool written = Utf8EncodeCodePoint(cursor, codePoint);
  VK_FUZZ_CHECK(written == Utf8CanEncode(codePoint));
  if (!written) {
    VK_FUZZ_CHECK(cursor == block.get());
    return;
  }
  VK_FUZZ_CHECK(cursor - block.get() == length);
  *cursor = 0;
  const char* read = block.get();
  VK_FUZZ_CHECK(codePoint == 0 || (Utf8DecodeNext(read) == codePoint && read == cursor));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto codePoint = input.ConsumeIntegral<std::uint32_t>();
  const auto n = input.ConsumeIntegralInRange<std::int32_t>(-2, 300);
  const VKHeapText<char> a(VKUpToZero(input.ConsumeRandomLengthString(4096)));
  const VKHeapText<char> b(VKUpToZero(input.ConsumeRemainingBytesAsString()));

  const TWalk walk = WalkText(a);
  const auto count = static_cast<std::int32_t>(walk.starts.size());
  CheckMeasures(a, walk, n);
  CheckFind(a, walk, codePoint);
  // A value the text holds, so that searches also hit.
  if (count > 0)
    CheckFind(a, walk, walk.values[static_cast<std::size_t>(std::max(n, 0)) % walk.values.size()]);
  CheckSpans(a, walk, b);
  CheckCompare(a, b, n);
  CheckCopyN(a, count, n);
  CheckRoundTrip(a, walk);
  CheckEncode(codePoint);
  return 0;
}
