/*
 * Describes ten data classes as static item tables and moves the classes into and out of the class
 * registry. A table row gives an item's name, its type and, for nested objects and lists, the
 * class of what it holds. kProtocolExportClasses ties each class object to its name, table and
 * init routine, and both registration functions walk that one array, forwards to register and
 * backwards to remove. The class objects get their items only when Declare runs, so registration
 * has to come before the first export object is made.
 */
#include "services/xmlexport/protocol/ProtocolExportClasses.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"

#include <iterator>

// Defined in registration order.
TKXDataClass DC_XML_KOSTRUKCE_TYPE;
TKXDataClass DC_XML_STAV_VYSTAVBY;
TKXDataClass DC_XML_ZHODNOCENI_ROZPOCTU;
TKXDataClass DC_XML_KONSTRUKCE_ITEM;
TKXDataClass DC_XML_PREHLED_KONSTRUKCI;
TKXDataClass DC_XML_STAVEBNI_MONITORING;
TKXDataClass DC_XML_POJISTNA_UDALOST;
TKXDataClass DC_XML_AKTUALIZACE_CENY;
TKXDataClass DC_XML_EXTRA_DATA;
TKXDataClass DC_XML_PROTOKOL;

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;

// Differs from xmlKonstrukceItemItems by the additional price CenaKonstrukce; the list in
// xmlPrehledKonstrukciItems holds the class without the price.
DataItem xmlKonstrukceTypeItems[] = {
    Saved("Nazev", dtString),   Saved("ObjemovyPodil", dtDouble),  Saved("CenaKonstrukce", dtDouble),
    Saved("Popis", dtString),   Saved("Rozestavenost", dtDouble),  EndOfTable(),
};

DataItem xmlStavVystavbyItems[] = {
    Saved("TerminZahajeniStavby", dtString),
    Saved("TerminDokonceniStavby", dtString),
    Saved("StavbaPlynulePokracuje", dtByte),
    Saved("StavbaPlynulePokracujePozn", dtString),
    Saved("StavbaOdpovidaNakladum", dtByte),
    Saved("StavbaOdpovidaNakladumPozn", dtString),
    Saved("StavbaOdpovidaDokumentaci", dtByte),
    Saved("StavbaOdpovidaDokumentaciPozn", dtString),
    EndOfTable(),
};

DataItem xmlZhodnoceniRozpoctuItems[] = {
    Saved("RozpocetZmenen", dtByte),
    Saved("RozpoctoveNaklady", dtDouble),
    Saved("PuvodniNaklady", dtDouble),
    Saved("RozpocetZmenenPopis", dtRichText),
    Saved("Prostaveno", dtDouble),
    Saved("ProstavenoPopis", dtRichText),
    Saved("NakladyNaDokonceni", dtDouble),
    Saved("NakladyNaDokonceniPopis", dtRichText),
    EndOfTable(),
};

DataItem xmlKonstrukceItemItems[] = {
    Saved("Nazev", dtString), Saved("ObjemovyPodil", dtDouble), Saved("Popis", dtString),
    Saved("Rozestavenost", dtDouble), EndOfTable(),
};

// The row stores only the address of DC_XML_KONSTRUKCE_ITEM. That address is valid before the
// class is declared, so the table can be static data while the class gets its own items later, at
// registration.
DataItem xmlPrehledKonstrukciItems[] = {
    Saved("Konstrukce", dtList, &DC_XML_KONSTRUKCE_ITEM),
    EndOfTable(),
};

DataItem xmlStavebniMonitoringItems[] = {
    Saved("PosouzeniPolozkovehoRozpoctu", dtRichText),
    Saved("KontrolaSmlouvyODilo", dtRichText),
    Saved("KontrolaStavebnichPraci", dtRichText),
    Saved("KontrolaPredlozenychFaktur", dtRichText),
    Saved("VadyANedodelky", dtRichText),
    EndOfTable(),
};

DataItem xmlPojistnaUdalostItems[] = {
    Saved("PopisStavby", dtRichText), Saved("ZjistenaPoskozeni", dtRichText), Saved("StavOprav", dtRichText),
    Saved("Zaver", dtRichText),       Saved("PojistnePlneni", dtDouble),       EndOfTable(),
};

DataItem xmlAktualizaceCenyItems[] = {
    Saved("PopisStavby", dtByte),
    Saved("Rozestavenost", dtDouble),
    Saved("CenaStavbyStavajici", dtDouble),
    Saved("CenaStavbyBudouci", dtDouble),
    Saved("CenaPozemkuStavajici", dtDouble),
    Saved("CenaPozemkuBudouci", dtDouble),
    Saved("ObvyklaCenaStavajici", dtDouble),
    Saved("ObvyklaCenaBudouci", dtDouble),
    Saved("CelkoveZhodnoceniStavby", dtRichText),
    EndOfTable(),
};

// ExportProtocolExtendedData fills these items by name, with SetDouble for the dtDouble rows and
// SetDword for the dtDword rows, so a renamed or retyped row has to be changed there as well. The
// technical state and the risk rating are bytes in the appraisal but Dwords here, because their
// "none" is turned from 255 into kExportNoDword.
DataItem xmlExtraDataItems[] = {
    Saved("ReprodukcniHodnotaCelkem", dtDouble),
    Saved("ReprodukcniHodnotaHlavniStavby", dtDouble),
    Saved("Opotrebeni", dtDouble),
    Saved("StavebneTechnickyStav", dtDword),
    Saved("Vytapeni", dtDword),
    Saved("RatingRizika", dtDword),
    Saved("PolohaVObci", dtDword),
    Saved("ProdejnostNemovitosti", dtDword),
    Saved("ZpusobProvedeniVystavby", dtDword),
    Saved("RelevantnostRozpoctu", dtDword),
    Saved("ZapocitatelnaPlocha", dtDouble),
    Saved("JednotkovaCenaZapPlochy", dtDouble),
    Saved("HodnotaGarazi", dtDouble),
    Saved("HodnotaVenkovnichUprav", dtDouble),
    Saved("ProcentoVenkovnichUprav", dtDouble),
    EndOfTable(),
};

// The export steps address these items by their exact names, including the blank in "Listy
// vlastnictvi". Client and contractor share the class DC_XML_OBJEDNATEL. The four dtDataObject
// rows are the ones InitProtocolExportObject creates; a new row of that kind stays without an
// object unless its name is added there too.
DataItem xmlProtokolItems[] = {
    Saved("XSDVersion", dtString),
    Saved("TXAVersion", dtString),
    Saved("ExterniOdhadceId", dtString),
    Saved("ExterniOdhadceJmeno", dtString),
    Saved("CisloOdhadu", dtString),
    Saved("CisloProtokolu", dtString),
    Saved("DruhProtokolu", dtDword),
    Saved("TypProtokolu", dtDword),
    Saved("PredmetOceneni", dtDword),
    Saved("PredmetOceneniTxt", dtString),
    Saved("DatumVyhotoveni", dtString),
    Saved("DatumProhlidky", dtString),
    Saved("Objednatel", dtDataObject, &DC_XML_OBJEDNATEL),
    Saved("Zhotovitel", dtDataObject, &DC_XML_OBJEDNATEL),
    Saved("Protokol", dtDataObject, &DC_PROTOKOLY_ITEM),
    Saved("Listy vlastnictvi", dtList, &DC_LV),
    Saved("Foto1", dtFile),
    Saved("Foto2", dtFile),
    Saved("ExtendedData", dtDataObject, &DC_XML_EXTRA_DATA),
    EndOfTable(),
};

// One line of the registration array. It holds plain pointers and owns nothing; what they point to
// is static, so it lasts as long as the registry needs it.
struct ProtocolExportClass {
  TKXDataClass* dataClass;
  const char* name;
  DataItem* items;
  TKXDataInitFunction init;
};

// A class stands after the classes of this array that its items refer to: DC_XML_KONSTRUKCE_ITEM
// before DC_XML_PREHLED_KONSTRUKCI, and DC_XML_EXTRA_DATA before DC_XML_PROTOKOL. Keep that when
// adding a line, since both registration functions take their order from here.
const ProtocolExportClass kProtocolExportClasses[] = {
    {&DC_XML_KOSTRUKCE_TYPE, "DC_XML_KOSTRUKCE_TYPE", xmlKonstrukceTypeItems, nullptr},
    {&DC_XML_STAV_VYSTAVBY, "DC_XML_STAV_VYSTAVBY", xmlStavVystavbyItems, nullptr},
    {&DC_XML_ZHODNOCENI_ROZPOCTU, "DC_XML_ZHODNOCENI_ROZPOCTU", xmlZhodnoceniRozpoctuItems, nullptr},
    {&DC_XML_KONSTRUKCE_ITEM, "DC_XML_KONSTRUKCE_ITEM", xmlKonstrukceItemItems, nullptr},
    {&DC_XML_PREHLED_KONSTRUKCI, "DC_XML_PREHLED_KONSTRUKCI", xmlPrehledKonstrukciItems, nullptr},
    {&DC_XML_STAVEBNI_MONITORING, "DC_XML_STAVEBNI_MONITORING", xmlStavebniMonitoringItems, nullptr},
    {&DC_XML_POJISTNA_UDALOST, "DC_XML_POJISTNA_UDALOST", xmlPojistnaUdalostItems, nullptr},
    {&DC_XML_AKTUALIZACE_CENY, "DC_XML_AKTUALIZACE_CENY", xmlAktualizaceCenyItems, nullptr},
    {&DC_XML_EXTRA_DATA, "DC_XML_EXTRA_DATA", xmlExtraDataItems, nullptr},
    {&DC_XML_PROTOKOL, "DC_XML_PROTOKOL", xmlProtokolItems, InitProtocolExportObject},
};

}  // namespace

// Later steps rely on these objects being there: MakeProtocolExportContext takes "Protokol" as the
// copy to fill, and ExportProtocolExtendedData writes straight into "ExtendedData".
void InitProtocolExportObject(TKXDataObject* object) {
  for (const char* item : {"Objednatel", "Zhotovitel", "Protokol", "ExtendedData"})
    object->CreateDataObject(item, TKXDataObject::kNoIndex);
}

void RegisterProtocolExportDataClasses() {
  for (const ProtocolExportClass& entry : kProtocolExportClasses) {
    // Declare runs for every entry on each call, even for a class that is already registered; only
    // the registration below is conditional.
    entry.dataClass->Declare(entry.name, 0, entry.items, 0, entry.init, nullptr, true);
    if (!TKXDataClass::IsRegistredDC(entry.dataClass)) TKXDataClass::RegisterDataClass(entry.dataClass);
  }
}

void UnregisterProtocolExportDataClasses() {
  // Walking backwards removes a class before the classes its items point to. The registry test
  // lets the function run when some or all of the classes are already gone.
  for (auto entry = std::rbegin(kProtocolExportClasses); entry != std::rend(kProtocolExportClasses); ++entry)
    if (TKXDataClass::IsRegistredDC(entry->dataClass)) TKXDataClass::UnRegisterDataClass(entry->dataClass);
}
