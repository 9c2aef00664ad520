/*
 * Tests how the coefficients of each comparable are kept in step with the definitions in the
 * record that owns them. The two are matched by position, so inserting, deleting or renaming a
 * definition has to be followed by a call that repeats the change in the comparables. The fixture
 * starts from three labelled definitions and two matching comparables, and the tests change the
 * definition list first and call the routine afterwards. Further tests cover the comparison kinds
 * a methodology offers, the total coefficient, the limits on editing definitions and taking over
 * the other state's comparison.
 */
#include "appraisal/methods/comparison/market/ComparableCoefficients.h"

#include "ComparisonTesting.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "appraisal/methods/comparison/market/CoefficientTables.h"
#include "appraisal/methods/comparison/market/CoefficientTemplates.h"
#include "appraisal/methods/comparison/market/ComparisonKinds.h"
#include "appraisal/methods/comparison/market/ComparisonTakeOver.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rules that switch every part of the comparison off.
constexpr TBankComparison kNoComparisonRules{.coefficientMode = false,
                                             .userDefinitions = false,
                                             .byFloorArea = false,
                                             .variationCoefficients = false,
                                             .minMaxPrices = false};

using comparisontesting::Codes;

std::string Text(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

// Works on the main record and on a comparable alike, which lets the tests compare the two label
// lists directly.
std::vector<std::string> Labels(TKXDataObject& owner) {
  std::vector<std::string> labels;
  for (std::uint16_t i = 0; i < CountOf(owner, "Koeficienty"); ++i)
    labels.push_back(Text(Element(owner, "Koeficienty", i), "Id"));
  return labels;
}

// The element is created with the class the owner declares for that list. The returned reference
// is to the element now in the list, so callers fill it in after the insert.
TKXDataClassObject& InsertElement(TKXDataObject& owner, const char* list, std::uint16_t position) {
  auto* element = new TKXDataClassObject(owner.GetListClass(list));
  owner.GetList(list)->Insert(element, position);
  return *element;
}

// The list removes by element, so the position is first turned into the element standing there.
void RemoveElement(TKXDataObject& owner, const char* list, std::uint16_t position) {
  owner.GetList(list)->Remove(owner.GetList(list)->GetItem(position));
}

// The rules are dereferenced unchecked, so the methodology must be one for which
// FindComparisonRules has an entry.
std::vector<std::uint8_t> Kinds(std::int16_t methodology, std::int16_t type) {
  return OfferComparisonKinds(*FindComparisonRules(methodology), Codes(methodology, type)).kinds;
}

class ComparableCoefficientsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterMarketComparisonClasses(); }

  // Three definitions "K1" to "K3" and two comparables holding them.
  ComparableCoefficientsTest() {
    for (const char* name : {"Lokalita", "Velikost", "Stav"}) {
      TKXDataClassObject& definition = Append(data, "Koeficienty");
      definition.SetString("Nazev", name);
    }
    // Labelling comes before the comparables are filled, because their coefficients are made from
    // these definitions.
    RelabelCoefficientLists(data, false);
    for (int i = 0; i < 2; ++i) AppendFreshCoefficients(data, Append(data, "Seznam"));
  }

  // The sheet stands the new definition in the list first; the routine follows it.
  void InsertDefinition(std::uint16_t position, const char* name) {
    TKXDataClassObject& added = InsertElement(data, "Koeficienty", position);
    added.SetString("Nazev", name);
    DefinitionInserted(data, position, false);
  }

  TKXDataClassObject data{&DC_POROVNAVACI_TRH};
};

// A family house under the general bank methodology is compared by countable floor area, by
// volume, directly or in words; a flat under methodology 100 by area, directly or in words.
TEST_F(ComparableCoefficientsTest, OffersTheKindsTheMethodologyAllows) {
  EXPECT_EQ(Kinds(999, 11), (std::vector<std::uint8_t>{0, 2, 3, 4}));
  EXPECT_EQ(Kinds(100, 21), (std::vector<std::uint8_t>{0, 3, 4}));
  const OfferedComparisonKinds flat = OfferComparisonKinds(*FindComparisonRules(100), Codes(100, 21));
  EXPECT_TRUE(flat.OffersChoice());
  const std::vector<SelItem> choices = flat.Choices();
  // Three kinds make four entries: the list is closed by an end marker. Index 1 is therefore the
  // second offered kind, 3, and index 3 is the marker.
  ASSERT_EQ(choices.size(), 4u);
  EXPECT_EQ(std::string(choices[1].text), "přímým porovnáním"_cp);
  EXPECT_EQ(choices[3].id, kSelItemEnd);
}

// Both verbal flags on a unit offer kind 4 once but count twice, so the choice stays.
TEST_F(ComparableCoefficientsTest, TheTwoVerbalFlagsOfAUnitCountTwice) {
  TBankComparison rules = kNoComparisonRules;
  rules.verbalComparison = 1;
  rules.verbalComparisonOfUnits = 1;
  const OfferedComparisonKinds unit = OfferComparisonKinds(rules, Codes(100, 21));
  EXPECT_EQ(unit.kinds, std::vector<std::uint8_t>{4});
  EXPECT_TRUE(unit.OffersChoice());
  // The flag for units does not count for a house, which leaves a single kind and no choice. When
  // nothing at all is offered, OnlyKind falls back to 0.
  const OfferedComparisonKinds house = OfferComparisonKinds(rules, Codes(100, 11));
  EXPECT_FALSE(house.OffersChoice());
  EXPECT_EQ(house.OnlyKind(), 4);
  EXPECT_EQ(OfferComparisonKinds(kNoComparisonRules, Codes(100, 11)).OnlyKind(), 0);
}

// Position 3 is one past the last of the three definitions, so this is the insert at the end. The
// added coefficient is 1.0, which leaves a product of coefficients unchanged.
TEST_F(ComparableCoefficientsTest, AFourthDefinitionGivesEveryComparableANeutralK4) {
  InsertDefinition(3, "Vybavení"_cp);
  EXPECT_EQ(Labels(data), (std::vector<std::string>{"K1", "K2", "K3", "K4"}));
  for (std::uint16_t i = 0; i < 2; ++i) {
    TKXDataObject& comparable = Element(data, "Seznam", i);
    EXPECT_EQ(Labels(comparable), Labels(data)) << i;
    EXPECT_EQ(Element(comparable, "Koeficienty", 3).GetDouble("Hodnota"), 1.0) << i;
  }
}

// An insert in the middle relabels everything by position, definitions and comparables alike,
// and the values already typed stay with their own definitions.
TEST_F(ComparableCoefficientsTest, AnInsertInTheMiddleRelabelsByPosition) {
  TKXDataObject& comparable = Element(data, "Seznam", 0);
  // The marked value starts at index 1 and must be found at index 2 after the insert, with a
  // neutral 1.0 in its old place.
  Element(comparable, "Koeficienty", 1).SetDouble("Hodnota", 0.9);
  InsertDefinition(1, "Vybavení"_cp);
  EXPECT_EQ(Labels(data), (std::vector<std::string>{"K1", "K2", "K3", "K4"}));
  EXPECT_EQ(Labels(comparable), Labels(data));
  EXPECT_EQ(Labels(Element(data, "Seznam", 1)), Labels(data));
  EXPECT_EQ(Element(comparable, "Koeficienty", 1).GetDouble("Hodnota"), 1.0);
  EXPECT_EQ(Element(comparable, "Koeficienty", 2).GetDouble("Hodnota"), 0.9);
  // A rename is passed on separately: the coefficient at the same position takes the definition's
  // name, while "Velikost", pushed from index 1 to 2, keeps its own.
  DefinitionChanged(data, 1);
  EXPECT_EQ(Text(Element(comparable, "Koeficienty", 1), "Nazev"), "Vybavení"_cp);
  EXPECT_EQ(Text(Element(comparable, "Koeficienty", 2), "Nazev"), "Velikost");
}

TEST_F(ComparableCoefficientsTest, DeletingTheSecondDropsItsValuesAndRelabelsTheThird) {
  TKXDataObject& comparable = Element(data, "Seznam", 1);
  Element(comparable, "Koeficienty", 2).SetDouble("Hodnota", 1.1);
  RemoveElement(data, "Koeficienty", 1);
  // The definition is already gone, so the position passed is the one it used to have; the
  // comparables still hold three coefficients and lose the one at that index. The value 1.1 thus
  // moves from index 2 to 1. The last argument selects "F" labels instead of "K".
  DefinitionDeleted(data, 1, true);
  EXPECT_EQ(Labels(data), (std::vector<std::string>{"F1", "F2"}));
  EXPECT_EQ(Labels(comparable), Labels(data));
  EXPECT_EQ(Element(comparable, "Koeficienty", 1).GetDouble("Hodnota"), 1.1);
}

// One comparable has four coefficients and the other two, against three definitions. Matching cuts
// the first and extends the second, and also refreshes the name at index 2, which was changed in
// the definitions only.
TEST_F(ComparableCoefficientsTest, ComparablesFollowTheDefinitionsCount) {
  TKXDataObject& longer = Element(data, "Seznam", 0);
  AppendCoefficient(longer, 0, "K9", "navíc"_cp);
  TKXDataObject& shorter = Element(data, "Seznam", 1);
  RemoveElement(shorter, "Koeficienty", 2);
  Element(data, "Koeficienty", 2).SetString("Nazev", "Technický stav"_cp);
  MatchComparablesToDefinitions(data);
  for (TKXDataObject* comparable : {&longer, &shorter}) {
    EXPECT_EQ(Labels(*comparable), Labels(data));
    EXPECT_EQ(Text(Element(*comparable, "Koeficienty", 2), "Nazev"), "Technický stav"_cp);
  }
}

TEST_F(ComparableCoefficientsTest, TheTotalIsTheRoundedProductAndAdjustsTheUnitPrice) {
  TKXDataObject& comparable = Element(data, "Seznam", 0);
  // The product is 1.0395, rounded to 1.04 before it is applied: 50000 * 1.04 = 52000, whereas the
  // unrounded product would give 51975.
  const double values[] = {0.9, 1.1, 1.05};
  for (std::uint16_t i = 0; i < 3; ++i) Element(comparable, "Koeficienty", i).SetDouble("Hodnota", values[i]);
  comparable.SetDouble("JCena", 50000);
  UpdateComparableTotal(comparable, false);
  EXPECT_EQ(comparable.GetDouble("KC"), 1.04);
  EXPECT_EQ(comparable.GetDouble("UCena"), 52000);
  // A total typed by hand stays; a comparable without a unit price keeps its adjusted price.
  comparable.SetDouble("KC", 0.8);
  // With true the total is taken as it stands, so 50000 * 0.8 = 40000; with false it would be
  // computed again from the coefficients.
  UpdateComparableTotal(comparable, true);
  EXPECT_EQ(comparable.GetDouble("UCena"), 40000);
  comparable.SetDouble("JCena", KX_NaN);
  // The missing unit price stops only the price step: the total returns to 1.04, and 40000 remains
  // from the call before.
  UpdateComparableTotal(comparable, false);
  EXPECT_EQ(comparable.GetDouble("KC"), 1.04);
  EXPECT_EQ(comparable.GetDouble("UCena"), 40000);
}

TEST_F(ComparableCoefficientsTest, RefusesAddingAndDeletingPastTheLimits) {
  // The number passed is the count before adding, so 9 still allows the tenth definition and 10
  // refuses the eleventh.
  EXPECT_TRUE(MayAddDefinition(DefinitionMode::Coefficients, 9).allowed);
  const DefinitionVerdict eleventh = MayAddDefinition(DefinitionMode::Coefficients, 10);
  EXPECT_FALSE(eleventh.allowed);
  EXPECT_EQ(std::string(eleventh.message), "Nelze přidat další koeficient. Maximální počet koeficientů je 10."_cp);
  EXPECT_EQ(std::string(MayAddDefinition(DefinitionMode::Factors, 10).message),
            "Nelze přidat další faktor. Maximální počet faktorů je 10."_cp);
  EXPECT_FALSE(MayAddDefinition(DefinitionMode::None, 0).allowed);
  // A refusal may come without a text, so callers have to check the message for null before
  // showing it.
  EXPECT_EQ(MayAddDefinition(DefinitionMode::None, 0).message, nullptr);

  TBankComparison rules = kNoComparisonRules;
  rules.coefficientMode = 1;
  rules.energyCoefficient = 1;
  // The energy coefficient is recognised by its kind, not by its position or name. While the rules
  // ask for it in coefficient mode, it can be neither deleted nor renamed, and the refusal carries
  // no message.
  Element(data, "Koeficienty", 2).SetDword("Typ", kEnergyCoefficient);
  EXPECT_TRUE(MayDeleteDefinition(rules, data, 0).allowed);
  const DefinitionVerdict energy = MayDeleteDefinition(rules, data, 2);
  EXPECT_FALSE(energy.allowed);
  EXPECT_EQ(energy.message, nullptr);
  EXPECT_FALSE(DefinitionNameEditable(rules, data, 2));
  EXPECT_TRUE(DefinitionNameEditable(rules, data, 1));
  // The last remaining definition is refused with a message, although the same position 0 could be
  // deleted from the record with three.
  TKXDataClassObject single(&DC_POROVNAVACI_TRH);
  Append(single, "Koeficienty");
  EXPECT_EQ(std::string(MayDeleteDefinition(rules, single, 0).message),
            "Nelze odstranit poslední koeficient. Alespoň jeden koeficient musí být zadaný."_cp);
  // In factor mode the same energy definition may be deleted although the energy flag is still
  // set, but the name at index 1, editable a moment ago, no longer is.
  rules.coefficientMode = 0;
  rules.factorMode = 1;
  EXPECT_TRUE(MayDeleteDefinition(rules, data, 2).allowed);
  EXPECT_FALSE(DefinitionNameEditable(rules, data, 1));
}

// The other state's comparison comes over whole, but the data stay those of their own state
// and keep their own unit overview.
TEST_F(ComparableCoefficientsTest, TakingTheOtherStateOverKeepsThisStatesTies) {
  TKXDataClassObject current(&DC_POROVNAVACI_TRH);
  current.SetString("Lokalita", "Brno");
  current.SetByte("Typ srovnani", 3);
  TKXDataClassObject overview(&DC_POROVNAVACI_TRH_V);
  data.SetBool("IsFuture", true);
  data.GetDataObject("Prehled jednotek") = &overview;
  // The first argument receives the data and the second supplies it. The supplier has no
  // comparables, so the two from the fixture must disappear, which shows that the list is replaced
  // and not merged.
  TakeOverComparison(data, current);
  EXPECT_EQ(Text(data, "Lokalita"), "Brno");
  EXPECT_EQ(data.GetByte("Typ srovnani"), 3);
  EXPECT_EQ(CountOf(data, "Seznam"), 0);
  EXPECT_TRUE(data.GetBool("IsFuture"));
  // Compares addresses, so a copy of the overview with equal contents would not pass.
  EXPECT_EQ(data.GetDataObject("Prehled jednotek"), &overview);
}

}  // namespace
