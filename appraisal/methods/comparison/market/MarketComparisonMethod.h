#pragma once

#include <cstdint>

class TKXConsistList;
class TKXDataObject;
class TKXList;
class TKXMethod;
class TKXMMethod;
class TKXReview;
class TWinControl;

// The market comparison ("Porovnávací hodnota") with its two variants over
// "DC_POROVNAVACI_TRH" and "DC_POROVNAVACI_TRH_V": the comparison of a property with its
// comparables (variant index 1) and the comparison for apartment buildings, computed by its
// unit frame (variant index 2).

// Built on the first call and registered with its variants.
TKXMMethod* GetPorovnavaciTrhMethod();

int CheckPorovnavaciTrh(TKXMethod* method, TKXConsistList& list);
TWinControl* CreatePorovTrhFrame(TKXMethod* method, TWinControl* form);
TWinControl* CreatePorovTrhFrame2(TKXMethod* method, TWinControl* form);
// The method's value; fill the results and the detail record (when given). A question about a
// missing mandatory coefficient is asked only within a recomputation after the user's edit.
double ComputePorovnavaciTrh(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results);
double ComputePorovnavaciTrhBD(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results);

// "Any part" for FillComparisonAreas.
inline constexpr std::uint32_t kAnyComparisonPart = 0xABCD;

// Takes the areas of the appraisal's objects into the comparison's data: floor area, built-up
// area and volume of the building objects of the bundle (every one where the appraisal has a
// unit overview, else the first), and the land area of the land objects of the current state
// (every one where land is valued part by part, else the first). Only objects of the part (or
// of any part, or every object where the appraisal has no separate parts) with a single method
// count, and each is computed first.
void FillComparisonAreas(TKXReview& review, TKXDataObject& data, std::int16_t propertyType, TKXList* objects,
                         std::uint32_t partIndex, bool separateParts);
