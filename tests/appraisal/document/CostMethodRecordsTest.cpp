/*
 * Pins down the declared shape of the cost-method record classes: name, version, item order and
 * counts, item types, sub-classes, stored flags and descriptions. The expectations are tables that
 * shared helpers compare with the registered classes, so a change to a declaration has to be
 * repeated in the matching table. The fixture registers the classes before the first test of the
 * suite, and the tests then only look at them or register them again. What the stored flags mean
 * for the bytes themselves is tested in the stream tests.
 */
#include "appraisal/document/cost/CostMethodRecords.h"

#include "CostMethodRecordsFixture.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Each row gives the class, its registered name, version, number of items, number of stored items,
// two routine flags and the item names joined by a bar. In DC_OPOTREBENI_BASE 11 items with 9
// stored leave two run-time ones, Vychozi cena and Priloha opot. The second flag is true just for
// the three classes with a version above 0. Neighbouring literals merge into one string, so a
// piece that is continued must end with a bar, or two names would run together; a closing _cp
// applies to the whole merged string.
const DataClassLayout kCostMethodLayouts[] = {
    {&DC_OPOTREBENI_BASE, "DC_OPOTREBENI_BASE", 0, 11, 9, true, false,
     "Opotrebeni typ|Opotrebeni met|Stari|Rok|Rok v|Dalsi zivotnost|Celkova zivotnost|Konstr dlouhe ziv|"
     "Opotrebeni|Vychozi cena|Priloha opot"},
    {&DC_ANALYTIKA_ITEM, "DC_ANALYTIKA_ITEM", 0, 25, 10, true, false,
     "Konstrukce|Nazev konstrukce|OP|Typ|Image idx|Index|Podil|Stari|Ziv|Celk ziv|Opot|Opotrebeni met|"
     "Typ konstrukce|UP|PP|P|K|R|M|D|P1|P2|P3|Item opot|Is item opot"},
    {&DC_OPOTREBENI_ANALYT, "DC_OPOTREBENI_ANALYT", 0, 15, 10, true, false,
     "Opotrebeni typ|Opotrebeni met|Stari|Rok|Rok v|Dalsi zivotnost|Celkova zivotnost|Konstr dlouhe ziv|"
     "Opotrebeni|Items|Priloha opot|SP|Z opotrebeni|Is AMO rozest|Vychozi cena"},
    {&DC_OPOTREBENI_ITEM_V, "DC_OPOTREBENI_ITEM_V", 0, 15, 0, false, false,
     "Max OP|Is linearni|Is odhad|Is kvadraticka|Is semikvadraticka|Is kubicka|Is analyticka|Is vetsi|"
     "Is omezeno|Is zakladni|VC|OBP|OBP celkem|Zaklad ceny|Uprava ceny"},
    {&DC_VLASTNICKY_PODIL, "DC_VLASTNICKY_PODIL", 1, 4, 4, true, true,
     "Is vpodil|Podil 1|Podil 2|Vychozi cena"},
    {&DC_VLASTNICKY_PODIL_V, "DC_VLASTNICKY_PODIL_V", 0, 3, 0, false, false,
     "Podil V cena|Podil koef|Podil U cena"},
    {&DC_JEDNOTKA, "DC_JEDNOTKA", 2, 9, 9, true, true,
     "Nazev|Typ_vymery|Typ_vymery_ex|Typ_vymery_txt|Plocha|Plocha Nad|Plocha Pod|Koeficient|"
     "Prepoctena_plocha"},
    {&DC_MULTI_ITEM, "DC_MULTI_ITEM", 0, 4, 4, false, false,
     "Name|Cena|Status|Object"},
    {&DC_PODLAZI, "DC_PODLAZI", 0, 14, 11, true, false,
     "Idx|Nazev|Plocha|Vyska|Typ|Soucin|JCena|Cena|Pristavba|Is first item|Pristavba str|PPlocha|UPlocha|"
     "Jednotky"},
    {&DC_OP, "DC_OP", 0, 8, 5, true, false,
     "Idx|Nazev|OP|Typ|Pristavba|Is first item|Typ str|Pristavba str"},
    {&DC_PLOCHA, "DC_PLOCHA", 0, 3, 3, true, false,
     "Typ|Nazev|Plocha"},
    {&DC_PODLAZI_VECNA, "DC_PODLAZI_VECNA", 0, 15, 12, true, false,
     "Typ|Idx|Nazev|Plocha|Uzitna_plocha|Vyska|Soucin|JCena|Cena|Pristavba|Is first item|Pristavba str|"
     "PPlocha|UPlocha|Jednotky"},
    {&DC_VECNA_VYBAVENI_ITEM, "DC_VECNA_VYBAVENI_ITEM", 0, 32, 28, true, false,
     "Konstrukce|Název konstrukce|Cena konstrukce|Přepočíst podíl|Index|Image idx|ZP|Popis|Select|Podil|"
     "Cena|Computed_cena|S1|S2|S3|S4|S5|Manual|Podil P|Podil S|Podil N|Podil C|Rozestavenost|"
     "Bouraci_prace|Dokončenost|D norm|KDR|IsKonstrukceManual|Druh|S|K|UP"_cp},
    {&DC_VECNA_OSTATNI, "DC_VECNA_OSTATNI", 0, 25, 25, true, false,
     "DruhOstatniStavby|Identifikace|Index|StavbaIdx|IsKN|Typ stavby|Druh stavby|Nazev|PC|Popis|"
     "Podlazi bytu|Dispozice bytu|Podlazi bytu txt|Dispozice bytu txt|Mnozstvi|Jednotka|JC|RC|RCB|"
     "Rozestavenost|Opotrebeni|VH|VHB|Poznamka|NNTH"},
    {&DC_ENERGETICKY_PRUKAZ, "DC_ENERGETICKY_PRUKAZ", 0, 22, 22, true, false,
     "Energeticky prukaz|Energeticky prukaz J|Energeticky prukaz ze dne|Energeticky prukaz J ze dne|"
     "Celkova dodana energie|Energeticky vztazna plocha|Merna spotreba energie|Primarni energie|"
     "Vykon zdroju|Referencni energie|NoRefEnergy|Hlavni zdroj energie|Vyhlaska PENB|Zpracovatel PENB|"
     "Evidencni cislo prukazu PENB|Vyhlaska PENB txt|Energeticky prukaz txt|IsReferencniEnergie|"
     "IsVykonZdroju|Is Energeticky prukaz|Duvod nezajisteni|Duvod komentar"},
    {&DC_TECHNICKY_STAV_BUDOVY, "DC_TECHNICKY_STAV_BUDOVY", 0, 13, 13, true, false,
     "Datum dokonceni|Datum zmeny|Datum rekonstrukce|Rekonstrukce|Rok dilci rekonstrukce|"
     "Rok celkove rekonstrukce|Rok rek strecha|Rok rek fasada|Rok rek okna|Rok rek interier|Zatepleni|"
     "Zaskleni|Technicky stav"},
    {&DC_DATA_ENA, "DC_DATA_ENA", 0, 38, 22, true, false,
     "Doplnkovy zdroj vytapeni|Vyuziti doplnkoveho zdroje|Typ svitidel|Zatepleni sten|Zatepleni strech|"
     "Zatepleni podlahy|Vymena otvoru|Zdroj ohrevu TV|Solar pro TV|Stari solaru|Pocet solaru|Klimatizace|"
     "Stinici technika|Rekuperace|Pouziti rekuperace|Fotovoltaika|Vyuziti fotovoltaiky|Rekuperace pro TUV|"
     "Zpusob vetrani nemovitosti|Vykon fotovoltaiky|Spotrebic nadstandard|Spotrebic zemni|IsENA|"
     "Technicky stav txt|Doplnkovy zdroj vytapeni txt|Vyuziti doplnkoveho zdroje txt|Typ svitidel txt|"
     "Zatepleni sten txt|Zatepleni strech txt|Zatepleni podlahy txt|Vymena otvoru txt|Zdroj ohrevu TV txt|"
     "Solar pro TV txt|Stari solaru txt|IsTermickySystem|Pouziti rekuperace txt|Vyuziti fotovoltaiky txt|"
     "Zpusob vetrani txt"},
    {&DC_VECNA_THU, "DC VECNA THU", 1, 158, 142, true, true,
     "IdxStavbaLV|IdxJednotkaLV|Typ|Druh stavby|Konstrukce|Strecha|Podkrovi|IngTyp|IngObjekt|"
     "IngKonstrukce|IngHloubka|Typ podily|OrigSource|OrigEPO|Obytne podkrovi|Konstrukcni charakteristika|"
     "Vytapeni|Doplnkovy zdroj vytapeni|Vyuziti doplnkoveho zdroje|Pocet bytovych jednotek RD|"
     "Pocet bytovych jednotek|Pocet nebytovych jednotek|Typ bytu1 kod|Typ bytu2 kod|Typ bytu3 kod|"
     "Pocet mistnosti bytu1|Pocet mistnosti bytu2|Pocet mistnosti bytu3|Pocet kuchyni bytu1|"
     "Pocet kuchyni bytu2|Pocet kuchyni bytu3|Kuchynsky kout bytu1|Kuchynsky kout bytu2|"
     "Kuchynsky kout bytu3|Podlazi bytu|Orientace|Typ bytu|Vytah|Konstrukce budovy|Zpusob urceni podilu|"
     "Rekonstrukce J|Rok dilci rekonstrukce J|Rok celkove rekonstrukce J|Technicky stav J|Index|Objekt|"
     "Cislo vchodu|Cislo jednotky|Podlazi txt|Dispozice txt|Kupni cena|Cena celkem|Popis jednotky|"
     "Manualni cena jednotky|MCJC|rtsJKSOidx|KMCHidx|ursJKSOidx|Urs_objekty|Prum_jcena|Max_jcena|"
     "Min_jcena|Jednotkova cena|Jednotkova cena AC|Jedn_cenaM2|Jednotka|Jednotka typ|Typ stavby|"
     "Srazka ztracene naklady|Podlazi|OP|Vymera list|Obestaveny prostor|Zastavena plocha|"
     "Zastavena plocha podlazi|Zastavena plocha BD|Zapocitatelna plocha|Vytapena plocha|Pocet PP|Pocet NP|"
     "PP obytna|PP nebytova|Podil bytovych jednotek|Podil nebytovych jednotek|IsPodkrovi|JePodkroviAnoNe|"
     "Jednotky|Podlahova plocha|Cena plochy jednotky|Predzahradka nazev|Predzahradka vymera|"
     "Predzahradka jcena|Predzahradka cena|IsGaraz|JeGarazAnoNe|IsGStani|IsGUzamcena|IsGSamostatna|"
     "IsGVenkStani|Pocet stani|Cena garaze|Skladba|Vybaveni|Vybaveni typ|IsRozpocet|Rozpocet|"
     "MinimalniNaklady|ZpusobProvedeni|RelevantnostRozpoctu|StavebniRad|ZpusobProvedeni txt|"
     "RelevantnostRozpoctu txt|StavebniRad txt|Zduvodneni|Stanovisko|Zpusob|DBidx|Typ_oceneni|"
     "Typ_vypoctuBD|Is nedostavba|Is pristavba|Opotrebeni|PENB|TechnickyStav|DataENA|Vymera celkem|"
     "Is ostatni|Ostatni stavby|Ostatni pausal|Ostatni popis|Plocha|IsRozestavenostManualne|Rozestavenost|"
     "SelTyp txt|JC jednotka|Vecna hodnota|Reprodukcni cena|IsVybaveni|Is FullFuture|IsFuture|"
     "Prehled jednotek|OBS Počet PP podlaží|OBS Počet NP podlaží|OBS Stav stavby|OBS Druh rekonstrukce|"
     "OBS Rekonstrukce stavby|OBS Rekonstrukce stavby rok|OBS Dílčí rekonstrukce rok|OBS Stav jednotky|"
     "OBS Druh rekonstrukce J|OBS Rekonstrukce jednotky|OBS Rekonstrukce jednotky rok|"
     "OBS Dílčí rekonstrukce jednotky rok|IsCelkoveNakladyManual|IsKonstrukceManual|IsBouraniManual|"
     "Celkove_naklady|Bourani"_cp},
    {&DC_VECNA_THU_V, "DC VECNA THU V", 0, 59, 2, true, false,
     "PP|ZP|ZPVP|OBP|RCS|RCB|JCS|JCena|JMnozstvi|Rozestavenost|Stari|Dalsi zivotnost|Opotrebeni|VHS|VHB|"
     "RCO|VHO|RCOB|VHOB|Typ domku|PP obytna|PP nebytova|Pocet PP|Pocet NP|CpCj|Podlazi txt|Orientace txt|"
     "Typ txt|Pozemek|Garaz|GarazNula|SPodil 1|SPodil 2|PPB|PPL|PPT|PPS|PPG|PPZ|PPC|Is vybaveni|"
     "Is vycet mistnosti|IsOP|IsZP|IsVP|IsJinaJednotka|IsSrazka|IsFiktivniRokVystavby|FiktivniRokVystavby|"
     "IsGaraz|Pocet garazi|IsVecnaAC|IsVecnaTHU|IsVecnaBudget|IsVecnaSimple|IsZduvodneni|IsStanovisko|"
     "Celkove_naklady|Bourani"},
};

// The item names and the version are part of what stored records depend on: older bytes are
// matched to items by name, and a record newer than the class is refused. Renaming an item or
// changing a version therefore affects existing data, not just this table. The registered name may
// differ from the variable's, as in DC_VECNA_THU, which is registered with spaces as "DC VECNA
// THU".
TEST_F(CostMethodRecordsTest, EveryClassIsRegisteredWithItsVersionItemsAndRoutines) {
  ExpectDataClassLayouts(kCostMethodLayouts);
}

// Registration has to be repeatable, because the fixture's setup runs once for each suite built on
// it and the stream tests use the same fixture under another suite name. The three partial
// functions are called first and the one for the whole group last, so both ways in are covered.
TEST_F(CostMethodRecordsTest, RegisteringAgainChangesNothing) {
  // Taken after the fixture has registered everything, so any growth from here on comes from the
  // repeated calls.
  const std::uint32_t registered = TKXDataClass::GetRegisteredCount();
  RegisterDepreciationDataClasses();
  RegisterOwnershipShareClasses();
  RegisterBuildingDataClasses();
  RegisterCostMethodRecords();
  EXPECT_EQ(TKXDataClass::GetRegisteredCount(), registered);
  // The number of classes alone would not reveal items being appended a second time. That would
  // show here as 316 instead of 158, and as 22 instead of 11 on the next line.
  EXPECT_EQ(DC_VECNA_THU.GetCount(), 158u);
  EXPECT_EQ(DC_OPOTREBENI_BASE.GetCount(), 11u);
}

// This list's element class belongs to the price catalogue in a library above this one, so the
// item cannot refer to a class variable here and is tied to it by name. That is why it has its own
// test rather than a row in the shapes table. The fixture declares a class of that name before it
// registers the records.
TEST_F(CostMethodRecordsTest, CatalogueObjectsAreBoundToTheCatalogueClassByName) {
  const DataItem* row = DC_VECNA_THU.GetItem("Urs_objekty");
  // An assertion that stops the test, since the following lines dereference the row.
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->type, dtList);
  // Checked before the comparison, because two null pointers would compare equal and let the test
  // pass with no class bound at all.
  ASSERT_NE(row->sub.Class(), nullptr);
  EXPECT_EQ(row->sub.Class(), TKXDataClass::FindDataClass("DC_THU_ITEM"));
}

// Each row gives the class, item, type, sub-class for lists and sub-records, and whether the item
// is stored. This is a selection, not the full set of items. The same name can mean different
// things in different classes: Typ is a byte in DC_PLOCHA but a 32-bit number in DC_VECNA_THU, and
// OP is an expression in DC_OP but a list of DC_OP in the building. Podil 1, Typ_vymery_ex and
// IsGaraz have the types that the conversions from older versions must deliver. Prehled jednotek
// is a link, with no sub-class and not stored, unlike the owned sub-records such as PENB.
const ItemShape kCostMethodShapes[] = {
    {&DC_OPOTREBENI_BASE, "Rok", dtString, nullptr, true},
    {&DC_OPOTREBENI_BASE, "Vychozi cena", dtDouble, nullptr, false},
    {&DC_OPOTREBENI_BASE, "Priloha opot", dtByte, nullptr, false},
    {&DC_ANALYTIKA_ITEM, "Image idx", dtInt8, nullptr, false},
    {&DC_ANALYTIKA_ITEM, "Celk ziv", dtWord, nullptr, true},
    {&DC_ANALYTIKA_ITEM, "Is item opot", dtBool, nullptr, false},
    {&DC_OPOTREBENI_ANALYT, "Items", dtList, &DC_ANALYTIKA_ITEM, true},
    {&DC_OPOTREBENI_ANALYT, "Is AMO rozest", dtBool, nullptr, false},
    {&DC_OPOTREBENI_ITEM_V, "Max OP", dtByte, nullptr, false},
    {&DC_VLASTNICKY_PODIL, "Podil 1", dtQword, nullptr, true},
    {&DC_VLASTNICKY_PODIL, "Vychozi cena", dtDouble, nullptr, true},
    {&DC_VLASTNICKY_PODIL_V, "Podil koef", dtDouble, nullptr, false},
    {&DC_JEDNOTKA, "Typ_vymery_ex", dtDword, nullptr, true},
    {&DC_JEDNOTKA, "Plocha", dtExpression, nullptr, true},
    {&DC_MULTI_ITEM, "Status", dtInt8, nullptr, true},
    {&DC_MULTI_ITEM, "Object", dtBasic, nullptr, true},
    {&DC_PODLAZI, "Plocha", dtExpression, nullptr, true},
    {&DC_PODLAZI, "Soucin", dtDouble, nullptr, false},
    {&DC_PODLAZI, "Jednotky", dtList, &DC_JEDNOTKA, true},
    {&DC_OP, "OP", dtExpression, nullptr, true},
    {&DC_OP, "Typ str", dtString, nullptr, false},
    {&DC_PLOCHA, "Typ", dtByte, nullptr, true},
    {&DC_PODLAZI_VECNA, "Uzitna_plocha", dtExpression, nullptr, true},
    {&DC_PODLAZI_VECNA, "Jednotky", dtList, &DC_JEDNOTKA, true},
    {&DC_PODLAZI_VECNA, "Is first item", dtBool, nullptr, false},
    {&DC_VECNA_VYBAVENI_ITEM, "Název konstrukce"_cp, dtString, nullptr, true},
    {&DC_VECNA_VYBAVENI_ITEM, "Přepočíst podíl"_cp, dtBool, nullptr, true},
    {&DC_VECNA_VYBAVENI_ITEM, "Podil", dtByte, nullptr, true},
    {&DC_VECNA_VYBAVENI_ITEM, "Select", dtWord, nullptr, true},
    {&DC_VECNA_VYBAVENI_ITEM, "Dokončenost"_cp, dtDouble, nullptr, true},
    {&DC_VECNA_VYBAVENI_ITEM, "K", dtDouble, nullptr, false},
    {&DC_VECNA_VYBAVENI_ITEM, "UP", dtDouble, nullptr, true},
    {&DC_VECNA_OSTATNI, "StavbaIdx", dtDword, nullptr, true},
    {&DC_VECNA_OSTATNI, "NNTH", dtBool, nullptr, true},
    {&DC_ENERGETICKY_PRUKAZ, "Energeticky prukaz J", dtDword, nullptr, true},
    {&DC_ENERGETICKY_PRUKAZ, "Referencni energie", dtDouble, nullptr, true},
    {&DC_TECHNICKY_STAV_BUDOVY, "Technicky stav", dtByte, nullptr, true},
    {&DC_DATA_ENA, "Pocet solaru", dtWord, nullptr, true},
    {&DC_DATA_ENA, "Vykon fotovoltaiky", dtDouble, nullptr, true},
    {&DC_DATA_ENA, "IsTermickySystem", dtBool, nullptr, false},
    {&DC_DATA_ENA, "Zpusob vetrani txt", dtString, nullptr, false},
    {&DC_VECNA_THU, "Typ", dtDword, nullptr, true},
    {&DC_VECNA_THU, "Popis jednotky", dtRichText, nullptr, true},
    {&DC_VECNA_THU, "KMCHidx", dtByte, nullptr, true},
    {&DC_VECNA_THU, "Podlazi", dtList, &DC_PODLAZI_VECNA, true},
    {&DC_VECNA_THU, "OP", dtList, &DC_OP, true},
    {&DC_VECNA_THU, "Vymera list", dtList, &DC_OP, true},
    {&DC_VECNA_THU, "Jednotky", dtList, &DC_JEDNOTKA, true},
    {&DC_VECNA_THU, "Skladba", dtList, &DC_VECNA_VYBAVENI_ITEM, true},
    {&DC_VECNA_THU, "Vybaveni", dtList, &DC_VECNA_VYBAVENI_ITEM, true},
    {&DC_VECNA_THU, "Ostatni stavby", dtList, &DC_VECNA_OSTATNI, true},
    {&DC_VECNA_THU, "Opotrebeni", dtDataObject, &DC_OPOTREBENI_ANALYT, true},
    {&DC_VECNA_THU, "PENB", dtDataObject, &DC_ENERGETICKY_PRUKAZ, true},
    {&DC_VECNA_THU, "TechnickyStav", dtDataObject, &DC_TECHNICKY_STAV_BUDOVY, true},
    {&DC_VECNA_THU, "DataENA", dtDataObject, &DC_DATA_ENA, true},
    {&DC_VECNA_THU, "IsGaraz", dtByte, nullptr, true},
    {&DC_VECNA_THU, "StavebniRad txt", dtString, nullptr, false},
    {&DC_VECNA_THU, "Prehled jednotek", dtDataLink, nullptr, false},
    {&DC_VECNA_THU, "OBS Dílčí rekonstrukce jednotky rok"_cp, dtWord, nullptr, false},
    {&DC_VECNA_THU, "OBS Druh rekonstrukce J", dtDword, nullptr, false},
    {&DC_VECNA_THU_V, "SPodil 1", dtQword, nullptr, true},
    {&DC_VECNA_THU_V, "Garaz", dtDword, nullptr, false},
    {&DC_VECNA_THU_V, "Typ domku", dtString, nullptr, false},
};

// A wrong type here is more than a cosmetic difference: when a stored entry's type does not agree
// with the item's, reading skips the entry and the new record's value stays. A changed stored flag
// likewise alters which items are written, and with it the stored count in the layout table.
TEST_F(CostMethodRecordsTest, ItemsHaveTheirTypesSubClassesAndStoredFlags) { ExpectItemShapes(kCostMethodShapes); }

// Each row gives the class, the item and its expected description. A nullptr means the item must
// have no description, so adding a text to Opot, IsKonstrukceManual or Rozpocet would need a
// change here as well. Texts with accented letters carry the _cp suffix so that they are compared
// in the same encoding as the declarations; Computed_cena is described in plain letters and needs
// none. Descriptions belong to the item of one class, as with UP, which is described here for
// DC_VECNA_VYBAVENI_ITEM only.
const ItemDescription kDescriptions[] = {
    {&DC_ANALYTIKA_ITEM, "OP", "Objemový podíl konstrukce pro výpočet AMO"_cp},
    {&DC_ANALYTIKA_ITEM, "Podil", "Podíl pro rozdělené konstrukce"_cp},
    {&DC_ANALYTIKA_ITEM, "Opot", nullptr},
    {&DC_OPOTREBENI_ANALYT, "SP", "Součet upravených obj. podílů"_cp},
    {&DC_VECNA_VYBAVENI_ITEM, "Konstrukce", "Identifikátor konstrukce"_cp},
    {&DC_VECNA_VYBAVENI_ITEM, "Computed_cena", "Vypocitana cena konstrukce"},
    {&DC_VECNA_VYBAVENI_ITEM, "Podil N", "Procentuelní podíl nadstandardí části konstrukce"_cp},
    {&DC_VECNA_VYBAVENI_ITEM, "D norm", "Upr. obj. podíl konstrukce vč. rozest. norm. na 100%"_cp},
    {&DC_VECNA_VYBAVENI_ITEM, "IsKonstrukceManual", nullptr},
    {&DC_VECNA_VYBAVENI_ITEM, "UP", "Upravený podíl v setinné míře (parciální část K4)"_cp},
    {&DC_VECNA_THU, "Celkove_naklady", "Celkové náklady na bourací práce"_cp},
    {&DC_VECNA_THU, "Bourani", "Celkové bourací práce"_cp},
    {&DC_VECNA_THU, "Rozpocet", nullptr},
};

// Descriptions are held apart from the layout and shape checks, so rewording one fails this test
// alone and leaves the checks that concern stored data untouched.
TEST_F(CostMethodRecordsTest, ItemsCarryTheirDescriptions) { ExpectItemDescriptions(kDescriptions); }

}  // namespace
