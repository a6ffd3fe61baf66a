// VKStringErrors.h - the exceptions the string classes raise.
//
// Each kind of exception comes from one out-of-line [[noreturn]] helper, so
// the throwing paths stay out of the inlined members.
//
// Running out of memory raises std::bad_alloc, the global allocator's
// exception, from every member that takes storage. The runtime error
// "VKString::_AllocateStorage out of memory!" comes only from an installed
// string allocator that yields no block (string/VKStringAllocator.h: the
// hook for tests); a caller prepared for exhaustion catches std::bad_alloc.
#ifndef VK_STRING_VKSTRINGERRORS_H
#define VK_STRING_VKSTRINGERRORS_H

[[noreturn]] void VKThrowLogicError(const char* message);
[[noreturn]] void VKThrowRuntimeError(const char* message);
[[noreturn]] void VKThrowBadArrayLength();

#endif
