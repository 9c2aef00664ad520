/*
 * Turns the appraisal's root record, the user's settings and the title deeds into the texts,
 * counts and flags of a bank's title page. Each Fill function reads its sources by item path and
 * writes named items of the record given, which the caller must have made with its lists and
 * sub-records beforehand. The functions do not depend on one another's results, so a bank can call
 * those it needs in its own order. Small helpers choose the form of use, sum the attached pages
 * and join the appraisal number.
 */
#include "services/banks/common/BankTitleTexts.h"
#include "services/banks/common/BankPropertyPlace.h"

#include "core/TaxaroVersion.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalNumber.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/identification/texts/OwnerLines.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/data/TitlePageReportData.h"

#include <iterator>

namespace {

struct UseFormRow {
  std::uint8_t flag;
  const char* text;
};

// The order decides when several flags are set: the first match wins, so 0x06 gives "pronájem"
// (0x02) and not "podnikání" (0x04). A new row has to go in by the value of its flag.
constexpr UseFormRow kUseFormRows[] = {
    {0x01, "bydlení"_cp},
    {0x02, "pronájem"_cp},
    {0x04, "podnikání"_cp},
    {0x08, "bydlení a podnikání"_cp},
    {0x10, "částečně obsazen"_cp},
    {0x20, "volný objekt"_cp},
};

// Leaves the item as it was when no known flag is set, so a record filled a second time would keep
// its earlier text.
void SetUseFormText(TKXDataObject& record, const char* item, std::uint8_t flags) {
  if (const char* text = UseFormText(flags)) record.SetString(item, text);
}

}  // namespace

const char* UseFormText(std::uint8_t flags) {
  for (const UseFormRow& row : kUseFormRows)
    if (flags & row.flag) return row.text;
  return nullptr;
}

// Entries without a record or without the tick are passed over, and a missing list gives 0. Ticked
// attachments of 3, unfilled and 5 pages give 8.
std::uint32_t AttachedPageCount(TKXDataObject& root) {
  std::uint32_t pages = 0;
  TKXList* attachments = root.GetList("Podklady.Podklady");
  for (std::uint16_t i = 0; attachments && i < attachments->GetCount(); ++i) {
    TKXBasic* element = attachments->GetItem(i);
    auto* attachment = element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
    if (!attachment || !attachment->GetBool("Příloha"_cp)) continue;
    // An empty count is all ones; added in, it would take one page off the total.
    const std::uint32_t count = attachment->GetDword("Počet stran"_cp);
    if (!is_NaN(count)) pages += count;
  }
  return pages;
}

// Without an appraiser in force the record stays untouched.
void FillBankContractor(TKXDataObject& root, TKXDataObject& record, bool personName) {
  if (TKXDataObject* user = ActiveUserOptions(&root)) FillBankContractorFrom(*user, record, personName);
}

// The expert's record is copied first and the contacts are written after it, so that the copy
// cannot overwrite them. They come from the user record itself, not from its "Znalec".
void FillBankContractorFrom(TKXDataObject& appraiser, TKXDataObject& record, bool personName) {
  TKXDataObject* expert = appraiser.GetDataObject("Znalec");
  if (TKXDataObject* contractor = record.GetDataObject("Zhotovitel"); contractor && expert) contractor->Assign(expert);
  record.SetString("Zhotovitel.ICO", appraiser.GetString("IC"));
  record.SetString("Zhotovitel.DIC", appraiser.GetString("DIC"));
  record.SetString("Zhotovitel.Telefon", appraiser.GetString("Telefon"));
  record.SetString("Zhotovitel.Email", appraiser.GetString("e-mail"));
  record.SetString("Zhotovitel jmeno", personName ? FormatPersonName(expert) : FormatClientName(expert));
  record.SetString("Zhotovitel adresa", FormatAddressLine(expert));
  record.SetString("Mesto6pad", appraiser.GetString("Město v 6 pádě"_cp));
}

// The length is tested first because the subtraction would wrap round for a shorter text.
// "12.3.2021" gives "2021".
AnsiString LastFourCharacters(const AnsiString& text) { return text.size() < 4 ? text : text.substr(text.size() - 4); }

AnsiString BankAppraisalNumberText(TKXDataObject& root, const char* personalNumberItem) {
  const AnsiString number = root.GetString("Titulni strana.Cislo odhadu");
  const std::uint8_t kind = root.GetByte("Druh odhadu");
  // These kinds return before the bank settings are read, so they need no personal number.
  if (kind == 2 || kind == 3) return number;
  TKXDataObject* banks = OptionGroup(ogBanky);
  // Without the settings group the personal number is empty, and so is the joined text.
  const AnsiString personal = banks ? AnsiString(banks->GetString(personalNumberItem)) : AnsiString();
  return JoinAppraisalNumberParts(
      {personal, number, LastFourCharacters(root.GetString("Titulni strana.Datum vyhotoveni"))});
}

// Writes all five flags on each call, so none is left over from an earlier group. A group outside
// 1 to 5, such as 8 for sets of buildings, makes them all false.
void FillPropertyKindFlags(std::uint32_t propertyGroup, TKXDataObject& record) {
  record.SetBool("IsRD", propertyGroup == 1);
  record.SetBool("IsChata", propertyGroup == 4);
  record.SetBool("IsGaraz", propertyGroup == 5);
  record.SetBool("IsByt", propertyGroup == 2);
  record.SetBool("IsNebyt", propertyGroup == 3);
}

void FillBankOrderer(TKXDataObject& root, TKXDataObject& record) {
  TKXDataObject* orderer = root.GetDataObject("Titulni strana.Objednatel");
  record.SetString("Objednatel jmeno", FormatClientName(orderer));
  record.SetString("Objednatel adresa", FormatAddressLine(orderer));
}

void FillBankDeedTexts(TKXDataObject& root, TKXDataObject* buildingData, TKXDataObject& record) {
  TKXDataObject* titlePage = root.GetDataObject("Titulni strana");
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  TKXList* buildingOwners = record.GetList("Vlastnici S");
  TKXList* landOwners = record.GetList("Vlastnici P");
  // The owner lines need the title page and both lists of the record; if one is missing they are
  // skipped, while "LVAll" and the version are still written.
  if (titlePage && buildingOwners && landOwners) FillReportOwnerLines(*titlePage, deeds, *buildingOwners, *landOwners);
  record.SetString("LVAll", LvNumbersText(deeds));
  if (titlePage) record.SetString("Cast obce txt", AppraisedBuildingTownPart(deeds, *titlePage, buildingData));
  record.SetString("TXA version", RunningVersion().ToString());
}

void FillBankUseTexts(TKXDataObject& root, TKXDataObject& record) {
  SetUseFormText(record, "Forma uzivani txt", root.GetByte("Nalez.Druh vyuziti"));
  SetUseFormText(record, "Forma uzivani BS txt", root.GetByte("Nalez.Druh vyuziti BS"));
}

// The population and its trend come from the same place record, the saleability from the
// recapitulation's code.
void FillBankLocationTexts(TKXDataObject& root, TKXDataObject& record) {
  TKXDataObject* place = PropertyPlaceRecord(root.GetDataObject("Listy vlastnictvi"));
  record.SetDword("Pocet obyvatel", titledeed::PlacePopulation(place));
  record.SetString("Demograficky vyvoj txt", titledeed::PlacePopulationTrend(place));
  record.SetString("Prodejnost txt", SaleabilityText(root.GetDword("Rekapitulace.Prodejnost")));
}
