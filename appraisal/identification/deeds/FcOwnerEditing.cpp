/*
 * Holds the owner dialog's rules, which hang on "TypVlastnictviCode": 0 is handled as one person,
 * 1 as a company and 2 as spouses. A change of type goes through ResetFcOwnerForType, which ends
 * in the clearing of cadastre data, and closing adds a test for spouses to the general owner
 * check.
 */
#include "appraisal/identification/deeds/FcOwnerEditing.h"

#include "core/data/KXDataObject.h"
#include "appraisal/identification/deeds/OwnerEditing.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <string>

FcOwnerLayout FcOwnerLayoutFor(std::uint32_t ownerType) {
  FcOwnerLayout layout;
  layout.changes = ownerType <= 6;
  switch (ownerType) {
    case 0:
      layout.birthNumbers = layout.lowerBlock = layout.person = true;
      break;
    case 1:
      layout.companyNumber = layout.lowerBlock = layout.company = true;
      break;
    case 2:
      layout.birthNumbers = layout.secondBirthNumber = layout.lowerBlock = layout.spousesName = true;
      layout.person = layout.secondPerson = true;
      break;
    // Types 3 to 6 show just the name. From 7 up the name is set as well, but "changes" is false,
    // which tells the dialog to keep its present blocks.
    default:
      layout.name = true;
      break;
  }
  return layout;
}

void ComposeFcOwnerName(TKXDataObject& owner) {
  const std::uint32_t type = owner.GetDword("TypVlastnictviCode");
  std::string name;
  if (type == 0 || type == 2) {
    name = owner.GetString("Vlastnik.Titul pred").c_str();
    for (const char* item : {"Vlastnik.Jmeno", "Vlastnik.Prijmeni"}) {
      // The space is added only after some text, so an owner without a title gets no leading
      // space.
      if (!name.empty()) name += ' ';
      name += owner.GetString(item).c_str();
    }
  } else if (type == 1) {
    name = owner.GetString("Vlastnik.Spolecnost").c_str();
  }
  owner.SetString("Nazev", name.c_str());
  owner.SetString("Adresa", "");
}

void ClearFcOwnerCadastreData(TKXDataObject& owner) {
  // An owner entered by hand keeps everything here, the verified mark included.
  if (owner.GetBool("IsManual")) return;
  for (const char* person : {"Vlastnik.", "Vlastnik 2."})
    for (const char* item : {"Titul pred", "Jmeno", "Prijmeni", "Ulice", "CP", "CO", "Mesto", "PSC", "Stat"})
      owner.SetString((std::string(person) + item).c_str(), "");
  for (const char* item : {"Vlastnik.Spolecnost", "Nazev", "Adresa", "Adresa 1", "Adresa 2", "NazevSJM"})
    owner.SetString(item, "");
  owner.SetBool("IsValidated", false);
}

void ResetFcOwnerForType(TKXDataObject& owner) {
  for (const char* item : {"Vlastnik.ICO", "Vlastnik 2.ICO", "Vlastnik.Spolecnost", "Nazev", "Adresa", "Id"})
    owner.SetString(item, "");
  owner.SetQword("Podil 1", 1);
  owner.SetQword("Podil 2", 1);
  // Returns at once for an owner entered by hand, which is why the items above are emptied
  // separately; such an owner keeps the persons' names and addresses through a change of type.
  ClearFcOwnerCadastreData(owner);
}

const char* FcOwnerCloseRefusal(TKXDataObject& owner) {
  // Only spouses entered by hand are asked for both numbers; others go straight to the general
  // check.
  if (owner.GetDword("TypVlastnictviCode") == 2 && owner.GetBool("IsManual") &&
      (owner.GetString("Vlastnik.ICO").IsEmpty() || owner.GetString("Vlastnik 2.ICO").IsEmpty()))
    return "Při zadávání společného vlastnictví manželů musí být zadány rodná čísla obou manželů."_cp;
  return OwnerCloseRefusal(owner);
}
