/*
 * Checks which errors and warnings are reported for incomplete cost method data. The fixture
 * starts from a house that gives no finding; the tests then spoil single values or switch
 * methodology and property kind through SetTitlePage. The full list of findings is compared,
 * including its order, so a surplus finding fails a test too. The last test covers which unit
 * leads its building.
 */
#include "core/data/KXConsistList.h"
#include "appraisal/document/cost/CostMethodComputation.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/document/ValuationFixture.h"

#include <string>
#include <vector>

namespace {

const char* const kUnitPrice = "Na kartě Věcná hodnota musí být vyplněna jednotková cena."_cp;
const char* const kUnitRooms =
    "Na kartě Věcná hodnota v Seznamu podlahových ploch místností není u žádné plochy uveden typ Obytná/Hlavní místnost."_cp;
const char* const kFloorRooms =
    "Na kartě Věcná hodnota v Seznamu podlaží není u žádné plochy uveden typ Obytná/Hlavní místnost."_cp;
const char* const kGarage = "Na kartě Věcná hodnota musí být vyplněna položka Garáže v objektu."_cp;
const char* const kHeating = "Na kartě Věcná hodnota musí být vyplněna položka Vytápění."_cp;
const char* const kLayout = "Na kartě Věcná hodnota musí být vyplněna položka Dispozice."_cp;
const char* const kFloor = "Na kartě Věcná hodnota musí být vyplněna položka Podlaží."_cp;
const char* const kCountedArea = "Na kartě Věcná hodnota musí být vyplněna hodnota Započitatelná plocha."_cp;

// Each finding as "E:" or "W:", its message, "@" and the item it concerns.
std::vector<std::string> Findings(const TKXConsistList& list) {
  std::vector<std::string> findings;
  for (std::uint32_t i = 0; i < list.Count(); ++i) {
    const TKXConsistItem item = list.GetItem(i);
    // A finding of any type other than ciError is shown as W.
    findings.push_back(std::string(item.GetType() == ciError ? "E:" : "W:") + item.GetText().c_str() + "@" +
                       item.GetSource().c_str());
  }
  return findings;
}

// Has to build the same form as Findings, for example E:, the message, then @IsGaraz.
std::string Error(const char* message, const char* item) { return std::string("E:") + message + "@" + item; }
std::string Warning(const char* message, const char* item) { return std::string("W:") + message + "@" + item; }

class CostMethodChecksTest : public ValuationTest {
 protected:
  void SetUp() override {
    ValuationTest::SetUp();
    // A complete family house of a bank without further demands.
    cost->SetDouble("Jednotkova cena", 5000);
    // 0 is a given answer, unlike kEmptyByte, which is reported as missing.
    cost->SetByte("IsGaraz", 0);
    cost->SetDword("Vytapeni", 1);
    // One floor with one area of Typ_vymery 2 is enough to satisfy the living room check for a
    // house.
    Append(Append(*cost, "Podlazi"), "Jednotky").SetByte("Typ_vymery", 2);
  }

  // Starts with a new list on each call, so findings of earlier calls in the same test do not add
  // up.
  std::vector<std::string> Check(std::uint8_t variantIndex = cvCatalogue) {
    TKXConsistList list;
    CheckCostVariant(*root, variantIndex, cost.get(), list);
    return Findings(list);
  }
};

TEST_F(CostMethodChecksTest, CompleteHouseHasNoFinding) { EXPECT_TRUE(Check().empty()); }

TEST_F(CostMethodChecksTest, UnitPriceIsNeededExceptForLand) {
  // Zero, a negative number and NaN all count as a missing price. The cast gives the braces one
  // common type, which the loop needs.
  for (double price : {0.0, -1.0, double(KX_NaN)}) {
    cost->SetDouble("Jednotkova cena", price);
    EXPECT_EQ(Check(), std::vector{Error(kUnitPrice, "Jednotkova cena")}) << price;
  }
  // The NaN from the last round is still in the record, so the empty result comes from the
  // property kind alone.
  SetTitlePage(31, 61);
  EXPECT_TRUE(Check().empty());
}

// The price regulation ignores the typed price: a roof shape its table does not price leaves
// the computed one 0, which must not pass unseen.
TEST_F(CostMethodChecksTest, PriceRegulationNeedsTheComputedUnitPrice) {
  // The typed price of 5000 from the set-up is still there, so the error can only stem from the
  // computed price. It is nevertheless reported under the typed item, Jednotkova cena.
  cost->SetDouble("Jednotkova cena AC", 0);
  EXPECT_EQ(Check(cvPriceRegulation), std::vector{Error(kUnitPrice, "Jednotkova cena")});
  cost->SetDouble("Jednotkova cena AC", 4000);
  cost->SetDouble("Jednotkova cena", 0);
  EXPECT_TRUE(Check(cvPriceRegulation).empty());
}

TEST_F(CostMethodChecksTest, LivingRoomsOfAUnitOrOfTheFloors) {
  cost->GetList("Podlazi")->Clear(true);
  EXPECT_EQ(Check(), std::vector{Warning(kFloorRooms, "Jednotky")});
  // A bank pricing by the floors' built-up area does not need them.
  SetTitlePage(1021, 11);
  EXPECT_TRUE(Check().empty());
  // Other buildings than houses do not either.
  SetTitlePage(31, 51);
  EXPECT_TRUE(Check().empty());

  // From here on the rooms are looked for among the unit's own areas and no longer on the floors,
  // hence the other message.
  SetTitlePage(31, 21);
  EXPECT_EQ(Check(), std::vector{Warning(kUnitRooms, "Jednotky")});
  // An area added with 6 does not count as a living or main room and leaves the warning; the one
  // added with 14 ends it.
  AddUnitArea("20", 6);
  EXPECT_EQ(Check(), std::vector{Warning(kUnitRooms, "Jednotky")});
  AddUnitArea("20", 14);
  EXPECT_TRUE(Check().empty());
}

// The garage item of the record is "IsGaraz".
TEST_F(CostMethodChecksTest, GarageAnswerIsNeededForBuildings) {
  cost->SetByte("IsGaraz", kEmptyByte);
  EXPECT_EQ(Check(), std::vector{Error(kGarage, "IsGaraz")});
  SetTitlePage(31, 21);
  // Added only to keep the living room warning out, so that the empty result speaks for the garage
  // item alone.
  AddUnitArea("20", 0);
  EXPECT_TRUE(Check().empty());
}

TEST_F(CostMethodChecksTest, BanksOfGroupsOneAndTwoNeedTheHeating) {
  cost->SetDword("Vytapeni", kEmptyDword);
  EXPECT_TRUE(Check().empty());
  // The heating is still empty from above; only these methodologies turn that into an error.
  for (std::uint32_t methodology : {11u, 21u}) {
    SetTitlePage(methodology, 11);
    EXPECT_EQ(Check(), std::vector{Error(kHeating, "Vytapeni")}) << methodology;
  }
}

// The flat's layout, floor and counted area: the floor item of the record is "Podlazi bytu".
TEST_F(CostMethodChecksTest, FlatDetailsForGroupOne) {
  SetTitlePage(11, 21);
  AddUnitArea("20", 0);
  cost->SetDword("Typ bytu", kEmptyDword);
  cost->SetDword("Podlazi bytu", kEmptyDword);
  // 0.004 is reported as missing while 0.005 passes, as if the area were rounded to two decimals:
  // 0.00 against 0.01.
  cost->SetDouble("Zapocitatelna plocha", 0.004);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Check(), (std::vector{Error(kLayout, "Typ bytu"), Error(kFloor, "Podlazi bytu"),
                                  Error(kCountedArea, "Zapocitatelna plocha")}));
  cost->SetDword("Typ bytu", 4);
  cost->SetDword("Podlazi bytu", 2);
  cost->SetDouble("Zapocitatelna plocha", 0.005);
  EXPECT_TRUE(Check().empty());
}

TEST_F(CostMethodChecksTest, SimpleVariantNeedsEachStructuresUnitPrice) {
  // The second argument is the unit price: 100 passes, 0 and NaN do not. That makes two identical
  // errors, one for each structure, which are not merged.
  AddOtherStructure(1, 100, 100, 0);
  AddOtherStructure(1, 0, 100, 0);
  AddOtherStructure(1, KX_NaN, 100, 0);
  TKXConsistList list;
  CheckSimpleCostVariant(cost.get(), list);
  EXPECT_EQ(Findings(list), (std::vector{Error(kUnitPrice, "Jednotkova cena"), Error(kUnitPrice, "Jednotkova cena")}));
}

// The energy data of a building with many units are reported with its first used unit only.
TEST_F(CostMethodChecksTest, LeadUnitIsTheFirstUsedUnitOfItsBuilding) {
  SetTitlePage(31, 83);
  // Unit 1 is marked deleted and unit 2 unused, so both are passed over and unit 3 leads building
  // A, while unit 4 comes too late.
  AddDeedUnit(false, 1, "A").SetBool("FCDelItem", true);
  AddDeedUnit(false, 2, "A").SetBool("IsUsed", false);
  AddDeedUnit(false, 3, "A", true);
  AddDeedUnit(false, 4, "A", true);
  AddDeedUnit(false, 5, "B");
  AddDeedUnit(true, 4, "A");
  const struct {
    std::uint32_t unit;
    bool future;
    bool lead;
  } cases[] = {{1, false, false}, {2, false, false}, {3, false, true}, {4, false, false},
               {5, false, true},  {4, true, true},   {9, false, false}};
  // Future units are counted separately, so unit 4 leads among them although it does not among the
  // present ones. Unit 9 is in neither list and leads nothing.
  for (const auto& c : cases) {
    cost->SetDword("IdxStavbaLV", c.unit);
    EXPECT_EQ(IsLeadUnitOfBuilding(*root, cost.get(), c.future), c.lead) << c.unit << " " << c.future;
  }
  // With another property kind on the title page, even unit 3, which led its building above, is no
  // lead unit.
  SetTitlePage(31, 21);
  cost->SetDword("IdxStavbaLV", 3);
  EXPECT_FALSE(IsLeadUnitOfBuilding(*root, cost.get(), false));
}

}  // namespace
