/*
 * Checks how the unit-overview and yield classes are declared, without writing a record. Three
 * tables give the expected layout of each class, the type of chosen items and the descriptions of
 * some unit items, and shared helpers compare them with the registered classes. Other tests look
 * at the registry itself: the order of the classes, that registering again has no effect, and that
 * two classes with the same items do not share rows. A change to a class's items has to be
 * repeated in these tables.
 */
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"

#include "appraisal/document/cost/CostMethodRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "UnitComparisonYieldRecordsFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Each row has the class, its name, version, number of items, number of stored items, two flags
// for its routines, and the item names in order, joined by "|". The two counts differ by the
// run-time items: the unit has 53 items and 52 stored, the odd one being "Typ prostoru txt";
// DC_VYNOSOVA_TRH has 105 and 100, the five being four "Is" switches and the link "Prehled
// jednotek"; DC_VYNOSOVA_TRH_V stores none of its 43. The rows are also in registration order,
// which a test below relies on.
const DataClassLayout kUnitYieldLayouts[] = {
    {&DC_PREHLED_JEDNOTEK_ITEM, "DC_PREHLED_JEDNOTEK_ITEM", 0, 53, 52, true, false,
     "Objekt|Cislo|Kategorie|Podlazi|Plocha|Plocha sklep|Plocha balkon|Plocha zahrada|Upravena plocha|"
     "Zapocitatelna plocha|Typ prostoru|Typ prostoru txt|Idx jednotka|Ref jednotka|Orientace|"
     "Koef typu|Koef vybaveni|Koef velikost|Koef podlazi|Koef orientace|KC|JC|UJC|UC|TxtOrientace|JRC|"
     "RC|Opotrebeni|Rozestavenost|VHS|VHB|Present|JON|KV|MN|ON|Najem|Naklady|Zisk|CV|KupniCena|VZ|OCS|"
     "OCB|OCSDPH|OCBDPH|GarazBytu|GObjekt|GCislo|GPodlazi|GOC|COC|COCDPH"},
    {&DC_PORCS_SROV_ITEM, "DC_PORCS_SROV_ITEM", 0, 14, 14, true, false,
     "Lokalita|Dispozice|Plocha|Cena|JC|K1|K2|K3|K4|K5|K6|K7|KC|UJC"},
    {&DC_PREHLED_JEDNOTEK_TYP, "DC_PREHLED_JEDNOTEK_TYP", 0, 11, 11, true, false,
     "Nazev|Id|Jednotky|UJC|Procento pronajmuti|Naklady P|ON|OC|Urok|Koeficient|DPH"},
    {&DC_PREHLED_JEDNOTEK_TYP_N, "DC_PREHLED_JEDNOTEK_TYP_N", 0, 11, 11, true, false,
     "Nazev|Id|Jednotky|UJC|Procento pronajmuti|Naklady P|ON|OC|Urok|Koeficient|DPH"},
    {&DC_PREHLED_JEDNOTEK, "DC_PREHLED_JEDNOTEK", 1, 76, 73, true, true,
     "Koef byt|Koef byt sklep|Koef byt balkon|Koef nebyt|Koef nebyt sklep|Koef nebyt balkon|"
     "Koef garaz|Byty|Nebyty|Garaze|Typy bytu|Typy nebytu|Typy garazi|Ve vice objektech|BRC|BVHS|BVHB|"
     "BPC|BVNajem|BVNaklady|BVZisk|BVC|BKC|BOC|BOCbezDPH|BOCS|BOCSbezDPH|SBPlocha|SBBalkon|SBSklep|"
     "SBZahrada|SBCelkem|SBZapPlocha|NRC|NVHS|NVHB|NPC|NVNajem|NVNaklady|NVZisk|NVC|NKC|NOC|NOCbezDPH|"
     "NOCS|NOCSbezDPH|SNPlocha|SNBalkon|SNSklep|SNZahrada|SNCelkem|SNZapPlocha|GRC|GVHS|GVHB|GPC|"
     "GVNajem|GVNaklady|GVZisk|GVC|GKC|GOC|GOCbezDPH|GOCS|GOCSbezDPH|SGPlocha|Base index|"
     "Typ seznamu jednotek|IsPrehledKN|IsPrehledMan|IsPrehledAny|Celkem ZP|Celkem OC|Celkem KC|"
     "Jednotky|Jednotky KN"},
    {&DC_PORCS_KOEF_ITEM, "DC_PORCS_KOEF_ITEM", 0, 5, 5, true, false,
     "Nazev|Hodnota|Od|Do|Id"},
    {&DC_VYNOS_ITEM, "DC_VYNOS_ITEM", 0, 21, 20, true, false,
     "Typ|Typ str|Nazev|Vymera|JCena|Hodnota|Najem|Koef|Vynosy|Naklady|Zisk|DZisk|JPC|PC|Urok|Take|"
     "IsHeader|HeaderDesc|Objekt|Parcelni cislo|Podlazi"},
    {&DC_ANALYZA, "DC_ANALYZA", 0, 23, 23, false, false,
     "Vynosy obytne|Vynosy kancelar|Vynosy sklady|Vynosy provoz|Vynosy vyroba|Vynosy ostatni|"
     "Vynosy pozemky|Vynosy obchodni|Vynosy logisticke|Vynosy parkovani|Vynosy ostatni jednotky|"
     "Obvykle najemne obytne|Obvykle najemne kancelar|Obvykle najemne sklady|Obvykle najemne provoz|"
     "Obvykle najemne vyroba|Obvykle najemne ostatni|Obvykle najemne pozemky|Obvykle najemne obchodni|"
     "Obvykle najemne logisticke|Obvykle najemne parkovani|Obvykle najemne ostatni jednotky|"
     "Komentar analyza"},
    {&DC_VYNOSOVA_TRH, "DC_VYNOSOVA_TRH", 0, 105, 100, true, false,
     "Druh|Popis|Vynosy|Zisky|Prijmy celkem|Procento pronajmuti|Ztrata najemneho|Vynos navic|"
     "Vynosy celkem|Cena pozemku|Podil pozemku|Podil stavby|Reprodukci cena|Popis nakladu|"
     "Is udrzba manual|Udrzba P|Udrzba D|Udrzba H|Provoz P|Provoz D|Provoz H|Pojisteni P|Pojisteni D|"
     "Pojisteni H|Ostatni P|Ostatni D|Ostatni H|Dan P|Dan D|Dan H|Dan pozemek H|Naklady stavba|"
     "Naklady pozemek|Naklady celkem|Zisk|Zisk pozemek|Zisk stavba|Doba uroceni|Urok|Urok pozemek|"
     "IsProgres|Progres|IsInflace|Inflace|Zbytek|Uvedeni do stavu H|Doba pronajmuti|"
     "Ekonomicka zivotnost|Rok vystavby|ZCena|Cena|IsZbyvajiciEkonZivotnostERSTE|"
     "IsEkonomickaZivotnost|Stanovit miru|Bezrizikova vynos mira|Trzni rizika|Trzni rizika txt|"
     "Trzni rizika KR|Lokalni trzni|Lokalni trzni txt|Lokalni trzni KR|Specificka rizika|"
     "Specificka rizika txt|Specificka rizika KR|Tech charakteristika|Tech charakteristika txt|"
     "Tech charakteristika KR|Zvlastni prirazka|Zvlastni prirazka txt|Zvlastni prirazka KR|"
     "Celkova prirazka|MK kategorie nemovitosti code|MK rating lokality code|MK riziko zeme code|"
     "MK kategorie nemovitosti|MK rating lokality|MK riziko zeme|MK riziko volatility|MK stav budovy|"
     "MK energeticka narocnost|MK fyzicka rizika|MK individualni|MK kategorie nemovitosti pozn|"
     "MK rating lokality pozn|MK riziko volatility pozn|MK riziko zeme pozn|MK stav budovy pozn|"
     "MK energeticka narocnost pozn|MK fyzicka rizika pozn|MK individualni pozn|Mira kapitalizace|"
     "IsFuture|Prehled jednotek|Koef byty velikost|Koef nebyty velikost|CNB|CNN|CNG|CZB|CZN|CZG|CVB|"
     "CVN|CVG|Granularity"},
    {&DC_VYNOSOVA_TRH_V, "DC_VYNOSOVA_TRH_V", 0, 43, 0, false, false,
     "IsUDS|IsDobaPronajmuti|Urocitel|Hruba VH|PP|Plocha staveb|Plocha pozemku|RC|CC|Prumer JC|"
     "IsAutoUdrzba|Udrzba sazba|Provoz sazba|Pojisteni sazba|Dan sazba|Ostatni sazba|Varianta|"
     "IsKonstatniZiskRez|IsKonstatniZiskKom|IsPromenlivyZisk|IsProdejNaKonci|IsZasobitel|"
     "IsDelenaMiraKapitalizace|GranularityParts|GranularityObjects|GranularityFloors|GranularityRooms|"
     "Pomer|W|PRN|PHR|PPN|Zasobitel|FHP|PHP|VHNEM|VHCEL|VHPOZ|VHREZ|PPNEM|PPPOZ|PPPOS|CVPOZ"},
};

// Where the class stands in the class registry; -1 when it is not registered.
int RegistryPosition(const TKXDataClass* dataClass) {
  // Compares addresses, not names, so another class registered under the same name would not be
  // taken for this one.
  for (std::uint32_t i = 0; i < TKXDataClass::GetRegisteredCount(); ++i)
    if (TKXDataClass::GetRegisteredClass(i) == dataClass) return int(i);
  // Lies below each valid position, so a comparison by order alone can accept a missing class as
  // the earlier one; callers have to check for it where that matters.
  return -1;
}

using UnitYieldLayoutTest = UnitYieldRecordsTest;

// Compares whole layouts, so an item that is added, removed, renamed or moved fails here until the
// table is changed with it.
TEST_F(UnitYieldLayoutTest, EveryClassIsRegisteredWithItsVersionItemsAndRoutines) {
  ExpectDataClassLayouts(kUnitYieldLayouts);
}

// A class that lists others is registered after them: the unit item comes before the overview, and
// the buildings of the cost method, which the overview lists as "Jednotky", come before it too.
TEST_F(UnitYieldLayoutTest, ClassesAreRegisteredInTheirOrderAfterTheBuildingsTheOverviewLists) {
  std::vector<int> positions;
  // Positions are collected in table order, so index i in the vector and in the table means the
  // same class.
  for (const DataClassLayout& layout : kUnitYieldLayouts) positions.push_back(RegistryPosition(layout.dataClass));
  // The comparison is strict, and only neighbours are compared, which is enough to order the whole
  // row. Other classes may stand between them. A later class that is not registered has position
  // -1 and fails against the one before it.
  for (std::size_t i = 1; i < positions.size(); ++i) EXPECT_LT(positions[i - 1], positions[i]) << kUnitYieldLayouts[i].name;
  // Needed before the next check, because -1 for an unregistered building class would count as
  // standing before the overview.
  EXPECT_GE(RegistryPosition(&DC_VECNA_THU), 0);
  EXPECT_LT(RegistryPosition(&DC_VECNA_THU), RegistryPosition(&DC_PREHLED_JEDNOTEK));
}

// Googletest runs SetUpTestSuite once for each suite that uses the fixture, so the same classes
// are registered repeatedly when several suites share a program. A second call must therefore
// leave both the registry and the classes as they were.
TEST_F(UnitYieldLayoutTest, RegisteringAgainChangesNothing) {
  // Taken after the fixture has already registered everything, so each call below is a repetition.
  const std::uint32_t registered = TKXDataClass::GetRegisteredCount();
  // The two groups are registered again on their own, then through the function the fixture calls.
  RegisterUnitOverviewClasses();
  RegisterYieldDataClasses();
  RegisterUnitComparisonYieldRecords();
  EXPECT_EQ(TKXDataClass::GetRegisteredCount(), registered);
  // An unchanged number of classes does not show whether a class took its items twice, so the item
  // counts of the two largest classes are checked as well, with the numbers from the layout table.
  EXPECT_EQ(DC_PREHLED_JEDNOTEK.GetCount(), 76u);
  EXPECT_EQ(DC_VYNOSOVA_TRH.GetCount(), 105u);
}

// The two type classes have the same eleven items. Each row carries data of its class, such as the
// offset, so each class needs a table of its own, although the values in both must agree.
TEST_F(UnitYieldLayoutTest, BothKindsOfUnitTypeHaveTheirOwnRows) {
  // One count serves for both classes, because the layout table requires 11 items of each.
  for (std::uint32_t i = 0; i < DC_PREHLED_JEDNOTEK_TYP.GetCount(); ++i) {
    const DataItem* flat = DC_PREHLED_JEDNOTEK_TYP.GetItem(i);
    const DataItem* nonResidential = DC_PREHLED_JEDNOTEK_TYP_N.GetItem(i);
    // Compares the addresses of the rows: equal addresses would mean that both classes use one
    // table.
    EXPECT_NE(flat, nonResidential);
    // The same items in the same order and of the same types must end up at the same offsets; the
    // item's name is added to a failure message.
    EXPECT_EQ(flat->offset, nonResidential->offset) << flat->name;
  }
}

// A selection of items, each with its class, name, type, class of the list elements and whether it
// is stored. Only lists name an element class here. Names do not fix a type across classes:
// "Podlazi" is a signed byte in a unit but a string in an income item. The garage types use the
// class of the flat types, while the non-residential types have their own. The rows ending in
// false cover all five run-time items of DC_VYNOSOVA_TRH, which explains its 105 items against 100
// stored.
const ItemShape kUnitYieldShapes[] = {
    {&DC_PREHLED_JEDNOTEK_ITEM, "Podlazi", dtInt8, nullptr, true},
    {&DC_PREHLED_JEDNOTEK_ITEM, "Typ prostoru", dtWord, nullptr, true},
    {&DC_PREHLED_JEDNOTEK_ITEM, "Typ prostoru txt", dtString, nullptr, false},
    {&DC_PREHLED_JEDNOTEK_ITEM, "Idx jednotka", dtDword, nullptr, true},
    {&DC_PREHLED_JEDNOTEK_ITEM, "Ref jednotka", dtDword, nullptr, true},
    {&DC_PREHLED_JEDNOTEK_ITEM, "Orientace", dtWord, nullptr, true},
    {&DC_PREHLED_JEDNOTEK_ITEM, "TxtOrientace", dtString, nullptr, true},
    {&DC_PREHLED_JEDNOTEK_ITEM, "Present", dtBool, nullptr, true},
    {&DC_PREHLED_JEDNOTEK_ITEM, "GPodlazi", dtInt8, nullptr, true},
    {&DC_PREHLED_JEDNOTEK_ITEM, "COCDPH", dtDouble, nullptr, true},
    {&DC_PORCS_SROV_ITEM, "Dispozice", dtString, nullptr, true},
    {&DC_PORCS_SROV_ITEM, "K7", dtDouble, nullptr, true},
    {&DC_PREHLED_JEDNOTEK_TYP, "Id", dtWord, nullptr, true},
    {&DC_PREHLED_JEDNOTEK_TYP, "Jednotky", dtList, &DC_PORCS_SROV_ITEM, true},
    {&DC_PREHLED_JEDNOTEK_TYP_N, "Jednotky", dtList, &DC_PORCS_SROV_ITEM, true},
    {&DC_PREHLED_JEDNOTEK_TYP_N, "DPH", dtDouble, nullptr, true},
    {&DC_PREHLED_JEDNOTEK, "Byty", dtList, &DC_PREHLED_JEDNOTEK_ITEM, true},
    {&DC_PREHLED_JEDNOTEK, "Nebyty", dtList, &DC_PREHLED_JEDNOTEK_ITEM, true},
    {&DC_PREHLED_JEDNOTEK, "Garaze", dtList, &DC_PREHLED_JEDNOTEK_ITEM, true},
    {&DC_PREHLED_JEDNOTEK, "Typy bytu", dtList, &DC_PREHLED_JEDNOTEK_TYP, true},
    {&DC_PREHLED_JEDNOTEK, "Typy nebytu", dtList, &DC_PREHLED_JEDNOTEK_TYP_N, true},
    {&DC_PREHLED_JEDNOTEK, "Typy garazi", dtList, &DC_PREHLED_JEDNOTEK_TYP, true},
    {&DC_PREHLED_JEDNOTEK, "Ve vice objektech", dtBool, nullptr, true},
    {&DC_PREHLED_JEDNOTEK, "Base index", dtDword, nullptr, true},
    {&DC_PREHLED_JEDNOTEK, "IsPrehledAny", dtBool, nullptr, false},
    {&DC_PREHLED_JEDNOTEK, "Jednotky", dtList, &DC_VECNA_THU, true},
    {&DC_PREHLED_JEDNOTEK, "Jednotky KN", dtList, &DC_VECNA_THU, true},
    {&DC_PORCS_KOEF_ITEM, "Od", dtInt32, nullptr, true},
    {&DC_PORCS_KOEF_ITEM, "Id", dtWord, nullptr, true},
    {&DC_VYNOS_ITEM, "Typ", dtDword, nullptr, true},
    {&DC_VYNOS_ITEM, "Vynosy", dtExpression, nullptr, true},
    {&DC_VYNOS_ITEM, "Take", dtBool, nullptr, true},
    {&DC_VYNOS_ITEM, "HeaderDesc", dtString, nullptr, false},
    {&DC_VYNOS_ITEM, "Podlazi", dtString, nullptr, true},
    {&DC_ANALYZA, "Vynosy ostatni jednotky", dtList, &DC_VYNOS_ITEM, true},
    {&DC_ANALYZA, "Obvykle najemne pozemky", dtDouble, nullptr, true},
    {&DC_ANALYZA, "Komentar analyza", dtRichText, nullptr, true},
    {&DC_VYNOSOVA_TRH, "Druh", dtByte, nullptr, true},
    {&DC_VYNOSOVA_TRH, "Popis", dtRichText, nullptr, true},
    {&DC_VYNOSOVA_TRH, "Zisky", dtList, &DC_VYNOS_ITEM, true},
    {&DC_VYNOSOVA_TRH, "Dan D", dtByte, nullptr, true},
    {&DC_VYNOSOVA_TRH, "Doba uroceni", dtWord, nullptr, true},
    {&DC_VYNOSOVA_TRH, "IsProgres", dtBool, nullptr, false},
    {&DC_VYNOSOVA_TRH, "IsInflace", dtBool, nullptr, false},
    {&DC_VYNOSOVA_TRH, "IsZbyvajiciEkonZivotnostERSTE", dtBool, nullptr, false},
    {&DC_VYNOSOVA_TRH, "IsEkonomickaZivotnost", dtBool, nullptr, false},
    {&DC_VYNOSOVA_TRH, "Zvlastni prirazka KR", dtByte, nullptr, true},
    {&DC_VYNOSOVA_TRH, "MK riziko zeme code", dtDword, nullptr, true},
    {&DC_VYNOSOVA_TRH, "MK individualni pozn", dtString, nullptr, true},
    {&DC_VYNOSOVA_TRH, "Prehled jednotek", dtDataLink, nullptr, false},
    {&DC_VYNOSOVA_TRH, "Koef byty velikost", dtList, &DC_PORCS_KOEF_ITEM, true},
    {&DC_VYNOSOVA_TRH, "Koef nebyty velikost", dtList, &DC_PORCS_KOEF_ITEM, true},
    {&DC_VYNOSOVA_TRH, "Granularity", dtDword, nullptr, true},
    {&DC_VYNOSOVA_TRH_V, "Varianta", dtString, nullptr, false},
    {&DC_VYNOSOVA_TRH_V, "GranularityRooms", dtBool, nullptr, false},
    {&DC_VYNOSOVA_TRH_V, "CVPOZ", dtDouble, nullptr, false},
};

// Complements the layout test, which compares names and counts but would not notice an item whose
// type changed under the same name.
TEST_F(UnitYieldLayoutTest, ItemsHaveTheirTypesSubClassesAndStoredFlags) { ExpectItemShapes(kUnitYieldShapes); }

// A null description means that the item must have none, so the last two rows check for an absent
// text, not an empty one. The texts use the _cp literal because they contain accented letters.
const ItemDescription kUnitDescriptions[] = {
    {&DC_PREHLED_JEDNOTEK_ITEM, "KupniCena", "Kupní cena"_cp},
    {&DC_PREHLED_JEDNOTEK_ITEM, "VZ", "Vhodná/nevhodná zástava"_cp},
    {&DC_PREHLED_JEDNOTEK_ITEM, "OCS", "Obvyklá cena současná"_cp},
    {&DC_PREHLED_JEDNOTEK_ITEM, "OCB", "Obvyklá cena budoucí"_cp},
    {&DC_PREHLED_JEDNOTEK_ITEM, "OCSDPH", "Obvyklá cena současná bez DPH"_cp},
    {&DC_PREHLED_JEDNOTEK_ITEM, "OCBDPH", "Obvyklá cena budoucí bez DPH"_cp},
    {&DC_PREHLED_JEDNOTEK_ITEM, "CV", nullptr},
    {&DC_PREHLED_JEDNOTEK_ITEM, "GarazBytu", nullptr},
};

// Only the unit class appears in the table, so descriptions in the other classes are not compared.
TEST_F(UnitYieldLayoutTest, UnitItemsCarryTheirDescriptions) { ExpectItemDescriptions(kUnitDescriptions); }

}  // namespace
