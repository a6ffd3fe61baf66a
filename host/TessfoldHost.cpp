// TessfoldHost.cpp - tessfold-host, a stand-in for the application that
// loads the German message library and reads its catalogues.
//
//   tessfold-host [--library PATH]                  every catalogue: name, count
//   tessfold-host [--library PATH] NAME             every message: index, key, text
//   tessfold-host [--library PATH] NAME KEY|INDEX   one message
//
// Unless --library names it, the library is looked for beside this program
// (as the build lays them out), then in the library folder of the prefix the
// program is installed in. PATH names a file (one without a '/' in the
// working folder, not one the loader would search for), and only a regular
// file is loaded: anything else (a folder, a FIFO, which the loader would
// wait on) is refused before loading, as is an empty PATH.
// Texts are printed as UTF-8, fields separated by tabs. A number as the
// second argument is an index, never a key (no key begins with a digit).
//
// Exits 0 when everything asked for was printed, and 1 otherwise, the
// reason on one line of the standard error: a wrong command line, a library
// that cannot be loaded, a catalogue, index or key it does not hold, or
// output that could not be written (a closed standard output, a full
// device).
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "catalogues/ResourceStringHost.h"
#include "platform/VKUtf16ToUtf8.h"

namespace {

std::string ProgramFolder() {
  std::vector<char> path(PATH_MAX + 1);
  const ssize_t n = readlink("/proc/self/exe", path.data(), PATH_MAX);
  if (n <= 0) return ".";
  std::string exe(path.data(), static_cast<std::size_t>(n));
  const std::size_t slash = exe.rfind('/');
  return slash == std::string::npos ? "." : exe.substr(0, slash);
}

// The library's file is named by its SONAME, the name a linked program would
// load it by; both folders come from the build (host/CMakeLists.txt).
std::string DefaultLibrary() {
  const std::string folder = ProgramFolder();
  const std::string beside = folder + "/" VK_LIBRARY_FILE_NAME;
  if (access(beside.c_str(), F_OK) == 0) return beside;
  return folder + "/" VK_INSTALLED_LIBRARY_FOLDER "/" VK_LIBRARY_FILE_NAME;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "tessfold-host: %s\n", message.c_str());
  return 1;
}

void PrintMessage(const ResourceStringLibrary& record, std::int32_t index) {
  std::printf("%d\t%s\t%s\n", index, VKUtf16ToUtf8(record.getKey(&record, index)).c_str(),
              VKUtf16ToUtf8(record.getText(&record, index)).c_str());
}

// The value of a whole decimal number (a '-' and digits, or digits), held
// at a bound far beyond the 32-bit range when it is larger; none for any
// other text, which is a key.
std::optional<std::int64_t> ParseIndex(const std::string& text) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::size_t first = negative ? 1 : 0;
  if (first == text.size()) return std::nullopt;
  constexpr std::int64_t kBound = std::int64_t{1} << 40;
  std::int64_t value = 0;
  for (std::size_t i = first; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    if (value < kBound) value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

// The message for an index the record does not hold.
std::string NoSuchIndex(const ResourceStringLibrary& record, const std::string& name,
                        const std::string& index) {
  const std::string range = record.count > 0
                                ? "the index is outside 0.." + std::to_string(record.count - 1)
                                : "it has no messages";
  return "catalogue '" + name + "' has no message " + index + " (" + range + ")";
}

int Run(const ResourceStringLibrary* head, const std::vector<std::string>& args) {
  if (args.empty()) {
    for (const ResourceStringLibrary* r = head; r != nullptr; r = r->next) {
      std::printf("%s\t%d\n", VKUtf16ToUtf8(r->name).c_str(), r->count);
    }
    return 0;
  }
  const ResourceStringLibrary* record = head;
  while (record != nullptr && VKUtf16ToUtf8(record->name) != args[0]) record = record->next;
  if (record == nullptr) return Fail("no catalogue named '" + args[0] + "'");
  if (args.size() == 1) {
    for (std::int32_t i = 0; i < record->count; ++i) PrintMessage(*record, i);
    return 0;
  }
  const std::string& wanted = args[1];
  if (const std::optional<std::int64_t> index = ParseIndex(wanted)) {
    if (*index < 0 || *index >= record->count) return Fail(NoSuchIndex(*record, args[0], wanted));
    PrintMessage(*record, static_cast<std::int32_t>(*index));
    return 0;
  }
  for (std::int32_t i = 0; i < record->count; ++i) {
    if (VKUtf16ToUtf8(record->getKey(record, i)) == wanted) {
      PrintMessage(*record, i);
      return 0;
    }
  }
  return Fail("catalogue '" + args[0] + "' has no key '" + wanted + "'");
}

// Loads the library at path, a regular file: null, with the reason in
// `error`, when it is none or cannot be loaded.
void* LoadLibrary(const std::string& path, std::string& error) {
  // The loader would search its folders for a name without a '/'.
  const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
  struct stat status;
  if (stat(file.c_str(), &status) != 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  if (!S_ISREG(status.st_mode)) {
    error = "not a regular file";
    return nullptr;
  }
  void* const handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) error = dlerror();
  return handle;
}

// Everything printed reached the standard output, or the reason why not.
int Flushed(int status) {
  errno = 0;
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status;
  const int error = errno;  // 0 when only an earlier write failed
  return Fail(error != 0 ? std::string("cannot write the output: ") + std::strerror(error)
                         : std::string("cannot write the output"));
}

}  // namespace

int main(int argc, char** argv) {
  // A closed standard output takes no output, and the next file opened
  // would take its place.
  if (fcntl(STDOUT_FILENO, F_GETFD) == -1) return Fail("the standard output is closed");
  std::string library = DefaultLibrary();
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--library") {
      if (i + 1 == argc) return Fail("--library needs a path");
      library = argv[++i];
      if (library.empty()) return Fail("--library needs a path, not an empty one");
    } else if (arg == "--help" || arg == "-h") {
      std::printf("usage: tessfold-host [--library PATH] [NAME [KEY|INDEX]]\n");
      return Flushed(0);
    } else {
      args.push_back(arg);
    }
  }
  if (args.size() > 2)
    return Fail("too many arguments (usage: [--library PATH] [NAME [KEY|INDEX]])");

  std::string error;
  void* handle = LoadLibrary(library, error);
  if (handle == nullptr) return Fail("cannot load '" + library + "': " + error);
  auto getFirst = reinterpret_cast<TGetFirstResourceStringLibraryFn>(
      dlsym(handle, "GetFirstResourceStringLibrary"));
  if (getFirst == nullptr) {
    error = dlerror();
    dlclose(handle);
    return Fail("'" + library + "' has no GetFirstResourceStringLibrary: " + error);
  }
  const int status = Flushed(Run(getFirst(), args));
  dlclose(handle);
  return status;
}
