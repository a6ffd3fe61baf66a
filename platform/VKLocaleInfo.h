// VKLocaleInfo.h - items of locale data by locale number and item number.
//
// Our own form of a system locale service, answered from a table compiled
// into the library (platform/VKLocaleData.h, generated from Unicode CLDR):
// the six languages of the message registry, each for one territory, and a
// few items of each. Nothing is read from the environment or the process
// locale: the user's and the system's default locale are one fixed locale
// of this layer, German (Germany), which only a test changes.
#ifndef VK_PLATFORM_VKLOCALEINFO_H
#define VK_PLATFORM_VKLOCALEINFO_H
#include <cstdint>

#include "chardata/VKChar.h"

// Locales.
inline constexpr std::uint32_t kVKLocaleUserDefault = 0x0400;
inline constexpr std::uint32_t kVKLocaleSystemDefault = 0x0800;
inline constexpr std::uint32_t kVKLocaleGermanGermany = 0x0407;
inline constexpr std::uint32_t kVKLocaleEnglishUnitedStates = 0x0409;
inline constexpr std::uint32_t kVKLocaleFrenchFrance = 0x040C;
inline constexpr std::uint32_t kVKLocaleJapaneseJapan = 0x0411;
inline constexpr std::uint32_t kVKLocaleChineseChina = 0x0804;
inline constexpr std::uint32_t kVKLocaleSpanishSpain = 0x0C0A;

// Items.
inline constexpr std::uint32_t kVKLocaleNativeLanguageName = 0x0004;   // "Deutsch"
inline constexpr std::uint32_t kVKLocaleDecimalSeparator = 0x000E;     // ","
inline constexpr std::uint32_t kVKLocaleThousandSeparator = 0x000F;    // "."
inline constexpr std::uint32_t kVKLocaleIso639Name = 0x0059;           // "de"
inline constexpr std::uint32_t kVKLocaleIso3166Name = 0x005A;          // "DE"
inline constexpr std::uint32_t kVKLocaleName = 0x005C;                 // "de-DE"
inline constexpr std::uint32_t kVKLocaleEnglishLanguageName = 0x1001;  // "German"
// Item flags: no user overrides (there are none here: ignored), and the
// value as a binary number (not served: 0).
inline constexpr std::uint32_t kVKLocaleNoUserOverride = 0x80000000;
inline constexpr std::uint32_t kVKLocaleReturnNumber = 0x20000000;

// Measures (units 0: the buffer is not used) or copies the item's text:
// the units with the terminator, written or needed. 0 for an unknown locale
// or item, a buffer too small (nothing written), a negative size, or a null
// buffer with a size.
std::int32_t VKGetLocaleInfo(std::uint32_t locale, std::uint32_t type, VKWChar* buffer,
                             std::int32_t units) noexcept;

// Test seams.

// The locale that the two defaults stand for; 0 restores German (Germany).
void VKSetDefaultLocale(std::uint32_t locale) noexcept;
[[nodiscard]] std::uint32_t VKGetDefaultLocale() noexcept;
// The next call that would write into a buffer fails once (0, nothing written).
void VKLocaleInfoFailNextWrite() noexcept;

#endif  // VK_PLATFORM_VKLOCALEINFO_H
