// ResourceStringServices.h - the registry's operations beyond linking records.
//
// Finding a record by name, the current language, texts kept by numeric id,
// and the maps from key to index that a record builds on demand. They are
// for the library's own users; the export does not hand them out.
//
// The find operations and GetLanguageIndex take no lock: the list does not
// change while the library is loaded. Everything else holds the registry's
// recursive mutex while it reads or changes state, so a record's lookup
// functions may call back into the registry from inside a map build.
#ifndef VK_CATALOGUES_RESOURCESTRINGSERVICES_H
#define VK_CATALOGUES_RESOURCESTRINGSERVICES_H
#include <cstdint>

#include "catalogues/ResourceStringLibrary.h"
#include "chardata/VKChar.h"
#include "string/VKString.h"

// The index GetLanguageIndex gives for a code outside LanguageCodes.
inline constexpr std::int32_t kOtherLanguage = 6;

// The first record from the head of the list (or from `record`, which itself
// counts) whose name equals `name` unit for unit; case matters. Null when
// the name or the start is null, or nothing matches.
ResourceStringLibrary* FindResourceStringLibrary(const VKWChar* name) noexcept;
ResourceStringLibrary* FindResourceStringLibraryFrom(ResourceStringLibrary* record,
                                                     const VKWChar* name) noexcept;

// The index of the whole code in LanguageCodes, compared without case by the
// library's one case folding (VKWideCompareNoCase, the same whatever the
// locale: "DE" and "De" are "de"); kOtherLanguage for any other code, the
// empty one and null. Touches no registry state.
std::int32_t GetLanguageIndex(const VKWChar* code) noexcept;

// Makes `code` the current language, kept as given; a code outside the six
// is kept all the same, with the index kOtherLanguage. A null or empty code
// changes nothing.
void SetResourceStringLanguage(const VKWChar* code);
// The current language, lower-cased when asked; "en" until one is set.
VKWideString GetResourceStringLanguage(bool lowerCase);

// A copy of the text kept under `id`, lower-cased when asked (the kept text
// stays as it was); empty when none is kept.
VKWideString GetResourceStringById(bool lowerCase, std::uint32_t id);
// Keeps a copy of `text` under `id`, replacing an earlier one; a null or
// empty text removes the id instead.
void SetResourceStringById(const VKWChar* text, std::uint32_t id);

// Fill the record's keyIndex, or its secondKeyIndex and pairIndex, once;
// nothing for a null record. A caller that then reads the record's flag as
// true (an acquire load) may read those maps without the mutex: they are
// complete before the flag is set and never change afterwards.
void BuildKeyIndex(ResourceStringLibrary* record);
void BuildSecondaryIndex(ResourceStringLibrary* record);

#endif
