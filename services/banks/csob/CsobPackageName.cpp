/*
 * Builds the file name of a ČSOB package from the bank settings, the appraisal's root record and
 * the clock, and reads the appraiser's number from the same settings. CsobPersonalNumber serves
 * both: as text in the name, where it need not be numeric, and as a whole number in
 * CsobUserNumber.
 */
#include "services/banks/csob/CsobPackageName.h"

#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankPropertyPlace.h"
#include "core/data/KXDataObject.h"
#include "core/text/KXString.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <charconv>
#include <cstdio>

namespace {

AnsiString CsobPersonalNumber() {
  TKXDataObject* banks = OptionGroup(ogBanky);
  return banks ? AnsiString(banks->GetString("HB.Osobni cislo")) : AnsiString();
}

AnsiString CsobMunicipalityPart(TKXDataObject& root) {
  TKXString municipality(PlaceText(PropertyPlaceRecord(root.GetDataObject("Listy vlastnictvi")), "Obec TXT"));
  municipality.ToANSI();
  return AnsiString(municipality.c_str());
}

// The clock's milliseconds as the package's distinguishing part; only the low 32 bits count.
AnsiString CsobTickPart() {
  // Eight digits and the closing zero.
  char hex[9];
  // The cut to 32 bits makes the part repeat after 2^32 ms, about 49.7 days.
  std::snprintf(hex, sizeof hex, "%08X", unsigned(std::uint32_t(MonotonicMilliseconds())));
  return hex;
}

}  // namespace

const char* CsobPropertyKindPart(std::int16_t propertyType) {
  switch (PropertyTypeGroup(propertyType)) {
    case 1: return "_RD_";
    case 2: return "_BJ_";
    case 4: return "_RCH_";
    case 5: return "_G_";
    case 6:
    case 15:
    case 16: return "_P_";
    case 7: return "_BD_";
    default: return "_OST_";
  }
}

AnsiString CsobPackageFileName(TKXReview& appraisal, const TKXDataObject* protocol, const AnsiString& extension) {
  const AnsiString folder = AppraisalFolder(appraisal);
  if (folder.empty()) return {};
  TKXDataObject& root = appraisal.GetRootData();
  // For example 1234, group 1, "Nova Ves", a protocol and the clock value 123456 with ".zip" give
  // "1234_RD_Nova_Ves_P_0001E240.zip".
  AnsiString name = CsobPersonalNumber() +
                    CsobPropertyKindPart(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"))) +
                    CsobMunicipalityPart(root) + "_" + (protocol ? "P_" : "") + CsobTickPart() + extension;
  // Done before the folder is put in front, whose own blanks must stay.
  for (char& c : name)
    if (c == ' ') c = '_';
  return folder + BareFileName(name);
}

std::optional<int> CsobUserNumber() {
  const AnsiString text = CsobPersonalNumber();
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text has to be read: "12 34" stops at the blank and gives nothing, as does a number
  // too large for int.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

const char* CsobUserNumberMissingText() {
  return "V nastaveních programu na záložce Nastavení bank není uvedeno Číslo odhadce pro ČSOB Hypoteční banku. "
         "Program není pravděpodobně správně nainstalován."_cp;
}
