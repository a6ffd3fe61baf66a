// VKMapHandle.h - a standard ordered map behind a two-word handle.
//
// The catalogue record's layout is read by the host, and it gives each map
// two words: a pointer and a size. A std::map itself is larger, so the record
// holds this handle and the map lives on the heap. The size is kept beside
// the pointer, so a reader of the record sees the entry count without
// following the pointer.
//
// A handle takes no block until its first entry: every record is built while
// the library loads, and most of its maps stay empty for good (the two
// secondary maps always do in this library), so building a record allocates
// nothing. Until then its pointer is that of one shared empty map, which
// nothing writes: a reader of the record never meets a null map.
#ifndef VK_CATALOGUES_VKMAPHANDLE_H
#define VK_CATALOGUES_VKMAPHANDLE_H
#include <cstdint>

template <class TMap>
class VKMapHandle {
 public:
  VKMapHandle() noexcept : m_map(EmptyMap()), m_size(0) {}
  VKMapHandle(const VKMapHandle&) = delete;
  VKMapHandle& operator=(const VKMapHandle&) = delete;
  ~VKMapHandle() {
    if (m_map != EmptyMap()) delete m_map;
  }

  const TMap& Map() const noexcept { return *m_map; }
  std::uint32_t Size() const noexcept { return m_size; }

  // Stores `value` under `key`; a key already present takes the new value.
  // The first entry creates the map (which can throw std::bad_alloc).
  template <class TKey, class TValue>
  void Assign(const TKey& key, const TValue& value) {
    if (m_map == EmptyMap()) m_map = new TMap;
    m_map->insert_or_assign(key, value);
    m_size = static_cast<std::uint32_t>(m_map->size());
  }

 private:
  // Handed out as const only; the handle writes through m_map only after
  // replacing it with a map of its own.
  static TMap* EmptyMap() noexcept {
    static const TMap empty;
    return const_cast<TMap*>(&empty);
  }

  TMap* m_map;
  std::uint32_t m_size;
};

#endif
