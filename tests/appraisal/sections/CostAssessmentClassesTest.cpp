/*
 * Pins the three record classes behind the cost assessment: their items, types, starting values
 * and what survives writing and reading. The tables hold what is expected and shared helpers
 * compare them with the registered classes, while the last two tests also fill and read real
 * records. A change to a class's items therefore needs the same change in the tables.
 */
#include "appraisal/sections/CostAssessmentClasses.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The joined names add up to the first count, 6, 1 and 58, so a new item changes both. For
// DC_POSOUZENI_NAKLADU the second count is seven lower; some of its flags, such as IsSvepomoc, are
// not read back after a record is written.
const DataClassLayout kCostAssessmentLayouts[] = {
    {&DC_POSOUZENI_NAKLADU_ITEM, "DC_POSOUZENI_NAKLADU_ITEM", 0, 6, 6, true, false,
     "Idx|Konstrukce|Popis|Cena|CenaBezDPH|Rozestavenost"},
    {&DC_OBJEKTY_REF, "DC_OBJEKTY_REF", 0, 1, 1, false, false, "StavbaLVIndex"},
    {&DC_POSOUZENI_NAKLADU, "DC_POSOUZENI_NAKLADU", 0, 58, 51, true, false,
     "IsInitialized|Typ konstrukce|Typ bourani|Manualni Vybaveni|Automaticke Vybaveni|IsHypotekaProBudoucnost|"
     "IsPosouzeniText5Vet|Manualni Vybaveni ZH|IsZelenejsiHypo|IsStanovitNaklady|IsStanovitCelkoveNaklady|"
     "IsNakladyManual|IsAllowedRozestavenost|Cena bourani klienta|Cena bourani klienta bez DPH|CN klienta|"
     "CN klienta ZH|CN klienta bez DPH|NR klienta|CN odhadce|NR odhadce|Stanovena mira|CN mira|NR mira|"
     "CN doporucene|NR doporucene|Cena bourani|Naklady stavba|Naklady ostatni|Rozestavenost stavba|"
     "Rozestavenost ostatni|Celkova rozestavenost|Celkova cena|IsRozpocet|Rozpocet|IsDoporuceneManual|"
     "ZpusobProvedeni|ZpusobStanoveni|RelevantnostRozpoctu|IsRelevantnostRozpoctuManual|StavebniRad|"
     "ZpusobProvedeni txt|RelevantnostRozpoctu txt|StavebniRad txt|Zduvodneni|Stanovisko|"
     "StavebniPovoleniPredlozeno|DatumZahajeniRizeni|VelkaRenovace|StavbyVRekonstrukci|IsManualniVybaveni|"
     "IsAutomatickeVybaveni|IsSimple|IsSvepomoc|IsCelkoveNaklady|IsZahajeniRizeni|SazbaDPH|IsManualniBezDPH"},
};

TEST(CostAssessmentClasses, AreRegisteredWithTheirItemsAndRoutines) {
  ExpectDataClassLayouts(kCostAssessmentLayouts);
  const ItemDescription descriptions[] = {
      {&DC_POSOUZENI_NAKLADU_ITEM, "Idx", nullptr},
      {&DC_POSOUZENI_NAKLADU_ITEM, "Konstrukce", "Název konstrukce"_cp},
      {&DC_POSOUZENI_NAKLADU_ITEM, "CenaBezDPH", "Cena konstrukce bez DPH"},
      {&DC_POSOUZENI_NAKLADU_ITEM, "Rozestavenost", "Rozestavenost"},
      {&DC_POSOUZENI_NAKLADU, "Typ konstrukce", nullptr},
  };
  ExpectItemDescriptions(descriptions);
  // A list's row names the class of its elements; the other rows carry nullptr there.
  const ItemShape shapes[] = {
      {&DC_POSOUZENI_NAKLADU, "Typ bourani", dtByte, nullptr, true},
      {&DC_POSOUZENI_NAKLADU, "Automaticke Vybaveni", dtList, &DC_POSOUZENI_NAKLADU_ITEM, true},
      {&DC_POSOUZENI_NAKLADU, "StavbyVRekonstrukci", dtList, &DC_OBJEKTY_REF, true},
      {&DC_POSOUZENI_NAKLADU, "StavebniRad", dtDword, nullptr, true},
      {&DC_POSOUZENI_NAKLADU, "Stanovisko", dtRichText, nullptr, true},
      {&DC_POSOUZENI_NAKLADU, "IsZahajeniRizeni", dtBool, nullptr, false},
      {&DC_POSOUZENI_NAKLADU, "SazbaDPH", dtDouble, nullptr, true},
      {&DC_POSOUZENI_NAKLADU, "IsManualniBezDPH", dtBool, nullptr, false},
      {&DC_OBJEKTY_REF, "StavbaLVIndex", dtDword, nullptr, true},
  };
  ExpectItemShapes(shapes);
}

// An unchosen value is the largest its type holds, 255 for the byte Typ konstrukce and 0xFFFFFFFF
// for the double words, which leaves 0 free as a real choice or index. Typ bourani is a byte too
// but starts at 0.
const InitialValue kCostAssessmentInitialValues[] = {
    {&DC_POSOUZENI_NAKLADU, "IsInitialized", 0},        {&DC_POSOUZENI_NAKLADU, "Typ konstrukce", 255},
    {&DC_POSOUZENI_NAKLADU, "Typ bourani", 0},          {&DC_POSOUZENI_NAKLADU, "IsStanovitCelkoveNaklady", 0},
    {&DC_POSOUZENI_NAKLADU, "IsStanovitNaklady", 1},    {&DC_POSOUZENI_NAKLADU, "IsNakladyManual", 1},
    {&DC_POSOUZENI_NAKLADU, "CN klienta", 0.0},         {&DC_POSOUZENI_NAKLADU, "StavebniRad", 0xFFFFFFFFu},
    {&DC_POSOUZENI_NAKLADU_ITEM, "Rozestavenost", 0.0}, {&DC_POSOUZENI_NAKLADU_ITEM, "Idx", 0xFFFFFFFFu},
    {&DC_OBJEKTY_REF, "StavbaLVIndex", 0xFFFFFFFFu},
};

// The ten lines come with the new record, without a call here that adds them, and stand in
// Manualni Vybaveni ZH; Manualni Vybaveni starts empty.
TEST(CostAssessmentClasses, ANewAssessmentStartsUnchosenWithTheTenGreenConstructions) {
  ExpectInitialValues(kCostAssessmentInitialValues);
  TKXDataClassObject assessment(&DC_POSOUZENI_NAKLADU);
  std::vector<std::string> green;
  for (std::uint16_t i = 0; i < assessment.GetList("Manualni Vybaveni ZH")->GetCount(); ++i) {
    TKXDataClassObject& line = Element(assessment, "Manualni Vybaveni ZH", i);
    EXPECT_EQ(line.GetDataClass(), &DC_POSOUZENI_NAKLADU_ITEM);
    EXPECT_EQ(line.GetDouble("Rozestavenost"), 0.0);
    green.emplace_back(line.GetString("Konstrukce").c_str());
  }
  // Order and spelling are compared byte for byte as CP1250 text, so a rewording in the class must
  // be repeated here.
  const std::vector<std::string> expected = {
      "Tepelné čerpadlo"_cp,
      "Fotovoltaika včetně baterie"_cp,
      "Zateplení budovy"_cp,
      "Výměna vytápění a příprava TUV"_cp,
      "Dobíjecí stanice pro eletromobily"_cp,
      "Stínící technika"_cp,
      "Zelená střecha"_cp,
      "Rekuperace (řízené větrání)"_cp,
      "Úspora vody"_cp,
      "Výměna stávajících oken a vnějších dveří za nová energeticky účinná"_cp,
  };
  EXPECT_EQ(green, expected);
  EXPECT_EQ(assessment.GetList("Manualni Vybaveni")->GetCount(), 0);
}

TEST(CostAssessmentClasses, AnAssessmentIsReadBackWithoutItsComputedFlags) {
  TKXDataClassObject assessment(&DC_POSOUZENI_NAKLADU);
  assessment.SetByte("Typ konstrukce", 4);
  // Set to true to show that it is lost: the reread record has false, so code that loads an
  // assessment must work the flag out again.
  assessment.SetBool("IsSvepomoc", true);
  Append(assessment, "Manualni Vybaveni").SetDouble("Cena", 350000.0);
  Append(assessment, "StavbyVRekonstrukci").SetDword("StavbaLVIndex", 2);
  TKXDataClassObject reread(&DC_POSOUZENI_NAKLADU);
  RoundTrip(assessment, reread);
  EXPECT_EQ(reread.GetByte("Typ konstrukce"), 4);
  EXPECT_FALSE(reread.GetBool("IsSvepomoc"));
  EXPECT_EQ(Element(reread, "Manualni Vybaveni", 0).GetDouble("Cena"), 350000.0);
  EXPECT_EQ(Element(reread, "StavbyVRekonstrukci", 0).GetDword("StavbaLVIndex"), 2u);
  // The green constructions are read from the file, not appended to the defaults again.
  EXPECT_EQ(reread.GetList("Manualni Vybaveni ZH")->GetCount(), 10);
  // The loop takes in the item and reference classes too, each as a new record with its initial
  // values.
  for (const DataClassLayout& layout : kCostAssessmentLayouts)
    ExpectNewRecordWrittenAgainByteForByte(*layout.dataClass);
}

}  // namespace
