// VKPathUrlHookTest.cpp - installing and removing the hooks of both widths,
// also while other threads resolve paths through them.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "pathurl/VKPathUrlHook.h"
#include "pathurl/VKStringAbsolutePath.h"
#include "string/VKString.h"

namespace {

template <class TChar>
class TNoUrlHook : public VKPathUrlHook<TChar> {
 public:
  using String = typename VKPathUrlHook<TChar>::String;
  bool IsNotUrl(const TChar*) override { return true; }
  bool SupplyExtension(const TChar*, String&) override { return false; }
  void AdjustBase(String& base) override { base.Empty(); }
};

// Each width has its own pointer; null at start, null after removal.
TEST(PathUrlHook, InstallAndRemovePerWidth) {
  EXPECT_EQ(GetPathUrlHook<char>(), nullptr);
  EXPECT_EQ(GetPathUrlHook<VKWChar>(), nullptr);

  TNoUrlHook<char> utf8;
  TNoUrlHook<VKWChar> wide;
  SetPathUrlHook(&utf8);
  EXPECT_EQ(GetPathUrlHook<char>(), &utf8);
  EXPECT_EQ(GetPathUrlHook<VKWChar>(), nullptr);

  SetPathUrlHook(&wide);
  SetPathUrlHook(static_cast<VKPathUrlHook<char>*>(nullptr));
  EXPECT_EQ(GetPathUrlHook<char>(), nullptr);
  EXPECT_EQ(GetPathUrlHook<VKWChar>(), &wide);

  SetPathUrlHook(static_cast<VKPathUrlHook<VKWChar>*>(nullptr));
  EXPECT_EQ(GetPathUrlHook<VKWChar>(), nullptr);
}

// Moves every base to one place, and counts the calls from all threads.
template <class TChar>
class TElsewhereHook : public VKPathUrlHook<TChar> {
 public:
  using String = typename VKPathUrlHook<TChar>::String;
  explicit TElsewhereHook(const TChar* base) : m_base(base) {}
  bool IsNotUrl(const TChar*) override { return true; }
  bool SupplyExtension(const TChar*, String&) override { return false; }
  void AdjustBase(String& base) override {
    calls.fetch_add(1, std::memory_order_relaxed);
    base.Empty();
    base.Append(m_base);
  }
  std::atomic<int> calls{0};

 private:
  const TChar* m_base;
};

// Resolves `rounds` times; each result must be the hook's or the library's,
// never anything else (and never a call through a hook just removed).
template <class TString>
int ResolveRepeatedly(int rounds, const typename TString::Unit* relative,
                      const typename TString::Unit* base,
                      const std::basic_string<typename TString::Unit>& own,
                      const std::basic_string<typename TString::Unit>& hooked) {
  int bad = 0;
  for (int i = 0; i < rounds; ++i) {
    TString s(relative,
              static_cast<int>(std::char_traits<typename TString::Unit>::length(relative)));
    s.MakeAbsolute(base, nullptr, false, true);
    const std::basic_string<typename TString::Unit> text(s.GetText(), s.GetLength());
    bad += text != own && text != hooked;
  }
  return bad;
}

// One thread installs and removes the hooks of both widths while four
// threads resolve through them.
TEST(PathUrlHookConcurrent, FlippedWhileResolving) {
  constexpr int kRounds = 4000;
  TElsewhereHook<char> utf8("E:\\hook\\f");
  TElsewhereHook<VKWChar> wide(u"E:\\hook\\f");
  std::latch start(5);
  std::atomic<bool> done{false};
  std::vector<int> bad(4, 0);
  std::vector<std::thread> threads;
  threads.emplace_back([&] {
    start.arrive_and_wait();
    for (bool on = true; !done.load(std::memory_order_relaxed); on = !on) {
      SetPathUrlHook(on ? &utf8 : nullptr);
      SetPathUrlHook(on ? &wide : nullptr);
    }
    SetPathUrlHook(static_cast<VKPathUrlHook<char>*>(nullptr));
    SetPathUrlHook(static_cast<VKPathUrlHook<VKWChar>*>(nullptr));
  });
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      if (t % 2 == 0) {
        bad[t] = ResolveRepeatedly<VKSharedUtf8String>(kRounds, "a\\..\\x", "C:\\d\\f", "C:\\d\\x",
                                                       "E:\\hook\\x");
      } else {
        bad[t] = ResolveRepeatedly<VKWideString>(kRounds, u"a\\..\\x", u"C:\\d\\f", u"C:\\d\\x",
                                                 u"E:\\hook\\x");
      }
    });
  }
  for (int t = 1; t <= 4; ++t) threads[t].join();
  done = true;
  threads[0].join();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(bad[t], 0) << "thread " << t;
  EXPECT_LE(utf8.calls + wide.calls, 4 * kRounds);
}

}  // namespace
