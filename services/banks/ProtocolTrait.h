#pragma once

#include <cstdint>

// What sets a bank's inspection protocols apart from the common ones in the protocol editor and
// in their computation. A bank lists the traits its protocols have (TBank::protocolTraits).
enum class TProtocolTrait : std::uint8_t {
  // The mortgage bank's panels on top of the editor: the workflow's identifier of an internal
  // appraisal.
  MortgageBankPanels,
  // Among the mortgage bank's panels, the order's panel above the common ones.
  OrderPanel,
  // The order's identifier ("Identifikátor zakázky") shows for every kind of appraisal.
  OrderIdentifier,
  // The bank's own form: the mortgage's security, no photos, fewer construction questions, the
  // utilities' approval, no other buildings, and a future state valued as a realisation.
  SecurityForm,
  // The total completion leaves the other buildings out of its weights.
  CompletionWithoutOtherBuildings,
  // The document window prints the protocol on the bank's fixed margins, not the options' ones.
  FixedPageMargins,
  // The bank's internal supervision page, which only internal appraisals show.
  InternalSupervision,
  // The protocols are not sent from the editor: it shows no send button.
  NotSent,
  // The insurance event's protocol states the report's price.
  InsuranceReportPrice,
  // No question on the contract of the construction's monitoring.
  NoMonitoringContract,
  // The protocol types offer the construction's report joined with its monitoring.
  MonitoringReportType,
  // The construction's protocols carry the energy certificate's panel.
  EnergyCertificatePanel,
  // A property of group 12 takes its energy data from the main method, not from the findings.
  EnergyDataFromMainMethod,
  // No row of the energy sources' output.
  NoSourcePower,
  // No row of the energy sources' output for houses, units, recreation and simple buildings
  // (property groups 1 to 5).
  NoHousingSourcePower,
  // A changed budget and a switched value go without a written reason.
  ChangesWithoutReason,
  // Agricultural land (property type 161) has its own form of the title-deed sheets.
  AgriculturalLandForm,
};

// One trait of a bank's protocols: for one of its methodologies, or with 0 for every code the
// bank answers for (its own and the unlisted codes of its group).
struct TProtocolTraitRow {
  TProtocolTrait trait;
  std::uint16_t methodology = 0;
};
