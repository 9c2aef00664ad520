#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TFcCheckProgress;
class TKXConsistList;
class TKXDataObject;
class TKXFraction;
class TKXList;
class TKXReview;

// The identification's routines over the appraisal document: each hands the document's title
// page ("Titulni strana"), identification ("Listy vlastnictvi") and valued objects to the record
// form in identification/, whose header describes the routine.

// Marks the appraisal's identification as not verified and resets every title deed of its
// current state (identification/ValidationReset.h).
bool ResetIdentificationValidation(TKXReview& review, bool withManualMarks);

// The empty population and no trend where the document's identification, its deeds or an
// inspection protocol's identification holds the 0 that older versions stored for a population
// nobody knew (identification/IdentificationHousekeeping.h).
void ForgetUnknownPopulations(TKXReview& review);

// The functional-unit checks (identification/FunctionalUnitChecks.h); of the document only the
// title page's "Typ nemovitosti" and "Is pravo stavby" are read.
bool CheckFunctionalUnitDefinition(TKXReview& review, TKXList* lvs, std::uint16_t propertyType,
                                   TKXConsistList& consistList);
bool CheckFunctionalUnitConsistency(TKXReview& review, TKXDataObject& identification, TKXList* currentLvs,
                                    TKXConsistList& consistList);
bool CheckFunctionalUnitLinks(TKXReview& review, TKXDataObject& identification, TKXList* futureLvs,
                              TKXConsistList& consistList);

// Who runs the whole chain of functional-unit checks: the functional-unit page checks the
// definition on the future state where the appraisal has one; the inspection protocols always
// on the current state.
enum class TFcCheckCaller { identificationPage, protocol };

// The chain of functional-unit checks over the identification record (the document's own, or a
// protocol's): at least one current deed, their numbers made unique, the definition, the current
// state's consistency, the future state's links (when the appraisal has a separate future state
// or changes in the cadastre), the currency against the cadastre while no error is listed, and
// the unregistered properties of the state in force. False when the list holds an error.
bool CheckFunctionalUnit(TKXReview& review, TKXDataObject& identification, TKXConsistList& consistList,
                         TFcCheckProgress* progress, TFcCheckCaller caller);

// The texts and share of the appraised building or units (identification/
// AppraisedPropertyDescription.h), from both states' objects.
void DescribeAppraisedBuilding(TKXReview& review, AnsiString& houseNumbers, AnsiString& buildingNumber,
                               AnsiString& units, TKXFraction& share);
void DescribeAppraisedBuildingHb(TKXReview& review, AnsiString& houseNumbers, AnsiString& buildingNumber,
                                 AnsiString& units, TKXFraction& share, bool& sameLv);
void AppraisedBuildingNumbers(TKXReview& review, AnsiString& text);

// The parcels entered in the first method of each agricultural and forest land object of
// "Objects"; 0 without a document.
std::uint16_t CountLandMethodParcels(TKXReview* review);

// Fills the land-kind objects of "Objects" from every title deed (identification/LandRecords.h);
// new objects are made in the methodology's sections. Nothing without a document.
void FillLandValuationFromLv(TKXReview* review);

// "Ověřit v katastru nemovitostí" over the appraisal's identification with its current-state
// objects (identification/IdentificationCadastreVerification.h).
bool ValidateIdentificationInCadastre(TKXReview& review, std::vector<AnsiString>& messages);
// The same over an inspection protocol's own identification ("IdentCasual") of the appraisal.
bool ValidateProtocolIdentificationInCadastre(TKXReview& review, std::vector<AnsiString>& messages,
                                              TKXDataObject& identification);
// "Ověřit v katastru nemovitostí" of one title deed of the appraisal's identification, as the
// one-deed dialog runs it: items counted from 1, messages without the deed's number, an owner
// always required (identification/LvCadastreVerification.h).
bool ValidateLvInCadastre(TKXReview& review, TKXDataObject& deed, std::vector<AnsiString>& messages, bool checkUnits);
// The question about the items entered by hand before a verification is accepted
// (identification/LvCadastreVerification.h).
bool CollectManualItems(TKXReview& review, std::vector<AnsiString>& messages);
