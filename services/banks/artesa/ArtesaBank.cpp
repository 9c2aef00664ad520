#include "services/banks/artesa/ArtesaBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/units/UnitDeliveries.h"
#include "services/banks/units/UnitTitlePages.h"

namespace {

constexpr TBankMethodology kArtesaBankMethodologies[] = {
    {.code = 1071,
     .name = "Artesa",
     .offerName = "Artesa",
     .title = {.logo = "Artesa.png", .bankGroup = TitleBankGroup::ZEvid, .bankButton = true},
     .templateFlags = {"IsArtesa"}},
};

constexpr TBankDelivery kArtesaBankDeliveries[] = {
    {TBankCommand::SendReview, 1071, "SendArtesaAppraisal", SendArtesaAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "SendArtesaAppraisal", SendArtesaAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendArtesaProtocol", nullptr, SendArtesaProtocol},
};

constexpr TBankReportFunction kArtesaBankReportFunctions[] = {
    {"TitulniArtesa", ArtesaTitlePageData},
};

}  // namespace

const TBank& ArtesaBank() {
  static const TBank bank{.description = {.id = "artesa", .group = 107, .methodologies = kArtesaBankMethodologies},
                          .deliveries = kArtesaBankDeliveries,
                          .reportFunctions = kArtesaBankReportFunctions};
  return bank;
}
