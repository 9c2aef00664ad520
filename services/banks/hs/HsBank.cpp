#include "services/banks/hs/HsBank.h"

#include "appraisal/document/common/EnergyCertificateChoices.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/exports/RevExport.h"
#include "services/banks/exports/WspkDeliveries.h"

namespace {

constexpr const char* kHsGroup = "Skupina Horácké spořitelny"_cp;

constexpr TBankMethodology kHsBankMethodologies[] = {
    {11, "Horácká spořitelna"_cp, kHsGroup, "Horácká spořitelna"_cp},
    {12, "Stavební spořitelna Horácké spořitelny"_cp, kHsGroup, "Stavební spořitelna Horácké spořitelny"_cp},
    {13, "Erste bank", kHsGroup, "Další banka skupiny (13)"_cp},
    {14, "Waldviertler Sparkasse Bank AG", kHsGroup, "Další banka skupiny (14)"_cp},
};

constexpr TBankDelivery kHsBankDeliveries[] = {
    {TBankCommand::SendReview, 14, "SendWspkAppraisal", SendWspkAppraisal, nullptr},
    {TBankCommand::SendReview, 0, "ExportForRev", ExportForRev, nullptr},
    {TBankCommand::XmlOutput, 14, "SendWspkAppraisal", SendWspkAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "ExportForRev", ExportForRev, nullptr},
    {TBankCommand::SendProtocol, 14, "SendWspkProtocol", nullptr, SendWspkProtocol},
    {TBankCommand::SendProtocol, 0, "ExportProtocolForRev", nullptr, ExportProtocolForRev},
};

constexpr TProtocolTraitRow kHsProtocolTraits[] = {
    {TProtocolTrait::InsuranceReportPrice},
    {TProtocolTrait::NoMonitoringContract},
    {TProtocolTrait::MonitoringReportType},
    {TProtocolTrait::EnergyCertificatePanel},
    {TProtocolTrait::EnergyDataFromMainMethod},
    {TProtocolTrait::NoSourcePower},
    {TProtocolTrait::AgriculturalLandForm},
};

}  // namespace

const TBank& HsBank() {
  static const TBank bank{{"hs", 1, kHsBankMethodologies}, kHsBankDeliveries,
                          {}, kHsProtocolTraits, Group1MissingCertificateItems, 11};
  return bank;
}
