/*
 * Stores the lexicon's records in maps by code and, beside them, ready lists of name and code
 * pairs. Apart from AddPopulation, an Add method stores the record first and then appends a pair
 * pointing at the stored name's characters, so stored names must not change afterwards. Lookups
 * return pointers into the maps, or null.
 */
#include "LexikonData.h"

#include <algorithm>

namespace {

template <typename Map, typename Key>
auto Find(const Map& map, Key key) -> decltype(&map.begin()->second) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

const AnsiString* LexikonData::FindKraj(BYTE kraj) const { return Find(krajNazvy_, kraj); }

const AnsiString* LexikonData::FindOkres(BYTE kraj, BYTE okres) const {
  // Both codes go into one key, region 2 and district 5 giving 2 * 256 + 5 = 517, so district
  // codes need be unique only within a region.
  return Find(okresNazvy_, OkresKey(kraj, okres));
}

const LexikonObec* LexikonData::FindObec(DWORD kod) const { return Find(obce_, kod); }

const LexikonKU* LexikonData::FindKU(DWORD kod) const { return Find(ku_, kod); }

void LexikonData::AddKraj(BYTE kraj, AnsiString nazev) {
  // If a code came twice, emplace would keep the first record while the list still grew by a pair;
  // hence the rule that codes are new.
  const auto& stored = krajNazvy_.emplace(kraj, std::move(nazev)).first->second;
  kraje_.push_back({stored.c_str(), kraj});
}

void LexikonData::AddOkres(BYTE kraj, BYTE okres, AnsiString nazev) {
  const auto& stored = okresNazvy_.emplace(OkresKey(kraj, okres), std::move(nazev)).first->second;
  okresy_[kraj].push_back({stored.c_str(), okres});
}

void LexikonData::AddObec(LexikonObec obec) {
  const DWORD kod = obec.Kod;
  const auto& stored = obce_.emplace(kod, std::move(obec)).first->second;
  obceByOkres_[OkresKey(stored.Kraj, stored.Okres)].push_back({stored.Nazev.c_str(), kod});
  obceInOrder_.push_back(kod);
}

std::vector<const LexikonObec*> LexikonData::FindObceByName(const AnsiString& nazev) const {
  std::vector<const LexikonObec*> found;
  for (DWORD kod : obceInOrder_) {
    const LexikonObec& obec = obce_.at(kod);
    if (obec.Nazev == nazev) found.push_back(&obec);
  }
  return found;
}

void LexikonData::AddCastObce(DWORD kod, AnsiString nazev, DWORD obec) {
  const auto& stored = castiObce_.emplace(kod, std::move(nazev)).first->second;
  castiByObec_[obec].push_back({stored.c_str(), kod});
}

void LexikonData::AddKU(LexikonKU ku) {
  const DWORD kod = ku.Kod;
  const auto& stored = ku_.emplace(kod, std::move(ku)).first->second;
  kuByObec_[stored.Obec].push_back({stored.Nazev.c_str(), kod});
}

// Inserts before the first row that is not older: with rows at 100 and 300, 200 goes in between,
// and a second 200 is refused. An unknown municipality makes at() throw.
bool LexikonData::AddPopulation(DWORD obec, LexikonPopulation population) {
  auto& rows = obce_.at(obec).Obyvatele;
  const auto at =
      std::lower_bound(rows.begin(), rows.end(), population.Datum,
                       [](const LexikonPopulation& row, LONG datum) { return row.Datum < datum; });
  if (at != rows.end() && at->Datum == population.Datum) return false;
  rows.insert(at, population);
  return true;
}

// The row just before the first later one counts. With rows at 100 and 300, date 300 gives the row
// at 300, 299 the one at 100, and 99 gives null.
const LexikonPopulation* PopulationRowAt(const LexikonObec& obec, LONG datum) {
  const auto& rows = obec.Obyvatele;
  const auto after = std::upper_bound(rows.begin(), rows.end(), datum,
                                      [](LONG d, const LexikonPopulation& row) { return d < row.Datum; });
  return after == rows.begin() ? nullptr : &*std::prev(after);
}

DWORD PopulationAt(const LexikonObec& obec, LONG datum) {
  const LexikonPopulation* row = PopulationRowAt(obec, datum);
  return row ? row->Pocet : 0;
}

template <typename Key>
const LexikonData::List& LexikonData::ListOf(const std::unordered_map<Key, List>& lists, Key key) {
  // One shared empty list, static so that the returned reference outlives the call.
  static const List none;
  const auto found = lists.find(key);
  return found == lists.end() ? none : found->second;
}

// The cast lets Key be deduced as the same type from the map and from the argument.
const LexikonData::List& LexikonData::Okresy(BYTE kraj) const { return ListOf(okresy_, unsigned(kraj)); }

const LexikonData::List& LexikonData::Obce(BYTE kraj, BYTE okres) const {
  return ListOf(obceByOkres_, OkresKey(kraj, okres));
}

const LexikonData::List& LexikonData::KatastralniUzemi(DWORD obec) const { return ListOf(kuByObec_, obec); }

const LexikonData::List& LexikonData::CastiObce(DWORD obec) const { return ListOf(castiByObec_, obec); }
