/*
 * Works out how many years the property and its buildings have left and stores both in the
 * findings. Lives of the used and active objects are averaged with money amounts as weights: yield
 * objects feed the economic life, building objects the technical one. When the yield objects carry
 * too little weight, the economic life comes from the default calculation or is left empty,
 * depending on the bank's traits. The default in turn needs a year of completion or total
 * reconstruction.
 */
#include "appraisal/review/report/RemainingLives.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/yield/YieldMethodSettings.h"
#include "appraisal/review/check/AppraisalCheckItems.h"
#include "appraisal/review/recapitulation/Recapitulation.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr std::uint32_t kTotalReconstruction = 1;

// The whole number the text holds; the current year for an empty text, none for another text.
std::optional<int> CompletionYear(const TKXString& text, int currentYear) {
  if (text.IsEmpty()) return currentYear;
  int year = 0;
  const char* end = text.c_str() + text.Length();
  const auto [last, error] = std::from_chars(text.c_str(), end, year);
  // The whole text must be digits of a number that fits an int: "2015" gives 2015, while "5/2015"
  // stops at the slash and gives none. A leading blank also fails.
  if (error != std::errc() || last != end) return std::nullopt;
  return year;
}

std::optional<int> BuildingYear(TKXDataObject& findings, int currentYear) {
  // A total reconstruction takes precedence over the completion date. If its year is empty, the
  // current year is used, so the full life is counted.
  if (findings.GetDword("Rekonstrukce") & kTotalReconstruction) {
    const std::uint16_t year = findings.GetWord("Rok celkove rekonstrukce");
    return is_NaN(year) ? currentYear : int(year);
  }
  return CompletionYear(findings.GetString("Datum dokonceni"), currentYear);
}

// Sums of life × weight and of the weights.
struct WeightedLife {
  double lifeTimesWeight = 0;
  double weight = 0;

  void Add(TKXDataObject& data, const char* life, const char* weightItem) {
    // An entry lacking either value is left out of both sums; counting its weight alone would pull
    // the average down.
    if (IsEmptyItem(data, life) || IsEmptyItem(data, weightItem)) return;
    const double w = data.GetDouble(weightItem);
    lifeTimesWeight += double(data.GetWord(life)) * w;
    weight += w;
  }
  // The total weight must exceed 1, which also keeps Average from dividing by zero. Check this
  // before calling Average.
  bool Counts() const { return weight > 1; }
  // Lives of 40 and 20 years weighted 3,000,000 and 1,000,000 give 30.
  double Average() const { return lifeTimesWeight / weight; }
};

// The data of the first method of a used and active object; none for any other.
TKXDataObject* ActiveObjectMethodData(const TRecapObjectView& object) {
  TKXDataObject& data = *object.data;
  if (!data.GetBool("Is used") || !data.GetBool("Is active") || object.methods.empty()) return nullptr;
  return object.methods.front().data;
}

}  // namespace

double DefaultRemainingLife(TRecapAppraisal& appraisal, const AppraisalCodes& codes, int currentYear) {
  TKXDataObject* findings = SubRecord(appraisal.root, "Nalez");
  if (!findings || !YieldMethodSettings(codes.methodologyGroup)->economicLifetime) return 0;
  const std::optional<int> year = BuildingYear(*findings, currentYear);
  if (!year) return 0;
  // A table life of 80, a year of 2000 and a current year of 2020 give 60. From 2081 on the result
  // would be negative, so it is held at 0.
  const int life = int(EconomicLifetimeRow(std::uint16_t(codes.propertyType))->c) + *year - currentYear;
  return std::max(0, life);
}

void ComputeRemainingLives(TRecapAppraisal& appraisal, const AppraisalCodes& codes, int currentYear) {
  TKXDataObject* findings = SubRecord(appraisal.root, "Nalez");
  if (!findings) return;
  // The flag is lowered first, so it stays false when neither branch below supplies an economic
  // life.
  findings->SetBool("IsZbyvajiciEkonZivotnost", false);
  const double defaultLife = DefaultRemainingLife(appraisal, codes, currentYear);
  WeightedLife economic;
  WeightedLife technical;
  // State class 3 is valued by its future objects, any other class by the current ones.
  for (const TRecapObjectView& object : codes.stateClass == 3 ? appraisal.futureObjects : appraisal.objects) {
    TKXDataObject* data = ActiveObjectMethodData(object);
    if (!data) continue;
    if (object.sectionCode == "SG_VYNOSY") economic.Add(*data, "Ekonomicka zivotnost", "Cena");
    if (object.sectionCode == "SG_OBJEKTY") technical.Add(*data, "Opotrebeni.Dalsi zivotnost", "Reprodukcni cena");
  }
  if (economic.Counts()) {
    findings->SetBool("IsZbyvajiciEkonZivotnost", true);
    findings->SetDouble("Zbyvajici ekon zivotnost", economic.Average());
  } else if (GroupHasTrait(TBankTrait::DefaultEconomicLife, codes.methodologyGroup)) {
    findings->SetBool("IsZbyvajiciEkonZivotnost", true);
    findings->SetDouble("Zbyvajici ekon zivotnost", defaultLife);
  } else {
    findings->SetDouble("Zbyvajici ekon zivotnost", KX_NaN);
  }
  // The technical life has no default: without enough weight it becomes empty, whatever the bank.
  findings->SetDouble("Zbyvajici tech zivotnost", technical.Counts() ? technical.Average() : KX_NaN);
}
