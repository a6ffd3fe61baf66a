// VKStringSystemText.cpp - system error texts and locale data as strings.
#include "pathurl/VKStringSystemText.h"

#include <new>

#include "chardata/VKUtf16.h"
#include "platform/VKLocaleInfo.h"
#include "platform/VKSystemMessage.h"
#include "string/VKString.h"

namespace {

// Gives the message buffer back however the assignment ends.
class TMessageBuffer {
 public:
  TMessageBuffer() noexcept = default;
  ~TMessageBuffer() { VKLocalFree(text); }
  TMessageBuffer(const TMessageBuffer&) = delete;
  TMessageBuffer& operator=(const TMessageBuffer&) = delete;
  VKWChar* text = nullptr;
};

}  // namespace

template <class TWidth, class TStorage>
auto VKStringSystemText<TWidth, TStorage>::FormatSystemError(std::uint32_t errorCode)
    -> TString& requires(Kind::kIsWide&& Kind::kIsOwned) {
  TString& s = Self();
  TMessageBuffer buffer;
  if (VKFormatMessage(kVKMessageAllocateBuffer | kVKMessageIgnoreInserts | kVKMessageFromSystem,
                      nullptr, errorCode, kVKLanguageUserDefault, &buffer.text, 0, nullptr) != 0) {
    if (buffer.text == nullptr) {
      s.Empty();
    } else {
      s.Assign(buffer.text, static_cast<int>(Utf16Length(buffer.text)));
    }
    return s;
  }
  // No memory for the text is no unknown code: it passes on as any
  // allocation's failure does, the string as it was.
  if (VKFormatMessageError() == kVKErrorNotEnoughMemory) throw std::bad_alloc();
  return s.Format(u"Unknown error 0x%08x", errorCode);
}

template <class TWidth, class TStorage>
bool VKStringSystemText<TWidth, TStorage>::LoadLocaleInfo(std::uint32_t type) requires(
    Kind::kIsWide&& Kind::kIsOwned) {
  return LoadLocaleInfo(kVKLocaleUserDefault, type);
}

template <class TWidth, class TStorage>
bool VKStringSystemText<TWidth, TStorage>::LoadLocaleInfo(
    std::uint32_t locale, std::uint32_t type) requires(Kind::kIsWide&& Kind::kIsOwned) {
  TString& s = Self();
  const std::int32_t needed = VKGetLocaleInfo(locale, type, nullptr, 0);
  if (needed <= 0) return false;
  // Room for the item, the old text kept: should the copy write nothing,
  // the string still reads as before.
  s._ResizeStorage(needed, TString::kResizeTerminate | TString::kResizeKeep);
  VKStringHeader::MarkLengthStale(s._Text());
  return VKGetLocaleInfo(locale, type, s._Text(), needed) > 0;
}

VK_INSTANTIATE_STRING_GROUP(VKStringSystemText)
