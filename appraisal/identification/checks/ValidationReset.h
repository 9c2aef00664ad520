#pragma once

class TKXDataObject;

// Forgets what a cadastre verification established, so that the next verification asks the
// cadastre again: run when the cadastral area of the identification or of a title deed changes,
// when the methodology changes and when an appraisal of methodology group 2 is opened.
//
// Every call answers true. The cleared cadastre identifiers come back only from a new
// verification or import.

// Marks the title deed (DC_LV) and each of its owners, buildings, units, parcels and building
// rights as not verified and clears their cadastre "Id" (and a unit's "IdStavba"). With
// withManualMarks the items entered by hand, owners excepted, become ordinary items again and
// every building loses its part of town, so the cadastre is asked for those as well.
bool ResetLvValidation(TKXDataObject& lv, bool withManualMarks);

// Marks the identification (DC_LISTY_VLASTNICTVI, the appraisal's "Listy vlastnictvi") as not
// verified and resets every title deed of its current state, whatever "LV mode" says; the
// future state "Listy vlastnictvi BS" stays as it is.
bool ResetIdentificationValidation(TKXDataObject& identification, bool withManualMarks);
