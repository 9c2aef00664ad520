#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <vector>

class TKXDataObject;
struct TAppraisalObjectView;

// "Ověřit v katastru nemovitostí" of a whole identification: opens the verification window
// (KatastrEvalWindow.h) over all items of the title deeds in use, verifies every deed not yet
// verified (LvCadastreVerification.h) and stores its result in the deed's "IsValidated", then
// checks the identification as a whole: the units' share sums per building, duplicates, the
// parcels under each building, the building of each unit and the parcels of each building
// right. Links, the buildings' parcel numbers and the building-right texts are rewritten on
// the way. Every problem appends one Czech line to messages; the result is also stored in the
// identification's "IsValidated". The caller shows the problems and closes the window.
//
// root is the appraisal's root record ("Titulni strana", "Listy vlastnictvi"); objects are the
// appraisal's valued objects for "LV form type" 3 (null: none). A deed whose verification
// fails is verified a second time; only the second run's lines reach messages.
bool ValidateIdentificationInCadastre(TKXDataObject& root, const std::vector<TAppraisalObjectView>* objects,
                                      std::vector<AnsiString>& messages);

// The same over the identification that an inspection protocol's item holds ("IdentCasual"):
// all parcels take part in the duplicate check, every verified building has its parcels
// linked and needs one, and no parcel is linked to a building without number.
bool ValidateProtocolIdentificationInCadastre(TKXDataObject& root, const std::vector<TAppraisalObjectView>* objects,
                                              std::vector<AnsiString>& messages, TKXDataObject& identification);
