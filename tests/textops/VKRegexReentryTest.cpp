// VKRegexReentryTest.cpp - a regex call from a signal handler that
// interrupted another on the same thread.
//
// A probe inside the running call raises the signal at a point of the
// work named (textops/VKRegexProbe.h), so that the handler runs exactly
// there, once. The handler's own calls give their answers, and the
// interrupted call goes on with the bounds it had: its answer is the
// standard search's, and a try that runs out of its room still ends.
#include <gtest/gtest.h>

#include <csignal>
#include <regex>
#include <string>
#include <type_traits>

#include "string/VKSequenceMask.h"
#include "tests/textops/VKTestSanitizers.h"
#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKRegexLookaheads.h"
#include "textops/VKRegexProbe.h"
#include "textops/VKRegexSearch.h"
#include "textops/VKStringRegex.h"

namespace {

// What the handler searches: a short subject for the backtracking try, a
// lookahead and a back-reference, on both widths.
struct TInner {
  const char* pattern;
  const char* subject;
  int expected;
};
constexpr TInner kInner[] = {
    {"a+b", "xxaaab.b", 2},
    {"(?=(?!b)).b", "bbab", 2},
    {"(\\w)\\1", "abccd", 2},
};
constexpr int kInnerCount = static_cast<int>(std::size(kInner));

volatile std::sig_atomic_t g_armed = 0;
TVKRegexStage g_stage = TVKRegexStage::kBacktracking;
int g_handled = 0;
int g_answers[2 * kInnerCount];

void Handler(int) {
  ++g_handled;
  for (int i = 0; i < kInnerCount; ++i) {
    const std::string pattern(kInner[i].pattern);
    const std::string subject(kInner[i].subject);
    g_answers[i] = static_cast<int>(
        VKRegexSearch(pattern.c_str(), subject.data(), subject.data() + subject.size()));
    const std::u16string widePattern(pattern.begin(), pattern.end());
    const std::u16string wideSubject(subject.begin(), subject.end());
    g_answers[kInnerCount + i] = static_cast<int>(VKRegexSearch(
        widePattern.c_str(), wideSubject.data(), wideSubject.data() + wideSubject.size()));
  }
}

void Probe(TVKRegexStage stage) {
  if (g_armed == 0 || stage != g_stage) return;
  g_armed = 0;
  std::raise(SIGUSR1);
}

template <class TString>
class RegexReentry : public TextOps<TString> {
 protected:
  using Char = std::conditional_t<TString::kIsWide, wchar_t, char>;

  void SetUp() override {
#ifdef VK_TEST_TSAN
    // It takes each allocation in a handler for one that could interrupt
    // the allocator, which a signal raised at a probe never does.
    GTEST_SKIP() << "ThreadSanitizer reports every allocation in a signal handler";
#endif
    struct sigaction action {};
    action.sa_handler = &Handler;
    sigemptyset(&action.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &action, &m_was), 0);
    m_probe = VKSetRegexProbeForTesting(&Probe);
  }
  void TearDown() override {
    VKSetRegexProbeForTesting(m_probe);
    sigaction(SIGUSR1, &m_was, nullptr);
  }

  // Arms the probe for `stage`, then searches `pattern` on `text` from
  // its start: the handler ran once, inside, with its own answers.
  int SearchInterrupted(TVKRegexStage stage, const std::string& pattern, const std::string& text) {
    g_stage = stage;
    g_handled = 0;
    for (int& answer : g_answers) answer = -2;
    g_armed = 1;
    const TString s = this->Make(text);
    VKSequenceMask<typename TString::Unit> mask;
    const int found = s.FindRegex(this->T(pattern).c_str(), 0, mask);
    g_armed = 0;
    EXPECT_EQ(g_handled, 1);
    for (int i = 0; i < 2 * kInnerCount; ++i) {
      EXPECT_EQ(g_answers[i], kInner[i % kInnerCount].expected) << kInner[i % kInnerCount].pattern;
    }
    return found;
  }

  int Expected(const std::string& pattern, const std::string& text) {
    const auto units = this->T(text);
    const std::basic_string<Char> copy(units.begin(), units.end());
    const auto patternUnits = this->T(pattern);
    const std::basic_regex<Char> oracle(
        std::basic_string<Char>(patternUnits.begin(), patternUnits.end()));
    std::match_results<typename std::basic_string<Char>::const_iterator> match;
    return std::regex_search(copy, match, oracle) ? static_cast<int>(match.position(0)) : -1;
  }

 private:
  struct sigaction m_was {};
  VKRegexProbeFn m_probe = nullptr;
};
using OneKindPerWidth = ::testing::Types<VKUtf8String, VKWideString>;
TYPED_TEST_SUITE(RegexReentry, OneKindPerWidth);

// The ways to split a run of a's into a and aa grow as the Fibonacci
// numbers: the try runs out of its room, as it did before the handler
// ran, and reads as no match.
TYPED_TEST(RegexReentry, BacktrackingTryKeepsItsRoom) {
  const std::string as(kVKRegexBacktrackLimit, 'a');
  EXPECT_EQ(this->SearchInterrupted(TVKRegexStage::kBacktracking, "(a|aa)*c\\1", as), -1);
  // A try on a short subject that decides, and one that hands over to the
  // breadth-first route when its room is used.
  const std::string pairs = std::string(250, 'a') + "c";
  EXPECT_EQ(this->SearchInterrupted(TVKRegexStage::kBacktracking, "(?:a|b)*c", pairs),
            this->Expected("(?:a|b)*c", pairs));
  const std::string many = std::string(12, 'a') + "b";
  const std::string optional = "(?:a?){12}a{12}$";
  EXPECT_EQ(this->SearchInterrupted(TVKRegexStage::kBacktracking, optional, many),
            this->Expected(optional, many));
}

TYPED_TEST(RegexReentry, BreadthFirstSearchKeepsItsAnswer) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "ab";
  text += "xabc";
  EXPECT_EQ(this->SearchInterrupted(TVKRegexStage::kBreadthFirst, "x(a|b)*c", text),
            this->Expected("x(a|b)*c", text));
}

TYPED_TEST(RegexReentry, LookaheadPassKeepsItsAnswers) {
  if (!VK_REGEX_READS_AUTOMATON) GTEST_SKIP() << "no lookahead pass under this libstdc++";
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "ab";
  text += "abbb";
  for (const char* pattern : {"a(?=b*$)", "(?:(?=(?!a)(?=b))b){2}$"}) {
    SCOPED_TRACE(pattern);
    EXPECT_EQ(this->SearchInterrupted(TVKRegexStage::kLookaheads, pattern, text),
              this->Expected(pattern, text));
  }
}

}  // namespace
