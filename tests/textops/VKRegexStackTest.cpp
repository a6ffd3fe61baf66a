// VKRegexStackTest.cpp - regular expressions on any caller's stack, and
// what they take of the regex stack.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "string/VKSequenceMask.h"
#include "string/VKString.h"
#include "tests/textops/VKTestSanitizers.h"
#include "textops/VKRegexStack.h"
#include "textops/VKStringRegex.h"

#ifdef VK_TEST_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The patterns within the bounds that take the most stack, and searches
// whose backtracking goes one frame deeper for each unit read, each with
// the standard search's answers (known where that search would run away).
struct TShape {
  std::string name;
  std::string pattern;
  std::string text;
  int found;
  bool whole;
};

const std::vector<TShape>& Shapes() {
  static const std::vector<TShape> kShapes = [] {
    const std::string nested =
        std::string(kVKRegexDeepestGroups, '(') + "a" + std::string(kVKRegexDeepestGroups, ')');
    const std::string lookaheads = Repeated("(?=", 400) + "a" + std::string(400, ')');
    const std::string deepBackReference =
        std::string(14, '(') + "a" + std::string(14, ')') + "*\\1b";
    return std::vector<TShape>{
        {"'.' x 5000", std::string(kVKRegexLongestPattern, '.'), "a", -1, false},
        {"'^' x 5000", std::string(kVKRegexLongestPattern, '^'), "a", 0, false},
        {"'a|' x 2499, b", Repeated("a|", 2499) + "b", "b", 0, true},
        {"500 nested groups", nested, "a", 0, true},
        // The deepest of each kind: empty groups in a row, and groups that
        // nest after runs that read a unit each.
        {"'()' x 2500", Repeated("()", kVKRegexLongestPattern / 2), "a", 0, false},
        {"'........(' x 500",
         Repeated("........(", kVKRegexDeepestGroups) + std::string(kVKRegexDeepestGroups, ')'),
         "a", -1, false},
        {"400 nested lookaheads", lookaheads, "a", 0, false},
        {"(?:x?){832}", "(?:x?){832}", "a", 0, false},
        {"[ab]*c on 150 a's", "[ab]*c", std::string(150, 'a'), -1, false},
        {"[ab]*c on 150 a's, c", "[ab]*c", std::string(150, 'a') + "c", 0, true},
        {"(a|b)*c on 256", "(a|b)*c", Repeated("ab", 127) + "ac", 0, true},
        {"(a|b)*\\1 on 1024", "(a|b)*\\1", Repeated("ab", 511) + "bb", 0, true},
        {"^(a+)\\1$ on 1024", "^(a+)\\1$", std::string(1024, 'a'), 0, true},
        {"14 groups *\\1b on 1017", deepBackReference, std::string(1017, 'a'), -1, false},
    };
  }();
  return kShapes;
}

struct TAnswer {
  int found = -2;
  bool whole = false;
};

template <class TString>
TAnswer Ask(const TShape& shape) {
  using Unit = typename TString::Unit;
  VKSequenceMask<Unit> mask;
  if constexpr (TString::kIsWide) {
    const std::u16string pattern(shape.pattern.begin(), shape.pattern.end());
    const std::u16string text(shape.text.begin(), shape.text.end());
    const TString s(text.data(), static_cast<int>(text.size()));
    return {s.FindRegex(pattern.c_str(), 0, mask), s.MatchesRegex(pattern.c_str(), mask)};
  } else {
    const TString s(shape.text.data(), static_cast<int>(shape.text.size()));
    return {s.FindRegex(shape.pattern.c_str(), 0, mask),
            s.MatchesRegex(shape.pattern.c_str(), mask)};
  }
}

// Each shape on both widths, answered on whatever stack runs this.
void AskAll(void* answers) {
  auto& out = *static_cast<std::vector<TAnswer>*>(answers);
  for (const TShape& shape : Shapes()) {
    out.push_back(Ask<VKUtf8String>(shape));
    out.push_back(Ask<VKWideString>(shape));
  }
}

void ExpectAnswers(const std::vector<TAnswer>& answers) {
  ASSERT_EQ(answers.size(), 2 * Shapes().size());
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const TShape& shape = Shapes()[i / 2];
    SCOPED_TRACE(shape.name + (i % 2 == 0 ? " (UTF-8)" : " (UTF-16)"));
    EXPECT_EQ(answers[i].found, shape.found);
    EXPECT_EQ(answers[i].whole, shape.whole);
  }
}

// The answers of the table are the standard search's where it ends.
TEST(RegexStack, ShapesAnswerAsTheStandardSearch) {
  for (const TShape& shape : Shapes()) {
    if (shape.pattern.size() > 100 || shape.name.find("groups *") != std::string::npos) continue;
    SCOPED_TRACE(shape.name);
    const std::regex regex(shape.pattern);
    std::smatch match;
    const int found = std::regex_search(shape.text, match, regex) ? match.position(0) : -1;
    EXPECT_EQ(found, shape.found);
    EXPECT_EQ(std::regex_match(shape.text, regex), shape.whole);
  }
}

// What each shape takes of the regex stack, printed: the figures of
// textops/VKRegexSearch.h. Those within the pattern's bounds leave more
// than half of it.
TEST(RegexStack, DeepestUseOfEachShape) {
  for (const TShape& shape : Shapes()) {
    for (const bool wide : {false, true}) {
      TAnswer answer;
      struct TJob {
        const TShape* shape;
        bool wide;
        TAnswer* answer;
      } job{&shape, wide, &answer};
      const std::size_t deepest = VKRegexStackDeepest(
          [](void* argument) {
            const TJob& run = *static_cast<TJob*>(argument);
            *run.answer = run.wide ? Ask<VKWideString>(*run.shape) : Ask<VKUtf8String>(*run.shape);
          },
          &job);
      std::printf("regex stack: %-26s %-6s %5zu KiB\n", shape.name.c_str(),
                  wide ? "UTF-16" : "UTF-8", deepest / 1024);
      SCOPED_TRACE(shape.name);
      EXPECT_EQ(answer.found, shape.found);
      EXPECT_LT(deepest, kVKRegexStackSize);
      if (shape.name.find("\\1") == std::string::npos) {
        EXPECT_LT(deepest, kVKRegexStackSize / 2);
      }
    }
  }
}

// Threads with the least stack the system allows, 16 KiB here.
TEST(RegexStack, SmallThreadStacks) {
  std::vector<TAnswer> answers;
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, std::max<std::size_t>(16384, PTHREAD_STACK_MIN)),
            0);
  pthread_t thread;
  ASSERT_EQ(pthread_create(
                &thread, &attributes,
                [](void* out) -> void* {
                  AskAll(out);
                  return nullptr;
                },
                &answers),
            0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  ExpectAnswers(answers);
}

// A coroutine's stack, of which no system call tells the bounds: 64 KiB
// from the heap, switched to as a coroutine library does (and announced to
// AddressSanitizer as such).
struct TCoroutine {
  ucontext_t caller;
  ucontext_t own;
  void (*body)(void*);
  void* argument;
#ifdef VK_TEST_ASAN
  void* fake = nullptr;
  const void* callerBottom = nullptr;
  std::size_t callerSize = 0;
#endif
};
TCoroutine* g_coroutine = nullptr;

void CoroutineEntry() {
  TCoroutine& co = *g_coroutine;
#ifdef VK_TEST_ASAN
  __sanitizer_finish_switch_fiber(nullptr, &co.callerBottom, &co.callerSize);
#endif
  co.body(co.argument);
#ifdef VK_TEST_ASAN
  __sanitizer_start_switch_fiber(nullptr, co.callerBottom, co.callerSize);
#endif
  setcontext(&co.caller);
}

void RunAsCoroutine(std::size_t bytes, void (*body)(void*), void* argument) {
  std::vector<char> stack(bytes);
  TCoroutine co{};
  co.body = body;
  co.argument = argument;
  g_coroutine = &co;
  getcontext(&co.own);
  co.own.uc_stack.ss_sp = stack.data();
  co.own.uc_stack.ss_size = stack.size();
  co.own.uc_link = nullptr;
  makecontext(&co.own, &CoroutineEntry, 0);
#ifdef VK_TEST_ASAN
  __sanitizer_start_switch_fiber(&co.fake, stack.data(), stack.size());
#endif
  volatile bool back = false;
  getcontext(&co.caller);
  if (!back) {
    back = true;
    setcontext(&co.own);
  }
#ifdef VK_TEST_ASAN
  __sanitizer_finish_switch_fiber(co.fake, nullptr, nullptr);
#endif
  g_coroutine = nullptr;
}

TEST(RegexStack, CoroutineOf64KiB) {
  std::vector<TAnswer> answers;
  RunAsCoroutine(64 * 1024, &AskAll, &answers);
  ExpectAnswers(answers);
}

// Threads at once, each on a regex stack of its own that it unmaps when it
// ends (the leak check sees one that is not), each asking a share of the
// shapes on both widths.
TEST(RegexConcurrent, EachThreadOnItsOwnStack) {
  // The C++ library fills the cache of ctype<char>::narrow, which reads
  // each unit of a pattern, from whichever thread asks first: the same
  // bytes from each, which ThreadSanitizer takes for a race. Filled first.
  const auto& ctype = std::use_facet<std::ctype<char>>(std::locale());
  for (int unit = 0; unit < 256; ++unit) (void)ctype.narrow(static_cast<char>(unit), 0);
  constexpr std::size_t kThreads = 4;
  std::vector<std::vector<TAnswer>> answers(kThreads);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < kThreads; ++i) {
    threads.emplace_back([&answers, i] {
      for (std::size_t shape = i; shape < Shapes().size(); shape += kThreads) {
        answers[i].push_back(Ask<VKUtf8String>(Shapes()[shape]));
        answers[i].push_back(Ask<VKWideString>(Shapes()[shape]));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t i = 0; i < kThreads; ++i) {
    for (std::size_t k = 0; k < answers[i].size(); ++k) {
      const TShape& shape = Shapes()[i + k / 2 * kThreads];
      SCOPED_TRACE(shape.name);
      EXPECT_EQ(answers[i][k].found, shape.found);
      EXPECT_EQ(answers[i][k].whole, shape.whole);
    }
  }
}

// A child made by fork() after a call searches on a stack of its own, not
// on the parent's copy, whose context belongs to the parent's thread (under
// ThreadSanitizer a switch to it reports races and fails the child).
TEST(RegexConcurrent, ForkedChildSearches) {
  const std::string text = "ab aab";
  const VKUtf8String s(text.data(), static_cast<int>(text.size()));
  VKSequenceMask<char> mask;
  ASSERT_EQ(s.FindRegex("a+b", 1, mask), 3);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const bool right = s.FindRegex("a+b", 1, mask) == 3 && s.MatchesRegex("(a|b| )*", mask);
    // Through exit(), where ThreadSanitizer makes a child that reported
    // fail.
    std::exit(right ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(s.FindRegex("a+b", 1, mask), 3);
}

}  // namespace
