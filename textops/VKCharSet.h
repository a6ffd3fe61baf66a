// VKCharSet.h - a caller's text as a zero-terminated array of characters.
//
// The set-driven operations (tokenizers, translate, remove, keep-only,
// squeeze, delimited sections, case-insensitive find) walk their argument
// text once into this array and then probe it character by character. The
// same array is read two ways: as a set (a character belongs when it equals
// an entry) and as a short sequence (its entries in text order, as a
// delimiter or a folded pattern). Entries keep the text's order, duplicates
// included. A user that asks the set about many characters asks through a
// VKCharSetLookup (textops/VKCharSetLookup.h), which indexes a long set.
//
// VKCharSet<char> decodes UTF-8 into 32-bit code points; VKCharSet<VKWChar>
// holds UTF-16 units, one entry per unit (a surrogate pair is two entries;
// folded, the low one is folded with its pair).
// Sets live on their user's stack: up to 254 entries sit in the object
// itself, longer texts spill to one heap array.
//
// Invariants: the entry pointer is never null and the array always ends with
// a zero entry, so 0 is never an entry; IsSingle() is true exactly when the
// set held at most one entry when it was built.
#ifndef VK_TEXTOPS_VKCHARSET_H
#define VK_TEXTOPS_VKCHARSET_H
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "chardata/VKChar.h"

template <class TUnit>
class VKCharSet {
  static_assert(std::is_same_v<TUnit, char> || std::is_same_v<TUnit, VKWChar>,
                "VKCharSet is built from UTF-8 (char) or UTF-16 (VKWChar) text");

 public:
  // A code point on the UTF-8 side, a UTF-16 unit on the other.
  using Entry = std::conditional_t<std::is_same_v<TUnit, char>, std::uint32_t, VKWChar>;

  // Slots of the in-object array; the terminating zero takes one of them.
  static constexpr int kInlineSlots = 256;
  // The most entries that stay in the object. A text with one more goes to
  // the heap although a slot would be left: the inline array is used only
  // while entries + 1 is below kInlineSlots.
  static constexpr int kInlineEntries = kInlineSlots - 2;

  // Builds the set from zero-terminated text; null reads as empty. With
  // caseFold every entry is folded by FoldAfter() after the text's unit
  // before it, and users fold what they compare alike. The UTF-8 text is
  // always decoded into entries of the set's own, so copy has no effect
  // there. A UTF-16 set built with neither flag does not copy: it reads the
  // caller's text in place, which must outlive the set and stay unchanged
  // while the set is used. Throws std::bad_alloc when a heap array cannot
  // be had.
  VKCharSet(const TUnit* text, bool caseFold, bool copy);

  // A set of one character, unfolded; the value 0 gives the empty set.
  explicit VKCharSet(Entry value) noexcept;

  // The set may point into itself, so it is neither copied nor moved.
  VKCharSet(const VKCharSet&) = delete;
  VKCharSet& operator=(const VKCharSet&) = delete;

  ~VKCharSet();

  // Same entries in the same order, ending together; flags are not compared.
  [[nodiscard]] bool operator==(const VKCharSet& other) const noexcept;

  // The case folding of one character, as applied to a folded set's
  // entries: the simple case folding every member that ignores case shares
  // (UnicodeFold, chardata/VKCaseMapping.h). UTF-8 side: 'A'-'Z' gain 32,
  // the rest of ASCII stays, larger code points take the fold field of
  // their case-table record or stay. UTF-16 side: VKWideFoldUnit
  // (platform/VKWideCase.h), the same folding for one unit, which never
  // changes the unit count (a surrogate stays) and never depends on the
  // process locale.
  [[nodiscard]] static Entry Fold(Entry c) noexcept;
  // The folding of c read right after `before` in its text (0 at the
  // text's start), the fold every user of a folded set applies: on the
  // UTF-16 side VKWideFoldUnitAfter, so a surrogate pair folds as its code
  // point, the low unit after the high one (the high one folds to itself);
  // on the UTF-8 side Fold(c), a code point being whole.
  [[nodiscard]] static Entry FoldAfter(Entry before, Entry c) noexcept;
  // The unit FoldAfter folds the character at `at` after, for a walk that
  // began at `begin`: the unit before it, or `first` at begin (0 at a
  // text's start, else the text's unit before begin). Always 0 on the UTF-8
  // side, whose characters are whole.
  [[nodiscard]] static Entry UnitBefore(const TUnit* at, const TUnit* begin,
                                        TUnit first = 0) noexcept {
    if constexpr (std::is_same_v<TUnit, char>) {
      (void)at, (void)begin, (void)first;
      return 0;
    } else {
      return at == begin ? first : at[-1];
    }
  }

  // The character at the cursor as the set's users compare it, and the
  // cursor moved past it: one code point read by the bounded step
  // (Utf8DecodeNext: a malformed character is U+FFFD) or one UTF-16
  // unit. At the terminator it gives 0 and leaves the cursor, so a walk that
  // steps with it never passes the end.
  static Entry DecodeNext(const TUnit*& cursor) noexcept;

  // Whether c (folded first on a folded set, after `before`, the text's
  // unit before c, as FoldAfter folds) equals an entry. 0 never does: it
  // is the terminator, not a member, also of an empty set.
  [[nodiscard]] bool Contains(Entry c, Entry before = 0) const noexcept;

  // Whether c (folded first on a folded set, after `before` as Contains
  // folds it) equals the first entry: the opening test of a sequence. 0
  // never matches.
  [[nodiscard]] bool MatchFirst(Entry c, Entry before = 0) const noexcept;

  // Whether the text at cursor continues with the entries after the first,
  // each text character decoded (UTF-8) or taken as one unit (UTF-16) and
  // folded on a folded set. The cursor stands right after the character
  // MatchFirst was given: on a folded UTF-16 set the unit before it is read
  // as the first one's unit before. On success the cursor moves past them;
  // on a mismatch or the text's end it stays. A single set matches at once
  // without moving. Never reads past the text's terminator.
  [[nodiscard]] bool MatchRest(const TUnit*& cursor) const noexcept;

  // Translate's test, called on the from-set: whether some position that
  // both sets have holds a to-entry whose UTF-8 form is longer than the
  // from-entry's (U+FFFD counting one byte, as a malformed character that
  // reads as it can), so a translated text can grow.
  [[nodiscard]] bool NeedsMoreBytes(
      const VKCharSet& to) const noexcept requires std::is_same_v<TUnit, char>;

  // The zero-terminated entries.
  [[nodiscard]] const Entry* Entries() const noexcept { return m_entries; }
  // The entries for a user that rewrites them in place (keep-only compacts
  // them). Only for a set that holds its own entries: every UTF-8 set, and a
  // UTF-16 set built with caseFold or copy. Rewriting leaves IsSingle() as
  // it was, and the array must stay zero-terminated.
  [[nodiscard]] Entry* MutableEntries() noexcept;

  [[nodiscard]] bool IsOnHeap() const noexcept { return m_onHeap; }
  [[nodiscard]] bool IsSingle() const noexcept { return m_single; }
  [[nodiscard]] bool IsCaseFolded() const noexcept { return m_caseFold; }

 private:
  // Internal steps
  void _SetEmpty() noexcept;
  Entry* _AllocateEntries(std::size_t count);
  void _SetSingleFromEntries() noexcept { m_single = m_entries[0] == 0 || m_entries[1] == 0; }

  // The field order is part of the record's layout, which the string core's
  // equality and destruction read: inline slots, entry pointer, then the
  // heap, single and fold flags.
  Entry m_inlineEntries[kInlineSlots];
  Entry* m_entries;
  bool m_onHeap;
  bool m_single;
  bool m_caseFold;
};

extern template class VKCharSet<char>;
extern template class VKCharSet<VKWChar>;

#endif  // VK_TEXTOPS_VKCHARSET_H
