/*
 * Runs Recapitulate on small appraisals assembled in memory and compares what it writes into the
 * "Rekapitulace" record with sums worked out by hand. The title record's property type, building
 * type and methodology decide which way the calculation goes: by unit overview, by agricultural or
 * other land, or section by section. Input comes from the overview records of the root and from
 * object views that point to method data and results. AttachGaragesToUnit is also tested directly.
 * The data classes have to be declared and the title filled in before a calculation starts.
 */
#include "appraisal/review/recapitulation/Recapitulation.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/ObjectPartRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// The recapitulation of a development from its unit overview and of agricultural and forest
// land from its land methods.

namespace {

// The data and results of the methods as far as these recapitulations read them: the land
// records of a land appraisal ("Pozemky"), the parcels of an agricultural land method
// ("Parcely", DC_LV_POZEMEK) and the values.
DataItem landRecordItems[] = {
    {"Rozloha", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"DruhPozemkuCode", dtDword, nullptr, 0, 0, 1, nullptr},
    {"Cena", dtDouble, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
// Has no items until SetUpTestSuite declares it. The method table below needs only its address, so
// it can refer to it earlier.
TKXDataClass standInLandRecord;

// One class serves for both records of a land method. The tests set "OC" on the results, but "VHO"
// and the list "Pozemky" on the data.
DataItem landMethodItems[] = {
    {"Pozemky", dtList, &standInLandRecord, 0, 0, 1, nullptr},
    {"OC", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"VHO", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"Cena", dtDouble, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass standInLandMethod;

// The list has the same name as in a land appraisal but rows of another class, with the area as a
// whole number in "Vymera" instead of a double in "Rozloha".
DataItem parcelMethodItems[] = {
    {"Pozemky", dtList, &DC_LV_POZEMEK, 0, 0, 1, nullptr},
    {"Cena", dtDouble, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass standInParcelMethod;

// Both overviews share one class; the one marked BS describes the future state.
DataItem kindsRootItems[] = {
    {"Titulni strana", dtDataObject, &DC_TITULNI_STRANA, 0, 0, 1, nullptr},
    {"Rekapitulace", dtDataObject, &DC_REKAPITULACE, 0, 0, 1, nullptr},
    {"Prehled jednotek", dtDataObject, &DC_PREHLED_JEDNOTEK, 0, 0, 1, nullptr},
    {"Prehled jednotek BS", dtDataObject, &DC_PREHLED_JEDNOTEK, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass standInKindsRoot;

class RecapitulationKindsTest : public ::testing::Test {
 protected:
  // The classes are static and shared by all tests of the suite, so they are declared once. The
  // land record comes before the land method whose list refers to it.
  static void SetUpTestSuite() {
    RegisterUnitOverviewClasses();
    DeclareStandIn(standInLandRecord, "DC_TEST_KINDS_LAND_RECORD", landRecordItems);
    DeclareStandIn(standInLandMethod, "DC_TEST_KINDS_LAND_METHOD", landMethodItems);
    DeclareStandIn(standInParcelMethod, "DC_TEST_KINDS_PARCEL_METHOD", parcelMethodItems);
    DeclareStandIn(standInKindsRoot, "DC_TEST_KINDS_ROOT", kindsRootItems);
  }

  // Title and Recap dereference what they find without a check, so the records must exist before a
  // test uses them.
  void SetUp() override {
    for (const char* record : {"Titulni strana", "Rekapitulace", "Prehled jednotek", "Prehled jednotek BS"})
      root.CreateDataObject(record, TKXDataObject::kNoIndex);
    SetTitle(173, 1, 3);
  }

  void SetTitle(std::uint16_t type, std::uint32_t buildingType, std::uint32_t methodology) {
    Title().SetWord("Typ nemovitosti", type);
    Title().SetDword("Typ stavby", buildingType);
    Title().SetDword("Metodika", methodology);
  }

  TKXDataObject& Title() { return *root.GetDataObject("Titulni strana"); }
  TKXDataObject& Recap() { return *root.GetDataObject("Rekapitulace"); }
  double RecapValue(const char* item) { return Recap().GetDouble(item); }

  // The fixture keeps the record until the test ends. Because it is held by pointer, references to
  // it stay valid when the vector grows, and the object views can store plain addresses.
  TKXDataObject& Record(TKXDataClass* dataClass) {
    records.push_back(std::make_unique<TKXDataClassObject>(dataClass));
    return *records.back();
  }

  // A used and active object of the section; one method per variant code.
  TRecapObjectView& AddObject(const char* section, TKXDataClass* methodClass, std::vector<const char*> variants) {
    TKXDataObject& data = Record(&DC_OBJECT);
    data.SetBool("Is used", true);
    data.SetBool("Is active", true);
    TRecapObjectView view{section, &data, {}};
    // Every variant gets two separate records, first the data and then the results, and the
    // methods keep the order of the codes passed in.
    for (const char* variant : variants) view.methods.push_back({&Record(methodClass), &Record(methodClass), true, variant});
    appraisal.objects.push_back(view);
    // Use the returned view before adding another object, as a further push_back may move the
    // views. The records they point to stay where they are.
    return appraisal.objects.back();
  }

  TKXDataClassObject root{&standInKindsRoot};
  std::vector<std::unique_ptr<TKXDataObject>> records;
  // Declared last because it is initialised with root and later points into records.
  TRecapAppraisal appraisal{root, {}, {}, {}, nullptr, {}};
};

// One unit of the overview: its category list, areas and prices.
struct OverviewUnit {
  const char* list;
  std::uint32_t number;
  std::uint32_t flat;  // "Ref jednotka" of a garage
  const char* object;
  const char* label;
  std::int8_t floor;
  double area, adjusted, ocs, ocsVat, ocb;
  double vhs, vhb, uc, cv, rc;
};

void AddUnit(TKXDataObject& overview, const OverviewUnit& unit) {
  TKXDataClassObject& row = Append(overview, unit.list);
  row.SetDword("Idx jednotka", unit.number);
  row.SetDword("Ref jednotka", unit.flat);
  row.SetString("Objekt", unit.object);
  row.SetString("Cislo", unit.label);
  row.SetInt8("Podlazi", unit.floor);
  row.SetDouble("Plocha", unit.area);
  // The balcony is 2 for every unit, so the two flats give a "BBalkon" of 4.
  row.SetDouble("Plocha balkon", 2);
  row.SetDouble("Upravena plocha", unit.adjusted);
  row.SetDouble("OCS", unit.ocs);
  row.SetDouble("OCSDPH", unit.ocsVat);
  row.SetDouble("OCB", unit.ocb);
  row.SetDouble("OCBDPH", unit.ocb - 1000);
  row.SetDouble("VHS", unit.vhs);
  row.SetDouble("VHB", unit.vhb);
  row.SetDouble("UC", unit.uc);
  row.SetDouble("CV", unit.cv);
  row.SetDouble("RC", unit.rc);
}

// Two flats (the first with two garages in object A), a shop and a garage of no flat.
const OverviewUnit kOverview[] = {
    {"Byty", 1, 0, "A", "1", 2, 50, 55, 2750000, 2300000, 3000000, 2000000, 2500000, 2700000, 2600000, 3000000},
    {"Byty", 2, 0, "A", "2", 3, 45, 45, 2000000, 1700000, 2200000, 1500000, 1800000, 1900000, 1800000, 2000000},
    {"Nebyty", 3, 0, "A", "N1", 0, 100, 100, 1500000, 1200000, 1600000, 1000000, 1200000, 1400000, 1300000, 1500000},
    {"Garaze", 4, 1, "A", "G1", -1, 20, 20, 300000, 250000, 320000, 0, 0, 0, 0, 0},
    {"Garaze", 5, 1, "A", "G2", -2, 20, 20, 200000, 160000, 220000, 0, 0, 0, 0, 0},
    {"Garaze", 6, 0, "B", "G3", -1, 18, 18, 150000, 120000, 170000, 0, 0, 0, 0, 0},
};

TEST_F(RecapitulationKindsTest, UnitOverviewGivesTheCategoryFiguresAndTheStateTotals) {
  TKXDataObject& overview = *root.GetDataObject("Prehled jednotek");
  for (const OverviewUnit& unit : kOverview) AddUnit(overview, unit);
  TKXDataClassObject& land = dynamic_cast<TKXDataClassObject&>(
      *AddObject("SG_POZEMKY", &standInLandMethod, {"Pozemky PM"}).methods.front().results);
  land.SetDouble("OC", 400000);
  // The land price is taken from the results of one object and "VHO" from the data of the other.
  // With one figure set in each, the two amounts cannot be confused in the totals.
  AddObject("SG_POZEMKY", &standInLandMethod, {"Pozemky PM"});
  appraisal.objects.back().methods.front().data->SetDouble("VHO", 50000);
  TKXDataClassObject report(&DC_ODHAD_V);
  appraisal.report = &report;
  // The returned value is 0 for this kind; the figures are found in the recapitulation and the
  // report.
  EXPECT_EQ(Recapitulate(appraisal), 0.0);

  EXPECT_TRUE(report.GetBool("IsBytyExtraTable"));
  EXPECT_EQ(report.GetDword("BCount"), 2u);
  EXPECT_EQ(report.GetDouble("BPlocha"), 95);
  EXPECT_EQ(report.GetDouble("BBalkon"), 4);
  EXPECT_EQ(report.GetDouble("BCelkem"), 100);
  EXPECT_EQ(report.GetDouble("BJC"), 47500);  // 4 750 000 / 100 m²
  EXPECT_EQ(report.GetDword("NCount"), 1u);
  EXPECT_EQ(report.GetDouble("NJC"), 15000);
  // The garage that belongs to no flat is counted as well: 20 + 20 + 18 m² make the 58 below.
  EXPECT_EQ(report.GetDword("GCount"), 3u);
  EXPECT_EQ(report.GetDouble("GCelkem"), 58);
  EXPECT_EQ(report.GetDouble("GJC"), 11207);  // 650 000 / 58 m² = 11 206.9

  // Flats and shop are added up by column, here VHS with 2 000 000 + 1 500 000 + 1 000 000. The
  // garages have no values in these columns.
  EXPECT_EQ(RecapValue("Vecna stav SS"), 4500000);
  EXPECT_EQ(RecapValue("Reprodukcni SS"), 6500000);
  EXPECT_EQ(RecapValue("Porovnavaci SS"), 6000000);
  EXPECT_EQ(RecapValue("Vynosova SS"), 5700000);
  EXPECT_EQ(RecapValue("Vecna poz SS"), 400000);
  EXPECT_EQ(RecapValue("Vecna prisl SS"), 50000);
  // The 50 000 of "VHO" is included, but the land price of 400 000 is not: 4 500 000 + 50 000.
  EXPECT_EQ(RecapValue("Vecna celkem SS"), 4550000);
  // This sum of OCS does include the garages: 4 750 000 for flats, 1 500 000 for the shop and 650
  // 000 for garages.
  EXPECT_EQ(RecapValue("Summa OCS"), 6900000);
  // Building type 1 has no future state, so its figures stay empty instead of becoming zero.
  for (const char* item : {"Vecna stav BS", "Porovnavaci BS", "Vecna poz BS", "Vecna celkem BS"}) {
    SCOPED_TRACE(item);
    EXPECT_TRUE(is_NaN(RecapValue(item)));
  }
  // This way of calculating leaves no rows by section.
  EXPECT_EQ(Recap().GetList("SS")->GetCount(), 0);
}

// NaN means that the figure must stay empty. The three building types differ in which states they
// value and in which overview supplies the future one.
struct StateCase {
  const char* name;
  std::uint32_t buildingType;
  double currentComparison, futureComparison, futureValue, completedSum;
};

// The future overview of a separate future state holds the first flat at twice its values; the
// current state alone leaves "Summa OCB" as it was.
const StateCase kStateCases[] = {
    {"current state only", 1, 2700000, KX_NaN, KX_NaN, 0},
    {"under construction", 2, KX_NaN, 2700000, 2500000, 3000000},
    {"separate future state", 4, 2700000, 5400000, 5000000, 3000000},
};

TEST_F(RecapitulationKindsTest, UnitOverviewValuesTheFutureStateByTheBuildingState) {
  for (const StateCase& c : kStateCases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own root, as figures left from the case before could hide a value that
    // was not written.
    TKXDataClassObject fresh(&standInKindsRoot);
    for (const char* record : {"Titulni strana", "Rekapitulace", "Prehled jednotek", "Prehled jednotek BS"})
      fresh.CreateDataObject(record, TKXDataObject::kNoIndex);
    // Type 174 goes by the unit overview just like the 173 of the fixture.
    fresh.SetWord("Titulni strana.Typ nemovitosti", 174);
    fresh.SetDword("Titulni strana.Typ stavby", c.buildingType);
    AddUnit(*fresh.GetDataObject("Prehled jednotek"), kOverview[0]);
    OverviewUnit doubled = kOverview[0];
    // Only VHB and UC are doubled. OCB is not, so the completed sum is 3 000 000 for both types
    // with a future state.
    doubled.vhb *= 2;
    doubled.uc *= 2;
    // The future overview is filled in for all cases. Under construction it must be ignored: the
    // expected 2 700 000 is the UC of the current overview, not the doubled 5 400 000.
    AddUnit(*fresh.GetDataObject("Prehled jednotek BS"), doubled);
    TRecapAppraisal state{fresh, {}, {}, {}, nullptr, {}};
    Recapitulate(state);
    TKXDataObject& recap = *fresh.GetDataObject("Rekapitulace");
    // NaN is not equal to itself, so an expected empty value needs its own test.
    auto same = [](double actual, double expected) { return is_NaN(expected) ? is_NaN(actual) : actual == expected; };
    EXPECT_TRUE(same(recap.GetDouble("Porovnavaci SS"), c.currentComparison));
    EXPECT_TRUE(same(recap.GetDouble("Porovnavaci BS"), c.futureComparison));
    EXPECT_TRUE(same(recap.GetDouble("Vecna stav BS"), c.futureValue));
    EXPECT_TRUE(same(recap.GetDouble("Summa OCB"), c.completedSum));
    // The current value is the VHS of the flat and is the same for every building type.
    EXPECT_EQ(recap.GetDouble("Vecna stav SS"), 2000000);
  }
}

// The expected texts differ in one point: an object that occurs twice is named once, while the
// garage numbers are all listed. Without garages the floor is -128, the lowest value of an int8,
// and the garage price stays empty.
struct GarageCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> garages;  // object, number
  bool attached;
  const char* objects;
  const char* numbers;
  int floor;
  double price, total;
};

// The flat costs 1 000 000; each garage 100 000 on floor -(its place).
const GarageCase kGarageCases[] = {
    {"two objects", {{"A", "1"}, {"B", "2"}}, true, "A, B", "1, 2", -2, 200000, 1200000},
    {"one object twice", {{"A", "1"}, {"A", "2"}}, true, "A", "1, 2", -2, 200000, 1200000},
    {"none", {}, false, "", "", -128, KX_NaN, 1000000},
};

TEST_F(RecapitulationKindsTest, GaragesOfAFlatAreJoinedToItsPrice) {
  for (const GarageCase& c : kGarageCases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject overview(&DC_PREHLED_JEDNOTEK);
    TKXDataClassObject& flat = Append(overview, "Byty");
    flat.SetDword("Idx jednotka", 7);
    flat.SetDouble("OCS", 1000000);
    flat.SetDouble("OCSDPH", 800000);
    std::int8_t floor = 0;
    for (const auto& [object, number] : c.garages) {
      TKXDataClassObject& garage = Append(overview, "Garaze");
      garage.SetDword("Ref jednotka", 7);
      garage.SetString("Objekt", object);
      garage.SetString("Cislo", number);
      // Decremented before use, so the first garage is on floor -1 and the second on -2.
      garage.SetInt8("Podlazi", --floor);
      garage.SetDouble("OCS", 100000);
      garage.SetDouble("OCSDPH", 80000);
    }
    // Belongs to another flat and must be left out. It also keeps the garage list from being empty
    // in the case without garages.
    Append(overview, "Garaze").SetDword("Ref jednotka", 8);
    // The two names select the price fields read from both the flat and its garages. The result
    // tells whether a garage was found for the flat.
    EXPECT_EQ(AttachGaragesToUnit(overview.GetList("Garaze"), flat, "OCS", "OCSDPH"), c.attached);
    EXPECT_STREQ(flat.GetString("GObjekt").c_str(), c.objects);
    EXPECT_STREQ(flat.GetString("GCislo").c_str(), c.numbers);
    EXPECT_EQ(flat.GetInt8("GPodlazi"), c.floor);
    const double price = flat.GetDouble("GOC");
    EXPECT_TRUE(is_NaN(c.price) ? is_NaN(price) : price == c.price);
    EXPECT_EQ(flat.GetDouble("COC"), c.total);
    // The DPH prices of flat and garages are 0.8 of the others, so the total keeps that ratio: 800
    // 000 + 2 × 80 000 = 960 000 = 1 200 000 × 0.8.
    EXPECT_EQ(flat.GetDouble("COCDPH"), c.total * 0.8);
  }
}

void AddParcel(TKXDataObject& method, std::uint32_t area) {
  Append(method, "Pozemky").SetDword("Vymera", area);
}

// Arable land compared by soil units (200 000, 15 000 m²) and valued by yield, grassland
// compared by unit prices (100 000), a forest valued by yield (20 000 m²).
struct AgriculturalCase {
  const char* name;
  double arableYield;
  double forestYield;
  double typedUsualPrice;
  double value;
};

const AgriculturalCase kAgriculturalCases[] = {
    {"yield and comparison", 240000, 60000, KX_NaN, 300000},  // (2 × 300 000 + 300 000) / 3
    {"no yield", 0, 0, KX_NaN, 300000},                       // 200 000 + 100 000
    {"a usual price typed by the user stays", 240000, 60000, 123, 300000},
};

TEST_F(RecapitulationKindsTest, AgriculturalLandWeighsYieldTwiceAgainstTheComparisons) {
  for (const AgriculturalCase& c : kAgriculturalCases) {
    SCOPED_TRACE(c.name);
    // The fixture is shared by all cases, so the objects of the previous case are removed. Their
    // records stay in the fixture unused.
    appraisal.objects.clear();
    SetTitle(161, 1, 1);
    // Has to be set in every case, to NaN as well. Otherwise the price computed in one case would
    // pass for a price typed by the user in the next.
    Recap().SetDouble("Obvykla cena SS", c.typedUsualPrice);
    Recap().SetDouble("Kupni cena", 700000);
    // A row left over from an earlier calculation, which must be gone at the end.
    Append(Recap(), "SS");
    TRecapObjectView& arable = AddObject("SG_ORNA_PUDA", &standInParcelMethod, {"ZS bpejporov", "ZS hrre"});
    // The odd 0.004 tests rounding: together with the 100 000 for grassland the comparison must
    // come to exactly 300 000.
    arable.methods[0].results->SetDouble("Cena", 200000.004);
    AddParcel(*arable.methods[0].data, 10000);
    AddParcel(*arable.methods[0].data, 5000);
    arable.methods[1].results->SetDouble("Cena", c.arableYield);
    AddParcel(*arable.methods[1].data, 99999);  // the yield method's parcels are not counted again
    AddObject("SG_TRAVNI_POROST", &standInParcelMethod, {"ZS jtcporov"}).methods[0].results->SetDouble("Cena", 100000);
    TRecapObjectView& forest = AddObject("SG_LESY", &standInParcelMethod, {"ZS les"});
    forest.methods[0].results->SetDouble("Cena", c.forestYield);
    AddParcel(*forest.methods[0].data, 20000);
    bool recomputed = false;
    // Land valued in this way asks for the used objects to be recomputed; the flag records that
    // the callback was called.
    appraisal.recomputeUsedObjects = [&] { recomputed = true; };
    EXPECT_EQ(Recapitulate(appraisal), c.value);
    EXPECT_TRUE(recomputed);
    EXPECT_EQ(RecapValue("Vynosova SS"), c.arableYield + c.forestYield);
    EXPECT_EQ(RecapValue("Porovnavaci SS"), 300000);
    EXPECT_EQ(RecapValue("Summa OCS"), c.value);
    EXPECT_EQ(RecapValue("Obvykla cena SS"), is_NaN(c.typedUsualPrice) ? c.value : c.typedUsualPrice);
    // The total is made of 15 000 m² of arable land, counted from the first method only, and 20
    // 000 m² of forest. The grassland has no parcels.
    EXPECT_EQ(Recap().GetDword("Vymera zem"), 35000u);
    EXPECT_EQ(Recap().GetDword("Vymera orna"), 15000u);
    EXPECT_EQ(Recap().GetDword("Vymera lesy"), 20000u);
    EXPECT_EQ(Recap().GetDword("Vymera travni"), 0u);
    // The purchase price divided by the whole area: 700 000 / 35 000 m².
    EXPECT_EQ(RecapValue("Jedn kupni cena"), 20);
    EXPECT_EQ(Recap().GetList("SS")->GetCount(), 0);
  }
}

TEST_F(RecapitulationKindsTest, LandAppraisalSumsItsLandRecordsByKind) {
  SetTitle(165, 1, 1);
  TKXDataObject& method = *AddObject("SG_POZEMKY", &standInLandMethod, {"Pozemky PM"}).methods[0].data;
  struct Row {
    double area;
    std::uint32_t kind;
    double price;
  };
  // Kinds 3 and 9 both fall under "ostatni". The last row, without area and price, must add
  // nothing and must not turn the sums into NaN.
  for (const Row& row : {Row{1000.7, 0, 50000}, Row{2000, 6, 40000}, Row{300.9, 3, 3000}, Row{100, 9, 1000},
                         Row{KX_NaN, 0, KX_NaN}}) {
    TKXDataClassObject& record = Append(method, "Pozemky");
    record.SetDouble("Rozloha", row.area);
    record.SetDword("DruhPozemkuCode", row.kind);
    record.SetDouble("Cena", row.price);
  }
  EXPECT_EQ(Recapitulate(appraisal), 0.0);
  // Each area loses its fraction before it is added: 1000 + 2000 + 300 + 100 = 3400, while the
  // exact sum would be 3401.6.
  EXPECT_EQ(Recap().GetDword("Vymera zem"), 3400u);
  EXPECT_EQ(Recap().GetDword("Vymera orna"), 1000u);
  EXPECT_EQ(Recap().GetDword("Vymera lesy"), 2000u);
  EXPECT_EQ(Recap().GetDword("Vymera ostatni"), 400u);
  // Unit prices use the shortened areas: 50 000 / 1000 gives 50, and for the other land (3000 +
  // 1000) / 400 gives 10. A kind with no area gets 0, not a division by zero.
  EXPECT_EQ(RecapValue("JC orna"), 50);
  EXPECT_EQ(RecapValue("JC lesy"), 20);
  EXPECT_EQ(RecapValue("JC ostatni"), 10);
  EXPECT_EQ(RecapValue("JC sady"), 0);
  // All four prices, those of the other land included: 50 000 + 40 000 + 3000 + 1000.
  EXPECT_EQ(RecapValue("Vecna poz SS"), 94000);
  EXPECT_TRUE(is_NaN(RecapValue("Vecna poz BS")));
  EXPECT_EQ(RecapValue("Jedn kupni cena"), 0);
}

// Without the methodology's land flag the land is recapitulated section by section.
TEST_F(RecapitulationKindsTest, LandWithoutTheMethodologysFlagGoesBySection) {
  // The property type is the 161 of the agricultural test; only the methodology is 3 instead of 1,
  // and that alone changes the way of calculating.
  SetTitle(161, 1, 3);
  AddObject("SG_POZEMKY", &standInLandMethod, {"Pozemky PM"}).methods[0].results->SetDouble("OC", 5000);
  // Fails the test if it is called, since this way must not recompute the used objects.
  appraisal.recomputeUsedObjects = [] { FAIL() << "recomputed"; };
  EXPECT_EQ(Recapitulate(appraisal), 0.0);
  // Here the list does get a row for the section, with the land value taken from "OC" of the
  // method's results.
  ASSERT_EQ(Recap().GetList("SS")->GetCount(), 1);
  EXPECT_EQ(Element(Recap(), "SS", 0).GetDouble("Hodnota pozemku"), 5000);
}

}  // namespace
