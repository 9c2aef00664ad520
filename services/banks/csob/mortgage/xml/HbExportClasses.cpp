/*
 * Defines the record classes that hold a filing for the mortgage bank before it becomes XML, and
 * enters them in the registry of data classes. A class is a global object plus a table of named,
 * typed items; kHbExportClasses joins the two with a name and, for some, an init function.
 * Registration walks that table forwards and removal backwards, so nested classes are there before
 * those that contain them. The init functions create single sub-records and set two starting
 * codes. A class gets its items only through registration, which therefore has to come before its
 * records are made.
 */
#include "services/banks/csob/mortgage/xml/HbExportClasses.h"

#include "services/banks/csob/mortgage/HbSupervisionClasses.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <initializer_list>
#include <iterator>

// These objects have external linkage, so other code can make records of them, as BuildHbBuilding
// does with DC_XHBBudova. They have no items until RegisterHbExportClasses declares them. A new
// class needs an object here, an item table and a row in kHbExportClasses.
TKXDataClass DC_XHBZadostPodal;
TKXDataClass DC_XHBEmail;
TKXDataClass DC_XHBOsobniUdaje;
TKXDataClass DC_XHBRizikaOdhadu;
TKXDataClass DC_XHBRizika;
TKXDataClass DC_XHBPorovNemovitosti;
TKXDataClass DC_XHBCeny;
TKXDataClass DC_XHBOsoba;
TKXDataClass DC_XHBVlastnik;
TKXDataClass DC_XHBLV;
TKXDataClass DC_XHBPozemek;
TKXDataClass DC_XHBPozemekRef;
TKXDataClass DC_XHBUcelPS;
TKXDataClass DC_XHBPravoStavby;
TKXDataClass DC_XHBCastBudovy;
TKXDataClass DC_XHBDilciRekonstrukce;
TKXDataClass DC_XHBFlatDisposition;
TKXDataClass DC_XHBPodlahovaPlocha;
TKXDataClass DC_XHBPENB;
TKXDataClass DC_XHBJednotka;
TKXDataClass DC_XHBBudova;
TKXDataClass DC_XHBOstatniStavba;
TKXDataClass DC_XMLHBExport;
TKXDataClass DC_XMLHBExportProtokol;

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;

// In this and the following tables an item is known by its name, so spelling, spaces and accents
// count. Declare is given no number of rows, which is why EndOfTable closes each table.
DataItem xhbZadostPodalItems[] = {
    Saved("Titul", dtString),   Saved("Jmeno", dtString),    Saved("Prijmeni", dtString),
    Saved("UtvarP1", dtString), Saved("Poznamka", dtString), EndOfTable(),
};

// A record of a single item, since a dtList row names a record class and a list of plain texts
// thus needs a class of its own. DC_XHBUcelPS is built the same way.
DataItem xhbEmailItems[] = {Saved("Email", dtString), EndOfTable()};

// Objednatel and Klient use the address class DC_ADRESA, which is not registered here;
// InitHbPersonalData creates both sub-records.
DataItem xhbOsobniUdajeItems[] = {
    Saved("Id odhadce", dtDword),
    Saved("Objednatel", dtDataObject, &DC_ADRESA),
    Saved("Klient", dtDataObject, &DC_ADRESA),
    Saved("Emaily", dtList, &DC_XHBEmail),
    Saved("OZ Titul", dtString),
    Saved("OZ Jmeno", dtString),
    Saved("OZ Prijmeni", dtString),
    EndOfTable(),
};

DataItem xhbRizikaOdhaduItems[] = {
    Saved("Typ rizika", dtBookCode), Saved("Poznamka", dtString), Saved("V cene", dtString),
    Saved("Zhodnoceno", dtString),   EndOfTable(),
};

// Three restrictions come as a dtBool and a dtRichText whose name adds "popis". Nothing here keeps
// flag and description in step, so code that sets one has to see to the other.
DataItem xhbRizikaItems[] = {
    Saved("Rizika", dtList, &DC_XHBRizikaOdhadu),
    Saved("Pojisteni proti povodni", dtString),
    Saved("RPZ", dtBookCode),
    Saved("RPZ txt", dtString),
    Saved("Vznikla vec", dtByte),
    Saved("Predkupni pravo", dtBool),
    Saved("Predkupni pravo popis", dtRichText),
    Saved("Ostatni FP omezeni", dtBool),
    Saved("Ostatni FP omezeni popis", dtRichText),
    Saved("Ostatni omezeni", dtBool),
    Saved("Ostatni omezeni popis", dtRichText),
    Saved("Energeticke riziko", dtString),
    EndOfTable(),
};

DataItem xhbPorovNemovitostiItems[] = {
    Saved("Nazev", dtString), Saved("Popis", dtRichText), Saved("Cena", dtDouble), Saved("Poznamka", dtString),
    EndOfTable(),
};

// Many prices come twice, for instance RC and RC budouci, or Obvykla cena stavajici and Obvykla
// cena budouci; the compiler does not notice when two such keys are mixed up. The first key has an
// accent and goes through the code page 1250 literal, so a lookup has to use the same form.
DataItem xhbCenyItems[] = {
    Saved("Srovnatelné nemovitosti"_cp, dtList, &DC_XHBPorovNemovitosti),
    Saved("KC Datum", dtString),
    Saved("KC Druh dokladu", dtBookCode),
    Saved("KC Cena", dtDouble),
    Saved("RC", dtDouble),
    Saved("RC budouci", dtDouble),
    Saved("RC ostatni", dtDouble),
    Saved("RC ostatni budouci", dtDouble),
    Saved("VH stavby", dtDouble),
    Saved("VH stavby budouci", dtDouble),
    Saved("VH ostatni", dtDouble),
    Saved("VH ostatni budouci", dtDouble),
    Saved("VH pozemku", dtDouble),
    Saved("VH pozemku budouci", dtDouble),
    Saved("Vynosova hodnota", dtDouble),
    Saved("Vynosova hodnota budouci", dtDouble),
    Saved("Kapitalizace", dtDouble),
    Saved("Typ nakladu", dtString),
    Saved("Typ provadeni stavby", dtString),
    Saved("Doklad ze dne", dtString),
    Saved("Doklad ve vysi", dtDouble),
    Saved("Realnost nakladu", dtString),
    Saved("Obvykla cena stavajici", dtDouble),
    Saved("Poznamka stavajici", dtString),
    Saved("Obvykla cena budouci", dtDouble),
    Saved("Poznamka budouci", dtString),
    Saved("Minimalni cena budouci", dtDouble),
    Saved("Minimalni cena budouci varianta", dtDouble),
    Saved("Poznamka budouci minimalni", dtString),
    Saved("Poznamky k nakladum", dtRichText),
    EndOfTable(),
};

// Idx is the number by which a DC_XHBVlastnik names its person, in IdxOsoba. It has to be unique
// within the list Osoby for that reference to be clear.
DataItem xhbOsobaItems[] = {
    Saved("Typ vlastnictvi code", dtDword),
    Saved("Idx", dtDword),
    Saved("IdKN", dtString),
    Saved("Nazev SJM", dtString),
    Saved("SJMIdx1", dtDword),
    Saved("SJMIdx2", dtDword),
    Saved("Titul pred", dtString),
    Saved("Jmeno", dtString),
    Saved("Prijmeni", dtString),
    Saved("Spolecnost", dtString),
    Saved("RCICO", dtString),
    Saved("RC1", dtString),
    Saved("RC2", dtString),
    Saved("Ulice", dtString),
    Saved("CP", dtString),
    Saved("Typ cisla", dtBookCode),
    Saved("Cislo orientacni", dtString),
    Saved("Cast obce", dtString),
    Saved("Obec", dtString),
    Saved("Okres", dtString),
    Saved("PSC", dtString),
    Saved("Stat", dtString),
    EndOfTable(),
};

// An owner holds no personal data, only the index of a person, so somebody on two title deeds can
// be stored once. The share is kept as two whole numbers: a third is 1 and 3, with no rounding.
DataItem xhbVlastnikItems[] = {
    Saved("IdxOsoba", dtDword), Saved("Podil 1", dtQword), Saved("Podil 2", dtQword), EndOfTable(),
};

// IdxLV is the number by which parcels, building rights, buildings, units and other structures
// refer to their title deed. IdKN is a separate text and takes no part in these references.
DataItem xhbLvItems[] = {
    Saved("IdKN", dtString),       Saved("IdxLV", dtDword),
    Saved("Nazev", dtString),      Saved("Kod KU", dtDword),
    Saved("PridatneSV", dtString), Saved("Vlastnici", dtList, &DC_XHBVlastnik),
    EndOfTable(),
};

// Idx and Id must not be mixed up: the first is a number, the second a text like IdStavba and
// IdPravoStavby. The auxiliary identification and the cadastral items lie side by side, so one
// record type serves both.
DataItem xhbPozemekItems[] = {
    Saved("Idx", dtDword),
    Saved("IdxLV", dtDword),
    Saved("Id", dtString),
    Saved("IdStavba", dtString),
    Saved("IdPravoStavby", dtString),
    Saved("Kod KU", dtDword),
    Saved("IsPomocnaIdent", dtByte),
    Saved("PomocnaIdent", dtString),
    Saved("PCKmen", dtString),
    Saved("PCPoddeleni", dtString),
    Saved("PCDil", dtString),
    Saved("TypParcelyCode", dtBookCode),
    Saved("Vymera", dtDword),
    Saved("CenaS", dtDouble),
    Saved("CenaB", dtDouble),
    Saved("DruhPozemkuCode", dtBookCode),
    Saved("ZpusobVyuzitiCode", dtBookCode),
    Saved("UrceniVymeryCode", dtBookCode),
    Saved("Puvod", dtDword),
    Saved("PuvodParcelyCode", dtBookCode),
    Saved("CislovaniCode", dtBookCode),
    Saved("Ocenovano", dtString),
    EndOfTable(),
};

// Id is a number like Idx of DC_XHBPozemek, not a text like that class's Id. Under Pozemky,
// buildings, building rights and other structures hold these short references, whereas the
// export's own list of that name holds full parcels.
DataItem xhbPozemekRefItems[] = {Saved("Id", dtDword), Saved("SoucastiStavba", dtString), EndOfTable()};

DataItem xhbUcelPsItems[] = {Saved("Ucel", dtString), EndOfTable()};

DataItem xhbPravoStavbyItems[] = {
    Saved("IdxLV", dtDword),
    Saved("Id", dtString),
    Saved("Ucely", dtList, &DC_XHBUcelPS),
    Saved("PlatnostDo", dtString),
    Saved("Pozemky", dtList, &DC_XHBPozemekRef),
    EndOfTable(),
};

DataItem xhbCastBudovyItems[] = {Saved("Cislo", dtDword), EndOfTable()};

DataItem xhbDilciRekonstrukceItems[] = {Saved("Id", dtBookCode), EndOfTable()};

// Used in two ways: a unit has one such record under Dispozice, a building a list of them under
// BytyRD.
DataItem xhbFlatDispositionItems[] = {
    Saved("PocetPokoju", dtWord), Saved("PocetKuchyni", dtWord), Saved("KuchynKout", dtString), EndOfTable(),
};

DataItem xhbPodlahovaPlochaItems[] = {
    Saved("Nazev", dtString), Saved("TypVymeryCode", dtBookCode), Saved("Plocha numeric", dtDouble), EndOfTable(),
};

// Units and buildings both hold this record under EnergetickyPrukaz, created by their init
// functions. The date is a text, so it is stored already formatted.
DataItem xhbPenbItems[] = {
    Saved("EnergetickaNarocnost", dtString),
    Saved("DatumPENB", dtString),
    Saved("Primarni energie", dtDouble),
    Saved("Referencni energie", dtDouble),
    Saved("Merna spotreba energie", dtDouble),
    Saved("Evidencni cislo prukazu PENB", dtString),
    Saved("Energeticky vztazna plocha", dtDouble),
    EndOfTable(),
};

// The shares form two pairs of whole numbers, Podil 1 with Podil 2 and Podil P1 with Podil P2.
// Dispozice and EnergetickyPrukaz are single sub-records created by InitHbUnit, so a new
// dtDataObject row here needs its name in that function too.
DataItem xhbJednotkaItems[] = {
    Saved("IdxLV", dtDword),
    Saved("IdJedKN", dtString),
    Saved("IsPomocnaIdent", dtByte),
    Saved("PomocnaIdent", dtString),
    Saved("CisloStavby", dtString),
    Saved("CisloJednotky", dtString),
    Saved("Podil 1", dtQword),
    Saved("Podil 2", dtQword),
    Saved("Podil P1", dtQword),
    Saved("Podil P2", dtQword),
    Saved("TypJednotkyCode", dtBookCode),
    Saved("ZpusobVyuzitiCode", dtBookCode),
    Saved("Orientace", dtBookCode),
    Saved("ObvCenaStav", dtDouble),
    Saved("ObvCenaBud", dtDouble),
    Saved("NabyvCena", dtDouble),
    Saved("Mistnosti", dtList, &DC_XHBPodlahovaPlocha),
    Saved("JednCenaZP", dtDouble),
    Saved("CisloPodlazi", dtDword),
    Saved("PopisRekon", dtString),
    Saved("RokKolaudace", dtDword),
    Saved("RokDilciRekon", dtDword),
    Saved("RokCelkRekon", dtDword),
    Saved("EnergetickyPrukaz", dtDataObject, &DC_XHBPENB),
    Saved("TechnickyStav", dtBookCode),
    Saved("Vytapeni", dtBookCode),
    Saved("PopisTypJed", dtString),
    Saved("Dispozice", dtDataObject, &DC_XHBFlatDisposition),
    Saved("PopisDispozice", dtString),
    Saved("Opotrebeni", dtDouble),
    Saved("PocetGarazi", dtDword),
    Saved("CenaGarazi", dtDouble),
    Saved("Predzahradka vymera", dtDouble),
    Saved("Predzahradka cena", dtDouble),
    Saved("DilciRekonstrukce", dtList, &DC_XHBDilciRekonstrukce),
    Saved("Ocenovano", dtString),
    EndOfTable(),
};

// One flat record for all kinds of building, of which TypBudovy decides what the schema reads:
// with 1 BytyRD and PlochaNebyt, with 2 UzitnaPlocha, PodilByt and PodilNebyt. Names and types
// have to agree with the rows under hbBuildingContent, so rename or retype an item in both places.
// Ocenovano, StavbaSoucasti and DocasnaStavba are texts and not dtBool, and the schema limits them
// as yes-or-no texts.
DataItem xhbBudovaItems[] = {
    Saved("Id", dtString),
    Saved("IdParcela", dtString),
    Saved("IdPravoStavby", dtString),
    Saved("IdxLV", dtDword),
    Saved("CastObceCode", dtDword),
    Saved("CP", dtString),
    Saved("TypStavbyCode", dtBookCode),
    Saved("StavbaSoucasti", dtString),
    Saved("ZpusobVyuzitiCode", dtBookCode),
    Saved("DocasnaStavba", dtString),
    Saved("IsPomocnaIdent", dtByte),
    Saved("PomocnaIdent", dtString),
    Saved("TypRadBudovy", dtByte),
    Saved("TypStavu", dtString),
    Saved("RokKolaudace", dtDword),
    Saved("TechnickyStav", dtBookCode),
    Saved("Opotrebeni", dtDouble),
    Saved("Rozestavenost", dtDouble),
    Saved("PodlaziPP", dtWord),
    Saved("PodlaziNP", dtWord),
    Saved("PocetBytJed", dtDword),
    Saved("PocetNebytJed", dtDword),
    Saved("PocetSekci", dtWord),
    Saved("Zavady", dtString),
    Saved("Konstrukce", dtBookCode),
    Saved("PopisKonstrukce", dtString),
    Saved("RokDilciRekon", dtDword),
    Saved("RokCelkRekon", dtDword),
    Saved("EnergetickyPrukaz", dtDataObject, &DC_XHBPENB),
    Saved("Poznamka", dtString),
    Saved("TypBudovy", dtDword),
    Saved("JednCena", dtDouble),
    Saved("ObestProstor", dtDouble),
    Saved("ZastPlocha1NP", dtDouble),
    Saved("Mistnosti", dtList, &DC_XHBPodlahovaPlocha),
    Saved("JednCenaZP", dtDouble),
    Saved("PlochaNebyt", dtDouble),
    Saved("UzitnaPlocha", dtDouble),
    Saved("PodilByt", dtDouble),
    Saved("PodilNebyt", dtDouble),
    Saved("Vytapeni", dtBookCode),
    Saved("PopisTypJed", dtString),
    Saved("PocetGarazi", dtDword),
    Saved("BytyRD", dtList, &DC_XHBFlatDisposition),
    Saved("Jednotky", dtList, &DC_XHBJednotka),
    Saved("Ocenovano", dtString),
    Saved("CastiBudovy", dtList, &DC_XHBCastBudovy),
    Saved("DilciRekonstrukce", dtList, &DC_XHBDilciRekonstrukce),
    Saved("Pozemky", dtList, &DC_XHBPozemekRef),
    EndOfTable(),
};

// Holds the items of a building and of a unit together, under the names used in DC_XHBBudova and
// DC_XHBJednotka. The equal building names let FillHbBuildingIdent fill either class. Where the
// two sets would clash, one item has a longer name, such as ZpusobVyuzitiCodeJedn beside
// ZpusobVyuzitiCode or PomocnaIdentBudova beside PomocnaIdent.
DataItem xhbOstatniStavbaItems[] = {
    Saved("Id", dtString),
    Saved("IdParcela", dtString),
    Saved("IdPravoStavby", dtString),
    Saved("IdJedKN", dtString),
    Saved("IdxLV", dtDword),
    Saved("IdxLV2Budova", dtDword),
    Saved("DruhOstatniStavby", dtDword),
    Saved("CastObceCode", dtDword),
    Saved("CP", dtString),
    Saved("CisloStavby", dtString),
    Saved("CisloJednotky", dtString),
    Saved("TypStavbyCode", dtBookCode),
    Saved("TypJednotkyCode", dtBookCode),
    Saved("StavbaSoucasti", dtString),
    Saved("ZpusobVyuzitiCode", dtBookCode),
    Saved("ZpusobVyuzitiCodeJedn", dtBookCode),
    Saved("DocasnaStavba", dtString),
    Saved("Typ", dtBookCode),
    Saved("Popis", dtString),
    Saved("Podil 1", dtQword),
    Saved("Podil 2", dtQword),
    Saved("Podil P1", dtQword),
    Saved("Podil P2", dtQword),
    Saved("IsPomocnaIdent", dtByte),
    Saved("PomocnaIdent", dtString),
    Saved("IsPomocnaIdentBudova", dtByte),
    Saved("PomocnaIdentBudova", dtString),
    Saved("Pozemky", dtList, &DC_XHBPozemekRef),
    Saved("Ocenovano", dtString),
    EndOfTable(),
};

// The root record, which reaches the other classes of this unit, except the protocol, directly or
// through nested records. Both Dostupnost items and Ing site are dtDword and not book codes, as
// several kinds can apply at once; the flag tables of HbCodeTables.h give one bit to each.
DataItem xhbExportItems[] = {
    Saved("TypVystupu", dtDword),
    Saved("TypDokladu", dtDword),
    Saved("Brand", dtString),
    Saved("NazevAplikace", dtString),
    Saved("VersionMajor", dtString),
    Saved("VersionMinor", dtString),
    Saved("VersionRevision", dtString),
    Saved("VersionBuild", dtString),
    Saved("Cislo odhadu", dtString),
    Saved("Datum zapocteni", dtString),
    Saved("Datum vyhotoveni", dtString),
    Saved("Datum prohlidky", dtString),
    Saved("Osobni udaje", dtDataObject, &DC_XHBOsobniUdaje),
    Saved("Zadost podal", dtDataObject, &DC_XHBZadostPodal),
    Saved("Ulice", dtString),
    Saved("Cislo orientacni", dtString),
    Saved("Zakladni typ", dtBookCode),
    Saved("Doplnkovy typ", dtBookCode),
    Saved("Poloha v obci", dtBookCode),
    Saved("Okoli nemovitosti", dtBookCode),
    Saved("Dostupnost pesky", dtDword),
    Saved("Dostupnost autem", dtDword),
    Saved("Ing site", dtDword),
    Saved("Rizika", dtDataObject, &DC_XHBRizika),
    Saved("Ceny", dtDataObject, &DC_XHBCeny),
    Saved("Typ oceneni", dtBookCode),
    Saved("Popis pozemku", dtRichText),
    // Declared of the attachment list's class, it holds the single attachments.
    Saved("Prilohy", dtList, &DC_PODKLADY),
    Saved("Odhad filename", dtString),
    Saved("Odhad filetype", dtString),
    Saved("Odhad hash", dtString),
    Saved("Supervize filename", dtString),
    Saved("Supervize filetype", dtString),
    Saved("Supervize hash", dtString),
    Saved("PENB filename", dtString),
    Saved("PENB filetype", dtString),
    Saved("PENB hash", dtString),
    Saved("Osoby", dtList, &DC_XHBOsoba),
    Saved("ListyVlastnictvi", dtList, &DC_XHBLV),
    Saved("Pozemky", dtList, &DC_XHBPozemek),
    Saved("PravaStavby", dtList, &DC_XHBPravoStavby),
    Saved("Budovy", dtList, &DC_XHBBudova),
    Saved("OstatniStavby", dtList, &DC_XHBOstatniStavba),
    Saved("SmerovaniChoice", dtDword),
    Saved("SmerovaniWF", dtDword),
    Saved("Pobocka", dtBookCode),
    Saved("Pobocka P1", dtString),
    Saved("ID Workflow", dtString),
    Saved("Supervize", dtDataObject, &DC_SUPERVIZE_HB),
    Saved("Supervizi schvali val", dtDword),
    EndOfTable(),
};

// A second root, not nested in DC_XMLHBExport. Its first eight rows repeat those of the export by
// name and type. Dates and the answers about the construction are texts, so the record holds their
// written form.
DataItem xhbExportProtokolItems[] = {
    Saved("TypVystupu", dtDword),
    Saved("TypDokladu", dtDword),
    Saved("Brand", dtString),
    Saved("NazevAplikace", dtString),
    Saved("VersionMajor", dtString),
    Saved("VersionMinor", dtString),
    Saved("VersionRevision", dtString),
    Saved("VersionBuild", dtString),
    Saved("Cislo protokolu", dtString),
    Saved("Cislo odhadu", dtString),
    Saved("Autor", dtDword),
    Saved("Klientske cislo", dtString),
    Saved("Emaily", dtList, &DC_XHBEmail),
    Saved("ID Workflow", dtString),
    Saved("Datum vyhotoveni", dtString),
    Saved("Datum prohlidky", dtString),
    Saved("Datum zahajeni", dtString),
    Saved("Datum dokonceni", dtString),
    Saved("Stavba na vlastnim pozemku", dtString),
    Saved("Stavební povoleni"_cp, dtString),
    Saved("Stavba pokracuje", dtString),
    Saved("Stavba zkolaudovana", dtString),
    Saved("Stavba zapsana v KN", dtString),
    Saved("Stavba umoznuje zapis do KN", dtString),
    Saved("Rozdily od projektu", dtString),
    Saved("Stav odpovida nakladum", dtString),
    Saved("Stav odpovida nakladum popis", dtString),
    Saved("Naklady", dtDouble),
    Saved("Prostaveno", dtDouble),
    Saved("Obvykla cena", dtDouble),
    Saved("Zastavene pozemky", dtString),
    EndOfTable(),
};

// Adds one sub-record under each name, which has to be a dtDataObject item of the record's class.
// kNoIndex is passed because these are single objects and not entries of a list.
void CreateHbSubRecords(TKXDataObject* record, std::initializer_list<const char*> items) {
  for (const char* item : items) record->CreateDataObject(item, TKXDataObject::kNoIndex);
}

// The name repeats that of the object, and init is null for a class that needs no set-up.
struct HbExportClassEntry {
  TKXDataClass* dataClass;
  const char* name;
  DataItem* items;
  TKXDataInitFunction init;
};

// The order matters: a class stands below the classes of this table that its items refer to.
// DC_XHBVlastnik comes before DC_XHBLV, and DC_XHBPENB before DC_XHBJednotka, which in turn
// precedes DC_XHBBudova. Put a new class above the first one that uses it. DC_ADRESA, DC_PODKLADY
// and DC_SUPERVIZE_HB are referred to by items but not registered from here.
const HbExportClassEntry kHbExportClasses[] = {
    {&DC_XHBZadostPodal, "DC_XHBZadostPodal", xhbZadostPodalItems, nullptr},
    {&DC_XHBEmail, "DC_XHBEmail", xhbEmailItems, nullptr},
    {&DC_XHBOsobniUdaje, "DC_XHBOsobniUdaje", xhbOsobniUdajeItems, InitHbPersonalData},
    {&DC_XHBRizikaOdhadu, "DC_XHBRizikaOdhadu", xhbRizikaOdhaduItems, nullptr},
    {&DC_XHBRizika, "DC_XHBRizika", xhbRizikaItems, nullptr},
    {&DC_XHBPorovNemovitosti, "DC_XHBPorovNemovitosti", xhbPorovNemovitostiItems, nullptr},
    {&DC_XHBCeny, "DC_XHBCeny", xhbCenyItems, nullptr},
    {&DC_XHBOsoba, "DC_XHBOsoba", xhbOsobaItems, nullptr},
    {&DC_XHBVlastnik, "DC_XHBVlastnik", xhbVlastnikItems, nullptr},
    {&DC_XHBLV, "DC_XHBLV", xhbLvItems, nullptr},
    {&DC_XHBPozemek, "DC_XHBPozemek", xhbPozemekItems, nullptr},
    {&DC_XHBPozemekRef, "DC_XHBPozemekRef", xhbPozemekRefItems, nullptr},
    {&DC_XHBUcelPS, "DC_XHBUcelPS", xhbUcelPsItems, nullptr},
    {&DC_XHBPravoStavby, "DC_XHBPravoStavby", xhbPravoStavbyItems, nullptr},
    {&DC_XHBCastBudovy, "DC_XHBCastBudovy", xhbCastBudovyItems, nullptr},
    {&DC_XHBDilciRekonstrukce, "DC_XHBDilciRekonstrukce", xhbDilciRekonstrukceItems, nullptr},
    {&DC_XHBFlatDisposition, "DC_XHBFlatDisposition", xhbFlatDispositionItems, nullptr},
    {&DC_XHBPodlahovaPlocha, "DC_XHBPodlahovaPlocha", xhbPodlahovaPlochaItems, nullptr},
    {&DC_XHBPENB, "DC_XHBPENB", xhbPenbItems, nullptr},
    {&DC_XHBJednotka, "DC_XHBJednotka", xhbJednotkaItems, InitHbUnit},
    {&DC_XHBBudova, "DC_XHBBudova", xhbBudovaItems, InitHbBuilding},
    {&DC_XHBOstatniStavba, "DC_XHBOstatniStavba", xhbOstatniStavbaItems, nullptr},
    {&DC_XMLHBExport, "DC_XMLHBExport", xhbExportItems, InitHbExport},
    {&DC_XMLHBExportProtokol, "DC_XMLHBExportProtokol", xhbExportProtokolItems, InitHbExportProtocol},
};

}  // namespace

void InitHbPersonalData(TKXDataObject* record) { CreateHbSubRecords(record, {"Objednatel", "Klient"}); }

void InitHbUnit(TKXDataObject* record) { CreateHbSubRecords(record, {"Dispozice", "EnergetickyPrukaz"}); }

// Only the certificate is a single sub-record; units, rooms, parts and parcels of a building are
// lists and are not created here.
void InitHbBuilding(TKXDataObject* record) { CreateHbSubRecords(record, {"EnergetickyPrukaz"}); }

// Creates all five dtDataObject items of the export. The two addresses inside Osobni udaje are
// left to that class's own init function, InitHbPersonalData.
void InitHbExport(TKXDataObject* record) {
  CreateHbSubRecords(record, {"Osobni udaje", "Zadost podal", "Rizika", "Ceny", "Supervize"});
  // Gives both type codes a starting value, so a record whose filling leaves them alone still has
  // a code in each.
  record->SetBookCode("Zakladni typ", "01");
  record->SetBookCode("Doplnkovy typ", "01");
}

// Nothing to create: the protocol has no dtDataObject item, its one compound item being the list
// Emaily.
void InitHbExportProtocol(TKXDataObject*) {}

// Can be called again: classes already in the registry are passed over, and only those not there
// are declared and entered.
void RegisterHbExportClasses() {
  for (const HbExportClassEntry& entry : kHbExportClasses) {
    // The test comes before Declare, so a registered class does not have its items declared a
    // second time.
    if (TKXDataClass::IsRegistredDC(entry.dataClass)) continue;
    // Declare gives the object its name, items and init function, so it has to come before the
    // class is entered in the registry.
    entry.dataClass->Declare(entry.name, 0, entry.items, 0, entry.init, nullptr, true);
    TKXDataClass::RegisterDataClass(entry.dataClass);
  }
}

// Goes backwards so that a containing class leaves before its parts: DC_XMLHBExport, then
// DC_XHBBudova, then DC_XHBJednotka. In the other order a registered class would for a time refer
// to one already removed. Classes that are not registered are skipped, so a call without an
// earlier registration changes nothing.
void UnregisterHbExportClasses() {
  for (auto entry = std::rbegin(kHbExportClasses); entry != std::rend(kHbExportClasses); ++entry)
    if (TKXDataClass::IsRegistredDC(entry->dataClass)) TKXDataClass::UnRegisterDataClass(entry->dataClass);
}
