/*
 * Turns the property blocks of the 1.0 layout into items of the deed: parcels of the cadastral map
 * and of the simplified register, buildings, building rights and units, and last the soil ratings.
 * Each reader creates its item in a list of run.lv, fills the identifying values first and derives
 * the descriptive texts at the end from the records gathered meanwhile. Ratings are attached to
 * parcels by identifier, so they can be read only when both kinds of parcels are in the list.
 * Values missing from a code list keep their text as read, and problems are reported through
 * run.Warn while reading goes on.
 */
#include "services/cadastre/LvXmlParts.h"

#include "services/cadastre/LvXmlDeed.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstring>

namespace lvxml {

namespace {

// The buildings standing on the parcel: those that are part of it ("SOUCASTI_STAVBA") and the
// one that stands there on its own ("STAVBA_NA_PARCELE").
void ReadLvXmlParcelBuildings(TRun& run, Node node, TKXDataObject& parcel) {
  // Stays false until a building that is part of the parcel is met; the first such building gives
  // "IdStavba", and later ones leave it alone.
  bool component = false;
  for (Node building : run.Nodes(node, "SOUCASTI_STAVBA/stavba", "staveb")) {
    TKXDataObject& part = TRun::NewRecord(parcel, "StavbySoucasti", DC_LV_STAVBA_TYPE);
    ReadBuildingIdent(run, building, part);
    // The building's own element may name no parcel. Its site is then filled from the parcel being
    // read, which is why the parcel's identifying items must be set before this function runs.
    if (part.GetList("NaPozemcich")->GetCount() == 0) {
      TKXDataObject& site = TRun::NewRecord(part, "NaPozemcich", DC_LV_POZEMEK_TYPE);
      site.Assign(&parcel);
    }
    if (!component) parcel.SetString("IdStavba", ItemText(part, "Id"));
    component = true;
  }
  parcel.SetBool("StavbaJeSoucasti", component);
  if (Node building = TLvXmlDocument::Node(node, "STAVBA_NA_PARCELE/stavba")) {
    TKXDataObject& standing = TRun::NewRecord(parcel, "StavbySoucasti", DC_LV_STAVBA_TYPE);
    ReadBuildingIdent(run, building, standing);
    // A building that is part of the parcel takes precedence: the one standing on its own gives
    // "IdStavba" only when there was none.
    if (!component) parcel.SetString("IdStavba", ItemText(standing, "Id"));
  }
}

// The order matters: the identification comes first because the building records may be filled
// from it, and "StavbaPopis" comes last because it is made from the "StavbySoucasti" list read
// just before.
void ReadLvXmlParcel(TRun& run, Node node) {
  TKXDataObject& parcel = run.NewItem(run.lv, "Pozemky", DC_LV_POZEMEK);
  if (Node ident = TLvXmlDocument::Node(node, "PAR_IDENT/parcela")) ReadParcelIdent(ident, parcel);
  else run.Warn("Výpis uvádí parcelu bez jejího označení."_cp);
  MarkOwnItem(run, parcel);
  // Every parcel of this block gets the row "PKN" without reading a type from the extract; parcels
  // of the simplified register get theirs in ReadLvXmlSimplifiedParcels.
  SetCodeItems(parcel, FindKnCodeByText(KnParcelTypes, "PKN"), "TypParcelyCode", "TypParcely", "");
  SetParcelArea(run, Text(node, "VYMERA_PARCELY"), parcel);
  const AnsiString kind = Text(node, "DRUH_POZ");
  // The code is passed empty because only a name is read here, so Code searches by name alone; an
  // unknown name is warned of and kept in "DruhPozemku" as read.
  SetCodeItems(parcel, Code(run, KnLandKinds, "", kind, "druhu pozemku"), "DruhPozemkuCode", "DruhPozemku", kind);
  const AnsiString use = Text(node, "ZP_VYUZITI");
  SetCodeItems(parcel, Code(run, KnLandUses, "", use, "způsobu využití pozemku"_cp), "ZpusobVyuzitiCode",
               "ZpusobVyuziti", use);
  parcel.SetString("ZpusobOchrany", Joined(node, "ZP_OCHRANY/zpochr"));
  ReadLvXmlParcelBuildings(run, node, parcel);
  parcel.SetString("StavbaPopis", NamedItems(parcel, "StavbySoucasti", BuildingNumberText));
}

void ReadLvXmlBuilding(TRun& run, Node node) {
  TKXDataObject& building = run.NewItem(run.lv, "Stavby", DC_LV_STAVBA);
  if (Node ident = TLvXmlDocument::Node(node, "CISLO_DOMOVNI/stavba")) ReadBuildingIdent(run, ident, building);
  // The building's own "ID" replaces the one from its identification, but only when it has text,
  // so an identifier already read is not wiped out.
  if (const AnsiString id = Text(node, "ID"); !id.empty()) building.SetString("Id", id);
  MarkOwnItem(run, building);
  const AnsiString use = Text(node, "ZP_VYUZITI");
  SetCodeItems(building, Code(run, KnBuildingUses, "", use, "způsobu využití stavby"_cp), "ZpusobVyuzitiCode",
               "ZpusobVyuziti", use);
  building.SetDword("ZpusobVyuzitiCodeEx", building.GetDword("ZpusobVyuzitiCode"));
  building.SetString("ZpusobOchrany", Joined(node, "ZP_OCHRANY/zpochr"));
  // Any text in the element means yes. The value is only ever set to true here, so a mark already
  // taken from the identification survives when this element is empty.
  if (!Text(node, "DOCASNA_STAVBA").empty()) building.SetBool("DocasnaStavba", true);
  TKXList* sites = building.GetList("NaPozemcich");
  for (Node parcel : run.Nodes(node, "PARCELY/PAR_IDENT/parcela", "parcel")) {
    // ReadBuildingIdent may have listed this parcel already, so a parcel whose identifier is in
    // the list is passed over and does not appear twice in "PozemekPopis".
    if (FindItem(building, "NaPozemcich", Text(parcel, "id"))) continue;
    ReadParcelIdent(parcel, TRun::NewRecord(building, "NaPozemcich", DC_LV_POZEMEK_TYPE));
  }
  // The first parcel of the list stands for the building's site; with no parcels "IdParcela" is
  // left as it was.
  if (sites->GetCount() > 0)
    building.SetString("IdParcela", ItemText(*static_cast<TKXDataObject*>(sites->GetItem(0)), "Id"));
  building.SetString("PozemekPopis", NamedItems(building, "NaPozemcich", ParcelNumberText));
}

// The units of the deed itself; its "BUDOVY" name the buildings with the parcels below them, its
// "PARCELY" the parcels whose part the building is, its "PRAVA_STAVBY" the building rights.
void ReadLvXmlUnit(TRun& run, Node node) {
  TKXDataObject& unit = run.NewItem(run.lv, "Jednotky", DC_LV_JEDNOTKA);
  if (Node ident = TLvXmlDocument::Node(node, "CISLO_JEDNOTKY/jednotka")) ReadUnitIdent(ident, unit);
  else run.Warn("Výpis uvádí jednotku bez jejího označení."_cp);
  MarkOwnItem(run, unit);
  Node use = TLvXmlDocument::Node(node, "ZP_VYUZITI");
  // The empty path reads the element itself. When the element is absent, code and name are both
  // empty and Code returns the empty row without a warning.
  SetCodeItems(unit,
               Code(run, KnUnitUses, TLvXmlDocument::Attribute(use, "kod"), Text(use, ""), "způsobu využití jednotky"_cp),
               "ZpusobVyuzitiCode", "ZpusobVyuziti", Text(use, ""));
  Node type = TLvXmlDocument::Node(node, "TYP_JEDNOTKY");
  SetCodeItems(unit, Code(run, KnUnitTypes, TLvXmlDocument::Attribute(type, "kod"), Text(type, ""), "typu jednotky"),
               "TypJednotkyCode", "TypJednotky", Text(type, ""));
  unit.SetString("ZpusobOchrany", Joined(node, "ZP_OCHRANY/zpochr"));
  // The last argument only names the unit in a warning, for example "jednotky 101/12 na společných
  // částech", so the unit's identification has to be read before its share.
  ReadShare(run, TLvXmlDocument::Node(node, "PODIL_B"), unit, "SPodil 1", "SPodil 2",
            AnsiString("jednotky "_cp) + ItemText(unit, "CisloStavby") + "/" + ItemText(unit, "CisloJednotky") +
                " na společných částech"_cp);
  for (Node house : run.Nodes(node, "BUDOVY/BUDOVA", "budov")) {
    Node ident = TLvXmlDocument::Node(house, "JED_OPSUB/stavba");
    // A building without an identification is left out together with the parcels below it.
    if (!ident) continue;
    TKXDataObject& building = TRun::NewRecord(unit, "Budovy", DC_LV_STAVBA_TYPE);
    ReadBuildingIdent(run, ident, building);
    for (Node parcel : run.Nodes(house, "PARCELY/PAR_IDENT/parcela", "parcel"))
      ReadParcelIdent(parcel, TRun::NewRecord(building, "NaPozemcich", DC_LV_POZEMEK_TYPE));
    // Tested by the stored text and not by the position, so if the first building has no
    // identifier, the next one that has it is used. "IdParcela" below follows the same rule.
    if (ItemText(unit, "IdStavba").empty()) unit.SetString("IdStavba", ItemText(building, "Id"));
  }
  for (Node plot : run.Nodes(node, "PARCELY/PARCELA", "parcel")) {
    Node ident = TLvXmlDocument::Node(plot, "PAR_IDENT/parcela");
    if (!ident) continue;
    TKXDataObject& parcel = TRun::NewRecord(unit, "Pozemky", DC_LV_POZEMEK_TYPE_EX);
    ReadParcelIdent(ident, parcel);
    SetParcelArea(run, Text(plot, "VYMERA_PARCELY"), parcel);
    const AnsiString kind = Text(plot, "DRUH_POZ");
    SetCodeItems(parcel, Code(run, KnLandKinds, "", kind, "druhu pozemku"), "DruhPozemkuCode", "DruhPozemku", kind);
    for (Node building : run.Nodes(plot, "SOUCASTI_STAVBA/stavba", "staveb")) {
      ReadBuildingIdent(run, building, TRun::NewRecord(parcel, "StavbySoucasti", DC_LV_STAVBA_TYPE));
      // Set inside the loop, so it becomes true only for a parcel that has at least one building
      // as its part.
      parcel.SetBool("StavbaJeSoucasti", true);
    }
    if (ItemText(unit, "IdParcela").empty()) unit.SetString("IdParcela", ItemText(parcel, "Id"));
  }
  for (Node right : run.Nodes(node, "PRAVA_STAVBY/PRAVO_STAVBY/PS_IDENT/pravo_stavby", "práv stavby"_cp))
    ReadBuildingRightIdent(right, TRun::NewRecord(unit, "Prava stavby", DC_LV_PRAVO_STAVBY_TYPE));
  // Both descriptions are built from the finished lists and must stay after the loops above.
  unit.SetString("StavbaPopis", NamedItems(unit, "Budovy", BuildingNumberText));
  unit.SetString("PozemekPopis", NamedItems(unit, "Pozemky", ParcelNumberText));
}

// The origin of the simplified register's parcels of one source ("ZDROJ_PARCEL_ZE"): by its code,
// its name or the abbreviation the labels show, warned of when none is known.
const KnCodeRow& LvXmlSimplifiedOrigin(TRun& run, Node source) {
  const AnsiString code = Text(source, "KOD_ZDROJE_ZE");
  const AnsiString name = Text(source, "ZDROJ_ZE/pozemek_nazev");
  const KnCodeRow& abbreviated = SimplifiedOriginByAbbreviation(Text(source, "ZDROJ_ZE/pozemek_zkratka"));
  // KnEmptyCodeItem marks "not found" and is recognised by its address, not by its content. The
  // abbreviation decides only when neither the code nor the name finds a row, and then no warning
  // is given; otherwise Code picks the row, trying the code before the name.
  if (&abbreviated != &KnEmptyCodeItem && &FindKnCodeByText(KnSimplifiedEvidenceOrigins, code) == &KnEmptyCodeItem &&
      &FindKnCodeByName(KnSimplifiedEvidenceOrigins, name) == &KnEmptyCodeItem)
    return abbreviated;
  return Code(run, KnSimplifiedEvidenceOrigins, code, name, "původu parcely zjednodušené evidence"_cp);
}

// The parcels of the simplified register ("PARCELY_ZE"), grouped by the source of their numbering,
// are parcels of the deed like those of the cadastral map.
void ReadLvXmlSimplifiedParcels(TRun& run, Node source) {
  // The origin belongs to the whole group, so it is looked up once and an unknown one is not
  // searched again for each parcel.
  const KnCodeRow& origin = LvXmlSimplifiedOrigin(run, source);
  const AnsiString originAsRead = Text(source, "ZDROJ_ZE/pozemek_nazev");
  for (Node node : run.Nodes(source, "PARCELY_ZE_A_PK/PARCELA_ZE", "parcel")) {
    // These parcels go into the same "Pozemky" list as those of the map, so the ratings find them
    // by identifier too.
    TKXDataObject& parcel = run.NewItem(run.lv, "Pozemky", DC_LV_POZEMEK);
    if (Node ident = TLvXmlDocument::Node(node, "PARCELNI_CISLO_ZE/parcela")) ReadParcelIdent(ident, parcel);
    else run.Warn("Výpis uvádí parcelu zjednodušené evidence bez jejího označení."_cp);
    MarkOwnItem(run, parcel);
    SetSimplifiedParcelType(parcel, Text(node, "TYP_1"), origin, originAsRead);
    SetParcelArea(run, Text(node, "VYMERA_PARCELY_ZE"), parcel);
  }
}

// The extract names a purpose without its code.
constexpr TBuildingRightNames kLvXmlBuildingRight{"ID",
                                                  "PLATNOST_DO",
                                                  "UCELY_PRAVA_STAVBY/UCEL",
                                                  "",
                                                  "ZP_OCHRANY/zpochr",
                                                  "PARCELY/PAR_IDENT/parcela",
                                                  "SOUCASTI_STAVBA/stavba",
                                                  ReadParcelIdent,
                                                  ReadBuildingIdent};

void ReadLvXmlRatings(TRun& run, Node texts) {
  for (Node rating : run.Nodes(texts, "F_BONITY/F_BONITA", "bonit")) {
    const AnsiString id = Text(rating, "BON_PARCELNI_CISLO/id");
    // Matches the deed's own parcels by identifier; a rating of a parcel not found there is
    // dropped with a warning that shows the identifier.
    TKXDataObject* parcel = FindItem(run.lv, "Pozemky", id);
    if (!parcel) {
      run.Warn(AnsiString("Bonitu výpis uvádí u parcely, která na listu vlastnictví není ("_cp) + id + ").");
      continue;
    }
    for (Node soil : run.Nodes(rating, "BONITY_BPEJ/BPEJ", "bonit")) {
      TKXDataObject& bonita = TRun::NewRecord(*parcel, "Bonity", DC_LV_BONITA);
      bonita.SetString("BPEJ", Text(soil, "BPEJ_KOD"));
      // An area that is missing or no whole number is stored as 0, without a warning.
      bonita.SetDword("Vymera", Dword(Text(soil, "BPEJ_VYMERA"), 0));
    }
  }
}

}  // namespace

// Ratings must stay last, since they look up parcels created by the first two loops. A building
// right without an "ID" is skipped before any item is made for it.
void ReadProperties(TRun& run, Node texts) {
  for (Node node : run.Nodes(texts, "POZEMKY/PARCELA", "parcel")) ReadLvXmlParcel(run, node);
  for (Node source : run.Nodes(texts, "PARCELY_ZE/ZDROJ_PARCEL_ZE", "parcel")) ReadLvXmlSimplifiedParcels(run, source);
  for (Node node : run.Nodes(texts, "STAVBY/BUDOVA", "staveb")) ReadLvXmlBuilding(run, node);
  for (Node node : run.Nodes(texts, "PRAVA_STAVBY/PRAVO_STAVBY", "práv stavby"_cp))
    if (!Text(node, "ID").empty()) ReadOwnBuildingRight(run, node, kLvXmlBuildingRight);
  for (Node node : run.Nodes(texts, "JEDNOTKY/JEDNOTKA", "jednotek")) ReadLvXmlUnit(run, node);
  ReadLvXmlRatings(run, texts);
}

}  // namespace lvxml
