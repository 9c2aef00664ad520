/*
 * Moves the appraisal's figures into the supervision record, applies the page's choices to it and
 * checks the texts typed there. RefreshSupervisionFromAppraisal works out the property group and
 * the building-state class once and hands them to the file-local helpers, which use them to pick
 * the matching recapitulation, building and budget fields. The purpose "Ucel posouzeni" is read
 * from the supervision itself, so it has to be set before a refresh. The checks return a message
 * to show, while the parser of contract numbers throws.
 */
#include "services/banks/supervision/SupervisionRules.h"

#include "appraisal/sections/cost/CostAssessment.h"
#include "services/banks/common/BankPropertyPlace.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <cmath>
#include <cstdio>

namespace {

// Shared by the refresh and the page layout, so the values that a refresh leaves alone are the
// same ones the page lets the user edit.
bool SupervisionEntersValues(std::uint8_t purpose) { return purpose == 8 || purpose == 9; }

// The place as the appraiser chose it or a deed brought it; while none was, the supervision's
// place is emptied rather than left naming the placeholder place; the street is the
// identification's own.
void CopySupervisionLocation(TKXDataObject& root, TKXDataObject& supervision) {
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  // Without the deeds record the supervision keeps the place it already has.
  if (!deeds) return;
  TKXDataObject* place = PropertyPlaceRecord(deeds);
  for (const char* item : {"KU code", "Obec code"}) supervision.SetDword(item, PlaceNumber(place, item));
  for (const char* item : {"Okres code", "Kraj code", "Kraj TXT", "Okres TXT", "Obec TXT", "KU TXT"})
    supervision.SetString(item, PlaceText(place, item));
  for (const char* item : {"Ulice", "Cislo orientacni"}) supervision.SetString(item, deeds->GetString(item));
}

void CopySupervisionValues(TKXDataObject& recap, std::uint32_t group, std::uint8_t stateClass,
                           TKXDataObject& supervision) {
  // State class 1 reads the "SS" fields of the recapitulation; any other class reads the "BS"
  // ones.
  const bool current = stateClass == 1;
  // Group 6 is settled before the purpose is looked at: it takes the land's cost value as its
  // comparison value, and the cost, reproduction and yield values stay as they were.
  if (group == 6) {
    supervision.SetDouble("Porovnavaci hodnota", recap.GetDouble(current ? "Vecna poz SS" : "Vecna poz BS"));
    return;
  }
  if (SupervisionEntersValues(supervision.GetByte("Ucel posouzeni"))) return;
  supervision.SetDouble("Vecna hodnota", recap.GetDouble(current ? "Vecna celkem SS" : "Vecna celkem BS"));
  supervision.SetDouble("Reprodukcni hodnota", recap.GetDouble(current ? "Reprodukcni SS" : "Reprodukcni BS"));
  supervision.SetDouble("Porovnavaci hodnota", recap.GetDouble(current ? "Porovnavaci SS" : "Porovnavaci BS"));
  supervision.SetDouble("Vynosova hodnota", recap.GetDouble(current ? "Vynosova SS" : "Vynosova BS"));
}

// Percentage of non-residential floor area, rounded down: 60 residential and 30 other give 33.
// Groups 2 and 3 are fixed at 0 and 100 without reading the areas.
std::uint8_t SupervisionNonResidentialShare(TKXDataObject& building, std::uint32_t group) {
  if (group == 2) return 0;
  if (group == 3) return 100;
  const double residential = building.GetDouble("PP obytna");
  const double other = building.GetDouble("PP nebytova");
  // An empty area arrives as NaN, and two zero areas would divide by zero; both cases count as no
  // share.
  if (std::isnan(residential) || std::isnan(other) || residential + other <= 0) return 0;
  return std::uint8_t(std::floor(other / (residential + other) * 100.0));
}

// Null for a number past the table, which tells the caller to leave the text as it is.
const char* SupervisionConstructionText(std::uint32_t way) {
  static const char* const texts[] = {"úplná svépomoc"_cp, "částečná svépomoc"_cp, "převážně dodavatelsky"_cp,
                                      "jedním dodavatelem"_cp};
  return way < std::size(texts) ? texts[way] : nullptr;
}

// Needs the buildings record found with the flag false, whatever the state class. Class 1 copies
// that record's own budget, and only when it is marked as having one; the other classes take the
// client's cost from the cost assessment. Where no branch applies, the earlier "Rozpocet" stays.
void SetSupervisionBudget(TKXReview& appraisal, std::uint8_t stateClass, TKXDataObject& supervision) {
  TKXDataObject* current = appraisal.FindMethodData("SG_OBJEKTY", false);
  if (!current) return;
  TKXDataObject& root = appraisal.GetRootData();
  if (stateClass != 1) {
    supervision.SetDouble("Rozpocet", PosouzeniNakladuClientCost(root));
    if (const char* text = SupervisionConstructionText(root.GetDword("Posouzeni nakladu.ZpusobProvedeni")))
      supervision.SetString("Stavba provadena txt", text);
  } else if (current->GetBool("IsRozpocet")) {
    supervision.SetDouble("Rozpocet", current->GetDouble("Rozpocet"));
  }
}

// The short kind, the area's caption and the area text of the group.
void SetSupervisionAreaTexts(std::uint32_t group, double volume, double area, TKXDataObject& supervision) {
  const char* kind = "OST";
  const char* caption = "OP celkem:";
  AnsiString text;
  char formatted[64];
  // Groups 1 and 4 print the volume, groups 2 and 3 the floor area, and the rest an empty text,
  // which also clears an older one. The "{\super 3}" is RTF for a raised digit, so 512.4 becomes
  // "512 m{\super 3}".
  switch (group) {
    case 1:
    case 4:
      kind = group == 1 ? "RD" : "CH";
      std::snprintf(formatted, sizeof formatted, "%.0f m{\\super 3}", volume);
      text = formatted;
      break;
    case 2:
    case 3:
      kind = "BJ";
      caption = "PP celkem:";
      std::snprintf(formatted, sizeof formatted, "%.0f m{\\super 2}", area);
      text = formatted;
      break;
    case 6:
    case 15:
    case 16: kind = "POZ"; break;
    default: break;
  }
  supervision.SetString("Druh short", kind);
  supervision.SetString("PP OP text", caption);
  supervision.SetString("Vymera stavby celkem str", text);
}

// Bit n selects the n-th text, so 5 (bits 0 and 2) gives "koupě, změna stavby". Bits beyond the
// table are ignored, and 0 gives an empty text.
AnsiString SupervisionLoanPurposes(std::uint32_t bits) {
  static const char* const purposes[] = {"koupě"_cp, "výstavba"_cp, "změna stavby"_cp, "rekonstrukce",
                                         "refinancování"_cp, "jiné"_cp};
  AnsiString text;
  for (std::size_t bit = 0; bit < std::size(purposes); ++bit) {
    if (!(bits & (1u << bit))) continue;
    if (!text.empty()) text += ", ";
    text += purposes[bit];
  }
  return text;
}

// Strips spaces and tabs at both ends only. A token of nothing but blanks comes back empty, which
// ends the parsing in SupervisionContractNumbers.
AnsiString TrimSupervisionToken(const AnsiString& token) {
  const auto first = token.find_first_not_of(" \t");
  if (first == AnsiString::npos) return {};
  return token.substr(first, token.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// The recapitulation record must exist, as it is dereferenced directly; the user options, the
// building and the land may each be absent.
void RefreshSupervisionFromAppraisal(TKXReview& appraisal, TKXDataObject& supervision) {
  TKXDataObject& root = appraisal.GetRootData();
  CopySupervisionLocation(root, supervision);
  TKXDataObject* user = OptionGroup(ogUser);
  supervision.SetString("Vypracoval", FormatPersonName(user ? user->GetDataObject("Znalec") : nullptr));
  const std::uint32_t group = PropertyTypeGroup(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti")));
  const std::uint8_t stateClass = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"));
  TKXDataObject& recap = *root.GetDataObject("Rekapitulace");
  supervision.SetDouble("OC SS", recap.GetDouble("Obvykla cena SS"));
  supervision.SetDouble("OC BS", recap.GetDouble("Obvykla cena BS"));
  supervision.SetDouble("OC MIN", recap.GetDouble("Obvykla cena min"));
  CopySupervisionValues(recap, group, stateClass, supervision);

  double volume = 0;
  double area = 0;
  // State class 3 looks the building record up with the flag true, the others with false. When
  // none is found, the life and the share keep their values, and volume and area stay 0 for the
  // texts below.
  if (TKXDataObject* building = appraisal.FindMethodData("SG_OBJEKTY", stateClass == 3)) {
    if (!supervision.GetBool("Zivotnost manualne"))
      supervision.SetWord("Zivotnost", building->GetWord("Opotrebeni.Dalsi zivotnost"));
    supervision.SetByte("Podil nebytu", SupervisionNonResidentialShare(*building, group));
    volume = building->GetDouble("Obestaveny prostor");
    area = building->GetDouble("Zapocitatelna plocha");
  }
  SetSupervisionBudget(appraisal, stateClass, supervision);
  if (TKXDataObject* land = appraisal.FindMethodData("SG_POZEMKY", false))
    supervision.SetDouble("Vymera pozemku celkem", land->GetDouble("Plocha celkem"));
  // NaN is turned into 0 here because these numbers are printed as they come.
  SetSupervisionAreaTexts(group, std::isnan(volume) ? 0 : volume, std::isnan(area) ? 0 : area, supervision);
  supervision.SetString("Ucel uveru str", SupervisionLoanPurposes(root.GetDword("Titulni strana.Ucel uveru")));
  if (group == 2 || group == 3) {
    const double pledge = supervision.GetDouble(stateClass == 1 ? "Zastava SS" : "Zastava BS");
    // An area that is NaN fails the comparison too, so "JC bytu" is written only from a real area:
    // 3000000 over 60 gives 50000. Otherwise the earlier price stays.
    if (!std::isnan(pledge) && area > 0.1) supervision.SetDouble("JC bytu", pledge / area);
  }
}

bool ApplySupervisionFee(TKXDataObject& supervision, std::uint32_t choice) {
  static const double fees[] = {1750.0, 2400.0, 4800.0};
  // Choices start at 1 while the table starts at 0, so choice 2 reads fees[1], 2400. A choice
  // beyond the table is treated like 0: nothing is written and the fee counts as entered by hand.
  if (choice == 0 || choice > std::size(fees)) return true;
  supervision.SetDouble("Poplatek", fees[choice - 1]);
  return false;
}

void ApplySupervisionLoad(TKXDataObject& supervision, std::uint32_t choice) {
  // Choice 3 gives 90. A choice above 4 leaves the stored load alone.
  if (choice <= 4) supervision.SetDouble("Doporucene zatizeni", 60.0 + 10.0 * choice);
}

void ApplySupervisionLifeYear(TKXDataObject& supervision, int currentYear) {
  const std::uint16_t life = supervision.GetWord("Zivotnost");
  // The empty marker must be replaced before the sum, or it would be added as a number. A life of
  // 40 in the year 2000 gives 2040.
  supervision.SetWord("Doba zivotnosti", std::uint16_t((life == kEmptyWord ? 0 : life) + currentYear));
}

void TakeSupervisionClientFromOrderer(TKXDataObject& root, TKXDataObject& supervision) {
  TKXDataObject* orderer = root.GetDataObject("Titulni strana.Objednatel");
  TKXDataObject* client = supervision.GetDataObject("Klient");
  // The client is overwritten only when both records exist; the contract number is copied either
  // way.
  if (orderer && client) client->Assign(orderer);
  supervision.SetString("Cislo smlouvy", root.GetString("Titulni strana.BH Cislo smlouvy"));
}

SupervisionPurposeView SupervisionPurposeLayout(std::uint8_t purpose) {
  const bool located = purpose == 1 || purpose == 2 || purpose == 5 || purpose == 8 || purpose == 9;
  // The values follow the member order of SupervisionPurposeView, so reordering that struct would
  // silently swap these flags.
  return {purpose == 8, SupervisionEntersValues(purpose), located};
}

// Looks at the characters only: digits, spaces and commas pass. Whether each number is whole and
// fits is decided by SupervisionContractNumbers.
std::optional<AnsiString> CheckSupervisionContractNumbers(const AnsiString& text) {
  if (text.empty()) return AnsiString("Položka Číslo úvěrové smlouvy/žádosti musí být vyplněno."_cp);
  if (text.find_first_not_of("0123456789 ,") != AnsiString::npos)
    return AnsiString(
        "Položka Číslo úvěrové smlouvy/žádosti musí obsahovat pouze číslice, čárky a mezery(např. 123, 4567)."_cp);
  return std::nullopt;
}

std::optional<AnsiString> CheckSupervisionDate(const AnsiString& text) {
  // An empty date is accepted; the later tests apply only to text that was typed.
  if (text.empty()) return std::nullopt;
  TKXDateTime date;
  if (!date.DateFromString(TKXString(text), edfAny)) return AnsiString(date.GetErrorText());
  TKXDateTime first;
  first.EncodeDate(2000, 1, 1);
  // 1.1.2000 itself passes; only earlier days are refused.
  if (date.GetValue() < first.GetValue()) return AnsiString("Chybně zadané datum. Zadané datum musí být ve formátu 1.1.2000"_cp);
  return std::nullopt;
}

std::vector<std::uint32_t> SupervisionContractNumbers(const AnsiString& text) {
  std::vector<std::uint32_t> numbers;
  std::size_t start = 0;
  // "<=" lets the loop run once more after a trailing comma: for "123," the start equals the size,
  // the token is empty and the loop ends with the single number 123.
  while (start <= text.size()) {
    const auto comma = text.find(',', start);
    const AnsiString token = TrimSupervisionToken(text.substr(start, comma == AnsiString::npos ? AnsiString::npos : comma - start));
    // An empty token ends the list instead of being skipped, so "123,,456" gives only 123.
    if (token.empty()) break;
    const bool digits = token.find_first_not_of("0123456789") == AnsiString::npos;
    // The tests must stay in this order: the digit and length tests keep std::stoull from failing
    // on letters or on a number too long for it. The largest accepted number is 4294967294.
    const bool fits = digits && token.size() <= 10 && std::stoull(token) <= 0xFFFFFFFEull;
    if (!fits)
      throw Exception("Číslo úvěrové smlouvy/žádosti \""_cp + token +
                      "\" není celé číslo; nic nebylo exportováno."_cp);
    numbers.push_back(std::uint32_t(std::stoull(token)));
    if (comma == AnsiString::npos) break;
    start = comma + 1;
  }
  return numbers;
}
