#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXList;
class TKXReview;

// The cadastral block that title pages and protocol identifications print: owners, valued
// parcels, other structures, where the property lies and the appraisal number.

// The labels of the used parcels of the deeds, in order, without deed and area, joined by ", ";
// each found among the deeds in use of the identification, else among its future-state deeds.
// A parcel found nowhere is left out.
AnsiString ParcelListText(TKXDataObject* identification, TKXList* deeds);

// The other structures of the first land object with a method (of every land object for the
// property groups 8 and 12), joined by ", ".
AnsiString OtherStructuresText(TKXReview& review, std::uint32_t propertyGroup);

// "Kraj ", region, ", okres ", ... ", LV ", deed name; the region's word is left out for the
// region whose name holds it ("CZ063", "Kraj Vysočina"). A part the deed does not name is left
// out with its word, so that no part stands empty.
AnsiString CadastralLocationLine(TKXDataObject& deed);
// The same with the region's word given; it is left out wherever the region's name holds the
// word "kraj" already ("Plzeňský kraj"), so that no word is repeated.
AnsiString CadastralLocationLine(TKXDataObject& deed, const char* regionWord);

// The location lines of the deeds (the first deed alone in "LV mode" 0) as DC_STRING_LIST
// entries appended to the list; the first entry carries the caption as "Name". A deed without
// its number has no line: its place is only the placeholder of a new deed.
void AppendCadastralLocationLines(TKXDataObject& identification, TKXList& lines, const char* caption);

// The personal number of the HS bank's expert, the appraisal number and the year of the date
// of issue ("7/12/2024"); the bare appraisal number for a document of kind 1 on the property
// groups 9, 11, 12, 13, 14 and 17. Empty when a part of the joined number is.
AnsiString AppraisalNumberText(TKXDataObject& root);

// Owner lines ("Vlastnici S", "Vlastnici P"), "Pozemky", "Stavby" and "Cislo odhadu txt" of a
// title-page record of a report.
void FillReportCadastralData(TKXReview& review, TKXDataObject& target);
