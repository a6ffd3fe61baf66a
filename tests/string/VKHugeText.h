// VKHugeText.h - a read-only text of 2^31 + 16 units (or another count
// past 2^31) that costs two chunks of memory.
//
// A string length is an int, so a text of 2^31 units or more must be
// refused, not narrowed. Such a text would take gigabytes to write; this
// one maps the same chunk of 2^20 'a' units over and over into one reserved
// range of address space, and a last chunk that holds the units left over
// and the terminator. Every read of it goes to the same few pages. A count
// of 2^32 + 5 narrowed to 32 bits reads as 5, one of 2^31 + 7 as negative.
#ifndef VK_TESTS_STRING_VKHUGETEXT_H
#define VK_TESTS_STRING_VKHUGETEXT_H
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <vector>

template <class Unit, std::int64_t kTextUnits = (std::int64_t{1} << 31) + 16>
class VKHugeText {
 public:
  static constexpr std::int64_t kUnits = kTextUnits;

  VKHugeText() {
    const int fd = memfd_create("vk-huge-text", 0);
    if (fd < 0) return;
    std::vector<Unit> chunk(kChunkUnits, Unit{'a'});
    // The second chunk: the units left over and the terminator, zeros after.
    std::vector<Unit> last(kChunkUnits, Unit{0});
    for (std::int64_t i = 0; i < kLastUnits; ++i) last[static_cast<std::size_t>(i)] = Unit{'a'};
    const bool written = WriteAll(fd, chunk.data()) && WriteAll(fd, last.data());
    void* range = written ? mmap(nullptr, kMappedBytes, PROT_NONE,
                                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)
                          : MAP_FAILED;
    if (range != MAP_FAILED) {
      m_range = static_cast<unsigned char*>(range);
      bool mapped = true;
      for (std::int64_t i = 0; i <= kFullChunks && mapped; ++i) {
        const off_t offset = i < kFullChunks ? 0 : static_cast<off_t>(kChunkBytes);
        mapped = mmap(m_range + i * kChunkBytes, kChunkBytes, PROT_READ, MAP_SHARED | MAP_FIXED, fd,
                      offset) != MAP_FAILED;
      }
      if (!mapped) {
        munmap(m_range, kMappedBytes);
        m_range = nullptr;
      }
    }
    close(fd);
  }
  ~VKHugeText() {
    if (m_range != nullptr) munmap(m_range, kMappedBytes);
  }
  VKHugeText(const VKHugeText&) = delete;
  VKHugeText& operator=(const VKHugeText&) = delete;

  // The text, or null when the address space or the mappings were refused.
  const Unit* Get() const noexcept { return reinterpret_cast<const Unit*>(m_range); }

 private:
  static constexpr std::int64_t kChunkUnits = std::int64_t{1} << 20;
  static constexpr std::int64_t kChunkBytes = kChunkUnits * static_cast<std::int64_t>(sizeof(Unit));
  static constexpr std::int64_t kFullChunks = kTextUnits / kChunkUnits;
  static constexpr std::int64_t kLastUnits = kTextUnits % kChunkUnits;
  static constexpr std::size_t kMappedBytes =
      static_cast<std::size_t>((kFullChunks + 1) * kChunkBytes);

  static bool WriteAll(int fd, const Unit* units) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(units);
    std::int64_t done = 0;
    while (done < kChunkBytes) {
      const ssize_t n = write(fd, bytes + done, static_cast<std::size_t>(kChunkBytes - done));
      if (n <= 0) return false;
      done += n;
    }
    return true;
  }

  unsigned char* m_range = nullptr;
};

#define VK_SKIP_WITHOUT_HUGE_TEXT(huge)                                        \
  do {                                                                         \
    if ((huge).Get() == nullptr)                                               \
      GTEST_SKIP() << "no address space for a text past 2^31 units was given"; \
  } while (0)

#endif
