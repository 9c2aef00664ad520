/*
 * Describes the risk group and the price group of the bank's appraisal document as static tables
 * tying XML tags to record items, and sets their limits. The risks have one tree; the prices have
 * an external and an internal root over the same content, chosen by HbPricesXsd.
 * LimitHbRisksPricesTree writes the limits and code books into these tables, which is why they are
 * not const, and the trees carry them only once it has run.
 */
#include "services/banks/csob/mortgage/xml/HbSharedXsd.h"
#include "services/banks/csob/mortgage/xml/HbXsdRows.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"

#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <span>

using XSD::occOptional;
using XSD::occRequired;

namespace {

// The item names are those FillHbRisks writes, and the data type in each entry follows the setter
// used there: a Byte for "Vznikla vec", a Bool for the other three flags, rich text for the
// descriptions. All are string elements in the XML. Each optional flag of a limitation is followed
// by its own description element.
XSD::Element hbRisksContent[] = {
    hbxsd::List("od:RizikaOdhadu", "Rizika", hbRiskRow, occRequired, nullptr),
    hbxsd::Text("od:PojPovodni", "Pojisteni proti povodni", occOptional, nullptr),
    hbxsd::Code("od:RPZ", "RPZ", occOptional, "RPZ|Místopis a rizika"_cp),
    hbxsd::Text("od:PoznRPZ", "RPZ txt", occOptional, "RPZ poznamka|Místopis a rizika"_cp),
    hbxsd::Value("od:ZastavniSmlouva", XSD::ekString, "Vznikla vec", dtByte, occRequired,
                 "Vztah nemovitosti ke KN - Vznikla věc |Místopis a rizika"_cp),
    hbxsd::Value("od:PredkupPravo", XSD::ekString, "Predkupni pravo", dtBool, occOptional, nullptr),
    hbxsd::Value("od:PoznPredkupPravo", XSD::ekString, "Predkupni pravo popis", dtRichText, occOptional,
                 "Předkupní právo popis|Místopis a rizika"_cp),
    hbxsd::Value("od:FinPravOmezeni", XSD::ekString, "Ostatni FP omezeni", dtBool, occOptional,
                 "Ostatní finanční/právní omezení|Místopis a rizika"_cp),
    hbxsd::Value("od:PoznFinPravOmezeni", XSD::ekString, "Ostatni FP omezeni popis", dtRichText, occOptional,
                 "Ostatní finanční/právní omezení popis|Místopis a rizika"_cp),
    hbxsd::Text("od:EnergetickeRiziko", "Energeticke riziko", occRequired, "Energetické riziko|Místopis a rizika"_cp),
    hbxsd::Value("od:OstatniRizika", XSD::ekString, "Ostatni omezeni", dtBool, occOptional,
                 "Ostatní omezení|Místopis a rizika"_cp),
    hbxsd::Value("od:PoznOstatniRizika", XSD::ekString, "Ostatni omezeni popis", dtRichText, occOptional,
                 "Ostatní omezení popis|Místopis a rizika"_cp),
    XSD::kEndRecord,
};
// Wraps the content in od:Rizika, taken from the sub-record "Rizika"; the list inside has an item
// of the same name one level deeper.
XSD::Element hbRisks[] = {
    hbxsd::SubGroup("od:Rizika", "Rizika", hbRisksContent, occRequired, nullptr),
    XSD::kEndRecord,
};

// One comparable property. No part of it is required, so a row with only a name or only a price
// still fits the table.
XSD::Element hbComparableContent[] = {
    hbxsd::Text("od:Nazev", "Nazev", occOptional, "název|Obvyklá cena"_cp),
    hbxsd::Value("od:Popis", XSD::ekString, "Popis", dtRichText, occOptional, "popis (místo)|Obvyklá cena"_cp),
    hbxsd::Decimal("od:Cena", "Cena", occOptional, "Cena|Obvyklá cena"_cp),
    hbxsd::Text("od:ZdrojCeny", "Poznamka", occOptional, "zdroj ceny / poznámka|Obvyklá cena"_cp),
    XSD::kEndRecord,
};
// The row element of the list od:PorovNemovitosti in the price table below.
XSD::Element hbComparable[] = {
    hbxsd::Group("od:PorovNemovitost", hbComparableContent, occRequired, "Přehled porovnatelných nemovitostí|"_cp),
    XSD::kEndRecord,
};
// The whole group is optional in the price table, but once it is written the kind of document and
// the amount must be there; only the date may be missing.
XSD::Element hbPurchasePrice[] = {
    hbxsd::Value("od:ZeDne", XSD::ekDate, "KC Datum", dtString, occOptional, "Ze dne|Obvyklá cena"_cp),
    hbxsd::Code("od:TypDokladu", "KC Druh dokladu", occRequired, "Druh dokladu|Obvyklá cena"_cp),
    hbxsd::Decimal("od:Vyse", "KC Cena", occRequired, "kupní cena|Obvyklá cena"_cp),
    XSD::kEndRecord,
};
// Every element of this table is optional, because which values exist depends on the appraisal.
// Most amounts come in pairs, the tag ending in Stav for the current state and in Bud for the
// future one. In the tags of the Vecna group, HS stands against the caption of the main building,
// OS against that of the other buildings and Poz against that of the plots. The captions alone do
// not tell all elements apart: the HS and OS tags of the Repr group share theirs.
XSD::Element hbPricesContent[] = {
    hbxsd::List("od:PorovNemovitosti", "Srovnatelné nemovitosti"_cp, hbComparable, occOptional,
                "Přehled porovnatelných nemovitostí|"_cp),
    hbxsd::Group("od:KupniCena", hbPurchasePrice, occOptional, nullptr),
    hbxsd::Decimal("od:ReprHodnotaHSStav", "RC", occOptional, "Reprodukční hodnota stávající stav|Obvyklá cena "_cp),
    hbxsd::Decimal("od:ReprHodnotaHSBud", "RC budouci", occOptional, "Reprodukční hodnota budoucí stav|Obvyklá cena "_cp),
    hbxsd::Decimal("od:ReprHodnotaOSStav", "RC ostatni", occOptional, "Reprodukční hodnota stávající stav|Obvyklá cena "_cp),
    hbxsd::Decimal("od:ReprHodnotaOSBud", "RC ostatni budouci", occOptional,
                   "Reprodukční hodnota budoucí stav|Obvyklá cena "_cp),
    hbxsd::Decimal("od:VecnaHodnotaHSStav", "VH stavby", occOptional,
                   "Věcná hodnota hlavní stavby stávající stav|Obvyklá cena"_cp),
    hbxsd::Decimal("od:VecnaHodnotaHSBud", "VH stavby budouci", occOptional,
                   "Věcná hodnota hlavní stavby budoucí stav|Obvyklá cena"_cp),
    hbxsd::Decimal("od:VecnaHodnotaOSStav", "VH ostatni", occOptional,
                   "Věcná hodnota ostatních staveb stávající stav|Obvyklá cena"_cp),
    hbxsd::Decimal("od:VecnaHodnotaOSBud", "VH ostatni budouci", occOptional,
                   "Věcná hodnota ostatních staveb budoucí stav|Obvyklá cena"_cp),
    hbxsd::Decimal("od:VecnaHodnotaPozStav", "VH pozemku", occOptional,
                   "Věcná hodnota pozemků stávající stav|Obvyklá cena"_cp),
    hbxsd::Decimal("od:VecnaHodnotaPozBud", "VH pozemku budouci", occOptional,
                   "Věcná hodnota pozemků budoucí stav|Obvyklá cena"_cp),
    hbxsd::Decimal("od:VynosovaHodnotaStav", "Vynosova hodnota", occOptional,
                   "Výnosová hodnota stávající stav|Obvyklá cena"_cp),
    hbxsd::Decimal("od:VynosovaHodnotaBud", "Vynosova hodnota budouci", occOptional,
                   "Výnosová hodnota budoucí stav|Obvyklá cena"_cp),
    hbxsd::Decimal("od:PredpKapitalizace", "Kapitalizace", occOptional, "Uvažovaná míra kapitalizace|Výnosová metoda"_cp),
    hbxsd::Text("od:TypNakladu", "Typ nakladu", occOptional, nullptr),
    hbxsd::Text("od:StavbaProvadena", "Typ provadeni stavby", occOptional, nullptr),
    hbxsd::Text("od:DleDokladu", "Doklad ze dne", occOptional, "Posouzení nákladu stavby dle dokladu ze dne|Obvyklá cena"_cp),
    hbxsd::Decimal("od:VeVysi", "Doklad ve vysi", occOptional, "doklad ve výši|Obvyklá cena"_cp),
    hbxsd::Text("od:HodnoceniNakladu", "Realnost nakladu", occOptional, nullptr),
    hbxsd::Decimal("od:ObvCenaStav", "Obvykla cena stavajici", occOptional, "Obvyklá cena stávající|Obvyklá cena"_cp),
    hbxsd::Text("od:PoznObvCenaStav", "Poznamka stavajici", occOptional,
                "Obvyklá cena stávající - poznámka|Obvyklá cena"_cp),
    hbxsd::Decimal("od:ObvCenaBud", "Obvykla cena budouci", occOptional, "Obvyklá cena budoucí|Obvyklá cena"_cp),
    hbxsd::Text("od:PoznObvCenaBud", "Poznamka budouci", occOptional, "Obvyklá cena budoucí - poznámka|Obvyklá cena"_cp),
    hbxsd::Decimal("od:ObvCenaBudMin", "Minimalni cena budouci", occOptional, nullptr),
    hbxsd::Decimal("od:ObvCenaBudMinVar", "Minimalni cena budouci varianta", occOptional, nullptr),
    hbxsd::Text("od:PoznObvCenaBudMin", "Poznamka budouci minimalni", occOptional,
                "Poznámka k obvyklá ceně budoucí - minimalní|Obvyklá cena"_cp),
    hbxsd::Value("od:PoznNakladStavby", XSD::ekString, "Poznamky k nakladum", dtRichText, occOptional,
                 "Posouzení nákladů stavby - poznámka|Obvyklá cena"_cp),
    XSD::kEndRecord,
};
// Differs from the internal root below only in having no caption; both point to the same content
// table.
XSD::Element hbExternalPrices[] = {
    hbxsd::SubGroup("od:Ceny", "Ceny", hbPricesContent, occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbInternalPrices[] = {
    hbxsd::SubGroup("od:Ceny", "Ceny", hbPricesContent, occRequired, "Obvyklá cena|Obvyklá cena"_cp),
    XSD::kEndRecord,
};

// Lists the tables of both groups for the closing LimitNothingElse call; a new table belongs here
// as well.
const std::span<XSD::Element> kHbRisksPricesArrays[] = {
    hbRisksContent, hbRisks,         hbComparableContent, hbComparable,
    hbPurchasePrice, hbPricesContent, hbExternalPrices,    hbInternalPrices,
};

}  // namespace

const XSD::Element* HbRisksXsd() { return hbRisks; }
// Since the content is shared, limits set once hold for whichever root is returned.
const XSD::Element* HbPricesXsd(bool internal) { return internal ? hbInternalPrices : hbExternalPrices; }

// Works by tag, like the protocol's limits, so tags here and in the tables must change together.
// In the risk content only the list od:RizikaOdhadu gets neither a limit nor a book here.
void LimitHbRisksPricesTree() {
  using hbxsd::Limit;
  // The two letters are those FillHbRisks writes for the flood insurance.
  Limit(hbRisksContent, "od:PojPovodni", XSD::length(1) | XSD::tEnum("d|n"));
  // The allowed values come from a code book instead of a list written here; FillHbRisks takes its
  // codes "1" to "4" from the zone table.
  hbxsd::UseBook(hbRisksContent, "od:RPZ", "BC_rpz.dat");
  // "Vznikla vec" is a Byte and the others are Bools in the record, yet all four share one rule in
  // the XML.
  for (const char* flag : {"od:ZastavniSmlouva", "od:PredkupPravo", "od:FinPravOmezeni", "od:OstatniRizika"})
    Limit(hbRisksContent, flag, XSD::length(1) | XSD::tEnum("1|0"));
  // The first text was already made plain by FillHbRisks, the other three come from rich text
  // items; the same limits serve both.
  for (const char* text : {"od:PoznRPZ", "od:PoznPredkupPravo", "od:PoznFinPravOmezeni", "od:PoznOstatniRizika"})
    Limit(hbRisksContent, text, hbxsd::FreeTextLimits());
  // Has to be kept equal to the texts of HbEnergyRisk. Land always brings NENI_RELEVANTNI.
  Limit(hbRisksContent, "od:EnergetickeRiziko",
        XSD::tEnum("ZHODNOCENO|NEZHODNOCENO|NENI_RELEVANTNI|ZHODNOCENO_DLE_PENB"));
  // The description is a rich text item and the other two are plain ones, but all three take the
  // free text limits.
  for (const char* text : {"od:Nazev", "od:Popis", "od:ZdrojCeny"})
    Limit(hbComparableContent, text, hbxsd::FreeTextLimits());
  Limit(hbComparableContent, "od:Cena", hbxsd::PriceLimits());
  hbxsd::UseBook(hbPurchasePrice, "od:TypDokladu", "BC_kupni_cena_n.dat");
  Limit(hbPurchasePrice, "od:Vyse", hbxsd::PriceLimits());
  // These are all the decimal elements of the price table but od:PredpKapitalizace, which is a
  // rate and gets its own limits below. A new amount has to be added to this list to be limited as
  // a price.
  for (const char* money :
       {"od:ReprHodnotaHSStav", "od:ReprHodnotaHSBud", "od:ReprHodnotaOSStav", "od:ReprHodnotaOSBud",
        "od:VecnaHodnotaHSStav", "od:VecnaHodnotaHSBud", "od:VecnaHodnotaOSStav", "od:VecnaHodnotaOSBud",
        "od:VecnaHodnotaPozStav", "od:VecnaHodnotaPozBud", "od:VynosovaHodnotaStav", "od:VynosovaHodnotaBud",
        "od:VeVysi", "od:ObvCenaStav", "od:ObvCenaBud", "od:ObvCenaBudMin", "od:ObvCenaBudMinVar"})
    Limit(hbPricesContent, money, hbxsd::PriceLimits());
  // A percentage from 0 to 100 with at most two decimals. Five digits in all are just enough for
  // 100.00; 5.25 passes, while 5.125 has one decimal too many.
  Limit(hbPricesContent, "od:PredpKapitalizace",
        XSD::fracDigits(2) | XSD::totalDgts(5) | XSD::minIncl(0) | XSD::maxIncl(100));
  // These three elements hold one-character codes, each with its own set of letters; "0" is
  // allowed only for the type of costs.
  Limit(hbPricesContent, "od:TypNakladu", XSD::length(1) | XSD::tEnum("d|c|0"));
  Limit(hbPricesContent, "od:StavbaProvadena", XSD::length(1) | XSD::tEnum("d|k|p"));
  Limit(hbPricesContent, "od:HodnoceniNakladu", XSD::length(1) | XSD::tEnum("r|n|p"));
  // The date of the cost document, od:DleDokladu, is among the free texts, so it need not be a
  // well-formed date.
  for (const char* text :
       {"od:DleDokladu", "od:PoznObvCenaStav", "od:PoznObvCenaBud", "od:PoznObvCenaBudMin", "od:PoznNakladStavby"})
    Limit(hbPricesContent, text, hbxsd::FreeTextLimits());
  // Comes after all the limits and books above and is given the tables of both groups.
  hbxsd::LimitNothingElse(kHbRisksPricesArrays);
}
