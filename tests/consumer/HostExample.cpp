// HostExample.cpp - a host of the message library: it loads the library,
// walks its catalogues and reads a message.   host_example LIBRARY_FILE
#include <dlfcn.h>

#include <cstdio>

#include "catalogues/ResourceStringHost.h"
#include "string/VKString.h"

int main(int argc, char** argv) {
  void* library = argc == 2 ? dlopen(argv[1], RTLD_NOW | RTLD_LOCAL) : nullptr;
  if (library == nullptr) return 1;
  auto getFirst = reinterpret_cast<TGetFirstResourceStringLibraryFn>(
      dlsym(library, "GetFirstResourceStringLibrary"));
  if (getFirst == nullptr) return 1;

  int catalogues = 0, messages = 0;
  const ResourceStringLibrary* clrHost = nullptr;
  for (const ResourceStringLibrary* r = getFirst(); r != nullptr; r = r->next) {
    ++catalogues;
    messages += r->count;
    if (VKUtf8String::ConvertToUTF8String(r->name).Equals("clr_host", true)) clrHost = r;
  }
  std::printf("%d catalogues, %d messages\n", catalogues, messages);
  if (clrHost == nullptr) return 1;
  // Keys and texts are UTF-16; message 0 of clr_host, shown as UTF-8:
  std::printf("%s: %s\n", VKUtf8String::ConvertToUTF8String(clrHost->getKey(clrHost, 0)).GetText(),
              VKUtf8String::ConvertToUTF8String(clrHost->getText(clrHost, 0)).GetText());
  // An index outside 0..count-1 gives null.
  const bool none = clrHost->getText(clrHost, clrHost->count) == nullptr;
  std::printf("message %d: %s\n", clrHost->count, none ? "none" : "?");
  dlclose(library);
  return none ? 0 : 1;
}
