// VKCpuFeatures.cpp - asking the processor once.
#include "chardata/VKCpuFeatures.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#define VK_CPU_FEATURES_X86 1
#endif

namespace vk_cpu_features {

// Constant-initialised: nothing runs at load.
constinit std::atomic<unsigned> g_answers{0};

namespace {

#if VK_CPU_FEATURES_X86
// The register state the system saves for programs (XCR0).
unsigned long long SavedState() noexcept {
  unsigned low = 0;
  unsigned high = 0;
  __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  return static_cast<unsigned long long>(high) << 32 | low;
}

unsigned Detect() noexcept {
  unsigned eax = 0;
  unsigned ebx = 0;
  unsigned ecx = 0;
  unsigned edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) return 0;
  unsigned found = 0;
  if ((ecx & bit_SSSE3) != 0 && (ecx & bit_SSE4_1) != 0 && (ecx & bit_POPCNT) != 0) {
    found |= kVKCpuSsse3Sse41Popcnt;
  }
  // The wider registers are usable only where the system saves their
  // state: the SSE and AVX parts of XCR0 for 256 bits, and the mask and
  // both upper ZMM parts too for 512.
  if ((ecx & bit_OSXSAVE) == 0 || (ecx & bit_AVX) == 0) return found;
  constexpr unsigned long long kYmmState = 0x06;
  constexpr unsigned long long kZmmState = 0xE6;
  const unsigned long long saved = SavedState();
  if ((saved & kYmmState) != kYmmState || __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0 ||
      (ebx & bit_BMI) == 0 || (ebx & bit_BMI2) == 0) {
    return found;
  }
  if ((ebx & bit_AVX2) != 0) found |= kVKCpuAvx2Bmi2;
  if ((saved & kZmmState) == kZmmState && (ebx & bit_AVX512F) != 0 && (ebx & bit_AVX512BW) != 0) {
    found |= kVKCpuAvx512BwBmi2;
    if ((ecx & bit_AVX512VBMI) != 0 && (ecx & bit_AVX512VBMI2) != 0) found |= kVKCpuAvx512Vbmi2;
  }
  return found;
}
#else
unsigned Detect() noexcept { return 0; }
#endif

}  // namespace

unsigned Ask() noexcept {
  // Two threads asking at once both find the same answers.
  const unsigned answers = Detect() | kKnown;
  g_answers.store(answers, std::memory_order_relaxed);
  return answers;
}

}  // namespace vk_cpu_features
