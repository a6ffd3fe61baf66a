// TessfoldHostTest.cpp - tessfold-host's output and its errors, run as a program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct TRun {
  int status;
  std::string out;
  std::string err;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TRun RunHost(const std::string& arguments) {
  const std::string base = ::testing::TempDir() + "host-" + std::to_string(getpid());
  const std::string command =
      std::string(VK_HOST_PATH) + " " + arguments + " >" + base + ".out 2>" + base + ".err";
  const int raw = std::system(command.c_str());
  TRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(base + ".out"), Slurp(base + ".err")};
  std::remove((base + ".out").c_str());
  std::remove((base + ".err").c_str());
  return run;
}

TEST(TessfoldHost, ListsCataloguesInWalkOrder) {
  const TRun run = RunHost("");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The walk ends with the first registered catalogue.
  const std::string last = "clr_host\t22\n";
  ASSERT_GE(run.out.size(), last.size());
  EXPECT_EQ(run.out.substr(run.out.size() - last.size()), last);
  EXPECT_NE(run.out.find("meta_tooling\t0\n"), std::string::npos);
}

TEST(TessfoldHost, PrintsMessages) {
  const TRun all = RunHost("clr_host");
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(
      all.out.rfind("0\tcannot_load_ms_core_dll\tmscoree.dll kann nicht geladen werden.\n", 0), 0u);
  EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 22);
  const std::string nine =
      "9\tGetType_2_return_empty_type\tDer Typ konnte nicht abgerufen werden \n";
  EXPECT_EQ(RunHost("clr_host 9").out, nine);
  EXPECT_EQ(RunHost("clr_host GetType_2_return_empty_type").out, nine);
  EXPECT_EQ(RunHost("meta_tooling").out, "");
}

TEST(TessfoldHost, ErrorsNameWhatWasAsked) {
  struct TCase {
    const char* arguments;
    const char* mentions;
  };
  const TCase cases[] = {
      {"no_such_catalogue", "'no_such_catalogue'"},
      {"clr_host no_such_key", "'no_such_key'"},
      {"clr_host 22", "22"},
      {"clr_host -1", "-1"},
      {"clr_host 99999999999", "'99999999999'"},
      {"--library /nonexistent/libx.so", "/nonexistent/libx.so"},
      {"--library", "--library"},
      {"a b c", "too many"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const TRun run = RunHost(c.arguments);
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

}  // namespace
