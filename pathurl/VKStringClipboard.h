// VKStringClipboard.h - strings to and from the clipboard and global memory.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in pathurl/VKStringClipboard.cpp. The text travels in its stored
// form with its terminator: UTF-8 bytes from the UTF-8 kinds, UTF-16 units
// from the UTF-16 kinds, never converted. Counts are bytes or units; 0
// means the whole text with its terminator (length + 1). The clipboard and
// the blocks are the platform layer's (platform/VKClipboard.h,
// platform/VKGlobalMemory.h).
//
// Ownership: a block made here is freed exactly when it is not handed
// over, to the clipboard by a successful set, or to the caller by
// CopyToGlobalMemory; a clipboard opened here is closed on every path, and
// no block is left locked. Writing exists for every kind and leaves the
// string unchanged; reading exists for the owned kinds, and a read that
// fails leaves the string as it was.
#ifndef VK_PATHURL_VKSTRINGCLIPBOARD_H
#define VK_PATHURL_VKSTRINGCLIPBOARD_H
#include <cstddef>
#include <cstdint>

#include "platform/VKGlobalMemory.h"
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringClipboard {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;

 public:
  // The format the kind's text goes under by default: plain text (1) for
  // the UTF-8 kinds, which thus receives UTF-8 bytes unchanged, Unicode
  // text (13) for the UTF-16 kinds.
  static constexpr std::uint32_t kDefaultClipboardFormat = Kind::kIsWide ? 13 : 1;

  // Opens and empties the clipboard, puts the whole text with its
  // terminator on it under `format` and closes it: whether it is there.
  bool CopyToClipboard(std::uint32_t format) const;
  bool CopyToClipboard() const { return CopyToClipboard(kDefaultClipboardFormat); }
  // Puts the first `count` bytes or units (0: length + 1) on a clipboard
  // that the caller holds open, so that several formats go in one opening.
  // A count below 0 or above length + 1 is refused: false, nothing made.
  bool PutOnClipboard(std::uint32_t format, int count = 0) const;
  // A new unlocked block holding the first `count` bytes or units (0:
  // length + 1), the caller's to free; null on failure and for a count
  // below 0 or above length + 1.
  VKGlobalHandle CopyToGlobalMemory(int count = 0) const;

  // Owned kinds: the string takes the clipboard's data under `format`, up to
  // its first zero; false when there is none (or it is empty) or the
  // clipboard cannot be opened.
  bool PasteFromClipboard(std::uint32_t format) requires(Kind::kIsOwned);
  bool PasteFromClipboard() requires(Kind::kIsOwned) {
    return PasteFromClipboard(kDefaultClipboardFormat);
  }
  // Owned kinds: the string takes the block's data, up to its first zero;
  // the block stays the caller's. On the UTF-16 kinds an odd last byte
  // becomes a unit of its own with a zero high byte. False for a null,
  // unknown or empty block, or one that cannot be locked.
  bool CopyFromGlobalMemory(VKGlobalHandle block) requires(Kind::kIsOwned);

  // Internal steps

  // A new unlocked block of the first `count` bytes or units, count already
  // checked to lie in 1..length + 1; null on failure, nothing left behind.
  VKGlobalHandle _NewGlobalBlock(std::int64_t count) const;
  // Takes the data of a locked block of `size` bytes (above 0). Throws
  // before anything changes when no storage can be had.
  void _TakeBlockData(const void* data, std::size_t size) requires(Kind::kIsOwned);

 private:
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_PATHURL_VKSTRINGCLIPBOARD_H
