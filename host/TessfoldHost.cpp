// TessfoldHost.cpp - tessfold-host, a stand-in for the application that
// loads the German message library and reads its catalogues.
//
//   tessfold-host [--library PATH]                  every catalogue: name, count
//   tessfold-host [--library PATH] NAME             every message: index, key, text
//   tessfold-host [--library PATH] NAME KEY|INDEX   one message
//
// Unless --library names it, the library is looked for beside this program
// (as the build lays them out), then in the library folder of the prefix the
// program is installed in.
// Texts are printed as UTF-8, fields separated by tabs.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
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

// A whole decimal number within the 32-bit range, or false.
bool ParseIndex(const std::string& text, std::int32_t& index) {
  if (text.empty() || text.size() > 11) return false;
  std::size_t i = (text[0] == '-') ? 1 : 0;
  if (i == text.size()) return false;
  for (std::size_t j = i; j < text.size(); ++j) {
    if (text[j] < '0' || text[j] > '9') return false;
  }
  errno = 0;
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (errno != 0 || value < INT32_MIN || value > INT32_MAX) return false;
  index = static_cast<std::int32_t>(value);
  return true;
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
  std::int32_t index = 0;
  if (ParseIndex(wanted, index)) {
    if (index < 0 || index >= record->count) {
      return Fail("catalogue '" + args[0] + "' has no message " + wanted + " (it has " +
                  std::to_string(record->count) + ")");
    }
    PrintMessage(*record, index);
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

}  // namespace

int main(int argc, char** argv) {
  std::string library = DefaultLibrary();
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--library") {
      if (i + 1 == argc) return Fail("--library needs a path");
      library = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      std::printf("usage: tessfold-host [--library PATH] [NAME [KEY|INDEX]]\n");
      return 0;
    } else {
      args.push_back(arg);
    }
  }
  if (args.size() > 2)
    return Fail("too many arguments (usage: [--library PATH] [NAME [KEY|INDEX]])");

  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return Fail("cannot load '" + library + "': " + dlerror());
  auto getFirst = reinterpret_cast<TGetFirstResourceStringLibraryFn>(
      dlsym(handle, "GetFirstResourceStringLibrary"));
  if (getFirst == nullptr) {
    const std::string error = dlerror();
    dlclose(handle);
    return Fail("'" + library + "' has no GetFirstResourceStringLibrary: " + error);
  }
  const int status = Run(getFirst(), args);
  std::fflush(stdout);
  dlclose(handle);
  return status;
}
