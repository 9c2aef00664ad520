/*
 * Gathers the values on which the rebuilds from the title deeds branch, from the title page and
 * from the rules for its property type and methodology.
 */
#include "appraisal/identification/sync/SyncSettings.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"

TSyncSettings ReadSyncSettings(TKXDataObject& root) {
  TSyncSettings settings{};
  settings.propertyType = std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"));
  settings.group = PropertyTypeGroup(settings.propertyType);
  settings.subject = PropertySubjectCode(settings.propertyType);
  settings.methodology = std::int16_t(root.GetDword("Titulni strana.Metodika"));
  settings.partKind = root.GetByte("Titulni strana.Druh casti");
  settings.stateClass = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby") & 0xFF);
  const TBankSending* sendRow = MethodologySendInfo(settings.methodology);
  // Without a sending row for the methodology the flag is false.
  settings.lvListsPerState = sendRow && sendRow->deedListsPerState;
  settings.lvIdentificationMode = UsesLvIdentificationMode(sendRow, root);
  return settings;
}

bool RefreshesLandByParts(const TSyncSettings& settings) {
  // Type 83 is in group 8, so part kind 1 gives true and part kind 0 gives false.
  return (settings.group == 12 || settings.group == 8) && settings.partKind != 0;
}
