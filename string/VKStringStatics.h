// VKStringStatics.h - the string library's load-time step.
//
// The shared empty texts must be zero before any string points at them.
// The library's one load sequence runs this first, before the Unicode tables
// and the catalogues.
#ifndef VK_STRING_VKSTRINGSTATICS_H
#define VK_STRING_VKSTRINGSTATICS_H

// Checks the narrow, then the wide TNullData; raises the logic error
// "VKString::TNullData has not been zero initialized!" when one is not zero.
void VKStringLoadChecks();

#endif
