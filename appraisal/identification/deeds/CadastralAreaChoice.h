#pragma once

#include "core/classes/KXBasic.h"
#include "platform/lexicon/Lexikon.h"
#include "platform/rtl/system/WinTypes.h"
#include "platform/rtl/text/AnsiString.h"

#include <memory>
#include <vector>

class TCOMILexikonT;
class TKXDataObject;

// What the choice of a title deed's location from the municipality lexicon offers and writes:
// the choice tables of regions, districts, municipalities and cadastral areas, and the items a
// chosen level fills in the identification record or title deed. The frame in which the user
// chooses reloads its controls after each of them.

// A choice table of one lexicon list, holding copies of the names so that it stays valid
// whatever the lexicon does later. Without a list (a refused call) it has no rows at all.
class AreaChoiceTable {
 public:
  AreaChoiceTable() = default;

  // The rows up to and including the end row; null when the lexicon gave no list.
  const SelItem* Items() const { return items_.get(); }
  // The text of the row with the value; null when no row has it.
  const char* TextOf(std::int32_t value) const;

  static AreaChoiceTable Regions(TCOMILexikonT& lexikon);
  static AreaChoiceTable Districts(TCOMILexikonT& lexikon, BYTE kraj);
  static AreaChoiceTable Municipalities(TCOMILexikonT& lexikon, BYTE kraj, BYTE okres);
  // With withUnassigned the table starts with "Nezařazeno" of value -1.
  static AreaChoiceTable CadastralAreas(TCOMILexikonT& lexikon, DWORD obec, bool withUnassigned);

 private:
  // The rows of the pairs up to their closing pair.
  AreaChoiceTable(const std::vector<LexikonPair>& pairs, bool withUnassigned);

  std::vector<AnsiString> names_;
  std::unique_ptr<SelItem[]> items_;
};

// Makes the cadastral area the lexicon's current record and writes the names of the area, its
// region, district and municipality ("KU TXT" ... "Obec TXT"). False, writing nothing, when the
// lexicon does not know the area: a location the lexicon lacks keeps the names it was given.
bool WriteChosenAreaNames(TCOMILexikonT& lexikon, TKXDataObject& record, DWORD kodKU);

// The population of the lexicon's current record at the lexicon's date and its trend over the two
// years before, always together: figures of one date. Only a place chosen (or a deed read) takes
// them; an appraisal opened again keeps those it was made with.
void WriteChosenAreaPopulation(TCOMILexikonT& lexikon, TKXDataObject& record);

// From the lexicon's current record: the population and its trend (WriteChosenAreaPopulation),
// the region and district codes, the municipality code and the postcode (empty where the lexicon
// has none). Praha (554782), and a record that stays in its municipality (its place chosen
// again, or another area of it), fill the postcode only when none was entered: postcodes differ
// by street in Praha and the other cities, and the one typed is the address's.
void WriteChosenAreaDetails(TCOMILexikonT& lexikon, TKXDataObject& record);

// A postcode is its municipality's: the record's goes when the record moves from one
// municipality to another, so that the area chosen there fills in the new one's (Praha's too).
void ForgetPostcodeOnMove(TKXDataObject& record, DWORD from, DWORD to);

// How far down the user's choice of a location reached when the lexicon listed nothing below:
// the region alone, the region and its district, or down to the municipality.
enum class ChosenDownTo { region, district, municipality };

// Whether the record's cadastral area ("KU") is one the lexicon knows and places in the record's
// own levels down to the one given ("Kraj"; and "Okres"; and "Obec"): picking one of those levels
// again then names the place the record already has. Makes the area the lexicon's current record.
bool RecordAreaLiesInItsLevels(TCOMILexikonT& lexikon, TKXDataObject& record, ChosenDownTo level);

// Writes a location whose choice ends above a cadastral area: the names and codes of the levels
// chosen ("Kraj", "Okres" and "Obec" as the choices stored them, the names from the lexicon's
// lists) and nothing of a place chosen before them. The levels below, the cadastral area, the
// population, its trend and the postcode, which only an area gives, are left empty.
void WritePlaceWithoutArea(TCOMILexikonT& lexikon, TKXDataObject& record, ChosenDownTo chosen);

// The levels of a location as the lexicon numbers them.
struct AreaLevels {
  BYTE kraj;
  BYTE okres;
  DWORD obec;
};

// From the lexicon's current record: "Kraj", "Okres", "Obec", "KU" (the code given), "Kraj code",
// "Okres code" and "Obec code", and nothing else but the postcode of a municipality left
// (ForgetPostcodeOnMove). Returns the levels written.
AreaLevels WriteAreaLevels(TCOMILexikonT& lexikon, TKXDataObject& record, DWORD kodKU);

// Copies the location between the record that the user edits and the identification. With
// editsOneDeed false the record is the identification record itself and the title deeds in use
// receive the location (with "LV mode" 0 the first deed also its number "Nazev"); with
// editsOneDeed true the record is one title deed, and only the first deed gives its place
// (TakeDeedPlace, without its number) to the identification. Without identification nothing is
// copied.
void CopyAreaData(TKXDataObject& record, TKXDataObject* identification, bool editsOneDeed);
