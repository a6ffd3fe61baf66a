// VKPathUrlHook.h - the application's say in what a path or URL is.
//
// At three points the path and URL operations let the application decide
// instead of the library's own rule: whether a text is a URL (file URLs),
// what a path's extension is (GetExtension) and how the base of a relative
// path reads (GetAbsolutePath, MakeAbsolute). The application installs one
// hook per width; the library never installs, owns or destroys one, and
// falls back to its own rule while none is installed.
//
// The pointers are atomic: an operation loads its width's hook once
// (acquire) and uses that pointer throughout, so removing the hook while
// other threads run path operations never makes one call through null.
// Keeping the object alive while it is installed, and while operations
// that loaded it may still run, stays the application's duty.
#ifndef VK_PATHURL_VKPATHURLHOOK_H
#define VK_PATHURL_VKPATHURLHOOK_H
#include <type_traits>

#include "chardata/VKChar.h"
#include "string/VKStringKind.h"

// TChar is char for the UTF-8 kinds, VKWChar for the UTF-16 kinds.
template <class TChar>
class VKPathUrlHook {
  static_assert(std::is_same_v<TChar, char> || std::is_same_v<TChar, VKWChar>);

 public:
  // The owned kind of the hook's width: what the hook may edit in place.
  using String = VKString<std::conditional_t<std::is_same_v<TChar, char>, TUtf8, TUtf16>, TOwned>;

  // True: text (leading blanks removed) is a local path, false: a URL.
  virtual bool IsNotUrl(const TChar* text) = 0;
  // True: extension (given empty) holds text's extension without a dot;
  // false: extension stays empty and the library searches itself.
  virtual bool SupplyExtension(const TChar* text, String& extension) = 0;
  // May change or empty the working copy of a base before it is used.
  virtual void AdjustBase(String& base) = 0;

  virtual ~VKPathUrlHook() = default;
};

// Installs the hook of one width; null removes it. The previous hook is
// neither told nor deleted.
void SetPathUrlHook(VKPathUrlHook<char>* hook) noexcept;
void SetPathUrlHook(VKPathUrlHook<VKWChar>* hook) noexcept;

// The hook in force for a width, or null. Load it once per operation.
template <class TChar>
VKPathUrlHook<TChar>* GetPathUrlHook() noexcept;

extern template VKPathUrlHook<char>* GetPathUrlHook<char>() noexcept;
extern template VKPathUrlHook<VKWChar>* GetPathUrlHook<VKWChar>() noexcept;

#endif  // VK_PATHURL_VKPATHURLHOOK_H
