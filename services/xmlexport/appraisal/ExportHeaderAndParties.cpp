/*
 * Fills the top-level items of the export target from the title page and the appraiser's options,
 * then its two parties. The methodology's bank, looked up once, decides both the appraiser's
 * number and the shape of the appraisal number. The steps write separate items, so none relies on
 * what another has written. Most missing values still go out, as an empty text or as the unsigned
 * -1, so that the item is present for later checks. The parties share one copying routine, which a
 * table of source paths steers.
 */
#include "services/xmlexport/appraisal/ExportHeaderAndParties.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

// The unsigned form of -1, written where an integer item has no value.
constexpr std::uint32_t kNoXmlDword = 4294967295u;

AnsiString HeaderTextItem(TKXDataObject* record, const char* path) { return AnsiString(record->GetString(path)); }

// The bank's number of the appraiser ("Banky"."<bank>.Osobni cislo").
AnsiString BankNumber(TKXDataObject* banks, const char* bank) {
  // The bank's settings key is the first step of the path: key "X" reads "X.Osobni cislo". The
  // joined string is a temporary that lives until the call returns, so the pointer must not be
  // kept.
  return HeaderTextItem(banks, (std::string(bank) + ".Osobni cislo").c_str());
}

// The number with its bank's prefix, unless it holds one already. An empty number stays empty,
// so that the required element is reported instead of a number "S-" that means nothing.
AnsiString PrefixedNumber(const AnsiString& number, const char* prefix) {
  // The prefix counts as present wherever it stands in the number, not just at the start. With the
  // prefix "S-", "12" becomes "S-12" and "S-12" stays as it is. A bank without a prefix passes
  // null and gets the plain number.
  if (!prefix || number.empty() || number.find(prefix) != AnsiString::npos) return number;
  return prefix + number;
}

// A methodology with a registered bank takes the number kept for that bank, even when it is empty;
// the general number from the options is used only when there is no bank.
AnsiString AppraiserNumber(const TBankAppraiser* bank, TKXDataObject* user, TKXDataObject* banks) {
  if (bank) return PrefixedNumber(BankNumber(banks, bank->settingsKey), bank->prefix);
  return HeaderTextItem(user, "Os cislo");
}

// The last characters of a text; empty when it is shorter.
AnsiString LastCharacters(const AnsiString& text, std::size_t count) {
  // From a text ending in 2031, a count of 2 gives "31" and a count of 4 gives "2031". The callers
  // get a year this way only while the date text ends with it.
  return text.size() < count ? AnsiString() : text.substr(text.size() - count);
}

// Pieces joined by "/"; empty when a piece is, so that the required number is reported instead
// of a number like "55//12" that the bank cannot match.
AnsiString JoinedAppraisalNumber(std::initializer_list<AnsiString> pieces) {
  AnsiString number;
  for (const AnsiString& piece : pieces) {
    if (piece.empty()) return AnsiString();
    // Empty pieces have already ended the function, so the number is empty only before the first
    // piece and no slash leads: "55", "31", "12" give "55/31/12".
    number += (number.empty() ? "" : "/") + piece;
  }
  return number;
}

void ExportAppraiserAndNumber(const AppraisalExportContext& context, TKXDataObject* user, TKXDataObject* banks) {
  TKXDataObject* target = context.target;
  target->SetString("ExterniOdhadceJmeno", TKXString(FormatPersonName(user->GetDataObject("Znalec"))));
  target->SetString("ExterniOdhadceKrestni", user->GetString("Znalec.Jmeno"));
  target->SetString("ExterniOdhadcePrijmeni", user->GetString("Znalec.Prijmeni"));
  // A negative code is no bank's.
  const TBankAppraiser* bank = context.methodology > 0 ? BankAppraiserOf(std::uint32_t(context.methodology)) : nullptr;
  // The bank is null for a code of zero or less and may be null for an unregistered one; the
  // number then comes from the general options.
  target->SetString("ExterniOdhadceId", TKXString(AppraiserNumber(bank, user, banks)));
  const AnsiString date = HeaderTextItem(context.titlePage, "Datum vyhotoveni");
  const AnsiString number = HeaderTextItem(context.titlePage, "Cislo odhadu");
  AnsiString appraisalNumber = number;
  // Without a bank the number from the title page goes out as typed, even when it is empty.
  const TBankAppraisalNumber form = bank ? bank->appraisalNumber : TBankAppraisalNumber::AsTyped;
  if (form == TBankAppraisalNumber::BankYearNumber) {
    // The bank number is used here without its prefix, unlike in "ExterniOdhadceId". The year has
    // two digits and stands in the middle, as in "55/31/12".
    appraisalNumber = JoinedAppraisalNumber({BankNumber(banks, bank->settingsKey), LastCharacters(date, 2), number});
  } else if (form == TBankAppraisalNumber::BankNumberYear) {
    // Here the year comes last and has four digits, as in "55/12/2031".
    appraisalNumber = JoinedAppraisalNumber({BankNumber(banks, bank->settingsKey), number, LastCharacters(date, 4)});
  }
  target->SetString("CisloOdhadu", TKXString(appraisalNumber));
}

// Classes other than 1 to 3 give an empty text, never null, so the caller can write the result
// without a check.
const char* ValuationTypeText(std::uint8_t stateClass) {
  switch (stateClass) {
    case 1:
      return "stávající"_cp;
    case 2:
      return "novostavba ve výstavbě"_cp;
    case 3:
      return "v rekonstrukci"_cp;
    default:
      return "";
  }
}

void ExportHeaderItems(const AppraisalExportContext& context) {
  TKXDataObject* target = context.target;
  TKXDataObject* title = context.titlePage;
  target->SetString("IdentifikatorOdhadu", title->GetString("Identifikator odhadu"));
  target->SetDword("PredmetOceneni", context.propertyType);
  // The code is written in any case, its text only when the type has a full name; otherwise the
  // text item keeps what the target held.
  if (const char* text = PropertyTypeFullName(std::int16_t(context.propertyType)))
    target->SetString("PredmetOceneniTxt", TKXString(text));
  target->SetDword("TypOceneni", context.stateClass);
  target->SetString("TypOceneniTxt", TKXString(ValuationTypeText(context.stateClass)));
  target->SetDword("TypOdhadu", 1);
  target->SetString("UcelOceneni", title->GetString("Ucel oceneni"));
  target->SetDword("UcelUveru", title->GetDword("Ucel uveru"));
  // The sign is tested before the cast, because a negative code would turn into a large unsigned
  // one. For banks without this trait the loan number is not written at all.
  if (context.methodology > 0 && BankHasTrait(TBankTrait::LoanNumberInXml, std::uint32_t(context.methodology)))
    target->SetString("CisloUveru", title->GetString("CMSS Cislo uveru"));
  target->SetString("DatumVyhotoveni", title->GetString("Datum vyhotoveni"));
  target->SetString("PodleStavuKeDni", title->GetString("Datum zapocteni"));
  target->SetString("DatumProhlidky", title->GetString("Datum prohlidky"));
  target->SetString("DatumPrevzetiPodkladu", title->GetString("Datum prevzeti"));
  target->SetString("DatumObjednavky", title->GetString("Datum objednavky"));
  target->SetString("CisloObjednavky", title->GetString("Cislo objednavky"));
}

// The text as an integer; no value (-1) when it is none (empty, letters, a slash) and when it is
// negative, which as an unsigned item would go out as a number near 4294967295.
std::uint32_t XmlIntegerOf(const AnsiString& text) {
  int value = 0;
  // Zero counts as a value and passes.
  return TryStrToInt(text, value) && value >= 0 ? std::uint32_t(value) : kNoXmlDword;
}

// Works on its own copy, so "110 00" can be read as 11000 while the source keeps its blank. Only
// the plain space is removed; another kind of blank would leave the postcode unreadable as an
// integer.
AnsiString WithoutBlanks(AnsiString text) {
  std::erase(text, ' ');
  return text;
}

// Where a party's items come from: the client's record or the appraiser's options.
struct PartySource {
  // Holds the name and address items; borrowed, like the contacts below, for the length of the
  // call.
  TKXDataObject* person;
  const char* title;
  const char* firstName;
  const char* surname;
  const char* company;
  const char* street;
  const char* houseNumber;
  const char* orientationNumber;
  const char* town;
  const char* postcode;
  // Holds the company numbers, phone and e-mail. It is separate from the person so that the paths
  // of the two groups can start at different records.
  TKXDataObject* contacts;
  const char* companyId;
  const char* taxId;
  const char* phone;
  const char* email;
};

void ExportParty(TKXDataObject* party, const PartySource& source) {
  party->SetString("Titul", source.person->GetString(source.title));
  party->SetString("Jmeno", source.person->GetString(source.firstName));
  party->SetString("Prijmeni", source.person->GetString(source.surname));
  party->SetString("Spolecnost", source.person->GetString(source.company));
  party->SetString("Adresa.Ulice", source.person->GetString(source.street));
  party->SetString("IC", source.contacts->GetString(source.companyId));
  party->SetString("DIC", source.contacts->GetString(source.taxId));
  party->SetString("Telefon", source.contacts->GetString(source.phone));
  party->SetString("Email", source.contacts->GetString(source.email));
  party->SetDword("Adresa.CisloPopisne", XmlIntegerOf(HeaderTextItem(source.person, source.houseNumber)));
  // Stays a text, so a number with a letter such as "12a" survives, while the house number above
  // would become -1.
  party->SetString("Adresa.CisloOrientacni", source.person->GetString(source.orientationNumber));
  party->SetString("Adresa.Obec", source.person->GetString(source.town));
  party->SetDword("Adresa.PSC", XmlIntegerOf(WithoutBlanks(HeaderTextItem(source.person, source.postcode))));
}

}  // namespace

void ExportHeaderAndParties(const AppraisalExportContext& context) {
  TKXDataObject* user = OptionGroup(ogUser);
  TKXDataObject* banks = OptionGroup(ogBanky);
  ExportAppraiserAndNumber(context, user, banks);
  ExportHeaderItems(context);
  ExportClientAndContractor(*context.titlePage, *context.target);
}

void ExportClientAndContractor(TKXDataObject& titlePage, TKXDataObject& target) {
  TKXDataObject* user = OptionGroup(ogUser);
  TKXDataObject* client = titlePage.GetDataObject("Objednatel");
  // The values follow the field order of PartySource. Nearly all are plain strings, so a swapped
  // pair would still compile and put the data into the wrong item.
  ExportParty(target.GetDataObject("Objednatel"),
              {client, "Titul pred", "Jmeno", "Prijmeni", "Spolecnost", "Ulice", "CP", "CO", "Mesto", "PSC", client, "ICO",
               "DIC", "Telefon", "Email"});
  // Person and contacts are the same options group here: the name and address paths lead through
  // "Znalec", the contact paths start at the group itself.
  ExportParty(target.GetDataObject("Zhotovitel"),
              {user, "Znalec.Titul pred", "Znalec.Jmeno", "Znalec.Prijmeni", "Znalec.Spolecnost", "Znalec.Ulice",
               "Znalec.CP", "Znalec.CO", "Znalec.Mesto", "Znalec.PSC", user, "IC", "DIC", "Telefon", "e-mail"});
}
