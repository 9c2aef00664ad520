#include "appraisal/document/records/AppraisalRecordsDefaults.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/records/RecordDefaults.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <initializer_list>

namespace {

// A Double that is to start as not filled in rather than as zero.
void SetNotFilledIn(TKXDataObject* object, std::initializer_list<const char*> items) {
  for (const char* item : items) object->SetDouble(item, KX_NaN);
}

void SetDwords(TKXDataObject* object, std::initializer_list<const char*> items, std::uint32_t value) {
  for (const char* item : items) object->SetDword(item, value);
}

// Answers per risk row in each risk Array.
constexpr std::uint16_t kRiskRows = 18;

}  // namespace

namespace appraisalrecords {

// A new appraisal follows methodology 11 for a property of type 11 in its current state only.
void InitTitlePage(TKXDataObject* object) {
  object->SetDword("Metodika", 11);
  object->SetDword("MetodikaDetail", 1);
  object->SetWord("Typ nemovitosti", 11);
  object->SetDword("Typ stavby", 1);
  object->SetDword("Typ uveru", 0);
  object->SetDword("Ucel uveru", 0);
  object->SetDword("Last cast Id", 0);
  object->SetByte("Druh casti", 0);
  object->SetDword("Pocet vyhotoveni", 0);
  object->SetByte("Typ dokumentu", 0);
  object->SetString("RB Objednatel txt", "Klient");
  object->SetDword("RB Objednatel code", 1);
  CreateSubRecords(object, {"Objednatel", "Klient", "Nemovitost", "HS Kontakt", "HB Obchodni zastupce"});
}

// The energy figures and the remaining lives start as not filled in, so that a report can tell
// them from a stated zero.
void InitFindings(TKXDataObject* object) {
  SetDwords(object, {"Rekonstrukce", "Rekonstrukce J"}, 0);
  SetBytes(object, {"Druh vyuziti", "Druh polohy"}, 0);
  object->SetDword("Druh pripojky", 0);
  object->SetByte("Druh vyuziti BS", 0);
  object->SetDword("Druh pripojky BS", 0);
  object->SetByte("Druh dopravy", 0);
  object->SetDword("Druh pristupu", 0);
  SetBytes(object, {"Typ pozemku", "Vyuziti pozemku", "Vyuziti pozemku BS"}, 0);
  SetNotFilledIn(object, {"Zbyvajici ekon zivotnost", "Zbyvajici tech zivotnost", "Celkova dodana energie",
                          "Energeticky vztazna plocha", "Merna spotreba energie", "Primarni energie",
                          "Vykon zdroju", "Referencni energie"});
  object->SetDword("Energeticka narocnost ZH", 1);
  object->SetByte("Nemovitost pronajata", 0);
}

void InitReportContext(TKXDataObject* object) { object->SetBool("Tisk popis", true); }

void InitHazard(TKXDataObject* object) { object->SetDword("RiskMap", 0); }

void InitHazardSet(TKXDataObject* object) {
  CreateSubRecords(object, {"HeatStress", "RiverFlood", "DroughtStress", "Earthquake", "SeaLevelRise",
                            "FireWeatherStress", "PrecipitationStress", "TropicalCyclone", "ExtratropicalStorm",
                            "FlashFlood", "Hail", "StormSurge", "Tornado", "Tsunami", "Wildfire",
                            "GlobalLandslide", "ColdStress"});
}

// Every risk question starts answered "no", but for the flood zone, which starts "yes"; the
// severity of a legal risk starts as not chosen (255) and the documents' risks stay empty.
void InitRisks(TKXDataObject* object) {
  object->SetByte("Pojisteni povoden", 0);
  for (std::uint16_t row = 0; row < kRiskRows; ++row) {
    for (const char* answers : {"Rizika bremeno.%", "Rizika pravo.%", "Rizika misto.%", "Rizika stav.%"})
      object->SetByte(answers, 0, row);
    object->SetByte("Rizika pravo zavaznost.%", 255, row);
  }
  object->SetByte("Rizika misto.#0", 1);
  SetDwords(object,
            {"Ekologicke zatizeni", "Zivotni prostredi", "Prirodni rizika", "RizikaSK", "RizikaNK", "RizikoPovodniZH"},
            0);
  CreateSubRecords(object, {"Povodnova mapa", "FyzickaRizikaHS"});
}

// The building-right rates start at 50, 10 and 5 per cent; no price is known yet.
void InitRecapitulation(TKXDataObject* object) {
  object->SetDouble("PS Odskodneni sazba", 50.0);
  object->SetDouble("PS Rizika sazba", 10.0);
  object->SetDouble("PS Kapitalizacni mira", 5.0);
  SetNotFilledIn(object,
                 {"PS Hodnota prava stavby", "Kupni cena", "Obvykla cena SS", "Obvykla cena BS", "Obvykla cena min"});
  object->SetDword("Hlavni ocenovaci metoda", 1);
  object->SetDword("Supervizi schvali", 0);
}

void InitReportRecord(TKXDataObject* object) {
  object->SetWord("Počet stran příloh"_cp, 0);
  CreateSubRecords(object, {"Zhotovitel"});
}

}  // namespace appraisalrecords
