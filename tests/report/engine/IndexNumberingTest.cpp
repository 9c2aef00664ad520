#include "report/engine/reporter/KXReporter.h"

#include "ReportRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct IndexCase {
  const char* mask;
  const char* names;
  const char* expected;
};

// A report whose items number the levels: "Prvni" 2 (byte), "Druhy" 2 (word), "Treti" 3
// (double word), "Znamenko" -1 (signed byte), "Velke" 2^40 (unsigned 64-bit), "Polozky" a list
// of four, "Cena" a double (no number).
class IndexNumbering : public testing::Test, protected ReportRecords {
 protected:
  void SetUp() override {
    levels.SetByte("Prvni", 2);
    levels.SetWord("Druhy", 2);
    levels.SetDword("Treti", 3);
    report->SetInt8("Znamenko", -1);
    report->SetQword("Velke", 1ull << 40);
    report->SetDouble("Cena", 5);
    AddItems(*report, {"a", "b", "c", "d"});
    reporter.InsertDataObj(report.get());
    reporter.InsertDataObj(&levels);
  }

  std::string Numbering(const char* mask, const char* names) {
    reporter.SetIndexMask(mask);
    TKXString result("<");
    reporter.GetIndexResult(result, names);
    return result.c_str();
  }

  DataItem levelRows[4] = {};
  TKXDataClass levelClass{"DC_T_REPORT_LEVELS", 1, MakeRows(), 0, nullptr, nullptr, true};
  TKXDataClassObject levels{&levelClass};
  std::unique_ptr<TKXDataClassObject> report = Record("Zprava");
  TKXReporter reporter;

 private:
  DataItem* MakeRows() {
    levelRows[0] = Row("Prvni", dtByte);
    levelRows[1] = Row("Druhy", dtWord);
    levelRows[2] = Row("Treti", dtDword);
    return levelRows;
  }
};

class IndexMasks : public IndexNumbering, public testing::WithParamInterface<IndexCase> {};

TEST_P(IndexMasks, AppendsEachLevelInTheFormOfItsMaskGroup) {
  const IndexCase& c = GetParam();
  EXPECT_EQ(Numbering(c.mask, c.names), std::string("<") + c.expected) << c.mask << " / " << c.names;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, IndexMasks,
    testing::Values(
        // The application's mask: the first level is left out unless it stands alone.
        IndexCase{"An .a .)1 ))", "Prvni", "B."}, IndexCase{"An .a .)1 ))", "Prvni,Druhy", "b)"},
        IndexCase{"An .a .)1 ))", "Prvni,Druhy,Treti", "b.3)"},
        // Every form, with the separators after an inner and after the last level.
        IndexCase{"1-.:a/,;A+_!", "Treti,Treti,Treti", "3.c,C!"}, IndexCase{"x-.:1 ))", "Treti,Prvni", ".2)"},
        // Signed values are sign-extended, lists count their elements, 64-bit values pass whole.
        IndexCase{"1 ,.1 ,.1 ,.", "Znamenko,Polozky,Velke", "18446744073709551615,4,1099511627776."},
        // Names that give no number: unknown, a double, the bool constants.
        IndexCase{"1 ,.1 ,.1 ,.", "Neni,Cena,true", "0,0,0."},
        // Empty names between commas are no level; no names at all give nothing.
        IndexCase{"1 -.a -)", ",Treti,,Prvni,", "3-b)"}, IndexCase{"1 -.", "", ""},
        // A mask shorter than the levels gives nothing for the levels it lacks.
        IndexCase{"1 -", "Treti", "3"}, IndexCase{"", "Treti,Prvni", ""}, IndexCase{"1 -.", "Treti,Prvni,Druhy", "3-"}));

TEST_F(IndexNumbering, NullNamesAppendNothingAndLongListsAreNotCut) {
  EXPECT_EQ(Numbering("1 ,.", nullptr), "<");
  std::string names;
  std::string mask;
  std::string expected;
  for (int i = 0; i < 100; ++i) {
    names += (i ? "," : "") + std::string("Treti");
    mask += "1 ,.";
    expected += i < 99 ? "3," : "3.";
  }
  EXPECT_EQ(Numbering(mask.c_str(), names.c_str()), "<" + expected);
}

}  // namespace
