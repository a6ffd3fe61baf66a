// VKStringSystemText.h - system error texts and locale data as strings.
//
// A group of members of the string kinds (see string/VKStringKind.h),
// bodied in pathurl/VKStringSystemText.cpp; they exist for VKWideString
// only. The texts come from the platform layer's services
// (platform/VKSystemMessage.h, platform/VKLocaleInfo.h).
#ifndef VK_PATHURL_VKSTRINGSYSTEMTEXT_H
#define VK_PATHURL_VKSTRINGSYSTEMTEXT_H
#include <cstdint>

#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringSystemText {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;

 public:
  // The system's text for errorCode, unchanged (with the line end it may
  // carry), or, for a code the system has no text for, "Unknown error 0x"
  // and the code in eight lower-case hexadecimal digits. Fails only for
  // want of memory, for the text or the fallback alike: std::bad_alloc or
  // the string core's out-of-memory error, the string as it was.
  TString& FormatSystemError(std::uint32_t errorCode) requires(Kind::kIsWide&& Kind::kIsOwned);

  // The item `type` of the user's default locale, or of `locale`: true when
  // the string holds it. False when the locale or item is not known, with
  // the string unchanged; false too when only the copy fails, the string
  // then holding whatever the copy left (its previous text if nothing was
  // written).
  bool LoadLocaleInfo(std::uint32_t type) requires(Kind::kIsWide&& Kind::kIsOwned);
  bool LoadLocaleInfo(std::uint32_t locale,
                      std::uint32_t type) requires(Kind::kIsWide&& Kind::kIsOwned);

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_PATHURL_VKSTRINGSYSTEMTEXT_H
