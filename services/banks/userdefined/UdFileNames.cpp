/*
 * Makes the file names of the user-defined methodology's PDFs, the protocol's by the shared
 * year-based scheme and the report's from the property type and the orderer.
 */
#include "services/banks/userdefined/UdFileNames.h"

#include "services/banks/mail/MailBankFileNames.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/review/model/Posudek.h"

#include <array>

namespace {

AnsiString OrdererCompanyOrSurname(TKXDataObject& root) {
  const AnsiString company = root.GetString("Titulni strana.Objednatel.Spolecnost");
  return company.empty() ? AnsiString(root.GetString("Titulni strana.Objednatel.Prijmeni")) : company;
}

}  // namespace

AnsiString UdProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                              bool inFolder) {
  return YearProtocolFileName(appraisal, nullptr, protocolNumber, suffix, inFolder);
}

AnsiString UdAppraisalPdfName(TKXReview& appraisal, const AnsiString& folder) {
  TKXDataObject& root = appraisal.GetRootData();
  const char* abbreviation = UdPropertyAbbreviation(root.GetWord("Titulni strana.Typ nemovitosti"));
  // For a type without an abbreviation the name passed on starts with the blank.
  return MailBankFile(folder, AnsiString(abbreviation) + " " + OrdererCompanyOrSurname(root) + ".pdf");
}

const char* UdPropertyAbbreviation(std::uint16_t propertyType) {
  // The index is the property type's group: group 1 gives "RD", group 2 "BYT". Some groups share a
  // text, such as 5 and 7 with "JS", so the group cannot be told back from it. A new group must be
  // added at its own index.
  static constexpr std::array<const char*, 20> kAbbreviations = {
      "",    "RD",  "BYT", "NB",  "OIR", "JS",  "PV", "JS",  "GRP", "PBB",
      "",    "HAL", "ARL", "SOV", "SUR", "PV",  "PO", "OST", "OST", "OST"};
  // The group is unsigned, so the single upper bound below is enough to keep the index inside the
  // table.
  const std::uint32_t group = PropertyTypeGroup(std::int16_t(propertyType));
  return group < kAbbreviations.size() ? kAbbreviations[group] : "";
}
