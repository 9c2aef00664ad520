/*
 * Reads the other rights of sections B1, C and D and the acquisition titles of section E from the
 * 1.0 layout into items of the deed. Each right carries up to four relations, for and against
 * persons and properties, whose targets are sorted into lists by kind, followed by the deeds it
 * rests on. Titles use the same deed reader and add their acquirers. For every person the kind has
 * to be stored before ReadSubject is called, because ReadSubject chooses the fields to fill by it.
 */
#include "services/cadastre/LvXmlParts.h"

#include "services/cadastre/LvXmlDeed.h"
#include "core/data/KXDataObject.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <libxml/tree.h>

#include <cstring>

namespace lvxml {

namespace {

// One person or property a right names: "oprav_subjekt", "parcela", "stavba", "jednotka" or
// "pravo_stavby", each into the list of its kind.
void ReadLvXmlRelationTarget(TRun& run, Node target, TKXDataObject& relation) {
  // Walks the children directly because one target may mix several kinds of elements, and a path
  // finds only one name at a time. Within each kind the order of the extract is kept; a null
  // target gives nothing, and an element of another name is passed over.
  for (Node part = target ? target->children : nullptr; part; part = part->next) {
    if (part->type != XML_ELEMENT_NODE) continue;
    const char* name = reinterpret_cast<const char*>(part->name);
    if (std::strcmp(name, "oprav_subjekt") == 0) {
      TKXDataObject& person = TRun::NewRecord(relation, "Osoby", DC_LV_VLASTNIK);
      // Must come before ReadSubject, which reads "TypVlastnictviCode" back from the record to
      // tell spouses, a legal entity and a natural person apart.
      person.SetDword("TypVlastnictviCode", SubjectKind(part));
      person.SetDword("TypVlastnictviCodeEx", SubjectKind(part));
      ReadSubject(run, part, person);
    } else if (std::strcmp(name, "parcela") == 0) {
      ReadParcelIdent(part, TRun::NewRecord(relation, "Pozemky", DC_LV_POZEMEK_TYPE));
    } else if (std::strcmp(name, "stavba") == 0) {
      ReadBuildingIdent(run, part, TRun::NewRecord(relation, "Stavby", DC_LV_STAVBA_TYPE));
    } else if (std::strcmp(name, "jednotka") == 0) {
      ReadUnitIdent(part, TRun::NewRecord(relation, "Jednotky", DC_LV_JEDNOTKA_TYPE));
    } else if (std::strcmp(name, "pravo_stavby") == 0) {
      ReadBuildingRightIdent(part, TRun::NewRecord(relation, "PravaStavby", DC_LV_PRAVO_STAVBY_TYPE));
    }
  }
}

void ReadLvXmlRelation(TRun& run, Node right, std::string_view path, TKXDataObject* relation) {
  // GetDataObject may yield null for a relation, and the whole path is then skipped.
  if (!relation) return;
  for (Node target : run.Nodes(right, path, "oprávněných a povinných"_cp)) ReadLvXmlRelationTarget(run, target, *relation);
}

// A deed of an entry with the register's phrases of its legal force, filing, enforceability and
// payment kept whole: the listing joins them as they stand.
void ReadLvXmlDeed(Node name, Node proceeding, TKXDataObject& deed) {
  // The proceeding is passed apart from the name because it is a sibling element in the extract
  // and not a child of it. Either may be null, which leaves its texts empty.
  deed.SetString("IdRizeni", ProceedingText(proceeding));
  deed.SetString("Nazev", Text(name, "tlist"));
  deed.SetString("PorCisZhot", Text(name, "por_cis_zhot"));
  deed.SetString("Popis", Text(name, "popis"));
  deed.SetString("SmlouvaZeDne", Text(name, "vystav_txt"));
  deed.SetString("PravniMoc", TLvXmlDocument::WholeText(name, "prav_moc_txt"));
  deed.SetString("Podani", TLvXmlDocument::WholeText(name, "podani_txt"));
  deed.SetString("Vykonavatelnost", TLvXmlDocument::WholeText(name, "vykonatelnost_txt"));
  deed.SetString("PodaniZeDne", TLvXmlDocument::WholeText(name, "podani_z_txt"));
  deed.SetString("Zplatneni", TLvXmlDocument::WholeText(name, "zplatneni_txt"));
  deed.SetString("PraResNazev", Text(name, "prares_nazev"));
}

// The same reader serves all three sections; only the name of the target list differs.
void ReadLvXmlRight(TRun& run, Node node, const char* list) {
  TKXDataObject& right = run.NewItem(run.lv, list, DC_LV_JINA_PRAVA);
  right.SetString("Id", Text(node, "HJPV_ID"));
  right.SetString("NadrizenePravoId", Text(node, "NADRIZ_HJPV_ID"));
  right.SetString("TypPravnihoVztahu", Text(node, "TYP_PRAVNIHO_VZTAHU"));
  // The description may be split into several pieces, which are joined by a space with empty ones
  // left out: "a", "" and "b" give "a b".
  right.SetString("PopisPravnihoVztahu", Joined(node, "JPV_POPISY/JPV_POPIS/POPIS_PRAVNIHO_VZTAHU", " "));
  right.SetString("PoradiKDatu", Text(node, "PORADI_K/datum"));
  right.SetString("TextPrednostnihoPoradi", Text(node, "PORADI_K/text_o_prednostnim_poradi"));
  // The four calls differ in direction and in target: the first two fill the entitled side for
  // persons and properties, the last two the obliged side. Each path ends at the element whose
  // children are the targets, as ReadLvXmlRelationTarget expects.
  ReadLvXmlRelation(run, node, "JPV_OPRAV_PRO_OS/JPV_PRO_OS/PRO_IDENT_OS", right.GetDataObject("OpravnenyProOsobu"));
  ReadLvXmlRelation(run, node, "JPV_OPRAV_PRO_NEM/JPV_PRO_NEM/PRO_IDENT_NEM",
                    right.GetDataObject("OpravnenyProNemovitost"));
  ReadLvXmlRelation(run, node, "JPV_POVIN_K_OS/JPV_K_OS/K_IDENT_OS", right.GetDataObject("PovinnyKOsobe"));
  ReadLvXmlRelation(run, node, "JPV_POVIN_K_NEM/JPV_K_NEM/K_IDENT_NEM", right.GetDataObject("PovinnyKNemovitosti"));
  for (Node listina : run.Nodes(node, "JPV_LISTINY/JPV_LISTINA", "listin")) {
    TKXDataObject& deed = TRun::NewRecord(right, "Listiny", DC_LV_LISTINA);
    ReadLvXmlDeed(TLvXmlDocument::Node(listina, "NAZEV_LIST"), TLvXmlDocument::Node(listina, "IDENT_RIZENI"), deed);
    // The identifier stands beside the name element and not in it, so it is set here and not in
    // ReadLvXmlDeed.
    deed.SetString("Id", Text(listina, "LISTIN_ID"));
  }
}

}  // namespace

void ReadRights(TRun& run, Node texts) {
  for (Node section : run.Nodes(texts, "JINA_PRAVA/SEKCE_LIST", "práv"_cp)) {
    const AnsiString code = TLvXmlDocument::Attribute(section, "SEKCE");
    // SectionList gives the warning for an unknown section itself, so a null is simply skipped
    // here.
    const char* list = SectionList(run, code);
    if (!list) continue;
    for (Node right : run.Nodes(section, "JPV_LIST/JPV", "práv"_cp)) {
      // A section without entries still carries one empty entry.
      if (Text(right, "HJPV_ID").empty() && Text(right, "TYP_PRAVNIHO_VZTAHU").empty()) continue;
      ReadLvXmlRight(run, right, list);
    }
  }
}

// Each title holds one deed, kept both as a record of "Listiny" and in the single "Listina".
void ReadTitles(TRun& run, Node texts) {
  for (Node node : run.Nodes(texts, "E_NABYVACI_TITULY/E_NABYVACI_TITUL", "nabývacích titulů"_cp)) {
    TKXDataObject& title = run.NewItem(run.lv, "Sekce E", DC_LV_NABYVACI_TITUL);
    Node proceeding = TLvXmlDocument::Node(node, "IDENT_RIZENI");
    title.SetString("PolVZ", Text(node, "POLVZ"));
    title.SetString("RizeniE", Text(node, "RIZENI_E"));
    title.SetString("IdRizeni", ProceedingText(proceeding));
    TKXDataObject& deed = TRun::NewRecord(title, "Listiny", DC_LV_LISTINA);
    ReadLvXmlDeed(TLvXmlDocument::Node(node, "NAZEV_LIST_E"), proceeding, deed);
    // Has to follow ReadLvXmlDeed: assigned any earlier, "Listina" would be taken from a record
    // still blank.
    title.GetDataObject("Listina")->Assign(&deed);
    for (Node subject : run.Nodes(node, "NT_PRO/OPRAV_SUBJEKT/oprav_subjekt", "nabyvatelů"_cp)) {
      TKXDataObject& acquirer = TRun::NewRecord(title, "Opravneni", DC_LV_VLASTNIK);
      // Set ahead of ReadSubject for the same reason as for the persons of a right.
      acquirer.SetDword("TypVlastnictviCode", SubjectKind(subject));
      acquirer.SetDword("TypVlastnictviCodeEx", SubjectKind(subject));
      ReadSubject(run, subject, acquirer);
    }
  }
}

}  // namespace lvxml
