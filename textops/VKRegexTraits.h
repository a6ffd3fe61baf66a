// VKRegexTraits.h - the collation traits the regex forms are compiled with, and the
// iterator that matches UTF-16 units where they lie.
#ifndef VK_TEXTOPS_VKREGEXTRAITS_H
#define VK_TEXTOPS_VKREGEXTRAITS_H
#include <compare>
#include <cstddef>
#include <iterator>
#include <locale>
#include <regex>
#include <string>

namespace vk_regex {

namespace rc = std::regex_constants;

// The standard traits, but for the primary collation key of a character
// in the classic locale. The compiled bracket expressions ask for that key
// of every character they test that their sets do not already hold: for
// each of the 256 bytes when one is compiled, for each unit read when one
// matches UTF-16. The standard form builds it through a vector and the
// collate facet's transform, two allocations a call; in the classic locale
// that transform is the identity, so the key is the character lowered by
// the ctype facet, as the standard form lowers it.
template <class Char>
class TTraits : public std::regex_traits<Char> {
  using Base = std::regex_traits<Char>;

 public:
  using typename Base::locale_type;
  using typename Base::string_type;

  TTraits() { Learn(); }

  locale_type imbue(locale_type locale) {
    locale_type was = Base::imbue(locale);
    Learn();
    return was;
  }

  template <class Iter>
  string_type transform_primary(Iter first, Iter last) const {
    if (!m_classic) return Base::transform_primary(first, last);
    string_type key(first, last);
    m_ctype->tolower(key.data(), key.data() + key.size());
    return key;
  }

 private:
  void Learn() {
    const locale_type locale = this->getloc();
    m_classic = locale == std::locale::classic();
    m_ctype = &std::use_facet<std::ctype<Char>>(locale);
  }

  bool m_classic = false;
  const std::ctype<Char>* m_ctype = nullptr;
};

template <class Char>
using TRegex = std::basic_regex<Char, TTraits<Char>>;
template <class Char>
using TText = std::basic_string<Char>;

// The standard library's regular expressions have no char16_t form: this
// iterator reads UTF-16 units as wchar_t, unit for unit, so that the
// subject is matched where it lies instead of in a widened copy.
class TWideUnits {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = wchar_t;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = wchar_t;

  TWideUnits() noexcept = default;
  explicit TWideUnits(const char16_t* at) noexcept : m_at(at) {}

  wchar_t operator*() const noexcept { return static_cast<wchar_t>(*m_at); }
  wchar_t operator[](difference_type n) const noexcept { return static_cast<wchar_t>(m_at[n]); }
  TWideUnits& operator++() noexcept {
    ++m_at;
    return *this;
  }
  TWideUnits operator++(int) noexcept { return TWideUnits(m_at++); }
  TWideUnits& operator--() noexcept {
    --m_at;
    return *this;
  }
  TWideUnits operator--(int) noexcept { return TWideUnits(m_at--); }
  TWideUnits& operator+=(difference_type n) noexcept {
    m_at += n;
    return *this;
  }
  TWideUnits& operator-=(difference_type n) noexcept {
    m_at -= n;
    return *this;
  }
  TWideUnits operator+(difference_type n) const noexcept { return TWideUnits(m_at + n); }
  TWideUnits operator-(difference_type n) const noexcept { return TWideUnits(m_at - n); }
  difference_type operator-(TWideUnits other) const noexcept { return m_at - other.m_at; }
  bool operator==(const TWideUnits&) const noexcept = default;
  auto operator<=>(const TWideUnits&) const noexcept = default;

  [[nodiscard]] const char16_t* Base() const noexcept { return m_at; }

 private:
  const char16_t* m_at = nullptr;
};

// What the standard library matches a unit type as: its character type and
// the iterator over the subject.
template <class Unit>
struct TMatched {
  using Char = Unit;
  using Iter = const Unit*;
  static Iter In(const Unit* at) noexcept { return at; }
  static const Unit* Out(Iter at) noexcept { return at; }
};

template <>
struct TMatched<char16_t> {
  using Char = wchar_t;
  using Iter = TWideUnits;
  static Iter In(const char16_t* at) noexcept { return TWideUnits(at); }
  static const char16_t* Out(Iter at) noexcept { return at.Base(); }
};

}  // namespace vk_regex

#endif  // VK_TEXTOPS_VKREGEXTRAITS_H
