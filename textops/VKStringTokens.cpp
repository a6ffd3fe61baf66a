// VKStringTokens.cpp - tokenizing a text call by call, and splitting it.
#include "textops/VKStringTokens.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <optional>

#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textops/VKCharSetLookup.h"
#include "textops/VKSequenceStarts.h"
#include "textops/VKUnitSearch.h"

namespace {

// Whether count keeps every position below it inside the text: no zero
// among the first count - 1 units.
template <class TUnit>
[[maybe_unused]] bool CountFitsText(const TUnit* text, int count) noexcept {
  if (text == nullptr) return true;
  for (int i = 0; i + 1 < count; ++i) {
    if (text[i] == 0) return false;
  }
  return true;
}

// The length plus one that the member forms pass as count; a text of the
// largest length keeps the count in range and loses only its end position.
template <class TString>
int MemberCount(const TString& s) {
  const int length = s.GetLength();
  return length < 0x7FFFFFFF ? length + 1 : length;
}

template <class TUnit>
constexpr bool IsBlank(TUnit c) noexcept {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The pieces of a split, made in batches: the string core makes a batch's
// strings in one call, where a call per piece would cost more than copying
// its few bytes. The pieces lie in a text that ends at `end` (its
// terminator). The caller reserves room for every piece first, so the
// vector does not grow on the way.
template <class TString>
class TPieceBatch {
 public:
  using Unit = typename TString::Unit;
  TPieceBatch(std::vector<TString>& pieces, const Unit* end, bool trimBlanks,
              bool skipEmpty) noexcept
      : m_pieces(pieces), m_readable(end + 1), m_trimBlanks(trimBlanks), m_skipEmpty(skipEmpty) {}
  TPieceBatch(const TPieceBatch&) = delete;
  TPieceBatch& operator=(const TPieceBatch&) = delete;

  // The piece from begin up to end, trimmed and dropped as the flags say.
  void Add(const Unit* begin, const Unit* end) {
    if (m_trimBlanks) {
      while (begin < end && IsBlank(*begin)) ++begin;
      while (end > begin && IsBlank(end[-1])) --end;
    }
    if (m_skipEmpty && begin == end) return;
    m_ranges[m_count++] = {begin, end};
    if (m_count == kBatch) Flush();
  }
  // Makes the pieces added so far. Should a block fail, the vector keeps the
  // pieces made before it and nothing else.
  void Flush() {
    const std::size_t old = m_pieces.size();
    const std::size_t count = m_count;
    m_count = 0;
    m_pieces.resize(old + count);
    std::size_t made = 0;
    try {
      TString::_InitRanges(m_pieces.data() + old, m_ranges, count, m_readable, made);
    } catch (...) {
      m_pieces.resize(old + made);
      throw;
    }
  }

 private:
  static constexpr std::size_t kBatch = 64;
  std::vector<TString>& m_pieces;
  const Unit* m_readable;
  bool m_trimBlanks;
  bool m_skipEmpty;
  std::size_t m_count = 0;
  typename TString::TRange m_ranges[kBatch];
};

// Membership as VKCharSet::Contains decides it, with the common case of one
// unfolded delimiter tested inline: Split asks once per character. A long
// set is indexed once it is asked often (textops/VKCharSetLookup.h).
template <class TUnit>
class TMembership {
 public:
  using Entry = typename VKCharSet<TUnit>::Entry;
  explicit TMembership(const VKCharSet<TUnit>& set) noexcept
      : m_set(set), m_only(set.Entries()[0]), m_inline(set.IsSingle() && !set.IsCaseFolded()) {}
  bool operator()(Entry c) const noexcept {
    if (m_inline) return c == m_only && c != 0;
    return m_set.Contains(c);
  }

 private:
  const VKCharSetLookup<TUnit> m_set;
  Entry m_only;
  bool m_inline;
};

// The unit a set of one unfolded delimiter stands for, when that delimiter
// is a single unit of the text that is never part of another character:
// an ASCII byte on UTF-8, a unit that is no surrogate on UTF-16. 0 when
// Split must ask the set character by character.
template <class TUnit>
TUnit SingleUnitDelimiter(const VKCharSet<TUnit>& set) noexcept {
  if (!set.IsSingle() || set.IsCaseFolded()) return 0;
  const auto only = set.Entries()[0];
  if constexpr (std::is_same_v<TUnit, char>) {
    if (only >= 0x80) return 0;
  } else {
    if (only > 0xFFFF || Utf16IsSurrogate(only)) return 0;
  }
  return static_cast<TUnit>(only);
}

inline const char* TextEnd(const char* text) noexcept { return text + std::strlen(text); }
inline const VKWChar* TextEnd(const VKWChar* text) noexcept { return text + Utf16Length(text); }

// The units equal to `unit` in [text, end): an ASCII byte on UTF-8, a unit
// that is no surrogate on UTF-16, is always a character of its own and no
// other units read as its value, so these are the cuts of a one-unit split. The count runs in
// byte-wide blocks that cannot overflow, which the compiler vectorizes.
inline std::size_t CountUnit(const char* text, const char* end, char unit) noexcept {
  std::size_t units = 0;
  while (text < end) {
    const char* const stop = text + std::min<std::ptrdiff_t>(end - text, 255);
    unsigned char blockUnits = 0;
    for (; text < stop; ++text) blockUnits += *text == unit;
    units += blockUnits;
  }
  return units;
}
inline std::size_t CountUnit(const VKWChar* text, const VKWChar* end, VKWChar unit) noexcept {
  return static_cast<std::size_t>(std::count(text, end, unit));
}

template <class TUnit, class TString>
void SplitText(const TUnit* text, std::vector<TString>& pieces, const VKCharSet<TUnit>& delimiters,
               bool trimBlanks, bool skipEmpty, bool append) {
  if (!append) pieces.clear();
  static constexpr TUnit kEmpty[1] = {0};
  if (text == nullptr) text = kEmpty;
  const TUnit unit = SingleUnitDelimiter(delimiters);
  if (unit != 0) {
    // Every piece ends where a search for one unit stops: the text is not
    // decoded character by character. The count reserves room first, as
    // below.
    const TUnit* const end = TextEnd(text);
    TPieceBatch<TString> batch(pieces, end, trimBlanks, skipEmpty);
    pieces.reserve(pieces.size() + CountUnit(text, end, unit) + 1);
    const TUnit* pieceStart = text;
    VKForEachUnit(text, static_cast<std::size_t>(end - text), unit, [&](const TUnit* cut) {
      batch.Add(pieceStart, cut);
      pieceStart = cut + 1;
    });
    batch.Add(pieceStart, end);
    batch.Flush();
    return;
  }
  // Room for every piece first: the owned kinds' move may copy, so a
  // vector that grows on the way would copy every piece made so far.
  const TMembership<TUnit> isDelimiter(delimiters);
  std::size_t delimiterCount = 0;
  const TUnit* end = text;
  while (*end != 0) delimiterCount += isDelimiter(VKCharSet<TUnit>::DecodeNext(end));
  pieces.reserve(pieces.size() + delimiterCount + 1);
  TPieceBatch<TString> batch(pieces, end, trimBlanks, skipEmpty);
  const TUnit* pieceStart = text;
  const TUnit* cursor = text;
  while (*cursor != 0) {
    const TUnit* const charStart = cursor;
    if (isDelimiter(VKCharSet<TUnit>::DecodeNext(cursor))) {
      batch.Add(pieceStart, charStart);
      pieceStart = cursor;
    }
  }
  batch.Add(pieceStart, cursor);
  batch.Flush();
}

}  // namespace

template <class TWidth, class TStorage>
auto VKStringTokens<TWidth, TStorage>::_Tokenize(const Unit* text, int count,
                                                 const VKCharSet<Unit>& delimiters, bool anyOf,
                                                 bool skipEmpty, const VKCharSet<Unit>& quotes,
                                                 int& position, int skipCount, bool* reachedEnd,
                                                 const Unit* end) -> TString {
  if (text == nullptr || position < 0 || position >= count) return TString();
  // The walk goes on at a zero unit before storedEnd and stops at any other:
  // a caller's text ends at its first zero.
  const Unit* const storedEnd = end != nullptr ? end : text;
  const auto more = [storedEnd](const Unit* at) { return *at != 0 || at < storedEnd; };
  int remaining = skipCount > 0 ? skipCount : 0;
  const Unit* tokenStart = text + position;
  const Unit* cursor = tokenStart;
  // A long sequence is told where it starts by reading the text ahead once;
  // sets are walked while short, indexed once long (textops/VKCharSetLookup.h).
  std::optional<VKSequenceStarts<Unit, TStoredChars<Unit>>> starts;
  if (!anyOf) starts.emplace(delimiters, tokenStart, TStoredChars<Unit>{storedEnd});
  const VKCharSetLookup<Unit> quoteMembers(quotes);
  const VKCharSetLookup<Unit> delimiterMembers(delimiters);
  while (more(cursor)) {
    const Unit* const charStart = cursor;
    const auto c = VKCharSet<Unit>::DecodeStored(cursor);
    if (quoteMembers.Contains(c)) {
      // The closing quote is the opening character itself, compared
      // exactly; an unclosed quote runs to the end.
      while (more(cursor)) {
        if (VKCharSet<Unit>::DecodeStored(cursor) == c) break;
      }
      continue;
    }
    // A failed sequence leaves the cursor right after its first character,
    // so a sequence that starts inside the candidate is still found.
    const bool isDelimiter = anyOf ? delimiterMembers.Contains(c)
                                   : delimiters.MatchFirst(c) && starts->MayStartAt(charStart) &&
                                         delimiters.MatchRest(cursor);
    if (!isDelimiter) continue;
    if (skipEmpty && charStart == tokenStart) {
      tokenStart = cursor;
      continue;
    }
    if (remaining > 0) {
      --remaining;
      tokenStart = cursor;
      continue;
    }
    // Written once the token is built: a failure leaves the caller's state.
    TString token(tokenStart, charStart);
    if (reachedEnd != nullptr) *reachedEnd = false;
    position = static_cast<int>(cursor - text);
    return token;
  }
  TString token(tokenStart, cursor);
  if (reachedEnd != nullptr) *reachedEnd = true;
  position = static_cast<int>(cursor - text);
  return token;
}

template <class TWidth, class TStorage>
auto VKStringTokens<TWidth, TStorage>::Tokenize(const Unit* text, int count, const Unit* delimiters,
                                                int& position, const Unit* quotes, bool skipEmpty,
                                                int skipCount, bool* reachedEnd) -> TString {
  assert(CountFitsText(text, count));
  const VKCharSet<Unit> delimiterSet(delimiters, false);
  const VKCharSet<Unit> quoteSet(quotes, false);
  return _Tokenize(text, count, delimiterSet, true, skipEmpty, quoteSet, position, skipCount,
                   reachedEnd);
}

template <class TWidth, class TStorage>
auto VKStringTokens<TWidth, TStorage>::Tokenize(const Unit* text, int count, Char delimiter,
                                                int& position, const Unit* quotes, bool skipEmpty,
                                                int skipCount, bool* reachedEnd) -> TString {
  assert(CountFitsText(text, count));
  const VKCharSet<Unit> delimiterSet(delimiter);
  const VKCharSet<Unit> quoteSet(quotes, false);
  return _Tokenize(text, count, delimiterSet, true, skipEmpty, quoteSet, position, skipCount,
                   reachedEnd);
}

template <class TWidth, class TStorage>
auto VKStringTokens<TWidth, TStorage>::TokenizeSequence(const Unit* text, int count,
                                                        const Unit* sequence, int& position,
                                                        const Unit* quotes, bool skipEmpty,
                                                        int skipCount, bool* reachedEnd)
    -> TString {
  assert(CountFitsText(text, count));
  const VKCharSet<Unit> delimiterSet(sequence, false);
  const VKCharSet<Unit> quoteSet(quotes, false);
  return _Tokenize(text, count, delimiterSet, false, skipEmpty, quoteSet, position, skipCount,
                   reachedEnd);
}

template <class TWidth, class TStorage>
auto VKStringTokens<TWidth, TStorage>::Tokenize(const Unit* delimiters, int& position,
                                                const Unit* quotes, bool skipEmpty, int skipCount,
                                                bool* reachedEnd) const -> TString {
  const VKCharSet<Unit> delimiterSet(delimiters, false);
  const VKCharSet<Unit> quoteSet(quotes, false);
  const Unit* const text = Self().GetText();
  return _Tokenize(text, MemberCount(Self()), delimiterSet, true, skipEmpty, quoteSet, position,
                   skipCount, reachedEnd, text + Self().GetLength());
}

template <class TWidth, class TStorage>
auto VKStringTokens<TWidth, TStorage>::Tokenize(Char delimiter, int& position, const Unit* quotes,
                                                bool skipEmpty, int skipCount,
                                                bool* reachedEnd) const -> TString {
  const VKCharSet<Unit> delimiterSet(delimiter);
  const VKCharSet<Unit> quoteSet(quotes, false);
  const Unit* const text = Self().GetText();
  return _Tokenize(text, MemberCount(Self()), delimiterSet, true, skipEmpty, quoteSet, position,
                   skipCount, reachedEnd, text + Self().GetLength());
}

template <class TWidth, class TStorage>
auto VKStringTokens<TWidth, TStorage>::TokenizeSequence(const Unit* sequence, int& position,
                                                        const Unit* quotes, bool skipEmpty,
                                                        int skipCount, bool* reachedEnd) const
    -> TString {
  const VKCharSet<Unit> delimiterSet(sequence, false);
  const VKCharSet<Unit> quoteSet(quotes, false);
  const Unit* const text = Self().GetText();
  return _Tokenize(text, MemberCount(Self()), delimiterSet, false, skipEmpty, quoteSet, position,
                   skipCount, reachedEnd, text + Self().GetLength());
}

VK_INSTANTIATE_STRING_GROUP(VKStringTokens)

void Split(const char* text, std::vector<VKString<TUtf8, TOwned>>& pieces,
           const VKCharSet<char>& delimiters, bool trimBlanks, bool skipEmpty, bool append) {
  SplitText(text, pieces, delimiters, trimBlanks, skipEmpty, append);
}

void Split(const VKWChar* text, std::vector<VKString<TUtf16, TOwned>>& pieces,
           const VKCharSet<VKWChar>& delimiters, bool trimBlanks, bool skipEmpty, bool append) {
  SplitText(text, pieces, delimiters, trimBlanks, skipEmpty, append);
}
