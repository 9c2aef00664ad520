/*
 * Turns the rights and the acquisition titles of a version 3 extract into records of run.lv.
 * ReadVersion3Rights files each right under the list that SectionList names for its section, and
 * ReadVersion3Titles puts each title under "Sekce E". Both read a deed through ReadVersion3Deed,
 * which builds its proceeding number and its dated phrases with the two small helpers above it.
 * Persons go through NewVersion3Person in both, so a holder of a right and an acquirer are read
 * alike. A record is first made in its list and then filled in place.
 */
#include "services/cadastre/LvXmlVersion3.h"

#include "services/cadastre/LvXmlDeed.h"
#include "core/data/KXDataObject.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace lvxml {

namespace {

// A proceeding "rizeni" as the register writes it: "V-1234/2020-101".
AnsiString Version3Proceeding(Node proceeding) {
  const AnsiString type = Text(proceeding, "typ/kod");
  const AnsiString number = Text(proceeding, "poradoveCislo");
  // Nothing comes back only when both the type and the number are missing. With one of them the
  // separators stay: type "V" without a number, year 2020 and office 101 give "V-/2020-101".
  if (type.empty() && number.empty()) return {};
  return type + "-" + number + "/" + Text(proceeding, "rok") + "-" + Text(proceeding, "pracoviste/kod");
}

// The layout gives a deed's days alone; the listing joins the register's phrases that 1.0 carries.
AnsiString Version3Phrase(const char* lead, Node deed, const char* path, const char* end = ".") {
  const AnsiString day = DateText(Text(deed, path));
  // Without a day the lead and the full stop go too, so the field is empty and not "ze dne .".
  return day.empty() ? AnsiString() : lead + day + end;
}

void ReadVersion3Deed(Node node, TKXDataObject& deed) {
  Node proceeding = TLvXmlDocument::Node(node, "rizeni");
  deed.SetString("Id", Text(node, "id"));
  deed.SetString("IdRizeni", Version3Proceeding(proceeding));
  deed.SetString("Nazev", Text(node, "typListiny/nazev"));
  deed.SetString("PorCisZhot", Text(node, "poradoveCislo"));
  deed.SetString("Popis", Text(node, "popis"));
  deed.SetString("SmlouvaZeDne", Version3Phrase("ze dne ", node, "vyhotoveno"));
  // A deposit ("V") takes effect by its entry; any other deed by its legal force.
  deed.SetString("PravniMoc", Version3Phrase(Text(proceeding, "typ/kod") == "V" ? "Právní účinky zápisu ke dni "_cp
                                                                                   : "Právní moc ke dni "_cp,
                                             node, "pravniMoc"));
  // The lead begins with a blank, unlike the phrases above, and the blank is stored with the text.
  deed.SetString("Vykonavatelnost", Version3Phrase(" Vykonatelnost ke dni "_cp, node, "vykonatelnost"));
  deed.SetString("PraResNazev", Text(proceeding, "pracoviste/nazev"));
}

// The persons and properties of one side of a right into its two relation records.
void ReadVersion3Side(TRun& run, Node side, TKXDataObject* persons, TKXDataObject* properties) {
  // Both target records are needed: when one is null, the other is not filled either, and a side
  // that the right lacks leaves both as they were.
  if (!side || !persons || !properties) return;
  for (Node subject : run.Nodes(side, "opravneneSubjekty/opravnenySubjekt", "oprávněných a povinných"_cp))
    NewVersion3Person(run, subject, *persons, "Osoby");
  for (Node parcel : run.Nodes(side, "parcely/parcela", "parcel"))
    ReadVersion3ParcelIdent(parcel, TRun::NewRecord(*properties, "Pozemky", DC_LV_POZEMEK_TYPE));
  for (Node building : run.Nodes(side, "stavby/stavba", "staveb"))
    ReadVersion3BuildingIdent(run, building, TRun::NewRecord(*properties, "Stavby", DC_LV_STAVBA_TYPE));
  for (Node unit : run.Nodes(side, "jednotky/jednotka", "jednotek"))
    ReadVersion3Unit(unit, TRun::NewRecord(*properties, "Jednotky", DC_LV_JEDNOTKA_TYPE));
  for (Node right : run.Nodes(side, "pravaStavby/pravoStavby", "práv stavby"_cp))
    ReadVersion3BuildingRight(run, right, TRun::NewRecord(*properties, "PravaStavby", DC_LV_PRAVO_STAVBY_TYPE));
}

void ReadVersion3Right(TRun& run, Node node, const char* list) {
  // The right is created in the list that the caller chose; the sides and deeds below hang on this
  // one record.
  TKXDataObject& right = run.NewItem(run.lv, list, DC_LV_JINA_PRAVA);
  right.SetString("Id", Text(node, "hjpvId"));
  right.SetString("NadrizenePravoId", Text(node, "nadrizHjpvId"));
  right.SetString("TypPravnihoVztahu", Text(node, "pravniVztah/nazev"));
  right.SetString("PopisPravnihoVztahu", Text(node, "popis"));
  right.SetString("PoradiKDatu", DateText(Text(node, "poradi/cas")));
  right.SetString("TextPrednostnihoPoradi", Text(node, "poradi/text"));
  // "jpvPro" is the side that benefits and fills the two "Opravneny" records; "jpvK" is the
  // burdened side and fills the two "Povinny" ones. Swapping the paths would turn the right round.
  ReadVersion3Side(run, TLvXmlDocument::Node(node, "jpvPro"), right.GetDataObject("OpravnenyProOsobu"),
                   right.GetDataObject("OpravnenyProNemovitost"));
  ReadVersion3Side(run, TLvXmlDocument::Node(node, "jpvK"), right.GetDataObject("PovinnyKOsobe"),
                   right.GetDataObject("PovinnyKNemovitosti"));
  // Each side may name the deeds; one deed is listed once.
  for (const char* side : {"jpvPro/listiny/listina", "jpvK/listiny/listina", "jpv/listiny/listina"})
    for (Node listina : run.Nodes(node, side, "listin")) {
      // The id looked up here is the value that ReadVersion3Deed stores as "Id", so deeds added
      // from an earlier path are found. A deed 55 named under "jpvPro" and again under "jpvK" is
      // added from the first and skipped at the second.
      if (FindItem(right, "Listiny", Text(listina, "id"))) continue;
      ReadVersion3Deed(listina, TRun::NewRecord(right, "Listiny", DC_LV_LISTINA));
    }
}

}  // namespace

void ReadVersion3Rights(TRun& run, Node deed) {
  for (Node right : run.Nodes(deed, "jinaPrava/jinePravo", "práv"_cp)) {
    // A right whose section has no list is passed over here and leaves no record.
    if (const char* list = SectionList(run, Text(right, "sekce/zkratka"))) ReadVersion3Right(run, right, list);
  }
}

void ReadVersion3Titles(TRun& run, Node deed) {
  for (Node node : run.Nodes(deed, "nabyvaciTituly/nabyvaciTitul", "nabývacích titulů"_cp)) {
    TKXDataObject& title = run.NewItem(run.lv, "Sekce E", DC_LV_NABYVACI_TITUL);
    Node listina = TLvXmlDocument::Node(node, "listina");
    title.SetString("PolVZ", Text(listina, "pvz"));
    // Built from the same "rizeni" node as the deed's own "IdRizeni" below, so title and deed
    // carry the same number.
    title.SetString("IdRizeni", Version3Proceeding(TLvXmlDocument::Node(listina, "rizeni")));
    TKXDataObject& record = TRun::NewRecord(title, "Listiny", DC_LV_LISTINA);
    ReadVersion3Deed(listina, record);
    // The deed stands in the title twice, in the list "Listiny" and as the single object
    // "Listina". The copy has to follow ReadVersion3Deed, or it would take over a record not yet
    // filled.
    title.GetDataObject("Listina")->Assign(&record);
    for (Node subject : run.Nodes(node, "opravneneSubjekty/opravnenySubjekt", "nabyvatelů"_cp))
      NewVersion3Person(run, subject, title, "Opravneni");
  }
}

}  // namespace lvxml
