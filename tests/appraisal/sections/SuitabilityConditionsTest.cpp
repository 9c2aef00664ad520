/*
 * Checks the conditions under which a property is suitable as collateral, as the recapitulation
 * keeps them. The tests follow a condition's life: whether its kind has the items it requires, its
 * number in the list, the default texts drawn from title deeds and findings, and the values merged
 * into its wording. Most work on real record classes filled by hand. The last one runs a rich text
 * through the merge and then strips the field marks.
 */
#include "appraisal/sections/recap/SuitabilityConditions.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/text/WPRichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct IsOkCase {
  std::uint32_t kind;
  // Names of the text items that get an "x"; the others keep what a new record holds.
  std::vector<const char*> filled;
  bool ok;
};

TEST(SuitabilityConditionsTest, AConditionIsOkWhenEveryItemItsKindRequiresIsFilled) {
  // Access needs its parcels, legal state and insurance the building details, and own wording its
  // name. Legalisation and utilities each need two items, so one alone fails. A condition without
  // a kind is not ok even with items filled.
  const IsOkCase cases[] = {
      {skAccess, {"Pristupove pozemky"}, true},
      {skAccess, {"Specifikace budovy"}, false},
      {skLegalisation, {"Specifikace budovy"}, false},
      {skLegalisation, {"Specifikace budovy", "Specifikace rozporu"}, true},
      {skLegalState, {"Specifikace budovy"}, true},
      {skInsurance, {}, false},
      {skInsurance, {"Specifikace budovy"}, true},
      {skUtilities, {"Inzenyrske site"}, false},
      {skUtilities, {"Inzenyrske site", "Specifikace budovy"}, true},
      {skOwnWording, {"Specifikace budovy"}, false},
      {skOwnWording, {"Nazev podminky"}, true},
      {kEmptyDword, {"Nazev podminky", "Specifikace budovy"}, false},
  };
  for (const IsOkCase& test : cases) {
    TKXDataClassObject condition(&DC_VHODNOST_ITEM);
    condition.SetDword("Druh podminky", test.kind);
    for (const char* item : test.filled) condition.SetString(item, "x");
    EXPECT_EQ(SuitabilityConditionIsOk(condition), test.ok) << test.kind << " " << test.filled.size();
  }
}

TEST(SuitabilityConditionsTest, RenumberingFollowsThePositions) {
  TKXDataClassObject recapitulation(&DC_REKAPITULACE);
  // Each record is named after its original position, so the test can tell afterwards which ones
  // are left.
  for (int i = 0; i < 3; ++i) AppendListRecord(&recapitulation, "Vhodnost zastavy")->SetString("Nazev podminky", std::to_string(i).c_str());
  TKXList& list = *recapitulation.GetList("Vhodnost zastavy");
  list.Remove(list.GetItem(1));
  RenumberSuitabilityConditions(list);
  ASSERT_EQ(list.GetCount(), 2);
  // Numbers start at 1 while positions start at 0. The record "2" moves to position 1 and gets
  // number 2, keeping its name.
  EXPECT_EQ(recapitulation.GetByte("Vhodnost zastavy.#0.Zastava"), 1);
  EXPECT_EQ(recapitulation.GetByte("Vhodnost zastavy.#1.Zastava"), 2);
  EXPECT_EQ(recapitulation.GetString("Vhodnost zastavy.#1.Nazev podminky"), "2");
}

TEST(SuitabilityConditionsTest, TheDefaultCadastralAreaNamesTheAreaAndItsCodeAfterABlank) {
  TKXDataClassObject deeds(&DC_LISTY_VLASTNICTVI);
  deeds.SetString("KU TXT", "Brno-město"_cp);
  deeds.SetDword("KU code", 610003);
  // The text begins with a blank. Adding a current deed below must not change it.
  EXPECT_EQ(DefaultCadastralArea(&deeds), " Brno-město, kód k.ú. 610003"_cp) << "a chosen area, without a deed";
  AppendListRecord(&deeds, "Listy vlastnictvi");
  EXPECT_EQ(DefaultCadastralArea(&deeds), " Brno-město, kód k.ú. 610003"_cp);
}

TEST(SuitabilityConditionsTest, AnIdentificationStillInThePlaceholderAreaNamesNoPlace) {
  TKXDataClassObject deeds(&DC_LISTY_VLASTNICTVI);
  // A new record already holds an area, so a filled area alone does not prove that somebody chose
  // one.
  EXPECT_EQ(DefaultCadastralArea(&deeds), "") << "the new record's placeholder area (Běchovice) is no chosen place";
  EXPECT_EQ(DefaultCadastralArea(nullptr), "");
  AppendListRecord(&deeds, "Listy vlastnictvi BS");
  // rfind with position 0 tests only the beginning of the text, which leaves the area's code open.
  EXPECT_EQ(DefaultCadastralArea(&deeds).rfind(" Běchovice, kód k.ú. "_cp, 0), 0u) << "a future deed names it";
}

TEST(SuitabilityConditionsTest, AccessParcelsAreListedWithTheKindsPrefix) {
  TKXDataClassObject findings(&DC_NALEZ);
  EXPECT_EQ(AccessParcelsText(&findings, kAccessParcelPrefix), "");
  for (const char* number : {"123", "45/2"})
    AppendListRecord(&findings, "Pristupove pozemky")->SetString("Parcelni cislo", number);
  // The prefix is repeated before each number and the parts are joined by a comma and a blank. The
  // caller picks the prefix, so the same parcels read differently for access and for utilities.
  EXPECT_EQ(AccessParcelsText(&findings, kAccessParcelPrefix), "p.č. 123, p.č. 45/2"_cp);
  EXPECT_EQ(AccessParcelsText(&findings, kUtilityParcelPrefix), "parcela č. 123, parcela č. 45/2"_cp);
  EXPECT_EQ(AccessParcelsText(nullptr, kAccessParcelPrefix), "");
}

// A deed with a building and a parcel added by hand, a parcel in use, a deleted parcel and a
// building that is neither added nor used.
void AddDeed(TKXDataObject& deeds, const char* list, const char* label) {
  TKXDataObject& deed = *AppendListRecord(&deeds, list);
  TKXDataObject& building = *AppendListRecord(&deed, "Stavby");
  building.SetBool("FCAddItem", true);
  building.SetString("PomocnaIdent", (std::string("dům "_cp) + label).c_str());
  // This building has neither mark and must not appear in any of the lines.
  AppendListRecord(&deed, "Stavby")->SetBool("IsUsed", false);
  TKXDataObject& added = *AppendListRecord(&deed, "Pozemky");
  added.SetBool("FCAddItem", true);
  added.SetString("PomocnaIdent", (std::string("zahrada ") + label).c_str());
  TKXDataObject& deleted = *AppendListRecord(&deed, "Pozemky");
  deleted.SetBool("FCAddItem", true);
  // Added and deleted at once: the deletion has to win, or the parcel would be listed.
  deleted.SetBool("FCDelItem", true);
  deleted.SetString("PomocnaIdent", "smazaná"_cp);
}

TEST(SuitabilityConditionsTest, PartialPropertiesComeFromTheFutureDeedsOrElseTheCurrentOnes) {
  TKXDataClassObject deeds(&DC_LISTY_VLASTNICTVI);
  EXPECT_TRUE(PartialPropertyLines(&deeds, skLegalState).empty());
  AddDeed(deeds, "Listy vlastnictvi", "dnes");
  EXPECT_EQ(PartialPropertyLines(&deeds, skLegalState), (std::vector<AnsiString>{"dům dnes"_cp, "p.č. zahrada dnes"_cp}));
  AddDeed(deeds, "Listy vlastnictvi BS", "budoucí"_cp);
  // Once a future deed exists, the current deed's lines are gone altogether; the two are not
  // combined.
  EXPECT_EQ(PartialPropertyLines(&deeds, skLegalState), (std::vector<AnsiString>{"dům budoucí"_cp, "p.č. zahrada budoucí"_cp}));
  // The kind selects what is listed: insurance takes buildings only, utilities parcels only, and
  // legal state both, buildings first. Parcels get the "p.č. " prefix, buildings none.
  EXPECT_EQ(PartialPropertyLines(&deeds, skInsurance), std::vector<AnsiString>{"dům budoucí"_cp});
  EXPECT_EQ(PartialPropertyLines(&deeds, skUtilities), std::vector<AnsiString>{"p.č. zahrada budoucí"_cp});
  EXPECT_TRUE(PartialPropertyLines(nullptr, skLegalState).empty());
}

// The separator is added only when there is text before it, so the first line does not begin with
// a comma.
TEST(SuitabilityConditionsTest, TheBuildingDetailsGrowByCommaSeparatedLines) {
  EXPECT_EQ(AppendedBuildingDetails("", "dům"_cp), "dům"_cp);
  EXPECT_EQ(AppendedBuildingDetails("dům"_cp, "p.č. 12"_cp), "dům, p.č. 12"_cp);
}

TEST(SuitabilityConditionsTest, MergeValuesComeFromTheConditionOrFallBackToTheirDefaults) {
  TKXDataClassObject condition(&DC_VHODNOST_ITEM);
  struct Case {
    const char* field;
    const char* expected;
  };
  // On a new condition most fields fall back to a readable label, often their own name, so that a
  // gap shows in the wording. The persons, the contract date and the two deadline fields fall back
  // to nothing.
  const Case empty[] = {
      {"Katastrální území"_cp, "Identifikace katastrálního území"_cp},
      {"Přístup přes pozemky"_cp, "Přístupové pozemky"_cp},
      {"Specifikace nemovitosti do 6 měsíců"_cp, ""},
      {"Specifikace nemovitosti do 7 měsíců"_cp, ""},
      {"Specifikace nemovitostí"_cp, "Specifikace nemovitostí"_cp},
      {"Specifikace rozporu", "Specifikace rozporu"},
      {"Pojistná částka"_cp, "Pojistná částka"_cp},
      {"Pojistná částka následné"_cp, "Pojistná částka následné"_cp},
      {"Specifikace osoby", ""},
      {"Specifikace osoby následné"_cp, ""},
      {"Datum smlouvy", ""},
      {"Inženýrské sítě"_cp, "Inženýrské sítě"_cp},
  };
  for (const Case& test : empty) {
    // The "?" shows that an empty default is really written, since a value left untouched would
    // fail the comparison.
    AnsiString value = "?";
    EXPECT_TRUE(SuitabilityMergeValue(condition, test.field, value)) << test.field;
    EXPECT_EQ(value, test.expected) << test.field;
  }
  condition.SetString("Katastralni uzemi", " Lhota, kód k.ú. 612345"_cp);
  condition.SetString("Specifikace osoby nasledne", "Jan Novák"_cp);
  condition.SetDouble("Vyse pojistne castky", 1500000);
  // The fraction is there to show rounding: the merged amount is 2 750 000 without decimals.
  condition.SetDouble("Vyse pojistne castky nasledne", 2750000.4);
  // Amounts are grouped with 0xA0, the non-breaking space of CP1250. The literals are split after
  // it because a hex escape goes on through any hex digits that follow, so "\xA0500" would be read
  // as one number.
  const Case filled[] = {
      {"Katastrální území"_cp, " Lhota, kód k.ú. 612345"_cp},
      {"Specifikace osoby následné"_cp, "Jan Novák"_cp},
      {"Pojistná částka"_cp, "1\xA0" "500\xA0" "000"},
      {"Pojistná částka následné"_cp, "2\xA0" "750\xA0" "000"},
  };
  for (const Case& test : filled) {
    AnsiString value;
    EXPECT_TRUE(SuitabilityMergeValue(condition, test.field, value));
    EXPECT_EQ(value, test.expected) << test.field;
  }
  AnsiString value = "beze změny"_cp;
  // An unknown field is reported by false and the value stays as the caller passed it.
  EXPECT_FALSE(SuitabilityMergeValue(condition, "Jiné pole"_cp, value));
  EXPECT_EQ(value, "beze změny"_cp);
}

TEST(SuitabilityConditionsTest, TheFinalWordingKeepsTheMergedValuesWithoutFieldMarks) {
  TWPRichText text;
  // Two merge fields with results of their own: the merge below fills the first, and the second is
  // left alone to show that its existing result survives.
  text.SetRtfText(
      "{\\rtf1\\ansi\\ansicpg1250 Parcely {\\field{\\*\\fldinst MERGEFIELD \"Inzenyrske site\"}{\\fldrslt site}} a "
      "{\\field{\\*\\fldinst MERGEFIELD \"X\"}{\\fldrslt jine}}.\\par}");
  text.FastMergeText([](const AnsiString& name, TWPMMInsertTextContents& contents) {
    // Only this field receives text, so "site" becomes "vodovod" while "jine" stays.
    if (name == "Inzenyrske site") contents.Text = "vodovod";
  });
  // Runs after the merge because it removes the fields and keeps their results as plain text; once
  // they are gone nothing is left to merge into.
  RemoveMergeFieldMarks(text);
  EXPECT_EQ(text.GetPlainText(), "Parcely vodovod a jine.");
  const AnsiString rtf = text.GetRtfText();
  EXPECT_EQ(rtf.find("\\field"), AnsiString::npos);
  // Reading the produced RTF back shows that it is still well formed without the fields and gives
  // the same text.
  TWPRichText again;
  again.SetRtfText(rtf);
  EXPECT_EQ(again.GetPlainText(), "Parcely vodovod a jine.");
}

}  // namespace
