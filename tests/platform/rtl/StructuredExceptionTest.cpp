/*
 * Checks how a signal becomes an exception record in the Windows style, how the text of a fault
 * report is built, and how a language exception is wrapped in such a record. The first tests call
 * the mapping and the text builders directly. The death tests let a child process install
 * PrintFault and then fault for real; the handler writes one line to standard error, and the
 * parent compares that line and the signal that killed the child with the expected ones.
 */
#include "platform/rtl/system/StructuredException.h"

#include "platform/rtl/system/Exception.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <ostream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

TEST(FaultCode, SignalsMapToTheFaultCodesOfTheReport) {
  // The signal alone does not decide: SIGFPE splits by its code, while SIGSEGV gives one fault for
  // both of its codes. SI_USER marks a signal sent by a process and names no cause, so SIGFPE then
  // shares the fault of FPE_FLTINV and SIGTRAP that of TRAP_BRKPT.
  struct Case {
    int signal;
    int code;
    std::uint32_t fault;
  } cases[] = {
      {SIGSEGV, SEGV_MAPERR, 0xC0000005},   {SIGSEGV, SEGV_ACCERR, 0xC0000005},
      {SIGFPE, FPE_INTDIV, 0xC0000094},     {SIGFPE, FPE_INTOVF, 0xC0000095},
      {SIGFPE, FPE_FLTDIV, 0xC000008E},     {SIGFPE, FPE_FLTOVF, 0xC0000091},
      {SIGFPE, FPE_FLTUND, 0xC0000093},     {SIGFPE, FPE_FLTRES, 0xC000008F},
      {SIGFPE, FPE_FLTINV, 0xC0000090},     {SIGFPE, FPE_FLTSUB, 0xC000008C},
      {SIGFPE, SI_USER, 0xC0000090},        {SIGILL, ILL_PRVOPC, 0xC0000096},
      {SIGILL, ILL_PRVREG, 0xC0000096},     {SIGILL, ILL_ILLOPN, 0xC000001D},
      {SIGILL, ILL_ILLOPC, 0xC000001D},     {SIGBUS, BUS_ADRALN, 0x80000002},
      {SIGBUS, BUS_ADRERR, 0xC0000005},     {SIGBUS, BUS_OBJERR, 0xC0000005},
      {SIGTRAP, TRAP_BRKPT, 0x80000003},    {SIGTRAP, SI_USER, 0x80000003},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FaultCode(c.signal, c.code), c.fault) << "signal " << c.signal << " code " << c.code;
}

TEST(DigitText, HexHasUpperCaseDigitsAndAMinimumWidth) {
  EXPECT_STREQ(HexText(0, 8).text, "00000000");
  EXPECT_STREQ(HexText(0xC0000005, 8).text, "C0000005");
  // The width only pads: three digits get five zeros in front, while the twelve digits of the next
  // value stay whole.
  EXPECT_STREQ(HexText(0xabc, 8).text, "00000ABC");
  EXPECT_STREQ(HexText(0x7FFF12345678, 8).text, "7FFF12345678");
  EXPECT_STREQ(HexText(~0ull, 8).text, "FFFFFFFFFFFFFFFF");
  EXPECT_STREQ(HexText(0x1F, 0).text, "1F");
  // Padding stops at the sixteen digits of a 64-bit value, however large the width.
  EXPECT_STREQ(HexText(1, 40).text, "0000000000000001");
}

TEST(DigitText, DecimalWritesTheWholeRange) {
  EXPECT_STREQ(DecimalText(0).text, "0");
  EXPECT_STREQ(DecimalText(15).text, "15");
  EXPECT_STREQ(DecimalText(18446744073709551615ull).text, "18446744073709551615");
}

TEST(FaultText, AppendsUntilFullAndDropsTheRest) {
  FaultText text;
  EXPECT_STREQ(text.Data(), "");
  text += "code ";
  text += HexText(0x94, 2);
  // A null text appends nothing, so the content stays "code 94".
  text += static_cast<const char*>(nullptr);
  EXPECT_STREQ(text.Data(), "code 94");

  // With the 8 characters already there, 10008 are offered; the length stops one below the
  // capacity, which leaves the last place for the closing zero.
  const std::string chunk(1000, 'x');
  for (int i = 0; i < 10; ++i) text += chunk.c_str();
  EXPECT_EQ(text.Length(), FaultText::kCapacity - 1);
  EXPECT_EQ(text.Data()[text.Length()], '\0');
}

TEST(LanguageExceptionPointers, CarryTheExceptionInParameterOne) {
  const Exception exception("chyba");
  LanguageExceptionPointers pointers(exception);
  const EXCEPTION_RECORD& record = *pointers.Get()->ExceptionRecord;
  EXPECT_EQ(record.ExceptionCode, 0x0EEDFADEu);
  EXPECT_EQ(record.ExceptionFlags, EXCEPTION_NONCONTINUABLE);
  ASSERT_EQ(record.NumberParameters, 2u);
  // The parameter is the address of the exception itself, not of a copy, so the exception must
  // outlive the pointers.
  EXPECT_EQ(reinterpret_cast<const Exception*>(record.ExceptionInformation[1]), &exception);
  EXPECT_EQ(pointers.Get()->ContextRecord->Eip, 0u);
}

namespace {

// What the handler saw, on one line of standard error.
void PrintFault(EXCEPTION_POINTERS* pointers) {
  const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
  FaultText line;
  line += "fault ";
  line += HexText(record.ExceptionCode, 8);
  line += " n=";
  line += DecimalText(record.NumberParameters);
  for (std::uint32_t i = 0; i < record.NumberParameters; ++i) {
    line += " p";
    line += DecimalText(i);
    line += "=";
    line += HexText(record.ExceptionInformation[i], 1);
  }
  // While the handler runs, the global must point to the very structure the handler was given.
  line += CurrentExceptionPointers == pointers ? " current" : " other";
  line += pointers->ContextRecord->Eip == reinterpret_cast<std::uintptr_t>(record.ExceptionAddress)
              ? " at-eip"
              : " elsewhere";
  line += "\n";
  // A signal handler may not rely on stdio or the heap, so the line goes from the FaultText
  // straight to the descriptor.
  line.WriteTo(STDERR_FILENO);
}

void WriteThroughNull() {
  // The volatile target keeps the store from being dropped, and the volatile pointer hides from
  // the compiler that it is null. A write reports p0=1, a read p0=0, and p1 is the address
  // touched.
  volatile int* volatile target = nullptr;
  *target = 1;
}

void ReadThroughNull() {
  volatile int* volatile source = nullptr;
  const volatile int value = *source;
  (void)value;
}

void DivideByZero() {
  // Volatile operands stop the compiler from working out or removing the division, so it traps at
  // run time.
  volatile int one = 1;
  volatile int zero = 0;
  const volatile int quotient = one / zero;
  (void)quotient;
}

volatile bool keepRecursing = true;

int Recurse(int depth) {
  // Four kilobytes a call use the stack up quickly.
  volatile char frame[4096];
  frame[0] = static_cast<char>(depth);
  if (!keepRecursing) return 0;
  // Adding frame[0] after the call returns prevents a tail call, which would turn the recursion
  // into a loop that never fills the stack.
  return Recurse(depth + 1) + frame[0];
}

// The report can appear only if the handler runs on another stack than the exhausted one.
void OverflowTheStack() { Recurse(0); }

void Breakpoint() { raise(SIGTRAP); }

// The child reports through the handler and must still die of the signal.
void FaultWithHandler(const std::function<void()>& fault) {
  // The children die on purpose, so they are kept from leaving core files.
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  // If installing fails, the assertion returns before the fault; the child then does not die of
  // the signal and the test fails.
  ASSERT_TRUE(InstallFaultHandler(PrintFault));
  fault();
}

}  // namespace

struct DeathCase {
  const char* name;
  void (*fault)();
  int signal;
  const char* report;
};

void PrintTo(const DeathCase& c, std::ostream* out) { *out << c.name; }

class FaultHandlerDeath : public testing::TestWithParam<DeathCase> {};

TEST_P(FaultHandlerDeath, ReportsTheFaultAndDiesOfTheSignal) {
  const DeathCase& c = GetParam();
  // The report is a regular expression that may match a part of the output, so a case can leave
  // out the end of the line, as Breakpoint does with the address check.
  EXPECT_EXIT(FaultWithHandler(c.fault), testing::KilledBySignal(c.signal), c.report);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultHandlerDeath,
    testing::Values(
        DeathCase{"NullWrite", WriteThroughNull, SIGSEGV, "fault C0000005 n=2 p0=1 p1=0 current at-eip"},
        DeathCase{"NullRead", ReadThroughNull, SIGSEGV, "fault C0000005 n=2 p0=0 p1=0 current at-eip"},
        DeathCase{"IntegerDivide", DivideByZero, SIGFPE, "fault C0000094 n=0 current at-eip"},
        DeathCase{"StackOverflow", OverflowTheStack, SIGSEGV, "fault C0000005 n=2 p0=1 p1=[0-9A-F]+ current"},
        DeathCase{"Breakpoint", Breakpoint, SIGTRAP, "fault 80000003 n=0 current"}),
    [](const testing::TestParamInfo<DeathCase>& info) { return std::string(info.param.name); });
