/*
 * Describes how the records of AddHbOtherStructure are written as the od:OstatniStavby element.
 * The tables are built from the inside out: content rows first, then the group that wraps them,
 * then the choice by kind and last the list that HbOtherStructuresXsd returns as root. Each
 * element table closes with an end record. LimitHbOtherStructureTree then completes the rows in
 * place, addressing them by XML name, with value limits and code books.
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

// Kind 0 has no identification and no parcel list, in step with AddHbOtherStructure, which adds
// neither for it.
XSD::Element hbOsStructureContent[] = {
    hbxsd::Code("od:TypOstStavby", "Typ", occRequired, "Typ ostatní stavby|"_cp),
    hbxsd::Text("od:PopisOstStavby", "Popis", occOptional, "Popis ostatní stavby|"_cp),
    hbxsd::Text("od:Ocenovano", "Ocenovano", occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbOsStructure[] = {
    hbxsd::Group("od:Stavba", hbOsStructureContent, occRequired, "Ostatní stavba|Pozemky, příslušenství"_cp),
    XSD::kEndRecord,
};

// Shared by kinds 1 and 3. The XML attribute IdLVRef is read from the record's IdxLV, the field
// name that AddHbParcel also uses for the title deed's number.
XSD::Element hbOsDeedAttributes[] = {
    hbxsd::Value("IdLVRef", XSD::ekInteger, "IdxLV", dtDword, occRequired, "Identifikátor stavbyKN|"_cp),
    XSD::kEndRecord,
};
// The parcel list is required, and AddHbParcelLinks fills it from the links of the title deeds. A
// building without a linked parcel leaves it empty, which is the case the list's message text
// names.
XSD::Element hbOsBuildingContent[] = {
    hbxsd::Code("od:TypOstStavby", "Typ", occRequired, "Typ ostatní stavby|Pozemky, příslušenství"_cp),
    hbxsd::Choice("", "IsPomocnaIdent", dtByte, hbBuildingIdentifications, occRequired,
                  "Typ identifikace ostatni stavby kn volba(katastrální údaje,pomocná identifikace)|Identifikace nemovitostí"_cp),
    hbxsd::Text("od:PopisOstStavby", "Popis", occOptional, "Popis ostatní stavby|"_cp),
    hbxsd::List("od:Pozemky", "Pozemky", hbParcelReference, occRequired,
                "Chybí zadán pozemek na kterém se nachází Ostatní stavba|"_cp),
    hbxsd::Text("od:Ocenovano", "Ocenovano", occRequired, "Ocenovano|"),
    XSD::kEndRecord,
};
XSD::Element hbOsBuilding[] = {
    hbxsd::Group("od:StavbaKN", hbOsBuildingContent, occRequired, "Ostatní stavbaKN|Pozemky, příslušenství"_cp,
                 hbOsDeedAttributes),
    XSD::kEndRecord,
};

// Kind 2 has the same three elements as kind 0; what differs is the message texts, which speak of
// a unit.
XSD::Element hbOsUnitContent[] = {
    hbxsd::Code("od:TypOstStavby", "Typ", occRequired, "Typ ostatní jednotky|"_cp),
    hbxsd::Text("od:PopisOstStavby", "Popis", occOptional, "Popis ostatní jednotky|"_cp),
    hbxsd::Text("od:Ocenovano", "Ocenovano", occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbOsUnit[] = {
    hbxsd::Group("od:Jednotka", hbOsUnitContent, occRequired, "Ostatní jednotka|"_cp),
    XSD::kEndRecord,
};

// The building of a unit of the title deeds, by its title deed's cadastral data or an
// auxiliary identification.
XSD::Element hbOsUnitBuildingAttributes[] = {
    hbxsd::Value("IdLVRef", XSD::ekInteger, "IdxLV2Budova", dtDword, occRequired,
                 "Identifikátor budovy u jednotkyKN|"_cp),
    XSD::kEndRecord,
};
// Reuses the shared cadastral building rows and wraps them in od:Budova with the unit building's
// own title deed attribute.
XSD::Element hbOsUnitBuildingByCadastre[] = {
    hbxsd::Group("od:Budova", hbBuildingByCadastre, occRequired, " budova u JednotkyKN|",
                 hbOsUnitBuildingAttributes),
    XSD::kEndRecord,
};
// One record holds both the unit and its building, so their fields need different names:
// ZpusobVyuzitiCode here is the use of the building, ZpusobVyuzitiCodeJedn that of the unit,
// though both are written as od:Vyuziti.
XSD::Element hbOsUnitBuildingAuxiliaryContent[] = {
    hbxsd::Text("od:PomocIdent", "PomocnaIdentBudova", occRequired, "Pomocná identifikace budovy jednotky|"_cp),
    hbxsd::Value("od:KodCObce", XSD::ekString, "CastObceCode", dtDword, occOptional, "Část obce |"_cp),
    hbxsd::Code("od:Vyuziti", "ZpusobVyuzitiCode", occOptional, "Zpusob vyuziti|"),
    XSD::kEndRecord,
};
XSD::Element hbOsUnitBuildingByAuxiliary[] = {
    hbxsd::Group("od:PomocIdentBudova", hbOsUnitBuildingAuxiliaryContent, occRequired,
                 "Pomocna identifikace budovy ostatni jednotky|Identifikace nemovitostí"_cp),
    XSD::kEndRecord,
};
// Despite the name of the selecting field, IsPomocnaIdentBudova, the value 1 picks the cadastral
// form and 0 the auxiliary text. The row with kElementArrayDefsEnd ends the table.
const XSD::ElementArrayDefs hbOsUnitBuildings[] = {
    {1, hbOsUnitBuildingByCadastre},
    {0, hbOsUnitBuildingByAuxiliary},
    {XSD::kElementArrayDefsEnd, nullptr},
};

// Holds two independent choices: IsPomocnaIdentBudova selects the form of the building,
// IsPomocnaIdent that of the unit. A unit with cadastral data can therefore stand in a building
// known by an auxiliary text, and the reverse.
XSD::Element hbOsCadastreUnitContent[] = {
    hbxsd::Code("od:TypOstStavby", "Typ", occRequired, "Typ ostatní jednotky KN|Pozemky, příslušenství"_cp),
    hbxsd::Choice("", "IsPomocnaIdentBudova", dtByte, hbOsUnitBuildings, occRequired,
                  "Identifikace budovy pro ostatni jednotku (pomocná nebo KN identifikace)|Identifikace nemovitostí"_cp),
    hbxsd::Choice("", "IsPomocnaIdent", dtByte, hbUnitIdentifications, occRequired,
                  "Identifikace ostatni jednotky (pomocná nebo KN identifikace)|Identifikace nemovitostí"_cp),
    hbxsd::Value("od:IdJedKN", XSD::ekInteger, "IdJedKN", dtString, occOptional, "IdJedKN|"),
    hbxsd::Code("od:TypJednotky", "TypJednotkyCode", occRequired, "Typ jednotky|Identifikace nemovitostí"_cp),
    hbxsd::Empty("od:PodilBudova", hbUnitBuildingShare, occOptional, "PodilBudova|Identifikace nemovitostí"_cp),
    hbxsd::Empty("od:PodilParcely", hbUnitLandShare, occOptional, "PodilParcela|Identifikace nemovitostí"_cp),
    hbxsd::Code("od:Vyuziti", "ZpusobVyuzitiCodeJedn", occOptional, "Zpusob vyuziti jednotky|"),
    hbxsd::Text("od:PopisOstStavby", "Popis", occOptional, "Popis ostatní jednotky KN|"_cp),
    hbxsd::List("od:Pozemky", "Pozemky", hbParcelReference, occRequired, "Identifikátory pozemku ostatní jednotky KN|"_cp),
    hbxsd::Text("od:Ocenovano", "Ocenovano", occRequired, "Ocenovano|"),
    XSD::kEndRecord,
};
XSD::Element hbOsCadastreUnit[] = {
    hbxsd::Group("od:JednotkaKN", hbOsCadastreUnitContent, occRequired, "Ostatní jednotka KN|"_cp,
                 hbOsDeedAttributes),
    XSD::kEndRecord,
};

// The first number is the value of DruhOstatniStavby taken from the valuation row, so these
// numbers must stay in step with the tests for 1 and 3 in AddHbOtherStructure. Kind 3, for
// example, is written as od:JednotkaKN with its identification and parcels.
const XSD::ElementArrayDefs hbOsStructureKinds[] = {
    {0, hbOsStructure},
    {1, hbOsBuilding},
    {2, hbOsUnit},
    {3, hbOsCadastreUnit},
    {XSD::kElementArrayDefsEnd, nullptr},
};
XSD::Element hbOsStructureEntry[] = {
    hbxsd::Choice("", "DruhOstatniStavby", dtDword, hbOsStructureKinds, occRequired, "volba DruhOstatniStavby|"),
    XSD::kEndRecord,
};
// The list as a whole is optional, so a filing may have no other structures; an entry, once
// present, must have a kind.
XSD::Element hbOsStructures[] = {
    hbxsd::List("od:OstatniStavby", "OstatniStavby", hbOsStructureEntry, occOptional, "OstatniStavby|"),
    XSD::kEndRecord,
};

// The element tables of this tree, for the closing call in LimitHbOtherStructureTree. A new
// element table has to be entered here too, or that call will not receive it. The two choice
// tables do not belong here, because they pair values with tables and are not elements themselves.
const std::span<XSD::Element> kHbOtherStructureArrays[] = {
    hbOsStructureContent,         hbOsStructure,
    hbOsDeedAttributes,           hbOsBuildingContent,
    hbOsBuilding,                 hbOsUnitContent,
    hbOsUnit,                     hbOsUnitBuildingAttributes,
    hbOsUnitBuildingByCadastre,   hbOsUnitBuildingAuxiliaryContent,
    hbOsUnitBuildingByAuxiliary,
    hbOsCadastreUnitContent,      hbOsCadastreUnit,
    hbOsStructureEntry,           hbOsStructures,
};

}  // namespace

const XSD::Element* HbOtherStructuresXsd() { return hbOsStructures; }

void LimitHbOtherStructureTree() {
  using hbxsd::Limit;
  // The four content tables share these three XML names, so one pass serves all kinds. The spans
  // point at the tables themselves, so what is set here outlives the loop.
  for (std::span<XSD::Element> group : {std::span<XSD::Element>(hbOsStructureContent),
                                        std::span<XSD::Element>(hbOsBuildingContent),
                                        std::span<XSD::Element>(hbOsUnitContent),
                                        std::span<XSD::Element>(hbOsCadastreUnitContent)}) {
    hbxsd::UseBook(group, "od:TypOstStavby", "BC_ost_stav_nem.dat");
    Limit(group, "od:PopisOstStavby", hbxsd::FreeTextLimits());
    Limit(group, "od:Ocenovano", hbxsd::YesNoLimits());
  }
  // One call covers both the cadastral building and the cadastral unit, since their groups use the
  // same attribute table.
  Limit(hbOsDeedAttributes, "IdLVRef", hbxsd::IdLimits());
  Limit(hbOsUnitBuildingAttributes, "IdLVRef", hbxsd::IdLimits());
  Limit(hbOsUnitBuildingAuxiliaryContent, "od:PomocIdent", XSD::maxLen(255));
  Limit(hbOsUnitBuildingAuxiliaryContent, "od:KodCObce", XSD::tPattern(kHbMunicipalityPartPattern));
  hbxsd::UseBook(hbOsUnitBuildingAuxiliaryContent, "od:Vyuziti", "BC_lvzp_vyuziti.dat");
  Limit(hbOsCadastreUnitContent, "od:IdJedKN", hbxsd::IdLimits());
  hbxsd::UseBook(hbOsCadastreUnitContent, "od:TypJednotky", "BC_typ_byt.dat");
  // The unit's use takes its codes from the same book as its building's use above, although the
  // record fields differ.
  hbxsd::UseBook(hbOsCadastreUnitContent, "od:Vyuziti", "BC_lvzp_vyuziti.dat");
  // Stays last, so that the specific limits are already set when the whole set of tables is handed
  // over.
  hbxsd::LimitNothingElse(kHbOtherStructureArrays);
}
