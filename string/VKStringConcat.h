// VKStringConcat.h - concatenation expressions: adding strings without
// building intermediate strings.
//
// `a + b + 42` makes a chain of pieces, each naming one operand and the
// number of characters it will render to. Nothing is copied or allocated
// until the expression is used: its consumer knows the total length, sizes
// its target once and renders every piece straight into it. A total beyond
// the largest string throws std::bad_array_new_length before anything is
// allocated.
//
// An expression is never stored: it is a temporary of the full expression
// that made it, and its pieces point at the operands and at pieces of the
// records to their left, which die at the end of that full expression.
// `auto e = a + b + c;` keeps pointers to dead temporaries (`a + b`), as
// does an expression kept beyond a string operand; the left operand and the
// string operands are marked VK_LIFETIME_BOUND so that Clang says so.
//
// Operands: strings of the expression's width, zero-terminated texts (null
// gives nothing), characters and code points, `float` (printed as "%10.2f"),
// signed and unsigned integers (decimal), and VKHexValue (hexadecimal,
// "0x" and upper-case digits).
#ifndef VK_STRING_VKSTRINGCONCAT_H
#define VK_STRING_VKSTRINGCONCAT_H
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "chardata/VKChar.h"
#include "string/VKString.h"

// Marks a parameter whose object must outlive the result (Clang's
// lifetimebound: a result kept beyond that object is diagnosed).
#if defined(__clang__)
#define VK_LIFETIME_BOUND [[clang::lifetimebound]]
#else
#define VK_LIFETIME_BOUND
#endif

// A 32-bit value to be shown in hexadecimal, in an expression or assigned.
struct VKHexValue {
  std::uint32_t value;
};

// A float widened to double as "%10.2f" (at least ten characters, two
// decimals), the one form in which strings show single-precision values.
// Returns the length of the text written into buffer.
int VKFormatFixed2(char (&buffer)[100], float value) noexcept;

// One operand of an expression.
struct VKStringConcatPiece {
  enum : std::int32_t { kNone = 0, kText, kCodePoint, kFloat, kSigned, kUnsigned, kHex };

  std::int32_t length = 0;  // characters it renders to; 0 renders nothing
  // Chaining links the piece to its right neighbour after the piece was made,
  // through records that are const to the expression.
  mutable const VKStringConcatPiece* next = nullptr;
  std::int32_t kind = kNone;
  union {
    const void* text;
    std::uint32_t codePoint;  // one UTF-16 unit in the wide form
    float real;
    std::int64_t integer;
    std::uint64_t natural;
    std::uint32_t hex;
  } value{nullptr};
};

// Pieces of one width: the lengths are that width's characters.
template <class CharT>
struct VKConcatPieces {
  static VKStringConcatPiece Text(const CharT* text, std::int64_t length) noexcept;
  static VKStringConcatPiece Text(const CharT* text) noexcept;  // zero-terminated
  // A code point (UTF-8 form) or one unit (UTF-16 form). One that UTF-8 cannot
  // carry, and 0, render nothing.
  static VKStringConcatPiece CodePoint(std::uint32_t codePoint) noexcept;
  static VKStringConcatPiece Real(float value) noexcept;
  static VKStringConcatPiece Signed(std::int64_t value) noexcept;
  static VKStringConcatPiece Unsigned(std::uint64_t value) noexcept;
  static VKStringConcatPiece Hex(std::uint32_t value) noexcept;
};

template <class CharT>
class VKStringConcat {
 public:
  using TResult = std::conditional_t<std::is_same_v<CharT, char>, VKUtf8String, VKWideString>;

  VKStringConcat(const VKStringConcatPiece& first, const VKStringConcatPiece& second) noexcept
      : head(&this->first), tail(&this->second), first(first), second(second) {
    this->first.next = &this->second;
  }
  // Extends `left`'s chain by one piece, which lives in this record.
  VKStringConcat(const VKStringConcat& left VK_LIFETIME_BOUND,
                 const VKStringConcatPiece& piece) noexcept
      : head(left.head), tail(&second), second(piece) {
    left.tail->next = &second;
  }
  // The pieces point into this record: it is built in place and never moved.
  VKStringConcat(VKStringConcat&&) = delete;
  VKStringConcat& operator=(const VKStringConcat&) = delete;

  // Renders the chain into `destination` (room for the total and a
  // terminator) and terminates it.
  static void _Render(CharT* destination, const VKStringConcatPiece* head) noexcept;
  // The total the chain renders to; a total beyond the largest string
  // throws std::bad_array_new_length.
  static int _SumLengths(const VKStringConcatPiece* head);
  // Renders the expression into `result` unless it is rendered already.
  void Flatten() const;
  bool _IsRendered() const noexcept { return !result._IsNullText(); }
  // Renders into `result`: the step of Flatten and of the alias guard.
  void _RenderIntoResult(int total) const;

  const VKStringConcatPiece* head;
  const VKStringConcatPiece* tail;
  VKStringConcatPiece first;
  VKStringConcatPiece second;
  mutable TResult result;  // the shared empty text until rendered
};

// Guards a write of an expression into a string that one of its text pieces
// points into: the expression is then rendered into its cache first, so the
// target's storage can be replaced while the text is still needed.
template <class CharT>
class VKConcatAliasGuard {
 public:
  // `target` null: no check.
  template <class TWidth, class TStorage>
  VKConcatAliasGuard(const VKStringConcat<CharT>& expression,
                     const VKString<TWidth, TStorage>* target)
      : m_expression(&expression) {
    if (target == nullptr || expression._IsRendered()) return;
    // A borrowed text survives the write: it is copied, never freed.
    if (!target->_OwnsText()) return;
    _RenderIfAliased(target->GetText(), target->GetText() + target->_Capacity());
  }
  VKConcatAliasGuard(const VKStringConcat<CharT>& expression, std::nullptr_t) noexcept
      : m_expression(&expression) {}
  int GetLength() const;
  void CopyTo(CharT* destination) const noexcept;

 private:
  void _RenderIfAliased(const CharT* begin, const CharT* last) const;
  const VKStringConcat<CharT>* m_expression;
};

extern template class VKStringConcat<char>;
extern template class VKStringConcat<VKWChar>;
extern template class VKConcatAliasGuard<char>;
extern template class VKConcatAliasGuard<VKWChar>;
extern template struct VKConcatPieces<char>;
extern template struct VKConcatPieces<VKWChar>;

// Operands, turned into pieces of the width CharT.
template <class CharT, class TWidth, class TStorage>
requires std::is_same_v<typename TWidth::Unit, CharT> VKStringConcatPiece
VKConcatPiece(const VKString<TWidth, TStorage>& s)
noexcept { return VKConcatPieces<CharT>::Text(s.GetText(), s.GetLength()); }
template <class CharT>
VKStringConcatPiece VKConcatPiece(const CharT* text) noexcept {
  return VKConcatPieces<CharT>::Text(text);
}
template <class CharT, class T>
requires(std::is_same_v<T, char> || std::is_same_v<T, VKWChar> ||
         (std::is_same_v<T, char32_t> && std::is_same_v<CharT, char>)) VKStringConcatPiece
    VKConcatPiece(T c)
noexcept {
  // A char is a character: bytes 0x80-0xFF are U+0080..U+00FF.
  if constexpr (std::is_same_v<T, char>) {
    return VKConcatPieces<CharT>::CodePoint(static_cast<unsigned char>(c));
  } else {
    return VKConcatPieces<CharT>::CodePoint(static_cast<std::uint32_t>(c));
  }
}
template <class CharT, std::same_as<float> T>
VKStringConcatPiece VKConcatPiece(T value) noexcept {
  return VKConcatPieces<CharT>::Real(value);
}
template <class CharT, std::signed_integral T>
requires(!std::is_same_v<T, char>) VKStringConcatPiece VKConcatPiece(T value)
noexcept { return VKConcatPieces<CharT>::Signed(value); }
template <class CharT, std::unsigned_integral T>
requires(!std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, VKWChar> &&
         !std::is_same_v<T, char32_t> && !std::is_same_v<T, char8_t>) VKStringConcatPiece
    VKConcatPiece(T value)
noexcept { return VKConcatPieces<CharT>::Unsigned(value); }
template <class CharT>
VKStringConcatPiece VKConcatPiece(VKHexValue value) noexcept {
  return VKConcatPieces<CharT>::Hex(value.value);
}

template <class T, class CharT>
concept VKConcatOperand = requires(const T& operand) {
  VKConcatPiece<CharT>(operand);
};

// A piece of a string operand points at its text; any other piece holds
// its value, so only string operands are lifetime-bound on the right.
template <class T>
inline constexpr bool kIsVKString = false;
template <class TWidth, class TStorage>
inline constexpr bool kIsVKString<VKString<TWidth, TStorage>> = true;

template <class TWidth, class TStorage, class T>
requires(VKConcatOperand<T, typename TWidth::Unit> &&
         !kIsVKString<T>) VKStringConcat<typename TWidth::Unit>
operator+(const VKString<TWidth, TStorage>& left VK_LIFETIME_BOUND, const T& right) {
  using CharT = typename TWidth::Unit;
  return VKStringConcat<CharT>(VKConcatPiece<CharT>(left), VKConcatPiece<CharT>(right));
}

template <class TWidth, class TStorage, class TOther>
VKStringConcat<typename TWidth::Unit> operator+(
    const VKString<TWidth, TStorage>& left VK_LIFETIME_BOUND,
    const VKString<TWidth, TOther>& right VK_LIFETIME_BOUND) {
  using CharT = typename TWidth::Unit;
  return VKStringConcat<CharT>(VKConcatPiece<CharT>(left), VKConcatPiece<CharT>(right));
}

template <class CharT, class T>
requires(VKConcatOperand<T, CharT> && !kIsVKString<T>) VKStringConcat<CharT>
operator+(const VKStringConcat<CharT>& left VK_LIFETIME_BOUND, const T& right) {
  return VKStringConcat<CharT>(left, VKConcatPiece<CharT>(right));
}

template <class TWidth, class TStorage>
VKStringConcat<typename TWidth::Unit> operator+(
    const VKStringConcat<typename TWidth::Unit>& left VK_LIFETIME_BOUND,
    const VKString<TWidth, TStorage>& right VK_LIFETIME_BOUND) {
  using CharT = typename TWidth::Unit;
  return VKStringConcat<CharT>(left, VKConcatPiece<CharT>(right));
}

// Equality of the owned kinds: the whole stored texts, zeros inside
// included, lengths first.
template <class TWidth>
bool operator==(const VKString<TWidth, TOwned>& a, const VKString<TWidth, TOwned>& b) noexcept {
  const int length = a.GetLength();
  if (length != b.GetLength()) return false;
  return std::memcmp(a.GetText(), b.GetText(),
                     static_cast<std::size_t>(length) * sizeof(typename TWidth::Unit)) == 0;
}

#endif
