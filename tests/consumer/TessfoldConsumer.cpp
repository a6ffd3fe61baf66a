// TessfoldConsumer.cpp - a program outside the project that links the
// installed message library and string library: it walks the catalogues
// through the library's export and reads them with the string kinds.
//
// Prints the number of catalogues and messages; exits 1, naming the fault,
// when the walk or a text is not what the library holds.
#include <cstdio>
#include <cstring>
#include <string>

#include "catalogues/ResourceStringHost.h"
#include "string/VKString.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "tessfold_de_consumer: %s\n", message.c_str());
  return 1;
}

int Length(const VKWChar* text) {
  int n = 0;
  while (text[n] != 0) ++n;
  return n;
}

}  // namespace

int main() {
  // More records than this means the list does not end.
  constexpr int kMaxCatalogues = 10000;
  int catalogues = 0;
  int messages = 0;
  const ResourceStringLibrary* clrHost = nullptr;
  for (const ResourceStringLibrary* r = GetFirstResourceStringLibrary(); r != nullptr;
       r = r->next) {
    if (++catalogues > kMaxCatalogues) return Fail("the catalogue list does not end");
    messages += r->count;
    const VKUtf8String name = VKWideString::ConvertToUTF8String(r->name);
    if (std::strcmp(name.GetText(), "clr_host") == 0) clrHost = r;
  }
  if (clrHost == nullptr) return Fail("no catalogue named clr_host");
  if (clrHost->count != 22) return Fail("clr_host has " + std::to_string(clrHost->count));

  const VKWChar* key = clrHost->getKey(clrHost, 0);
  const VKWChar* text = clrHost->getText(clrHost, 0);
  const VKWideString wideKey(key, Length(key));
  const VKWideString wideText(text, Length(text));
  if (std::strcmp(wideKey.ConvertToUTF8String().GetText(), "cannot_load_ms_core_dll") != 0)
    return Fail("clr_host's first key is not cannot_load_ms_core_dll");
  // Find is a member the text operations library adds to every kind.
  if (wideText.Find(u"nicht geladen") != 17)
    return Fail("clr_host's first text is '" +
                std::string(wideText.ConvertToUTF8String().GetText()) + "'");

  std::printf("%d catalogues, %d messages\n", catalogues, messages);
  return 0;
}
