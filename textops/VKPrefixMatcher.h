// VKPrefixMatcher.h - every occurrence of a pattern in a stream of
// characters, each character read once (Knuth, Morris and Pratt).
//
// For the searches that cannot hand their text to the unit search as one
// block: a text that is decoded and folded character by character, a search
// that walks backwards, one that goes on past an occurrence it rejects. A
// naive search compares up to the whole pattern at every place; this one
// keeps how much of the pattern the last characters matched, so its time is
// linear in the text plus the pattern. The table takes one int per pattern
// character from the heap; without memory the matcher is not Ready() and
// the caller keeps its plain search.
#ifndef VK_TEXTOPS_VKPREFIXMATCHER_H
#define VK_TEXTOPS_VKPREFIXMATCHER_H
#include <cstddef>
#include <memory>
#include <new>

template <class TEntry>
class VKPrefixMatcher {
 public:
  // pattern[0, length), length at least one; reversed reads it from its
  // last entry to its first, for a text fed from its end.
  VKPrefixMatcher(const TEntry* pattern, std::size_t length, bool reversed) noexcept
      : m_pattern(pattern),
        m_length(length),
        m_reversed(reversed),
        m_fallback(new (std::nothrow) std::size_t[length]) {
    if (!m_fallback) return;
    m_fallback[0] = 0;
    std::size_t matched = 0;
    for (std::size_t i = 1; i < length; ++i) {
      while (matched > 0 && At(i) != At(matched)) matched = m_fallback[matched - 1];
      if (At(i) == At(matched)) ++matched;
      m_fallback[i] = matched;
    }
  }

  [[nodiscard]] bool Ready() const noexcept { return m_fallback != nullptr; }

  // Feeds the next character; true when it completes an occurrence, which
  // then ends with it. The characters fed since hold the next occurrences,
  // overlapping ones included.
  bool Step(TEntry c) noexcept {
    while (m_matched > 0 && (m_matched == m_length || c != At(m_matched))) {
      m_matched = m_fallback[m_matched - 1];
    }
    if (c == At(m_matched)) ++m_matched;
    return m_matched == m_length;
  }

  // Forgets what was matched: the next character starts afresh (a
  // character no occurrence may run over).
  void Reset() noexcept { m_matched = 0; }

 private:
  TEntry At(std::size_t i) const noexcept {
    return m_reversed ? m_pattern[m_length - 1 - i] : m_pattern[i];
  }

  const TEntry* m_pattern;
  std::size_t m_length;
  bool m_reversed;
  std::size_t m_matched = 0;
  // For each prefix of i + 1 characters, the longest proper prefix that is
  // also its suffix.
  std::unique_ptr<std::size_t[]> m_fallback;
};

#endif  // VK_TEXTOPS_VKPREFIXMATCHER_H
