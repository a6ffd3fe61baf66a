// VKStringKeepOnly.cpp - keeping only the characters that a set text names.
//
// The set text is taken apart once: ranges into a list, in the order they
// appear (neither merged nor sorted), the single characters compacted to
// the front of the set's own entries. Ranges are tested first. A set of
// many ranges and characters is looked up through the set index
// (chardata/VKSetIndex.h) once it is asked often.
#include "textops/VKStringKeepOnly.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "chardata/VKSetIndex.h"
#include "string/VKString.h"
#include "textops/VKCharSet.h"
#include "textops/VKSetRewrite.h"

template <class TWidth, class TStorage>
auto VKStringKeepOnly<TWidth, TStorage>::KeepOnly(const Unit* set) noexcept -> TString& {
  using Entry = typename VKCharSet<Unit>::Entry;
  TString& s = Self();
  const int length = s.GetLength();
  if (length == 0) return s;
  if (set == nullptr || set[0] == 0) {
    s.Empty();
    return s;
  }
  // The entries are the set's own, so compacting them below leaves the set
  // text as it was.
  VKCharSet<Unit> members(set, false);
  Entry* const entries = members.MutableEntries();
  std::vector<std::pair<Entry, Entry>> ranges;
  std::size_t singles = 0;
  for (std::size_t i = 0; entries[i] != 0;) {
    // Each test stops at the terminating zero, so no entry past it is read.
    if (entries[i + 1] == '.' && entries[i + 2] == '.' && entries[i + 3] != 0) {
      ranges.emplace_back(entries[i], entries[i + 3]);
      i += 4;
    } else {
      entries[singles++] = entries[i++];
    }
  }
  entries[singles] = 0;
  // The walk tests the ranges first, then the single characters; a set of
  // more than a few of both together is indexed once it is asked often.
  const auto walk = [&](std::uint32_t c) noexcept -> std::int64_t {
    for (const auto& range : ranges) {
      if (range.first <= c && c <= range.second) return 0;
    }
    return singles != 0 && members.Contains(static_cast<Entry>(c)) ? 0 : -1;
  };
  const auto build = [&](VKSetIndex& index) noexcept {
    if (!index.Reserve(singles, ranges.size())) return false;
    for (std::size_t i = 0; i < singles; ++i) index.Add(entries[i]);
    for (const auto& range : ranges) index.AddRange(range.first, range.second);
    index.Finish();
    return true;
  };
  const VKSetLookup<decltype(walk), decltype(build)> lookup(
      ranges.size() + singles > VKSetIndex::kShortSet, walk, build);
  const auto stays = [&](const TRewriteChar<Unit>& c) {
    return c.kept && c.value != 0 && lookup.Contains(c.value);
  };

  const Unit* const text = s.GetText();
  const Unit* const textEnd = text + length;
  const Unit* read = text;
  std::int64_t first = -1;
  while (read < textEnd) {
    const Unit* const start = read;
    if (!stays(VKNextRewriteChar(read))) {
      first = start - text;
      break;
    }
  }
  if (first < 0) return s;
  const std::int64_t resume = read - text;
  bool othersHeld = false;
  if constexpr (Kind::kIsShared) othersHeld = s._Flags() != 0;
  s._MakeWritable();
  Unit* const writable = s._Text();
  Unit* write = writable + first;
  const Unit* const end = writable + length;
  for (read = writable + resume; read < end;) {
    const Unit* const start = read;
    if (!stays(VKNextRewriteChar(read))) continue;
    std::memmove(write, start, static_cast<std::size_t>(read - start) * sizeof(Unit));
    write += read - start;
  }
  VKEndRewrite(s, write, othersHeld);
  return s;
}

VK_INSTANTIATE_STRING_GROUP(VKStringKeepOnly)
