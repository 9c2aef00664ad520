/*
 * Turns the facts of an appraisal into a complete set of display switches for the findings
 * section. LayOutFindings starts from the defaults of TFindingsLayout, derives subject, group and
 * energy panel, and then lets the helpers adjust the switches one after another. The order
 * matters, because later steps read what earlier ones derived and may override their result. The
 * functions after it answer what depends on the user's later choices, ViewCertificate doing so
 * from the finished layout.
 */
#include "appraisal/sections/findings/FindingsLayout.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"

TEnergyPanel EnergyPanelOfGroup(std::uint32_t group) {
  // A group without a bank is treated like a bank without an energy panel.
  const TBankDescription* bank = BankOfGroup(group);
  switch (bank ? bank->energyPanel : TBankEnergyPanel::None) {
    case TBankEnergyPanel::ReferenceEnergy: return TEnergyPanel::group1;
    case TBankEnergyPanel::EnergyDemand: return TEnergyPanel::group2;
    case TBankEnergyPanel::EuTaxonomy: return TEnergyPanel::group3;
    case TBankEnergyPanel::None: break;
  }
  return TEnergyPanel::none;
}

namespace {

void LayOutFindingsBySubject(TFindingsLayout& layout) {
  if (layout.subject == psLand) {
    layout.completionBlock = false;
    layout.certificateBlock = false;
  } else {
    layout.landTypes = false;
  }
  // The building-and-unit block is kept for units alone, so land and all other subjects lose it.
  if (layout.subject != psUnit) layout.buildingAndUnit = false;
}

void LayOutFindingsPanels(TFindingsLayout& layout) {
  // Both reconstruction panels start switched on, so each case has to switch off the one that does
  // not belong to its group. Needs energyPanel and subject to be set already.
  switch (layout.energyPanel) {
    case TEnergyPanel::group1:
      layout.group2Reconstruction = false;
      // Land hid the energy panels with the certificate; the group's own comes back.
      if (layout.subject == psLand) layout.panelWithoutCertificate = TEnergyPanel::group1;
      break;
    case TEnergyPanel::group3:
      layout.group2Reconstruction = false;
      layout.euTaxonomy = true;
      break;
    case TEnergyPanel::group2:
      layout.standardReconstruction = false;
      layout.energyDemandPanel = true;
      break;
    case TEnergyPanel::none: layout.group2Reconstruction = false; break;
  }
}

void LayOutFindingsByRow(std::uint16_t methodologyCode, TFindingsLayout& layout) {
  // These flags replace the defaults outright, whatever the subject is; the row is chosen by the
  // methodology code itself, not by its group.
  const TBankFindings& row = *MethodologyFindingsFlags(std::int16_t(methodologyCode));
  layout.lease = row.leaseAsked;
  layout.cadastralDetails = row.cadastralDetails;
  layout.valuationApproach = row.valuationApproach;
  layout.verifiedSheet = row.accessParcelsValidated;
  layout.description = row.description;
}

}  // namespace

TFindingsLayout LayOutFindings(const TFindingsContext& context) {
  TFindingsLayout layout;
  const auto type = std::int16_t(context.propertyType);
  layout.subject = PropertySubjectCode(type);
  layout.typeGroup = PropertyTypeGroup(type);
  layout.buildingClass = BuildingStateClass(context.buildingType);
  layout.group = MethodologyGroup(std::int16_t(context.methodologyCode));
  layout.energyPanel = EnergyPanelOfGroup(layout.group);
  const TBankDescription* bank = BankOfGroup(layout.group);
  layout.reasons = bank ? bank->missingCertificateReasons : nullptr;
  // Reads only the subject, which must therefore be derived before this call.
  LayOutFindingsBySubject(layout);
  // Wear needs all three at once: a unit, the internal program option and a bank with the trait.
  layout.wear =
      layout.subject == psUnit && context.internal && GroupHasTrait(TBankTrait::InternalUnitWear, layout.group);
  layout.propertyStateSubject = layout.subject;
  layout.propertyStateFuture = layout.buildingClass != 1;
  layout.stateNotes = layout.buildingClass == 3;
  // The last matching caption wins: for building class 2 in a group with the approximate-year
  // trait, the expected-year text is set first and then replaced by the "(cca)" one.
  layout.completionCaption = "Stavba dokončena v roce:"_cp;
  if (layout.buildingClass == 2) layout.completionCaption = "Předpokládaný rok dokončení stavby:"_cp;
  if (GroupHasTrait(TBankTrait::ApproximateCompletionYear, layout.group))
    layout.completionCaption = "Stavba dokončena v roce (cca):"_cp;
  layout.remainingLife = layout.subject != psLand && GroupHasTrait(TBankTrait::DefaultEconomicLife, layout.group);
  layout.splitOldParcels = GroupHasTrait(TBankTrait::OldAccessParcelsSplit, layout.group);
  LayOutFindingsPanels(layout);
  layout.economicLife = !context.economicLifeEmpty;
  layout.buildingRight = context.buildingRight;
  layout.coOwnership = context.additionalCoOwnership;
  LayOutFindingsByRow(context.methodologyCode, layout);
  layout.helpIcons = GroupHasTrait(TBankTrait::SectionHelp, layout.group);
  // Has to follow LayOutFindingsPanels, since it also takes back a panel that step may have kept
  // on screen without the certificate.
  if (layout.typeGroup == 12 && GroupHasTrait(TBankTrait::AggregatedEnergyCertificates, layout.group)) {
    layout.topBlock = false;
    layout.certificateBlock = false;
    layout.panelWithoutCertificate = TEnergyPanel::none;
  }
  // Combined sources stay available in group 1 only for type groups outside 1 to 5; other energy
  // panels keep them for each type group.
  if (layout.energyPanel == TEnergyPanel::group1 && layout.typeGroup >= 1 && layout.typeGroup <= 5)
    layout.combinedSources = false;
  return layout;
}

TCertificateView ViewCertificate(const TFindingsLayout& layout, std::int8_t category) {
  TCertificateView view;
  // Categories 1 to 7 show the date and the group's panel. Category 0 shows the reason, provided
  // the bank offers any. Any other value, such as 8 or a negative byte, leaves everything hidden.
  if (category >= 1 && category <= 7) {
    view.date = true;
    view.panel = layout.energyPanel;
  } else {
    view.reason = category == 0 && layout.reasons != nullptr;
  }
  return view;
}

bool Group1ReferenceShown(std::uint32_t decree) { return decree != 1; }

bool Group2ReferenceShown(std::uint16_t methodologyCode, std::uint32_t decree) {
  // A code with no known methodology hides the reference energy, as does decree 1.
  const TBankMethodology* methodology = FindBankMethodology(methodologyCode);
  return methodology && methodology->energyReferenceByDecree && decree != 1;
}
