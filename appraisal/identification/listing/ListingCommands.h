#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;

// What the commands of a title deed's listing change in the deed and in the appraisal's risks.

// The edition bank's company number, by which its contractual pledges are found.
inline constexpr const char* kEditionBankIco = "67203915";

// The first item of the deed's list whose "Id" is not empty and equals the text; null without
// a deed.
TKXDataObject* FindParcelInLvById(TKXDataObject* lv, const AnsiString& id);
TKXDataObject* FindBuildingInLvById(TKXDataObject* lv, const AnsiString& id);
TKXDataObject* FindUnitInLvById(TKXDataObject* lv, const AnsiString& id);
TKXDataObject* FindBuildingRightInLvById(TKXDataObject* lv, const AnsiString& id);

// Sets "IsUsed" of every owner, or of every property (buildings, parcels, units, building
// rights), of the deed.
void SetLvOwnersUsed(TKXDataObject& lv, bool used);
void SetLvPropertiesUsed(TKXDataObject& lv, bool used);

// How many properties a command marked and how many it could not find on the deed.
struct ListingMarks {
  int marked = 0;
  int missed = 0;
};
// Marks the deed's properties that a property reference (DC_LV_OPRAVNENY) names.
ListingMarks MarkReferencedProperties(TKXDataObject& lv, TKXDataObject* reference);
// Unmarks every property, then marks those pledged by contract to the edition bank.
ListingMarks MarkEditionBankPledges(TKXDataObject& lv);

// Carries a right of B1, C or D into the appraisal's risk record ("Rizika"): the answer of its
// kind and, in bold at 9 points, its kind and then its description appended to the kind's
// comment. A kind without a risk changes nothing (false). Every call appends again.
bool CarryRightIntoRisks(TKXDataObject& risks, TKXDataObject& entry);
// The rich text with the two paragraphs appended (the description not bold).
AnsiString AppendRiskParagraphs(const AnsiString& rtf, const AnsiString& heading, const AnsiString& description);
