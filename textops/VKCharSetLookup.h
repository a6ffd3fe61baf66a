// VKCharSetLookup.h - the membership and position tests of a VKCharSet for
// one call, through the set index (chardata/VKSetIndex.h) once the set is
// long and has been asked often enough.
//
// Contains answers as VKCharSet::Contains does (0 never; folded first on a
// folded set; one compare on a single set).
// PositionOf gives where the character first stands among the entries, or
// -1. A set of at most VKSetIndex::kShortSet entries is walked, as
// VKCharSet walks it; a longer one costs O(k log k) once and O(log k) a
// lookup.
//
// The lookup reads the set's entries as it is made, as it walks them and as
// it builds the index, so a user that rewrites them in place (keep-only)
// does so before making it. The set must outlive the lookup.
#ifndef VK_TEXTOPS_VKCHARSETLOOKUP_H
#define VK_TEXTOPS_VKCHARSETLOOKUP_H
#include <cstdint>

#include "chardata/VKSetIndex.h"
#include "textops/VKCharSet.h"

template <class TUnit>
class VKCharSetLookup {
 public:
  using Entry = typename VKCharSet<TUnit>::Entry;

  explicit VKCharSetLookup(const VKCharSet<TUnit>& set) noexcept
      : m_first(set.Entries()[0]),
        m_single(set.IsSingle()),
        m_fold(set.IsCaseFolded()),
        m_members(!set.IsSingle() && VKIsLongSet(set.Entries()), Walk{&set}, Build{&set}) {}
  VKCharSetLookup(const VKCharSetLookup&) = delete;
  VKCharSetLookup& operator=(const VKCharSetLookup&) = delete;

  [[nodiscard]] bool Contains(Entry c) const noexcept {
    if (c == 0) return false;
    if (m_fold) c = VKCharSet<TUnit>::Fold(c);
    if (m_single) return c == m_first;
    return m_members.Contains(c);
  }

  [[nodiscard]] std::int64_t PositionOf(Entry c) const noexcept {
    if (c == 0) return -1;
    if (m_fold) c = VKCharSet<TUnit>::Fold(c);
    if (m_single) return c == m_first ? 0 : -1;
    return m_members.PositionOf(c);
  }

 private:
  struct Walk {
    const VKCharSet<TUnit>* set;
    std::int64_t operator()(std::uint32_t c) const noexcept {
      const Entry* const entries = set->Entries();
      for (const Entry* e = entries; *e != 0; ++e) {
        if (*e == c) return e - entries;
      }
      return -1;
    }
  };
  struct Build {
    const VKCharSet<TUnit>* set;
    bool operator()(VKSetIndex& index) const noexcept {
      return index.BuildFromEntries(set->Entries());
    }
  };

  const Entry m_first;
  const bool m_single;
  const bool m_fold;
  const VKSetLookup<Walk, Build> m_members;
};

#endif  // VK_TEXTOPS_VKCHARSETLOOKUP_H
