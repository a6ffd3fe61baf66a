// VKStringStorage.cpp - shared empty texts, block allocation, the error
// helpers and stream output.
#include <cstdlib>
#include <new>
#include <ostream>
#include <stdexcept>

#include "chardata/VKLibraryLifetime.h"
#include "platform/VKUtf16ToUtf8.h"
#include "string/VKString.h"
#include "string/VKStringBlockCache.h"
#include "string/VKStringStatics.h"

constinit TNullData::TNarrow TNullData::narrow{};
constinit TNullData::TWide TNullData::wide{};

void TNullData::Check(const volatile unsigned char* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    if (bytes[i] != 0) VKThrowLogicError("VKString::TNullData has not been zero initialized!");
  }
}

void VKStringLoadChecks() {
  // Volatile reads: the compiler must not assume the statics are still zero.
  // The narrow text is 7 bytes (3 words and a byte), the wide one 8.
  TNullData::Check(reinterpret_cast<const volatile unsigned char*>(&TNullData::narrow.header),
                   sizeof TNullData::narrow.header + 1);
  TNullData::Check(reinterpret_cast<const volatile unsigned char*>(&TNullData::wide.header),
                   sizeof TNullData::wide.header + sizeof(VKWChar));
}

void VKThrowLogicError(const char* message) { throw std::logic_error(message); }
void VKThrowRuntimeError(const char* message) { throw std::runtime_error(message); }
void VKThrowBadArrayLength() { throw std::bad_array_new_length(); }

namespace {
// Null: no test allocator is installed.
VKStringAllocateFn g_allocate = nullptr;

// Whether the test allocator (if any) grants a block of `bytes`; it fails by
// throwing or by yielding none. Out of line: without a test allocator, a
// block is taken with no call.
[[gnu::noinline]] bool Granted(std::size_t bytes) {
  if (g_allocate == nullptr) return true;
  void* const granted = g_allocate(bytes);
  if (granted == nullptr) return false;
  ::operator delete[](granted);
  return true;
}
}  // namespace

void* VKStringAllocateBlock(std::size_t bytes) {
  if (g_allocate != nullptr && !Granted(bytes)) return nullptr;
  return VKStringBlockCache::Allocate(bytes);
}

void* VKStringResizeBlock(void* block, std::size_t bytes) {
  if (!Granted(bytes)) return nullptr;
  void* const resized = std::realloc(block, VKStringBlockCache::AllocationBytes(bytes));
  if (resized == nullptr) throw std::bad_alloc();
  return resized;
}

void VKStringReleaseBlock(void* block, std::size_t bytes) noexcept {
  VKStringBlockCache::Release(block, bytes);
}

VKStringAllocateFn VKSetStringAllocatorForTesting(VKStringAllocateFn allocate) noexcept {
  VKStringAllocateFn previous = g_allocate;
  g_allocate = allocate;
  return previous;
}

namespace {
// The string library's start-up (chardata/VKLibraryLifetime.h): the checks,
// then the release of the global strings below, whose destructors join the
// unload list in this order as they are reached.
struct TCheckAtStartup {
  TCheckAtStartup() { VKStringLoadChecks(); }
};
const TCheckAtStartup g_checkAtStartup __attribute__((init_priority(kVKStartupStrings)));
}  // namespace

#define VK_AT_STRING_STARTUP __attribute__((init_priority(kVKStartupStrings)))
template <>
constinit const VKUtf8String VKUtf8String::EmptyString VK_AT_STRING_STARTUP{};
template <>
constinit const VKSharedUtf8String VKSharedUtf8String::EmptyString VK_AT_STRING_STARTUP{};
template <>
constinit const VKWideString VKWideString::EmptyString VK_AT_STRING_STARTUP{};
template <>
constinit const VKSharedWideString VKSharedWideString::EmptyString VK_AT_STRING_STARTUP{};
#undef VK_AT_STRING_STARTUP

template <class TStorage>
std::ostream& operator<<(std::ostream& out, const VKString<TUtf8, TStorage>& text) {
  return out.write(text.GetText(), text.GetLength());
}

template <class TStorage>
std::ostream& operator<<(std::ostream& out, const VKString<TUtf16, TStorage>& text) {
  const VKUtf8String utf8 = text.ConvertToUTF8String();
  return out.write(utf8.GetText(), utf8.GetLength());
}

template <class TStorage>
std::wostream& operator<<(std::wostream& out, const VKString<TUtf16, TStorage>& text) {
  const VKWChar* const end = text.GetText() + text.GetLength();
  for (const VKWChar* p = text.GetText(); p < end; ++p) out.put(static_cast<wchar_t>(*p));
  return out;
}

template std::ostream& operator<<(std::ostream&, const VKString<TUtf8, TOwned>&);
template std::ostream& operator<<(std::ostream&, const VKString<TUtf8, TShared>&);
template std::ostream& operator<<(std::ostream&, const VKString<TUtf8, TBorrowed>&);
template std::ostream& operator<<(std::ostream&, const VKString<TUtf16, TOwned>&);
template std::ostream& operator<<(std::ostream&, const VKString<TUtf16, TShared>&);
template std::ostream& operator<<(std::ostream&, const VKString<TUtf16, TBorrowed>&);
template std::wostream& operator<<(std::wostream&, const VKString<TUtf16, TOwned>&);
template std::wostream& operator<<(std::wostream&, const VKString<TUtf16, TShared>&);
template std::wostream& operator<<(std::wostream&, const VKString<TUtf16, TBorrowed>&);
