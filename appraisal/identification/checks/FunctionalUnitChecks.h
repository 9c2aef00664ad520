#pragma once

#include <cstdint>

class TKXConsistList;
class TKXDataObject;
class TKXList;

// The checks a functional unit ("funkční celek") passes before its identification is accepted:
// what it must hold, whether the current state is consistent, whether the future state is
// linked, and whether the unregistered properties are filled in. Findings go into the
// consistency list as errors and warnings with an empty source; nothing is shown or raised.
//
// "titlePage" is the appraisal's title page ("Typ nemovitosti", "Is pravo stavby");
// "identification" is the record DC_LISTY_VLASTNICTVI, whose current-state deeds in use the
// parcel lookups search; the lists are lists of DC_LV records, every deed of them walked.
// The consistency and links checks also write the links between items that later steps and
// the exports read, whether they pass or not.

// Items of the named list ("Stavby", "Jednotky", "Pozemky", "Prava stavby") over all deeds
// that are used and not removed from the unit ("FCDelItem").
std::uint32_t CountFunctionalUnitItems(TKXList* lvs, const char* listName);
// The buildings counted as above, plus the used parcels and used building rights that a
// building is part of, removed or not.
std::uint32_t CountFunctionalUnitBuildings(TKXList* lvs);

// The steps of the identification check over the deeds: all gains one for every owner and
// every building, unit, parcel and building right, used gains one for every used item of
// these, and all also the references of each used item that the cadastre is asked about (a
// building's parcels, a unit's parcels and buildings, a parcel's or right's buildings). Owners
// never count as used. Adds to both counters and answers the number of deeds.
std::uint32_t CountLvItemsForCheck(TKXList* lvs, std::uint32_t& all, std::uint32_t& used);

// Whether a deed of the current ("Listy vlastnictvi") or the future state ("Listy vlastnictvi
// BS") of the identification holds an active building, parcel or unit of that "Index", or an
// active parcel that a building of that "Index" is part of. Active means added to the unit
// ("FCAddItem"), or used and not removed from it.
bool FunctionalUnitHasItems(TKXDataObject* identification, std::uint32_t index);

// The unit holds what the subject of the valuation ("propertyType", the title page's "Typ
// nemovitosti") and the building-right switch require; the first shortfall adds its error and
// answers false.
bool CheckFunctionalUnitDefinition(TKXDataObject& titlePage, TKXList* lvs, std::uint16_t propertyType,
                                   TKXConsistList& consistList);

// The current state: owners' shares, a unit's building and land kept out of the unit, then,
// only while the list holds no error, the links of buildings, parcels and building rights.
// False when it added an error.
bool CheckFunctionalUnitConsistency(TKXDataObject& titlePage, TKXDataObject& identification, TKXList* currentLvs,
                                    TKXConsistList& consistList);

// The future state: every unit in a building, every building on a parcel, every built-up
// parcel under a building of the unit; links the building rights. False when it added an error.
bool CheckFunctionalUnitLinks(TKXDataObject& titlePage, TKXDataObject& identification, TKXList* futureLvs,
                              TKXConsistList& consistList);

// Every unregistered property names its deed, its kind and its description; rows are numbered
// from 1. False when it added an error.
bool CheckUnregisteredProperties(TKXList* properties, TKXConsistList& consistList);
