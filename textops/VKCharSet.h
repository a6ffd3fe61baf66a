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
// Every entry is one character as the walks of the text read it, a 32-bit
// value: VKCharSet<char> decodes UTF-8 into code points (a malformed
// character is U+FFFD); VKCharSet<VKWChar> reads UTF-16 by the character
// step of chardata/VKUtf16.h, so a surrogate pair is one entry, its code
// point, and a lone surrogate one entry, its unit. A pair in a set thus
// names that code point and nothing else, and a lone surrogate names only a
// lone surrogate of the text. Both widths fold entries by the same
// UnicodeFold. The DecodeNext, DecodeStored and DecodePrevious steps below
// read the text the same way, so every user compares like with like.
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
  // One character: a code point, or on the UTF-16 side the unit of a lone
  // surrogate.
  using Entry = std::uint32_t;

  // Slots of the in-object array; the terminating zero takes one of them.
  static constexpr int kInlineSlots = 256;
  // The most entries that stay in the object. A text with one more goes to
  // the heap although a slot would be left: the inline array is used only
  // while entries + 1 is below kInlineSlots.
  static constexpr int kInlineEntries = kInlineSlots - 2;

  // Builds the set from zero-terminated text; null reads as empty. With
  // caseFold every entry is folded by Fold(), and users fold what they
  // compare alike. The text is read into entries of the set's own, so it
  // may change once the set is built. Throws std::bad_alloc when a heap
  // array cannot be had.
  VKCharSet(const TUnit* text, bool caseFold);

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
  // (UnicodeFold, chardata/VKCaseMapping.h), on both widths, never by the
  // process locale. 'A'-'Z' gain 32, the rest of ASCII stays, larger code
  // points take the fold field of their case-table record or stay; a lone
  // surrogate has no record and stays. No folding leaves the plane of its
  // character, so a folded character keeps its UTF-16 length.
  [[nodiscard]] static Entry Fold(Entry c) noexcept;

  // The character at the cursor as the set's users compare it, and the
  // cursor moved past it: one code point read by the bounded step
  // (Utf8DecodeNext: a malformed character is U+FFFD) or one UTF-16
  // character (Utf16ReadChar: a pair its code point, any other unit its
  // value). At the terminator it gives 0 and leaves the cursor, so a walk
  // that steps with it never passes the end.
  static Entry DecodeNext(const TUnit*& cursor) noexcept;
  // The same inside a string's stored text, whose end holds a terminator: a
  // zero unit before it is a character of its own (0) that the cursor
  // passes.
  static Entry DecodeStored(const TUnit*& cursor) noexcept;
  // The character that ends right before the cursor, which must lie above
  // begin, read as a forward walk from begin reads it (Utf8DecodePrevious,
  // Utf16ReadCharBefore); the cursor moves back to its first unit.
  static Entry DecodePrevious(const TUnit*& cursor, const TUnit* begin) noexcept;

  // Whether c (folded first on a folded set) equals an entry. 0 never does:
  // it is the terminator, not a member, also of an empty set.
  [[nodiscard]] bool Contains(Entry c) const noexcept;

  // Whether c (folded first on a folded set) equals the first entry: the
  // opening test of a sequence. 0 never matches.
  [[nodiscard]] bool MatchFirst(Entry c) const noexcept;

  // Whether the text at cursor continues with the entries after the first,
  // each text character read by DecodeNext and folded on a folded set. On
  // success the cursor moves past them; on a mismatch or the text's end it
  // stays. A single set matches at once without moving. Never reads past
  // the text's terminator.
  [[nodiscard]] bool MatchRest(const TUnit*& cursor) const noexcept;

  // Translate's test, called on the from-set: whether some position that
  // both sets have holds a to-entry that takes more units than the
  // from-entry (on UTF-8 U+FFFD counting one byte, as a malformed character
  // that reads as it can), so a translated text can grow.
  [[nodiscard]] bool NeedsMoreUnits(const VKCharSet& to) const noexcept;

  // The zero-terminated entries.
  [[nodiscard]] const Entry* Entries() const noexcept { return m_entries; }
  // The entries for a user that rewrites them in place (keep-only compacts
  // them). Rewriting leaves IsSingle() as it was, and the array must stay
  // zero-terminated.
  [[nodiscard]] Entry* MutableEntries() noexcept;

  [[nodiscard]] bool IsOnHeap() const noexcept { return m_onHeap; }
  [[nodiscard]] bool IsSingle() const noexcept { return m_single; }
  [[nodiscard]] bool IsCaseFolded() const noexcept { return m_caseFold; }

 private:
  // Internal steps
  void _SetEmpty() noexcept;
  Entry* _AllocateEntries(std::size_t count);
  void _SetSingleFromEntries() noexcept { m_single = m_entries[0] == 0 || m_entries[1] == 0; }

  // Inline slots, entry pointer, then the heap, single and fold flags.
  Entry m_inlineEntries[kInlineSlots];
  Entry* m_entries;
  bool m_onHeap;
  bool m_single;
  bool m_caseFold;
};

extern template class VKCharSet<char>;
extern template class VKCharSet<VKWChar>;

#endif  // VK_TEXTOPS_VKCHARSET_H
