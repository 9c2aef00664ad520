#pragma once

#include <cstdint>
#include <optional>

class TKXDataObject;
class TKXString;

// What the wear frame offers and computes for a building's wear record ("Opotrebeni"): the six
// wear variants with the method each stores, the panels each shows, the year of construction
// taken from the appraisal's findings and the lifetime completion after an edit.

// The panels of the wear frame, from top to bottom.
enum WearPanel : std::uint8_t {
  kWearPanelVariant = 1,
  kWearPanelAge = 2,
  kWearPanelLifetimes = 4,
  kWearPanelEstimate = 8,
  kWearPanelLongLife = 16,
  kWearPanelResult = 32,
};

struct WearVariant {
  const char* caption;  // code page 1250
  std::uint8_t method;  // "Opotrebeni met"
  std::uint8_t panels;  // WearPanel bits
};

inline constexpr std::uint8_t kWearVariantCount = 6;

// The variant of "Opotrebeni typ"; an unknown value counts as the first.
const WearVariant& WearVariantOf(std::uint8_t choice);

// The methodology code whose table allows every wear variant, so that the variant stays as
// chosen.
inline constexpr std::uint8_t kWearFrameMethodology = 151;

// Fills an empty "Rok" from the completion date of the findings: the year the text evaluates
// to (0 for an error or no number) against the calendar year; sets "Stari" as well.
void FillConstructionYear(TKXDataObject* wear, const TKXString& completion, int calendarYear);

// The variant change: "Opotrebeni met" by the chosen variant and, except for the analytic
// variant, the lifetime fields completed; the wear in per cent when it was computed.
std::optional<double> ApplyWearVariant(TKXDataObject* wear);

// A lifetime edit (EditedLifetimeField) under the chosen variant; the valuation year counts
// for the age and the year of construction only. The wear when it was computed.
std::optional<double> CompleteWearAfterEdit(TKXDataObject* wear, std::uint8_t edited, std::int16_t valuationYear);

// The result label's text: the wear with two decimals and " %".
TKXString WearResultText(double wear);

// Why a share's numerator or denominator is refused (code page 1250); none when it is accepted.
std::optional<const char*> ShareNumeratorRefusal(std::int32_t numerator);
std::optional<const char*> ShareDenominatorRefusal(std::int32_t denominator);
