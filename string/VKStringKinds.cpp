// VKStringKinds.cpp - the one instantiation of each of the six kinds.
//
// Member bodies live in the -inl.h files, seen only here; every other source
// links against these instantiations.
#include "string/VKStringAppend-inl.h"
#include "string/VKStringAssign-inl.h"
#include "string/VKStringCase-inl.h"
#include "string/VKStringConstruct-inl.h"
#include "string/VKStringConvert-inl.h"
#include "string/VKStringCopy-inl.h"
#include "string/VKStringEdit-inl.h"
#include "string/VKStringFormatting-inl.h"
#include "string/VKStringGrowth-inl.h"
#include "string/VKStringNumbers-inl.h"
#include "string/VKStringReference-inl.h"
#include "string/VKStringStorage-inl.h"

// Turns the member bodies of the included -inl.h files into code for both widths under each
// storage policy, then adds what a class instantiation does not bring along. Members whose
// requires clause fails for a kind are left out of it, as _ShareFrom is outside the shared kinds.
// MoveFrom is a member template, so each source kind has to be named below; the stream operators
// hand their work to VKReadWord.
template class VKString<TUtf8, TOwned>;
template class VKString<TUtf8, TShared>;
template class VKString<TUtf8, TBorrowed>;
template class VKString<TUtf16, TOwned>;
template class VKString<TUtf16, TShared>;
template class VKString<TUtf16, TBorrowed>;

std::istream& operator>>(std::istream& in, VKUtf8String& target) {
  return VKReadWord(in, target, 4096);
}
// The last argument goes with the target, not the stream: 1024 for both wide operators, 4096 for
// the UTF-8 one.
std::istream& operator>>(std::istream& in, VKWideString& target) {
  return VKReadWord(in, target, 1024);
}
std::wistream& operator>>(std::wistream& in, VKWideString& target) {
  return VKReadWord(in, target, 1024);
}

// The moves between kinds that MoveFrom offers.
template VKUtf8String& VKUtf8String::MoveFrom(VKUtf8String&&);
// W-1 holds flag bits in an owned block but a holder count in a shared one; only 0 suits both.
template VKUtf8String& VKUtf8String::MoveFrom(VKSharedUtf8String&&);
template VKSharedUtf8String& VKSharedUtf8String::MoveFrom(VKSharedUtf8String&&);
template VKSharedUtf8String& VKSharedUtf8String::MoveFrom(VKUtf8String&&);
template VKUtf8StringRef& VKUtf8StringRef::MoveFrom(VKUtf8StringRef&&);
template VKUtf8StringRef& VKUtf8StringRef::MoveFrom(VKUtf8String&&);
template VKWideString& VKWideString::MoveFrom(VKWideString&&);
template VKWideString& VKWideString::MoveFrom(VKSharedWideString&&);
template VKSharedWideString& VKSharedWideString::MoveFrom(VKSharedWideString&&);
template VKSharedWideString& VKSharedWideString::MoveFrom(VKWideString&&);
template VKWideStringRef& VKWideStringRef::MoveFrom(VKWideStringRef&&);
template VKWideStringRef& VKWideStringRef::MoveFrom(VKWideString&&);
