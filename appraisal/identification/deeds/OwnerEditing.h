#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXString;

// What the owner dialog ("LV - Vlastník") changes in its owner record (DC_LV_VLASTNIK) as the
// user edits it. The dialog refreshes its controls afterwards.

// The chosen kind ("TypVlastnictviCodeEx") as the logic reads it: MCP (7) counts as joint
// property of spouses (2).
void StoreOwnerKind(TKXDataObject& owner, std::uint32_t chosen);

// A kind chosen by the user: the numbers, the company, "Nazev", "Adresa" and "Id" are emptied,
// the share becomes 1/1 and the verification is reset.
void ResetOwnerForNewKind(TKXDataObject& owner);

// A non-manual owner loses the names and addresses the cadastre gave and its verified mark;
// the numbers and "Vlastnik.Titul za" stay. False (and nothing changed) for a manual owner.
bool ResetOwnerVerification(TKXDataObject& owner);

// Forgets the cadastre's identifiers: "Idx", "SJMIdx1" and "SJMIdx2" become empty values,
// "Id", "Id Vlastnik 1", "Id Vlastnik 2" and "IdSJM" empty texts.
void ClearOwnerCadastreIds(TKXDataObject& owner);

// "Nazev" while the names are typed ("Ing.  Nová" without a first name); "Adresa" is emptied.
void OwnerNameWhileTyping(TKXDataObject& owner);

// The number the methodology requires and the owner lacks, as its message, or null.
const char* MissingOwnerNumber(TKXDataObject& owner);

// The texts composed on OK: "Nazev", "Adresa", and for spouses "Adresa 1" and "Adresa 2"; the
// spouses' "Nazev" is their joint name, composed from their names when none was typed.
void ComposeOwnerTexts(TKXDataObject& owner);

// Why the dialog may not close ("Hodnota vlastnického podílu musí být nejvýše 1/1"), or null.
const char* OwnerCloseRefusal(TKXDataObject& owner);

// A first name or surname of at most three words.
bool ValidateOwnerNameWords(const char* text, bool surname, TKXString& message);
// A share's numerator or denominator of at least 1.
bool ValidateOwnerShare(std::int64_t value, TKXString& message);

// The previous owner's data taken over: everything but the record's own "Index"; the cadastre's
// identifiers are emptied and the owner is not verified.
void CopyPreviousOwner(TKXDataObject& owner, TKXDataObject& previous);
