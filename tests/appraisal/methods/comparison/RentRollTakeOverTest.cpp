/*
 * Follows the rooms of the valued buildings into the rent rows of a yield method. A test builds
 * floors and rooms, chooses how finely they are to be summed, runs the take-over and reads the
 * rows back; with the market rent wanted, each row is priced from the usual rents stored in the
 * analysis under the root. The later tests cover what a repeated take-over keeps, repricing
 * without a take-over, the area sums per space type and the list of types offered for choice.
 * Rows, buildings and rents all belong to the review set up by the base fixture, so each test
 * starts from fresh ones.
 */
#include "appraisal/methods/comparison/yield/RentRollTakeOver.h"
#include "appraisal/methods/comparison/yield/RentRollTypeChoices.h"

#include "core/data/KXEmptyValues.h"
#include "appraisal/document/records/AllBankRecords.h"
#include "appraisal/document/yield/SpaceTypeNames.h"
#include "appraisal/document/yield/SpaceTypes.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/review/ValuationMethodsFixture.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using valuationmethodstest::ValuationMethodsTest;

// A namer that shows the id, enough to see which type a row got.
TKXString RentRollTestNamer(TKXList*, std::uint32_t id) { return TKXString(("typ " + std::to_string(id)).c_str()); }

// Adds a space type catalogue and one empty yield method to the base review, with helpers to build
// the source rooms and read the resulting rows.
class RentRollTakeOverTest : public ValuationMethodsTest {
 protected:
  void SetUp() override {
    ValuationMethodsTest::SetUp();
    // The record classes are registered before the catalogue is created from one of them.
    RegisterAllBankDataClasses();
    catalogue = std::make_unique<TKXDataClassObject>(&DC_TYPY_PROSTOR);
    InitSpaceTypeDefinitions(catalogue.get());
    // Two types in different categories, offices and storage, are enough to show both summing and
    // separation.
    for (const auto& [id, name] : {std::pair{1001u, "Kanceláře 1.NP"_cp}, {1201u, "Sklad"}}) {
      TKXDataClassObject& type = Append(*catalogue, "Seznam");
      type.SetDword("Id", id);
      type.SetString("Name", name);
    }
    InstallSpaceTypeNamer(RentRollTestNamer);
    TKXObject* rent = AddObject(yields, 0);
    yield = &rent->GetMethod(0)->GetData();
    // Starting without rows lets the tests count exactly what a take-over adds.
    yield->GetList("Vynosy")->Clear(true);
  }

  void TearDown() override {
    // The namer is installed globally, so it is removed here to keep later tests from getting the
    // "typ" names.
    InstallSpaceTypeNamer(nullptr);
    ValuationMethodsTest::TearDown();
  }

  using Room = std::tuple<const char*, std::uint32_t, double>;

  // A building of the floors, each with its rooms: name, space type, counted area.
  TKXObject* AddBuilding(const char* name, std::initializer_list<std::pair<const char*, std::vector<Room>>> floors) {
    TKXObject* building = AddObject(buildings, 0);
    building->GetData().SetString("Name", name);
    TKXDataClassObject& data = building->GetMethod(0)->GetData();
    // The list of floors, and below it the list of rooms of each floor, is emptied first so that
    // only the areas given by the test are counted.
    data.GetList("Podlazi")->Clear(true);
    for (const auto& [floorName, rooms] : floors) {
      TKXDataClassObject& floor = Append(data, "Podlazi");
      floor.SetString("Nazev", floorName);
      floor.GetList("Jednotky")->Clear(true);
      for (const auto& [roomName, type, area] : rooms) {
        TKXDataClassObject& room = Append(floor, "Jednotky");
        room.SetString("Nazev", roomName);
        room.SetDword("Typ_vymery_ex", type);
        room.SetDouble("Prepoctena_plocha", area);
      }
    }
    return building;
  }

  // Stores the level on the yield data, where the take-over reads it, and returns the number of
  // rows taken over.
  int TakeOver(std::uint32_t granularity, bool marketRent = false) {
    yield->SetDword("Granularity", granularity);
    return TakeOverRentRollRows(*review, *yield, catalogue->GetList("Seznam"), 0, false, marketRent);
  }

  int Rows() { return yield->GetList("Vynosy")->GetCount(); }
  TKXDataObject& Row(int index) {
    // The cast is unchecked and the index is narrowed to 16 bits, so a test must know that the row
    // exists; most assert the row count first.
    return *static_cast<TKXDataObject*>(yield->GetList("Vynosy")->GetItem(std::uint16_t(index))->GetInternalData());
  }
  static std::string Text(TKXDataObject& row, const char* item) { return row.GetString(item).c_str(); }

  std::unique_ptr<TKXDataClassObject> catalogue;
  // Points into the data of the review's yield method and is not owned here, unlike the catalogue
  // above.
  TKXDataObject* yield = nullptr;
};

TEST_F(RentRollTakeOverTest, PerObjectTwoOfficeFloorsGiveOneTotalHeaderRow) {
  // Both rooms have the same type, so their areas add up across the floors: 12.5 + 7.5 = 20. The
  // total spans two floors, which is why its floor stays empty.
  AddBuilding("Budova A", {{"1.NP", {{"Kancelář 1"_cp, 1001, 12.5}}}, {"2.NP", {{"Kancelář 2"_cp, 1001, 7.5}}}});
  EXPECT_EQ(TakeOver(rgObjects), 1);
  ASSERT_EQ(Rows(), 1);
  TKXDataObject& total = Row(0);
  EXPECT_EQ(Text(total, "Nazev"), "celkem");
  EXPECT_EQ(total.GetDword("Typ"), 1001u);
  EXPECT_EQ(Text(total, "Typ str"), "typ 1001");
  EXPECT_DOUBLE_EQ(total.GetDouble("Vymera"), 20);
  EXPECT_EQ(Text(total, "Objekt"), "Budova A");
  EXPECT_EQ(Text(total, "Podlazi"), "");
  // The building is in no title deed: no parcel number.
  EXPECT_EQ(Text(total, "Parcelni cislo"), "");
  EXPECT_TRUE(total.GetBool("IsHeader"));
  EXPECT_TRUE(total.GetBool("Take"));
  // Without the market-rent analysis the row has no rent.
  EXPECT_TRUE(is_NaN(total.GetDouble("JCena")));
  EXPECT_TRUE(is_NaN(total.GetDouble("Hodnota")));
}

TEST_F(RentRollTakeOverTest, PerFloorATotalPerFloorAndTypeEachFloorWithItsHeader) {
  AddBuilding("Budova A", {{"1.NP", {{"K1", 1001, 10}, {"K2", 1001, 5}, {"S", 1201, 30}}}, {"2.NP", {{"K3", 1001, 8}}}});
  EXPECT_EQ(TakeOver(rgFloors), 3);
  ASSERT_EQ(Rows(), 3);
  // K1 and K2 merge into 10 + 5 = 15, while the storage on the same floor gets its own row. Only
  // the first row of each floor is marked as header.
  const std::vector<std::tuple<std::string, std::uint32_t, double, bool>> expected = {
      {"1.NP", 1001, 15, true}, {"1.NP", 1201, 30, false}, {"2.NP", 1001, 8, true}};
  for (int i = 0; i < 3; ++i) {
    const auto& [floor, type, area, header] = expected[std::size_t(i)];
    EXPECT_EQ(Text(Row(i), "Podlazi"), floor) << i;
    EXPECT_EQ(Row(i).GetDword("Typ"), type) << i;
    EXPECT_DOUBLE_EQ(Row(i).GetDouble("Vymera"), area) << i;
    EXPECT_EQ(Row(i).GetBool("IsHeader"), header) << i;
  }
}

TEST_F(RentRollTakeOverTest, PerRoomLeavesOutTinyAndNonLettableRooms) {
  // The area of 0.005 is too small to be taken, and 9900 is the type of space that cannot be let,
  // so one room of three remains.
  AddBuilding("Budova A", {{"1.NP", {{"Kancelář"_cp, 1001, 20}, {"Kout", 1001, 0.005}, {"Chodba", 9900, 12}}}});
  EXPECT_EQ(TakeOver(rgRooms), 1);
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(Text(Row(0), "Nazev"), "Kancelář"_cp);
  EXPECT_EQ(Text(Row(0), "Podlazi"), "1.NP");
  EXPECT_TRUE(Row(0).GetBool("IsHeader"));
  // A level never chosen is per room, as the sheet shows it.
  EXPECT_EQ(TakeOver(kEmptyDword), 1);
  // Still one row: the second take-over replaced the first one's row and did not add to it.
  EXPECT_EQ(Rows(), 1);
}

TEST_F(RentRollTakeOverTest, PerPartSumsEveryObject) {
  AddBuilding("A", {{"1.NP", {{"K", 1001, 10}}}});
  AddBuilding("B", {{"1.NP", {{"K", 1001, 6}, {"S", 1201, 4}}}});
  EXPECT_EQ(TakeOver(rgParts), 2);
  // Offices of both buildings are summed, 10 + 6 = 16, and the object stays empty because the row
  // belongs to no single one.
  EXPECT_DOUBLE_EQ(Row(0).GetDouble("Vymera"), 16);
  EXPECT_EQ(Text(Row(0), "Objekt"), "");
  EXPECT_DOUBLE_EQ(Row(1).GetDouble("Vymera"), 4);
}

// A new take-over keeps the rent of a total in the same place and of the same type, and the
// rows the user typed after the taken-over ones.
TEST_F(RentRollTakeOverTest, RepeatedTakeOverKeepsRentsAndTypedRows) {
  AddBuilding("Budova A", {{"1.NP", {{"K", 1001, 10}, {"S", 1201, 20}}}});
  Root().SetDouble("Analyza.Obvykle najemne kancelar", 2400);
  Root().SetDouble("Analyza.Obvykle najemne sklady", 600);
  TakeOver(rgFloors, true);
  ASSERT_EQ(Rows(), 2);
  // The usual rent times the area gives the year, 2400 * 10 = 24000, and a twelfth of it the
  // month, 2000.
  EXPECT_EQ(Row(0).GetDouble("Hodnota"), 24000);
  EXPECT_EQ(Row(0).GetDouble("Najem"), 2000);
  // Stands for a rent changed by the user; the usual rent of storage is 600, so a 900 after the
  // next take-over can only have been kept.
  Row(1).SetDouble("JCena", 900);
  TKXDataClassObject& typed = Append(*yield, "Vynosy");
  typed.SetString("Nazev", "Reklama");
  typed.SetDouble("Hodnota", 5000);
  TakeOver(rgFloors, true);
  ASSERT_EQ(Rows(), 3);
  EXPECT_EQ(Row(0).GetDouble("JCena"), 2400);
  EXPECT_EQ(Row(1).GetDouble("JCena"), 900);
  // The kept rent is applied to the area again: 900 * 20 = 18000.
  EXPECT_EQ(Row(1).GetDouble("Hodnota"), 18000);
  EXPECT_EQ(Text(Row(2), "Nazev"), "Reklama");
  // The typed row does not carry the Take mark that taken-over rows have.
  EXPECT_FALSE(Row(2).GetBool("Take"));
}

// With the market-rent analysis a type whose usual rent is empty gives no row; the rooms and
// totals after it are still taken over.
TEST_F(RentRollTakeOverTest, AnEmptyUsualRentLeavesOutOnlyItsRow) {
  // The storage room comes first on purpose, so that leaving it out also tests where the header
  // mark goes.
  AddBuilding("Budova A", {{"1.NP", {{"S", 1201, 20}, {"K", 1001, 10}}}, {"2.NP", {{"K2", 1001, 5}}}});
  Root().SetDouble("Analyza.Obvykle najemne kancelar", 1200);
  Root().SetDouble("Analyza.Obvykle najemne sklady", KX_NaN);
  EXPECT_EQ(TakeOver(rgRooms, true), 2);
  ASSERT_EQ(Rows(), 2);
  EXPECT_EQ(Text(Row(0), "Nazev"), "K");
  EXPECT_EQ(Row(0).GetDouble("Hodnota"), 12000);
  EXPECT_EQ(Text(Row(1), "Nazev"), "K2");
  // The first row of the object is its header even though the storage before it was left out.
  EXPECT_TRUE(Row(0).GetBool("IsHeader"));
  yield->GetList("Vynosy")->Clear(true);
  // Per object the storage total is dropped in the same way, leaving the offices of both floors as
  // the only row.
  EXPECT_EQ(TakeOver(rgObjects, true), 1);
  EXPECT_EQ(Row(0).GetDword("Typ"), 1001u);
  EXPECT_TRUE(Row(0).GetBool("IsHeader"));
}

TEST_F(RentRollTakeOverTest, RepricingSkipsOnlyTheRowsItCannotPrice) {
  Root().SetDouble("Analyza.Obvykle najemne kancelar", 1000);
  Root().SetDouble("Analyza.Obvykle najemne obchodni", KX_NaN);
  // One row without an area, one of a category with an empty usual rent, and one that can be
  // priced fully.
  const std::vector<std::tuple<std::uint32_t, double>> rows = {{1001, KX_NaN}, {1101, 10}, {1002, 30}};
  for (const auto& [type, area] : rows) {
    TKXDataClassObject& row = Append(*yield, "Vynosy");
    row.SetDword("Typ", type);
    row.SetDouble("Vymera", area);
    row.SetDouble("JCena", 50);
  }
  // Only the last row counts as repriced: 1000 * 30 = 30000 a year and 2500 a month. The first
  // gets the new unit rent but no yearly rent for want of an area, and the second keeps its 50.
  EXPECT_EQ(RepriceRentRollRows(*yield, &Root(), true), 1);
  EXPECT_EQ(Row(0).GetDouble("JCena"), 1000);
  EXPECT_TRUE(is_NaN(Row(0).GetDouble("Hodnota")));
  EXPECT_EQ(Row(1).GetDouble("JCena"), 50);
  EXPECT_EQ(Row(2).GetDouble("Hodnota"), 30000);
  EXPECT_EQ(Row(2).GetDouble("Najem"), 2500);
  // Without the analysis every row rents at 0.
  EXPECT_EQ(RepriceRentRollRows(*yield, &Root(), false), 2);
  EXPECT_EQ(Row(2).GetDouble("Hodnota"), 0);
}

TEST_F(RentRollTakeOverTest, AreaSumsAndUsualRentsByCategory) {
  SpaceTypeAreaSums sums;
  ResetSpaceTypeAreaSums(sums, catalogue->GetList("Seznam"));
  // Ten entries come before the first catalogue type, which is therefore at index 10; the two
  // catalogue types and a closing entry with id -1 make 13.
  ASSERT_EQ(sums.size(), 13u);
  EXPECT_EQ(sums.back().id, -1);
  AddSpaceTypeArea(sums, 1001, 2.5);
  AddSpaceTypeArea(sums, 1001, 1.5);
  // The id 4711 is in no entry, and its area is dropped: the loop below finds 0 everywhere else,
  // the closing entry included.
  AddSpaceTypeArea(sums, 4711, 9);
  EXPECT_EQ(sums[10].id, 1001);
  EXPECT_EQ(sums[10].area, 4);
  for (const SpaceTypeAreaSum& sum : sums)
    if (sum.id != 1001) EXPECT_EQ(sum.area, 0) << sum.id;

  const std::vector<std::pair<std::uint32_t, const char*>> items = {
      {1000, "Analyza.Obvykle najemne kancelar"},   {1105, "Analyza.Obvykle najemne obchodni"},
      {1300, "Analyza.Obvykle najemne obytne"},     {1599, "Analyza.Obvykle najemne logisticke"},
      {1700, "Analyza.Obvykle najemne parkovani"}, {1801, "Analyza.Obvykle najemne ostatni jednotky"}};
  // The rent rises by 100 for each item, so a type that read another category's item would return
  // a different number.
  double rent = 100;
  for (const auto& [id, item] : items) {
    Root().SetDouble(item, rent);
    EXPECT_EQ(UsualRentOfSpaceType(&Root(), id), rent) << id;
    rent += 100;
  }
  // Types outside the rentable categories, and an empty type, give 0 and not NaN.
  for (std::uint32_t outside : {9900u, 8000u, 900u, kEmptyDword}) EXPECT_EQ(UsualRentOfSpaceType(&Root(), outside), 0);
}

TEST_F(RentRollTakeOverTest, TypeChoicesGroupCategoriesWithItemsAndEndWithLand) {
  RentRollTypeChoices choices;
  choices.Rebuild(catalogue->GetList("Seznam"));
  std::vector<std::pair<std::uint32_t, std::string>> got;
  // The list has no stored length; it is walked until the entry with the end id.
  for (const SelItem* item = choices.Items(); item->id != kSelItemEnd; ++item) got.push_back({item->id, item->text});
  // A category with catalogue types becomes a group around them and cannot be chosen itself, as
  // with 1001 and 1201. One without any stays a plain choice under its own id, such as 1100.
  const std::vector<std::pair<std::uint32_t, std::string>> expected = {
      {kSelItemGroupStart, "Kancelářské prostory"_cp}, {1001, "Kanceláře 1.NP"_cp}, {kSelItemGroupEnd, ""},
      {1100, "Obchodní prostory"_cp}, {kSelItemGroupStart, "Skladovací prostory"_cp}, {1201, "Sklad"},
      {kSelItemGroupEnd, ""}, {1300, "Bytové prostory"_cp}, {1400, "Výrobní prostory"_cp},
      {1500, "Logistické prostory"_cp}, {1600, "Ostatní prostory"_cp}, {1700, "Vnitřní parkování"_cp},
      {1800, "Ostatní jednotky"_cp}, {9900, "Nepronajatelné prostory"_cp}, {8000, "Pozemky"}};
  EXPECT_EQ(got, expected);
  // Entry 0 opens the group, so entry 1 is the first type; its alternative text carries the
  // category name in front.
  EXPECT_EQ(std::string(choices.Items()[1].alt_text), "Kancelářské prostory - Kanceláře 1.NP"_cp);
  choices.Clear();
  // A cleared list still holds its end entry, so a loop like the one above can walk it without a
  // special case.
  EXPECT_EQ(choices.Items()[0].id, kSelItemEnd);
}

}  // namespace
