// VKStringTranslate.cpp - translating characters from one set to another, and
// removing the members of a set, in place.
//
// Both rewrites first look for the first character the set names, reading
// only; its offset is noted before it is decoded, and the storage is made
// writable only then, the offsets taken again in the new text. From there
// one pass reads and writes. The write position never passes the read
// position: a removed character writes nothing, and a translated one
// writes no more bytes than it read, except where the partners need more
// bytes, in which case the pass reads from a copy of the rest of the text.
#include "textops/VKStringTranslate.h"

#include <cstdint>
#include <cstring>

#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textops/VKCharSet.h"
#include "textops/VKCharSetLookup.h"
#include "textops/VKSetRewrite.h"

namespace {

// Translate's partners: where c first stands in the from-set gives its
// partner in the to-set, the to-entry at the same position, or 0 (dropped)
// where the to-entries have run out. The from-set is looked up through a
// VKCharSetLookup, so a long one is indexed once instead of walked for
// every character.
template <class TUnit>
class TPartners {
 public:
  using Entry = typename VKCharSet<TUnit>::Entry;
  TPartners(const VKCharSet<TUnit>& from, const VKCharSet<TUnit>& to) noexcept
      : m_from(from), m_to(to.Entries()) {
    while (m_to[m_toCount] != 0) ++m_toCount;
  }
  // Whether c is a member; partner receives its partner then.
  bool Find(Entry c, Entry& partner) const noexcept {
    const std::int64_t at = m_from.PositionOf(c);
    if (at < 0) return false;
    partner = at < m_toCount ? m_to[at] : 0;
    return true;
  }

 private:
  const VKCharSetLookup<TUnit> m_from;
  const Entry* const m_to;
  std::int64_t m_toCount = 0;
};

// The offset of the first character that the set names, where the
// rewrite begins, or -1. Only a member starts it: a sequence the rewrite
// drops (textops/VKSetRewrite.h) stays as it is before the first member.
// end is the stored length's end.
template <class TUnit, class TIsMember>
std::int64_t FirstMember(const TUnit* text, const TUnit* end, TIsMember isMember) noexcept {
  for (const TUnit* read = text; read < end;) {
    const TUnit* const start = read;
    const auto c = VKNextRewriteChar(read);
    if (c.kept && isMember(c.value)) return start - text;
  }
  return -1;
}

}  // namespace

template <class TWidth, class TStorage>
auto VKStringTranslate<TWidth, TStorage>::_Translate(const VKCharSet<Unit>& from,
                                                     const VKCharSet<Unit>& to) -> TString& {
  using Entry = typename VKCharSet<Unit>::Entry;
  TString& s = Self();
  const int length = s.GetLength();
  if (length == 0 || from.Entries()[0] == 0) return s;
  const TPartners<Unit> partners(from, to);
  const std::int64_t first = FirstMember(s.GetText(), s.GetText() + length, [&](Entry c) {
    Entry partner;
    return partners.Find(c, partner);
  });
  if (first < 0) return s;
  bool othersHeld = false;
  if constexpr (Kind::kIsShared) othersHeld = s._Flags() != 0;

  // The rest of the text to read from, when the rewrite may outgrow it.
  VKString<TWidth, TOwned> rest;
  bool fromRest = false;
  if (from.NeedsMoreUnits(to)) {
    // The most units a character takes, for each character of the whole
    // text, hold any result.
    std::int64_t characters = 0;
    for (const Unit* p = s.GetText(); p < s.GetText() + length; ++characters) {
      VKNextRewriteChar(p);
    }
    const std::int64_t capacity = characters * TWidth::kMaxUnitsPerCodePoint;
    if (capacity > TString::kToEnd) VKThrowBadArrayLength();
    rest = VKString<TWidth, TOwned>(s.GetText() + first, static_cast<int>(length - first));
    s._MakeWritable(static_cast<int>(capacity), TString::kWritableKeep | TString::kWritableRoom);
    fromRest = true;
  }
  if (!fromRest) s._MakeWritable();

  Unit* const text = s._Text();
  Unit* write = text + first;
  const Unit* read = fromRest ? rest.GetText() : write;
  const Unit* const end = read + (length - first);
  while (read < end) {
    const Unit* const start = read;
    const auto c = VKNextRewriteChar(read);
    if (!c.kept) continue;
    Entry partner = 0;
    if (!partners.Find(c.value, partner)) {
      // In place the write position is at or behind start.
      std::memmove(write, start, static_cast<std::size_t>(read - start) * sizeof(Unit));
      write += read - start;
      continue;
    }
    if (partner == 0) continue;
    if constexpr (Kind::kIsWide) {
      Utf16WriteChar(write, partner);  // a pair for a code point above U+FFFF
    } else {
      Utf8EncodeCodePoint(write, partner);  // writes nothing for what UTF-8 cannot carry
    }
  }
  VKEndRewrite(s, write, othersHeld);
  return s;
}

template <class TWidth, class TStorage>
auto VKStringTranslate<TWidth, TStorage>::_RemoveChars(const VKCharSet<Unit>& set) -> TString& {
  using Entry = typename VKCharSet<Unit>::Entry;
  TString& s = Self();
  const int length = s.GetLength();
  if (length == 0 || set.Entries()[0] == 0) return s;
  const VKCharSetLookup<Unit> members(set);
  const auto isMember = [&](Entry c) { return members.Contains(c); };
  const std::int64_t first = FirstMember(s.GetText(), s.GetText() + length, isMember);
  if (first < 0) return s;
  bool othersHeld = false;
  if constexpr (Kind::kIsShared) othersHeld = s._Flags() != 0;
  s._MakeWritable();
  Unit* const text = s._Text();
  Unit* write = text + first;
  const Unit* read = write;
  const Unit* const end = text + length;
  while (read < end) {
    const Unit* const start = read;
    const auto c = VKNextRewriteChar(read);
    if (!c.kept || isMember(c.value)) continue;
    std::memmove(write, start, static_cast<std::size_t>(read - start) * sizeof(Unit));
    write += read - start;
  }
  VKEndRewrite(s, write, othersHeld);
  return s;
}

template <class TWidth, class TStorage>
auto VKStringTranslate<TWidth, TStorage>::Translate(const Unit* from, const Unit* to) -> TString& {
  // The sets read their texts into entries of their own, so a text that
  // lies in the storage about to be rewritten is safe.
  const VKCharSet<Unit> fromSet(from, false);
  const VKCharSet<Unit> toSet(to, false);
  return _Translate(fromSet, toSet);
}

template <class TWidth, class TStorage>
auto VKStringTranslate<TWidth, TStorage>::Translate(const Unit* from, Char to) -> TString& {
  const VKCharSet<Unit> fromSet(from, false);
  const VKCharSet<Unit> toSet(typename VKCharSet<Unit>::Entry{to});
  return _Translate(fromSet, toSet);
}

template <class TWidth, class TStorage>
auto VKStringTranslate<TWidth, TStorage>::Translate(Char from, const Unit* to) -> TString& {
  const VKCharSet<Unit> fromSet(typename VKCharSet<Unit>::Entry{from});
  const VKCharSet<Unit> toSet(to, false);
  return _Translate(fromSet, toSet);
}

template <class TWidth, class TStorage>
auto VKStringTranslate<TWidth, TStorage>::Translate(Char from, Char to) -> TString& {
  return Self().ReplaceChar(from, to);
}

template <class TWidth, class TStorage>
auto VKStringTranslate<TWidth, TStorage>::RemoveChars(const Unit* set) -> TString& {
  const VKCharSet<Unit> members(set, false);
  return _RemoveChars(members);
}

template <class TWidth, class TStorage>
auto VKStringTranslate<TWidth, TStorage>::RemoveChars(Char c) -> TString& {
  const VKCharSet<Unit> members(typename VKCharSet<Unit>::Entry{c});
  return _RemoveChars(members);
}

VK_INSTANTIATE_STRING_GROUP(VKStringTranslate)
