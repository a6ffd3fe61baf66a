// VKStringErrors.h - the exceptions the string classes raise.
//
// Each kind of exception comes from one out-of-line [[noreturn]] helper, so
// the throwing paths stay out of the inlined members.
#ifndef VK_STRING_VKSTRINGERRORS_H
#define VK_STRING_VKSTRINGERRORS_H

[[noreturn]] void VKThrowLogicError(const char* message);
[[noreturn]] void VKThrowRuntimeError(const char* message);
[[noreturn]] void VKThrowBadArrayLength();

#endif
