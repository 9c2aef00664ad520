/*
 * Holds the table of named conditions, data functions and loops that report templates may call,
 * and registers them with the report engine. kFunctionTable is the source of two arrays in the
 * same order: kRows with the names and kinds, and Slots() with the functions behind them. The
 * engine gets a small generated function for each row, which reads the row's slot at the moment of
 * the call, so a slot may be filled or replaced even after registration. The row index ties all
 * these arrays together.
 */
#include "report/functions/ReportFunctionTable.h"

#include "report/functions/GenericConditions.h"
#include "report/functions/MethodRecords.h"
#include "report/functions/ObjectRecords.h"
#include "report/functions/ReportFunctionSlots.h"
#include "report/functions/ReportLoops.h"
#include "report/functions/ReportState.h"
#include "report/functions/TemplateFlags.h"
#include "report/engine/reporter/KXReporter.h"
#include "appraisal/document/methodology/BankRegistry.h"

#include <array>
#include <cstring>
#include <utility>

namespace {

using K = TReportFunctionKind;

// A row with the function of this library that fills its slot at first; the rows of other
// modules start empty.
struct TFunctionTableRow {
  // A row sets at most the one pointer that matches its kind; the other two stay null.
  TReportFunctionRow row;
  TIfFce ifFce = nullptr;
  TFuncFce funcFce = nullptr;
  TForFce forFce = nullptr;
};

// The positional initializers here and in the next two functions rely on the member order row,
// ifFce, funcFce, forFce, so they have to change together with the struct. A row made without a
// function is still registered and answers false until FillIfSlot gives it one.
constexpr TFunctionTableRow IfRow(const char* name, TIfFce function = nullptr) { return {{name, K::If}, function}; }
constexpr TFunctionTableRow FuncRow(const char* name, TFuncFce function = nullptr) {
  return {{name, K::Func}, nullptr, function};
}
// Unlike the other two, a loop row has no default function, so it cannot be written without naming
// one.
constexpr TFunctionTableRow ForRow(const char* name, TForFce function) { return {{name, K::For}, nullptr, nullptr, function}; }

// The position in this table is the row's identity: index i means the same row in kRows, Slots()
// and kSlotCalls, and it also sets the order of registration. A new row needs no change elsewhere,
// because the sizes follow the table. A row without a function waits for a module to fill it, by
// exactly this name and kind.
const TFunctionTableRow kFunctionTable[] = {
    IfRow("IsExpression", IsExpression),
    IfRow("IsNAN", IsNAN),
    IfRow("not", NotCondition),
    IfRow("Odd", Odd),
    IfRow("CheckBit", CheckBit),
    IfRow("IsRTFTable", IsRTFTable),
    FuncRow("BaseInit", BaseInit),
    FuncRow("TitulniData"),
    FuncRow("TitulniHS"),
    FuncRow("NalezData"),
    FuncRow("NalezResult"),
    FuncRow("RizikaData"),
    FuncRow("RizikaResult"),
    FuncRow("PosouzeniNakladuData"),
    FuncRow("PosouzeniNakladuResult"),
    FuncRow("RekapitulaceData"),
    FuncRow("RekapitulaceResult"),
    FuncRow("AnalyzaData"),
    FuncRow("AnalyzaResult"),
    FuncRow("RentRollData"),
    FuncRow("RentRollResult"),
    FuncRow("PravoStavbyData"),
    FuncRow("PravoStavbyResult"),
    FuncRow("LVData"),
    FuncRow("LVResult"),
    FuncRow("ProtokolIdentFce"),
    FuncRow("ProtokolHSIdentFce"),
    FuncRow("HBSupervizeFce", HBSupervizeFce),
    FuncRow("ResetPlugins", ResetPlugins),
    FuncRow("SetPresent", SetPresent),
    FuncRow("SetFuture", SetFuture),
    IfRow("IsPresent", IsPresent),
    IfRow("IsFuture", IsFuture),
    FuncRow("PrepareData", PrepareData),
    FuncRow("InitTemplate", InitTemplate),
    FuncRow("InitTemplateKom", InitTemplateKom),
    FuncRow("OpotrebeniFce1", OpotrebeniFce1),
    FuncRow("OpotrebeniFce2", OpotrebeniFce2),
    FuncRow("TrhKorekceFce", TrhKorekceFce),
    IfRow("IsPozemekPresent", IsPozemekPresent),
    IfRow("IsPorovPresent", IsPorovPresent),
    IfRow("IsVynosPresent", IsVynosPresent),
    IfRow("IsVecnaPresent", IsVecnaPresent),
    IfRow("IsAnyJednotka", IsAnyJednotka),
    IfRow("IsPudaSection", IsPudaSection),
    IfRow("IsVynosSection", IsVynosSection),
    IfRow("IsVecnaSection", IsVecnaSection),
    IfRow("IsUzitnaPlocha"),
    FuncRow("VecnaObjectData", VecnaObjectData),
    FuncRow("PorovObjectData", PorovObjectData),
    FuncRow("VynosObjectData", VynosObjectData),
    FuncRow("VecnaObjectDataP", VecnaObjectDataP),
    FuncRow("VecnaObjectDataF", VecnaObjectDataF),
    FuncRow("FirstPozemekData", FirstPozemekData),
    FuncRow("FirstPozemekOutput", FirstPozemekOutput),
    FuncRow("FirstPorovData", FirstPorovData),
    FuncRow("FirstPorovOutput", FirstPorovOutput),
    FuncRow("FirstVecnaData", FirstVecnaData),
    FuncRow("FirstVecnaDataP", FirstVecnaDataP),
    FuncRow("FirstVecnaDataF", FirstVecnaDataF),
    FuncRow("FirstVecnaOutput", FirstVecnaOutput),
    FuncRow("FirstVecnaOutputP", FirstVecnaOutputP),
    FuncRow("FirstVecnaOutputF", FirstVecnaOutputF),
    FuncRow("FirstVynosData", FirstVynosData),
    FuncRow("FirstVynosOutput", FirstVynosOutput),
    FuncRow("PrepareKonstrukceHS"),
    FuncRow("PrepareTableVecnaHS"),
    FuncRow("PrepareDataVHO"),
    FuncRow("PrepareDataReport"),
    FuncRow("PrepareJOC"),
    FuncRow("PrepareJOCP"),
    FuncRow("PrepareJOCF"),
    FuncRow("Prehled jednotek"),
    FuncRow("Prehled jednotek BD"),
    FuncRow("PJVynos"),
    FuncRow("PrepareKoeficienty"),
    FuncRow("UpdateDatabaseRef"),
    FuncRow("TitulniStranaFce", TitulniStranaFce),
    FuncRow("RekapitulaceInit"),
    FuncRow("RekapitulaceSetCM"),
    FuncRow("RekapitulaceSetCMN"),
    FuncRow("RekapitulaceSetCO"),
    FuncRow("RekapitulaceSetCON"),
    FuncRow("RekapitulaceSetCN"),
    FuncRow("RekapitulaceSetCC"),
    FuncRow("RekapitulaceResetSection"),
    FuncRow("RekapitulaceAddItem"),
    FuncRow("Nemovitost informace"),
    FuncRow("Nemovitost part informace"),
    FuncRow("RekapitulacePuda"),
    FuncRow("RekapitulacePudaItem"),
    ForRow("PART", PartForFce),
    ForRow("SECTION", SectionForFce),
    ForRow("SECTIONVECNA", SectionVecnaForFce),
    ForRow("SECTIONPUDA", SectionPudaForFce),
    ForRow("SECTIONPOZEMKY", SectionPozemkyForFce),
    ForRow("OBJECT", ObjectForFce),
    ForRow("METHOD", MethodForFce),
    ForRow("SECTIONF", SectionFForFce),
    ForRow("OBJECTF", ObjectFForFce),
    ForRow("METHODF", MethodFForFce),
};

// Taken from the table at compile time, so the arrays and the generated functions below grow with
// it.
constexpr std::size_t kRowCount = std::size(kFunctionTable);

// Names and kinds are copied out into an array of their own, which lets ReportFunctionRows() give
// one contiguous span of plain rows.
const std::array<TReportFunctionRow, kRowCount> kRows = [] {
  std::array<TReportFunctionRow, kRowCount> rows{};
  for (std::size_t i = 0; i < kRowCount; ++i) rows[i] = kFunctionTable[i].row;
  return rows;
}();

// What each row calls now: its own function, or what a module filled in.
struct TFunctionSlot {
  TIfFce ifFce;
  TFuncFce funcFce;
  TForFce forFce;
};

// Built from kFunctionTable on the first call and returned by reference, so what a Fill function
// writes is what the next slot call reads.
std::array<TFunctionSlot, kRowCount>& Slots() {
  static std::array<TFunctionSlot, kRowCount> table = [] {
    std::array<TFunctionSlot, kRowCount> filled{};
    for (std::size_t i = 0; i < kRowCount; ++i)
      filled[i] = {kFunctionTable[i].ifFce, kFunctionTable[i].funcFce, kFunctionTable[i].forFce};
    return filled;
  }();
  return table;
}

// The engine keeps plain function pointers, so each row registers a function of its own that
// calls the row's slot.
template <std::size_t N>
bool IfSlotCall(const char* field, TDataStack& stack, const char* argument) {
  // The slot is read at each call and not at registration, so a function filled in later takes
  // effect. An empty slot makes the condition false.
  const TIfFce function = Slots()[N].ifFce;
  return function && function(field, stack, argument);
}

// N is the row's index: "BaseInit" is row 6, so the engine holds FuncSlotCall<6>, which reads
// Slots()[6].funcFce. An empty slot gives null.
template <std::size_t N>
TKXDataObject* FuncSlotCall(TDataStack& stack) {
  const TFuncFce function = Slots()[N].funcFce;
  return function ? function(stack) : nullptr;
}

// With an empty slot the loop gives null in each mode and leaves the item and the type as they
// were.
template <std::size_t N>
void* ForSlotCall(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack) {
  const TForFce function = Slots()[N].forFce;
  return function ? function(mode, item, name, type, stack) : nullptr;
}

// The generated functions of one row, one for each kind. Registration uses just the one that
// matches the row's kind.
struct TSlotCalls {
  TIfFce ifFce;
  TFuncFce funcFce;
  TForFce forFce;
};

// The pack expansion writes one entry for each index in rising order, so entry i calls slot i. The
// indexes must run from 0 to kRowCount - 1, as make_index_sequence gives them, or a name would
// reach another row's function.
template <std::size_t... N>
constexpr std::array<TSlotCalls, kRowCount> MakeSlotCalls(std::index_sequence<N...>) {
  return {TSlotCalls{IfSlotCall<N>, FuncSlotCall<N>, ForSlotCall<N>}...};
}

constexpr std::array<TSlotCalls, kRowCount> kSlotCalls = MakeSlotCalls(std::make_index_sequence<kRowCount>{});

// The kind is part of the key: "PART" is a loop, so looking for it as a Func finds nothing. The
// scan stops at the first match, so a second row of the same name and kind could not be filled by
// name.
TFunctionSlot* FindSlot(const char* name, TReportFunctionKind kind) {
  if (!name) return nullptr;
  for (std::size_t i = 0; i < kRowCount; ++i) {
    if (kRows[i].kind == kind && std::strcmp(kRows[i].name, name) == 0) return &Slots()[i];
  }
  return nullptr;
}

}  // namespace

std::span<const TReportFunctionRow> ReportFunctionRows() { return kRows; }

// Overwrites whatever the slot held, including a function that the table put there; a null
// function empties the slot again.
void FillFuncSlot(const char* name, TFuncFce function) {
  if (TFunctionSlot* slot = FindSlot(name, K::Func)) slot->funcFce = function;
}

void FillIfSlot(const char* name, TIfFce function) {
  if (TFunctionSlot* slot = FindSlot(name, K::If)) slot->ifFce = function;
}

void FillForSlot(const char* name, TForFce function) {
  if (TFunctionSlot* slot = FindSlot(name, K::For)) slot->forFce = function;
}

void RegisterReportFunctions(TKXReporter* engine) {
  if (!engine) return;
  // Table rows are registered through their slots, whereas the bank functions further down are
  // handed to the engine as they are, outside Slots().
  for (std::size_t i = 0; i < kRowCount; ++i) {
    const TReportFunctionRow& row = kRows[i];
    switch (row.kind) {
      case K::If:
        // The generated function is registered and not the row's own one, since a pointer taken
        // from the slot now would miss later fills.
        engine->InsertIfFce(kSlotCalls[i].ifFce, row.name);
        break;
      case K::Func:
        engine->InsertFuncFce(kSlotCalls[i].funcFce, row.name);
        break;
      case K::For:
        engine->InsertForFce(kSlotCalls[i].forFce, row.name);
        break;
    }
  }
  // The banks' functions come with their descriptions, so that a bank brings its own.
  for (const TBankDescription* bank : RegisteredBanks())
    for (const TBankReportFunction& function : bank->reportFunctions)
      engine->InsertFuncFce(function.function, function.slot);
  // The mask and the start event belong to this engine object, so another engine needs a
  // registration call of its own.
  engine->SetIndexMask(kReportIndexMask);
  // A report never inherits the state that an earlier one left.
  engine->RunStartEvent = [] { ResetReportState(); };
}
