#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologyGroup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// The test program registers the program's banks at its start.

// Which methodologies' appraisals have each trait today, as the rules named them before the
// banks listed their traits: by the code's group, and for one trait by a code too.
struct TraitPin {
  const char* name;
  TBankTrait trait;
  bool (*byGroup)(std::uint32_t group);
  bool (*byCode)(std::int16_t code);
};

bool InGroup1(std::uint32_t g) { return g == 1; }
bool InGroup2(std::uint32_t g) { return g == 2; }
bool InGroup3(std::uint32_t g) { return g == 3; }
bool InGroup4(std::uint32_t g) { return g == 4; }
bool InGroup1Or101(std::uint32_t g) { return g == 1 || g == 101; }
bool InGroup1Or2(std::uint32_t g) { return g == 1 || g == 2; }
bool InGroup1Or106(std::uint32_t g) { return g == 1 || g == 106; }
bool InGroup102(std::uint32_t g) { return g == 102; }
bool InGroup104(std::uint32_t g) { return g == 104; }
bool InNoGroup(std::uint32_t) { return false; }

constexpr TraitPin kTraitPins[] = {
    {"LandFlatUnits", TBankTrait::LandFlatUnits, InGroup1, nullptr},
    {"LandPriceInfluences", TBankTrait::LandPriceInfluences, InGroup2, nullptr},
    {"CadastreUnitNames", TBankTrait::CadastreUnitNames, InGroup2, nullptr},
    {"PropertyHeatingLists", TBankTrait::PropertyHeatingLists, InGroup1, nullptr},
    {"OwnHeatingList", TBankTrait::OwnHeatingList, InGroup3, nullptr},
    {"CostEnergyTab", TBankTrait::CostEnergyTab, InGroup1Or101, nullptr},
    {"HouseEnergySupplement", TBankTrait::HouseEnergySupplement, InGroup1, nullptr},
    {"CertificateByCategory", TBankTrait::CertificateByCategory, InGroup1, nullptr},
    {"AppraiserCostAssessment", TBankTrait::AppraiserCostAssessment, InGroup1, nullptr},
    {"ResidentialYieldLimit", TBankTrait::ResidentialYieldLimit, InGroup1, nullptr},
    {"EvaluationOfEveryCoefficient", TBankTrait::EvaluationOfEveryCoefficient, InGroup4, nullptr},
    {"RecapitulationKeepsComparison", TBankTrait::RecapitulationKeepsComparison, InGroup3, nullptr},
    {"LandComparisonVariantChecked", TBankTrait::LandComparisonVariantChecked, InGroup1,
     [](std::int16_t m) { return MethodologyGroup(m) == 1 || m == 21; }},
    {"HeatingChecked", TBankTrait::HeatingChecked, InGroup1Or2, nullptr},
    {"FlatChecked", TBankTrait::FlatChecked, InGroup1, nullptr},
    {"FictitiousBuildYear", TBankTrait::FictitiousBuildYear, InGroup102, nullptr},
    {"RentRoll", TBankTrait::RentRoll, InGroup1Or106, nullptr},
    {"AgriculturalLandDeedForm", TBankTrait::AgriculturalLandDeedForm, InGroup1, nullptr},
    {"LandFromCurrentDeeds", TBankTrait::LandFromCurrentDeeds, InNoGroup, [](std::int16_t m) { return m == 13; }},
    {"IdentificationVerifiedOnOpening", TBankTrait::IdentificationVerifiedOnOpening, InGroup2, nullptr},
    {"IdentificationNeedsPosition", TBankTrait::IdentificationNeedsPosition, InGroup1, nullptr},
    {"HouseOverviewFromFutureDeeds", TBankTrait::HouseOverviewFromFutureDeeds, InNoGroup,
     [](std::int16_t m) { return m == 11 || m == 12; }},
    {"AggregatedEnergyCertificates", TBankTrait::AggregatedEnergyCertificates, InGroup1, nullptr},
    {"EnergyDemandFindings", TBankTrait::EnergyDemandFindings, InGroup2, nullptr},
    {"DefaultEconomicLife", TBankTrait::DefaultEconomicLife, InGroup1, nullptr},
    {"BankNumberAsUserId", TBankTrait::BankNumberAsUserId, InGroup4, nullptr},
    {"CommercialExpertOpinion", TBankTrait::CommercialExpertOpinion, InGroup1, nullptr},
    {"InternalUnitOverviewsKept", TBankTrait::InternalUnitOverviewsKept, InNoGroup, [](std::int16_t m) { return m == 21; }},
    {"SimplifiedAppraisal", TBankTrait::SimplifiedAppraisal, InGroup1Or101, nullptr},
    {"HeatingRequired", TBankTrait::HeatingRequired, InGroup2, nullptr},
    {"FuturePriceOnly", TBankTrait::FuturePriceOnly, InGroup2, nullptr},
    {"DeedDuplicatesChecked", TBankTrait::DeedDuplicatesChecked, InGroup1, nullptr},
    {"SimplifiedCostAssessment", TBankTrait::SimplifiedCostAssessment, InGroup2, nullptr},
    {"CertificateRequired", TBankTrait::CertificateRequired, InGroup104, nullptr},
    {"ReferenceEnergyChecked", TBankTrait::ReferenceEnergyChecked, InGroup1, nullptr},
    {"EnergyDemandChecked", TBankTrait::EnergyDemandChecked, InGroup2, nullptr},
};

TEST(BankTraits, EachTraitHoldsForTheGroupsThatHaveItToday) {
  for (const TraitPin& pin : kTraitPins) {
    SCOPED_TRACE(pin.name);
    for (std::uint32_t group = 0; group <= 7000; ++group)
      ASSERT_EQ(GroupHasTrait(pin.trait, group), pin.byGroup(group)) << group;
    EXPECT_FALSE(GroupHasTrait(pin.trait, MethodologyGroup(-1)));
  }
}

// Every code an appraisal's methodology can hold, the unlisted and negative ones too; a trait the
// rules ask by group holds for every code of its groups.
TEST(BankTraits, EachTraitHoldsForTheCodesThatHaveItToday) {
  for (const TraitPin& pin : kTraitPins) {
    SCOPED_TRACE(pin.name);
    for (std::int32_t code = std::numeric_limits<std::int16_t>::min(); code <= std::numeric_limits<std::int16_t>::max();
         ++code) {
      const auto methodology = std::int16_t(code);
      const bool expected = pin.byCode ? pin.byCode(methodology) : pin.byGroup(MethodologyGroup(methodology));
      ASSERT_EQ(BankHasTrait(pin.trait, std::uint16_t(methodology)), expected) << code;
    }
  }
}

}  // namespace
