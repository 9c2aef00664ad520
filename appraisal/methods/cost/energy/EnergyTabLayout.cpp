/*
 * Decides what the energy and cost-assessment tabs show and keeps the derived fields of the record
 * in step with the user's choices. The layout functions only read the appraisal's codes: traits of
 * the methodology group open a feature, then the property group and type select the panels. The
 * Apply functions write to the data object and are meant to run after the control's change, since
 * the decree is read back from the record. Bits and dependent years are changed together there.
 */
#include "appraisal/methods/cost/energy/EnergyTabLayout.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/EnergyCertificateChoices.h"
#include "appraisal/methods/cost/choices/EnergyAndFloorTables.h"
#include "appraisal/methods/cost/energy/EnergyCertificate.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

using EnergyTabTable = BuildingPriceCatalogue::EnergyTable;

constexpr std::uint32_t kEnergyTabFamilyHouses = 1;
constexpr std::uint32_t kEnergyTabFlats = 2;
constexpr std::uint32_t kEnergyTabNonResidentialUnits = 3;
constexpr std::uint32_t kEnergyTabBlocksOfFlats = 7;
constexpr std::uint32_t kEnergyTabCertifiedGroup = 12;
constexpr std::int16_t kEnergyTabRecreationType = 81;

const SelItem kEnergyTabShortHotWater[] = {
    PlainSelItem(0, "Zdroj tepla pro vytápění"_cp), PlainSelItem(1, "Elektrický ohřívač (bojler)"_cp),
    PlainSelItem(2, "Plynový ohřívač"_cp), kSelItemEndRow};
const SelItem kEnergyTabShortSolar[] = {PlainSelItem(0, "Ne"), PlainSelItem(1, "Ano, solární termický ohřev"_cp),
                                        kSelItemEndRow};
// The codes start at 2, so a row's position in this list is not its code.
const SelItem kEnergyTabShortPhotovoltaics[] = {PlainSelItem(2, "Pouze spotřebiče ( systém bez baterie)"_cp),
                                                PlainSelItem(3, "Pouze spotřebiče ( systém s baterii)"_cp),
                                                kSelItemEndRow};

const SelItem kEnergyTabPlacement[] = {PlainSelItem(0, "solitérní"_cp), PlainSelItem(1, "řadový krajní"_cp),
                                       PlainSelItem(2, "řadový vnitřní"_cp), kSelItemEndRow};
// Code 3 has to stay equal to kFlatRoof in the header.
const SelItem kEnergyTabRoofShapes[] = {
    PlainSelItem(1, "Sedlová"_cp),     PlainSelItem(2, "Mansardová"_cp), PlainSelItem(3, "Plochá"_cp),
    PlainSelItem(4, "Pultová"_cp),        PlainSelItem(5, "Stanová"_cp),    PlainSelItem(6, "Věžová"_cp),
    PlainSelItem(7, "Polovalbová"_cp), PlainSelItem(8, "Valbová"_cp),    PlainSelItem(9, "Jiná"_cp),
    kSelItemEndRow};
const SelItem kEnergyTabResidentialAttic[] = {PlainSelItem(0, "bez obytného podkroví"_cp),
                                              PlainSelItem(1, "s obytným podkrovím"_cp),
                                              PlainSelItem(2, "s částečně obytným podkrovím"_cp), kSelItemEndRow};

bool EnergyTabIsCategory(std::uint32_t category) { return category >= 1 && category <= 7; }

// Null for a code that is not in the list; ApplyCertificateDecree then leaves the stored text as
// it was.
const char* EnergyTabTextOf(std::uint32_t code, const SelItem* items) {
  const SelItem* item = FindSelItem(code, items);
  return item ? item->text : nullptr;
}

}  // namespace

// All panels start hidden, and both early returns rely on that. Group 12 shows the certificate,
// building state and recuperation; group 2 shows equipment, ventilation, basic building data and
// the short lists; group 7 shows the same as group 2 without the basic building data.
EnergyTabPanels EnergyTabPanelsOf(const AppraisalCodes& codes) {
  EnergyTabPanels panels{};
  const std::uint32_t group = codes.propertyGroup;
  if (!GroupHasTrait(TBankTrait::CostEnergyTab, codes.methodologyGroup)) return panels;
  // Type 81 counts as a house by its type alone, whatever its group, so houses and units do not
  // exclude each other.
  const bool houses =
      group == kEnergyTabCertifiedGroup || group == kEnergyTabFamilyHouses || codes.propertyType == kEnergyTabRecreationType;
  const bool units = group == kEnergyTabFlats || group == kEnergyTabNonResidentialUnits || group == kEnergyTabBlocksOfFlats;
  if (!houses && !units) return panels;
  panels.certificate = panels.buildingState = group == kEnergyTabCertifiedGroup;
  panels.equipment = group != kEnergyTabCertifiedGroup;
  // Needs a second trait besides the one that opens the tab.
  panels.supplementary = houses && GroupHasTrait(TBankTrait::HouseEnergySupplement, codes.methodologyGroup);
  panels.recuperation = houses;
  panels.ventilation = units;
  panels.basicBuilding = units && group != kEnergyTabBlocksOfFlats;
  panels.shortLists = units;
  return panels;
}

// Date and reason are never both shown. With the trait and group 12, category 3 gives the date and
// the issued flag, while 0 or 8 gives the reason. Without either condition all three are false.
CertificateView CertificateViewOf(const AppraisalCodes& codes, std::uint32_t category) {
  if (!GroupHasTrait(TBankTrait::CertificateByCategory, codes.methodologyGroup) ||
      codes.propertyGroup != kEnergyTabCertifiedGroup)
    return {false, false, false};
  if (EnergyTabIsCategory(category)) return {true, false, true};
  return {false, true, false};
}

// Only three tables have a shorter list; the others fall through to the full one even when
// shortLists is set.
const SelItem* EnergyTabChoiceItems(BuildingPriceCatalogue::EnergyTable table, bool shortLists) {
  if (shortLists) {
    if (table == EnergyTabTable::HotWaterSource) return kEnergyTabShortHotWater;
    if (table == EnergyTabTable::Solar) return kEnergyTabShortSolar;
    if (table == EnergyTabTable::PhotovoltaicsUse) return kEnergyTabShortPhotovoltaics;
  }
  return EnergyChoiceItems(table);
}

const SelItem* CertificateCategoryChoices() { return CertificateCategoryItems; }
const SelItem* MissingCertificateChoices() { return Group1MissingCertificateItems; }
const SelItem* CertificateDecreeChoices() { return LaterCertificateDecreeItems; }
const SelItem* BuildingStateChoices() { return TechnicalStateItems; }
const SelItem* PlacementChoices() { return kEnergyTabPlacement; }
const SelItem* RoofShapeChoices() { return kEnergyTabRoofShapes; }
const SelItem* ResidentialAtticChoices() { return kEnergyTabResidentialAttic; }

// The category's text is refreshed for any code the list knows. The decree's text and the two
// flags follow only for categories 1 to 7; otherwise they keep their earlier values.
void ApplyCertificateDecree(TKXDataObject& data) {
  const std::uint32_t category = data.GetDword("PENB.Energeticky prukaz");
  if (const char* text = EnergyTabTextOf(category, CertificateCategoryItems))
    data.SetString("PENB.Energeticky prukaz txt", text);
  if (!EnergyTabIsCategory(category)) return;
  if (const char* text = EnergyTabTextOf(data.GetDword("PENB.Vyhlaska PENB"), LaterCertificateDecreeItems))
    data.SetString("PENB.Vyhlaska PENB txt", text);
  data.SetBool("PENB.IsReferencniEnergie", true);
  data.SetBool("PENB.IsVykonZdroju", false);
}

// Both years are tested against the new bits, because checking one box clears the other. With the
// complete box set, checking the partial one turns 1 into 2: the complete year is emptied and the
// partial year stays. Clearing that box gives 0 and empties both years.
void ApplyReconstructionBox(TKXDataObject& data, std::uint32_t bit, bool checked) {
  const std::uint32_t bits = ReconstructionAfterCheck(data.GetDword("TechnickyStav.Rekonstrukce"), bit, checked);
  data.SetDword("TechnickyStav.Rekonstrukce", bits);
  if (!CompleteReconstructionYearEnabled(bits)) data.SetWord("TechnickyStav.Rok celkove rekonstrukce", kEmptyWord);
  if (!ReconstructionDetailsEnabled(bits)) data.SetWord("TechnickyStav.Rok dilci rekonstrukce", kEmptyWord);
}

// One trait decides both panels, so exactly one of them is shown.
CostAssessmentPanels CostAssessmentPanelsOf(const AppraisalCodes& codes) {
  const bool appraiserCosts = GroupHasTrait(TBankTrait::AppraiserCostAssessment, codes.methodologyGroup);
  return {!appraiserCosts, appraiserCosts};
}
