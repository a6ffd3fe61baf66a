// VKRegexSignalStackTest.cpp - a regex call from a handler on the
// alternate signal stack, while a second signal handled on that stack
// arrives.
//
// The first handler, installed with SA_ONSTACK, searches a long subject; a
// probe inside its call (textops/VKRegexProbe.h) raises the second signal
// there, once: another one installed with SA_ONSTACK, or the same one with
// SA_NODEFER. The kernel puts the second handler's frame below the running
// work, not at the top of the signal stack over the first handler's; that
// handler searches too and returns, and the first call gives its answer.
// The thread's alternate signal stack and signal mask are the same after
// the call as before it, inside the first handler and after it; so too
// when the work throws, and in a child that the work forks.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "string/VKSequenceMask.h"
#include "tests/textops/VKTestSanitizers.h"
#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKRegexLookaheads.h"
#include "textops/VKRegexProbe.h"
#include "textops/VKRegexStack.h"
#include "textops/VKStringRegex.h"

namespace {

// The kernel's SS_AUTODISARM (linux/signal.h, which the C library's
// headers leave out).
constexpr int kAutoDisarm = static_cast<int>(1U << 31);

// How the second signal comes, and the signal stack's registration.
struct TCase {
  const char* name;
  bool sameSignal;  // the first one again, installed with SA_NODEFER
  bool autoDisarm;  // SS_AUTODISARM: no signal stack while a handler runs on it
};
constexpr TCase kCases[] = {
    {"a second signal", false, false},
    {"the same signal with SA_NODEFER", true, false},
    {"a second signal, the stack disarmed while in use", false, true},
};

// The first handler's search, and the second's.
struct TSearch {
  const void* subject;  // a TString
  const void* pattern;  // its units, ending in a zero
};

// What the handlers saw.
struct TSeen {
  int outerFound = -2;
  int innerFound = -2;
  int innerRuns = 0;
  bool innerOverOuter = false;  // the second handler's frame among the first's
  bool outerKeptState = false;  // signal stack and mask as before the call
};

volatile std::sig_atomic_t g_armed = 0;
int g_second = SIGUSR2;
int g_depth = 0;
TSearch g_outer{};
TSearch g_inner{};
char* g_outerFrame = nullptr;
char* g_stackTop = nullptr;  // the signal stack's end
TSeen g_seen;

bool SameMask(const sigset_t& a, const sigset_t& b) {
  for (int signal = 1; signal < NSIG; ++signal) {
    if (sigismember(&a, signal) != sigismember(&b, signal)) return false;
  }
  return true;
}

bool SameStack(const stack_t& a, const stack_t& b) {
  return a.ss_sp == b.ss_sp && a.ss_size == b.ss_size && a.ss_flags == b.ss_flags;
}

template <class TString>
int Search(const TSearch& search) {
  using Unit = typename TString::Unit;
  VKSequenceMask<Unit> mask;
  return static_cast<const TString*>(search.subject)
      ->FindRegex(static_cast<const Unit*>(search.pattern), 0, mask);
}

template <class TString>
void Handler(int) {
  auto* const frame = static_cast<char*>(__builtin_frame_address(0));
  if (g_depth++ == 0) {
    g_outerFrame = frame;
    stack_t stackBefore{};
    stack_t stackAfter{};
    sigset_t maskBefore;
    sigset_t maskAfter;
    sigemptyset(&maskBefore);
    sigemptyset(&maskAfter);
    sigaltstack(nullptr, &stackBefore);
    pthread_sigmask(SIG_SETMASK, nullptr, &maskBefore);
    g_armed = 1;
    g_seen.outerFound = Search<TString>(g_outer);
    g_armed = 0;
    sigaltstack(nullptr, &stackAfter);
    pthread_sigmask(SIG_SETMASK, nullptr, &maskAfter);
    g_seen.outerKeptState = SameStack(stackBefore, stackAfter) && SameMask(maskBefore, maskAfter);
  } else {
    ++g_seen.innerRuns;
    g_seen.innerOverOuter = frame > g_outerFrame && frame < g_stackTop;
    g_seen.innerFound = Search<TString>(g_inner);
  }
  --g_depth;
}

// Raises the second signal at the first probe of the armed call.
void Probe(TVKRegexStage) {
  if (g_armed == 0) return;
  g_armed = 0;
  std::raise(g_second);
}

template <class TString>
class RegexSignalStack : public TextOps<TString> {
 protected:
  using Text = typename TextOps<TString>::Text;

  void SetUp() override {
#ifdef VK_TEST_TSAN
    // As in VKRegexReentryTest.cpp: it takes each allocation in a handler
    // for one that could interrupt the allocator.
    GTEST_SKIP() << "ThreadSanitizer reports every allocation in a signal handler";
#endif
    m_probe = VKSetRegexProbeForTesting(&Probe);
  }
  void TearDown() override { VKSetRegexProbeForTesting(m_probe); }

  // Raises SIGUSR1, whose handler searches `pattern` on `text` from its
  // start on the signal stack; the second signal arrives inside. Gives the
  // first call's answer, once the handlers have seen what they should.
  int SearchOnSignalStack(const TCase& how, const std::string& pattern, const std::string& text) {
    SCOPED_TRACE(std::string(how.name) + ": " + pattern);
    const TString subject = this->Make(text);
    const Text patternUnits = this->T(pattern);
    const TString innerSubject = this->Make("xxaaab");
    const Text innerPattern = this->T("(?=a*b)a+b");
    g_outer = {&subject, patternUnits.c_str()};
    g_inner = {&innerSubject, innerPattern.c_str()};
    g_seen = TSeen{};
    g_depth = 0;
    g_second = how.sameSignal ? SIGUSR1 : SIGUSR2;

    std::vector<char> signalStack(256 * 1024);
    g_stackTop = signalStack.data() + signalStack.size();
    stack_t own{};
    own.ss_sp = signalStack.data();
    own.ss_size = signalStack.size();
    own.ss_flags = how.autoDisarm ? kAutoDisarm : 0;
    stack_t was{};
    EXPECT_EQ(sigaltstack(&own, &was), 0);
    struct sigaction action {};
    action.sa_handler = &Handler<TString>;
    action.sa_flags = SA_ONSTACK | (how.sameSignal ? SA_NODEFER : 0);
    sigemptyset(&action.sa_mask);
    struct sigaction wasFirst {};
    struct sigaction wasSecond {};
    EXPECT_EQ(sigaction(SIGUSR1, &action, &wasFirst), 0);
    EXPECT_EQ(sigaction(SIGUSR2, &action, &wasSecond), 0);
    sigset_t maskBefore;
    sigset_t maskAfter;
    sigemptyset(&maskBefore);
    sigemptyset(&maskAfter);
    pthread_sigmask(SIG_SETMASK, nullptr, &maskBefore);

    std::raise(SIGUSR1);

    pthread_sigmask(SIG_SETMASK, nullptr, &maskAfter);
    stack_t after{};
    sigaltstack(nullptr, &after);
    sigaction(SIGUSR1, &wasFirst, nullptr);
    sigaction(SIGUSR2, &wasSecond, nullptr);
    sigaltstack(&was, nullptr);

    EXPECT_EQ(g_seen.innerRuns, 1);
    EXPECT_FALSE(g_seen.innerOverOuter);
    EXPECT_EQ(g_seen.innerFound, 2);
    EXPECT_TRUE(g_seen.outerKeptState);
    EXPECT_TRUE(SameStack(after, own));
    EXPECT_TRUE(SameMask(maskAfter, maskBefore));
    return g_seen.outerFound;
  }

 private:
  VKRegexProbeFn m_probe = nullptr;
};
using OneKindPerWidth = ::testing::Types<VKUtf8String, VKWideString>;
TYPED_TEST_SUITE(RegexSignalStack, OneKindPerWidth);

// A lookahead that reads to the subject's end from each position: in
// linear time with the lookahead pass, in quadratic time where the standard
// executor decides each lookahead (a shorter subject there).
TYPED_TEST(RegexSignalStack, LookaheadToTheEndGivesItsAnswer) {
  const std::string as(VK_REGEX_READS_AUTOMATON ? 200000 : 2000, 'a');
  for (const TCase& how : kCases) {
    EXPECT_EQ(this->SearchOnSignalStack(how, "(?=.*x)a", as), -1) << how.name;
    EXPECT_EQ(this->SearchOnSignalStack(how, "(?=.*x)a", "b" + as + "x"), 1) << how.name;
  }
}

// A backtracking try and a breadth-first search, the other kinds of work
// a probe is in.
TYPED_TEST(RegexSignalStack, OtherWorkGivesItsAnswer) {
  const std::string pairs = std::string(250, 'a') + "c";
  std::string alternating;
  for (int i = 0; i < 1000; ++i) alternating += "ab";
  alternating += "xabc";
  for (const TCase& how : kCases) {
    EXPECT_EQ(this->SearchOnSignalStack(how, "(?:a|b)*c", pairs), 0) << how.name;
    EXPECT_EQ(this->SearchOnSignalStack(how, "x(a|b)*c", alternating), 2000) << how.name;
  }
}

// How the work of a call from the signal stack ends.
enum class TJobEnd { kReturns, kThrows, kForks };

// What the handler of RunsFromTheSignalStack saw, inside the work and
// after the call.
struct TJobSeen {
  bool regexStackRegistered = false;  // in the work: the regex stack is the signal stack
  bool callerMaskInWork = false;      // in the work: the handler's mask holds
  bool threw = false;                 // the work's exception reached the handler
  bool keptState = false;             // after the call: signal stack and mask as before
};

TJobEnd g_jobEnd = TJobEnd::kReturns;
TJobSeen g_jobSeen;
sigset_t g_handlerMask;
bool g_inChild = false;

void Job(void*) {
  stack_t during{};
  sigset_t mask;
  sigemptyset(&mask);
  sigaltstack(nullptr, &during);
  pthread_sigmask(SIG_SETMASK, nullptr, &mask);
  g_jobSeen.regexStackRegistered =
      reinterpret_cast<std::uintptr_t>(during.ss_sp) == VKRegexStackFloor() &&
      during.ss_size == kVKRegexStackSize && (during.ss_flags & SS_ONSTACK) != 0;
  g_jobSeen.callerMaskInWork = SameMask(mask, g_handlerMask);
  if (g_jobEnd == TJobEnd::kThrows) throw std::runtime_error("out of the work");
  if (g_jobEnd == TJobEnd::kForks) g_inChild = fork() == 0;
}

void JobHandler(int) {
  stack_t before{};
  stack_t after{};
  sigset_t maskAfter;
  sigemptyset(&g_handlerMask);
  sigemptyset(&maskAfter);
  sigaltstack(nullptr, &before);
  pthread_sigmask(SIG_SETMASK, nullptr, &g_handlerMask);
  try {
    VKRunOnRegexStack(&Job, nullptr);
  } catch (const std::runtime_error&) {
    g_jobSeen.threw = true;
  }
  sigaltstack(nullptr, &after);
  pthread_sigmask(SIG_SETMASK, nullptr, &maskAfter);
  g_jobSeen.keptState = SameStack(before, after) && SameMask(g_handlerMask, maskAfter);
  if (g_inChild) {
    const TJobSeen& seen = g_jobSeen;
    _exit(seen.regexStackRegistered && seen.callerMaskInWork && seen.keptState ? 0 : 1);
  }
}

// A call from a handler on the signal stack registers the regex stack in
// its place for the work, under the handler's mask, and puts both back
// however the work ends: when it returns, when it throws (the exception
// reaches the handler), and in the child of a fork() inside it.
TEST(RegexSignalStackCall, PutsTheSignalStackAndMaskBack) {
#ifdef VK_TEST_TSAN
  GTEST_SKIP() << "ThreadSanitizer reports every allocation in a signal handler";
#endif
  std::vector<char> signalStack(256 * 1024);
  stack_t own{};
  own.ss_sp = signalStack.data();
  own.ss_size = signalStack.size();
  stack_t was{};
  ASSERT_EQ(sigaltstack(&own, &was), 0);
  struct sigaction action {};
  action.sa_handler = &JobHandler;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGUSR2);  // a mask of the handler's own
  struct sigaction wasAction {};
  ASSERT_EQ(sigaction(SIGUSR1, &action, &wasAction), 0);
  for (const TJobEnd end : {TJobEnd::kReturns, TJobEnd::kThrows, TJobEnd::kForks}) {
    SCOPED_TRACE(static_cast<int>(end));
    g_jobEnd = end;
    g_jobSeen = TJobSeen{};
    g_inChild = false;
    std::raise(SIGUSR1);
    EXPECT_TRUE(g_jobSeen.regexStackRegistered);
    EXPECT_TRUE(g_jobSeen.callerMaskInWork);
    EXPECT_EQ(g_jobSeen.threw, end == TJobEnd::kThrows);
    EXPECT_TRUE(g_jobSeen.keptState);
    if (end == TJobEnd::kForks) {
      int status = 0;
      EXPECT_GT(wait(&status), 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
  }
  sigaction(SIGUSR1, &wasAction, nullptr);
  stack_t after{};
  sigaltstack(nullptr, &after);
  sigaltstack(&was, nullptr);
  EXPECT_TRUE(SameStack(after, own));
}

}  // namespace
