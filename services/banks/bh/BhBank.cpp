#include "services/banks/bh/BhBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/bh/BhDeliveries.h"
#include "services/banks/bh/BhSupervision.h"
#include "services/banks/bh/BhTitlePage.h"

namespace {

constexpr const char* kBhGroup = "Skupina Brandhof (nyní Moneta)"_cp;

constexpr TBankMethodology kBhBankMethodologies[] = {
    {.code = 41,
     .name = "Brandhof hypoteční banka"_cp,
     .groupCaption = kBhGroup,
     .offerName = "Brandhof hypoteční banka"_cp,
     .title = {.logo = "BH.bmp", .bankGroup = TitleBankGroup::Bh},
     .riskBit = 9,
     .templateFlags = {"IsBHBank"}},
    {.code = 42,
     .name = "Moneta stavební spořitelna (dříve BHSS)"_cp,
     .groupCaption = kBhGroup,
     .offerName = "Moneta stavební spořitelna (dříve BHSS)"_cp,
     .title = {.logo = "Moneta SS.png", .bankGroup = TitleBankGroup::Bh},
     .riskBit = 10,
     .templateFlags = {"IsBHSS"}},
};

constexpr TBankDelivery kBhBankDeliveries[] = {
    {TBankCommand::SendReview, 0, "ExportXdeBhOdhad", ExportXdeBhOdhad, nullptr},
    {TBankCommand::XmlOutput, 0, "ExportXdeBhOdhad", ExportXdeBhOdhad, nullptr},
    {TBankCommand::SendProtocol, 0, "ExportXdeBhProtokol", nullptr, ExportXdeBhProtokol},
};

constexpr TBankReportFunction kBhBankReportFunctions[] = {
    {"BHSupervizeFce", BhSupervisionReportData},
    {"TitulniBH", BhTitleReportData},
};

constexpr TBankTraitRow kBhTraits[] = {
    {TBankTrait::EvaluationOfEveryCoefficient},
    {TBankTrait::BankNumberAsUserId},
    {TBankTrait::InternalSupervision},
};

constexpr TBankSaveFolder kBhSaveFolders[] = {{9, "Brandhof"}};

constexpr TBankOptions kBhOptions{.key = "BH",
                                  .savedRank = 2,
                                  .panelName = "BHPanel",
                                  .pageRank = 4,
                                  .caption = "Skupina Brandhof",
                                  .numberEdit = "KXStringEdit3",
                                  .numberCaption = "Osobní číslo:"_cp,
                                  .certificate = {"KXStringEdit22", "KXButton6", "KXButton11"},
                                  .internalRole = "BHInternalCheck",
                                  .rows = TBankOptionsRows::DeliveryArchives,
                                  .saveFolders = kBhSaveFolders};

}  // namespace

const TBank& BhBank() {
  static const TBank bank{.description = {.id = "bh",
                                          .group = 4,
                                          .methodologies = kBhBankMethodologies,
                                          .groupFlags = {"IsBHGroup"},
                                          .check = BankCheck::Bh,
                                          .traits = kBhTraits,
                                          .serviceBank = &bank,
                                          .reportFunctions = kBhBankReportFunctions,
                                          .options = kBhOptions},
                          .deliveries = kBhBankDeliveries};
  return bank;
}
