/*
 * Checks the appraisal records: their registered layout, item types, the defaults of a new record,
 * and what survives being written and read back. The suite registers the classes, declares small
 * substitutes for those owned by other parts, and registers again to link them. Two tables hold
 * the expected layouts and shapes; kConstructions holds the default construction rows, which the
 * protocol tests and the building test share. The last two tests give the reader hand-built
 * records of another version: the older is taken over, the newer refused.
 */
#include "appraisal/document/records/AppraisalRecords.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/document/TitleDeedStandIns.h"
#include "tests/support/DataClassTesting.h"
#include "tests/support/UnresolvedRecordPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// The attachments and the collateral-suitability condition are declared by other parts of the
// program: small classes under their names stand in for them.
DataItem attachmentItems[] = {
    {"Auto podklady", dtBool, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
// The row with a null name and dtNone marks the end of the table, so a further item has to go
// before it.
DataItem conditionItems[] = {
    {"Text", dtString, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};

// At namespace scope because the record classes refer to them for the whole run: DC_PROTOKOLY_ITEM
// through "Prilohy", DC_REKAPITULACE through "Vhodnost zastavy".
TKXDataClass standInAttachments;
TKXDataClass standInCondition;

class AppraisalRecordsTest : public testing::Test {
 protected:
  // The classes named by text are registered after the appraisal records, so the second call
  // has to take them up.
  static void SetUpTestSuite() {
    RegisterAppraisalDataClasses();
    DeclareTitleDeedStandIns();
    DeclareStandIn(standInAttachments, "DC_PODKLADY", attachmentItems);
    DeclareStandIn(standInCondition, "DC_VHODNOST_ITEM", conditionItems);
    RegisterAppraisalDataClasses();
  }
};

// In registration order; none of the classes has a converter.
const DataClassLayout kAppraisalRecordLayouts[] = {
    {&DC_CASTI, "DC_CASTI", 0, 8, 3, false, false,
     "Id casti|Nazev casti|Popis casti|Plocha jednotek|Porovnavaci hodnota|Vynosova hodnota|"
     "Ostatni stavby|Hodnota pozemku"},
    {&DC_TITULNI_STRANA, "DC_TITULNI_STRANA", 0, 67, 67, true, false,
     "Metodika|MetodikaDetail|Cislo odhadu|Identifikator odhadu|Cislo odhadu HB|"
     "Cislo odhadu odhadce|Typ nemovitosti|Typ stavby|Ucel oceneni|Datum prohlidky|"
     "Datum vyhotoveni|Datum zapocteni|Datum prevzeti|Datum vyhotoveni dtto|Datum zapocteni dtto|"
     "Datum prevzeti dtto|Pocet vyhotoveni|Za pritomnosti|Typ uveru|Ucel uveru|Is pravo stavby|"
     "SecondaryUser|Objednatel|Klient|KlientChck|Cislo objednavky|Datum objednavky|Nemovitost|"
     "Druh casti|Last cast Id|Casti|IsPrehledJednotekSS|IsPrehledJednotekBS|IsPorovnavaciMetodaSS|"
     "IsPorovnavaciMetodaBS|IsVynosovaMetodaSS|IsVynosovaMetodaBS|Titulni obrazek 1|"
     "Titulni obrazek 2|Typ dokumentu|HS Kontakt|HS Cislo uveru|HS Cena odhadu|HB INEX|"
     "HB ID Workflow|HB Pobocka|HB Email|HB Obchodni zastupce|CMSS Cislo uveru|"
     "CKOM Kategorie hodnoty|BH Cislo smlouvy|LB Pobocka|RB Pobocka|RB Objednatel txt|"
     "RB Objednatel code|OB Cislo klienta|OB Pobocka|Hypotecni specialista|Pobocka nazev|"
     "Pobocka adresa|Pobocka telefon|Pobocka email|Typ|Datum check|Identifikator check|"
     "Odhad cislo check|uDef ucel uveru"},
    {&DC_PRISTUP_POZ, "DC_PRISTUP_POZ", 0, 22, 22, false, false,
     "Id|Parcelni cislo|PCKmen|PCPoddeleni|Druh poz|Vlastnik|KU code|IsValidated|Vymera|"
     "CislovaniCode|Cislovani|TypParcelyCode|TypParcely|PuvodParcelyCode|PuvodParcely|"
     "DruhPozemkuCode|DruhPozemku|ZpusobVyuzitiCode|ZpusobVyuziti|UrceniVymeryCode|UrceniVymery|"
     "IsManual"},
    {&DC_NALEZ, "DC_NALEZ", 0, 78, 73, true, false,
     "Mistopis TXT|Datum dokonceni|Datum zmeny|Datum rekonstrukce|Rekonstrukce|"
     "Rok dilci rekonstrukce|Rok celkove rekonstrukce|Rok rek strecha|Rok rek fasada|Rok rek okna|"
     "Rok rek interier|Zatepleni|Zaskleni|Technicky stav|Energeticky prukaz|Energeticky prukaz J|"
     "Energeticky prukaz ze dne|Energeticky prukaz J ze dne|Celkova dodana energie|"
     "Energeticky vztazna plocha|Merna spotreba energie|Primarni energie|Hlavni zdroj energie|"
     "Vyhlaska PENB|Zpracovatel PENB|Evidencni cislo prukazu PENB|Duvod nezajisteni|"
     "Duvod komentar|Vykon zdroju|Referencni energie|NoRefEnergy|Energeticka narocnost ZH|"
     "Energeticka narocnost txt|IsZbyvajiciEkonZivotnost|Zbyvajici ekon zivotnost|"
     "Zbyvajici tech zivotnost|Opotrebeni hlavni stavby|Rekonstrukce J|Rok dilci rekonstrukce J|"
     "Rok celkove rekonstrukce J|Technicky stav J|Pocet PP|Pocet NP|Pocet bytu|Pocet nebytu|"
     "Druh vyuziti|Druh polohy|Druh pripojky|Druh vyuziti BS|Druh polohy BS|Druh pripojky BS|"
     "Typ pozemku|Vyuziti pozemku|Vyuziti pozemku BS|Pristupove pozemky|Druh pristupu|"
     "Druh pristupu popis|Poloha v obci|Druh dopravy|Nemovitost pronajata|Typ smlouvy|Doba najmu|"
     "Vyse najmu|Nemovitost pronajata popis|Pravo stavby delka|Pravo stavby vyporadani|"
     "Pravo stavby popis|Pridatne spoluvlastnictvi|Analyza oceneni TXT|Is Majetkopravni vztah|"
     "Majetkopravni vztah TXT|Celkovy popis TXT|OBS Druh dopravy autem|OBS Okoli nemovitosti|"
     "OBS Nemovitost pronajata|OBS RPZ|Kriterium taxonomie|Rok taxonomie"},
    {&DC_POVODNOVA_MAPA, "DC_POVODNOVA_MAPA", 0, 17, 17, false, false,
     "Pozemek Idx|Auto priloha|Kredit celkem|Kredit actual|Kraj|Okres|Obec|KU|PC|Adresa|Zona|"
     "Zona1|Zona2|Zona3|Zona4|Mapa|Datum"},
    {&DC_FYZICKE_RIZIKO_HS, "DC_FYZICKE_RIZIKO_HS", 0, 7, 7, true, false,
     "Value|RiskMap|LevelName|OldLevel|MitigationReason|MitigationDescription|MRT"},
    {&DC_FYZICKA_RIZIKA_HS, "DC_FYZICKA_RIZIKA_HS", 0, 19, 19, true, false,
     "Loaded|Visible|HeatStress|RiverFlood|DroughtStress|Earthquake|SeaLevelRise|"
     "FireWeatherStress|PrecipitationStress|TropicalCyclone|ExtratropicalStorm|FlashFlood|Hail|"
     "StormSurge|Tornado|Tsunami|Wildfire|GlobalLandslide|ColdStress"},
    {&DC_RIZIKA, "DC_RIZIKA", 0, 25, 25, true, false,
     "Rating rizika|Rating rizika txt|Rizika bremeno|Rizika pravo|Rizika misto|Rizika stav|"
     "Rizika dokumenty|Rizika pravo zavaznost|Ekologicke zatizeni|Zivotni prostredi|"
     "Prirodni rizika|RizikaSK|RizikaNK|FyzickaRizikaHS|Povoden|Povoden rok|Povoden rozsah|"
     "Pojisteni povoden|Povodnova mapa|RizikoPovodniZH|Popis rizik bremena|Popis rizik pravo|"
     "Popis rizik misto|Popis rizik stav|Popis rizik dokumenty"},
    {&DC_REKAPITULACE_ITEM, "DC_REKAPITULACE_ITEM", 0, 19, 19, false, false,
     "Nazev casti|Vecna hodnota|Vecna hodnota stavby|Vecna hodnota ostatni|"
     "Vecna hodnota ostatni stavby|Vecna hodnota prislusenstvi|Reprodukcni hodnota|"
     "Reprodukcni hodnota stavby|Reprodukcni hodnota ostatni stavby|Reprodukcni hodnota ostatni|"
     "Reprodukcni hodnota prislusenstvi|Reprodukcni hodnota poj|Reprodukcni hodnota ost poj|"
     "Hodnota pozemku|Vynosova hodnota|Porovnavaci hodnota|Obvykla cena|Investice|"
     "Naklady na opravu"},
    {&DC_REKAPITULACE, "DC_REKAPITULACE", 0, 104, 104, true, false,
     "Vecna celkem SS|Vecna stav SS|Vecna poz SS|Vecna prisl SS|Vecna celkem BS|Vecna stav BS|"
     "Vecna poz BS|Vecna prisl BS|Porovnavaci SS|Porovnavaci BS|Reprodukcni SS|Reprodukcni BS|"
     "Reprodukcni stavby SS|Reprodukcni stavby BS|Reprodukcni ostatni SS|Reprodukcni ostatni BS|"
     "Reprodukcni poj SS|Reprodukcni poj BS|Reprodukcni ost poj SS|Reprodukcni ost poj BS|"
     "Vynosova SS|Vynosova BS|Summa OCS|Summa OCS bez DPH|Summa OCB|Summa OCB bez DPH|"
     "Obvykla cena SS|Obvykla cena SS var|Obvykla cena SS euro|Obvykla cena SS bez DPH|"
     "Obvykla cena BS|Obvykla cena BS var|Obvykla cena BS euro|Obvykla cena BS bez DPH|"
     "Obvykla cena min|Investice SS|Investice BS|Is varianta stavajici|Is varianta budouci|"
     "Poznamka stavajici|Poznamka stavajici var|Poznamka budouci|Poznamka budouci var|"
     "Poznamka budouci min|Hlavni ocenovaci metoda|SS|BS|Manualni soucty SS|Manualni soucty BS|"
     "Prodejnost|Kupni cena|Druh dokladu|Druh dokladu manual|Kupni cena ze dne|"
     "Vyhodnoceni kupni ceny|Vyhodnoceni zastavy|Vyhodnoceni zastavy BS|Vnitrni sdeleni|"
     "Zduvodneni ceny|Zduvodneni ceny KOM|Silne stranky TXT|Slabe stranky TXT|Vymera zem|"
     "Vymera orna|Vymera travni|Vymera vinice|Vymera chmelnice|Vymera sady|Vymera lesy|"
     "Vymera ostatni|Jedn kupni cena|JC orna|JC travni porost|JC vinice|JC chmelnice|JC sady|"
     "JC lesy|JC ostatni|Akc kupni cena|Rozestavenost|Cena pozemku|Plocha pozemku|"
     "ZapocitatelnaPlocha|UzitnaPlocha|PS Hodnota nemovitosti|PS Hodnota pozemku|"
     "PS Platnost prava|PS Zivotnost|PS Odskodneni sazba|PS Rizika sazba|PS Stavebni plat|"
     "PS Kapitalizacni mira|PS Hodnota prava stavby|JCZP Obvykla cena|JCZP Garaze|"
     "JCZP Venkovni upravy|JCZP Venkovni upravy sazba|JCZP Pozemky|JCZP Cena|JCZP Plocha|"
     "JCZP Jednotkova cena|Vhodnost zastavy|Supervizi schvali|Supervizi schvali ID"},
    {&DC_PRAVO_STAVBY_V, "DC_PRAVO_STAVBY_V", 0, 6, 6, false, false,
     "Hodnota staveb|Srazka ZDP|Srazka OZB|Srazka STP|Srazka OSR|Hodnota prava stavby"},
    {&DC_ODHAD_V, "DC_ODHAD_V", 0, 81, 80, true, false,
     "Zhotovitel|Typ nemovitosti txt|Typ oceneni|Adresa nemovitosti|Stavby|Pozemky|"
     "Katastralni udaje|IsCasti|IsSkupina|Casti|Vlastnici S|Vlastnici P|Obj jmeno|Obj adresa|"
     "Zhotovitel jmeno|Zhotovitel adresa|Vystavitel KL|Kraj txt|Okres txt|Obec txt|Ku txt|Kód KU|"
     "Mesto6pad|Pocet podlazi|Čislo odhadce|Rok zhotovení|Číslo odhadu txt|Poloha v obci txt|"
     "Vytapeni txt|Technicky stav txt|Technicky stav J txt|Prukaz txt|Prodejnost txt|SD|ZS|RS|"
     "IsByt|IsSimpleByt|IsNebyt|IsRD|IsChata|IsGaraz|IsBytovyDum|IsKomercni|IsPuda|"
     "IsDeveloperskyProjekt|IsStavajiciStav|IsNovostavba|IsRekonstrukce|IsInterni|IsReviewInterni|"
     "IsReviewExterni|IsTableKonstrukce|IsRozpocetPresent|IsSimplePorov|IsPosudek|"
     "IsPosouzeniNakladu|IsIdentifikaceXML|IsBytyExtraTable|BCount|BPlocha|BBalkon|BSklep|"
     "BZahrada|BCelkem|BJC|NCount|NPlocha|NBalkon|NSklep|NZahrada|NCelkem|NJC|GCount|GPlocha|"
     "GCelkem|GJC|Počet stran příloh|Auto podklady|Prehled podkladu|NoPrintVymery"_cp},
    {&DC_PROTOKOL_KONSTRUKCE, "DC_PROTOKOL_KONSTRUKCE", 0, 13, 13, true, false,
     "Index|Konstrukce|Nazev|Popis|Podil|Podil100|UP|Cena|Rozestavenost|Název|Rozestavěnost|Podíl|"
     "Realizace"_cp},
    {&DC_PROTOKOLY_SUBITEM, "DC_PROTOKOLY_SUBITEM", 1, 9, 9, true, false,
     "Rozestavenost|Rozestavenost typ|Bourani popis|Bourani dokonceno|Konstrukce|Nazev|Popis|OP|"
     "JC"},
    {&DC_PROTOKOLY_ITEM, "DC_PROTOKOLY_ITEM", 1, 137, 126, true, false,
     "Typ protokolu|Nazev protokolu|Pocet stran priloh P|Text|IsVystavba|IsAktualizace|IsSAO|"
     "IsPojistna|Cislo protokolu|Datum prohlidky P|Datum vyhotoveni P|Datum objednavky P|"
     "Za pritomnosti P|Typ zpravy|Cislo objednavky P|Cislo smlouvy SAO|Cislo uverove smlouvy|"
     "Cena vyhotoveni|Foto 1|Foto 2|Zahajeni stavby|Dokonceni stavby|Stavebni povoleni|"
     "Jednotka vznikla|Stavba plynule pokracuje|Stavba odpovida nakladum|"
     "Stavba odpovida dokumentaci|Souhlas s uzivanim|Stavebni povoleni txt|Jednotka vznikla txt|"
     "Stavba plynule pokracuje txt|Stavba odpovida nakladum txt|Stavba odpovida dokumentaci txt|"
     "Souhlas s uzivanim txt|Rozpocet zmenen|Naklady|NakladyPH|IsAutoProstaveno|Prostaveno|"
     "IsAutoNakladyND|NakladyND|Zmena rozpoctu|AutoProstavenoPopis|AutoNakladyNDPopis|"
     "IsAutoCenaStavby|IsManualCenaPozemku|Obvykla cena stavby|Obvykla cena pozemku|Obvykla cena|"
     "Obvykla cena bez DPH|Obvykla cena stavby B|Obvykla cena pozemku B|Kupni cena|Obvykla cena B|"
     "Obvykla cena B bez DPH|Obvykla cena S|Obvykla cena Min|Pojistne plneni|Zhodnoceni|"
     "Energeticky prukaz|Energeticky prukaz txt|Is Energeticky prukaz|IsNon Energeticky prukaz|"
     "Energeticky prukaz ze dne|Celkova dodana energie|Energeticky vztazna plocha|"
     "Merna spotreba energie|Primarni energie|Hlavni zdroj energie|Vyhlaska PENB|"
     "Vyhlaska PENB txt|Zpracovatel PENB|Evidencni cislo prukazu PENB|Duvod nezajisteni|"
     "Duvod nezajisteni txt|Duvod komentar|Vykon zdroju|Referencni energie|IsReferencniEnergie|"
     "IsVykonZdroju|Kolaudace inzenyrskych siti|Druh posouzeni nakladu|Bouraci prace|RC stavby|"
     "RC ostatni|VRoz stavby|VRoz ostatni|Rozestavenost HS|Rozestavenost OS|IsBouraciPrace|"
     "IsOstatniStavby|Popis nemovitosti|Popis udalost|Popis zaver|Kontrola smlouvy|Rozpocet|"
     "Smlouva|Harmonogram|Faktury|Vady|Bourani popis|Bourani dokonceno|Bourani cena|BouraniPH|"
     "Konstrukce P|Ostatni stavby|Rozestavenost|Rozestavenost typ|Prilohy|Stavby|Poznamka|LVAll|"
     "BJAll|CPAll|Is Rozpocet zmenen|HUver|Rozestavenost SP|Poplatek SP|Hodnota SP|Procento SP|"
     "Zastava SP|Poznamka SP|Datum SP|Zhotovitel SP|Cislo karty|Aktualni obvykla cena|"
     "BH Cislo smlouvy P|HB INEX|HB ID Workflow|HB Email|HB Klientske cislo|IdentCasual|IdentXML|"
     "Prot Identifikace|Hlavni stavba|Adresa nemovitosti|IdxStavbaProtokolLV"},
    {&DC_POSUDEK, "DC_POSUDEK", 0, 2, 2, true, false,
     "Posudek|Tisk popis"},
};

// The numbers of a row are version, item count and stored count, followed by the flags for an
// initialising routine and a converter. DC_CASTI, for example, has 8 items and stores 3 of them.
// An item added to a class changes its name list, the item count and, if it is saved, the stored
// count.
TEST_F(AppraisalRecordsTest, EveryClassIsRegisteredWithItsVersionItemsAndInitRoutine) {
  for (const DataClassLayout& layout : kAppraisalRecordLayouts) {
    SCOPED_TRACE(layout.name);
    // Looking up the text and comparing addresses proves that the name belongs to this very
    // object, not to another class registered under the same name.
    EXPECT_EQ(TKXDataClass::FindDataClass(layout.name), layout.dataClass);
    // DC_PROTOKOLY_ITEM and DC_PROTOKOLY_SUBITEM are at version 1, the other classes of the table
    // at 0. The tests of older and newer protocols at the end depend on that 1.
    EXPECT_EQ(layout.dataClass->GetVersion(), layout.version);
    ExpectItemsAndRoutines(layout);
  }
}

TEST_F(AppraisalRecordsTest, RegisteringAgainChangesNothing) {
  const std::uint32_t registered = TKXDataClass::GetRegisteredCount();
  // The suite has already registered twice, the second time to link the late classes. This further
  // call finds nothing left to link and must leave both the registry and the items alone.
  RegisterAppraisalDataClasses();
  EXPECT_EQ(TKXDataClass::GetRegisteredCount(), registered);
  // Guards against items appended a second time to a class that is already registered, which the
  // number of classes would not show.
  EXPECT_EQ(DC_PROTOKOLY_ITEM.GetCount(), 137u);
}

// The columns are class, item, type, sub-class and the stored flag. Rows of type dtDataObject or
// dtList name their sub-class; the others have nullptr. An item name with Czech letters needs the
// _cp suffix, so that its bytes equal those of the registered name.
const ItemShape kAppraisalRecordShapes[] = {
    {&DC_TITULNI_STRANA, "Metodika", dtDword, nullptr, true},
    {&DC_TITULNI_STRANA, "Typ nemovitosti", dtWord, nullptr, true},
    {&DC_TITULNI_STRANA, "Druh casti", dtByte, nullptr, true},
    {&DC_TITULNI_STRANA, "Klient", dtDataObject, "DC_KLIENT", true},
    {&DC_TITULNI_STRANA, "HB Obchodni zastupce", dtDataObject, "DC_ADRESA", true},
    {&DC_TITULNI_STRANA, "Casti", dtList, "DC_CASTI", true},
    {&DC_TITULNI_STRANA, "Titulni obrazek 2", dtFile, nullptr, true},
    {&DC_TITULNI_STRANA, "HB Pobocka", dtBookCode, nullptr, true},
    {&DC_TITULNI_STRANA, "HS Cena odhadu", dtDouble, nullptr, true},
    {&DC_CASTI, "Id casti", dtDword, nullptr, true},
    {&DC_CASTI, "Hodnota pozemku", dtDouble, nullptr, false},
    {&DC_PRISTUP_POZ, "IsManual", dtBool, nullptr, true},
    {&DC_NALEZ, "Mistopis TXT", dtRichText, nullptr, true},
    {&DC_NALEZ, "Pristupove pozemky", dtList, "DC_PRISTUP_POZ", true},
    {&DC_NALEZ, "IsZbyvajiciEkonZivotnost", dtBool, nullptr, false},
    {&DC_NALEZ, "OBS RPZ", dtString, nullptr, false},
    {&DC_NALEZ, "Rok taxonomie", dtWord, nullptr, true},
    {&DC_POVODNOVA_MAPA, "Mapa", dtFile, nullptr, true},
    {&DC_FYZICKA_RIZIKA_HS, "ColdStress", dtDataObject, "DC_FYZICKE_RIZIKO_HS", true},
    {&DC_RIZIKA, "FyzickaRizikaHS", dtDataObject, "DC_FYZICKA_RIZIKA_HS", true},
    {&DC_RIZIKA, "Povodnova mapa", dtDataObject, "DC_POVODNOVA_MAPA", true},
    {&DC_REKAPITULACE, "SS", dtList, "DC_REKAPITULACE_ITEM", true},
    {&DC_REKAPITULACE, "Vhodnost zastavy", dtList, "DC_VHODNOST_ITEM", true},
    {&DC_REKAPITULACE, "Supervizi schvali ID", dtBookCode, nullptr, true},
    {&DC_ODHAD_V, "Zhotovitel", dtDataObject, "DC_ADRESA", true},
    {&DC_ODHAD_V, "Vlastnici P", dtList, "DC_STRING_LIST", true},
    {&DC_ODHAD_V, "Prehled podkladu", dtRichText, nullptr, false},
    {&DC_ODHAD_V, "Počet stran příloh"_cp, dtWord, nullptr, true},
    {&DC_PROTOKOLY_SUBITEM, "Konstrukce", dtList, "DC_PROTOKOL_KONSTRUKCE", true},
    {&DC_PROTOKOLY_ITEM, "Pocet stran priloh P", dtDword, nullptr, false},
    {&DC_PROTOKOLY_ITEM, "Prilohy", dtDataObject, "DC_PODKLADY", true},
    {&DC_PROTOKOLY_ITEM, "Stavby", dtList, "DC_PROTOKOLY_SUBITEM", true},
    {&DC_PROTOKOLY_ITEM, "IdentCasual", dtDataObject, "DC_LISTY_VLASTNICTVI", true},
    {&DC_PROTOKOLY_ITEM, "IdentXML", dtDataObject, "DC_LISTY_VLASTNICTVI", true},
    {&DC_PROTOKOLY_ITEM, "Ostatni stavby", dtList, "DC_PROTOKOL_KONSTRUKCE", true},
    {&DC_POSUDEK, "Posudek", dtPointer, nullptr, true},
};

TEST_F(AppraisalRecordsTest, ItemsHaveTheirTypesSubClassesAndStoredFlags) { ExpectItemShapes(kAppraisalRecordShapes); }

TEST_F(AppraisalRecordsTest, RiskArraysHoldEighteenBytes) {
  for (const char* item : {"Rizika bremeno", "Rizika pravo", "Rizika misto", "Rizika stav", "Rizika dokumenty",
                           "Rizika pravo zavaznost"}) {
    const DataItem* row = DC_RIZIKA.GetItem(item);
    // Ends the test on an unknown item, as the next lines go through the pointer.
    ASSERT_NE(row, nullptr) << item;
    EXPECT_EQ(row->type, dtArray) << item;
    // For an array the sub field holds the element type as a number, where an object or a list
    // holds a class.
    EXPECT_EQ(row->sub.Number(), std::uint32_t(dtByte)) << item;
    // The paths address these elements as 0 to 17; the tests of new risks and of the row out of
    // range depend on this count.
    EXPECT_EQ(row->count, 18) << item;
    EXPECT_NE(row->stored, 0) << item;
  }
}

TEST_F(AppraisalRecordsTest, ConstructionRowItemsCarryTheirDescriptions) {
  // A null description states that the item has none, which is checked as strictly as a text.
  const struct {
    const char* item;
    const char* description;
  } kDescriptions[] = {
      {"Index", "Index při dělení konstrukce"_cp},
      {"Konstrukce", "Číslo konstrukce"_cp},
      {"Podil100", "Podíl při dělení konstrukce"_cp},
      {"UP", "Upravený obj. podíl"_cp},
      {"Cena", "Cena konstrukce"},
      {"Nazev", nullptr},
      {"Podíl"_cp, nullptr},
  };
  for (const auto& expected : kDescriptions) {
    const char* description = DC_PROTOKOL_KONSTRUKCE.GetItem(expected.item)->description;
    // Both sides become strings, with "(none)" in place of null: a std::string cannot be made from
    // a null pointer, and comparing the raw pointers would compare addresses instead of texts.
    EXPECT_EQ(description ? std::string(description) : std::string("(none)"),
              expected.description ? std::string(expected.description) : std::string("(none)"))
        << expected.item;
  }
}

TEST_F(AppraisalRecordsTest, NewTitlePageHasItsDefaultsNoPartsAndItsFiveContactRecords) {
  // Making the record runs the initialising routine of its class. Nothing is set afterwards, so
  // the values read below are the defaults themselves.
  TKXDataClassObject title(&DC_TITULNI_STRANA);
  EXPECT_EQ(title.GetDword("Metodika"), 11u);
  EXPECT_EQ(title.GetDword("MetodikaDetail"), 1u);
  EXPECT_EQ(title.GetWord("Typ nemovitosti"), 11);
  EXPECT_EQ(title.GetDword("Typ stavby"), 1u);
  EXPECT_EQ(title.GetDword("Typ uveru"), 0u);
  EXPECT_EQ(title.GetDword("Ucel uveru"), 0u);
  EXPECT_EQ(title.GetDword("Last cast Id"), 0u);
  EXPECT_EQ(title.GetByte("Druh casti"), 0);
  EXPECT_EQ(title.GetDword("Pocet vyhotoveni"), 0u);
  EXPECT_EQ(title.GetByte("Typ dokumentu"), 0);
  // The text and the code of the RB client are separate items, so both defaults are checked:
  // "Klient" goes with code 1.
  EXPECT_STREQ(title.GetString("RB Objednatel txt").c_str(), "Klient");
  EXPECT_EQ(title.GetDword("RB Objednatel code"), 1u);
  // Items the defaults leave alone keep their initial values.
  EXPECT_EQ(title.GetDword("LB Pobocka"), kEmptyDword);
  // A double without a default starts at 0.0, whereas a dword without one reads as kEmptyDword.
  // For a double, "not filled in" therefore needs an explicit NaN, as the findings have.
  EXPECT_EQ(title.GetDouble("HS Cena odhadu"), 0.0);
  EXPECT_FALSE(title.GetBool("Is pravo stavby"));
  EXPECT_EQ(title.GetList("Casti")->GetCount(), 0);

  // "Klient" alone has the class DC_KLIENT; the other four contacts are plain DC_ADRESA records.
  const struct {
    const char* item;
    TKXDataClass* dataClass;
  } kContacts[] = {{"Objednatel", &DC_ADRESA}, {"Klient", &DC_KLIENT}, {"Nemovitost", &DC_ADRESA},
                   {"HS Kontakt", &DC_ADRESA}, {"HB Obchodni zastupce", &DC_ADRESA}};
  for (const auto& contact : kContacts) {
    EXPECT_EQ(ClassOf(title.GetDataObject(contact.item)), contact.dataClass) << contact.item;
    // The dot leads into the sub-record, so the first path is "Objednatel.Stat". Both contact
    // classes must have the item "Stat", and it must start as ČR in each of the five records.
    EXPECT_STREQ(title.GetString((std::string(contact.item) + ".Stat").c_str()).c_str(), "ČR"_cp) << contact.item;
  }
}

TEST_F(AppraisalRecordsTest, NewFindingsLeaveEnergyFiguresAndRemainingLivesNotFilledIn) {
  TKXDataClassObject findings(&DC_NALEZ);
  // NaN means not filled in, which keeps an unknown energy figure apart from a true 0. It has to
  // be tested with std::isnan, because NaN is not equal even to itself.
  for (const char* item : {"Zbyvajici ekon zivotnost", "Zbyvajici tech zivotnost", "Celkova dodana energie",
                           "Energeticky vztazna plocha", "Merna spotreba energie", "Primarni energie",
                           "Vykon zdroju", "Referencni energie"})
    EXPECT_TRUE(std::isnan(findings.GetDouble(item))) << item;
  // Wear is the exception among these doubles: it starts as a true 0.
  EXPECT_EQ(findings.GetDouble("Opotrebeni hlavni stavby"), 0.0);
  // Zero is a default given on purpose here. A dword that the defaults leave alone would read as
  // kEmptyDword, as "Zatepleni" does further down.
  for (const char* item : {"Rekonstrukce", "Rekonstrukce J", "Druh pripojky", "Druh pripojky BS", "Druh pristupu"})
    EXPECT_EQ(findings.GetDword(item), 0u) << item;
  for (const char* item : {"Druh vyuziti", "Druh polohy", "Druh vyuziti BS", "Druh dopravy", "Typ pozemku",
                           "Vyuziti pozemku", "Vyuziti pozemku BS", "Nemovitost pronajata"})
    EXPECT_EQ(findings.GetByte(item), 0) << item;
  EXPECT_EQ(findings.GetDword("Energeticka narocnost ZH"), 1u);
  // Not among the defaults: the future location stays empty.
  EXPECT_EQ(findings.GetByte("Druh polohy BS"), kEmptyByte);
  EXPECT_EQ(findings.GetDword("Zatepleni"), kEmptyDword);
  EXPECT_EQ(findings.GetList("Pristupove pozemky")->GetCount(), 0);
}

TEST_F(AppraisalRecordsTest, NewRisksAnswerTheFloodZoneYesAndEveryOtherQuestionNo) {
  TKXDataClassObject risks(&DC_RIZIKA);
  // The % at the end of a path stands for the index given as the next argument. Rows 0 to 17 cover
  // the whole of each eighteen-byte array.
  for (std::uint16_t row = 0; row < 18; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(risks.GetByte("Rizika bremeno.%", row), 0);
    EXPECT_EQ(risks.GetByte("Rizika pravo.%", row), 0);
    // Row 0 of this array is the only answer that starts as 1.
    EXPECT_EQ(risks.GetByte("Rizika misto.%", row), row == 0 ? 1 : 0);
    EXPECT_EQ(risks.GetByte("Rizika stav.%", row), 0);
    // The severities are set to 255 for each row, so 0 remains usable as a real degree.
    EXPECT_EQ(risks.GetByte("Rizika pravo zavaznost.%", row), 255);
    // No default is given for the documents, so their rows keep the marker of an empty byte,
    // unlike the zeros of the other questions.
    EXPECT_EQ(risks.GetByte("Rizika dokumenty.%", row), kEmptyByte);
  }
  for (const char* item :
       {"Ekologicke zatizeni", "Zivotni prostredi", "Prirodni rizika", "RizikaSK", "RizikaNK", "RizikoPovodniZH"})
    EXPECT_EQ(risks.GetDword(item), 0u) << item;
  EXPECT_EQ(risks.GetByte("Pojisteni povoden"), 0);
  EXPECT_EQ(risks.GetByte("Povoden"), kEmptyByte);
  // Both sub-records come with the new risks, so a path such as "Povodnova mapa.Obec" can be set
  // without creating anything first.
  EXPECT_EQ(ClassOf(risks.GetDataObject("Povodnova mapa")), &DC_POVODNOVA_MAPA);
  EXPECT_EQ(ClassOf(risks.GetDataObject("FyzickaRizikaHS")), &DC_FYZICKA_RIZIKA_HS);
}

TEST_F(AppraisalRecordsTest, RiskRowEighteenIsOutOfRange) {
  TKXDataClassObject risks(&DC_RIZIKA);
  {
    // Expects the paths used in this block not to resolve. The braces end its life before the loop
    // below, whose paths all have to resolve.
    const ExpectUnresolvedRecordPaths unresolved;
    // The value comes before the index: this tries to write 3 into row 18, one past the last.
    risks.SetByte("Rizika stav.%", 3, 18);
    // Reading past the end gives the empty marker instead of a byte of whatever follows the array.
    EXPECT_EQ(risks.GetByte("Rizika stav.%", 18), kEmptyByte);
  }
  // Shows that the refused write did not land in one of the valid rows, which still hold their
  // default of 0.
  for (std::uint16_t row = 0; row < 18; ++row) EXPECT_EQ(risks.GetByte("Rizika stav.%", row), 0) << row;
}

TEST_F(AppraisalRecordsTest, NewHazardSetHoldsEveryHazardInTableOrder) {
  TKXDataClassObject hazards(&DC_FYZICKA_RIZIKA_HS);
  EXPECT_FALSE(hazards.GetBool("Loaded"));
  // Items 0 and 1 are the switches "Loaded" and "Visible"; 2 to 18 are the seventeen hazards. A
  // new item that is no hazard would have to stand before them, and this start be moved.
  for (std::uint32_t i = 2; i < DC_FYZICKA_RIZIKA_HS.GetCount(); ++i) {
    const char* item = DC_FYZICKA_RIZIKA_HS.GetItem(i)->name;
    EXPECT_EQ(ClassOf(hazards.GetDataObject(item)), &DC_FYZICKE_RIZIKO_HS) << item;
    // The path is put together from the item name, for example "Hail.RiskMap". The map starts at
    // 0, while "Value" stays empty until it is filled.
    EXPECT_EQ(hazards.GetDword((std::string(item) + ".RiskMap").c_str()), 0u) << item;
    EXPECT_EQ(hazards.GetDword((std::string(item) + ".Value").c_str()), kEmptyDword) << item;
  }
}

TEST_F(AppraisalRecordsTest, NewRecapitulationHasTheBuildingRightRatesAndNoUsualPrice) {
  TKXDataClassObject recapitulation(&DC_REKAPITULACE);
  // These three are percentages that a new recapitulation already holds, so they are ordinary
  // numbers and can be compared exactly.
  EXPECT_EQ(recapitulation.GetDouble("PS Odskodneni sazba"), 50.0);
  EXPECT_EQ(recapitulation.GetDouble("PS Rizika sazba"), 10.0);
  EXPECT_EQ(recapitulation.GetDouble("PS Kapitalizacni mira"), 5.0);
  // The prices start as NaN, so a price that was never entered cannot be taken for a price of
  // zero.
  for (const char* item :
       {"PS Hodnota prava stavby", "Kupni cena", "Obvykla cena SS", "Obvykla cena BS", "Obvykla cena min"})
    EXPECT_TRUE(std::isnan(recapitulation.GetDouble(item))) << item;
  // The variant price starts at 0.0 although the price it belongs to starts as NaN; code that
  // tests for an entered price has to treat the two differently.
  EXPECT_EQ(recapitulation.GetDouble("Obvykla cena SS var"), 0.0);
  EXPECT_EQ(recapitulation.GetDword("Hlavni ocenovaci metoda"), 1u);
  EXPECT_EQ(recapitulation.GetDword("Supervizi schvali"), 0u);
  // Asks the list for the class of its rows, which works while the list is still empty.
  EXPECT_EQ(recapitulation.GetListClass("Vhodnost zastavy"), TKXDataClass::FindDataClass("DC_VHODNOST_ITEM"));
}

TEST_F(AppraisalRecordsTest, NewReportRecordAndReportContext) {
  TKXDataClassObject report(&DC_ODHAD_V);
  EXPECT_EQ(report.GetWord("Počet stran příloh"_cp), 0);
  EXPECT_EQ(ClassOf(report.GetDataObject("Zhotovitel")), &DC_ADRESA);
  // Not among the defaults, so it reads as empty and not as a count of zero.
  EXPECT_EQ(report.GetDword("BCount"), kEmptyDword);

  TKXDataClassObject context(&DC_POSUDEK);
  EXPECT_TRUE(context.GetBool("Tisk popis"));
  // The context starts without an appraisal, so the pointer has to be set before it is used.
  EXPECT_EQ(context.GetPointer("Posudek"), nullptr);

  TKXDataClassObject result(&DC_PRAVO_STAVBY_V);
  // DC_PRAVO_STAVBY_V has no initialising routine; the 0.0 is simply the starting value of a
  // double.
  EXPECT_EQ(result.GetDouble("Hodnota prava stavby"), 0.0);
}

// One expected row of a new construction list. Its position is part of the expectation, since the
// row's "Konstrukce" number must equal its index.
struct DefaultConstruction {
  const char* name;
  // In per cent of the whole building.
  double share;
};

// The last four rows have a share of 0 but still belong to the list, so a new protocol has 24
// rows, of which 20 carry the 100 per cent.
const DefaultConstruction kConstructions[] = {
    {"Bourací práce"_cp, 2},
    {"Základy"_cp, 6.5},
    {"Svislé nosné konstrukce"_cp, 21.5},
    {"Vodorovné nosné konstrukce"_cp, 8},
    {"Schodiště"_cp, 2.5},
    {"Střešní konstrukce"_cp, 5.5},
    {"Střešní krytina"_cp, 3},
    {"Kanalizace", 3},
    {"Rozvod vody", 3},
    {"Rozvod elektro", 4.5},
    {"Rozvod plynu", 1},
    {"Ústřední topení"_cp, 5},
    {"Okna", 6},
    {"Dveře a vrata"_cp, 3},
    {"Vnitřní omítky a obklady"_cp, 8.5},
    {"Dlažby a podlahy"_cp, 3},
    {"Vybavení hygienických zařízení"_cp, 4},
    {"Vybavení kuchyní"_cp, 2},
    {"Ostatní vnitř. vybav."_cp, 5},
    {"Venkovní omítky a obklady"_cp, 3},
    {"Venkovní přípojky"_cp, 0},
    {"Venkovní úpravy"_cp, 0},
    {"Zpevněná přístupová komunikace"_cp, 0},
    {"Ostatní"_cp, 0},
};

TEST_F(AppraisalRecordsTest, NewProtocolStartsWithTheDefaultConstructionsAndTodaysDate) {
  using namespace std::chrono;
  // Fixes the clock for as long as this object lives, and so has to come before the protocol,
  // which takes its date when it is made. Noon UTC is still 5 March in any zone less than twelve
  // hours away.
  const rtl_clock::FixedTime noon(sys_days{2024y / 3 / 5} + 12h);
  TKXDataClassObject protocol(&DC_PROTOKOLY_ITEM);
  // Day and month are written without leading zeros.
  EXPECT_STREQ(protocol.GetString("Datum vyhotoveni P").c_str(), "5.3.2024");

  TKXList* rows = protocol.GetList("Konstrukce P");
  // Asserted, not merely expected, because the loop uses i to index kConstructions, and a longer
  // list would read past its end.
  ASSERT_EQ(rows->GetCount(), std::size(kConstructions));
  double total = 0.0;
  for (std::uint16_t i = 0; i < rows->GetCount(); ++i) {
    SCOPED_TRACE(i);
    TKXDataClassObject& row = Element(protocol, "Konstrukce P", i);
    // These rows are DC_PROTOKOL_KONSTRUKCE, whereas the buildings under "Stavby" hold the common
    // DC_HB_KONSTRUKCE.
    EXPECT_EQ(row.GetDataClass(), &DC_PROTOKOL_KONSTRUKCE);
    EXPECT_STREQ(row.GetString("Nazev").c_str(), kConstructions[i].name);
    // This share and the 100 in "Podil100" are different items: "Základy" has a "Podil" of 6.5 and
    // a "Podil100" of 100, the value of a construction that is not divided.
    EXPECT_EQ(row.GetDouble("Podil"), kConstructions[i].share);
    EXPECT_EQ(row.GetByte("Konstrukce"), i);
    EXPECT_EQ(row.GetDouble("Rozestavenost"), 100.0);
    EXPECT_EQ(row.GetDouble("UP"), 100.0);
    EXPECT_EQ(row.GetByte("Podil100"), 100);
    EXPECT_EQ(row.GetByte("Realizace"), 1);
    EXPECT_EQ(row.GetByte("Index"), 0);
    total += row.GetDouble("Podil");
  }
  // An exact comparison works because each share is a whole or a half, which a double holds
  // without rounding: 2 + 6.5 + 21.5 gives 30, and the rest brings it to 100.
  EXPECT_EQ(total, 100.0);
  EXPECT_EQ(protocol.GetList("Ostatni stavby")->GetCount(), 0);
  EXPECT_EQ(protocol.GetList("Stavby")->GetCount(), 0);
}

TEST_F(AppraisalRecordsTest, NewProtocolHasItsAnswersSwitchesAndSubRecords) {
  TKXDataClassObject protocol(&DC_PROTOKOLY_ITEM);
  EXPECT_EQ(protocol.GetByte("Typ protokolu"), 1);
  // The only answer here that starts as 2; the test of the version 0 protocol uses this value to
  // recognise a default that was kept.
  EXPECT_EQ(protocol.GetByte("Rozpocet zmenen"), 2);
  for (const char* item : {"Typ zpravy", "Stavebni povoleni", "Jednotka vznikla", "Stavba plynule pokracuje",
                           "Stavba odpovida nakladum", "Stavba odpovida dokumentaci", "Souhlas s uzivanim",
                           "Kontrola smlouvy", "Rozestavenost typ"})
    EXPECT_EQ(protocol.GetByte(item), 0) << item;
  // As in the findings, NaN stands for a figure that nobody has entered.
  for (const char* item : {"Celkova dodana energie", "Energeticky vztazna plocha", "Merna spotreba energie",
                           "Primarni energie", "Vykon zdroju", "Referencni energie", "Kupni cena"})
    EXPECT_TRUE(std::isnan(protocol.GetDouble(item))) << item;
  // Three automatic calculations are on from the start, while the switch for a manual land price
  // is off.
  for (const char* item : {"IsAutoProstaveno", "IsAutoNakladyND", "IsAutoCenaStavby"})
    EXPECT_TRUE(protocol.GetBool(item)) << item;
  EXPECT_FALSE(protocol.GetBool("IsManualCenaPozemku"));
  EXPECT_EQ(protocol.GetDouble("Procento SP"), 0.0);
  // The class DC_PODKLADY was declared after the first registration, so a sub-record of that class
  // shows that the second registration linked it.
  EXPECT_EQ(ClassOf(protocol.GetDataObject("Prilohy")), TKXDataClass::FindDataClass("DC_PODKLADY"));
  EXPECT_EQ(ClassOf(protocol.GetDataObject("IdentCasual")), TKXDataClass::FindDataClass("DC_LISTY_VLASTNICTVI"));
  EXPECT_EQ(ClassOf(protocol.GetDataObject("IdentXML")), TKXDataClass::FindDataClass("DC_LISTY_VLASTNICTVI"));
}

TEST_F(AppraisalRecordsTest, NewProtocolBuildingHoldsCommonConstructionRecords) {
  TKXDataClassObject building(&DC_PROTOKOLY_SUBITEM);
  EXPECT_EQ(building.GetDouble("Bourani dokonceno"), 100.0);
  EXPECT_EQ(building.GetByte("Rozestavenost typ"), 0);
  // The building as a whole starts at 0, although each of its constructions below starts at 100.
  EXPECT_EQ(building.GetDouble("Rozestavenost"), 0.0);
  ASSERT_EQ(building.GetList("Konstrukce")->GetCount(), std::size(kConstructions));
  for (std::uint16_t i = 0; i < std::size(kConstructions); ++i) {
    SCOPED_TRACE(i);
    TKXDataClassObject& row = Element(building, "Konstrukce", i);
    // The class has to be checked explicitly: DC_PROTOKOL_KONSTRUKCE also has the items "Název",
    // "Podíl" and "Rozestavěnost", so rows of the wrong class could still answer to the names read
    // below.
    EXPECT_EQ(row.GetDataClass(), &DC_HB_KONSTRUKCE);
    EXPECT_STREQ(row.GetString("Název"_cp).c_str(), kConstructions[i].name);
    EXPECT_EQ(row.GetDouble("Podíl"_cp), kConstructions[i].share);
    EXPECT_EQ(row.GetByte("Konstrukce"), i);
    // The common construction record's own defaults.
    EXPECT_EQ(row.GetDouble("Rozestavěnost"_cp), 100.0);
  }
}

TEST_F(AppraisalRecordsTest, AWrittenRecordHoldsExactlyTheSavedItems) {
  for (const DataClassLayout& layout : kAppraisalRecordLayouts) {
    SCOPED_TRACE(layout.name);
    TKXDataClassObject record(layout.dataClass);
    // The stored count of the layout is the measure: a new DC_PROTOKOLY_ITEM has 137 items and
    // must write exactly 126. An item whose stored flag changes without the table fails here.
    ExpectOnlyStoredItems(WrittenItems(record), *layout.dataClass, layout.stored);
  }
}

TEST_F(AppraisalRecordsTest, TitlePageWithPartsIsWrittenAgainByteForByte) {
  TKXDataClassObject title(&DC_TITULNI_STRANA);
  // Needs more than one byte: a value cut to a byte would come back as 0x12, which is 18.
  title.SetDword("Metodika", 0x8012);
  title.SetString("Cislo odhadu", "2024/117");
  title.SetString("Ucel oceneni", "Zajištění úvěru"_cp);
  title.SetBool("Datum zapocteni dtto", true);
  title.SetString("Klient.Prijmeni", "Dvořák"_cp);
  title.SetByte("Druh casti", 1);
  title.SetDword("Last cast Id", 2);
  TKXDataClassObject& first = Append(title, "Casti");
  // Zero is a real part id and is set explicitly, since an id left alone would not read as 0 but
  // as empty.
  first.SetDword("Id casti", 0);
  first.SetString("Nazev casti", "Dům"_cp);
  // Set in order to be lost: this item is not stored, and the end of the test finds 0.0 in its
  // place.
  first.SetDouble("Vynosova hodnota", 2400000.0);
  Append(title, "Casti").SetDword("Id casti", 1);

  // Starts with the same defaults as any new title page. The values set above differ from them,
  // 0x8012 against 11 for "Metodika", so they can only come from the bytes that were read.
  TKXDataClassObject reread(&DC_TITULNI_STRANA);
  RoundTrip(title, reread);
  EXPECT_EQ(reread.GetDword("Metodika"), 0x8012u);
  EXPECT_STREQ(reread.GetString("Ucel oceneni").c_str(), "Zajištění úvěru"_cp);
  EXPECT_TRUE(reread.GetBool("Datum zapocteni dtto"));
  EXPECT_STREQ(reread.GetString("Klient.Prijmeni").c_str(), "Dvořák"_cp);
  EXPECT_EQ(reread.GetDword("Last cast Id"), 2u);
  // Asserted first because the lines below fetch parts 0 and 1 by index.
  ASSERT_EQ(reread.GetList("Casti")->GetCount(), 2);
  EXPECT_STREQ(Element(reread, "Casti", 0).GetString("Nazev casti").c_str(), "Dům"_cp);
  EXPECT_EQ(Element(reread, "Casti", 1).GetDword("Id casti"), 1u);
  // The part's computed value is not stored.
  EXPECT_EQ(Element(reread, "Casti", 0).GetDouble("Vynosova hodnota"), 0.0);
}

TEST_F(AppraisalRecordsTest, FindingsAndRisksAreWrittenAgainByteForByte) {
  TKXDataClassObject findings(&DC_NALEZ);
  findings.SetDouble("Primarni energie", 142.5);
  findings.SetWord("Pocet NP", 3);
  // This switch and the "OBS" item below are not stored, so both have to come back in their
  // starting state, false and empty, while the two items above keep 142.5 and 3.
  findings.SetBool("IsZbyvajiciEkonZivotnost", true);
  findings.SetByte("OBS Okoli nemovitosti", 4);
  TKXDataClassObject& parcel = Append(findings, "Pristupove pozemky");
  parcel.SetString("Parcelni cislo", "1234/5");
  parcel.SetDword("Vymera", 812);
  TKXDataClassObject rereadFindings(&DC_NALEZ);
  RoundTrip(findings, rereadFindings);
  EXPECT_EQ(rereadFindings.GetDouble("Primarni energie"), 142.5);
  // Never set, so it has to be NaN after reading as well and must not turn into 0.
  EXPECT_TRUE(std::isnan(rereadFindings.GetDouble("Vykon zdroju")));
  EXPECT_FALSE(rereadFindings.GetBool("IsZbyvajiciEkonZivotnost"));
  EXPECT_EQ(rereadFindings.GetByte("OBS Okoli nemovitosti"), kEmptyByte);
  EXPECT_EQ(Element(rereadFindings, "Pristupove pozemky", 0).GetDword("Vymera"), 812u);

  TKXDataClassObject risks(&DC_RIZIKA);
  // "#4" writes the index into the path itself; ".%" takes it as an argument. Both ways reach the
  // elements of the same kind of array.
  risks.SetByte("Rizika pravo.#4", 2);
  // Puts 1 into row 17, the last one. Row 16 is read afterwards to show that the neighbour stayed
  // empty.
  risks.SetByte("Rizika dokumenty.%", 1, 17);
  // Goes through two levels of sub-records, from the risks to the hazard set and on to a single
  // hazard.
  risks.SetDword("FyzickaRizikaHS.Hail.Value", 3);
  risks.SetString("Povodnova mapa.Obec", "Týn nad Vltavou"_cp);
  TKXDataClassObject rereadRisks(&DC_RIZIKA);
  RoundTrip(risks, rereadRisks);
  EXPECT_EQ(rereadRisks.GetByte("Rizika pravo.#4"), 2);
  // Never set here: the default 1 of row 0 has to survive the writing too.
  EXPECT_EQ(rereadRisks.GetByte("Rizika misto.#0"), 1);
  EXPECT_EQ(rereadRisks.GetByte("Rizika dokumenty.%", 17), 1);
  EXPECT_EQ(rereadRisks.GetByte("Rizika dokumenty.%", 16), kEmptyByte);
  EXPECT_EQ(rereadRisks.GetDword("FyzickaRizikaHS.Hail.Value"), 3u);
  EXPECT_STREQ(rereadRisks.GetString("Povodnova mapa.Obec").c_str(), "Týn nad Vltavou"_cp);
}

TEST_F(AppraisalRecordsTest, ProtocolWithBuildingsIsWrittenAgainByteForByte) {
  TKXDataClassObject protocol(&DC_PROTOKOLY_ITEM);
  protocol.SetString("Cislo protokolu", "P-7");
  Element(protocol, "Konstrukce P", 2).SetDouble("Rozestavenost", 40.0);
  // Index 23 is the last of the 24 default rows. The protocol read back must have 23, which shows
  // that stored rows replace the defaults that reread made for itself, without adding to them or
  // filling them up again.
  protocol.GetList("Konstrukce P")->Remove(protocol.GetList("Konstrukce P")->GetItem(23));
  // A new building brings its own construction rows, so this one line also tests a list nested
  // within a list.
  Append(protocol, "Stavby").SetString("Nazev", "Garáž"_cp);
  protocol.SetString("IdentXML.KU TXT", "Libeň"_cp);
  // Not a stored item: the text must be gone after reading, which the last line of the test
  // checks.
  protocol.SetString("LVAll", "LV 12");

  TKXDataClassObject reread(&DC_PROTOKOLY_ITEM);
  RoundTrip(protocol, reread);
  EXPECT_STREQ(reread.GetString("Cislo protokolu").c_str(), "P-7");
  ASSERT_EQ(reread.GetList("Konstrukce P")->GetCount(), 23);
  EXPECT_EQ(Element(reread, "Konstrukce P", 2).GetDouble("Rozestavenost"), 40.0);
  TKXDataClassObject& building = Element(reread, "Stavby", 0);
  EXPECT_STREQ(building.GetString("Nazev").c_str(), "Garáž"_cp);
  ASSERT_EQ(building.GetList("Konstrukce")->GetCount(), std::size(kConstructions));
  // The class of the nested rows has to be restored along with their number.
  EXPECT_EQ(Element(building, "Konstrukce", 0).GetDataClass(), &DC_HB_KONSTRUKCE);
  EXPECT_STREQ(reread.GetString("IdentXML.KU TXT").c_str(), "Libeň"_cp);
  EXPECT_STREQ(reread.GetString("LVAll").c_str(), "");
}

TEST_F(AppraisalRecordsTest, VersionZeroProtocolIsTakenOverItemByItem) {
  TKXDataClassObject protocol(&DC_PROTOKOLY_ITEM);
  // Builds the bytes of a version 0 record by hand, while the class is at version 1. Three entries
  // fit the class and are taken. "Rozpocet zmenen" is a byte in the class but a text here, and the
  // class has no item "Zruseno".
  ReadBack(StoredRecord("DC_PROTOKOLY_ITEM", 0)
               .Byte("Typ protokolu", 3)
               .String("Cislo protokolu", "12/2009")
               .Double("Naklady", 1500000.0)
               .String("Rozpocet zmenen", "ano")
               .Byte("Zruseno", 1)
               .Bytes(),
           protocol);
  // The record keeps the current class, not the older description that came with the bytes.
  EXPECT_EQ(protocol.GetDataClass(), &DC_PROTOKOLY_ITEM);
  EXPECT_EQ(protocol.GetByte("Typ protokolu"), 3);
  EXPECT_STREQ(protocol.GetString("Cislo protokolu").c_str(), "12/2009");
  EXPECT_EQ(protocol.GetDouble("Naklady"), 1500000.0);
  // An entry whose type no longer agrees, and what the stored record lacks, keep the new
  // protocol's values; an item that no longer exists is passed over.
  EXPECT_EQ(protocol.GetByte("Rozpocet zmenen"), 2);
  // Neither this switch nor the construction rows are in the stored record, so the protocol keeps
  // what it got when it was made.
  EXPECT_TRUE(protocol.GetBool("IsAutoCenaStavby"));
  EXPECT_EQ(protocol.GetList("Konstrukce P")->GetCount(), std::size(kConstructions));
  EXPECT_NE(protocol.GetDataObject("IdentCasual"), nullptr);
}

TEST_F(AppraisalRecordsTest, ProtocolOfANewerVersionIsRefused) {
  // Version 2 is one above the class's own. The single entry is the same one that version 0 takes
  // over without trouble, so the version alone is the reason for the refusal.
  ExpectRefusedAsNewer(StoredRecord("DC_PROTOKOLY_ITEM", 2).Byte("Typ protokolu", 3).Bytes(), DC_PROTOKOLY_ITEM);
}

}  // namespace
