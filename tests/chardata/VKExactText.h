// VKExactText.h - test texts in heap blocks of exactly their size.
//
// The block holds the bytes and the terminator and nothing else, so under
// AddressSanitizer a read past the terminator or before the first byte is
// reported as a heap overflow instead of passing unseen.
#ifndef VK_TESTS_CHARDATA_VKEXACTTEXT_H
#define VK_TESTS_CHARDATA_VKEXACTTEXT_H
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

class VKExactText {
 public:
  // bytes must hold no zero byte; the terminator is added. extra adds room
  // after the terminator, for mappers that may grow the text.
  explicit VKExactText(std::string_view bytes, std::size_t extra = 0)
      : size_(bytes.size() + 1 + extra), block_(new char[size_]) {
    std::memcpy(block_.get(), bytes.data(), bytes.size());
    std::memset(block_.get() + bytes.size(), 0, 1 + extra);
  }

  char* get() const { return block_.get(); }
  char* end() const { return block_.get() + std::strlen(block_.get()); }
  std::size_t size() const { return size_; }  // bytes of the block
  std::string str() const { return block_.get(); }

 private:
  std::size_t size_;
  std::unique_ptr<char[]> block_;
};

// Shows bytes as hex in failure messages.
inline std::string Hex(std::string_view bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    if (!out.empty()) out += ' ';
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

#endif  // VK_TESTS_CHARDATA_VKEXACTTEXT_H
