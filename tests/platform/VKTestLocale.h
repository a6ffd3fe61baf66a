// VKTestLocale.h - switches the C runtime's LC_CTYPE locale for one scope.
#ifndef VK_TESTS_PLATFORM_VKTESTLOCALE_H
#define VK_TESTS_PLATFORM_VKTESTLOCALE_H
#include <clocale>
#include <string>

// `active` is false when the locale is not installed; the old one is back
// at the end of the scope either way.
class TCtypeLocale {
 public:
  explicit TCtypeLocale(const char* name) : m_saved(std::setlocale(LC_CTYPE, nullptr)) {
    active = std::setlocale(LC_CTYPE, name) != nullptr;
  }
  ~TCtypeLocale() { std::setlocale(LC_CTYPE, m_saved.c_str()); }
  TCtypeLocale(const TCtypeLocale&) = delete;
  TCtypeLocale& operator=(const TCtypeLocale&) = delete;
  bool active = false;

 private:
  std::string m_saved;
};

#endif
