#pragma once

#include <cstdint>

// What sets a bank's appraisals apart from the others' in the methods, the identification and
// the review. A bank lists the traits its appraisals have (TBankDescription::traits).
enum class TBankTrait : std::uint8_t {
  // A flat's land frame lists the other units and hides the value of the other structures.
  LandFlatUnits,
  // The land's other structures go in as price influences, not with a value of their own.
  LandPriceInfluences,
  // A unit of the other structures read from the cadastre keeps the cadastre's name.
  CadastreUnitNames,
  // The heating lists by property: the family house's, the apartment block's and the full one.
  PropertyHeatingLists,
  // The heating list of the bank's own.
  OwnHeatingList,
  // The cost frame has the energy tab, with short lists for units and apartment blocks, and the
  // cost method writes its data to the report.
  CostEnergyTab,
  // The cost method asks for the supplementary heating and its share, on a house's energy tab too.
  HouseEnergySupplement,
  // The energy certificate shows its date and figures or the reason for its absence by category.
  CertificateByCategory,
  // The cost assessment gives the appraiser's realistic and minimal costs, not the client's
  // budget.
  AppraiserCostAssessment,
  // The yield of a house, a flat or a recreation property is at most 98.
  ResidentialYieldLimit,
  // The comparables' evaluation names every coefficient, the neutral ones too.
  EvaluationOfEveryCoefficient,
  // The recapitulation keeps the comparison's values after the comparison is cleared.
  RecapitulationKeepsComparison,
  // The land comparison's variant is checked.
  LandComparisonVariantChecked,
  // The cost method checks the heating.
  HeatingChecked,
  // The cost method checks a unit valuation's flat: its layout, floor and counted area.
  FlatChecked,
  // The cost method's results state a fictitious year of construction.
  FictitiousBuildYear,
  // Apartment blocks, commercial and industrial properties are valued from a rent roll.
  RentRoll,
  // Agricultural land (property type 161) has its own form of the identification.
  AgriculturalLandDeedForm,
  // A land appraisal's objects follow the title deeds of the current state, not the future one's.
  LandFromCurrentDeeds,
  // An opened appraisal's identification is verified anew.
  IdentificationVerifiedOnOpening,
  // An identification without the property's position counts as not verified.
  IdentificationNeedsPosition,
  // The house overview takes its rows from the future state's title deeds.
  HouseOverviewFromFutureDeeds,
  // The findings of a property of group 12 gather its buildings' energy certificates.
  AggregatedEnergyCertificates,
  // The findings give the energy demand's text and no reference energy under the first decree.
  EnergyDemandFindings,
  // The findings ask for the remaining economic life and give its default when no yield method
  // gives one.
  DefaultEconomicLife,
  // The report's user identifier is the appraiser's personal number with the bank.
  BankNumberAsUserId,
  // A commercial property's document of type 1 is an expert opinion ("IsPosudek").
  CommercialExpertOpinion,
  // An internal appraisal leaves the unit overviews as they are.
  InternalUnitOverviewsKept,
  // The appraisal may be a simplified one.
  SimplifiedAppraisal,
  // The check asks for the building's heating.
  HeatingRequired,
  // The check of a changing state asks for the future state's usual price alone.
  FuturePriceOnly,
  // The check looks for title deeds listed twice.
  DeedDuplicatesChecked,
  // The cost assessment may take the simplified way.
  SimplifiedCostAssessment,
  // The check asks for the energy certificate and, when there is one, its date.
  CertificateRequired,
  // The check asks for the certificate's decree and reference energy.
  ReferenceEnergyChecked,
  // The check asks for the certificate's date, reference area, consumption, primary energy and
  // number.
  EnergyDemandChecked,
  // The inspection protocols: the protocol editor's and their computation's rules.
  // The mortgage bank's panels on top of the editor: the workflow's identifier of an internal
  // appraisal.
  MortgageBankPanels,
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
  // The sections: findings, recapitulation, risks and the cost assessment.
  // The sections show their help icons, the risks page its help images instead of the law's buttons.
  SectionHelp,
  // A marked location risk shows its details.
  RiskLocationDetails,
  // The risks page gives no advice on flood insurance.
  NoFloodInsuranceAdvice,
  // The risks' report notes the severity of the land-register risk.
  RegisterRiskSeverityNote,
  // The energy certificates' decree of 2024 and its risk level 4 stand; elsewhere they read as the
  // decree of 2020 and level 3.
  EnergyDecree2024Known,
  // The completion year is an approximate one, a plain year from 1800.
  ApproximateCompletionYear,
  // The findings split the old access-parcel numbers when the frame opens.
  OldAccessParcelsSplit,
  // An internal appraisal of a unit states the unit's wear in the findings.
  InternalUnitWear,
  // An energy certificate older than ten years is accepted.
  OldCertificatesAccepted,
  // A development project's unit sheets explain their columns as pledge values, not usual prices.
  DevelopmentPledgeLegend,
  // The bank's internal users exchange a development project's units as CSV.
  DevelopmentUnitsCsv,
  // The cost assessment's detailed form: the note on prices without VAT, a reconstruction's panels
  // of a large change and of the buildings, the building permit's rows, and no simplified way in
  // the compatibility mode.
  DetailedCostAssessment,
  // The cost assessment's opinion is the five generated sentences.
  CostFiveSentences,
  // The methods, the identification's texts and the recapitulation's objects.
  // The rent roll's leases are typed by hand, not read from a file.
  ManualRentRoll,
  // Loading a unit's cost data (property types 83 and 85) runs its title-deed link again.
  UnitDeedLinkRenewed,
  // The comparables' factors are words alone: no value goes into the total coefficient or the
  // justification, and the window shows no size note.
  TextOnlyFactors,
  // An internal appraisal chooses on its title page which of the yield and comparison methods and
  // unit overviews each state uses.
  MethodsChosenPerState,
  // A unit's address is that of the future state's building: the building of the last unit there.
  UnitAddressFromFutureDeeds,
  // The title page, the check and the review.
  // The check asks for the collateral suitability conditions, unless the code's entry leaves
  // them out (TBankMethodology::suitabilityConditionsUnchecked).
  SuitabilityConditionsChecked,
  // The methods offer the chamber's variants: the cost method under price regulation and the
  // chamber's own cost and yield variants.
  ChamberMethodVariants,
  // The bank's internal appraiser ("<key>.IsInterni") is offered the cost method's simplified and
  // price-regulated variants.
  InternalSimplifiedVariants,
  // The title page offers the first pair of document types.
  FirstDocumentTypePair,
  // The title page offers the mortgage bank's kinds of valuation (existing, under construction,
  // finished, under reconstruction, with changes under way).
  MortgageValuationTypes,
  // What a bank sharing its group takes away from the group's protocols.
  // Among the mortgage bank's panels, no order panel above the common ones.
  WithoutOrderPanel,
  // The XML exports and the report's sections.
  // The XML completes a deed owner's six-digit company number with "9999".
  CompletedOwnerNumbers,
  // The XML gives the legal risk's severity and the climate risks' statements as their values.
  RiskValuesInXml,
  // The XML states of the location's risks whether each was assessed.
  AssessedRisksInXml,
  // The XML states the energy risk.
  EnergyRiskInXml,
  // The XML carries the physical climate risks loaded from the provider.
  ClimateRisksInXml,
  // The XML of a unit's cost method gives the unit's house as a building of its own.
  UnitHouseInXml,
  // The XML carries the summary of the valuation.
  ValuationSummaryInXml,
  // The XML of a building of the cost method gives its energy data.
  BuildingEnergyInXml,
  // The XML gives the loan's number.
  LoanNumberInXml,
  // The XML prices a parcel without a price at 0.
  UnpricedParcelsAtZero,
  // The XML gives the type of the land's other structures.
  StructureTypeInXml,
  // The XML states the construction regime 5 where the cost assessment states none.
  ConstructionRegimeRequired,
  // The report heads the location's risks as physical risks.
  PhysicalRiskHeadings,
};

// One trait of a bank's appraisals: for one of its methodologies, or with 0 for every code the
// bank answers for (its own and the unlisted codes of its group).
struct TBankTraitRow {
  TBankTrait trait;
  std::uint16_t methodology = 0;
};
