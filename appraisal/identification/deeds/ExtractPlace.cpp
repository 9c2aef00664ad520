#include "appraisal/identification/deeds/ExtractPlace.h"

#include "appraisal/identification/deeds/CadastralAreaChoice.h"
#include "appraisal/identification/deeds/LexiconFill.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cctype>
#include <string>

namespace {

constexpr char kExtractDistrictDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The lexicon's number of the region whose statistical code the district's code begins with;
// the lexicon numbers Praha 11, Středočeský 21 and Moravskoslezský 81 (see KrajCode).
BYTE ExtractRegionNumber(const std::string& district) {
  const int number = (district[3] - '0') * 10 + (district[4] - '0');
  if (number == 10) return 11;
  if (number == 20) return 21;
  if (number == 80) return 81;
  return BYTE(number);
}

bool IsExtractDistrictCode(const std::string& code) {
  return code.size() == 6 && code.compare(0, 3, "CZ0") == 0 && std::isdigit((unsigned char)code[3]) &&
         std::isdigit((unsigned char)code[4]) && std::isalnum((unsigned char)code[5]);
}

}  // namespace

bool TakePlaceFromExtract(TKXDataObject& lv, TCOMILexikonT* lexikon) {
  lv.SetDword("KU", lv.GetDword("KU code"));
  lv.SetDword("Obec", lv.GetDword("Obec code"));
  lv.SetDword("Pocet obyvatel", kEmptyDword);
  lv.SetDword("Demograficky vyvoj", kEmptyDword);
  lv.SetString("Demograficky vyvoj txt", "");
  const std::string district = lv.GetString("Okres code").c_str();
  if (!IsExtractDistrictCode(district)) {
    for (const char* item : {"Kraj code", "Kraj TXT", "Okres code", "Okres TXT"}) lv.SetString(item, "");
    lv.SetByte("Kraj", kEmptyByte);
    lv.SetByte("Okres", kEmptyByte);
    return false;
  }
  const BYTE region = ExtractRegionNumber(district);
  lv.SetByte("Kraj", region);
  const char* digit = std::char_traits<char>::find(kExtractDistrictDigits, sizeof kExtractDistrictDigits - 1,
                                                   char(std::toupper((unsigned char)district[5])));
  lv.SetByte("Okres", digit ? BYTE(digit - kExtractDistrictDigits) : kEmptyByte);
  lv.SetString("Kraj code", KrajCode(region));
  AreaChoiceTable regions;
  if (lexikon && lexikon->IsBound()) regions = AreaChoiceTable::Regions(*lexikon);
  const char* name = regions.TextOf(region);
  lv.SetString("Kraj TXT", name ? name : "");
  return true;
}

ImportedPlace PlaceImportedLv(TKXDataObject& lv, TCOMILexikonT* lexikon) {
  const DWORD area = lv.GetDword("KU code");
  if (lexikon && lexikon->IsBound()) {
    lexikon->SelectKU(area);
    if (lexikon->get_ValidData()) {
      FillLvMunicipalityData(*lexikon, lv, area);
      return ImportedPlace::lexicon;
    }
  }
  return TakePlaceFromExtract(lv, lexikon) ? ImportedPlace::extract : ImportedPlace::unplaced;
}

AnsiString UnknownAreaMessage(TKXDataObject& lv, bool placed) {
  return "Katastrální území "_cp + AnsiString(lv.GetString("KU TXT").c_str()) + " (" +
         std::to_string(lv.GetDword("KU code")) +
         ") lexikon obcí programu nezná. List vlastnictví si ponechává katastrální území uvedené ve výpisu."_cp +
         (placed ? " Obec, okres a kraj jsou převzaty z výpisu."_cp
                 : " Výpis neuvádí okres, vyberte prosím kraj a okres sami."_cp);
}
