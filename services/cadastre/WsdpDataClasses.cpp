/*
 * Describes the report service's records and the ordering dialog's data to the program's data
 * layer. Each class object is tied by Declare to a table of its fields and, but for the reply, to
 * a function that sets up a new record; then it is registered. Registration has to run before
 * records of these classes are made, and UnregisterWsdpDataClasses takes the classes out again.
 */
#include "services/cadastre/WsdpDataClasses.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"

// The tables below hold the addresses of these objects, so a list field can point to its record
// class before that class is declared.
TKXDataClass DC_WSDP_ZPRAVA_SERVERU_TYPE;
TKXDataClass DC_WSDP_REPORT_TYPE;
TKXDataClass DC_WSDP_GENERUJ_SESTAVU_RESPONSE;
TKXDataClass DC_WSDP_FORM_DATA;

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;

// The names are the keys by which a record's fields are reached, so renaming one means changing
// its users too. EndOfTable has to stay last, as Declare is given no count.
DataItem wsdpMessageItems[] = {
    Saved("kod", dtInt32),
    Saved("uroven", dtInt32),
    Saved("zprava", dtString),
    Saved("description", dtString),
    EndOfTable(),
};

DataItem wsdpReportItems[] = {
    Saved("id", dtString),
    Saved("nazev", dtString),
    Saved("pocetJednotek", dtInt32),
    Saved("pocetStran", dtInt32),
    Saved("cena", dtDouble),
    Saved("datumPozadavku", dtString),
    Saved("datumSpusteni", dtString),
    Saved("datumVytvoreni", dtString),
    Saved("stav", dtInt32),
    Saved("format", dtInt32),
    Saved("elZnacka", dtBool),
    Saved("casoveRazitko", dtBool),
    Saved("souborSestavy", dtString),
    EndOfTable(),
};

// Each list names the class of its items: server messages in "vysledek", reports in "reportList".
DataItem wsdpGenerateReportItems[] = {
    Saved("vysledek", dtList, &DC_WSDP_ZPRAVA_SERVERU_TYPE),
    Saved("reportList", dtList, &DC_WSDP_REPORT_TYPE),
    EndOfTable(),
};

DataItem wsdpFormItems[] = {
    Saved("KU code", dtDword),
    Saved("LV", dtDword),
    Saved("Format", dtByte),
    EndOfTable(),
};

// The dialog starts with an XML extract of no deed.
void InitWsdpFormData(TKXDataObject* object) { object->SetByte("Format", 0); }

// The server's records come filled from the reply; a new one keeps the class's zero values.
void InitWsdpReplyRecord(TKXDataObject*) {}

}  // namespace

void RegisterWsdpDataClasses() {
  DC_WSDP_ZPRAVA_SERVERU_TYPE.Declare("DC_WSDP_ZPRAVA_SERVERU_TYPE", 0, wsdpMessageItems, 0, InitWsdpReplyRecord,
                                      nullptr, true);
  DC_WSDP_REPORT_TYPE.Declare("DC_WSDP_REPORT_TYPE", 0, wsdpReportItems, 0, InitWsdpReplyRecord, nullptr, true);
  // The reply itself has no set-up function; it consists of the two lists alone.
  DC_WSDP_GENERUJ_SESTAVU_RESPONSE.Declare("DC_WSDP_GENERUJ_SESTAVU_RESPONSE", 0, wsdpGenerateReportItems, 0,
                                           nullptr, nullptr, true);
  DC_WSDP_FORM_DATA.Declare("DC_WSDP_FORM_DATA", 0, wsdpFormItems, 0, InitWsdpFormData, nullptr, true);
  // The message and report classes come before the reply that refers to them, and a class already
  // registered is passed over.
  for (TKXDataClass* dataClass :
       {&DC_WSDP_ZPRAVA_SERVERU_TYPE, &DC_WSDP_REPORT_TYPE, &DC_WSDP_GENERUJ_SESTAVU_RESPONSE, &DC_WSDP_FORM_DATA})
    if (!TKXDataClass::IsRegistredDC(dataClass)) TKXDataClass::RegisterDataClass(dataClass);
}

void UnregisterWsdpDataClasses() {
  // The reply goes before the classes of its items; a class that is not registered is skipped.
  for (TKXDataClass* dataClass :
       {&DC_WSDP_FORM_DATA, &DC_WSDP_GENERUJ_SESTAVU_RESPONSE, &DC_WSDP_REPORT_TYPE, &DC_WSDP_ZPRAVA_SERVERU_TYPE})
    if (TKXDataClass::IsRegistredDC(dataClass)) TKXDataClass::UnRegisterDataClass(dataClass);
}
