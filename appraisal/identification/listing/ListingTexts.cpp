/*
 * Turns the records of a deed into the texts of its listing, and also sorts owners and tests
 * whether a building belongs to a parcel. FillRelationLines runs RelatedItemsText twice over the
 * same vector, so the break put between blocks also separates the persons' reference from the
 * properties' one. RelationHasItems looks at the same lists without building any text. Missing
 * references and empty lists give no text.
 */
#include "appraisal/identification/listing/ListingTexts.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/text/KXString.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace {

using ListingItemText = AnsiString (*)(TKXDataObject&);

// "Parcela: 12, 13" / "Parcely: ...": empty for an empty list.
AnsiString ListingKindBlock(TKXDataObject& reference, const char* list, const char* one, const char* many,
                            ListingItemText text) {
  const std::vector<TKXDataObject*> items = titledeed::RecordsOf(reference.GetList(list));
  if (items.empty()) return {};
  AnsiString block = items.size() == 1 ? one : many;
  for (std::size_t i = 0; i < items.size(); ++i) block += (i ? ", " : "") + text(*items[i]);
  return block;
}

AnsiString ListingPersonsBlock(TKXDataObject& reference) {
  const std::vector<TKXDataObject*> persons = titledeed::RecordsOf(reference.GetList("Osoby"));
  if (persons.empty()) return {};
  AnsiString block = OwnerDisplayNameWithAddress(*persons.front());
  // Later entries are compared with the first person only; those with the same "Id" are left out.
  const AnsiString firstId = persons.front()->GetString("Id").c_str();
  for (std::size_t i = 1; i < persons.size(); ++i)
    if (persons[i]->GetString("Id").c_str() != firstId) block += ", " + OwnerDisplayNameWithAddress(*persons[i]);
  return block;
}

// These have to stay the lists RelatedItemsText reads, or RelationHasItems would disagree with the
// lines shown.
const char* const kListingReferenceLists[] = {"Osoby", "Pozemky", "Stavby", "Jednotky", "PravaStavby"};

}  // namespace

void RelatedItemsText(TKXDataObject* reference, std::vector<AnsiString>& lines) {
  if (!reference) return;
  const AnsiString blocks[] = {
      ListingPersonsBlock(*reference),
      ListingKindBlock(*reference, "Pozemky", "Parcela: ", "Parcely: ", ParcelNumberText),
      ListingKindBlock(*reference, "Stavby", "Stavba: ", "Stavby: ", BuildingNumberText),
      ListingKindBlock(*reference, "Jednotky", "Jednotka: ", "Jednotky: ", UnitNumberText),
      ListingKindBlock(*reference, "PravaStavby", "Právo stavby: "_cp, "Práva stavby: "_cp, BuildingRightShortText),
  };
  for (const AnsiString& block : blocks) {
    if (block.empty()) continue;
    // The break is an element of its own and goes in only before a further block, so a person and
    // one parcel give three elements: the person, "\n", "Parcela: 12". Empty blocks leave no stray
    // break.
    if (!lines.empty()) lines.emplace_back("\n");
    lines.push_back(block);
  }
}

void FillRelationLines(TKXDataObject* persons, TKXDataObject* properties, std::vector<AnsiString>& lines) {
  // RelatedItemsText only appends, so lines from an earlier fill must go first.
  lines.clear();
  RelatedItemsText(persons, lines);
  RelatedItemsText(properties, lines);
}

bool RelationHasItems(TKXDataObject* persons, TKXDataObject* properties) {
  for (TKXDataObject* reference : {persons, properties}) {
    if (!reference) continue;
    for (const char* list : kListingReferenceLists)
      if (TKXList* items = reference->GetList(list); items && items->GetCount() > 0) return true;
  }
  return false;
}

// Joins the phrases in the fixed order of the item names: "A" and "B" become "A B", while "A " and
// "B" get no second blank. The characters are cast to unsigned char because isspace is undefined
// for the negative values that accented letters can have in a signed char.
AnsiString DeedText(TKXDataObject* deed) {
  if (!deed) return {};
  AnsiString text;
  for (const char* item : {"Nazev", "PravniMoc", "Podani", "Vykonavatelnost", "PodaniZeDne", "Zplatneni"}) {
    const AnsiString phrase = deed->GetString(item).c_str();
    // The first character is read below, which needs a phrase that is not empty.
    if (phrase.empty()) continue;
    // The register's phrases mostly carry the blank that joins them; one that lacks it, like
    // every phrase after a deed's name, is not run into the word before.
    if (!text.empty() && !std::isspace((unsigned char)text.back()) && !std::isspace((unsigned char)phrase.front()))
      text += ' ';
    text += phrase;
  }
  return text;
}

AnsiString PriorityText(TKXDataObject& entry) {
  // The two texts are joined as they stand, with no blank added.
  return AnsiString(entry.GetString("PoradiKDatu").c_str()) + entry.GetString("TextPrednostnihoPoradi").c_str();
}

// Gives one line, or three when "TypVlastnictviCode" is 2: the first number, a blank line and the
// second number. The first line is present even when the number is empty, so callers may use
// front().
std::vector<AnsiString> OwnerIdentifierLines(TKXDataObject& owner) {
  std::vector<AnsiString> lines{owner.GetString("Vlastnik.ICO").c_str()};
  if (owner.GetDword("TypVlastnictviCode") == 2) {
    lines.emplace_back(" ");
    lines.emplace_back(owner.GetString("Vlastnik 2.ICO").c_str());
  }
  return lines;
}

TitleBeneficiaries TitleBeneficiariesText(TKXDataObject& title) {
  TitleBeneficiaries result;
  for (TKXDataObject* owner : titledeed::RecordsOf(title.GetList("Opravneni"))) {
    if (!result.names.empty()) result.names += ", ";
    result.names += OwnerDisplayNameWithAddress(*owner);
    const std::vector<AnsiString> lines = OwnerIdentifierLines(*owner);
    AnsiString identifier = lines.front();
    // The last line is the second number; the spacer between is passed over, so "111", " ", "222"
    // become "111 222".
    if (lines.size() > 1) identifier += " " + lines.back();
    if (!result.identifiers.empty()) result.identifiers += " ";
    result.identifiers += identifier;
  }
  return result;
}

// The fraction is not reduced: 2 and 4 give "2/4".
AnsiString ListingShareText(std::uint64_t numerator, std::uint64_t denominator) {
  return std::to_string(numerator) + "/" + std::to_string(denominator);
}

// 0xFFFFFFFF gives an empty text, whereas an area of 0 is shown as "0".
AnsiString ListingAreaText(std::uint32_t area) { return area == 0xFFFFFFFFu ? AnsiString() : std::to_string(area); }

// True only when the first surname sorts strictly before the second; equal surnames give false
// either way round, as a sort needs. The casts are unchecked, so the list may hold nothing but
// data objects.
bool CompareOwnersBySurname(TKXBasic* first, TKXBasic* second) {
  return str_cmp(static_cast<TKXDataObject*>(first)->GetString("Vlastnik.Prijmeni").c_str(),
                 static_cast<TKXDataObject*>(second)->GetString("Vlastnik.Prijmeni").c_str()) < 0;
}

void SortOwnersBySurname(TKXDataObject& lv) {
  // Sorts the deed's own list, so later readers of "Vlastnici" see the new order too.
  if (TKXList* owners = lv.GetList("Vlastnici")) owners->Sort(CompareOwnersBySurname);
}

// Answers yes or no rather than a number, stopping at the first parcel of the unit that lists the
// building's "Id" among its "StavbySoucasti".
bool CountParcelsWithBuildingPart(TKXDataObject& unit, TKXDataObject& building) {
  const std::string id = building.GetString("Id").c_str();
  for (TKXDataObject* parcel : titledeed::RecordsOf(unit.GetList("Pozemky"))) {
    // Without this mark the parcel's list of buildings is not looked at, even if it is filled.
    if (!parcel->GetBool("StavbaJeSoucasti")) continue;
    for (TKXDataObject* part : titledeed::RecordsOf(parcel->GetList("StavbySoucasti")))
      if (part->GetString("Id").c_str() == id) return true;
  }
  return false;
}
