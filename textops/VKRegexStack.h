// VKRegexStack.h - the stack that the regular-expression work runs on.
//
// The standard library's regex compiler and executors recurse: with the
// pattern's weight and depth, and the backtracking executor with the
// subject too. A caller may be on any stack (a thread's, a coroutine's of
// a few KiB, a signal stack) whose bounds nothing tells, so that work does
// not run on it: it runs on a stack of kVKRegexStackSize bytes that the
// library keeps for each thread, mapped at the thread's first call with a
// guard page below it and unmapped when the thread ends. Its pages cost
// memory only once touched, and those a deep call touched stay with the
// thread, as on a thread's own stack. The caller's stack holds the frames
// up to the switch and the switch's own, about a KiB. A call made while the
// thread's stack is in use (from a signal handler that interrupted one)
// runs on a stack mapped for that call alone; a child made by fork() keeps
// a fresh stack at its first call. Inside, the caller's signal
// mask holds, and each switch is announced to AddressSanitizer and
// ThreadSanitizer, so that both know which stack runs.
// A signal that arrives during the work has its handler run below the work
// on the regex stack, which leaves room for it (textops/VKRegexBacktrack.h),
// or on the alternate signal stack if installed with SA_ONSTACK. A call
// made on the alternate signal stack, from such a handler, makes the regex
// stack the thread's alternate signal stack while its work runs, and the
// caller's again before it returns, with every signal blocked across each
// switch and change: the kernel takes a thread for one on its alternate
// signal stack by the stack pointer, and would put a second such handler's
// frame at the top of the caller's stack, over the caller's frames, rather
// than below the work. That handler may search too. Each call asks the
// kernel once which alternate signal stack is registered: a system call,
// about a tenth of a microsecond.
#ifndef VK_TEXTOPS_VKREGEXSTACK_H
#define VK_TEXTOPS_VKREGEXSTACK_H
#include <cstddef>
#include <cstdint>

// Room for the deepest work a pattern within the bounds of
// textops/VKRegexSearch.h takes, in every build: the figures measured are
// in that header.
inline constexpr std::size_t kVKRegexStackSize = std::size_t{8} << 20;

// Runs job(argument) on the thread's regex stack and returns when it has
// ended; an exception it throws passes to the caller from there. Throws
// std::bad_alloc when no stack can be mapped.
void VKRunOnRegexStack(void (*job)(void*), void* argument);

// The same for a callable, work().
template <class TWork>
void VKOnRegexStack(TWork& work) {
  VKRunOnRegexStack([](void* argument) { (*static_cast<TWork*>(argument))(); }, &work);
}

// The lowest address that the work running on a regex stack may reach
// (the guard lies below it); 0 outside such work.
[[nodiscard]] std::uintptr_t VKRegexStackFloor() noexcept;

// Runs job(argument) on the caller's stack, with a fresh regex stack as
// the thread's, filled beforehand with a pattern that each use overwrites;
// gives the most bytes of it that the calls of the job used. For the tests
// and benchmarks that measure the figures.
[[nodiscard]] std::size_t VKRegexStackDeepest(void (*job)(void*), void* argument);

#endif  // VK_TEXTOPS_VKREGEXSTACK_H
