#pragma once

#include <cstdint>
#include <span>

class TKXReporter;

enum class TReportFunctionKind : std::uint8_t { If, Func, For };

// One named function that the templates may call.
struct TReportFunctionRow {
  const char* name;
  TReportFunctionKind kind;
};

// The numbering of the headings' multi-level indexes.
inline constexpr const char* kReportIndexMask = "An .a .)1 ))";

// Every row of the table in the order of registration; the banks' report functions are not
// among them.
std::span<const TReportFunctionRow> ReportFunctionRows();

// Registers every row with the engine, each kind in its own list in the order of the rows, then
// the report functions of the registered banks (TBankDescription::reportFunctions) in the
// registry's order, and sets the index mask; every report the engine makes from then on starts
// in the present state. Nothing happens for a null engine.
void RegisterReportFunctions(TKXReporter* engine);
