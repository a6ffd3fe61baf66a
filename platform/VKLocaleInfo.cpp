// VKLocaleInfo.cpp - lookups in the compiled locale records.
#include "platform/VKLocaleInfo.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

#include "chardata/VKUtf16.h"
#include "platform/VKLocaleData.h"

namespace {

std::atomic<std::uint32_t> gDefaultLocale{kVKLocaleGermanGermany};
std::atomic<bool> gFailNextWrite{false};

// A binary search, which relies on the records being sorted by locale, then type; out of that
// order, present items could be missed.
const VKLocaleRecord* Find(std::uint32_t locale, std::uint32_t type) noexcept {
  const VKLocaleRecord* const end = kVKLocaleRecords + kVKLocaleRecordCount;
  const VKLocaleRecord* const at = std::lower_bound(
      kVKLocaleRecords, end, std::pair{locale, type},
      [](const VKLocaleRecord& record, const std::pair<std::uint32_t, std::uint32_t>& key) {
        // The type decides only within one locale: record (0x0407, 0x1001) comes before key
        // (0x0409, 0x000E).
        return record.locale != key.first ? record.locale < key.first : record.type < key.second;
      });
  // The search yields the first record not below the key, which may be a different item or the
  // end, so both numbers are checked.
  return at != end && at->locale == locale && at->type == type ? at : nullptr;
}

}  // namespace

std::int32_t VKGetLocaleInfo(std::uint32_t locale, std::uint32_t type, VKWChar* buffer,
                             std::int32_t units) noexcept {
  if (units < 0 || (buffer == nullptr && units > 0)) return 0;
  if (locale == kVKLocaleUserDefault || locale == kVKLocaleSystemDefault)
    locale = gDefaultLocale.load(std::memory_order_relaxed);
  // Only this flag is removed; any other flag bit stays part of the item number searched for.
  const VKLocaleRecord* const record = Find(locale, type & ~kVKLocaleNoUserOverride);
  if (record == nullptr) return 0;
  // For "de-DE" this is 5 units plus the terminator, 6.
  const std::int32_t needed = static_cast<std::int32_t>(Utf16Length(record->value)) + 1;
  if (units == 0) return needed;
  // The exchange comes first, so a too small buffer also uses up the pending failure, while a
  // measuring call has already returned and leaves it set.
  if (gFailNextWrite.exchange(false) || units < needed) return 0;
  std::memcpy(buffer, record->value, static_cast<std::size_t>(needed) * sizeof(VKWChar));
  return needed;
}

void VKSetDefaultLocale(std::uint32_t locale) noexcept {
  gDefaultLocale.store(locale == 0 ? kVKLocaleGermanGermany : locale, std::memory_order_relaxed);
}

std::uint32_t VKGetDefaultLocale() noexcept {
  return gDefaultLocale.load(std::memory_order_relaxed);
}

void VKLocaleInfoFailNextWrite() noexcept { gFailNextWrite.store(true); }
