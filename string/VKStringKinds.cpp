// VKStringKinds.cpp - the one instantiation of each of the six kinds.
//
// Member bodies live in the -inl.h files, seen only here; every other source
// links against these instantiations.
#include "string/VKStringCopy-inl.h"
#include "string/VKStringEdit-inl.h"
#include "string/VKStringGrowth-inl.h"
#include "string/VKStringReference-inl.h"
#include "string/VKStringStorage-inl.h"

template class VKString<TUtf8, TOwned>;
template class VKString<TUtf8, TShared>;
template class VKString<TUtf8, TBorrowed>;
template class VKString<TUtf16, TOwned>;
template class VKString<TUtf16, TShared>;
template class VKString<TUtf16, TBorrowed>;
