/*
 * Checks the text of exception reports, the message boxes that show them, and the wrapper that
 * links one exception to the one behind it. The report tests feed a hand-made fault or a language
 * exception to the formatter and compare the text, whole or in part, with literals. Box tests read
 * caption, flags and text back from the message sink. A wrapper captures, when it is constructed,
 * the exception being handled at that moment, so those tests build it inside a GuardedCall handler
 * or set the global CurrentExceptionPointers by hand first.
 */
#include "core/errors/KXExceptionReport.h"

#include "MessageSink.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// A fault as the system would hand it to a guarded block.
class Fault {
 public:
  // The list must fit into ExceptionInformation, since the loop copies it without a check; the
  // tests here pass at most three values.
  Fault(std::uint32_t code, std::initializer_list<std::uintptr_t> parameters) {
    record_.ExceptionCode = code;
    record_.ExceptionAddress = reinterpret_cast<void*>(0x401234);
    record_.NumberParameters = static_cast<std::uint32_t>(parameters.size());
    std::uint32_t i = 0;
    for (const std::uintptr_t p : parameters) record_.ExceptionInformation[i++] = p;
    // The values go in by position, in the same order in which kRegisters expects them to be
    // printed. Changing one here means changing it there as well.
    context_ = {1, 2, 3, 4, 5, 6, 7, 0x401234, 0x2B, 0x2B, 0x53, 0x2B, 0x12FF80, 0x10246, 0x23, 0x2B};
  }
  // pointers_ holds the addresses of this object's own members, so a copy would point into the
  // object it was copied from.
  Fault(const Fault&) = delete;
  Fault& operator=(const Fault&) = delete;

  EXCEPTION_POINTERS* Pointers() { return &pointers_; }
  // Pointers() leads to this same record, so a test can alter a field after construction and the
  // formatter sees the change.
  EXCEPTION_RECORD& Record() { return record_; }

 private:
  EXCEPTION_RECORD record_{};
  CONTEXT context_{};
  EXCEPTION_POINTERS pointers_{&record_, &context_};
};

// The register block that ends the report for a Fault, each value padded to eight hexadecimal
// digits.
constexpr const char* kRegisters =
    "  EAX: \t00000001\t  EBX: \t00000002\t  ECX: \t00000003\t  EDX: \t00000004\n"
    "  EDI: \t00000005\t  ESI: \t00000006\t  EBP: \t00000007\t  EIP: \t00401234\n"
    "  SegDs: \t0000002B\t  SegEs: \t0000002B\t  SegFs: \t00000053\t  SegGs: \t0000002B\n"
    "  ESP:    \t0012FF80\t  EFlags: \t00010246\t  SegCs:  \t00000023\t  SegSs:  \t0000002B\n";

std::string ReportOf(const EXCEPTION_POINTERS* pointers) { return AnsiString(FormatExceptionReport(pointers)); }

// CurrentExceptionPointers is global and may point to a Fault on a test's stack. Clearing it
// before and after keeps a wrapper in the next test from reading a fault that no longer exists.
class ExceptionReport : public testing::Test {
 protected:
  void SetUp() override { CurrentExceptionPointers = nullptr; }
  void TearDown() override { CurrentExceptionPointers = nullptr; }

  MessageSink sink_;
};

// Parameters are printed two to a line: an even index is followed by two tabs, an odd one by a
// line break. One more line break closes the list, which after an even count shows as an empty
// line before the registers.
TEST_F(ExceptionReport, AccessViolationWithTwoParameters) {
  Fault fault(0xC0000005, {1, 0x1C});
  EXPECT_EQ(ReportOf(fault.Pointers()),
            std::string("  Exception Code:       \tC0000005\n"
                        "  Exception Name:       \tEXCEPTION_ACCESS_VIOLATION\n\n"
                        "  The program tried to read or write memory at an address it has no "
                        "access to.\n\n"
                        "  Exception Flags:      \t00000000\t\t"
                        "  Exception Record:     \t00000000\n"
                        "  Exception Address:    \t00401234\t\t"
                        "  Number of Parameters: \t2\n"
                        "  Parameter 0: \t00000001\t\t"
                        "  Parameter 1: \t0000001C\n"
                        "\n") +
                kRegisters);
}

// For a code outside the known list the name and the description are both left out, and the flags
// follow the code line directly.
TEST_F(ExceptionReport, UnknownCodeHasNoNameOrDescription) {
  Fault fault(0xC00000FD, {});
  EXPECT_EQ(ReportOf(fault.Pointers()),
            std::string("  Exception Code:       \tC00000FD\n"
                        "  Exception Flags:      \t00000000\t\t"
                        "  Exception Record:     \t00000000\n"
                        "  Exception Address:    \t00401234\t\t"
                        "  Number of Parameters: \t0\n"
                        "\n") +
                kRegisters);
}

TEST_F(ExceptionReport, EveryKnownCodeIsNamed) {
  struct Case {
    std::uint32_t code;
    const char* name;
  } cases[] = {
      {0xC0000005, "EXCEPTION_ACCESS_VIOLATION"},
      {0x80000003, "EXCEPTION_BREAKPOINT"},
      {0x80000002, "EXCEPTION_DATATYPE_MISALIGNMENT"},
      {0x80000004, "EXCEPTION_SINGLE_STEP"},
      {0xC000008C, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
      {0xC000008D, "EXCEPTION_FLT_DENORMAL_OPERAND"},
      {0xC000008E, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
      {0xC000008F, "EXCEPTION_FLT_INEXACT_RESULT"},
      {0xC0000090, "EXCEPTION_FLT_INVALID_OPERATION"},
      {0xC0000091, "EXCEPTION_FLT_OVERFLOW"},
      {0xC0000092, "EXCEPTION_FLT_STACK_CHECK"},
      {0xC0000093, "EXCEPTION_FLT_UNDERFLOW"},
      {0xC0000094, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
      {0xC0000095, "EXCEPTION_INT_OVERFLOW"},
      {0xC0000096, "EXCEPTION_PRIV_INSTRUCTION"},
      {0xC0000025, "EXCEPTION_NONCONTINUABLE_EXCEPTION"},
  };
  for (const Case& c : cases) {
    Fault fault(c.code, {});
    const std::string report = ReportOf(fault.Pointers());
    // The trailing spaces are the indent of the description, so the position after this text is
    // where the description's first word begins.
    const std::string nameLine = std::string("  Exception Name:       \t") + c.name + "\n\n  ";
    EXPECT_NE(report.find(nameLine), std::string::npos) << c.name;
    // The description is one line of its own before the flags.
    const std::size_t description = report.find(nameLine) + nameLine.size();
    // The first line break after the name must be the very one that starts the gap before the
    // flags. A description containing a line break of its own would make the two positions differ.
    EXPECT_EQ(report.find("\n\n  Exception Flags:", description), report.find('\n', description))
        << c.name;
  }
}

// A language exception is reported with its own message in place of a name and description. The
// comparison stops before the Exception Record field, so the address and parameters that follow it
// are not pinned.
TEST_F(ExceptionReport, LanguageExceptionShowsItsMessage) {
  const Exception exception("Soubor nelze otevřít"_cp);
  LanguageExceptionPointers pointers(exception);
  const std::string report = ReportOf(pointers.Get());
  EXPECT_EQ(report.substr(0, report.find("  Exception Record:")),
            std::string("  Exception Code:       \t0EEDFADE\n"
                        "  Message: ") +
                "Soubor nelze otevřít"_cp +
                "\n\n"
                "  Exception Flags:      \t00000001\t\t");
  EXPECT_EQ(report.find("Exception Name"), std::string::npos);
}

// After an odd count the closing line break only ends the half-filled line. Parameter 2 has an
// even index, so its two tabs stand before that break and the registers follow at once.
TEST_F(ExceptionReport, ThreeParametersLeaveNoEmptyLineBeforeTheRegisters) {
  Fault fault(0xC0000005, {1, 2, 3});
  const std::string report = ReportOf(fault.Pointers());
  EXPECT_NE(report.find("  Number of Parameters: \t3\n"
                        "  Parameter 0: \t00000001\t\t"
                        "  Parameter 1: \t00000002\n"
                        "  Parameter 2: \t00000003\t\t\n" +
                        std::string(kRegisters)),
            std::string::npos);
}

// Eight digits are a minimum width, not a limit: 7FFF12345678 has twelve and must not be cut to
// 12345678. The values need a 64-bit uintptr_t.
TEST_F(ExceptionReport, WideValuesAreShownWhole) {
  Fault fault(0xC0000005, {0, 0x7FFF12345678});
  fault.Record().ExceptionAddress = reinterpret_cast<void*>(0x55550000ABCDull);
  const std::string report = ReportOf(fault.Pointers());
  EXPECT_NE(report.find("  Exception Address:    \t55550000ABCD\t\t"), std::string::npos);
  EXPECT_NE(report.find("  Parameter 1: \t7FFF12345678\n"), std::string::npos);
}

// The count is printed as the record states it, but the loop must stop at the fifteen slots of
// ExceptionInformation, index 14, or it would read past the array.
TEST_F(ExceptionReport, ParameterCountBeyondTheRecordShowsOnlyWhatItHolds) {
  Fault fault(0xC0000005, {});
  fault.Record().NumberParameters = 1000;
  const std::string report = ReportOf(fault.Pointers());
  EXPECT_NE(report.find("  Number of Parameters: \t1000\n"), std::string::npos);
  EXPECT_NE(report.find("  Parameter 14: "), std::string::npos);
  EXPECT_EQ(report.find("  Parameter 15: "), std::string::npos);
}

TEST_F(ExceptionReport, MissingPointersReadAsZeros) {
  const std::string report = ReportOf(nullptr);
  // Searching backwards from position 0 can match only at the start, so this tests that the report
  // begins with the text.
  EXPECT_EQ(report.rfind("  Exception Code:       \t00000000\n  Exception Flags:", 0), 0u);
  EXPECT_NE(report.find("  SegSs:  \t00000000\n"), std::string::npos);
}

// The overload that writes into a caller's FaultText must agree with the returned form byte for
// byte, including the length it records.
TEST_F(ExceptionReport, FixedBufferFormGivesTheSameText) {
  Fault fault(0xC0000094, {});
  FaultText text;
  FormatExceptionReport(fault.Pointers(), text);
  EXPECT_EQ(std::string(text.Data(), text.Length()), ReportOf(fault.Pointers()));
}

TEST_F(ExceptionReport, ReportBoxIsATaskModalErrorBox) {
  Fault fault(0xC0000005, {0, 0});
  ShowExceptionReport(fault.Pointers());
  ASSERT_EQ(sink_.Shown().size(), 1u);
  EXPECT_EQ(sink_.Shown()[0].caption, "Nastala vyjímka"_cp);
  EXPECT_EQ(sink_.Shown()[0].flags, unsigned(MB_TASKMODAL | MB_ICONERROR));
  EXPECT_EQ(sink_.Shown()[0].text, ReportOf(fault.Pointers()));
}

TEST_F(ExceptionReport, MessageBoxShowsTheExceptionsMessage) {
  ShowExceptionMessage(EKXException("Chyba zápisu"_cp));
  ASSERT_EQ(sink_.Shown().size(), 1u);
  EXPECT_EQ(sink_.Shown()[0].caption, "Nastala výjimka"_cp);
  EXPECT_EQ(sink_.Shown()[0].flags, unsigned(MB_TASKMODAL | MB_ICONERROR));
  EXPECT_EQ(sink_.Shown()[0].text, "Chyba zápisu"_cp);
}

// The value 1 tells structured exception handling to execute the handler, rather than to continue
// the search or resume at the fault.
TEST_F(ExceptionReport, FilterRunsTheHandler) {
  Fault fault(0xC0000005, {});
  EXPECT_EQ(ExceptionFilter(fault.Pointers()), 1);
}

// The wrapper finds the thrown exception through Next() and keeps its record too. The chain box
// joins the messages with a dash, raises the first letter to upper case and uses the warning icon,
// unlike the error boxes above.
TEST_F(ExceptionReport, NextExceptionWrapsTheLanguageExceptionBeingHandled) {
  GuardedCall([] { throw EKXException("chyba čtení"_cp); },
              [] {
                const ENextException wrapper("soubor nelze načíst"_cp);
                // A failed ASSERT leaves only this lambda, not the test; the check of the number
                // of boxes below would then fail as well.
                ASSERT_NE(wrapper.Next(), nullptr);
                EXPECT_EQ(wrapper.Next()->Message(), "chyba čtení"_cp);
                EXPECT_EQ(wrapper.Record().ExceptionCode, 0x0EEDFADEu);
                EXPECT_EQ(wrapper.ShortText(), "");
                ShowExceptionChain(wrapper);
              });
  ASSERT_EQ(sink_.Shown().size(), 1u);
  EXPECT_EQ(sink_.Shown()[0].caption, "Upozornění programu Taxaro"_cp);
  EXPECT_EQ(sink_.Shown()[0].flags, unsigned(MB_TASKMODAL | MB_ICONWARNING));
  EXPECT_EQ(sink_.Shown()[0].text, "Soubor nelze načíst - chyba čtení"_cp);
}

// Each wrapper is built while the previous exception is being handled: the inner throw picks up
// the disk message, and the last wrapper picks up that inner one. Only the first letter of the
// joined text changes case, here a letter outside ASCII.
TEST_F(ExceptionReport, ChainFollowsNestedWrappersToTheFirstPlainException) {
  GuardedCall([] { throw Exception("disk je plný"_cp); },
              [] {
                GuardedCall([] { throw ENextException("zápis selhal"_cp); },
                            [] { ShowExceptionChain(ENextException("čtení souboru"_cp)); });
              });
  ASSERT_EQ(sink_.Shown().size(), 1u);
  EXPECT_EQ(sink_.Shown()[0].text, "Čtení souboru - zápis selhal - disk je plný"_cp);
}

// With no first letter to change, a box must still appear, once for a plain exception and once for
// a wrapper without a next one.
TEST_F(ExceptionReport, ChainOfAnEmptyMessageIsEmpty) {
  ShowExceptionChain(Exception(""));
  ShowExceptionChain(ENextException(""));
  ASSERT_EQ(sink_.Shown().size(), 2u);
  EXPECT_EQ(sink_.Shown()[0].text, "");
  EXPECT_EQ(sink_.Shown()[1].text, "");
}

TEST_F(ExceptionReport, NextExceptionOfAFaultCopiesItAndHasNoNext) {
  Fault fault(0xC0000005, {1, 0x1C});
  CurrentExceptionPointers = fault.Pointers();
  const ENextException wrapper("uložení selhalo"_cp);
  // Changing the source and clearing the global pointer shows that the wrapper holds its own
  // record and context, and that copying it takes them from the wrapper and not from the global.
  fault.Record().ExceptionCode = 0;
  CurrentExceptionPointers = nullptr;

  const ENextException copy(wrapper);
  EXPECT_EQ(copy.Message(), "uložení selhalo"_cp);
  EXPECT_EQ(copy.Next(), nullptr);
  EXPECT_EQ(copy.Record().ExceptionCode, 0xC0000005u);
  EXPECT_EQ(copy.Record().NumberParameters, 2u);
  EXPECT_EQ(copy.Record().ExceptionInformation[1], 0x1Cu);
  EXPECT_EQ(copy.Context().Eip, 0x401234u);
  EXPECT_EQ(copy.Context().SegSs, 0x2Bu);
}

TEST_F(ExceptionReport, NextExceptionWithoutPointersIsZero) {
  const ENextException wrapper("x");
  EXPECT_EQ(wrapper.Next(), nullptr);
  EXPECT_EQ(wrapper.Record().ExceptionCode, 0u);
  EXPECT_EQ(wrapper.Record().NumberParameters, 0u);
  EXPECT_EQ(wrapper.Context().Eip, 0u);
}

// Neither a foreign exception type nor a normal return may run the handler. One flag serves both
// calls and is checked once at the end.
TEST_F(ExceptionReport, GuardedCallLetsOtherExceptionsPass) {
  bool handled = false;
  EXPECT_THROW(GuardedCall([] { throw std::runtime_error("x"); }, [&] { handled = true; }),
               std::runtime_error);
  GuardedCall([] {}, [&] { handled = true; });
  EXPECT_FALSE(handled);
}

}  // namespace
