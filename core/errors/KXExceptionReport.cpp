/*
 * Formats faults as text and shows exceptions in message boxes. One template writes the technical
 * report through the += operator alone, so the growing string for the user and the fixed buffer
 * for the signal handler get the same layout. The two tables drive it: one turns a fault code into
 * a name and description, the other lists the registers in print order. The chain display is
 * separate and works on exception messages, following the links that ENextException recorded when
 * it was made.
 */
#include "core/errors/KXExceptionReport.h"

#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>

namespace {

// One row per fault code; both texts have static storage, so they can be used inside a signal
// handler.
struct KnownFault {
  std::uint32_t code;
  const char* name;
  const char* description;
};

// Searched in this order; the row with a null name ends the table.
constexpr KnownFault kKnownFaults[] = {
    {EXCEPTION_ACCESS_VIOLATION, "EXCEPTION_ACCESS_VIOLATION",
     "The program tried to read or write memory at an address it has no access to."},
    {EXCEPTION_BREAKPOINT, "EXCEPTION_BREAKPOINT", "The program reached a breakpoint."},
    {EXCEPTION_DATATYPE_MISALIGNMENT, "EXCEPTION_DATATYPE_MISALIGNMENT",
     "The program read or wrote data at an address not aligned as the hardware requires."},
    {EXCEPTION_SINGLE_STEP, "EXCEPTION_SINGLE_STEP",
     "A trace trap reported that one instruction has been executed."},
    {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED",
     "The program used an index outside the bounds of an array that the hardware checks."},
    {EXCEPTION_FLT_DENORMAL_OPERAND, "EXCEPTION_FLT_DENORMAL_OPERAND",
     "An operand of a floating-point operation is too small to be held as a normal value."},
    {EXCEPTION_FLT_DIVIDE_BY_ZERO, "EXCEPTION_FLT_DIVIDE_BY_ZERO",
     "The program divided a floating-point value by zero."},
    {EXCEPTION_FLT_INEXACT_RESULT, "EXCEPTION_FLT_INEXACT_RESULT",
     "The result of a floating-point operation cannot be represented exactly."},
    {EXCEPTION_FLT_INVALID_OPERATION, "EXCEPTION_FLT_INVALID_OPERATION",
     "A floating-point operation failed for a reason not covered by the other floating-point "
     "faults."},
    {EXCEPTION_FLT_OVERFLOW, "EXCEPTION_FLT_OVERFLOW",
     "The exponent of a floating-point result is larger than its type can hold."},
    {EXCEPTION_FLT_STACK_CHECK, "EXCEPTION_FLT_STACK_CHECK",
     "A floating-point operation overflowed or underflowed the floating-point stack."},
    {EXCEPTION_FLT_UNDERFLOW, "EXCEPTION_FLT_UNDERFLOW",
     "The exponent of a floating-point result is smaller than its type can hold."},
    {EXCEPTION_INT_DIVIDE_BY_ZERO, "EXCEPTION_INT_DIVIDE_BY_ZERO",
     "The program divided an integer value by zero."},
    {EXCEPTION_INT_OVERFLOW, "EXCEPTION_INT_OVERFLOW",
     "The result of an integer operation does not fit into its destination."},
    {EXCEPTION_PRIV_INSTRUCTION, "EXCEPTION_PRIV_INSTRUCTION",
     "The program tried to execute an instruction not allowed in the current processor mode."},
    {EXCEPTION_NONCONTINUABLE_EXCEPTION, "EXCEPTION_NONCONTINUABLE_EXCEPTION",
     "The program tried to go on after a fault that does not allow it."},
    {0, nullptr, nullptr},
};

// Null for a code without a row. The loop stops on the null name before comparing codes, so code
// 0, which a missing record gives, does not match the end row.
const KnownFault* FindKnownFault(std::uint32_t code) {
  for (const KnownFault* row = kKnownFaults; row->name; ++row)
    if (row->code == code) return row;
  return nullptr;
}

// The member pointer lets one loop print registers from whichever context it is given.
struct RegisterEntry {
  const char* label;
  std::uint64_t CONTEXT::*value;
};

// Each inner row becomes one line of the report, and the padding in the labels keeps the columns
// aligned. The printing loop counts to four and ends the line at index 3, so a change of the row
// width must be made there too.
constexpr RegisterEntry kRegisterLines[4][4] = {
    {{"  EAX: \t", &CONTEXT::Eax},
     {"  EBX: \t", &CONTEXT::Ebx},
     {"  ECX: \t", &CONTEXT::Ecx},
     {"  EDX: \t", &CONTEXT::Edx}},
    {{"  EDI: \t", &CONTEXT::Edi},
     {"  ESI: \t", &CONTEXT::Esi},
     {"  EBP: \t", &CONTEXT::Ebp},
     {"  EIP: \t", &CONTEXT::Eip}},
    {{"  SegDs: \t", &CONTEXT::SegDs},
     {"  SegEs: \t", &CONTEXT::SegEs},
     {"  SegFs: \t", &CONTEXT::SegFs},
     {"  SegGs: \t", &CONTEXT::SegGs}},
    {{"  ESP:    \t", &CONTEXT::Esp},
     {"  EFlags: \t", &CONTEXT::EFlags},
     {"  SegCs:  \t", &CONTEXT::SegCs},
     {"  SegSs:  \t", &CONTEXT::SegSs}},
};

constexpr EXCEPTION_RECORD kNoRecord{};
constexpr CONTEXT kNoContext{};

// At least eight digits, so 64-bit addresses are shown whole.
DigitText Hex8(std::uint64_t value) { return HexText(value, 8); }

std::uint64_t Address(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }

// Written once for both outputs; it allocates only what Out itself allocates, so with a
// FaultText it may run in a signal handler.
template <class Out>
void WriteReport(const EXCEPTION_POINTERS* pointers, Out& out) {
  // Either pointer may be missing independently of the other; below this point the code uses only
  // the references and needs no further null checks.
  const EXCEPTION_RECORD& r =
      pointers && pointers->ExceptionRecord ? *pointers->ExceptionRecord : kNoRecord;
  const CONTEXT& c = pointers && pointers->ContextRecord ? *pointers->ContextRecord : kNoContext;

  out += "  Exception Code:       \t";
  out += Hex8(r.ExceptionCode).text;
  out += "\n";
  // A language exception carries its object's address in parameter 1, so at least two parameters
  // are needed; with fewer the message stays empty. The object is read here through that address,
  // so it must still be alive. A code that is neither this one nor in the table gets no name or
  // message lines.
  if (r.ExceptionCode == kLanguageExceptionCode) {
    const auto* exception = r.NumberParameters > 1
                                ? reinterpret_cast<const Exception*>(r.ExceptionInformation[1])
                                : nullptr;
    out += "  Message: ";
    out += exception ? exception->Message().c_str() : "";
    out += "\n\n";
  } else if (const KnownFault* known = FindKnownFault(r.ExceptionCode)) {
    out += "  Exception Name:       \t";
    out += known->name;
    out += "\n\n";
    out += "  ";
    out += known->description;
    out += "\n\n";
  }
  out += "  Exception Flags:      \t";
  out += Hex8(r.ExceptionFlags).text;
  out += "\t\t";
  out += "  Exception Record:     \t";
  out += Hex8(Address(r.ExceptionRecord)).text;
  out += "\n";
  out += "  Exception Address:    \t";
  out += Hex8(Address(r.ExceptionAddress)).text;
  out += "\t\t";
  out += "  Number of Parameters: \t";
  out += DecimalText(r.NumberParameters).text;
  out += "\n";
  // The count printed above is the record's own; the loop is capped separately so that a larger
  // count cannot read past the parameter array.
  const std::uint32_t shown = std::min(r.NumberParameters, EXCEPTION_MAXIMUM_PARAMETERS);
  for (std::uint32_t i = 0; i < shown; ++i) {
    out += "  Parameter ";
    out += DecimalText(i).text;
    out += ": \t";
    out += Hex8(r.ExceptionInformation[i]).text;
    // Two parameters share a line: 0 and 1, then 2 and 3. With three parameters, number 2 ends in
    // tabs and the line break after the loop closes its line; with an even count that break leaves
    // an empty line before the registers.
    out += i % 2 ? "\n" : "\t\t";
  }
  out += "\n";
  for (const auto& line : kRegisterLines) {
    for (int i = 0; i < 4; ++i) {
      out += line[i].label;
      out += Hex8(c.*line[i].value).text;
      out += i == 3 ? "\n" : "\t";
    }
  }
}

}  // namespace

// The pointers are not examined; because the answer is constant, GuardedCall runs its handler for
// every platform Exception it catches.
std::int32_t ExceptionFilter(EXCEPTION_POINTERS*) { return EXCEPTION_EXECUTE_HANDLER; }

void ShowExceptionMessage(const Exception& exception) {
  ShowMessageBox(exception.Message(), "Nastala výjimka"_cp, MB_TASKMODAL | MB_ICONERROR);
}

void ShowExceptionChain(const Exception& exception) {
  TKXString text;
  // Goes from the outermost message inward. Only an ENextException can lead further, so the walk
  // ends at the first exception of another type or at a wrapper without a next one. A wrapper
  // "import failed" around "disk full" gives "Import failed - disk full".
  for (const Exception* e = &exception; e;) {
    if (!text.IsEmpty()) text += " - ";
    text += e->Message();
    const auto* wrapper = dynamic_cast<const ENextException*>(e);
    e = wrapper ? wrapper->Next() : nullptr;
  }
  // The test makes sure that there is a character at index 0 to change.
  if (!text.IsEmpty()) text.ToUpper(0);
  ShowMessageBox(AnsiString(text), "Upozornění programu Taxaro"_cp, MB_TASKMODAL | MB_ICONWARNING);
}

void ShowExceptionReport(const EXCEPTION_POINTERS* pointers) {
  ShowMessageBox(AnsiString(FormatExceptionReport(pointers)), "Nastala vyjímka"_cp,
                 MB_TASKMODAL | MB_ICONERROR);
}

TKXString FormatExceptionReport(const EXCEPTION_POINTERS* pointers) {
  TKXString text("", 1024);
  WriteReport(pointers, text);
  return text;
}

// Called by the crash handler; the buffer belongs to the caller, so nothing has to be returned or
// allocated for the result.
void FormatExceptionReport(const EXCEPTION_POINTERS* pointers, FaultText& out) {
  WriteReport(pointers, out);
}
