// VKString.h - the string class template and its six kinds.
//
// Two widths (UTF-8 bytes, UTF-16 units) times three ownership policies:
//   owned     one pointer to a block this object alone owns;
//   shared    one pointer to a block shared copy-on-write with other holders;
//   reference a record that borrows a caller's text, or owns a block.
// Every kind keeps its text in the same block layout (VKStringHeader.h), and
// every member is written once here; a difference between kinds is an
// `if constexpr` on the policy, never a copy per kind.
//
// Every empty string points at the terminator of its width's TNullData, a
// zero-initialised static that is never written and never freed.
#ifndef VK_STRING_VKSTRING_H
#define VK_STRING_VKSTRING_H
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <type_traits>

#include "chardata/VKChar.h"
#include "chardata/VKIntegerFormat.h"
#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "string/VKCheckedLength.h"
#include "string/VKStringAllocator.h"
#include "string/VKStringErrors.h"
#include "string/VKStringHeader.h"
#include "string/VKUtf8View.h"

// Widths: what differs between UTF-8 and UTF-16 text. A code point's units
// (Encode writes them and moves the cursor past; Decode reads one code point
// and moves past it), the length of a zero-terminated text in units, and how
// many units a reference record keeps inside itself.
struct TUtf8 {
  using Unit = char;
  static constexpr int kInlineUnits = 5;  // one UTF-8 sequence and its terminator
  static constexpr int kMaxUnitsPerCodePoint = 4;
  static std::int64_t CountUnits(const Unit* text) noexcept { return std::strlen(text); }
  static constexpr int EncodedLength(std::uint32_t codePoint) noexcept {
    return Utf8EncodedLength(codePoint);
  }
  static void Encode(Unit*& cursor, std::uint32_t codePoint) noexcept {
    Utf8EncodeCodePoint(cursor, codePoint);
  }
  static std::uint32_t Decode(const Unit*& cursor) noexcept { return Utf8DecodeNext(cursor); }
};
struct TUtf16 {
  using Unit = VKWChar;
  static constexpr int kInlineUnits = 2;  // one unit and its terminator
  static constexpr int kMaxUnitsPerCodePoint = 2;
  static std::int64_t CountUnits(const Unit* text) noexcept { return Utf16Length(text); }
  static constexpr int EncodedLength(std::uint32_t codePoint) noexcept {
    return Utf16EncodedLength(codePoint);
  }
  static void Encode(Unit*& cursor, std::uint32_t codePoint) noexcept {
    Utf16EncodeCodePoint(cursor, codePoint);
  }
  static std::uint32_t Decode(const Unit*& cursor) noexcept { return Utf16DecodeNext(cursor); }
};

// Storage policies: what differs between the owned, shared and reference
// kinds when a string is about to be written or let go.
//
// Every edit makes its storage writable in one step, right before its first
// write: `_MakeWritable(capacity, how)`, which hands the decision to the
// kind's policy. `how` says what the edit needs:
//   kWritableKeep           the text survives (an edit of the text);
//   kWritableRoom           room for at least `capacity` characters (short
//                           storage grows to exactly that);
//   both                    room, keeping the text (append, insert);
//   kWritableRoom alone     room for a text the caller rewrites whole; with a
//                           capacity of 0 an emptied string gives up a share;
//   kWritableKeep alone     the text in place, where it is: a shared block
//                           is copied with `capacity` (-1: its own; a smaller
//                           one cuts the text), the storage is not grown.
// Afterwards the text pointer designates storage of the string's own, held
// by no one else: a shared kind with further holders has taken a block of its
// own, a reference kind has copied its borrowed text, and the header's
// capacity is at least the capacity asked for with kWritableRoom. Pointers
// into the old text are stale (the pointer forms of _MakeWritable move one).
// A failed allocation leaves the string as it was.
struct TOwned {
  static constexpr bool kShares = false;
  static constexpr bool kBorrows = false;
  template <class TString>
  static void MakeWritable(TString& s, int capacity, unsigned how);
  template <class TString>
  static void Release(TString& s) noexcept;
  // Takes over source's text (a string of this kind, or of another kind
  // whose block this one can hold: see MoveFrom), letting go of its own; a
  // text that cannot change hands is copied instead. A source whose text
  // was taken is left empty.
  template <class TString, class TSource>
  static void TakeOver(TString& s, TSource& source);
};
// Copy-on-write: the block's flags word counts the holders beyond the first.
// That count is a plain word, changed without locking by every copy, write
// and release, so a string and every copy that shares its block are used by
// one thread at a time: a copy made in one thread and released (or written)
// in another races on the count, as ThreadSanitizer shows. To hand text to
// another thread, give it an owned string, or a shared one that shares
// nothing (MakeUnique first).
struct TShared {
  static constexpr bool kShares = true;
  static constexpr bool kBorrows = false;
  template <class TString>
  static void MakeWritable(TString& s, int capacity, unsigned how);
  template <class TString>
  static void Release(TString& s) noexcept;
  template <class TString, class TSource>
  static void TakeOver(TString& s, TSource& source);
};
// A reference record borrows a caller's text (lifetime-bound: the text must
// outlive the record) or one character inside itself; a copy borrows the
// same text, and the first write copies the text into a block of the
// record's own, so a borrowed text is never written through the record.
struct TBorrowed {
  static constexpr bool kShares = false;
  static constexpr bool kBorrows = true;
  template <class TString>
  static void MakeWritable(TString& s, int capacity, unsigned how);
  template <class TString>
  static void Release(TString& s) noexcept;
  template <class TString, class TSource>
  static void TakeOver(TString& s, TSource& source);
};

// The shared empty texts: a short header of three zero words, then the
// terminator. They are read from every thread and never written. Two more
// zero words stand in front, where a long header would start, so that no
// header read from the text pointer can leave the object.
struct TNullData {
  struct TNarrow {
    std::uint16_t longWords[2];
    std::uint16_t header[3];
    char terminator;
  };
  struct TWide {
    std::uint16_t longWords[2];
    std::uint16_t header[3];
    VKWChar terminator;
  };
  static TNarrow narrow;
  static TWide wide;

  // Raises the logic error of a static that is not zero, as the load-time
  // check does; `bytes` is the object to check.
  static void Check(const volatile unsigned char* bytes, std::size_t size);
};

template <class CharT>
class VKStringConcat;
struct VKStringConcatPiece;
struct VKHexValue;

template <class TWidth, class TStorage>
struct TStringFields {
  typename TWidth::Unit* m_text;
};

// The reference record. While `m_owned` is false, m_text is a caller's text
// that this record only reads; it is copied into a block of the record's own
// before the first write, so a borrowed text is never written through.
template <class TWidth>
struct TStringFields<TWidth, TBorrowed> {
  typename TWidth::Unit* m_text;
  bool m_owned;
  std::int32_t m_cachedLength;  // of a borrowed text; negative: not yet counted
  typename TWidth::Unit m_inline[TWidth::kInlineUnits];
};

// The groups of members that later libraries add (string/VKStringKind.h).
// Each is bodied and instantiated in its own folder's library, which a
// caller of its members links.
#include "textops/VKStringAffixes.h"
#include "textops/VKStringBeforeAfter.h"
#include "textops/VKStringClosingDelimiter.h"
#include "textops/VKStringCollapseSpaces.h"
#include "textops/VKStringCompare.h"
#include "textops/VKStringDelete.h"
#include "textops/VKStringFind.h"
#include "textops/VKStringFindNoCase.h"
#include "textops/VKStringInsert.h"
#include "textops/VKStringKeepOnly.h"
#include "textops/VKStringPositions.h"
#include "textops/VKStringRegex.h"
#include "textops/VKStringRemoveSections.h"
#include "textops/VKStringReplace.h"
#include "textops/VKStringReverseFind.h"
#include "textops/VKStringSetScan.h"
#include "textops/VKStringSplice.h"
#include "textops/VKStringSqueeze.h"
#include "textops/VKStringSubstrings.h"
#include "textops/VKStringTitleCase.h"
#include "textops/VKStringTokens.h"
#include "textops/VKStringTranslate.h"
#include "textops/VKStringTrim.h"
#include "textops/VKStringWholeWord.h"
// Paths, URLs, escaping and system services (pathurl/).
#include "pathurl/VKStringAbsolutePath.h"
#include "pathurl/VKStringClipboard.h"
#include "pathurl/VKStringFileUrl.h"
#include "pathurl/VKStringHtml.h"
#include "pathurl/VKStringNormalizePath.h"
#include "pathurl/VKStringPathChecks.h"
#include "pathurl/VKStringPathParts.h"
#include "pathurl/VKStringPercent.h"
#include "pathurl/VKStringQualifiedName.h"
#include "pathurl/VKStringQuotedPrintable.h"
#include "pathurl/VKStringRelativePath.h"
#include "pathurl/VKStringSystemText.h"
#include "pathurl/VKStringXml.h"
// Numbers as text, formatting, lines, separators and reversing (textformat/).
#include "textformat/VKStringLineBreaks.h"
#include "textformat/VKStringNumberScan.h"
#include "textformat/VKStringNumberText.h"
#include "textformat/VKStringPrintf.h"
#include "textformat/VKStringReverse.h"
#include "textformat/VKStringSeparators.h"

template <class TWidth, class TStorage>
class VKString : private TStringFields<TWidth, TStorage>,
                 public VKStringPositions<TWidth, TStorage>,
                 public VKStringSubstrings<TWidth, TStorage>,
                 public VKStringDelete<TWidth, TStorage>,
                 public VKStringTrim<TWidth, TStorage>,
                 public VKStringSplice<TWidth, TStorage>,
                 public VKStringInsert<TWidth, TStorage>,
                 public VKStringReplace<TWidth, TStorage>,
                 public VKStringTitleCase<TWidth, TStorage>,
                 public VKStringCollapseSpaces<TWidth, TStorage>,
                 public VKStringSetScan<TWidth, TStorage>,
                 public VKStringFind<TWidth, TStorage>,
                 public VKStringReverseFind<TWidth, TStorage>,
                 public VKStringFindNoCase<TWidth, TStorage>,
                 public VKStringSqueeze<TWidth, TStorage>,
                 public VKStringClosingDelimiter<TWidth, TStorage>,
                 public VKStringCompare<TWidth, TStorage>,
                 public VKStringAffixes<TWidth, TStorage>,
                 public VKStringWholeWord<TWidth, TStorage>,
                 public VKStringRegex<TWidth, TStorage>,
                 public VKStringBeforeAfter<TWidth, TStorage>,
                 public VKStringTokens<TWidth, TStorage>,
                 public VKStringTranslate<TWidth, TStorage>,
                 public VKStringKeepOnly<TWidth, TStorage>,
                 public VKStringRemoveSections<TWidth, TStorage>,
                 public VKStringXml<TWidth, TStorage>,
                 public VKStringHtml<TWidth, TStorage>,
                 public VKStringQualifiedName<TWidth, TStorage>,
                 public VKStringClipboard<TWidth, TStorage>,
                 public VKStringSystemText<TWidth, TStorage>,
                 public VKStringQuotedPrintable<TWidth, TStorage>,
                 public VKStringNormalizePath<TWidth, TStorage>,
                 public VKStringAbsolutePath<TWidth, TStorage>,
                 public VKStringPathParts<TWidth, TStorage>,
                 public VKStringPathChecks<TWidth, TStorage>,
                 public VKStringRelativePath<TWidth, TStorage>,
                 public VKStringPercent<TWidth, TStorage>,
                 public VKStringFileUrl<TWidth, TStorage>,
                 public VKStringNumberText<TWidth, TStorage>,
                 public VKStringNumberScan<TWidth, TStorage>,
                 public VKStringPrintf<TWidth, TStorage>,
                 public VKStringLineBreaks<TWidth, TStorage>,
                 public VKStringSeparators<TWidth, TStorage>,
                 public VKStringReverse<TWidth, TStorage> {
 public:
  using Unit = typename TWidth::Unit;
  static constexpr bool kIsWide = std::is_same_v<TWidth, TUtf16>;
  static constexpr bool kIsOwned = std::is_same_v<TStorage, TOwned>;
  static constexpr bool kIsShared = std::is_same_v<TStorage, TShared>;
  static constexpr bool kIsReference = std::is_same_v<TStorage, TBorrowed>;
  // One character as the text operations take it (string/VKStringKind.h).
  using Char = typename VKStringKind<TWidth, TStorage>::Char;

  // Empty: the shared empty text (a reference record owns it).
  constexpr VKString() noexcept { _InitFields(); }
  // Owned kinds copy exactly the text; shared kinds share the block (a deep
  // copy once the count is full); reference kinds copy an owned text and
  // borrow what the source borrows.
  VKString(const VKString& other);
  // Takes the source's text; the source is left empty. A text in an
  // in-object buffer is copied instead and stays with the source (only an
  // object with a buffer of its own has one; should that copy fail, the
  // program ends, as a move that throws would end a container's growth).
  // Never throws otherwise, so containers move rather than copy.
  VKString(VKString&& other) noexcept;
  VKString& operator=(const VKString& other);
  VKString& operator=(VKString&& other) noexcept;

  // Construction: each sizes the storage exactly from its source; an empty
  // result is the shared empty text unless said otherwise.
  // The first count characters of text (zeros among them included).
  VKString(const Unit* text, int count) {
    _InitFields();
    _Init(text, count);
  }
  // The characters from begin up to end.
  VKString(const Unit* begin, const Unit* end) {
    _InitFields();
    _InitRange(begin, end);
  }
  // count code points of text (bytes with inBytes) on the UTF-8 kinds, count
  // units on the UTF-16 kinds; kToEnd takes the text up to its terminator.
  VKString(const Unit* text, int count, bool inBytes) {
    _InitFields();
    _InitText(text, count, inBytes);
  }
  // One character: a byte 0x80-0xFF is U+0080..U+00FF. A zero byte gives an
  // empty text in storage of its own. A UTF-8 reference record keeps the
  // character inside itself.
  explicit VKString(char c);
  // One code point (UTF-8 kinds; one that UTF-8 cannot carry gives an empty
  // text) or one unit (UTF-16 kinds). A UTF-16 reference record keeps the
  // unit inside itself.
  explicit VKString(char32_t codePoint) requires(!kIsWide) {
    _InitFields();
    _InitCodePoint(codePoint);
  }
  explicit VKString(Unit unit) requires(kIsWide);
  // The text of a concatenation expression, rendered straight into the new
  // block.
  VKString(const VKStringConcat<Unit>& expression) {
    _InitFields();
    _InitConcat(expression);
  }
  // Owned kinds: an empty text with room for count code points (UTF-8: four
  // bytes each, or count bytes with inBytes) or units; zeroFill clears it all.
  VKString(int count, bool inBytes, bool zeroFill) requires(kIsOwned);

  // Owned kinds: a new copy on the heap, owned by the caller.
  VKString* Clone() const requires(kIsOwned) { return new VKString(*this); }

  // Takes the source's finished text where it can, copies it otherwise;
  // the source is left empty when its text was taken.
  template <class TOther>
  VKString& MoveFrom(VKString<TWidth, TOther>&& source) requires(
      std::is_same_v<TOther, TStorage> || (kIsOwned && std::is_same_v<TOther, TShared>) ||
      (kIsShared && std::is_same_v<TOther, TOwned>) ||
      (kIsReference && std::is_same_v<TOther, TOwned>));
  // Shared and reference kinds: MoveFrom the owned kind of the same width,
  // under the names that read at the call site what is moved.
  VKString& MoveFromUtf8String(VKString<TUtf8, TOwned>& source) requires(!kIsWide && !kIsOwned) {
    return MoveFrom(static_cast<VKString<TUtf8, TOwned>&&>(source));
  }
  VKString& MoveFromWideString(VKString<TUtf16, TOwned>& source) requires(kIsWide && !kIsOwned) {
    return MoveFrom(static_cast<VKString<TUtf16, TOwned>&&>(source));
  }

  // Assignment: each sizes the storage exactly from the new text; storage
  // large enough is reused (the shared kinds' only while not shared).
  void AssignChar(char c);
  // UTF-8 kinds: a code point (0 or one UTF-8 cannot carry gives an empty
  // text); UTF-16 kinds: one unit.
  void AssignCodePoint(std::uint32_t codePoint) requires(!kIsWide);
  void AssignCodePoint(Unit unit) requires(kIsWide);
  void AssignString(const VKString& other);
  // The expression's text; a target that one of its pieces points into is
  // handled (the expression is rendered elsewhere first). An empty
  // expression empties the string.
  void AssignConcat(const VKStringConcat<Unit>& expression);
  VKString& operator=(const VKStringConcat<Unit>& expression) requires(kIsOwned) {
    AssignConcat(expression);
    return *this;
  }
  // A chain of pieces, rendered; pieces that all render nothing empty the
  // string, as an empty expression does.
  VKString& AssignPieces(const VKStringConcatPiece* head);
  // 2 to 10 pieces, linked in argument order.
  template <class... TPieces>
  requires(sizeof...(TPieces) >= 2 && sizeof...(TPieces) <= 10 &&
           (std::is_same_v<TPieces, VKStringConcatPiece> &&
            ...)) VKString& Assign(TPieces... pieces) {
    // The piece type through the pack: it is complete only where the
    // template is used, after VKStringConcat.h, and Clang checks a
    // non-dependent type at the definition.
    std::common_type_t<TPieces...> chain[] = {pieces...};
    for (std::size_t i = 0; i + 1 < sizeof...(TPieces); ++i) chain[i].next = &chain[i + 1];
    return AssignPieces(&chain[0]);
  }
  // The units from begin to end, and the first count characters of text
  // (code points on the UTF-8 kinds, or bytes with inBytes); null, an end
  // before begin or a count of 0 or less empties the string. Otherwise, as
  // with Assign, a begin or text that is this string's own text pointer
  // changes nothing, whatever the end or count.
  VKString& AssignRange(const Unit* begin, const Unit* end);
  VKString& AssignText(const Unit* text, int count, bool inBytes);
  // Reference kinds: borrows a zero-terminated text without copying it; null
  // gives an owned empty text.
  VKString& operator=(const Unit* text) requires(kIsReference);
  ~VKString() { _Release(); }

  // The length in characters; a stale length is counted and cached, which is
  // why even this const member writes to the header. A borrowed text longer
  // than any string throws std::bad_array_new_length when first counted.
  int GetLength() const noexcept(!kIsReference) {
    if constexpr (kIsReference) {
      if (!this->m_owned) {
        if (this->m_cachedLength < 0) {
          Self().m_cachedLength = VKCheckedTextLength(this->m_text);
        }
        return this->m_cachedLength;
      }
    }
    const std::int64_t known = VKStringHeader::KnownLength(this->m_text);
    if (known >= 0) return static_cast<int>(known);
    const std::int64_t counted = TWidth::CountUnits(this->m_text);
    VKStringHeader::StoreLength(this->m_text, counted);
    return static_cast<int>(counted);
  }
  int Length() const noexcept(!kIsReference) { return GetLength(); }
  // The length in the caller's unit: code points on the UTF-8 kinds
  // (counted on every call), or bytes with inBytes; units on the UTF-16
  // kinds. Deliberately no default argument: GetLength() is the byte count.
  int GetLength(bool inBytes) const { return GetCharCount(inBytes); }
  int Size(bool inBytes) const { return GetCharCount(inBytes); }
  const Unit* GetEnd() const noexcept(!kIsReference) { return this->m_text + GetLength(); }
  // No conversion to `const Unit*`: through it `==` between two strings
  // would compare their addresses.
  const Unit* GetText() const noexcept { return this->m_text; }

  // A copy of the text and its terminator in a new array; free it with delete[].
  Unit* CopyToNewArray() const;
  VKString& AsString() noexcept { return *this; }
  const VKString& AsString() const noexcept { return *this; }

  // Room for at least `capacity` characters, keeping the text.
  void Reserve(int capacity);
  // Owned kinds: Reserve(count, inBytes) in the caller's unit (textops/),
  // beside the core's Reserve(capacity).
  using VKStringSplice<TWidth, TStorage>::Reserve;
  // Room for at least `capacity` characters for a caller that rewrites the
  // whole text: the old text need not survive. Where the storage has the
  // room already and is the string's own, the text stays as it is; where a
  // new block is taken, the string reads as empty (terminated, length 0).
  void ReserveForOverwrite(int capacity);
  // The first `count` units of `text` (which may lie further inside this
  // string's own text); a count of 0 or less, or null, empties the string.
  // Text that is this string's own text pointer changes nothing, whatever
  // the count: the string keeps its whole text, neither cut nor lengthened.
  void Assign(const Unit* text, int count);

  // Positions and counts: on the UTF-8 kinds code points, or bytes when
  // inBytes is set; on the UTF-16 kinds units (the flag is ignored). kToEnd
  // means "to the end" and is never converted.
  static constexpr int kToEnd = 0x7FFFFFFF;

  // The text from `pos` to the end: out points into this string's text, or
  // (string form) receives it; a reference out borrows it. A pos beyond the
  // text leaves out as it was.
  void Mid(const Unit*& out, int pos, bool inBytes) const;
  void Mid(VKString& out, int pos, bool inBytes) const;
  // The last n characters, in the same two forms. A negative n leaves out.
  void Right(const Unit*& out, int n, bool inBytes) const;
  void Right(VKString& out, int n, bool inBytes) const;
  // The substring group's Mid and Right (new strings) beside these.
  using VKStringSubstrings<TWidth, TStorage>::Mid;
  using VKStringSubstrings<TWidth, TStorage>::Right;
  // Fixes the end after a caller wrote into the text directly; n at most the
  // capacity. The pointer form measures from the text as it was.
  void SetStringEnd(int n);
  void SetStringEnd(const Unit* end);
  // UTF-8 kinds: code points, counted on every call, or bytes with inBytes.
  int GetCharCount(bool inBytes) const;

  // --- Case conversion (string/VKStringCase-inl.h) ---

  // Changes the text's case in place and returns the string. `quick` true
  // never changes the length: on the UTF-8 kinds a code point whose mapping
  // has another byte length stays as it is, on the UTF-16 kinds only ASCII
  // letters move. `quick` false maps the UTF-8 kinds through the library's
  // case table, growing the storage once when the mapped text does not fit,
  // and the UTF-16 kinds through the same table a character at a time, a
  // surrogate pair as its code point and a lone surrogate left as it is
  // (platform/VKWideCase.h); their length never changes. Both modes map the
  // whole stored length: a zero unit inside it stays where it is, and the
  // text after it is mapped as well. A shared text is mapped in a private
  // copy, a borrowed one in a copy of the record's own.
  VKString& MakeLower(bool quick);
  VKString& MakeUpper(bool quick);
  // The step behind both.
  void _MapCase(bool toUpper, bool quick);

  // --- Conversion between UTF-8 and UTF-16, and views (string/VKStringConvert-inl.h) ---

  // Sets the text from UTF-8: the UTF-8 kinds copy it as it is, the UTF-16
  // kinds convert it (an ill-formed sequence becomes U+FFFD) straight into
  // their storage, which grows only when it is short. A negative byteCount
  // takes the text up to its terminator, and a VKUtf8StringRef then borrows
  // it; a null text, or a count of 0 on the UTF-16 kinds, empties the
  // string. The UTF-16 kinds raise "VKString::ConvertFromUTF8String failed!"
  // when the conversion fails.
  VKString& ConvertFromUTF8String(const char* text, int byteCount);
  VKString& ConvertFromUTF8String(const VKUtf8View& view);
  VKString& ConvertFromUTF8String(const VKString<TUtf8, TOwned>& text);

  // The text as UTF-8: the UTF-8 kinds give the string itself, the UTF-16
  // kinds a new string converted from the whole stored length (a zero unit
  // becomes a zero byte).
  VKString& ConvertToUTF8String() requires(!kIsWide);
  const VKString& ConvertToUTF8String() const requires(!kIsWide);
  VKString<TUtf8, TOwned> ConvertToUTF8String() const requires(kIsWide);
  // New UTF-8 strings, the same in every kind, sized exactly; no text gives
  // the shared empty text. UTF-16 text pairs D800-DBFF with a following
  // DC00-DFFF unit; any other surrogate becomes U+FFFD. The counted form
  // reads count units, zeros included; a count of 0 or less gives empty.
  static VKString<TUtf8, TOwned> ConvertToUTF8String(const char* text);
  static VKString<TUtf8, TOwned> ConvertToUTF8String(const VKWChar* text);
  static VKString<TUtf8, TOwned> ConvertToUTF8String(const std::uint16_t* text);
  static VKString<TUtf8, TOwned> ConvertToUTF8String(const VKWChar* text, int count);

  // UTF-8 kinds: a view of the text and its length; nothing is copied.
  VKUtf8View GetView() const requires(!kIsWide);

  // --- Assignment from numbers (string/VKStringNumbers-inl.h) ---

  // Decimal with the default format: no minimum width, a '-' before the
  // digits of a negative value. A char is a character, not a number: assign
  // it with AssignChar.
  template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
           !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
           !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t>) VKString&
  operator=(T value) {
    if constexpr (std::is_signed_v<T>) {
      _AssignDecimal(
          value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value),
          value < 0, nullptr);
    } else {
      _AssignDecimal(value, false, nullptr);
    }
    return *this;
  }
  VKString& operator=(char) = delete;
  // "%10.2f".
  VKString& operator=(float value);
  // "0x" and upper-case digits.
  VKString& operator=(VKHexValue value);
  // Decimal of a value of up to 32 bits with the given width and pad.
  template <class T>
  requires(std::is_integral_v<T> && sizeof(T) <= 4 && !std::is_same_v<T, bool> &&
           !std::is_same_v<T, char>) void AssignDecimal(T value,
                                                        const VKBasicNumberFormat<Unit>& format) {
    if constexpr (std::is_signed_v<T>) {
      _AssignDecimal(
          value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value),
          value < 0, &format);
    } else {
      _AssignDecimal(value, false, &format);
    }
  }
  VKString& AssignHex(std::uint32_t value, const VKBasicHexFormat<Unit>& format);

  // --- Append: exact growth, to length + n when short ---

  // count characters of text (zeros included); nothing for null or count <= 0.
  // A text inside this string's own storage is read before it moves.
  VKString& Append(const Unit* text, int count);
  VKString& Append(const Unit* text);  // zero-terminated; null appends nothing
  template <class TOther>
  VKString& operator+=(const VKString<TWidth, TOther>& other) {
    return Append(other.GetText(), other.GetLength());
  }
  VKString& operator+=(const Unit* text) { return Append(text); }
  // UTF-8 kinds: a view; a negative length means up to the terminator.
  VKString& operator+=(const VKUtf8View& view) requires(!kIsWide) {
    if (view.text == nullptr) return *this;
    return view.length < 0 ? Append(view.text) : Append(view.text, view.length);
  }
  VKString& operator+=(const VKStringConcat<Unit>& expression);
  // A character: 0 appends nothing; a byte 0x80-0xFF is U+0080..U+00FF.
  VKString& operator+=(char c);
  // Decimal text of the value.
  VKString& operator+=(std::int16_t value);
  VKString& operator+=(std::int32_t value);
  VKString& operator+=(std::int64_t value);
  // "%10.2f".
  VKString& operator+=(float value);
  // UTF-8 kinds: a code point (0, and one UTF-8 cannot carry, append
  // nothing). UTF-16 kinds: one unit, surrogates included (0 appends nothing).
  VKString& operator+=(std::uint32_t codePoint) requires(!kIsWide);
  VKString& operator+=(Unit unit) requires(kIsWide);
  // A UTF-16 unit would be taken as a number here.
  VKString& operator+=(char16_t) requires(!kIsWide) = delete;
  // "0x" and upper-case digits.
  VKString& AppendHex(std::uint32_t value);
  // A chain of pieces, rendered at the end; all-empty pieces append nothing.
  VKString& AppendPieces(const VKStringConcatPiece* head);
  template <class... TPieces>
  requires(sizeof...(TPieces) >= 2 && sizeof...(TPieces) <= 10 &&
           (std::is_same_v<TPieces, VKStringConcatPiece> &&
            ...)) VKString& Append(TPieces... pieces) {
    std::common_type_t<TPieces...> chain[] = {pieces...};  // as in Assign
    for (std::size_t i = 0; i + 1 < sizeof...(TPieces); ++i) chain[i].next = &chain[i + 1];
    return AppendPieces(&chain[0]);
  }
  // Clears the text, keeping the storage (a shared string lets go of a
  // shared block instead).
  void Empty();
  // Owned kinds: the capacity becomes exactly count (UTF-8: count code
  // points of four bytes, or count bytes with inBytes), the text kept up to
  // it; returns the text for the caller to write into. 0 releases the
  // storage; a negative count changes nothing.
  Unit* SetBufferSize(int count, bool inBytes) requires(kIsOwned);
  // Owned kinds: the capacity becomes exactly the length.
  void ShrinkToLength() requires(kIsOwned);

  // Shared kinds: a block of this string's own, of `capacity` characters
  // (-1: the current capacity), holding as much of the text as fits: a
  // capacity below the length cuts the text there.
  void MakeUnique(int capacity = -1) requires(kIsShared);

  // Internal steps

  // Initialisation steps: each writes a new text into an object without
  // reading or releasing what it held.
  void _Init(const Unit* text, int count);
  void _InitChar(char c);
  void _InitRange(const Unit* begin, const Unit* end);
  void _InitText(const Unit* text, int count, bool inBytes);
  void _InitConcat(const VKStringConcat<Unit>& expression);
  void _InitCodePoint(std::uint32_t codePoint) requires(!kIsWide);
  void _InitUnit(Unit unit) requires(kIsWide);
  // Reference kinds: the one character (0: none) inside the record.
  void _InitInline(std::uint32_t codePoint) noexcept requires(kIsReference);
  // The units from begin up to end.
  struct TRange {
    const Unit* begin;
    const Unit* end;
  };
  // Owned kinds: strings[i], each empty as constructed, becomes a copy of
  // ranges[i] (an empty range leaves it empty), in order, for i below
  // count; made counts those done. The ranges lie in text whose units
  // before `readable` may all be read. A caller that makes many strings at
  // once (the pieces of a split) pays one call for all of them. Should a
  // block fail (thrown as _AllocateStorage throws), the strings from
  // `made` on are still empty.
  static void _InitRanges(VKString* strings, const TRange* ranges, std::size_t count,
                          const Unit* readable, std::size_t& made) requires(kIsOwned);

  // Gives the string a new block of `capacity` characters with a stale length.
  // The old text pointer is overwritten; the old block is neither read nor
  // released. A capacity that no block can hold throws
  // std::bad_array_new_length before anything is touched. No memory throws
  // std::bad_alloc; an installed allocator that yields no block, the
  // runtime error "VKString::_AllocateStorage out of memory!", the string
  // then holding the empty text (string/VKStringErrors.h).
  void _AllocateStorage(std::int64_t capacity);

  // Resizes an owned block. Flags: 1 exact (shrink too; else only grow),
  // 2 terminate at index capacity, 4 keep the text.
  static constexpr int kResizeExact = 1;
  static constexpr int kResizeTerminate = 2;
  static constexpr int kResizeKeep = 4;
  void _ResizeStorage(int capacity, int flags) requires(!kIsShared);

  // Grows the string's own unshared block to `capacity` where it lies, or
  // where the allocator moves it, keeping the text: no copy into a fresh
  // block. Pointers into the old text are stale afterwards. True at once
  // where the string's own unshared storage (an in-object buffer too) has
  // the room already. False, with nothing touched, where the text is not
  // the string's alone (shared, borrowed, the empty text), lies in an
  // in-object buffer, or the header would change form. No memory: throws as
  // _AllocateStorage does, the old block left as it was.
  bool _GrowOwnBlock(std::int64_t capacity);

  // Shared kinds: a new block of `capacity` (above the current one) that
  // receives the old text with its terminator; the length stays stale.
  void _UnshareAndGrow(int capacity) requires(kIsShared);
  // Shared kinds: hold `other`'s block too. The old block is not released.
  void _ShareFrom(const VKString& other) requires(kIsShared);

  // Sets W-1 of the string's own storage to 0.
  void _ClearFlagsWord() noexcept;

  // A position or count as bytes (UTF-8 kinds, unless inBytes or kToEnd),
  // walking from `from`.
  // The walk reads the stored text, a zero byte inside it one code point,
  // and stops at its end.
  int _ToUnits(const Unit* from, int n, bool inBytes) const noexcept(!kIsReference);

  // The one make-writable step of every edit (see the storage policies
  // above). The default unshares a shared block at its own capacity and
  // takes a borrowed text over. The pointer forms keep the text and move a
  // pointer into the old text to the same place in the new one.
  static constexpr unsigned kWritableKeep = 1;
  static constexpr unsigned kWritableRoom = 2;
  void _MakeWritable(int capacity = -1, unsigned how = kWritableKeep);
  void _MakeWritable(Unit*& into);
  void _MakeWritable(const Unit*& into);

  // Reference kinds: copies a borrowed text into a block of the record's own
  // (an empty one gives the shared empty text); the borrowed text stays as it
  // was. Nothing for an owned text.
  void _MakeOwned() requires(kIsReference);
  // Reference kinds: become a copy of `source`; what this record held is not
  // released.
  void _CopyFrom(const VKString& source) requires(kIsReference);
  // Reference kinds: take `source`'s text (an owned one changes hands, a
  // borrowed one is borrowed in turn); the source is left empty.
  void _TakeOver(VKString& source) noexcept requires(kIsReference);
  // Reference kinds: borrow the `length` units at text (zeros among them),
  // letting go of an owned text first. The text must not lie in that block.
  void _BorrowUnits(const Unit* text, int length) noexcept requires(kIsReference);

  // Locates `count` characters from `pos` (a negative pos shortens the
  // stretch): the start, with the count clipped to the text in outCount, or
  // null when pos is not inside the text (outCount then unwritten).
  const Unit* _LocateSubstring(int& outCount, int pos, bool inBytes, int count) const;
  // Moves the text from newStart (inside the text) to the front.
  void _DropPrefix(const Unit* newStart);
  // Opens `count` characters at `pos` (bytes, units) and returns them for
  // the caller to fill; the length grows by count.
  Unit* _MakeGap(int count, int pos);
  // Inserts the first count characters of text at pos; nothing for an empty
  // text (one whose first unit is 0) or a pos outside 0..length.
  VKString& _InsertText(const Unit* text, int count, int pos, bool inBytes);
  // The same for count units that may begin with a zero: a string's stored
  // text.
  VKString& _InsertUnits(const Unit* text, int count, int pos, bool inBytes);
  // The whole text becomes one character (a byte 0x80-0xFF is U+0080..U+00FF)
  // or, for 0, empty. The storage must be writable and have room.
  void _SetToChar(char c);
  void _SetToCodePoint(std::uint32_t codePoint) requires(!kIsWide);
  void _SetToUnit(Unit unit) requires(kIsWide);
  void _ClearText() noexcept;

  // The stored length without counting: -1 when stale (a borrowed text: its
  // cached length).
  int _GetKnownLength() const noexcept {
    if constexpr (kIsReference) {
      if (!this->m_owned) return this->m_cachedLength < 0 ? -1 : this->m_cachedLength;
    }
    return static_cast<int>(VKStringHeader::KnownLength(this->m_text));
  }

  // Stores the length only: no terminator, no check.
  void _SetLength(int length) noexcept {
    if constexpr (kIsReference) {
      if (!this->m_owned) {
        this->m_cachedLength = length;
        return;
      }
    }
    VKStringHeader::StoreLength(this->m_text, length);
  }
  void _SetLength(const Unit* end) noexcept { _SetLength(static_cast<int>(end - this->m_text)); }

  // Writes the terminator at `length` and stores the length.
  void _SetStringEnd(int length) {
    if (_IsNullText()) {
      if (length > 0)
        VKThrowLogicError("VKString::_SetStringEnd attempt to write to a NULL string!");
      return;
    }
    this->m_text[length] = 0;
    _SetLength(length);
  }
  void _SetStringEnd(const Unit* end) { _SetStringEnd(static_cast<int>(end - this->m_text)); }
  void _SetStringEnd(const unsigned char* end) requires(!kIsWide) {
    _SetStringEnd(reinterpret_cast<const char*>(end));
  }

  // Owned kinds: releases the block and leaves the string empty and usable
  // (an object with an in-object buffer falls back to that buffer).
  void _FreeStorage() noexcept requires(kIsOwned);
  // Owned kinds: releases the block and leaves the pointer as it is; the
  // object may then only be destroyed or assigned.
  void _DiscardStorage() noexcept requires(kIsOwned);

  // Header accessors.
  std::uint16_t _Flags() const noexcept { return VKStringHeader::Word(this->m_text, 1); }
  std::int64_t _Capacity() const noexcept { return VKStringHeader::Capacity(this->m_text); }
  bool _HasLongHeader() const noexcept { return VKStringHeader::IsLong(this->m_text); }
  static constexpr int _HeaderUnits(bool isLong) noexcept {
    return VKStringHeader::HeaderBytes(isLong) / static_cast<int>(sizeof(Unit));
  }
  bool _IsNullText() const noexcept { return this->m_text == NullText(); }
  bool _IsStaticText() const noexcept {
    return (_Flags() & VKStringHeader::kFlagInObjectText) != 0;
  }
  bool _OwnsText() const noexcept {
    if constexpr (kIsReference) {
      return this->m_owned;
    } else {
      return true;
    }
  }
  // Reference kinds: whether the text is the record's own inline buffer.
  bool _IsInlineText() const noexcept {
    if constexpr (kIsReference) {
      return this->m_text == this->m_inline;
    } else {
      return false;
    }
  }
  Unit* _Text() noexcept { return this->m_text; }
  // Whether p lies in storage of this string's own (text to capacity, both
  // ends included). A borrowed text is no storage of the record's.
  bool _StorageHolds(const void* p) const noexcept {
    if (!_OwnsText()) return false;
    const Unit* const at = static_cast<const Unit*>(p);
    return at >= this->m_text && at <= this->m_text + _Capacity();
  }

  static constexpr Unit* NullText() noexcept {
    if constexpr (kIsWide) {
      return &TNullData::wide.terminator;
    } else {
      return &TNullData::narrow.terminator;
    }
  }

  // The shared empty string of the owned and shared kinds.
  static const VKString EmptyString;

  // --- Hexadecimal text (string/VKStringFormatting-inl.h) ---
  //
  // The other members that write numbers as text, format, and work on
  // lines, separators and reversing are the groups of textformat/.

  // The hexadecimal text of value in the default format ("0x", upper-case
  // digits) into a caller's buffer: 0 when written, else the size needed
  // with the terminator (nothing written).
  static int FormatHex32(Unit* buffer, int capacity, std::uint32_t value) noexcept;
  // The default hexadecimal format.
  VKString& AssignHex(std::uint32_t value);
  // The low byteWidth bytes of value (1, 2 or 4; any other width: all 8) in
  // a caller's format, measured first and written once.
  VKString& AssignHex(std::uint64_t value, int byteWidth, const VKBasicHexFormat<Unit>& format);

 private:
  template <class, class>
  friend class VKString;
  // A policy reaches the strings of every kind: taking over a block crosses kinds.
  friend TOwned;
  friend TShared;
  friend TBorrowed;

  // The fields of an object that holds nothing yet: the shared empty text,
  // owned by a reference record.
  constexpr void _InitFields() noexcept {
    this->m_text = NullText();
    if constexpr (kIsReference) {
      this->m_owned = true;
      this->m_cachedLength = -1;
      this->m_inline[0] = 0;
    }
  }
  // Writes the decimal text of a magnitude (with '-' when negative) with
  // `format`, or the default format when null.
  void _AssignDecimal(std::uint64_t magnitude, bool negative,
                      const VKBasicNumberFormat<Unit>* format);
  // Room for `total` characters keeping the text; a total beyond any
  // string's length throws std::bad_array_new_length before anything changes.
  void _ReserveTotal(std::int64_t total);
  // Writes `count` characters at the end with `write(at)`, after making room.
  template <class TWrite>
  VKString& _AppendWith(int count, TWrite write);
  // Whether a text piece of the chain points into this string's storage.
  bool _PiecesPointInside(const VKStringConcatPiece* head) const noexcept;
  // The decimal text of a signed value of any width, appended.
  VKString& _AppendSigned(std::int64_t value);

  // A count in code points as bytes; kToEnd: up to the terminator. Checked
  // as VKCheckedLength checks.
  static int _TextCount(const Unit* text, int count, bool inBytes);

  // Tests reach the text pointer through this to build states that no
  // public member makes (an object with an in-object buffer).
  friend struct VKStringTestAccess;

  VKString& Self() const noexcept { return const_cast<VKString&>(*this); }

  // The bytes of a block of `capacity`, header included; throws
  // std::bad_array_new_length for one that no block can hold.
  static std::size_t _BlockBytes(std::int64_t capacity);
  // A new block of `capacity` with a stale length, or null when the
  // allocator yields none; throws the allocator's exceptions. Touches nothing.
  // Inline, as _NewCopy (only the core calls them): around a short
  // string's few bytes a call would be a good part of the cost.
  static inline Unit* _NewBlock(std::int64_t capacity);
  // As _NewBlock, raising the runtime error where no block came.
  static Unit* _NewBlockOrThrow(std::int64_t capacity);
  // A block of exactly `length` holding a copy of `text`, terminated, its
  // length known; the shared empty text for a length below 1.
  static inline Unit* _NewCopy(const Unit* text, int length);
  static void _ReleaseBlock(Unit* text) noexcept;
  // Reference kinds: borrow what `source` borrows (an inline text is copied
  // into this record's own inline buffer).
  void _BorrowFrom(const VKString& source) noexcept requires(kIsReference);
  // Drops this holder's claim on a shared block: the count goes down, or the
  // last holder frees it.
  static void _DropShared(Unit* text) noexcept;

  // An owned object with an in-object buffer carries it right behind its text
  // pointer: a short header, then the text.
  Unit* _InObjectText() noexcept {
    return reinterpret_cast<Unit*>(reinterpret_cast<unsigned char*>(&this->m_text + 1) +
                                   VKStringHeader::kShortHeaderBytes);
  }

  void _Release() noexcept;

  // The length as the Mid and Right counts see it: bytes, units or code
  // points (a zero byte inside the stored text is one).
  int _CountFor(bool inBytes) const noexcept(!kIsReference);
  // Copies or borrows `from` (a position in this text) up to the stored
  // length.
  void _DeliverTail(VKString& out, const Unit* from) const;
  // Makes out a copy of this whole string, as each kind copies.
  void _DeliverWhole(VKString& out) const;
};

using VKUtf8String = VKString<TUtf8, TOwned>;
using VKSharedUtf8String = VKString<TUtf8, TShared>;
using VKUtf8StringRef = VKString<TUtf8, TBorrowed>;
using VKWideString = VKString<TUtf16, TOwned>;
using VKSharedWideString = VKString<TUtf16, TShared>;
using VKWideStringRef = VKString<TUtf16, TBorrowed>;

// Stream output of the whole stored length, zero units included. UTF-16
// text goes to a narrow stream as UTF-8, so that text beyond ASCII
// survives; to a wide stream it goes unit by unit.
template <class TStorage>
std::ostream& operator<<(std::ostream& out, const VKString<TUtf8, TStorage>& text);
template <class TStorage>
std::ostream& operator<<(std::ostream& out, const VKString<TUtf16, TStorage>& text);
template <class TStorage>
std::wostream& operator<<(std::wostream& out, const VKString<TUtf16, TStorage>& text);

// Stream input: one word. A narrow stream's bytes go into a UTF-16 string
// as the units of their values.
std::istream& operator>>(std::istream& in, VKUtf8String& target);
std::istream& operator>>(std::istream& in, VKWideString& target);
std::wistream& operator>>(std::wistream& in, VKWideString& target);

// Concatenation expressions belong to every user of the string kinds.
#include "string/VKStringConcat.h"

#endif
