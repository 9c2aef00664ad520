/*
 * Fills the assessment's two line lists and serves prices and building choices from them.
 * "Manualni Vybaveni" is emptied and refilled from a fixed table or from the cost method's
 * equipment; "Automaticke Vybaveni" is filled once, from the equipment and then the unfinished
 * other structures. All these lines are built in one place, with price 0 until a price is entered.
 * Which of the two lists supplies the green prices depends on the current "Typ konstrukce", so a
 * line position is only meaningful for that type.
 */
#include "appraisal/sections/cost/ConstructionLines.h"

#include "appraisal/sections/cost/CostAssessmentSteps.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/common/RecordWalk.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

namespace {

struct PrefilledConstruction {
  // A code, not a position: "schody" is the twelfth entry and has code 12, while "vnitřní obklady"
  // is the eleventh and has code 10.
  std::uint32_t idx;
  const char* name;
};

// Code 11 is not used.
const PrefilledConstruction kPrefilledConstructions[] = {
    {0, "demolice"},
    {1, "napojení na inženýrské sítě"_cp},
    {2, "základy a zemní práce"_cp},
    {3, "svislé konstrukce"_cp},
    {4, "vodorovné konstrukce, stropy"_cp},
    {5, "konstrukce střechy"_cp},
    {6, "krytina střech"_cp},
    {7, "klempířské konstrukce"_cp},
    {8, "úpravy vnitřních povrchů"_cp},
    {9, "úpravy vnějších povrchů"_cp},
    {10, "vnitřní obklady"_cp},
    {12, "schody"},
    {13, "dveře a vrata"_cp},
    {14, "okna"},
    {15, "povrch podlah"},
    {16, "vytápění"_cp},
    {17, "elektroinstalace vč. bleskosvodu"_cp},
    {18, "vnitřní vodovod"_cp},
    {19, "vnitřní kanalizace"_cp},
    {20, "vnitřní plynovod"_cp},
    {21, "ohřev teplé vody"_cp},
    {22, "vybavení kuchyně"_cp},
    {23, "vnitřní hygienická zařízení vč. WC"_cp},
    {24, "ost. vnitř.  vybavení (výtahy, VZT a pod.)"_cp},
    {25, "ostatní stavby"_cp},
    {26, "jiná položka"_cp},
    {27, "uvažovaná rezerva"_cp},
};

constexpr std::int32_t kLinesNoBuilding = -1;

TKXDataObject& AppendConstructionLine(TKXDataObject& assessment, const char* list, std::uint32_t idx,
                                      const TKXString& name, const TKXString& description, double completion) {
  // The new record is dereferenced at once, so the list named here must exist in the assessment.
  TKXDataObject& line = *AppendListRecord(&assessment, list);
  line.SetDword("Idx", idx);
  line.SetString("Konstrukce", name);
  line.SetString("Popis", description);
  line.SetDouble("Cena", 0);
  line.SetDouble("Rozestavenost", completion);
  return line;
}

// One line per construction of the cost method's equipment; answers the last code taken.
std::uint32_t AppendMethodConstructions(TKXDataObject& assessment, const char* list, TKXDataObject& method,
                                        std::uint32_t idx) {
  // The lambda captures idx by reference, so the last construction's code survives the walk. An
  // equipment list without lines gives back the idx passed in, which lets the caller go on
  // counting from there.
  ForEachRecord(method.GetList("Vybaveni"), [&](TKXDataObject* construction) {
    idx = construction->GetByte("Konstrukce");
    AppendConstructionLine(assessment, list, idx, construction->GetString("Název konstrukce"_cp),
                           construction->GetString("Popis"), 0);
  });
  return idx;
}

void EmptyList(TKXDataObject& assessment, const char* list) {
  if (TKXList* lines = assessment.GetList(list)) lines->Clear(true);
}

}  // namespace

void PrefillConstructionLines(TKXDataObject& assessment) {
  EmptyList(assessment, "Manualni Vybaveni");
  for (const PrefilledConstruction& construction : kPrefilledConstructions)
    AppendConstructionLine(assessment, "Manualni Vybaveni", construction.idx, construction.name, "", 0);
}

bool TransferConstructionLines(TKXReview& review, TKXDataObject& assessment, std::uint8_t buildingClass) {
  TKXDataObject* method = review.FindMethodData("SG_OBJEKTY", buildingClass == kCostReconstruction);
  // This return must stay ahead of EmptyList, or a missing cost method would cost the user the
  // lines already entered.
  if (!method) return false;
  EmptyList(assessment, "Manualni Vybaveni");
  AppendMethodConstructions(assessment, "Manualni Vybaveni", *method, 0);
  return true;
}

void FillAutomaticConstructionLines(TKXReview& review, TKXDataObject& assessment) {
  TKXList* lines = assessment.GetList("Automaticke Vybaveni");
  // Lines already present, with any prices typed into them, are left alone. To refill from a
  // changed valuation, the list has to be emptied first.
  if (lines && lines->GetCount() != 0) return;
  std::uint32_t idx = 0;
  if (TKXDataObject* method = review.FindMethodData("SG_OBJEKTY", true))
    idx = AppendMethodConstructions(assessment, "Automaticke Vybaveni", *method, idx);
  // The land method is looked up with false even though the equipment above comes from the future
  // state: the reconstruction's structures sit in a list of their own in the same method.
  TKXDataObject* land = review.FindMethodData("SG_POZEMKY", false);
  if (!land) return;
  ForEachRecord(land->GetList("Ostatni stavby BS"), [&](TKXDataObject* structure) {
    const double completion = structure->GetDouble("Rozestavenost");
    if (completion == 100) return;
    idx += 1;
    AppendConstructionLine(assessment, "Automaticke Vybaveni", idx, structure->GetString("Nazev"),
                           structure->GetString("Popis"), completion);
  });
}

void RenumberConstructionLines(TKXList* lines) {
  std::uint32_t idx = 0;
  // This overwrites the construction codes. On an untouched template, codes 0 to 10 become 1 to
  // 11, while 12 to 27 stay as they are because the gap at 11 closes.
  ForEachRecord(lines, [&idx](TKXDataObject* line) { line->SetDword("Idx", ++idx); });
}

TKXList* PriceSourceLines(TKXDataObject& assessment) {
  switch (assessment.GetByte("Typ konstrukce")) {
    case 3: return assessment.GetList("Automaticke Vybaveni");
    case 4:
    case 6: return assessment.GetList("Manualni Vybaveni");
    default: return nullptr;
  }
}

AnsiString PriceMenuCaption(TKXDataObject& line) {
  return AnsiString(line.GetString("Konstrukce").c_str()) + " (" + FloatToStr(line.GetDouble("Cena")) + " Kč)"_cp;
}

bool TakeGreenPrice(TKXDataObject& assessment, std::uint16_t greenLine, std::uint16_t sourceLine) {
  TKXList* source = PriceSourceLines(assessment);
  TKXList* green = assessment.GetList("Manualni Vybaveni ZH");
  // Both positions count from 0. A type without source lines ends here too, since PriceSourceLines
  // answers null for it.
  if (!source || !green || sourceLine >= source->GetCount() || greenLine >= green->GetCount()) return false;
  // Only the price is copied. "CN klienta ZH" and "IsZelenejsiHypo" follow at the next
  // calculation.
  RecordAt(*green, greenLine).SetDouble("Cena", RecordAt(*source, sourceLine).GetDouble("Cena"));
  return true;
}

std::vector<ValuedBuildingChoice> ValuedBuildingChoiceList(TKXReview& review, std::uint8_t buildingClass) {
  std::vector<ValuedBuildingChoice> choices;
  // The objects are walked once per section, which groups the choices by section and keeps the
  // walk's order within each.
  for (const char* section : {"SG_OBJEKTY", "SG_OSTATNI", "SG_PRISLUSENSTVI"}) {
    ForEachObject(review, buildingClass == kCostReconstruction, [&](TKXObject& object) {
      if (SectionCodeOf(object) != section) return;
      TKXMethod* method = object.GetMethod(0);
      if (!method) return;
      choices.push_back({std::int32_t(method->GetData().GetDword("IdxStavbaLV")),
                         object.GetData().GetString("Name").c_str()});
    });
  }
  // The text is chosen before the entry is added, so empty() still tells whether a building was
  // found.
  choices.push_back({kLinesNoBuilding, choices.empty() ? "Ve věcné hodnotě není uvedena žádná stavba"_cp
                                                       : AnsiString("Neuvedeno")});
  return choices;
}
