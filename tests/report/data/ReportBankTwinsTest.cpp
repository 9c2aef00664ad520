#include "report/data/FindingsReportData.h"
#include "report/data/SectionReportData.h"

#include "core/data/KXDataClassObject.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "services/banks/cmss/CmssBank.h"
#include "services/banks/csob/CsobBank.h"
#include "services/banks/hs/HsBank.h"
#include "services/banks/rb/RbBank.h"
#include "tests/report/data/ReportDataAppraisal.h"
#include "tests/support/BankTwins.h"
#include "tests/support/RecordItemsText.h"
#include "tests/support/ScopedBankRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using reportdatatest::ReportAppraisalTest;
using reportdatatest::ReportRecord;

// A code of a group no bank answers for.
constexpr std::uint32_t kCodeOfNoBank = 941;

struct ReportTwinCase;

// Every bank's twin is registered beside the bank: ČSOB's and its building society's twins share
// a group as the banks do, the society's after ČSOB's.
class ReportBankTwinsTest : public ReportAppraisalTest, public testing::WithParamInterface<ReportTwinCase> {
 public:
  using ReportAppraisalTest::Findings;
  using ReportAppraisalTest::root;

 protected:
  // The twin of the bank that answers for the code, or null.
  const TBankTwin* TwinOf(std::uint32_t code) const {
    const TBankDescription* bank = BankOfMethodology(code);
    for (const TBankTwin* twin : {&hs_, &csob_, &cmss_, &rb_})
      if (bank && std::string_view(twin->Description().id) == bank->id) return twin;
    return nullptr;
  }

  TBankTwin hs_{HsBank().description, 95};
  TBankTwin csob_{CsobBank().description, 96};
  TBankTwin cmss_{CmssBank().description, 96};
  TBankTwin rb_{RbBank().description, 97};
};

// A case the bank's report differs in from that of a methodology no bank answers for.
struct ReportTwinCase {
  const char* what;
  std::uint16_t code;
  std::string (*report)(ReportBankTwinsTest&);
};

void PrintTo(const ReportTwinCase& c, std::ostream* out) { *out << c.what << " " << c.code; }

std::string RiskHeadings(ReportBankTwinsTest& t) {
  TKXDataClassObject report = ReportRecord("DC_RIZIKA_V");
  FillRiskReport(t.root, report);
  return RecordItemsText(&report, {"Rizika misto nadpis", "Rizika misto nadpis popis"});
}

std::string DocumentKind(ReportBankTwinsTest& t) {
  static const BookCodeItem general[] = {{1, "KS", "Kupní smlouva"_cp, {}}, {0, nullptr, nullptr, {}}};
  t.root.GetDataObject("Rekapitulace")->SetBookCode("Druh dokladu", "KSKN");
  TKXDataClassObject report = ReportRecord("DC_REKAPITULACE_DEF_V");
  FillRecapitulationReport(t.root, general, report);
  return RecordItemsText(&report, {"Druh dokladu txt"});
}

std::string FindingsPanels(ReportBankTwinsTest& t) {
  t.Findings().SetDword("Rekonstrukce", 0x2 | 0x4 | 0x10);
  t.Findings().SetDword("Zaskleni", 1);
  t.Findings().SetDword("Kriterium taxonomie", 2);
  TKXDataClassObject report = ReportRecord("DC_NALEZ_V");
  FillFindingsReport(t.root, report);
  return RecordItemsText(&report, {"IsDilci", "IsRS", "IsRF", "IsRO", "Zaskleni txt", "IsRB", "Kriterium taxonomie txt",
                                   "IsNeniRok"});
}

const ReportTwinCase kReportTwinCases[] = {
    {"RiskHeadings", 11, RiskHeadings},   {"RiskHeadings", 21, RiskHeadings},   {"RiskHeadings", 25, RiskHeadings},
    {"DocumentKind", 11, DocumentKind},   {"Findings", 21, FindingsPanels},     {"Findings", 25, FindingsPanels},
    {"Findings", 31, FindingsPanels},
};

// The case reported under the bank's code, under its twin's and under the code of no bank: the
// bank's report differs from no bank's, and the twin's is the bank's.
TEST_P(ReportBankTwinsTest, ATwinOfTheBankGetsTheBanksReport) {
  ScopedBankRegistry registry{&HsBank().description, &CsobBank().description, &CmssBank().description,
                              &RbBank().description,  &hs_.Description(),     &csob_.Description(),
                              &cmss_.Description(),   &rb_.Description()};
  const ReportTwinCase& c = GetParam();
  const TBankTwin* twin = TwinOf(c.code);
  ASSERT_NE(twin, nullptr);
  const auto under = [&](std::uint32_t code) {
    SetCodes(code, 11, 1);
    return c.report(*this);
  };
  const std::string bank = under(c.code);
  EXPECT_NE(bank, under(kCodeOfNoBank)) << "the bank's report does not differ here";
  EXPECT_EQ(under(twin->CodeOf(c.code)), bank);
}

INSTANTIATE_TEST_SUITE_P(Banks, ReportBankTwinsTest, testing::ValuesIn(kReportTwinCases),
                         [](const testing::TestParamInfo<ReportTwinCase>& info) {
                           return std::string(info.param.what) + std::to_string(info.param.code);
                         });

}  // namespace
