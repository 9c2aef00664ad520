/*
 * Checks the findings that the yield method reports before a valuation is accepted: surcharges
 * without a reason or outside their limits, unanswered physical risks, and rates that make a
 * formula unusable. Each test changes a few items of the document on top of a setup without
 * findings, runs a check, and compares the whole list of findings, so an extra finding fails a
 * test just as a missing one does. Errors and At write a finding in the same text form, which
 * joins the message to the item it points to.
 */
#include "core/data/KXConsistList.h"
#include "appraisal/document/yield/YieldMethodComputation.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/document/ValuationFixture.h"

#include <string>
#include <vector>

namespace {

// Each finding's message, "@" and the item it concerns; every finding here is an error.
std::vector<std::string> Errors(const TKXConsistList& list) {
  std::vector<std::string> errors;
  for (std::uint32_t i = 0; i < list.Count(); ++i) {
    const TKXConsistItem item = list.GetItem(i);
    // A finding of another type fails the test but is still collected, so the comparison that
    // follows shows its text.
    EXPECT_EQ(item.GetType(), ciError);
    errors.push_back(std::string(item.GetText().c_str()) + "@" + item.GetSource().c_str());
  }
  return errors;
}

// Must build exactly the form that Errors produces, since the two strings are compared whole.
std::string At(const char* message, const char* item) { return std::string(message) + "@" + item; }

const char* const kEnergyItem = "MK energeticka narocnost";

class YieldMethodChecksTest : public ValuationTest {
 protected:
  // Gives a rate of 6 and zero surcharges, a state in which the check finds nothing. It also runs
  // in the middle of a test to start again from fresh objects.
  void SetUp() override {
    ValuationTest::SetUp();
    // A bank that splits the rate into surcharges, a house without an energy class.
    SetTitlePage(11, 11);
    yield->SetDouble("Urok", 6);
    yield->SetDouble(kEnergyItem, 0);
    yield->SetDouble("MK fyzicka rizika", 0);
  }

  // Runs the market check on the current document and returns its findings. No cost method is
  // passed for the energy class, so for the house set up here the class comes from the root
  // object.
  std::vector<std::string> Check(std::uint8_t variant = yvConstantPerpetual) {
    TKXConsistList list;
    CheckMarketYieldVariant(*root, variant, yield.get(), SurchargeEnergyClass(*root, nullptr), list);
    return Errors(list);
  }
};

TEST_F(YieldMethodChecksTest, BalancedRateHasNoFinding) { EXPECT_TRUE(Check().empty()); }

TEST_F(YieldMethodChecksTest, SurchargesNeedTheirReasons) {
  const struct {
    const char* surcharge;
    const char* note;
    const char* message;
  } cases[] = {
      {"MK stav budovy", "MK stav budovy pozn",
       "Ve výnosové hodnotě musí být při stanovení míry kapitalizace vyplněno zdůvodnění použití přirážky za stav budovy."_cp},
      {"MK energeticka narocnost", "MK energeticka narocnost pozn",
       "Ve výnosové hodnotě musí být při stanovení míry kapitalizace vyplněno zdůvodnění použití přirážky za energetickou náročnost budovy."_cp},
      {"MK fyzicka rizika", "MK fyzicka rizika pozn",
       "Ve výnosové hodnotě musí být při stanovení míry kapitalizace vyplněno zdůvodnění použití přirážky za fyzická rizika."_cp},
      {"MK individualni", "MK individualni pozn",
       "Ve výnosové hodnotě musí být při stanovení míry kapitalizace vyplněno zdůvodnění použití individuální přirážky."_cp},
  };
  for (const auto& c : cases) {
    // Resets the document, so that the surcharge of the previous case cannot add a finding of its
    // own.
    SetUp();
    // A surcharge of -0.5 needs a reason although it lowers the rate. For the energy item it also
    // lies within -1.0 to 5.0, the limits without a class, so the missing reason is the only
    // finding.
    yield->SetDouble(c.surcharge, -0.5);
    EXPECT_EQ(Check(), std::vector{At(c.message, c.note)}) << c.surcharge;
    yield->SetString(c.note, "odůvodnění"_cp);
    EXPECT_TRUE(Check().empty()) << c.surcharge;
    yield->SetString(c.note, "");
    // An amount as small as 0.005 counts as no surcharge, so the emptied note is accepted.
    yield->SetDouble(c.surcharge, 0.005);
    EXPECT_TRUE(Check().empty()) << c.surcharge;
  }
}

TEST_F(YieldMethodChecksTest, EnergySurchargeWithinTheLimitsOfTheClass) {
  // With a reason given, only the limits can cause a finding.
  yield->SetString("MK energeticka narocnost pozn", "PENB");
  const std::string prefix = "Riziková přirážka za energetickou náročnost budovy může být pro budovu "_cp;
  // The limits are -1.0 to 0.0 for classes 1 and 2, 0.0 to 2.0 for 3 and 4, 0.2 to 5.0 for 5 to 7,
  // and -1.0 to 5.0 for 0 and 8, which count as no class. The limits themselves are allowed: -1.0
  // passes in class 1 and 2.0 in class 4. An empty surcharge is not read as zero but reported
  // against the lower limit.
  const struct {
    std::uint32_t energyClass;
    double surcharge;
    const char* message;  // null: no finding
  } cases[] = {
      {1, -1.0, nullptr},
      {2, -1.01, "kategorie PENB A nebo B může být přirážka nejméně -1.0%."_cp},
      {2, 0.01, "kategorie PENB A nebo B může být přirážka nejvíce 0.0%."_cp},
      {3, -0.5, "kategorie PENB C nebo D může být přirážka nejméně 0.0%."_cp},
      {3, 2.5, "kategorie PENB C nebo D může být přirážka nejvíce 2.0%."_cp},
      {4, 2.0, nullptr},
      {5, 0.1, "kategorie PENB E, F nebo G může být přirážka nejméně 0.2%."_cp},
      {7, 5.5, "kategorie PENB E, F nebo G může být přirážka nejvíce 5.0%."_cp},
      {0, -1.5, "bez určené kategorie PENB může být přirážka nejméně -1.0%."_cp},
      {8, 6.0, "bez určené kategorie PENB může být přirážka nejvíce 5.0%."_cp},
      {3, KX_NaN, "kategorie PENB C nebo D může být přirážka nejméně 0.0%."_cp},
  };
  for (const auto& c : cases) {
    root->SetDword("Nalez.Energeticky prukaz", c.energyClass);
    yield->SetDouble(kEnergyItem, c.surcharge);
    const std::vector<std::string> expected =
        c.message ? std::vector{At((prefix + c.message).c_str(), kEnergyItem)} : std::vector<std::string>{};
    EXPECT_EQ(Check(), expected) << c.energyClass << " " << c.surcharge;
  }
}

// For buildings with parts the class is that of the active building's certificate.
TEST_F(YieldMethodChecksTest, EnergyClassOfTheActiveBuilding) {
  root->SetDword("Nalez.Energeticky prukaz", 1);
  EXPECT_EQ(SurchargeEnergyClass(*root, cost.get()), 1u);
  // After the change to type 121 the root object still holds class 1, but the class must now come
  // from the cost method, which holds 6. Without a cost method the result is empty and does not
  // fall back to the 1.
  SetTitlePage(11, 121);
  cost->SetDword("PENB.Energeticky prukaz", 6);
  EXPECT_EQ(SurchargeEnergyClass(*root, cost.get()), 6u);
  EXPECT_EQ(SurchargeEnergyClass(*root, nullptr), kEmptyDword);
}

TEST_F(YieldMethodChecksTest, VeryHighPhysicalRiskNeedsASurcharge) {
  const std::string message =
      At("Hodnota přirážky musí být větší než 0.0. Fyzická rizika z velmi vysokým rizikem musí být zohledněna v přirážce ke kapitalizační míře."_cp,
         "MK fyzicka rizika");
  // Loaded hazards of low level.
  for (const char* hazard : {"HeatStress", "RiverFlood", "DroughtStress", "Earthquake", "SeaLevelRise",
                             "FireWeatherStress", "PrecipitationStress", "TropicalCyclone", "ExtratropicalStorm",
                             "FlashFlood", "Hail", "StormSurge", "Tornado", "Tsunami", "Wildfire", "GlobalLandslide",
                             "ColdStress"}) {
    // Each hazard object has to be created before its value can be set through the path.
    TKXDataObject* risks = root->GetDataObject("Rizika.FyzickaRizikaHS");
    risks->CreateDataObject(hazard, TKXDataObject::kNoIndex);
    risks->SetDword((std::string(hazard) + ".Value").c_str(), 1);
  }
  // Level 5 on its own has no effect: the hazards count only once Loaded is set.
  root->SetDword("Rizika.FyzickaRizikaHS.Hail.Value", 5);
  EXPECT_TRUE(Check().empty());
  root->SetBool("Rizika.FyzickaRizikaHS.Loaded", true);
  EXPECT_EQ(Check(), std::vector{message});
  // An empty surcharge is treated like 0 here, so the finding stays.
  yield->SetDouble("MK fyzicka rizika", KX_NaN);
  EXPECT_EQ(Check(), std::vector{message});
  // Level 4 is still below the level that demands a surcharge.
  root->SetDword("Rizika.FyzickaRizikaHS.Hail.Value", 4);
  EXPECT_TRUE(Check().empty());
  // A hazard left empty was not assessed.
  root->SetDword("Rizika.FyzickaRizikaHS.ColdStress.Value", kEmptyDword);
  EXPECT_TRUE(Check().empty());
  // A value of 51 demands a surcharge just as 5 does, and one such hazard is enough.
  root->SetDword("Rizika.FyzickaRizikaHS.ColdStress.Value", 51);
  EXPECT_EQ(Check(), std::vector{message});
  // The positive surcharge answers the risk, but it then needs a reason of its own, so the note is
  // filled too.
  yield->SetDouble("MK fyzicka rizika", 0.5);
  yield->SetString("MK fyzicka rizika pozn", "kroupy");
  EXPECT_TRUE(Check().empty());
}

TEST_F(YieldMethodChecksTest, NoSurchargeChecksWhereTheBankDoesNotSplitTheRate) {
  // Both values would be reported where the rate is split: 3 has no reason, and 9 has none either
  // and exceeds even the highest limit of 5.0.
  yield->SetDouble("MK individualni", 3);
  yield->SetDouble(kEnergyItem, 9);
  // Methodology 31 does not split the rate at all, while 11 does so except for the types 173 and
  // 174.
  for (auto [methodology, type] : {std::pair{31u, std::uint16_t(11)}, {11u, std::uint16_t(173)}, {11u, std::uint16_t(174)}}) {
    SetTitlePage(methodology, type);
    EXPECT_TRUE(Check().empty()) << methodology << " " << type;
  }
}

TEST_F(YieldMethodChecksTest, VariableProfitNeedsARate) {
  const std::string message = At("Ve výnosové hodnotě musí být vyplněna míra kapitalizace."_cp, "Urok");
  SetTitlePage(31, 11);
  // Zero and empty both count as a missing rate. The constant perpetual variant passes the same
  // check without a finding.
  for (double rate : {0.0, double(KX_NaN)}) {
    yield->SetDouble("Urok", rate);
    EXPECT_EQ(Check(yvVariable), std::vector{message}) << rate;
    EXPECT_EQ(Check(yvVariableSale), std::vector{message}) << rate;
    EXPECT_TRUE(Check(yvConstantPerpetual).empty()) << rate;
  }
}

TEST_F(YieldMethodChecksTest, CkomRateMustDifferFromTheGrowth) {
  yield->SetDouble("Urok", 3);
  yield->SetDouble("Progres", 3);
  // The constant variant ignores the growth, so equal numbers do not matter there. The inflation
  // variant is refused as well: inflation is not set in this test, and the growth alone already
  // meets the rate.
  for (std::uint8_t variant : {yvCkomConstant, yvCkomGrowing, yvCkomInflation}) {
    TKXConsistList list;
    CheckCkomYieldVariant(variant, yield.get(), list);
    const std::vector<std::string> expected =
        variant != yvCkomConstant
            ? std::vector{At("Ve výnosové hodnotě ČKOM nesmí být míra kapitalizace rovna míře růstu výnosů."_cp, "Progres")}
            : std::vector<std::string>{};
    EXPECT_EQ(Errors(list), expected) << int(variant);
  }
}

// Inflation compounds with the growth: the rate may not meet the two together.
TEST_F(YieldMethodChecksTest, CkomWithInflationRateMustDifferFromTheCompoundedGrowth) {
  const std::string message = At("Ve výnosové hodnotě ČKOM nesmí být míra kapitalizace rovna míře růstu výnosů."_cp, "Progres");
  // Growth of 2 % and inflation of 1 % compound to 1.02 × 1.01 = 1.0302, so 3.02 is refused while
  // 3, their plain sum, is accepted. An empty growth counts as 0, which leaves inflation of 2 to
  // meet the rate of 2.
  struct {
    double rate, progress, inflation;
    bool refused;
  } cases[] = {{3.02, 2, 1, true}, {3, 2, 1, false}, {2, KX_NaN, 2, true}, {6, 2, 1, false}};
  for (const auto& c : cases) {
    yield->SetDouble("Urok", c.rate);
    yield->SetDouble("Progres", c.progress);
    yield->SetDouble("Inflace", c.inflation);
    TKXConsistList list;
    CheckCkomYieldVariant(yvCkomInflation, yield.get(), list);
    EXPECT_EQ(Errors(list), c.refused ? std::vector{message} : std::vector<std::string>{}) << c.rate;
  }
}

}  // namespace
