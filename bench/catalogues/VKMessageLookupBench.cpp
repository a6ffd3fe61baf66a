// VKMessageLookupBench.cpp - every message of every catalogue, read by index
// and by key, beside GNU gettext reading the same messages from a .mo file.
//
// The .mo file is made here, with msgfmt, from the library's own keys and
// texts: the catalogue name is the message context, so keys that occur in two
// catalogues stay apart, as they do in the records. gettext() is called with
// the context and key joined as pgettext joins them, after bindtextdomain
// and textdomain, in the C.UTF-8 locale with LANGUAGE=de. Before any timing
// every lookup is checked to give the library's text.
//
// msgfmt refuses a message whose text begins or ends with a line break that
// its msgid lacks, so such a key carries the same line breaks on the gettext
// side: one unit more to hash and compare, for a handful of messages.
//   vk_bench --benchmark_filter=Messages/
#include <benchmark/benchmark.h>
#include <libintl.h>
#include <sys/wait.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogues/ResourceStringLibrary.h"
#include "catalogues/ResourceStringRegistry.h"
#include "catalogues/VKLibraryLoad.h"
#include "chardata/VKUtf8.h"

// The key maps and the find by name come with the registry's services.
#if __has_include("catalogues/ResourceStringServices.h")
#include "catalogues/ResourceStringServices.h"
#define VK_BENCH_HAVE_KEY_INDEX 1
#endif

namespace {

struct TMessage {
  ResourceStringLibrary* record;
  std::int32_t index;
  std::u16string key;  // our own copy, as a caller holds it
  std::string msgid;   // context, 0x04, key: UTF-8
  std::string text;    // UTF-8
};

std::string Utf8(const VKWChar* text) {
  std::string result;
  char buffer[4];
  for (; *text != 0; ++text) {
    std::uint32_t value = static_cast<std::uint16_t>(*text);
    const auto next = static_cast<std::uint16_t>(text[1]);
    if (value >= 0xD800 && value <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
      value = 0x10000 + ((value - 0xD800) << 10) + (next - 0xDC00);
      ++text;
    }
    char* cursor = buffer;
    if (!Utf8EncodeCodePoint(cursor, value)) Utf8EncodeCodePoint(cursor, 0xFFFD);
    result.append(buffer, cursor);
  }
  return result;
}

// Every message once, in list order: the records' own walk.
const std::vector<TMessage>& Messages() {
  static const std::vector<TMessage> messages = [] {
    VKLoadLibrary();
    std::vector<TMessage> result;
    for (ResourceStringLibrary* r = GetFirstResourceStringLibrary(); r != nullptr; r = r->next) {
      const std::string context = Utf8(r->name);
      for (std::int32_t i = 0; i < r->count; ++i) {
        const VKWChar* key = r->getKey(r, i);
        const std::string text = Utf8(r->getText(r, i));
        std::string msgid = Utf8(key);
        if (!text.empty() && text.front() == '\n') msgid.insert(0, 1, '\n');
        if (!text.empty() && text.back() == '\n') msgid += '\n';
        result.push_back({r, i, key, context + '\x04' + msgid, text});
      }
    }
    return result;
  }();
  return messages;
}

std::string PoString(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        quoted += c;
    }
  }
  return quoted + '"';
}

constexpr const char* kDomain = "tessfold_de";

// Makes the .mo file, binds the domain and checks every lookup; the error
// that stops the gettext case, or empty.
std::string PrepareGettext() {
  char folder[] = "/tmp/vk_bench_gettext.XXXXXX";
  if (mkdtemp(folder) == nullptr) return "cannot make a temporary folder";
  const std::filesystem::path root(folder);
  const std::filesystem::path messagesFolder = root / "de" / "LC_MESSAGES";
  std::filesystem::create_directories(messagesFolder);
  const std::filesystem::path po = root / "tessfold_de.po";
  const std::filesystem::path mo = messagesFolder / "tessfold_de.mo";
  {
    std::ofstream out(po);
    out << "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    for (const TMessage& m : Messages()) {
      const std::size_t separator = m.msgid.find('\x04');
      out << "msgctxt " << PoString(m.msgid.substr(0, separator)) << "\nmsgid "
          << PoString(m.msgid.substr(separator + 1)) << "\nmsgstr " << PoString(m.text) << "\n\n";
    }
  }
  const std::string command = "msgfmt -o '" + mo.string() + "' '" + po.string() + "'";
  const int status = std::system(command.c_str());
  std::string error;
  if (status != 0) {
    error = WIFEXITED(status) && WEXITSTATUS(status) == 127
                ? "no msgfmt (the gettext package) to make the .mo file"
                : "msgfmt refused the catalogue made from the library";
  }

  if (error.empty()) {
    setenv("LANGUAGE", "de", 1);
    if (std::setlocale(LC_MESSAGES, "C.UTF-8") == nullptr &&
        std::setlocale(LC_MESSAGES, "C.utf8") == nullptr) {
      error = "no C.UTF-8 locale";
    }
  }
  if (error.empty()) {
    bindtextdomain(kDomain, folder);
    bind_textdomain_codeset(kDomain, "UTF-8");
    textdomain(kDomain);
    for (const TMessage& m : Messages()) {
      if (std::strcmp(gettext(m.msgid.c_str()), m.text.c_str()) != 0) {
        error = "gettext does not give the text of " + m.msgid.substr(m.msgid.find('\x04') + 1);
        break;
      }
    }
  }
  // gettext keeps the file mapped, so the folder can go now.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return error;
}

void BM_ByIndex(benchmark::State& state) {
  const std::vector<TMessage>& messages = Messages();
  ResourceStringLibrary* const head = GetFirstResourceStringLibrary();
  for (auto _ : state) {
    for (ResourceStringLibrary* r = head; r != nullptr; r = r->next) {
      for (std::int32_t i = 0; i < r->count; ++i) benchmark::DoNotOptimize(r->getText(r, i));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(messages.size()));
}

void BM_Gettext(benchmark::State& state) {
  static const std::string error = PrepareGettext();
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::vector<TMessage>& messages = Messages();
  for (auto _ : state) {
    for (const TMessage& m : messages) benchmark::DoNotOptimize(gettext(m.msgid.c_str()));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(messages.size()));
}

BENCHMARK(BM_ByIndex)->Name("Messages/every_message/vk_by_index");
BENCHMARK(BM_Gettext)->Name("Messages/every_message/gettext");

#ifdef VK_BENCH_HAVE_KEY_INDEX
// The text that the record's key map gives for the message's key.
const VKWChar* TextByKey(ResourceStringLibrary* record, const std::u16string& key) {
  const TKeyIndexMap& map = record->keyIndex.Map();
  const auto found = VKFindKey(map, key.c_str());
  return found == map.end() ? nullptr : record->getText(record, found->second);
}

// Builds every record's key map once and checks that each key finds its text.
std::string PrepareKeyIndex() {
  const std::vector<TMessage>& messages = Messages();  // loads the library first
  for (ResourceStringLibrary* r = GetFirstResourceStringLibrary(); r != nullptr; r = r->next) {
    BuildKeyIndex(r);
  }
  for (const TMessage& m : messages) {
    if (TextByKey(m.record, m.key) != m.record->getText(m.record, m.index)) {
      return "the key map does not give the text of " + Utf8(m.key.c_str());
    }
  }
  return {};
}

// The record in hand, as a caller that found it once holds it.
void BM_ByKey(benchmark::State& state) {
  static const std::string error = PrepareKeyIndex();
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::vector<TMessage>& messages = Messages();
  for (auto _ : state) {
    for (const TMessage& m : messages) benchmark::DoNotOptimize(TextByKey(m.record, m.key));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(messages.size()));
}

// From two texts alone, as gettext is asked: the catalogue by its name, then
// the key.
void BM_ByNameAndKey(benchmark::State& state) {
  static const std::string error = PrepareKeyIndex();
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::vector<TMessage>& messages = Messages();
  std::vector<std::u16string> names;
  for (const TMessage& m : messages) names.emplace_back(m.record->name);
  for (auto _ : state) {
    for (std::size_t i = 0; i < messages.size(); ++i) {
      ResourceStringLibrary* record = FindResourceStringLibrary(names[i].c_str());
      benchmark::DoNotOptimize(TextByKey(record, messages[i].key));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(messages.size()));
}

BENCHMARK(BM_ByKey)->Name("Messages/every_message/vk_by_key");
BENCHMARK(BM_ByNameAndKey)->Name("Messages/every_message/vk_by_name_and_key");
#endif

}  // namespace
