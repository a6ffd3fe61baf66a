// VKJoin.cpp - joining lists: the six kinds' instances.
#include "textformat/VKJoin.h"

#include <cstddef>

#include "chardata/VKUtf8Char.h"
#include "textformat/VKStringWriter.h"

namespace {

template <class TWidth>
using TItems = std::vector<VKString<TWidth, TOwned>>;

// Whether the join would read the target's own storage after emptying it:
// an item that is the target, or a separator that points into it.
template <class TWidth, class TStorage>
bool ReadsTarget(const VKString<TWidth, TStorage>& target, const TItems<TWidth>& items,
                 const typename TWidth::Unit* separator, int separatorLength) {
  if (separatorLength > 0 && target._StorageHolds(separator)) return true;
  for (const auto& item : items) {
    if (item.GetLength() > 0 && target._StorageHolds(item.GetText())) return true;
  }
  return false;
}

// Empties the target by its kind's rule and writes the items from 0.
template <class TWidth, class TStorage>
void JoinInto(VKString<TWidth, TStorage>& target, const TItems<TWidth>& items,
              const typename TWidth::Unit* separator, int separatorLength) {
  target.Empty();
  VKStringWriter<VKString<TWidth, TStorage>> writer(target);
  while (writer.NextPass()) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i != 0) writer.Append(separator, separatorLength);
      writer.Append(items[i]);
    }
  }
}

}  // namespace

template <class TWidth, class TStorage>
VKString<TWidth, TStorage>& Join(VKString<TWidth, TStorage>& target, const TItems<TWidth>& items,
                                 const typename TWidth::Unit* separator) {
  using Unit = typename TWidth::Unit;
  static constexpr Unit kNoSeparator[1] = {};
  if (separator == nullptr) separator = kNoSeparator;
  const int separatorLength = VKCheckedTextLength(separator);

  // The whole length first, in 64 bits, so that a join too long for any
  // string fails before the target is emptied.
  std::int64_t total = 0;
  for (const auto& item : items) total += item.GetLength();
  if (!items.empty())
    total += std::int64_t{separatorLength} * static_cast<std::int64_t>(items.size() - 1);
  if (total > vk_text_append::kMaxCapacity<Unit>) VKThrowBadArrayLength();

  if (ReadsTarget(target, items, separator, separatorLength)) {
    // Joined elsewhere first; the target then receives the result in one piece,
    // emptied and grown as if it had been joined directly.
    VKString<TWidth, TOwned> joined;
    JoinInto(joined, items, separator, separatorLength);
    target.Empty();
    VKStringWriter<VKString<TWidth, TStorage>> writer(target);
    while (writer.NextPass()) writer.Append(joined);
    return target;
  }
  JoinInto(target, items, separator, separatorLength);
  return target;
}

template <class TStorage>
VKString<TUtf8, TStorage>& Join(VKString<TUtf8, TStorage>& target,
                                const std::vector<VKUtf8String>& items, std::uint32_t separator) {
  // Zero-terminated: the code point 0 and a refused one give the empty text.
  const VKUtf8Char bytes(separator);
  return Join(target, items, static_cast<const char*>(bytes.bytes));
}

template <class TStorage>
VKString<TUtf16, TStorage>& Join(VKString<TUtf16, TStorage>& target,
                                 const std::vector<VKWideString>& items, VKWChar separator) {
  const VKWChar text[2] = {separator, 0};
  return Join(target, items, static_cast<const VKWChar*>(text));
}

template VKUtf8String& Join(VKUtf8String&, const std::vector<VKUtf8String>&, const char*);
template VKSharedUtf8String& Join(VKSharedUtf8String&, const std::vector<VKUtf8String>&,
                                  const char*);
template VKUtf8StringRef& Join(VKUtf8StringRef&, const std::vector<VKUtf8String>&, const char*);
template VKWideString& Join(VKWideString&, const std::vector<VKWideString>&, const VKWChar*);
template VKSharedWideString& Join(VKSharedWideString&, const std::vector<VKWideString>&,
                                  const VKWChar*);
template VKWideStringRef& Join(VKWideStringRef&, const std::vector<VKWideString>&, const VKWChar*);
template VKUtf8String& Join(VKUtf8String&, const std::vector<VKUtf8String>&, std::uint32_t);
template VKSharedUtf8String& Join(VKSharedUtf8String&, const std::vector<VKUtf8String>&,
                                  std::uint32_t);
template VKUtf8StringRef& Join(VKUtf8StringRef&, const std::vector<VKUtf8String>&, std::uint32_t);
template VKWideString& Join(VKWideString&, const std::vector<VKWideString>&, VKWChar);
template VKSharedWideString& Join(VKSharedWideString&, const std::vector<VKWideString>&, VKWChar);
template VKWideStringRef& Join(VKWideStringRef&, const std::vector<VKWideString>&, VKWChar);
