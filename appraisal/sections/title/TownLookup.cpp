/*
 * Turns a town name into a formatted postal code through the lexicon's current selection. The name
 * is resolved to one municipality code, that municipality's cadastral area is selected in the
 * lexicon, and the postcode is then read from the selected record. The selection is thus shared
 * state that TownPostalCode changes, and TownPostalCodeKeepingSelection wraps it to put the
 * earlier area back.
 */
#include "appraisal/sections/title/TownLookup.h"

#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/identification/deeds/LexiconFill.h"
#include "platform/lexicon/LexikonWrapper.h"


namespace {

// The municipality the name stands for: the only match, or the one the user picks; 0 for none.
DWORD TownMunicipality(TCOMILexikonT& lexikon, const char* town, const TMunicipalityChooser& choose) {
  const DWORD count = LexikonFindObce(lexikon, town);
  // The count is taken to include a closing record without a name, so one match gives 2 and
  // anything less means no match.
  if (count < 2) return 0;
  std::vector<LexikonObecRecord> records(count, LexikonObecRecord{nullptr, nullptr, nullptr, 0, nullptr});
  if (LexikonFindObce(lexikon, town, records.data(), count) == 0) return 0;
  std::vector<LexikonObecRecord> matches;
  for (const LexikonObecRecord& record : records) {
    if (!record.Name) break;
    matches.push_back(record);
  }
  if (matches.empty()) return 0;
  if (matches.size() == 1) return matches.front().KodObce;
  const int result = choose ? choose(matches) : 0;
  // A result of 510123 stands for municipality 500123; anything below the base is a cancelled
  // choice.
  if (result < kMunicipalityChosenBase) return 0;
  return DWORD(result - kMunicipalityChosenBase);
}

}  // namespace

std::optional<AnsiString> SelectedPostalCode(TCOMILexikonT& lexikon) {
  if (!lexikon.IsBound() || !lexikon.get_ValidData()) return std::nullopt;
  AnsiString code = LexiconPostcode(lexikon);
  if (code.empty()) return std::nullopt;
  FormatPostalCode(code);
  return code;
}

std::optional<AnsiString> TownPostalCode(TCOMILexikonT& lexikon, const char* town, const TMunicipalityChooser& choose) {
  if (!lexikon.IsBound() || !town || !*town) return std::nullopt;
  const DWORD municipality = TownMunicipality(lexikon, town, choose);
  if (municipality == 0) return std::nullopt;
  lexikon.SelectKU(LexikonKUOfObce(lexikon, municipality));
  return SelectedPostalCode(lexikon);
}

std::optional<AnsiString> TownPostalCodeKeepingSelection(TCOMILexikonT& lexikon, const char* town,
                                                          const TMunicipalityChooser& choose) {
  if (!lexikon.IsBound()) return std::nullopt;
  const DWORD remembered = lexikon.get_ValidData() ? lexikon.get_KodKU() : 0;
  std::optional<AnsiString> code = TownPostalCode(lexikon, town, choose);
  // With no valid record before the lookup there is nothing to return to, and the town's area
  // stays selected.
  if (remembered != 0) lexikon.SelectKU(remembered);
  return code;
}
