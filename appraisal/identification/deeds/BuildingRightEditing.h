#pragma once

#include "appraisal/identification/texts/ChoiceTable.h"
#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;

// What the building-right dialog ("LV - Právo stavby") changes in its record
// (DC_LV_PRAVO_STAVBY) as the user edits it. The dialog refreshes its controls afterwards.

// The parcels a right may stand on: every parcel of the deeds in use, its "Index" and
// "p.č. st. 120/3, LV 777". Empty without an identification.
ChoiceTable BuildingRightParcelChoices(TKXDataObject* identification);

// A right is always recorded in the cadastre: the dialog marks it so when it opens.
void MarkBuildingRightRegistered(TKXDataObject& right);

// A right not kept by hand loses what the cadastre supplied (end of validity, purposes) and its
// verified mark; true then. A manual right keeps them; false.
bool ResetBuildingRightVerification(TKXDataObject& right);
// A right no longer registered has no end of validity, no building and no purposes.
void ForgetBuildingRightRegistration(TKXDataObject& right);
// Forgets the right's cadastre identifiers "Id", "IdLV" and "IdParcela".
void ClearBuildingRightIdentifiers(TKXDataObject& right);

// The right's own parcel number after a burdened parcel was added: "..." once there are several.
void BurdenedParcelAdded(TKXDataObject& right);
// After one was deleted: the one that remains gives its number.
void BurdenedParcelDeleted(TKXDataObject& right);

// The message of a failed verification: the lead-in, an empty line, the service's text.
AnsiString BuildingRightVerificationFailure(const AnsiString& serviceText);

// On closing: a manual right takes its purposes text "Ucely prava stavby" from its named
// purposes and may not close without one (the message is answered); otherwise "K pozemkům"
// lists the burdened parcels and null is answered.
const char* CloseBuildingRight(TKXDataObject& right);
