#pragma once

#include <cstddef>
#include <cstdint>

class Exception;

// Processor faults in the form the program's guarded blocks and fault reports read: the
// record, the registers and the pair of pointers to both. On Linux the fault handler below
// fills them from the signal; a caught language exception is given the same form.

// Fault codes, with the values the reports show.
constexpr std::uint32_t EXCEPTION_ACCESS_VIOLATION = 0xC0000005u;
constexpr std::uint32_t EXCEPTION_BREAKPOINT = 0x80000003u;
constexpr std::uint32_t EXCEPTION_DATATYPE_MISALIGNMENT = 0x80000002u;
constexpr std::uint32_t EXCEPTION_SINGLE_STEP = 0x80000004u;
constexpr std::uint32_t EXCEPTION_ARRAY_BOUNDS_EXCEEDED = 0xC000008Cu;
constexpr std::uint32_t EXCEPTION_FLT_DENORMAL_OPERAND = 0xC000008Du;
constexpr std::uint32_t EXCEPTION_FLT_DIVIDE_BY_ZERO = 0xC000008Eu;
constexpr std::uint32_t EXCEPTION_FLT_INEXACT_RESULT = 0xC000008Fu;
constexpr std::uint32_t EXCEPTION_FLT_INVALID_OPERATION = 0xC0000090u;
constexpr std::uint32_t EXCEPTION_FLT_OVERFLOW = 0xC0000091u;
constexpr std::uint32_t EXCEPTION_FLT_STACK_CHECK = 0xC0000092u;
constexpr std::uint32_t EXCEPTION_FLT_UNDERFLOW = 0xC0000093u;
constexpr std::uint32_t EXCEPTION_INT_DIVIDE_BY_ZERO = 0xC0000094u;
constexpr std::uint32_t EXCEPTION_INT_OVERFLOW = 0xC0000095u;
constexpr std::uint32_t EXCEPTION_PRIV_INSTRUCTION = 0xC0000096u;
constexpr std::uint32_t EXCEPTION_NONCONTINUABLE_EXCEPTION = 0xC0000025u;
constexpr std::uint32_t EXCEPTION_ILLEGAL_INSTRUCTION = 0xC000001Du;
// A language exception: parameter 1 holds the address of the platform Exception object.
constexpr std::uint32_t kLanguageExceptionCode = 0x0EEDFADEu;

// What a filter answers to have the guarded block's handler run.
constexpr std::int32_t EXCEPTION_EXECUTE_HANDLER = 1;
// The record's flag of a fault after which the program cannot go on.
constexpr std::uint32_t EXCEPTION_NONCONTINUABLE = 1;

constexpr std::uint32_t EXCEPTION_MAXIMUM_PARAMETERS = 15;

struct EXCEPTION_RECORD {
  std::uint32_t ExceptionCode;
  std::uint32_t ExceptionFlags;
  EXCEPTION_RECORD* ExceptionRecord;  // the chained record, not owned
  void* ExceptionAddress;             // the instruction that failed
  std::uint32_t NumberParameters;
  std::uintptr_t ExceptionInformation[EXCEPTION_MAXIMUM_PARAMETERS];
};

// The registers a report shows. The names are the 32-bit ones; on x86-64 each holds the
// whole 64-bit register (Eax is rax, Eip is rip). Registers the system does not give are 0.
struct CONTEXT {
  std::uint64_t Eax, Ebx, Ecx, Edx;
  std::uint64_t Edi, Esi, Ebp, Eip;
  std::uint64_t SegDs, SegEs, SegFs, SegGs;
  std::uint64_t Esp, EFlags, SegCs, SegSs;
};

struct EXCEPTION_POINTERS {
  EXCEPTION_RECORD* ExceptionRecord;
  CONTEXT* ContextRecord;
};

// The pointers of the fault being handled. Guarded blocks and the fault handler set them;
// they point into the handler's own data and are valid only while that handler runs. One
// unsynchronised variable: guarded blocks run on the user-interface thread.
extern EXCEPTION_POINTERS* CurrentExceptionPointers;

// The structured form of a caught language exception: code kLanguageExceptionCode, the
// object's address in parameter 1, no registers. Valid while the exception object lives.
class LanguageExceptionPointers {
 public:
  explicit LanguageExceptionPointers(const Exception& exception);
  LanguageExceptionPointers(const LanguageExceptionPointers&) = delete;
  LanguageExceptionPointers& operator=(const LanguageExceptionPointers&) = delete;

  EXCEPTION_POINTERS* Get() { return &pointers_; }

 private:
  EXCEPTION_RECORD record_{};
  CONTEXT context_{};
  EXCEPTION_POINTERS pointers_{};
};

// The fault code under which a signal with this si_code is reported
// (EXCEPTION_NONCONTINUABLE_EXCEPTION for a signal that is no fault).
std::uint32_t FaultCode(int signal, int code);

// Receives a fault inside the signal handler: only async-signal-safe work belongs here.
using FaultCallback = void (*)(EXCEPTION_POINTERS* pointers);

// Catches SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGTRAP. The handler describes the fault in
// the current exception pointers, calls the callback (which may be null) and lets the
// process die of the signal: a fault is never resumed. It runs on an alternate stack of the
// calling thread, so a stack overflow there is reported too; other threads report on their
// own stack. A second fault while one is reported skips the callback. False when the system
// refuses the stack or a handler.
bool InstallFaultHandler(FaultCallback callback);

// A number as text, for code that must not allocate (a signal handler).
struct DigitText {
  char text[24];
};
// Upper-case hexadecimal, at least minDigits digits, no prefix.
DigitText HexText(std::uint64_t value, unsigned minDigits);
DigitText DecimalText(std::uint64_t value);

// Text collected in a fixed buffer, for a signal handler: what does not fit is dropped.
class FaultText {
 public:
  static constexpr std::size_t kCapacity = 8192;

  FaultText() { buffer_[0] = '\0'; }
  FaultText& operator+=(const char* text);
  FaultText& operator+=(const DigitText& digits) { return *this += digits.text; }

  // The text, always ended by a 0 byte.
  const char* Data() const { return buffer_; }
  std::size_t Length() const { return length_; }
  // Writes the whole text with write(2); false when the descriptor refuses it.
  bool WriteTo(int fd) const;

 private:
  char buffer_[kCapacity];
  std::size_t length_ = 0;
};
