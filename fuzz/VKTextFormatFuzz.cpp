// VKTextFormatFuzz.cpp - the text-formatting members on malformed text, with
// arguments taken from the target's own storage, on all six kinds.
//
// The input is a program over one string: each step sets its text or runs
// one member (line-break normalisation in every form, printf with text
// conversions of both widths, first lines, separators, reversing, number
// scanning, line and column offsets). Texts are arbitrary bytes, or UTF-16
// units rich in breaks and lone surrogates, in heap blocks of exactly their
// units. Arguments are picked from a separate block or from inside the
// string's own text. Checked: line breaks and separators against a plain
// model, the formatter against the same call with every argument copied
// elsewhere first, reversing for keeping the units it was given (on UTF-16
// against a model that keeps each surrogate pair whole), and always
// for no sanitizer report.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "chardata/VKUtf8.h"
#include "fuzz/VKFuzzSupport.h"
#include "string/VKString.h"

namespace {

constexpr int kSteps = 24;
// The longest text a step starts from, and the longest one a step may make.
// A separator taken from the text itself is as long as the text, and one
// after every character would square it within the step: tens of millions
// of units, seconds for an input that the others run in a millisecond.
constexpr std::size_t kLongestText = 1 << 12;
constexpr std::size_t kLongestResult = 1 << 14;

template <class TString>
class TFormatRun {
 public:
  using Unit = typename TString::Unit;
  using TText = std::basic_string<Unit>;
  using TOwnedString = VKString<std::conditional_t<TString::kIsWide, TUtf16, TUtf8>, TOwned>;
  static constexpr bool kWide = TString::kIsWide;

  TFormatRun(const std::uint8_t* data, std::size_t size) : m_input(data, size) {}

  void Run() {
    for (int step = 0; step < kSteps && m_input.remaining_bytes() > 0; ++step) {
      if (m_s.GetLength() > static_cast<int>(kLongestText)) m_s.Empty();
      switch (m_input.ConsumeIntegralInRange<int>(0, 8)) {
        case 0:
          SetText();
          break;
        case 1:
        case 2:
          NormalizeLineBreaks();
          break;
        case 3:
          Format();
          break;
        case 4:
          FirstLines();
          break;
        case 5:
          Separators();
          break;
        case 6:
          Reverse();
          break;
        case 7:
          Scan();
          break;
        default:
          Offsets();
          break;
      }
      VK_FUZZ_CHECK(m_s.GetText()[m_s.GetLength()] == 0);
    }
  }

 private:
  // Arbitrary bytes; for UTF-16 each byte picks a unit: ASCII and controls
  // (CR and LF among them) as they are, then high and low surrogates, then
  // other BMP characters, so breaks and lone surrogates come often.
  TText Units(std::size_t most) {
    const std::string bytes = m_input.ConsumeRandomLengthString(most);
    if constexpr (!kWide) {
      return bytes;
    } else {
      TText units;
      for (unsigned char b : bytes) {
        if (b < 0x80) {
          units.push_back(b);
        } else if (b < 0xA0) {
          units.push_back(static_cast<Unit>(0xD800 + (b - 0x80) * 0x20));
        } else if (b < 0xC0) {
          units.push_back(static_cast<Unit>(0xDC00 + (b - 0xA0) * 0x20));
        } else {
          units.push_back(static_cast<Unit>(0xC0 + (b - 0xC0) * 0x3F7));
        }
      }
      return units;
    }
  }

  // A text argument: a block of its own (kept until the run ends), null, or
  // a place inside the string's own text: anywhere, or among its last units,
  // where a line break that ends the text is a break argument.
  const Unit* Argument(bool mayBeNull) {
    const int pick = m_input.ConsumeIntegralInRange<int>(0, 4);
    if (pick == 0 && mayBeNull) return nullptr;
    const int length = m_s.GetLength();
    if (pick == 2) return m_s.GetText() + m_input.ConsumeIntegralInRange<int>(0, length);
    if (pick >= 3)
      return m_s.GetText() + std::max(0, length - m_input.ConsumeIntegralInRange<int>(0, 2));
    m_blocks.push_back(std::make_unique<VKHeapText<Unit>>(VKUpToZero(Units(24))));
    return m_blocks.back()->Get();
  }

  static TText Text(const Unit* text) { return text == nullptr ? TText() : TText(text); }
  static TText TextOf(const TString& s) { return TText(s.GetText(), s.GetLength()); }

  // Texts often end with a break, which is then a break argument too.
  void SetText() {
    static const Unit kBreaks[3][3] = {{'\r', 0, 0}, {'\n', 0, 0}, {'\r', '\n', 0}};
    TText units = VKUpToZero(Units(64));
    if (m_input.ConsumeBool()) units += kBreaks[m_input.ConsumeIntegralInRange<int>(0, 2)];
    const VKHeapText<Unit> block(units);
    m_s.AssignText(block.Get(), TString::kToEnd, true);
    VK_FUZZ_CHECK(TextOf(m_s) == units);
    if (m_input.ConsumeBool()) m_s.Reserve(m_input.ConsumeIntegralInRange<int>(0, 1100));
  }

  // The model: every CR LF, lone CR and LF becomes lineBreak. No other
  // character, however malformed, holds a break or stops at one.
  static TText Normalized(const TText& text, const TText& lineBreak) {
    TText out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == Unit{'\r'} || text[i] == Unit{'\n'}) {
        if (text[i] == Unit{'\r'} && i + 1 < text.size() && text[i + 1] == Unit{'\n'}) ++i;
        out += lineBreak;
      } else {
        out += text[i];
      }
    }
    return out;
  }
  static bool IsForm(const TText& lineBreak) {
    static const Unit kForms[3][3] = {{'\r', 0, 0}, {'\n', 0, 0}, {'\r', '\n', 0}};
    for (const auto& form : kForms) {
      if (lineBreak == form) return true;
    }
    return false;
  }

  void NormalizeLineBreaks() {
    static const Unit kForms[4][3] = {{'\r', 0, 0}, {'\n', 0, 0}, {'\r', '\n', 0}, {'\n', '\r', 0}};
    const int how = m_input.ConsumeIntegralInRange<int>(0, 7);
    const Unit* text = nullptr;
    switch (m_input.ConsumeIntegralInRange<int>(0, 3)) {
      case 0:
        text = m_s.GetText();
        break;
      case 1:
        text = Argument(true);
        break;
      default:  // a text of its own, often longer than the string's storage
        m_blocks.push_back(std::make_unique<VKHeapText<Unit>>(VKUpToZero(Units(96))));
        text = m_blocks.back()->Get();
        break;
    }
    // The break: a form, or the string's own last one or two units (a text
    // that ends with a break holds one there), or any argument.
    const Unit* lineBreak = nullptr;
    const int length = m_s.GetLength();
    switch (m_input.ConsumeIntegralInRange<int>(0, 3)) {
      case 0:
        lineBreak = kForms[m_input.ConsumeIntegralInRange<int>(0, 3)];
        break;
      case 1:
        lineBreak = m_s.GetText() + std::max(0, length - 1);
        break;
      case 2:
        lineBreak = m_s.GetText() + std::max(0, length - 2);
        break;
      default:
        lineBreak = Argument(true);
        break;
    }
    // What the call must see, read before it runs.
    const TText before = TextOf(m_s);
    const TText source = Text(text);
    const TText form = Text(lineBreak).substr(0, 3);
    switch (how) {
      case 0:
        m_s.AssignCRLineBreaks(text);
        VK_FUZZ_CHECK(TextOf(m_s) == Normalized(source, TText(1, Unit{'\r'})));
        return;
      case 1:
        m_s.AssignLFLineBreaks(text);
        VK_FUZZ_CHECK(TextOf(m_s) == Normalized(source, TText(1, Unit{'\n'})));
        return;
      case 2: {
        m_s.AssignCRLFLineBreaks(text);
        const Unit crlf[] = {'\r', '\n', 0};
        VK_FUZZ_CHECK(TextOf(m_s) == Normalized(source, crlf));
        return;
      }
      case 3: {
        const Unit* result = m_s.NormalizeIfNeeded(text, lineBreak);
        const TText expected = IsForm(form) ? Normalized(source, form) : source;
        VK_FUZZ_CHECK(Text(result) == expected);
        if (result != m_s.GetText()) VK_FUZZ_CHECK(TextOf(m_s) == before);
        return;
      }
      case 4:
        m_s.NormalizeLineBreaks(lineBreak);
        VK_FUZZ_CHECK(TextOf(m_s) == (IsForm(form) ? Normalized(before, form) : before));
        return;
      default:  // the general form, most often
        m_s.AssignNormalizedLineBreaks(text, lineBreak);
        VK_FUZZ_CHECK(TextOf(m_s) == (IsForm(form) ? Normalized(source, form) : before));
        return;
    }
  }

  // One text conversion: flags, width and precision from the input, then s
  // (the string's width) or the other width's h or l.
  void AddConversion(TText& format, bool otherWidth) {
    format += Unit{'%'};
    static const char kFlags[] = "-0 #+";
    for (int i = m_input.ConsumeIntegralInRange<int>(0, 2); i > 0; --i)
      format += Unit(kFlags[m_input.ConsumeIntegralInRange<int>(0, 4)]);
    const auto number = [&](int most) {
      for (char c : std::to_string(m_input.ConsumeIntegralInRange<int>(0, most))) format += Unit(c);
    };
    if (m_input.ConsumeBool()) number(m_input.ConsumeBool() ? 12 : 1100);
    if (m_input.ConsumeBool()) {
      format += Unit{'.'};
      number(12);
    }
    if (otherWidth) format += Unit{kWide ? 'h' : 'l'};
    format += Unit{'s'};
  }

  // The format's literal text: arbitrary units, each % doubled.
  void AddLiteral(TText& format) {
    for (Unit u : VKUpToZero(Units(12))) {
      format += u;
      if (u == Unit{'%'}) format += u;
    }
  }

  // Four text conversions, the third of the other width, with literal text
  // between; the format itself may stand in the string's own text. The
  // result must be what the same call gives with the format and every
  // argument copied elsewhere first.
  void Format() {
    // The other width's text: UTF-8 in the UTF-16 form (%hs), the
    // platform's wchar_t in the narrow form (%ls), as printf takes it.
    using TOtherUnit = std::conditional_t<kWide, char, wchar_t>;
    TText format;
    for (int i = 0; i < 4; ++i) {
      AddLiteral(format);
      AddConversion(format, i == 2);
    }
    AddLiteral(format);
    const std::string otherBytes = m_input.ConsumeRandomLengthString(16);
    std::basic_string<TOtherUnit> other;
    for (unsigned char b : otherBytes) {
      if constexpr (kWide) {
        other.push_back(static_cast<char>(b));
      } else {
        // Surrogates and values beyond U+10FFFF too.
        other.push_back(b < 0x80 ? b
                                 : static_cast<wchar_t>(b < 0xF0 ? 0xD800 + b * 4 : 0x10FF00 + b));
      }
    }
    const VKHeapText<TOtherUnit> otherText(VKUpToZero(other));

    TOwnedString target(m_s.GetText(), m_s.GetLength());
    if (m_input.ConsumeBool()) target.Reserve(m_input.ConsumeIntegralInRange<int>(0, 2100));
    const bool ownFormat = m_input.ConsumeBool();
    if (ownFormat) target.AssignText(format.c_str(), TOwnedString::kToEnd, true);
    const Unit* args[3];
    for (const Unit*& arg : args) {
      const int pick = m_input.ConsumeIntegralInRange<int>(0, 2);
      arg = pick == 0 ? nullptr
                      : target.GetText() + m_input.ConsumeIntegralInRange<int>(
                                               0, pick == 1 ? 0 : target.GetLength());
    }
    // The same call elsewhere: every text in a block of its own.
    const VKHeapText<Unit> formatCopy(format);
    const VKHeapText<Unit> copies[3] = {VKHeapText<Unit>(Text(args[0])),
                                        VKHeapText<Unit>(Text(args[1])),
                                        VKHeapText<Unit>(Text(args[2]))};
    const auto copyOf = [&](int i) { return args[i] == nullptr ? nullptr : copies[i].Get(); };
    TOwnedString expected;
    expected.Format(formatCopy.Get(), copyOf(0), copyOf(1), otherText.Get(), copyOf(2));

    target.Format(ownFormat ? target.GetText() : formatCopy.Get(), args[0], args[1],
                  otherText.Get(), args[2]);
    VK_FUZZ_CHECK(target.GetLength() == expected.GetLength());
    VK_FUZZ_CHECK(
        std::memcmp(target.GetText(), expected.GetText(),
                    (static_cast<std::size_t>(expected.GetLength()) + 1) * sizeof(Unit)) == 0);
    if constexpr (std::is_same_v<TString, TOwnedString>) m_s = std::move(target);
  }

  void FirstLines() {
    const int count = m_input.ConsumeIntegralInRange<int>(-1, 4);
    const bool skipEmpty = m_input.ConsumeBool();
    const bool trim = m_input.ConsumeBool();
    const Unit* continuation = Argument(true);
    const TString lines = m_s.GetFirstLines(count, skipEmpty, trim, continuation);
    VK_FUZZ_CHECK(lines.GetText()[lines.GetLength()] == 0);
  }

  // The characters as the separators count them: UTF-8 sequences as the
  // walking primitives step over them; in UTF-16 a high surrogate followed
  // by a low one is one character, any other unit one. `end` bounds the
  // character, as the end of a reversed range does.
  static std::size_t CharLength(const TText& text, std::size_t at, std::size_t end) {
    if constexpr (kWide) {
      const auto high = [&](std::size_t i) { return text[i] >= 0xD800 && text[i] <= 0xDBFF; };
      const auto low = [&](std::size_t i) { return text[i] >= 0xDC00 && text[i] <= 0xDFFF; };
      return at + 1 < end && high(at) && low(at + 1) ? 2 : 1;
    } else {
      const char* p = text.c_str() + at;
      Utf8StepForward(p, 1);
      return std::min(static_cast<std::size_t>(p - (text.c_str() + at)), end - at);
    }
  }

  // The number of characters as the separators count them.
  static std::size_t CharCount(const TText& text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CharLength(text, at, text.size())) ++count;
    return count;
  }

  // The smallest group size from groupSize up whose result stays within
  // kLongestResult: `chars` characters give (chars - 1) / g separators
  // between groups, and one more after the last with afterLast.
  static int GroupWithinCap(int groupSize, std::size_t units, std::size_t chars,
                            std::size_t separatorLength, bool afterLast) {
    if (groupSize < 1 || separatorLength == 0 || chars == 0) return groupSize;
    const std::size_t last = afterLast ? 1 : 0;
    const std::size_t most = (kLongestResult - units) / separatorLength;  // units <= kLongestText
    if (((chars - 1) / static_cast<std::size_t>(groupSize) + last) <= most) return groupSize;
    // Both texts are at most kLongestText, so one separator always fits.
    const std::size_t between = most - last;
    return static_cast<int>((chars - 1) / (between + 1) + 1);
  }

  void Separators() {
    const int asked = m_input.ConsumeIntegralInRange<int>(-1, 5);
    const bool afterLast = m_input.ConsumeBool();
    const Unit* separator = Argument(true);
    const TText before = TextOf(m_s);
    const TText sep = Text(separator);
    const int groupSize =
        GroupWithinCap(asked, before.size(), CharCount(before), sep.size(), afterLast);
    m_s.InsertSeparators(groupSize, separator, afterLast);
    TText expected = before;
    if (groupSize >= 1 && !sep.empty() && !before.empty()) {
      expected.clear();
      int inGroup = 0;
      for (std::size_t at = 0; at < before.size();) {
        const std::size_t n = CharLength(before, at, before.size());
        expected.append(before, at, n);
        at += n;
        if (++inGroup == groupSize && at < before.size()) {
          expected += sep;
          inGroup = 0;
        }
      }
      if (afterLast && inGroup > 0) expected += sep;
    }
    VK_FUZZ_CHECK(expected.size() <= kLongestResult);
    VK_FUZZ_CHECK(TextOf(m_s) == expected);
  }

  void Reverse() {
    const bool inBytes = m_input.ConsumeBool();
    const int length = m_s.GetLength();
    const int from = m_input.ConsumeIntegralInRange<int>(-1, length + 1);
    const int to = m_input.ConsumeIntegralInRange<int>(-1, length + 1);
    TText before = TextOf(m_s);
    m_s.Reverse(from, inBytes, to, inBytes);
    TText after = TextOf(m_s);
    if constexpr (kWide) {
      // Positions are units: the characters of the range, as the walk from
      // its start takes them within it, in reverse order, each kept whole.
      TText expected = before;
      const int first = std::max(from, 0);
      const int last = std::min(to, length);
      if (first < last) {
        TText reversed;
        for (auto at = static_cast<std::size_t>(first); at < static_cast<std::size_t>(last);) {
          const std::size_t n = CharLength(before, at, static_cast<std::size_t>(last));
          reversed.insert(0, before, at, n);
          at += n;
        }
        expected.replace(static_cast<std::size_t>(first), reversed.size(), reversed);
      }
      VK_FUZZ_CHECK(after == expected);
    }
    // The same units, in some order, and nothing outside the range moved.
    VK_FUZZ_CHECK(after.size() == before.size());
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    VK_FUZZ_CHECK(after == before);
  }

  void Scan() {
    const Unit separators[] = {Unit{0}, Unit{'.'}, Unit{','}, Unit{'\''}};
    const Unit decimal = separators[m_input.ConsumeIntegralInRange<int>(0, 3)];
    const Unit group = separators[m_input.ConsumeIntegralInRange<int>(0, 3)];
    const int length = m_s.GetLength();
    const int start = m_input.ConsumeIntegralInRange<int>(-2, length + 2);
    int position = start;
    if (m_input.ConsumeBool()) {
      (void)m_s.ScanDouble(&position, decimal, group);
    } else {
      (void)m_s.ScanInt(&position, group);
    }
    if (start < 0 || start > length) {
      VK_FUZZ_CHECK(position == start);
    } else {
      VK_FUZZ_CHECK(position >= start && position <= length);
    }
  }

  void Offsets() {
    const int length = m_s.GetLength();
    const int at = m_input.ConsumeIntegralInRange<int>(-2, length + 2);
    (void)m_s.IsLineBreakAt(at, m_input.ConsumeBool());
    int line = -1;
    int column = -1;
    if (m_s.OffsetToLineColumn(at, &line, &column)) {
      int offset = -1;
      VK_FUZZ_CHECK(m_s.LineColumnToOffset(line, column, &offset));
      VK_FUZZ_CHECK(offset == at);
    }
  }

  FuzzedDataProvider m_input;
  TString m_s;
  std::vector<std::unique_ptr<VKHeapText<Unit>>> m_blocks;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFormatRun<VKUtf8String>(data, size).Run();
  TFormatRun<VKSharedUtf8String>(data, size).Run();
  TFormatRun<VKUtf8StringRef>(data, size).Run();
  TFormatRun<VKWideString>(data, size).Run();
  TFormatRun<VKSharedWideString>(data, size).Run();
  TFormatRun<VKWideStringRef>(data, size).Run();
  return 0;
}
