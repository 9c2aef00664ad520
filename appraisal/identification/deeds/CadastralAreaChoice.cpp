/*
 * Offers the lexicon's regions, districts, municipalities and cadastral areas as choice tables and
 * writes the chosen place into an identification or deed record. Much of the writing relies on the
 * lexicon's current record, so an area has to be selected there before its levels, population or
 * details are written. A choice that ends above a cadastral area works from the lexicon's lists
 * instead and empties what only an area could give. Finally the place can be copied between the
 * identification and its deeds.
 */
#include "appraisal/identification/deeds/CadastralAreaChoice.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/methodology/SelItemTables.h"
#include "appraisal/identification/deeds/DeedAddress.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/deeds/LexiconFill.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/lexicon/LexikonWrapper.h"

#include <functional>

namespace {

// Praha's postcodes differ by street: the one entered stays.
constexpr DWORD kAreaChoicePraha = 554782;

// One lexicon list asked twice, as its call wants: for the number of pairs, then for the pairs.
// The buffer starts as closing pairs, so it is closed whatever the second call writes.
using AreaListCall = std::function<DWORD(LexikonPair* buffer, DWORD room)>;

// The count is taken to include the closing pair, because the last element is overwritten with one
// after the second call. A zero from either call gives an empty vector, which becomes a table
// without rows.
std::vector<LexikonPair> AreaChoicePairs(const AreaListCall& list) {
  const DWORD count = list(nullptr, 0);
  if (count == 0) return {};
  std::vector<LexikonPair> pairs(count, LexikonPair{nullptr, 0});
  if (list(pairs.data(), count) == 0) return {};
  pairs.back() = LexikonPair{nullptr, 0};
  return pairs;
}

void CopyAreaString(TKXDataObject& target, TKXDataObject& source, const char* item) {
  target.SetString(item, source.GetString(item));
}

void CopyAreaTrend(TKXDataObject& target, TKXDataObject& source) {
  target.SetDword("Demograficky vyvoj", source.GetDword("Demograficky vyvoj"));
  CopyAreaString(target, source, "Demograficky vyvoj txt");
}

// What goes with the location beyond what the housekeeping copies: the address and the trend.
void CopyAreaAddressAndTrend(TKXDataObject& target, TKXDataObject& source) {
  CopyAreaString(target, source, "Ulice");
  CopyAreaString(target, source, "Cislo orientacni");
  CopyAreaTrend(target, source);
}

}  // namespace

// The pairs handed on point into names_, not into the lexicon's memory. Moving the table keeps the
// vector's buffer and so those pointers; the unique_ptr rules out copying it.
AreaChoiceTable::AreaChoiceTable(const std::vector<LexikonPair>& pairs, bool withUnassigned) {
  if (pairs.empty()) return;
  // Every name is in place before a pair points at it: the vector is never grown afterwards.
  names_.reserve(pairs.size());
  std::vector<LexikonPair> own;
  own.reserve(pairs.size());
  for (const LexikonPair& pair : pairs) {
    if (!pair.Name) break;
    names_.emplace_back(pair.Name);
    own.push_back(LexikonPair{names_.back().c_str(), pair.Code});
  }
  own.push_back(LexikonPair{nullptr, 0});
  items_ = withUnassigned ? MakeSelItemsWithUnassigned(own.data()) : MakeSelItems(own.data());
}

// The cast lets -1 match a row whose unsigned id has all bits set. The text found belongs to the
// table and must not be used after the table is gone.
const char* AreaChoiceTable::TextOf(std::int32_t value) const {
  if (!items_) return nullptr;
  for (const SelItem* row = items_.get(); row->id != kSelItemEnd; ++row)
    if (row->id == std::uint32_t(value)) return row->text;
  return nullptr;
}

AreaChoiceTable AreaChoiceTable::Regions(TCOMILexikonT& lexikon) {
  return AreaChoiceTable(
      AreaChoicePairs([&](LexikonPair* buffer, DWORD room) { return LexikonListKraje(lexikon, buffer, room); }),
      false);
}

AreaChoiceTable AreaChoiceTable::Districts(TCOMILexikonT& lexikon, BYTE kraj) {
  return AreaChoiceTable(AreaChoicePairs([&](LexikonPair* buffer, DWORD room) {
                           return LexikonListOkresy(lexikon, kraj, buffer, room);
                         }),
                         false);
}

AreaChoiceTable AreaChoiceTable::Municipalities(TCOMILexikonT& lexikon, BYTE kraj, BYTE okres) {
  return AreaChoiceTable(AreaChoicePairs([&](LexikonPair* buffer, DWORD room) {
                           return LexikonListObce(lexikon, kraj, okres, buffer, room);
                         }),
                         false);
}

AreaChoiceTable AreaChoiceTable::CadastralAreas(TCOMILexikonT& lexikon, DWORD obec, bool withUnassigned) {
  return AreaChoiceTable(
      AreaChoicePairs([&](LexikonPair* buffer, DWORD room) { return LexikonListKU(lexikon, obec, buffer, room); }),
      withUnassigned);
}

bool WriteChosenAreaNames(TCOMILexikonT& lexikon, TKXDataObject& record, DWORD kodKU) {
  // The selection stays moved even when false is returned, so a caller may not count on the
  // previous current record afterwards.
  lexikon.SelectKU(kodKU);
  if (!lexikon.get_ValidData()) return false;
  record.SetString("KU TXT", lexikon.get_NazevKU());
  record.SetString("Kraj TXT", lexikon.get_NazevKraje());
  record.SetString("Okres TXT", lexikon.get_NazevOkresu());
  record.SetString("Obec TXT", lexikon.get_NazevObce());
  return true;
}

void WriteChosenAreaPopulation(TCOMILexikonT& lexikon, TKXDataObject& record) {
  const DWORD population = LexiconPopulation(lexikon);
  // Code and text come from one trend value, so the two fields cannot disagree.
  const PopulationTrend trend = PopulationTrendOf(population, PopulationTwoYearsBefore(lexikon));
  record.SetDword("Pocet obyvatel", population);
  record.SetDword("Demograficky vyvoj", trend.code);
  record.SetString("Demograficky vyvoj txt", trend.text);
}

void WriteChosenAreaDetails(TCOMILexikonT& lexikon, TKXDataObject& record) {
  WriteChosenAreaPopulation(lexikon, record);

  const BYTE kraj = lexikon.get_KodKraje();
  record.SetString("Kraj code", KrajCode(kraj));
  record.SetString("Okres code", OkresCode(kraj, lexikon.get_KodOkresu()));
  const DWORD obec = lexikon.get_KodObce();
  // The old "Obec code" has to be read before the next line overwrites it; afterwards the
  // comparison would hold for every place and an entered postcode would survive any move. When
  // WriteAreaLevels has run first the codes are equal already, but it has emptied the postcode on
  // a move, so the new one is still filled in.
  const bool keepsEnteredPostcode = obec == kAreaChoicePraha || record.GetDword("Obec code") == obec;
  record.SetDword("Obec code", obec);

  if (!keepsEnteredPostcode || record.GetString("PSC").IsEmpty()) record.SetString("PSC", LexiconPostcode(lexikon));
}

void ForgetPostcodeOnMove(TKXDataObject& record, DWORD from, DWORD to) {
  if (from != to) record.SetString("PSC", "");
}

bool RecordAreaLiesInItsLevels(TCOMILexikonT& lexikon, TKXDataObject& record, ChosenDownTo level) {
  const DWORD area = record.GetDword("KU");
  // Both 0 and the empty value stand for no area; the lexicon's current record is then left alone.
  if (area == 0 || area == kEmptyDword) return false;
  lexikon.SelectKU(area);
  if (!lexikon.get_ValidData() || lexikon.get_KodKraje() != record.GetByte("Kraj")) return false;
  if (level != ChosenDownTo::region && lexikon.get_KodOkresu() != record.GetByte("Okres")) return false;
  // The levels add up: the region is compared in each case, the district unless only the region
  // was chosen, and the municipality only at the deepest level. An area in the right region but
  // another district thus passes for region and fails for district.
  return level != ChosenDownTo::municipality || lexikon.get_KodObce() == record.GetDword("Obec");
}

// "Kraj", and as far as chosen "Okres" and "Obec", must already be in the record, as the names are
// looked up from them. A code the list lacks gives an empty name.
void WritePlaceWithoutArea(TCOMILexikonT& lexikon, TKXDataObject& record, ChosenDownTo chosen) {
  const auto named = [](const char* name) { return name ? name : ""; };
  const BYTE kraj = record.GetByte("Kraj");
  // The temporary table lives until the end of the whole statement, so its text is still valid
  // while SetString runs. Keeping the pointer in a variable for a later statement would leave it
  // dangling.
  record.SetString("Kraj TXT", named(AreaChoiceTable::Regions(lexikon).TextOf(kraj)));
  record.SetString("Kraj code", KrajCode(kraj));
  const BYTE okres = record.GetByte("Okres");
  if (chosen == ChosenDownTo::region) {
    record.SetByte("Okres", kEmptyByte);
    for (const char* text : {"Okres TXT", "Okres code"}) record.SetString(text, "");
  } else {
    record.SetString("Okres TXT", named(AreaChoiceTable::Districts(lexikon, kraj).TextOf(okres)));
    record.SetString("Okres code", OkresCode(kraj, okres));
  }
  if (chosen == ChosenDownTo::municipality) {
    const DWORD obec = record.GetDword("Obec");
    const AreaChoiceTable municipalities = AreaChoiceTable::Municipalities(lexikon, kraj, okres);
    record.SetString("Obec TXT", named(municipalities.TextOf(std::int32_t(obec))));
    record.SetDword("Obec code", obec);
  } else {
    for (const char* code : {"Obec", "Obec code"}) record.SetDword(code, 0);
    record.SetString("Obec TXT", "");
  }
  for (const char* code : {"KU", "KU code"}) record.SetDword(code, 0);
  // These figures get the empty value rather than the 0 used for the area codes, so a missing
  // population is not mistaken for a count of zero.
  for (const char* figure : {"Pocet obyvatel", "Demograficky vyvoj"}) record.SetDword(figure, kEmptyDword);
  for (const char* text : {"KU TXT", "Demograficky vyvoj txt", "PSC"}) record.SetString(text, "");
}

AreaLevels WriteAreaLevels(TCOMILexikonT& lexikon, TKXDataObject& record, DWORD kodKU) {
  const AreaLevels levels{lexikon.get_KodKraje(), lexikon.get_KodOkresu(), lexikon.get_KodObce()};
  // This has to come before "Obec" is written: afterwards old and new would be equal and the
  // postcode of the municipality left would stay.
  ForgetPostcodeOnMove(record, record.GetDword("Obec"), levels.obec);
  record.SetByte("Kraj", levels.kraj);
  record.SetByte("Okres", levels.okres);
  record.SetDword("Obec", levels.obec);
  record.SetDword("KU", kodKU);
  record.SetString("Kraj code", KrajCode(levels.kraj));
  record.SetString("Okres code", OkresCode(levels.kraj, levels.okres));
  record.SetDword("Obec code", levels.obec);
  return levels;
}

// The flag sets the direction: one edited deed gives its place up to the identification, while the
// identification gives its place down to the deeds in use.
void CopyAreaData(TKXDataObject& record, TKXDataObject* identification, bool editsOneDeed) {
  if (!identification) return;
  TKXList* deeds = identification->GetList("Listy vlastnictvi");
  if (editsOneDeed) {
    const std::vector<TKXDataObject*> records = titledeed::RecordsOf(deeds);
    // The first deed is recognised by its address in memory, so the caller must pass the list's
    // own record; a copy with the same contents is ignored.
    if (records.empty() || records.front() != &record) return;
    TakeDeedPlace(*identification, record);
    // TakeDeedPlace settles the address and postcode by its own rules, so only the trend is left
    // to copy.
    CopyAreaTrend(*identification, record);
    return;
  }
  const bool oneDeed = titledeed::OnlyFirstDeedCounts(*identification);
  for (TKXDataObject* deed : titledeed::DeedsInUse(*identification, deeds)) {
    if (oneDeed) CopyAreaString(*deed, record, "Nazev");
    CopyLvLocation(*deed, record, 0);
    CopyAreaAddressAndTrend(*deed, record);
    // Downwards the postcode is copied as it is, replacing the deed's own even with an empty one.
    CopyAreaString(*deed, record, "PSC");
  }
}
