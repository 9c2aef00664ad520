#pragma once

class TKXReview;

// The identification's routines over the appraisal document: each takes the document's root
// record items it needs ("Listy vlastnictvi", "Titulni strana", the valued objects).

// Marks the appraisal's identification as not verified and resets every title deed of its
// current state (see the record form in identification/ValidationReset.h).
bool ResetIdentificationValidation(TKXReview& review, bool withManualMarks);
