/*
 * Gives an imported deed its municipality, district and region. PlaceImportedLv asks the lexicon
 * for the cadastral area first; when that fails, TakePlaceFromExtract works from the extract's own
 * district code or, failing that, from the district's name. The returned ImportedPlace says how
 * much was found, and UnknownAreaMessage turns it into what the user is told and still has to
 * choose.
 */
#include "appraisal/identification/deeds/ExtractPlace.h"

#include "appraisal/identification/deeds/CadastralAreaChoice.h"
#include "appraisal/identification/deeds/DeedAddress.h"
#include "appraisal/identification/deeds/LexiconFill.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cctype>
#include <string>

namespace {

// A character's position is the district's number: '7' gives 7, 'A' gives 10 and 'Z' gives 35.
constexpr char kExtractDistrictDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The lexicon's number of the region whose statistical code the district's code begins with;
// the lexicon numbers Praha 11, Středočeský 21 and Moravskoslezský 81 (see KrajCode).
BYTE ExtractRegionNumber(const std::string& district) {
  // Needs a code that passed IsExtractDistrictCode, as the characters are read unchecked: "CZ0642"
  // gives 6 * 10 + 4 = 64, while "CZ0100" gives 10 and so region 11.
  const int number = (district[3] - '0') * 10 + (district[4] - '0');
  if (number == 10) return 11;
  if (number == 20) return 21;
  if (number == 80) return 81;
  return BYTE(number);
}

// Accepts exactly six characters, so "CZ020A" passes and "CZ020" does not; the length is tested
// before any character is read. The casts keep the character tests defined for letters above 127.
bool IsExtractDistrictCode(const std::string& code) {
  return code.size() == 6 && code.compare(0, 3, "CZ0") == 0 && std::isdigit((unsigned char)code[3]) &&
         std::isdigit((unsigned char)code[4]) && std::isalnum((unsigned char)code[5]);
}

// The region and the district by the lexicon's numbers.
struct ExtractDistrict {
  // kEmptyByte means not found; TakePlaceFromExtract decides by kraj alone.
  BYTE kraj = kEmptyByte;
  BYTE okres = kEmptyByte;
};

// "CZ020a" and "CZ020A" both give region 21 and district 10, because the last character is raised
// to upper case. The search length leaves out the closing zero of the digits.
ExtractDistrict DistrictOfCode(const std::string& code) {
  ExtractDistrict found;
  found.kraj = ExtractRegionNumber(code);
  const char* digit = std::char_traits<char>::find(kExtractDistrictDigits, sizeof kExtractDistrictDigits - 1,
                                                   char(std::toupper((unsigned char)code[5])));
  found.okres = digit ? BYTE(digit - kExtractDistrictDigits) : kEmptyByte;
  return found;
}

// The layout 3.0 names a district by the registry's own number and its name, which the lexicon
// lists under its region: a district of that name in one region alone is the extract's.
ExtractDistrict DistrictOfName(TCOMILexikonT& lexikon, const char* name, const AreaChoiceTable& regions) {
  ExtractDistrict found;
  int matches = 0;
  for (const SelItem* region = regions.Items(); region && region->id != kSelItemEnd; ++region) {
    const AreaChoiceTable districts = AreaChoiceTable::Districts(lexikon, BYTE(region->id));
    for (const SelItem* district = districts.Items(); district && district->id != kSelItemEnd; ++district) {
      if (AnsiString(district->text) != name) continue;
      found = {BYTE(region->id), BYTE(district->id)};
      ++matches;
    }
  }
  // The loops run through all regions without stopping, so that a second district of the same name
  // is noticed; found would then hold just the last one, and an empty result is returned instead.
  return matches == 1 ? found : ExtractDistrict{};
}

// Leaves "Okres code" and "Okres TXT" to the caller, which empties the first and keeps the second.
void ClearExtractRegion(TKXDataObject& lv) {
  lv.SetString("Kraj code", "");
  lv.SetString("Kraj TXT", "");
  lv.SetByte("Kraj", kEmptyByte);
  lv.SetByte("Okres", kEmptyByte);
}

}  // namespace

ImportedPlace TakePlaceFromExtract(TKXDataObject& lv, TCOMILexikonT* lexikon) {
  lv.SetDword("KU", lv.GetDword("KU code"));
  lv.SetDword("Obec", lv.GetDword("Obec code"));
  // Population figures are emptied, so that none from an earlier place stay beside the new area.
  lv.SetDword("Pocet obyvatel", kEmptyDword);
  lv.SetDword("Demograficky vyvoj", kEmptyDword);
  lv.SetString("Demograficky vyvoj txt", "");
  // Without a bound lexicon a valid district code still places the deed; a district known just by
  // name cannot be looked up.
  const bool bound = lexikon && lexikon->IsBound();
  const AreaChoiceTable regions = bound ? AreaChoiceTable::Regions(*lexikon) : AreaChoiceTable();
  const std::string code = lv.GetString("Okres code").c_str();
  const AnsiString name = lv.GetString("Okres TXT").c_str();
  ExtractDistrict district;
  if (IsExtractDistrictCode(code)) district = DistrictOfCode(code);
  else if (bound && !name.empty()) district = DistrictOfName(*lexikon, name.c_str(), regions);
  // Reached when there is no valid code and the name is missing, cannot be looked up, or fits no
  // region or several.
  if (district.kraj == kEmptyByte) {
    // The district's name is the extract's word even where no region is known for it.
    ClearExtractRegion(lv);
    lv.SetString("Okres code", "");
    return name.empty() ? ImportedPlace::unplaced : ImportedPlace::district;
  }
  lv.SetByte("Kraj", district.kraj);
  lv.SetByte("Okres", district.okres);
  lv.SetString("Kraj code", KrajCode(district.kraj));
  // A valid code from the extract is kept; for a district found by name the code is made from the
  // numbers.
  if (!IsExtractDistrictCode(code)) lv.SetString("Okres code", OkresCode(district.kraj, district.okres));
  const char* region = regions.TextOf(district.kraj);
  lv.SetString("Kraj TXT", region ? region : "");
  return ImportedPlace::extract;
}

// The validity flag is read after SelectKU, as it tells whether that area was found. A null or
// unbound lexicon and an unknown area all lead to the extract.
ImportedPlace PlaceImportedLv(TKXDataObject& lv, TCOMILexikonT* lexikon) {
  const DWORD area = lv.GetDword("KU code");
  if (lexikon && lexikon->IsBound()) {
    lexikon->SelectKU(area);
    if (lexikon->get_ValidData()) {
      FillLvMunicipalityData(*lexikon, lv, area);
      FillAreaPostcode(*lexikon, lv);
      return ImportedPlace::lexicon;
    }
  }
  return TakePlaceFromExtract(lv, lexikon);
}

// Meant for the results of TakePlaceFromExtract: anything other than extract or district,
// ImportedPlace::lexicon included, gets the text that asks for both region and district.
AnsiString UnknownAreaMessage(TKXDataObject& lv, ImportedPlace place) {
  const char* told = place == ImportedPlace::extract ? " Obec, okres a kraj jsou převzaty z výpisu."_cp
                     : place == ImportedPlace::district
                         ? " Obec a okres jsou převzaty z výpisu, kraj výpis neuvádí, vyberte jej prosím sami."_cp
                         : " Výpis neuvádí okres, vyberte prosím kraj a okres sami."_cp;
  return "Katastrální území "_cp + AnsiString(lv.GetString("KU TXT").c_str()) + " (" +
         std::to_string(lv.GetDword("KU code")) +
         ") lexikon obcí programu nezná. List vlastnictví si ponechává katastrální území uvedené ve výpisu."_cp +
         AnsiString(told);
}
