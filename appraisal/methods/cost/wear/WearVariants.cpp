/*
 * Ties the chosen wear variant to a depreciation method and a set of panels, and keeps the wear
 * record complete. A change of variant stores the method and then completes the lifetime fields; a
 * later edit selects the method again from the stored variant and completes them from the edited
 * field. Both paths give a wear only when CompleteLifetimeFields reports success.
 */
#include "appraisal/methods/cost/wear/WearVariants.h"

#include "core/data/KXDataObject.h"
#include "core/numbers/KXEvaluator.h"
#include "core/text/KXString.h"
#include "appraisal/document/cost/Depreciation.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <cmath>

namespace {

constexpr std::uint8_t kWearPanelsComputed = kWearPanelVariant | kWearPanelAge | kWearPanelLifetimes | kWearPanelResult;

// The position is the value stored in "Opotrebeni typ", so reordering the rows would change the
// meaning of existing records.
constexpr WearVariant kWearVariants[kWearVariantCount] = {
    {"Lineární metoda"_cp, kDepreciationLinear, kWearPanelsComputed},
    {"Odborný odhad opotřebení"_cp, kDepreciationEstimate,
     kWearPanelVariant | kWearPanelAge | kWearPanelLifetimes | kWearPanelEstimate},
    {"Analytická metoda"_cp, kDepreciationAnalyticTotal, kWearPanelVariant},
    {"Semikvadratická metoda"_cp, kDepreciationSemiQuadratic, kWearPanelsComputed},
    {"Kvadratická metoda"_cp, kDepreciationQuadratic, kWearPanelsComputed},
    {"Kubická metoda"_cp, kDepreciationLongLife,
     kWearPanelVariant | kWearPanelAge | kWearPanelLongLife | kWearPanelResult},
};

// The whole year the text evaluates to; an error or no number gives 0.
int WearCompletionYear(const TKXString& text) {
  const char* errorPosition = nullptr;
  const char* errorMessage = nullptr;
  const long double year = Evaluate(text.c_str(), errorPosition, errorMessage);
  // NaN has to be caught before the cast, since converting it to int is undefined.
  if (errorMessage || std::isnan(year)) return 0;
  return int(std::trunc(year));
}


}  // namespace

const WearVariant& WearVariantOf(std::uint8_t choice) {
  return kWearVariants[choice < kWearVariantCount ? choice : 0];
}

void FillConstructionYear(TKXDataObject* wear, const TKXString& completion, int calendarYear) {
  // A year already entered is kept, and "Stari" with it.
  if (!wear->GetString("Rok").IsEmpty()) return;
  const int year = WearCompletionYear(completion);
  // Without a usable year the age would come out as the calendar year itself, such as 2024 - 0, so
  // "Stari" is left alone.
  if (calendarYear > year && year == 0) {
    wear->SetString("Rok", TKXString());
    return;
  }
  wear->SetString("Rok", completion);
  // 1998 against 2024 gives 26. A completion in a later year gives 0, as a negative age would wrap
  // around in the unsigned word.
  wear->SetWord("Stari", std::uint16_t(calendarYear > year ? calendarYear - year : 0));
}

std::optional<double> ApplyWearVariant(TKXDataObject* wear) {
  const std::uint8_t choice = wear->GetByte("Opotrebeni typ");
  const std::uint8_t method = WearVariantOf(choice).method;
  // Stored before the analytic variant returns, so that variant gets its method too.
  wear->SetByte("Opotrebeni met", method);
  if (choice == kDepreciationChoiceAnalytic) return std::nullopt;
  double result = 0;
  if (!CompleteLifetimeFields(wear, method, kEditedNone, result, -1)) return std::nullopt;
  return result;
}

std::optional<double> CompleteWearAfterEdit(TKXDataObject* wear, std::uint8_t edited, std::int16_t valuationYear) {
  const std::uint8_t method =
      SelectDepreciationMethod(kWearFrameMethodology, wear->GetByte("Opotrebeni typ"), 0, wear);
  // For other edited fields -1 is passed in place of the valuation year.
  const bool byYear = edited == kEditedAge || edited == kEditedCompletionYear;
  double result = 0;
  if (!CompleteLifetimeFields(wear, method, edited, result, byYear ? valuationYear : -1)) return std::nullopt;
  return result;
}

// In the program's number format, as every other figure of the frame ("47,00 %").
TKXString WearResultText(double wear) { return TKXString(FloatToStrF(wear, ffFixed, 15, 2) + " %"); }

std::optional<const char*> ShareNumeratorRefusal(std::int32_t numerator) {
  if (numerator < 0) return "Podíl nemůže být záporný"_cp;
  return std::nullopt;
}

std::optional<const char*> ShareDenominatorRefusal(std::int32_t denominator) {
  // Unlike the numerator, zero is refused here, because the share divides by this number.
  if (denominator <= 0) return "Podíl musí být větší než 0"_cp;
  return std::nullopt;
}
