/*
 * Checks with worked amounts how the cost assessment is prepared and calculated. Prepare takes
 * starting values from the cost method of the main building and marks the record as initialized.
 * Calculate reads the document and the record and writes the client's and the appraiser's costs,
 * the relevance, the recommendation and the texts back into that record. The stored "Typ
 * konstrukce" decides which amounts are input and which are results. Tests configure the
 * methodology, type and state, add valued objects, set the type and then calculate; a second run
 * starts from the results of the first.
 */
#include "appraisal/sections/cost/CostAssessment.h"
#include "appraisal/sections/cost/CostAssessmentTables.h"
#include "appraisal/sections/cost/OtherStructures.h"

#include "CostAssessmentFixture.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using costtest::CostAssessmentFixture;

// The step grows with the amount: 10 000 below about one million, then 50 000, and 100 000 above
// about ten million. So 994 999 becomes 990 000, 1 030 000 becomes 1 050 000 and 12 345 678
// becomes 12 300 000.
TEST(RoundRecommendedCost, RoundsInThreeBandsAndKeepsAnEmptyValue) {
  struct Case {
    double x;
    double rounded;
  };
  for (const Case& c : {Case{1'234'567, 1'250'000}, Case{9'990'000, 10'000'000}, Case{994'999, 990'000},
                        Case{996'000, 1'000'000}, Case{1'020'000, 1'000'000}, Case{1'030'000, 1'050'000},
                        Case{12'345'678, 12'300'000}, Case{0, 0}}) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(RoundRecommendedCost(c.x), c.rounded);
  }
  // NaN is unequal even to itself, so an empty value needs isnan instead of a comparison.
  EXPECT_TRUE(std::isnan(RoundRecommendedCost(KX_NaN)));
}

// A group no bank answers for (9, 103) checks the green mortgage and writes no five sentences.
TEST(CostAssessmentTables, GroupsAnswerThroughTheirBankOrTheDefault) {
  struct Case {
    std::uint16_t group;
    bool five;
    bool green;
  };
  // The two answers are independent: group 1 has both, 104 has the five sentences alone and 106
  // the green mortgage alone.
  for (const Case& c : {Case{1, true, true}, Case{2, false, false}, Case{3, false, false}, Case{8, false, false},
                        Case{100, false, false}, Case{105, false, false}, Case{900, false, false},
                        Case{104, true, false}, Case{106, false, true}, Case{107, false, true}, Case{9, false, true},
                        Case{103, false, true}, Case{999, false, true}}) {
    SCOPED_TRACE(c.group);
    EXPECT_EQ(CostFiveSentences(c.group), c.five);
    EXPECT_EQ(CostGreenMortgage(c.group), c.green);
  }
  EXPECT_STREQ(FindSelItem(6, StavebniRadItems)->text, "na povolení stavby"_cp);
  // A code outside the table gives a null pointer, so a caller has to test the result before it
  // reads the text.
  EXPECT_EQ(FindSelItem(7, StavebniRadItems), nullptr);
  EXPECT_STREQ(FindSelItem(1, ZpusobProvedeniItems)->text, "částečná svépomoc"_cp);
  EXPECT_EQ(FindSelItem(255, TypKonstrukceItems), nullptr);
}

// Calculate and Prepare take the document as well as the record, because the valued buildings and
// the land are read from the document.
class CostAssessmentTest : public CostAssessmentFixture {
 protected:
  void Calculate() { CalculatePosouzeniNakladu(*document, Assessment()); }
  void Prepare() { PreparePosouzeniNakladu(*document, Assessment()); }
  TKXDataObject& A() { return Assessment(); }
};

TEST_F(CostAssessmentTest, ANewRecordReportsItsCostsToCompletion) {
  EXPECT_EQ(A().GetByte("Typ konstrukce"), 255);
  // As long as no type is chosen the reported cost is 0.
  EXPECT_EQ(PosouzeniNakladuClientCost(Root()), 0.0);
  A().SetByte("Typ konstrukce", 0);
  A().SetDouble("CN klienta", 800'000);
  A().SetDouble("NR klienta", 300'000);
  // Type 0 reports the total, type 4 below the costs to completion; the two amounts differ so that
  // a mix-up would show.
  EXPECT_EQ(PosouzeniNakladuClientCost(Root()), 800'000);
  A().SetByte("Typ konstrukce", 4);
  EXPECT_EQ(PosouzeniNakladuClientCost(Root()), 300'000);
}

// The client's costs to completion compared with the appraiser's, without self-help.
TEST_F(CostAssessmentTest, RelevanceClassesBelongToTheLowerBound) {
  Configure(11, 11, 1);
  struct Case {
    double client;
    std::uint32_t relevance;
  };
  // Against the appraiser's 1 000 000 a client's amount on a bound takes the lower class: 800 000
  // gives 0, 900 000 gives 1, 1 100 000 gives 2 and 1 200 000 gives 3. A tenth of a crown above 1
  // 100 000 already gives 3.
  for (const Case& c : {Case{850'000, 1}, Case{1'150'000, 3}, Case{1'100'000, 2}, Case{1'100'000.1, 3},
                        Case{1'200'000, 3}, Case{1'200'001, 4}, Case{800'000, 0}, Case{900'000, 1}}) {
    SCOPED_TRACE(c.client);
    A().SetByte("Typ konstrukce", 2);
    A().SetDword("ZpusobProvedeni", 2);
    A().SetDouble("NR klienta", c.client);
    A().SetDouble("NR odhadce", 1'000'000);
    Calculate();
    EXPECT_EQ(A().GetDword("RelevantnostRozpoctu"), c.relevance);
    EXPECT_EQ(A().GetString("RelevantnostRozpoctu txt"), FindSelItem(c.relevance, RelevantnostRozpoctuItems)->text);
    // For type 2 the client states the costs to completion, and the total is taken from them.
    EXPECT_EQ(A().GetDouble("CN klienta"), c.client);
  }
  // Chosen by hand, the relevance stays.
  A().SetBool("IsRelevantnostRozpoctuManual", true);
  // The last case of the loop left the relevance at 1. An amount of 100 would compute to 0, so the
  // unchanged 1 shows that nothing was recalculated.
  A().SetDouble("NR klienta", 100);
  Calculate();
  EXPECT_EQ(A().GetDword("RelevantnostRozpoctu"), 1u);
}

TEST_F(CostAssessmentTest, ManualLinesWithoutVatTakeTheRateAndDemolition) {
  Configure(11, 11, 1);
  A().SetByte("Typ konstrukce", 6);
  A().SetDouble("SazbaDPH", 21);
  A().SetByte("Typ bourani", 1);
  A().SetDouble("Cena bourani klienta bez DPH", 10'000);
  TKXDataObject& line = AddLine(A(), "Manualni Vybaveni");
  // Only the net price is given. At 21 % the line becomes 121 000 and the demolition 12 100,
  // together 133 100; without VAT they make 110 000.
  line.SetDouble("CenaBezDPH", 100'000);
  Calculate();
  EXPECT_DOUBLE_EQ(A().GetDouble("Cena bourani klienta"), 12'100);
  EXPECT_DOUBLE_EQ(line.GetDouble("Cena"), 121'000);
  EXPECT_DOUBLE_EQ(A().GetDouble("CN klienta"), 133'100);
  EXPECT_DOUBLE_EQ(A().GetDouble("CN klienta bez DPH"), 110'000);
  EXPECT_TRUE(A().GetBool("IsManualniVybaveni"));
  EXPECT_TRUE(A().GetBool("IsManualniBezDPH"));
  // This sum covers the lines alone, without the demolition that is part of "CN klienta".
  EXPECT_DOUBLE_EQ(A().GetDouble("Celkova cena"), 121'000);
}

TEST_F(CostAssessmentTest, ManualLinesOfAReconstructionCountTheirCompletionOnlyWhenAllowed) {
  Configure(11, 11, 4);
  A().SetByte("Typ konstrukce", 4);
  // Half of 100 000 is done and nothing of 300 000, so 350 000 remains of 400 000. The completion
  // is 50 000 / 400 000, or 12.5 %.
  AddConstruction(A(), "Manualni Vybaveni", 100'000, 50);
  AddConstruction(A(), "Manualni Vybaveni", 300'000, 0);
  A().SetBool("IsAllowedRozestavenost", true);
  Calculate();
  EXPECT_DOUBLE_EQ(A().GetDouble("CN klienta"), 400'000);
  EXPECT_DOUBLE_EQ(A().GetDouble("NR klienta"), 350'000);
  EXPECT_DOUBLE_EQ(A().GetDouble("Rozestavenost stavba"), 12.5);
  EXPECT_DOUBLE_EQ(A().GetDouble("Celkova rozestavenost"), 12.5);
  // With the completion disallowed the same lines count as untouched, and the whole 400 000 is to
  // come.
  A().SetBool("IsAllowedRozestavenost", false);
  Calculate();
  EXPECT_DOUBLE_EQ(A().GetDouble("NR klienta"), 400'000);
  // A new building always counts the completion of its lines.
  Configure(11, 11, 2);
  // The flag is still false from the step above, so the result rests on the state alone.
  Calculate();
  EXPECT_DOUBLE_EQ(A().GetDouble("NR klienta"), 350'000);
}

TEST_F(CostAssessmentTest, AutomaticLinesGiveTheClientsCostsAndTheirCompletion) {
  Configure(11, 11, 1);
  A().SetByte("Typ konstrukce", 3);
  A().SetByte("Typ bourani", 1);
  A().SetDouble("Cena bourani klienta", 20'000);
  A().SetBool("IsAllowedRozestavenost", true);
  // Here 30 000 of 60 000 is done, and 30 000 of 120 000 as well. With the demolition the total is
  // 200 000, so each line adds 15 % to the completion.
  AddConstruction(A(), "Automaticke Vybaveni", 60'000, 50);
  AddConstruction(A(), "Automaticke Vybaveni", 120'000, 25);
  Calculate();
  EXPECT_DOUBLE_EQ(A().GetDouble("CN klienta"), 200'000);
  // The demolition is counted in full among the costs to come; the lines add their unfinished 30
  // 000 and 90 000.
  EXPECT_DOUBLE_EQ(A().GetDouble("NR klienta"), 20'000 + 30'000 + 90'000);
  EXPECT_DOUBLE_EQ(A().GetDouble("Celkova rozestavenost"), 15 + 15);
  EXPECT_DOUBLE_EQ(A().GetDouble("Rozestavenost stavba"), 30);
  EXPECT_TRUE(A().GetBool("IsAutomatickeVybaveni"));
  EXPECT_FALSE(A().GetBool("IsManualniVybaveni"));
}

// Lines 1 and 2 qualify by themselves; the others when they exceed 30 % of the client's total.
// An empty total cannot be weighed: only lines 1 and 2 count then.
TEST_F(CostAssessmentTest, GreenConstructionsQualifyByTheFirstTwoLinesOrByTheirShare) {
  Configure(11, 11, 4);
  struct Case {
    int line;
    double price;
    double total;
    bool green;
  };
  // The second line needs a price above 0.1 to qualify. For the other lines the share must exceed
  // 30 %: 300 000 of 1 000 000 is not enough and 300 001 is.
  for (const Case& c : {Case{0, 1, 1'000'000, true}, Case{1, 0.2, 1'000'000, true}, Case{1, 0.1, 1'000'000, false},
                        Case{2, 300'000, 1'000'000, false}, Case{9, 300'001, 1'000'000, true},
                        Case{2, 50'000, KX_NaN, false}, Case{0, 50'000, KX_NaN, true}}) {
    SCOPED_TRACE(testing::Message() << c.line << " " << c.price << " " << c.total);
    // The client's total is the sum of these lines, so a line left from the previous round would
    // shift the 30 % limit.
    A().GetList("Manualni Vybaveni")->Clear(true);
    TKXList* green = A().GetList("Manualni Vybaveni ZH");
    // Every other green line is set to 0, so the result depends on one line. The case with index 9
    // needs at least ten green lines, otherwise the price would be stored nowhere.
    for (std::uint16_t i = 0; i < green->GetCount(); ++i)
      static_cast<TKXDataObject*>(green->GetItem(i)->GetInternalData())->SetDouble("Cena", i == c.line ? c.price : 0);
    A().SetByte("Typ konstrukce", 4);
    AddConstruction(A(), "Manualni Vybaveni", c.total, 0);
    Calculate();
    EXPECT_EQ(A().GetBool("IsZelenejsiHypo"), c.green);
    // The limit of 0.1 applies to the sum too: a price of 0.1 adds nothing to it.
    EXPECT_EQ(A().GetDouble("CN klienta ZH"), c.price > 0.1 ? c.price : 0);
  }
}

TEST_F(CostAssessmentTest, ASimplifiedTotalEndsTheComputation) {
  Configure(11, 11, 2);
  AddValued("SG_OBJEKTY", 4'000'000, 2'000'000, 40);
  A().SetByte("Typ konstrukce", 1);
  A().SetDouble("CN klienta", 1'500'000);
  // The 7, the valued building and the way of works are bait: had the computation gone on, it
  // would have replaced the 7, estimated the building and written the text.
  A().SetDouble("CN doporucene", 7);
  A().SetDword("ZpusobProvedeni", 3);
  Calculate();
  // For type 1 the costs to completion are simply the total.
  EXPECT_EQ(A().GetDouble("NR klienta"), 1'500'000);
  EXPECT_TRUE(A().GetBool("IsSimple"));
  EXPECT_EQ(A().GetDouble("CN doporucene"), 7);
  EXPECT_EQ(A().GetDouble("Naklady stavba"), 0);
  EXPECT_EQ(A().GetString("ZpusobProvedeni txt"), "");
}

TEST_F(CostAssessmentTest, NewBuildingEstimatesFromTheMainBuildingAndTheLandsOtherStructures) {
  Configure(11, 11, 2);
  // The completion is rounded before use: 40.004 counts as 40, which leaves 60 % of the second
  // amount, 1 200 000.
  AddValued("SG_OBJEKTY", 4'000'000, 2'000'000, 40.004);
  AddOtherStructure(Land(), "Ostatni stavby", "Garáž"_cp, "12", 200'000, 500'000, 50);
  AddOtherStructure(Land(), "Ostatni stavby", "Plot", "", 90'000, 100'000, 99.99);
  A().SetByte("Typ konstrukce", 0);
  A().SetBool("IsNakladyManual", false);
  Calculate();
  EXPECT_EQ(A().GetDouble("Naklady stavba"), 4'000'000);
  EXPECT_EQ(A().GetDouble("Rozestavenost stavba"), 40);
  // The garage gives 500 000 less 200 000. The fence at 99.99 % counts as finished, so its 10 000
  // is left out.
  EXPECT_EQ(A().GetDouble("Naklady ostatni"), 300'000);
  EXPECT_EQ(A().GetDouble("Rozestavenost ostatni"), 200'000.0 / 300'000 * 100);
  EXPECT_EQ(A().GetDouble("CN odhadce"), 4'300'000);
  // The remaining 1 200 000 of the building and the 300 000 of the other structures.
  EXPECT_EQ(A().GetDouble("NR odhadce"), 1'500'000);
  // Typed totals stay.
  A().SetBool("IsStanovitCelkoveNaklady", true);
  // One flag is true and the other false, and with this pair both typed amounts survive the next
  // run.
  A().SetBool("IsStanovitNaklady", false);
  A().SetDouble("CN odhadce", 1);
  A().SetDouble("NR odhadce", 2);
  Calculate();
  EXPECT_EQ(A().GetDouble("CN odhadce"), 1);
  EXPECT_EQ(A().GetDouble("NR odhadce"), 2);
}

TEST_F(CostAssessmentTest, HallCountsItsOtherStructuresFromTheirObjects) {
  Configure(11, 121, 2);
  AddValued("SG_OBJEKTY", 4'000'000, 2'000'000, 40);
  // For a hall the other structures come from their own objects, not from the lists of the land.
  // Each gives its first amount less its second: 100 000 here and 10 000 for the next one.
  AddValued("SG_OSTATNI", 300'000, 200'000, 50);
  AddValued("SG_PRISLUSENSTVI", 50'000, 40'000, 25);
  A().SetByte("Typ konstrukce", 2);
  A().SetDouble("Cena bourani", 5'000);
  Calculate();
  // The demolition counts for every way of giving the costs but the total.
  EXPECT_EQ(A().GetDouble("Naklady ostatni"), 110'000);
  // For type 2 the total, too, starts from the unfinished part of the building: 60 % of 2 000 000,
  // not 4 000 000.
  EXPECT_EQ(A().GetDouble("CN odhadce"), 1'200'000 + 110'000 + 5'000);
  // The other structures are missing from the costs to completion, since their completion comes
  // out as 100 %.
  EXPECT_EQ(A().GetDouble("NR odhadce"), 1'200'000 + 5'000);
  EXPECT_EQ(A().GetDouble("Rozestavenost ostatni"), 100);
}

TEST_F(CostAssessmentTest, ReconstructionEstimatesTheDifferenceToTheFutureState) {
  Configure(11, 11, 4);
  TKXDataObject& current = AddValued("SG_OBJEKTY", 2'000'000, 1'500'000, 100);
  TKXDataObject& demolished = AddConstruction(current, "Vybaveni", 100'000, 100);
  // Per cent of the construction to be demolished: 30 % of 100 000 makes the 30 000 that lowers
  // the finished value.
  demolished.SetDouble("Bouraci_prace", 30);
  TKXDataObject& future = AddValued("SG_OBJEKTY", 2'600'000, 2'400'000, 100, true);
  AddConstruction(future, "Vybaveni", 150'000, 100);
  AddConstruction(future, "Vybaveni", 40'000, 100);
  AddValued("SG_OSTATNI", 100'000, 80'000, 100);
  // For type 11 the SG_OSTATNI objects do not enter the result; the land's lists do. The hall
  // further down uses these objects instead.
  AddValued("SG_OSTATNI", 200'000, 150'000, 100, true);
  AddOtherStructure(Land(), "Ostatni stavby", "Garáž"_cp, "12", 200'000, 200'000, 100);
  AddOtherStructure(Land(), "Ostatni stavby BS", "Garáž"_cp, "12", 0, 260'000, 100);
  AddOtherStructure(Land(), "Ostatni stavby BS", "Pergola", "", 0, 30'000, 100);
  AddOtherStructure(Land(), "Ostatni stavby BS", "", "", 0, 10'000, 100);
  A().SetByte("Typ konstrukce", 4);
  Calculate();
  // Done: 2 000 000 less the demolished 30 000; to come: 2 600 000 less that.
  EXPECT_EQ(A().GetDouble("Naklady stavba"), 630'000);
  // The garage is found in both lists by name and number and gives 260 000 less 200 000. The
  // pergola and the unnamed structure have no counterpart and count in full.
  EXPECT_EQ(A().GetDouble("Naklady ostatni"), 60'000 + 30'000 + 10'000);
  EXPECT_EQ(A().GetDouble("CN odhadce"), 630'000 + 100'000);
  // In a reconstruction the whole estimated difference is still to come, so both amounts are
  // equal.
  EXPECT_EQ(A().GetDouble("NR odhadce"), 730'000);
  // A hall: the construction difference, the second future line at its full price.
  Configure(11, 121, 4);
  A().SetByte("Typ bourani", 1);
  A().SetDouble("Cena bourani", 1'000);
  Calculate();
  // The future 150 000 less the current 80 000 of the SG_OSTATNI objects.
  EXPECT_EQ(A().GetDouble("Naklady ostatni"), 70'000);
  // The parts are the demolition, the first construction (150 000 less 100 000, plus the
  // demolished 30 000), the second future line and the other structures.
  EXPECT_EQ(A().GetDouble("CN odhadce"), 1'000 + (50'000 + 30'000) + 40'000 + 70'000);
  // Typed totals are copied to the costs to completion.
  A().SetBool("IsStanovitCelkoveNaklady", true);
  A().SetDouble("CN odhadce", 555);
  Calculate();
  EXPECT_EQ(A().GetDouble("NR odhadce"), 555);
}

TEST_F(CostAssessmentTest, TotalCostsFollowTheCompletionOfTheValuedBuildings) {
  Configure(11, 11, 2);
  AddValued("SG_OBJEKTY", 4'000'000, 2'000'000, 40);
  AddOtherStructure(Land(), "Ostatni stavby", "Plot", "", 0, 100'000, 0);
  A().SetByte("Typ konstrukce", 0);
  // The flag IsNakladyManual is not touched before the first run, so the test relies on a new
  // record having it set.
  A().SetDouble("CN klienta", 2'000'000);
  Calculate();
  EXPECT_TRUE(A().GetBool("IsCelkoveNaklady"));
  // The remaining 1 200 000 of 4 000 000 is 30 %, so 600 000 of the client's 2 000 000 is to come.
  // The unfinished fence does not enter this share.
  EXPECT_DOUBLE_EQ(A().GetDouble("NR klienta"), 2'000'000 * (1'200'000.0 / 4'000'000 * 100) * 0.01);
  A().SetBool("IsNakladyManual", false);
  // With IsNakladyManual cleared the client's costs to completion are no longer computed, and the
  // typed 5 stays.
  A().SetDouble("NR klienta", 5);
  Calculate();
  EXPECT_EQ(A().GetDouble("NR klienta"), 5);
}

// Without a land method the computation still runs to its end, so no flag, recommendation or
// text stays from before.
TEST_F(CostAssessmentTest, TotalCostsWithoutLandStillRecommendAndWriteTheTexts) {
  Configure(11, 11, 2);
  AddValued("SG_OBJEKTY", 4'000'000, 2'000'000, 40);
  A().SetByte("Typ konstrukce", 0);
  A().SetDouble("CN klienta", 2'000'000);
  A().SetDword("ZpusobProvedeni", 1);
  A().SetDouble("Stanovena mira", 10);
  A().SetDword("StavebniRad", 2);
  A().SetDword("StavebniPovoleniPredlozeno", 1);
  Calculate();
  EXPECT_DOUBLE_EQ(A().GetDouble("NR klienta"), 600'000);
  EXPECT_TRUE(A().GetBool("IsSvepomoc"));
  // Needs the regime 2 together with the submitted permit set to 1; GroupFlagsAndPermitProceedings
  // has the same regime with 0 and gets false.
  EXPECT_TRUE(A().GetBool("IsZahajeniRizeni"));
  EXPECT_EQ(A().GetString("StavebniRad txt"), "na stavební povolení"_cp);
  EXPECT_EQ(A().GetDouble("NR odhadce"), 1'200'000);
  // Self-help at 10 % lowers the estimate of 1 200 000 to 1 080 000, and the recommendation rounds
  // this to the next step of 50 000, 1 100 000.
  EXPECT_DOUBLE_EQ(A().GetDouble("NR mira"), 1'080'000);
  EXPECT_EQ(A().GetDword("ZpusobStanoveni"), 2u);
  EXPECT_EQ(A().GetDouble("NR doporucene"), 1'100'000);
}

// Without a valued main building there is no completion to derive: the whole total is to come.
TEST_F(CostAssessmentTest, TotalCostsWithoutAMainBuildingFollowTheOtherStructures) {
  Configure(11, 11, 2);
  A().SetByte("Typ konstrukce", 0);
  A().SetDouble("CN klienta", 2'000'000);
  Calculate();
  EXPECT_EQ(A().GetDouble("NR klienta"), 2'000'000) << "nothing valued: the whole total is still to come";
  AddOtherStructure(Land(), "Ostatni stavby", "Plot", "", 0, 100'000, 0);
  // The second run works on the same record and replaces the 2 000 000 stored by the first.
  Calculate();
  EXPECT_EQ(A().GetDouble("NR klienta"), 0) << "unfinished other structures but no main building";
}

TEST_F(CostAssessmentTest, SelfHelpAndTheWayOfRecommending) {
  Configure(11, 11, 1);
  A().SetByte("Typ konstrukce", 2);
  A().SetDouble("NR klienta", 1'000'000);
  A().SetDouble("NR odhadce", 1'000'000);
  A().SetDouble("CN odhadce", 1'000'000);
  A().SetDword("ZpusobProvedeni", 0);
  A().SetDouble("Stanovena mira", 20);
  // Keeps the way of recommending chosen below; without this flag the calculation sets the way
  // itself, as in the test without land.
  A().SetBool("IsDoporuceneManual", true);
  A().SetDword("ZpusobStanoveni", 1);
  Calculate();
  EXPECT_DOUBLE_EQ(A().GetDouble("CN mira"), 800'000);
  EXPECT_DOUBLE_EQ(A().GetDouble("NR doporucene"), 800'000);
  // For type 2 the total is the appraiser's less self-help.
  EXPECT_DOUBLE_EQ(A().GetDouble("CN doporucene"), 640'000);
  // Way 2 has no self-help, so the calculation also clears the rate of 20 left from the first
  // part.
  A().SetDword("ZpusobProvedeni", 2);
  A().SetDword("ZpusobStanoveni", 0);
  Calculate();
  EXPECT_EQ(A().GetDouble("Stanovena mira"), 0);
  EXPECT_FALSE(A().GetBool("IsSvepomoc"));
  EXPECT_EQ(A().GetDouble("CN doporucene"), 1'000'000);
  // With way 3 the recommended amount belongs to the user, and the 9 must survive.
  A().SetDword("ZpusobStanoveni", 3);
  A().SetDouble("CN doporucene", 9);
  Calculate();
  EXPECT_EQ(A().GetDouble("CN doporucene"), 9);
}

TEST_F(CostAssessmentTest, GroupFlagsAndPermitProceedings) {
  struct Case {
    std::uint16_t methodology;
    std::uint16_t type;
    std::uint32_t state;
    bool five;
    bool green;
  };
  // The methodologies 1041, 11 and 21 answer like groups 104, 1 and 2 in the table test. The green
  // flag needs more than the group: state 2 or type 61 switches it off.
  for (const Case& c : {Case{1041, 11, 4, true, false}, Case{11, 11, 4, true, true}, Case{11, 11, 2, true, false},
                        Case{11, 61, 4, true, false}, Case{21, 11, 4, false, false}}) {
    SCOPED_TRACE(c.methodology);
    Configure(c.methodology, c.type, c.state);
    A().SetDword("StavebniRad", 2);
    A().SetDword("StavebniPovoleniPredlozeno", 0);
    Calculate();
    EXPECT_EQ(A().GetBool("IsPosouzeniText5Vet"), c.five);
    EXPECT_EQ(A().GetBool("IsHypotekaProBudoucnost"), c.green);
    EXPECT_FALSE(A().GetBool("IsZahajeniRizeni"));
  }
  // No item of the table has the code 77, so there is no text to write and the user's own wording
  // stays.
  A().SetDword("StavebniRad", 77);
  A().SetString("StavebniRad txt", "vlastní"_cp);
  Calculate();
  EXPECT_EQ(A().GetString("StavebniRad txt"), "vlastní"_cp);
}

TEST_F(CostAssessmentTest, FirstPreparationOfANewBuildingSetsTheSelfHelpRateFromTheMinimalCosts) {
  Configure(11, 11, 2);
  TKXDataObject& main = AddValued("SG_OBJEKTY", 2'500'000, 1'000'000, 0);
  main.SetDouble("Rozpocet", 1'200'000);
  // The rate is the part of the estimated 1 000 000 not covered by the minimal costs: 850 000 is
  // 85 %, which leaves 15 %. The budget of 1 200 000 does not enter it.
  main.SetDouble("MinimalniNaklady", 850'000);
  main.SetDword("StavebniRad", 1);
  main.SetString("StavebniRad txt", "ohlášení"_cp);
  main.GetRichText("Zduvodneni")->GetRtfText()->SetRtf("{\\rtf1 rozpocet}");
  Prepare();
  EXPECT_TRUE(A().GetBool("IsInitialized"));
  EXPECT_EQ(A().GetByte("Typ konstrukce"), 0);
  EXPECT_EQ(A().GetDouble("CN klienta"), 1'200'000);
  EXPECT_EQ(A().GetDouble("CN odhadce"), 1'200'000);
  // The budget is stored as a typed total, so that a later calculation does not replace it.
  EXPECT_TRUE(A().GetBool("IsStanovitCelkoveNaklady"));
  EXPECT_EQ(A().GetDouble("NR odhadce"), 1'000'000);
  EXPECT_EQ(A().GetDouble("Stanovena mira"), 15.00);
  EXPECT_EQ(A().GetDword("StavebniRad"), 1u);
  EXPECT_EQ(A().GetRichText("Zduvodneni")->GetRtfText()->GetRtf(), "{\\rtf1 rozpocet}");
  // Done once: a later preparation refreshes only the text of the regime.
  A().SetString("StavebniRad txt", "");
  // A value unlike the budget shows whether the second preparation copies the budget again.
  A().SetDouble("CN klienta", 1);
  Prepare();
  EXPECT_EQ(A().GetString("StavebniRad txt"), "s ohlášením stavebnímu úřadu"_cp);
  EXPECT_EQ(A().GetDouble("CN klienta"), 1);
}

TEST_F(CostAssessmentTest, FirstPreparationOfAReconstructionStartsFromTheBudgetOnce) {
  Configure(21, 11, 4);
  TKXDataObject& main = AddValued("SG_OBJEKTY", 2'500'000, 1'000'000, 100);
  main.SetDouble("Rozpocet", 2'500'000);
  main.SetDword("ZpusobProvedeni", 1);
  Prepare();
  // Methodology 21 behaves as group 2, whose default for a reconstruction is the simplified type
  // 5.
  EXPECT_EQ(A().GetByte("Typ konstrukce"), 5);
  EXPECT_EQ(A().GetDouble("NR klienta"), 2'500'000);
  EXPECT_EQ(A().GetDouble("CN klienta"), 2'500'000);
  EXPECT_TRUE(A().GetBool("IsSimple"));
  // No minimal costs are given here, and the rate comes out as 20.
  EXPECT_EQ(A().GetDouble("Stanovena mira"), 20);
  EXPECT_EQ(A().GetDword("ZpusobProvedeni"), 1u);
  // The whole budget is entered as one summary line. The second Prepare must not append another.
  ASSERT_EQ(A().GetList("Manualni Vybaveni")->GetCount(), 1);
  TKXDataObject& line = *static_cast<TKXDataObject*>(A().GetList("Manualni Vybaveni")->GetItem(0)->GetInternalData());
  EXPECT_EQ(line.GetString("Konstrukce"), "Rekonstrukce - celkem");
  EXPECT_EQ(line.GetDouble("Cena"), 2'500'000);
  Prepare();
  EXPECT_EQ(A().GetList("Manualni Vybaveni")->GetCount(), 1);
}

TEST_F(CostAssessmentTest, PreparationWithoutCostMethodOnlyMarksTheRecord) {
  Prepare();
  // The mark is set even when there was nothing to copy, so the next call counts as a later
  // preparation.
  EXPECT_TRUE(A().GetBool("IsInitialized"));
  EXPECT_EQ(A().GetByte("Typ konstrukce"), 255);
}

TEST_F(CostAssessmentTest, LaterPreparationOfAFinishedBuildingTakesTheBudgetIntoTheRecapitulation) {
  Configure(11, 11, 1);
  AddValued("SG_OBJEKTY", 1'000'000, 800'000, 100).SetDouble("Rozpocet", 300'000);
  // Marking the record by hand skips the first preparation, so the result comes from the steps
  // that run on later calls.
  A().SetBool("IsInitialized", true);
  Prepare();
  // The budget goes to the root record, outside the assessment.
  EXPECT_EQ(Root().GetDouble("Rekapitulace.Investice SS"), 300'000);
}

TEST_F(CostAssessmentTest, OtherStructuresCountWhenUnfinishedAndMatchByNameAndNumber) {
  TKXDataObject& land = Land();
  AddOtherStructure(land, "Ostatni stavby", "Plot", "", 0, 10, 99.98);
  AddOtherStructure(land, "Ostatni stavby", "Plot", "", 0, 100, 99.99);
  TKXDataObject& empty = AddOtherStructure(land, "Ostatni stavby", "", "", 0, 1'000, 0);
  TKXDataObject& garage = AddOtherStructure(land, "Ostatni stavby", "Garáž"_cp, "5", 0, 0, 100);
  // The sum takes structures below 99.99 %: 10 from the first fence and 1 000 from the unnamed
  // one. The fence at exactly 99.99 % counts as finished.
  EXPECT_EQ(SumUnfinishedOtherStructures(land.GetList("Ostatni stavby")), 1'010);
  EXPECT_EQ(SumUnfinishedOtherStructures(nullptr), 0);
  EXPECT_EQ(FindMatchingOtherStructure(land.GetList("Ostatni stavby"), garage), &garage);
  // A structure without a name matches nothing, not even itself in the same list, so in a
  // reconstruction it counts as new.
  EXPECT_EQ(FindMatchingOtherStructure(land.GetList("Ostatni stavby"), empty), nullptr);
  TKXDataObject& other = AddOtherStructure(land, "Ostatni stavby BS", "Garáž"_cp, "6", 0, 0, 100);
  // The name agrees but the number is 6 instead of 5; both have to match.
  EXPECT_EQ(FindMatchingOtherStructure(land.GetList("Ostatni stavby"), other), nullptr);
}

}  // namespace
