#include "report/data/RiskConclusions.h"

#include "core/data/KXDataClassObject.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/data/SectionReportData.h"
#include "tests/report/data/ReportDataAppraisal.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using reportdatatest::ReportAppraisalTest;
using reportdatatest::ReportRecord;

using RiskConclusionsTest = ReportAppraisalTest;

// A risks page never filled in says each category was not assessed, never that its risks were
// not found; an answered category without a present risk says none was found, and one with a
// present risk leaves it to the risk's own line.
TEST_F(RiskConclusionsTest, EachCategorySaysWhatItsAnswersGive) {
  SetCodes(31, 11, 1);
  TKXDataClassObject fresh = ReportRecord("DC_RIZIKA_V");
  FillRiskReport(root, fresh);
  EXPECT_EQ(fresh.GetString("Rizika pravo result"), "Rizika spojená s právním stavem nebyla posouzena."_cp);
  EXPECT_EQ(fresh.GetString("Rizika misto result"), "Rizika spojená s umístěním nebyla posouzena."_cp);
  EXPECT_EQ(fresh.GetString("Rizika bremeno result"), "Věcná břemena a obdobná zatížení nebyla posouzena."_cp);
  EXPECT_EQ(fresh.GetString("Rizika stav result"), "Ostatní rizika nebyla posouzena."_cp);
  // Neither an unanswered pair nor the flood zone a new appraisal starts with is a finding.
  for (const char* list : {"Rizika pravo seznam", "Rizika misto seznam"})
    EXPECT_EQ(fresh.GetList(list)->GetCount(), 0u) << list;

  const struct {
    std::uint8_t answer;
    const char* conclusion;
    bool presentRiskLine;
  } cases[] = {
      {1, "Rizika spojená s právním stavem nebyla zjištěna."_cp, false},
      {2, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    root.SetByte("Rizika.Rizika pravo.#0", c.answer);
    TKXDataClassObject report = ReportRecord("DC_RIZIKA_V");
    FillRiskReport(root, report);
    EXPECT_EQ(report.GetString("Rizika pravo result"), c.conclusion);
    EXPECT_EQ(report.GetBool("Rizika pravo seznam.#0.Val1"), c.presentRiskLine);
    EXPECT_EQ(report.GetString("Rizika bremeno result"), "Věcná břemena a obdobná zatížení nebyla posouzena."_cp);
  }
}

}  // namespace
