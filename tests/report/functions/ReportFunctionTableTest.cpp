/*
 * Pins the table of report functions in three ways: row by row against a copied list, through an
 * engine that has registered it, and through slots that are filled from outside. Templates written
 * as hidden commands are rendered with the fixture's Report, so the slot tests judge the printed
 * text and not only the lookup. Slots are filled without naming an engine, so their contents are
 * shared state that outlasts a test and has to be emptied again.
 */
#include "report/functions/ReportFunctionSlots.h"
#include "report/functions/ReportFunctionTable.h"

#include "ReportFunctionsFixture.h"
#include "report/functions/ReportPrepClasses.h"
#include "report/engine/reporter/KXReporter.h"
#include "appraisal/document/methodology/BankRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using K = TReportFunctionKind;

// The kind decides which of the engine's three lookups, FindIfFce, FindFuncFce or FindForFce, must
// know the name.
struct ExpectedRow {
  const char* name;
  K kind;
};

// The table's own rows, row for row; the banks' report functions come from the bank registry.
const ExpectedRow kExpectedRows[] = {
    {"IsExpression", K::If}, {"IsNAN", K::If}, {"not", K::If}, {"Odd", K::If}, {"CheckBit", K::If},
    {"IsRTFTable", K::If}, {"BaseInit", K::Func}, {"TitulniData", K::Func}, {"TitulniHS", K::Func},
    {"NalezData", K::Func}, {"NalezResult", K::Func}, {"RizikaData", K::Func}, {"RizikaResult", K::Func},
    {"PosouzeniNakladuData", K::Func}, {"PosouzeniNakladuResult", K::Func}, {"RekapitulaceData", K::Func},
    {"RekapitulaceResult", K::Func}, {"AnalyzaData", K::Func}, {"AnalyzaResult", K::Func},
    {"RentRollData", K::Func}, {"RentRollResult", K::Func}, {"PravoStavbyData", K::Func},
    {"PravoStavbyResult", K::Func}, {"LVData", K::Func}, {"LVResult", K::Func},
    {"ProtokolIdentFce", K::Func}, {"ProtokolHSIdentFce", K::Func},
    {"HBSupervizeFce", K::Func},
    {"ResetPlugins", K::Func}, {"SetPresent", K::Func}, {"SetFuture", K::Func}, {"IsPresent", K::If},
    {"IsFuture", K::If}, {"PrepareData", K::Func}, {"InitTemplate", K::Func}, {"InitTemplateKom", K::Func},
    {"OpotrebeniFce1", K::Func}, {"OpotrebeniFce2", K::Func}, {"TrhKorekceFce", K::Func},
    {"IsPozemekPresent", K::If}, {"IsPorovPresent", K::If}, {"IsVynosPresent", K::If}, {"IsVecnaPresent", K::If},
    {"IsAnyJednotka", K::If}, {"IsPudaSection", K::If}, {"IsVynosSection", K::If}, {"IsVecnaSection", K::If}, {"IsUzitnaPlocha", K::If},
    {"VecnaObjectData", K::Func},
    {"PorovObjectData", K::Func}, {"VynosObjectData", K::Func}, {"VecnaObjectDataP", K::Func},
    {"VecnaObjectDataF", K::Func}, {"FirstPozemekData", K::Func}, {"FirstPozemekOutput", K::Func},
    {"FirstPorovData", K::Func}, {"FirstPorovOutput", K::Func}, {"FirstVecnaData", K::Func},
    {"FirstVecnaDataP", K::Func}, {"FirstVecnaDataF", K::Func}, {"FirstVecnaOutput", K::Func},
    {"FirstVecnaOutputP", K::Func}, {"FirstVecnaOutputF", K::Func}, {"FirstVynosData", K::Func},
    {"FirstVynosOutput", K::Func}, {"PrepareKonstrukceHS", K::Func}, {"PrepareTableVecnaHS", K::Func},
    {"PrepareDataVHO", K::Func}, {"PrepareDataReport", K::Func}, {"PrepareJOC", K::Func}, {"PrepareJOCP", K::Func},
    {"PrepareJOCF", K::Func}, {"Prehled jednotek", K::Func}, {"Prehled jednotek BD", K::Func},
    {"PJVynos", K::Func}, {"PrepareKoeficienty", K::Func}, {"UpdateDatabaseRef", K::Func},
    {"TitulniStranaFce", K::Func}, {"RekapitulaceInit", K::Func}, {"RekapitulaceSetCM", K::Func},
    {"RekapitulaceSetCMN", K::Func}, {"RekapitulaceSetCO", K::Func}, {"RekapitulaceSetCON", K::Func},
    {"RekapitulaceSetCN", K::Func}, {"RekapitulaceSetCC", K::Func}, {"RekapitulaceResetSection", K::Func},
    {"RekapitulaceAddItem", K::Func}, {"Nemovitost informace", K::Func}, {"Nemovitost part informace", K::Func},
    {"RekapitulacePuda", K::Func}, {"RekapitulacePudaItem", K::Func}, {"PART", K::For}, {"SECTION", K::For},
    {"SECTIONVECNA", K::For}, {"SECTIONPUDA", K::For}, {"SECTIONPOZEMKY", K::For}, {"OBJECT", K::For},
    {"METHOD", K::For}, {"SECTIONF", K::For}, {"OBJECTF", K::For}, {"METHODF", K::For},
};

TEST(ReportFunctionTable, RowsFollowTheTableInNameKindAndOrder) {
  const auto rows = ReportFunctionRows();
  // This has to stop the test on a mismatch: the loop indexes kExpectedRows by the position in the
  // real table, and a longer table would read past its end.
  ASSERT_EQ(rows.size(), std::size(kExpectedRows));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_STREQ(rows[i].name, kExpectedRows[i].name);
    EXPECT_EQ(rows[i].kind, kExpectedRows[i].kind);
  }
}

// Each kind is registered in its own list, in the order of the table, and only there.
TEST(ReportFunctionTable, EngineFindsEveryNameUnderItsKindOnlyAndGetsTheMask) {
  TKXReporter engine;
  RegisterReportFunctions(&engine);
  for (const ExpectedRow& row : kExpectedRows) {
    SCOPED_TRACE(row.name);
    // Comparing two booleans checks presence and absence at once. For "IsNAN" the if lookup must
    // succeed while the next two lookups must return null.
    EXPECT_EQ(engine.FindIfFce(row.name) != nullptr, row.kind == K::If);
    EXPECT_EQ(engine.FindFuncFce(row.name) != nullptr, row.kind == K::Func);
    EXPECT_EQ(engine.FindForFce(row.name) != nullptr, row.kind == K::For);
  }
  EXPECT_EQ(std::string(engine.GetIndexMask().c_str()), "An .a .)1 ))");
  // A null engine has to be tolerated. Nothing is expected afterwards, since returning at all is
  // the result.
  RegisterReportFunctions(nullptr);
}

// Each registered bank's report function is the one the engine calls under its name.
TEST(ReportFunctionTable, EngineCallsEachRegisteredBanksReportFunctionUnderItsName) {
  TKXReporter engine;
  RegisterReportFunctions(&engine);
  // Counts the inner passes, because without any registered bank function the loop would check
  // nothing and still succeed.
  int functions = 0;
  for (const TBankDescription* bank : RegisteredBanks())
    for (const TBankReportFunction& function : bank->reportFunctions) {
      ++functions;
      // Compares the function pointers themselves, so another function registered under the same
      // slot name fails as well.
      EXPECT_EQ(engine.FindFuncFce(function.slot), function.function) << bank->id << " " << function.slot;
    }
  EXPECT_GT(functions, 0) << "the test program registers the program's banks";
}

// The slot takes a plain function that has no access to the test object, so the record to push and
// the call count go through these globals. The pointer does not own its record.
TKXDataObject* filledRecord = nullptr;
int filledCalls = 0;
TKXDataObject* FilledTitlePage(TDataStack&) {
  ++filledCalls;
  return filledRecord;
}
bool AlwaysTrue(const char*, TDataStack&, const char*) { return true; }

class ReportFunctionSlots : public ReportFunctionsFixture {
 protected:
  // Empties the slot for the tests that follow. The record it pushed is a local of the test body
  // and is already gone here, so a report run with the slot still filled would use a dangling
  // pointer.
  ~ReportFunctionSlots() override {
    FillFuncSlot("TitulniHS", nullptr);
    filledRecord = nullptr;
    filledCalls = 0;
  }
};

// A row of another module pushes nothing until its module fills the slot; then the registered
// row calls what was filled in, also in an engine registered before.
TEST_F(ReportFunctionSlots, EmptySlotPushesNothingAndAFilledOneIsCalled) {
  review.GetRootData().SetString("Titulni strana.Cislo odhadu", "7/2026");
  // The first field is found only in the record that the function pushes, the second in the root
  // record. With the slot empty the first prints nothing, giving "[7/2026]"; once filled, "Brno "
  // comes in front, its trailing blank included.
  const std::string body = HiddenCommand("func(TitulniHS)") + "[" + HiddenCommand("[Znalec Adresa]") +
                           HiddenCommand("[Titulni strana.Cislo odhadu]") + "]";
  EXPECT_EQ(Report(body), "[7/2026]");

  TKXDataClassObject titlePage(&DC_TITULNI_STRANA_V);
  titlePage.SetString("Znalec Adresa", "Brno ");
  filledRecord = &titlePage;
  // The engine was registered in the fixture's constructor, so the row must look into the slot
  // when it is called and not when it is registered.
  FillFuncSlot("TitulniHS", FilledTitlePage);
  EXPECT_EQ(Report(body), "[Brno 7/2026]");
  // One call in total: the first report ran while the slot was still empty.
  EXPECT_EQ(filledCalls, 1);
}

// A slot is filled only under its own name and kind.
TEST_F(ReportFunctionSlots, FillingUnknownNamesOrKindsChangesNothing) {
  // Right name, wrong kind.
  FillIfSlot("TitulniHS", AlwaysTrue);
  // Differs from the real name only in the case of its last letter, so names are matched
  // case-sensitively.
  FillFuncSlot("TitulniHs", FilledTitlePage);
  FillForSlot("TitulniHS", nullptr);
  FillFuncSlot(nullptr, FilledTitlePage);
  EXPECT_EQ(Report(HiddenCommand("func(TitulniHS)") + "x"), "x");
  EXPECT_EQ(filledCalls, 0);
  // A fill of the wrong kind must not add a new row under that kind either.
  EXPECT_EQ(engine.FindIfFce("TitulniHS"), nullptr);
}

}  // namespace
