// VKRegexProbe.cpp - the probe a test installs inside running regex calls.
#include "textops/VKRegexProbe.h"

namespace vk_regex_probe {
constinit std::atomic<VKRegexProbeFn> g_probe{nullptr};
}

VKRegexProbeFn VKSetRegexProbeForTesting(VKRegexProbeFn probe) noexcept {
  return vk_regex_probe::g_probe.exchange(probe);
}
