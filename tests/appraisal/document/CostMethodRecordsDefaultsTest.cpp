/*
 * Checks what a cost record holds right after it is created, before anyone fills it in. A table of
 * data class, item and number covers the plain starting values; separate tests cover texts,
 * sub-records, the first equipment element and the values that depend on the pricing catalogues.
 * Those come from two flags and a query set through free functions and shared by the records, so a
 * test has to set them before it creates a record. The scope tests count the calls of the query to
 * see when its answer is used again.
 */
#include "appraisal/document/cost/CostMethodRecords.h"

#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "CostMethodRecordsFixture.h"
#include "appraisal/document/cost/CostCatalogueServices.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace {

// What the init routines set, and a few items they leave at their types' initial values.
const InitialValue kCostMethodInitialValues[] = {
    {&DC_OPOTREBENI_BASE, "Opotrebeni typ", 0},
    {&DC_OPOTREBENI_BASE, "Opotrebeni met", 2},
    {&DC_OPOTREBENI_BASE, "Stari", kEmptyWord},
    {&DC_OPOTREBENI_BASE, "Priloha opot", kEmptyByte},
    {&DC_OPOTREBENI_BASE, "Opotrebeni", 0},
    {&DC_ANALYTIKA_ITEM, "Opotrebeni met", 9},
    {&DC_ANALYTIKA_ITEM, "Konstrukce", 0},
    {&DC_ANALYTIKA_ITEM, "Index", 0},
    {&DC_ANALYTIKA_ITEM, "Typ", 1},
    {&DC_ANALYTIKA_ITEM, "Podil", 100},
    {&DC_ANALYTIKA_ITEM, "Opot", 0},
    {&DC_ANALYTIKA_ITEM, "Image idx", kEmptyInt8},
    {&DC_OPOTREBENI_ANALYT, "Opotrebeni typ", 0},
    {&DC_OPOTREBENI_ANALYT, "Opotrebeni met", 2},
    {&DC_OPOTREBENI_ANALYT, "Is AMO rozest", 0},
    {&DC_OPOTREBENI_ITEM_V, "Max OP", kEmptyByte},
    {&DC_OPOTREBENI_ITEM_V, "Is linearni", 0},
    {&DC_VLASTNICKY_PODIL, "Is vpodil", 0},
    {&DC_VLASTNICKY_PODIL, "Podil 1", 1},
    {&DC_VLASTNICKY_PODIL, "Podil 2", 1},
    {&DC_VLASTNICKY_PODIL, "Vychozi cena", 0},
    {&DC_JEDNOTKA, "Typ_vymery", 0},
    {&DC_JEDNOTKA, "Typ_vymery_ex", 0},
    {&DC_JEDNOTKA, "Koeficient", 1},
    {&DC_JEDNOTKA, "Plocha Nad", KX_NaN},
    {&DC_JEDNOTKA, "Plocha Pod", KX_NaN},
    {&DC_JEDNOTKA, "Prepoctena_plocha", 0},
    {&DC_MULTI_ITEM, "Status", kEmptyInt8},
    {&DC_PODLAZI, "Typ", 0},
    {&DC_PODLAZI, "Idx", kEmptyByte},
    {&DC_OP, "Typ", 0},
    {&DC_OP, "Pristavba", kEmptyByte},
    {&DC_PLOCHA, "Typ", 0},
    {&DC_PODLAZI_VECNA, "Typ", 0},
    {&DC_VECNA_VYBAVENI_ITEM, "Image idx", -1},
    {&DC_VECNA_VYBAVENI_ITEM, "S1", 0},
    {&DC_VECNA_VYBAVENI_ITEM, "S2", 1},
    {&DC_VECNA_VYBAVENI_ITEM, "S3", 0},
    {&DC_VECNA_VYBAVENI_ITEM, "S4", 0},
    {&DC_VECNA_VYBAVENI_ITEM, "S5", 0},
    {&DC_VECNA_VYBAVENI_ITEM, "Index", 0},
    {&DC_VECNA_VYBAVENI_ITEM, "Podil", 100},
    {&DC_VECNA_VYBAVENI_ITEM, "Podil P", 0},
    {&DC_VECNA_VYBAVENI_ITEM, "Podil S", 100},
    {&DC_VECNA_VYBAVENI_ITEM, "Podil N", 0},
    {&DC_VECNA_VYBAVENI_ITEM, "Podil C", 0},
    {&DC_VECNA_VYBAVENI_ITEM, "Rozestavenost", 100},
    {&DC_VECNA_VYBAVENI_ITEM, "Dokončenost"_cp, 100},
    {&DC_VECNA_VYBAVENI_ITEM, "Bouraci_prace", 0},
    {&DC_VECNA_VYBAVENI_ITEM, "KDR", 1},
    {&DC_VECNA_VYBAVENI_ITEM, "Manual", 0},
    {&DC_VECNA_VYBAVENI_ITEM, "Konstrukce", kEmptyByte},
    {&DC_VECNA_OSTATNI, "Rozestavenost", 100},
    {&DC_VECNA_OSTATNI, "NNTH", 1},
    {&DC_VECNA_OSTATNI, "Opotrebeni", 0},
    {&DC_VECNA_OSTATNI, "StavbaIdx", kEmptyDword},
    {&DC_ENERGETICKY_PRUKAZ, "Celkova dodana energie", KX_NaN},
    {&DC_ENERGETICKY_PRUKAZ, "Energeticky vztazna plocha", KX_NaN},
    {&DC_ENERGETICKY_PRUKAZ, "Merna spotreba energie", KX_NaN},
    {&DC_ENERGETICKY_PRUKAZ, "Primarni energie", KX_NaN},
    {&DC_ENERGETICKY_PRUKAZ, "Vykon zdroju", KX_NaN},
    {&DC_ENERGETICKY_PRUKAZ, "Referencni energie", KX_NaN},
    {&DC_ENERGETICKY_PRUKAZ, "Energeticky prukaz", kEmptyDword},
    {&DC_TECHNICKY_STAV_BUDOVY, "Rekonstrukce", 0},
    {&DC_TECHNICKY_STAV_BUDOVY, "Zatepleni", kEmptyDword},
    {&DC_TECHNICKY_STAV_BUDOVY, "Technicky stav", kEmptyByte},
    {&DC_DATA_ENA, "Solar pro TV", 0},
    {&DC_DATA_ENA, "Klimatizace", 0},
    {&DC_DATA_ENA, "Stinici technika", 0},
    {&DC_DATA_ENA, "Rekuperace", 0},
    {&DC_DATA_ENA, "Pouziti rekuperace", 0},
    {&DC_DATA_ENA, "Fotovoltaika", 0},
    {&DC_DATA_ENA, "Spotrebic nadstandard", 0},
    {&DC_DATA_ENA, "Spotrebic zemni", 0},
    {&DC_DATA_ENA, "Rekuperace pro TUV", 0},
    {&DC_DATA_ENA, "Vyuziti fotovoltaiky", kEmptyDword},
    {&DC_DATA_ENA, "Pocet solaru", kEmptyWord},
    {&DC_VECNA_THU, "Jednotka typ", 2},
    {&DC_VECNA_THU, "Pocet bytovych jednotek RD", 1},
    {&DC_VECNA_THU, "Rekonstrukce J", 0},
    {&DC_VECNA_THU, "DBidx", 0},
    {&DC_VECNA_THU, "ursJKSOidx", 0},
    {&DC_VECNA_THU, "Typ", 10},
    {&DC_VECNA_THU, "Typ stavby", 255},
    {&DC_VECNA_THU, "Typ podily", 0},
    {&DC_VECNA_THU, "Typ_vypoctuBD", 0},
    {&DC_VECNA_THU, "Druh stavby", 0},
    {&DC_VECNA_THU, "SelTyp txt", 0},
    {&DC_VECNA_THU, "Srazka ztracene naklady", 20},
    {&DC_VECNA_THU, "Konstrukce", 0},
    {&DC_VECNA_THU, "Strecha", 0},
    {&DC_VECNA_THU, "Podkrovi", 0},
    {&DC_VECNA_THU, "IngTyp", 0},
    {&DC_VECNA_THU, "IngObjekt", 0},
    {&DC_VECNA_THU, "IngKonstrukce", 0},
    {&DC_VECNA_THU, "IsRozestavenostManualne", 0},
    {&DC_VECNA_THU, "IsBouraniManual", 0},
    {&DC_VECNA_THU, "IsCelkoveNakladyManual", 0},
    {&DC_VECNA_THU, "Doplnkovy zdroj vytapeni", 0},
    {&DC_VECNA_THU, "IsGaraz", kEmptyByte},
    {&DC_VECNA_THU, "Pocet NP", kEmptyWord},
    {&DC_VECNA_THU, "IngHloubka", 0},
    {&DC_VECNA_THU_V, "PP", KX_NaN},
    {&DC_VECNA_THU_V, "ZP", KX_NaN},
    {&DC_VECNA_THU_V, "OBP", KX_NaN},
    {&DC_VECNA_THU_V, "RCS", KX_NaN},
    {&DC_VECNA_THU_V, "RCB", KX_NaN},
    {&DC_VECNA_THU_V, "JCena", KX_NaN},
    {&DC_VECNA_THU_V, "JCS", KX_NaN},
    {&DC_VECNA_THU_V, "Rozestavenost", KX_NaN},
    {&DC_VECNA_THU_V, "Opotrebeni", KX_NaN},
    {&DC_VECNA_THU_V, "VHS", KX_NaN},
    {&DC_VECNA_THU_V, "VHB", KX_NaN},
    {&DC_VECNA_THU_V, "RCO", KX_NaN},
    {&DC_VECNA_THU_V, "VHO", KX_NaN},
    {&DC_VECNA_THU_V, "PP obytna", KX_NaN},
    {&DC_VECNA_THU_V, "PP nebytova", KX_NaN},
    {&DC_VECNA_THU_V, "Pozemek", KX_NaN},
    {&DC_VECNA_THU_V, "Celkove_naklady", KX_NaN},
    {&DC_VECNA_THU_V, "Bourani", KX_NaN},
    {&DC_VECNA_THU_V, "ZPVP", 0},
    {&DC_VECNA_THU_V, "RCOB", 0},
    {&DC_VECNA_THU_V, "SPodil 1", 1},
    {&DC_VECNA_THU_V, "SPodil 2", 1},
    {&DC_VECNA_THU_V, "Garaz", kEmptyDword},
    {&DC_VECNA_THU_V, "GarazNula", 0},
    {&DC_VECNA_THU_V, "Stari", kEmptyWord},
};

class CostMethodDefaultsTest : public CostMethodRecordsTest {
 protected:
  // The flags and the query outlive a single test, so both are put back here. The tests that
  // expect no catalogue depend on it, and a query left behind would still refer to the local
  // counter of a test that has ended.
  void TearDown() override {
    RecordPricingCatalogues(false, false);
    SetRtsStartingPositionQuery(nullptr);
  }
};

// The table gives one number for items of different types, so a flag appears as 0 or 1. Items not
// filled in carry the empty marker of their width, or KX_NaN for amounts, which a plain comparison
// cannot check because NaN is not equal even to itself.
TEST_F(CostMethodDefaultsTest, NewRecordsStartWithTheirInitialValues) { ExpectInitialValues(kCostMethodInitialValues); }

TEST_F(CostMethodDefaultsTest, NewRecordsStartWithTheirTexts) {
  TKXDataClassObject unit(&DC_JEDNOTKA);
  EXPECT_STREQ(unit.GetString("Typ_vymery_txt").c_str(), "byt");
  EXPECT_STREQ(unit.GetString("Nazev").c_str(), "");
  TKXDataClassObject state(&DC_TECHNICKY_STAV_BUDOVY);
  EXPECT_STREQ(state.GetString("Datum dokonceni").c_str(), "");
  TKXDataClassObject building(&DC_VECNA_THU);
  EXPECT_STREQ(building.GetString("Jednotka").c_str(), "m3");
}

TEST_F(CostMethodDefaultsTest, NewBuildingHasItsFourSubRecordsAndNoUnitOverview) {
  TKXDataClassObject building(&DC_VECNA_THU);
  const std::pair<const char*, TKXDataClass*> subRecords[] = {
      {"Opotrebeni", &DC_OPOTREBENI_ANALYT},
      {"PENB", &DC_ENERGETICKY_PRUKAZ},
      {"TechnickyStav", &DC_TECHNICKY_STAV_BUDOVY},
      {"DataENA", &DC_DATA_ENA},
  };
  for (const auto& [item, dataClass] : subRecords) {
    SCOPED_TRACE(item);
    // The cast also fails on a null pointer, so the assertion covers both a sub-record that was
    // not created and one of another type. It has to stop the test, as the next line uses the
    // pointer.
    auto* record = dynamic_cast<TKXDataClassObject*>(building.GetDataObject(item));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetDataClass(), dataClass);
  }
  // The sub-records went through their own init routines.
  EXPECT_EQ(building.GetByte("Opotrebeni.Opotrebeni met"), 2);
  EXPECT_TRUE(std::isnan(building.GetDouble("PENB.Primarni energie")));
  EXPECT_EQ(building.GetDword("DataENA.Klimatizace"), 0u);
  EXPECT_EQ(building.GetDataObject("Prehled jednotek"), nullptr);
  // Vybaveni is left out of these lists because a new building already has one element in it,
  // which the next test looks at.
  for (const char* list : {"Podlazi", "OP", "Vymera list", "Jednotky", "Skladba", "Ostatni stavby", "Urs_objekty"})
    EXPECT_EQ(building.GetList(list)->GetCount(), 0) << list;
}

TEST_F(CostMethodDefaultsTest, NewBuildingHasOneElementThatSaysTheConstructionIsNotSet) {
  TKXDataClassObject building(&DC_VECNA_THU);
  // The count is asserted first because the element at index 0 is used below. Its construction of
  // 255 and its name mark it as a placeholder, while a share of 100 makes it the whole building
  // for the time being.
  ASSERT_EQ(building.GetList("Vybaveni")->GetCount(), 1);
  TKXDataClassObject& element = Element(building, "Vybaveni", 0);
  EXPECT_EQ(element.GetDataClass(), &DC_VECNA_VYBAVENI_ITEM);
  EXPECT_EQ(element.GetByte("Konstrukce"), 255);
  EXPECT_EQ(element.GetByte("Index"), 0);
  EXPECT_EQ(element.GetDouble("ZP"), 100.0);
  EXPECT_STREQ(element.GetString("Název konstrukce"_cp).c_str(), "Konstrukce nenastaveny");
  // The rest is a new element's.
  EXPECT_TRUE(element.GetBool("S2"));
  EXPECT_EQ(element.GetByte("Podil"), 100);
}

struct PricingCase {
  bool rts;
  bool urs;
  std::uint8_t zpusob;
};

TEST_F(CostMethodDefaultsTest, NewBuildingIsPricedByTheFirstCatalogueAvailable) {
  // The pricing way is 0 with RTS, 1 with URS alone and 2 with neither. The row with both flags
  // set shows that RTS goes first.
  const PricingCase cases[] = {
      {false, false, 2},
      {false, true, 1},
      {true, false, 0},
      {true, true, 0},
  };
  for (const PricingCase& pricing : cases) {
    SCOPED_TRACE(testing::Message() << "RTS " << pricing.rts << ", URS " << pricing.urs);
    // The flags have to be recorded before the building is created, because its init routine reads
    // them; a building that already exists is not looked at again here.
    RecordPricingCatalogues(pricing.rts, pricing.urs);
    TKXDataClassObject building(&DC_VECNA_THU);
    EXPECT_EQ(building.GetByte("Zpusob"), pricing.zpusob);
  }
}

TEST_F(CostMethodDefaultsTest, WithoutTheRtsCatalogueThePositionAndColumnStayEmpty) {
  TKXDataClassObject unregistered(&DC_VECNA_THU);
  EXPECT_EQ(unregistered.GetDword("rtsJKSOidx"), kEmptyDword);
  EXPECT_EQ(unregistered.GetByte("KMCHidx"), kEmptyByte);

  // A query that is registered but finds no position must lead to the same empty items as no query
  // at all, so the two cases are checked one after the other.
  SetRtsStartingPositionQuery([] { return std::optional<RtsStartingPosition>(); });
  TKXDataClassObject missing(&DC_VECNA_THU);
  EXPECT_EQ(missing.GetDword("rtsJKSOidx"), kEmptyDword);
  EXPECT_EQ(missing.GetByte("KMCHidx"), kEmptyByte);
}

TEST_F(CostMethodDefaultsTest, WithTheRtsCatalogueNewBuildingStartsAtItsLastAscendingPosition) {
  int asked = 0;
  // The counter shows that creating one building asks the query once, although two items are
  // filled from the answer: 417 goes to the position and 3 to the column. The URS position does
  // not come from it and starts at 0.
  SetRtsStartingPositionQuery([&asked] {
    ++asked;
    return std::optional<RtsStartingPosition>(RtsStartingPosition{417, 3});
  });
  TKXDataClassObject building(&DC_VECNA_THU);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(building.GetDword("rtsJKSOidx"), 417u);
  EXPECT_EQ(building.GetByte("KMCHidx"), 3);
  EXPECT_EQ(building.GetDword("ursJKSOidx"), 0u);
}

// Within a scope the catalogue is asked once, for the first record, whether or not it
// answered; outside, and in a later scope, it is asked again.
TEST_F(CostMethodDefaultsTest, WithinAScopeTheCatalogueIsAskedForTheFirstRecordOnly) {
  for (const bool present : {true, false}) {
    SCOPED_TRACE(present ? "catalogue present" : "catalogue missing");
    int asked = 0;
    SetRtsStartingPositionQuery([&asked, present] {
      ++asked;
      // The counter is raised before the answer is built, so the position tells which call it came
      // from: 418 from the first, 419 from the second and 420 from the third.
      return present ? std::optional<RtsStartingPosition>(RtsStartingPosition{417u + asked, 3})
                     : std::optional<RtsStartingPosition>();
    });
    const std::uint32_t expected = present ? 418u : kEmptyDword;
    {
      // The scope has to be a named object, since its effect ends with its lifetime. The three
      // records below share one call, also when the answer was that there is no position.
      const RtsStartingPositionAskedOnce scope;
      for (int i = 0; i < 3; ++i) EXPECT_EQ(TKXDataClassObject(&DC_VECNA_THU).GetDword("rtsJKSOidx"), expected);
      EXPECT_EQ(asked, 1);
      {
        // An inner scope starts without an answer and asks once for itself, so its two queries
        // raise the counter from 1 to 2 and not to 3.
        const RtsStartingPositionAskedOnce inner;
        QueryRtsStartingPosition();
        QueryRtsStartingPosition();
        EXPECT_EQ(asked, 2);
      }
      // After the inner scope has ended, the outer one uses its own first answer again: the
      // position is 418, not 419, and the counter stays at 2.
      EXPECT_EQ(TKXDataClassObject(&DC_VECNA_THU).GetDword("rtsJKSOidx"), expected);
      EXPECT_EQ(asked, 2);
    }
    // With no scope left the query is asked anew, which makes the third call and the position 420.
    TKXDataClassObject after(&DC_VECNA_THU);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(after.GetDword("rtsJKSOidx"), present ? 420u : kEmptyDword);
  }
}

TEST_F(CostMethodDefaultsTest, CatalogueFlagsAreFalseUntilRecorded) {
  // This relies on TearDown having put back what earlier tests recorded. Without a registered
  // query the position is an empty optional, so a caller may ask at any time.
  EXPECT_FALSE(IsRtsPricingAvailable());
  EXPECT_FALSE(IsUrsPricingAvailable());
  EXPECT_FALSE(QueryRtsStartingPosition().has_value());
  RecordPricingCatalogues(true, false);
  EXPECT_TRUE(IsRtsPricingAvailable());
  EXPECT_FALSE(IsUrsPricingAvailable());
}

}  // namespace
