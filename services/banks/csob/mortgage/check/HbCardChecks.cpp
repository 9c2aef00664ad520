/*
 * Checks that the items of a unit's or a building's valuation are filled in and adds a Czech
 * message to the caller's list for each gap. CheckUnitCard and CheckUnitOverviewRow test single
 * items and both hand on to CheckUnitAreaRows, while CheckBuildingCard goes on to
 * CheckBuildingFloors only for a family house. The two row walks share one scheme: the row's area
 * type becomes the bank's text, an unknown type gives a warning, and a known one is counted if it
 * is a staircase kind. The counts are judged after the walk, because a repeated kind shows only
 * once the rows have been seen.
 */
#include "services/banks/csob/mortgage/check/HbAppraisalCheck.h"

#include "services/banks/csob/mortgage/xml/HbCodeTables.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/numbers/KXExpression.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/check/AppraisalCheckItems.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include <array>
#include <string>

namespace {

// The staircase kinds that one list may hold at most once, with the middle of their message.
struct HbStaircaseKind {
  const char* areaText;
  const char* middle;
};
// The order matters: a kind's index here is also its index in the counts and in the openings given
// to AddHbStaircaseErrors. That array of openings is fixed at four, so a fifth kind needs a fifth
// opening as well.
const HbStaircaseKind kHbStaircaseKinds[] = {
    {"SCHODISTE",
     ", v seznamu podlaží může být typ prostoru schodiště-samostatné vnitřní uveden maximálně jednou a je použit "_cp},
    {"SCHOD_OTEV",
     ", v seznamu podlaží může být typ prostoru schodiště - otevřené schodiště v místnosti uveden maximálně jednou a je použit "_cp},
    {"NSCHODISTE",
     ", v seznamu podlaží může být typ prostoru schodiště-samostatné vnitřní (nebytový prostor) uveden maximálně jednou a je použit "_cp},
    {"NSCHOD_OTE",
     ", v seznamu podlaží může být typ prostoru schodiště - otevřené schodiště v místnosti (nebytový prostor) uveden maximálně jednou a je použit "_cp},
};
using HbStaircaseCounts = std::array<std::uint32_t, std::size(kHbStaircaseKinds)>;

// The bank's text of the row's area type; empty for a code the table lacks.
AnsiString HbAreaTypeText(TKXDataObject& row) {
  return CodeText(std::int32_t(WholeItem(row, "Typ_vymery")), kHbFloorAreaTypeCodes);
}

// A text that matches no staircase kind leaves the counts as they are, so callers may pass any
// known area type.
void CountHbStaircase(const AnsiString& areaText, HbStaircaseCounts& counts) {
  for (std::size_t k = 0; k < counts.size(); ++k)
    if (areaText == kHbStaircaseKinds[k].areaText) ++counts[k];
}

// One error for each staircase kind used more than once; the starts give each kind's opening.
void AddHbStaircaseErrors(const HbStaircaseCounts& counts, const std::array<std::string, 4>& starts,
                          TKXConsistList& list) {
  for (std::size_t k = 0; k < counts.size(); ++k)
    if (counts[k] > 1) {
      // With counts {2, 0, 0, 1} only the first kind is reported, its message ending in "je použit
      // 2-krát."; a count of 1 is allowed.
      const std::string message = starts[k] + kHbStaircaseKinds[k].middle + std::to_string(counts[k]) + "-krát."_cp;
      list.AddError(message.c_str(), "UP celkem");
    }
}

std::string HbOnCard(const char* card) { return "Na kartě "_cp + std::string(card); }

void AddHbErrorIfEmpty(TKXDataObject& record, const char* item, const std::string& message, TKXConsistList& list) {
  if (IsEmptyItem(record, item)) list.AddError(message.c_str(), item);
}

// Goes by the presence of an expression, not its result; the unit's area rows are judged this way.
// An item stored as another type counts as empty.
bool HbExpressionTextEmpty(TKXDataObject& row, const char* item) {
  return row.TestData(item) != dtExpression || row.GetExpression(item).IsEmpty();
}

// Stricter than HbExpressionTextEmpty: an expression that is there but yields NaN counts as empty
// too. The rooms of a building's floors are judged this way.
bool HbExpressionValueEmpty(TKXDataObject& row, const char* item) {
  return row.TestData(item) != dtExpression || is_NaN(double(row.GetExpression(item)));
}

// The type is tested before GetList, so an item that is absent or of another type gives null
// instead of being read as a list.
TKXList* HbRowsOf(TKXDataObject& record, const char* list) {
  return record.TestData(list) == dtList ? record.GetList(list) : nullptr;
}

}  // namespace

void CheckUnitCard(TKXDataObject& method, const char* card, TKXConsistList& list) {
  const std::string on = HbOnCard(card);
  AddHbErrorIfEmpty(method, "Konstrukcni charakteristika", on + " musí být vyplněna položka Konstrukce budovy"_cp, list);
  AddHbErrorIfEmpty(method, "Orientace", on + " musí být vyplněna položka Orientace"_cp, list);
  AddHbErrorIfEmpty(method, "Typ bytu", on + " musí být vyplněna položka Dispozice jednotky"_cp, list);
  CheckUnitAreaRows(method, card, list);
}

void CheckUnitOverviewRow(TKXDataObject& unit, const char* card, std::uint32_t position, TKXConsistList& list) {
  std::string on = HbOnCard(card) + ", u jednotky č. "_cp + std::to_string(position) + ",";
  AddHbErrorIfEmpty(unit, "Cislo vchodu", on + " musí být vyplněna položka Číslo vchodu"_cp, list);
  AddHbErrorIfEmpty(unit, "Cislo jednotky", on + " musí být vyplněna položka Číslo jednotky"_cp, list);
  // The first two messages name the unit by its position because the entrance or unit number may
  // be the very thing that is missing. From here on the numbers identify it: the unit at position
  // 2 with entrance 5 and number 12 changes from "č. 2," to "č. 5/12,".
  on = HbOnCard(card) + ", u jednotky č. "_cp + unit.GetString("Cislo vchodu").c_str() + "/" +
       unit.GetString("Cislo jednotky").c_str() + ",";
  AddHbErrorIfEmpty(unit, "Orientace", on + " musí být vyplněna položka Orientace"_cp, list);
  AddHbErrorIfEmpty(unit, "Typ bytu", on + " musí být vyplněna položka Dispozice jednotky"_cp, list);
  AddHbErrorIfEmpty(unit, "Technicky stav J", on + " musí být vyplněna položka Stavebně technický stav"_cp, list);
  CheckUnitAreaRows(unit, card, list);
}

void CheckUnitAreaRows(TKXDataObject& unit, const char* card, TKXConsistList& list) {
  const std::string on = HbOnCard(card);
  TKXList* rows = HbRowsOf(unit, "Jednotky");
  // A missing list and an empty one get the same single error; without rows there is nothing
  // further to judge.
  if (!rows || rows->GetCount() == 0) {
    list.AddError((on + " musí být vyplněna alespoň jedna položka v seznamu podlaží."_cp).c_str(), "UP celkem");
    return;
  }
  HbStaircaseCounts counts{};
  std::uint32_t n = 0;
  ForEachRow(rows, [&](TKXDataObject& row) {
    // The counter is raised for each row, with or without a finding, so the number is the row's
    // 1-based place in the list.
    const std::string at = on + " v seznamu ploch jednotky musí být na řádku "_cp + std::to_string(++n);
    const AnsiString areaText = HbAreaTypeText(row);
    if (areaText.empty())
      list.AddWarning((at + " vyplněna položka Typ plochy."_cp).c_str(), "Zapocitatelna plocha");
    else
      CountHbStaircase(areaText, counts);
    // Tested whatever the area type was, so one row can give both a warning for its type and an
    // error for its area.
    if (HbExpressionTextEmpty(row, "Plocha"))
      list.AddError((at + " vyplněna položka Plocha."_cp).c_str(), "Zapocitatelna plocha");
  });
  AddHbStaircaseErrors(counts, {on, on, on, on}, list);
}

void CheckBuildingCard(TKXDataObject& method, const char* card, bool withHouse, TKXConsistList& list) {
  const std::string on = HbOnCard(card);
  AddHbErrorIfEmpty(method, "Konstrukcni charakteristika", on + " musí být vyplněna položka Konstrukce budovy"_cp, list);
  if (!withHouse) return;
  const std::uint32_t apartments = WholeItem(method, "Pocet bytovych jednotek RD");
  // At most three apartments are looked at: with 5 apartments the items "Typ bytu1 kod" to "Typ
  // bytu3 kod" are tested, with 2 the first two, with 0 none.
  for (std::uint32_t k = 1; k <= 3 && k <= apartments; ++k) {
    const std::string item = "Typ bytu" + std::to_string(k) + " kod";
    // The bank's message names only the apartment.
    if (IsEmptyItem(method, item.c_str()))
      list.AddError((on + " byt č. "_cp + std::to_string(k)).c_str(), item.c_str());
  }
  // The floors are reported under the tab's name, not under the card the caller gave.
  CheckBuildingFloors(method, "Věcná hodnota"_cp, list);
}

void CheckBuildingFloors(TKXDataObject& method, const char* card, TKXConsistList& list) {
  const std::string onTab = "Na záložce "_cp + std::string(card);
  // One set of counts serves the whole building, so a staircase of the same kind on each of two
  // floors adds up to 2 and is an error.
  HbStaircaseCounts counts{};
  ForEachRow(HbRowsOf(method, "Podlazi"), [&](TKXDataObject& floor) {
    const std::string at = onTab + ", v seznamu podlaží u "_cp + floor.GetString("Nazev").c_str() + ", na řádku "_cp;
    // Room numbers start again at 1 on each floor; the floor's name in the message tells them
    // apart.
    std::uint32_t n = 0;
    ForEachRow(HbRowsOf(floor, "Jednotky"), [&](TKXDataObject& room) {
      const std::string row = at + std::to_string(++n);
      const AnsiString areaText = HbAreaTypeText(room);
      if (areaText.empty())
        list.AddWarning((row + " ve výčtu místností musí být vyplněna položka Typ plochy."_cp).c_str(), "UP celkem");
      else
        CountHbStaircase(areaText, counts);
      // Unlike in CheckUnitAreaRows, a missing area is only a warning here; the repeated staircase
      // kinds are what gives errors for floors.
      if (HbExpressionValueEmpty(room, "Plocha"))
        list.AddWarning((row + " musí být vyplněna položka Plocha."_cp).c_str(), "UP celkem");
    });
  });
  const std::string onCard = HbOnCard(card);
  // The openings follow the order of kHbStaircaseKinds: the two residential kinds are reported "Na
  // záložce", the two non-residential ones "Na kartě".
  AddHbStaircaseErrors(counts, {onTab, onTab, onCard, onCard}, list);
}
