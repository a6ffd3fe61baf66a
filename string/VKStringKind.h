// VKStringKind.h - how later libraries add members to the six string kinds.
//
// The string core (this folder) holds storage, construction, assignment,
// append, case and conversion. Every later family of members (the text
// operations of textops/, the numbers as text, formatting and lines of
// textformat/, the paths and markup of pathurl/) is a group: a
// class template over the same width and storage as VKString, declared in
// a header of its own folder, bodied in that folder's sources and
// explicitly instantiated there for the kinds (VK_INSTANTIATE_STRING_GROUP).
// VKString derives publicly from each group, so a group's members are
// members of every kind and overload like its own; string/VKString.h names
// the groups and nothing else of them. A name that the core and a group
// (or two groups) both declare is brought together there with a
// using-declaration.
//
// A group holds no data: it reaches its string through Self(), a
// static_cast to the derived kind, and works through the string's public
// members and its internal steps (the underscore members). Writes follow
// the core's rule: make the storage writable right before the first write
// and never before it is known that something changes, so that an edit
// that finds nothing leaves a shared string shared and a borrowed text
// borrowed.
//
// Failures. A few members are declared noexcept though they allocate: Left,
// Mid and Right (textops/VKStringSubstrings.h), the Before and After members,
// Splice and _Splice, Replace (but its concatenation forms), KeepOnly and
// CollapseDoubleSpaces. Running out of memory inside one ends the program.
// Every member that is not noexcept lets the failure reach its caller, with
// the guarantee its header states, so it never calls one of those: where it
// needs one's work it calls the throwing form, named as the member with
// OrThrow (_LeftOrThrow, _MidOrThrow, _RightOrThrow, _SpliceOrThrow), as
// the core's _NewBlockOrThrow. So a search for calls of those names,
//   grep -rnE '(\.|->)(Left|Mid|Right|_?Splice|Replace|KeepOnly|
//              CollapseDoubleSpaces|(Before|After)(First|Last))\('
// (one line), finds only the core's out-parameter Mid and Right, which
// throw, and the OrThrow calls show where a member needs such work.
//
// Each group is an empty, distinct base, so the kinds keep their size.
#ifndef VK_STRING_VKSTRINGKIND_H
#define VK_STRING_VKSTRINGKIND_H
#include <cstdint>
#include <type_traits>

template <class TWidth, class TStorage>
class VKString;
struct TUtf8;
struct TUtf16;
struct TOwned;
struct TShared;
struct TBorrowed;

// What a group knows of the kind it serves, before VKString is complete.
template <class TWidth, class TStorage>
struct VKStringKind {
  using String = VKString<TWidth, TStorage>;
  using Unit = typename TWidth::Unit;
  static constexpr bool kIsWide = std::is_same_v<TWidth, TUtf16>;
  static constexpr bool kIsOwned = std::is_same_v<TStorage, TOwned>;
  static constexpr bool kIsShared = std::is_same_v<TStorage, TShared>;
  static constexpr bool kIsReference = std::is_same_v<TStorage, TBorrowed>;
  // One character as the text operations take it: a code point on the
  // UTF-8 kinds, a unit on the UTF-16 kinds.
  using Char = std::conditional_t<kIsWide, Unit, std::uint32_t>;
  // The owned kind of the same width: the result type where a member gives
  // a new string "of the owned kind".
  using Owned = VKString<TWidth, TOwned>;
};

// The one instantiation of a group for the six kinds; in the group's source.
#define VK_INSTANTIATE_STRING_GROUP(GROUP) \
  template class GROUP<TUtf8, TOwned>;     \
  template class GROUP<TUtf8, TShared>;    \
  template class GROUP<TUtf8, TBorrowed>;  \
  template class GROUP<TUtf16, TOwned>;    \
  template class GROUP<TUtf16, TShared>;   \
  template class GROUP<TUtf16, TBorrowed>;

#endif  // VK_STRING_VKSTRINGKIND_H
