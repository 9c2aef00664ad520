/*
 * Checks the rules that offer, refuse and settle the type of the cost assessment and that fill its
 * tables of constructions. The first tests call functions that need only their arguments; the
 * others work on the fixture's document and record and look up lists by name. Construction lines
 * come from a fixed prefill, from the cost method of a valued building, or from an automatic fill
 * that adds the unfinished other structures. The green lines then take prices from the list that
 * belongs to the stored type. Within a test, a call sees the lists left by the one before.
 */
#include "appraisal/sections/cost/ConstructionLines.h"
#include "appraisal/sections/cost/CostAssessmentChoices.h"

#include "CostAssessmentFixture.h"
#include "core/data/KXList.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/common/RecordWalk.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using costtest::CostAssessmentFixture;
using ConstructionCodes = std::vector<std::uint8_t>;

// Comparing vectors also fixes the order in which the types are offered. Types 3 and 5 appear for
// building class 3 alone, and type 1 for group 2 with the other two classes.
TEST(CostAssessmentChoicesTest, TheTypesOfferedFollowTheGroupAndTheBuildingClass) {
  EXPECT_EQ(ConstructionTypeChoices(2, 3), (ConstructionCodes{5, 4, 6, 3}));
  EXPECT_EQ(ConstructionTypeChoices(2, 1), (ConstructionCodes{1, 0, 2, 4, 6}));
  EXPECT_EQ(ConstructionTypeChoices(2, 2), (ConstructionCodes{1, 0, 2, 4, 6}));
  EXPECT_EQ(ConstructionTypeChoices(1, 3), (ConstructionCodes{4, 6, 3, 5}));
  EXPECT_EQ(ConstructionTypeChoices(1, 1), (ConstructionCodes{0, 2, 4, 6}));
  EXPECT_EQ(ConstructionTypeChoices(7, 2), (ConstructionCodes{0, 2, 4, 6}));
}

TEST(CostAssessmentChoicesTest, RefusalsOfTheSimplifiedAndTheAutomaticTypes) {
  // An empty string means the type may be chosen. The checks below change one argument at a time:
  // group 2 or mode 0 is enough to lift the refusal.
  const AnsiString simplified = ConstructionTypeRefusal(1, 1, 2, true);
  EXPECT_EQ(simplified.rfind("Zjednodušená varianta není dostupná pro vypracování odhadů."_cp, 0), 0u);
  EXPECT_EQ(ConstructionTypeRefusal(5, 1, 2, true), simplified);
  EXPECT_EQ(ConstructionTypeRefusal(5, 2, 2, true), "") << "another group";
  EXPECT_EQ(ConstructionTypeRefusal(1, 1, 0, true), "") << "another identification mode";
  EXPECT_EQ(ConstructionTypeRefusal(3, 1, 0, false),
            "Variantu Automaticky z vybavení nelze nastavit, protože není vyplněna Věcná hodnota pro budoucí stav. Po "
            "vyplnění Věcné hodnoty je možné tuto variantu opět zvolit."_cp);
  EXPECT_EQ(ConstructionTypeRefusal(3, 1, 0, true), "");
  // Group 1 with mode 2 refuses types 1 and 5, and a missing future value refuses type 3; type 4
  // passes with both conditions present.
  EXPECT_EQ(ConstructionTypeRefusal(4, 1, 2, false), "");
}

TEST(CostAssessmentChoicesTest, CompletionAndProceedingsDateChecks) {
  EXPECT_EQ(ConstructionCompletionRefusal(100.5), "Hodnota rozestavěnosti může být maximálně 100 %."_cp);
  // The bound is inclusive: 100 passes and 100.5 is refused.
  EXPECT_EQ(ConstructionCompletionRefusal(100), "");
  EXPECT_EQ(ConstructionCompletionRefusal(0), "");

  const TKXDateTime today = Today();
  // The first of January of the next year lies ahead whatever day the test runs, so the check
  // needs no fixed date.
  const std::string nextYear = "1.1." + std::to_string(today.DecodeDate().year + 1);
  EXPECT_EQ(ProceedingsDateRefusal(nextYear), "Chybně zadané datum. Uvedené datum ještě nenastalo!"_cp);
  // Today itself is accepted; the refusal starts with tomorrow.
  EXPECT_EQ(ProceedingsDateRefusal(AnsiString(today.DateToString(edfDot).c_str())), "");
  EXPECT_EQ(ProceedingsDateRefusal("1.1.2001"), "");
  // A date not yet filled in is no error.
  EXPECT_EQ(ProceedingsDateRefusal(""), "");
  EXPECT_NE(ProceedingsDateRefusal("zítra"_cp), "") << "the parser's own reason";
}

// Gives short access to the lists of the assessment and builds equipment lines for the cost method
// of a building.
class CostAssessmentPageRulesTest : public CostAssessmentFixture {
 protected:
  // The name must be that of a list the record has, because the pointer is dereferenced directly.
  TKXList& Lines(const char* list) { return *Assessment().GetList(list); }
  std::string Text(const char* list, std::uint16_t line, const char* item) {
    return RecordAt(Lines(list), line).GetString(item).c_str();
  }
  // In a cost method "Konstrukce" holds the numeric code and the name has its own item. In the
  // assessment's lines "Konstrukce" holds the name and the code is in "Idx", so the two kinds of
  // line cannot be copied item by item.
  static void AddEquipment(TKXDataObject& method, std::uint8_t code, const char* name, const char* description) {
    TKXDataObject& construction = AddLine(method, "Vybaveni");
    construction.SetByte("Konstrukce", code);
    construction.SetString("Název konstrukce"_cp, name);
    construction.SetString("Popis", description);
  }
};

TEST_F(CostAssessmentPageRulesTest, AnUnchosenTypeTakesTheDefaultOfItsGroup) {
  struct Case {
    std::uint16_t group;
    std::uint8_t buildingClass;
    bool internalUser;
    std::uint8_t type;
  };
  // In group 2 the internal user starts with type 1, or 5 for class 3, and other users with 0 or
  // 4. In group 1 even the internal user starts with 0 or 4.
  for (const Case& c : {Case{2, 1, true, 1}, Case{2, 1, false, 0}, Case{2, 3, true, 5}, Case{2, 3, false, 4},
                        Case{1, 3, true, 4}, Case{1, 1, true, 0}, Case{104, 2, false, 0}}) {
    SCOPED_TRACE(testing::Message() << c.group << "/" << int(c.buildingClass) << "/" << c.internalUser);
    // The function stores its choice, so without this reset the second case would find type 1
    // already chosen and return it.
    Assessment().SetByte("Typ konstrukce", 255);
    EXPECT_EQ(SettledConstructionType(Assessment(), c.group, c.buildingClass, c.internalUser), c.type);
    EXPECT_EQ(Assessment().GetByte("Typ konstrukce"), c.type) << "stored";
  }
  Assessment().SetByte("Typ konstrukce", 6);
  EXPECT_EQ(SettledConstructionType(Assessment(), 2, 1, true), 6) << "a chosen type stays";
}

TEST_F(CostAssessmentPageRulesTest, ThePrefillGivesTheUsualConstructionsEveryTime) {
  // This extra line shows that the prefill replaces the list: both runs must end with 27 lines,
  // not 28 and then 55.
  AddConstruction(Assessment(), "Manualni Vybaveni", 1000, 0);
  for (int run = 0; run < 2; ++run) {
    PrefillConstructionLines(Assessment());
    ASSERT_EQ(Lines("Manualni Vybaveni").GetCount(), 27);
  }
  std::vector<std::uint32_t> codes;
  ForEachRecord(&Lines("Manualni Vybaveni"), [&codes](TKXDataObject* line) {
    codes.push_back(line->GetDword("Idx"));
    EXPECT_EQ(line->GetDouble("Cena"), 0);
    EXPECT_EQ(line->GetDouble("Rozestavenost"), 0);
    EXPECT_STREQ(line->GetString("Popis").c_str(), "");
  });
  for (std::uint32_t code = 0, i = 0; code <= 27; ++code) {
    if (code == 11) continue;
    EXPECT_EQ(codes[i++], code);
  }
  EXPECT_EQ(Text("Manualni Vybaveni", 0, "Konstrukce"), "demolice");
  EXPECT_EQ(Text("Manualni Vybaveni", 23, "Konstrukce"), "ost. vnitř.  vybavení (výtahy, VZT a pod.)"_cp)
      << "the line of code 24";
  EXPECT_EQ(Text("Manualni Vybaveni", 26, "Konstrukce"), "uvažovaná rezerva"_cp);
}

TEST_F(CostAssessmentPageRulesTest, TheTransferTakesTheCostMethodOfTheBuildingsState) {
  AddConstruction(Assessment(), "Manualni Vybaveni", 1000, 0);
  // State 3 asks for the future cost method and 2 for the current one. When the method is missing
  // the function returns false and must not have emptied the list.
  EXPECT_FALSE(TransferConstructionLines(*document, Assessment(), 3)) << "no future cost method";
  EXPECT_EQ(Lines("Manualni Vybaveni").GetCount(), 1) << "kept";

  TKXDataObject& current = AddValued("SG_OBJEKTY", 1, 1, 0);
  current.GetList("Vybaveni")->Clear(true);
  AddEquipment(current, 3, "svislé konstrukce"_cp, "cihly");
  TKXDataObject& future = AddValued("SG_OBJEKTY", 1, 1, 0, true);
  future.GetList("Vybaveni")->Clear(true);
  AddEquipment(future, 5, "střecha"_cp, "sedlová"_cp);
  AddEquipment(future, 14, "okna", "plast");

  ASSERT_TRUE(TransferConstructionLines(*document, Assessment(), 3));
  ASSERT_EQ(Lines("Manualni Vybaveni").GetCount(), 2);
  // The code arrives in "Idx" and the name in "Konstrukce", the reverse of their places in the
  // cost method.
  EXPECT_EQ(RecordAt(Lines("Manualni Vybaveni"), 1).GetDword("Idx"), 14u);
  EXPECT_EQ(Text("Manualni Vybaveni", 1, "Konstrukce"), "okna");
  EXPECT_EQ(Text("Manualni Vybaveni", 1, "Popis"), "plast");
  EXPECT_EQ(RecordAt(Lines("Manualni Vybaveni"), 1).GetDouble("Cena"), 0);

  // The current state has one equipment line, so the two future lines must be gone afterwards.
  ASSERT_TRUE(TransferConstructionLines(*document, Assessment(), 2));
  ASSERT_EQ(Lines("Manualni Vybaveni").GetCount(), 1);
  EXPECT_EQ(Text("Manualni Vybaveni", 0, "Popis"), "cihly");
}

TEST_F(CostAssessmentPageRulesTest, AutomaticLinesFollowTheFutureCostMethodAndTheUnfinishedStructures) {
  TKXDataObject& future = AddValued("SG_OBJEKTY", 1, 1, 0, true);
  future.GetList("Vybaveni")->Clear(true);
  AddEquipment(future, 7, "klempířské"_cp, "");
  AddEquipment(future, 9, "fasáda"_cp, "omítka"_cp);
  // The last argument is the completion in per cent. The structures at 40 and 0 are unfinished and
  // join the two constructions, giving four lines; the one at 100 does not.
  AddOtherStructure(Land(), "Ostatni stavby BS", "garáž"_cp, "1", 0, 0, 40);
  AddOtherStructure(Land(), "Ostatni stavby BS", "plot", "2", 0, 0, 100);
  AddOtherStructure(Land(), "Ostatni stavby BS", "kolna", "3", 0, 0, 0);

  FillAutomaticConstructionLines(*document, Assessment());
  TKXList& lines = Lines("Automaticke Vybaveni");
  ASSERT_EQ(lines.GetCount(), 4) << "the finished fence is left out";
  EXPECT_EQ(RecordAt(lines, 1).GetDword("Idx"), 9u);
  EXPECT_EQ(RecordAt(lines, 2).GetDword("Idx"), 10u) << "numbered on from the last construction";
  EXPECT_EQ(Text("Automaticke Vybaveni", 2, "Konstrukce"), "garáž"_cp);
  EXPECT_EQ(RecordAt(lines, 2).GetDouble("Rozestavenost"), 40);
  EXPECT_EQ(RecordAt(lines, 3).GetDword("Idx"), 11u);

  // The function fills an empty list only, so changes made to the lines survive a second call.
  FillAutomaticConstructionLines(*document, Assessment());
  EXPECT_EQ(lines.GetCount(), 4) << "a filled list is kept";

  // The codes 7, 9, 10 and 11 become 1 to 4, following the position in the list.
  RenumberConstructionLines(&lines);
  for (std::uint16_t i = 0; i < lines.GetCount(); ++i) EXPECT_EQ(RecordAt(lines, i).GetDword("Idx"), i + 1u);
}

TEST_F(CostAssessmentPageRulesTest, TheGreenLinesTakeTheirPriceFromTheTypesLines) {
  AddConstruction(Assessment(), "Manualni Vybaveni", 1500.5, 0).SetString("Konstrukce", "okna");
  ASSERT_GE(Lines("Manualni Vybaveni ZH").GetCount(), 2) << "the green constructions of a new assessment";
  struct Case {
    std::uint8_t type;
    const char* list;
  };
  for (const Case& c : {Case{3, "Automaticke Vybaveni"}, Case{4, "Manualni Vybaveni"}, Case{6, "Manualni Vybaveni"},
                        Case{0, nullptr}, Case{5, nullptr}}) {
    Assessment().SetByte("Typ konstrukce", c.type);
    EXPECT_EQ(PriceSourceLines(Assessment()), c.list ? Assessment().GetList(c.list) : nullptr) << int(c.type);
  }
  // Relies on the last round of the loop having left type 5 in the record, so that case has to
  // stay last.
  EXPECT_FALSE(TakeGreenPrice(Assessment(), 1, 0)) << "type 5 has no lines to take from";

  Assessment().SetByte("Typ konstrukce", 4);
  EXPECT_EQ(PriceMenuCaption(RecordAt(Lines("Manualni Vybaveni"), 0)), "okna (1500,5 Kč)"_cp);
  ASSERT_TRUE(TakeGreenPrice(Assessment(), 1, 0));
  EXPECT_EQ(RecordAt(Lines("Manualni Vybaveni ZH"), 1).GetDouble("Cena"), 1500.5);
  EXPECT_EQ(RecordAt(Lines("Manualni Vybaveni ZH"), 0).GetDouble("Cena"), 0);
  EXPECT_FALSE(TakeGreenPrice(Assessment(), Lines("Manualni Vybaveni ZH").GetCount(), 0));
  EXPECT_FALSE(TakeGreenPrice(Assessment(), 0, 1));
}

TEST_F(CostAssessmentPageRulesTest, TheBuildingChoicesListTheValuedBuildingsOfTheState) {
  std::vector<ValuedBuildingChoice> choices = ValuedBuildingChoiceList(*document, 3);
  // Even without buildings there is one entry with id -1, whose text differs from the "Neuvedeno"
  // that closes a filled list.
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].id, -1);
  EXPECT_EQ(choices[0].text, "Ve věcné hodnotě není uvedena žádná stavba"_cp);

  // The accessory building is added before the main one, so the order 2, 7 below comes from the
  // section and not from the order of adding.
  AddValued("SG_PRISLUSENSTVI", 1, 1, 0, true).SetDword("IdxStavbaLV", 7);
  AddValued("SG_OBJEKTY", 1, 1, 0, true).SetDword("IdxStavbaLV", 2);
  AddValued("SG_OBJEKTY", 1, 1, 0, false).SetDword("IdxStavbaLV", 9);
  // Called for its effect alone; the land must not turn up among the choices.
  Land();
  ForEachObject(*document, true, [](TKXObject& object) { object.GetData().SetString("Name", "dům"_cp); });
  // Added after the naming loop and then stripped of its methods, so it exists in the future state
  // but has nothing valued.
  AddValued("SG_OSTATNI", 1, 1, 0, true);
  ForEachObject(*document, true, [](TKXObject& object) {
    if (SectionCodeOf(object) == "SG_OSTATNI") object.Methods().Clear(true);
  });

  choices = ValuedBuildingChoiceList(*document, 3);
  ASSERT_EQ(choices.size(), 3u) << "an object without a method is skipped";
  EXPECT_EQ(choices[0].id, 2) << "main buildings first";
  EXPECT_EQ(choices[1].id, 7);
  EXPECT_EQ(choices[1].text, "dům"_cp);
  EXPECT_EQ(choices[2].id, -1);
  EXPECT_EQ(choices[2].text, "Neuvedeno");

  // The building with id 9 was added without the future flag, so it appears here and was absent
  // from the list above.
  choices = ValuedBuildingChoiceList(*document, 2);
  ASSERT_EQ(choices.size(), 2u) << "the current state";
  EXPECT_EQ(choices[0].id, 9);
}

}  // namespace
