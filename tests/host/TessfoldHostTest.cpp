// TessfoldHostTest.cpp - tessfold-host's output and its errors, run as a program.
#include <gtest/gtest.h>
#include <link.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogues/VKCatalogueList.h"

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

// One line a record whatever a text holds: a line feed, a carriage return,
// a tab and a backslash in a field are written as two characters each.
TEST(TessfoldHost, EscapesLineBreaksTabsAndBackslashes) {
  struct TCase {
    const char* arguments;
    const char* line;
  };
  const TCase cases[] = {
      {"shared_resources 12",
       "12\tCONFIGURATIONWRITEFAILED_RETRY\tEs konnte nicht auf \"{path}\" geschrieben "
       "werden\\r\\n{error}\\r\\nNochmals versuchen?\n"},
      {"jvm_host ExceptionAt", "12\tExceptionAt\t\\n\\tunter\n"},
      {"query_engines 609",
       "609\tFORX0004_invalid_replacement_string_back_slash\tDer Parameter an der Position "
       "{parameter_index} der Funktion {function_name} kann nur dann einen '\\\\' enthalten, "
       "wenn er Teil eines '\\\\\\\\' Paars ist oder das Zeichen '$' darauf folgt\n"},
  };
  for (const TCase& c : cases) {
    const TRun run = RunHost(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments;
    EXPECT_EQ(run.out, c.line) << c.arguments;
  }
}

// Every catalogue's listing has one line a message, of three fields, the
// first its index.
TEST(TessfoldHost, EveryMessageIsOneLineOfThreeFields) {
  std::istringstream catalogues(RunHost("").out);
  std::string entry;
  int listed = 0;
  while (std::getline(catalogues, entry)) {
    ++listed;
    const std::size_t tab = entry.find('\t');
    ASSERT_NE(tab, std::string::npos) << entry;
    const std::string name = entry.substr(0, tab);
    const int count = std::stoi(entry.substr(tab + 1));
    const TRun run = RunHost(name);
    ASSERT_EQ(run.status, 0) << name;
    std::istringstream lines(run.out);
    std::string line;
    int index = 0;
    while (std::getline(lines, line)) {
      EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << name << ": " << line;
      EXPECT_EQ(line.rfind(std::to_string(index) + "\t", 0), 0u) << name << ": " << line;
      ++index;
    }
    EXPECT_EQ(index, count) << name;
  }
  EXPECT_EQ(static_cast<std::size_t>(listed), kCatalogueCount);
}

// A reader that stops early (`| head -c 10`, or one that reads nothing) ends
// the output: the host exits 0, quietly, not of SIGPIPE.
TEST(TessfoldHost, AReaderThatStopsEarlyEndsTheOutputQuietly) {
  const std::string err = ::testing::TempDir() + "host-pipe-" + std::to_string(getpid());
  for (const char* reader : {"head -c 10 >/dev/null", "true"}) {
    for (const char* arguments : {"query_engines", "mapping_view"}) {
      SCOPED_TRACE(std::string(arguments) + " | " + reader);
      const std::string command = "bash -c '" + std::string(VK_HOST_PATH) + " " + arguments +
                                  " 2>" + err + " | " + reader + "; exit ${PIPESTATUS[0]}'";
      const int raw = std::system(command.c_str());
      ASSERT_TRUE(WIFEXITED(raw)) << raw;
      EXPECT_EQ(WEXITSTATUS(raw), 0);
      EXPECT_EQ(Slurp(err), "");
    }
  }
  std::remove(err.c_str());
}

// A copy of the library cut short anywhere, or one whose segments reach past
// its end, is refused before the loader maps it (which would die of a bus
// error), with the reason on one line.
TEST(TessfoldHost, RefusesALibraryCutShort) {
  const std::string whole = Slurp(VK_LIBRARY_PATH);
  ASSERT_GT(whole.size(), std::size_t{1} << 20);
  const std::string copy = ::testing::TempDir() + "host-cut-" + std::to_string(getpid()) + ".so";
  auto write = [&copy](const std::string& bytes) {
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << bytes;
  };
  // e_shoff, the section header table's offset, at byte 40 of a 64-bit
  // header: 0 says there is none, which leaves the segments to be checked.
  const std::size_t kSectionTableOffset = sizeof(void*) == 8 ? 40 : 32;
  struct TCase {
    std::size_t size;
    bool withoutSectionTable;
    const char* mentions;
  };
  const TCase cases[] = {
      {0, false, "not an ELF file (0 bytes)"},
      {10, false, "not an ELF file (10 bytes)"},
      {63, false, "not an ELF file"},
      {64, false, "program headers"},
      {700, false, "truncated"},
      {4096, false, "truncated"},
      {100000, false, "truncated"},
      {std::size_t{1} << 20, false, "truncated"},
      {whole.size() - 1, false, "section header table"},
      {100000, true, "truncated: segment "},
      {std::size_t{1} << 20, true, "truncated: segment "},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + (c.withoutSectionTable ? " without sections" : ""));
    std::string bytes = whole.substr(0, c.size);
    if (c.withoutSectionTable)
      bytes.replace(kSectionTableOffset, sizeof(void*), sizeof(void*), '\0');
    write(bytes);
    const TRun run = RunHost("--library " + copy);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("'" + copy + "': "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  write("not a library");
  EXPECT_NE(RunHost("--library " + copy).err.find("not an ELF file (13 bytes)"), std::string::npos);
  // The whole copy, and the whole copy without its section header table,
  // load.
  for (bool withoutSectionTable : {false, true}) {
    std::string bytes = whole;
    if (withoutSectionTable) bytes.replace(kSectionTableOffset, sizeof(void*), sizeof(void*), '\0');
    write(bytes);
    const TRun run = RunHost("--library " + copy + " clr_host 0");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("0\tcannot_load_ms_core_dll\t", 0), 0u) << run.out;
  }
  std::remove(copy.c_str());
}

// The library file replaced again and again while the host runs, by
// renames over its path that put a whole copy and a copy cut in half in
// its place by turns: the host loads the file it checked, so each run
// prints the message or refuses the cut copy with the reason, and none
// ends by a signal (the bus error of a cut copy mapped). Bounded in runs
// and in time: a run under ThreadSanitizer starts slowly.
TEST(TessfoldHost, LoadsTheFileItCheckedWhileItIsReplaced) {
  const std::string whole = Slurp(VK_LIBRARY_PATH);
  const std::string base = ::testing::TempDir() + "host-swap-" + std::to_string(getpid());
  const std::string good = base + "-whole.so";
  const std::string cut = base + "-cut.so";
  const std::string next = base + "-next.so";
  const std::string target = base + ".so";
  std::ofstream(good, std::ios::binary | std::ios::trunc) << whole;
  std::ofstream(cut, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
  ASSERT_EQ(link(good.c_str(), target.c_str()), 0) << std::strerror(errno);
  std::atomic<bool> stop{false};
  std::atomic<bool> swapFailed{false};
  // Each copy stays whole under its own name; a new link to it is renamed
  // over the target, which is never missing.
  std::thread swapper([&] {
    for (unsigned i = 0; !stop.load(std::memory_order_relaxed); ++i) {
      if (link((i % 2 == 0 ? cut : good).c_str(), next.c_str()) != 0 ||
          std::rename(next.c_str(), target.c_str()) != 0) {
        swapFailed = true;
        return;
      }
    }
  });
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int loaded = 0;
  int refused = 0;
  for (int run = 0; run < 150 && std::chrono::steady_clock::now() < end; ++run) {
    const TRun host = RunHost("--library " + target + " clr_host 0");
    if (host.status == 0) {
      ++loaded;
      EXPECT_EQ(host.out.rfind("0\tcannot_load_ms_core_dll\t", 0), 0u) << host.out;
    } else {
      ++refused;
      EXPECT_EQ(host.status, 1) << "run " << run << ": " << host.err;
      EXPECT_NE(host.err.find("'" + target + "': truncated"), std::string::npos) << host.err;
      EXPECT_EQ(std::count(host.err.begin(), host.err.end(), '\n'), 1) << host.err;
    }
  }
  stop = true;
  swapper.join();
  EXPECT_FALSE(swapFailed.load());
  EXPECT_GT(loaded + refused, 0);
  for (const std::string& file : {good, cut, next, target}) std::remove(file.c_str());
}

// A library the loader takes, loaded through its descriptor, that lacks
// the entry point (a copy whose entry point is renamed in its symbol
// tables): the message names it by the path given, as the loader's reason
// does, never by the descriptor it was loaded through.
TEST(TessfoldHost, NamesALibraryWithoutTheEntryPointByItsPath) {
  const std::string entry = "GetFirstResourceStringLibrary";
  std::string renamed = Slurp(VK_LIBRARY_PATH);
  for (std::size_t at = renamed.find(entry); at != std::string::npos;
       at = renamed.find(entry, at + 1))
    renamed[at + entry.size() - 1] = 'z';
  const std::string copy =
      ::testing::TempDir() + "host-no-entry-" + std::to_string(getpid()) + ".so";
  std::ofstream(copy, std::ios::binary | std::ios::trunc) << renamed;
  const TRun run = RunHost("--library " + copy + " clr_host 0");
  std::remove(copy.c_str());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind("tessfold-host: '" + copy + "' has no " + entry + ": ", 0), 0u)
      << run.err;
  EXPECT_EQ(run.err.find("/proc/"), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// A whole copy whose header counts or offsets are out of range: an offset
// near 2^64, whose sum with a size wraps below the file's size, and the
// largest counts the 16-bit fields hold, are refused with the reason.
TEST(TessfoldHost, RefusesALibraryWhoseHeadersReachPastItsEnd) {
  using THeader = ElfW(Ehdr);
  using TSegment = ElfW(Phdr);
  const std::string whole = Slurp(VK_LIBRARY_PATH);
  THeader original;
  ASSERT_GT(whole.size(), sizeof original);
  std::memcpy(&original, whole.data(), sizeof original);
  ASSERT_GT(original.e_phnum, 0);
  TSegment first;
  std::memcpy(&first, whole.data() + original.e_phoff, sizeof first);
  const std::string copy = ::testing::TempDir() + "host-hdr-" + std::to_string(getpid()) + ".so";
  constexpr auto kNearEnd = std::numeric_limits<decltype(first.p_offset)>::max() - 15;
  struct TCase {
    const char* name;
    void (*patch)(THeader& header, TSegment& first, std::uint64_t fileSize);
    std::string mentions;
  };
  const TCase cases[] = {
      {"phoff near 2^64", [](THeader& h, TSegment&, std::uint64_t) { h.e_phoff = kNearEnd; },
       "program headers"},
      {"phnum 0xFFFF, the table begun inside the file",
       [](THeader& h, TSegment&, std::uint64_t fileSize) {
         h.e_phnum = 0xFFFF;
         h.e_phoff = fileSize - sizeof(TSegment);
       },
       "program headers"},
      {"phentsize 0xFFFF", [](THeader& h, TSegment&, std::uint64_t) { h.e_phentsize = 0xFFFF; },
       "not a shared object"},
      {"shoff near 2^64", [](THeader& h, TSegment&, std::uint64_t) { h.e_shoff = kNearEnd; },
       "section header table"},
      {"shnum and shentsize 0xFFFF",
       [](THeader& h, TSegment&, std::uint64_t) {
         h.e_shnum = 0xFFFF;
         h.e_shentsize = 0xFFFF;
       },
       "section header table"},
      {"p_offset near 2^64, the sum with p_filesz wrapped",
       [](THeader&, TSegment& p, std::uint64_t) {
         p.p_offset = kNearEnd;
         p.p_filesz = 32;
       },
       "truncated: segment 0 of 32 bytes at byte " + std::to_string(kNearEnd) + " ends past its " +
           std::to_string(whole.size()) + " bytes"},
      {"p_filesz near 2^64", [](THeader&, TSegment& p, std::uint64_t) { p.p_filesz = kNearEnd; },
       "truncated: segment 0 of " + std::to_string(kNearEnd) + " bytes"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    THeader header = original;
    TSegment segment = first;
    c.patch(header, segment, whole.size());
    std::string bytes = whole;
    bytes.replace(0, sizeof header, reinterpret_cast<const char*>(&header), sizeof header);
    bytes.replace(original.e_phoff, sizeof segment, reinterpret_cast<const char*>(&segment),
                  sizeof segment);
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << bytes;
    const TRun run = RunHost("--library " + copy);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("'" + copy + "': "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  std::remove(copy.c_str());
}

}  // namespace
