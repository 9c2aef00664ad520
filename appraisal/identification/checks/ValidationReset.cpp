/*
 * Takes back the validation of an identification, its deeds and their items, and empties the
 * items' identifiers. A table says what each list loses beyond that, so one routine serves them
 * all.
 */
#include "appraisal/identification/checks/ValidationReset.h"

#include "core/data/KXDataObject.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"

#include <cstdint>

namespace {

// The code list value that stands for no part of town chosen.
constexpr std::uint32_t kNoCode = 0xFFFFFFFF;

// What each list of a title deed loses on a reset.
struct ItemReset {
  const char* listName;
  // False for owners, so the reset of manual marks leaves them alone.
  bool hasManualMark;
  bool isUnit;
  bool isBuilding;
};

constexpr ItemReset kItemResets[] = {
    {"Vlastnici", false, false, false}, {"Stavby", true, false, true},        {"Jednotky", true, true, false},
    {"Pozemky", true, false, false},    {"Prava stavby", true, false, false},
};

void ResetItem(TKXDataObject& item, const ItemReset& kind, bool withManualMarks) {
  item.SetBool("IsValidated", false);
  item.SetString("Id", "");
  if (kind.isUnit) item.SetString("IdStavba", "");
  // The steps below are for a reset that also drops manual marks; the plain reset ends here and
  // keeps a building's part of town.
  if (!withManualMarks || !kind.hasManualMark) return;
  item.SetBool("IsManual", false);
  if (!kind.isBuilding) return;
  item.SetString("CastObce", "");
  // Text and code are cleared together so that they keep agreeing.
  item.SetDword("CastObceCode", kNoCode);
}

}  // namespace

// Can be used for a single deed; the mark of the identification above it is then left as it is.
bool ResetLvValidation(TKXDataObject& lv, bool withManualMarks) {
  lv.SetBool("IsValidated", false);
  for (const ItemReset& kind : kItemResets)
    for (TKXDataObject* item : titledeed::RecordsOf(lv.GetList(kind.listName)))
      ResetItem(*item, kind, withManualMarks);
  return true;
}

bool ResetIdentificationValidation(TKXDataObject& identification, bool withManualMarks) {
  identification.SetBool("IsValidated", false);
  // Covers the deeds of the current state; the list "Listy vlastnictvi BS" is not touched.
  for (TKXDataObject* lv : titledeed::RecordsOf(identification.GetList("Listy vlastnictvi")))
    ResetLvValidation(*lv, withManualMarks);
  return true;
}
