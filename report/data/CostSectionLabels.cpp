/*
 * Asks the cost method's floors frame rules which area name applies, so that the printed label
 * follows the same mode as the frame.
 */
#include "report/data/CostSectionLabels.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/methods/cost/choices/CostFrameLayout.h"

#include <cstdint>

bool FloorsPrintUsableArea(TKXDataObject& root) {
  const auto propertyType = std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"));
  // The double word is cut to its low 16 bits and then read as signed, so 65535 becomes -1.
  const auto methodology = std::int16_t(std::uint16_t(root.GetDword("Titulni strana.Metodika")));
  const TBankCostMethod* settings = CostMethodSettings(methodology);
  const std::uint8_t mode =
      FloorsFrameMode(propertyType, settings->pricePerFloorArea != 0, settings->variantFlag != 0, UsesRentRoll(root));
  return FloorsModeShowsUsableArea(mode);
}
