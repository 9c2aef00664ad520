#pragma once

#include "core/data/KXDataClass.h"

// The classes of the protocol XML's export object: DC_XML_PROTOKOL, whose items bear the names
// that the protocol trees read, and DC_XML_EXTRA_DATA below it. The eight classes before them
// mirror the sections of the protocol XML; no export makes an object of them (the sections read
// the copied protocol record), but their names are known to the registry all the same.
// Constructing a DC_XML_PROTOKOL makes its skeleton at once: client and contractor with an
// address each, an empty protocol record and the additional values; the title deeds and both
// photos are empty.
extern TKXDataClass DC_XML_KOSTRUKCE_TYPE;
extern TKXDataClass DC_XML_STAV_VYSTAVBY;
extern TKXDataClass DC_XML_ZHODNOCENI_ROZPOCTU;
extern TKXDataClass DC_XML_KONSTRUKCE_ITEM;
extern TKXDataClass DC_XML_PREHLED_KONSTRUKCI;
extern TKXDataClass DC_XML_STAVEBNI_MONITORING;
extern TKXDataClass DC_XML_POJISTNA_UDALOST;
extern TKXDataClass DC_XML_AKTUALIZACE_CENY;
extern TKXDataClass DC_XML_EXTRA_DATA;
extern TKXDataClass DC_XML_PROTOKOL;

// The init routine of DC_XML_PROTOKOL: creates "Objednatel", "Zhotovitel", "Protokol" and
// "ExtendedData", in this order.
void InitProtocolExportObject(TKXDataObject* object);

// Declares and registers the ten classes in the order above, after the appraisal export's
// classes (the parties), the appraisal's records (the protocol) and the title deeds; a further
// call registers again only what was taken out.
void RegisterProtocolExportDataClasses();
// Takes the ten classes out of the registry, DC_XML_PROTOKOL first; the program's exit calls it.
void UnregisterProtocolExportDataClasses();
