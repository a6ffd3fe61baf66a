// VKSequenceMask.h - a masked copy of a text for the regular-expression search.
//
// Every two-character sequence that begins with `trigger` is overwritten by
// `pair`, so the search does not see it; a trigger in the last position,
// with no character after it, is overwritten by the pair's first
// character. The copy keeps the text's length, so a position found in it
// is the same position in the string. Without a pair the string's own text
// is handed over and nothing is copied.
#ifndef VK_STRING_VKSEQUENCEMASK_H
#define VK_STRING_VKSEQUENCEMASK_H
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include "string/VKString.h"

template <class CharT>
class VKSequenceMask {
 public:
  VKSequenceMask() = default;
  VKSequenceMask(const VKSequenceMask&) = delete;
  VKSequenceMask& operator=(const VKSequenceMask&) = delete;
  ~VKSequenceMask() { delete[] buffer; }

  // Takes the trigger and the pair only when the pair is exactly two
  // characters long; any other pair, null included, changes nothing. The
  // pair is not copied and must outlive the mask's use.
  void Set(CharT newTrigger, const CharT* newPair) noexcept {
    if (newPair == nullptr || newPair[0] == 0 || newPair[1] == 0 || newPair[2] != 0) return;
    trigger = newTrigger;
    pair = newPair;
  }

  // The text to search: the string's own when no pair is set, else the
  // masked copy, valid until the next Apply or the mask's end.
  template <class TWidth, class TStorage>
  requires std::is_same_v<typename TWidth::Unit, CharT>
  const CharT* Apply(const VKString<TWidth, TStorage>& s) {
    if (pair == nullptr) return s.GetText();
    const int length = s.GetLength();
    const std::uint64_t bytes = (static_cast<std::uint64_t>(length) + 1) * sizeof(CharT);
    if constexpr (sizeof(std::size_t) < sizeof(std::uint64_t)) {
      if (bytes > SIZE_MAX) throw std::bad_array_new_length();
    }
    // The new copy first: when it cannot be had, the old one stays.
    CharT* copy = new CharT[static_cast<std::size_t>(length) + 1];
    std::memcpy(copy, s.GetText(), static_cast<std::size_t>(bytes));
    delete[] buffer;
    buffer = copy;
    // The whole stored text, as the searches read it: a zero inside it is a
    // character like any other, masked as the second of a sequence.
    CharT* const end = copy + length;
    for (CharT* at = copy; at < end;) {
      if (*at != trigger) {
        ++at;
        continue;
      }
      at[0] = pair[0];
      // A trigger in the last position has no second character: the
      // terminator stays.
      if (at + 1 == end) break;
      at[1] = pair[1];
      at += 2;
    }
    return buffer;
  }

  CharT trigger = 0;
  const CharT* pair = nullptr;  // two characters, not owned; null: no masking
  CharT* buffer = nullptr;      // the last masked copy, owned
};

#endif
