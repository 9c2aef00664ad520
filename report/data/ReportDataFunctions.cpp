/*
 * Connects the names used in report templates with the functions that supply the report's data. A
 * function takes the data stack, finds the appraisal or a named value through it, and returns a
 * record to push or null for none. Some hand out sections of the appraisal, some build a new
 * record and let a filler from another module complete it, and some only change existing data. The
 * recapitulation functions share one record and depend on the order of calls: initialise, start a
 * type, then add items and reset sections. Installing the table at the end makes the functions
 * reachable by name.
 */
#include "report/data/ReportDataFunctions.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/sections/recap/RecapitulationCodeBooks.h"
#include "appraisal/sections/recap/RentRollSummary.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "report/engine/stack/DataStack.h"
#include "report/data/CadastralReportData.h"
#include "report/data/CostSectionLabels.h"
#include "report/data/FindingsReportData.h"
#include "report/data/HsBuildingTables.h"
#include "report/data/LandTotals.h"
#include "report/data/PropertyInformation.h"
#include "report/data/RecapitulationTotals.h"
#include "report/data/SectionReportData.h"
#include "report/data/TitlePageReportData.h"
#include "report/data/UnitOverviewReport.h"
#include "report/data/UsualPricePerArea.h"
#include "report/functions/ReportFunctionSlots.h"
#include "report/functions/ReportLookups.h"
#include "report/functions/ReportPrepClasses.h"
#include "report/functions/ReportState.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/recapitulation/BuildingRight.h"
#include "appraisal/review/records/ReviewRecords.h"

#include <limits>
#include <memory>

// Every function finds the appraisal, and the loops' current method and object, through the
// registry's look-ups. A record a function makes is handed to the report run, which frees it
// when the report ends; a section of the appraisal itself, and the recapitulation record that
// all runs share, are handed out as they are.

namespace {

// The number the name stands for; NaN when the stack has none.
double StackDouble(TDataStack& stack, const char* name) {
  // The type is tested again after the look-up because the slot is cast according to it; a slot of
  // another type counts as not found.
  std::uint8_t type = dtDouble;
  void* slot = stack.FindData(name, type);
  return slot && type == dtDouble ? *static_cast<double*>(slot) : std::numeric_limits<double>::quiet_NaN();
}

// The slot holds a pointer to the list, hence the extra dereference. The list is only borrowed,
// and the result is null when the stack has no list of that name.
TKXList* StackList(TDataStack& stack, const char* name) {
  std::uint8_t type = dtList;
  void* slot = stack.FindData(name, type);
  return slot && type == dtList ? *static_cast<TKXList**>(slot) : nullptr;
}

// As with lists, the caller gets a borrowed pointer and must not hand it to AdoptRunRecord, which
// takes ownership.
TKXDataObject* StackRecord(TDataStack& stack, const char* name) {
  std::uint8_t type = dtDataObject;
  void* slot = stack.FindData(name, type);
  return slot && type == dtDataObject ? *static_cast<TKXDataObject**>(slot) : nullptr;
}

// The class is looked up by its text name, so a misspelt name is not caught by the compiler.
std::unique_ptr<TKXDataClassObject> NewReportRecord(const char* className) {
  return std::make_unique<TKXDataClassObject>(TKXDataClass::FindDataClass(className));
}

// The section still belongs to the appraisal, so changes made through the pointer change the
// appraisal's own data. Null without an appraisal.
TKXDataObject* RootSection(TDataStack& stack, const char* name) {
  TKXReview* review = FindReview(stack);
  return review ? review->GetRootData().GetDataObject(name) : nullptr;
}

// Fills a new record of the class from the appraisal; nothing without an appraisal.
template <class Fill>
TKXDataObject* ReportRecordOfReview(TDataStack& stack, const char* className, Fill fill) {
  // The appraisal is checked before a record is made, so the filler can rely on a valid reference.
  // The unique_ptr owns the record until it is adopted and frees it if the filler throws.
  TKXReview* review = FindReview(stack);
  if (!review) return nullptr;
  auto record = NewReportRecord(className);
  fill(*review, *record);
  return stack.AdoptRunRecord(std::move(record));
}

// Like ReportRecordOfReview for the builders that may decide to print nothing.
template <class Fill>
TKXDataObject* PrintedReportRecord(TDataStack& stack, const char* className, Fill fill) {
  // Unlike ReportRecordOfReview, a missing appraisal does not give null here: the filler is
  // skipped and the new record is handed out unfilled. Null comes only from a filler that returns
  // false, and the record is then freed on return.
  TKXReview* review = FindReview(stack);
  auto record = NewReportRecord(className);
  if (review && !fill(*review, *record)) return nullptr;
  return stack.AdoptRunRecord(std::move(record));
}

// The pointer may be null, so the callers test it before use.
TKXDataObject* SharedRecapitulation() { return ReportPrepStatics().recapitulation; }

// Null is returned even on success: the shared record is changed in place, and nothing new is to
// be pushed.
TKXDataObject* StartRecapitulationOf(RecapitulationType type) {
  if (TKXDataObject* record = SharedRecapitulation()) StartRecapitulation(*record, type);
  return nullptr;
}

// Section records of the appraisal.
TKXDataObject* TitulniData(TDataStack& stack) { return RootSection(stack, "Titulni strana"); }
TKXDataObject* NalezData(TDataStack& stack) { return RootSection(stack, "Nalez"); }
TKXDataObject* RizikaData(TDataStack& stack) { return RootSection(stack, "Rizika"); }
TKXDataObject* PosouzeniNakladuData(TDataStack& stack) { return RootSection(stack, "Posouzeni nakladu"); }
TKXDataObject* RekapitulaceData(TDataStack& stack) { return RootSection(stack, "Rekapitulace"); }
TKXDataObject* AnalyzaData(TDataStack& stack) { return RootSection(stack, "Analyza"); }
TKXDataObject* RentRollData(TDataStack& stack) { return RootSection(stack, "Rent Roll"); }
// Building right reads the same section as RekapitulaceData; the two differ only in their result
// functions.
TKXDataObject* PravoStavbyData(TDataStack& stack) { return RootSection(stack, "Rekapitulace"); }
TKXDataObject* LVData(TDataStack& stack) { return RootSection(stack, "Listy vlastnictvi"); }
// Serves template names that must have a function but have no record to supply.
TKXDataObject* PushesNothing(TDataStack&) { return nullptr; }

TKXDataObject* NalezResult(TDataStack& stack) {
  return ReportRecordOfReview(stack, "DC_NALEZ_V",
                              [](TKXReview& review, TKXDataObject& record) { FillFindingsReport(review.GetRootData(), record); });
}

TKXDataObject* RizikaResult(TDataStack& stack) {
  return ReportRecordOfReview(stack, "DC_RIZIKA_V",
                              [](TKXReview& review, TKXDataObject& record) { FillRiskReport(review.GetRootData(), record); });
}

TKXDataObject* RekapitulaceResult(TDataStack& stack) {
  return ReportRecordOfReview(stack, "DC_REKAPITULACE_DEF_V", [](TKXReview& review, TKXDataObject& record) {
    FillRecapitulationReport(review.GetRootData(), RecapPurchaseDocuments(), record);
  });
}

TKXDataObject* AnalyzaResult(TDataStack& stack) {
  return ReportRecordOfReview(stack, "DC_ANALYZA_V", [](TKXReview& review, TKXDataObject& record) {
    FillAnalysisReport(review.GetRootData(), record);
  });
}

TKXDataObject* LVResult(TDataStack& stack) {
  return ReportRecordOfReview(stack, "DC_LV_V",
                              [](TKXReview& review, TKXDataObject& record) { FillDeedReport(review.GetRootData(), record); });
}

TKXDataObject* RentRollResult(TDataStack& stack) {
  TKXDataObject* rentRoll = RootSection(stack, "Rent Roll");
  if (!rentRoll) return nullptr;
  // The builder hands back its record through this raw pointer, and the unique_ptr below takes it
  // over. Starting at null keeps the pointer defined if the builder sets nothing.
  TKXDataObject* summary = nullptr;
  BuildRentRollSummary(*rentRoll, summary);
  return stack.AdoptRunRecord(std::unique_ptr<TKXDataObject>(summary));
}

TKXDataObject* PravoStavbyResult(TDataStack& stack) {
  TKXDataObject* recapitulation = RootSection(stack, "Rekapitulace");
  if (!recapitulation) return nullptr;
  // The function creates the result itself and passes it out through the unique_ptr, so no record
  // class is named here.
  std::unique_ptr<TKXDataClassObject> result;
  ComputeBuildingRightValue(*recapitulation, result);
  return stack.AdoptRunRecord(std::move(result));
}

TKXDataObject* TitulniHS(TDataStack& stack) {
  return ReportRecordOfReview(stack, "DC_TITULNI_HS_V", FillHsTitlePage);
}

// The record class depends on the appraisal: its methodology group leads to a bank, and the bank's
// description names the class. Without a bank for the group, or without a class in its
// description, nothing is printed. A filler that returns false also prints nothing, and the record
// is then freed.
TKXDataObject* ProtokolIdentFce(TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  if (!review) return nullptr;
  const std::uint32_t group = ReadAppraisalCodes(review->GetRootData()).methodologyGroup;
  const TBankDescription* bank = BankOfGroup(group);
  const char* className = bank ? bank->protocolTitleClass : nullptr;
  if (!className) return nullptr;
  auto record = NewReportRecord(className);
  return FillProtocolIdentification(*review, *record) ? stack.AdoptRunRecord(std::move(record)) : nullptr;
}

// Here the class is fixed and is the one TitulniHS uses, so a change to that class affects both
// the title page and this protocol.
TKXDataObject* ProtokolHSIdentFce(TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  if (!review) return nullptr;
  auto record = NewReportRecord("DC_TITULNI_HS_V");
  return FillHsProtocolIdentification(*review, *record) ? stack.AdoptRunRecord(std::move(record)) : nullptr;
}

TKXDataObject* PrepareKonstrukceHS(TDataStack& stack) {
  return PrintedReportRecord(stack, "DC_HS_KONSTRUKCE", FillConstructionTable);
}

TKXDataObject* PrepareTableVecnaHS(TDataStack& stack) {
  return PrintedReportRecord(stack, "DC_HS_PREPARE_TABLE", FillCostTable);
}

// The current method is looked up before the record is built and may be null; the filler then gets
// null for the method's data. The lambda always returns true, so the table is handed out even when
// it has no lines.
TKXDataObject* PrepareDataVHO(TDataStack& stack) {
  TKXMethod* method = FindCurrentMethod(stack);
  return PrintedReportRecord(stack, "DC_HS_PREPARE_DATA_VHO", [method](TKXReview& review, TKXDataObject& record) {
    FillOtherStructuresTable(review, method ? &method->GetData() : nullptr, record);
    return true;
  });
}

TKXDataObject* PrepareDataReport(TDataStack& stack) {
  return PrintedReportRecord(stack, "DC_PREPARE_DATA_REPORT", FillBuildingReportData);
}

// Shared by the three usual price functions, which differ only in the state they pass. The state
// and the building class together choose the name of the price on the stack, while the area always
// comes from "PPZ". The lambda may hold the stack by reference because it runs before this
// function returns.
TKXDataObject* UsualPriceRecord(TDataStack& stack, UsualPriceState state) {
  return PrintedReportRecord(stack, "DC_HS_PREPARE_JOC", [&stack, state](TKXReview& review, TKXDataObject& record) {
    const std::uint8_t buildingClass = ReadAppraisalCodes(review.GetRootData()).stateClass;
    double area = StackDouble(stack, "PPZ");
    // Only the present state turns a missing area into 0. With no "PPZ" on the stack, PrepareJOCP
    // passes 0.0, while PrepareJOC and PrepareJOCF pass NaN.
    if (state == UsualPriceState::present && is_NaN(area)) area = 0.0;
    FillUsualPricePerArea(area, StackDouble(stack, UsualPriceItem(state, buildingClass)), state, record);
    return true;
  });
}

TKXDataObject* PrepareJOC(TDataStack& stack) { return UsualPriceRecord(stack, UsualPriceState::byBuildingClass); }
TKXDataObject* PrepareJOCP(TDataStack& stack) { return UsualPriceRecord(stack, UsualPriceState::present); }
TKXDataObject* PrepareJOCF(TDataStack& stack) { return UsualPriceRecord(stack, UsualPriceState::future); }

// The overview itself is handed out again; it stays the appraisal's.
TKXDataObject* PrehledJednotek(TDataStack& stack) {
  // The overview comes from the stack, not from the appraisal's root, and the totals are written
  // into that very record. It must not be adopted by the run, which would free it at the end of
  // the report.
  TKXDataObject* overview = StackRecord(stack, ReportUnitOverviewName());
  if (overview) FillUnitOverviewTotals(*overview);
  return overview;
}

// Same path as PrehledJednotek with another set of totals, written into the record found under the
// same name.
TKXDataObject* PrehledJednotekBD(TDataStack& stack) {
  TKXDataObject* overview = StackRecord(stack, ReportUnitOverviewName());
  if (overview) FillBuildingUnitOverviewTotals(*overview);
  return overview;
}

TKXDataObject* PJVynos(TDataStack& stack) {
  auto record = NewReportRecord("DC_HS_PJVYNOS");
  // Here the overview is looked up in the appraisal's root. When it is missing, the record is
  // still handed out, with no flags filled in.
  if (TKXDataObject* overview = RootSection(stack, ReportUnitOverviewName())) FillUnitYieldFlags(*overview, *record);
  return stack.AdoptRunRecord(std::move(record));
}

// One record receives two tables, for "byty" and "nebyty", from six lists on the stack. In both
// calls the lists go in the order size, floor, orientation. A list the stack lacks is passed as
// null, so the others keep their positions. No appraisal is needed.
TKXDataObject* PrepareKoeficienty(TDataStack& stack) {
  auto record = NewReportRecord("DC_HS_PREPARE_KOEFICIENTY");
  FillCoefficientTable({StackList(stack, "Koef byty velikost"), StackList(stack, "Koef byty podlazi"),
                        StackList(stack, "Koef byty orientace")},
                       *record, "KoeficientyByty");
  FillCoefficientTable({StackList(stack, "Koef nebyty velikost"), StackList(stack, "Koef nebyty podlazi"),
                        StackList(stack, "Koef nebyty orientace")},
                       *record, "KoeficientyNebyty");
  return stack.AdoptRunRecord(std::move(record));
}

// Called for its effect on the appraisal alone; the null result pushes nothing.
TKXDataObject* UpdateDatabaseRef(TDataStack& stack) {
  if (TKXReview* review = FindReview(stack)) RefreshAttachmentComparables(*review);
  return nullptr;
}

// The shared record is handed out as it is: the report run does not own it.
TKXDataObject* RekapitulaceInit(TDataStack&) {
  // This is the recapitulation function that returns the shared record. The others return null and
  // work on the same record, so what they write shows through the pointer handed out here.
  TKXDataObject* record = SharedRecapitulation();
  if (record) InitRecapitulation(*record);
  return record;
}

// Each of these six functions restarts the one shared record and overwrites the heading, type,
// section total and grand total of the recapitulation before it. Two recapitulations therefore
// cannot be collected side by side; one has to be finished before the next is started.
TKXDataObject* RekapitulaceSetCM(TDataStack&) { return StartRecapitulationOf(rtWithoutAdjustments); }
TKXDataObject* RekapitulaceSetCMN(TDataStack&) { return StartRecapitulationOf(rtCostWithoutAdjustments); }
TKXDataObject* RekapitulaceSetCO(TDataStack&) { return StartRecapitulationOf(rtWithoutDepreciation); }
TKXDataObject* RekapitulaceSetCON(TDataStack&) { return StartRecapitulationOf(rtCostWithoutDepreciation); }
TKXDataObject* RekapitulaceSetCN(TDataStack&) { return StartRecapitulationOf(rtCostWithoutKp); }
TKXDataObject* RekapitulaceSetCC(TDataStack&) { return StartRecapitulationOf(rtResulting); }

TKXDataObject* RekapitulaceResetSection(TDataStack&) {
  if (TKXDataObject* record = SharedRecapitulation()) ResetRecapitulationSection(*record);
  return nullptr;
}

TKXDataObject* RekapitulaceAddItem(TDataStack& stack) {
  TKXMethod* method = FindCurrentMethod(stack);
  TKXDataObject* record = SharedRecapitulation();
  // The method is computed anew on each call, since no prices are kept between recapitulations.
  // Without a current method or a shared record, the totals stay as they are.
  if (method && record) AddRecapitulationItem(*record, ComputeMethodPriceSummary(*method));
  return nullptr;
}

TKXDataObject* RekapitulacePuda(TDataStack& stack) {
  return ReportRecordOfReview(stack, "DC_REKAPITULACE_PUDA", FillLandTotal);
}

// Works on the loop's current object, so outside such a loop it gives null. It uses the same
// record class as RekapitulacePuda, filled for one object instead of the whole appraisal.
TKXDataObject* RekapitulacePudaItem(TDataStack& stack) {
  TKXObject* object = FindCurrentObject(stack);
  if (!object) return nullptr;
  auto record = NewReportRecord("DC_REKAPITULACE_PUDA");
  FillAgriculturalLandItem(*object, *record);
  return stack.AdoptRunRecord(std::move(record));
}

// The appraisal's identification; null where its root holds none.
TKXDataObject* PropertyIdentification(TKXDataObject& root) {
  // The stored type is tested before the item is read, so an item of any other type also gives
  // null.
  return root.TestData("Listy vlastnictvi") == dtDataObject ? root.GetDataObject("Listy vlastnictvi") : nullptr;
}

// The municipality of the property's cadastral area (as the appraiser chose it or a deed brought
// it) as the appraisal's lexicon names it, with the population the appraisal holds for the place:
// the lexicon's of today may count otherwise than the day the place was chosen, which the title
// pages print. Nothing while the property lies in no area the lexicon knows, as for a new
// appraisal whose deed still stands in the placeholder area. The lexicon answers for its last
// selection, which may be any other place the appraisal looked up (the orderer's town).
MunicipalityFacts LexiconFacts(TKXReview& review) {
  TCOMILexikonT& lexicon = review.Lexikon();
  // These defaults are also the answer for an unknown place: empty names, an unknown price class
  // and code 0. ComputeBaseLandPrice turns them into the bare text "Základní cena" with NaN as
  // price and coefficient.
  MunicipalityFacts facts;
  TKXDataObject* identification = PropertyIdentification(review.GetRootData());
  // Code 0 stands for no area, which also covers a root without identification.
  const std::uint32_t area = identification ? titledeed::PropertyCadastralAreaCode(*identification) : 0;
  if (area == 0 || !lexicon.IsBound()) return facts;
  // The selection has to be made before any name is read. It also moves the appraisal's own
  // lexicon, so later code that reads it without selecting gets this area.
  lexicon.SelectKU(area);
  // Validity can be judged only after the selection; an area the lexicon does not know ends here
  // with the defaults.
  if (!lexicon.get_ValidData()) return facts;
  facts.region = lexicon.get_NazevKraje();
  facts.district = lexicon.get_NazevOkresu();
  facts.municipality = lexicon.get_NazevObce();
  facts.cadastralArea = lexicon.get_NazevKU();
  facts.priceClass = lexicon.get_KodCenySP();
  facts.municipalityCode = lexicon.get_KodObce();
  // The identification cannot be null here, because a null one gives area 0 and returns earlier.
  facts.population = titledeed::PlacePopulation(titledeed::FirstPropertyPlace(*identification));
  return facts;
}

TKXDataObject* NemovitostPartInformace(TDataStack& stack) {
  return ReportRecordOfReview(stack, "DC_NEMOVITOST_INF", [](TKXReview& review, TKXDataObject& record) {
    // The address is held in a local so that the raw pointer passed on stays valid during the
    // fill; it is freed afterwards. It may be null when no address was typed, which the filler
    // accepts.
    const std::unique_ptr<TKXDataClassObject> address =
        TypedPropertyAddress(review.GetRootData(), review.FindMethodData("SG_OBJEKTY", false));
    // The appraisal's root serves as the described record, so "UCena SPoz" is written only if the
    // root itself holds a true "Is satelit".
    FillPropertyInformation(review.GetRootData(), address.get(), LexiconFacts(review), record);
  });
}

// A condition for the template rather than a source of records. Its two text arguments are not
// used, and without an appraisal the answer is false.
bool IsUzitnaPlocha(const char*, TDataStack& stack, const char*) {
  TKXReview* review = FindReview(stack);
  return review && FloorsPrintUsableArea(review->GetRootData());
}

struct ReportDataFunction {
  const char* name;
  TFuncFce function;
};

// The names are the keys under which the functions are registered, so spelling, case and spaces
// count, as in "Prehled jednotek BD". Renaming a C++ function has no effect on templates, but
// changing a string here does. A new function becomes reachable only once it has a row.
constexpr ReportDataFunction kReportDataFunctions[] = {
    {"TitulniData", TitulniData},
    {"TitulniHS", TitulniHS},
    {"NalezData", NalezData},
    {"NalezResult", NalezResult},
    {"RizikaData", RizikaData},
    {"RizikaResult", RizikaResult},
    {"PosouzeniNakladuData", PosouzeniNakladuData},
    {"PosouzeniNakladuResult", PushesNothing},
    {"RekapitulaceData", RekapitulaceData},
    {"RekapitulaceResult", RekapitulaceResult},
    {"AnalyzaData", AnalyzaData},
    {"AnalyzaResult", AnalyzaResult},
    {"RentRollData", RentRollData},
    {"RentRollResult", RentRollResult},
    {"PravoStavbyData", PravoStavbyData},
    {"PravoStavbyResult", PravoStavbyResult},
    {"LVData", LVData},
    {"LVResult", LVResult},
    {"ProtokolIdentFce", ProtokolIdentFce},
    {"ProtokolHSIdentFce", ProtokolHSIdentFce},
    {"PrepareKonstrukceHS", PrepareKonstrukceHS},
    {"PrepareTableVecnaHS", PrepareTableVecnaHS},
    {"PrepareDataVHO", PrepareDataVHO},
    {"PrepareDataReport", PrepareDataReport},
    {"PrepareJOC", PrepareJOC},
    {"PrepareJOCP", PrepareJOCP},
    {"PrepareJOCF", PrepareJOCF},
    {"Prehled jednotek", PrehledJednotek},
    {"Prehled jednotek BD", PrehledJednotekBD},
    {"PJVynos", PJVynos},
    {"PrepareKoeficienty", PrepareKoeficienty},
    {"UpdateDatabaseRef", UpdateDatabaseRef},
    {"RekapitulaceInit", RekapitulaceInit},
    {"RekapitulaceSetCM", RekapitulaceSetCM},
    {"RekapitulaceSetCMN", RekapitulaceSetCMN},
    {"RekapitulaceSetCO", RekapitulaceSetCO},
    {"RekapitulaceSetCON", RekapitulaceSetCON},
    {"RekapitulaceSetCN", RekapitulaceSetCN},
    {"RekapitulaceSetCC", RekapitulaceSetCC},
    {"RekapitulaceResetSection", RekapitulaceResetSection},
    {"RekapitulaceAddItem", RekapitulaceAddItem},
    {"Nemovitost informace", PushesNothing},
    {"Nemovitost part informace", NemovitostPartInformace},
    {"RekapitulacePuda", RekapitulacePuda},
    {"RekapitulacePudaItem", RekapitulacePudaItem},
};

}  // namespace

void InstallReportDataFunctions() {
  for (const ReportDataFunction& entry : kReportDataFunctions) FillFuncSlot(entry.name, entry.function);
  // The condition has another signature and its own kind of slot, so it cannot be a row of the
  // table.
  FillIfSlot("IsUzitnaPlocha", IsUzitnaPlocha);
}
