#pragma once

#include <cstdint>

struct SelItem;

// How the findings section lays itself out for an appraisal: which blocks, panels and captions
// it shows by the subject, the property's type group, the building class, the bank's
// methodology and its findings row. The frame computes this once when it is told the
// appraisal's context; what follows the user's choices (the certificate, the decree) has its
// own functions below.

struct TFindingsContext {
  std::uint16_t propertyType = 0;     // "Titulni strana.Typ nemovitosti"
  std::uint32_t buildingType = 0;     // "Titulni strana.Typ stavby"
  std::uint16_t methodologyCode = 0;  // "Titulni strana.Metodika"
  bool internal = false;              // program option "IsInterni"
  // What the appraisal says; without one both blocks stay.
  bool buildingRight = true;
  bool additionalCoOwnership = true;
  bool economicLifeEmpty = false;  // "Zbyvajici ekon zivotnost" holds no value
};

// The energy panel of a methodology group.
enum class TEnergyPanel : std::uint8_t { none, group1, group2, group3 };

struct TFindingsLayout {
  // Derived.
  std::uint16_t subject = 0;
  std::uint32_t typeGroup = 0;
  std::uint8_t buildingClass = 1;
  std::uint32_t group = 0;
  TEnergyPanel energyPanel = TEnergyPanel::none;
  // The energy panel that stays on screen where the certificate block is hidden, so that its
  // choice decides nothing: the group 1 panel for land in the group 1 methodologies.
  TEnergyPanel panelWithoutCertificate = TEnergyPanel::none;
  // The bank's reasons for a missing certificate; null: the choice is not offered.
  const SelItem* reasons = nullptr;

  // The top block: land types, completion with reconstructions and technical state. Land hides
  // the completion, the standard reconstructions and the technical state; the group's own
  // panels (group 2's reconstructions, group 3's EU taxonomy) are its methodology's.
  bool topBlock = true;
  bool landTypes = true;
  bool completionBlock = true;
  const char* completionCaption = nullptr;
  bool stateNotes = true;
  bool standardReconstruction = true;
  bool group2Reconstruction = true;
  bool euTaxonomy = false;
  bool wear = false;
  bool remainingLife = false;
  bool economicLife = true;
  bool buildingAndUnit = true;
  bool buildingRight = true;
  bool cadastralDetails = true;
  bool lease = true;
  bool valuationApproach = true;
  bool description = true;
  bool coOwnership = true;
  bool verifiedSheet = false;
  bool certificateBlock = true;
  // Group 2's assessment of the energy demand, below its energy panel whatever the certificate.
  bool energyDemandPanel = false;
  bool combinedSources = true;
  bool helpIcons = true;
  // The old access-parcel numbers are split when the frame opens.
  bool splitOldParcels = false;
  // The embedded property-state frame.
  std::uint16_t propertyStateSubject = 0;
  bool propertyStateFuture = false;
};

TFindingsLayout LayOutFindings(const TFindingsContext& context);

// What the certificate choice shows ("Energeticky prukaz" read as a signed byte), inside a
// visible certificate block.
struct TCertificateView {
  bool date = false;
  bool reason = false;
  TEnergyPanel panel = TEnergyPanel::none;
};
TCertificateView ViewCertificate(const TFindingsLayout& layout, std::int8_t category);

// Whether the reference energy shows in the group 1 panel, and in the group 2 panel of the
// methodology.
bool Group1ReferenceShown(std::uint32_t decree);
bool Group2ReferenceShown(std::uint16_t methodologyCode, std::uint32_t decree);
// Whether the energy panel of a group is one of these three; others show none.
TEnergyPanel EnergyPanelOfGroup(std::uint32_t group);
