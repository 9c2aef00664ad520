#include "services/banks/csob/CsobBank.h"

#include "appraisal/sections/title/IdentifierChecks.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/csob/mortgage/HbReportFunctions.h"
#include "services/banks/csob/mortgage/HbTitlePage.h"
#include "services/banks/csob/mortgage/efiling/HbFilings.h"

namespace {

// The retail methodology shows the mortgage bank's logo for "MetodikaDetail" 1.
const char* RetailLogo(std::uint32_t methodologyDetail) { return methodologyDetail == 1 ? "HB.bmp" : "CSOBS.bmp"; }

constexpr TitleBankPreset kMortgageBankPreset{
    "ČSOB Hypoteční banka, a.s."_cp, "Radlická"_cp, "333", "150", "Praha 5", "150 57", "13584324", "CZ699000761"};
constexpr TitleBankPreset kCsobPreset{"ČSOB, a.s."_cp, "Radlická"_cp, "333",      "150",
                                      "Praha 5",       "150 57",      "49241397", "CZ49241397"};

constexpr TBankMethodology kCsobBankMethodologies[] = {
    {.code = 21,
     .name = "ČSOB (Retail)"_cp,
     .groupCaption = kCsobGroupCaption,
     .offerName = "ČSOB (Retail)"_cp,
     .title = {.logoOf = RetailLogo,
               .bankGroup = TitleBankGroup::MortgageBank,
               .bankButton = true,
               .detailRow = true,
               .hbEmail = TitleHbEmail::Emptied,
               .preset = &kCsobBuildingSocietyPreset,
               .detailPreset = &kMortgageBankPreset,
               .appraisalNumberCheck = CheckEstimateNumber},
     .riskBit = 5,
     .templateFlags = {"IsHBCSOB"},
     .detailFlags = {"IsHB", "IsCSOBS"},
     .reportValues = BankReportValues::HbPledgeValues,
     .energyReferenceByDecree = true,
     .internalApproval = true},
    {.code = 24,
     .name = "ČSOB (Vztahové bankovnictví)"_cp,
     .groupCaption = kCsobGroupCaption,
     .title = {.logo = "ČSOB.bmp"_cp,
               .bankGroup = TitleBankGroup::MortgageBankMailbox,
               .bankButton = true,
               .hbEmail = TitleHbEmail::BankMailbox,
               .preset = &kCsobPreset},
     .riskBit = 5,
     .templateFlags = {"IsCSOB", "IsHBCSOB"}},
    {.code = 22,
     .name = "ČSOB hypotéka"_cp,
     .groupCaption = kCsobGroupCaption,
     .title = {.logo = "HB.bmp",
               .bankGroup = TitleBankGroup::MortgageBankMailbox,
               .bankButton = true,
               .hbEmail = TitleHbEmail::BankMailbox,
               .preset = &kMortgageBankPreset,
               .appraisalNumberCheck = CheckEstimateNumber},
     .riskBit = 5,
     .templateFlags = {"IsHB", "IsHBCSOB"},
     .reportValues = BankReportValues::HbPledgeValues},
    {.code = 23,
     .name = "ČSOB komerční nemovitosti"_cp,
     .groupCaption = kCsobGroupCaption,
     .offerName = "ČSOB komerční nemovitosti"_cp,
     .title = {.logo = "ČSOB.bmp"_cp,
               .bankGroup = TitleBankGroup::MortgageBankMailbox,
               .bankButton = true,
               .hbEmail = TitleHbEmail::BankMailbox,
               .preset = &kCsobPreset,
               .appraisalNumberCheck = CheckEstimateNumber},
     .riskBit = 5,
     .templateFlags = {"IsCSOB", "IsHBCSOB"},
     .reportValues = BankReportValues::HbPledgeValues},
};

constexpr TBankDelivery kCsobBankDeliveries[] = {
    {TBankCommand::SendReview, 23, "SendCsobAppraisal", nullptr, nullptr},
    {TBankCommand::SendReview, 0, "SendHbAppraisal", SendHbAppraisal, nullptr},
    {TBankCommand::XmlOutput, 23, "SendCsobAppraisal", nullptr, nullptr},
    {TBankCommand::XmlOutput, 0, "SendHbAppraisal", SendHbAppraisal, nullptr},
    {TBankCommand::SendProtocol, 23, "SendCsobProtocol", nullptr, nullptr},
    {TBankCommand::SendProtocol, 0, "SendHbProtocol", nullptr, SendHbProtocol},
};

constexpr TBankReportFunction kCsobBankReportFunctions[] = {
    {"TitulniHB", HbTitleReportData},
    {"ProtokolHB", HbProtocolNumberReportData},
    {"ProtokolHBIdentFce", HbProtocolIdentificationReportData},
    {"SupervizeHB", HbSupervisionReportData},
};

constexpr std::uint16_t kCsobRoutedXml[] = {21};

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
    {TBankTrait::OrderPanel},
    {TBankTrait::OrderIdentifier, 21},
};

constexpr TBankSaveFolder kCsobSaveFolders[] = {{0, "ČSOB Hypoteční banka"_cp}, {1, "ČSOB"_cp}};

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

}  // namespace

const TBank& CsobBank() {
  static const TBank bank{.description = {.id = "csob",
                                          .group = 2,
                                          .methodologies = kCsobBankMethodologies,
                                          .groupFlags = {"IsHBGroup", "PrintCenaPozemku"},
                                          .risksPage = TBankRisksPage::MortgageBank,
                                          .energyReport = TBankEnergyReport::MainSource,
                                          .energyReportFlag = "IsESG_HB",
                                          .check = BankCheck::Hb,
                                          .energyPanel = TBankEnergyPanel::EnergyDemand,
                                          .traits = kCsobTraits,
                                          .serviceBank = &bank,
                                          .reportFunctions = kCsobBankReportFunctions,
                                          .options = kCsobOptions},
                          .deliveries = kCsobBankDeliveries,
                          .routedXml = kCsobRoutedXml};
  return bank;
}
