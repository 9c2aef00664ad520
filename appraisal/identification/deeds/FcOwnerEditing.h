#pragma once

#include <cstdint>

class TKXDataObject;

// The rules of the functional unit's owner dialog ("LV - Vlastník"), where only the birth or
// company numbers and the share are edited and the rest is shown as the cadastre gave it.

// Which blocks the dialog shows for an owner type; types 7 and above keep what is shown.
struct FcOwnerLayout {
  bool changes = false;
  bool companyNumber = false;  // "IČ:"
  bool birthNumbers = false;   // the birth-number row
  bool secondBirthNumber = false;
  bool lowerBlock = false;     // company, spouses' name and persons
  bool company = false;
  bool spousesName = false;
  bool person = false;
  bool secondPerson = false;
  bool name = false;           // "Název:"
};
FcOwnerLayout FcOwnerLayoutFor(std::uint32_t ownerType);

// "Nazev" from the titles and names (types 0 and 2) or the company (type 1), empty otherwise;
// "Adresa" is emptied.
void ComposeFcOwnerName(TKXDataObject& owner);
// Empties what the cadastre gave of an owner not entered by hand, and its verified mark.
void ClearFcOwnerCadastreData(TKXDataObject& owner);
// A new owner type: the numbers, names, address and "Id" emptied, the share 1/1, then the
// cadastre's data cleared.
void ResetFcOwnerForType(TKXDataObject& owner);
// Why the owner may not be kept as it is, or null: spouses entered by hand need both birth
// numbers, and the share may be at most 1/1.
const char* FcOwnerCloseRefusal(TKXDataObject& owner);
