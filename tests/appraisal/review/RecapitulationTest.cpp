/*
 * Checks how Recapitulate turns valued objects into the rows of the lists "SS" and "BS" and into
 * the totals of the "Rekapitulace" record. The fixture holds a root with a title page and a
 * recapitulation, and each test sets up the title page, adds objects section by section and fills
 * their method records. Run then hands the object lists to the appraisal and starts the
 * calculation, after which the tests read rows and totals back from the same root. Objects and
 * title page values must be in place before Run, because nothing is recalculated afterwards.
 */
#include "appraisal/review/recapitulation/Recapitulation.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/ObjectPartRecords.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The data and results of a valuation method as far as the recapitulation reads them.
DataItem recapMethodItems[] = {
    {"VHB", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"VHS", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"RCB", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"RCS", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"Rozpocet", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"IsRozpocet", dtBool, nullptr, 0, 0, 1, nullptr},
    {"OC", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"OCB", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"RCJ", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"RCJB", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"RCO", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"RCOB", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"VHO", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"VHOB", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"Cena", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"Zapocitatelna plocha", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"Reprodukcni cena", dtDouble, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
// One class serves both the data record and the results record of a method, so either can hold any
// item of the table above.
TKXDataClass standInRecapMethod;

DataItem recapRootItems[] = {
    {"Titulni strana", dtDataObject, &DC_TITULNI_STRANA, 0, 0, 1, nullptr},
    {"Rekapitulace", dtDataObject, &DC_REKAPITULACE, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass standInRecapRoot;

class RecapitulationTest : public ::testing::Test {
 protected:
  // Runs once before the first fixture is built. That order matters because the member root is
  // constructed from standInRecapRoot, which must already be declared by then.
  static void SetUpTestSuite() {
    DeclareStandIn(standInRecapMethod, "DC_TEST_RECAP_METHOD", recapMethodItems);
    DeclareStandIn(standInRecapRoot, "DC_TEST_RECAP_ROOT", recapRootItems);
  }

  // Starts every test from an undivided property in building state 0. Tests that need another
  // state, type or division overwrite these values before Run.
  void SetUp() override {
    root.CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
    root.CreateDataObject("Rekapitulace", TKXDataObject::kNoIndex);
    Title().SetWord("Typ nemovitosti", 11);
    Title().SetDword("Typ stavby", 0);
    Title().SetByte("Druh casti", 0);
  }

  TKXDataObject& Title() { return *root.GetDataObject("Titulni strana"); }
  TKXDataObject& Recap() { return *root.GetDataObject("Rekapitulace"); }

  // The views keep raw pointers to these records, so each record is allocated on its own: growing
  // the vector moves the owning pointers but not the records. They live as long as the fixture,
  // even after objects.clear().
  TKXDataObject& Record(TKXDataClass* dataClass) {
    records.push_back(std::make_unique<TKXDataClassObject>(dataClass));
    return *records.back();
  }

  // A used and active object of the section with one method per record given.
  TRecapObjectView& AddObject(TRecapObjects& list, const char* section, const char* name, std::uint32_t part,
                              int methods = 1) {
    TKXDataObject& data = Record(&DC_OBJECT);
    data.SetBool("Is used", true);
    data.SetBool("Is active", true);
    data.SetString("Name", name);
    data.SetDword("Part index", part);
    TRecapObjectView view{section, &data, {}};
    // Data and results are two separate records, so a value set in the wrong one is not seen. It
    // matters below: the yield price is set in the data, the comparison price in the results.
    for (int i = 0; i < methods; ++i)
      view.methods.push_back({&Record(&standInRecapMethod), &Record(&standInRecapMethod), true, {}});
    list.push_back(view);
    // The reference is to the entry inside the list, so finish with it before adding another
    // object to the same list, which may move the entries.
    return list.back();
  }

  // Reaches the first method only; a test with two methods per object goes through methods[i].
  TKXDataObject& Results(TRecapObjectView& object) { return *object.methods.front().results; }
  TKXDataObject& Data(TRecapObjectView& object) { return *object.methods.front().data; }

  // The id is what AddObject takes as its part argument; an object added with kAllPartsId belongs
  // to no single part.
  TKXDataObject& AddPart(std::uint32_t id, const char* name) {
    TKXDataClassObject& part = Append(Title(), "Casti");
    part.SetDword("Id casti", id);
    part.SetString("Nazev casti", name);
    return part;
  }

  // The lists are copied at each call, so objects added or cleared since the last run take effect,
  // while the recapitulation in root keeps what the last run left there.
  void Run() {
    appraisal.objects = objects;
    appraisal.futureObjects = futureObjects;
    Recapitulate(appraisal);
  }

  double Row(const char* list, std::uint16_t index, const char* item) {
    return Element(Recap(), list, index).GetDouble(item);
  }
  std::uint16_t RowCount(const char* list) { return Recap().GetList(list)->GetCount(); }

  // The member order counts: appraisal is initialised from root, so root has to come first, and
  // records is declared before the lists so that the views are destroyed before the records they
  // point to.
  TKXDataClassObject root{&standInRecapRoot};
  std::vector<std::unique_ptr<TKXDataObject>> records;
  TRecapObjects objects;
  TRecapObjects futureObjects;
  TRecapAppraisal appraisal{root, {}, {}, {}, nullptr, {}};
};

// A house with one building object: completed value 2 000 000, as built 1 500 000.
void HouseBuilding(TKXDataObject& results) {
  results.SetDouble("VHB", 2000000);
  results.SetDouble("VHS", 1500000);
  // The replacement costs differ from the values above, so a row that took the wrong pair shows up
  // at once.
  results.SetDouble("RCB", 2500000);
  results.SetDouble("RCS", 1800000);
}

// In state 0 the current row takes the completed figures: VHB and not VHS for the building, but OC
// and not OCB for the land. The material value is 2 000 000 + 300 000 + 40 000 = 2 340 000.
TEST_F(RecapitulationTest, CompletedHouseCountsItsCompletedValueInTheCurrentState) {
  HouseBuilding(Results(AddObject(objects, "SG_OBJEKTY", "Dům", kAllPartsId)));
  TRecapObjectView& land = AddObject(objects, "SG_POZEMKY", "Pozemek", kAllPartsId);
  Results(land).SetDouble("OC", 300000);
  Results(land).SetDouble("OCB", 350000);
  Data(land).SetDouble("VHO", 40000);
  Data(land).SetDouble("RCO", 50000);
  Data(land).SetDouble("RCJ", 60000);
  AddObject(objects, "SG_VYNOSY", "Výnos", kAllPartsId).methods.front().data->SetDouble("Cena", 2100000);
  Run();
  ASSERT_EQ(RowCount("SS"), 1);
  ASSERT_EQ(RowCount("BS"), 1);
  EXPECT_EQ(Row("SS", 0, "Vecna hodnota stavby"), 2000000);
  EXPECT_EQ(Row("SS", 0, "Reprodukcni hodnota stavby"), 2500000);
  EXPECT_EQ(Row("SS", 0, "Hodnota pozemku"), 300000);
  // The land's VHO of 40 000 shows up both as accessories and in the wider sum of the next row,
  // yet enters the total once.
  EXPECT_EQ(Row("SS", 0, "Vecna hodnota prislusenstvi"), 40000);
  EXPECT_EQ(Row("SS", 0, "Vecna hodnota ostatni stavby"), 40000);
  EXPECT_EQ(Row("SS", 0, "Vecna hodnota"), 2340000);
  // This is RCB 2 500 000 plus the land's RCJ 60 000; the RCO of 50 000 is not part of it.
  EXPECT_EQ(Row("SS", 0, "Reprodukcni hodnota poj"), 2560000);
  EXPECT_EQ(Row("SS", 0, "Vynosova hodnota"), 2100000);
  // The future row exists but stays at zero, and so does the completion below, although the
  // building's replacement costs alone would give 72.
  EXPECT_EQ(Row("BS", 0, "Vecna hodnota"), 0);
  EXPECT_EQ(Recap().GetDouble("Vecna celkem SS"), 2340000);
  EXPECT_EQ(Recap().GetDouble("Vynosova SS"), 2100000);
  EXPECT_EQ(Recap().GetDouble("Rozestavenost"), 0);
}

// In state 2 one building feeds both rows: VHS 1 500 000 as it stands now and VHB 2 000 000 as
// completed. Yield and comparison values count for the completed state alone, so their current
// figures are 0.
TEST_F(RecapitulationTest, BuildingUnderConstructionSplitsAsBuiltAndCompletedValues) {
  Title().SetDword("Typ stavby", 2);
  HouseBuilding(Results(AddObject(objects, "SG_OBJEKTY", "Dům", kAllPartsId)));
  AddObject(objects, "SG_VYNOSY", "Výnos", kAllPartsId).methods.front().data->SetDouble("Cena", 2100000);
  TRecapObjectView& comparison = AddObject(objects, "SG_POROVNANI", "Porovnání", kAllPartsId);
  Results(comparison).SetDouble("Cena", 1900000);
  Run();
  EXPECT_EQ(Row("SS", 0, "Vecna hodnota stavby"), 1500000);
  EXPECT_EQ(Row("BS", 0, "Vecna hodnota stavby"), 2000000);
  EXPECT_EQ(Row("SS", 0, "Vynosova hodnota"), 0);
  EXPECT_EQ(Row("SS", 0, "Porovnavaci hodnota"), 0);
  EXPECT_EQ(Row("BS", 0, "Vynosova hodnota"), 2100000);
  EXPECT_EQ(Row("BS", 0, "Porovnavaci hodnota"), 1900000);
  EXPECT_EQ(Recap().GetDouble("Vynosova SS"), 0);
  EXPECT_EQ(Recap().GetDouble("Vynosova BS"), 2100000);
  EXPECT_EQ(Recap().GetDouble("Rozestavenost"), 72);  // 1 800 000 of 2 500 000
}

// In state 4 the current building counts with its VHB of 2 000 000, not with VHS, and the future
// row takes its building from the other list.
TEST_F(RecapitulationTest, SeparateFutureStateTakesItsBuildingsFromTheFutureObjects) {
  Title().SetDword("Typ stavby", 4);
  HouseBuilding(Results(AddObject(objects, "SG_OBJEKTY", "Dům", kAllPartsId)));
  Results(AddObject(futureObjects, "SG_OBJEKTY", "Přístavba", kAllPartsId)).SetDouble("VHB", 3000000);
  // The land is in the current list, yet its OCB still reaches the future row.
  Results(AddObject(objects, "SG_POZEMKY", "Pozemek", kAllPartsId)).SetDouble("OCB", 500000);
  Run();
  EXPECT_EQ(Row("SS", 0, "Vecna hodnota stavby"), 2000000);
  EXPECT_EQ(Row("BS", 0, "Vecna hodnota stavby"), 3000000);
  EXPECT_EQ(Row("BS", 0, "Hodnota pozemku"), 500000);
}

TEST_F(RecapitulationTest, CompletionIsTheShareOfReplacementCostsCappedAtAHundred) {
  struct Case {
    double current, future, expected;
  };
  // 600 000 of 800 000 is 75; 900 000 of 800 000 would be 112.5 and is cut to 100; no current cost
  // gives 0.
  for (const Case& c : {Case{600000, 800000, 75}, Case{900000, 800000, 100}, Case{0, 800000, 0}}) {
    SCOPED_TRACE(c.current);
    Title().SetDword("Typ stavby", 2);
    // Without this the costs of the earlier cases would be added to those of the present one.
    objects.clear();
    TKXDataObject& results = Results(AddObject(objects, "SG_OBJEKTY", "Dům", kAllPartsId));
    results.SetDouble("RCS", c.current);
    results.SetDouble("RCB", c.future);
    Run();
    EXPECT_EQ(Recap().GetDouble("Rozestavenost"), c.expected);
  }
}

// Of the four objects only one counts. "Dvojí" has two methods taking part, so neither 100 nor 200
// is used and its name is reported. "Jedna platí" has one left and gives 1000.
TEST_F(RecapitulationTest, AmbiguousObjectsAreLeftOutAndNamedWhileEmptyValuesAreSkipped) {
  TRecapObjectView& twice = AddObject(objects, "SG_OBJEKTY", "Dvojí", kAllPartsId, 2);
  twice.methods[0].results->SetDouble("VHB", 100);
  twice.methods[1].results->SetDouble("VHB", 200);
  TRecapObjectView& oneCounts = AddObject(objects, "SG_OBJEKTY", "Jedna platí", kAllPartsId, 2);
  oneCounts.methods[0].takesPart = false;
  oneCounts.methods[1].results->SetDouble("VHB", 1000);
  // An empty value must be passed over and not added, and the object is not reported as skipped.
  Results(AddObject(objects, "SG_OBJEKTY", "Prázdný", kAllPartsId)).SetDouble("VHB", KX_NaN);
  TRecapObjectView& unused = AddObject(objects, "SG_OBJEKTY", "Nepoužitý", kAllPartsId);
  Results(unused).SetDouble("VHB", 5000);
  // An unused object is left out silently: its 5000 is missing from the sum and its name from the
  // list.
  unused.data->SetBool("Is used", false);
  Run();
  EXPECT_EQ(Row("SS", 0, "Vecna hodnota stavby"), 1000);
  ASSERT_EQ(appraisal.skippedObjects.size(), 1u);
  EXPECT_EQ(appraisal.skippedObjects[0], "Dvojí");
}

// For type 121 the land's 40 000 and the accessory's 10 000 make 50 000, and with the 7 000 of
// "SG_OSTATNI" the wider sum is 57 000.
TEST_F(RecapitulationTest, ComplexAddsAccessoriesToTheOutdoorValuesOfTheLand) {
  Title().SetWord("Typ nemovitosti", 121);
  Data(AddObject(objects, "SG_POZEMKY", "Pozemek", kAllPartsId)).SetDouble("VHO", 40000);
  TRecapObjectView& accessory = AddObject(objects, "SG_PRISLUSENSTVI", "Plot", kAllPartsId);
  Results(accessory).SetDouble("VHB", 10000);
  Results(accessory).SetDouble("RCB", 15000);
  Results(AddObject(objects, "SG_OSTATNI", "Sklad", kAllPartsId)).SetDouble("VHB", 7000);
  Run();
  EXPECT_EQ(Row("SS", 0, "Vecna hodnota prislusenstvi"), 50000);
  EXPECT_EQ(Row("SS", 0, "Vecna hodnota ostatni"), 7000);
  EXPECT_EQ(Row("SS", 0, "Vecna hodnota ostatni stavby"), 57000);
  // Only the accessory has a replacement cost here, so the land adds nothing to it.
  EXPECT_EQ(Row("SS", 0, "Reprodukcni hodnota prislusenstvi"), 15000);
}

TEST_F(RecapitulationTest, DividedComplexGetsARowPerPartAndKeepsTheUsualPrices) {
  Title().SetWord("Typ nemovitosti", 121);
  Title().SetByte("Druh casti", 1);
  AddPart(1, "A");
  AddPart(2, "B");
  Results(AddObject(objects, "SG_OBJEKTY", "Dům A", 1)).SetDouble("VHB", 100);
  Results(AddObject(objects, "SG_OBJEKTY", "Dům B", 2)).SetDouble("VHB", 200);
  // An object for all parts is not spread over them; it goes into the extra last row, which is why
  // two parts give three rows.
  Results(AddObject(objects, "SG_OBJEKTY", "Společné", kAllPartsId)).SetDouble("VHB", 50);
  Run();
  ASSERT_EQ(RowCount("SS"), 3);
  ASSERT_EQ(RowCount("BS"), 3);
  EXPECT_EQ(Element(Recap(), "SS", 2).GetString("Nazev casti"), kUndividedPartName);
  EXPECT_EQ(Row("SS", 0, "Vecna hodnota stavby"), 100);
  EXPECT_EQ(Row("SS", 1, "Vecna hodnota stavby"), 200);
  EXPECT_EQ(Row("SS", 2, "Vecna hodnota stavby"), 50);
  EXPECT_EQ(Recap().GetDouble("Vecna stav SS"), 350);

  // The second run works on the rows of the first. It must not append new ones, must keep the
  // usual price typed into a row, and must leave the total of 999 alone because the manual flag is
  // set.
  Element(Recap(), "SS", 0).SetDouble("Obvykla cena", 123456);
  Recap().SetBool("Manualni soucty SS", true);
  Recap().SetDouble("Vecna stav SS", 999);
  Run();
  ASSERT_EQ(RowCount("SS"), 3);
  EXPECT_EQ(Row("SS", 0, "Obvykla cena"), 123456);
  EXPECT_EQ(Recap().GetDouble("Vecna stav SS"), 999);
}

// For type 83 the rows follow the units, three here, and not the two parts.
TEST_F(RecapitulationTest, UnitSetSharesThePartValuesByAreaAndCountsLandOncePerPart) {
  Title().SetWord("Typ nemovitosti", 83);
  Title().SetByte("Druh casti", 1);
  AddPart(1, "A");
  AddPart(2, "B");
  // The replacement cost is set at twice the value, so the two columns cannot be confused.
  auto unit = [&](const char* name, std::uint32_t part, double area, double value) {
    TRecapObjectView& object = AddObject(objects, "SG_OBJEKTY", name, part);
    Data(object).SetDouble("Zapocitatelna plocha", area);
    Data(object).SetDouble("Reprodukcni cena", value * 2);
    Results(object).SetDouble("VHS", value);
  };
  unit("1", 1, 25, 1000);
  unit("2", 1, 75, 3000);
  unit("3", 2, 50, 2000);
  // The yield of part 1 is divided by area, 25 and 75 of 100, into 250 000 and 750 000. Part 2 has
  // no yield, so its unit gets 0.
  AddObject(objects, "SG_VYNOSY", "Výnos A", 1).methods.front().data->SetDouble("Cena", 1000000);
  Results(AddObject(objects, "SG_POZEMKY", "Pozemek A", 1)).SetDouble("OC", 40000);
  Results(AddObject(objects, "SG_POZEMKY", "Pozemek B", 2)).SetDouble("OC", 60000);
  Run();
  ASSERT_EQ(RowCount("SS"), 3);
  EXPECT_EQ(Element(Recap(), "SS", 1).GetString("Nazev casti"), "2");
  EXPECT_EQ(Row("SS", 0, "Vynosova hodnota"), 250000);
  EXPECT_EQ(Row("SS", 1, "Vynosova hodnota"), 750000);
  EXPECT_EQ(Row("SS", 2, "Vynosova hodnota"), 0);
  // Land is not divided by area: the first unit of a part carries the whole amount and the next
  // one 0, so a sum over the rows counts it once.
  EXPECT_EQ(Row("SS", 0, "Hodnota pozemku"), 40000);
  EXPECT_EQ(Row("SS", 1, "Hodnota pozemku"), 0);
  EXPECT_EQ(Row("SS", 2, "Hodnota pozemku"), 60000);
  EXPECT_EQ(Row("SS", 2, "Reprodukcni hodnota stavby"), 4000);
  EXPECT_EQ(Recap().GetDouble("Vecna stav SS"), 6000);
  EXPECT_EQ(Recap().GetDouble("Vynosova SS"), 1000000);
  // Unlike the divided complex above, this one gets no future rows.
  EXPECT_EQ(RowCount("BS"), 0);
}

}  // namespace
