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
// wait on) is refused before loading, as is an empty PATH, and so is a file
// whose ELF header, program headers, segments or section header table
// reach past its end (a truncated copy, which the loader would map and
// then die reading). The file checked is the file loaded: it stays open,
// and the loader opens it through its descriptor, so a file renamed over
// PATH meanwhile is not loaded. Other damage inside the library (its
// dynamic section, relocations, symbols) is the system loader's to report,
// and some of it ends this program by a signal inside the loader.
//
// Texts are printed as UTF-8, one line a record, fields separated by tabs;
// in a field a line feed is written "\n", a carriage return "\r", a tab
// "\t" and a backslash "\\", so that every line is one record. A number as
// the second argument is an index, never a key (no key begins with a
// digit).
//
// Exits 0 when everything asked for was printed, and 1 otherwise, the
// reason on one line of the standard error: a wrong command line, a library
// that cannot be loaded, a catalogue, index or key it does not hold, or
// output that could not be written (a closed standard output, a full
// device). A reader that closes the pipe early (`| head`) ends the output:
// the program stops writing and exits as if it had printed everything, 0
// unless what was asked for is not there, quietly.
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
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

// The first error of a write to the standard output (EPIPE: the reader
// closed the pipe), 0 while every write went through.
int gWriteError = 0;

// Writes one line of fields, tab-separated and escaped; false once a
// write has failed, this one or an earlier one.
bool PrintLine(std::initializer_list<std::string> fields) {
  if (gWriteError != 0) return false;
  std::string line;
  for (const std::string& field : fields) {
    if (&field != fields.begin()) line += '\t';
    for (const char c : field) {
      switch (c) {
        case '\n':
          line += "\\n";
          break;
        case '\r':
          line += "\\r";
          break;
        case '\t':
          line += "\\t";
          break;
        case '\\':
          line += "\\\\";
          break;
        default:
          line += c;
      }
    }
  }
  line += '\n';
  errno = 0;
  if (std::fwrite(line.data(), 1, line.size(), stdout) == line.size()) return true;
  gWriteError = errno != 0 ? errno : EIO;
  return false;
}

bool PrintMessage(const ResourceStringLibrary& record, std::int32_t index) {
  return PrintLine({std::to_string(index), VKUtf16ToUtf8(record.getKey(&record, index)),
                    VKUtf16ToUtf8(record.getText(&record, index))});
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
      if (!PrintLine({VKUtf16ToUtf8(r->name), std::to_string(r->count)})) break;
    }
    return 0;
  }
  const ResourceStringLibrary* record = head;
  while (record != nullptr && VKUtf16ToUtf8(record->name) != args[0]) record = record->next;
  if (record == nullptr) return Fail("no catalogue named '" + args[0] + "'");
  if (args.size() == 1) {
    for (std::int32_t i = 0; i < record->count && PrintMessage(*record, i); ++i) {
    }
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

// Whether [offset, offset + size) lies inside a file of fileSize bytes.
bool Inside(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
  return offset <= fileSize && size <= fileSize - offset;
}

// Whether the open file is an ELF shared object of this program's class
// and byte order whose header tables and segments lie inside it; the
// reason in `error` when not. The loader maps the segments as the program
// headers give them, and a segment that runs past the end of the file
// would be read as a bus error, not reported.
bool IsWholeSharedObject(int fd, std::string& error) {
  struct stat status;
  ElfW(Ehdr) header;
  std::vector<ElfW(Phdr)> segments;
  bool whole = false;
  if (fstat(fd, &status) != 0) {
    error = std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    error = "not a regular file";
  } else if (const auto size = static_cast<std::uint64_t>(status.st_size);
             pread(fd, &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
             std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
    error = "not an ELF file (" + std::to_string(size) + " bytes)";
  } else if (header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
             header.e_ident[EI_DATA] !=
                 (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB) ||
             header.e_type != ET_DYN || header.e_phentsize != sizeof(ElfW(Phdr))) {
    error = "not a shared object of this program's class and byte order";
  } else if (!Inside(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr)), size)) {
    error = "truncated: its program headers end past its " + std::to_string(size) + " bytes";
  } else if (header.e_shoff != 0 &&
             !Inside(header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize, size)) {
    error = "truncated: its section header table ends past its " + std::to_string(size) + " bytes";
  } else {
    segments.resize(header.e_phnum);
    const auto bytes = static_cast<ssize_t>(segments.size() * sizeof(ElfW(Phdr)));
    if (pread(fd, segments.data(), static_cast<std::size_t>(bytes),
              static_cast<off_t>(header.e_phoff)) != bytes) {
      error = "cannot read its program headers";
    } else {
      whole = true;
      for (std::size_t i = 0; i < segments.size() && whole; ++i) {
        if (Inside(segments[i].p_offset, segments[i].p_filesz, size)) continue;
        whole = false;
        // Offset and size apart: their sum may pass 2^64.
        error = "truncated: segment " + std::to_string(i) + " of " +
                std::to_string(segments[i].p_filesz) + " bytes at byte " +
                std::to_string(segments[i].p_offset) + " ends past its " + std::to_string(size) +
                " bytes";
      }
    }
  }
  return whole;
}

// The loader's last error, without the name it gives a file loaded through
// its descriptor ("/proc/self/fd/3: undefined symbol: ..."): the caller
// names the file by its own path.
std::string LoaderError() {
  const char* const said = dlerror();
  std::string error = said == nullptr ? "no reason given" : said;
  constexpr std::string_view kByDescriptor = "/proc/self/fd/";
  if (error.starts_with(kByDescriptor)) {
    const std::size_t end = error.find_first_not_of("0123456789", kByDescriptor.size());
    if (end != std::string::npos && end > kByDescriptor.size() && error.compare(end, 2, ": ") == 0)
      error.erase(0, end + 2);
  }
  return error;
}

// Loads the open file through its descriptor, /proc/self/fd/N: the loader
// opens the very file the descriptor holds, whatever its path names by
// now (and reads an $ORIGIN in a run path as /proc/self/fd; this library
// has none). Null, with the reason, when /proc does not lead to that file
// (not mounted) or the loader refuses it.
void* LoadOpenFile(int fd, std::string& error) {
  const std::string byDescriptor = "/proc/self/fd/" + std::to_string(fd);
  struct stat opened;
  struct stat reached;
  if (fstat(fd, &opened) != 0 || stat(byDescriptor.c_str(), &reached) != 0 ||
      opened.st_dev != reached.st_dev || opened.st_ino != reached.st_ino) {
    error = "the checked file is loaded through " + byDescriptor +
            ", which does not lead to it (is /proc mounted?)";
    return nullptr;
  }
  void* const handle = dlopen(byDescriptor.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) error = LoaderError();
  return handle;
}

// Loads the library at path, a regular file: null, with the reason in
// `error`, when it is none or cannot be loaded. The file checked is the
// file loaded: it stays open from the check to the load, so a file put in
// its place meanwhile (renamed over it) is neither checked nor loaded.
void* LoadLibrary(const std::string& path, std::string& error) {
  // The loader would search its folders for a name without a '/'.
  const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
  // Anything but a regular file is refused before it is opened (a device
  // may act on an open); what is opened is checked again.
  struct stat status;
  if (stat(file.c_str(), &status) != 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  if (!S_ISREG(status.st_mode)) {
    error = "not a regular file";
    return nullptr;
  }
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  void* const handle = IsWholeSharedObject(fd, error) ? LoadOpenFile(fd, error) : nullptr;
  close(fd);
  return handle;
}

// Everything printed reached the standard output, or the reader closed the
// pipe; else the reason why not.
int Flushed(int status) {
  errno = 0;
  if (std::fflush(stdout) != 0 && gWriteError == 0) gWriteError = errno != 0 ? errno : EIO;
  if (gWriteError == 0 && std::ferror(stdout) != 0) gWriteError = EIO;
  if (gWriteError == 0 || gWriteError == EPIPE) return status;
  return Fail(std::string("cannot write the output: ") + std::strerror(gWriteError));
}

}  // namespace

int main(int argc, char** argv) {
  // A closed standard output takes no output, and the next file opened
  // would take its place.
  if (fcntl(STDOUT_FILENO, F_GETFD) == -1) return Fail("the standard output is closed");
  // A closed pipe is a failed write (EPIPE), which ends the output, not the
  // program.
  std::signal(SIGPIPE, SIG_IGN);
  std::string library = DefaultLibrary();
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--library") {
      if (i + 1 == argc) return Fail("--library needs a path");
      library = argv[++i];
      if (library.empty()) return Fail("--library needs a path, not an empty one");
    } else if (arg == "--help" || arg == "-h") {
      PrintLine({"usage: tessfold-host [--library PATH] [NAME [KEY|INDEX]]"});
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
    error = LoaderError();
    dlclose(handle);
    return Fail("'" + library + "' has no GetFirstResourceStringLibrary: " + error);
  }
  const int status = Flushed(Run(getFirst(), args));
  dlclose(handle);
  return status;
}
