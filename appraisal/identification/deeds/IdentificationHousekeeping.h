#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TCOMILexikonT;
class TKXDataObject;

// Small operations over the identification of an appraisal ("DC_LISTY_VLASTNICTVI") and its
// title deeds that the forms, the verification and the exports share. None keeps state.

// Copies the location (region, district, municipality, cadastral area, their codes and names
// and the population) from one title deed or identification record to another; with a
// non-zero flag also the street, the orientation number and "UliceNonExist".
void CopyLvLocation(TKXDataObject& target, TKXDataObject& source, std::uint8_t withAddress);

// Older versions stored 0 for a population nobody knew, with the trend "stagnace" computed from
// it: the identification and the title deeds of both its states get the empty population and no
// trend instead.
void ForgetUnknownPopulations(TKXDataObject& identification);

// Empties the title-deed lists of both states, the links and the unregistered properties of
// both states, and the number of the one deed that the identification keeps for its page
// ("Nazev"). The counters, the mode bytes and the location stay, so numbers handed out
// before are not handed out again.
void ClearLvLists(TKXDataObject& identification);

// Empties the title-deed lists for a methodology that identifies the property otherwise
// (ClearLvLists). A place that was the deeds' own goes with them: an area the lexicon does not
// know, which only an extract can have brought. The identification then lies where a new one
// starts, without the address, position, population and trend of that place, so that no page
// or report names the place of a deed that is gone. A place the lexicon knows stays, and so
// does every place while no lexicon is at hand to tell.
void ClearLvListsWithTheirPlace(TKXDataObject& identification, TCOMILexikonT* lexicon);

// Gives an identification without a title deed one new deed, numbered from "Last LV Index",
// that lies where the identification lies (its location and address).
void EnsureOneLv(TKXDataObject& identification);

// Puts the identification into the mode its methodology works in: with title-deed lists per
// state the functional-unit identification (mode 2, "LV mode" 2; an older identification by
// title deeds is emptied first, one the user chose to keep stays in mode 3), otherwise the
// identification by title deeds (mode 1, "LV mode" from "LV mode FOM", at least one deed).
void ApplyMethodologyIdentificationMode(TKXDataObject& identification, bool deedListsPerState);

// True when an owner on a title deed in use holds an additional co-ownership share
// ("TypVlastnictviCode" 3 to 6); false without an identification.
bool HasAdditionalCoOwnership(TKXDataObject* identification);

// True when a parcel of the deed whose building is part of it names the building, by the
// cadastre's "Id", among those buildings. A building without an "Id" is named by no parcel.
bool BuildingIsPartOfParcel(TKXDataObject& deed, TKXDataObject& building);

// True when the "Index" belongs to a building, parcel or unit that is part of the functional
// unit, in the current or the future state; every title deed counts, whatever "LV mode" says.
// A current-state parcel that is part of the unit without having been added to it also answers
// for the first building that is part of that parcel.
bool IsFunctionalUnitItem(TKXDataObject& identification, std::uint32_t index);

// A valued object of the appraisal as the land count reads it: the code of its section
// ("SG_ORNA_PUDA" ...) and the data records of its methods in order.
struct TAppraisalObjectView {
  AnsiString sectionCode;
  std::vector<TKXDataObject*> methods;
};

// The number of parcels entered in the first method of each agricultural and forest land
// object of the appraisal's "Objects"; 0 without an appraisal.
std::uint16_t CountLandMethodParcels(const std::vector<TAppraisalObjectView>* appraisalObjects);
