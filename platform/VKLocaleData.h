// VKLocaleData.h - the compiled locale records behind VKGetLocaleInfo.
//
// Generated from Unicode CLDR by tools/gen_locale_table.py into
// platform/VKLocaleData.cpp, sorted by locale number, then item number.
#ifndef VK_PLATFORM_VKLOCALEDATA_H
#define VK_PLATFORM_VKLOCALEDATA_H
#include <cstddef>
#include <cstdint>

#include "chardata/VKChar.h"

struct VKLocaleRecord {
  std::uint32_t locale;
  std::uint32_t type;
  const VKWChar* value;  // zero-terminated, never empty
};

extern const VKLocaleRecord kVKLocaleRecords[];
extern const std::size_t kVKLocaleRecordCount;

#endif  // VK_PLATFORM_VKLOCALEDATA_H
