#pragma once

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXMethod;
class TKXReview;

// The HS edition's title page and summary of the valued buildings (DC_TITULNI_HS_V with one
// DC_TITULNI_ITEM_HS_V per building), and the identification block of inspection protocols.
// The edition is the standard templates' one: every bank's report prints this title page, so
// it stays the report's own and no bank brings it; "HS" in its names is the templates' wording.

// The heating of a unit as the HS title page words it, with the short captions it prints.
const SelItem* HsHeatingChoices();

// "Typ oceneni txt" of the title page's "Typ stavby" for the subject of valuation, in Czech or
// English; empty for a value the table lacks.
const char* ValuationTypeText(std::uint32_t buildingType, std::uint16_t subject, bool english);

// "Prodejnost txt" of the recapitulation's "Prodejnost"; empty for an unknown value.
const char* SaleabilityText(std::uint32_t saleability);

// "49.1951234° N; 16.6068234° E" with the decimal separator of the settings; empty unless
// both coordinates hold a number.
AnsiString GpsCoordinatesText(double latitude, double longitude);

// The orderer as the title pages name it: the name, then "; č. obj.:" with the order's number
// and ", " with its date, each only when it is given, so that no caption stands without its
// value.
AnsiString OrdererNameText(TKXDataObject& titlePage);

// One valued building or unit of the title page from the first method of its object:
// its data and results per state, the unit's label and share, the land area and the texts
// of its layout, orientation, heating and construction.
void FillHsTitleItem(TKXReview& review, TKXMethod& method, std::uint8_t buildingClass, TKXDataObject& item);

// The whole title page: the items, the parties, the cadastral block, location, totals and flags.
void FillHsTitlePage(TKXReview& review, TKXDataObject& record);

// What both protocol identifications print, taken from the last protocol's own copy of the
// title deeds: owner lines, parcels, other structures and the appraisal number. False when the
// appraisal has no protocol.
bool FillProtocolIdentification(TKXReview& review, TKXDataObject& record);

// The HS edition's protocol: the identification above with the property type in the HB
// group's wording, the contractor, client and orderer, and the energy texts written into the
// last protocol itself. False when the appraisal has no protocol.
bool FillHsProtocolIdentification(TKXReview& review, TKXDataObject& record);
