// VKRegexProbe.h - points inside a running regex call where a test may
// step in, as a signal handler that interrupts the call would, and run
// another call there.
#ifndef VK_TEXTOPS_VKREGEXPROBE_H
#define VK_TEXTOPS_VKREGEXPROBE_H
#include <atomic>
#include <cstdint>

// The work a call is in when it reaches a probe.
enum class TVKRegexStage : std::uint8_t {
  kBacktracking,  // a backtracking try, about every 1,024 of its steps
  kBreadthFirst,  // a breadth-first search, at each set of groups it takes
  kLookaheads,    // the lookahead pass, at each block of positions it sweeps
};

using VKRegexProbeFn = void (*)(TVKRegexStage stage);

// Installs a probe for tests; null removes it. Returns the one installed
// before.
VKRegexProbeFn VKSetRegexProbeForTesting(VKRegexProbeFn probe) noexcept;

namespace vk_regex_probe {
extern std::atomic<VKRegexProbeFn> g_probe;
}

// Calls the installed probe, if any.
inline void VKRegexProbe(TVKRegexStage stage) {
  const VKRegexProbeFn probe = vk_regex_probe::g_probe.load(std::memory_order_relaxed);
  if (probe != nullptr) probe(stage);
}

#endif  // VK_TEXTOPS_VKREGEXPROBE_H
