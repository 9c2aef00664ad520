/*
 * Turns fatal signals into platform-style exception records, hands them to a callback and then
 * lets the process die of the same signal. InstallFaultHandler registers OnFault, which has
 * Describe fill a record and a register context, publishes both through CurrentExceptionPointers
 * and calls the callback. LanguageExceptionPointers builds the same structures for a C++
 * Exception. HexText, DecimalText and FaultText format text in fixed buffers without allocating.
 */
#include "platform/rtl/system/StructuredException.h"

#include <atomic>
#include <cerrno>
#include <csignal>

#include <pthread.h>
#include <ucontext.h>
#include <unistd.h>

// A crash report is best effort: the handler formats into fixed buffers and writes with
// write(2), but it runs after the program has already failed, so memory it reads may be
// damaged and the report may be cut short or missing.

EXCEPTION_POINTERS* CurrentExceptionPointers = nullptr;

namespace {

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP};
constexpr std::size_t kAlternateStackSize = 64 * 1024;
// ucontext's flag that the saved ss is valid (the kernel's UC_SIGCONTEXT_SS).
constexpr unsigned long kSavedSsValid = 0x2;
constexpr long kPageFaultTrap = 14;
constexpr long kPageFaultWriteBit = 0x2;

std::atomic<FaultCallback> faultCallback{nullptr};
// Set by the first fault and not cleared again, so a later call of OnFault skips the report and
// goes straight to DieOf.
std::atomic_flag reporting;
std::atomic_flag alternateStackTaken;
alignas(16) char alternateStack[kAlternateStackSize];

#if defined(__x86_64__)
void ReadRegisters(const ucontext_t& uc, CONTEXT& context) {
  const greg_t* r = uc.uc_mcontext.gregs;
  context.Eax = r[REG_RAX];
  context.Ebx = r[REG_RBX];
  context.Ecx = r[REG_RCX];
  context.Edx = r[REG_RDX];
  context.Edi = r[REG_RDI];
  context.Esi = r[REG_RSI];
  context.Ebp = r[REG_RBP];
  context.Eip = r[REG_RIP];
  context.Esp = r[REG_RSP];
  context.EFlags = r[REG_EFL];
  // cs, gs, fs and (when the kernel saved it) ss, 16 bits each; ds and es are not saved.
  const auto segments = static_cast<std::uint64_t>(r[REG_CSGSFS]);
  // Each selector is cut out by its position in the packed word: 0x002B000000000033 gives SegCs
  // 0x33 and, when marked valid, SegSs 0x2B.
  context.SegCs = segments & 0xFFFF;
  context.SegGs = (segments >> 16) & 0xFFFF;
  context.SegFs = (segments >> 32) & 0xFFFF;
  if (uc.uc_flags & kSavedSsValid) context.SegSs = (segments >> 48) & 0xFFFF;
}

// 1 for a write, 0 for a read or when the processor did not say.
std::uintptr_t AccessKind(const ucontext_t* uc) {
  // The write bit of the error code has this meaning only for a page fault, so other traps answer
  // 0.
  if (!uc || uc->uc_mcontext.gregs[REG_TRAPNO] != kPageFaultTrap) return 0;
  return (uc->uc_mcontext.gregs[REG_ERR] & kPageFaultWriteBit) ? 1 : 0;
}
#else
void ReadRegisters(const ucontext_t&, CONTEXT&) {}
std::uintptr_t AccessKind(const ucontext_t*) { return 0; }
#endif

void Describe(int signal, const siginfo_t& info, const ucontext_t* uc, EXCEPTION_RECORD& record,
              CONTEXT& context) {
  if (uc) ReadRegisters(*uc, context);
  // A signal sent by a process carries no fault address.
  const bool fromKernel = info.si_code > 0;
  const auto faultAddress = fromKernel ? reinterpret_cast<std::uintptr_t>(info.si_addr) : 0;
  record.ExceptionCode = FaultCode(signal, info.si_code);
  // With a machine context this is the instruction's address; the data address it touched goes
  // into ExceptionInformation[1] below.
  record.ExceptionAddress = reinterpret_cast<void*>(uc ? context.Eip : faultAddress);
  if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION) {
    record.NumberParameters = 2;
    record.ExceptionInformation[0] = AccessKind(uc);
    record.ExceptionInformation[1] = faultAddress;
  }
}

// The signal is blocked while its handler runs, so it must be unblocked after the default action
// is restored; otherwise raise would only leave it pending. Should raise return after all, the
// exit status still names the signal: 128 + 11 = 139 for SIGSEGV.
[[noreturn]] void DieOf(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal);
  pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(signal);
  _exit(128 + signal);
}

void OnFault(int signal, siginfo_t* info, void* raw) {
  if (!reporting.test_and_set()) {
    EXCEPTION_RECORD record{};
    CONTEXT context{};
    Describe(signal, *info, static_cast<const ucontext_t*>(raw), record, context);
    EXCEPTION_POINTERS pointers{&record, &context};
    // These point at locals, which stay valid because this function ends in DieOf and never
    // returns.
    CurrentExceptionPointers = &pointers;
    if (const FaultCallback callback = faultCallback.load()) callback(&pointers);
  }
  DieOf(signal);
}

bool InstallAlternateStack() {
  // An alternate stack belongs to one thread and there is a single buffer, so only the first call
  // sets it up, for its own thread; later calls change nothing and answer true.
  if (alternateStackTaken.test_and_set()) return true;
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  return sigaltstack(&stack, nullptr) == 0;
}

}  // namespace

LanguageExceptionPointers::LanguageExceptionPointers(const Exception& exception) {
  record_.ExceptionCode = kLanguageExceptionCode;
  record_.ExceptionFlags = EXCEPTION_NONCONTINUABLE;
  record_.NumberParameters = 2;
  // Only the address is kept, so the exception must outlive the use of this record.
  record_.ExceptionInformation[1] = reinterpret_cast<std::uintptr_t>(&exception);
  // Points into this object's own members and is therefore valid only while the object lives.
  pointers_ = {&record_, &context_};
}

std::uint32_t FaultCode(int signal, int code) {
  switch (signal) {
    case SIGSEGV:
      return EXCEPTION_ACCESS_VIOLATION;
    case SIGBUS:
      // Only misalignment is told apart; other bus errors count as access violations, so Describe
      // adds the address details to them.
      return code == BUS_ADRALN ? EXCEPTION_DATATYPE_MISALIGNMENT : EXCEPTION_ACCESS_VIOLATION;
    case SIGILL:
      return code == ILL_PRVOPC || code == ILL_PRVREG ? EXCEPTION_PRIV_INSTRUCTION
                                                      : EXCEPTION_ILLEGAL_INSTRUCTION;
    case SIGTRAP:
      return EXCEPTION_BREAKPOINT;
    case SIGFPE:
      switch (code) {
        case FPE_INTDIV:
          return EXCEPTION_INT_DIVIDE_BY_ZERO;
        case FPE_INTOVF:
          return EXCEPTION_INT_OVERFLOW;
        case FPE_FLTDIV:
          return EXCEPTION_FLT_DIVIDE_BY_ZERO;
        case FPE_FLTOVF:
          return EXCEPTION_FLT_OVERFLOW;
        case FPE_FLTUND:
          return EXCEPTION_FLT_UNDERFLOW;
        case FPE_FLTRES:
          return EXCEPTION_FLT_INEXACT_RESULT;
        case FPE_FLTSUB:
          return EXCEPTION_ARRAY_BOUNDS_EXCEEDED;
        case FPE_FLTINV:
        default:
          // Also the catch-all of the floating-point faults.
          return EXCEPTION_FLT_INVALID_OPERATION;
      }
    default:
      return EXCEPTION_NONCONTINUABLE_EXCEPTION;
  }
}

bool InstallFaultHandler(FaultCallback callback) {
  // Stored before the handlers are registered, so that a fault right after registration already
  // finds it.
  faultCallback.store(callback);
  bool installed = InstallAlternateStack();
  struct sigaction action {};
  action.sa_sigaction = OnFault;
  // SA_ONSTACK lets the handler run even when the thread's own stack has overflowed.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (const int signal : kFaultSignals) sigaddset(&action.sa_mask, signal);
  // sigaction stands first in the condition, so one failure does not keep the remaining signals
  // from being registered.
  for (const int signal : kFaultSignals) installed = sigaction(signal, &action, nullptr) == 0 && installed;
  return installed;
}

// Digits are collected lowest first and then reversed: 0x2F with minDigits 4 collects F, 2, 0, 0
// and becomes 002F. Zero still gives one digit, and padding stops at 16.
DigitText HexText(std::uint64_t value, unsigned minDigits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  char reversed[16];
  unsigned count = 0;
  do {
    reversed[count++] = kDigits[value & 0xF];
    value >>= 4;
  } while (value != 0);
  while (count < minDigits && count < sizeof reversed) reversed[count++] = '0';
  DigitText out{};
  for (unsigned i = 0; i < count; ++i) out.text[i] = reversed[count - 1 - i];
  return out;
}

DigitText DecimalText(std::uint64_t value) {
  // The largest 64-bit value has 20 decimal digits.
  char reversed[20];
  unsigned count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  DigitText out{};
  for (unsigned i = 0; i < count; ++i) out.text[i] = reversed[count - 1 - i];
  return out;
}

FaultText& FaultText::operator+=(const char* text) {
  if (!text) return *this;
  while (*text && length_ + 1 < kCapacity) buffer_[length_++] = *text++;
  // The loop keeps one byte free for this terminator; text that does not fit is cut without
  // notice.
  buffer_[length_] = '\0';
  return *this;
}

bool FaultText::WriteTo(int fd) const {
  std::size_t written = 0;
  while (written < length_) {
    // write may take only part of the bytes, so the loop goes on from where it stopped; an
    // interrupted call is repeated, while another error or a zero result gives up.
    const ssize_t n = write(fd, buffer_ + written, length_ - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}
