// VKStringClipboard.cpp - strings to and from the clipboard and global memory.
#include "pathurl/VKStringClipboard.h"

#include <cstring>

#include "platform/VKClipboard.h"
#include "string/VKString.h"

namespace {

// Gives back what a read holds once it has locked the block, on every way
// out, a failed allocation included: the lock, then the clipboard if the
// read opened it.
class TReadRelease {
 public:
  TReadRelease(VKGlobalHandle block, bool closeClipboard) noexcept
      : m_block(block), m_closeClipboard(closeClipboard) {}
  ~TReadRelease() {
    VKGlobalUnlock(m_block);
    if (m_closeClipboard) VKCloseClipboard();
  }
  TReadRelease(const TReadRelease&) = delete;
  TReadRelease& operator=(const TReadRelease&) = delete;

 private:
  VKGlobalHandle m_block;
  bool m_closeClipboard;
};

}  // namespace

template <class TWidth, class TStorage>
VKGlobalHandle VKStringClipboard<TWidth, TStorage>::_NewGlobalBlock(std::int64_t count) const {
  using Unit = typename Kind::Unit;
  const TString& s = Self();
  const std::int64_t length = s.GetLength();
  const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(Unit);
  const VKGlobalHandle block = VKGlobalAlloc(kVKGlobalShare, bytes);
  if (block == nullptr) return nullptr;
  void* const data = VKGlobalLock(block);
  if (data == nullptr) {
    VKGlobalFree(block);
    return nullptr;
  }
  // The terminator is written rather than read: the text's own is where the
  // length says, and nothing past it is read.
  const std::int64_t textUnits = count < length ? count : length;
  std::memcpy(data, s.GetText(), static_cast<std::size_t>(textUnits) * sizeof(Unit));
  if (count > length) static_cast<Unit*>(data)[length] = 0;
  VKGlobalUnlock(block);
  return block;
}

template <class TWidth, class TStorage>
bool VKStringClipboard<TWidth, TStorage>::CopyToClipboard(std::uint32_t format) const {
  if (!VKOpenClipboard(nullptr)) return false;
  if (!VKEmptyClipboard()) {
    VKCloseClipboard();
    return false;
  }
  const VKGlobalHandle block = _NewGlobalBlock(std::int64_t{Self().GetLength()} + 1);
  if (block == nullptr) {
    VKCloseClipboard();
    return false;
  }
  const bool taken = VKSetClipboardData(format, block) != nullptr;
  if (!taken) VKGlobalFree(block);
  VKCloseClipboard();
  return taken;
}

template <class TWidth, class TStorage>
bool VKStringClipboard<TWidth, TStorage>::PutOnClipboard(std::uint32_t format, int count) const {
  const std::int64_t whole = std::int64_t{Self().GetLength()} + 1;
  if (count < 0 || count > whole) return false;
  const VKGlobalHandle block = _NewGlobalBlock(count == 0 ? whole : count);
  if (block == nullptr) return false;
  if (VKSetClipboardData(format, block) != nullptr) return true;
  VKGlobalFree(block);
  return false;
}

template <class TWidth, class TStorage>
VKGlobalHandle VKStringClipboard<TWidth, TStorage>::CopyToGlobalMemory(int count) const {
  const std::int64_t whole = std::int64_t{Self().GetLength()} + 1;
  if (count < 0 || count > whole) return nullptr;
  return _NewGlobalBlock(count == 0 ? whole : count);
}

template <class TWidth, class TStorage>
void VKStringClipboard<TWidth, TStorage>::_TakeBlockData(
    const void* data, std::size_t size) requires(Kind::kIsOwned) {
  TString& s = Self();
  // Sizes in 64 bits: a block near the largest capacity must not wrap the
  // reservation into a short one.
  if constexpr (Kind::kIsWide) {
    const std::uint64_t units = (std::uint64_t{size} + 1) / 2;
    if (units > static_cast<std::uint64_t>(TString::kToEnd)) VKThrowBadArrayLength();
    s._ResizeStorage(static_cast<int>(units), 0);
    VKWChar* const text = s._Text();
    text[units] = 0;
    text[units - 1] = 0;
    std::memcpy(text, data, size);
  } else {
    // Room for four bytes a byte, as for the widest text it could become.
    if (size > (static_cast<std::uint64_t>(TString::kToEnd) - 4) / 4) VKThrowBadArrayLength();
    s._ResizeStorage(static_cast<int>(4 * size + 4), 0);
    char* const text = s._Text();
    text[size] = 0;
    text[size + 1] = 0;
    std::memcpy(text, data, size);
  }
  // Counted on the next length query, up to the data's own terminator or
  // the one written behind it.
  VKStringHeader::MarkLengthStale(s._Text());
}

template <class TWidth, class TStorage>
bool VKStringClipboard<TWidth, TStorage>::PasteFromClipboard(std::uint32_t format) requires(
    Kind::kIsOwned) {
  if (!VKOpenClipboard(nullptr)) return false;
  const VKGlobalHandle block = VKGetClipboardData(format);
  const std::size_t size = VKGlobalSize(block);
  void* const data = size == 0 ? nullptr : VKGlobalLock(block);
  if (data == nullptr) {
    VKCloseClipboard();
    return false;
  }
  const TReadRelease release(block, true);
  _TakeBlockData(data, size);
  return true;
}

template <class TWidth, class TStorage>
bool VKStringClipboard<TWidth, TStorage>::CopyFromGlobalMemory(VKGlobalHandle block) requires(
    Kind::kIsOwned) {
  const std::size_t size = VKGlobalSize(block);
  if (size == 0) return false;
  void* const data = VKGlobalLock(block);
  if (data == nullptr) return false;
  const TReadRelease release(block, false);
  _TakeBlockData(data, size);
  return true;
}

VK_INSTANTIATE_STRING_GROUP(VKStringClipboard)
