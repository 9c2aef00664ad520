/*
 * Describes the bank's XML document as a static tree of XSD::Element tables, binding the value
 * elements to the items of the export record that supply them. The tables are built bottom up,
 * since a holder points at a content array defined before it, and ZaziXsdRoot hands out the top. A
 * holder with a source moves reading to that sub-record or list; one without stays on the current
 * object, so groups such as the prices are read straight from the flat record. Item names and
 * types here have to agree with what the FillZazi steps write.
 */
#include "services/banks/lb/ZaziXsdTree.h"

#include "core/data/KXDataClass.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>

namespace {

using XSD::ekComplex;
using XSD::ekDate;
using XSD::ekInteger;
using XSD::ekList;
using XSD::ekNumber;
using XSD::ekString;
using XSD::occOptional;
using XSD::occRequired;

// A value element; the label is the field and its section or sections joined by "|".
constexpr XSD::Element ZaziValue(const char* name, std::uint8_t kind, const char* source, std::uint8_t type,
                                 std::uint8_t occurs, const char* label = nullptr) {
  // The initializer is positional and has to follow the member order of XSD::Element. The null
  // right after the type is the content slot, which a value leaves empty and ZaziHolder fills.
  return {name, kind, &XSD::noRestr, source, type, nullptr, nullptr, occurs, nullptr, label};
}

// A complex or list element holding the array; without a source its children read the current
// object.
constexpr XSD::Element ZaziHolder(const char* name, std::uint8_t kind, const char* source, std::uint8_t type,
                                  const XSD::Element* content, std::uint8_t occurs, const char* label = nullptr) {
  // Only a pointer to the first child is stored, so the length of the content array is lost and
  // its end must be marked with ZaziEnd.
  return {name, kind, &XSD::noRestr, source, type, content, nullptr, occurs, nullptr, label};
}

// Closes a content array. The kind ekEnd tells it from a real element, so it has to stay last:
// elements placed after it would not be reached, and without it a reader would run past the end of
// the array.
constexpr XSD::Element ZaziEnd() {
  return {nullptr, XSD::ekEnd, &XSD::noRestr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr};
}

// The address of an owner and of the property.
const XSD::Element zaziAddress[] = {
    ZaziValue("Ulice", ekString, "Ulice", dtString, occOptional, "Ulice|Adresa"),
    ZaziValue("CisloPopisne", ekInteger, "Cislo popisne", dtString, occOptional, "č. p.|Adresa"_cp),
    ZaziValue("CisloOrientacni", ekString, "Cislo orientacni", dtString, occOptional, "č. o.|Adresa"_cp),
    ZaziValue("Obec", ekString, "Obec", dtString, occRequired, "Obec|Adresa"),
    ZaziValue("PSC", ekString, "PSC", dtString, occOptional, "PSČ|Adresa"_cp),
    ZaziEnd(),
};

// The client's address reads the client record itself.
const XSD::Element zaziClientAddress[] = {
    ZaziValue("Ulice", ekString, "Ulice", dtString, occOptional, "Ulice|Adresa"),
    ZaziValue("CisloPopisne", ekString, "CP", dtString, occOptional, "č. p.|Adresa"_cp),
    ZaziValue("CisloOrientacni", ekString, "CO", dtString, occOptional, "č. o.|Adresa"_cp),
    ZaziValue("Obec", ekString, "Mesto", dtString, occOptional, "Obec|Adresa"),
    ZaziValue("PSC", ekString, "PSC", dtString, occOptional, "PSČ|Adresa"_cp),
    ZaziEnd(),
};

// Reads the record that FillZaziIdentification takes over from the client, hence the client's own
// item names such as "Titul pred", where an owner row has "Titul". The address holder has no
// source because its items lie directly in the client record.
const XSD::Element zaziClient[] = {
    ZaziValue("Titul", ekString, "Titul pred", dtString, occOptional, "Titul|Vlastník"_cp),
    ZaziValue("Jmeno", ekString, "Jmeno", dtString, occOptional, "Jméno|Vlastník"_cp),
    ZaziValue("Prijmeni", ekString, "Prijmeni", dtString, occOptional, "Příjmení|Vlastník"_cp),
    ZaziValue("Spolecnost", ekString, "Spolecnost", dtString, occOptional, "Společnost|Vlastník"_cp),
    ZaziHolder("Adresa", ekComplex, nullptr, dtNone, zaziClientAddress, occOptional, "Adresa|Vlastník"_cp),
    ZaziEnd(),
};

// Reads one row made by AppendZaziOwner. The name items are optional because the ownership type
// decides which are filled: a person has Jmeno and Prijmeni, a company or a couple only
// Spolecnost. Unlike the client's, the address is a sub-record, written through paths such as
// "Adresa.Ulice", so the holder names it as its source and zaziAddress can serve the property as
// well. PredmetVlastnictvi carries 1 for a couple and 2 for a person or company.
const XSD::Element zaziOwner[] = {
    ZaziValue("Titul", ekString, "Titul", dtString, occOptional, "Titul|Vlastník"_cp),
    ZaziValue("Jmeno", ekString, "Jmeno", dtString, occOptional, "Jméno|Vlastník"_cp),
    ZaziValue("Prijmeni", ekString, "Prijmeni", dtString, occOptional, "Příjmení|Vlastník"_cp),
    ZaziValue("Spolecnost", ekString, "Spolecnost", dtString, occOptional, "Společnost|Vlastník"_cp),
    ZaziHolder("Adresa", ekComplex, "Adresa", dtDataObject, zaziAddress, occOptional, "Adresa|Vlastník"_cp),
    ZaziValue("ICO_RC", ekString, "ICO RC", dtString, occRequired, "IČO/RČ|Vlastník"_cp),
    ZaziValue("PredmetVlastnictvi", ekInteger, "Vlastnictvi", dtByte, occRequired, "Vlastník|Vlastník"_cp),
    ZaziValue("FormaVlastnictvi", ekInteger, "Forma VP", dtByte, occRequired, "Forma vlastnictví|Vlastník"_cp),
    ZaziEnd(),
};

// Wraps each row in a Vlastnik element. The holder has no source, so zaziOwner keeps reading the
// row the list has reached.
const XSD::Element zaziOwnerRow[] = {
    ZaziHolder("Vlastnik", ekComplex, nullptr, dtNone, zaziOwner, occRequired, "Vlastník|Titulní strana"_cp),
    ZaziEnd(),
};

// Repeats zaziOwnerRow for the rows of the record list "Vlastnici": three owners give three
// Vlastnik elements. The Vlastnici element around them is the holder in zaziDocument.
const XSD::Element zaziOwners[] = {
    ZaziHolder("", ekList, "Vlastnici", dtList, zaziOwnerRow, occRequired),
    ZaziEnd(),
};

// The items are those of FillZaziPrices, stored flat under names that start with "Ceny".
// ObvyklaCena repeats the current price for state class 1 and the future price otherwise: with
// 3,000,000 now and 4,500,000 later, class 1 gives 3,000,000 in both ObvyklaCenaSoucasna and
// ObvyklaCena.
const XSD::Element zaziPrices[] = {
    ZaziValue("ObvyklaCenaSoucasna", ekNumber, "Ceny Obvykla soucasna", dtDouble, occRequired,
              "Obvyklá cena - Současný stav|Rekapitulace"_cp),
    ZaziValue("ObvyklaCenaBudouci", ekNumber, "Ceny Obvykla budouci", dtDouble, occOptional,
              "Obvyklá cena - Budoucí stav|Rekapitulace"_cp),
    ZaziValue("MinimalniCenaVRekonstrukci", ekNumber, "Ceny Minimalni Rekonstrukce", dtDouble, occOptional,
              "Minimální cena v rekonstrukci|Rekapitulace"_cp),
    ZaziValue("ReprodukcniCena", ekNumber, "Ceny Reprodukcni", dtDouble, occOptional,
              "Reprodukni hodnota|Rekapitulace"),
    ZaziValue("CelkovaCenaPozemku", ekNumber, "Ceny Celkova pozemku", dtDouble, occOptional,
              "Cena pozemku|Rekapitulace"),
    ZaziValue("KupniCenaCelkem", ekNumber, "Ceny Kupni celkem", dtDouble, occOptional,
              "Kupní cena|Vyhodnocení kupní ceny a vhodnosti zástavy|Rekapitulace"_cp),
    ZaziValue("ObvyklaCena", ekNumber, "Ceny Obvykla", dtDouble, occRequired, "Obvyklá cena|Rekapitulace"_cp),
    ZaziEnd(),
};

// One risk row of any of the four groups.
const XSD::Element zaziRiskRow[] = {
    ZaziValue("Id", ekInteger, "Id", dtWord, occRequired),
    ZaziValue("NazevRizika", ekString, "Nazev", dtString, occRequired),
    ZaziEnd(),
};

// This table and the next three differ only in the element name. The shared row content is held
// without a source, so Id and Nazev come from the row of whichever list uses the table.
const XSD::Element zaziLegalRisk[] = {ZaziHolder("PS", ekComplex, nullptr, dtNone, zaziRiskRow, occRequired), ZaziEnd()};
const XSD::Element zaziPlaceRisk[] = {ZaziHolder("PN", ekComplex, nullptr, dtNone, zaziRiskRow, occRequired), ZaziEnd()};
const XSD::Element zaziEasement[] = {ZaziHolder("VB", ekComplex, nullptr, dtNone, zaziRiskRow, occRequired), ZaziEnd()};
// Goes with the list "Rizika Stav", the last group of zaziRiskGroups.
const XSD::Element zaziOtherRisk[] = {ZaziHolder("O", ekComplex, nullptr, dtNone, zaziRiskRow, occRequired), ZaziEnd()};

// Pairs each group's list with its comment. The list names are the ones zaziRiskGroups appends to
// and the "popis" items those that FillZaziRiskItems copies, so a rename has to be made on both
// sides. The comments are rich text in the record but declared as strings in the document.
// PojistkaPovoden has a value only when flood insurance was answered with 1.
const XSD::Element zaziRiskDescription[] = {
    ZaziHolder("PravniStav", ekList, "Rizika Pravo", dtList, zaziLegalRisk, occOptional,
               "Rizika spojená s právním stavem nemovitosti|Rizika"_cp),
    ZaziValue("KomentarPravniStav", ekString, "Rizika Pravo popis", dtRichText, occOptional),
    ZaziHolder("PolohaNemovitosti", ekList, "Rizika Misto", dtList, zaziPlaceRisk, occOptional,
               "Rizika spojená s umístěním nemovitosti|Rizika"_cp),
    ZaziValue("PojistkaPovoden", ekInteger, "Rizika Misto povoden", dtByte, occOptional,
              "Pojištění proti povodni / záplavě|Rizika spojená s umístěním nemovitosti|Rizika"_cp),
    ZaziValue("KomentarPolohaNemovitosti", ekString, "Rizika Misto popis", dtRichText, occOptional),
    ZaziHolder("VecnaBremena", ekList, "Rizika Bremena", dtList, zaziEasement, occOptional,
               "Věcná břemena nebo obdobná zatížení|Rizika"_cp),
    ZaziValue("KomentarVecnaBremena", ekString, "Rizika Bremena popis", dtRichText, occOptional),
    ZaziHolder("OstatniRizika", ekList, "Rizika Stav", dtList, zaziOtherRisk, occOptional, "Ostatní rizika|Rizika"_cp),
    ZaziValue("KomentarOstatniRizika", ekString, "Rizika Stav popis", dtRichText, occOptional),
    ZaziEnd(),
};

// Filled from several steps. FillZaziFindings supplies the technical state and reconstruction
// whatever the subject. FillZaziHouse supplies the rest for a building or complex, while
// FillZaziUnit adds only floor counts, the number of flats, wear, construction and heating; for a
// unit the areas, the volume, the age and Rozestavenost stay unwritten. Opotrebeni and
// Rozestavenost are doubles declared as strings, not as numbers like the areas.
const XSD::Element zaziBuilding[] = {
    ZaziValue("PocetPP", ekInteger, "Stavba Pocet podzem podlazi", dtWord, occOptional,
              "Počet podzemních podlaží|Věcná hodnota"_cp),
    ZaziValue("PocetNP", ekInteger, "Stavba Pocet nadzem podlazi", dtWord, occOptional,
              "Počet nadzemních podlaží|Věcná hodnota"_cp),
    ZaziValue("ZastavenaPlocha", ekNumber, "Stavba Zastavena plocha", dtDouble, occOptional,
              "Zastavěná plocha|Věcná hodnota"_cp),
    ZaziValue("PP_ObytnaCast", ekNumber, "Stavba Podlah plocha obytna cast", dtDouble, occOptional),
    ZaziValue("PP_NebytovaCast", ekNumber, "Stavba Podlah plocha nebytova cast", dtDouble, occOptional),
    ZaziValue("PodlahovaPlocha", ekNumber, "Stavba Podlahova plocha", dtDouble, occOptional,
              "Podlahová plocha|Věcná hodnota"_cp),
    ZaziValue("ObestavenyProstor", ekNumber, "Stavba Obestaveny prostor", dtDouble, occOptional,
              "Obestavěný prostor|Věcná hodnota"_cp),
    ZaziValue("PocetBytu", ekInteger, "Stavba Pocet bytu", dtDword, occOptional, "Počet bytů|Věcná hodnota"_cp),
    ZaziValue("Stari", ekInteger, "Stavba Stari", dtWord, occOptional, "Stari|Věcná hodnota"_cp),
    ZaziValue("Opotrebeni", ekString, "Stavba Opotrebeni", dtDouble, occOptional, "Opotrebeni|Věcná hodnota"_cp),
    ZaziValue("Rozestavenost", ekString, "Stavba Rozestavenost", dtDouble, occOptional,
              "Opotrebeni|Věcná hodnota"_cp),
    ZaziValue("Konstrukce", ekInteger, "Stavba Konstrukce", dtDword, occOptional, "Konstrukce|Věcná hodnota"_cp),
    ZaziValue("Vytapeni", ekInteger, "Stavba Vytapeni", dtDword, occOptional, "Vytápění|Věcná hodnota"_cp),
    ZaziValue("StavebneTechnickyStavDomu", ekInteger, "Stavba Stavebne technicky stav", dtDword, occOptional,
              "Stavebně technický stav|Věcná hodnota"_cp),
    ZaziValue("RekonstrukceDomu", ekInteger, "Stavba Rekonstrukce", dtDword, occOptional,
              "Rekonstrukce|Věcná hodnota"_cp),
    ZaziEnd(),
};

// Its values come from FillZaziUnit, so they are written only when a unit is valued and has
// findings. PodlahovaPlocha and ZapocitatelnaPlocha are two separate figures of the cost method's
// record, neither computed from the other. The technical state and reconstruction are the unit's
// own, beside those of the house in zaziBuilding, and one export can carry both.
const XSD::Element zaziUnit[] = {
    ZaziValue("CisloJednotky", ekString, "Jednotka Cislo", dtString, occOptional, "Číslo jednotky|Popis jednotky"_cp),
    ZaziValue("TypBytu", ekString, "Jednotka Typ bytu", dtString, occOptional, "Typ bytu|Popis jednotky"),
    ZaziValue("PocetGarazi", ekInteger, "Jednotka Pocet garazi", dtWord, occOptional,
              "Počet garaží|Popis jednotky"_cp),
    ZaziValue("PodlahovaPlocha", ekNumber, "Jednotka Podlahova plocha", dtDouble, occOptional,
              "Započitatelná plocha|Popis jednotky"_cp),
    ZaziValue("ZapocitatelnaPlocha", ekNumber, "Jednotka Zapocitatelna plocha", dtDouble, occOptional,
              "Započitatelná plocha|Popis jednotky"_cp),
    ZaziValue("PP_Bytu", ekNumber, "Jednotka Podlahova plocha bytu", dtDouble, occOptional,
              "Podlahova plocha bytu|Popis jednotky"),
    ZaziValue("PP_Balkonu", ekNumber, "Jednotka Podlahova plocha balkonu", dtDouble, occOptional,
              "Podlahova plocha balkonu|Popis jednotky"),
    ZaziValue("PP_Prislusenstvi", ekNumber, "Jednotka Podlahova plocha prislusenstvi", dtDouble, occOptional,
              "Podlahova plocha prislusenstvi|Popis jednotky"),
    ZaziValue("Stari", ekInteger, "Jednotka Stari", dtWord, occOptional, "Stáří budovy|Popis jednotky"_cp),
    ZaziValue("Opotrebeni", ekString, "Jednotka Opotrebeni", dtDouble, occOptional,
              "Opotřebení jednotky|Popis jednotky"_cp),
    ZaziValue("Rozestavenost", ekString, "Jednotka Rozestavenost", dtDouble, occOptional,
              "Opotřebení jednotky|Popis jednotky"_cp),
    ZaziValue("StavebneTechnickyStavBytu", ekInteger, "Jednotka Stavebne technicky stav bytu", dtDword, occOptional,
              "Technický stav|Popis jednotky"_cp),
    ZaziValue("RekonstrukceBytu", ekInteger, "Jednotka Rekonstrukce bytu", dtDword, occOptional,
              "Rekonstrukce bytu|Popis jednotky"),
    ZaziEnd(),
};

// Both parts are 64-bit items, as AppendZaziParcel stores them with SetQword. A parcel of a house
// is 1 over 1; a unit's share of 527 in 10000 gives Citatel 527 and Jmenovatel 10000.
const XSD::Element zaziShare[] = {
    ZaziValue("Citatel", ekInteger, "SP Citatel", dtQword, occRequired, "Čitatel spoluvlastnického podílu|Pozemky"_cp),
    ZaziValue("Jmenovatel", ekInteger, "SP Jmenovatel", dtQword, occRequired,
              "Jmenovatel spoluvlastnického podílu|Pozemky"_cp),
    ZaziEnd(),
};

// Reads one row made by AppendZaziParcel. The parcel number is a string since it joins two parts
// with a slash, as in "123/4". The share is nested in the document but not in the record, so its
// holder has no source and reads the same row.
const XSD::Element zaziParcel[] = {
    ZaziValue("ParcelniCislo", ekString, "Parcelni cislo", dtString, occRequired, "Parcelní číslo|Pozemky"_cp),
    ZaziValue("Vymera", ekNumber, "Vymera", dtDouble, occRequired, "Výměra pozemku|Pozemky"_cp),
    ZaziHolder("SpoluvlastnickyPodil", ekComplex, nullptr, dtNone, zaziShare, occRequired,
               "Spoluvlastnický podíl|Pozemky"_cp),
    ZaziEnd(),
};

// Wraps each row in a Pozemek element without moving off the row.
const XSD::Element zaziParcelRow[] = {
    ZaziHolder("Pozemek", ekComplex, nullptr, dtNone, zaziParcel, occRequired, "Spoluvlastnický podíl|Pozemky"_cp),
    ZaziEnd(),
};

// The rows come from the list, while the connections and the total belong to the land as a whole
// and are read from the export record. "Pozemky Pozemek" is a single item name containing a space,
// so the Pozemky holder above this table needs no source.
const XSD::Element zaziLand[] = {
    ZaziHolder("", ekList, "Pozemky Pozemek", dtList, zaziParcelRow, occRequired, "Pozemky|Pozemky"),
    ZaziValue("NapojeniNaSite", ekInteger, "Pozemky Napojeni na site", dtDword, occRequired,
              "Napojení na sítě|Pozemky"_cp),
    ZaziValue("VymeraPozemkuCelkem", ekNumber, "Pozemky Vymera pozemku celkem", dtDouble, occRequired,
              "Výměra pozemku celkem|Pozemky"_cp),
    ZaziEnd(),
};

// The body of the document, read from the export record itself. Among the holders only Objednatel
// and AdresaNemovitosti name a source, as they are sub-records; the others group flat items. The
// types follow the setters: "Typ nemovitosti" is stored with SetWord and declared dtWord, so
// changing one means changing the other. DatumVyhotoveni is stored as a string but declared a
// date. Stavba and Jednotka are optional, which suits land, for which FillZaziBuilding writes
// nothing.
const XSD::Element zaziDocument[] = {
    ZaziValue("XSDVersion", ekString, "XSD verze", dtString, occRequired),
    ZaziValue("TXAVersion", ekString, "TXA verze", dtString, occRequired),
    ZaziValue("OdhadCislo", ekString, "Kod odhadu", dtString, occRequired),
    ZaziValue("Odhadce", ekString, "Osob cislo odhadce", dtString, occRequired, "Osobní číslo odhadce|Nastavení"_cp),
    ZaziValue("DatumVyhotoveni", ekDate, "Datum vyhotoveni", dtString, occRequired,
              "Datum vyhotovení|Titulní strana"_cp),
    ZaziValue("TypNemovitosti", ekInteger, "Typ nemovitosti", dtWord, occRequired,
              "Předmět ocenění|Titulní strana"_cp),
    ZaziValue("TypOceneni", ekInteger, "Typ oceneni", dtWord, occRequired, "Typ ocenění|Titulní strana"_cp),
    ZaziValue("LV", ekString, "List vlastnictvi", dtString, occOptional, "List vlastnictví|Titulní strana"_cp),
    ZaziValue("Kraj", ekString, "Kraj", dtString, occRequired, "Kraj|Titulní strana"_cp),
    ZaziValue("Okres", ekString, "Okres", dtString, occRequired, "Okres|Titulní strana"_cp),
    ZaziValue("Obec", ekString, "Obec", dtString, occRequired, "Obec|Titulní strana"_cp),
    ZaziValue("KatastralniUzemi", ekString, "Katastralni uzemi", dtString, occRequired,
              "Katastrální území|Titulní strana"_cp),
    ZaziValue("KodKU", ekInteger, "Kod KU", dtDword, occRequired, "Kód katastrálního území|Titulní strana"_cp),
    ZaziValue("PocetObyvatel", ekInteger, "Pocet obyvatel", dtDword, occRequired, "Počet obyvatel|Titulní strana"_cp),
    ZaziHolder("Objednatel", ekComplex, "Objednatel", dtDataObject, zaziClient, occRequired,
               "Vlastník|Titulní strana"_cp),
    ZaziHolder("Vlastnici", ekComplex, nullptr, dtNone, zaziOwners, occRequired, "Vlastník|Titulní strana"_cp),
    ZaziHolder("AdresaNemovitosti", ekComplex, "Adresa nemovitosti", dtDataObject, zaziAddress, occRequired,
               "Adresa nemovitosti|Titulní strana"_cp),
    ZaziHolder("Ceny", ekComplex, nullptr, dtNone, zaziPrices, occRequired, "Ceny|Rekapitulace"),
    ZaziValue("VyuzitiNemovitosti", ekString, "Vyuziti nemovitosti", dtString, occOptional,
              "Využití nemovitosti|Nález"_cp),
    ZaziValue("PolohaVObci", ekInteger, "Poloha v obci", dtDword, occRequired, "Poloha v obci|Nález"_cp),
    ZaziValue("OkoliNemovitosti", ekInteger, "Okoli nemovitosti", dtDword, occRequired,
              "Okolí nemovitosti|Nález"_cp),
    ZaziValue("DopravniDostupnost", ekInteger, "Dopravni dostupnost", dtDword, occRequired,
              "Dopravni dostupnost autem a pěšky|Nález"_cp),
    ZaziValue("Rizika", ekInteger, "Rizika", dtDword, occRequired, "Rizika|Rizika"),
    ZaziHolder("PopisRizik", ekComplex, nullptr, dtNone, zaziRiskDescription, occOptional, "Rizika"),
    ZaziValue("RatingRizika", ekInteger, "Rating rizika", dtByte, occOptional, "Rating rizika|Rizika"),
    ZaziValue("RokVystavby", ekInteger, "Rok vystavby", dtWord, occOptional,
              "Rok výstavby|Věcná hodnota/Popis jednotky"_cp),
    ZaziValue("RokDilciRekonstrukce", ekInteger, "Rok dilci rekonstrukce", dtWord, occOptional,
              "Poslední dílčí rekonstrukce v roce|Věcná hodnota/Popis jednotky"_cp),
    ZaziValue("RokCelkoveRekonstrukce", ekInteger, "Rok celkove rekonstrukce", dtWord, occOptional,
              "Poslední celková rekonstrukce v roce|Věcná hodnota/Popis jednotky"_cp),
    ZaziHolder("Stavba", ekComplex, nullptr, dtNone, zaziBuilding, occOptional),
    ZaziHolder("Jednotka", ekComplex, nullptr, dtNone, zaziUnit, occOptional),
    ZaziHolder("Pozemky", ekComplex, nullptr, dtNone, zaziLand, occRequired),
    ZaziValue("OstatniStavby", ekString, "Ostatni stavby", dtDouble, occOptional),
    ZaziEnd(),
};

// A single top element without a source, so zaziDocument starts reading at the export record
// itself.
const XSD::Element zaziRoot[] = {
    ZaziHolder("Taxaro", ekComplex, nullptr, dtNone, zaziDocument, occRequired),
    ZaziEnd(),
};

}  // namespace

// Points to the first entry of a static table, valid for the whole run and shared by all callers;
// it must not be freed.
const XSD::Element* ZaziXsdRoot() { return zaziRoot; }
