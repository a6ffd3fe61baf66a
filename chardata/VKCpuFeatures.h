// VKCpuFeatures.h - which of the wider instruction sets this processor runs.
//
// The library is built for the baseline of its target (SSE2 on x86-64); a
// few loops have forms for wider units, chosen per call by these answers.
// The processor is asked once, at the first question, with cpuid itself:
// the compiler's own feature check brings a constructor into the library
// that would run at every load. Before and after the first question the
// answers are the same, so every caller gets one form for good.
#ifndef VK_CHARDATA_VKCPUFEATURES_H
#define VK_CHARDATA_VKCPUFEATURES_H
#include <atomic>

// The sets the library's loops use, as groups that are always asked together.
enum VKCpuFeature : unsigned {
  kVKCpuSsse3Sse41Popcnt = 1u << 0,  // shuffles, blends and bit counts in 16 bytes
  kVKCpuAvx512BwBmi2 = 1u << 1,      // 64-byte byte/word blocks with masks, and BMI2
  kVKCpuAvx512Vbmi2 = 1u << 2,       // byte permutes and compresses across 64 bytes
  kVKCpuAvx2Bmi2 = 1u << 3,          // 32-byte byte/word blocks, and BMI1 and BMI2
};

namespace vk_cpu_features {
// The answers with kKnown set, or 0 before the first question.
inline constexpr unsigned kKnown = 1u << 31;
extern std::atomic<unsigned> g_answers;
unsigned Ask() noexcept;
}  // namespace vk_cpu_features

// Whether the processor (and the system, for the wider registers' state)
// runs every set in `features`.
[[nodiscard]] inline bool VKCpuHas(unsigned features) noexcept {
  unsigned answers = vk_cpu_features::g_answers.load(std::memory_order_relaxed);
  if (answers == 0) [[unlikely]]
    answers = vk_cpu_features::Ask();
  return (answers & features) == features;
}

#endif  // VK_CHARDATA_VKCPUFEATURES_H
