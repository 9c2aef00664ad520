#include "services/banks/mail/MailBankFileNames.h"

#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankPropertyPlace.h"
#include "services/banks/common/BankTitleTexts.h"
#include "core/data/KXDataObject.h"
#include "core/system/KXPath.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/review/model/Posudek.h"

#include <array>
#include <string>

namespace {

// The parts every name of these banks is made of.
struct MailBankNameParts {
  AnsiString folder;
  AnsiString personal;
  AnsiString year;
  AnsiString number;
};

MailBankNameParts MailBankNamePartsOf(TKXReview& appraisal, const char* personalNumberItem, bool inFolder) {
  TKXDataObject& root = appraisal.GetRootData();
  MailBankNameParts parts;
  if (inFolder) parts.folder = AppraisalFolder(appraisal);
  if (personalNumberItem) {
    TKXDataObject* banks = OptionGroup(ogBanky);
    if (banks) parts.personal = banks->GetString(personalNumberItem);
  }
  parts.year = LastFourCharacters(root.GetString("Titulni strana.Datum vyhotoveni"));
  parts.number = SanitizeFileName(root.GetString("Titulni strana.Cislo odhadu"));
  return parts;
}

AnsiString MailBankFile(const AnsiString& folder, const AnsiString& name) { return folder + BareFileName(name); }

// "@", Y, "_AKT" and the protocol number, with P in front when the bank has one.
AnsiString YearProtocolFileName(TKXReview& appraisal, const char* personalNumberItem, const AnsiString& protocolNumber,
                                const AnsiString& suffix, bool inFolder) {
  const MailBankNameParts parts = MailBankNamePartsOf(appraisal, personalNumberItem, inFolder);
  return MailBankFile(parts.folder, parts.personal + "@" + parts.year + "_AKT" + protocolNumber + suffix);
}

// P, "@", Y, "_", N and what follows.
AnsiString NumberedMailBankName(const MailBankNameParts& parts, const AnsiString& prefix, const AnsiString& rest) {
  return MailBankFile(parts.folder, prefix + parts.personal + "@" + parts.year + "_" + parts.number + rest);
}

AnsiString OrdererCompanyOrSurname(TKXDataObject& root) {
  const AnsiString company = root.GetString("Titulni strana.Objednatel.Spolecnost");
  return company.empty() ? AnsiString(root.GetString("Titulni strana.Objednatel.Prijmeni")) : company;
}

// The town, street and house numbers of the first valued building of the current state, as
// the title deeds know them; what cannot be found stays empty.
struct PartnersAddress {
  AnsiString town;
  AnsiString street;
  AnsiString houseNumbers;
};

PartnersAddress PartnersAddressOf(TKXReview& appraisal) {
  PartnersAddress address;
  TKXDataObject& root = appraisal.GetRootData();
  TKXDataObject* building = appraisal.FindMethodData("SG_OBJEKTY", false);
  if (!building) return address;
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  std::uint32_t index = building->GetDword("IdxStavbaLV");
  AnsiString ignored;
  const bool unit = PropertySubjectCode(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"))) == psUnit;
  if (unit) {
    if (TKXDataObject* found = FindUnitByIndex(deeds, index, ignored)) {
      index = found->GetDword("StavbaIdx");
      address.houseNumbers = found->GetString("CisloStavby");
    }
  }
  TKXDataObject* deedBuilding = FindBuildingByIndex(deeds, index, ignored);
  if (!deedBuilding) return address;
  if (!unit) address.houseNumbers = deedBuilding->GetString("CPAll");
  address.street = deeds->GetString("Ulice");
  address.town = PlaceText(PropertyPlaceRecord(deeds), "Obec TXT");
  return address;
}

}  // namespace

AnsiString ObProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                              bool inFolder) {
  return YearProtocolFileName(appraisal, nullptr, protocolNumber, suffix, inFolder);
}

AnsiString UdProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                              bool inFolder) {
  return YearProtocolFileName(appraisal, nullptr, protocolNumber, suffix, inFolder);
}

AnsiString PartnersProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                                    bool inFolder) {
  return YearProtocolFileName(appraisal, "Partners.Osobni cislo", protocolNumber, suffix, inFolder);
}

AnsiString AirProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                               bool inFolder) {
  const MailBankNameParts parts = MailBankNamePartsOf(appraisal, "Airbank.Osobni cislo", inFolder);
  return NumberedMailBankName(parts, AnsiString(), "AKT" + protocolNumber + suffix);
}

AnsiString EqProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                              bool inFolder) {
  const MailBankNameParts parts = MailBankNamePartsOf(appraisal, "Equabank.Osobni cislo", inFolder);
  return NumberedMailBankName(parts, inFolder ? "EQ_" : "", "AKT" + protocolNumber + suffix);
}

AnsiString AirAppraisalFileName(TKXReview& appraisal, const AnsiString& suffix) {
  return NumberedMailBankName(MailBankNamePartsOf(appraisal, "Airbank.Osobni cislo", true), AnsiString(), suffix);
}

AnsiString EqAppraisalFileName(TKXReview& appraisal, const AnsiString& suffix, bool inFolderWithPrefix) {
  const MailBankNameParts parts = MailBankNamePartsOf(appraisal, "Equabank.Osobni cislo", inFolderWithPrefix);
  return NumberedMailBankName(parts, inFolderWithPrefix ? "EQ_" : "", suffix);
}

AnsiString ObAppraisalFileName(TKXReview& appraisal, const AnsiString& unsavedFolder, const AnsiString& suffix) {
  const AnsiString folder = AppraisalFolder(appraisal);
  const AnsiString stem = TrimExtension(GetName(appraisal.TKXDocument::GetFileName()));
  return MailBankFile(folder.empty() ? unsavedFolder : folder, stem + "_1" + suffix);
}

AnsiString UdAppraisalPdfName(TKXReview& appraisal, const AnsiString& folder) {
  TKXDataObject& root = appraisal.GetRootData();
  const char* abbreviation = UdPropertyAbbreviation(root.GetWord("Titulni strana.Typ nemovitosti"));
  return MailBankFile(folder, AnsiString(abbreviation) + " " + OrdererCompanyOrSurname(root) + ".pdf");
}

AnsiString PartnersAppraisalBaseName(TKXReview& appraisal, const TKXDate& today) {
  const PartnersAddress address = PartnersAddressOf(appraisal);
  // The appraisal file's extension goes; the address keeps its dots.
  const AnsiString stem = TrimExtension(GetName(appraisal.TKXDocument::GetFileName()));
  return MailBankFile(AppraisalFolder(appraisal), "Jine_" + std::to_string(today.year) + "_" +
                                                      std::to_string(today.month) + "_" + address.town + "_" +
                                                      address.street + " " + address.houseNumbers + "_" + stem);
}

const char* UdPropertyAbbreviation(std::uint16_t propertyType) {
  static constexpr std::array<const char*, 20> kAbbreviations = {
      "",    "RD",  "BYT", "NB",  "OIR", "JS",  "PV", "JS",  "GRP", "PBB",
      "",    "HAL", "ARL", "SOV", "SUR", "PV",  "PO", "OST", "OST", "OST"};
  const std::uint32_t group = PropertyTypeGroup(std::int16_t(propertyType));
  return group < kAbbreviations.size() ? kAbbreviations[group] : "";
}
