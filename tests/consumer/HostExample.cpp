// HostExample.cpp - a host of the message library: it loads the library,
// finds a catalogue and reads a message.   host_example LIBRARY_FILE
#include <dlfcn.h>

#include <cstdio>

#include "catalogues/ResourceStringHost.h"
#include "string/VKString.h"

int main(int argc, char** argv) {
  void* library = argc == 2 ? dlopen(argv[1], RTLD_NOW | RTLD_LOCAL) : nullptr;
  void* entry = library != nullptr ? dlsym(library, "GetFirstResourceStringLibrary") : nullptr;
  if (entry == nullptr) return 1;
  const ResourceStringLibrary* r = reinterpret_cast<TGetFirstResourceStringLibraryFn>(entry)();
  while (r != nullptr && !VKUtf8String::ConvertToUTF8String(r->name).Equals("clr_host", true))
    r = r->next;
  if (r == nullptr) return 1;
  // Keys and texts are UTF-16, shown here as UTF-8.
  std::printf("%s: %s\n", VKUtf8String::ConvertToUTF8String(r->getKey(r, 0)).GetText(),
              VKUtf8String::ConvertToUTF8String(r->getText(r, 0)).GetText());
  // An index outside 0..count-1 gives null.
  const bool none = r->getText(r, r->count) == nullptr;
  std::printf("%d messages, message %d: %s\n", r->count, r->count, none ? "none" : "?");
  dlclose(library);
  return none ? 0 : 1;
}
