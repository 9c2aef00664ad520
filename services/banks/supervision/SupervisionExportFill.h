#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class ILexikon;
class TKXDataObject;
class TKXReview;

// The steps that fill a DC_BH_XML_EXPORT record from an appraisal and its supervision
// "SupervizeBH". "root" is the appraisal's root record.

// What the steps share: the subject of the valuation (PropertySubjectCode of the property type)
// and the building-state class (BuildingStateClass of "Typ stavby").
struct SupervisionExportSubject {
  std::uint16_t subject;
  std::uint8_t stateClass;
};
SupervisionExportSubject ReadSupervisionExportSubject(TKXDataObject& root);

// The title page's numbers, dates and codes, the loan's purpose and the kind of object.
void FillSupervisionTitle(TKXDataObject& root, TKXDataObject& record);
// The completion year, the location, the transport bits and the utility networks of the state.
void FillSupervisionLocation(TKXDataObject& root, const SupervisionExportSubject& subject, TKXDataObject& record);
// The property's name and address from the deed of the valued building or unit, and the orderer.
void FillSupervisionParties(TKXReview& review, const SupervisionExportSubject& subject, TKXDataObject& record);
// The valued building's figures and description, and the land's area.
void FillSupervisionObject(TKXReview& review, const SupervisionExportSubject& subject, TKXDataObject& record);
// The recapitulation's prices and the supervision's values; the supervision's own values of a
// purpose that enters them (8, 9) take the place of the recapitulation's.
void FillSupervisionValues(TKXDataObject& root, const SupervisionExportSubject& subject, TKXDataObject& record);

// The title deeds (only the first in "LV mode" 0), one DC_ID_NEM_LV each, with the workplace
// the lexicon gives for the cadastral area; a null lexicon leaves "LV Kod KP" unset.
void FillSupervisionDeeds(TKXDataObject& root, const SupervisionExportSubject& subject, ILexikon* lexicon,
                          TKXDataObject& record);
// One parcel's number as the deeds print it: "st. " for a building parcel, the trunk, and "/"
// with the sub-number when there is one.
AnsiString SupervisionParcelNumber(TKXDataObject& parcel);

// Every step in order.
void FillSupervisionExport(TKXReview& review, ILexikon* lexicon, TKXDataObject& record);
