#pragma once

#include "services/banks/lb/ZaziRisks.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXReview;

// The steps that fill a DC_ZAZI_XML_EXPORT record from an appraisal, converting the program's
// codes to the bank's on the way. "root" is the appraisal's root record.

// What the steps share: the subject of the valuation (PropertySubjectCode of the property
// type) and the building-state class (BuildingStateClass of "Typ stavby").
struct ZaziExportSubject {
  std::uint16_t subject;
  std::uint8_t stateClass;
};
ZaziExportSubject ReadZaziExportSubject(TKXDataObject& root);

// The appraiser's personal number, the appraisal's code and date, the property and valuation
// types, the place from the title deeds and the client.
void FillZaziIdentification(TKXDataObject& root, TKXDataObject& record);
// The owners of the first title deed ("LV mode" 0) or of every deed, one row each.
void FillZaziOwners(TKXDataObject& root, TKXDataObject& record);
// The property's address from the deed of the valued building (or unit), else from the first
// deed; the valued unit's number, empty when no unit is valued.
AnsiString FillZaziPropertyAddress(TKXReview& review, const ZaziExportSubject& subject, TKXDataObject& record);
// The prices of the recapitulation, of the current state for class 1, else of the future state.
void FillZaziPrices(TKXDataObject& root, const ZaziExportSubject& subject, TKXDataObject& record);
// Location, vicinity, transport, the building's state and reconstruction of the findings.
void FillZaziFindings(TKXDataObject& root, TKXDataObject& record);
// The risk lists, their bit set, rating, descriptions and flood insurance.
void FillZaziRiskItems(TKXDataObject& root, TKXDataObject& record, const ZaziRiskDefinitions& definitions);
// The completion year and the years of the last reconstructions.
void FillZaziYears(TKXDataObject& root, const ZaziExportSubject& subject, TKXDataObject& record);
// The valued building of the cost method (a unit's building and the unit itself for subject
// 2003); nothing for land or without building data.
void FillZaziBuilding(TKXReview& review, const ZaziExportSubject& subject, const AnsiString& unitNumber,
                      TKXDataObject& record);
// The valued parcels of the land method with their shares, total area and connections.
void FillZaziLand(TKXReview& review, const ZaziExportSubject& subject, TKXDataObject& record);

// Every step in order.
void FillZaziExport(TKXReview& review, TKXDataObject& record, const ZaziRiskDefinitions& definitions = {});

// A text that is a whole number from 0 to 65534, as a word; otherwise the empty word.
std::uint16_t ZaziWholeYear(const AnsiString& text);
