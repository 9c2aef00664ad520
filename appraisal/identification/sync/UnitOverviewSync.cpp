/*
 * Rebuilds the current and the future unit overview from the used units of the current deeds in
 * use. Both go through one routine and differ only in the list path, the function that words the
 * numbers and whether the entrance is written. Rows of units no longer in use are not carried
 * over.
 */
#include "appraisal/identification/sync/UnitOverviewSync.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/sync/RowByIndex.h"
#include "appraisal/identification/sync/SyncSettings.h"
#include "appraisal/identification/sync/ValuedObjectsDocument.h"

#include <memory>

namespace {

using titledeed::RecordsOf;

// A unit of the cadastre ("IsPomocnaIdent" set) or one entered by hand.
bool IsCadastreUnit(TKXDataObject& unit) { return unit.GetByte("IsPomocnaIdent") != 0; }

// The number and the entrance that a row of the overview shows for the unit.
struct UnitNumbers {
  AnsiString number;
  AnsiString entrance;
};

// A cadastre unit 12 in building 345 shows number "12" at entrance "345" here, but "345/12" with
// no entrance in FutureNumbers.
UnitNumbers CurrentNumbers(TKXDataObject& unit) {
  if (IsCadastreUnit(unit)) return {unit.GetString("CisloJednotky"), unit.GetString("CisloStavby")};
  return {unit.GetString("PomocnaIdent"), AnsiString()};
}

UnitNumbers FutureNumbers(TKXDataObject& unit) {
  if (IsCadastreUnit(unit))
    return {AnsiString(unit.GetString("CisloStavby")) + "/" + unit.GetString("CisloJednotky").c_str(), AnsiString()};
  return {unit.GetString("PomocnaIdent"), AnsiString()};
}

// Rebuilds one overview; setsEntrance: the current overview writes the entrance, the future
// one leaves a taken-over row's own.
void RebuildOverview(TKXDataObject& root, TKXDataObject& identification, const char* path,
                     UnitNumbers (*numbers)(TKXDataObject&), bool setsEntrance) {
  TKXList* rows = root.GetList(path);
  if (!rows) return;
  // The copy must be made before the clear, as RowTakingOver looks for the earlier rows in it.
  TKXList earlier(*rows);
  rows->Clear(true);
  for (TKXDataObject* lv : titledeed::CurrentDeedsInUse(identification)) {
    for (TKXDataObject* unit : RecordsOf(lv->GetList("Jednotky"))) {
      if (!unit->GetBool("IsUsed")) continue;
      const std::uint32_t index = unit->GetDword("Index");
      // The earlier row is copied first and the deed's values are written over it; in the other
      // order the copy would bring back outdated numbers.
      std::unique_ptr<TKXDataClassObject> row = RowTakingOver(earlier, index, root.GetListClass(path));
      const UnitNumbers shown = numbers(*unit);
      row->SetDword("Index", index);
      row->SetDword("IdxStavbaLV", index);
      // For the future overview the entrance from FutureNumbers is empty, and writing it would
      // wipe the one that the row took over.
      if (setsEntrance) row->SetString("Cislo vchodu", shown.entrance);
      row->SetString("Cislo jednotky", shown.number);
      rows->Insert(row.release());
    }
  }
}

}  // namespace

void SyncUnitOverviewWithLv(TValuedObjectsDocument* document) {
  if (!document) return;
  TKXDataObject& root = document->Root();
  const TSyncSettings settings = ReadSyncSettings(root);
  TKXDataObject* identification = root.GetDataObject("Listy vlastnictvi");
  if ((settings.group != 7 && settings.group != 9) || !identification) return;
  RebuildOverview(root, *identification, "Prehled jednotek.Jednotky KN", CurrentNumbers, true);
  RebuildOverview(root, *identification, "Prehled jednotek BS.Jednotky KN", FutureNumbers, false);
}
