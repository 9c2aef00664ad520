/*
 * Describes the title deed document as linked tables of element records. Each group or list points
 * to the array of its children, from identRoot down to the single fields of an owner, building,
 * unit or parcel, and an end record closes each array. The arrays stand children first, because a
 * record can only point to an array already declared. IdentKnXsdRoot hands out the top of the
 * tree; InitIdentKnTree must first walk kIdentKnArrays and fill in the restrictions, which is why
 * the records are not const.
 */
#include "services/banks/csob/mortgage/xml/IdentKnTree.h"

#include "core/data/KXDataClass.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <span>

using XSD::Element;
using XSD::ekComplex;
using XSD::ekInteger;
using XSD::ekList;
using XSD::ekString;
using XSD::kEndRecord;
using XSD::occOptional;
using XSD::occRequired;

namespace {

// A simple element reading one item of the current record; the restriction comes at start-up.
constexpr Element IdentValue(const char* name, std::uint8_t kind, const char* item, std::uint8_t type,
                             std::uint8_t occurrence, const char* label) {
  // The initialiser goes by position, so each null holds a place: the third is the restriction,
  // the sixth and seventh are content and attributes, the ninth is the constant value. A simple
  // element has neither children nor attributes and takes its value from the item.
  return Element{name, kind, nullptr, item, type, nullptr, nullptr, occurrence, nullptr, label};
}

// A group (reading the current record) or a list (once per record of the named list item).
constexpr Element IdentNode(const char* name, std::uint8_t kind, const char* item, const Element* content,
                            std::uint8_t occurrence, const char* label) {
  // The data type follows from the kind. "Osoby" with ekList and the item "Vlastnici" gets dtList,
  // while "Osoba" with ekComplex and a null item gets dtNone and stays on the record it is already
  // on. Attributes are always null here, so an element that has some must be written out as
  // identRoot is.
  return Element{name, kind, nullptr, item, std::uint8_t(kind == ekList ? dtList : dtNone), content, nullptr,
                 occurrence, nullptr, label};
}

// An attribute written with a constant value.
constexpr Element IdentFixed(const char* name, const char* value) {
  // The value sits in the ninth place, and item and type stay empty, so nothing is read from the
  // record. The attribute therefore comes out the same for every document.
  return Element{name, ekString, nullptr, nullptr, dtNone, nullptr, nullptr, occRequired, value, nullptr};
}

// Owners, buildings, units and parcels of one title deed.
Element identOwner[] = {
    IdentValue("IdKN", ekString, "Id", dtString, occOptional, "Id KN osoby|"),
    IdentValue("Validated", ekInteger, "IsValidated", dtBool, occRequired, nullptr),
    IdentValue("TypVlastnictviCode", ekInteger, "TypVlastnictviCode", dtDword, occRequired,
               "Typ vlastnictvi|List Vlastnictví - LV"_cp),
    IdentValue("RCICO", ekInteger, "Vlastnik.ICO", dtString, occOptional, "RČ/IČO|"_cp),
    IdentValue("Nazev", ekString, "Nazev", dtString, occRequired, "Jméno a přímení / SJM / Společnost|"_cp),
    IdentValue("Adresa", ekString, "Adresa", dtString, occOptional, "Adresa Vlastníka|List Vlastnictví - LV"_cp),
    IdentValue("Podil1", ekInteger, "Podil 1", dtQword, occRequired, "VP čitatel|List Vlastnictví - LV"_cp),
    IdentValue("Podil2", ekInteger, "Podil 2", dtQword, occRequired, "VP jmenovatel|List Vlastnictví - LV"_cp),
    kEndRecord,
};
// Content is always an array, so even a single child needs one of its own with an end record. The
// list "Osoby" in identDeed repeats this content for each owner, giving one Osoba group per owner
// inside one Osoby.
Element identOwners[] = {IdentNode("Osoba", ekComplex, nullptr, identOwner, occOptional, nullptr), kEndRecord};

// No field of a building is required, not even Validated, which owners, units and parcels must
// have. Kind and type are set apart from each other: CP is an integer in the document, though its
// item holds a string. Part of the municipality, building type and use each come as a pair, the
// text from one item and the code from another ending in "Code".
Element identBuilding[] = {
    IdentValue("IdKN", ekString, "Id", dtString, occOptional, "Id KN stavby|"),
    IdentValue("IdLV", ekString, "IdLV", dtString, occOptional, "Id LV|"),
    IdentValue("IdParcela", ekString, "IdParcela", dtString, occOptional, "Id Parcela|"),
    IdentValue("Validated", ekInteger, "IsValidated", dtBool, occOptional, nullptr),
    IdentValue("CP", ekInteger, "CP", dtString, occOptional, "Číslo popisné stavby|List Vlastnictví - LV"_cp),
    IdentValue("CastObce", ekString, "CastObce", dtString, occOptional, "Část obce|List Vlastnictví - LV"_cp),
    IdentValue("CastObceCode", ekInteger, "CastObceCode", dtDword, occOptional, "Část obce code|"_cp),
    IdentValue("TypStavby", ekString, "TypStavby", dtString, occOptional, "Typ stavby|List Vlastnictví - LV"_cp),
    IdentValue("TypStavbyCode", ekInteger, "TypStavbyCode", dtDword, occOptional, "Typ stavby code|"),
    IdentValue("ZpusobVyuziti", ekString, "ZpusobVyuziti", dtString, occOptional,
               "Způsob využití stavby|List Vlastnictví - LV"_cp),
    IdentValue("ZpusobVyuzitiCode", ekInteger, "ZpusobVyuzitiCode", dtDword, occOptional, "Způsob využití code|"_cp),
    kEndRecord,
};
// Optional here and on the list "Stavby" in identDeed, so a deed without buildings breaks no
// occurrence rule.
Element identBuildings[] = {IdentNode("Stavba", ekComplex, nullptr, identBuilding, occOptional, nullptr), kEndRecord};

// Shares are written as two required numbers, numerator and denominator: a share of 1/4 gives
// Podil1 = 1 and Podil2 = 4. Podil1 and Podil2 concern the common parts of the house and read
// "SPodil 1" and "SPodil 2"; PodilP1 and PodilP2 concern the land and read "SPodil P1" and "SPodil
// P2". The owner's elements of the same names read other items, "Podil 1" and "Podil 2", so the
// rows cannot be copied from one table to the other.
Element identUnit[] = {
    IdentValue("IdKN", ekString, "Id", dtString, occOptional, "IdKN jednotky|"),
    IdentValue("IdLV", ekString, "IdLV", dtString, occOptional, "Id LV jednotky|"),
    IdentValue("IdParcela", ekString, "IdParcela", dtString, occOptional, "Id parcely jednotky|"),
    IdentValue("IdStavba", ekString, "IdStavba", dtString, occOptional, "Id stavba jednotky|"),
    IdentValue("Validated", ekInteger, "IsValidated", dtBool, occRequired, nullptr),
    IdentValue("CisloStavby", ekInteger, "CisloStavby", dtString, occRequired,
               "Číslo stavby u jednotky|List Vlastnictví - LV"_cp),
    IdentValue("CisloJednotky", ekInteger, "CisloJednotky", dtString, occRequired,
               "Ćíslo jednotky|List Vlastnictví - LV"_cp),
    IdentValue("TypJednotky", ekInteger, "TypJednotky", dtString, occOptional, "Typ jednotky|List Vlastnictví - LV"_cp),
    IdentValue("TypJednotkyCode", ekInteger, "TypJednotkyCode", dtDword, occOptional, "Typ jednotky code|"),
    IdentValue("ZpusobVyuziti", ekString, "ZpusobVyuziti", dtString, occOptional,
               "Způsob využití jednotky|List Vlastnictví - LV"_cp),
    IdentValue("ZpusobVyuzitiCode", ekInteger, "ZpusobVyuzitiCode", dtDword, occOptional, "Způsob využití code|"_cp),
    IdentValue("Podil1", ekInteger, "SPodil 1", dtQword, occRequired,
               "Spoluvlastnický podíl na společných částech domu - čitatel|List Vlastnictví - LV"_cp),
    IdentValue("Podil2", ekInteger, "SPodil 2", dtQword, occRequired,
               "Spoluvlastnický podíl na společných částech domu - jmenovatel|List Vlastnictví - LV"_cp),
    IdentValue("PodilP1", ekInteger, "SPodil P1", dtQword, occRequired, "Spoluvlastnický podíl na pozemku - čitatel|"_cp),
    IdentValue("PodilP2", ekInteger, "SPodil P2", dtQword, occRequired,
               "Spoluvlastnický podíl na pozemku - jmenovatel|"_cp),
    kEndRecord,
};
// Units stand beside the buildings under the deed, not inside them. The fields IdStavba and
// IdParcela of a unit carry the identifiers of its building and parcel.
Element identUnits[] = {IdentNode("Jednotka", ekComplex, nullptr, identUnit, occOptional, nullptr), kEndRecord};

// Only Validated, PCKmen and Vymera are required. The parcel number is split into its stem,
// subdivision and part, of which the last two may be absent. Element and item names differ in
// places: ZpusobUrceniVymery reads "UrceniVymery", and its code reads "UrceniVymeryCode", so a
// change to one name does not carry over to the other.
Element identParcel[] = {
    IdentValue("IdKN", ekString, "Id", dtString, occOptional, "Id KN pozemku|"),
    IdentValue("IdLV", ekString, "IdLV", dtString, occOptional, "Id LV pozemku|"),
    IdentValue("IdStavba", ekString, "IdStavba", dtString, occOptional, "Id stavba pozemku|"),
    IdentValue("Validated", ekInteger, "IsValidated", dtBool, occRequired, nullptr),
    IdentValue("PCKmen", ekInteger, "PCKmen", dtString, occRequired, "PČ kmen|"_cp),
    IdentValue("PCPoddeleni", ekInteger, "PCPoddeleni", dtString, occOptional, "PČ poddělení|"_cp),
    IdentValue("PCDil", ekInteger, "PCDil", dtString, occOptional, "PČ díl|"_cp),
    IdentValue("Vymera", ekInteger, "Vymera", dtDword, occRequired, "Výměra pozemku|"_cp),
    IdentValue("Cislovani", ekString, "Cislovani", dtString, occOptional, nullptr),
    IdentValue("CislovaniCode", ekInteger, "CislovaniCode", dtDword, occOptional, nullptr),
    IdentValue("TypParcely", ekString, "TypParcely", dtString, occOptional, nullptr),
    IdentValue("TypParcelyCode", ekInteger, "TypParcelyCode", dtDword, occOptional, nullptr),
    IdentValue("PuvodParcely", ekString, "PuvodParcely", dtString, occOptional, nullptr),
    IdentValue("PuvodParcelyCode", ekInteger, "PuvodParcelyCode", dtDword, occOptional, nullptr),
    IdentValue("DruhPozemku", ekString, "DruhPozemku", dtString, occOptional, nullptr),
    IdentValue("DruhPozemkuCode", ekInteger, "DruhPozemkuCode", dtDword, occOptional, nullptr),
    IdentValue("ZpusobVyuziti", ekString, "ZpusobVyuziti", dtString, occOptional, nullptr),
    IdentValue("ZpusobVyuzitiCode", ekInteger, "ZpusobVyuzitiCode", dtDword, occOptional, nullptr),
    IdentValue("ZpusobUrceniVymery", ekString, "UrceniVymery", dtString, occOptional, nullptr),
    IdentValue("ZpusobUrceniVymeryCode", ekInteger, "UrceniVymeryCode", dtDword, occOptional, nullptr),
    kEndRecord,
};
// The group names no item, so its fields read the parcel record that the list "Pozemky" has
// reached.
Element identParcels[] = {IdentNode("Pozemek", ekComplex, nullptr, identParcel, occOptional, nullptr), kEndRecord};

// One title deed and the list of them.
Element identDeed[] = {
    IdentValue("CisloLV", ekInteger, "Nazev", dtString, occRequired, "Číslo LV|List Vlastnictví - LV"_cp),
    IdentValue("KodKraje", ekString, "Kraj code", dtString, occRequired, "Kraj|List Vlastnictví - LV"_cp),
    IdentValue("NazevKraje", ekString, "Kraj TXT", dtString, occRequired, "Nazev kraje|List Vlastnictví - LV"_cp),
    IdentValue("KodOkresu", ekString, "Okres code", dtString, occRequired, "Kód Okresu|List Vlastnictví - LV"_cp),
    IdentValue("NazevOkresu", ekString, "Okres TXT", dtString, occRequired, "Název okresu|List Vlastnictví - LV"_cp),
    IdentValue("KodObce", ekInteger, "Obec code", dtDword, occRequired, "Kód obce|List Vlastnictví - LV"_cp),
    IdentValue("NazevObce", ekString, "Obec TXT", dtString, occRequired, "Název obce|List Vlastnictví - LV"_cp),
    IdentValue("KodKU", ekInteger, "KU code", dtDword, occRequired, "Kód KU|List Vlastnictví - LV"_cp),
    IdentValue("NazevKU", ekString, "KU TXT", dtString, occRequired, "Název KU|List Vlastnictví - LV"_cp),
    IdentNode("Osoby", ekList, "Vlastnici", identOwners, occOptional, nullptr),
    IdentNode("Stavby", ekList, "Stavby", identBuildings, occOptional, nullptr),
    IdentNode("Jednotky", ekList, "Jednotky", identUnits, occOptional, nullptr),
    IdentNode("Pozemky", ekList, "Pozemky", identParcels, occOptional, nullptr),
    kEndRecord,
};
// Unlike the groups for owners, buildings, units and parcels, the deed is required, as is the list
// around it. Its number CisloLV comes from the deed record's item "Nazev". The four lists inside
// the deed are looked up in that same record, so they hold what belongs to this deed alone.
Element identDeeds[] = {IdentNode("ListVlastnictvi", ekComplex, nullptr, identDeed, occRequired, nullptr), kEndRecord};

// The extended valuation figures, read from the source record itself.
Element identExtended[] = {
    IdentValue("ReprodukcniHodnotaCelkem", ekInteger, "ReprodukcniHodnotaCelkem", dtDouble, occOptional, nullptr),
    IdentValue("ReprodukcniHodnotaHlavniStavby", ekInteger, "ReprodukcniHodnotaHlavniStavby", dtDouble, occOptional,
               nullptr),
    IdentValue("Opotrebeni", ekInteger, "Opotrebeni", dtDouble, occOptional, nullptr),
    IdentValue("StavebneTechnickyStav", ekInteger, "StavebneTechnickyStav", dtDword, occOptional, nullptr),
    IdentValue("Vytapeni", ekInteger, "Vytapeni", dtDword, occOptional, nullptr),
    IdentValue("RatingRizika", ekInteger, "RatingRizika", dtDword, occOptional, nullptr),
    IdentValue("PolohaVObci", ekInteger, "PolohaVObci", dtDword, occOptional, nullptr),
    IdentValue("ProdejnostNemovitosti", ekInteger, "ProdejnostNemovitosti", dtDword, occOptional, nullptr),
    IdentValue("EnergetickyPrukazStavby", ekInteger, "EnergetickyPrukazStavby", dtDword, occOptional, nullptr),
    IdentValue("ZpusobProvedeniVystavby", ekInteger, "ZpusobProvedeniVystavby", dtDword, occOptional, nullptr),
    IdentValue("RelevantnostRozpoctu", ekInteger, "RelevantnostRozpoctu", dtDword, occOptional, nullptr),
    IdentValue("ZapocitatelnaPlocha", ekInteger, "ZapocitatelnaPlocha", dtDouble, occOptional, nullptr),
    IdentValue("JednotkovaCenaZapPlochy", ekInteger, "JednotkovaCenaZapPlochy", dtDouble, occOptional, nullptr),
    IdentValue("HodnotaGarazi", ekInteger, "HodnotaGarazi", dtDouble, occOptional, nullptr),
    IdentValue("HodnotaVenkovnichUprav", ekInteger, "HodnotaVenkovnichUprav", dtDouble, occOptional, nullptr),
    IdentValue("ProcentoVenkovnichUprav", ekInteger, "ProcentoVenkovnichUprav", dtDouble, occOptional, nullptr),
    kEndRecord,
};

// The document element and its fixed namespace attributes.
Element identRootAttributes[] = {
    IdentFixed("xmlns", "lv"),
    IdentFixed("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"),
    IdentFixed("xsi:schemaLocation", "lv IdentKN.xsd"),
    kEndRecord,
};
// The order of the rows is the order in the document: deeds first, then the extended figures. The
// list steps down to one deed record at a time, whereas ExtendedData names no item and so stays on
// the source record. None of the figures below it is required.
Element identRootContent[] = {
    IdentNode("ListyVlastnictvi", ekList, "ListyVlastnictvi", identDeeds, occRequired, "List vlastnictví|"_cp),
    IdentNode("ExtendedData", ekComplex, nullptr, identExtended, occOptional, "Rozšířená data|"_cp),
    kEndRecord,
};
// Written out in full because IdentNode has no parameter for attributes; here they take the
// seventh place, after the content.
Element identRoot[] = {
    Element{"IdentifikaceNemovitosti", ekComplex, nullptr, nullptr, dtNone, identRootContent, identRootAttributes,
            occRequired, nullptr, nullptr},
    kEndRecord,
};

// Every array of the tree, end records included.
const std::span<Element> kIdentKnArrays[] = {
    identRoot,  identRootAttributes, identRootContent, identDeeds,  identDeed,     identOwners,  identOwner,
    identBuildings, identBuilding,  identUnits,       identUnit,   identParcels, identParcel, identExtended,
};

}  // namespace

// Points to the first record of a static array, so the tree stays valid for the whole run and
// nobody has to free it. Before InitIdentKnTree its records still have null restrictions.
const XSD::Element* IdentKnXsdRoot() { return identRoot; }

// Reaches only the arrays listed in kIdentKnArrays, since it does not follow the content pointers.
// An array added to the tree must be added to that list too, or its records keep a null
// restriction.
void InitIdentKnTree() {
  // The inner reference matters: a copy would take the assignment and leave the table as it was.
  // The span itself is const, but the records it shows are not. End records get the restriction as
  // well.
  for (const std::span<Element>& array : kIdentKnArrays)
    for (Element& record : array) record.restriction = XSD::pnoRestr;
}
