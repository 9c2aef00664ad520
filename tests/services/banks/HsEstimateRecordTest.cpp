/*
 * Checks the record class DC_HS_ODHAD_V in three steps: how it is registered, what a new record
 * holds, and what survives writing and reading back. The suite registers the class once before its
 * first test, and each test builds its own records or only reads the class, so no data passes
 * between tests. The layout test and the round trip meet in one item, Prehled podkladu, which is
 * declared as not stored and therefore comes back empty.
 */
#include "services/banks/hs/HsEstimateRecord.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Adjacent literals are joined before the _cp suffix applies, so the one suffix at the end covers
// the accented names on all the lines. Each continued line must end with a bar, or two names would
// run together.
constexpr const char* kHsEstimateItemNames =
    "Zhotovitel|IsHS|IsPerolka|IsTalvo|IsWSPK|Typ nemovitosti txt|Typ oceneni|Adresa nemovitosti|Stavby|Pozemky|"
    "Katastralni udaje|IsCasti|Casti|Vlastnici S|Vlastnici P|Obj jmeno|Obj adresa|Zhotovitel jmeno|"
    "Zhotovitel adresa|Vystavitel KL|Kraj txt|Okres txt|Obec txt|Ku txt|Kód KU|Mesto6pad|Pocet podlazi|"
    "Čislo odhadce|Rok zhotovení|Číslo odhadu txt|Poloha v obci txt|Vytapeni txt|Technicky stav txt|"
    "Technicky stav J txt|Prukaz txt|Prodejnost txt|SD|ZS|RS|IsByt|IsSimpleByt|IsNebyt|IsRD|IsChata|IsGaraz|"
    "IsBytovyDum|IsKomercni|IsPuda|IsDeveloperskyProjekt|IsStavajiciStav|IsNovostavba|IsRekonstrukce|IsInterni|"
    "IsReviewInterni|IsReviewExterni|IsTableKonstrukce|IsRozpocetPresent|IsSimplePorov|IsBytyExtraTable|BCount|"
    "BPlocha|BBalkon|BSklep|BZahrada|BCelkem|BJC|NCount|NPlocha|NBalkon|NSklep|NZahrada|NCelkem|NJC|GCount|"
    "GPlocha|GCelkem|GJC|Počet stran příloh|Auto podklady|Prehled podkladu"_cp;

class HsEstimateRecordTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterHsEstimateClass(); }
};

TEST_F(HsEstimateRecordTest, TheClassIsRegisteredWithItsEightyItemsOfWhichTheOverviewIsNotStored) {
  // The list above has 80 names and 79 of them are stored; the odd one out is the row ending in
  // false below. Adding an item to the class means changing the list and these counts together.
  const DataClassLayout layout{&DC_HS_ODHAD_V, "DC_HS_ODHAD_V", 0, 80, 79, true, false, kHsEstimateItemNames};
  ExpectDataClassLayouts({&layout, 1});
  const ItemShape shapes[] = {
      {&DC_HS_ODHAD_V, "Zhotovitel", dtDataObject, &DC_ADRESA, true},
      {&DC_HS_ODHAD_V, "Katastralni udaje", dtList, &DC_STRING_LIST, true},
      {&DC_HS_ODHAD_V, "Vlastnici P", dtList, &DC_STRING_LIST, true},
      {&DC_HS_ODHAD_V, "Kód KU"_cp, dtDword, nullptr, true},
      {&DC_HS_ODHAD_V, "Pocet podlazi", dtWord, nullptr, true},
      {&DC_HS_ODHAD_V, "Čislo odhadce"_cp, dtString, nullptr, true},
      {&DC_HS_ODHAD_V, "BCount", dtDword, nullptr, true},
      {&DC_HS_ODHAD_V, "GJC", dtDouble, nullptr, true},
      {&DC_HS_ODHAD_V, "Počet stran příloh"_cp, dtWord, nullptr, true},
      {&DC_HS_ODHAD_V, "Auto podklady", dtBool, nullptr, true},
      {&DC_HS_ODHAD_V, "Prehled podkladu", dtRichText, nullptr, false},
  };
  ExpectItemShapes(shapes);
}

TEST_F(HsEstimateRecordTest, AFreshRecordHasTheAppraiserAndNoAttachmentPagesAndIsOtherwiseEmpty) {
  TKXDataClassObject record(&DC_HS_ODHAD_V);
  ASSERT_NE(record.GetDataObject("Zhotovitel"), nullptr);
  // Both this item and the next are words, yet this one starts at a real 0 while the other starts
  // at the empty value, so the two states must not be mixed up.
  EXPECT_EQ(record.GetWord("Počet stran příloh"_cp), 0);
  EXPECT_EQ(record.GetWord("Pocet podlazi"), kEmptyWord);
  EXPECT_EQ(record.GetDword("Kód KU"_cp), kEmptyDword);
  EXPECT_TRUE(record.GetString("Čislo odhadce"_cp).IsEmpty());
}

TEST_F(HsEstimateRecordTest, TheOverviewIsEmptyAfterTheRecordIsReadBack) {
  TKXDataClassObject record(&DC_HS_ODHAD_V);
  record.SetString("Čislo odhadce"_cp, "4711");
  record.SetWord("Počet stran příloh"_cp, 3);
  // The reference is to the record's own pointer. With a plain copy of the pointer, a storage
  // created on the next line would never reach the record.
  TWPRtfStorage*& overview = record.GetRichText("Prehled podkladu");
  if (!overview) overview = new TWPRtfStorage();
  overview->GetRtfText()->SetRtf("{\\rtf1 Podklady}");
  // Makes sure the text was there before the round trip; otherwise the empty result at the end
  // would prove nothing.
  ASSERT_FALSE(record.GetRichText("Prehled podkladu")->IsEmpty());

  TKXDataClassObject reread(&DC_HS_ODHAD_V);
  RoundTrip(record, reread);
  EXPECT_STREQ(reread.GetString("Čislo odhadce"_cp).c_str(), "4711");
  EXPECT_EQ(reread.GetWord("Počet stran příloh"_cp), 3);
  TWPRtfStorage* readOverview = reread.GetRichText("Prehled podkladu");
  EXPECT_TRUE(!readOverview || readOverview->IsEmpty());
}

}  // namespace
