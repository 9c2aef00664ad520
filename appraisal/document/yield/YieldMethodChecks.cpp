/*
 * Reports inputs of the yield method that would leave its rate unexplained, out of bounds or
 * unusable. Findings go to the caller's list together with the name of the item they concern. The
 * market check looks at the rate first, then turns to the surcharges only where the property type
 * and the settings of the methodology group call for them. The ČKOM check uses the same growth
 * functions as the computation, so both agree on which rates have no value.
 */
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/yield/YieldMethodComputation.h"
#include "appraisal/document/yield/YieldMethodSettings.h"
#include "appraisal/document/yield/YieldSurchargeLimits.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <string>

namespace {

// A surcharge must exceed this in size, up or down, before a note is demanded: 0.005 needs none,
// −0.25 does.
constexpr double kLeastSurcharge = 0.005;

struct SurchargeNote {
  const char* surcharge;
  const char* note;
  const char* message;
};

const SurchargeNote surchargeNotes[] = {
    {"MK stav budovy", "MK stav budovy pozn",
     "Ve výnosové hodnotě musí být při stanovení míry kapitalizace vyplněno zdůvodnění použití přirážky za stav budovy."_cp},
    {"MK energeticka narocnost", "MK energeticka narocnost pozn",
     "Ve výnosové hodnotě musí být při stanovení míry kapitalizace vyplněno zdůvodnění použití přirážky za energetickou náročnost budovy."_cp},
    {"MK fyzicka rizika", "MK fyzicka rizika pozn",
     "Ve výnosové hodnotě musí být při stanovení míry kapitalizace vyplněno zdůvodnění použití přirážky za fyzická rizika."_cp},
    {"MK individualni", "MK individualni pozn",
     "Ve výnosové hodnotě musí být při stanovení míry kapitalizace vyplněno zdůvodnění použití individuální přirážky."_cp},
};

void CheckSurchargeNotes(TKXDataObject* data, TKXConsistList& list) {
  for (const SurchargeNote& entry : surchargeNotes) {
    const double surcharge = data->GetDouble(entry.surcharge);
    // A surcharge without value needs no note. The error names the note's item, since that is what
    // has to be filled in.
    if (!std::isnan(surcharge) && std::fabs(surcharge) > kLeastSurcharge && data->GetString(entry.note).IsEmpty())
      list.AddError(entry.message, entry.note);
  }
}

void CheckEnergySurcharge(TKXDataObject* data, std::uint32_t energyClass, TKXConsistList& list) {
  const EnergySurchargeLimits& limits = EnergySurchargeLimitsOfClass(energyClass);
  const double surcharge = data->GetDouble("MK energeticka narocnost");
  // An empty surcharge is reported as one below the lower limit. The comparison with the upper
  // limit is false for NaN, so an empty value gives one error, not two.
  if (std::isnan(surcharge) || surcharge < limits.least)
    list.AddError(limits.leastFinding, "MK energeticka narocnost");
  if (surcharge > limits.most) list.AddError(limits.mostFinding, "MK energeticka narocnost");
}

// A surcharge left without value accounts for the risk no more than one of 0.
void CheckPhysicalRiskSurcharge(TKXDataObject& root, TKXDataObject* data, TKXConsistList& list) {
  if (const char* refusal = PhysicalRiskSurchargeRefusal(root, data->GetDouble("MK fyzicka rizika")))
    list.AddError(refusal, "MK fyzicka rizika");
}

}  // namespace

void CheckMarketYieldVariant(TKXDataObject& root, std::uint8_t variantIndex, TKXDataObject* data,
                             std::uint32_t energyClass, TKXConsistList& list) {
  // VariableProfit divides by this rate and gives no value when it is empty or 0, so the same two
  // cases are reported here. For variants 30 to 32 the computation writes "Urok" itself from the
  // incomes.
  if (variantIndex == yvVariable || variantIndex == yvVariableSale) {
    const double rate = data->GetDouble("Urok");
    if (std::isnan(rate) || rate == 0)
      list.AddError("Ve výnosové hodnotě musí být vyplněna míra kapitalizace."_cp, "Urok");
  }
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  // These two property types skip the surcharge checks only; the rate above has already been
  // checked for them.
  if (codes.propertyType == 173 || codes.propertyType == 174) return;
  if (!YieldMethodSettings(codes.methodologyGroup)->surchargeRate) return;
  CheckSurchargeNotes(data, list);
  CheckEnergySurcharge(data, energyClass, list);
  CheckPhysicalRiskSurcharge(root, data, list);
}

void CheckCkomYieldVariant(std::uint8_t variantIndex, TKXDataObject* data, TKXConsistList& list) {
  // With constant profit the growth is 0 and only a positive rate is computed with, so the two
  // cannot meet.
  if (variantIndex != yvCkomGrowing && variantIndex != yvCkomInflation) return;
  const double rate = data->GetDouble("Urok");
  const long double growth = variantIndex == yvCkomGrowing
                                 ? CkomGrowth(data->GetDouble("Progres"))
                                 : CkomInflatedGrowth(data->GetDouble("Progres"), data->GetDouble("Inflace"));
  // With "Urok" 3 and "Progres" 3 the growing variant is reported, the case in which
  // ComputeCkomYieldVariant makes no split. An empty rate fails the first test and is not reported
  // here.
  if (rate > 0 && CkomRateMeetsGrowth(rate / 100.0L, growth))
    list.AddError("Ve výnosové hodnotě ČKOM nesmí být míra kapitalizace rovna míře růstu výnosů."_cp, "Progres");
}

std::uint32_t SurchargeEnergyClass(TKXDataObject& root, TKXDataObject* activeBuilding) {
  const std::uint32_t group = ReadAppraisalCodes(root).propertyGroup;
  // The two groups do not fall back on the findings: without an active building the class stays
  // empty.
  if (group != 12 && group != 8) return root.GetDword("Nalez.Energeticky prukaz");
  return activeBuilding ? activeBuilding->GetDword("PENB.Energeticky prukaz") : kEmptyDword;
}
