#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TKXDataObject;
struct TAppraisalObjectView;

// When a title deed must name at least one owner that is verified or entered by hand: always,
// when the deed holds a used unit, or when it holds a used building.
enum class TOwnerRule { whenUsedBuilding = 1, whenUsedUnit = 2, always = 3 };

// Verifies the owners, parcels, buildings, units (with checkUnits) and building rights of one
// title deed that are not yet verified, through the installed cadastre services
// (CadastreServices.h), then checks the deed as a whole: shares, title-deed numbers against the
// cadastre, recorded and unrecorded properties side by side, its owner. Every problem appends
// one Czech line to messages, with withPrefix led by the deed's number; the check never stops
// at a problem except a deed without cadastral area. True when nothing was found.
//
// root is the appraisal's root record: its "Titulni strana" and its identification "Listy
// vlastnictvi", which the check consults also for a deed of another identification. With
// "LV form type" 3 the parcels checked are those of the first method of the appraisal's
// agricultural and forest land objects (objects, null: none). The verification window
// (KatastrEvalWindow.h) is open already; the check shows each item's number in it, starting
// at firstItemNumber.
bool ValidateLvInCadastre(TKXDataObject& root, const std::vector<TAppraisalObjectView>* objects, TKXDataObject& deed,
                          int firstItemNumber, std::vector<AnsiString>& messages, bool withPrefix,
                          TOwnerRule ownerRule, bool checkUnits);

// The items a verification of the deed alone goes through, for the verification window's
// progress: with layout 3 (land valued by its kinds) the owners, buildings and units with the
// parcels of the land method; otherwise the owners, buildings, parcels, units and building
// rights of the deed.
int OneDeedVerificationItems(TKXDataObject& deed, std::uint8_t layoutType, std::uint16_t landMethodParcels);

// The question put before a verification when the methodology asks for it: the buildings and
// parcels in use and the units entered by hand on the title deeds in use. True when at least
// one is listed, messages then holding the whole text; otherwise messages are emptied, or left
// as they are when the methodology does not ask.
bool CollectManualItems(TKXDataObject& root, std::vector<AnsiString>& messages);
