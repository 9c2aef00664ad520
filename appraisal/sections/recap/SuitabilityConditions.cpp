/*
 * Checks, numbers and words the conditions under which a property suits as collateral. The kind
 * number of a condition indexes the heading and required-item tables, and decides which properties
 * are offered as lines. Default texts come from the title deeds and findings, which may be null.
 * The merge functions serve the proposal: SuitabilityMergeValue supplies the value for a field
 * name, and RemoveMergeFieldMarks strips the marks from the finished text, after which the fields
 * can no longer be told from plain text.
 */
#include "appraisal/sections/recap/SuitabilityConditions.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "appraisal/identification/records/TitleDeedDefaults.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/wp/model/WPDocument.h"
#include "platform/wp/text/WPRichText.h"

#include <cmath>
#include <iterator>
#include <string_view>

const SelItem SuitabilityKindItems[] = {
    PlainSelItem(skAccess, "Zajištění přistupu"_cp),
    PlainSelItem(skLegalisation, "Legalizace stavby"_cp),
    PlainSelItem(skLegalState, "Narovnání právního stavu"_cp),
    PlainSelItem(skInsurance, "Pojištění"_cp),
    PlainSelItem(skUtilities, "Vedení sítí"_cp),
    PlainSelItem(skOwnWording, "Jiná"_cp),
    kSelItemEndRow,
};

const char* const kSuitabilityNoKindText = "Neuvedeno";
const char* const kAccessParcelPrefix = "p.č. "_cp;
const char* const kUtilityParcelPrefix = "parcela č. "_cp;

namespace {

// Indexed directly by the kind number, so the order must follow the kinds, as in the table of
// required items below.
constexpr const char* kSuitabilityHeadings[] = {
    "Zjištění přístupu"_cp, "Legalizace stavby"_cp, "Narovnání právního stavu"_cp, "Pojištění"_cp, "Vedení sítí"_cp,
    "Podmínka"_cp,
};

// The items each kind requires, in the order of the kinds.
const std::vector<const char*> kSuitabilityRequiredItems[] = {
    {"Pristupove pozemky"},
    {"Specifikace rozporu", "Specifikace budovy"},
    {"Specifikace budovy"},
    {"Specifikace budovy"},
    {"Inzenyrske site", "Specifikace budovy"},
    {"Nazev podminky"},
};

// The field name as the proposal's text spells it, the condition's item that holds the value, and
// the wording used while that item is empty.
struct SuitabilityMergeField {
  const char* name;
  const char* item;
  const char* fallback;
};

// An empty fallback makes the field vanish from the text when its item is empty, whereas the
// others leave a readable label in its place.
constexpr SuitabilityMergeField kSuitabilityTextFields[] = {
    {"Katastrální území"_cp, "Katastralni uzemi", "Identifikace katastrálního území"_cp},
    {"Přístup přes pozemky"_cp, "Pristupove pozemky", "Přístupové pozemky"_cp},
    {"Specifikace nemovitosti do 6 měsíců"_cp, "Specifikace nemovitosti 6", ""},
    {"Specifikace nemovitosti do 7 měsíců"_cp, "Specifikace nemovitosti 7", ""},
    {"Specifikace nemovitostí"_cp, "Specifikace budovy", "Specifikace nemovitostí"_cp},
    {"Specifikace rozporu", "Specifikace rozporu", "Specifikace rozporu"},
    {"Specifikace osoby", "Specifikace osoby", ""},
    {"Specifikace osoby následné"_cp, "Specifikace osoby nasledne", ""},
    {"Datum smlouvy", "Datum smlouvy", ""},
    {"Inženýrské sítě"_cp, "Inzenyrske site", "Inženýrské sítě"_cp},
};

constexpr SuitabilityMergeField kSuitabilityAmountFields[] = {
    {"Pojistná částka"_cp, "Vyse pojistne castky", "Pojistná částka"_cp},
    {"Pojistná částka následné"_cp, "Vyse pojistne castky nasledne", "Pojistná částka následné"_cp},
};

bool SuitabilityItemFilled(TKXDataObject& record, const char* item) { return !record.GetString(item).IsEmpty(); }

// A title-deed item is listed when it is not deleted and either added by hand or in use.
bool SuitabilityListsProperty(TKXDataObject& item) {
  return !item.GetBool("FCDelItem") && (item.GetBool("FCAddItem") || item.GetBool("IsUsed"));
}

AnsiString SuitabilityAddedText(TKXDataObject& item) {
  return item.GetBool("FCAddItem") ? AnsiString(item.GetString("PomocnaIdent").c_str()) : AnsiString();
}

// A null list is treated as empty and elements of another type are passed over, so the callers
// need no checks of their own.
template <class Visit>
void SuitabilityForEach(TKXList* list, Visit visit) {
  if (!list) return;
  for (std::uint16_t i = 0; i < list->GetCount(); ++i)
    if (auto* element = dynamic_cast<TKXDataObject*>(list->GetItem(i))) visit(*element);
}

}  // namespace

const char* SuitabilityKindHeading(std::uint32_t kind) {
  // A kind of 6 or more has no entry and must not reach the table.
  return kind < std::size(kSuitabilityHeadings) ? kSuitabilityHeadings[kind] : "Podmínky vhodnosti zástavy"_cp;
}

bool SuitabilityConditionIsOk(TKXDataObject& condition) {
  const std::uint32_t kind = condition.GetDword("Druh podminky");
  // Without a known kind a condition is never complete. Kind 1, for example, needs both
  // "Specifikace rozporu" and "Specifikace budovy".
  if (kind >= std::size(kSuitabilityRequiredItems)) return false;
  for (const char* item : kSuitabilityRequiredItems[kind])
    if (!SuitabilityItemFilled(condition, item)) return false;
  return true;
}

// The number comes from the list position, so an element that is not a data object leaves a gap in
// the numbering.
void RenumberSuitabilityConditions(TKXList& conditions) {
  for (std::uint16_t i = 0; i < conditions.GetCount(); ++i)
    if (auto* condition = dynamic_cast<TKXDataObject*>(conditions.GetItem(i)))
      condition->SetByte("Zastava", std::uint8_t(i + 1));
}

bool SuitabilityHasTitleDeed(TKXDataObject& deeds) {
  for (const char* list : {"Listy vlastnictvi", "Listy vlastnictvi BS"})
    if (TKXList* lvs = deeds.GetList(list); lvs && lvs->GetCount() > 0) return true;
  return false;
}

AnsiString DefaultCadastralArea(TKXDataObject* deeds) {
  if (!deeds) return {};
  // Both tests are needed: the placeholder code counts as a real choice once either state has a
  // title deed.
  if (!SuitabilityHasTitleDeed(*deeds) && deeds->GetDword("KU code") == titledeed::kPlaceholderCadastralArea) return {};
  AnsiString text = " ";
  text += deeds->GetString("KU TXT").c_str();
  text += ", kód k.ú. "_cp;
  text += IntToStr(deeds->GetDword("KU code"));
  return text;
}

// With the prefix "p.č. " the parcels 12/3 and 45 give "p.č. 12/3, p.č. 45"; the prefix is
// repeated for each parcel.
AnsiString AccessParcelsText(TKXDataObject* findings, const char* prefix) {
  AnsiString text;
  if (!findings) return text;
  SuitabilityForEach(findings->GetList("Pristupove pozemky"), [&](TKXDataObject& parcel) {
    if (!text.empty()) text += ", ";
    text += prefix;
    text += parcel.GetString("Parcelni cislo").c_str();
  });
  return text;
}

std::vector<AnsiString> PartialPropertyLines(TKXDataObject* deeds, std::uint32_t kind) {
  std::vector<AnsiString> lines;
  if (!deeds) return lines;
  TKXList* future = deeds->GetList("Listy vlastnictvi BS");
  // An appraisal identified without a future state keeps its deeds in the current list only.
  TKXList* lvs = future && future->GetCount() > 0 ? future : deeds->GetList("Listy vlastnictvi");
  // Lines go deed by deed, buildings before parcels. The insurance kind gets buildings only, the
  // utilities kind parcels only, and the other kinds both.
  SuitabilityForEach(lvs, [&](TKXDataObject& deed) {
    if (kind != skUtilities) {
      SuitabilityForEach(deed.GetList("Stavby"), [&](TKXDataObject& building) {
        if (!SuitabilityListsProperty(building)) return;
        // The text of an item added by hand wins; if that text is empty, the composed label is
        // used, as for items in use. Parcels below follow the same rule.
        AnsiString text = SuitabilityAddedText(building);
        if (text.empty()) text = BuildingLabelFc(deeds, lvs, building, true, false, false, true);
        lines.push_back(text);
      });
    }
    if (kind != skInsurance) {
      SuitabilityForEach(deed.GetList("Pozemky"), [&](TKXDataObject& parcel) {
        if (!SuitabilityListsProperty(parcel)) return;
        AnsiString text = SuitabilityAddedText(parcel);
        if (text.empty()) text = ParcelLabelFc(lvs, parcel, false, false);
        lines.push_back(AnsiString(kAccessParcelPrefix) + text);
      });
    }
  });
  return lines;
}

AnsiString AppendedBuildingDetails(const AnsiString& details, const AnsiString& line) {
  return details.empty() ? line : details + ", " + line;
}

// True with an empty value is a valid answer: the field is known but has nothing to show. Only
// false tells the caller that the name is foreign.
bool SuitabilityMergeValue(TKXDataObject& condition, const AnsiString& fieldName, AnsiString& value) {
  for (const SuitabilityMergeField& field : kSuitabilityTextFields) {
    if (fieldName != field.name) continue;
    value = condition.GetString(field.item).c_str();
    if (value.empty()) value = field.fallback;
    return true;
  }
  for (const SuitabilityMergeField& field : kSuitabilityAmountFields) {
    if (fieldName != field.name) continue;
    const double amount = condition.GetDouble(field.item);
    // Only NaN takes the fallback, so an amount of zero is written as 0.
    value = std::isnan(amount) ? AnsiString(field.fallback) : FormatFloat("#,##0", amount, TFormatSettings::Czech());
    return true;
  }
  return false;
}

void RemoveMergeFieldMarks(TWPRichText& text) {
  for (TParagraph* paragraph = text.Document().Body.First(); paragraph; paragraph = paragraph->Next()) {
    for (int l = 0; l < paragraph->LineCount(); ++l) {
      TLine& line = *paragraph->Line(l);
      // Runs from the end because Erase shifts the characters behind the position; going forward,
      // the second of two adjacent marks would be skipped.
      for (int i = line.Length() - 1; i >= 0; --i)
        if (line.AttrAt(i).Has(afsIsInsertpoint)) line.Erase(i, 1);
    }
  }
}
