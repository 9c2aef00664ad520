/*
 * Pins the record classes of the land pricing methods: their items, which of them are stored, the
 * values a new record starts with and what survives writing and reading. One table of layouts
 * drives most of it; the tests walk it either whole or by its order, in which the comparable comes
 * first and each method's data class is followed by its results class. Records are built straight
 * from the class objects, so no pricing code runs here.
 */
#include "appraisal/methods/comparison/AgriculturalLandClasses.h"

#include "appraisal/sections/risks/EasementClasses.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Item names in their order within the class, parted by bars. The methods that share a layout
// share the string, so a change to one of them needs a string of its own.
constexpr const char* kComparisonData = "Srov_pozemky|Pozemky|K_Idx|K_Dbl|K_Str|VPodil|VBremena";
constexpr const char* kIndexYieldData = "Pozemky|K_Idx|K_Dbl|K_Str|VPodil|VBremena";
constexpr const char* kYieldData = "Pozemky|VPodil|VBremena";
constexpr const char* kYieldResults = "Suma_vymer|PCena|Cena";

// Every class is of version 1; the comparison's results are never written.
const DataClassLayout kAgriculturalLandLayouts[] = {
    {&DC_ZS_SROVNAVACI_POZEMEK, "DC_ZS_SROVNAVACI_POZEMEK", 1, 16, 10, true, false,
     "Nazev|PC|KKU|BPEJ|Vymera|CS|K_Idx|K_Dbl|K_Str|JC|K|K_popis|JCS|KA|IP|JCSU"},
    {&DC_ZS_JTCPOROV_POZEMKY, "DC_ZS_JTCPOROV_POZEMKY", 1, 7, 7, true, false, kComparisonData},
    {&DC_ZS_JTCPOROV_POZEMKY_V, "DC_ZS_JTCPOROV_POZEMKY_V", 1, 13, 0, false, false,
     "K|K_popis|Index|Suma_vymer|Suma_zakl_cen|Prum_zakl_cena|Prum_JCSU|Prum_JCO|PCena|Cena|IsVinice|KTrh|UCena"},
    {&DC_ZS_BPEJPOROV_POZEMKY, "DC_ZS_BPEJPOROV_POZEMKY", 1, 7, 7, true, false, kComparisonData},
    {&DC_ZS_BPEJPOROV_POZEMKY_V, "DC_ZS_BPEJPOROV_POZEMKY_V", 1, 12, 12, false, false,
     "K|K_popis|Index|Suma_vymer|Suma_zakl_cen|Prumerna_JCPO|JCO|PCena|Cena|IsVinice|KTrh|UCena"},
    {&DC_ZS_HRRE_POZEMKY, "DC_ZS_HRRE_POZEMKY", 1, 6, 6, true, false, kIndexYieldData},
    {&DC_ZS_HRRE_POZEMKY_V, "DC_ZS_HRRE_POZEMKY_V", 1, 9, 9, false, false,
     "K|K_popis|Index|Suma_vymer|Suma_zakl_cen|Prum_JCP|JCO|PCena|Cena"},
    {&DC_ZS_TRAVA_HRRE_POZEMKY, "DC_ZS_TRAVA_HRRE_POZEMKY", 1, 6, 6, true, false, kIndexYieldData},
    {&DC_ZS_TRAVA_HRRE_POZEMKY_V, "DC_ZS_TRAVA_HRRE_POZEMKY_V", 1, 9, 9, false, false,
     "K|K_popis|Index|Suma_zakl_cen|Prum_JCP|JCO|Suma_vymer|PCena|Cena"},
    {&DC_ZS_VINICE_VYNOS_POZEMKY, "DC_ZS_VINICE_VYNOS_POZEMKY", 1, 3, 3, true, false, kYieldData},
    {&DC_ZS_VINICE_VYNOS_POZEMKY_V, "DC_ZS_VINICE_VYNOS_POZEMKY_V", 1, 5, 5, false, false,
     "Suma_vymer|PCena|Cena|KTrh|UCena"},
    {&DC_ZS_CHMELNICE_POZEMKY, "DC_ZS_CHMELNICE_POZEMKY", 1, 3, 3, true, false, kYieldData},
    {&DC_ZS_CHMELNICE_POZEMKY_V, "DC_ZS_CHMELNICE_POZEMKY_V", 1, 3, 3, false, false, kYieldResults},
    {&DC_ZS_SAD_POZEMKY, "DC_ZS_SAD_POZEMKY", 1, 3, 3, true, false, kYieldData},
    {&DC_ZS_SAD_POZEMKY_V, "DC_ZS_SAD_POZEMKY_V", 1, 3, 3, false, false, kYieldResults},
    {&DC_ZS_LES_POZEMKY, "DC_ZS_LES_POZEMKY", 1, 3, 3, true, false, kYieldData},
    {&DC_ZS_LES_POZEMKY_V, "DC_ZS_LES_POZEMKY_V", 1, 3, 3, false, false, kYieldResults},
    {&DC_ZS_OSTATNI_POZEMKY, "DC_ZS_OSTATNI_POZEMKY", 1, 3, 3, true, false, kYieldData},
    {&DC_ZS_OSTATNI_POZEMKY_V, "DC_ZS_OSTATNI_POZEMKY_V", 1, 3, 3, false, false, kYieldResults},
};

// The two counts of a layout are all items and stored items. The comparable has 16 and 10, and the
// six items marked with a star below, from K to JCSU, are the difference.
TEST(AgriculturalLandClasses, AreRegisteredWithTheirItemsAndRoutines) {
  ExpectDataClassLayouts(kAgriculturalLandLayouts);
  // The item list also pins the element count of the arrays: x7 is one place for each of the seven
  // coefficients.
  EXPECT_EQ(ItemsOf(DC_ZS_JTCPOROV_POZEMKY),
            "Srov_pozemky:21>DC_ZS_SROVNAVACI_POZEMEK|Pozemky:21>DC_LV_POZEMEK|K_Idx:19/2x7|K_Dbl:19/8x7|"
            "K_Str:19/9x7|VPodil:22>DC_VLASTNICKY_PODIL|VBremena:22>DC_VECNA_BREMENA");
  EXPECT_EQ(ItemsOf(DC_ZS_SROVNAVACI_POZEMEK),
            "Nazev:9|PC:9|KKU:4|BPEJ:4|Vymera:8|CS:8|K_Idx:19/2x7|K_Dbl:19/8x7|K_Str:19/9x7|JC:8|K:19/8x7*|"
            "K_popis:19/9x7*|JCS:8*|KA:8*|IP:8*|JCSU:8*");
  EXPECT_EQ(ItemsOf(DC_ZS_LES_POZEMKY),
            "Pozemky:21>DC_LV_POZEMEK|VPodil:22>DC_VLASTNICKY_PODIL|VBremena:22>DC_VECNA_BREMENA");
}

// Joins the seven choices into one string, which works because the expected choices are single
// digits. On the way it checks that a new record has the neutral value 1.0 and an empty reason for
// each coefficient, so a coefficient set by hand starts without effect.
std::string Choices(TKXDataObject& record) {
  std::string choices;
  for (std::uint16_t i = 0; i < kLandCoefficientCount; ++i) {
    choices += std::to_string(record.GetByte("K_Idx.%", i));
    EXPECT_EQ(record.GetDouble("K_Dbl.%", i), 1.0) << i;
    EXPECT_EQ(std::string(record.GetString("K_Str.%", i).c_str()), "") << i;
  }
  return choices;
}

// The digits are choices counted from 1 within each coefficient's own rows. "5111241" therefore
// means the fifth row of the first coefficient, the second of the fifth and the fourth of the
// sixth, with the first row elsewhere.
TEST(AgriculturalLandClasses, TheCoefficientsStartAtTheirMethodsChoices) {
  for (TKXDataClass* dataClass : {&DC_ZS_JTCPOROV_POZEMKY, &DC_ZS_BPEJPOROV_POZEMKY, &DC_ZS_SROVNAVACI_POZEMEK}) {
    TKXDataClassObject record(dataClass);
    EXPECT_EQ(Choices(record), "5111241") << dataClass->GetName();
  }
  for (TKXDataClass* dataClass : {&DC_ZS_HRRE_POZEMKY, &DC_ZS_TRAVA_HRRE_POZEMKY}) {
    TKXDataClassObject record(dataClass);
    EXPECT_EQ(Choices(record), "1111111") << dataClass->GetName();
  }
  TKXDataClassObject comparable(&DC_ZS_SROVNAVACI_POZEMEK);
  EXPECT_EQ(comparable.GetDword("KKU"), 0u);
  EXPECT_EQ(comparable.GetDword("BPEJ"), 0u);
  EXPECT_EQ(comparable.GetDouble("CS"), 0.0);
  EXPECT_EQ(comparable.GetDouble("Vymera"), 0.0);
  // A computed coefficient starts as not-a-number, unlike the entered amounts above, so one that
  // was never computed cannot be taken for a zero.
  EXPECT_TRUE(std::isnan(comparable.GetDouble("K.%", 0)));
}

TEST(AgriculturalLandClasses, EveryMethodsDataHoldsItsShareAndEasements) {
  // Starts at 1 to skip the comparable and steps by 2 to skip the results classes. A row added to
  // the table out of this pairing would make the loop test the wrong classes.
  for (std::size_t i = 1; i < std::size(kAgriculturalLandLayouts); i += 2) {
    SCOPED_TRACE(kAgriculturalLandLayouts[i].name);
    TKXDataClassObject data(kAgriculturalLandLayouts[i].dataClass);
    EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(data.GetDataObject("VPodil"))->GetDataClass(), &DC_VLASTNICKY_PODIL);
    EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(data.GetDataObject("VBremena"))->GetDataClass(), &DC_VECNA_BREMENA);
  }
}

// The setters take the value before the array position, the getters only the position: 255 goes to
// position 6, the last of the seven. That is also the largest value a byte holds, so the choice
// must come back without being narrowed.
TEST(AgriculturalLandClasses, AComparisonIsReadBackWithItsParcelsAndCoefficients) {
  TKXDataClassObject data(&DC_ZS_JTCPOROV_POZEMKY);
  data.SetByte("K_Idx.%", 255, 6);
  data.SetDouble("K_Dbl.%", 1.15, 6);
  data.SetString("K_Str.%", "poptavka", 6);
  TKXDataClassObject& comparable = Append(data, "Srov_pozemky");
  comparable.SetDword("BPEJ", 10100);
  comparable.SetDouble("JCS", 12.5);
  Append(data, "Pozemky").SetDword("Vymera", 5000);
  TKXDataClassObject reread(&DC_ZS_JTCPOROV_POZEMKY);
  RoundTrip(data, reread);
  EXPECT_EQ(reread.GetByte("K_Idx.%", 6), 255);
  EXPECT_EQ(reread.GetDouble("K_Dbl.%", 6), 1.15);
  EXPECT_EQ(std::string(reread.GetString("K_Str.%", 6).c_str()), "poptavka");
  EXPECT_EQ(Element(reread, "Srov_pozemky", 0).GetDword("BPEJ"), 10100u);
  // The 12.5 set above is gone because JCS is not among the comparable's stored items; the reread
  // record keeps its starting 0.
  EXPECT_EQ(Element(reread, "Srov_pozemky", 0).GetDouble("JCS"), 0.0);
  EXPECT_EQ(Element(reread, "Pozemky", 0).GetDword("Vymera"), 5000u);
  // The general storage checks run over the whole table, so a class added there is covered without
  // a test of its own.
  for (const DataClassLayout& layout : kAgriculturalLandLayouts) {
    SCOPED_TRACE(layout.name);
    ExpectNewRecordWritesOnlyStoredItems(*layout.dataClass);
    ExpectNewRecordWrittenAgainByteForByte(*layout.dataClass);
  }
}

}  // namespace
