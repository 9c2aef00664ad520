/*
 * Decides which codes of "Typ konstrukce" can be picked, which one a fresh assessment starts with,
 * and why a picked type, completion or date is turned down. The choices and the default follow
 * from the building class and the bank trait for the simplified assessment.
 * SettledConstructionType is the one function here that writes to the assessment. The refusal
 * functions answer with the message itself, so an empty string means consent.
 */
#include "appraisal/sections/cost/CostAssessmentChoices.h"

#include "appraisal/sections/cost/CostAssessmentSteps.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataObject.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr std::uint8_t kChoicesFromEquipment = 3;
constexpr std::uint8_t kChoicesIdentificationCompatible = 2;
constexpr std::uint8_t kChoicesNotChosen = 255;

}  // namespace

// Class 3 has its own lists and every other class shares the second one. Without the simplified
// trait type 1 drops out, while type 5 stays for a reconstruction but moves from first place to
// last.
std::vector<std::uint8_t> ConstructionTypeChoices(std::uint16_t methodologyGroup, std::uint8_t buildingClass) {
  const bool reconstruction = buildingClass == kCostReconstruction;
  if (GroupHasTrait(TBankTrait::SimplifiedCostAssessment, methodologyGroup))
    return reconstruction ? std::vector<std::uint8_t>{5, 4, 6, 3} : std::vector<std::uint8_t>{1, 0, 2, 4, 6};
  return reconstruction ? std::vector<std::uint8_t>{4, 6, 3, 5} : std::vector<std::uint8_t>{0, 2, 4, 6};
}

// Types 5 and 1 need both the internal user and the trait; an external user of the same group
// starts from 4 or 0.
std::uint8_t DefaultConstructionType(std::uint16_t methodologyGroup, std::uint8_t buildingClass, bool internalUser) {
  const bool reconstruction = buildingClass == kCostReconstruction;
  if (internalUser && GroupHasTrait(TBankTrait::SimplifiedCostAssessment, methodologyGroup))
    return reconstruction ? 5 : 1;
  return reconstruction ? 4 : 0;
}

std::uint8_t SettledConstructionType(TKXDataObject& assessment, std::uint16_t methodologyGroup,
                                     std::uint8_t buildingClass, bool internalUser) {
  // Only 255 is replaced, so a second call returns the stored code unchanged.
  if (assessment.GetByte("Typ konstrukce") == kChoicesNotChosen)
    assessment.SetByte("Typ konstrukce", DefaultConstructionType(methodologyGroup, buildingClass, internalUser));
  return assessment.GetByte("Typ konstrukce");
}

AnsiString ConstructionTypeRefusal(std::uint8_t type, std::uint16_t methodologyGroup, std::uint8_t identificationMode,
                                   bool hasFutureCostMethod) {
  if ((type == 1 || type == 5) && GroupHasTrait(TBankTrait::DetailedCostAssessment, methodologyGroup) &&
      identificationMode == kChoicesIdentificationCompatible)
    return "Zjednodušená varianta není dostupná pro vypracování odhadů. Je určená pouze pro režim kompatibility "
           "starších odhadů kvůli nutnosti dodělávat dohlídky."_cp;
  if (type == kChoicesFromEquipment && !hasFutureCostMethod)
    return "Variantu Automaticky z vybavení nelze nastavit, protože není vyplněna Věcná hodnota pro budoucí stav. Po "
           "vyplnění Věcné hodnoty je možné tuto variantu opět zvolit."_cp;
  return {};
}

AnsiString ConstructionCompletionRefusal(double completion) {
  if (completion > 100) return "Hodnota rozestavěnosti může být maximálně 100 %."_cp;
  return {};
}

AnsiString ProceedingsDateRefusal(const AnsiString& text) {
  if (text.empty()) return {};
  TKXDateTime date;
  if (!date.DateFromString(text.c_str(), edfAny)) return date.GetErrorText();
  // Today's date gives 0 and passes.
  if (date - Today() > 0) return "Chybně zadané datum. Uvedené datum ještě nenastalo!"_cp;
  return {};
}
