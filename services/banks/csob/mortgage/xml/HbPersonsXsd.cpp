/*
 * Describes the od:Osoby branch of the filing tree, which writes each person record as a natural
 * person, a legal person or a joint property. The rows are built from the bottom up: a group, list
 * or choice points at an array declared above it, and HbPersonsXsd hands out the top one.
 * LimitHbPersonTree then adds value limits and a code book to the same static arrays, so they are
 * shared and must stay mutable.
 */
#include "services/banks/csob/mortgage/xml/HbXsdRows.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"

#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/text/Cp1250Literal.h"

using XSD::occOptional;
using XSD::occRequired;

namespace {

// The address of a natural or a legal person.
XSD::Element hbPersonAddress[] = {
    hbxsd::Text("od:Ulice", "Ulice", occOptional, "Ulice|"),
    hbxsd::Value("od:CisloDomovni", XSD::ekInteger, "CP", dtString, occOptional, "cislo popisny|"),
    hbxsd::Code("od:TypCisla", "Typ cisla", occOptional, nullptr),
    hbxsd::Text("od:CisloOrientacni", "Cislo orientacni", occOptional, "cislo orientacni|"),
    hbxsd::Text("od:CastObce", "Cast obce", occOptional, "Část obce|"_cp),
    hbxsd::Text("od:Obec", "Obec", occRequired, "obec|"),
    hbxsd::Text("od:Okres", "Okres", occOptional, "okres|"),
    hbxsd::Value("od:PSC", XSD::ekInteger, "PSC", dtString, occOptional, "PSČ|"_cp),
    hbxsd::Text("od:Stat", "Stat", occOptional, "Stát|"_cp),
    XSD::kEndRecord,
};

// The closing kEndRecord row ends an array for whoever walks it through a bare pointer, so new
// rows go before it.
XSD::Element hbNaturalPersonName[] = {
    hbxsd::Text("od:Titul", "Titul pred", occOptional, "Titul|Titulní strana"_cp),
    hbxsd::Text("od:Jmeno", "Jmeno", occRequired, "Jméno|Titulní strana"_cp),
    hbxsd::Text("od:Prijmeni", "Prijmeni", occRequired, "Príjmení|Titulní strana"_cp),
    XSD::kEndRecord,
};

// RCICO feeds od:Ident here and od:IC for a legal person. Here it is text, because a birth number
// may begin with zero, which an integer would not keep.
XSD::Element hbNaturalPersonContent[] = {
    hbxsd::Group("od:JmenoOsoby", hbNaturalPersonName, occRequired, "Vlastník(FO)|Identifikace nemovitostí"_cp),
    hbxsd::Text("od:Ident", "RCICO", occRequired, "Identifikace vlastníka (IČO/RČ)|Identifikace nemovitostí"_cp),
    hbxsd::Value("od:IdKN", XSD::ekInteger, "IdKN", dtString, occOptional, "IdKN|"),
    hbxsd::Group("od:Adresa", hbPersonAddress, occOptional, "Adresa Vlastníka(FO)|"_cp),
    XSD::kEndRecord,
};
XSD::Element hbNaturalPerson[] = {
    hbxsd::Group("od:OFO", hbNaturalPersonContent, occRequired, nullptr),
    XSD::kEndRecord,
};

XSD::Element hbLegalPersonContent[] = {
    hbxsd::Text("od:Spolecnost", "Spolecnost", occRequired, "Vlastník(PO)|Identifikace nemovitostí"_cp),
    hbxsd::Value("od:IC", XSD::ekInteger, "RCICO", dtString, occRequired, "IČO Vlastníka(PO)|Identifikace nemovitostí"_cp),
    hbxsd::Value("od:IdKN", XSD::ekInteger, "IdKN", dtString, occOptional, "Identifikace vlastníka v KN|"_cp),
    hbxsd::Group("od:Adresa", hbPersonAddress, occOptional, "Adresa Vlastníka(PO)|"_cp),
    XSD::kEndRecord,
};
XSD::Element hbLegalPerson[] = {
    hbxsd::Group("od:OPO", hbLegalPersonContent, occRequired, "Vlastník(PO)- Společnost|Identifikace nemovitostí"_cp),
    XSD::kEndRecord,
};

// The spouses' running numbers, not their names. If AddHbPerson starts at 5 and neither spouse is
// listed yet, the spouses become 5 and 6 and the joint property 7, so IdOs1 = 5 and IdOs2 = 6
// belong under IdOs = 7.
XSD::Element hbJointPropertyAttributes[] = {
    hbxsd::Value("IdOs1", XSD::ekInteger, "SJMIdx1", dtDword, occRequired, "IdOs1|SJM"),
    hbxsd::Value("IdOs2", XSD::ekInteger, "SJMIdx2", dtDword, occRequired, "IdOs2|SJM"),
    XSD::kEndRecord,
};
// A joint property has no od:Ident of its own; who the spouses are follows only from IdOs1 and
// IdOs2.
XSD::Element hbJointPropertyContent[] = {
    hbxsd::Text("od:NazevSJM", "Nazev SJM", occRequired, "Název SJM|Identifikace nemovitostí"_cp),
    hbxsd::Value("od:IdKN", XSD::ekInteger, "IdKN", dtString, occOptional, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbJointProperty[] = {
    hbxsd::Group("od:SJM", hbJointPropertyContent, occRequired, "Název SJM|Identifikace nemovitostí"_cp,
                 hbJointPropertyAttributes),
    XSD::kEndRecord,
};

// Keyed by the value of "Typ vlastnictvi code". A value other than 0, 1 or 2 has no rows here,
// which is why AddHbPerson appends no entry for such an owner and reports unknownType instead.
const XSD::ElementArrayDefs hbPersonKinds[] = {
    {0, hbNaturalPerson},
    {1, hbLegalPerson},
    {2, hbJointProperty},
    {XSD::kElementArrayDefsEnd, nullptr},
};

// The attribute sits on od:Osoba and not on the alternatives, so all three kinds share one
// numbering that the title deeds can refer to.
XSD::Element hbPersonAttributes[] = {
    hbxsd::Value("IdOs", XSD::ekInteger, "Idx", dtDword, occRequired, "IdOs|"),
    XSD::kEndRecord,
};
XSD::Element hbPerson[] = {
    hbxsd::Choice("od:Osoba", "Typ vlastnictvi code", dtDword, hbPersonKinds, occRequired, "od:Osoba|", hbPersonAttributes),
    XSD::kEndRecord,
};
XSD::Element hbPersons[] = {
    hbxsd::List("od:Osoby", "Osoby", hbPerson, occRequired, "Vlastníci|Identifikace nemovitostí"_cp),
    XSD::kEndRecord,
};

// Lists every element array above. A new array has to be added here as well, because
// LimitNothingElse receives only this list.
const std::span<XSD::Element> kHbPersonArrays[] = {
    hbPersonAddress,      hbNaturalPersonName, hbNaturalPersonContent,    hbNaturalPerson,
    hbLegalPersonContent, hbLegalPerson,       hbJointPropertyAttributes, hbJointPropertyContent,
    hbJointProperty,      hbPersonAttributes,  hbPerson,                  hbPersons,
};

}  // namespace

// Returns the static array itself, not a copy. Its first row is the one the filing tree borrows
// for od:Osoby.
const XSD::Element* HbPersonsXsd() { return hbPersons; }

// A limit is addressed by array and element name, so od:IdKN, which occurs in three arrays, needs
// three calls. Renaming a row means renaming it here too.
void LimitHbPersonTree() {
  using hbxsd::Limit;
  Limit(hbPersonAttributes, "IdOs", hbxsd::IdLimits());
  Limit(hbNaturalPersonName, "od:Titul", hbxsd::TextLimits(10));
  Limit(hbNaturalPersonName, "od:Jmeno", hbxsd::TextLimits(30));
  Limit(hbNaturalPersonName, "od:Prijmeni", hbxsd::TextLimits(80));
  // A birth number written as 755512/1234 has 11 characters and breaks the limit of 10; without
  // the slash it has exactly 10.
  Limit(hbNaturalPersonContent, "od:Ident", XSD::minLen(6) | XSD::maxLen(10));
  Limit(hbNaturalPersonContent, "od:IdKN", hbxsd::IdLimits());
  Limit(hbLegalPersonContent, "od:Spolecnost", XSD::maxLen(80));
  // Together the two limits allow 1 to 99999999.
  Limit(hbLegalPersonContent, "od:IC", XSD::minIncl(1) | XSD::totalDgts(8));
  Limit(hbLegalPersonContent, "od:IdKN", hbxsd::IdLimits());
  // Natural and legal persons share this address array, so limits set once hold for both.
  Limit(hbPersonAddress, "od:Ulice", hbxsd::TextLimits(50));
  Limit(hbPersonAddress, "od:CisloDomovni", hbxsd::HouseNumberLimits());
  Limit(hbPersonAddress, "od:CisloOrientacni", hbxsd::TextLimits(4));
  Limit(hbPersonAddress, "od:CastObce", hbxsd::FreeTextLimits());
  Limit(hbPersonAddress, "od:Obec", hbxsd::TextLimits(40));
  Limit(hbPersonAddress, "od:Okres", hbxsd::TextLimits(30));
  Limit(hbPersonAddress, "od:PSC", hbxsd::HouseNumberLimits());
  Limit(hbPersonAddress, "od:Stat", hbxsd::FreeTextLimits());
  Limit(hbJointPropertyAttributes, "IdOs1", hbxsd::IdLimits());
  Limit(hbJointPropertyAttributes, "IdOs2", hbxsd::IdLimits());
  Limit(hbJointPropertyContent, "od:NazevSJM", hbxsd::FreeTextLimits());
  Limit(hbJointPropertyContent, "od:IdKN", hbxsd::IdLimits());
  hbxsd::UseBook(hbPersonAddress, "od:TypCisla", "BC_typ_budov.dat");
  hbxsd::LimitNothingElse(kHbPersonArrays);
}
