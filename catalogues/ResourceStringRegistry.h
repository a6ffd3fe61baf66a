// ResourceStringRegistry.h - the one registry that links every catalogue record.
//
// A function-local static, built on first use (inside the first record's
// construction, so it is destroyed after every record). Records link
// themselves at the head as they are built, so the list runs in reverse
// registration order. Inserting and unlinking take no lock: they happen only
// while the library loads and unloads. The language, the texts by id and the
// maps are guarded by the recursive mutex.
#ifndef VK_CATALOGUES_RESOURCESTRINGREGISTRY_H
#define VK_CATALOGUES_RESOURCESTRINGREGISTRY_H
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "catalogues/ResourceStringLibrary.h"
#include "string/VKString.h"

// Orders strings by their text, unit by unit.
struct TWideStringLess {
  bool operator()(const VKWideString& a, const VKWideString& b) const noexcept {
    return TWideTextLess{}(a.GetText(), b.GetText());
  }
};

// Callbacks that let the host initialise and release a string cell of ours.
// Nothing in the library calls them.
struct TStringHooks {
  std::uint32_t reserved;
  void* (*initCell)(void* cell);
  void* (*initCellAgain)(void* cell);
  void* (*releaseCell)(void* cell);
  void* (*releaseCellAgain)(void* cell);
  void (*nothing)();
};

using TTextsById = std::map<std::uint32_t, VKWideString>;

struct ResourceStringRegistry {
  ResourceStringRegistry();
  ResourceStringRegistry(const ResourceStringRegistry&) = delete;
  ResourceStringRegistry& operator=(const ResourceStringRegistry&) = delete;

  std::recursive_mutex mutex;
  TStringHooks stringHooks;
  ResourceStringLibrary* head;
  std::atomic<std::int32_t> languageIndex;  // into LanguageCodes; 6: none of them
  VKWideString languageName;
  TTextsById textsById;
  std::map<VKWideString, std::map<VKWideString, TTextsById, TWideStringLess>, TWideStringLess>
      nestedTexts;  // kept for the host's layout; the library never fills it
  std::shared_ptr<void> sharedSlots[6];
  VKWideString spareText;
};

inline constexpr const VKWChar* LanguageCodes[6] = {u"en", u"de", u"ja", u"zh", u"es", u"fr"};

ResourceStringRegistry& GetResourceStringRegistry();
void RegisterResourceStringLibrary(ResourceStringLibrary* record);
void UnregisterResourceStringLibrary(ResourceStringLibrary* record) noexcept;

#endif
