// VKCatalogueTextsTest.cpp - every registered catalogue against its own data:
// keys, count, and the placeholders each text must carry.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogues/VKCatalogues.h"
#include "platform/VKUtf16ToUtf8.h"

namespace {

// Runs one parameterized test for each index of kCatalogueSources, turning its UTF-16 keys and
// texts into UTF-8 before checking them. One parser, Placeholders, reads both the text and the
// list stored beside it, so the two results can be compared directly. A separate test feeds that
// parser fixed strings, because a fault in it could hide the same fault on both sides.
std::string Utf8(const VKWChar* text) { return VKUtf16ToUtf8(text); }

bool IsPlaceholderChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '-' || c == ' ';
}

// The placeholders of a text in the order of their first appearance. A brace
// after a backslash is literal; "%1".."%3" count only when `positional`.
// Appends a problem to `error` for a brace that opens or closes nothing.
std::vector<std::string> Placeholders(const std::string& text, bool positional,
                                      std::string& error) {
  std::vector<std::string> found;
  auto add = [&found](const std::string& p) {
    for (const auto& f : found) {
      if (f == p) return;
    }
    found.push_back(p);
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Steps over the backslash and the brace together, so the branches below do not see the brace.
    // A backslash before anything else is plain text.
    if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '{' || text[i + 1] == '}')) {
      ++i;
    } else if (c == '{') {
      std::size_t j = i + 1;
      while (j < text.size() && IsPlaceholderChar(text[j])) ++j;
      // Fails when the text ends, a disallowed character comes first, or nothing stands between
      // the braces. Scanning resumes right after the opening brace, so "{}" reports both the brace
      // at 0 and the one at 1.
      if (j == text.size() || text[j] != '}' || j == i + 1) {
        error += "brace at " + std::to_string(i) + " opens no placeholder; ";
        continue;
      }
      add(text.substr(i, j - i + 1));
      // Leaves i on the closing brace for the loop to step past; otherwise that brace would be
      // reported as closing nothing. In "{path}" i goes from 0 to 5.
      i = j;
    } else if (c == '}') {
      error += "brace at " + std::to_string(i) + " closes nothing; ";
    } else if (positional && c == '%' && i + 1 < text.size() && text[i + 1] >= '1' &&
               text[i + 1] <= '3') {
      // Only one digit is read, so "%10" yields "%1" and the 0 stays text.
      add(text.substr(i, 2));
      ++i;
    }
  }
  return found;
}

bool IsIdentifier(const std::string& key) {
  if (key.empty() || (key[0] >= '0' && key[0] <= '9')) return false;
  for (char c : key) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  }
  return true;
}

class CatalogueTexts : public ::testing::TestWithParam<std::size_t> {};

TEST_P(CatalogueTexts, KeysCountAndPlaceholdersHold) {
  const TCatalogueSource& source = kCatalogueSources[GetParam()];
  const std::string name = Utf8(source.name);
  SCOPED_TRACE(name);
  // The tables hold a null just past the last entry. A count one too low would meet a real key
  // here.
  EXPECT_EQ(source.keys[source.count], nullptr);
  EXPECT_EQ(source.texts[source.count], nullptr);
  std::set<std::string> keys;
  for (std::int32_t i = 0; i < source.count; ++i) {
    // These must stop the test, since the lines below read through the pointers.
    ASSERT_NE(source.keys[i], nullptr) << "index " << i;
    ASSERT_NE(source.texts[i], nullptr) << "index " << i;
    ASSERT_NE(source.placeholders[i], nullptr) << "index " << i;
    const std::string key = Utf8(source.keys[i]);
    const std::string text = Utf8(source.texts[i]);
    SCOPED_TRACE("index " + std::to_string(i) + " key " + key);
    EXPECT_TRUE(IsIdentifier(key));
    EXPECT_TRUE(keys.insert(key).second) << "key occurs twice";
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text, key);
    const std::string listedText = source.placeholders[i];
    // The list decides how the text is read: without a '%' in it, "%1" in the text is ordinary
    // text.
    const bool positional = listedText.find('%') != std::string::npos;
    std::string listedError;
    const auto listed = Placeholders(listedText, positional, listedError);
    EXPECT_EQ(listedError, "") << "listed placeholders: " << listedText;
    std::string textError;
    const auto inText = Placeholders(text, positional, textError);
    EXPECT_EQ(textError, "") << text;
    // Order matters: a list of "{b}{a}" fails against a text that uses {a} first.
    EXPECT_EQ(inText, listed) << text;
  }
}

// googletest needs unique suffixes of ASCII letters, digits or underscores, which binds the
// catalogue names too.
std::string SourceName(const ::testing::TestParamInfo<std::size_t>& info) {
  return Utf8(kCatalogueSources[info.param].name);
}

INSTANTIATE_TEST_SUITE_P(Every, CatalogueTexts, ::testing::Range<std::size_t>(0, kCatalogueTotal),
                         SourceName);

// The checker itself: literal braces, repeats, positional markers.
TEST(CataloguePlaceholders, ExtractionRules) {
  struct TCase {
    const char* text;
    bool positional;
    std::vector<std::string> expected;
    bool error;
  };
  const TCase cases[] = {
      {"Die Datei '{path}' fehlt.", false, {"{path}"}, false},
      {"{a}{b}{a}", false, {"{a}", "{b}"}, false},
      {"\\{name\\}s und \\{target namespace\\}s", false, {}, false},
      {"{item.type} in {file-name} und {two words}",
       false,
       {"{item.type}", "{file-name}", "{two words}"},
       false},
      {"100 % von %1 und %2", true, {"%1", "%2"}, false},
      {"100 % von %1", false, {}, false},
      {"offen { ohne Ende", false, {}, true},
      {"zu } ohne Anfang", false, {}, true},
      {"{}", false, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    // Must run before the next check, which reads the error it fills.
    EXPECT_EQ(Placeholders(c.text, c.positional, error), c.expected);
    EXPECT_EQ(!error.empty(), c.error);
  }
}

}  // namespace
