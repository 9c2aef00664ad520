/*
 * Holds the schema of the od:Budovy branch as static arrays that point to one another, from the
 * list of buildings down to single values. A value row ties an XML tag to an item of the
 * building's export record or of one of its sub-records. Two choices branch the tree: how a
 * building is identified and which kind it is. HbBuildingsXsd hands out the root, while
 * LimitHbBuildingTree writes value limits and code books into the same arrays, so the tree carries
 * them only after that call.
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

// Content for the choice value 0. The group around it names no item, so the rows read straight
// from the building record, and CastObceCode and ZpusobVyuzitiCode also feed the cadastral
// alternative.
XSD::Element hbBuildingAuxiliaryContent[] = {
    hbxsd::Text("od:PomocIdent", "PomocnaIdent", occRequired, "Pomocná identifikace budovy|"_cp),
    hbxsd::Value("od:KodCObce", XSD::ekString, "CastObceCode", dtDword, occOptional, "Část obce |"_cp),
    hbxsd::Code("od:Vyuziti", "ZpusobVyuzitiCode", occOptional, "Zpusob vyuziti|"),
    XSD::kEndRecord,
};
XSD::Element hbBuildingByAuxiliary[] = {
    hbxsd::Group("od:PomocIdentBudova", hbBuildingAuxiliaryContent, occRequired,
                 "Pomocna identifikace budovy|Identifikace nemovitostí"_cp),
    XSD::kEndRecord,
};
// Tag and item can differ in name and type: od:Cislo is an integer in the XML but comes from the
// text item CP, so that text has to be a whole number. od:KodCObce goes the other way, a number
// written as a string.
XSD::Element hbBuildingCadastreContent[] = {
    hbxsd::Value("od:Cislo", XSD::ekInteger, "CP", dtString, occOptional,
                 "Číslo evidenční (Identifikace nemovitosti-Stavba)|"_cp),
    hbxsd::Code("od:TypCisla", "TypStavbyCode", occRequired, "Typ budovy (Identifikace nemovitosti-Stavba) |"),
    hbxsd::Value("od:KodCObce", XSD::ekString, "CastObceCode", dtDword, occOptional,
                 "Část obce (Identifikace nemovitosti-Stavba)|"_cp),
    hbxsd::Value("od:IdBudKN", XSD::ekInteger, "Id", dtString, occOptional, "Identifikátor budovy z KN|"_cp),
    hbxsd::Value("od:IdParKN", XSD::ekInteger, "IdParcela", dtString, occOptional, "Identifikátor parcely z KN|"_cp),
    hbxsd::Text("od:StavbaSoucastPozemku", "StavbaSoucasti", occOptional, "Identifikátor parcely z KN|"_cp),
    hbxsd::Value("od:IdPSKN", XSD::ekInteger, "IdPravoStavby", dtString, occOptional,
                 "Identifikátor práva stavby z KN|"_cp),
    hbxsd::Code("od:Vyuziti", "ZpusobVyuzitiCode", occOptional, nullptr),
    hbxsd::Text("od:DocasnaStavba", "DocasnaStavba", occOptional, "Identifikátor parcely z KN|"_cp),
    XSD::kEndRecord,
};
}  // namespace

// Stands outside the unnamed namespace, so other units can use the group too, and the limits set
// here on its content then hold there as well. The size 2 counts the group and the end row.
XSD::Element hbBuildingByCadastre[2] = {
    hbxsd::Group("od:KatUdaje", hbBuildingCadastreContent, occRequired,
                 "Katastrální údaje|Identifikace nemovitostí"_cp),
    XSD::kEndRecord,
};

// Maps the number in IsPomocnaIdent to a branch: 0 gives od:PomocIdentBudova, 1 gives od:KatUdaje.
// The size 3 includes the end row, so a further branch needs a larger one.
const XSD::ElementArrayDefs hbBuildingIdentifications[3] = {
    {0, hbBuildingByAuxiliary},
    {1, hbBuildingByCadastre},
    {XSD::kElementArrayDefsEnd, nullptr},
};

namespace {

// Lies one XML level below the house, yet Mistnosti and JednCenaZP are items of the building
// record itself. Two unit prices share the tag od:JednCena at different levels: JednCenaZP here
// and JednCena in hbFamilyHouseContent.
XSD::Element hbFamilyHouseFloorAreas[] = {
    hbxsd::List("", "Mistnosti", hbFloorAreaRows, occRequired, "Započitatelná plocha místností|Jednotka"_cp),
    hbxsd::Decimal("od:JednCena", "JednCenaZP", occRequired, "Cena započitatelné plochy|Rekapitulace"_cp),
    XSD::kEndRecord,
};
XSD::Element hbFamilyHouseFlat[] = {
    hbxsd::Value("od:PocetPokoju", XSD::ekInteger, "PocetPokoju", dtWord, occRequired, "Typ(Počet pokojů)|Jednotka"_cp),
    hbxsd::Value("od:PocetKuchyni", XSD::ekInteger, "PocetKuchyni", dtWord, occRequired,
                 "Typ(Počet kuchyní)|Jednotka"_cp),
    hbxsd::Text("od:KuchynKout", "KuchynKout", occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbFamilyHouseFlats[] = {
    hbxsd::Group("od:Byt", hbFamilyHouseFlat, occRequired, "Bytová jednotka|Stavba"_cp),
    XSD::kEndRecord,
};
// JednCena, ObestProstor, ZastPlocha1NP, PocetGarazi and Ocenovano are also read by
// hbOtherBuildingContent, so they are filled alike for both kinds. Heating may be left out, the
// floor areas and the list of flats may not.
XSD::Element hbFamilyHouseContent[] = {
    hbxsd::Decimal("od:JednCena", "JednCena", occRequired, "Jednotková cena|Stavba"_cp),
    hbxsd::Decimal("od:ObestProstor", "ObestProstor", occRequired, "Obestavěný prostor|Stavba"_cp),
    hbxsd::Decimal("od:ZastPlocha1NP", "ZastPlocha1NP", occRequired, "Zastavěná plocha 1.NP|Stavba"_cp),
    hbxsd::Group("od:PodlahovePlochy", hbFamilyHouseFloorAreas, occRequired, "Podlahová plocha místností|Stavba"_cp),
    hbxsd::Decimal("od:PlochaNebyt", "PlochaNebyt", occOptional, "Podlahová plocha stavby - nebytová část|Stavba"_cp),
    hbxsd::Code("od:Vytapeni", "Vytapeni", occOptional, "Vytápění|Stavba"_cp),
    hbxsd::Text("od:PopisTypJedn", "PopisTypJed", occOptional, "popis netradičního typu bytu|"_cp),
    hbxsd::Value("od:PocetGarazi", XSD::ekInteger, "PocetGarazi", dtDword, occOptional,
                 "Garáže v objektu / počet stání|Stavba"_cp),
    hbxsd::List("od:BytoveJednotky", "BytyRD", hbFamilyHouseFlats, occRequired, "Bytové jednotky u rodinného domu|"_cp),
    hbxsd::Text("od:Ocenovano", "Ocenovano", occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbFamilyHouse[] = {
    hbxsd::Group("od:RodinnyDum", hbFamilyHouseContent, occRequired, "Rodinny dum|"),
    XSD::kEndRecord,
};

// Both shares are required inside a group that is itself optional: the pair is given whole or not
// at all.
XSD::Element hbOtherBuildingShares[] = {
    hbxsd::Decimal("od:Bytove", "PodilByt", occRequired, "Podil bytovych jednotek|"),
    hbxsd::Decimal("od:Nebytove", "PodilNebyt", occRequired, "Podil nebytovych jednotek|"),
    XSD::kEndRecord,
};
XSD::Element hbOtherBuildingContent[] = {
    hbxsd::Decimal("od:JednCena", "JednCena", occRequired, "Jednotková cena|Stavba"_cp),
    hbxsd::Decimal("od:ObestProstor", "ObestProstor", occRequired, "Obestavěný prostor|Stavba"_cp),
    hbxsd::Decimal("od:ZastPlocha1NP", "ZastPlocha1NP", occRequired, "Zastavěná plocha 1.NP|Stavba"_cp),
    hbxsd::Decimal("od:UzitnaPlocha", "UzitnaPlocha", occOptional, "Užitná plocha|"_cp),
    hbxsd::Group("od:PodilBytNebyt", hbOtherBuildingShares, occOptional,
                 "Podíl bytových a nebytových jednotek|"_cp),
    hbxsd::Value("od:PocetGarazi", XSD::ekInteger, "PocetGarazi", dtDword, occOptional, "Počet garáží|Stavba"_cp),
    hbxsd::Text("od:Ocenovano", "Ocenovano", occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbOtherBuilding[] = {
    hbxsd::Group("od:Ostatni", hbOtherBuildingContent, occRequired, "Ostatní typy nemovitostí|"_cp),
    XSD::kEndRecord,
};

// Maps TypBudovy to the content: 0 units, 1 a family house, 2 the other kinds. This is not the
// item behind the tag od:TypBudovy, which reads TypRadBudovy and allows 1 to 3. With TypBudovy 2
// UzitnaPlocha is written, while a filled BytyRD is not reached.
const XSD::ElementArrayDefs hbBuildingKinds[] = {
    {0, hbUnits},
    {1, hbFamilyHouse},
    {2, hbOtherBuilding},
    {XSD::kElementArrayDefsEnd, nullptr},
};

XSD::Element hbBuildingPart[] = {
    hbxsd::Value("od:Cislo", XSD::ekInteger, "Cislo", dtDword, occRequired, "Číslo cásti budovy|Stavba"_cp),
    XSD::kEndRecord,
};
XSD::Element hbBuildingParts[] = {
    hbxsd::Group("od:CastBudovy", hbBuildingPart, occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbBuildingReconstruction[] = {
    hbxsd::Code("od:Typ", "Id", occOptional, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbBuildingReconstructions[] = {
    hbxsd::Group("od:Rekonstrukce", hbBuildingReconstruction, occRequired, "Dilci Rekonstrukce|Stavba"),
    XSD::kEndRecord,
};

// An attribute of od:Budova, not a child element, handed to the group in hbBuilding. It reads
// IdxLV, which the DC_XHBLV records carry too, and so ties a building to its title deed.
XSD::Element hbBuildingAttributes[] = {
    hbxsd::Value("IdLVRef", XSD::ekInteger, "IdxLV", dtDword, occRequired,
                 "Na záložce Stavba musí být vyplněna položka Evidována na LV jako|"_cp),
    XSD::kEndRecord,
};
// A Choice picks its branch by the number in the named item, a SubGroup goes down into a nested
// record such as EnergetickyPrukaz, and a List walks the records of a dtList item. Parts and
// partial reconstructions may be absent, but od:Pozemky is required, so a building needs its
// parcel references.
XSD::Element hbBuildingContent[] = {
    hbxsd::Choice("", "IsPomocnaIdent", dtByte, hbBuildingIdentifications, occRequired,
                  "Typ identifikace budovy volba(katastrální údaje,pomocná identifikace)|Identifikace nemovitostí"_cp),
    hbxsd::Value("od:TypBudovy", XSD::ekString, "TypRadBudovy", dtByte, occRequired,
                 "Typ budovy za položkou název|Stavba"_cp),
    hbxsd::Text("od:TypStavu", "TypStavu", occRequired, "Budoucí/Stávající stav|Stavba"_cp),
    hbxsd::Value("od:RokKolaudace", XSD::ekYear, "RokKolaudace", dtDword, occOptional,
                 "Rok kolaudace budovy|Stavba/Jednotka"),
    hbxsd::Code("od:TechnickyStav", "TechnickyStav", occRequired, "Stav stavby|Stavba/Jednotka"),
    hbxsd::Decimal("od:Opotrebeni", "Opotrebeni", occRequired, "Opotřebení|Stavba/Jednotka"_cp),
    hbxsd::Decimal("od:Rozestavenost", "Rozestavenost", occRequired, "Rozestavěnost|Stavba"_cp),
    hbxsd::Value("od:PodlaziPP", XSD::ekInteger, "PodlaziPP", dtWord, occRequired, "Pocet podlaží PP|Stavba/Jednotka"_cp),
    hbxsd::Value("od:PodlaziNP", XSD::ekInteger, "PodlaziNP", dtWord, occRequired, "Pocet podlaží NP|Stavba/Jednotka"_cp),
    hbxsd::Value("od:PocetBytJed", XSD::ekInteger, "PocetBytJed", dtDword, occOptional,
                 "Počet jednotek bytů|Stavba/Jednotka"_cp),
    hbxsd::Value("od:PocetNebytJed", XSD::ekInteger, "PocetNebytJed", dtDword, occOptional,
                 "Počet jednotek nebytů|Stavba/Jednotka"_cp),
    hbxsd::Value("od:PocetSekci", XSD::ekInteger, "PocetSekci", dtWord, occOptional, "Počet sekcí|"_cp),
    hbxsd::Text("od:Zavady", "Zavady", occOptional, "Popis závad|"_cp),
    hbxsd::Code("od:Konstrukce", "Konstrukce", occRequired, "Typ konstrukce|Stavba"),
    hbxsd::Text("od:PopisKonstrukce", "PopisKonstrukce", occOptional, "Popis jiné konstrukce|"_cp),
    hbxsd::Value("od:RokDilciRekon", XSD::ekYear, "RokDilciRekon", dtDword, occOptional,
                 "Rok dílčí rekonstrukce budovy|"_cp),
    hbxsd::Value("od:RokCelkRekon", XSD::ekYear, "RokCelkRekon", dtDword, occOptional,
                 "Rok celkové rekonstrukce budovy|"_cp),
    hbxsd::SubGroup("od:EnergetickyPrukaz", "EnergetickyPrukaz", hbEnergyCertificate, occOptional, nullptr),
    hbxsd::Text("od:Poznamka", "Poznamka", occOptional, "Rok celkové rekonstrukce budovy|"_cp),
    hbxsd::Choice("", "TypBudovy", dtDword, hbBuildingKinds, occRequired,
                  "TypBudovy volba(jednotka,rodinný dům,ostatní) |Stavba"_cp),
    hbxsd::List("od:CastiBudovy", "CastiBudovy", hbBuildingParts, occOptional, nullptr),
    hbxsd::List("od:DilciRekonstrukce", "DilciRekonstrukce", hbBuildingReconstructions, occOptional, nullptr),
    hbxsd::List("od:Pozemky", "Pozemky", hbParcelReference, occRequired, "Identifikátory pozemku budovy|"_cp),
    XSD::kEndRecord,
};
XSD::Element hbBuilding[] = {
    hbxsd::Group("od:Budova", hbBuildingContent, occRequired, nullptr, hbBuildingAttributes),
    XSD::kEndRecord,
};
XSD::Element hbBuildings[] = {
    hbxsd::List("od:Budovy", "Budovy", hbBuilding, occOptional, "Budovy|"),
    XSD::kEndRecord,
};

// Names the element arrays defined in this unit for the last call of LimitHbBuildingTree; a new
// array has to be added by hand. A span made from an array covers its end row too, so
// hbBuildingParts counts two elements.
const std::span<XSD::Element> kHbBuildingArrays[] = {
    hbBuildingAuxiliaryContent, hbBuildingByAuxiliary, hbBuildingCadastreContent, hbBuildingByCadastre,
    hbFamilyHouseFloorAreas,    hbFamilyHouseFlat,     hbFamilyHouseFlats,        hbFamilyHouseContent,
    hbFamilyHouse,              hbOtherBuildingShares, hbOtherBuildingContent,    hbOtherBuilding,
    hbBuildingPart,             hbBuildingParts,       hbBuildingReconstruction,  hbBuildingReconstructions,
    hbBuildingAttributes,       hbBuildingContent,     hbBuilding,                hbBuildings,
};

}  // namespace

// Hands out the static array itself, so the pointer stays valid for the whole run and also shows
// limits that are set later.
const XSD::Element* HbBuildingsXsd() { return hbBuildings; }

// Rows are addressed by their tag within one array. The tag has to be spelled as in the row, and
// one that occurs in two arrays, such as od:KodCObce, needs a call for each.
void LimitHbBuildingTree() {
  using hbxsd::Limit;
  Limit(hbBuildingAttributes, "IdLVRef", hbxsd::IdLimits());
  Limit(hbBuildingAuxiliaryContent, "od:PomocIdent", XSD::maxLen(255));
  Limit(hbBuildingAuxiliaryContent, "od:KodCObce", XSD::tPattern(kHbMunicipalityPartPattern));
  Limit(hbBuildingCadastreContent, "od:Cislo", hbxsd::HouseNumberLimits());
  Limit(hbBuildingCadastreContent, "od:KodCObce", XSD::tPattern(kHbMunicipalityPartPattern));
  Limit(hbBuildingCadastreContent, "od:IdBudKN", hbxsd::IdLimits());
  Limit(hbBuildingCadastreContent, "od:IdParKN", hbxsd::IdLimits());
  Limit(hbBuildingCadastreContent, "od:StavbaSoucastPozemku", hbxsd::YesNoLimits());
  Limit(hbBuildingCadastreContent, "od:IdPSKN", hbxsd::IdLimits());
  Limit(hbBuildingCadastreContent, "od:DocasnaStavba", hbxsd::YesNoLimits());
  // TypRadBudovy is a byte and can hold 0, but this list refuses it: only 1, 2 and 3 pass.
  Limit(hbBuildingContent, "od:TypBudovy", OneCharRestriction() | XSD::tEnum("1|2|3"));
  Limit(hbBuildingContent, "od:TypStavu", OneCharRestriction() | XSD::tEnum("s|b"));
  // Both ends are exclusive: 1001 to 2099 pass, 1000 and 2100 do not. The reconstruction years
  // further down start at 1901.
  Limit(hbBuildingContent, "od:RokKolaudace", XSD::minExcl(1000) | XSD::maxExcl(2100));
  Limit(hbBuildingContent, "od:Opotrebeni", hbxsd::PercentLimits());
  Limit(hbBuildingContent, "od:Rozestavenost", hbxsd::PercentLimits());
  // PodlaziPP may be 0, while PodlaziNP in the next line starts at 1.
  Limit(hbBuildingContent, "od:PodlaziPP", XSD::minIncl(0) | XSD::maxIncl(10));
  Limit(hbBuildingContent, "od:PodlaziNP", XSD::minIncl(1) | XSD::maxIncl(99));
  Limit(hbBuildingContent, "od:PocetBytJed", XSD::PosInt() | XSD::maxExcl(1000));
  Limit(hbBuildingContent, "od:PocetNebytJed", XSD::PosInt() | XSD::maxExcl(1000));
  // The exclusive end makes 998 the largest number of sections, while the two unit counts above
  // reach 999.
  Limit(hbBuildingContent, "od:PocetSekci", XSD::PosInt() | XSD::maxExcl(999));
  Limit(hbBuildingContent, "od:Zavady", hbxsd::FreeTextLimits());
  Limit(hbBuildingContent, "od:PopisKonstrukce", hbxsd::FreeTextLimits());
  Limit(hbBuildingContent, "od:RokDilciRekon", XSD::minExcl(1900) | XSD::maxExcl(2100));
  Limit(hbBuildingContent, "od:RokCelkRekon", XSD::minExcl(1900) | XSD::maxExcl(2100));
  // Both kinds have these five tags, so a changed limit reaches the two of them. Rows that only
  // one kind has are limited after the loop, as is the od:JednCena of the room areas, which lies
  // in an array of its own.
  for (std::span<XSD::Element> kind : {std::span<XSD::Element>(hbFamilyHouseContent), std::span<XSD::Element>(hbOtherBuildingContent)}) {
    Limit(kind, "od:JednCena", hbxsd::PriceLimits());
    Limit(kind, "od:ObestProstor", hbxsd::AreaLimits());
    Limit(kind, "od:ZastPlocha1NP", hbxsd::AreaLimits());
    Limit(kind, "od:PocetGarazi", XSD::PosInt() | XSD::maxIncl(20));
    Limit(kind, "od:Ocenovano", hbxsd::YesNoLimits());
  }
  Limit(hbFamilyHouseFloorAreas, "od:JednCena", hbxsd::PriceLimits());
  Limit(hbFamilyHouseContent, "od:PlochaNebyt", hbxsd::AreaLimits());
  Limit(hbFamilyHouseContent, "od:PopisTypJedn", hbxsd::FreeTextLimits());
  Limit(hbFamilyHouseFlat, "od:PocetPokoju", XSD::PosInt() | XSD::maxIncl(20));
  // Zero kitchens are allowed, and KuchynKout is stated separately.
  Limit(hbFamilyHouseFlat, "od:PocetKuchyni", XSD::minIncl(0) | XSD::maxIncl(20));
  Limit(hbFamilyHouseFlat, "od:KuchynKout", hbxsd::YesNoLimits());
  Limit(hbOtherBuildingContent, "od:UzitnaPlocha", hbxsd::AreaLimits());
  Limit(hbOtherBuildingShares, "od:Bytove", hbxsd::PercentLimits());
  Limit(hbOtherBuildingShares, "od:Nebytove", hbxsd::PercentLimits());
  Limit(hbBuildingPart, "od:Cislo", hbxsd::HouseNumberLimits());
  // Each of the seven Code rows of this unit gets its code book by file name instead of a range.
  // od:Vyuziti occurs in both identifications and has the same book in each, so the two calls
  // should change together.
  hbxsd::UseBook(hbBuildingAuxiliaryContent, "od:Vyuziti", "BC_lvzp_vyuziti.dat");
  hbxsd::UseBook(hbBuildingCadastreContent, "od:TypCisla", "BC_typ_budov.dat");
  hbxsd::UseBook(hbBuildingCadastreContent, "od:Vyuziti", "BC_lvzp_vyuziti.dat");
  hbxsd::UseBook(hbBuildingContent, "od:TechnickyStav", "BC_tech_stav_n.dat");
  hbxsd::UseBook(hbBuildingContent, "od:Konstrukce", "BC_konstrukce_n.dat");
  hbxsd::UseBook(hbFamilyHouseContent, "od:Vytapeni", "BC_vytapeni_nem.dat");
  hbxsd::UseBook(hbBuildingReconstruction, "od:Typ", "BC_typ_rekon2_n.dat");
  // Stands last because it takes all arrays of this unit at once; a row's own limit or book has to
  // be set above it.
  hbxsd::LimitNothingElse(kHbBuildingArrays);
}
