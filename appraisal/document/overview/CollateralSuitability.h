#pragma once

#include "core/data/KXDataClass.h"
#include "core/text/KXString.h"

#include <cstdint>

class TKXDataObject;

// The bank's conditions under which the property is suitable as collateral: the elements of
// the recapitulation's List "Vhodnost zastavy".
extern TKXDataClass DC_VHODNOST_ITEM;

// Declares and registers DC_VHODNOST_ITEM; a further call does nothing. Run it before
// RegisterAppraisalDataClasses, which binds the recapitulation's list to the class by name.
void RegisterSuitabilityClasses();

// The kinds of condition ("Druh podminky"); the last is worded by the user himself.
enum TSuitabilityKind : std::uint8_t {
  skAccess = 0,
  skLegalisation = 1,
  skLegalState = 2,
  skInsurance = 3,
  skUtilities = 4,
  skOwnWording = 5,
};

// What the conditions read of the appraisal: its recapitulation (holding the conditions), its
// risks (the flood-zone answer picks the insurance template; null reads as no flood zone) and
// the program folder, ending with "/", under which the templates lie in "Podminky vhodnosti/".
struct TSuitabilityContext {
  TKXDataObject& recapitulation;
  TKXDataObject* risks;
  TKXString programDir;
};

// Names a condition of a standard kind and copies its template's rich text into the proposed
// wording; the own-wording kind and unknown kinds are left as they are. A template that cannot
// be opened raises EFOpenError after the name has been written.
void FillSuitabilityCondition(const TSuitabilityContext& appraisal, TKXDataObject& condition, std::uint8_t kind);

// Appends a new, filled condition of the kind, numbered after the existing ones. When the
// template cannot be opened the error passes on and nothing is appended.
void AddSuitabilityCondition(const TSuitabilityContext& appraisal, std::uint8_t kind);

// After the user agrees, removes every condition of the kind; displayName is the kind's name as
// the question shows it (the callers enclose it in double quotes). No condition: no question.
void RemoveSuitabilityConditions(TKXDataObject& recapitulation, std::uint8_t kind, const AnsiString& displayName);
