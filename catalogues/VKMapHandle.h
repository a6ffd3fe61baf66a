// VKMapHandle.h - a standard ordered map behind a two-word handle.
//
// The catalogue record's layout is read by the host, and it gives each map
// two words: a pointer and a size. A std::map itself is larger, so the record
// holds this handle and the map lives on the heap. The handle is created with
// an empty map (which can throw std::bad_alloc) and keeps the size beside the
// pointer, so a reader of the record sees the entry count without following
// the pointer.
#ifndef VK_CATALOGUES_VKMAPHANDLE_H
#define VK_CATALOGUES_VKMAPHANDLE_H
#include <cstdint>

template <class TMap>
class VKMapHandle {
 public:
  VKMapHandle() : m_map(new TMap), m_size(0) {}
  VKMapHandle(const VKMapHandle&) = delete;
  VKMapHandle& operator=(const VKMapHandle&) = delete;
  ~VKMapHandle() { delete m_map; }

  const TMap& Map() const noexcept { return *m_map; }
  std::uint32_t Size() const noexcept { return m_size; }

  // Stores `value` under `key`; a key already present takes the new value.
  template <class TKey, class TValue>
  void Assign(const TKey& key, const TValue& value) {
    m_map->insert_or_assign(key, value);
    m_size = static_cast<std::uint32_t>(m_map->size());
  }

 private:
  TMap* m_map;
  std::uint32_t m_size;
};

#endif
