/*
 * Fills the bank's risk record from the appraisal's "Rizika" object. FillHbRisks walks a table of
 * risk sources to build the coded rows, then derives the single flags, codes and descriptions,
 * several of which depend on the kind of property. A description is copied only together with its
 * flag, so a record never gains a text for a limitation that was not found.
 */
#include "services/banks/csob/mortgage/xml/HbRisksPrices.h"

#include "services/banks/csob/mortgage/xml/HbCodeTables.h"
#include "services/banks/csob/mortgage/xml/HbListRows.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/wp/RtfStorage.h"
#include "appraisal/review/model/Posudek.h"

#include <string>

namespace {

// The appraisal's risk items that give each of the bank's risk codes, in the bank's order.
struct HbRiskSource {
  // The same code may stand in several rows when more than one item can give it: "05" comes from
  // items 0, 12 and 13 of group 0.
  const char* code;
  std::uint8_t group;  // 0 rights, 1 place, 2 burdens, 3 state
  std::uint16_t item;
  // Passed on to AddHbRisk with the item; it is 0 for the codes "06", "12", "13" and "14" and 2
  // for the rest.
  std::uint8_t threshold;
};
constexpr HbRiskSource kHbRiskSources[] = {
    {"01", 1, 0, 2},  {"03", 0, 4, 2},  {"03", 1, 4, 2},  {"04", 2, 0, 2},  {"04", 2, 4, 2},  {"04", 2, 9, 2},
    {"05", 0, 0, 2},  {"05", 0, 12, 2}, {"05", 0, 13, 2}, {"08", 1, 3, 2},  {"08", 1, 5, 2},  {"09", 1, 6, 2},
    {"10", 0, 2, 2},  {"10", 0, 3, 2},  {"10", 0, 7, 2},  {"10", 2, 5, 2},  {"10", 3, 1, 2},  {"10", 3, 2, 2},
    {"10", 3, 3, 2},  {"10", 3, 5, 2},  {"10", 3, 14, 2}, {"11", 0, 6, 2},  {"06", 1, 13, 0}, {"12", 1, 14, 0},
    {"13", 1, 10, 0}, {"14", 1, 11, 0},
};

// Flood zones by the level of the place's flood risk.
const CodePair kHbFloodZoneCodes[] = {
    {2, "1"}, {4, "2"}, {8, "3"}, {16, "4"}, {kCodePairEnd, nullptr},
};

// Does nothing when the source item is not rich text or has no storage, so the target then keeps
// what it held.
void CopyHbRichText(TKXDataObject& from, const char* source, TKXDataObject& to, const char* target) {
  if (from.TestData(source) != dtRichText) return;
  if (TWPRtfStorage* text = from.GetRichText(source)) to.SetRichText(target, text);
}

// The four texts are the values the schema lists for od:EnergetickeRiziko; any other judgement
// gives an empty text.
const char* HbEnergyRisk(std::uint32_t judgement) {
  switch (judgement) {
    case 1: return "ZHODNOCENO";
    case 2: return "NEZHODNOCENO";
    case 3: return "NENI_RELEVANTNI";
    case 4: return "ZHODNOCENO_DLE_PENB";
    default: return "";
  }
}

// Whether a state item that limits this kind of property is found (level 2).
bool HbOtherLimitation(TKXDataObject& risks, std::uint16_t subject) {
  // Only level 2 exactly counts as found.
  auto found = [&](std::uint16_t item) { return risks.GetByte("Rizika stav.%", item) == 2; };
  // These items count for every kind of property, the next five for all but land, and item 15 for
  // a building or a complex only. Items 4 and 6 are not looked at for any kind.
  for (std::uint16_t item : {0, 7, 8, 9, 10, 11, 12, 14, 16, 17})
    if (found(item)) return true;
  if (subject != psLand)
    for (std::uint16_t item : {1, 2, 3, 5, 13})
      if (found(item)) return true;
  return (subject == psBuilding || subject == psComplex) && found(15);
}

}  // namespace

void FillHbRisks(TKXReview& appraisal, TKXDataObject& risks) {
  TKXDataObject& root = appraisal.GetRootData();
  TKXDataObject& source = *root.GetDataObject("Rizika");
  const std::uint16_t subject = PropertySubjectCode(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti")));
  TKXList& rows = *risks.GetList("Rizika");
  // Emptying the list first keeps a repeated fill from doubling the rows.
  rows.Clear(true);
  for (const HbRiskSource& row : kHbRiskSources) AddHbRisk(source, rows, row.code, row.group, row.item, row.threshold);
  // Only the value 1 means insured; every other value gives "n".
  risks.SetString("Pojisteni proti povodni", source.GetByte("Pojisteni povoden") == 1 ? AnsiText("d") : AnsiText("n"));
  // The level is translated through the zone table: level 8, for example, gives zone "3".
  risks.GetBookCode("RPZ") = CodeText(source.GetByte("Rizika misto.#0"), kHbFloodZoneCodes).c_str();
  // The type is checked before the storage is fetched. The target is a plain text item, so the
  // formatting is dropped, and a missing description gives an empty text.
  TWPRtfStorage* place = source.TestData("Popis rizik misto") == dtRichText ? source.GetRichText("Popis rizik misto") : nullptr;
  risks.SetString("RPZ txt", place ? place->GetRtfText()->GetPlainText().c_str() : "");
  // Land never sets this flag, whatever the level of the rights item.
  risks.SetByte("Vznikla vec", subject != psLand && source.GetByte("Rizika pravo.#1") == 2 ? 1 : 0);
  const bool preemption = source.GetByte("Rizika bremeno.#1") == 2;
  risks.SetBool("Predkupni pravo", preemption);
  // The burdens have one common description. If this flag and the financial one below are both
  // set, the same text goes to both.
  if (preemption) CopyHbRichText(source, "Popis rizik bremena", risks, "Predkupni pravo popis");
  const bool financial = source.GetByte("Rizika bremeno.#6") == 2;
  risks.SetBool("Ostatni FP omezeni", financial);
  if (financial) CopyHbRichText(source, "Popis rizik bremena", risks, "Ostatni FP omezeni popis");
  // For land the judgement stored in the appraisal is not read at all.
  risks.SetString("Energeticke riziko", subject == psLand ? "NENI_RELEVANTNI"
                                                          : HbEnergyRisk(root.GetDword("Nalez.Energeticka narocnost ZH")));
  const bool other = HbOtherLimitation(source, subject);
  risks.SetBool("Ostatni omezeni", other);
  if (other) CopyHbRichText(source, "Popis rizik stav", risks, "Ostatni omezeni popis");
}
