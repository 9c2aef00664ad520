/*
 * Builds the schema tree of od:Jednotky from the inside out, small tables first and the list of
 * units last. The field names in the rows are those BuildHbUnit fills, so the two must change
 * together. The tables for identification and shares are visible outside because other structures
 * use them as well. LimitHbUnitTree adds value ranges and code books to the rows by XML name. The
 * floor-area and certificate tables are used here but get their limits in LimitHbSharedTree.
 */
#include "services/banks/csob/mortgage/xml/HbSharedXsd.h"
#include "services/banks/csob/mortgage/xml/HbXsdRows.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"

#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/text/Cp1250Literal.h"

using XSD::occOptional;
using XSD::occRequired;

namespace {

// Both numbers are integers in the XML but text in the record. That lets the unit filler leave the
// entrance number empty, and its row is optional.
XSD::Element hbUnitNumbers[] = {
    hbxsd::Value("od:CisloVchodu", XSD::ekInteger, "CisloStavby", dtString, occOptional, "Číslo vchodu(stavby)|Jednotka"_cp),
    hbxsd::Value("od:CisloJednotky", XSD::ekInteger, "CisloJednotky", dtString, occRequired,
                 "Číslo jednotky|Identifikace nemovitostí"_cp),
    XSD::kEndRecord,
};
XSD::Element hbUnitByCadastre[] = {
    hbxsd::Group("od:Cislo", hbUnitNumbers, occRequired, "Katastrální údaje|Identifikace nemovitostí"_cp),
    XSD::kEndRecord,
};
XSD::Element hbUnitByAuxiliary[] = {
    hbxsd::Text("od:PomocIdent", "PomocnaIdent", occRequired, "Pomocná identifikace jednotky|"_cp),
    XSD::kEndRecord,
};
}  // namespace

// The key is the value of "IsPomocnaIdent": 1 writes od:Cislo with the entrance and unit numbers,
// 0 writes od:PomocIdent. The last entry ends the list in place of a kEndRecord row.
const XSD::ElementArrayDefs hbUnitIdentifications[3] = {
    {1, hbUnitByCadastre},
    {0, hbUnitByAuxiliary},
    {XSD::kElementArrayDefsEnd, nullptr},
};

// Numerator and denominator of the unit's share in the building, named without the od: prefix. The
// fields are the ones FillHbUnitIdent copies from "SPodil 1" and "SPodil 2".
XSD::Element hbUnitBuildingShare[3] = {
    hbxsd::Value("citatel", XSD::ekInteger, "Podil 1", dtQword, occRequired, "PodilBudova 1|Identifikace nemovitostí"_cp),
    hbxsd::Value("jmenovatel", XSD::ekInteger, "Podil 2", dtQword, occRequired,
                 "PodilBudova 2|Identifikace nemovitostí"_cp),
    XSD::kEndRecord,
};
// Uses the same two XML names as the building share but reads the P fields, so the tables cannot
// be merged.
XSD::Element hbUnitLandShare[3] = {
    hbxsd::Value("citatel", XSD::ekInteger, "Podil P1", dtQword, occRequired,
                 "Spoluvlastnický podíl na pozemku(Jednotka) čitatel|Identifikace nemovitostí"_cp),
    hbxsd::Value("jmenovatel", XSD::ekInteger, "Podil P2", dtQword, occRequired,
                 "Spoluvlastnický podíl na pozemku(Jednotka) jmenovatel|Identifikace nemovitostí"_cp),
    XSD::kEndRecord,
};

namespace {

// The list has an empty XML name because the room rows stand directly among the floor areas,
// followed by the unit price, with no wrapper around them.
XSD::Element hbUnitFloorAreas[] = {
    hbxsd::List("", "Mistnosti", hbFloorAreaRows, occRequired, "Započitatelná plocha místností|Jednotka"_cp),
    hbxsd::Decimal("od:JednCena", "JednCenaZP", occRequired, "Cena započitatelné plochy|Rekapitulace"_cp),
    XSD::kEndRecord,
};

// These fields live in the nested "Dispozice" record, not in the unit itself, which is why the
// content table includes them through SubGroup with a field name.
XSD::Element hbUnitLayout[] = {
    hbxsd::Value("od:PocetPokoju", XSD::ekInteger, "PocetPokoju", dtWord, occRequired, "Typ(Počet pokojů)|Jednotka"_cp),
    hbxsd::Value("od:PocetKuchyni", XSD::ekInteger, "PocetKuchyni", dtWord, occRequired,
                 "Typ(Počet kuchyní)|Jednotka"_cp),
    hbxsd::Text("od:KuchynKout", "KuchynKout", occRequired, nullptr),
    XSD::kEndRecord,
};

// Groups two fields of the unit record itself under one element, so it is included through Group,
// which names no nested record.
XSD::Element hbUnitFrontGarden[] = {
    hbxsd::Decimal("od:Plocha", "Predzahradka vymera", occRequired, "Plocha předzahrádky|Jednotka"_cp),
    hbxsd::Decimal("od:Cena", "Predzahradka cena", occRequired, "Cena předzahrádky|Jednotka"_cp),
    XSD::kEndRecord,
};

XSD::Element hbUnitReconstruction[] = {
    hbxsd::Code("od:Typ", "Id", occOptional, nullptr),
    XSD::kEndRecord,
};
// Each reconstruction in the unit's list gives one od:Rekonstrukce holding a single code, read
// from the row's "Id".
XSD::Element hbUnitReconstructions[] = {
    hbxsd::Group("od:Rekonstrukce", hbUnitReconstruction, occRequired, "Dilci Rekonstrukce|Jednotka"),
    XSD::kEndRecord,
};

// Refers to the title deed by the number the deed received in this export, so the value makes
// sense only alongside the deeds of the same record.
XSD::Element hbUnitAttributes[] = {
    hbxsd::Value("IdLVRef", XSD::ekInteger, "IdxLV", dtDword, occRequired,
                 "Na záložce Jednotka musí být vyplněna položka Evidována na LV jako|"_cp),
    XSD::kEndRecord,
};
// Lists the children of od:Jednotka in their order in the table. The three market prices are
// optional, and BuildHbUnit sets them to NaN. Messages have two parts split by a bar, the second
// of which may be empty.
XSD::Element hbUnitContent[] = {
    hbxsd::Value("od:IdJedKN", XSD::ekInteger, "IdJedKN", dtString, occOptional, "IdJedKN|"),
    hbxsd::Choice("", "IsPomocnaIdent", dtByte, hbUnitIdentifications, occRequired,
                  "Typ identifikace jednotky volba(katastrální údaje,pomocná identifikace)|Identifikace nemovitostí"_cp),
    hbxsd::Code("od:TypJednotky", "TypJednotkyCode", occRequired, "Typ jednotky|Identifikace nemovitostí"_cp),
    hbxsd::Empty("od:PodilBudova", hbUnitBuildingShare, occOptional, "PodilBudova|Identifikace nemovitostí"_cp),
    hbxsd::Empty("od:PodilParcely", hbUnitLandShare, occOptional, "PodilParcela|Identifikace nemovitostí"_cp),
    hbxsd::Code("od:Vyuziti", "ZpusobVyuzitiCode", occOptional, nullptr),
    hbxsd::Code("od:Orientace", "Orientace", occRequired, "Orientace hlavních místností|Stavba"_cp),
    hbxsd::Decimal("od:ObvCenaStav", "ObvCenaStav", occOptional, "Obvykla cena stavajici stav jednotky|"),
    hbxsd::Decimal("od:ObvCenaBud", "ObvCenaBud", occOptional, "Obvykla cena budouci stav jednotky|"),
    hbxsd::Decimal("od:NabyvCena", "NabyvCena", occOptional, "Nabyvaci cena jednotky|"),
    hbxsd::Group("od:PodlahovePlochy", hbUnitFloorAreas, occRequired, "Podlahová plocha jednotky|Jednotka"_cp),
    hbxsd::Value("od:CisloPodlazi", XSD::ekInteger, "CisloPodlazi", dtDword, occOptional, "Číslo podlaží|Jednotka"_cp),
    hbxsd::Text("od:PopisRekon", "PopisRekon", occOptional, "Popis rekonstrukce|"),
    hbxsd::Value("od:RokKolaudace", XSD::ekYear, "RokKolaudace", dtDword, occOptional,
                 "Rok kolaudace jednotky|Stavba/Jednotka"),
    hbxsd::Value("od:RokDilciRekon", XSD::ekYear, "RokDilciRekon", dtDword, occOptional,
                 "Rok dílčí rekonstrukce|"_cp),
    hbxsd::Value("od:RokCelkRekon", XSD::ekYear, "RokCelkRekon", dtDword, occOptional,
                 "Rok celkové rekonstrukce|"_cp),
    hbxsd::Code("od:TechnickyStav", "TechnickyStav", occRequired, "Stav jednotky|Jednotka"),
    hbxsd::Code("od:Vytapeni", "Vytapeni", occOptional, "Vytápění|Stavba"_cp),
    hbxsd::Text("od:PopisTypJed", "PopisTypJed", occOptional, "Popis typ|"),
    hbxsd::SubGroup("od:Dispozice", "Dispozice", hbUnitLayout, occRequired, nullptr),
    hbxsd::Text("od:PopisDispozice", "PopisDispozice", occOptional, "Popis dispozice jednotky|Jednotka"),
    hbxsd::Decimal("od:Opotrebeni", "Opotrebeni", occRequired, "Opotřebení|Jednotka"_cp),
    hbxsd::Value("od:PocetGarazi", XSD::ekInteger, "PocetGarazi", dtDword, occOptional, "Počet garáží|Jednotka"_cp),
    hbxsd::Decimal("od:CenaGarazi", "CenaGarazi", occOptional, "Jednotková srovnatelná cena garáží|Jednotka"_cp),
    hbxsd::Group("od:Predzahradka", hbUnitFrontGarden, occOptional, "Plocha předzahrádky|Jednotka"_cp),
    hbxsd::Text("od:Ocenovano", "Ocenovano", occRequired, nullptr),
    hbxsd::List("od:DilciRekonstrukce", "DilciRekonstrukce", hbUnitReconstructions, occOptional, nullptr),
    hbxsd::SubGroup("od:EnergetickyPrukaz", "EnergetickyPrukaz", hbEnergyCertificate, occOptional, nullptr),
    XSD::kEndRecord,
};
// The attributes are a separate table handed over as the last argument, so IdLVRef belongs to
// od:Jednotka itself and is not one of its children.
XSD::Element hbUnit[] = {
    hbxsd::Group("od:Jednotka", hbUnitContent, occRequired, nullptr, hbUnitAttributes),
    XSD::kEndRecord,
};

// Holds the thirteen element tables of this tree except the outer hbUnits, for the closing pass of
// LimitHbUnitTree. The choice table has another type and cannot be listed, but both of its
// branches are here. A new table has to be added.
const std::span<XSD::Element> kHbUnitArrays[] = {
    hbUnitNumbers,     hbUnitByCadastre,      hbUnitByAuxiliary,    hbUnitBuildingShare,
    hbUnitLandShare,   hbUnitFloorAreas,      hbUnitLayout,         hbUnitFrontGarden,
    hbUnitReconstruction, hbUnitReconstructions, hbUnitAttributes, hbUnitContent,
    hbUnit,
};

}  // namespace

XSD::Element hbUnits[2] = {
    hbxsd::List("od:Jednotky", "Jednotky", hbUnit, occRequired, "Jednotky u Budovy|"),
    XSD::kEndRecord,
};

const XSD::Element* HbUnitsXsd() { return hbUnits; }

// Attaches limits to the rows by table and XML name. The table matters because names repeat:
// "citatel" occurs in both share tables and "od:Typ" in more than one table of the export.
void LimitHbUnitTree() {
  using hbxsd::Limit;
  Limit(hbUnitAttributes, "IdLVRef", hbxsd::IdLimits());
  Limit(hbUnitContent, "od:IdJedKN", hbxsd::IdLimits());
  Limit(hbUnitNumbers, "od:CisloVchodu", hbxsd::HouseNumberLimits());
  // Accepts 1 to 9999, which is also what four digits can hold.
  Limit(hbUnitNumbers, "od:CisloJednotky", XSD::PosInt() | XSD::totalDgts(4) | XSD::maxIncl(9999) | XSD::minIncl(1));
  Limit(hbUnitByAuxiliary, "od:PomocIdent", XSD::maxLen(255));
  Limit(hbUnitBuildingShare, "citatel", XSD::PosInt());
  Limit(hbUnitBuildingShare, "jmenovatel", XSD::PosInt());
  Limit(hbUnitLandShare, "citatel", XSD::PosInt());
  Limit(hbUnitLandShare, "jmenovatel", XSD::PosInt());
  Limit(hbUnitContent, "od:ObvCenaStav", hbxsd::PriceLimits());
  Limit(hbUnitContent, "od:ObvCenaBud", hbxsd::PriceLimits());
  Limit(hbUnitContent, "od:NabyvCena", hbxsd::PriceLimits());
  Limit(hbUnitFloorAreas, "od:JednCena", hbxsd::PriceLimits());
  // Both bounds are exclusive, so floors run from -9 to 99. The pattern leaves out a plain 0,
  // since a single digit must be 1 to 9: "-1" and "12" pass, "0" does not.
  Limit(hbUnitContent, "od:CisloPodlazi", XSD::maxExcl(100) | XSD::minExcl(-10) | XSD::tPattern("(-)?([1-9]|\\d{2,3})"));
  Limit(hbUnitContent, "od:PopisRekon", hbxsd::FreeTextLimits());
  // Exclusive bounds again: approval years run from 1001 to 2099, while the reconstruction years
  // below start at 1901.
  Limit(hbUnitContent, "od:RokKolaudace", XSD::minExcl(1000) | XSD::maxExcl(2100));
  Limit(hbUnitContent, "od:RokDilciRekon", XSD::minExcl(1900) | XSD::maxExcl(2100));
  Limit(hbUnitContent, "od:RokCelkRekon", XSD::minExcl(1900) | XSD::maxExcl(2100));
  Limit(hbUnitContent, "od:PopisTypJed", hbxsd::FreeTextLimits());
  Limit(hbUnitLayout, "od:PocetPokoju", XSD::PosInt() | XSD::maxIncl(20));
  // Zero must be allowed here, unlike for rooms, because the layouts with a kitchenette are
  // written with no kitchen.
  Limit(hbUnitLayout, "od:PocetKuchyni", XSD::minIncl(0) | XSD::maxIncl(20));
  Limit(hbUnitLayout, "od:KuchynKout", hbxsd::YesNoLimits());
  // Empty text does not meet the minimum length of 1. The row itself is optional, and BuildHbUnit
  // sets this field to empty text.
  Limit(hbUnitContent, "od:PopisDispozice", XSD::maxTextLen(1000) | XSD::minLen(1));
  Limit(hbUnitContent, "od:Opotrebeni", hbxsd::PercentLimits());
  // A positive number up to 20 is required, so a unit without garages cannot be expressed as 0
  // here.
  Limit(hbUnitContent, "od:PocetGarazi", XSD::PosInt() | XSD::maxIncl(20));
  Limit(hbUnitContent, "od:CenaGarazi", hbxsd::PriceLimits());
  Limit(hbUnitFrontGarden, "od:Plocha", hbxsd::AreaLimits());
  Limit(hbUnitFrontGarden, "od:Cena", hbxsd::PriceLimits());
  Limit(hbUnitContent, "od:Ocenovano", hbxsd::YesNoLimits());
  // Coded rows get a code book instead of a range. The codes that BuildHbUnit stores must exist in
  // the book named here for the same element.
  hbxsd::UseBook(hbUnitContent, "od:TypJednotky", "BC_typ_byt.dat");
  hbxsd::UseBook(hbUnitContent, "od:Vyuziti", "BC_lvzp_vyuziti.dat");
  hbxsd::UseBook(hbUnitContent, "od:Orientace", "BC_orientace_b.dat");
  hbxsd::UseBook(hbUnitContent, "od:TechnickyStav", "BC_tech_stav_n.dat");
  hbxsd::UseBook(hbUnitContent, "od:Vytapeni", "BC_vytapeni_nem.dat");
  hbxsd::UseBook(hbUnitReconstruction, "od:Typ", "BC_typ_rekon3_n.dat");
  // Runs after the limits and books above, over all inner tables at once.
  hbxsd::LimitNothingElse(kHbUnitArrays);
  // The outer list table is passed separately because kHbUnitArrays is defined before it and does
  // not contain it.
  const std::span<XSD::Element> list[] = {hbUnits};
  hbxsd::LimitNothingElse(list);
}
