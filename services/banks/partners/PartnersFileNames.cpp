/*
 * Names the bank's files. A protocol follows the shared pattern with the bank's personal number,
 * while an appraisal's name is made of the date, the property's address and the appraisal file's
 * own name. The address is found by following the first valued building to its entry in the title
 * deeds, and a part that is not found leaves its place in the name empty.
 */
#include "services/banks/partners/PartnersFileNames.h"

#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankPropertyPlace.h"
#include "services/banks/mail/MailBankFileNames.h"
#include "core/data/KXDataObject.h"
#include "core/system/KXPath.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/review/model/Posudek.h"

#include <cstdint>
#include <string>

namespace {

// The town, street and house numbers of the first valued building of the current state, as
// the title deeds know them; what cannot be found stays empty.
struct PartnersAddress {
  AnsiString town;
  AnsiString street;
  // Read from the unit's record when the property is a unit, otherwise from the building's.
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
  // The property type decides what the index above points to: a unit in the deeds, or a building
  // directly.
  const bool unit = PropertySubjectCode(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"))) == psUnit;
  if (unit) {
    if (TKXDataObject* found = FindUnitByIndex(deeds, index, ignored)) {
      // From here the index is that of the building the unit lies in, which the building lookup
      // below needs.
      index = found->GetDword("StavbaIdx");
      address.houseNumbers = found->GetString("CisloStavby");
    }
  }
  TKXDataObject* deedBuilding = FindBuildingByIndex(deeds, index, ignored);
  if (!deedBuilding) return address;
  if (!unit) address.houseNumbers = deedBuilding->GetString("CPAll");
  // Street and town belong to the deeds record as a whole, yet they are read only once the
  // building is found; without it a unit keeps its house numbers alone.
  address.street = deeds->GetString("Ulice");
  address.town = PlaceText(PropertyPlaceRecord(deeds), "Obec TXT");
  return address;
}

}  // namespace

AnsiString PartnersProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                                    bool inFolder) {
  return YearProtocolFileName(appraisal, "Partners.Osobni cislo", protocolNumber, suffix, inFolder);
}

AnsiString PartnersAppraisalBaseName(TKXReview& appraisal, const TKXDate& today) {
  const PartnersAddress address = PartnersAddressOf(appraisal);
  // The appraisal file's extension goes; the address keeps its dots.
  const AnsiString stem = TrimExtension(GetName(appraisal.TKXDocument::GetFileName()));
  // In March 2024, town "Praha", street "Dlouha", number "12" and file "dum" give
  // "Jine_2024_3_Praha_Dlouha 12_dum"; the month has no leading zero. With no address the
  // separators remain: "Jine_2024_3__ _dum". The caller adds the extension.
  return MailBankFile(AppraisalFolder(appraisal), "Jine_" + std::to_string(today.year) + "_" +
                                                      std::to_string(today.month) + "_" + address.town + "_" +
                                                      address.street + " " + address.houseNumbers + "_" + stem);
}
