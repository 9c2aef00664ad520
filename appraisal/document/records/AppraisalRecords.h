#pragma once

#include "core/data/KXDataClass.h"

// The appraisal's own records, which the root record holds under fixed item names: the title
// page with its parts, the findings on the property with the access parcels, the risks with the
// flood map and the climate hazards, the value recapitulation, the building-right and report
// results, the inspection protocols, and the report-context record that points a report run at
// its appraisal.
extern TKXDataClass DC_CASTI;
extern TKXDataClass DC_TITULNI_STRANA;
extern TKXDataClass DC_PRISTUP_POZ;
extern TKXDataClass DC_NALEZ;
extern TKXDataClass DC_POVODNOVA_MAPA;
extern TKXDataClass DC_FYZICKE_RIZIKO_HS;
extern TKXDataClass DC_FYZICKA_RIZIKA_HS;
extern TKXDataClass DC_RIZIKA;
extern TKXDataClass DC_REKAPITULACE_ITEM;
extern TKXDataClass DC_REKAPITULACE;
extern TKXDataClass DC_PRAVO_STAVBY_V;
extern TKXDataClass DC_ODHAD_V;
extern TKXDataClass DC_PROTOKOL_KONSTRUKCE;
extern TKXDataClass DC_PROTOKOLY_SUBITEM;
extern TKXDataClass DC_PROTOKOLY_ITEM;
extern TKXDataClass DC_POSUDEK;

// Declares and registers the sixteen classes in the order above.
//
// Start-up order: RegisterCoreClasses, RegisterCommonDataClasses (the address, person, string
// and construction records these hold), the attachment and collateral-suitability records, the
// identification's classes, then this. Three rows name classes that are declared elsewhere:
// a protocol's "Prilohy" (DC_PODKLADY), its "IdentCasual" and "IdentXML" (the identification's
// DC_LISTY_VLASTNICTVI, in a higher library) and the recapitulation's "Vhodnost zastavy"
// (DC_VHODNOST_ITEM). They are taken from the class registry by name when this runs; a further
// call declares nothing again but takes up those classes if they were registered since.
void RegisterAppraisalDataClasses();
