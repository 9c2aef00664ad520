#pragma once

#include "core/data/KXDataClass.h"

// The mortgage bank's filing XML is exported from a flat record of these classes: the writers
// copy an appraisal or a protocol into it and the exporter walks the bank's element tree over
// it. Declared in registration order.
extern TKXDataClass DC_XHBZadostPodal;
extern TKXDataClass DC_XHBEmail;
extern TKXDataClass DC_XHBOsobniUdaje;
extern TKXDataClass DC_XHBRizikaOdhadu;
extern TKXDataClass DC_XHBRizika;
extern TKXDataClass DC_XHBPorovNemovitosti;
extern TKXDataClass DC_XHBCeny;
extern TKXDataClass DC_XHBOsoba;
extern TKXDataClass DC_XHBVlastnik;
extern TKXDataClass DC_XHBLV;
extern TKXDataClass DC_XHBPozemek;
extern TKXDataClass DC_XHBPozemekRef;
extern TKXDataClass DC_XHBUcelPS;
extern TKXDataClass DC_XHBPravoStavby;
extern TKXDataClass DC_XHBCastBudovy;
extern TKXDataClass DC_XHBDilciRekonstrukce;
extern TKXDataClass DC_XHBFlatDisposition;
extern TKXDataClass DC_XHBPodlahovaPlocha;
extern TKXDataClass DC_XHBPENB;
extern TKXDataClass DC_XHBJednotka;
extern TKXDataClass DC_XHBBudova;
extern TKXDataClass DC_XHBOstatniStavba;
extern TKXDataClass DC_XMLHBExport;
extern TKXDataClass DC_XMLHBExportProtokol;

// The init routines: each creates the record's sub-records ("Zakladni typ" and "Doplnkovy
// typ" of a new export also start as "01").
void InitHbPersonalData(TKXDataObject* record);
void InitHbUnit(TKXDataObject* record);
void InitHbBuilding(TKXDataObject* record);
void InitHbExport(TKXDataObject* record);
void InitHbExportProtocol(TKXDataObject* record);

// Declares and registers the 24 classes in their order; a further call changes nothing. The
// address, attachment and supervision records must be registered first.
void RegisterHbExportClasses();
// Unregisters them in the reverse order.
void UnregisterHbExportClasses();
