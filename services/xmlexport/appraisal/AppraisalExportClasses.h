#pragma once

#include "core/data/KXDataClass.h"

// The classes of the appraisal XML's export object: DC_XML_ODHAD and the records below it, whose
// items bear the names that the element tables read as their sources. An export builds one
// DC_XML_ODHAD, fills it from the appraisal and hands it to the exporter; the object is never
// streamed. Constructing a DC_XML_ODHAD makes the fixed skeleton at once (findings, position,
// risks with the climate risks, client and contractor with an address each, both cost states,
// the prices with both states and the price indicators, the English summary); every list is
// empty until the export fills it.
extern TKXDataClass DC_XML_ADRESA;
extern TKXDataClass DC_XML_RIZIKO;
extern TKXDataClass DC_XML_FRACTION;
extern TKXDataClass DC_XML_CENY_ITEM;
extern TKXDataClass DC_XML_VYBAVENI_ITEM;
extern TKXDataClass DC_DATA_ENA_XML;
extern TKXDataClass DC_XML_VECNA_STAVBA;
extern TKXDataClass DC_XML_VECNA_OSTATNI;
extern TKXDataClass DC_XML_VECNA_JEDNOTKA;
extern TKXDataClass DC_XML_VECNA;
extern TKXDataClass DC_XML_POROVNAVACI_ITEM;
extern TKXDataClass DC_XML_POROVNAVACI;
extern TKXDataClass DC_XML_VYNOSOVA_ITEM;
extern TKXDataClass DC_XML_VYNOSOVA;
extern TKXDataClass DC_XML_PREHLED_JEDNOTEK_ITEM;
extern TKXDataClass DC_XML_FUNKCNI_CELEK;
extern TKXDataClass DC_XML_NALEZ;
extern TKXDataClass DC_XML_POLOHA;
extern TKXDataClass DC_XML_RIZIKA;
extern TKXDataClass DC_XML_OBJEDNATEL;
extern TKXDataClass DC_XML_VLASTNICKY_PODIL;
extern TKXDataClass DC_XML_PARCELA;
extern TKXDataClass DC_XML_OSTATNI_STAVBA;
extern TKXDataClass DC_XML_POZEMKY;
extern TKXDataClass DC_XML_CENOVE_UKAZATELE;
extern TKXDataClass DC_XML_CENY;
extern TKXDataClass DC_XML_TOR;
extern TKXDataClass DC_XML_ODHAD;

// Declares and registers the 28 classes in the order above, after the appraisal's classes they
// hold (the climate risks, floors, built-up spaces, floor areas, access parcels, object
// references and title deeds); a further call registers again only what was taken out.
void RegisterAppraisalExportDataClasses();
// Takes the 28 classes out of the registry, DC_XML_ODHAD first; the program's exit calls it.
void UnregisterAppraisalExportDataClasses();
