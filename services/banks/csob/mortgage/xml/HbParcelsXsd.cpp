/*
 * Defines the XML tree for parcels and building rights, matching the records built by AddHbParcel
 * and AddHbBuildingRight. Small tables for numbers, attributes and content are nested into groups,
 * which end in the two lists of hbParcels, the root that HbParcelsXsd returns. The table of parcel
 * references is also visible outside, because other trees list their parcels through it.
 * LimitHbParcelTree completes the tables in place with ranges, patterns and code books.
 */
#include "services/banks/csob/mortgage/xml/HbExportModule.h"
#include "services/banks/csob/mortgage/xml/HbSharedXsd.h"
#include "services/banks/csob/mortgage/xml/HbXsdRows.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"

#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/text/Cp1250Literal.h"

using XSD::occOptional;
using XSD::occRequired;

namespace {

// Id is the export number that NewHbParcelReference copies from the parcel's "Idx", so IdParRef
// points to the IdPar of an exported parcel.
XSD::Element hbParcelReferenceAttributes[] = {
    hbxsd::Value("IdParRef", XSD::ekInteger, "Id", dtDword, occRequired, "IdParRef u  stavby(pozemkyref)|"),
    hbxsd::Text("SoucastiJeStavba", "SoucastiStavba", occOptional, "IdParRef u  stavby(pozemkyref)|"),
    XSD::kEndRecord,
};

}  // namespace

// Stands between two unnamed namespaces to keep external linkage; inside one of them, the tables
// of the other structures could not refer to it. The size 2 is one element plus the end record and
// has to grow with the table.
XSD::Element hbParcelReference[2] = {
    hbxsd::Empty("od:Pozemek", hbParcelReferenceAttributes, occRequired, nullptr),
    XSD::kEndRecord,
};

namespace {

// The parts are strings in the record but integers in the XML. Just the first is required: parcel
// 125/3 has 125 in od:Cislo and 3 in od:Poddeleni, while parcel 125 needs od:Cislo alone.
XSD::Element hbParcelNumber[] = {
    hbxsd::Value("od:Cislo", XSD::ekInteger, "PCKmen", dtString, occRequired, "PČ kmen|Identifikace nemovitostí"_cp),
    hbxsd::Value("od:Poddeleni", XSD::ekInteger, "PCPoddeleni", dtString, occOptional,
                 "PČ Poddělení|Identifikace nemovitostí"_cp),
    hbxsd::Value("od:Dil", XSD::ekInteger, "PCDil", dtString, occOptional, "PČ díl|Identifikace nemovitostí"_cp),
    XSD::kEndRecord,
};
XSD::Element hbParcelByCadastre[] = {
    hbxsd::Group("od:ParcelniCislo", hbParcelNumber, occRequired, "Parcelní číslo pozemku|"_cp),
    XSD::kEndRecord,
};
XSD::Element hbParcelByAuxiliary[] = {
    hbxsd::Text("od:PomocIdent", "PomocnaIdent", occRequired, "Pomocná identifikace pozemku|"_cp),
    XSD::kEndRecord,
};
// These are the values AddHbParcel stores in IsPomocnaIdent: 1 for the cadastral number, 0 for the
// auxiliary text. It fills in just the fields of the chosen form, so the two must agree.
const XSD::ElementArrayDefs hbParcelIdentifications[] = {
    {1, hbParcelByCadastre},
    {0, hbParcelByAuxiliary},
    {XSD::kElementArrayDefsEnd, nullptr},
};

// IdPar is the parcel's own export number, the target of IdParRef; IdLVRef holds the title deed's
// number that was passed to AddHbParcel.
XSD::Element hbParcelAttributes[] = {
    hbxsd::Value("IdPar", XSD::ekInteger, "Idx", dtDword, occRequired, "Neexistující identifikátor parcely pozemku|"_cp),
    hbxsd::Value("IdLVRef", XSD::ekInteger, "IdxLV", dtDword, occRequired, "Neexistující identifikátor LV pozemku|"_cp),
    XSD::kEndRecord,
};
// The record's Id is the cadastre's identifier as text here, unlike the Id of a reference, which
// is an export number. Both prices are optional because AddHbParcel leaves them empty for a parcel
// with almost no valued area, and od:CenaBud also when just the existing state is valued.
XSD::Element hbParcelContent[] = {
    hbxsd::Choice("", "IsPomocnaIdent", dtByte, hbParcelIdentifications, occRequired,
                  "Typ identifikace pozemku volba(katastrální údaje,pomocná identifikace)|Identifikace nemovitostí"_cp),
    hbxsd::Value("od:IdParKN", XSD::ekInteger, "Id", dtString, occOptional, "Identifikátor parcely z KN|"_cp),
    hbxsd::Value("od:IdBudKN", XSD::ekInteger, "IdStavba", dtString, occOptional, "Identifikátor budovy z KN|"_cp),
    hbxsd::Value("od:IdPSKN", XSD::ekInteger, "IdPravoStavby", dtString, occOptional,
                 "Identifikátor práva stavby z KN|"_cp),
    hbxsd::Value("od:IdKatUzemi", XSD::ekString, "Kod KU", dtDword, occRequired, "Kód kú|Identifikace nemovitostí"_cp),
    hbxsd::Code("od:Typ", "TypParcelyCode", occRequired, "Typ parcely (KN/ZE)|"),
    hbxsd::Value("od:Vymera", XSD::ekDecimal, "Vymera", dtDword, occRequired, "Výměra pozemku|Identifikace nemovitostí"_cp),
    hbxsd::Decimal("od:Cena", "CenaS", occOptional, "Stávající jednotková cena za m2(SJC)|Pozemky, příslušenství"_cp),
    hbxsd::Decimal("od:CenaBud", "CenaB", occOptional, "Budoucí jednotková cena za m2|Pozemky, příslušenství"_cp),
    hbxsd::Code("od:Druh", "DruhPozemkuCode", occOptional, "Druh pozemku|Identifikace nemovitostí"_cp),
    hbxsd::Code("od:Vyuziti", "ZpusobVyuzitiCode", occOptional, nullptr),
    hbxsd::Code("od:ZpusobUrceniVymery", "UrceniVymeryCode", occOptional,
                "Způsob určení výměry(Identifikace nemovitosti-pozemek)|Identifikace nemovitostí"_cp),
    hbxsd::Value("od:PuvodniKU", XSD::ekString, "Puvod", dtDword, occOptional,
                 "Původní katastrální území(Identifikace nemovitosti-pozemek)|Identifikace nemovitostí"_cp),
    hbxsd::Code("od:ZdrojPZE", "PuvodParcelyCode", occOptional,
                "Původ parcely ZE(Identifikace nemovitosti-pozemek)|Identifikace nemovitostí"_cp),
    hbxsd::Code("od:DruhCislovani", "CislovaniCode", occRequired, "Druh číslování pozemku|Identifikace nemovitostí"_cp),
    hbxsd::Text("od:Ocenovano", "Ocenovano", occRequired, "Ocenovano|"),
    XSD::kEndRecord,
};
XSD::Element hbParcel[] = {
    hbxsd::Group("od:Pozemek", hbParcelContent, occRequired, nullptr, hbParcelAttributes),
    XSD::kEndRecord,
};

XSD::Element hbBuildingRightPurpose[] = {
    hbxsd::Text("od:Ucel", "Ucel", occRequired, nullptr),
    XSD::kEndRecord,
};
// A right refers to its title deed but has no export number of its own, so it cannot share
// hbParcelAttributes, where IdPar is required.
XSD::Element hbBuildingRightAttributes[] = {
    hbxsd::Value("IdLVRef", XSD::ekInteger, "IdxLV", dtDword, occRequired, "Neexistující identifikátor LV pozemku|"_cp),
    XSD::kEndRecord,
};
// Purposes, end date and parcels are required, while the cadastre identifier may be missing. The
// end date is text in the record and a date in the XML.
XSD::Element hbBuildingRightContent[] = {
    hbxsd::Value("od:IdPSKN", XSD::ekInteger, "Id", dtString, occOptional, nullptr),
    hbxsd::List("od:Ucely", "Ucely", hbBuildingRightPurpose, occRequired, nullptr),
    hbxsd::Value("od:PlatnostDo", XSD::ekDate, "PlatnostDo", dtString, occRequired, nullptr),
    hbxsd::List("od:Pozemky", "Pozemky", hbParcelReference, occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbBuildingRight[] = {
    hbxsd::Group("od:PravoStavby", hbBuildingRightContent, occRequired, nullptr, hbBuildingRightAttributes),
    XSD::kEndRecord,
};

// The parcel list has to be present even in a filing without building rights, whose list is
// optional.
XSD::Element hbParcels[] = {
    hbxsd::List("od:Pozemky", "Pozemky", hbParcel, occRequired, "Pozemky|"),
    hbxsd::List("od:PravaStavby", "PravaStavby", hbBuildingRight, occOptional, "Práva stavby|"_cp),
    XSD::kEndRecord,
};

// The element tables of this tree, handed together to the closing call of LimitHbParcelTree; a
// table added above needs an entry here as well. hbParcelIdentifications does not belong here, as
// it pairs choice values with tables.
const std::span<XSD::Element> kHbParcelArrays[] = {
    hbParcelReferenceAttributes, hbParcelReference,      hbParcelNumber,          hbParcelByCadastre,
    hbParcelByAuxiliary,         hbParcelAttributes,     hbParcelContent,         hbParcel,
    hbBuildingRightPurpose,      hbBuildingRightAttributes, hbBuildingRightContent, hbBuildingRight,
    hbParcels,
};

}  // namespace

const XSD::Element* HbParcelsXsd() { return hbParcels; }

// Also sets the limits of the parcel reference's attributes, which LimitHbOtherStructureTree does
// not repeat for its own parcel lists.
void LimitHbParcelTree() {
  using hbxsd::Limit;
  Limit(hbParcelReferenceAttributes, "IdParRef", hbxsd::IdLimits());
  // "A" is the sole value allowed, the one NewHbParcelReference writes when the building is part
  // of the parcel.
  Limit(hbParcelReferenceAttributes, "SoucastiJeStavba", OneCharRestriction() | XSD::tEnum("A"));
  Limit(hbParcelAttributes, "IdPar", hbxsd::IdLimits());
  Limit(hbParcelAttributes, "IdLVRef", hbxsd::IdLimits());
  // The main number runs from 1 to 99999, so 0 is outside the range, while the two parts below may
  // be 0.
  Limit(hbParcelNumber, "od:Cislo", XSD::PosInt() | XSD::minIncl(1) | XSD::maxIncl(99999));
  Limit(hbParcelNumber, "od:Poddeleni", XSD::minIncl(0) | XSD::maxIncl(999));
  Limit(hbParcelNumber, "od:Dil", XSD::minIncl(0) | XSD::maxIncl(9));
  Limit(hbParcelByAuxiliary, "od:PomocIdent", XSD::maxLen(255));
  Limit(hbParcelContent, "od:IdParKN", hbxsd::IdLimits());
  Limit(hbParcelContent, "od:IdBudKN", hbxsd::IdLimits());
  Limit(hbParcelContent, "od:IdPSKN", hbxsd::IdLimits());
  // The area code is a number in the record but text in the XML, so it is held to a pattern and
  // not to a range; od:PuvodniKU below uses the same pattern.
  Limit(hbParcelContent, "od:IdKatUzemi", XSD::tPattern(kHbCadastralAreaPattern));
  Limit(hbParcelContent, "od:Vymera", hbxsd::AreaLimits());
  Limit(hbParcelContent, "od:Cena", hbxsd::PriceLimits());
  Limit(hbParcelContent, "od:CenaBud", hbxsd::PriceLimits());
  Limit(hbParcelContent, "od:PuvodniKU", XSD::tPattern(kHbCadastralAreaPattern));
  Limit(hbParcelContent, "od:Ocenovano", hbxsd::YesNoLimits());
  Limit(hbBuildingRightAttributes, "IdLVRef", hbxsd::IdLimits());
  Limit(hbBuildingRightContent, "od:IdPSKN", hbxsd::IdLimits());
  // This book and the one for od:ZdrojPZE differ by one digit in the file name, 1 here and 2
  // there; swapped, each element would be tied to the other's codes.
  hbxsd::UseBook(hbParcelContent, "od:Typ", "BC_typ_parc1.dat");
  hbxsd::UseBook(hbParcelContent, "od:Druh", "BC_lvdr_pozemku.dat");
  // The same book also serves the use of buildings and units among the other structures.
  hbxsd::UseBook(hbParcelContent, "od:Vyuziti", "BC_lvzp_vyuziti.dat");
  hbxsd::UseBook(hbParcelContent, "od:ZpusobUrceniVymery", "BC_zp_urc_vymer.dat");
  hbxsd::UseBook(hbParcelContent, "od:ZdrojPZE", "BC_typ_parc2.dat");
  hbxsd::UseBook(hbParcelContent, "od:DruhCislovani", "BC_poz_veden.dat");
  // Kept after the calls above, which set single rows; this one takes all the element tables at
  // once.
  hbxsd::LimitNothingElse(kHbParcelArrays);
}
