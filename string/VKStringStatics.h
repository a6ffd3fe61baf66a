// VKStringStatics.h - the string library's load-time step.
//
// The shared empty texts must be zero before any string points at them.
// It runs before main in every program that links the string library, and
// first at the shared library's load, before the Unicode tables and the
// catalogues (chardata/VKLibraryLifetime.h); a later call checks again.
#ifndef VK_STRING_VKSTRINGSTATICS_H
#define VK_STRING_VKSTRINGSTATICS_H

// Checks the narrow, then the wide TNullData; raises the logic error
// "VKString::TNullData has not been zero initialized!" when one is not zero.
void VKStringLoadChecks();

#endif
