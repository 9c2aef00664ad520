#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;

// Derived texts of the title deeds that the report templates and the bank exports print:
// the address lines of spouses' joint property, the parcel numbers, the building numbers and
// the parcels under each building. They are written before a report is prepared and before
// an export reads the deeds.
//
// "identification" is the record DC_LISTY_VLASTNICTVI. The deeds are walked in order, the
// first always and the others only when "LV mode" is not 0; of each deed its owners ("Adresa 1"
// and "Adresa 2" of a joint property of spouses, "TypVlastnictviCode" 2, from "Vlastnik" and
// "Vlastnik 2"), then its parcels ("ParcelniCislo") and then its buildings ("CPTxt",
// "NaPozemkuPC"). Every call answers true.

// The current state, "Listy vlastnictvi": a building's parcels are those the identification's
// links ("Vazby") tie to it.
bool PrepareLvReportTexts(TKXDataObject& identification);
// The future state, "Listy vlastnictvi BS": a building's parcels are those it names as its
// site ("NaPozemcich").
bool PrepareFutureLvReportTexts(TKXDataObject& identification);

// "č.p. " or "č.e. " and "CPAll" for a building with a house or registration number, "bez
// čp/če" for one without a number, "rozest. st." for one under construction, by its
// "TypStavbyCode"; empty for any other kind.
AnsiString BuildingNumberReportText(TKXDataObject& building);
