/*
 * Describes one bank group to the rest of the program as data: constant tables for its four
 * methodologies, 11 to 14, and HsBank, which joins them into a single TBank. There is almost no
 * logic here; behaviour comes from the functions the tables point to, such as HsBankCheck for the
 * check and the send and export functions in the deliveries. Settings in the TBank describe the
 * group, while a methodology can point to its own records for sending, protocols and
 * recapitulation. The tables have static storage, so the pointers to them stay valid for the whole
 * run.
 */
#include "services/banks/hs/HsBank.h"

#include "services/banks/hs/LvTextOfPart.h"
#include "services/banks/hs/HsEstimateRecord.h"
#include "appraisal/document/common/EnergyCertificateChoices.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/hs/HsAppraisalCheck.h"
#include "services/banks/hs/HsEnergyCertificateXml.h"
#include "services/banks/hs/HsMailboxes.h"
#include "services/banks/hs/HsPurchaseDocuments.h"
#include "services/banks/hs/RevExport.h"
#include "services/banks/hs/WspkDeliveries.h"

#include <array>

namespace {

// The four methodology rows share this caption. The options record below spells the same text out
// for itself, so a new wording has to be entered in both places.
constexpr const char* kHsGroup = "Skupina Horácké spořitelny"_cp;

// Company data that is not published for the program to use: the registered addresses and numbers
// of the banks of methodologies 11 and 12 and all data of methodology 14 stay empty until the banks
// supply them.
constexpr TitleBankPreset kHsPreset{.company = "Horácká spořitelna, a.s."_cp, .contactEmptied = true};
// Methodology 12 has its own preset because the company name differs; the emptied contact is the
// same as in the preset of methodology 11.
constexpr TitleBankPreset kHsBuildingSocietyPreset{.company = "Stavební spořitelna HS, a.s"_cp, .contactEmptied = true};
// Methodology 14 names no company, only the emptied contact. Methodology 13 differs again: its row
// points to no preset at all.
constexpr TitleBankPreset kWspkPreset{.contactEmptied = true};

// The array has a fixed size of four. A fifth kind does not compile until the size is raised, and
// a kind removed without lowering the size would leave a null pointer at the end.
constexpr std::array<const char*, 4> kHsProtocolKinds = {
    "Zpráva o stavu výstavby"_cp, "Protokol o stavu výstavby"_cp,
    "Zpráva o stavu výstavby spojená se stavebním monitoringem"_cp, "Protokol u pojistné události"_cp};

// Methodologies 13 and 14 are sent by e-mail and keep one list of title deeds for both states.
constexpr TBankSending kHsMailSending{.landMethods = true, .commercialPanel = true};
// Used by methodology 14 only, in contrast to the four kinds the group offers. Fields not named
// here hold the defaults of TBankProtocols and not the group's values: the send command set in
// HsBank, for example, is not repeated in this record.
constexpr TBankProtocols kWspkProtocols{.kinds = kStateProtocolOnly};
// Methodology 14 heads its comment with the suitability of the collateral, whereas the group's
// record in HsBank names the special assumptions.
constexpr TBankRecapitulation kWspkRecapitulation{.commentHeading = chCollateralSuitability};

// The logos of methodologies 13 and 14 are ours to name.
constexpr TBankMethodology kHsBankMethodologies[] = {
    {.code = 11,
     .name = "Horácká spořitelna"_cp,
     .groupCaption = kHsGroup,
     .offerName = "Horácká spořitelna"_cp,
     .title = {.logo = "HS.png",
               .bankFields = TitleBankFields::ContactAndPurpose,
               .bankButton = true,
               .documentTypes = TitleDocumentTypes::FirstPairMoved,
               .protocolDisablesOutput = true,
               .preset = &kHsPreset},
     .riskBit = 0,
     .templateFlags = {"IsHS"}},
    {.code = 12,
     .name = "Stavební spořitelna Horácké spořitelny"_cp,
     .groupCaption = kHsGroup,
     .offerName = "Stavební spořitelna Horácké spořitelny"_cp,
     .title = {.logo = "SHS.png",
               .bankFields = TitleBankFields::ContactAndPurpose,
               .bankButton = true,
               .documentTypes = TitleDocumentTypes::FirstPairKept,
               .preset = &kHsBuildingSocietyPreset},
     .riskBit = 0,
     .templateFlags = {"IsSSHS"}},
    {.code = 13,
     .name = "Erste bank",
     .groupCaption = kHsGroup,
     .offerName = "Další banka skupiny (13)"_cp,
     .title = {.logo = "HS13.png",
               .bankFields = TitleBankFields::ContactAndPurpose,
               .documentTypes = TitleDocumentTypes::FirstPairMoved},
     .riskBit = 0,
     .templateFlags = {"IsVelta"},
     .sending = &kHsMailSending},
    {.code = 14,
     .name = "Waldviertler Sparkasse Bank AG",
     .groupCaption = kHsGroup,
     .offerName = "Další banka skupiny (14)"_cp,
     .title = {.logo = "HS14.bmp",
               .bankFields = TitleBankFields::ContactAndPurpose,
               .clientGroup = true,
               .bankButton = true,
               .documentTypes = TitleDocumentTypes::FirstPairMoved,
               .orderingCaption = "Objednatel (pověřený klientem)"_cp,
               .contactCaption = "Bankovní poradce"_cp,
               .clientCaption = "Klient (plátce)"_cp,
               .preset = &kWspkPreset},
     .riskBit = 0,
     .templateFlags = {"IsWSPK"},
     .sending = &kHsMailSending,
     .protocols = &kWspkProtocols,
     .recapitulation = &kWspkRecapitulation,
     .suitabilityConditionsUnchecked = true},
};

// Each command has a row for methodology 14 and a row with 0, which names no methodology. The last
// two columns take different kinds of function, one for an appraisal and one for a protocol, and
// exactly one of them is set in each row. Sending the review and the XML output lead to the same
// function, so a change to ExportForRev or SendWspkAppraisal affects both commands.
constexpr TBankDelivery kHsBankDeliveries[] = {
    {TBankCommand::SendReview, 14, "SendWspkAppraisal", SendWspkAppraisal, nullptr},
    {TBankCommand::SendReview, 0, "ExportForRev", ExportForRev, nullptr},
    {TBankCommand::XmlOutput, 14, "SendWspkAppraisal", SendWspkAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "ExportForRev", ExportForRev, nullptr},
    {TBankCommand::SendProtocol, 14, "SendWspkProtocol", nullptr, SendWspkProtocol},
    {TBankCommand::SendProtocol, 0, "ExportProtocolForRev", nullptr, ExportProtocolForRev},
};

// A row with a number ties the trait to that methodology; a row without one leaves the field at
// its default. A row holds only one number, which is why the house overview from future deeds
// stands here twice, for 11 and for 12. Narrowing a trait to two methodologies likewise takes two
// rows, and the row without a number has to go.
constexpr TBankTraitRow kHsTraits[] = {
    {TBankTrait::LandFlatUnits},
    {TBankTrait::PropertyHeatingLists},
    {TBankTrait::CostEnergyTab},
    {TBankTrait::HouseEnergySupplement},
    {TBankTrait::CertificateByCategory},
    {TBankTrait::AppraiserCostAssessment},
    {TBankTrait::ResidentialYieldLimit},
    {TBankTrait::LandComparisonVariantChecked},
    {TBankTrait::HeatingChecked},
    {TBankTrait::FlatChecked},
    {TBankTrait::RentRoll},
    {TBankTrait::AgriculturalLandDeedForm},
    {TBankTrait::LandFromCurrentDeeds, 13},
    {TBankTrait::IdentificationNeedsPosition},
    {TBankTrait::HouseOverviewFromFutureDeeds, 11},
    {TBankTrait::HouseOverviewFromFutureDeeds, 12},
    {TBankTrait::AggregatedEnergyCertificates},
    {TBankTrait::DefaultEconomicLife},
    {TBankTrait::CommercialExpertOpinion},
    {TBankTrait::SimplifiedAppraisal},
    {TBankTrait::DeedDuplicatesChecked},
    {TBankTrait::ReferenceEnergyChecked},
    {TBankTrait::InsuranceReportPrice},
    {TBankTrait::NoMonitoringContract},
    {TBankTrait::MonitoringReportType},
    {TBankTrait::EnergyCertificatePanel},
    {TBankTrait::EnergyDataFromMainMethod},
    {TBankTrait::NoSourcePower},
    {TBankTrait::AgriculturalLandForm},
    {TBankTrait::SectionHelp},
    {TBankTrait::RiskLocationDetails},
    {TBankTrait::RegisterRiskSeverityNote},
    {TBankTrait::EnergyDecree2024Known},
    {TBankTrait::ApproximateCompletionYear},
    {TBankTrait::OldAccessParcelsSplit},
    {TBankTrait::DevelopmentPledgeLegend},
    {TBankTrait::DevelopmentUnitsCsv},
    {TBankTrait::DetailedCostAssessment},
    {TBankTrait::CostFiveSentences},
    {TBankTrait::UnitDeedLinkRenewed},
    {TBankTrait::UnitAddressFromFutureDeeds},
    {TBankTrait::SuitabilityConditionsChecked},
    {TBankTrait::InternalSimplifiedVariants},
    {TBankTrait::FirstDocumentTypePair},
    {TBankTrait::CompletedOwnerNumbers},
    {TBankTrait::RiskValuesInXml},
    {TBankTrait::ClimateRisksInXml},
    {TBankTrait::UnitHouseInXml},
    {TBankTrait::ValuationSummaryInXml},
    {TBankTrait::BuildingEnergyInXml},
    {TBankTrait::PhysicalRiskHeadings},
};

// Farmland and forest only where the components are allowed.
constexpr TPropertyTypeRange kHsLeftOut[] = {{22, 22}, {37, 37}, {73, 74}, {181, 182}};
// A single code is written as a range with equal ends, so both ends belong to the range.
constexpr TPropertyTypeRange kHsComponents[] = {{161, 161}, {165, 165}};
// Joins the codes left out with the components that lift the exclusion. It refers to the two
// arrays above, so they must be declared first and keep their static storage.
constexpr TBankPropertyTypes kHsPropertyTypes{.codes = kHsLeftOut, .unlessComponents = kHsComponents};

// These numbers are not methodology codes. The three names match the methodologies 11, 12 and 13,
// so a renamed methodology needs its folder looked at too; methodology 14 is not in this list and
// has its folder for copies in kHsDeliveryFolders.
constexpr TBankSaveFolder kHsSaveFolders[] = {
    {3, "Horácká spořitelna"_cp},
    {4, "Stavební spořitelna Horácké spořitelny"_cp},
    {5, "Erste bank"},
};

// The key is more than a label: the same HS begins the items that the appraisal check reads,
// "HS.Osobni cislo" and "HS.IsInterni", and it is repeated in HsBank as the appraiser's settings
// key and in the option for internal protocols. A new key has to be carried to each of these.
constexpr TBankOptions kHsOptions{.key = "HS",
                                  .savedRank = 1,
                                  .panelName = "HSPanel",
                                  .pageRank = 1,
                                  .caption = "Skupina Horácké spořitelny"_cp,
                                  .numberEdit = "KXStringEdit17",
                                  .numberCaption = "Osobní číslo odhadce:"_cp,
                                  .internalRole = "HSInternalCheck",
                                  .saveFolders = kHsSaveFolders};

// The bank's description takes a list of folders, so the single folder is held in an array.
constexpr const char* kHsDeliveryFolders[] = {kWspkCopiesFolder};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kHsFlagPlaces[] = {
    {"IsHSGroup", 0}, {"IsHS", 1}, {"IsSSHS", 2}, {"IsVelta", 3}, {"IsWSPK", 4}, {"PrintCenaPozemku", 65}};

}  // namespace

// Names are the only link between some of the tables. Each flag in kHsFlagPlaces appears either
// among the group flags below or as the template flag of one methodology, so a renamed flag must
// be changed in both places. For instance, "IsWSPK" is set by the row of methodology 14 and has
// place 4.
const TBank& HsBank() {
  // Built once, on the first call, and shared from then on. The record stores its own address as
  // the service bank, which is allowed inside the initializer because only the address is taken; a
  // copy of the record would still point to this one. Named fields must follow the order in which
  // the struct declares them, and those left out keep their defaults, so a new setting has to be
  // inserted at its proper place. The starting methodology, 11, has to be one of the codes in
  // kHsBankMethodologies.
  static const TBank bank{.description = {.id = "hs",
                                          .group = 1,
                                          .methodologies = kHsBankMethodologies,
                                          .groupFlags = {"IsHSGroup", "PrintCenaPozemku"},
                                          .protocolTitleClass = "DC_TITULNI_HS_V",
                                          .risksPage = TBankRisksPage::HsClimate,
                                          .energyReport = TBankEnergyReport::ReferenceEnergy,
                                          .energyReportFlag = "IsESG_HS",
                                          .agriculturalLand = true,
                                          .appraiser = {.settingsKey = "HS", .inProtocols = true},
                                          .check = HsBankCheck,
                                          .missingCertificateReasons = Group1MissingCertificateItems,
                                          .energyPanel = TBankEnergyPanel::ReferenceEnergy,
                                          .traits = kHsTraits,
                                          .sending = {.landMethods = true, .deedListsPerState = true,
                                                      .commercialPanel = true,
                                                      .estimateCommand = "Vygenerovat odhad pro systém REV"_cp,
                                                      .protocolCommand = "Vygenerovat protokol pro systém REV"_cp},
                                          .protocols = {.kinds = kHsProtocolKinds,
                                                        .sendCommand = "Vygenerovat protokol pro systém REV"_cp},
                                          .titlePanels = {.inPresenceOf = true},
                                          .findings = {.accessParcelsValidated = true},
                                          .recapitulation = {.commentHeading = chSpecialAssumptions},
                                          .valueTerms = {.forms = {"NHZP", "NHZP", "NHZP", "NHZP", "NHZP", "NHZP"}},
                                          .comparison = {.energyCoefficient = true, .physicalRisksCoefficient = true,
                                                         .directComparison = true, .verbalComparison = true,
                                                         .verbalComparisonOfUnits = true},
                                          .land = {.markedStructuresOnly = true},
                                          .costMethod = {.manualReadiness = false, .variantFlag = true},
                                          .yieldMethod = {.autoMaintenance = true,
                                                          .economicLifetime = true,
                                                          .surchargeRate = true},
                                          .certificateXml = WriteHsEnergyCertificateXml,
                                          .internalProtocolsOption = "HS.IsInterni",
                                          .purchaseDocumentKinds = kHsPurchaseDocuments,
                                          .propertyTypes = &kHsPropertyTypes,
                                          .serviceBank = &bank,
                                          .options = kHsOptions,
                                          .flagPlaces = kHsFlagPlaces,
                                          .registerClasses = RegisterHsEstimateClass,
                                          .classesRank = 18,
                                          .installModule = InstallLvTextOfPart,
                                          .mailboxes = kHsMailboxes,
                                          .deliveryFolders = kHsDeliveryFolders},
                          .deliveries = kHsBankDeliveries,
                          .startingMethodology = 11};
  // The reference stays valid until the program ends, so a caller may keep it or its address.
  return bank;
}
