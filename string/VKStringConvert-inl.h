// VKStringConvert-inl.h - setting a string from UTF-8, UTF-8 strings from
// UTF-16, and views.
//
// Both directions go through the code-page conversion (platform/VKCodePage.h)
// and write straight into the target's storage. A target that must be sized
// is measured first and sized exactly once; the conversion reports the same
// size in both passes, and a conversion that fails all the same is caught,
// never read as text.
#ifndef VK_STRING_VKSTRINGCONVERT_INL_H
#define VK_STRING_VKSTRINGCONVERT_INL_H
#include <cstring>

#include "platform/VKCodePage.h"
#include "string/VKStringAssign-inl.h"

VK_STRING_MEMBER
VK_STRING& VK_STRING::ConvertFromUTF8String(const char* text, int byteCount) {
  if constexpr (kIsWide) {
    if (text != nullptr && byteCount < 0) byteCount = VKCheckedTextLength(text);
    if (text == nullptr || byteCount == 0) {
      Empty();
      return *this;
    }
    // Storage of this string's own that holds at least the fewest units the
    // bytes can give (a third of them) is converted into straight away: when
    // the text fits, that is the result that measuring first gives, in one
    // pass. When it does not, the old text is gone: the string is emptied, so
    // that it stays whole should the storage then fail, and is sized as
    // measured for the text to be converted again.
    bool ownStorage = !_IsNullText();
    if constexpr (kIsShared) ownStorage = ownStorage && _Flags() == 0;
    if constexpr (kIsReference) ownStorage = ownStorage && this->m_owned;
    if (ownStorage && _Capacity() >= (std::int64_t{byteCount} + 2) / 3) {
      const std::int32_t written =
          VKUtf8ToUtf16(text, byteCount, this->m_text, static_cast<std::int32_t>(_Capacity()));
      if (written > 0) {
        _SetStringEnd(written);
        return *this;
      }
      _ClearText();
    }
    const std::int32_t units = VKUtf8ToUtf16(text, byteCount, nullptr, 0);
    if (units == 0) VKThrowRuntimeError("VKString::ConvertFromUTF8String failed!");
    ReserveForOverwrite(units);
    // The whole capacity is offered: the conversion writes no terminator.
    const std::int32_t written =
        VKUtf8ToUtf16(text, byteCount, this->m_text, static_cast<std::int32_t>(_Capacity()));
    if (written == 0) {
      _ClearText();
      VKThrowRuntimeError("VKString::ConvertFromUTF8String failed!");
    }
    _SetStringEnd(written);
  } else {
    if (text == nullptr) {
      Empty();
      return *this;
    }
    if constexpr (kIsReference) {
      if (byteCount < 0) {
        *this = text;  // borrowed, not copied
      } else {
        AssignText(text, byteCount, true);
      }
    } else {
      if (byteCount < 0) {
        Assign(text, VKCheckedTextLength(text));
        return *this;
      }
      // A copy without validation; storage large enough (and not shared) is
      // kept, so a text from this string's own block stays readable.
      ReserveForOverwrite(byteCount);
      if (byteCount > 0) {
        std::memmove(this->m_text, text, static_cast<std::size_t>(byteCount));
        _SetStringEnd(byteCount);
      } else {
        _ClearText();
      }
    }
  }
  return *this;
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::ConvertFromUTF8String(const VKUtf8View& view) {
  return ConvertFromUTF8String(view.text, view.length);
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::ConvertFromUTF8String(const VKString<TUtf8, TOwned>& text) {
  return ConvertFromUTF8String(text.GetText(), text.GetLength());
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::ConvertToUTF8String() requires(!kIsWide) { return *this; }

VK_STRING_MEMBER
const VK_STRING& VK_STRING::ConvertToUTF8String() const requires(!kIsWide) { return *this; }

VK_STRING_MEMBER
VKString<TUtf8, TOwned> VK_STRING::ConvertToUTF8String() const requires(kIsWide) {
  return ConvertToUTF8String(static_cast<const VKWChar*>(this->m_text), GetLength());
}

// The static forms are built once, in VKUtf8String; the other kinds forward.

VK_STRING_MEMBER
VKString<TUtf8, TOwned> VK_STRING::ConvertToUTF8String(const char* text) {
  if constexpr (kIsWide || !kIsOwned) {
    return VKString<TUtf8, TOwned>::ConvertToUTF8String(text);
  } else {
    VKString result;
    if (text == nullptr || *text == 0) return result;
    result.m_text = _NewCopy(text, VKCheckedTextLength(text));
    return result;
  }
}

VK_STRING_MEMBER
VKString<TUtf8, TOwned> VK_STRING::ConvertToUTF8String(const VKWChar* text) {
  if (text == nullptr) return VKString<TUtf8, TOwned>();
  return ConvertToUTF8String(text, VKCheckedTextLength(text));
}

VK_STRING_MEMBER
VKString<TUtf8, TOwned> VK_STRING::ConvertToUTF8String(const std::uint16_t* text) {
  return ConvertToUTF8String(reinterpret_cast<const VKWChar*>(text));
}

VK_STRING_MEMBER
VKString<TUtf8, TOwned> VK_STRING::ConvertToUTF8String(const VKWChar* text, int count) {
  if constexpr (kIsWide || !kIsOwned) {
    return VKString<TUtf8, TOwned>::ConvertToUTF8String(text, count);
  } else {
    VKString result;
    if (text == nullptr || count <= 0) return result;
    // With text and units to convert, the measure fails only for a result
    // beyond 0x7FFFFFFF bytes, which no string can hold.
    const std::int32_t bytes = VKUtf16ToUtf8(text, count, nullptr, 0);
    if (bytes == 0) VKThrowBadArrayLength();
    result.m_text = _NewBlockOrThrow(bytes);
    const std::int32_t written = VKUtf16ToUtf8(text, count, result.m_text, bytes);
    result._SetStringEnd(written);
    return result;
  }
}

VK_STRING_MEMBER
VKUtf8View VK_STRING::GetView() const requires(!kIsWide) {
  return VKUtf8View{this->m_text, GetLength()};
}

#endif
