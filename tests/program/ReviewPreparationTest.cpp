/*
 * Checks how PrepareReviewData gets an appraisal document ready for its report. A test writes
 * input fields by name into the document's sections, calls Prepare() and reads the results back
 * from the document or from the report record that Prepare() keeps. The fixture supplies a
 * document with a plain starting configuration and a fixed clock. The installed section services,
 * the running version and the option groups live outside the document, so tests that swap services
 * or the version put the previous ones back at their end. The last fixture mostly skips the full
 * preparation and drives the computation of remaining lives directly.
 */
#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "program/ReviewPreparation.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/TaxaroVersion.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/recapitulation/ReviewRecapitulation.h"
#include "appraisal/review/report/RemainingLives.h"
#include "appraisal/review/report/ReportServices.h"
#include "tests/support/DataClassTesting.h"
#include "tests/support/ScopedBankRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records what the report preparation asks of the appraisal window's sections.
class RecordingSectionServices : public IAppraisalSectionServices {
 public:
  // The two cost steps each add to both lists, while the risk step adds to calls only. Positions
  // in calls and assessments therefore do not line up.
  void PreparePosouzeniNakladu(TKXReview&, TKXDataObject& assessment) override {
    calls.push_back("prepare");
    assessments.push_back(&assessment);
  }
  void CalculatePosouzeniNakladu(TKXReview&, TKXDataObject& assessment) override {
    calls.push_back("calculate");
    assessments.push_back(&assessment);
  }
  void RefreshPhysicalRiskLevels(TKXDataObject& risks) override {
    calls.push_back("risks");
    refreshedRisks = &risks;
  }
  std::vector<std::string> calls;
  // The addresses are kept only to be compared with the document's own records; the recorder owns
  // none of them.
  std::vector<TKXDataObject*> assessments;
  // Holds the record of the latest call, and stays null if the risk step never ran.
  TKXDataObject* refreshedRisks = nullptr;
};

// What a bank's computation of the report values was given.
struct BankValuesCalls {
  int calls = 0;
  // Starts at -1 because 0 is a result the preparation really hands over; a 0 found here proves
  // that the call took place.
  double given = -1;
  TKXDataObject* reportSeen = nullptr;
};
// These records are globals because the computations are plain functions whose parameters leave no
// room for a recorder. They outlive a test, so the test that reads them resets them first.
BankValuesCalls hbValuesCalls;
BankValuesCalls eqValuesCalls;

// Returns the caller's fixed answer and not the result it was given, so the final value shows
// which bank's function ran.
double RecordBankValues(BankValuesCalls& record, TKXDataObject& report, double result, double answer) {
  ++record.calls;
  record.given = result;
  record.reportSeen = &report;
  return answer;
}
// Two banks' computations, each answering a fixed value.
double HbValues(TKXReview&, TKXDataObject& report, double result) {
  return RecordBankValues(hbValuesCalls, report, result, 111);
}
double EqValues(TKXReview&, TKXDataObject& report, double result) {
  return RecordBankValues(eqValuesCalls, report, result, 222);
}

// The base of all the tests here. GoogleTest builds a new fixture object for each test, so the
// document and the report record start afresh every time.
class ReviewPreparationTest : public testing::Test {
 protected:
  // Derived fixtures inherit this function, and GoogleTest runs it once for each of their suites
  // too, so the registration has to bear being repeated within one process.
  static void SetUpTestSuite() {
    RegisterClasses();
    // Each appraisal gets an empty lexicon of its own.
    TKXReview::SetLexikonFactory([]() -> std::shared_ptr<ILexikon> { return std::make_shared<FileLexikon>(); });
  }
  // By now the last fixture object of the suite has been destroyed, so no fixture document still
  // needs the factory.
  static void TearDownTestSuite() { TKXReview::SetLexikonFactory(nullptr); }

  // The starting point is methodology 11, property type 11 and building state 1. Tests that never
  // call Configure() or set these fields rely on exactly this combination, so changing it shifts
  // their expected values.
  ReviewPreparationTest() {
    Title().SetDword("Metodika", 11);
    Title().SetWord("Typ nemovitosti", 11);
    Title().SetDword("Typ stavby", 1);
  }
  // Tests write into option groups that lie outside the fixture, so the groups are released after
  // each test. The destructor's body runs before the members are destroyed, so the document goes
  // away after the options.
  ~ReviewPreparationTest() override { FreeOptions(); }

  TKXDataObject& Root() { return document.GetRootData(); }
  // The section has to exist in the root data, because the pointer is dereferenced at once. The
  // same holds for the three accessors below.
  TKXDataObject& Title() { return *Root().GetDataObject("Titulni strana"); }
  TKXDataObject& Recap() { return *Root().GetDataObject("Rekapitulace"); }
  TKXDataObject& Findings() { return *Root().GetDataObject("Nalez"); }
  // This section has the same name as the list of deeds inside it. Append(Identification(), "Listy
  // vlastnictvi") therefore adds a deed to the inner list.
  TKXDataObject& Identification() { return *Root().GetDataObject("Listy vlastnictvi"); }

  // Puts a used object into the list of the current state or, with future set, into that of the
  // future state. Callers use the returned pointer only for further set-up and do not delete it.
  TKXObject* AddObject(const char* sectionCode, bool future = false, const char* name = "Objekt") {
    auto* object = new TKXObject(&document, BuildAllBankReview()->FindSection(sectionCode));
    object->GetData().SetString("Name", name);
    object->GetData().SetBool("Is used", true);
    document.Objects(future)->Insert(object);
    return object;
  }
  // Needs an object with at least one method; the first one holds the valuation fields the tests
  // fill in.
  static TKXDataObject& MethodData(TKXObject* object) { return object->GetMethod(0)->GetData(); }

  // The casts through uint16_t stop a negative code from being sign-extended in the wider field:
  // -1 would be stored as 65535 and not as 4294967295.
  void Configure(std::int16_t methodology, std::int16_t type, std::uint32_t buildingState = 1) {
    Title().SetDword("Metodika", std::uint16_t(methodology));
    Title().SetWord("Typ nemovitosti", std::uint16_t(type));
    Title().SetDword("Typ stavby", buildingState);
  }

  // PrepareReviewData takes the record as a raw pointer by reference and creates one if it is
  // null. Ownership therefore leaves the unique_ptr for the call and is taken back afterwards. A
  // second call in the same test passes the same record in again.
  double Prepare() {
    TKXDataObject* data = report.release();
    const double result = PrepareReviewData(&document, data);
    report.reset(data);
    return result;
  }

  // Declared before the document, so it is constructed first and destroyed last. The year 2026
  // enters the expected values of the remaining lives.
  rtl_clock::FixedTime clock{rtl_clock::TimePoint(std::chrono::seconds(1'780'000'000))};  // 28 May 2026
  TKXReview document{BuildAllBankReview()};
  // Null until the first Prepare(), unless a test puts in a record of its own.
  std::unique_ptr<TKXDataObject> report;
};

// Gives one value per object in list order, so a whole list can be compared with the expected
// vector at once. The cast relies on the list holding nothing but TKXObject items.
std::vector<bool> Flags(TKXReview& document, bool future, const char* flag) {
  std::vector<bool> flags;
  TKXList* objects = document.Objects(future);
  for (std::uint16_t i = 0; i < objects->GetCount(); ++i)
    flags.push_back(static_cast<TKXObject*>(objects->GetItem(i))->GetData().GetBool(flag));
  return flags;
}

TEST_F(ReviewPreparationTest, StampsTheVersionAndMakesTheReportRecordOnlyWhenNoneIsGiven) {
  // The version is shared by the whole process, so the previous one is kept to be put back at the
  // end.
  const char* previous = SetRunningProgramVersion("9.8.7");
  Prepare();
  ASSERT_TRUE(report);
  EXPECT_EQ(static_cast<TKXDataClassObject*>(report.get())->GetDataClass(), &DC_ODHAD_V);
  EXPECT_EQ(Root().GetString("TXA version"), "9.8.7");
  // Comparing addresses shows that the second call fills the record it was given and does not
  // replace it.
  TKXDataObject* given = report.get();
  Prepare();
  EXPECT_EQ(report.get(), given);
  SetRunningProgramVersion(previous);
}

TEST_F(ReviewPreparationTest, TheGeneralMethodologyPreparesTheDocumentsReportRecord) {
  // Emptied first, so that a version found afterwards must have been written by this call.
  Root().SetString("TXA version", "");
  // Takes the path through the document and not through Prepare(). The caller owns the returned
  // object, and the dynamic_cast below checks that it really is a data class record.
  const std::unique_ptr<TKXBasic> prepared(document.PrepareReportData());
  auto* record = dynamic_cast<TKXDataClassObject*>(prepared.get());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetDataClass(), &DC_ODHAD_V);
  EXPECT_EQ(Root().GetString("TXA version"), RunningProgramVersion());
}

TEST_F(ReviewPreparationTest, ChoosesTheObjectsThatTakePartByThePropertyType) {
  struct Case {
    std::int16_t type;
    const char* section;
    std::vector<bool> used;
    std::vector<bool> active;
  };
  const Case cases[] = {
      {11, "SG_OBJEKTY", {true, true}, {true, false}},                   // a house values one building
      {121, "SG_OBJEKTY", {true, true}, {true, true}},                   // a complex values them all
      {161, "SG_POZEMKY", {true, true, true}, {true, true, true}},       // agricultural land: every parcel
      {61, "SG_POZEMKY", {true, false, false}, {true, false, false}},    // a building plot: the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Each case gets its own document, since objects left from the previous case would change the
    // lists being compared.
    TKXReview appraisal{BuildAllBankReview()};
    appraisal.GetRootData().SetWord("Titulni strana.Typ nemovitosti", std::uint16_t(c.type));
    for (std::size_t i = 0; i < c.used.size(); ++i) {
      auto* object = new TKXObject(&appraisal, BuildAllBankReview()->FindSection(c.section));
      // Parcels start as unused and buildings as used. The expected true values for land therefore
      // show that the preparation sets the flag: on all three parcels for type 161, on the first
      // alone for type 61.
      object->GetData().SetBool("Is used", std::string(c.section) != "SG_POZEMKY");
      appraisal.Objects(false)->Insert(object);
    }
    auto* future = new TKXObject(&appraisal, BuildAllBankReview()->FindSection("SG_OBJEKTY"));
    appraisal.Objects(true)->Insert(future);
    // Starting from null makes the preparation create the record, which this code then has to
    // delete.
    TKXDataObject* data = nullptr;
    PrepareReviewData(&appraisal, data);
    delete data;
    EXPECT_EQ(Flags(appraisal, false, "Is used"), c.used);
    EXPECT_EQ(Flags(appraisal, false, "Is active"), c.active);
    EXPECT_EQ(Flags(appraisal, true, "Is active"), std::vector<bool>{false});  // a finished building has no future
  }
}

// Only the internal appraisal of methodology 21 lets its title page choose; every other one
// prints both unit overviews.
TEST_F(ReviewPreparationTest, OnlyMethodologyTwentyOneKeepsTheUsersUnitOverviewSwitches) {
  struct Case {
    std::int16_t methodology;
    std::uint8_t appraisalKind;
    bool kept;
  };
  for (const Case& c : {Case{21, 0, true}, Case{21, 1, false}, Case{11, 0, false}, Case{1001, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.methodology << "/" << int(c.appraisalKind));
    Title().SetDword("Metodika", std::uint16_t(c.methodology));
    Root().SetByte("Druh odhadu", c.appraisalKind);
    Title().SetBool("IsPrehledJednotekSS", false);
    Title().SetBool("IsPrehledJednotekBS", false);
    Prepare();
    // Both switches start off. Still off means that the user's choice was kept; on means that the
    // preparation overrode it.
    EXPECT_EQ(Title().GetBool("IsPrehledJednotekSS"), !c.kept);
    EXPECT_EQ(Title().GetBool("IsPrehledJednotekBS"), !c.kept);
  }
}

TEST_F(ReviewPreparationTest, OnlyGroupsOneAndHundredOneKeepTheSimplifiedAppraisal) {
  struct Case {
    std::int16_t methodology;
    bool kept;
  };
  // The cases fit a group taken as the code without its last digit: 11 gives 1 and 1011 gives 101,
  // while 21 gives 2 and 1001 gives 100. The flag is set again for each case because an earlier
  // run may have cleared it.
  for (const Case& c : {Case{11, true}, Case{1011, true}, Case{21, false}, Case{1001, false}}) {
    SCOPED_TRACE(c.methodology);
    Title().SetDword("Metodika", std::uint16_t(c.methodology));
    Root().SetBool("Zjednoduseny odhad", true);
    Prepare();
    EXPECT_EQ(Root().GetBool("Zjednoduseny odhad"), c.kept);
  }
}

TEST_F(ReviewPreparationTest, ReportFlagsSayWhoMadeTheAppraisalAndWhatItHolds) {
  struct Case {
    bool internalUser;
    std::uint8_t appraisalKind;
    std::int16_t methodology;
    std::int16_t type;
    std::uint8_t documentKind;
    std::uint32_t buildingState;
    std::uint8_t identificationMode;
    bool posudek, reviewInternal, costAssessment, identificationXml;
  };
  // Only the row with building state 1 expects no cost assessment; states 2 and 4 expect one. The
  // last three rows share identification mode 2, yet the one with methodology 21 expects no XML
  // identification, so the mode alone does not decide it.
  const Case cases[] = {
      {true, 0, 11, 11, 1, 1, 0, false, true, false, false},   // a house: no expert opinion
      {false, 1, 11, 121, 1, 2, 2, true, false, true, true},   // commercial expert opinion under construction
      {false, 1, 11, 121, 0, 4, 2, false, false, true, true},  // no opinion without the document kind
      {true, 0, 21, 121, 1, 4, 2, false, true, true, false},   // the HB bank: no opinion, no per-state deeds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.methodology << "/" << c.type << "/" << c.buildingState);
    OptionGroup(ogProgram)->SetBool("IsInterni", c.internalUser);
    Root().SetByte("Druh odhadu", c.appraisalKind);
    Configure(c.methodology, c.type, c.buildingState);
    Title().SetByte("Typ dokumentu", c.documentKind);
    Identification().SetByte("Identifikace mode", c.identificationMode);
    Prepare();
    EXPECT_EQ(report->GetBool("IsInterni"), c.internalUser);
    EXPECT_EQ(report->GetBool("IsPosudek"), c.posudek);
    EXPECT_EQ(report->GetBool("IsReviewInterni"), c.reviewInternal);
    // The external flag must be the exact opposite of the internal one, so one column of the table
    // covers both.
    EXPECT_EQ(report->GetBool("IsReviewExterni"), !c.reviewInternal);
    EXPECT_EQ(report->GetBool("IsPosouzeniNakladu"), c.costAssessment);
    EXPECT_EQ(report->GetBool("IsIdentifikaceXML"), c.identificationXml);
  }
}

TEST_F(ReviewPreparationTest, AnExternalAppraiserSignsWithTheExpertOfTheUserOptions) {
  OptionGroup(ogProgram)->SetBool("IsInterni", false);
  TKXDataObject& user = *OptionGroup(ogUser);
  // A dotted path reaches into a nested record: this writes the field Jmeno of the record Znalec,
  // which the check below fetches as a whole.
  user.SetString("Znalec.Jmeno", "Jan");
  user.SetString("Znalec.Prijmeni", "Novák"_cp);
  OptionGroup(ogBanky)->SetString("BH.Osobni cislo", "A-17");
  Configure(41, 11);
  Prepare();
  // The expected name comes from the same formatter, so the test does not depend on its layout.
  // The next check rules out a match between two empty strings.
  EXPECT_EQ(Root().GetString("Externi odhadce"), FormatClientName(user.GetDataObject("Znalec")));
  EXPECT_FALSE(Root().GetString("Externi odhadce").IsEmpty());
  EXPECT_EQ(Root().GetString("EO data.Znalec.Prijmeni"), "Novák"_cp);
  EXPECT_EQ(Root().GetString("User Id"), "A-17");

  // The field still holds A-17 from the first run and would hide whether the second run writes it.
  Root().SetString("User Id", "");
  Configure(11, 11);
  Prepare();
  EXPECT_TRUE(Root().GetString("User Id").IsEmpty());  // only the BH bank's methodologies take the number

  // With an internal user the emptied signature must stay empty, although the expert's name is
  // still in the user options.
  OptionGroup(ogProgram)->SetBool("IsInterni", true);
  Root().SetString("Externi odhadce", "");
  Prepare();
  EXPECT_TRUE(Root().GetString("Externi odhadce").IsEmpty());
}

TEST_F(ReviewPreparationTest, SaleabilityIsWrittenAsItsCaption) {
  struct Case {
    std::uint32_t saleability;
    const char* text;
  };
  const Case cases[] = {
      {0, "prodejná do 6 měsíců"_cp},
      {1, "prodejná od 6 do 12 měsíců"_cp},
      {2, "prodejná nad 1 rok"_cp},
      {7, "beze změny"_cp},
  };
  for (const Case& c : cases) {
    // A new record with a marker text for each case shows whether the caption was written. Code 7
    // has no caption, so the marker must survive there.
    report = std::make_unique<TKXDataClassObject>(&DC_ODHAD_V);
    report->SetString("Prodejnost txt", "beze změny"_cp);
    Recap().SetDword("Prodejnost", c.saleability);
    Prepare();
    EXPECT_EQ(report->GetString("Prodejnost txt"), c.text);
  }
}

TEST_F(ReviewPreparationTest, ClearsThePricesTheStateClassDoesNotValue) {
  struct Case {
    std::uint32_t buildingState;
    bool futureKept, lowestKept;
  };
  // State 1 drops the future prices and the lowest price, state 2 keeps only the future ones, and
  // state 4 keeps both.
  for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{4, true, true}}) {
    SCOPED_TRACE(c.buildingState);
    Title().SetDword("Typ stavby", c.buildingState);
    // All the prices start at 100, so an empty value after the run can only mean that the
    // preparation cleared or overwrote it.
    for (const char* price : {"Obvykla cena SS var", "Obvykla cena BS", "Obvykla cena BS euro", "Obvykla cena BS var",
                              "Obvykla cena min", "Investice SS"})
      Recap().SetDouble(price, 100);
    for (const char* note : {"Poznamka stavajici var", "Poznamka budouci", "Poznamka budouci var"})
      Recap().SetString(note, "x");
    Recap().SetBool("Is varianta stavajici", true);
    Recap().SetBool("Is varianta budouci", true);
    Root().SetByte("Posouzeni nakladu.Typ konstrukce", 3);
    // Left empty on purpose: the investment is taken from the assessment, so the 100 typed in
    // above has to give way to an empty value in all three states.
    Root().SetDouble("Posouzeni nakladu.NR doporucene", KX_NaN);
    Prepare();
    // Both variant switches must end up off in every state, even in states 2 and 4, where the
    // price and the note of the future variant are kept.
    EXPECT_FALSE(Recap().GetBool("Is varianta stavajici"));
    EXPECT_FALSE(Recap().GetBool("Is varianta budouci"));
    EXPECT_TRUE(is_NaN(Recap().GetDouble("Obvykla cena SS var")));
    EXPECT_TRUE(Recap().GetString("Poznamka stavajici var").IsEmpty());
    for (const char* price : {"Obvykla cena BS", "Obvykla cena BS euro", "Obvykla cena BS var"})
      EXPECT_EQ(!is_NaN(Recap().GetDouble(price)), c.futureKept) << price;
    for (const char* note : {"Poznamka budouci", "Poznamka budouci var"})
      EXPECT_EQ(!Recap().GetString(note).IsEmpty(), c.futureKept) << note;
    EXPECT_EQ(!is_NaN(Recap().GetDouble("Obvykla cena min")), c.lowestKept);
    EXPECT_TRUE(is_NaN(Recap().GetDouble("Investice SS")));  // the assessment's recommended costs, empty here
  }
}

TEST_F(ReviewPreparationTest, TheInvestmentComesFromTheCostAssessmentByItsKindOfConstruction) {
  // The assessment's figures as they stand, not recomputed.
  IAppraisalSectionServices* previous = SetAppraisalSectionServices(nullptr);
  TKXDataObject& assessment = *Root().GetDataObject("Posouzeni nakladu");
  // Three different amounts, so the investment found afterwards tells which field it was copied
  // from.
  assessment.SetDouble("NR klienta", 1000);
  assessment.SetDouble("CN doporucene", 2000);
  assessment.SetDouble("NR doporucene", 3000);
  struct Case {
    std::uint8_t kind;
    double investment;
  };
  // Kind 0 takes the recommended CN figure of 2000, kinds 1 and 5 the client's 1000, and kinds 2
  // and 255 the recommended NR figure of 3000.
  for (const Case& c : {Case{0, 2000}, Case{1, 1000}, Case{5, 1000}, Case{2, 3000}, Case{255, 3000}}) {
    assessment.SetByte("Typ konstrukce", c.kind);
    Prepare();
    EXPECT_EQ(Recap().GetDouble("Investice SS"), c.investment) << int(c.kind);
  }
  SetAppraisalSectionServices(previous);
}

TEST_F(ReviewPreparationTest, FlatsSumTheUnitOverviewsPricesForEachState) {
  auto addUnits = [&](const char* overview, std::initializer_list<double> prices) {
    for (double price : prices) Append(*Root().GetDataObject(overview), "Jednotky KN").SetDouble("Cena celkem", price);
  };
  // The row without a price must be skipped, because adding a NaN would make the whole sum NaN.
  // What remains is 1,000,000 + 2,500,000 = 3,500,000.
  addUnits("Prehled jednotek", {1000000, KX_NaN, 2500000});
  addUnits("Prehled jednotek BS", {4000000});
  Configure(11, 71, 4);
  Prepare();
  EXPECT_EQ(Recap().GetDouble("Summa OCS"), 3500000);
  EXPECT_EQ(Recap().GetDouble("Summa OCB"), 4000000);

  // The 5 is a marker: if it is still there after the run, no sum was written. The unit rows from
  // above are still in place, so a sum would have come out as 4,000,000.
  Recap().SetDouble("Summa OCB", 5);
  Configure(11, 71, 1);
  Prepare();
  EXPECT_EQ(Recap().GetDouble("Summa OCB"), 5);  // no separate future state
  Configure(11, 11, 1);
  Recap().SetDouble("Summa OCS", 5);
  Prepare();
  EXPECT_EQ(Recap().GetDouble("Summa OCS"), 5);  // not a flat
}

TEST_F(ReviewPreparationTest, ASetOfUnitsKeepsTheUsualPricesTypedIntoItsRowsAndReturnsTheirSum) {
  Configure(11, 83);
  AddObject("SG_OBJEKTY", false, "Byt 1");
  AddObject("SG_OBJEKTY", false, "Byt 2");
  // The first run creates one row for each object, with no prices yet, so the sum is 0. The prices
  // can only be typed in once these rows exist.
  EXPECT_EQ(Prepare(), 0);
  ASSERT_EQ(Recap().GetList("SS")->GetCount(), 2);
  Element(Recap(), "SS", 0).SetDouble("Obvykla cena", 2100000);
  Element(Recap(), "SS", 1).SetDouble("Obvykla cena", 1900000);
  // The second run has to carry the typed prices over and return 2,100,000 + 1,900,000 =
  // 4,000,000.
  EXPECT_EQ(Prepare(), 4000000);
  EXPECT_EQ(Element(Recap(), "SS", 0).GetDouble("Obvykla cena"), 2100000);
  EXPECT_EQ(Element(Recap(), "SS", 1).GetDouble("Obvykla cena"), 1900000);
}

TEST_F(ReviewPreparationTest, OtherTypesReturnNothingAndADevelopmentStartsFromEmptyRows) {
  AddObject("SG_OBJEKTY");
  EXPECT_EQ(Prepare(), 0);
  EXPECT_EQ(Recap().GetList("SS")->GetCount(), 1);
  // Works on the same document, whose SS list still holds the row from the first run. A count of 0
  // therefore shows that the list was emptied.
  Configure(11, 171);
  Prepare();
  EXPECT_EQ(Recap().GetList("SS")->GetCount(), 0);
  EXPECT_EQ(Recap().GetList("BS")->GetCount(), 0);
}

TEST_F(ReviewPreparationTest, ABuildingRightIsValuedForItsPropertyGroup) {
  // Also empties the two output fields, so a value found after a run was computed by that run.
  auto fill = [&] {
    Recap().SetDouble("PS Hodnota nemovitosti", 5000000);
    Recap().SetDouble("PS Hodnota pozemku", 1000000);
    Recap().SetDword("PS Platnost prava", 50);
    Recap().SetDword("PS Zivotnost", 80);
    Recap().SetDouble("PS Kapitalizacni mira", 5);
    Recap().SetDouble("PS Odskodneni sazba", 50);
    Recap().SetDouble("PS Rizika sazba", 10);
    Recap().SetDouble("PS Stavebni plat", KX_NaN);
    Recap().SetDouble("PS Hodnota prava stavby", KX_NaN);
  };
  fill();
  // Under the starting type 11 the same inputs must leave the value empty; only type 181 below is
  // valued.
  Prepare();
  EXPECT_TRUE(is_NaN(Recap().GetDouble("PS Hodnota prava stavby")));
  Configure(11, 181);
  fill();
  Prepare();
  // The present value of 1 paid yearly for n years at the 5 percent rate: about 18.26 for 50 years
  // and 19.60 for 80.
  auto annuity = [](double n) { return (std::pow(1.05, n) - 1) / (0.05 * std::pow(1.05, n)); };
  // The land is discounted over the 50 years of the right: 1,000,000 / 11.467 is about 87,200.
  const double land = 1000000 / std::pow(1.05, 50);
  // The 4,000,000 is the property without its land. The 50 percent rate applies to the share of
  // its value that falls in years 51 to 80: 1.3405 * 4,000,000 * 50 / 1959.6 is about 136,800.
  const double compensation = (annuity(80) - annuity(50)) * 4000000 * 50 / (annuity(80) * 100);
  // The final 500,000 is the 10 percent risk rate on 5,000,000. The result is about 4,276,000, and
  // the tolerance only absorbs floating-point rounding.
  EXPECT_NEAR(Recap().GetDouble("PS Hodnota prava stavby"), 5000000 - land - compensation - 500000, 1e-6);
}

TEST_F(ReviewPreparationTest, TheHbBankEmptiesTheOldDecreesReferenceEnergyAndNamesTheEnergyDemand) {
  struct Case {
    std::int16_t methodology;
    std::uint32_t decree;
    std::uint32_t demand;
    bool referenceKept;
    const char* text;
  };
  // Decree 1 loses its reference energy, and so does 0x101, whose low byte is also 1. Demand 9 has
  // no caption, so the marker text stays. Under methodology 11 neither field is touched.
  const Case cases[] = {
      {21, 1, 1, false, "zohledněno v TH/OC"_cp},
      {21, 2, 2, true, "nezohledněno v TH/OC"_cp},
      {21, 3, 3, true, "není relevantní"_cp},
      {21, 0x101, 4, false, "zohledněno v TH/OC dle PENB"_cp},
      {21, 2, 9, true, "beze změny"_cp},
      {11, 1, 1, true, "beze změny"_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.methodology << "/" << c.decree << "/" << c.demand);
    Title().SetDword("Metodika", std::uint16_t(c.methodology));
    Findings().SetDword("Vyhlaska PENB", c.decree);
    Findings().SetDword("Energeticka narocnost ZH", c.demand);
    Findings().SetDouble("Referencni energie", 120);
    Findings().SetString("Energeticka narocnost txt", "beze změny"_cp);
    Findings().SetByte("Druh polohy", 3);
    Prepare();
    EXPECT_EQ(!is_NaN(Findings().GetDouble("Referencni energie")), c.referenceKept);
    EXPECT_EQ(Findings().GetString("Energeticka narocnost txt"), c.text);
    // The kind of location is carried over to the future state in every case, whatever the
    // methodology.
    EXPECT_EQ(Findings().GetByte("Druh polohy BS"), 3);
  }
}

TEST_F(ReviewPreparationTest, AComplexOfTheHsBankTakesTheCertificateOfItsBuildings) {
  struct Building {
    std::uint32_t energyClass;
    double area;
    double consumption;
  };
  auto addBuilding = [&](const Building& b) {
    TKXDataObject& certificate = *MethodData(AddObject("SG_OBJEKTY")).GetDataObject("PENB");
    certificate.SetDword("Energeticky prukaz", b.energyClass);
    certificate.SetDword("Vyhlaska PENB", 3);
    certificate.SetDouble("Energeticky vztazna plocha", b.area);
    certificate.SetDouble("Merna spotreba energie", b.consumption);
  };
  for (const Building& b : {Building{3, 100, 80}, Building{3, 200, 110}, Building{2, 300, 60}}) addBuilding(b);
  // A class that none of the buildings has, so the test can tell the property's own certificate
  // from one taken over from them.
  Findings().SetDword("Energeticky prukaz", 7);
  Prepare();
  EXPECT_EQ(Findings().GetDword("Energeticky prukaz"), 7u);  // a house keeps its own certificate
  Configure(11, 121);
  Prepare();
  EXPECT_EQ(Findings().GetDword("Energeticky prukaz"), 3u);
  EXPECT_EQ(Findings().GetDword("Vyhlaska PENB"), 3u);
  EXPECT_DOUBLE_EQ(Findings().GetDouble("Energeticky vztazna plocha"), 600);
  // The consumption is weighted by area: (8,000 + 22,000 + 18,000) / 600 = 80. A plain average of
  // the three figures would give 83.3.
  EXPECT_DOUBLE_EQ(Findings().GetDouble("Merna spotreba energie"), (100 * 80 + 200 * 110 + 300 * 60) / 600.0);
}

TEST_F(ReviewPreparationTest, RisksFollowTheAccessAndTheLeaseOfTheFindings) {
  RecordingSectionServices services;
  IAppraisalSectionServices* previous = SetAppraisalSectionServices(&services);
  struct Case {
    std::uint32_t access;
    std::uint8_t leased;
    std::uint8_t accessRisk;
  };
  // Access codes 16 and 0x11 both carry the bit 0x10 and raise the risk to 2; 15 and 0 lack it and
  // give 0. The lease value is expected to be copied unchanged.
  for (const Case& c : {Case{16, 1, 2}, Case{0x11, 0, 2}, Case{15, 2, 0}, Case{0, 0, 0}}) {
    Findings().SetDword("Druh pristupu", c.access);
    Findings().SetByte("Nemovitost pronajata", c.leased);
    Prepare();
    // The part "#4" of the path picks an element of the risk field by its index.
    EXPECT_EQ(Root().GetByte("Rizika.Rizika pravo.#4"), c.accessRisk) << c.access;
    EXPECT_EQ(Root().GetByte("Rizika.Rizika stav.#0"), c.leased);
  }
  EXPECT_EQ(services.refreshedRisks, Root().GetDataObject("Rizika"));
  // The recorder is a local object, so the installed pointer has to be put back before the test
  // ends.
  SetAppraisalSectionServices(previous);
}

TEST_F(ReviewPreparationTest, TheCostAssessmentIsPreparedThenCalculatedByTheInstalledServices) {
  RecordingSectionServices services;
  IAppraisalSectionServices* previous = SetAppraisalSectionServices(&services);
  Prepare();
  // The order matters: the risk levels are refreshed first, and the assessment is prepared before
  // it is calculated.
  EXPECT_EQ(services.calls, (std::vector<std::string>{"risks", "prepare", "calculate"}));
  TKXDataObject* assessment = Root().GetDataObject("Posouzeni nakladu");
  // Both steps must receive the document's own assessment record, not a copy, or their results
  // would not reach the document.
  EXPECT_EQ(services.assessments, (std::vector<TKXDataObject*>{assessment, assessment}));
  // Null stands for no services installed, and the preparation has to get through without them.
  SetAppraisalSectionServices(nullptr);
  EXPECT_NO_THROW(Prepare());
  SetAppraisalSectionServices(previous);
}

// The program installs the appraisal window's computations at start-up, so that a report made
// without the window carries the computed cost assessment.
TEST_F(ReviewPreparationTest, EveryReportCarriesTheComputedCostAssessment) {
  ASSERT_NE(AppraisalSectionServices(), nullptr);
  // State 2 is one whose report is flagged as holding a cost assessment, unlike the starting state
  // 1.
  Configure(11, 11, 2);
  TKXObject* house = AddObject("SG_OBJEKTY");
  // The budget of the building's first method is expected to come back as the client's CN figure
  // of the assessment.
  MethodData(house).SetDouble("Rozpocet", 3'000'000);
  MethodData(house).SetDword("StavebniRad", 2);
  TKXDataObject& assessment = *Root().GetDataObject("Posouzeni nakladu");
  assessment.SetDword("StavebniPovoleniPredlozeno", 1);
  Prepare();
  EXPECT_TRUE(assessment.GetBool("IsInitialized"));
  EXPECT_EQ(assessment.GetByte("Typ konstrukce"), 0);
  EXPECT_EQ(assessment.GetDouble("CN klienta"), 3'000'000);
  EXPECT_TRUE(assessment.GetBool("IsCelkoveNaklady"));
  EXPECT_TRUE(assessment.GetBool("IsPosouzeniText5Vet"));
  EXPECT_TRUE(assessment.GetBool("IsZahajeniRizeni"));
  EXPECT_EQ(assessment.GetString("StavebniRad txt"), "na stavební povolení"_cp);
  // Compared with the figure the method itself holds after the run, so the test does not depend on
  // the price tables behind it.
  EXPECT_EQ(assessment.GetDouble("Naklady stavba"), MethodData(house).GetDouble("Reprodukcni cena"));
  EXPECT_FALSE(std::isnan(assessment.GetDouble("NR doporucene")));
}

// Codes 21 and 23 share one function, so its record has to count the calls of both. Code 24
// belongs to the bank but names no function, which must leave the result alone.
constexpr TBankMethodology kReportValuesEntries[] = {
    {.code = 21, .name = "HB", .reportValues = HbValues},
    {.code = 23, .name = "HB again", .reportValues = HbValues},
    {.code = 24, .name = "none"},
    {.code = 1001, .name = "EQ", .reportValues = EqValues},
};
const TBankDescription kReportValuesBank{"values", 2, kReportValuesEntries};

TEST_F(ReviewPreparationTest, BanksThatComputeReportValuesReplaceTheResult) {
  ScopedBankRegistry banks{&kReportValuesBank};
  // Resets the global record and binds a reference to that same global, so the checks in the loop
  // see the counts as they grow.
  const BankValuesCalls& hb = hbValuesCalls = {};
  const BankValuesCalls& eq = eqValuesCalls = {};
  struct Case {
    std::int16_t methodology;
    double result;
    int hbCalls, eqCalls;
  };
  // The counts add up over the loop: methodology 23 brings the first function to 2 calls, and the
  // later rows must leave it there. Codes 24 and 11 return the preparation's own 0.
  const Case cases[] = {{21, 111, 1, 0}, {23, 111, 2, 0}, {24, 0, 2, 0}, {1001, 222, 2, 1}, {11, 0, 2, 1}};
  for (const Case& c : cases) {
    Title().SetDword("Metodika", std::uint16_t(c.methodology));
    EXPECT_EQ(Prepare(), c.result) << c.methodology;
    EXPECT_EQ(hb.calls, c.hbCalls);
    EXPECT_EQ(eq.calls, c.eqCalls);
  }
  EXPECT_EQ(hb.given, 0);
  // The address was recorded two runs before the last one. It still matches because Prepare()
  // passes the same record in every time.
  EXPECT_EQ(hb.reportSeen, report.get());
}

TEST_F(ReviewPreparationTest, EachAttachmentFileIsMarkedWithItsKind) {
  const char* const flags[] = {"IsDruhFoto1", "IsDruhFoto2", "IsDruhFoto3", "IsDruhFoto33", "IsDruhFoto4",
                               "IsDruhFoto5", "IsDruhFoto6", "IsDruhFoto8", "IsDruhText"};
  struct Case {
    std::uint8_t kind;
    const char* flag;  // the one flag set; null for none
  };
  // The number in a flag's name is not the kind: kind 5 sets IsDruhFoto33 and kind 6 sets
  // IsDruhFoto4. Kinds 1 and 30 share a flag, and kinds 4 and 0 have none.
  const Case cases[] = {{1, "IsDruhFoto1"}, {30, "IsDruhFoto1"}, {2, "IsDruhFoto2"}, {3, "IsDruhFoto3"},
                        {5, "IsDruhFoto33"}, {6, "IsDruhFoto4"}, {7, "IsDruhFoto5"}, {8, "IsDruhFoto6"},
                        {9, "IsDruhFoto8"}, {50, "IsDruhText"}, {4, nullptr}, {0, nullptr}};
  TKXDataObject& entry = Append(*Root().GetDataObject("Podklady"), "Podklady");
  for (const Case& c : cases) {
    TKXDataObject& file = Append(entry, "Soubory");
    file.SetByte("Druh podkladu", c.kind);
    // All flags start set, so the preparation has to clear those that do not belong to the kind as
    // well as keep the right one.
    for (const char* flag : flags) file.SetBool(flag, true);
  }
  Prepare();
  for (std::uint16_t i = 0; i < std::size(cases); ++i)
    for (const char* flag : flags)
      EXPECT_EQ(Element(entry, "Soubory", i).GetBool(flag), cases[i].flag && std::string(flag) == cases[i].flag)
          << int(cases[i].kind) << " " << flag;
}

TEST_F(ReviewPreparationTest, TheValuedParcelsAreListedForTheReport) {
  TKXDataObject& land = MethodData(AddObject("SG_POZEMKY"));
  struct Row {
    const char* number;
    std::uint8_t kind;
  };
  // The parcel of kind 2 must be left out, while kinds 0 and 1 are joined in the order of their
  // rows.
  for (const Row& row : {Row{"12/1", 0}, Row{"99", 2}, Row{"13", 1}}) {
    TKXDataObject& parcel = Append(land, "Pozemky");
    parcel.SetString("Parcelni cislo.PC", row.number);
    parcel.SetByte("KindOfPart", row.kind);
  }
  Identification().SetString("KU TXT", "Lhota");
  Prepare();
  EXPECT_EQ(Root().GetString("PPTH Pozemky"), "12/1, 13");
  EXPECT_EQ(Root().GetString("PPTH KU"), "Lhota");
}

// Adds two deeds, each with an owner not marked as used and a building. Building index 5 on deed
// 100 is what the protocol refers to, and index 15 belongs to deed 200. Both buildings carry the
// number 123, so a label alone does not tell them apart.
class ReviewPreparationDeedsTest : public ReviewPreparationTest {
 protected:
  ReviewPreparationDeedsTest() {
    Identification().SetByte("LV mode", 0);
    for (const char* number : {"100", "200"}) {
      TKXDataObject& deed = Append(Identification(), "Listy vlastnictvi");
      deed.SetString("Nazev", number);
      Append(deed, "Vlastnici").SetBool("IsUsed", false);
      TKXDataObject& building = Append(deed, "Stavby");
      building.SetDword("Index", std::string(number) == "100" ? 5 : 15);
      building.SetString("CP", "123");
    }
    Append(Root(), "Protokoly").SetDword("IdxStavbaProtokolLV", 5);
  }
  TKXDataObject& Deed(std::uint16_t index) { return Element(Identification(), "Listy vlastnictvi", index); }
};

TEST_F(ReviewPreparationDeedsTest, ParcelsShowTheirTypeWithTheOriginOfTheLandRegisterParcels) {
  struct Case {
    std::uint32_t typeCode;
    std::uint32_t origin;
    const char* text;
  };
  // The origin is added only for type code 1 with origins 0, 1 and 2. Origin 3, or type code 2
  // with any origin tried here, leaves the bare type name.
  const Case cases[] = {{1, 0, "orná půda (EN)"_cp}, {1, 1, "orná půda (PK)"_cp}, {1, 2, "orná půda (GP)"_cp},
                        {1, 3, "orná půda"_cp}, {2, 0, "orná půda"_cp}};
  for (const Case& c : cases) {
    TKXDataObject& parcel = Append(Deed(0), "Pozemky");
    parcel.SetString("TypParcely", "orná půda"_cp);
    parcel.SetDword("TypParcelyCode", c.typeCode);
    parcel.SetDword("PuvodParcelyCode", c.origin);
  }
  Append(Deed(1), "Pozemky").SetString("TypParcely", "zahrada");
  Prepare();
  for (std::uint16_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(Element(Deed(0), "Pozemky", i).GetString("TypAPuvodParcely"), cases[i].text) << i;
  EXPECT_TRUE(Element(Deed(1), "Pozemky", 0).GetString("TypAPuvodParcely").IsEmpty());  // only the first deed counts
}

TEST_F(ReviewPreparationDeedsTest, OwnersOfTheDeedsInUseAreUsedUnlessTheDeedsAreKeptPerState) {
  Title().SetDword("Metodika", 21);
  Prepare();
  EXPECT_TRUE(Element(Deed(0), "Vlastnici", 0).GetBool("IsUsed"));
  EXPECT_FALSE(Element(Deed(1), "Vlastnici", 0).GetBool("IsUsed"));
  // In mode 0 only the first deed counted as in use; mode 1 brings in the second one as well.
  Identification().SetByte("LV mode", 1);
  Prepare();
  EXPECT_TRUE(Element(Deed(1), "Vlastnici", 0).GetBool("IsUsed"));

  // Earlier runs left this flag on, so it is turned off again. Methodology 11 keeps the deeds per
  // state and must leave the owner as the user set it.
  Element(Deed(0), "Vlastnici", 0).SetBool("IsUsed", false);
  Title().SetDword("Metodika", 11);
  Prepare();
  EXPECT_FALSE(Element(Deed(0), "Vlastnici", 0).GetBool("IsUsed"));
}

TEST_F(ReviewPreparationDeedsTest, TheReportNamesTheDeedsTheBuildingAndEachProtocolsMainBuilding) {
  // The index links the valued object to the building on deed 100, and the report takes the house
  // number 123 from there.
  MethodData(AddObject("SG_OBJEKTY")).SetDword("IdxStavbaLV", 5);
  Title().SetDword("Metodika", 21);
  Prepare();
  EXPECT_EQ(Root().GetString("PPTH LV"), LvNumbersText(&Identification()));
  EXPECT_EQ(Root().GetString("PPTH LV"), "100");
  EXPECT_EQ(Root().GetString("PPTH Cislo popisne"), "123");
  const AnsiString label = BuildingLabel(&Identification(), Element(Deed(0), "Stavby", 0), true, true, true);
  // Guards the comparisons below, which would also pass if the label lacked the building's number.
  EXPECT_NE(label.find("123"), AnsiString::npos);
  TKXDataObject& protocol = Element(Root(), "Protokoly", 0);
  EXPECT_EQ(AnsiString(protocol.GetString("Hlavni stavba").c_str()), label);
  EXPECT_EQ(AnsiString(protocol.GetString("Adresa nemovitosti").c_str()), label);

  // Where the methodology keeps deeds per state, the protocol's building is on a future deed.
  TKXDataObject& futureDeed = Append(Identification(), "Listy vlastnictvi BS");
  futureDeed.SetString("Nazev", "300");
  TKXDataObject& rebuilt = Append(futureDeed, "Stavby");
  // Index 5 now exists on a current and on a future deed. The different house number, 321, shows
  // which of the two was looked up.
  rebuilt.SetDword("Index", 5);
  rebuilt.SetString("CP", "321");
  Title().SetDword("Metodika", 11);
  Prepare();
  EXPECT_NE(AnsiString(protocol.GetString("Hlavni stavba").c_str()).find("321"), AnsiString::npos);
}

TEST_F(ReviewPreparationDeedsTest, AUnitNamesItsBuildingAndItsOwnNumber) {
  TKXDataObject& unit = Append(Deed(0), "Jednotky");
  // The unit's own index replaces the building's in both the protocol and the object, so both
  // look-ups must find a unit and not a building.
  unit.SetDword("Index", 6);
  unit.SetString("CisloStavby", "456");
  unit.SetString("CisloJednotky", "456/7");
  Element(Root(), "Protokoly", 0).SetDword("IdxStavbaProtokolLV", 6);
  MethodData(AddObject("SG_OBJEKTY")).SetDword("IdxStavbaLV", 6);
  Configure(21, 21);
  Prepare();
  EXPECT_EQ(Root().GetString("PPTH Cislo popisne"), "456");
  EXPECT_EQ(Root().GetString("PPTH Cislo jednotky"), "456/7");
  TKXDataObject& protocol = Element(Root(), "Protokoly", 0);
  EXPECT_EQ(AnsiString(protocol.GetString("Hlavni stavba").c_str()), UnitLabel(&Identification(), unit, true, true));
  EXPECT_NE(AnsiString(protocol.GetString("Hlavni stavba").c_str()).find("456/7"), AnsiString::npos);
}

// Sets up objects with a price and a life, and calls the computation on its own. The active flags
// given by a test therefore stay as they are, whereas the full preparation would set them anew.
class RemainingLivesTest : public ReviewPreparationTest {
 protected:
  // The price serves as the weight of the life. Yield objects keep the pair in other fields than
  // buildings do, so the section decides which fields are written.
  TKXObject* Valued(const char* section, bool future, double weight, std::uint16_t life, bool active = true) {
    TKXObject* object = AddObject(section, future);
    object->GetData().SetBool("Is active", active);
    TKXDataObject& data = MethodData(object);
    if (std::string(section) == "SG_VYNOSY") {
      data.SetDouble("Cena", weight);
      data.SetWord("Ekonomicka zivotnost", life);
    } else {
      data.SetDouble("Reprodukcni cena", weight);
      data.SetWord("Opotrebeni.Dalsi zivotnost", life);
    }
    return object;
  }
  // The appraisal and its codes are read afresh on each call, so a change on the title page takes
  // effect with the next one. The year is passed in and does not come from the clock.
  void Compute() {
    TRecapAppraisal appraisal = RecapAppraisalOf(document);
    ComputeRemainingLives(appraisal, ReadAppraisalCodes(Root()), 2026);
  }
};

TEST_F(RemainingLivesTest, LivesAreAveragedOverTheUsedAndActiveObjectsWeightedByTheirPrices) {
  Valued("SG_VYNOSY", false, 1000000, 30);
  Valued("SG_VYNOSY", false, 3000000, 50);
  Valued("SG_VYNOSY", false, 9000000, 90, false);
  Valued("SG_VYNOSY", false, 9000000, kEmptyWord);
  Valued("SG_OBJEKTY", false, 2000000, 40);
  Valued("SG_OBJEKTY", false, 1000000, 10);
  Valued("SG_OBJEKTY", true, 5000000, 80);
  Compute();
  EXPECT_TRUE(Findings().GetBool("IsZbyvajiciEkonZivotnost"));
  // (1,000,000 * 30 + 3,000,000 * 50) / 4,000,000 = 45. The inactive object and the one without a
  // life must drop out of both the sum and the weights.
  EXPECT_DOUBLE_EQ(Findings().GetDouble("Zbyvajici ekon zivotnost"), 45);
  // (2,000,000 * 40 + 1,000,000 * 10) / 3,000,000 = 30; the future building with 80 years does not
  // count in state 1.
  EXPECT_DOUBLE_EQ(Findings().GetDouble("Zbyvajici tech zivotnost"), 30);

  Title().SetDword("Typ stavby", 4);  // a separate future state is valued on its own objects
  Compute();
  EXPECT_DOUBLE_EQ(Findings().GetDouble("Zbyvajici tech zivotnost"), 80);
  EXPECT_DOUBLE_EQ(Findings().GetDouble("Zbyvajici ekon zivotnost"), 40);  // no yield object there: the table
}

TEST_F(RemainingLivesTest, WithoutYieldPricesTheHsBankTakesTheLifeOfThePropertyTypesTable) {
  struct Case {
    const char* completed;
    std::uint32_t reconstruction;
    std::uint16_t reconstructed;
    double life;
  };
  // Years are counted to 2026: 2000 gives 40 - 26 = 14, and the reconstruction of 2010 gives 40 -
  // 16 = 24. A total reconstruction without a year leaves the full 40, even though the building
  // dates from 1980.
  const Case cases[] = {
      {"2000", 0, kEmptyWord, 14},        // 40 years of a house less 26
      {"1980", 0, kEmptyWord, 0},         // never below 0
      {"", 0, kEmptyWord, 40},            // no date: completed this year
      {"rok 2000", 0, kEmptyWord, 0},     // a date in words is not used
      {"1980", 1, 2010, 24},              // a total reconstruction counts from its year
      {"1980", 1, kEmptyWord, 40},
  };
  Valued("SG_VYNOSY", false, 1, 30);  // a price of 1 is no price
  for (const Case& c : cases) {
    SCOPED_TRACE(c.completed);
    Findings().SetString("Datum dokonceni", c.completed);
    Findings().SetDword("Rekonstrukce", c.reconstruction);
    Findings().SetWord("Rok celkove rekonstrukce", c.reconstructed);
    Compute();
    EXPECT_TRUE(Findings().GetBool("IsZbyvajiciEkonZivotnost"));
    EXPECT_DOUBLE_EQ(Findings().GetDouble("Zbyvajici ekon zivotnost"), c.life);
    // There is no building object in the document, and the technical life has no table to fall
    // back on.
    EXPECT_TRUE(is_NaN(Findings().GetDouble("Zbyvajici tech zivotnost")));
  }
}

TEST_F(RemainingLivesTest, OtherBanksLeaveTheEconomicLifeEmptyWithoutYieldPrices) {
  Findings().SetString("Datum dokonceni", "2000");
  // Turned on beforehand, so that finding it off shows that the computation clears it.
  Findings().SetBool("IsZbyvajiciEkonZivotnost", true);
  Title().SetDword("Metodika", 21);
  Compute();
  EXPECT_FALSE(Findings().GetBool("IsZbyvajiciEkonZivotnost"));
  EXPECT_TRUE(is_NaN(Findings().GetDouble("Zbyvajici ekon zivotnost")));
}

TEST_F(RemainingLivesTest, ThePreparationCountsTheYearsToTodayByTheProgramsClock) {
  Findings().SetString("Datum dokonceni", "2000");
  Prepare();
  // Nobody passes a year here: the 14 is 40 - (2026 - 2000), with 2026 coming from the fixture's
  // fixed clock.
  EXPECT_DOUBLE_EQ(Findings().GetDouble("Zbyvajici ekon zivotnost"), 14);
}

}  // namespace
