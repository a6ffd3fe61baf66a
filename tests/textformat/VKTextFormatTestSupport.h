// VKTextFormatTestSupport.h - helpers shared by the text-building tests:
// the kinds, literals, the text of a string, and allocators that fail.
#ifndef VK_TESTS_TEXTFORMAT_VKTEXTFORMATTESTSUPPORT_H
#define VK_TESTS_TEXTFORMAT_VKTEXTFORMATTESTSUPPORT_H
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <string>

#include "string/VKString.h"
#include "tests/string/VKStringTestKinds.h"

template <class TString>
using TUnits = std::basic_string<typename TString::Unit>;

// The other kinds of a kind's width.
template <class TString>
struct TKindsOf;
template <class TWidth, class TStorage>
struct TKindsOf<VKString<TWidth, TStorage>> {
  using Owned = VKString<TWidth, TOwned>;
  using Shared = VKString<TWidth, TShared>;
};

template <class TString>
TUnits<TString> TextOf(const TString& s) {
  return TUnits<TString>(s.GetText(), s.GetLength());
}

// The first n units of the storage, zeros included.
template <class TString>
TUnits<TString> UnitsOf(const TString& s, int n) {
  return TUnits<TString>(s.GetText(), static_cast<std::size_t>(n));
}

template <class TString>
void SetTo(TString& s, const char* ascii) {
  const auto text = Lit<TString>(ascii);
  s.Assign(text.c_str(), static_cast<int>(text.size()));
}

// Makes a reference record borrow `text`; other kinds copy it.
template <class TString>
void BorrowOrSet(TString& s, const TUnits<TString>& text) {
  if constexpr (TString::kIsReference) {
    s = text.c_str();
  } else {
    s.Assign(text.c_str(), static_cast<int>(text.size()));
  }
}
template <class TString>
void BorrowOrSet(TString& s, const TUnits<TString>&& text) = delete;  // would dangle

// A text for counts far beyond it, which the calls under test must refuse
// before they read a unit. Hidden from the optimizer, which would otherwise
// warn about the copy that never happens.
template <class Unit>
const Unit* UnreadText() {
  static const Unit kText[1] = {};
  const Unit* text = kText;
  asm volatile("" : "+r"(text));
  return text;
}

// Installs an allocator for one scope. RefuseLarge yields no block for a
// request above 1 MiB and records the largest request it saw, so a test can
// see what a huge growth asked for without the memory being taken.
class ScopedAllocator {
 public:
  explicit ScopedAllocator(VKStringAllocateFn allocate)
      : m_previous(VKSetStringAllocatorForTesting(allocate)) {}
  ~ScopedAllocator() { VKSetStringAllocatorForTesting(m_previous); }
  ScopedAllocator(const ScopedAllocator&) = delete;
  ScopedAllocator& operator=(const ScopedAllocator&) = delete;

  // The two ways a block fails: the global allocator's exception, which
  // real exhaustion raises, and an allocator that yields no block.
  static void* Throw(std::size_t) { throw std::bad_alloc(); }
  static void* Nothing(std::size_t) { return nullptr; }
  static void* RefuseLarge(std::size_t bytes) {
    if (bytes > s_largest) s_largest = bytes;
    return bytes > (std::size_t{1} << 20) ? nullptr : ::operator new[](bytes);
  }
  static inline std::size_t s_largest = 0;

 private:
  VKStringAllocateFn m_previous;
};

#endif
