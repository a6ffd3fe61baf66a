// VKCatalogueTermsTest.cpp - the German texts against the glossary: no English
// UI word standing as a German word, no word or phrase of the glossary's "not"
// column, no compound coupled only halfway ("OLE DB-Provider"), no literal
// name standing bare beside its noun ("das Element appinfo"), no placeholder
// glued to a noun ("{context}-Element"), no label that ends with a period, and
// the house style that a rule can see: an alternative keeps its article, no
// "!" closes a message, a placeholder or a value stands in the catalogue's
// own quotes and keeps both of them, the address is Sie (no du-form, no
// "bitte" where the catalogue's quoted texts ask without it, no singular
// verb before "Sie"), a keyword is spelled as its key spells it, each
// placeholder has its noun, an arc "verweist auf" its target, a bound is a
// Höchstwert, and a redo is no retry.
//
// Quoted values ('{path}', "...", „...“), placeholders and the keyword that
// closes a label in parentheses are names the user sees elsewhere, so they are
// skipped; the texts given word for word keep their wording and are not
// checked at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "catalogues/VKCatalogues.h"
#include "platform/VKUtf16ToUtf8.h"
#include "tests/catalogues/VKQuotedTextsData.h"

namespace {

// English words that German software has a word for. A literal name (a
// keyword, an element, an arcrole) is written in quotes or in its own
// lower-case notation, and so is not met here.
const char16_t* const kEnglishWords[] = {
    u"Breakpoint",    u"Enum",    u"Fallback", u"Footnote",     u"Identifier", u"Interface",
    u"Introspection", u"Pattern", u"Popup",    u"Presentation", u"Request",    u"Response",
    u"Rollup",        u"Script",  u"Shares",   u"Trace",        u"Tracepoint", u"Validation",
};

// The words of German requirement texts written in capitals ("MUSS", "DARF
// KEINE"), which are no acronyms.
const char16_t* const kRequirementWords[] = {
    u"DARF",  u"DÜRFEN", u"KANN", u"KEIN",   u"KEINE",  u"MUSS",    u"MÜSSEN",
    u"NICHT", u"NUR",    u"SOLL", u"SOLLEN", u"SOLLTE", u"SOLLTEN",
};

// The German nouns that name a literal beside them ("das Element 'appinfo'",
// "vom Typ 'xs:double'"), in the forms a text declines them to.
const char16_t* const kLiteralNouns[] = {
    u"Element",   u"Elements",     u"Elemente",      u"Elementen",
    u"Attribut",  u"Attributs",    u"Attribute",     u"Attributen",
    u"Facette",   u"Facetten",     u"Schlüsselwort", u"Schlüsselworts",
    u"Klausel",   u"Modellgruppe", u"Eigenschaft",   u"Option",
    u"Funktion",  u"Methode",      u"Typ",           u"Typs",
    u"Achse",     u"Arc",          u"Arcs",          u"Operator",
    u"Operators",
};

// Names of elements, keywords and facets that read as no German word; a
// qualified name (xs:double) or one in lower camel case (targetNamespace) is
// known by its shape.
const char16_t* const kLiteralNames[] = {
    u"all",           u"annotation",  u"any",         u"appinfo",  u"assert",   u"choice",
    u"documentation", u"enumeration", u"extension",   u"field",    u"group",    u"import",
    u"include",       u"key",         u"keyref",      u"length",   u"list",     u"override",
    u"pattern",       u"redefine",    u"restriction", u"schema",   u"selector", u"sequence",
    u"union",         u"unique",      u"notation",    u"nillable", u"fixed",    u"default",
};

bool IsEnglishWord(const std::u16string& part) {
  for (const char16_t* english : kEnglishWords) {
    const std::u16string e(english);
    if (part == e || part == e + u"s" || part == e + u"es") return true;
  }
  return false;
}

bool IsRequirementWord(const std::u16string& word) {
  for (const char16_t* requirement : kRequirementWords) {
    if (word == requirement) return true;
  }
  return false;
}

bool IsWordUnit(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'-' || (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7);
}

bool IsLetter(char16_t c) { return IsWordUnit(c) && c != u'-' && !(c >= u'0' && c <= u'9'); }

bool IsUpper(char16_t c) { return (c >= u'A' && c <= u'Z') || c == u'Ä' || c == u'Ö' || c == u'Ü'; }

// The text with placeholders and quoted parts blanked out. A straight single
// quote opens a quote only after a non-letter, so "geht's" stays a word.
std::u16string Unquoted(std::u16string text) {
  auto blank = [&text](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < text.size(); ++i) text[i] = u' ';
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const char16_t c = text[i];
    char16_t close = 0;
    if (c == u'{') close = u'}';
    if (c == u'"') close = u'"';
    if (c == u'„') close = u'“';
    if (c == u'‚') close = u'‘';
    if (c == u'\'' && (i == 0 || !IsLetter(text[i - 1]))) close = u'\'';
    if (close == 0) {
      ++i;
      continue;
    }
    const std::size_t end = text.find(close, i + 1);
    if (end == std::u16string::npos) {
      ++i;
      continue;
    }
    blank(i, end + 1);
    i = end + 1;
  }
  // A label may end in the keyword it sets, in parentheses, as a connection
  // string writes it: "Gebietsschema-ID (Locale Identifier)".
  if (!text.empty() && text.back() == u')') {
    const std::size_t open = text.rfind(u'(');
    bool keyword = open != std::u16string::npos && open + 2 < text.size();
    for (std::size_t k = open + 1; keyword && k + 1 < text.size(); ++k) {
      const char16_t c = text[k];
      keyword = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                c == u' ' || c == u':' || c == u'_' || c == u'.' || c == u'-';
    }
    if (keyword) blank(open, text.size());
  }
  return text;
}

std::vector<std::u16string> Split(const std::u16string& text, bool (*keep)(char16_t)) {
  std::vector<std::u16string> parts;
  std::u16string part;
  for (char16_t c : text) {
    if (keep(c)) {
      part += c;
    } else if (!part.empty()) {
      parts.push_back(part);
      part.clear();
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

bool IsPartUnit(char16_t c) { return IsWordUnit(c) && c != u'-'; }

bool IsLowerAscii(char16_t c) { return c >= u'a' && c <= u'z'; }

// A literal name in its own notation: a keyword, an element, an attribute
// ("all", "periodType"), starting with a lower-case letter. One letter ("x-Achse")
// is a German word's part, and a lower-case letter before capitals ("iXBRL") an
// acronym.
bool IsLiteralName(const std::u16string& part) {
  if (part.size() < 2 || !IsLowerAscii(part[0])) return false;
  for (std::size_t i = 1; i < part.size(); ++i) {
    if (IsLowerAscii(part[i])) return true;
  }
  return false;
}

// A term of the "not" column, "Kindelement" or "Summation-Item-Arc", matches
// the parts of a word from any part on: each of its parts but the last
// exactly, the last as the start of a part ("Kindelemente", "...-Arcs").
// A term of one part of up to three letters ("KI") matches whole parts only.
bool Matches(const std::vector<std::u16string>& parts, const std::vector<std::u16string>& term) {
  for (std::size_t i = 0; i + term.size() <= parts.size(); ++i) {
    bool all = true;
    for (std::size_t k = 0; k < term.size() && all; ++k) {
      const std::u16string& part = parts[i + k];
      const std::u16string& want = term[k];
      const bool last = k + 1 == term.size();
      const bool prefix = last && (term.size() > 1 || want.size() > 3);
      all = prefix ? part.compare(0, want.size(), want) == 0 : part == want;
    }
    if (all) return true;
  }
  return false;
}

bool IsNameUnit(char16_t c) { return IsWordUnit(c) || c == u':' || c == u'_' || c == u'/'; }

bool IsLiteralNoun(const std::u16string& word) {
  for (const char16_t* noun : kLiteralNouns) {
    if (word == noun) return true;
  }
  return false;
}

// A literal name as it would stand bare in running text: a qualified name
// ("xs:double", "xbrli:scenario"), a name in lower camel case
// ("targetNamespace", "documentInfo/extends") or a known keyword ("appinfo").
bool IsBareLiteral(const std::u16string& word) {
  // A compound ("all-Gruppe") is the compound rule's to report.
  if (word.find(u'-') != std::u16string::npos) return false;
  const std::size_t colon = word.find(u':');
  if (colon != std::u16string::npos && colon > 0 && colon + 1 < word.size() &&
      IsLetter(word[colon - 1]) && IsLetter(word[colon + 1]))
    return true;
  if (!word.empty() && IsLowerAscii(word[0])) {
    for (char16_t c : word) {
      if (c >= u'A' && c <= u'Z') return true;
    }
  }
  for (const char16_t* name : kLiteralNames) {
    if (word == name) return true;
  }
  return false;
}

// A term of several words ("mit Escape versehen") matches as many words in a
// row, each word of the term as the start of its word, so that the declined
// forms are met too ("geschwungenen Klammern").
bool MatchesWords(const std::vector<std::u16string>& words,
                  const std::vector<std::u16string>& term) {
  for (std::size_t i = 0; i + term.size() <= words.size(); ++i) {
    bool all = true;
    for (std::size_t k = 0; k < term.size() && all; ++k)
      all = words[i + k].compare(0, term[k].size(), term[k]) == 0;
    if (all) return true;
  }
  return false;
}

bool IsTermWordUnit(char16_t c) { return c != u' '; }

// Where a placeholder ends: "{name}" or "%1", an escaped brace ("\}") being
// a literal one. Returns the index past it, or 0 when none ends at `at`.
std::size_t PlaceholderEndAt(const std::u16string& text, std::size_t at) {
  if (text[at] == u'}' && (at == 0 || text[at - 1] != u'\\')) return at + 1;
  if (text[at] >= u'1' && text[at] <= u'3' && at > 0 && text[at - 1] == u'%') return at + 1;
  return 0;
}

bool IsPlaceholderStartAt(const std::u16string& text, std::size_t at) {
  if (text[at] == u'{') return at == 0 || text[at - 1] != u'\\';
  return text[at] == u'%' && at + 1 < text.size() && text[at + 1] >= u'1' && text[at + 1] <= u'3';
}

// A placeholder stands beside its German noun ("das Element {context}"),
// never joined to it by a hyphen, in quotes or not: "{context}-Element",
// "'{name}'-Datei", "Nicht-{type}". A lower-case suffix ("{count}-mal") and
// the hyphen that leaves a compound's end to its partner ("{a}- oder
// {b}-Element": the second is reported) are no such join.
std::vector<std::string> GluedPlaceholders(const std::u16string& text) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::size_t end = PlaceholderEndAt(text, i);
    if (end != 0) {
      if (end < text.size() && text[end] == u'\'') ++end;
      if (end + 1 < text.size() && text[end] == u'-' && IsUpper(text[end + 1]))
        found.push_back("placeholder glued to a noun: " +
                        VKUtf16ToUtf8(text.substr(end, 12).c_str()));
    }
    if (text[i] == u'-' && i > 0 && IsLetter(text[i - 1])) {
      std::size_t start = i + 1;
      if (start < text.size() && text[start] == u'\'') ++start;
      if (start < text.size() && IsPlaceholderStartAt(text, start))
        found.push_back("noun glued to a placeholder: " +
                        VKUtf16ToUtf8(text.substr(i > 10 ? i - 10 : 0, 12).c_str()));
    }
  }
  return found;
}

// What is wrong with a text, one entry per finding; empty when nothing is.
std::vector<std::string> Findings(const std::u16string& text,
                                  const std::vector<std::u16string>& notTerms) {
  std::vector<std::string> found = GluedPlaceholders(text);
  const std::u16string plain = Unquoted(text);
  const std::vector<std::u16string> words = Split(plain, IsWordUnit);
  for (const std::u16string& term : notTerms) {
    if (term.find(u' ') == std::u16string::npos) continue;
    if (MatchesWords(words, Split(term, IsTermWordUnit)))
      found.push_back("glossary rules out " + VKUtf16ToUtf8(term.c_str()));
  }
  for (const std::u16string& word : words) {
    const std::vector<std::u16string> parts = Split(word, IsPartUnit);
    for (const std::u16string& part : parts) {
      if (IsEnglishWord(part)) found.push_back("English word " + VKUtf16ToUtf8(part.c_str()));
    }
    // A literal stands beside its German noun ("die Facette 'pattern'"), never
    // inside a compound with it ("pattern-Facette").
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
      if (IsLiteralName(parts[i]) && IsUpper(parts[i + 1][0]))
        found.push_back("literal name in a compound: " + VKUtf16ToUtf8(word.c_str()));
    }
    for (const std::u16string& term : notTerms) {
      // An English word the glossary also rules out is reported once, above.
      if (word.find(term.substr(0, term.find(u'-'))) == std::u16string::npos || IsEnglishWord(term))
        continue;
      if (Matches(parts, Split(term, IsPartUnit)))
        found.push_back("glossary rules out " + VKUtf16ToUtf8(term.c_str()) + " in " +
                        VKUtf16ToUtf8(word.c_str()));
    }
  }
  // A literal name stands in quotes beside its noun: "das Element 'appinfo'",
  // never "das Element appinfo". Quoted parts and placeholders are blanked
  // in plain, so only a name left bare right after the noun is met here.
  const std::vector<std::u16string> names = Split(plain, IsNameUnit);
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    if (!IsLiteralNoun(names[i]) || !IsBareLiteral(names[i + 1])) continue;
    const std::u16string pair = names[i] + u" " + names[i + 1];
    if (plain.find(pair) != std::u16string::npos)
      found.push_back("literal name standing bare: " + VKUtf16ToUtf8(pair.c_str()));
  }
  // An acronym, one blank, then a hyphenated compound: "OLE DB-Provider" and
  // "XML Schema-Dokument" are coupled throughout or not at all.
  for (std::size_t at = plain.find(u' '); at != std::u16string::npos;
       at = plain.find(u' ', at + 1)) {
    std::size_t begin = at;
    while (begin > 0 && IsWordUnit(plain[begin - 1])) --begin;
    std::size_t end = at + 1;
    while (end < plain.size() && IsWordUnit(plain[end])) ++end;
    const std::u16string first = plain.substr(begin, at - begin);
    const std::u16string next = plain.substr(at + 1, end - at - 1);
    const bool acronym = first.size() >= 2 && IsUpper(first[0]) && IsUpper(first[1]) &&
                         first.find(u'-') == std::u16string::npos && !IsRequirementWord(first);
    if (acronym && !next.empty() && IsUpper(next[0]) && next.find(u'-') != std::u16string::npos)
      found.push_back("compound coupled halfway: " + VKUtf16ToUtf8(first.c_str()) + " " +
                      VKUtf16ToUtf8(next.c_str()));
  }
  return found;
}

std::u16string Utf16(const std::string& utf8) {
  const auto length = static_cast<std::int32_t>(utf8.size());
  std::u16string out(static_cast<std::size_t>(length), u'\0');
  const std::int32_t written = VKUtf8ToUtf16(utf8.data(), length, out.data(), length);
  out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
  return out;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \"");
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(" \"");
  return text.substr(first, last - first + 1);
}

// One column of the glossary's table (0: English, 1: German, 2: not), a
// cell for each row of the table.
std::vector<std::string> GlossaryColumn(std::size_t column) {
  std::ifstream file(VK_GLOSSARY_PATH);
  std::vector<std::string> cells;
  std::string line;
  while (std::getline(file, line)) {
    if (line.rfind("| ", 0) != 0 || line.rfind("| English |", 0) == 0) continue;
    std::vector<std::string> row;
    std::stringstream text(line.substr(1));
    std::string cell;
    while (std::getline(text, cell, '|')) row.push_back(cell);
    if (row.size() >= 4) cells.push_back(row[column]);
  }
  return cells;
}

// The "not" column of the glossary's table: the third cell of each row,
// terms separated by commas.
std::vector<std::u16string> GlossaryNotTerms() {
  std::vector<std::u16string> terms;
  for (const std::string& cell : GlossaryColumn(2)) {
    std::stringstream list(cell);
    std::string term;
    while (std::getline(list, term, ',')) {
      term = Trimmed(term);
      if (!term.empty()) terms.push_back(Utf16(term));
    }
  }
  return terms;
}

// The parts of a key, lower-cased: split at "_" and where a word of its
// camel case begins ("ODBCLoginTimeout": odbc, login, timeout).
std::vector<std::string> KeyParts(const std::string& key) {
  auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  auto lower = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  std::vector<std::string> parts;
  std::string part;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char c = key[i];
    const bool begins = upper(c) && i > 0 &&
                        (lower(key[i - 1]) || (i + 1 < key.size() && upper(key[i - 1]) &&
                                               key[i + 1] >= 'a' && key[i + 1] <= 'z'));
    if (c == '_' || begins) {
      if (!part.empty()) parts.push_back(part);
      part.clear();
      if (c == '_') continue;
    }
    part += upper(c) ? static_cast<char>(c - 'A' + 'a') : c;
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

bool IsOneOf(const std::string& part, std::initializer_list<const char*> words) {
  for (const char* word : words) {
    if (part == word) return true;
  }
  return false;
}

// Whether a key marks its text as a label: a title, caption, button,
// check box, tab or column title, a key that begins with "Label" or, in upper
// camel case, ends with it, or a setting named by its verb
// ("AllowReverseScans", "UseIndex"). "Option" and "Header" mark no label:
// they name an option in messages ("FOXT0002_more_than_one_package_option")
// and a message box's first line. "Label" also names the XBRL label
// ("missingPreferredLabel"), and a setting verb also begins a message, so
// those two count only where no part of the key names a message or a fault
// ("label_xml_lang_missing", "labelArc_to_must_point_to_label").
bool IsLabelKey(const std::string& key) {
  const std::vector<std::string> parts = KeyParts(key);
  if (parts.empty()) return false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (IsOneOf(parts[i], {"title", "caption", "button", "btn", "checkbox", "tab", "col"}))
      return true;
    if (parts[i] == "check" && i + 1 < parts.size() && parts[i + 1] == "box") return true;
  }
  // A column title ends in "Column" or "ColumnName"/"ColumnID"; a message on
  // columns goes on ("ExcelColumnOverflow").
  const std::string& last = parts.back();
  if (last == "column" ||
      (IsOneOf(last, {"id", "name"}) && parts.size() > 1 && parts[parts.size() - 2] == "column"))
    return true;
  const bool label =
      parts.front() == "label" || (key[0] >= 'A' && key[0] <= 'Z' && last == "label");
  const bool setting = IsOneOf(
      parts.front(), {"allow", "always", "disable", "enable", "ignore", "show", "trust", "use"});
  if (!label && !setting) return false;
  for (const std::string& part : parts) {
    if (IsOneOf(part, {"ambiguous", "desc", "description", "duplicate", "error", "failed", "hint",
                       "invalid", "longdescription", "message", "missing", "msg", "must", "not",
                       "tip", "tooltip", "unknown", "warning"}))
      return false;
  }
  return true;
}

// English prose. Function words of English that are no German words: two of
// them in one text make it English ("Error in WADL file: resource not
// found" has "not" and "found"). Left out for being German words too: in,
// an, am, also, so, man, was, die, war, hat, bin, fast, kind, rot, bald,
// hell, gift, arm, see, will, do, these, all, um, er.
const char16_t* const kEnglishFunctionWords[] = {
    u"and",    u"are",   u"at",     u"be",     u"been", u"being", u"by",    u"can",
    u"cannot", u"could", u"did",    u"does",   u"for",  u"from",  u"had",   u"has",
    u"have",   u"into",  u"is",     u"it",     u"its",  u"must",  u"not",   u"of",
    u"on",     u"or",    u"please", u"should", u"than", u"that",  u"the",   u"then",
    u"there",  u"this",  u"those",  u"to",     u"when", u"where", u"which", u"who",
    u"whose",  u"with",  u"would",  u"were",   u"you",  u"your",
};

// Of those, the ones whose capitalised form is a German noun ("in Not"): they
// count only in lower case.
const char16_t* const kLowerCaseOnly[] = {u"not"};

// English past participles, in lower case as a German text never writes a
// noun; a word of lower-case ASCII letters ending in "ed" counts as one too.
// Beside the function words one counts as an English word; on its own it
// counts where a German participle stands: last in its clause, after an
// auxiliary of its clause ("Die Resource wurde nicht found.").
const char16_t* const kEnglishParticiples[] = {
    u"found",  u"done",  u"given",  u"made",    u"known",  u"seen",    u"taken", u"written",
    u"shown",  u"sent",  u"built",  u"begun",   u"chosen", u"broken",  u"held",  u"kept",
    u"lost",   u"meant", u"put",    u"run",     u"thrown", u"drawn",   u"grown", u"bound",
    u"hidden", u"got",   u"gotten", u"brought", u"caught", u"thought", u"left",  u"felt",
    u"heard",  u"said",  u"paid",   u"laid",    u"sold",   u"told",    u"stood", u"understood",
};

// The German auxiliaries and the negation that come before a participle
// at the end of a clause.
const char16_t* const kGermanAuxiliaries[] = {
    u"wurde",  u"wurden", u"wird",    u"werden", u"worden", u"ist",    u"sind",
    u"war",    u"waren",  u"hat",     u"haben",  u"hatte",  u"hatten", u"kann",
    u"konnte", u"können", u"konnten", u"darf",   u"dürfen", u"muss",   u"müssen",
    u"soll",   u"sollte", u"sollen",  u"nicht",
};

// Texts of a catalogue that its description names: catalogue, first and
// last index.
struct TTextRange {
  const char* catalogue;
  std::int32_t first;
  std::int32_t last;
};

bool IsIn(const TTextRange& range, const std::string& catalogue, std::int32_t index) {
  return catalogue == range.catalogue && index >= range.first && index <= range.last;
}

// The texts that a catalogue keeps in English, as its description says.
const TTextRange kEnglishTexts[] = {
    {"query_session_api", 35, 46},  // the casts to update primitives
    {"report_calculation", 6, 6},   // the sub-message of an inconsistent total
};

// The texts that the description puts in straight double quotation marks
// (a pair around the text) or opens with one that no second one closes. The
// marks belong to the product's text, not to its quoting, so the house-style
// rules read what stands inside them.
struct TDescribedQuotes {
  TTextRange texts;
  bool closed;  // a second mark ends the text
};
const TDescribedQuotes kDescribedQuotes[] = {
    {{"taxonomy_ui", 0, 1}, false},  // the configuration file's read and write errors
    {{"ai_service", 9, 11}, true},   // three requests
};

// The text without the quotation marks that its catalogue's description
// gives it.
std::u16string WithoutDescribedQuotes(const std::string& catalogue, std::int32_t index,
                                      const std::u16string& text) {
  for (const TDescribedQuotes& described : kDescribedQuotes) {
    if (!IsIn(described.texts, catalogue, index) || text.empty() || text[0] != u'"') continue;
    const bool closed = described.closed && text.size() > 1 && text.back() == u'"';
    return text.substr(1, text.size() - (closed ? 2 : 1));
  }
  return text;
}

bool IsOneOfWords(const std::u16string& word, const char16_t* const* first,
                  const char16_t* const* last) {
  for (const char16_t* const* w = first; w != last; ++w) {
    if (word == *w) return true;
  }
  return false;
}

bool IsEnglishParticiple(const std::u16string& word) {
  if (IsOneOfWords(word, std::begin(kEnglishParticiples), std::end(kEnglishParticiples)))
    return true;
  if (word.size() < 4 || word.compare(word.size() - 2, 2, u"ed") != 0) return false;
  for (char16_t c : word) {
    if (!IsLowerAscii(c)) return false;
  }
  return true;
}

bool IsEnglishFunctionWord(const std::u16string& word) {
  if (IsOneOfWords(word, std::begin(kEnglishFunctionWords), std::end(kEnglishFunctionWords)))
    return true;
  // Capitalised at the start of a sentence: "This", "The".
  if (word.size() < 2 || word[0] < u'A' || word[0] > u'Z') return false;
  std::u16string lower = word;
  lower[0] = static_cast<char16_t>(word[0] - u'A' + u'a');
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (!IsLowerAscii(word[i])) return false;
  }
  return !IsOneOfWords(lower, std::begin(kLowerCaseOnly), std::end(kLowerCaseOnly)) &&
         IsOneOfWords(lower, std::begin(kEnglishFunctionWords), std::end(kEnglishFunctionWords));
}

bool IsClauseEnd(char16_t c) {
  return c == u'.' || c == u',' || c == u';' || c == u':' || c == u'!' || c == u'?' || c == u'\n' ||
         c == u'\r' || c == u'(' || c == u')';
}

// What makes a text English prose, one entry per finding. Quoted parts and
// placeholders are blanked first, as are the kept terms of the glossary
// (phrases of its German column that a text may carry as they are).
std::vector<std::string> EnglishProse(const std::u16string& text,
                                      const std::vector<std::u16string>& keptTerms) {
  std::u16string plain = Unquoted(text);
  for (const std::u16string& term : keptTerms) {
    for (std::size_t at = plain.find(term); at != std::u16string::npos;
         at = plain.find(term, at + term.size())) {
      const std::size_t end = at + term.size();
      if ((at > 0 && IsWordUnit(plain[at - 1])) || (end < plain.size() && IsWordUnit(plain[end])))
        continue;
      plain.replace(at, term.size(), term.size(), u' ');
    }
  }
  std::vector<std::string> found;
  std::string english;
  int count = 0;
  for (const std::u16string& word : Split(plain, IsWordUnit)) {
    if (!IsEnglishFunctionWord(word) && !IsEnglishParticiple(word)) continue;
    english += (count++ == 0 ? "" : ", ") + VKUtf16ToUtf8(word.c_str());
  }
  if (count >= 2) found.push_back("English words: " + english);
  // A participle at the end of a clause with a German auxiliary before it.
  std::size_t start = 0;
  for (std::size_t i = 0; i <= plain.size(); ++i) {
    if (i < plain.size() && !IsClauseEnd(plain[i])) continue;
    const std::vector<std::u16string> words = Split(plain.substr(start, i - start), IsWordUnit);
    start = i + 1;
    if (words.empty() || !IsEnglishParticiple(words.back())) continue;
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
      if (IsOneOfWords(words[k], std::begin(kGermanAuxiliaries), std::end(kGermanAuxiliaries))) {
        found.push_back("English participle after " + VKUtf16ToUtf8(words[k].c_str()) + ": " +
                        VKUtf16ToUtf8(words.back().c_str()));
        break;
      }
    }
  }
  return found;
}

// The kept terms: each entry of the glossary's German column (entries
// separated by "/" or ",", a note in parentheses left out) that has an
// English function word, as a phrase a text may carry.
std::vector<std::u16string> GlossaryKeptTerms() {
  std::vector<std::u16string> terms;
  for (const std::string& cell : GlossaryColumn(1)) {
    std::string german;
    int depth = 0;
    for (char c : cell) {
      depth += c == '(' ? 1 : c == ')' ? -1 : 0;
      if (depth == 0 && c != ')') german += c == '/' ? ',' : c;
    }
    std::stringstream list(german);
    std::string term;
    while (std::getline(list, term, ',')) {
      const std::u16string kept = Utf16(Trimmed(term));
      for (const std::u16string& word : Split(kept, IsWordUnit)) {
        if (IsEnglishFunctionWord(word)) {
          terms.push_back(kept);
          break;
        }
      }
    }
  }
  return terms;
}

bool IsEnglishByDescription(const std::string& catalogue, std::int32_t index) {
  for (const TTextRange& english : kEnglishTexts) {
    if (IsIn(english, catalogue, index)) return true;
  }
  return false;
}

bool IsQuoted(const std::string& catalogue, std::int32_t index) {
  for (const TQuotedText& quoted : kQuotedTexts) {
    if (catalogue == quoted.catalogue && index == quoted.index) return true;
  }
  return false;
}

// Calls visit(catalogue, index, key, text) for every written text, catalogue
// by catalogue: every text but the quoted ones, which keep their wording.
template <class TVisit>
void ForEachWrittenText(TVisit visit) {
  for (std::size_t c = 0; c < kCatalogueTotal; ++c) {
    const TCatalogueSource& source = kCatalogueSources[c];
    const std::string name = VKUtf16ToUtf8(source.name);
    for (std::int32_t i = 0; i < source.count; ++i) {
      if (!IsQuoted(name, i)) visit(name, i, VKUtf16ToUtf8(source.keys[i]), source.texts[i]);
    }
  }
}

// The words that open a noun phrase: an alternative repeats its own
// ("den Haltepunkt oder den Ablaufverfolgungspunkt").
const char16_t* const kDeterminers[] = {
    u"der",   u"die",   u"das",   u"den",   u"dem",   u"des",    u"ein",    u"eine",   u"einen",
    u"einem", u"einer", u"eines", u"kein",  u"keine", u"keinen", u"keinem", u"keiner", u"keines",
    u"jeder", u"jede",  u"jedes", u"jeden", u"diese", u"dieser", u"dieses", u"diesen",
};

bool IsDeterminer(const std::u16string& word) {
  for (const char16_t* d : kDeterminers) {
    if (word == d) return true;
  }
  return false;
}

// The words of a text and the marks between them, each a token of its own.
std::vector<std::u16string> Tokens(const std::u16string& text) {
  std::vector<std::u16string> tokens;
  std::u16string word;
  for (char16_t c : text) {
    if (IsWordUnit(c)) {
      word += c;
      continue;
    }
    if (!word.empty()) tokens.push_back(word);
    word.clear();
    if (c != u' ') tokens.push_back(std::u16string(1, c));
  }
  if (!word.empty()) tokens.push_back(word);
  return tokens;
}

// The parts of a text in straight double quotes, as the positions of their
// two marks, paired in order. An attribute as it stands in a file
// (minOccurs="1", href="{path}") and a JSON example between literal braces
// (\{ "status": "aktiv" \}) keep their double quotes: they are no such part.
std::vector<std::pair<std::size_t, std::size_t>> DoubleQuotedParts(const std::u16string& text) {
  std::vector<std::pair<std::size_t, std::size_t>> parts;
  int braces = 0;  // literal braces open at the position
  std::size_t open = std::u16string::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\\' && i + 1 < text.size() && (text[i + 1] == u'{' || text[i + 1] == u'}')) {
      braces += text[i + 1] == u'{' ? 1 : -1;
      ++i;
    } else if (text[i] == u'"' && open == std::u16string::npos) {
      open = i;
    } else if (text[i] == u'"') {
      if (braces <= 0 && (open == 0 || text[open - 1] != u'=')) parts.emplace_back(open, i);
      open = std::u16string::npos;
    }
  }
  return parts;
}

// How a catalogue's quoted texts quote and ask, which its written texts
// follow.
struct TCatalogueWays {
  bool placeholdersInDoubleQuotes;  // Die Datei "{path}" …
  bool valuesInDoubleQuotes;        // mit "Commit", or a placeholder so
  bool asksWithBitte;               // Überprüfen Sie bitte …
};

// Each catalogue's ways, read from its quoted texts; a catalogue without
// quoted texts quotes in single quotes and asks without "bitte".
std::map<std::string, TCatalogueWays> CatalogueWays() {
  std::map<std::string, TCatalogueWays> ways;
  for (const TQuotedText& quoted : kQuotedTexts) {
    const std::u16string text(quoted.text);
    TCatalogueWays& way = ways[quoted.catalogue];
    for (const auto& [open, close] : DoubleQuotedParts(text)) {
      way.valuesInDoubleQuotes = true;
      way.placeholdersInDoubleQuotes = way.placeholdersInDoubleQuotes || text[open + 1] == u'{';
    }
    for (const std::u16string& token : Tokens(text))
      way.asksWithBitte = way.asksWithBitte || token == u"bitte" || token == u"Bitte";
  }
  return ways;
}

// A key part and a word its text must not hold: redo is no retry.
struct TKeyTerm {
  const char* keyPart;
  const char16_t* ruledOut;
};
const TKeyTerm kKeyTerms[] = {{"redo", u"Wiederhol"}};

bool IsThirdPersonVerb(const std::u16string& word) {
  for (const char16_t* verb : {u"ist", u"hat", u"darf", u"muss", u"wird", u"kann", u"enthält",
                               u"verweist", u"liegt", u"soll", u"war", u"wurde"}) {
    if (word == verb) return true;
  }
  return false;
}

// A word with its first letter in lower case ("Kann": "kann").
std::u16string WithLowerFirst(std::u16string word) {
  if (!word.empty() && IsUpper(word[0])) word[0] = static_cast<char16_t>(word[0] + 0x20);
  return word;
}

bool IsClauseMark(const std::u16string& token) {
  return token == u"." || token == u"?" || token == u"!" || token == u":" || token == u";" ||
         token == u"\n" || token == u"\r";
}

// The du-form, which no text uses: its pronouns, capitalised at a sentence's
// start too, and the second person of the verbs that ask ("Du kannst …",
// "dein Konto", "euch").
bool IsDuForm(const std::u16string& word) {
  const std::u16string lower = WithLowerFirst(word);
  for (const char16_t* du :
       {u"du", u"dich", u"dir", u"dein", u"deine", u"deinen", u"deinem", u"deiner", u"deines",
        u"euch", u"euer", u"eure", u"euren", u"eurem", u"eurer", u"eures"}) {
    if (lower == du) return true;
  }
  for (const char16_t* verb : {u"kannst", u"musst", u"hast", u"bist", u"willst", u"sollst",
                               u"darfst", u"wirst", u"möchtest", u"solltest", u"könntest"}) {
    if (word == verb) return true;
  }
  return false;
}

// A verb that opens a clause before "Sie" takes the address's plural
// ("Prüfen Sie", "Können Sie"); a singular one ("Prüft Sie", "Kann Sie")
// reads as a slip or as "sie". A word in -t is taken for a verb, but for the
// conjunctions and adverbs in -t that open a clause too ("Damit Sie …").
bool IsSingularVerbBeforeSie(const std::u16string& word) {
  if (word.size() < 2 || !IsUpper(word[0])) return false;
  for (const char16_t* opener : {u"Damit", u"Seit", u"Soweit", u"Somit", u"Jetzt", u"Erst",
                                 u"Nicht", u"Zuletzt", u"Zunächst", u"Sonst", u"Bereits"}) {
    if (word == opener) return false;
  }
  const std::u16string lower = WithLowerFirst(word);
  if (IsThirdPersonVerb(lower)) return true;
  for (const char16_t* verb : {u"möchte", u"will", u"sollte", u"könnte", u"würde", u"hatte",
                               u"konnte", u"musste", u"durfte"}) {
    if (lower == verb) return true;
  }
  return word.back() == u't';
}

// The address: no du-form, the plural after a verb that opens a clause,
// and "bitte" only in a catalogue whose quoted texts ask with it.
void AddressFindings(const std::vector<std::u16string>& tokens, const TCatalogueWays& ways,
                     std::vector<std::string>& found) {
  for (const std::u16string& token : tokens) {
    if (IsDuForm(token)) {
      found.push_back("the du-form: " + VKUtf16ToUtf8(token.c_str()));
      break;
    }
  }
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    if ((i == 0 || IsClauseMark(tokens[i - 1])) && tokens[i + 1] == u"Sie" &&
        IsSingularVerbBeforeSie(tokens[i]))
      found.push_back("'Sie' after a singular verb: " +
                      VKUtf16ToUtf8((tokens[i] + u" Sie").c_str()));
  }
  if (ways.asksWithBitte) return;
  for (const std::u16string& token : tokens) {
    if (token == u"bitte" || token == u"Bitte") {
      found.push_back("'bitte' where the catalogue's quoted texts ask without it");
      break;
    }
  }
}

// A straight single quote between two letters is an apostrophe ("geht's").
bool IsApostropheAt(const std::u16string& text, std::size_t at) {
  return at > 0 && at + 1 < text.size() && IsLetter(text[at - 1]) && IsLetter(text[at + 1]);
}

// A straight single quote closes a quoted part when no blank stands before
// it and no letter, digit or placeholder follows it ("'{path}'.",
// "'{name}'-Paket"); any other one opens a part.
bool ClosesQuoteAt(const std::u16string& text, std::size_t at) {
  const bool before =
      at > 0 && text[at - 1] != u' ' && text[at - 1] != u'\n' && text[at - 1] != u'(';
  if (!before || at + 1 == text.size()) return before;
  const char16_t next = text[at + 1];
  return !IsLetter(next) && !(next >= u'0' && next <= u'9') && next != u'{';
}

// A single quote that opens or closes a placeholder keeps its partner:
// "'{path} fehlt" lost its closing quote, "{path}' fehlt" its opening one.
void LostQuoteFindings(const std::u16string& text, std::vector<std::string>& found) {
  auto isQuote = [&text](std::size_t at) { return text[at] == u'\'' && !IsApostropheAt(text, at); };
  for (std::size_t start = 0; start < text.size(); ++start) {
    if (!IsPlaceholderStartAt(text, start)) continue;
    std::size_t end = start + 1;
    while (end < text.size() && PlaceholderEndAt(text, end) == 0) ++end;
    if (end == text.size()) break;
    ++end;
    const std::string placeholder = VKUtf16ToUtf8(text.substr(start, end - start).c_str());
    if (start > 0 && isQuote(start - 1) && !ClosesQuoteAt(text, start - 1)) {
      std::size_t next = end;
      while (next < text.size() && !isQuote(next)) ++next;
      if (next == text.size() || !ClosesQuoteAt(text, next))
        found.push_back("a quote before " + placeholder + " that no quote closes");
    }
    if (end < text.size() && isQuote(end) && ClosesQuoteAt(text, end)) {
      std::size_t before = start;
      while (before > 0 && !isQuote(before - 1)) --before;
      if (before == 0 || ClosesQuoteAt(text, before - 1))
        found.push_back("a quote after " + placeholder + " that no quote opens");
    }
    start = end - 1;
  }
}

// A value stands in the catalogue's own quotes: double ones only where its
// quoted texts use them, for a placeholder only where they put one in them.
void DoubleQuoteFindings(const std::u16string& text, const TCatalogueWays& ways,
                         std::vector<std::string>& found) {
  for (const auto& [open, close] : DoubleQuotedParts(text)) {
    const std::string part = VKUtf16ToUtf8(text.substr(open, close + 1 - open).c_str());
    if (text[open + 1] == u'{' && !ways.placeholdersInDoubleQuotes)
      found.push_back("placeholder in double quotes: " + part);
    else if (text[open + 1] != u'{' && !ways.valuesInDoubleQuotes)
      found.push_back("a value in double quotes: " + part);
  }
}

// A keyword in parentheses that the key names is spelled as the key spells
// it: a capital of the key stays one ("DriverID": "Treiber-ID (DriverID)",
// never "(DriverId)"; "ReadOnly": not "(readonly)"). An acronym in capitals
// keeps them ("Dsn": "(DSN)"), and a keyword of several words is the
// provider's own spelling, which no key can carry ("(Replication server
// name)").
void KeywordSpellingFindings(const std::string& key, const std::u16string& text,
                             std::vector<std::string>& found) {
  auto isAlnum = [](char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
  };
  auto lower = [](char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
  };
  std::u16string letters;  // the key's letters and digits
  for (char c : key) {
    if (isAlnum(static_cast<char16_t>(c))) letters += static_cast<char16_t>(c);
  }
  std::u16string lowerLetters = letters;
  for (char16_t& c : lowerLetters) c = lower(c);
  for (std::size_t open = text.find(u'('); open != std::u16string::npos;
       open = text.find(u'(', open + 1)) {
    const std::size_t close = text.find(u')', open);
    if (close == std::u16string::npos) break;
    std::u16string word;
    bool keyword = true;
    for (std::size_t k = open + 1; k < close && keyword; ++k) {
      const char16_t c = text[k];
      if (isAlnum(c))
        word += c;
      else
        keyword = c == u'_' || c == u':' || c == u'.' || c == u'-';
    }
    if (!keyword || word.size() < 3) continue;
    std::u16string lowerWord = word;
    for (char16_t& c : lowerWord) c = lower(c);
    bool named = false;
    bool spelled = false;
    for (std::size_t at = lowerLetters.find(lowerWord); at != std::u16string::npos;
         at = lowerLetters.find(lowerWord, at + 1)) {
      named = true;
      bool same = true;
      for (std::size_t j = 0; j < word.size(); ++j)
        same = same && !(letters[at + j] >= u'A' && letters[at + j] <= u'Z' && word[j] >= u'a' &&
                         word[j] <= u'z');
      spelled = spelled || same;
    }
    if (named && !spelled)
      found.push_back("a keyword spelled otherwise than its key: " +
                      VKUtf16ToUtf8(text.substr(open, close + 1 - open).c_str()));
  }
}

// Each placeholder has its noun: "der Komponente {component_type} {name}"
// names two things with one noun ("der Komponente vom Typ {component_type}
// mit dem Namen {name}"). Two placeholders after a word in lower case stay
// ("mit {product} {version}", "aufgetreten: {status} {reason}").
void PlaceholderPairFindings(const std::u16string& text, std::vector<std::string>& found) {
  for (std::size_t at = text.find(u"} {"); at != std::u16string::npos;
       at = text.find(u"} {", at + 1)) {
    const std::size_t open = text.rfind(u'{', at);
    if (at == 0 || text[at - 1] == u'\\' || open == std::u16string::npos || open < 2 ||
        text[open - 1] != u' ')
      continue;
    std::size_t start = open - 1;
    while (start > 0 && IsWordUnit(text[start - 1])) --start;
    const std::size_t end = text.find(u'}', at + 2);
    if (start < open - 1 && IsUpper(text[start]) && end != std::u16string::npos)
      found.push_back("two placeholders after one noun: " +
                      VKUtf16ToUtf8(text.substr(start, end + 1 - start).c_str()));
  }
}

// The terms that a clause gets wrong: an arc's target is what the arc
// "verweist auf", as every arc message says ("Der Arc {arc} führt zu {to}"
// reads as a consequence), and a bound of a setting is its Höchstwert ("den
// in ODBC zulässigen Höchstwert", not "das maximale in ODBC zulässige
// Timeout").
void ClauseTermFindings(const std::vector<std::u16string>& tokens,
                        std::vector<std::string>& found) {
  auto isArc = [](const std::u16string& word) {
    for (const char16_t* arc : {u"Arc", u"Arcs"}) {
      const std::u16string a(arc);
      if (word == a || (word.size() > a.size() + 1 &&
                        word.compare(word.size() - a.size() - 1, a.size() + 1, u"-" + a) == 0))
        return true;
    }
    return false;
  };
  std::size_t clause = 0;  // where the token's clause begins
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (IsClauseMark(tokens[i]) || tokens[i] == u",") {
      clause = i + 1;
      continue;
    }
    if ((tokens[i] == u"führt" || tokens[i] == u"führen") && i + 1 < tokens.size() &&
        (tokens[i + 1] == u"zu" || tokens[i + 1] == u"zum" || tokens[i + 1] == u"zur")) {
      for (std::size_t k = clause; k < i; ++k) {
        if (isArc(tokens[k])) {
          found.push_back("an arc's target rendered as 'führt zu': verweist auf");
          break;
        }
      }
    }
    if (WithLowerFirst(tokens[i]).rfind(u"maximal", 0) == 0) {
      for (std::size_t k = i + 1; k < tokens.size() && !IsClauseMark(tokens[k]); ++k) {
        if (tokens[k].rfind(u"zulässig", 0) == 0) {
          found.push_back("a bound rendered as 'maximale … zulässige': Höchstwert");
          break;
        }
      }
    }
  }
}

// What reading found and a rule can see: an alternative that lost its
// article ("den Haltepunkt oder Ablaufverfolgungspunkt"), "!" closing a
// message, a value in double quotes where the catalogue quotes in single
// ones, the address, a quote that lost its partner, a keyword spelled
// otherwise than its key, two placeholders after one noun, a term that a
// clause gets wrong, and a key term rendered as another notion.
std::vector<std::string> StyleFindings(const std::string& key, const std::u16string& text,
                                       const TCatalogueWays& ways) {
  std::vector<std::string> found;
  const std::u16string plain = Unquoted(text);
  const std::vector<std::u16string> tokens = Tokens(plain);
  for (std::size_t i = 0; i + 3 < tokens.size(); ++i) {
    const std::u16string& noun = tokens[i + 1];
    const std::u16string& other = tokens[i + 3];
    if (IsDeterminer(tokens[i]) && IsUpper(noun[0]) && noun.back() != u'-' &&
        tokens[i + 2] == u"oder" && IsUpper(other[0]))
      found.push_back("alternative without its article: " +
                      VKUtf16ToUtf8((tokens[i] + u" " + noun + u" oder " + other).c_str()));
  }
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (plain[i] != u'!') continue;
    const bool mark = (i + 1 < plain.size() && plain[i + 1] == u'=') ||
                      (i > 0 && plain[i - 1] == u'<') || (i > 0 && plain[i - 1] == u'[');
    if (!mark) {
      found.push_back("'!' in a message");
      break;
    }
  }
  DoubleQuoteFindings(text, ways, found);
  AddressFindings(tokens, ways, found);
  LostQuoteFindings(text, found);
  KeywordSpellingFindings(key, text, found);
  PlaceholderPairFindings(text, found);
  ClauseTermFindings(tokens, found);
  // The address takes the plural: "Sie ist", "Sie hat" is a pronoun that
  // reads as the address ("…: Sie ist ungültig").
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i] == u"Sie" && IsThirdPersonVerb(tokens[i + 1]))
      found.push_back("'Sie' with a singular verb: " +
                      VKUtf16ToUtf8((tokens[i] + u" " + tokens[i + 1]).c_str()));
  }
  // A count names what it counts with its article: "Anzahl der Zeilen".
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    const std::u16string& next = tokens[i + 1];
    if (tokens[i].size() >= 6 && tokens[i].compare(tokens[i].size() - 6, 6, u"anzahl") == 0 &&
        IsUpper(next[0]) && next.back() != u'-')
      found.push_back("a count without its article: " +
                      VKUtf16ToUtf8((tokens[i] + u" " + next).c_str()));
    if (tokens[i] == u"Anzahl" && IsUpper(next[0]) && next.back() != u'-')
      found.push_back("a count without its article: " +
                      VKUtf16ToUtf8((tokens[i] + u" " + next).c_str()));
  }
  // An upper bound of a length is a Höchstlänge, whatever the length is
  // ("Maximale Feldlänge": Höchstlänge des Felds, Maximale VARCHAR-Länge).
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    const std::u16string& next = tokens[i + 1];
    if ((tokens[i].rfind(u"maximal", 0) == 0 || tokens[i].rfind(u"Maximal", 0) == 0) &&
        next.size() >= 5 &&
        (next.compare(next.size() - 5, 5, u"länge") == 0 ||
         next.compare(next.size() - 5, 5, u"Länge") == 0))
      found.push_back("an upper bound of a length: " +
                      VKUtf16ToUtf8((tokens[i] + u" " + next).c_str()));
  }
  // A value stands in the sentence, not as code: "(Benutzer='{user}')". An
  // attribute written as it stands in a file keeps its form
  // (standalone='yes', minOccurs="1").
  for (std::size_t at = text.find(u"='{"); at != std::u16string::npos;
       at = text.find(u"='{", at + 1)) {
    if (at > 0 && IsLetter(text[at - 1]))
      found.push_back("a value shown as code: " +
                      VKUtf16ToUtf8(text.substr(at > 10 ? at - 10 : 0, 20).c_str()));
  }
  // A relative pronoun after a placeholder that no noun names reads as if it
  // took up a noun before: "verweist auf {resource}, das kein Konzept ist";
  // "das Präfix {prefix}, das nicht deklariert ist" names its noun.
  for (std::size_t at = text.find(u"}, d"); at != std::u16string::npos;
       at = text.find(u"}, d", at + 1)) {
    const std::size_t open = text.rfind(u'{', at);
    std::size_t word = open == std::u16string::npos ? 0 : open;
    while (word > 0 && text[word - 1] == u' ') --word;
    std::size_t start = word;
    while (start > 0 && IsWordUnit(text[start - 1])) --start;
    if (start == word || IsUpper(text[start])) continue;
    for (const char16_t* pronoun : {u"}, das kein", u"}, der kein", u"}, die kein", u"}, das nicht",
                                    u"}, der nicht", u"}, die nicht"}) {
      if (text.compare(at, std::char_traits<char16_t>::length(pronoun), pronoun) == 0)
        found.push_back("a relative pronoun after a placeholder: " +
                        VKUtf16ToUtf8(text.substr(at, 16).c_str()));
    }
  }
  for (std::size_t at = text.find(u"}={"); at != std::u16string::npos;
       at = text.find(u"}={", at + 1))
    found.push_back("a value shown as code: " +
                    VKUtf16ToUtf8(text.substr(at > 10 ? at - 10 : 0, 20).c_str()));
  // An encoding's name holds no blanks and stands bare: "die Kodierung {encoding}".
  if (text.find(u"Kodierung '{") != std::u16string::npos)
    found.push_back("an encoding name in quotes");
  // Double quotes come in pairs: a text that opens or closes with a stray one
  // shows it to the user.
  std::size_t doubles = 0;
  for (char16_t c : text) doubles += c == u'"' ? 1 : 0;
  if (doubles % 2 != 0) found.push_back("an unpaired double quote");
  const std::vector<std::string> parts = KeyParts(key);
  for (const TKeyTerm& term : kKeyTerms) {
    bool named = false;
    for (const std::string& part : parts) named = named || part == term.keyPart;
    if (named && text.find(term.ruledOut) != std::u16string::npos)
      found.push_back(std::string("a '") + term.keyPart + "' key rendered as " +
                      VKUtf16ToUtf8(term.ruledOut));
  }
  return found;
}

// A row of a rule table: the number of findings, each named when it differs.
void ExpectFindings(const char16_t* text, const std::vector<std::string>& found,
                    std::size_t expected) {
  std::string all;
  for (const std::string& f : found) all += f + "; ";
  EXPECT_EQ(found.size(), expected) << VKUtf16ToUtf8(text) << ": " << all;
}

// A row of a rule table whose checker reads the text alone.
struct TTextCase {
  const char16_t* text;
  std::size_t findings;
};

TEST(CatalogueTerms, GlossaryHasANotColumn) {
  const std::vector<std::u16string> terms = GlossaryNotTerms();
  EXPECT_GE(terms.size(), 10u) << VK_GLOSSARY_PATH;
  // A phrase is matched word by word, so its words stand one blank apart.
  for (const std::u16string& term : terms)
    EXPECT_EQ(term.find(u"  "), std::u16string::npos) << VKUtf16ToUtf8(term.c_str());
}

TEST(CatalogueTerms, EveryWrittenTextKeepsTheGlossary) {
  const std::vector<std::u16string> notTerms = GlossaryNotTerms();
  ASSERT_FALSE(notTerms.empty());
  ForEachWrittenText(
      [&](const std::string& name, std::int32_t i, const std::string& key, const char16_t* text) {
        for (const std::string& finding : Findings(text, notTerms)) {
          ADD_FAILURE() << name << " " << i << " " << key << ": " << finding << "\n  "
                        << VKUtf16ToUtf8(text);
        }
      });
}

TEST(CatalogueTerms, EveryWrittenTextKeepsTheHouseStyle) {
  const std::map<std::string, TCatalogueWays> ways = CatalogueWays();
  ForEachWrittenText(
      [&](const std::string& name, std::int32_t i, const std::string& key, const char16_t* text) {
        const auto way = ways.find(name);
        const TCatalogueWays own = way == ways.end() ? TCatalogueWays{} : way->second;
        for (const std::string& finding :
             StyleFindings(key, WithoutDescribedQuotes(name, i, text), own)) {
          ADD_FAILURE() << name << " " << i << " " << key << ": " << finding << "\n  "
                        << VKUtf16ToUtf8(text);
        }
      });
}

TEST(CatalogueTerms, HouseStyleRules) {
  struct TCase {
    const char* key;
    const char16_t* text;
    TCatalogueWays ways;
    std::size_t findings;
  };
  // The ways of a catalogue that quotes in single quotes and asks without
  // "bitte", of one that puts values and placeholders in double quotes, of
  // one that puts only values in them, and of one that asks with "bitte".
  const TCatalogueWays single{false, false, false};
  const TCatalogueWays doubly{true, true, false};
  const TCatalogueWays values{false, true, false};
  const TCatalogueWays bitte{false, false, true};
  const TCase cases[] = {
      {"k", u"Wählen Sie den Haltepunkt oder Ablaufverfolgungspunkt aus.", single, 1},
      {"k", u"Wählen Sie den Haltepunkt oder den Ablaufverfolgungspunkt aus.", single, 0},
      {"k", u"Eine XML- oder JSON-Datei fehlt, ein Element oder Attribut auch.", single, 1},
      {"k", u"Die Datei '{path}' oder ein Ordner fehlt.", single, 0},
      {"k", u"Die Datei wurde nicht gefunden!", single, 1},
      {"k", u"Der Operator != und <!DOCTYPE> und <![CDATA[ sind zulässig.", single, 0},
      {"k", u"Das Wort 'Achtung!' steht in Anführungszeichen.", single, 0},
      {"k", u"Die Datei \"{path}\" fehlt.", single, 1},
      {"k", u"Die Datei \"{path}\" fehlt.", doubly, 0},
      {"k", u"Öffnen Sie <a href=\"{path}\">die Hilfe</a>.", single, 0},
      {"Redo", u"Wiederholen", single, 1},
      {"Redo", u"Wiederherstellen", single, 0},
      {"MsgBtnRetry", u"&Wiederholen", single, 0},
      {"k", u"Es fehlt eine Berechtigung (Benutzer='{user}').", single, 1},
      {"k", u"In einem Dokument mit standalone='yes' fehlt {name}.", single, 0},
      {"k", u"Die Summe ist negativ ({balanceFrom}={value}).", single, 1},
      {"k", u"Die Datei '{path}' hat die Kodierung '{encoding}'.", single, 1},
      {"k", u"Die Datei '{path}' hat die Kodierung {encoding}.", single, 0},
      {"k", u"Der Arc verweist auf {resource}, das kein Konzept ist.", single, 1},
      {"k", u"Der Arc verweist nicht auf ein Konzept, sondern auf {resource}.", single, 0},
      {"k", u"\"Die Datei fehlt.", single, 1},
      {"k", u"Die Anzahl Zeilen und die Höchstanzahl Spalten.", single, 2},
      {"k", u"Die Anzahl der Zeilen und die XML- und JSON-Anzahl.", single, 0},
      {"k", u"Das Element fehlt: Sie ist ungültig.", single, 1},
      {"k", u"Maximale Feldlänge und die maximale VARCHAR-Länge.", single, 2},
      {"k", u"Die Höchstlänge des Felds und die maximale Tiefe.", single, 0},
      {"k", u"Prüfen Sie die Datei: Sie können sie später laden.", single, 0},
      // The du-form, once a text.
      {"k", u"Du kannst die Datei später laden.", single, 1},
      {"k", u"Prüfe dein Konto und die Einstellungen, die dich betreffen.", single, 1},
      {"k", u"Die Datei wird euch gezeigt. Dir fehlt nichts.", single, 1},
      {"k", u"Das Verzeichnis 'dir' und der Ordner {dir} fehlen.", single, 0},
      // "bitte" only where the quoted texts ask with it.
      {"k", u"Geben Sie bitte einen Namen ein.", single, 1},
      {"k", u"Bitte geben Sie einen Namen ein.", single, 1},
      {"k", u"Geben Sie bitte einen Namen ein.", bitte, 0},
      {"k", u"Geben Sie einen Namen ein.", single, 0},
      // "Sie" after a singular verb that opens a clause.
      {"k", u"Prüft Sie die Datei.", single, 1},
      {"k", u"Die Datei fehlt. Kann Sie neu geladen werden? Ist Sie leer?", single, 2},
      {"k", u"Damit Sie die Datei laden können, prüfen Sie den Pfad. Können Sie ihn öffnen?",
       single, 0},
      {"k", u"Das Programm wird Sie benachrichtigen.", single, 0},
      // A single quote that lost its partner beside a placeholder.
      {"k", u"Die Datei '{path} wurde nicht gefunden.", single, 1},
      {"k", u"Die Datei {path}' wurde nicht gefunden.", single, 1},
      {"k", u"Die Datei '{path}' und der Ordner '{folder} fehlen.", single, 1},
      {"k", u"Die Datei '{path} und der Ordner '{folder}' fehlen.", single, 1},
      {"k", u"Rufen Sie '{pkgmgr} install {id}' auf, wie '%1/%2' es zeigt; das geht's.", single, 0},
      // A value in double quotes.
      {"k", u"Der Wert \"yes\" ist ungültig.", single, 1},
      {"k", u"Der Wert \"yes\" ist ungültig.", values, 0},
      {"k", u"Die Datei \"{path}\" fehlt.", values, 1},
      {"k", u"Mit minOccurs=\"1\" und dem Filter \\{ \"status\": \"aktiv\" \\}.", single, 0},
      // A keyword in parentheses spelled as its key spells it.
      {"DriverID", u"Treiber-ID (DriverId)", single, 1},
      {"ReadOnly", u"Schreibgeschützt (readonly)", single, 1},
      {"DriverID", u"Treiber-ID (DriverID)", single, 0},
      {"Dsn", u"Datenquellenname (DSN)", single, 0},
      {"ReplicationServerName", u"Name des Replikationsservers (Replication server name)", single,
       0},
      {"JetOLEDB_PageTimeout", u"Seiten-Timeout (Jet OLEDB:Page Timeout)", single, 0},
      // Two placeholders after one noun.
      {"k", u"Die Komponente {component_type} {name} fehlt.", single, 1},
      {"k",
       u"Die Komponente vom Typ {type} mit dem Namen {name}, erstellt mit {product} {version}.",
       single, 0},
      // An arc's target and a setting's bound.
      {"k", u"Der Arc 'element-label' {arc} führt zu {to}.", single, 1},
      {"k", u"Das Attribut des Präsentations-Arcs führt zur Ressource {resource}.", single, 1},
      {"k", u"Der Arc {arc} verweist auf {to}; der Ausdruck führt zu einem Zyklus.", single, 0},
      {"k", u"Das Timeout übersteigt das maximale in ODBC zulässige Timeout.", single, 1},
      {"k", u"Es überschreitet den in ODBC zulässigen Höchstwert. Die maximale Tiefe bleibt.",
       single, 0},
  };
  for (const TCase& c : cases)
    ExpectFindings(c.text, StyleFindings(c.key, c.text, c.ways), c.findings);
}

// The quotation marks that a description gives its texts stand in them, so
// that the table stays true.
TEST(CatalogueTerms, DescribedQuotesStandInTheirTexts) {
  for (const TDescribedQuotes& described : kDescribedQuotes) {
    std::size_t c = 0;
    while (c < kCatalogueTotal &&
           VKUtf16ToUtf8(kCatalogueSources[c].name) != described.texts.catalogue)
      ++c;
    ASSERT_LT(c, kCatalogueTotal) << described.texts.catalogue;
    for (std::int32_t i = described.texts.first; i <= described.texts.last; ++i) {
      ASSERT_LT(i, kCatalogueSources[c].count) << described.texts.catalogue;
      const std::u16string text = kCatalogueSources[c].texts[i];
      const auto marks = std::count(text.begin(), text.end(), u'"');
      EXPECT_TRUE(!text.empty() && text[0] == u'"')
          << described.texts.catalogue << " " << i << ": " << VKUtf16ToUtf8(text.c_str());
      if (described.closed)
        EXPECT_TRUE(text.size() > 1 && text.back() == u'"' && marks == 2)
            << described.texts.catalogue << " " << i << ": " << VKUtf16ToUtf8(text.c_str());
      else
        EXPECT_EQ(marks, 1) << described.texts.catalogue << " " << i << ": "
                            << VKUtf16ToUtf8(text.c_str());
    }
  }
}

// The terms that the glossary settles, read from its own "not" column.
TEST(CatalogueTerms, GlossaryRulesOutTheSettledTerms) {
  const std::vector<std::u16string> notTerms = GlossaryNotTerms();
  const TTextCase cases[] = {
      {u"Das Timeout wurde an das von ODBC verwendete Maximum angepasst.", 1},
      {u"Das Startdatum liegt nach dem Enddatum.", 1},
      {u"Das Anfangsdatum liegt nach dem Enddatum, der Wert über dem Höchstwert.", 0},
  };
  for (const TTextCase& c : cases) ExpectFindings(c.text, Findings(c.text, notTerms), c.findings);
}

// Labels, column titles, buttons and setting names are no sentences.
TEST(CatalogueTerms, NoLabelEndsWithAPeriod) {
  ForEachWrittenText([](const std::string& name, std::int32_t i, const std::string& key,
                        const char16_t* written) {
    if (!IsLabelKey(key)) return;
    const std::string text = VKUtf16ToUtf8(written);
    const std::size_t last = text.find_last_not_of(" \r\n");
    if (last != std::string::npos && text[last] == '.')
      ADD_FAILURE() << name << " " << i << " " << key << ": label ends with a period\n  " << text;
  });
}

TEST(CatalogueTerms, LabelKeys) {
  struct TCase {
    const char* key;
    bool label;
  };
  const TCase cases[] = {
      {"PersistentStructureStorageLabel", true},
      {"LabelFileBlob", true},
      {"label_upgrade_available", true},
      {"IDS_TEXTPARSER_WEFT_SPLIT_CONNECTOR_TITLE_OUTPUT", true},
      {"InvalidCertificateMsgBoxCaption", true},
      {"MsgBtnYesAll", true},
      {"CheckBoxMatchCase", true},
      {"UseRelativeObjectNamesCheckbox", true},
      {"DebuggerValuesTab_Context", true},
      {"WadlColMethod", true},
      {"OpenApiColumnID", true},
      {"ConditionKeyColumnName", true},
      {"AllowHostNameMismatch", true},
      {"useIndependentCounter", true},
      {"extensionConceptNoLabel", false},
      {"label_xml_lang_missing", false},
      {"labelArc_to_must_point_to_label", false},
      {"PreferredLabelNotFound", false},
      {"UseADONETForRetrievalLongdescription", false},
      {"InvalidCertificateMsgBoxHeader", false},
      {"FOXT0002_more_than_one_package_option", false},
      {"SettingsInvalidOption", false},
      {"ODBCDetermineOutOfOrderColumnAccess", false},
      {"CheckServerCert", false},
      {"TableSpace", false},
  };
  for (const TCase& c : cases) EXPECT_EQ(IsLabelKey(c.key), c.label) << c.key;
}

// The checker itself.
TEST(CatalogueTerms, CheckerRules) {
  const std::vector<std::u16string> notTerms = {u"Kindelement", u"Summation-Item-Arc", u"KI",
                                                u"geschwungene Klammer", u"mit Escape versehen"};
  const TTextCase cases[] = {
      {u"Die Request-Struktur fehlt.", 1},
      {u"Der Response ist leer, die Requests auch.", 2},
      {u"Das Element 'Request' fehlt.", 0},
      {u"Der Wert \"Pattern\" und „Identifier“ sind Namen.", 0},
      {u"Die Eigenschaft {Pattern} fehlt.", 0},
      {u"Die Facette xs:pattern ist leer.", 1},
      {u"Das Kindelement {name} fehlt, wie alle Kindelemente.", 2},
      {u"Des Summation-Item-Arcs Ziel.", 1},
      {u"Der Arc 'summation-item' fehlt.", 0},
      {u"Das KI-Modell und die KIRCHE.", 1},
      {u"Der OLE DB-Provider und das XML Schema-Dokument.", 2},
      {u"Der OLE-DB-Provider liest XML Schema.", 0},
      {u"Der Bericht MUSS Inline-XBRL-Auszeichnungen enthalten.", 0},
      {u"Die pattern-Facette und die Modellgruppe all-Gruppe.", 2},
      {u"Die Facette 'pattern' der x-Achse im iXBRL-Dokument ist namespace-sensitiv.", 0},
      {u"Die Datei geht's nicht 'Pattern' an.", 0},
      {u"Das Element appinfo fehlt, das Element 'appinfo' nicht.", 1},
      {u"Der Wert ist vom Typ xs:double, das Attribut targetNamespace fehlt.", 2},
      {u"Die Facette pattern und die Modellgruppe 'all' des Elements {name}.", 1},
      {u"Das Element ist leer, der Typ nicht bekannt, die Option fixed gesetzt.", 1},
      {u"Die Funktion 'fn:concat' erwartet ein Argument vom Typ 'xs:string'.", 0},
      {u"Eine nicht mit Escape versehene geschwungene Klammer.", 2},
      {u"Zwei geschwungenen Klammern, eine 'geschwungene Klammer' und die geschweifte Klammer.", 1},
      {u"Mit Escape wird nichts versehen.", 0},
      {u"Das {context}-Element und das '{name}'-Paket fehlen.", 2},
      {u"Das Element {context} fehlt, es kommt {count}-mal vor.", 0},
      {u"Ein {a}- oder {b}-Element, ein Nicht-{type}-Wert und eine %1-Datei.", 4},
      {u"Das Muster \\{base\\}-\\{date\\} und der Bereich {from}-{to}.", 0},
      {u"Gebietsschema-ID (Locale Identifier)", 0},
      {u"Die Anforderung (Request) fehlt.", 1},
  };
  for (const TTextCase& c : cases) ExpectFindings(c.text, Findings(c.text, notTerms), c.findings);
}

// No written text is English prose; the texts a catalogue keeps in English
// are English prose by the same rules, so that the list stays true.
TEST(CatalogueTerms, EveryWrittenTextIsGerman) {
  const std::vector<std::u16string> kept = GlossaryKeptTerms();
  int english = 0;
  ForEachWrittenText(
      [&](const std::string& name, std::int32_t i, const std::string& key, const char16_t* text) {
        const std::vector<std::string> found = EnglishProse(text, kept);
        if (IsEnglishByDescription(name, i)) {
          ++english;
          EXPECT_FALSE(found.empty()) << name << " " << i << " is kept in English, but reads as "
                                      << "German: " << VKUtf16ToUtf8(text);
          return;
        }
        for (const std::string& finding : found) {
          ADD_FAILURE() << name << " " << i << " " << key << ": " << finding << "\n  "
                        << VKUtf16ToUtf8(text);
        }
      });
  int listed = 0;
  for (const TTextRange& range : kEnglishTexts) listed += range.last - range.first + 1;
  EXPECT_EQ(english, listed) << "a text kept in English is no longer in its catalogue";
}

TEST(CatalogueTerms, EnglishProseRules) {
  const std::vector<std::u16string> kept = {u"Out of the Box"};
  const TTextCase cases[] = {
      {u"Error in WADL file: resource '{path}' not found.", 1},
      {u"Die Resource '{path}' wurde nicht found.", 1},
      {u"Die Datei konnte nicht loaded werden, sie ist corrupted.", 2},
      {u"This is not allowed.", 1},
      {u"The value of the field.", 1},
      {u"Der Wert wurde nicht gefunden.", 0},
      // German words that English has too.
      {u"Die Datei ist in einem Ordner, man hat also die Wahl, so war es.", 0},
      {u"Will man das, ist es fast ein Kind an der Hand: See, Arm, Gift, hell und bald rot.", 0},
      {u"In der Not ist es nicht found gewesen.", 0},
      // Quoted parts, placeholders and keywords in parentheses are names.
      {u"Die Option 'is not null' und \"the end\" fehlen in {the_name}.", 0},
      {u"Nach Möglichkeit kennzeichnen (Tag with column collation when possible)", 0},
      {u"Der Wert wurde 'found'.", 0},
      // One function word is no prose; a kept term of the glossary is none.
      {u"Die Prozedur for ist leer.", 0},
      {u"Die Lösung ist Out of the Box verfügbar.", 0},
      {u"Die Lösung ist out of the box verfügbar.", 1},
  };
  for (const TTextCase& c : cases) ExpectFindings(c.text, EnglishProse(c.text, kept), c.findings);
}

}  // namespace
