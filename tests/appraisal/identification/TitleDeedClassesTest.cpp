/*
 * Pins down the data classes that hold title deeds: their registration, versions, item order,
 * converters and item types. One table lists each class as a whole and is walked by the first
 * three tests; a second table picks single items and checks their type, sub-class and stored flag.
 * The tests read the global class objects and the registry as they find them, so registration must
 * have run before any of them starts. A change to a class must be matched in the first table, and
 * in the second one when it touches an item listed there.
 */
#include "appraisal/identification/records/TitleDeedClasses.h"

#include "core/data/KXDataClass.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// One row per class. The count covers all items and stored only those with the stored flag, so the
// two differ where a class also has items that are not stored: DC_LV_VLASTNIK has 41 items, 31 of
// them stored, which leaves 10. When an item is added, count and items change together, and stored
// too if the item is stored. Names with Czech accented letters need the _cp suffix; on a literal
// split over several lines, the suffix on the last piece applies to the whole string.
struct ClassLayout {
  TKXDataClass* dataClass;
  const char* name;
  std::uint16_t version;
  std::uint32_t count;
  std::uint32_t stored;
  const char* items;  // the item names in order, each followed by "|" but the last
};

// In registration order.
const ClassLayout kLayouts[] = {
    {&DC_LV_CAST_STAVBY, "DC_LV_CAST_STAVBY", 0, 1, 1,
         "Název"_cp},
    {&DC_KN_REF, "DC_KN_REF", 0, 1, 1,
         "Id"},
    {&DC_LV_BONITA, "DC_LV_BONITA", 0, 2, 2,
         "BPEJ|Vymera"},
    {&DC_LV_UCEL_PRAVA, "DC_LV_UCEL_PRAVA", 0, 2, 2,
         "Kod|Nazev"},
    {&DC_LV_PS_POZEMEK, "DC_LV_PS_POZEMEK", 0, 19, 19,
         "Index|Idx|IdxLV|Id|IdLV|PCKmen|PCPoddeleni|PCDil|ParcelniCislo|ParcelaIdx|Podil 1|"
         "Podil 2|LV|Konec platnosti|Ucely prava stavby|Ucel prava stavby|IsValidated|"
         "CislovaniCode|Cislovani"},
    {&DC_LV_POZEMEK_TYPE, "DC_LV_POZEMEK_TYPE", 0, 11, 11,
         "Index|Id|IdLV|LV|KU txt|PCKmen|PCPoddeleni|PCDil|ParcelniCislo|KU puvodni|CislovaniCode"},
    {&DC_LV_STAVBA_TYPE, "DC_LV_STAVBA_TYPE", 0, 18, 18,
         "Index|Id|IdLV|LV|KU txt|CastObce|CastObceCode|TypStavby|TypStavbyCode|TypStavbyCodeEx|"
         "ZpusobVyuzitiCode|ZpusobVyuzitiCodeEx|ZpusobVyuziti|CP|CPAll|CastiBudovy|DocasnaStavba|"
         "NaPozemcich"},
    {&DC_LV_JEDNOTKA_TYPE, "DC_LV_JEDNOTKA_TYPE", 0, 9, 9,
         "Index|Id|IdLV|LV|KU txt|CastObce|CastObceCode|CisloStavby|CisloJednotky"},
    {&DC_LV_POZEMEK_TYPE_EX, "DC_LV_POZEMEK_TYPE_EX", 0, 18, 18,
         "Index|Id|IdLV|LV|KU txt|PCKmen|PCPoddeleni|PCDil|ParcelniCislo|KU puvodni|CislovaniCode|"
         "Vymera|DruhPozemkuCode|DruhPozemku|ZpusobVyuzitiCode|ZpusobVyuziti|StavbaJeSoucasti|"
         "StavbySoucasti"},
    {&DC_LV_PRAVO_STAVBY_TYPE, "DC_LV_PRAVO_STAVBY_TYPE", 0, 7, 7,
         "Index|Id|IdLV|LV|KU txt|Konec platnosti|Pozemky"},
    {&DC_LV_STAVBA, "DC_LV_STAVBA", 0, 79, 43,
         "Index|Idx|IdxLV|IdxParcela|IdxPravoStavby|Id|Obec|CastObce|CastObceCode|TypStavby|"
         "TypStavbyCode|TypStavbyCodeEx|ZpusobVyuzitiCode|ZpusobVyuzitiCodeEx|ZpusobVyuziti|"
         "ZpusobOchrany|CP|CPAll|CPTxt|JeSoucasti|JeSoucastiPS|JeSoucastiCode|JeSoucastiAnoNe|"
         "JeSoucastiTxt|DocasnaStavba|IsUsed|IsManual|IsValidated|CastiBudovy|NaPozemcich|IdLV|"
         "IdParcela|IdPravoStavby|PomocnaIdent|IsPomocnaIdent|LV|Podil 1|Podil 2|FCAddItem|"
         "FCDelItem|FCPtrItem|PozemekPopis|HlavniNemovitost|SummaSPodil|SummaSPodilP|NaPozemkuPC|"
         "Na pozemku txt|TypRadBudovy|TypStavu|RokKolaudace|TechnickyStav|Opotrebeni|"
         "Rozestavenost|PodlaziPP|PodlaziNP|PocetBytJed|PocetNebytJed|PocetSekci|Zavady|"
         "Konstrukce|PopisKonstrukce|Vytapeni|Poznamka|TypBudovy|PopisTypJed|RokDilciRekon|"
         "RokCelkRekon|DilciRekonstrukce|Pozemky|JednCena|ObestProstor|ZastPlocha1NP|PlochaObyt|"
         "PlochaNebyt|PodilByt|PodilNebyt|UzitnaPlocha|PocetGarazi|CenaGarazi"},
    {&DC_LV_POZEMEK, "DC_LV_POZEMEK", 0, 67, 65,
         "Index|Idx|IdxLV|Id|PCKmen|PCPoddeleni|PCDil|IsUsed|IsManual|IsValidated|Vymera|"
         "CislovaniCode|Cislovani|TypParcelyCode|TypParcely|PuvodParcelyCode|PuvodParcely|"
         "DruhPozemkuCode|DruhPozemku|ZpusobVyuzitiCode|ZpusobVyuziti|UrceniVymeryCode|"
         "UrceniVymery|StavbaJeSoucasti|StavbySoucasti|ZpusobOchrany|Bonity|PomocnaIdent|"
         "IsPomocnaIdent|Obec|Původ|IdLV|IdStavba|IdPravoStavby|Stavba|StavbaIdx|PravoStavbyIdx|"
         "ParcelniCislo|TypAPuvodParcely|LV|Podil 1|Podil 2|FCAddItem|FCDelItem|FCPtrItem|"
         "StavbaPopis|HlavniNemovitost|IsNotGP|CisloGP|DatumGP|Puvodni pozemky|KindOfPart|BPEJ|JC|"
         "JCHRRE|Oblast|Druh|Druh_str|Bonita|Stari|Uprava|LV txt|CenaC|HRRE|Kod KU|CenaS|CenaB"_cp},
    {&DC_LV_JEDNOTKA, "DC_LV_JEDNOTKA", 1, 51, 50,
         "Index|Idx|IdxLV|Id|Obec|KU txt|CastObce|CastObceCode|TypStavby|TypStavbyCode|"
         "TypJednotky|TypJednotkyCode|ZpusobVyuzitiCode|ZpusobVyuziti|ZpusobOchrany|CP|CPAll|"
         "CisloStavby|CisloJednotky|TypPodiluCode|SPodil 1|SPodil 2|SPodil P1|SPodil P2|"
         "SPodil dtto|Podil|Budovy|Prava stavby|Pozemky|IsUsed|IsManual|IsValidated|PomocnaIdent|"
         "IsPomocnaIdent|CastiBudovy|IdLV|IdParcela|IdStavba|Stavba|StavbaIdx|LV|Podil 1|Podil 2|"
         "FCAddItem|FCDelItem|FCPtrItem|StavbaPopis|PozemekPopis|HlavniNemovitost|"
         "IsNerozdelenaStavba|Ostatni pozemky"},
    {&DC_LV_PRAVO_STAVBY, "DC_LV_PRAVO_STAVBY", 0, 33, 32,
         "Index|Idx|IdxLV|Id|PozemekId|PozemekIdx|Konec platnosti|Ucely prava stavby|"
         "Ucel prava stavby|Stavba|StavbaId|StavbaIdx|StavbaJeSoucasti|StavbySoucasti|PCKmen|"
         "PCPoddeleni|Pozemky|K pozemkům|ZpusobOchrany|IsUsed|IsManual|IsValidated|PomocnaIdent|"
         "IsPomocnaIdent|IdLV|IdParcela|LV|Podil 1|Podil 2|FCAddItem|FCDelItem|FCPtrItem|"
         "HlavniNemovitost"_cp},
    {&DC_LV_NEREGISTROVANA_NEMOVITOST, "DC_LV_NEREGISTROVANA_NEMOVITOST", 0, 17, 16,
         "Index|Idx|IdxLV|IsUsed|IsManual|IsValidated|PomocnaIdent|IsPomocnaIdent|Popis|"
         "TypNemovitosti|LV|Podil 1|Podil 2|FCAddItem|FCDelItem|FCPtrItem|HlavniNemovitost"},
    {&DC_LV_VLASTNIK, "DC_LV_VLASTNIK", 2, 41, 31,
         "Index|Idx|SJMIdx1|SJMIdx2|Id|Id Vlastnik 1|Id Vlastnik 2|IdSJM|TypVlastnictvi|"
         "TypVlastnictviCode|TypVlastnictviCodeEx|TypVztahu|TypVztahuCode|Nazev|NazevSJM|Adresa|"
         "Adresa 1|Adresa 2|Vlastnik|Vlastnik 2|Podil 1|Podil 2|Podil|AutoSJM|IsUsed|IsManual|"
         "IsValidated|Stavba|Pozemek|Jednotka|Pravo stavby|FO|PO|SJM|PS|PPS|BPS|JPS|PSPS|"
         "Vlastnik txt|Vlastnik2 txt"},
    {&DC_LV_OPRAVNENY, "DC_LV_OPRAVNENY", 0, 5, 5,
         "Osoby|Pozemky|Stavby|Jednotky|PravaStavby"},
    {&DC_LV_LISTINA, "DC_LV_LISTINA", 0, 12, 12,
         "Id|IdRizeni|Nazev|PorCisZhot|Popis|SmlouvaZeDne|PravniMoc|Podani|Vykonavatelnost|"
         "PodaniZeDne|Zplatneni|PraResNazev"},
    {&DC_LV_JINA_PRAVA, "DC_LV_JINA_PRAVA", 0, 12, 12,
         "Index|Id|NadrizenePravoId|TypPravnihoVztahu|PopisPravnihoVztahu|PoradiKDatu|"
         "TextPrednostnihoPoradi|OpravnenyProOsobu|OpravnenyProNemovitost|PovinnyKOsobe|"
         "PovinnyKNemovitosti|Listiny"},
    {&DC_LV_RIZENI, "DC_LV_RIZENI", 0, 6, 6,
         "DatumPodani|IdRizeni|Pozemky|Stavby|Jednotky|PravaStavby"},
    {&DC_LV_UPOZORNENI, "DC_LV_UPOZORNENI", 0, 4, 4,
         "Index|Nazev|SeznamRizeni|Listiny"},
    {&DC_LV_NABYVACI_TITUL, "DC_LV_NABYVACI_TITUL", 0, 7, 7,
         "Index|PolVZ|RizeniE|Listina|IdRizeni|Opravneni|Listiny"},
    {&DC_LV, "DC_LV", 1, 60, 60,
         "Id|Idx|IdKN|Nazev|Stat|Kraj|Okres|Obec|Cast obce|Statut obce|KU|LV|KU code|Obec code|"
         "Okres code|Kraj code|Adresa code|Kod pracoviste|Pocet obyvatel|Demograficky vyvoj|"
         "Demograficky vyvoj txt|Kraj TXT|Okres TXT|Obec TXT|KU TXT|Ulice|UliceNonExist|"
         "Cislo orientacni|PSC|Vyhotoveni|Ciselne rady|Koeficient K5|Index K5|LVStavba|LVPozemek|"
         "IdLVStavba|IdLVPozemek|LVIdxStavba|LVIdxPozemek|SPodilS 1|SPodilS 2|SPodilP 1|SPodilP 2|"
         "DttoLV|DttoPodil|IsValidated|Vlastnici|Stavby|Pozemky|Jednotky|Prava stavby|"
         "IsNeregistrovane|Neregistrovane|Sekce B1|Sekce C|Sekce D|Sekce D1|Sekce E|IsUsedLV|"
         "IsFromXML"},
    {&DC_LV_VAZBA, "DC_LV_VAZBA", 1, 2, 2,
         "IdxStavba|IdxParcela"},
    {&DC_LISTY_VLASTNICTVI, "DC_LISTY_VLASTNICTVI", 1, 43, 43,
         "Id|Identifikace mode|LV mode|LV mode FOM|LV form type|Last LV ID|Last LV Index|Nazev|"
         "Stat|Kraj|Okres|Obec|Cast obce|Statut obce|KU|KU code|Obec code|Okres code|Kraj code|"
         "Adresa code|GPS lat|GPS lon|Pocet obyvatel|Demograficky vyvoj|Demograficky vyvoj txt|"
         "Kraj TXT|Okres TXT|Obec TXT|KU TXT|Ulice|UliceNonExist|Cislo orientacni|PSC|"
         "Listy vlastnictvi|Listy vlastnictvi BS|Vazby|IsValidated|IsNeregistrovane|"
         "Neregistrovane|IsNeregistrovane BS|Neregistrovane BS|IsZmenyVKN|IsBudouciIdentifikace"},
};

// Nothing is registered here, so the test also shows that the classes were registered beforehand.
// A failed expectation does not stop the loop, and the trace names the class it belongs to.
TEST(TitleDeedClassesTest, EveryClassIsRegisteredUnderItsNameWithItsVersion) {
  for (const ClassLayout& layout : kLayouts) {
    SCOPED_TRACE(layout.name);
    // Compares addresses: the registry must hand back the global object itself, not another class
    // of the same name.
    EXPECT_EQ(TKXDataClass::FindDataClass(layout.name), layout.dataClass);
    EXPECT_STREQ(layout.dataClass->GetName(), layout.name);
    EXPECT_EQ(layout.dataClass->GetVersion(), layout.version);
  }
}

// Order matters as well as presence: two swapped items leave both counts right and fail only on
// the joined names. The count is compared on its own too, so a missing or extra item shows at once
// as a number, without reading through a list of up to 79 names.
TEST(TitleDeedClassesTest, EveryClassHoldsItsItemsInOrder) {
  for (const ClassLayout& layout : kLayouts) {
    SCOPED_TRACE(layout.name);
    EXPECT_EQ(layout.dataClass->GetCount(), layout.count);
    // Only a total, which cannot tell which items are stored. If one item lost the flag and
    // another gained it, the number would stay the same; the rows of kShapes catch that for the
    // items they list.
    EXPECT_EQ(StoredCount(*layout.dataClass), layout.stored);
    EXPECT_EQ(ItemNames(*layout.dataClass), layout.items);
  }
}

// Checks both directions: the two named classes must have a converter, and every other class in
// the table must have none. A version above 0 does not imply a converter: DC_LV, DC_LV_VAZBA and
// DC_LISTY_VLASTNICTVI are at version 1 without one. Giving another class a converter means
// extending the condition below.
TEST(TitleDeedClassesTest, OnlyTheConvertedClassesHaveAConverter) {
  for (const ClassLayout& layout : kLayouts) {
    SCOPED_TRACE(layout.name);
    const bool converted = layout.dataClass == &DC_LV_JEDNOTKA || layout.dataClass == &DC_LV_VLASTNIK;
    EXPECT_EQ(layout.dataClass->GetConvertFunction() != nullptr, converted);
  }
}

// Both registration functions must be repeatable. The count is compared with its value just before
// the calls, not with a fixed number, because the registry also holds classes that are not in
// kLayouts, such as DC_ADRESA.
TEST(TitleDeedClassesTest, RegisteringAgainChangesNothing) {
  const std::uint32_t registered = TKXDataClass::GetRegisteredCount();
  RegisterIdentificationClasses();
  RegisterLvDataClasses();
  EXPECT_EQ(TKXDataClass::GetRegisteredCount(), registered);
  // The registry count alone would miss a second run that appended the items again to the same
  // class object; DC_LV would then have 120 items instead of 60.
  EXPECT_EQ(DC_LV.GetCount(), 60u);
}

// Each row gives the class, the item, its type, its sub-class and whether it is stored. Only lists
// and data objects name a sub-class; the other types have nullptr. This is a selection, not a full
// list, but each class of kLayouts has at least one row. Width is part of what is fixed: "Podil 2"
// of an owner is a dtQword, and ShareSumsTest stores 2^41 in it, which 32 bits could not hold,
// while "SPodilS 1" of a deed is a dtDword. In each row with a sub-class, that class stands
// earlier in kLayouts than the class using it.
const ItemShape kShapes[] = {
    {&DC_LISTY_VLASTNICTVI, "Identifikace mode", dtByte, nullptr, true},
    {&DC_LISTY_VLASTNICTVI, "GPS lat", dtDouble, nullptr, true},
    {&DC_LISTY_VLASTNICTVI, "Listy vlastnictvi BS", dtList, &DC_LV, true},
    {&DC_LISTY_VLASTNICTVI, "Vazby", dtList, &DC_LV_VAZBA, true},
    {&DC_LISTY_VLASTNICTVI, "Neregistrovane BS", dtList, &DC_LV_NEREGISTROVANA_NEMOVITOST, true},
    {&DC_LV, "Koeficient K5", dtDouble, nullptr, true},
    {&DC_LV, "SPodilS 1", dtDword, nullptr, true},
    {&DC_LV, "Sekce D1", dtList, &DC_LV_UPOZORNENI, true},
    {&DC_LV, "Sekce E", dtList, &DC_LV_NABYVACI_TITUL, true},
    {&DC_LV_VLASTNIK, "Podil 2", dtQword, nullptr, true},
    {&DC_LV_VLASTNIK, "Pravo stavby", dtDataObject, &DC_LV_PRAVO_STAVBY, true},
    {&DC_LV_VLASTNIK, "PSPS", dtBool, nullptr, false},
    {&DC_LV_VLASTNIK, "Vlastnik2 txt", dtString, nullptr, false},
    {&DC_LV_STAVBA, "FCPtrItem", dtPointer, nullptr, false},
    {&DC_LV_STAVBA, "SummaSPodil", dtDouble, nullptr, false},
    {&DC_LV_STAVBA, "TechnickyStav", dtBookCode, nullptr, false},
    {&DC_LV_STAVBA, "PodlaziNP", dtWord, nullptr, false},
    {&DC_LV_STAVBA, "PopisTypJed", dtString, nullptr, true},
    {&DC_LV_STAVBA, "DilciRekonstrukce", dtList, &DC_KN_REF, false},
    {&DC_LV_STAVBA, "CenaGarazi", dtDword, nullptr, false},
    {&DC_LV_POZEMEK, "Původ"_cp, dtDword, nullptr, true},
    {&DC_LV_POZEMEK, "Bonity", dtList, &DC_LV_BONITA, true},
    {&DC_LV_POZEMEK, "Uprava", dtInt16, nullptr, true},
    {&DC_LV_POZEMEK, "Stari", dtWord, nullptr, true},
    {&DC_LV_POZEMEK, "Druh_str", dtString, nullptr, false},
    {&DC_LV_POZEMEK, "CenaB", dtDouble, nullptr, true},
    {&DC_LV_JEDNOTKA, "SPodil P2", dtQword, nullptr, true},
    {&DC_LV_JEDNOTKA, "Prava stavby", dtList, &DC_LV_PRAVO_STAVBY_TYPE, true},
    {&DC_LV_JEDNOTKA, "Ostatni pozemky", dtList, &DC_LV_PS_POZEMEK, true},
    {&DC_LV_PRAVO_STAVBY, "K pozemkům"_cp, dtString, nullptr, true},
    {&DC_LV_PRAVO_STAVBY, "Ucel prava stavby", dtList, &DC_LV_UCEL_PRAVA, true},
    {&DC_LV_NEREGISTROVANA_NEMOVITOST, "TypNemovitosti", dtDword, nullptr, true},
    {&DC_LV_NEREGISTROVANA_NEMOVITOST, "FCPtrItem", dtPointer, nullptr, false},
    {&DC_LV_VAZBA, "IdxParcela", dtDword, nullptr, true},
    {&DC_LV_JINA_PRAVA, "PovinnyKNemovitosti", dtDataObject, &DC_LV_OPRAVNENY, true},
    {&DC_LV_JINA_PRAVA, "Listiny", dtList, &DC_LV_LISTINA, true},
    {&DC_LV_OPRAVNENY, "Osoby", dtList, &DC_LV_VLASTNIK, true},
    {&DC_LV_LISTINA, "PraResNazev", dtString, nullptr, true},
    {&DC_LV_RIZENI, "PravaStavby", dtList, &DC_LV_PRAVO_STAVBY_TYPE, true},
    {&DC_LV_UPOZORNENI, "SeznamRizeni", dtList, &DC_LV_RIZENI, true},
    {&DC_LV_NABYVACI_TITUL, "Listina", dtDataObject, &DC_LV_LISTINA, true},
    {&DC_LV_NABYVACI_TITUL, "Opravneni", dtList, &DC_LV_VLASTNIK, true},
    {&DC_LV_CAST_STAVBY, "Název"_cp, dtString, nullptr, true},
    {&DC_KN_REF, "Id", dtDword, nullptr, true},
    {&DC_LV_BONITA, "BPEJ", dtString, nullptr, true},
    {&DC_LV_UCEL_PRAVA, "Kod", dtDword, nullptr, true},
    {&DC_LV_PS_POZEMEK, "Ucel prava stavby", dtList, &DC_LV_UCEL_PRAVA, true},
    {&DC_LV_PS_POZEMEK, "Podil 1", dtQword, nullptr, true},
    {&DC_LV_POZEMEK_TYPE, "CislovaniCode", dtDword, nullptr, true},
    {&DC_LV_STAVBA_TYPE, "NaPozemcich", dtList, &DC_LV_POZEMEK_TYPE, true},
    {&DC_LV_STAVBA_TYPE, "DocasnaStavba", dtBool, nullptr, true},
    {&DC_LV_JEDNOTKA_TYPE, "CisloJednotky", dtString, nullptr, true},
    {&DC_LV_POZEMEK_TYPE_EX, "StavbySoucasti", dtList, &DC_LV_STAVBA_TYPE, true},
    {&DC_LV_PRAVO_STAVBY_TYPE, "Pozemky", dtList, &DC_LV_POZEMEK_TYPE_EX, true},
};

// The stored flag is checked item by item here, which completes the totals of
// EveryClassHoldsItsItemsInOrder. An item without a row in kShapes has only its name and position
// checked, so a new item with an unusual type or flag deserves a row.
TEST(TitleDeedClassesTest, ItemsHaveTheirTypesSubClassesAndStoredFlags) { ExpectItemShapes(kShapes); }

// The address class is not among the classes of kLayouts, so it is looked up by its registered
// name and the sub-classes are compared with the object found. Both owner items must refer to that
// same object, which is why addresses are compared and not names.
TEST(TitleDeedClassesTest, OwnerPersonsAreRecordsOfTheAddressClass) {
  TKXDataClass* person = TKXDataClass::FindDataClass("DC_ADRESA");
  // Has to stop the test: if the class were not registered, person would be null, and items
  // without a sub-class could then compare equal to it and pass.
  ASSERT_NE(person, nullptr);
  EXPECT_EQ(DC_LV_VLASTNIK.GetItem("Vlastnik")->sub.Class(), person);
  EXPECT_EQ(DC_LV_VLASTNIK.GetItem("Vlastnik 2")->sub.Class(), person);
}

}  // namespace
