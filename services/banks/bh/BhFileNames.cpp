/*
 * Composes the names of the bank's package files from the appraisal's root record. Both public
 * name functions go through BhPackageFileName and differ only in the protocol part. Each text
 * taken from the record is cleaned before it is joined, and the contract text is shared with the
 * mail subject.
 */
#include "services/banks/bh/BhFileNames.h"

#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankPropertyPlace.h"
#include "core/data/KXDataObject.h"
#include "core/text/KXString.h"
#include "appraisal/review/model/Posudek.h"

namespace {

// An empty text stays empty: the name's own "BH2-" already keeps it from being dots alone.
AnsiString BhSafePart(const AnsiString& text) { return text.empty() ? text : BareFileName(text); }

AnsiString BhNamePart(TKXDataObject& root, const char* path) { return BhSafePart(root.GetString(path)); }

// The district or municipality of the property's place; empty while no place was chosen.
AnsiString BhPlacePart(TKXDataObject& root, const char* item) {
  return BhSafePart(PlaceText(PropertyPlaceRecord(root.GetDataObject("Listy vlastnictvi")), item));
}

// District "Kolin", municipality "Pecky", client "Klient", contract "12/34" and type 11 give
// "BH2-Kolin-Pecky-Klient-12_34-RD.pdf". Empty parts keep their hyphens: with no place, no
// contract and type 50 the name is "BH2---Klient-X-ost.pdf".
AnsiString BhPackageFileName(TKXReview& appraisal, const AnsiString& protocolPart, const AnsiString& extension,
                             bool inFolder) {
  TKXDataObject& root = appraisal.GetRootData();
  const AnsiString contract = BhContractText(root);
  TKXString name = TKXString(AnsiString("BH2-") + BhPlacePart(root, "Okres TXT") + "-" +
                             BhPlacePart(root, "Obec TXT") + "-" +
                             BhNamePart(root, "Titulni strana.Objednatel.Prijmeni") + "-" + BhSafePart(contract) +
                             "-" + BhPropertyTypeCode(root.GetWord("Titulni strana.Typ nemovitosti")) + protocolPart +
                             extension);
  name.ToANSI();
  // The folder is joined after ToANSI, so the conversion touches the file name alone.
  return (inFolder ? AppraisalFolder(appraisal) : AnsiString()) + AnsiString(name);
}

}  // namespace

AnsiString BhContractText(TKXDataObject& root) {
  AnsiString contract = root.GetString("Titulni strana.BH Cislo smlouvy");
  SanitizeContractNumber(contract);
  return contract.empty() ? AnsiString("X") : contract;
}

// Works in place and keeps the length, so "1/2-3" becomes "1_2_3" and the hyphen stays a separator
// of the name's parts.
void SanitizeContractNumber(AnsiString& text) {
  for (char& c : text)
    if (c == '/' || c == '-') c = '_';
}

// The tens decide first: 25 gives group 2 and "byt", 161 gives group 16 and "poz". Single codes
// are tested only for groups without a case, so 173 is "BD" while 171 falls through to "ost".
AnsiString BhPropertyTypeCode(std::uint16_t propertyType) {
  const auto group = std::uint8_t(propertyType / 10);
  switch (group) {
    case 1: return "RD";
    case 2: return "byt";
    case 3: return "nebyt";
    case 6:
    case 15:
    case 16: return "poz";
    case 7:
    case 9: return "BD";
    default: break;
  }
  if (propertyType == 83 || propertyType == 173 || propertyType == 174) return "BD";
  return "ost";
}

AnsiString BhAppraisalFileName(TKXReview& appraisal, const AnsiString& extension, bool inFolder) {
  return BhPackageFileName(appraisal, {}, extension, inFolder);
}

AnsiString BhProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& extension,
                              bool inFolder) {
  // The number follows the type code, so protocol 2 ends the name with "-AKT-2" before the
  // extension.
  return BhPackageFileName(appraisal, "-AKT-" + BhSafePart(protocolNumber), extension, inFolder);
}
