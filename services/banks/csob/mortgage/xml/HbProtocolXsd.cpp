/*
 * Describes the XML of the external and the internal protocol as static tables and puts the value
 * limits on them. Each entry ties a tag to an item of the record that FillHbProtocolRecord fills,
 * and the tables nest from header and data through the content up to the root element. Both
 * protocols share one data table but have a header each. The tables are not const because
 * LimitHbProtocolTree writes the limits into them; until it has run, the trees returned by the two
 * access functions lack those limits.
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

// The two headers differ only in whom the author's number names.
XSD::Element hbExternalProtocolHeader[] = {
    hbxsd::Text("od:CisloProtokolu", "Cislo protokolu", occRequired, "Číslo protokolu|Protokol o stavu stavby"_cp),
    hbxsd::Text("od:CisloOdhadu", "Cislo odhadu", occOptional, "Číslo odhadu|Titulní strana"_cp),
    hbxsd::Value("od:IdOdhadce", XSD::ekInteger, "Autor", dtDword, occRequired, "Identifikace odhadce|"_cp),
    hbxsd::Value("od:IdKlienta", XSD::ekInteger, "Klientske cislo", dtString, occRequired,
                 "Klientské číslo|Protokol o stavu stavby"_cp),
    hbxsd::Text("od:HashIdWorkflow", "ID Workflow", occOptional, "ID Workflow|"),
    hbxsd::List("od:KontaktniEmaily", "Emaily", hbContactEmail, occOptional, "Kontaktní emaily|"_cp),
    XSD::kEndRecord,
};
// Keep the same tags here as in the external header: LimitHbProtocolHeader runs over both and
// names its elements by tag.
XSD::Element hbInternalProtocolHeader[] = {
    hbxsd::Text("od:CisloProtokolu", "Cislo protokolu", occRequired, "Číslo protokolu|Protokol o stavu stavby"_cp),
    hbxsd::Text("od:CisloOdhadu", "Cislo odhadu", occOptional, "Číslo odhadu|Titulní strana"_cp),
    hbxsd::Value("od:IdOdhadce", XSD::ekInteger, "Autor", dtDword, occRequired, "Identifikace interního technika|"_cp),
    hbxsd::Value("od:IdKlienta", XSD::ekInteger, "Klientske cislo", dtString, occRequired,
                 "Klientské číslo|Protokol o stavu stavby"_cp),
    hbxsd::Text("od:HashIdWorkflow", "ID Workflow", occOptional, "ID Workflow|"),
    hbxsd::List("od:KontaktniEmaily", "Emaily", hbContactEmail, occOptional, "Kontaktní emaily|"_cp),
    XSD::kEndRecord,
};

// The table serves both protocols, so a change here shows in both. Completion and inspection dates
// are date elements over text items, while the start and end of construction are plain text and
// may hold words. The required yes/no elements, od:StavbaNaPozemku, od:ZapsanaVKN and
// od:MoznoZapsatDoKN, are the ones FillHbProtocolRecord sets whatever the protocol says.
XSD::Element hbProtocolData[] = {
    hbxsd::Value("od:DatumVyhotoveni", XSD::ekDate, "Datum vyhotoveni", dtString, occRequired,
                 "Datum vyhotovení|Protokol o stavu stavby"_cp),
    hbxsd::Value("od:DatumProhlidky", XSD::ekDate, "Datum prohlidky", dtString, occRequired,
                 "Datum prohlídky|Protokol o stavu stavby"_cp),
    hbxsd::Text("od:ZahajeniStavby", "Datum zahajeni", occOptional, "Termín zahájení stavby|Protokol o stavu stavby"_cp),
    hbxsd::Text("od:UkonceniStavby", "Datum dokonceni", occOptional,
                   "Termín dokončení stavby|Protokol o stavu stavby"_cp),
    hbxsd::Text("od:StavbaNaPozemku", "Stavba na vlastnim pozemku", occRequired,
                   "Stavba na vlastním pozemku|Protokol o stavu stavby"_cp),
    hbxsd::Text("od:PovoleniVydano", "Stavební povoleni"_cp, occOptional,
                   "Stavební povolení vydáno|Protokol o stavu stavby"_cp),
    hbxsd::Text("od:PlynulePokracuje", "Stavba pokracuje", occOptional,
                   "Stavba plynule pokračuje|Protokol o stavu stavby"_cp),
    hbxsd::Text("od:Kolaudace", "Stavba zkolaudovana", occOptional,
                   "Stavba / jednotka je zkolaudována|Protokol o stavu stavby"_cp),
    hbxsd::Text("od:ZapsanaVKN", "Stavba zapsana v KN", occRequired,
                   "Stavba je již zapsána v KN|Protokol o stavu stavby"_cp),
    hbxsd::Text("od:MoznoZapsatDoKN", "Stavba umoznuje zapis do KN", occRequired,
                   "Její stav umožňuje zápis do KN|Protokol o stavu stavby"_cp),
    hbxsd::Text("od:RozdilyProjekt", "Rozdily od projektu", occOptional,
                   "Rozdíly proti schválenému projektu|Protokol o stavu stavby"_cp),
    hbxsd::Text("od:StavNaklady", "Stav odpovida nakladum", occOptional,
                   "Stav stavby odpovídá vynaloženým nákladum|Protokol o stavu stavby"_cp),
    hbxsd::Text("od:PoznStavNaklady", "Stav odpovida nakladum popis", occOptional,
                   "Stav stavby odpovídá vynaloženým nákladum popis|Protokol o stavu stavby"_cp),
    hbxsd::Decimal("od:PredpNaklady", "Naklady", occOptional, "Předpokládané náklady stavby|Protokol o stavu stavby"_cp),
    hbxsd::Decimal("od:Prostaveno", "Prostaveno", occOptional, "Prostavěno|Protokol o stavu stavby"_cp),
    hbxsd::Decimal("od:OdhadObvCeny", "Obvykla cena", occRequired,
                   "Odhad obvyklé ceny stávajícího stavu nemovitosti celkem|Protokol o stavu stavby"_cp),
    hbxsd::Text("od:Parcely", "Zastavene pozemky", occOptional, "Na pozemku parc. č.|Protokol o stavu stavby"_cp),
    XSD::kEndRecord,
};

// Pairs the external header with the common data table; the internal content below differs from it
// in the header alone.
XSD::Element hbExternalProtocolContent[] = {
    hbxsd::Group("od:Zahlavi", hbExternalProtocolHeader, occRequired, nullptr),
    hbxsd::Group("od:Data", hbProtocolData, occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbInternalProtocolContent[] = {
    hbxsd::Group("od:Zahlavi", hbInternalProtocolHeader, occRequired, nullptr),
    hbxsd::Group("od:Data", hbProtocolData, occRequired, nullptr),
    XSD::kEndRecord,
};
// The root table has a single element, whose tag tells the external protocol from the internal
// one.
XSD::Element hbExternalProtocol[] = {
    hbxsd::Group("od:ExterniProtokol", hbExternalProtocolContent, occRequired, nullptr),
    XSD::kEndRecord,
};
XSD::Element hbInternalProtocol[] = {
    hbxsd::Group("od:InterniProtokol", hbInternalProtocolContent, occRequired, nullptr),
    XSD::kEndRecord,
};

// Collects the tables of both trees for LimitNothingElse. A table added above has to be entered
// here too, or that closing call will not receive it.
const std::span<XSD::Element> kHbProtocolArrays[] = {
    hbExternalProtocolHeader,  hbInternalProtocolHeader,  hbProtocolData,     hbExternalProtocolContent,
    hbInternalProtocolContent, hbExternalProtocol,        hbInternalProtocol,
};

// Called once for each header, so that both protocols keep the same rules for numbers and the
// workflow id.
void LimitHbProtocolHeader(std::span<XSD::Element> header) {
  using hbxsd::Limit;
  // One to three digits, exactly two, one to four, then "-P" and one to three digits, as in
  // "12/24/345-P2". The longest match, "123/24/4567-P123", has 16 characters, well inside the
  // limit of 30.
  Limit(header, "od:CisloProtokolu", XSD::tPattern("\\d{1,3}/\\d{2}/\\d{1,4}-P\\d{1,3}") | XSD::maxLen(30));
  // The same number without the protocol's suffix, at most 11 characters when it matches.
  Limit(header, "od:CisloOdhadu", XSD::tPattern("\\d{1,3}/\\d{2}/\\d{1,4}") | XSD::maxLen(30));
  Limit(header, "od:IdOdhadce", XSD::PosInt());
  // The record holds the client number as text, so this limit is what demands a positive number;
  // FillHbProtocolRecord has already cut the text at the slash.
  Limit(header, "od:IdKlienta", XSD::PosInt());
  Limit(header, "od:HashIdWorkflow", XSD::maxLen(15));
}

}  // namespace

// A pointer to the first entry is enough for the caller, since the table is closed by kEndRecord.
const XSD::Element* HbExternalProtocolXsd() { return hbExternalProtocol; }
const XSD::Element* HbInternalProtocolXsd() { return hbInternalProtocol; }

// Limits are attached by tag, so a tag renamed in a table has to be renamed here as well. The
// header limits are set twice, once per header, and those of the data table once, as both trees
// point to the same array. The two date elements and the list of e-mails get no limit of their own
// here.
void LimitHbProtocolTree() {
  using hbxsd::Limit;
  LimitHbProtocolHeader(hbExternalProtocolHeader);
  LimitHbProtocolHeader(hbInternalProtocolHeader);
  // These are the descriptive texts; the start and end of construction are among them because they
  // are not held as dates.
  for (const char* text : {"od:ZahajeniStavby", "od:UkonceniStavby", "od:RozdilyProjekt", "od:PoznStavNaklady",
                           "od:Parcely"})
    Limit(hbProtocolData, text, hbxsd::FreeTextLimits());
  // Three answers are allowed here, unlike the flags below; FillHbProtocolRecord writes only "1".
  Limit(hbProtocolData, "od:StavbaNaPozemku", XSD::tEnum("1|2|3"));
  // The flags are text elements, so the two allowed values are spelled out; they are the ones the
  // protocol's own HbYesNo gives.
  for (const char* flag : {"od:PovoleniVydano", "od:PlynulePokracuje", "od:Kolaudace", "od:ZapsanaVKN",
                           "od:MoznoZapsatDoKN", "od:StavNaklady"})
    Limit(hbProtocolData, flag, XSD::length(1) | XSD::tEnum("1|0"));
  // The three amounts reach the record rounded to whole crowns by HbWholeCrowns and take the price
  // limits shared with other tables.
  for (const char* cost : {"od:PredpNaklady", "od:Prostaveno", "od:OdhadObvCeny"})
    Limit(hbProtocolData, cost, hbxsd::PriceLimits());
  // Stays last, after every Limit call of this function, and gets the arrays of both trees at
  // once.
  hbxsd::LimitNothingElse(kHbProtocolArrays);
}
