/*
 * Describes the ČSOB group to the program as one constant TBank covering four methodologies: 21,
 * 22, 23 and 24. What the whole group shares stands in the description at the end, while a
 * methodology's own row carries what differs, such as its logo, preset, filing or sending texts.
 * The tables hold data and pointers to functions that fill reports, check the appraisal or send
 * it. CsobBank builds the record at its first call and returns the same one afterwards.
 */
#include "services/banks/csob/CsobBank.h"

#include "appraisal/sections/title/IdentifierChecks.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/csob/CsobEnergyCertificateXml.h"
#include "services/banks/csob/mortgage/HbBookCodes.h"
#include "services/banks/csob/mortgage/HbPledgeValues.h"
#include "services/banks/csob/mortgage/HbReportFunctions.h"
#include "services/banks/csob/mortgage/HbTitlePage.h"
#include "services/banks/csob/mortgage/check/HbAppraisalCheck.h"
#include "services/banks/csob/mortgage/efiling/HbFilings.h"

namespace {

// The retail methodology shows the mortgage bank's logo for "MetodikaDetail" 1.
const char* RetailLogo(std::uint32_t methodologyDetail) { return methodologyDetail == 1 ? "HB.bmp" : "CSOBS.bmp"; }

// Used twice: as the fixed preset of methodology 22 and as the detail preset of the retail one, so
// an edit here reaches both. Texts with Czech letters carry _cp, while plain ASCII ones can do
// without it.
constexpr TitleBankPreset kMortgageBankPreset{
    "ČSOB Hypoteční banka, a.s."_cp, "Radlická"_cp, "333", "150", "Praha 5", "150 57", "13584324", "CZ699000761"};
// Shared by methodologies 24 and 23.
constexpr TitleBankPreset kCsobPreset{"ČSOB, a.s."_cp, "Radlická"_cp, "333",      "150",
                                      "Praha 5",       "150 57",      "49241397", "CZ49241397"};

// The commercial properties go to the bank's own server.
constexpr TBankSending kCsobServerSending{.rentAnalysis = false,
                                          .estimateCommand = "Odeslat odhad na server ČSOB"_cp,
                                          .protocolCommand = "Odeslat protokol na server ČSOB"_cp};

// The group's appraisals go to the iPodatelna, and the retail ones file their attachments there.
constexpr TBankFiling kIPodatelnaButton{.sendButton = true, .caption = "Odeslat na iPodatelnu"};
// Differs from kIPodatelnaButton only in the filing switch. The retail row points to this one, and
// the group's description takes the other.
constexpr TBankFiling kIPodatelnaFiling{.filing = true, .sendButton = true, .caption = "Odeslat na iPodatelnu"};

// The rows share risk bit 5 and the flag "IsHBCSOB"; the rest is set row by row. The retail row
// has no fixed logo but asks RetailLogo, so detail 1 prints "HB.bmp" and any other value, 0
// included, "CSOBS.bmp". Row 24 differs from row 23 in having no appraisal number check, report
// values or sending texts of its own. A field left out keeps its struct's default, so a new row
// must name each thing it needs.
constexpr TBankMethodology kCsobBankMethodologies[] = {
    {.code = 21,
     .name = "ČSOB (Retail)"_cp,
     .groupCaption = kCsobGroupCaption,
     .offerName = "ČSOB (Retail)"_cp,
     .title = {.logoOf = RetailLogo,
               .bankFields = TitleBankFields::MortgageFiling,
               .filingDetails = true,
               .branchCodes = HbBranchCodes,
               .bankButton = true,
               .detailRow = true,
               .hbEmail = TitleHbEmail::Emptied,
               .preset = &kCsobBuildingSocietyPreset,
               .detailPreset = &kMortgageBankPreset,
               .appraisalNumberCheck = CheckEstimateNumber},
     .riskBit = 5,
     .templateFlags = {"IsHBCSOB"},
     .detailFlags = {"IsHB", "IsCSOBS"},
     .reportValues = HbPledgeReportValues,
     .energyReferenceByDecree = true,
     .internalApproval = true,
     .filing = &kIPodatelnaFiling},
    {.code = 24,
     .name = "ČSOB (Vztahové bankovnictví)"_cp,
     .groupCaption = kCsobGroupCaption,
     .title = {.logo = "ČSOB.bmp"_cp,
               .bankFields = TitleBankFields::MortgageFiling,
               .bankButton = true,
               .hbEmail = TitleHbEmail::BankMailbox,
               .preset = &kCsobPreset},
     .riskBit = 5,
     .templateFlags = {"IsCSOB", "IsHBCSOB"}},
    {.code = 22,
     .name = "ČSOB hypotéka"_cp,
     .groupCaption = kCsobGroupCaption,
     .title = {.logo = "HB.bmp",
               .bankFields = TitleBankFields::MortgageFiling,
               .bankButton = true,
               .hbEmail = TitleHbEmail::BankMailbox,
               .preset = &kMortgageBankPreset,
               .appraisalNumberCheck = CheckEstimateNumber},
     .riskBit = 5,
     .templateFlags = {"IsHB", "IsHBCSOB"},
     .reportValues = HbPledgeReportValues},
    {.code = 23,
     .name = "ČSOB komerční nemovitosti"_cp,
     .groupCaption = kCsobGroupCaption,
     .offerName = "ČSOB komerční nemovitosti"_cp,
     .title = {.logo = "ČSOB.bmp"_cp,
               .bankFields = TitleBankFields::MortgageFiling,
               .bankButton = true,
               .hbEmail = TitleHbEmail::BankMailbox,
               .preset = &kCsobPreset,
               .appraisalNumberCheck = CheckEstimateNumber},
     .riskBit = 5,
     .templateFlags = {"IsCSOB", "IsHBCSOB"},
     .reportValues = HbPledgeReportValues,
     .sending = &kCsobServerSending},
};

// Methodology 23 has rows of its own, listed ahead of the row with 0 for the same command. In the
// rows with 0, sending the appraisal and the XML output run the same function, and the protocol's
// function stands in the last field because it takes other arguments.
constexpr TBankDelivery kCsobBankDeliveries[] = {
    {TBankCommand::SendReview, 23, "SendCsobAppraisal", nullptr, nullptr},
    {TBankCommand::SendReview, 0, "SendHbAppraisal", SendHbAppraisal, nullptr},
    {TBankCommand::XmlOutput, 23, "SendCsobAppraisal", nullptr, nullptr},
    {TBankCommand::XmlOutput, 0, "SendHbAppraisal", SendHbAppraisal, nullptr},
    {TBankCommand::SendProtocol, 23, "SendCsobProtocol", nullptr, nullptr},
    {TBankCommand::SendProtocol, 0, "SendHbProtocol", nullptr, SendHbProtocol},
};

// The texts are the names by which the functions are known to the reports, so renaming one here
// without its users breaks the link, and the compiler cannot notice.
constexpr TBankReportFunction kCsobBankReportFunctions[] = {
    {"TitulniHB", HbTitleReportData},
    {"ProtokolHB", HbProtocolNumberReportData},
    {"ProtokolHBIdentFce", HbProtocolIdentificationReportData},
    {"SupervizeHB", HbSupervisionReportData},
};

constexpr std::uint16_t kCsobRoutedXml[] = {21};

// Four rows carry the code 21 and so concern the retail methodology; the others name no
// methodology. Moving a trait between the two kinds means adding or removing that code, not adding
// a second row.
constexpr TBankTraitRow kCsobTraits[] = {
    {TBankTrait::LandPriceInfluences},
    {TBankTrait::CadastreUnitNames},
    {TBankTrait::LandComparisonVariantChecked, 21},
    {TBankTrait::HeatingChecked},
    {TBankTrait::IdentificationVerifiedOnOpening},
    {TBankTrait::EnergyDemandFindings},
    {TBankTrait::HeatingRequired},
    {TBankTrait::FuturePriceOnly},
    {TBankTrait::SimplifiedCostAssessment},
    {TBankTrait::EnergyDemandChecked},
    {TBankTrait::InternalUnitOverviewsKept, 21},
    {TBankTrait::MortgageBankPanels},
    {TBankTrait::OrderIdentifier, 21},
    {TBankTrait::InternalUnitWear},
    {TBankTrait::MethodsChosenPerState, 21},
    {TBankTrait::MortgageValuationTypes},
    {TBankTrait::AssessedRisksInXml},
    {TBankTrait::EnergyRiskInXml},
    {TBankTrait::StructureTypeInXml},
    {TBankTrait::PhysicalRiskHeadings},
};

// Type 37 only for the mortgage bank's detail of the retail methodology.
constexpr TPropertyTypeRange kCsobLeftOut[] = {{85, 85}, {165, 165}, {174, 174}, {181, 182}};
// Both ends belong to a range: {37, 37} is the single type 37, as {181, 182} above is two types.
// The four ranges above thus hold five types: 85, 165, 174, 181 and 182.
constexpr TPropertyTypeRange kCsobRetailOnly[] = {{37, 37}};
// The first list applies without regard to the detail; the second is lifted by the detail of
// methodology 21. The object keeps references to both lists, so they have to live as long as it
// does, which constants of a namespace do.
constexpr TBankPropertyTypes kCsobPropertyTypes{
    .codes = kCsobLeftOut, .unlessDetail = kCsobRetailOnly, .detailMethodology = 21};
constexpr TBankSaveFolder kCsobSaveFolders[] = {{0, "ČSOB Hypoteční banka"_cp}, {1, "ČSOB"_cp}};

// The two ranks are separate settings that happen to be equal here; Creditas has 15 and 14.
// Controls are named by text, so a control renamed on the panel must be renamed here as well, with
// no help from the compiler. The certificate takes three of them, an edit and two buttons by their
// names.
constexpr TBankOptions kCsobOptions{.key = "HB",
                                    .savedRank = 6,
                                    .panelName = "HBPanel",
                                    .pageRank = 6,
                                    .caption = "Skupina ČSOB Hypoteční banka a ČSOB"_cp,
                                    .numberEdit = "KXStringEdit5",
                                    .numberCaption = "Identifikátor odhadce:"_cp,
                                    .certificate = {"KXStringEdit10", "KXButton5", "KXButton9"},
                                    .internalRole = "HBInternalCheck",
                                    .rows = TBankOptionsRows::TechnicianIdentity,
                                    .saveFolders = kCsobSaveFolders};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kCsobFlagPlaces[] = {
    {"IsHBGroup", 13}, {"IsHB", 14}, {"IsCSOB", 15}, {"IsCSOBS", 16}, {"IsHBCSOB", 19}, {"PrintCenaPozemku", 65}};

}  // namespace

const TBank& CsobBank() {
  // The sending texts and the filing given here are the group's; methodology 23 brings its own
  // sending and methodology 21 its own filing. Each flag named in groupFlags, templateFlags or
  // detailFlags has its place in kCsobFlagPlaces, for instance "PrintCenaPozemku" at 65, and a new
  // flag needs one too. The record is static since serviceBank stores its own address, which may
  // be taken before the initialisation ends. The fields must follow the order of their struct's
  // declaration.
  static const TBank bank{.description = {.id = "csob",
                                          .group = 2,
                                          .methodologies = kCsobBankMethodologies,
                                          .groupFlags = {"IsHBGroup", "PrintCenaPozemku"},
                                          .risksPage = TBankRisksPage::MortgageBank,
                                          .energyReport = TBankEnergyReport::MainSource,
                                          .energyReportFlag = "IsESG_HB",
                                          .check = HbBankCheck,
                                          .energyPanel = TBankEnergyPanel::EnergyDemand,
                                          .traits = kCsobTraits,
                                          .sending = {.rentAnalysis = false,
                                                      .estimateCommand = "Odeslat odhad na iPodatelnu",
                                                      .protocolCommand = "Odeslat protokol na iPodatelnu"},
                                          .protocols = {.kinds = kStateProtocolOnly,
                                                        .sendCommand = "Odeslat protokol na iPodatelnu"},
                                          .titlePanels = {.inPresenceOf = true},
                                          .identification = {.recordedWithUnrecordedChecked = true,
                                                             .singleDeedForUnits = false, .sharesValidated = true,
                                                             .collectsManualItems = true},
                                          .findings = {.cadastralDetails = true},
                                          .recapitulation = {.commentHeading = chCollateralSuitability,
                                                             .priceVariants = true},
                                          .filing = kIPodatelnaButton,
                                          .costGreenMortgage = false,
                                          .yieldMethod = {.percentOfYields = false},
                                          .certificateXml = WriteCsobEnergyCertificateXml,
                                          .internalAppraiserOption = "HB.IsInterni",
                                          .propertyTypes = &kCsobPropertyTypes,
                                          .serviceBank = &bank,
                                          .reportFunctions = kCsobBankReportFunctions,
                                          .options = kCsobOptions,
                                          .flagPlaces = kCsobFlagPlaces},
                          .deliveries = kCsobBankDeliveries,
                          .routedXml = kCsobRoutedXml};
  return bank;
}
