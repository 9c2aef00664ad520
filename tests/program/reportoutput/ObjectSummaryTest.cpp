#include "program/reportoutput/ObjectSummary.h"
#include "program/reportoutput/ReportGeneration.h"
#include "program/reportoutput/StatusSummary.h"
#include "program/reportoutput/TemplateSet.h"

#include "MessageSink.h"
#include "TempDir.h"
#include "appraisal/document/options/OptionGroups.h"
#include "report/engine/reporter/KXReporter.h"
#include "tests/appraisal/review/ValuationMethodsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ApplyNoNumberSymbols(TKXReporter&) {}

class ObjectSummaryTest : public valuationmethodstest::ValuationMethodsTest {
 protected:
  ~ObjectSummaryTest() override { FreeOptions(); }

  // A summary that still holds an appraisal's figures and an attached editor's member.
  static TStatusSummary AppraisalSummary() {
    TStatusSummary summary;
    summary.Request(48);
    summary.VH[0] = 1;
    return summary;
  }

  // 968 m³ at 6 500 Kč/m³ with 47 % wear: what the cost method reports.
  static void ExpectTheHousesFigures(const TStatusSummary& summary) {
    EXPECT_EQ(summary.requested, (1u << 2) | (1u << 4) | (1u << 5) | (1u << 14) | (1u << 23));
    EXPECT_EQ(summary.JC, 6500);
    EXPECT_EQ(summary.JM, 968);
    EXPECT_EQ(summary.OL, 47);
    EXPECT_EQ(summary.CC, 3334760);
    EXPECT_TRUE(std::isnan(summary.VH[0])) << "the appraisal's figures are not the object's";
  }
};

TEST_F(ObjectSummaryTest, TheBarShowsWhatTheObjectsMethodReports) {
  TKXObject* house = AddHouse(0, "968", 6500, 47);
  TStatusSummary summary = AppraisalSummary();
  SummariseObjectMethod(summary, *house->GetMethod(0));
  ExpectTheHousesFigures(summary);
}

// The object report computes the method into the summary it is given, as the object's window
// does, and into a result record of its own for the template.
TEST_F(ObjectSummaryTest, TheObjectReportComputesTheObjectIntoTheSummary) {
  TKXObject* house = AddHouse(0, "968", 6500, 47);
  TKXMethod& method = *house->GetMethod(0);
  ASSERT_NE(method.GetVariant(), nullptr);
  TempDir dir;
  MessageSink messages;
  WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"),
                   {{method.GetVariant()->groupCaption, R"({\rtf1\ansi\pard\plain Objekt\par{\v endtemplate}\par})"}});
  TKXReporter engine;
  engine.Profiles().ProfileFileName = dir.File("sysprof.dat").c_str();
  engine.Profiles().VariantFileName = dir.File("sysvar.rtf").c_str();
  engine.InitProfiles(true, false);
  TReportGenerator generator(engine, ApplyNoNumberSymbols);

  TStatusSummary summary = AppraisalSummary();
  const TReportText report = generator.ObjectReport(method, summary);
  ASSERT_NE(report.Text, nullptr);
  ExpectTheHousesFigures(summary);
  EXPECT_TRUE(method.GetResultData().IsEmpty()) << "the report computes into a record of its own";
}

}  // namespace
