#pragma once

#include <cstdint>
#include <memory>

class TKXDataClassObject;
class TKXDataObject;

// The depreciation computations of the cost method over the records "DC_OPOTREBENI_BASE",
// "DC_OPOTREBENI_ANALYT" and "DC_ANALYTIKA_ITEM". They keep no state: every call works on the
// records it is given.

// A wear in per cent at which nothing is left of a building's value.
inline constexpr double kFullWear = 100.0;

// "Opotrebeni met": how the wear is computed.
enum DepreciationMethod : std::uint8_t {
  kDepreciationLinear = 0,
  kDepreciationLinearUpTo80 = 1,
  kDepreciationLinearUpTo85 = 2,
  kDepreciationAnalyticNotComputed = 3,
  kDepreciationAnalyticTotal = 4,
  kDepreciationSemiQuadratic = 5,
  kDepreciationQuadratic = 6,
  kDepreciationLongLife = 7,
  kDepreciationEstimate = 8,
  kDepreciationAnalyticElement = 9,
};

// "Opotrebeni typ", the user's choice of method.
enum DepreciationChoice : std::uint8_t {
  kDepreciationChoiceLinear = 0,
  kDepreciationChoiceEstimate = 1,
  kDepreciationChoiceAnalytic = 2,
  kDepreciationChoiceSemiQuadratic = 3,
  kDepreciationChoiceQuadratic = 4,
  kDepreciationChoiceLongLife = 5,
};

// Which field of a depreciation record the user changed, for CompleteLifetimeFields.
enum EditedLifetimeField : std::uint8_t {
  kEditedAge = 0,
  kEditedRemainingLife = 1,
  kEditedTotalLife = 2,
  kEditedElementWear = 5,
  kEditedCompletionYear = 6,
  kEditedNone = 255,
};

// The method that computes the user's choice for the methodology (code byte with its market
// bit) and the building kind. Sets "Priloha opot" of the record to the report attachment that
// explains the depreciation; a choice the methodology does not offer is reset in "Opotrebeni
// typ" to the offered default. Building kinds without depreciation give method 0 and leave the
// choice alone.
std::uint8_t SelectDepreciationMethod(std::uint8_t methodology, std::uint8_t choice, std::uint8_t buildingKind,
                                      TKXDataObject* record);

// Completes age, remaining and total life (and the year of completion) from the field the
// user edited and computes the wear into the wear argument. False, with the wear untouched,
// when the edited field or one needed to complete the others has no value; fields written
// before that stay written. An estimate is accepted (true) without computing the wear. The
// valuation year is the appraisal's; it is -1 when nothing was edited.
bool CompleteLifetimeFields(TKXDataObject* record, std::uint8_t method, std::uint8_t edited, double& wear,
                            std::int16_t valuationYear);

// The wear in percent by the method, stored in the record ("Opot" for an analytic element,
// "Opotrebeni" otherwise) where the method stores it; the linear methods with a limit return
// the limited value and store the unlimited one. A null record means the owner's sub-record
// "Opotrebeni"; without either the result is 0 and nothing is stored.
double ComputeWearPercent(TKXDataObject* owner, TKXDataObject* record, std::uint8_t method);

// The depreciation result for the report ("DC_OPOTREBENI_ITEM_V") of a cost record holding
// the sub-record "Opotrebeni": the method's flags and the price adjustment "Uprava ceny".
std::unique_ptr<TKXDataClassObject> ComputeDepreciation(TKXDataObject* owner);
