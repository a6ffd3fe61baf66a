// TessfoldHostTest.cpp - tessfold-host's output and its errors, run as a program.
#include <gtest/gtest.h>
#include <sys/stat.h>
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

// The host's run with the arguments (as the shell reads them); its output
// goes to `output` (a redirection) when given. A host that waits is ended
// after a minute.
TRun RunHost(const std::string& arguments, const std::string& output = "") {
  const std::string base = ::testing::TempDir() + "host-" + std::to_string(getpid());
  const std::string command = "timeout 60 " + std::string(VK_HOST_PATH) + " " + arguments + " " +
                              (output.empty() ? ">" + base + ".out" : output) + " 2>" + base +
                              ".err";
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
    std::string arguments;
    std::string mentions;
  };
  // What the loader would wait on or take for the program itself.
  const std::string fifo = ::testing::TempDir() + "host-fifo-" + std::to_string(getpid());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const TCase cases[] = {
      {"no_such_catalogue", "'no_such_catalogue'"},
      {"clr_host no_such_key", "'no_such_key'"},
      {"clr_host 22", "no message 22 (the index is outside 0..21)"},
      {"clr_host -1", "no message -1 "},
      // A number is an index, however large: no key begins with a digit.
      {"clr_host 2147483648", "no message 2147483648 (the index is outside 0..21)"},
      {"clr_host 99999999999999999999999", "no message 99999999999999999999999 "},
      {"meta_tooling 0", "no message 0 (it has no messages)"},
      {"--library /nonexistent/libx.so", "/nonexistent/libx.so"},
      {"--library " + fifo, "'" + fifo + "': not a regular file"},
      {"--library " + ::testing::TempDir(), "not a regular file"},
      {"--library ''", "not an empty one"},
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
  std::remove(fifo.c_str());
}

// Output that cannot be written is a failure, not a success.
TEST(TessfoldHost, OutputThatCannotBeWrittenFails) {
  for (const char* output : {">/dev/full", ">&-"}) {
    for (const char* arguments : {"", "clr_host", "clr_host 0", "--help"}) {
      SCOPED_TRACE(std::string(arguments) + " " + output);
      const TRun run = RunHost(arguments, output);
      EXPECT_EQ(run.status, 1);
      EXPECT_NE(run.err.find("output"), std::string::npos) << run.err;
    }
  }
}

}  // namespace
