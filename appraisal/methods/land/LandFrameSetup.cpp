/*
 * Decides which panels, columns and captions the land frame shows, in three layers. SetUpLandFrame
 * first sets values from the methodology's rules, the property type then overrides some of them,
 * and the building state adds captions and price columns last. The layers share the local
 * unitLandPriced, which the property type step may raise and the state step reads, so their order
 * matters.
 */
#include "appraisal/methods/land/LandFrameSetup.h"

#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr std::uint32_t kLandSetupUnitsGroup = 8;
constexpr std::uint32_t kLandSetupLandGroup = 16;
constexpr std::uint32_t kLandSetupAgriculturalGroup = 12;

// Both the panel choice and IsPropertyWithParts rely on this test, which keeps the two in
// agreement about the types.
bool IsLandSetupUnitSet(std::int16_t type) { return type == 83 || type == 85; }

// The panels by property type, the first matching case; unitLandPriced may be set for the
// rest of the setup by a property with parts.
void LandSetupByPropertyType(const AppraisalCodes& codes, const TBankLandRules& rules, bool withParts,
                             bool& unitLandPriced, LandFrameSetup& setup) {
  const std::uint32_t group = codes.propertyGroup;
  const std::int16_t type = codes.propertyType;
  // Hides both structure panels, whichever of the two SetUpLandFrame had switched on.
  auto hideStructures = [&setup] {
    setup.valueStructuresShown = false;
    setup.priceInfluencesShown = false;
  };
  // The group is tested before the type, so type 171 in group 12 takes this case and keeps its
  // parcels shown.
  if (group == kLandSetupAgriculturalGroup) {
    setup.builtUpCaption = "ZS";
    setup.unitPricePanelShown = false;
    hideStructures();
    setup.presetPricesShown = false;
    setup.unitsShown = false;
  } else if (type == 171 || type == 172) {
    setup.builtUpCaption = "ZS";
    setup.parcelsShown = false;
    hideStructures();
    setup.presetPricesShown = false;
    setup.unitsShown = false;
  } else if (group == 2 || group == 3 || IsLandSetupUnitSet(type)) {
    // The flag is only raised here: without parts the methodology's own answer stays. It must be
    // set before the next lines, which use it for the comparison and its description.
    if (withParts) unitLandPriced = true;
    setup.comparisonShown = unitLandPriced && rules.landComparison;
    setup.comparablesDescriptionShown = unitLandPriced;
    setup.unitPricePanelShown = false;
    setup.parcelChoiceShown = withParts;
    // With this trait the units take the place of the value sheets; the price-influence panel
    // keeps its earlier setting.
    if (GroupHasTrait(TBankTrait::LandFlatUnits, codes.methodologyGroup)) {
      setup.valueStructuresShown = false;
      setup.unitsShown = true;
    } else {
      setup.unitsShown = false;
    }
  } else if (group == kLandSetupUnitsGroup) {
    setup.unitPricePanelShown = false;
    setup.presetPricesShown = false;
    setup.unitsShown = false;
  } else if (group == kLandSetupLandGroup) {
    setup.twoDecimalUnitPrices = true;
    setup.parcelChoiceShown = false;
    hideStructures();
    setup.unitsShown = false;
    // Within this group one of the two price inputs remains: preset prices for type 165, the
    // manual price for the others.
    if (type == 165)
      setup.manualPriceShown = false;
    else
      setup.presetPricesShown = false;
  } else {
    setup.unitPricePanelShown = false;
    setup.parcelChoiceShown = false;
    setup.presetPricesShown = false;
    setup.unitsShown = false;
  }
}

void LandSetupByState(const AppraisalCodes& codes, const TBankLandRules& rules, bool unitLandPriced,
                      LandFrameSetup& setup) {
  // Only a unit can be unpriced; for other subjects the flag does not matter.
  const bool priced = codes.subject != psUnit || unitLandPriced;
  if (codes.stateClass == 3) {
    setup.futureStateShown = true;
    setup.valueCaption = "Věcná hodnota ostatních staveb pro stávající stav"_cp;
    setup.unitsCaption = "Věcná hodnota ostatních jednotek pro stávající stav"_cp;
  } else {
    setup.futureStateShown = false;
    setup.valueCaption = "Věcná hodnota ostatních staveb"_cp;
    setup.unitsCaption = "Věcná hodnota ostatních jednotek"_cp;
  }
  // Class 1 shows current prices only if the methodology also wants them. A class other than 1, 2
  // or 3 leaves both price columns hidden, as the structure's defaults have them.
  if (codes.stateClass == 1) {
    setup.currentPricesShown = rules.currentLandPrice && priced;
    setup.futurePricesShown = false;
  } else if (codes.stateClass == 2 || codes.stateClass == 3) {
    setup.currentPricesShown = priced;
    setup.futurePricesShown = priced;
  }
}

}  // namespace

bool IsPropertyWithParts(std::int16_t propertyType, std::uint32_t partKind) {
  return IsLandSetupUnitSet(propertyType) && partKind != 0;
}

LandFrameSetup SetUpLandFrame(const AppraisalCodes& codes, const TBankLandRules& rules, bool withParts) {
  LandFrameSetup setup;
  // A property with parts prices its land whatever the methodology says, for this setup only.
  bool unitLandPriced = rules.unitLandPriced != 0;
  setup.landCardShown = codes.subject == psLand;
  setup.comparisonShown = rules.landComparison != 0;
  const bool structures = rules.landControl != 0;
  const bool priceInfluences = GroupHasTrait(TBankTrait::LandPriceInfluences, codes.methodologyGroup);
  // At most one of the two panels is switched on, and neither when landControl is 0.
  setup.valueStructuresShown = structures && !priceInfluences;
  setup.priceInfluencesShown = structures && priceInfluences;
  setup.raisesValueShown = rules.markedStructuresOnly != 0;
  setup.builtUpShown = rules.widerParcelSheet || rules.builtUpDiscount;
  LandSetupByPropertyType(codes, rules, withParts, unitLandPriced, setup);
  LandSetupByState(codes, rules, unitLandPriced, setup);
  return setup;
}
