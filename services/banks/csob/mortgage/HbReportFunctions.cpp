/*
 * Builds the records that the mortgage report prints: the protocol's number, the supervision and
 * the protocol's identification. The functions that take the data stack follow one pattern: find
 * the review, create a record of a class found by name, fill it and hand it to the stack; without
 * a review they return null. The classes must therefore be registered first. The supervision is
 * the largest part: it copies the stored record, then turns codes, marks and book rows into texts
 * and answers through the helpers above it.
 */
#include "services/banks/csob/mortgage/HbReportFunctions.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "services/banks/common/BankTitleTexts.h"
#include "services/banks/csob/mortgage/BookCodeLookups.h"
#include "services/banks/csob/mortgage/HbBookCodes.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "report/engine/stack/DataStack.h"
#include "report/data/TitlePageReportData.h"
#include "report/functions/ReportLookups.h"
#include "appraisal/review/model/Posudek.h"

#include <memory>

namespace {

// One purpose and its place in the stored code; the number is a bit position, not a mask.
struct HbLoanPurpose {
  int bit;
  const char* text;
};

const HbLoanPurpose kHbLoanPurposes[] = {
    {1, "nákup nemovitosti"_cp},
    {2, "výstavba nemovitosti"_cp},
    {3, "rekonstrukce nemovitosti"_cp},
    {7, "vypořádání dědického podílu na nemovitosti"_cp},
    {8, "vypořádání úvěru na investice do nemovitosti"_cp},
    {9, "vypořádání půjčky na investice do nemovitosti"_cp},
    {10, "jiné"_cp},
    {11, "vypořádání SJM na nemovitosti"_cp},
    {12, "neúčelový"_cp},
    {13, "úhrada členského podílu"_cp},
    {14, "úhrada za převod členských práv a povinností"_cp},
};

// Joins the texts of the set bits in the order of the table. The code 10 has bits 1 and 3 set and
// gives "nákup nemovitosti, rekonstrukce nemovitosti"; bits without a row, such as 4 to 6, are
// ignored, and 0 gives an empty text.
AnsiString HbLoanPurposeText(std::uint32_t purposes) {
  AnsiString text;
  for (const HbLoanPurpose& purpose : kHbLoanPurposes) {
    if (!(purposes & (std::uint32_t(1) << purpose.bit))) continue;
    if (!text.empty()) text += ", ";
    text += purpose.text;
  }
  return text;
}

// The name of the book's row of that code text; null when there is none.
const char* HbBookName(const TKXString& codeText, const BookCodeItem* book) {
  // The text found belongs to the loaded book and is not copied, so it must be used before the
  // books are loaded again.
  const BookCodeItem* row = FindBookCodeRow(std::string_view(codeText.c_str(), codeText.Length()), book);
  return row ? row->text : nullptr;
}

// Leaves the item untouched for a null text, so that callers can pass the result of a failed
// lookup straight on.
void SetHbText(TKXDataObject& record, const char* item, const char* text) {
  if (text) record.SetString(item, text);
}

// Each choice is a single bit, so the cases double from 1 to 16. No mark (0) or a combination such
// as 6 has no text.
const char* HbFloodZoneText(std::uint8_t zone) {
  switch (zone) {
    case 1: return "nehodnoceno";
    case 2: return "zóna 1"_cp;
    case 4: return "zóna 2"_cp;
    case 8: return "zóna 3"_cp;
    case 16: return "zóna 4"_cp;
    default: return nullptr;
  }
}

void FillHbFloodTexts(TKXDataObject& risks, TKXDataObject& record) {
  SetHbText(record, "RPZ txt", HbFloodZoneText(risks.GetByte("Rizika misto.#0")));
  // Only the answers 1 and 2 have a text, here and for "Povoden" below; with another value the
  // item stays unset.
  const std::uint8_t insurance = risks.GetByte("Pojisteni povoden");
  if (insurance == 1) record.SetString("Pojisteni proti povodni txt", "doporučuji"_cp);
  if (insurance == 2) record.SetString("Pojisteni proti povodni txt", "není nutné"_cp);
  const std::uint8_t flooded = risks.GetByte("Povoden");
  if (flooded == 1) record.SetString("Poznamka povodne a zaplavy", "Nemovitost byla v minulosti zaplavena");
  if (flooded == 2) record.SetString("Poznamka povodne a zaplavy", "Nemovitost nebyla v minulosti zaplavena");
}

// The technician is the user's own row of the appraisers' book; the approver another row when
// someone else approves, else the technician.
void FillHbPeople(TKXDataObject& supervision, TKXDataObject& record) {
  const BookCodeItem* appraisers = HbBookTable("BC_odhadce.dat");
  // Read from the program's options when the report is made and not from the appraisal, so another
  // user's print can name another technician.
  const char* technician = HbBookName(OptionGroup(ogBanky)->GetString("HB.Osobni cislo"), appraisers);
  SetHbText(record, "Technik", technician);
  // An approver whose ID has no row in the book leaves the item unset; it does not fall back to
  // the technician.
  if (supervision.GetDword("Supervizi schvali") != 0)
    SetHbText(record, "Schvalovatel", HbBookName(supervision.GetBookCode("Supervizi schvali ID"), appraisers));
  else
    SetHbText(record, "Schvalovatel", technician);
}

// Applies to the state classes 2 and 3 only. Class 2 takes the client's amount from "CN klienta",
// class 3 from "NR klienta".
void FillHbCosts(TKXDataObject& root, std::uint8_t stateClass, TKXDataObject& record) {
  if (stateClass != 2 && stateClass != 3) return;
  record.SetBool("Is posouzeni nakladu", true);
  record.SetDouble("Doklad ve vysi", root.GetDouble(stateClass == 2 ? "Posouzeni nakladu.CN klienta"
                                                                     : "Posouzeni nakladu.NR klienta"));
  record.SetString("Doklad ze dne", "");
  // The stored choice is renumbered for the report: 3 becomes 1, 2 stays 2, and 0 and 1 both
  // become 3. Another value leaves the item unset.
  switch (root.GetDword("Posouzeni nakladu.ZpusobProvedeni")) {
    case 3: record.SetDword("Typ provadeni stavby", 1); break;
    case 2: record.SetDword("Typ provadeni stavby", 2); break;
    case 0:
    case 1: record.SetDword("Typ provadeni stavby", 3); break;
    default: break;
  }
  // Renumbered too: 2 becomes 1, 0 and 1 become 2, and 3 and 4 become 3.
  switch (root.GetDword("Posouzeni nakladu.RelevantnostRozpoctu")) {
    case 0:
    case 1: record.SetDword("Realnost nakladu", 2); break;
    case 2: record.SetDword("Realnost nakladu", 1); break;
    case 3:
    case 4: record.SetDword("Realnost nakladu", 3); break;
    default: break;
  }
  TWPRtfStorage* from = root.GetRichText("Posouzeni nakladu.Zduvodneni");
  TWPRtfStorage* to = record.GetRichText("Poznamky k nakladum");
  // Assigns the content into the record's own storage; when either storage is missing, the remarks
  // are left out.
  if (from && to) to->GetRtfText()->Assign(from->GetRtfText());
}

// Pairs an answer of the report with the mark in the root record's "Rizika" that it is worked out
// from.
struct HbRiskFlag {
  const char* item;
  const char* source;
};

// "Nedoreseny pristup" and "Ostatni rizika" are not in the table, as FillHbSupervision sets them
// on their own.
const HbRiskFlag kHbRiskFlags[] = {
    {"Vecne bremeno", "Rizika bremeno.#0"}, {"Predkupni pravo", "Rizika bremeno.#1"},
    {"Ostatni omezeni", "Rizika bremeno.#6"}, {"Prirodni rizika", "Rizika misto.#3"},
    {"Riziko hluk", "Rizika misto.#2"},     {"Riziko znecisteni", "Rizika misto.#1"},
    {"Socialni riziko", "Rizika misto.#6"}, {"Cizi pozemek", "Rizika pravo.#6"},
    {"Zanik stavby", "Rizika pravo.#5"},    {"Zaplavova oblast", "Rizika misto.#0"},
};

// A question of the supervision as the report prints it: 1 "ano" when the risk is present, 0
// "ne" when the appraiser answered otherwise, empty while nobody answered (mark 0 or nothing
// stored): an unanswered question is never printed as an answer.
std::uint8_t HbRiskAnswer(std::uint8_t mark) {
  if (mark == 0 || is_NaN(mark)) return kEmptyByte;
  // Only the mark 2 means present, so a mark of 1 gives 0.
  return mark == 2 ? 1 : 0;
}

// The access of the findings is answered once any kind of access is marked.
std::uint8_t HbUnresolvedAccessAnswer(std::uint32_t access) {
  if (access == 0 || is_NaN(access)) return kEmptyByte;
  // The kinds of access are bits, and 16 is the one that makes it unresolved: 17 (16 and 1) gives
  // 1, while 3 gives 0.
  return (access & 16) ? 1 : 0;
}

// A unit's share of the building and land, and the sections of its building.
void FillHbUnitShares(TKXReview& review, TKXDataObject& root, TKXDataObject& record) {
  // Goes from the method's data to the unit by its index and from the unit to its building. The
  // first step that fails ends the work and keeps what is already set: a unit without a building
  // still gets its shares, but no number of sections.
  TKXDataObject* method = review.FindMethodData("SG_OBJEKTY", false);
  if (!method) return;
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  AnsiString message;
  TKXDataObject* unit = FindUnitByIndex(deeds, method->GetDword("IdxStavbaLV"), message);
  if (!unit) return;
  record.SetBool("Podil na budove", true);
  record.SetBool("Podil na pozemku", unit->GetBool("SPodil dtto"));
  TKXDataObject* building = FindBuildingByIndex(deeds, unit->GetDword("StavbaIdx"), message);
  if (!building) return;
  const TKXList* sections = building->GetList("CastiBudovy");
  const std::uint32_t count = sections ? sections->GetCount() : 0;
  // A building with no sections listed counts as one section.
  record.SetDword("Pocet sekci", count ? count : 1);
}

// The bank's list for protocols has the halls but not the accommodation unit.
constexpr std::int16_t kHbAccommodationUnit = 37;

// The supervision's client as one line: the name and the address joined by a comma, either alone
// without it, so that a client never typed prints no lone comma.
AnsiString HbClientText(TKXDataObject* client) {
  const AnsiString name = FormatClientName(client);
  const AnsiString address = FormatAddressLine(client);
  // At least one part is empty here, so joining them gives the other one, or an empty text.
  if (name.empty() || address.empty()) return name + address;
  return name + ", " + address;
}

}  // namespace

TKXDataObject* HbProtocolNumberReportData(TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  if (!review) return nullptr;
  auto record = std::make_unique<TKXDataClassObject>(TKXDataClass::FindDataClass("DC_PROTOKOL_HB_V"));
  AnsiString number(review->GetRootData().GetString("Titulni strana.Cislo odhadu").c_str());
  const std::size_t dash = number.find('-');
  // Keeps the part before the first dash: "1234-56" with the protocol number "2" becomes
  // "1234-P2". A number without a dash is kept whole.
  if (dash != AnsiString::npos) number.resize(dash);
  number += "-P";
  std::uint8_t type = dtNone;
  const void* protocol = stack.FindData("Cislo protokolu", type);
  // A String entry's slot holds the address of its text.
  const TKXString* text = protocol && type == dtString ? *static_cast<TKXString* const*>(protocol) : nullptr;
  // Without a String entry "Cislo protokolu" on the stack the text ends in "-P".
  if (text) number += text->c_str();
  record->SetString("Cislo protokolu HB", number);
  // Ownership passes to the stack, so the caller must not delete the record it gets.
  return stack.AdoptRunRecord(std::move(record));
}

// Expects a new record of DC_SUPERVIZE_HB_V and writes nothing if the appraisal has no
// "SupervizeHB" or the record no "S". The root record is only read.
void FillHbSupervision(TKXReview& review, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  const auto type = std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"));
  const std::uint32_t group = PropertyTypeGroup(type);
  const std::uint8_t stateClass = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"));
  TKXDataObject* supervision = root.GetDataObject("SupervizeHB");
  TKXDataObject* copy = record.GetDataObject("S");
  if (!supervision || !copy) return;
  copy->Assign(supervision);
  record.SetString("Ucel uveru txt", HbLoanPurposeText(supervision->GetDword("Ucel uveru code")));
  SetHbText(record, "Typ uveru txt", HbBookName(supervision->GetBookCode("Typ uveru"), HbBookTable("BC_typ_uver_sup.dat")));
  record.SetString("Klient txt", HbClientText(supervision->GetDataObject("Klient")));
  TKXDataObject* risks = root.GetDataObject("Rizika");
  if (risks) FillHbFloodTexts(*risks, record);
  FillHbPeople(*supervision, record);
  FillHbCosts(root, stateClass, record);
  record.SetByte("Nedoreseny pristup", HbUnresolvedAccessAnswer(root.GetDword("Nalez.Druh pristupu")));
  // Without a "Rizika" record each of these answers becomes empty instead of "ne". The flood
  // zone's answer is provisional, as the check after the loop can still empty it.
  for (const HbRiskFlag& flag : kHbRiskFlags)
    record.SetByte(flag.item, HbRiskAnswer(risks ? risks->GetByte(flag.source) : kEmptyByte));
  // The flood zone counts as answered as the appraisal's check counts it: "nehodnoceno" is none.
  if (risks && !FloodZoneAnswered(ReadAppraisalCodes(root).methodology, risks->GetByte("Rizika misto.#0")))
    record.SetByte("Zaplavova oblast", kEmptyByte);
  // No page of the appraisal asks the other risks of the supervision.
  record.SetByte("Ostatni rizika", kEmptyByte);
  if (group == 2) record.SetString("Typ jednotky txt", "byt");
  if (group == 3) record.SetString("Typ jednotky txt", "nebyt. prostor");
  // Comes after the two groups, so that for the types 83 and 85 this text replaces one set just
  // above.
  if (type == 83 || type == 85) record.SetString("Typ jednotky txt", "soubor jednotek");
  // The shares and the number of sections are filled only for a property whose subject is a unit.
  if (PropertySubjectCode(type) == psUnit) FillHbUnitShares(review, root, record);
}

TKXDataObject* HbSupervisionReportData(TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  if (!review) return nullptr;
  // Held by the local pointer while it is filled, so it is released if filling throws; the stack
  // takes it over last.
  auto record = std::make_unique<TKXDataClassObject>(TKXDataClass::FindDataClass("DC_SUPERVIZE_HB_V"));
  FillHbSupervision(*review, *record);
  return stack.AdoptRunRecord(std::move(record));
}

void FillHbProtocolIdentification(TKXReview& review, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  const auto type = std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"));
  // The accommodation unit gets a null name, which SetHbText passes over, so its type text is not
  // set here.
  const char* name = type == kHbAccommodationUnit ? nullptr : PropertyTypeFullName(type);
  SetHbText(record, "Typ nemovitosti txt", name);
  // When the common identification cannot be filled, the contractor and the orderer are skipped,
  // but the type text set above stays.
  if (!FillProtocolIdentification(review, record)) return;
  FillBankContractor(root, record, false);
  FillBankOrderer(root, record);
}

// Uses the title page's class for the protocol as well and fills just the part that identifies it.
TKXDataObject* HbProtocolIdentificationReportData(TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  if (!review) return nullptr;
  auto record = std::make_unique<TKXDataClassObject>(TKXDataClass::FindDataClass("DC_TITULNI_HB_V"));
  FillHbProtocolIdentification(*review, *record);
  return stack.AdoptRunRecord(std::move(record));
}
