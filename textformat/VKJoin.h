// VKJoin.h - a list of strings joined with a separator, into any kind.
//
// Join replaces the target's text by the items in order, with the separator
// between each two neighbours (an empty item still gets its separator). It
// builds the result with a VKStringWriter: the target grows at most once, to
// exactly the joined length, and every unit is copied once.
//
// The target is emptied first, by its kind's rule: an owned text keeps its
// storage; a shared text that other holders share is let go (they keep it);
// a borrowed text is first copied into storage of the record's own. An item
// that is the target itself, or a separator inside the target's storage, is
// read before the target is emptied.
#ifndef VK_TEXTFORMAT_VKJOIN_H
#define VK_TEXTFORMAT_VKJOIN_H
#include <cstdint>
#include <vector>

#include "chardata/VKChar.h"
#include "string/VKString.h"

// A zero-terminated separator of the target's width; null is the empty
// text. A joined length beyond any string's throws std::bad_array_new_length
// before the target is touched.
template <class TWidth, class TStorage>
VKString<TWidth, TStorage>& Join(VKString<TWidth, TStorage>& target,
                                 const std::vector<VKString<TWidth, TOwned>>& items,
                                 const typename TWidth::Unit* separator);

// UTF-8 kinds: a code point, as its UTF-8 bytes. 0, a surrogate and a value
// above U+10FFFF give no separator: the items run together.
template <class TStorage>
VKString<TUtf8, TStorage>& Join(VKString<TUtf8, TStorage>& target,
                                const std::vector<VKUtf8String>& items, std::uint32_t separator);

// UTF-16 kinds: one unit as it is (a lone surrogate too); 0 gives no separator.
template <class TStorage>
VKString<TUtf16, TStorage>& Join(VKString<TUtf16, TStorage>& target,
                                 const std::vector<VKWideString>& items, VKWChar separator);

extern template VKUtf8String& Join(VKUtf8String&, const std::vector<VKUtf8String>&, const char*);
extern template VKSharedUtf8String& Join(VKSharedUtf8String&, const std::vector<VKUtf8String>&,
                                         const char*);
extern template VKUtf8StringRef& Join(VKUtf8StringRef&, const std::vector<VKUtf8String>&,
                                      const char*);
extern template VKWideString& Join(VKWideString&, const std::vector<VKWideString>&, const VKWChar*);
extern template VKSharedWideString& Join(VKSharedWideString&, const std::vector<VKWideString>&,
                                         const VKWChar*);
extern template VKWideStringRef& Join(VKWideStringRef&, const std::vector<VKWideString>&,
                                      const VKWChar*);
extern template VKUtf8String& Join(VKUtf8String&, const std::vector<VKUtf8String>&, std::uint32_t);
extern template VKSharedUtf8String& Join(VKSharedUtf8String&, const std::vector<VKUtf8String>&,
                                         std::uint32_t);
extern template VKUtf8StringRef& Join(VKUtf8StringRef&, const std::vector<VKUtf8String>&,
                                      std::uint32_t);
extern template VKWideString& Join(VKWideString&, const std::vector<VKWideString>&, VKWChar);
extern template VKSharedWideString& Join(VKSharedWideString&, const std::vector<VKWideString>&,
                                         VKWChar);
extern template VKWideStringRef& Join(VKWideStringRef&, const std::vector<VKWideString>&, VKWChar);

#endif
