// VKRegexStack.cpp - the stack that the regular-expression work runs on.
//
// The work runs in a context of its own that never returns: it loops,
// running one job each time it is switched to, and switches back when the
// job has ended, with the job's exception kept to be thrown again on the
// caller's side; no unwinding crosses from one stack to the other. On
// x86-64 a switch saves and loads the registers a call preserves and
// nothing else, a few instructions, unless the thread has a shadow stack;
// elsewhere, and then, it goes through the C library's getcontext,
// makecontext and setcontext, which also read and set the signal mask, a
// system call each. Either way the thread's signal mask holds on both
// stacks.
// A thread's stack is kept through a thread-specific key, whose destructor
// unmaps it when the thread ends. The key is made at the first stack a
// thread keeps and deleted when the library is unloaded (or the program
// exits), so that no thread ending later calls into code that is gone; a
// thread still holding a stack then keeps its mapping (chardata/VKThreadEndKey.h).
// A child made by fork() does not switch to the stack it copied from the
// parent, whose context and sanitizer fiber are the parent thread's: its
// first call keeps a fresh one and unmaps the copy.
// The kernel takes a thread for one on its alternate signal stack when the
// stack pointer lies inside the stack registered as such, and then puts the
// frame of a signal handled there below it; else at the top of that stack.
// A call made on the alternate signal stack therefore registers the regex
// stack as the thread's alternate signal stack while its work runs there,
// and puts the caller's back once it has left it: a signal that arrives
// meanwhile has its frame put below the work's, not over the caller's
// frames at the top of the caller's stack. A stack cannot be registered
// while it runs, so each change is made from the other stack, with every
// signal blocked from the switch to the change. A call made elsewhere
// leaves the registration alone; one query tells the two apart.
#include "textops/VKRegexStack.h"

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <ucontext.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <utility>

#include "chardata/VKThreadEndKey.h"

#if defined(__SANITIZE_ADDRESS__)
#define VK_REGEX_STACK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VK_REGEX_STACK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define VK_REGEX_STACK_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VK_REGEX_STACK_TSAN 1
#endif
#endif
#ifdef VK_REGEX_STACK_ASAN
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif
#ifdef VK_REGEX_STACK_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace {

// Below the stack: a frame larger than this could step over it.
inline constexpr std::size_t kGuard = 64 * 1024;
// What the measuring fills a fresh stack with.
inline constexpr unsigned char kPaint = 0xA5;

// A suspended context: for the own switch, its stack pointer, below which
// lie the registers that VKRegexStackJump saved; else the C library's.
struct TContext {
  void* stack = nullptr;
  ucontext_t context;
};

#if defined(__x86_64__)
#define VK_REGEX_STACK_OWN_SWITCH 1
extern "C" void VKRegexStackJump(void** from, void* to) noexcept;

// Saves the registers a call preserves (rbp rbx r12-r15, the MXCSR and x87
// control words) on the running stack, stores its pointer in *from, and
// loads the stack `to` with what was saved there.
asm(R"(
  .text
  .p2align 4
  .globl VKRegexStackJump
  .hidden VKRegexStackJump
  .type VKRegexStackJump, @function
VKRegexStackJump:
  pushq %rbp
  pushq %rbx
  pushq %r12
  pushq %r13
  pushq %r14
  pushq %r15
  subq $8, %rsp
  stmxcsr (%rsp)
  fnstcw 4(%rsp)
  movq %rsp, (%rdi)
  movq %rsi, %rsp
  ldmxcsr (%rsp)
  fldcw 4(%rsp)
  addq $8, %rsp
  popq %r15
  popq %r14
  popq %r13
  popq %r12
  popq %rbx
  popq %rbp
  ret
  .size VKRegexStackJump, .-VKRegexStackJump
)");

// Whether the own switch may run: not where the thread has a shadow stack
// (its returns would not match what that stack holds), which only the C
// library's switch keeps. The instruction that reads the shadow stack's
// pointer does nothing where there is none.
bool OwnSwitch() noexcept {
  std::uint64_t shadow = 0;
  asm volatile("rdsspq %0" : "+r"(shadow));
  return shadow == 0;
}

// A context that begins in entry() on [low, low + size): its first jump
// loads the words laid out as a jump saves them, the caller's control
// words among them, and returns into entry as if it had been called.
void PrepareOwn(TContext& context, char* low, std::size_t size, void (*entry)()) noexcept {
  auto top = reinterpret_cast<std::uintptr_t>(low + size) & ~std::uintptr_t{15};
  auto* const words = reinterpret_cast<std::uint64_t*>(top - 72);
  std::memset(words, 0, 72);
  std::uint32_t mxcsr = 0;
  std::uint16_t control = 0;
  asm volatile("stmxcsr %0\n\tfnstcw %1" : "=m"(mxcsr), "=m"(control));
  std::memcpy(words, &mxcsr, sizeof mxcsr);
  std::memcpy(reinterpret_cast<char*>(words) + 4, &control, sizeof control);
  words[7] = reinterpret_cast<std::uint64_t>(entry);  // words[8], its return address: none
  context.stack = words;
}
#else
bool OwnSwitch() noexcept { return false; }
#endif

// Saves the running context in `from` and runs `to`, under the signal mask
// that ran (a context runs with the mask it names); returns when `from`
// runs again. Not swapcontext, which AddressSanitizer intercepts with a
// warning in every program that calls it: the switches are announced to
// it instead.
[[gnu::noinline]] void JumpLibrary(TContext& from, TContext& to) noexcept {
  volatile bool back = false;
  getcontext(&from.context);
  if (back) return;
  back = true;
  to.context.uc_sigmask = from.context.uc_sigmask;
  setcontext(&to.context);
  std::abort();  // setcontext returns only when it fails
}

void PrepareLibrary(TContext& context, char* low, std::size_t size, void (*entry)()) noexcept {
  getcontext(&context.context);
  context.context.uc_stack.ss_sp = low;
  context.context.uc_stack.ss_size = size;
  context.context.uc_link = nullptr;
  makecontext(&context.context, entry, 0);
}

void Jump(TContext& from, TContext& to, bool own) noexcept {
#ifdef VK_REGEX_STACK_OWN_SWITCH
  if (own) {
    VKRegexStackJump(&from.stack, to.stack);
    return;
  }
#endif
  static_cast<void>(own);
  JumpLibrary(from, to);
}

void Prepare(TContext& context, char* low, std::size_t size, void (*entry)(), bool own) noexcept {
#ifdef VK_REGEX_STACK_OWN_SWITCH
  if (own) {
    PrepareOwn(context, low, size, entry);
    return;
  }
#endif
  PrepareLibrary(context, low, size, entry);
}

struct TStack {
  char* mapping = nullptr;
  char* low = nullptr;  // the stack is [low, low + kVKRegexStackSize)
  TContext fiber;
  TContext caller;
  bool own = false;  // switched by VKRegexStackJump (OwnSwitch())
  bool started = false;
  bool busy = false;
  bool quit = false;
  bool forked = false;  // the parent's, copied into a child by fork()
  // The running call came from the alternate signal stack: its work runs
  // with the regex stack registered in its place, under the caller's mask.
  bool fromSignalStack = false;
  sigset_t callerMask;
  void (*job)(void*) = nullptr;
  void* argument = nullptr;
  std::exception_ptr failure;
#ifdef VK_REGEX_STACK_ASAN
  void* callerFake = nullptr;
  void* fiberFake = nullptr;
  const void* callerBottom = nullptr;
  std::size_t callerSize = 0;
#endif
#ifdef VK_REGEX_STACK_TSAN
  void* tsanFiber = nullptr;
  void* tsanCaller = nullptr;
#endif
};

// The thread's kept stack, the innermost one running work, and the one
// whose context is being entered for the first time.
constinit thread_local TStack* t_kept = nullptr;
constinit thread_local TStack* t_running = nullptr;
constinit thread_local TStack* t_entering = nullptr;
// The kept stack a child made by fork() found, dropped at its first call.
constinit thread_local TStack* t_forked = nullptr;

void CloseKept() noexcept;
extern "C" void VKRegexStackThreadEnd(void* stack);
// Unmaps a thread's kept stack when it ends; deleted at unload, when the
// unloading thread's own stack goes too (CloseKept).
constinit VKThreadEndKey g_kept(&VKRegexStackThreadEnd, &CloseKept);

// From the caller's stack to the work's.
void SwitchIn(TStack& stack) noexcept {
#ifdef VK_REGEX_STACK_ASAN
  __sanitizer_start_switch_fiber(&stack.callerFake, stack.low, kVKRegexStackSize);
#endif
#ifdef VK_REGEX_STACK_TSAN
  stack.tsanCaller = __tsan_get_current_fiber();
  __tsan_switch_to_fiber(stack.tsanFiber, 0);
#endif
  Jump(stack.caller, stack.fiber, stack.own);
#ifdef VK_REGEX_STACK_ASAN
  __sanitizer_finish_switch_fiber(stack.callerFake, nullptr, nullptr);
#endif
}

// Back to the caller's stack, to be switched to again.
void SwitchOut(TStack& stack) noexcept {
#ifdef VK_REGEX_STACK_ASAN
  __sanitizer_start_switch_fiber(&stack.fiberFake, stack.callerBottom, stack.callerSize);
#endif
#ifdef VK_REGEX_STACK_TSAN
  __tsan_switch_to_fiber(stack.tsanCaller, 0);
#endif
  Jump(stack.fiber, stack.caller, stack.own);
#ifdef VK_REGEX_STACK_ASAN
  __sanitizer_finish_switch_fiber(stack.fiberFake, &stack.callerBottom, &stack.callerSize);
#endif
}

// Back to the caller's stack for good.
[[noreturn]] void Leave(TStack& stack) noexcept {
#ifdef VK_REGEX_STACK_ASAN
  __sanitizer_start_switch_fiber(nullptr, stack.callerBottom, stack.callerSize);
#endif
#ifdef VK_REGEX_STACK_TSAN
  __tsan_switch_to_fiber(stack.tsanCaller, 0);
#endif
  TContext gone;
  Jump(gone, stack.caller, stack.own);
  std::abort();  // never run again
}

// Whether the caller runs on the thread's alternate signal stack, which
// `signalStack` then names.
bool OnSignalStack(stack_t& signalStack) noexcept {
  return sigaltstack(nullptr, &signalStack) == 0 && (signalStack.ss_flags & SS_ONSTACK) != 0;
}

// Blocks every signal that can be; `was` gets the mask that held.
void BlockSignals(sigset_t* was) noexcept {
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, was);
}

// On the regex stack, for a call from the alternate signal stack, with
// every signal blocked: makes the regex stack the thread's alternate signal
// stack (the caller's is not running now, so it may be replaced) and lets
// the caller's mask hold again.
void TakeSignalStack(TStack& stack) noexcept {
  stack_t own{};
  own.ss_sp = stack.low;
  own.ss_size = kVKRegexStackSize;
  sigaltstack(&own, nullptr);
  pthread_sigmask(SIG_SETMASK, &stack.callerMask, nullptr);
}

// Back on the caller's alternate signal stack, with every signal blocked:
// registers it again in the regex stack's place and lets `mask` hold.
void GiveBackSignalStack(stack_t signalStack, const sigset_t& mask) noexcept {
  signalStack.ss_flags &= ~SS_ONSTACK;
  sigaltstack(&signalStack, nullptr);
  pthread_sigmask(SIG_SETMASK, &mask, nullptr);
}

void Entry() {
  TStack& stack = *t_entering;
#ifdef VK_REGEX_STACK_ASAN
  __sanitizer_finish_switch_fiber(nullptr, &stack.callerBottom, &stack.callerSize);
#endif
  for (;;) {
    if (stack.quit) Leave(stack);
    const bool fromSignalStack = stack.fromSignalStack;
    if (fromSignalStack) TakeSignalStack(stack);
    try {
      stack.job(stack.argument);
    } catch (...) {
      stack.failure = std::current_exception();
    }
    if (fromSignalStack) BlockSignals(nullptr);
    SwitchOut(stack);
  }
}

TStack* Make() {
  const std::size_t bytes = kGuard + kVKRegexStackSize;
  void* const mapping = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
  if (mapping == MAP_FAILED) throw std::bad_alloc();
  if (mprotect(mapping, kGuard, PROT_NONE) != 0) {
    munmap(mapping, bytes);
    throw std::bad_alloc();
  }
  TStack* const stack = new (std::nothrow) TStack{};
  if (stack == nullptr) {
    munmap(mapping, bytes);
    throw std::bad_alloc();
  }
  stack->mapping = static_cast<char*>(mapping);
  stack->low = stack->mapping + kGuard;
  stack->own = OwnSwitch();
#ifdef VK_REGEX_STACK_TSAN
  stack->tsanFiber = __tsan_create_fiber(0);
#endif
  return stack;
}

void Free(TStack* stack) noexcept {
  if (stack->started) {
    // Let the context leave for good, so that the sanitizers drop what
    // they keep for it; with every signal blocked, for the caller may be
    // on the alternate signal stack, which the kernel does not see while
    // the context runs.
    sigset_t mask;
    BlockSignals(&mask);
    stack->quit = true;
    SwitchIn(*stack);
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
  }
#ifdef VK_REGEX_STACK_TSAN
  __tsan_destroy_fiber(stack->tsanFiber);
#endif
#ifdef VK_REGEX_STACK_ASAN
  // Frames left on it are poisoned; memory mapped there later must not be.
  __asan_unpoison_memory_region(stack->low, kVKRegexStackSize);
#endif
  munmap(stack->mapping, kGuard + kVKRegexStackSize);
  delete stack;
}

// A stack that fork() copied into a child: its context and the
// sanitizers' records of its fiber belong to the parent's thread, so it is
// never switched to again, only unmapped.
void Drop(TStack* stack) noexcept {
#ifdef VK_REGEX_STACK_ASAN
  __asan_unpoison_memory_region(stack->low, kVKRegexStackSize);
#endif
  munmap(stack->mapping, kGuard + kVKRegexStackSize);
  delete stack;
}

// In a child made by fork(), on the thread that forked: the kept stack is
// the parent's copy, and the child's first call keeps a fresh one (a call
// the fork interrupted, from a signal handler, still runs on it).
void AfterForkInChild() noexcept {
  TStack* const kept = t_kept;
  if (kept == nullptr || kept->busy) return;
  kept->forked = true;
  t_forked = kept;
  t_kept = nullptr;
}

// Makes fork() leave the child a fresh stack, once for the process.
void WatchForks() noexcept {
  static const bool kWatched = pthread_atfork(nullptr, nullptr, &AfterForkInChild) == 0;
  static_cast<void>(kWatched);
}

extern "C" void VKRegexStackThreadEnd(void* stack) {
  TStack* const own = static_cast<TStack*>(stack);
  if (t_kept == own) t_kept = nullptr;
  if (t_forked == own) t_forked = nullptr;
  if (own->forked) {
    Drop(own);
  } else {
    Free(own);
  }
}

void CloseKept() noexcept {
  if (TStack* const forked = t_forked; forked != nullptr) {
    t_forked = nullptr;
    Drop(forked);
  }
  if (TStack* const own = t_kept; own != nullptr && !own->busy) {
    t_kept = nullptr;
    Free(own);
  }
}

// Whether the stack is unmapped when the thread ends; false when that
// cannot be arranged (no key, or the library is closing).
bool Keep(TStack* stack) noexcept { return g_kept.Set(stack); }

// The stack is marked busy before anything of the call is stored in it,
// and every thread-wide value is put back as it was found: a call from a
// signal handler that interrupted this one, at any point, takes a stack of
// its own once it sees the mark, and leaves this call's as it was (the
// alternate signal stack included).
void Run(TStack& stack, void (*job)(void*), void* argument) {
  stack.busy = true;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  stack.job = job;
  stack.argument = argument;
  stack_t signalStack;
  const bool fromSignalStack = OnSignalStack(signalStack);
  if (fromSignalStack) BlockSignals(&stack.callerMask);
  stack.fromSignalStack = fromSignalStack;
  TStack* const entering = t_entering;
  if (!stack.started) {
    Prepare(stack.fiber, stack.low, kVKRegexStackSize, &Entry, stack.own);
    stack.started = true;
    t_entering = &stack;
  }
  TStack* const outer = t_running;
  t_running = &stack;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  SwitchIn(stack);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (fromSignalStack) GiveBackSignalStack(signalStack, stack.callerMask);
  t_running = outer;
  t_entering = entering;
  // The call's failure is taken out while the stack is still busy: a call
  // from a signal handler that ran on it after the mark went would take it
  // as its own, and this one would read as a success.
  const std::exception_ptr failure = std::move(stack.failure);
  stack.failure = nullptr;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  stack.busy = false;
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

void VKRunOnRegexStack(void (*job)(void*), void* argument) {
  TStack* stack = t_kept;
  if (stack == nullptr) {
    WatchForks();
    stack = Make();
    if (Keep(stack)) {
      t_kept = stack;
      // The key held the stack a fork copied, if any: it goes now.
      if (TStack* const forked = t_forked; forked != nullptr) {
        t_forked = nullptr;
        Drop(forked);
      }
    }
  } else if (stack->busy) {
    stack = Make();
  }
  if (stack == t_kept) {
    Run(*stack, job, argument);
    return;
  }
  // A stack for this call alone.
  try {
    Run(*stack, job, argument);
  } catch (...) {
    Free(stack);
    throw;
  }
  Free(stack);
}

std::uintptr_t VKRegexStackFloor() noexcept {
  const TStack* const running = t_running;
  return running == nullptr ? 0 : reinterpret_cast<std::uintptr_t>(running->low);
}

std::size_t VKRegexStackDeepest(void (*job)(void*), void* argument) {
  TStack* const fresh = Make();
  std::memset(fresh->low, kPaint, kVKRegexStackSize);
  TStack* const kept = t_kept;
  t_kept = fresh;
  try {
    job(argument);
  } catch (...) {
    t_kept = kept;
    Free(fresh);
    throw;
  }
  t_kept = kept;
  const unsigned char* used = reinterpret_cast<const unsigned char*>(fresh->low);
  const unsigned char* const top = used + kVKRegexStackSize;
  while (used < top && *used == kPaint) ++used;
  const auto deepest = static_cast<std::size_t>(top - used);
  Free(fresh);
  return deepest;
}
