#pragma once

#include "appraisal/document/cost/BuildingPriceCatalogue.h"

#include <cstdint>

struct AppraisalCodes;
struct SelItem;
class TKXDataObject;

// What the cost method's tabs "Energetická náročnost stavby" and "Posouzení nákladů a
// harmonogramu" show and derive, apart from the widgets.

// The panels of the energy tab by the appraisal's methodology and property.
struct EnergyTabPanels {
  bool certificate;     // the certificate and its figures
  bool buildingState;   // completion, reconstructions and technical state
  bool equipment;       // the energy equipment
  bool supplementary;   // supplementary heating and its share
  bool recuperation;    // forced ventilation with heat recovery
  bool ventilation;     // the way the property is ventilated
  bool basicBuilding;   // "Základní údaje o budově"
  bool shortLists;      // the shorter choices of hot water, solar energy and photovoltaics
};
EnergyTabPanels EnergyTabPanelsOf(const AppraisalCodes& codes);

// The certificate's controls by its category: the date with its calendar and the figures, or
// the reason for its absence with the comment.
struct CertificateView {
  bool date;
  bool reason;
  // "PENB.Is Energeticky prukaz".
  bool issued;
};
CertificateView CertificateViewOf(const AppraisalCodes& codes, std::uint32_t category);

// The equipment choices the tab offers: the shorter lists leave out heat pumps for hot water,
// direct photovoltaic heating, and photovoltaics that heat water.
const SelItem* EnergyTabChoiceItems(BuildingPriceCatalogue::EnergyTable table, bool shortLists);

// "PENB.Energeticky prukaz", "PENB.Duvod nezajisteni", "PENB.Vyhlaska PENB".
const SelItem* CertificateCategoryChoices();
const SelItem* MissingCertificateChoices();
const SelItem* CertificateDecreeChoices();
// "TechnickyStav.Technicky stav".
const SelItem* BuildingStateChoices();
// The basic building data: placement ("Druh stavby"), roof shape ("Strecha") and the
// residential attic ("Obytne podkrovi").
const SelItem* PlacementChoices();
const SelItem* RoofShapeChoices();
const SelItem* ResidentialAtticChoices();
inline constexpr std::uint8_t kFlatRoof = 3;

// After the decree changed: the texts of the stored category and decree and the flags of the
// reference energy.
void ApplyCertificateDecree(TKXDataObject& data);
// After a reconstruction box ("TechnickyStav.Rekonstrukce", bit 0 or 1) was checked or
// cleared: the bits, and the years whose edit the boxes disable emptied.
void ApplyReconstructionBox(TKXDataObject& data, std::uint32_t bit, bool checked);

// The cost-assessment tab: methodology group 1 gives the appraiser's realistic and minimal
// costs, the other groups the client's budget total.
struct CostAssessmentPanels {
  bool clientBudget;
  bool appraiserCosts;
};
CostAssessmentPanels CostAssessmentPanelsOf(const AppraisalCodes& codes);
// The text-stack context of both assessment texts.
inline constexpr std::uint16_t kCostAssessmentTextContext = 800;
