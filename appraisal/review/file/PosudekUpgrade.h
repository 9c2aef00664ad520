#pragma once

class TKXReview;
class TTaxaroVersion;

// Whether a file saved by that program version predates the dimension entries of the cost
// method by floors (before 2.1.92, where 2.1.88.3 already had them).
bool NeedsDimensionUpgrade(const TTaxaroVersion& savedBy);

// Brings the cost methods of an older file's current-state objects to the dimension entries by
// floors: main buildings get their floors from their area list, other structures and
// accessories measured in square metres by their old unit get the new one. Warns the user once
// when floors were made.
void UpgradeDimensionEntries(TKXReview& document);

// Where the appraisal's bank identifies the property through title-deed lists of both states
// and the identification was made by an older system, asks whether to clear it so that it can
// be made anew ("Identifikace mode" 2) or to keep the file as it was ("Identifikace mode" 3).
void AskToRenewIdentification(TKXReview& document);
