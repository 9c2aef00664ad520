/*
 * Describes the XML of the supervision export as static tables of elements, each naming the record
 * field it is filled from. One template yields two trees, external and internal, so names, order
 * and sources are written once and only occurrence, one label and the orderer's address table
 * vary. Tables point to their children through the content pointer, from the root down to the
 * deeds' rows, and each ends with an end record. InitSupervisionXsdTables walks both trees in
 * parallel and throws at the first place where their shape differs.
 */
#include "services/banks/supervision/SupervisionXsdTree.h"

#include "core/data/KXDataClass.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

using XSD::ekComplex;
using XSD::ekDate;
using XSD::ekDecimal;
using XSD::ekInteger;
using XSD::ekList;
using XSD::ekString;
using XSD::occAskOwner;
using XSD::occOptional;
using XSD::occRequired;

// Closes each table. The tables are reached through bare pointers that carry no length, so a table
// without this record would be read past its end. It carries the shared restriction because
// CheckSupervisionTreePair tests that on the end record too.
constexpr XSD::Element SupervisionEnd() {
  return {nullptr, XSD::ekEnd, &XSD::noRestr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr};
}

// Both trees from one description: the internal appraiser's makes every element optional and
// words the location's label of its own.
template <bool Internal>
struct SupervisionTree {
  // Each table entry that has a name gets its occurrence through here, so the internal tree turns
  // occRequired and occAskOwner alike into occOptional, while the external tree keeps what the
  // table says.
  static constexpr std::uint8_t Occurs(std::uint8_t external) { return Internal ? occOptional : external; }

  // A value element; the label is the field and its sections joined by "|".
  static constexpr XSD::Element Value(const char* name, std::uint8_t kind, const char* source, std::uint8_t type,
                                      std::uint8_t occurs, const char* label = nullptr) {
    // The content pointer stays null, so the tree walk does not descend from a value. The label is
    // optional; entries without one leave it null.
    return {name, kind, &XSD::noRestr, source, type, nullptr, nullptr, Occurs(occurs), nullptr, label};
  }
  // A complex or list element; without a source its children read the current record.
  static constexpr XSD::Element Holder(const char* name, std::uint8_t kind, const char* source, std::uint8_t type,
                                       const XSD::Element* content, std::uint8_t occurs,
                                       const char* label = nullptr) {
    // A source with dtDataObject or dtList moves the children to another record: "Adresa" under
    // "Nemovitost" reads from "Nemovitost Adresa". A null source with dtNone only adds a level to
    // the XML, as "Nemovitost" itself does.
    return {name, kind, &XSD::noRestr, source, type, content, nullptr, Occurs(occurs), nullptr, label};
  }

  // Declared without sizes so that a table can point to another one wherever that is defined. Only
  // addresses are stored, so the order of the definitions below does not matter to the links. Each
  // definition has to close with SupervisionEnd().
  static const XSD::Element address[];
  static const XSD::Element ordererAddress[];
  static const XSD::Element site[];
  static const XSD::Element location[];
  static const XSD::Element risk[];
  static const XSD::Element property[];
  static const XSD::Element orderer[];
  static const XSD::Element object[];
  static const XSD::Element prices[];
  static const XSD::Element inspection[];
  static const XSD::Element supervision[];
  static const XSD::Element owner[];
  static const XSD::Element ownerRow[];
  static const XSD::Element building[];
  static const XSD::Element buildingRow[];
  static const XSD::Element unit[];
  static const XSD::Element unitRow[];
  static const XSD::Element parcel[];
  static const XSD::Element parcelRow[];
  static const XSD::Element rightParcel[];
  static const XSD::Element rightParcelRow[];
  static const XSD::Element right[];
  static const XSD::Element rightRow[];
  static const XSD::Element deed[];
  static const XSD::Element deedRow[];
  static const XSD::Element identification[];
  static const XSD::Element document[];
  static const XSD::Element root[];
};

// Shared by the property, both persons of an owner and the internal tree's orderer, so a change
// here reaches all of them. The numbers and the postcode are integer elements fed from string
// fields. The external tree insists on house number, postcode and town, but not on street or
// orientation number.
template <bool I>
const XSD::Element SupervisionTree<I>::address[] = {
    Value("Ulice", ekString, "Adresa Ulice", dtString, occOptional, "Ulice|Adresa ..."),
    Value("CisloPopisne", ekInteger, "Adresa CP", dtString, occRequired, "č. p.|Adresa ..."_cp),
    Value("CisloOrientacni", ekInteger, "Adresa CO", dtString, occOptional, "č. o.|Adresa ..."_cp),
    Value("PSC", ekInteger, "Adresa PSC", dtString, occRequired, "PSČ|Adresa ..."_cp),
    Value("Obec", ekString, "Adresa Obec", dtString, occRequired, "Obec|Adresa ..."),
    SupervisionEnd(),
};

// The orderer's address may be incomplete in the external tree; the internal one makes every
// address optional anyway.
template <bool I>
const XSD::Element SupervisionTree<I>::ordererAddress[] = {
    Value("Ulice", ekString, "Adresa Ulice", dtString, occOptional, "Ulice|Adresa ..."),
    Value("CisloPopisne", ekInteger, "Adresa CP", dtString, occOptional, "č. p.|Adresa ..."_cp),
    Value("CisloOrientacni", ekInteger, "Adresa CO", dtString, occOptional, "č. o.|Adresa ..."_cp),
    Value("PSC", ekInteger, "Adresa PSC", dtString, occOptional, "PSČ|Adresa ..."_cp),
    Value("Obec", ekString, "Adresa Obec", dtString, occOptional, "Obec|Adresa ..."),
    SupervisionEnd(),
};

// Content of the list "napojeniNaSite": each row of the source list holds one network in "Mistopis
// Sit". The element is a plain value, so this list needs no complex wrapper as the deeds' lists
// do.
template <bool I>
const XSD::Element SupervisionTree<I>::site[] = {
    Value("sit", ekInteger, "Mistopis Sit", dtByte, occRequired),
    SupervisionEnd(),
};

// Read straight from the export record, since its holder in the document table has no source. Only
// the networks come from a list of their own. The label of the first element is worded separately
// for the two trees; the other labels are common, and labels are not compared by the tree check.
template <bool I>
const XSD::Element SupervisionTree<I>::location[] = {
    Value("PolohaVObci", ekInteger, "Mistopis Poloha v obci", dtByte, occOptional,
          I ? "Poloha v obci|Budoucí stav|Přístup k nemovitosti|Místopis"_cp
            : "Poloha v obci|Přístup k nemovitosti|Místopis"_cp),
    Value("PolohaVOkoli", ekInteger, "Mistopis Poloha v okoli", dtByte, occRequired,
          "Okolí|Stav posuzované nemovitosti|Místopis"_cp),
    Value("DostupnostPesky", ekInteger, "Mistopis Dostupnost pesky", dtByte, occRequired,
          "Dopravní dostupnost (do 10 minut pěšky)|Budoucí stav|Přístup k nemovitosti|Místopis"_cp),
    Value("DostupnostAutem", ekInteger, "Mistopis Dostupnost autem", dtByte, occRequired,
          "Dopravní dostupnost (do 10 minut autem)|Budoucí stav|Přístup k nemovitosti|Místopis"_cp),
    Holder("napojeniNaSite", ekList, "Mistopis Napojeni na site", dtList, site, occOptional,
           "Přípojky|Současný/Budoucí stav|Přístup k nemovitosti|Místopis"_cp),
    SupervisionEnd(),
};

// Content of the list "Rizika": one number per row, read from the row's "RizikoId". Like the
// networks, the rows are plain values without a complex element around them.
template <bool I>
const XSD::Element SupervisionTree<I>::risk[] = {
    Value("Riziko", ekInteger, "RizikoId", dtWord, occRequired),
    SupervisionEnd(),
};

// The name comes from the export record itself, while the address children read the nested record
// "Nemovitost Adresa". The address is optional as a whole, although its own table marks some parts
// as required in the external tree.
template <bool I>
const XSD::Element SupervisionTree<I>::property[] = {
    Value("Nazev", ekString, "Nemovitost Nazev", dtString, occOptional,
          "Název nemovitosti|Adresa nemovitosti|Titulní strana"_cp),
    Holder("Adresa", ekComplex, "Nemovitost Adresa", dtDataObject, address, occOptional,
           "1. List vlastnictví/1. Stavba|Identifikace nemovitosti"_cp),
    SupervisionEnd(),
};

// A person and a company share these fields, and each of the four is optional, so either kind can
// be written. The address element is required in the external tree, which is why it uses the table
// whose parts may all be left out; the internal tree can take the common table because Occurs
// makes that one optional anyway.
template <bool I>
const XSD::Element SupervisionTree<I>::orderer[] = {
    Value("Titul", ekString, "Objednatel Titul", dtString, occOptional, "Titul|Objednatel|Titulní strana"_cp),
    Value("Jmeno", ekString, "Objednatel Jmeno", dtString, occOptional, "Jméno|Objednatel|Titulní strana"_cp),
    Value("Prijmeni", ekString, "Objednatel Prijmeni", dtString, occOptional,
          "Příjmení|Objednatel|Titulní strana"_cp),
    Value("Spolecnost", ekString, "Objednatel Spolecnost", dtString, occOptional,
          "Společnost|Objednatel|Titulní strana"_cp),
    Holder("Adresa", ekComplex, "Objednatel Adresa", dtDataObject, I ? address : ordererAddress, occRequired,
           "Objednatel|Titulní strana"_cp),
    SupervisionEnd(),
};

// Each figure is optional in both trees, so a building with only some of them filled can still be
// described. Areas, volume and percentages are decimals from doubles, age and life are integers
// from words, and the description is rich text written into a string element.
template <bool I>
const XSD::Element SupervisionTree<I>::object[] = {
    Value("ObestavenyProstor", ekDecimal, "Objekt Obestaveny prostor", dtDouble, occOptional,
          "Obestavěný prostor|Obestavěný prostor|Zatřídění|Věcná hodnota"_cp),
    Value("UzitnaPlocha", ekDecimal, "Objekt Uzitna plocha", dtDouble, occOptional,
          "Zastavěná plocha|Obestavěný prostor|Zatřídění|Věcná hodnota"_cp),
    Value("ZastavenaPlocha", ekDecimal, "Objekt Zastavena plocha", dtDouble, occOptional,
          "Zastavěná pl0cha|Obestavěný prostor|Zatřídění|Věcná hodnota"_cp),
    Value("PlochaPozemku", ekDecimal, "Objekt Plocha pozemku", dtDouble, occOptional),
    Value("Stari", ekInteger, "Objekt Stari", dtWord, occOptional, "Stáří|Opotřebení|Zatřídění|Věcná hodnota"_cp),
    Value("Zivotnost", ekInteger, "Objekt Zivotnost", dtWord, occOptional,
          "Celková životnost|Opotřebení|Zatřídění|Věcná hodnota"_cp),
    Value("Opotrebeni", ekDecimal, "Objekt Opotrebeni", dtDouble, occOptional,
          "Odhadnuté opotřebení|Opotřebení|Zatřídění|Věcná hodnota"_cp),
    Value("Rozestavenost", ekDecimal, "Objekt Rozestavenost", dtDouble, occOptional,
          "Celková rozestavěnost|Vybavení|Věcná hodnota"_cp),
    Value("Popis", ekString, "Objekt Popis", dtRichText, occOptional, "Popis|Věcná hodnota"_cp),
    SupervisionEnd(),
};

// The usual price of the present state is the one price the external tree requires; the future,
// minimal, cost, comparison and yield prices may be missing. The two comments at the end come from
// rich text fields but are string elements like any other text.
template <bool I>
const XSD::Element SupervisionTree<I>::prices[] = {
    Value("ObvyklaCenaStavajici", ekDecimal, "Ceny Obvykla SS", dtDouble, occRequired,
          "Současný stav/Obvyklá cena|Komentář ke stanovení ceny obvyklé posuzovaných nemovitostí|Rekapitulace"_cp),
    Value("ObvyklaCenaBudouci", ekDecimal, "Ceny Obvykla BS", dtDouble, occOptional,
          "Budoucí stav/Obvyklá cena|Komentář ke stanovení ceny obvyklé posuzovaných nemovitostí|Rekapitulace"_cp),
    Value("ObvyklaCenaBudouciMinimalni", ekDecimal, "Ceny Obvykla BS minim", dtDouble, occOptional,
          "Minimální cena v rekonstrukci|Komentář ke stanovení ceny obvyklé posuzovaných nemovitostí|Rekapitulace"_cp),
    Value("Vecna", ekDecimal, "Ceny Vecna", dtDouble, occOptional, "Věcná hodnota|Rekapitulace"_cp),
    Value("Porovnavaci", ekDecimal, "Ceny Porovnavaci", dtDouble, occOptional, "Porovnávací hodnota|Rekapitulace"_cp),
    Value("Vynosova", ekDecimal, "Ceny Vynosova", dtDouble, occOptional, "Výnosová hodnota|Rekapitulace"_cp),
    Value("HodnotaPozemku", ekDecimal, "Ceny Hodnota pozemku", dtDouble, occOptional,
          "Věcná hodnota pozemku|Věcná hodnota|Rekapitulace"_cp),
    Value("KupniCena", ekDecimal, "Ceny Kupni", dtDouble, occOptional,
          "Kupní cena|Vyhodnocení kupní ceny|Rekapitulace"_cp),
    Value("VyjadreniKupniCena", ekString, "Ceny Vyjadreni kupni", dtRichText, occOptional,
          "Vyhodnocení kupní ceny|Vyhodnocení kupní ceny|Rekapitulace"_cp),
    Value("ZduvodneniObvyklaCena", ekString, "Ceny Zduvodneni obvykla", dtRichText, occOptional,
          "Komentář ke stanovení ceny obvyklé posuzovaných nemovitostí|Rekapitulace"_cp),
    SupervisionEnd(),
};

// Both values are required within the element, but the element itself has occAskOwner in the
// document table, the single use of that occurrence. In the internal tree the element and its
// values are optional.
template <bool I>
const XSD::Element SupervisionTree<I>::inspection[] = {
    Value("CisloNemovitostniKarty", ekInteger, "Cislo Nemovitostni Karty", dtString, occRequired,
          "Číslo nemovitostní karty|Dohlídka nemovitosti"_cp),
    Value("AktualniCenaObvykla", ekDecimal, "Obvykla cena", dtDouble, occRequired,
          "Zástavní hodnota současná aktuální|Dohlídka nemovitosti"_cp),
    SupervisionEnd(),
};

// The date here is a string element, unlike the dates of the document table, which are ekDate.
// "ZivotnostDo" is likewise a string element although its field is a number. The external tree
// requires the present pledge value, while the future and minimal ones and the fee stay optional.
template <bool I>
const XSD::Element SupervisionTree<I>::supervision[] = {
    Value("Supervizor", ekString, "Supervize Supervizor", dtString, occRequired, "Odhadce|Uživatel|Nastavení|Volby"_cp),
    Value("DatumOceneni", ekString, "Supervize Datum oceneni", dtString, occRequired, "Datum ocenění|Supervize"_cp),
    Value("Bonita", ekString, "Supervize Bonita", dtString, occRequired, "Bonita|Supervize"),
    Value("ZivotnostDo", ekString, "Supervize Zivotnost do", dtWord, occRequired, "Doba životnosti do|Supervize"_cp),
    Value("UcelPosouzeni", ekString, "Supervize Ucel posouzeni", dtString, occRequired, "Účel posouzení|Supervize"_cp),
    Value("ZastavniHodnotaSoucasna", ekDecimal, "Supervize ZH soucasna", dtDouble, occRequired,
          "Zástavní hodnota současná|Supervize"_cp),
    Value("ZastavniHodnotaBudouci", ekDecimal, "Supervize ZH budouci", dtDouble, occOptional,
          "Zástavní hodnota budoucí|Supervize"_cp),
    Value("ZastavniHodnotaMinimalni", ekDecimal, "Supervize ZH minimalni", dtDouble, occOptional,
          "Zástavní hodnota minimální|Supervize"_cp),
    Value("VecnaHodnota", ekDecimal, "Supervize Vecna hodnota", dtDouble, occOptional, "Věcná hodnota|Supervize"_cp),
    Value("VynosovaHodnota", ekDecimal, "Supervize Vynosova hodnota", dtDouble, occOptional,
          "Výnosová hodnota|Supervize"_cp),
    Value("Poplatek", ekDecimal, "Supervize Poplatek", dtDouble, occOptional,
          "Poplatek za posouzení hodnoty|Supervize"_cp),
    Value("ZpracovatelCTP", ekString, "Supervize Zpracovatel CTP", dtString, occRequired,
          "Za útvar CTP vypracoval|Supervize"_cp),
    Value("Popis", ekString, "Supervize Popis", dtRichText, occOptional, "Popis|Supervize"),
    SupervisionEnd(),
};

// One row can describe two persons: the fields ending in 2 hold the second one, with an address
// record of its own. The ownership share is split into two whole numbers, the second labelled as
// the denominator, so one half is written as 1 in "Podil1" and 2 in "Podil2". Both are 64-bit
// fields.
template <bool I>
const XSD::Element SupervisionTree<I>::owner[] = {
    Value("IdKN", ekString, "LVO Id KN", dtString, occOptional, "?|VLASTNÍCI|List vlastnictví - LV"_cp),
    Value("Validated", ekInteger, "LVO Validated", dtBool, occOptional, "Ověřeno|VLASTNÍCI|List vlastnictví - LV"_cp),
    Value("TypVlastnictviCode", ekInteger, "LVO TypVlastnictviCode", dtDword, occOptional,
          "Typ|VLASTNÍCI|List vlastnictví - LV"_cp),
    Value("RCICO", ekString, "LVO RCICO", dtString, occOptional, "RČ / IČO|VLASTNÍCI|List vlastnictví - LV"_cp),
    Value("Nazev", ekString, "LVO Nazev", dtString, occOptional,
          "Jméno a příjmení / SJM / Společnost|VLASTNÍCI|List vlastnictví - LV"_cp),
    Value("Titul", ekString, "LVO Titul", dtString, occOptional, "Titul|Objednatel|Titulní strana"_cp),
    Value("Jmeno", ekString, "LVO Jmeno", dtString, occOptional, "Jméno|Objednatel|Titulní strana"_cp),
    Value("Prijmeni", ekString, "LVO Prijmeni", dtString, occOptional, "Příjmení|Objednatel|Titulní strana"_cp),
    Value("Spolecnost", ekString, "LVO Spolecnost", dtString, occOptional, "Společnost|Objednatel|Titulní strana"_cp),
    Holder("Adresa", ekComplex, "LVO Adresa", dtDataObject, address, occOptional, "Objednatel|Titulní strana"_cp),
    Value("RC2", ekString, "LVO RC2", dtString, occOptional, "RČ / IČO|VLASTNÍCI|List vlastnictví - LV"_cp),
    Value("Titul2", ekString, "LVO Titul2", dtString, occOptional, "Titul|Objednatel|Titulní strana"_cp),
    Value("Jmeno2", ekString, "LVO Jmeno2", dtString, occOptional, "Jméno|Objednatel|Titulní strana"_cp),
    Value("Prijmeni2", ekString, "LVO Prijmeni2", dtString, occOptional, "Příjmení|Objednatel|Titulní strana"_cp),
    Holder("Adresa2", ekComplex, "LVO Adresa2", dtDataObject, address, occOptional, "Objednatel|Titulní strana"_cp),
    Value("Podil1", ekInteger, "LVO Podil1", dtQword, occOptional,
          "Vlastnický podíl|VLASTNÍCI|List vlastnictví - LV"_cp),
    Value("Podil2", ekInteger, "LVO Podil2", dtQword, occOptional, "VP jmenovatel|VLASTNÍCI|List vlastnictví - LV"_cp),
    SupervisionEnd(),
};

// Wraps a row of the list "LV Osoby" in one "Osoba" element. The holder has no source, so the
// owner's fields are read from the row itself. The external tree marks the row as required, unlike
// the rows of the other deed lists.
template <bool I>
const XSD::Element SupervisionTree<I>::ownerRow[] = {
    Holder("Osoba", ekComplex, nullptr, dtNone, owner, occRequired),
    SupervisionEnd(),
};

// Kinds that come from a code list are exported twice, as the text and as the number in the
// matching "Code" element, so a new one needs both entries. Yes/no fields are integer elements fed
// from dtBool. Everything is optional in both trees.
template <bool I>
const XSD::Element SupervisionTree<I>::building[] = {
    Value("IdKN", ekString, "LVS Id KN", dtString, occOptional, "?|STAVBY|List vlastnictví - LV"_cp),
    Value("IdLV", ekString, "LVS Id LV", dtString, occOptional, "?Číslo LV?|STAVBY|List vlastnictví - LV"_cp),
    Value("IdParcela", ekString, "LVS Id parcela", dtString, occOptional, "? (parcela)|STAVBY|List vlastnictví - LV"_cp),
    Value("IdPravoStavby", ekString, "LVS Id Pravo stavby", dtString, occOptional,
          "? (parcela)|STAVBY|List vlastnictví - LV"_cp),
    Value("Validated", ekInteger, "LVS Validated", dtBool, occOptional, "Ověřeno|STAVBY|List vlastnictví - LV"_cp),
    Value("CP", ekString, "LVS CP", dtString, occOptional, "Číslo budovy|STAVBY|List vlastnictví - LV"_cp),
    Value("CastObce", ekString, "LVS Cast obce", dtString, occOptional, "Část obce|STAVBY|List vlastnictví - LV"_cp),
    Value("CastObceCode", ekInteger, "LVS Cast obce code", dtDword, occOptional,
          "Část obce (kód)|STAVBY|List vlastnictví - LV"_cp),
    Value("TypStavby", ekString, "LVS Typ stavby", dtString, occOptional, "Typ stavby|STAVBY|List vlastnictví - LV"_cp),
    Value("TypStavbyCode", ekInteger, "LVS Typ stavby code", dtDword, occOptional,
          "Typ stavby (kód)|STAVBY|List vlastnictví - LV"_cp),
    Value("ZpusobVyuziti", ekString, "LVS Zpusob vyuziti", dtString, occOptional, "?|STAVBY|List vlastnictví - LV"_cp),
    Value("ZpusobVyuzitiCode", ekInteger, "LVS Zpusob vyuziti code", dtDword, occOptional,
          "? (kód)|STAVBY|List vlastnictví - LV"_cp),
    Value("DocasnaStavba", ekInteger, "LVS DocasnaStavba", dtBool, occOptional),
    Value("StavbaSoucastiPozemku", ekInteger, "LVS StavbaSoucasti", dtBool, occOptional),
    SupervisionEnd(),
};

// Wraps a row of "LV Stavby"; without a source the building's fields are read from that row.
template <bool I>
const XSD::Element SupervisionTree<I>::buildingRow[] = {
    Holder("Stavba", ekComplex, nullptr, dtNone, building, occOptional),
    SupervisionEnd(),
};

// Carries two separate shares, "Podil1" with "Podil2" and "PodilP1" with "PodilP2", each split
// over a pair of 64-bit numbers; the entries of a pair belong together. The building and unit
// numbers are integer elements although their fields hold text.
template <bool I>
const XSD::Element SupervisionTree<I>::unit[] = {
    Value("IdKN", ekString, "LVJ Id KN", dtString, occOptional, "?|JEDNOTKY|List vlastnictví - LV"_cp),
    Value("IdLV", ekString, "LVJ Id LV", dtString, occOptional, "? (LV)|JEDNOTKY|List vlastnictví - LV"_cp),
    Value("IdParcela", ekString, "LVJ Id parcela", dtString, occOptional,
          "? (parcela)|JEDNOTKY|List vlastnictví - LV"_cp),
    Value("IdStavba", ekString, "LVJ Id stavba", dtString, occOptional, "? (stavba)|JEDNOTKY|List vlastnictví - LV"_cp),
    Value("Validated", ekInteger, "LVJ Validated", dtBool, occOptional, "Ověřeno|JEDNOTKY|List vlastnictví - LV"_cp),
    Value("CisloStavby", ekInteger, "LVJ Cislo stavby", dtString, occOptional, "Č. p.|JEDNOTKY|List vlastnictví - LV"_cp),
    Value("CisloJednotky", ekInteger, "LVJ Cislo jednotky", dtString, occOptional,
          "Číslo jednotky|JEDNOTKY|List vlastnictví - LV"_cp),
    Value("TypJednotky", ekString, "LVJ Typ jednotky", dtString, occOptional,
          "? (typ j.)|JEDNOTKY|List vlastnictví - LV"_cp),
    Value("TypJednotkyCode", ekInteger, "LVJ Typ jednotky code", dtDword, occOptional,
          "? (typ j. kód)|JEDNOTKY|List vlastnictví - LV"_cp),
    Value("ZpusobVyuziti", ekString, "LVJ Zpusob vyuziti", dtString, occOptional,
          "Způsob využití|JEDNOTKY|List vlastnictví - LV"_cp),
    Value("ZpusobVyuzitiCode", ekInteger, "LVJ Zpusob vyuziti code", dtDword, occOptional,
          "Způsob využití (kód)|JEDNOTKY|List vlastnictví - LV"_cp),
    Value("Podil1", ekInteger, "LVJ Podil 1", dtQword, occOptional,
          "Spoluvlastnický podíl|JEDNOTKY|List vlastnictví - LV"_cp),
    Value("Podil2", ekInteger, "LVJ Podil 2", dtQword, occOptional, "SP jmenovatel|JEDNOTKY|List vlastnictví - LV"_cp),
    Value("PodilP1", ekInteger, "LVJ Podil P1", dtQword, occOptional, "? (P1)|JEDNOTKY|List vlastnictví - LV"_cp),
    Value("PodilP2", ekInteger, "LVJ Podil P2", dtQword, occOptional, "? (P2)|JEDNOTKY|List vlastnictví - LV"_cp),
    SupervisionEnd(),
};

// Wraps a row of "LV Jednotky"; the unit's fields are read from that row.
template <bool I>
const XSD::Element SupervisionTree<I>::unitRow[] = {
    Holder("Jednotka", ekComplex, nullptr, dtNone, unit, occOptional),
    SupervisionEnd(),
};

// The parcel number is written whole as a string in "PC" and again in parts, trunk, subdivision
// and part, as integer elements fed from string fields. The area is a whole number from a dword.
// As with buildings, each kind appears as a text and a code, and nothing here is required.
template <bool I>
const XSD::Element SupervisionTree<I>::parcel[] = {
    Value("IdKN", ekString, "LVP Id KN", dtString, occOptional, "? (Id KN)|POZEMKY|List vlastnictví - LV"_cp),
    Value("IdLV", ekString, "LVP Id LV", dtString, occOptional, "? (Id LV)|POZEMKY|List vlastnictví - LV"_cp),
    Value("IdStavba", ekString, "LVP Id stavba", dtString, occOptional, "? (Id St.)|POZEMKY|List vlastnictví - LV"_cp),
    Value("IdPravoStavby", ekString, "LVP Id Pravo stavby", dtString, occOptional,
          "? (parcela)|STAVBY|List vlastnictví - LV"_cp),
    Value("Validated", ekInteger, "LVP Validated", dtBool, occOptional, "Ověřeno|POZEMKY|List vlastnictví - LV"_cp),
    Value("PC", ekString, "LVP PC", dtString, occOptional, "PČ d1l|POZEMKY|List vlastnictví - LV"_cp),
    Value("PCKmen", ekInteger, "LVP PC kmen", dtString, occOptional, "PČ kmen|POZEMKY|List vlastnictví - LV"_cp),
    Value("PCPoddeleni", ekInteger, "LVP PC Poddeleni", dtString, occOptional,
          "PČ poddělení|POZEMKY|List vlastnictví - LV"_cp),
    Value("PCDil", ekInteger, "LVP PC dil", dtString, occOptional, "PČ díl|POZEMKY|List vlastnictví - LV"_cp),
    Value("Vymera", ekInteger, "LVP Vymera", dtDword, occOptional, "Výměra|POZEMKY|List vlastnictví - LV"_cp),
    Value("Cislovani", ekString, "LVP Cislovani", dtString, occOptional,
          "Druh číslování|POZEMKY|List vlastnictví - LV"_cp),
    Value("CislovaniCode", ekInteger, "LVP Cislovani code", dtDword, occOptional,
          "Druh číslování (kód)|POZEMKY|List vlastnictví - LV"_cp),
    Value("TypParcely", ekString, "LVP Typ parcely", dtString, occOptional,
          "Původ pozemku|POZEMKY|List vlastnictví - LV"_cp),
    Value("TypParcelyCode", ekInteger, "LVP Typ parcely code", dtDword, occOptional,
          "Původ pozemku (kód)|POZEMKY|List vlastnictví - LV"_cp),
    Value("PuvodParcely", ekString, "LVP Puvod parcely", dtString, occOptional,
          "? (p. parc.)|POZEMKY|List vlastnictví - LV"_cp),
    Value("PuvodParcelyCode", ekInteger, "LVP Puvod parcely code", dtDword, occOptional,
          "? (p. parc. kód)|POZEMKY|List vlastnictví - LV"_cp),
    Value("DruhPozemku", ekString, "LVP Druh pozemku", dtString, occOptional,
          "Druh pozemku|POZEMKY|List vlastnictví - LV"_cp),
    Value("DruhPozemkuCode", ekInteger, "LVP Druh pozemku code", dtDword, occOptional,
          "Druh pozemku (kód)|POZEMKY|List vlastnictví - LV"_cp),
    Value("ZpusobVyuziti", ekString, "LVP Zpusob vyuziti", dtString, occOptional,
          "? (z. uziti)|POZEMKY|List vlastnictví - LV"_cp),
    Value("ZpusobVyuzitiCode", ekInteger, "LVP Zpusob vyuziti code", dtDword, occOptional,
          "? (z. uziti kód)|POZEMKY|List vlastnictví - LV"_cp),
    Value("ZpusobUrceniVymery", ekString, "LVP Urceni vymery", dtString, occOptional,
          "? (urc. vymery)|POZEMKY|List vlastnictví - LV"_cp),
    Value("ZpusobUrceniVymeryCode", ekInteger, "LVP Urceni vymery code", dtDword, occOptional,
          "? (urc. vymery kód)|POZEMKY|List vlastnictví - LV"_cp),
    Value("SoucastiPozemkuJeStavba", ekInteger, "LVP StavbaSoucasti", dtBool, occOptional),
    SupervisionEnd(),
};

// Wraps a row of "LV Pozemky"; the parcel's fields are read from that row.
template <bool I>
const XSD::Element SupervisionTree<I>::parcelRow[] = {
    Holder("Pozemek", ekComplex, nullptr, dtNone, parcel, occOptional),
    SupervisionEnd(),
};

// The rows of this list hold just one text, in the field "String", and not the parcel fields
// listed above. The element name "Pozemek" is therefore used with two different contents,
// depending on the list it stands in.
template <bool I>
const XSD::Element SupervisionTree<I>::rightParcel[] = {
    Value("ParcelniCislo", ekString, "String", dtString, occOptional),
    SupervisionEnd(),
};

// Wraps a row of "LVPS Pozemky", the list nested inside a right of building, and reads the row's
// single text.
template <bool I>
const XSD::Element SupervisionTree<I>::rightParcelRow[] = {
    Holder("Pozemek", ekComplex, nullptr, dtNone, rightParcel, occOptional),
    SupervisionEnd(),
};

// The deepest branch of the tree: a deed holds a list of rights, and each right holds a list of
// parcels. That inner list is read from the right's own row, so its source "LVPS Pozemky" belongs
// to the row and not to the deed. The end of validity is kept as a plain string and not as a date
// element.
template <bool I>
const XSD::Element SupervisionTree<I>::right[] = {
    Value("IdKN", ekString, "LVPS Id KN", dtString, occOptional),
    Value("IdLV", ekString, "LVPS Id LV", dtString, occOptional),
    Value("IdStavba", ekString, "LVPS Id stavba", dtString, occOptional),
    Value("Validated", ekInteger, "LVPS Validated", dtBool, occOptional),
    Value("KonecPlatnosti", ekString, "LVPS Konec platnosti", dtString, occOptional),
    Value("UcelyPravaStavby", ekString, "LVPS Ucely prava", dtString, occOptional),
    Holder("Pozemky", ekList, "LVPS Pozemky", dtList, rightParcelRow, occOptional),
    SupervisionEnd(),
};

// Wraps a row of "LV Prava"; the right's fields, including its list of parcels, are read from that
// row.
template <bool I>
const XSD::Element SupervisionTree<I>::rightRow[] = {
    Holder("PravoStavby", ekComplex, nullptr, dtNone, right, occOptional),
    SupervisionEnd(),
};

// The place is given by code and name at each level, region, district, town and cadastral area,
// and the external tree requires all of them. Region and district codes are strings, town and area
// codes whole numbers. The workplace code is optional because filling the deeds without a lexicon
// leaves "LV Kod KP" unset. Of the five lists, only the owners are required.
template <bool I>
const XSD::Element SupervisionTree<I>::deed[] = {
    Value("CisloLV", ekInteger, "LV Cislo", dtString, occRequired, "Číslo LV|List vlastnictví - LV"_cp),
    Value("KodKraje", ekString, "LV Kod kraje", dtString, occRequired, "Kód kraje|List vlastnictví - LV"_cp),
    Value("NazevKraje", ekString, "LV Nazev kraje", dtString, occRequired, "Kraj|List vlastnictví - LV"_cp),
    Value("KodOkresu", ekString, "LV Kod okresu", dtString, occRequired, "Kód okresu|List vlastnictví - LV"_cp),
    Value("NazevOkresu", ekString, "LV Nazev okresu", dtString, occRequired, "Okres|List vlastnictví - LV"_cp),
    Value("KodObce", ekInteger, "LV Kod obce", dtDword, occRequired, "Kód obce|List vlastnictví - LV"_cp),
    Value("NazevObce", ekString, "LV Nazev obce", dtString, occRequired, "Obec|List vlastnictví - LV"_cp),
    Value("KodKU", ekInteger, "LV Kod KU", dtDword, occRequired, "Kód kú|List vlastnictví - LV"_cp),
    Value("NazevKU", ekString, "LV Nazev KU", dtString, occRequired, "Katastrální území|List vlastnictví - LV"_cp),
    Value("KodPracoviste", ekInteger, "LV Kod KP", dtDword, occOptional,
          "Katastrální území|List vlastnictví - LV"_cp),
    Holder("Osoby", ekList, "LV Osoby", dtList, ownerRow, occRequired, "VLASTNÍCI|List vlastnictví - LV"_cp),
    Holder("Stavby", ekList, "LV Stavby", dtList, buildingRow, occOptional, "STAVBY|List vlastnictví - LV"_cp),
    Holder("Jednotky", ekList, "LV Jednotky", dtList, unitRow, occOptional, "JEDNOTKY|List vlastnictví - LV"_cp),
    Holder("Pozemky", ekList, "LV Pozemky", dtList, parcelRow, occOptional, "POZEMKY|List vlastnictví - LV"_cp),
    Holder("PravaStavby", ekList, "LV Prava", dtList, rightRow, occOptional, "PRAVASTAVBY|List vlastnictví - LV"_cp),
    SupervisionEnd(),
};

// Wraps a row of the deeds' list. Everything in the deed table, its own lists included, is then
// read relative to that deed's record.
template <bool I>
const XSD::Element SupervisionTree<I>::deedRow[] = {
    Holder("ListVlastnictvi", ekComplex, nullptr, dtNone, deed, occOptional),
    SupervisionEnd(),
};

// Holds only the list of deeds. The list is required in the external tree, while the row element
// inside it is optional.
template <bool I>
const XSD::Element SupervisionTree<I>::identification[] = {
    Holder("ListyVlastnictvi", ekList, "Ident Nem Listy vlastnictvi", dtList, deedRow, occRequired,
           "List vlastnictví - LV"_cp),
    SupervisionEnd(),
};

// The main sequence of the export record. Holders with a null source, such as "Objekt" and "Ceny",
// group fields of this same record, which is why those fields carry a prefix in their names. The
// dates are ekDate elements fed from string fields. "Konec" is spelled out by hand because it has
// no source and carries the fixed text "-----" in a slot that Value() leaves null; it still passes
// through Occurs like the others.
template <bool I>
const XSD::Element SupervisionTree<I>::document[] = {
    Value("XSDVersion", ekString, "XSD verze", dtString, occRequired),
    Value("CisloSmlouvy", ekInteger, "Cislo Smlouvy", dtDword, occRequired,
          "Číslo úvěrové smlouvy / žádosti|Titulní strana"_cp),
    Value("CisloOdhadu", ekInteger, "Cislo odhadu", dtString, occRequired, "Odhad č.|Titulní strana"_cp),
    Value("PredmetOceneni", ekInteger, "Predmet oceneni", dtByte, occRequired, "Předmět ocenění|Titulní strana"_cp),
    Value("CisloExternihoOdhadu", ekString, "Cislo externiho odhadu", dtString, occRequired,
          "Odhad č. (ext.)|Titulní strana"_cp),
    Value("DruhObjektu", ekInteger, "Druh objektu", dtByte, occRequired),
    Value("TypOdhadu", ekInteger, "Typ odhadu", dtByte, occRequired, "Typ ocenění|Titulní strana"_cp),
    Value("UcelUveru", ekInteger, "Ucel uveru", dtDword, occRequired, "Účel úvěru|Titulní strana"_cp),
    Value("DatumExternihoOdhadu", ekDate, "Datum externiho odhadu", dtString, occRequired,
          "Datum vyhotovení (ext.)|Titulní strana"_cp),
    Value("DatumVyhotoveni", ekDate, "Datum vyhotoveni", dtString, occRequired, "Datum vyhotovení|Titulní strana"_cp),
    Value("PodleStavuKeDni", ekDate, "Datum zapocteni", dtString, occRequired, "Datum vyhotoven1|Titulní strana"_cp),
    Value("DatumProhlidky", ekDate, "Datum prohlidky", dtString, occRequired, "Podle stavu ke dni|Titulní strana"_cp),
    Value("RokKolaudace", ekString, "Rok kolaudace", dtString, occOptional,
          "Stavba dokončena v roce|Stav posuzované nemovitosti|Místopis"_cp),
    Holder("Mistopis", ekComplex, nullptr, dtNone, location, occRequired),
    Holder("Rizika", ekList, "Rizika", dtList, risk, occOptional),
    Holder("Nemovitost", ekComplex, nullptr, dtNone, property, occOptional),
    Holder("Objednatel", ekComplex, nullptr, dtNone, orderer, occRequired),
    Value("IdExterniOdhadce", ekString, "Id externi odhadce", dtString, occRequired,
          "Osobní číslo odhadce|Uživatel|Nastavení|Volby"_cp),
    Holder("Objekt", ekComplex, nullptr, dtNone, object, occOptional),
    Holder("Ceny", ekComplex, nullptr, dtNone, prices, occRequired),
    Holder("Dohlidka", ekComplex, nullptr, dtNone, inspection, occAskOwner),
    Holder("Supervize", ekComplex, nullptr, dtNone, supervision, occRequired),
    Holder("IdentifikaceNemovitosti", ekComplex, nullptr, dtNone, identification, occRequired),
    Value("SlovniPopis", ekString, "Slovni popis", dtString, occOptional),
    {"Konec", ekString, &XSD::noRestr, nullptr, dtNone, nullptr, nullptr, Occurs(occRequired), "-----", nullptr},
    SupervisionEnd(),
};

// The single outermost element. It has no source, so the document's fields are read from the
// record the export starts with, and this array's address is what the two public functions return.
template <bool I>
const XSD::Element SupervisionTree<I>::root[] = {
    Holder("Taxaro", ekComplex, nullptr, dtNone, document, occRequired),
    SupervisionEnd(),
};

// The end record has a null name, and a std::string must not be built from a null pointer, so the
// messages show "(konec)" for it. It turns up when the external table ends before the internal
// one.
std::string SupervisionRecordName(const XSD::Element& element) { return element.name ? element.name : "(konec)"; }

// Walks the external and the internal array side by side.
void CheckSupervisionTreePair(const XSD::Element* external, const XSD::Element* internal) {
  // Steps both tables in lockstep and descends into children. Sources, types, occurrences and
  // labels are not compared, so the trees may differ in those. It stops by itself because each
  // table is closed by an end record and none contains itself, directly or through its children.
  for (;; ++external, ++internal) {
    // Tested before the end of the table is recognised, so the end records must carry the shared
    // restriction as well.
    if (external->restriction != XSD::pnoRestr || internal->restriction != XSD::pnoRestr)
      throw Exception("Supervize BH: prvek " + SupervisionRecordName(*external) + " nemá sdílené omezení"_cp);
    // Names match when both are null, which is the end of both tables, or when their text is
    // equal. The null tests come first because std::strcmp may not be given a null pointer.
    const bool sameName = (!external->name && !internal->name) ||
                          (external->name && internal->name && std::strcmp(external->name, internal->name) == 0);
    // Also catches tables of different length: if one ends first, a null name meets a real one and
    // this throws before the walk can run past the shorter table. The message names the external
    // tree's element.
    if (!sameName || external->kind != internal->kind)
      throw Exception("Supervize BH: stromy se liší u prvku "_cp + SupervisionRecordName(*external));
    // Past the test above, a null external name means that the internal table ends here too.
    if (!external->name) return;
    // Only complex and list elements have their content followed as a table of elements. The kinds
    // are already known to be equal, so the external element's kind decides for both. The
    // orderer's address reaches two different tables here, which pass because their names and
    // kinds agree in the same order.
    if (external->content && (external->kind == ekComplex || external->kind == ekList))
      CheckSupervisionTreePair(static_cast<const XSD::Element*>(external->content),
                               static_cast<const XSD::Element*>(internal->content));
  }
}

}  // namespace

// The tree with the occurrences as the tables state them. The array has static storage, so the
// caller must not free it and may keep the pointer.
const XSD::Element* SupervisionXsdRoot() { return SupervisionTree<false>::root; }
// The same structure with each named element optional. It is a separate set of arrays, so the two
// roots never share a table.
const XSD::Element* SupervisionXsdRootInternal() { return SupervisionTree<true>::root; }

// Fills nothing in, since the tables are complete as defined; it only runs the comparison. An
// Exception at the first difference is its one sign of failure, and a normal return means that
// both trees have the same names and kinds in the same order.
void InitSupervisionXsdTables() { CheckSupervisionTreePair(SupervisionXsdRoot(), SupervisionXsdRootInternal()); }
