/*
 * Picks one of four list builders by two questions: whether the property type belongs to a unit
 * group, and whether the methodology and the root record call for the title-deed identification
 * mode. After a choice, ProtocolMainBuildingChosen synchronises the review's building objects with
 * the deeds.
 */
#include "services/protocols/editor/ProtocolMainBuilding.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/texts/ChoiceLists.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/records/ReviewObjectsSync.h"

ChoiceTable ProtocolMainBuildingChoices(TKXDataObject& root, std::int16_t methodology, std::int16_t propertyType) {
  const std::uint32_t typeGroup = PropertyTypeGroup(propertyType);
  const bool units = typeGroup == 2 || typeGroup == 3;
  // This may be null. The null is then passed on to the builders below, and futureDeeds is null as
  // well.
  TKXDataObject* identification = root.GetDataObject("Listy vlastnictvi");
  if (!UsesLvIdentificationMode(MethodologySendInfo(methodology), root))
    return units ? AppraisedUnitChoiceList(identification, nullptr) : AppraisedBuildingChoiceList(identification, nullptr);
  // Both tries read the future state's deeds, so one reading gives what both would.
  TKXList* futureDeeds = identification ? identification->GetList("Listy vlastnictvi BS") : nullptr;
  return units ? UnitChoiceListFc(futureDeeds, nullptr) : BuildingChoiceListFc(identification, futureDeeds, nullptr, false);
}

void ProtocolMainBuildingChosen(TKXReview& review) { SyncBuildingObjectsWithLv(&review); }
