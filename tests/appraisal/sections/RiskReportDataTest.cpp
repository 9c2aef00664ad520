/*
 * Checks how the stored risk marks become the line lists of the printed report. A test sets the
 * methodology and property type through SetContext, writes marks into risks, runs
 * FillRiskReportData and compares the resulting lists with the expected lines. The fixture holds
 * one root, one risks and one report object for each test. IsRiziko is only ever raised by a fill,
 * so a test that fills again with other marks uses a new report object.
 */
#include "appraisal/sections/risks/RiskDataClasses.h"
#include "appraisal/sections/risks/RiskReportData.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/sections/RiskTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One line of a report list, as the template reads it.
struct Line {
  bool val1 = false;
  bool val2 = false;
  // Set in the expected lines of answered pairs, whether the risk is present or absent. It stays
  // false for single statements and for chosen options.
  bool isVal2 = false;
  // 1 on a line that comes from a choice among several options, such as the flood zones, and 0 on
  // the others.
  std::uint32_t extend = 0;
  std::string text;
  std::string note;

  // Comparing whole lines lets one EXPECT_EQ on a vector check the number, the order and each
  // field of the lines at once.
  bool operator==(const Line&) const = default;
};

// GoogleTest finds this overload by the type's namespace and uses it when a comparison fails.
// Without it a Line would be shown as raw bytes.
void PrintTo(const Line& line, std::ostream* out) {
  *out << "{" << line.val1 << line.val2 << line.isVal2 << " " << line.extend << " \"" << line.text << "\" \""
       << line.note << "\"}";
}

Line Present(const std::string& text, const std::string& note = "") { return {true, false, false, 0, text, note}; }
Line Absent(const std::string& text) { return {false, true, false, 0, text, ""}; }

class RiskReportDataTest : public RiskTest {
 protected:
  void Fill() { FillRiskReportData(&root, &risks, &report); }

  std::vector<Line> Lines(const char* list) {
    std::vector<Line> lines;
    TKXList* items = report.GetList(list);
    for (std::uint16_t i = 0; i < items->GetCount(); ++i) {
      // The cast to a reference throws std::bad_cast if a list item is no data object, so a wrong
      // item type ends the test instead of being read as a line.
      auto& line = dynamic_cast<TKXDataObject&>(*items->GetItem(i));
      // String2 must be empty on each line read here, which is why Line has no field for it.
      EXPECT_TRUE(line.GetString("String2").IsEmpty());
      lines.push_back({line.GetBool("Val1"), line.GetBool("Val2"), line.GetBool("IsVal2"), line.GetDword("Extend"),
                       line.GetString("String1").c_str(), line.GetString("Poznamka").c_str()});
    }
    return lines;
  }

  // Every list empty.
  void ClearMarks() {
    // The % in the path stands for the item number passed as the last argument, so one path
    // reaches items 0 to 17 of each category.
    for (const char* marks : {"Rizika pravo.%", "Rizika misto.%", "Rizika bremeno.%", "Rizika stav.%"})
      for (std::uint16_t item = 0; item < 18; ++item) risks.SetByte(marks, 0, item);
  }

  TKXDataClassObject report{&DC_RIZIKA_V};
};

TEST_F(RiskReportDataTest, AFirstGroupBankNotesTheSeverityOfTheRegistration) {
  SetContext(11, kRiskTestHouse);
  // In a pair 2 means that the risk is present and 1 that it is absent. Item 0 therefore gives a
  // line with Val1 and the negative wording, item 2 one with Val2 and the reassuring wording.
  risks.SetByte("Rizika pravo.#0", 2);
  risks.SetByte("Rizika pravo.#2", 1);
  risks.SetByte("Rizika pravo zavaznost.#0", 3);
  Fill();
  // Both answered pairs of a finished building list a line, present or not.
  const std::vector<Line> expected = {
      {true, false, true, 0, "Nemovitá věc není řádně zapsána v katastru nemovitostí"_cp, "závažnost rizika: vysoká"_cp},
      {false, true, true, 0, "Skutečné užívání stavby není v rozporu s její kolaudací"_cp, ""},
  };
  EXPECT_EQ(Lines("Rizika pravo seznam"), expected);
  EXPECT_TRUE(report.GetBool("IsRiziko"));

  // Together with the 3 above this covers the three severity words. 0 and 255 name no severity and
  // must leave the note empty instead of reading past the words.
  const std::pair<std::uint8_t, const char*> severities[] = {
      {1, "závažnost rizika: nízká"_cp}, {2, "závažnost rizika: střední"_cp}, {0, ""}, {255, ""}};
  for (const auto& [severity, note] : severities) {
    SCOPED_TRACE(int(severity));
    // A new report for each severity keeps the note of an earlier fill from being read as the
    // result of this one.
    TKXDataClassObject again(&DC_RIZIKA_V);
    risks.SetByte("Rizika pravo zavaznost.#0", severity);
    FillRiskReportData(&root, &risks, &again);
    EXPECT_EQ(again.GetString("Rizika pravo seznam.#0.Poznamka"), note);
  }
}

// The severity stays stored as 3 throughout. It is first left out because methodology 41 does not
// print it, then under methodology 11 because the registration is no longer a present risk.
TEST_F(RiskReportDataTest, OtherBanksAndAbsentRisksGetNoSeverity) {
  risks.SetByte("Rizika pravo zavaznost.#0", 3);
  SetContext(41, kRiskTestHouse);
  risks.SetByte("Rizika pravo.#0", 2);
  Fill();
  EXPECT_EQ(Lines("Rizika pravo seznam").front(),
            (Line{true, false, true, 0, "Nemovitá věc není řádně zapsána v katastru nemovitostí"_cp, ""}));
  SetContext(11, kRiskTestHouse);
  // 3 is no risk statement for a pair in the report.
  risks.SetByte("Rizika pravo.#0", 3);
  TKXDataClassObject second(&DC_RIZIKA_V);
  FillRiskReportData(&root, &risks, &second);
  EXPECT_EQ(second.GetString("Rizika pravo seznam.#0.String1"), "Nemovitá věc je řádně zapsána v katastru nemovitostí"_cp);
  // Val2 together with the positive wording shows that 3 is treated as absent, although it is
  // larger than the 2 that means present.
  EXPECT_TRUE(second.GetBool("Rizika pravo seznam.#0.Val2"));
  EXPECT_TRUE(second.GetString("Rizika pravo seznam.#0.Poznamka").IsEmpty());
}

TEST_F(RiskReportDataTest, TheEnglishProfileWordsTheLines) {
  SetContext(11, kRiskTestHouse);
  // The fixture's TearDown resets the profile source and frees the options, so the English wording
  // does not carry over into the next test.
  ChooseProfile("Standard ENG");
  risks.SetByte("Rizika pravo.#0", 2);
  Fill();
  EXPECT_EQ(Lines("Rizika pravo seznam").front().text,
            "The real estate is not properly registered in the real estate register");
}

TEST_F(RiskReportDataTest, FloodZonesListEachChosenOptionWithTheUsualPriceNote) {
  SetContext(31, kRiskTestHouse);
  // The byte is a set of option bits: 12 is 4 + 8, which chooses zones II and III. Each set bit
  // gives a line of its own.
  risks.SetByte("Rizika misto.#0", 12);
  // One value serves all the chosen zones: 3 adds the note that the price does not reflect the
  // risk, 2 the note that it does.
  risks.SetDword("RizikoPovodniZH", 3);
  Fill();
  const std::vector<Line> expected = {
      {true, false, false, 1, "Nemovitá věc situována v záplavové zóně II"_cp, "není zohledněno v TH/OC"_cp},
      {true, false, false, 1, "Nemovitá věc situována v záplavové zóně III"_cp, "není zohledněno v TH/OC"_cp},
  };
  EXPECT_EQ(Lines("Rizika misto seznam"), expected);
  EXPECT_TRUE(report.GetBool("IsRiziko"));
}

TEST_F(RiskReportDataTest, AZoneThatIsNoRiskIsListedButCountsForNothing) {
  SetContext(31, kRiskTestHouse);
  ClearMarks();
  // Bit 1 alone is zone I. Its line carries neither Val1 nor Val2, yet it still has Extend 1 and
  // the price note.
  risks.SetByte("Rizika misto.#0", 2);
  risks.SetDword("RizikoPovodniZH", 2);
  Fill();
  EXPECT_EQ(Lines("Rizika misto seznam"),
            std::vector<Line>({{false, false, false, 1, "Nemovitá věc situována v záplavové zóně I"_cp,
                                "je zohledněno v TH/OC"_cp}}));
  EXPECT_FALSE(report.GetBool("IsRiziko"));
  // The first option alone is no choice among several.
  risks.SetByte("Rizika misto.#0", 1);
  // With only the first option chosen the note must stay empty, whatever is stored here.
  risks.SetDword("RizikoPovodniZH", 7);
  TKXDataClassObject second(&DC_RIZIKA_V);
  FillRiskReportData(&root, &risks, &second);
  EXPECT_EQ(second.GetDword("Rizika misto seznam.#0.Extend"), 0u);
  EXPECT_TRUE(second.GetString("Rizika misto seznam.#0.Poznamka").IsEmpty());
}

TEST_F(RiskReportDataTest, PollutionIsListedPresentOrAbsentOtherStatementsOnlyPresent) {
  SetContext(21, kRiskTestHouse);
  ClearMarks();
  // For pollution 2 lists the risk with the note that the price reflects it, 3 with the note that
  // it does not, and 1 lists it as absent.
  risks.SetByte("Rizika misto.#13", 2);
  risks.SetByte("Rizika misto.#11", 3);
  risks.SetByte("Rizika misto.#10", 1);
  risks.SetByte("Rizika misto.#4", 3);
  // An absent encumbrance is not listed, unlike absent pollution, so this list has to stay empty.
  risks.SetByte("Rizika bremeno.#1", 1);
  Fill();
  // The water's pollution, never answered, states nothing.
  const std::vector<Line> expected = {
      Present("Riziko hluku", "je zohledněno v TH/OC"_cp),
      Present("Riziko znečištění vzduchu"_cp, "není zohledněno v TH/OC"_cp),
      Absent("Riziko znečištění půdy"_cp),
      Present("Obtížný přístup k nemovité věci v odlehlých lokalitách"_cp),
  };
  EXPECT_EQ(Lines("Rizika misto seznam"), expected);
  EXPECT_TRUE(Lines("Rizika bremeno seznam").empty());
  EXPECT_TRUE(report.GetBool("IsRiziko"));
}

TEST_F(RiskReportDataTest, ListsFollowTheTableAcrossCategories) {
  SetContext(11, kRiskTestFlat);
  ClearMarks();
  risks.SetByte("Rizika bremeno.#6", 2);
  risks.SetByte("Rizika bremeno.#5", 3);
  // All eight bits are set but only four lines are expected from them: bits without an option
  // behind them are ignored.
  risks.SetByte("Rizika bremeno.#0", 0xFF);
  // 17 is 1 + 16, so the first and the fifth option are chosen. The first says that nothing is
  // leased and so its line has Val1 false.
  risks.SetByte("Rizika stav.#0", 17);
  Fill();
  // Table order, not item order: item 6 comes last.
  const std::vector<Line> encumbrances = {
      {false, false, false, 1, "Bez reálných břemen a služebností"_cp, ""},
      {true, false, false, 1, "Reálná břemena a služebnosti neovlivňující hodnotu nemovité věci (např. přípojky inženýrských sítí)"_cp, ""},
      {true, false, false, 1, "Reálná břemena a služebnosti ovlivňující hodnotu nemovité věci"_cp, ""},
      {true, false, false, 1, "Reálné břemeno doživotního užívání/požívání"_cp, ""},
      Present("Riziko spojené s napojením na inženýrské sítě a energetické zdroje"_cp),
      Present("Ostatní právní omezení"_cp),
  };
  EXPECT_EQ(Lines("Rizika bremeno seznam"), encumbrances);
  const std::vector<Line> leases = {
      {false, false, false, 1, "Nemovitá věc není pronajímána"_cp, ""},
      {true, false, false, 1, "Nájemní smlouvy k bytům uzavřené na doby neurčitou (chráněné nájemné)"_cp, ""},
  };
  EXPECT_EQ(Lines("Rizika stav seznam"), leases);
  // A flat's pairs (registration, the thing has arisen, use against the approval) state nothing
  // until answered.
  EXPECT_TRUE(Lines("Rizika pravo seznam").empty());
  // All 18 items are answered, yet only three lines come out, because a flat is asked about three
  // pairs and the other items are not part of its list.
  for (std::uint16_t item = 0; item < 18; ++item) risks.SetByte("Rizika pravo.%", 1, item);
  TKXDataClassObject answered(&DC_RIZIKA_V);
  FillRiskReportData(&root, &risks, &answered);
  EXPECT_EQ(answered.GetList("Rizika pravo seznam")->GetCount(), 3u);
}

TEST_F(RiskReportDataTest, NoContextNoLinesAndIsRizikoIsNeverCleared) {
  // Raised before the fill to show that a fill which finds nothing leaves the flag as it was.
  report.SetBool("IsRiziko", true);
  // No list is worded for this methodology, so even the present risk written below gives no line.
  SetContext(1071, kRiskTestHouse);
  risks.SetByte("Rizika pravo.#0", 2);
  Fill();
  for (const char* list : {"Rizika pravo seznam", "Rizika misto seznam", "Rizika bremeno seznam", "Rizika stav seznam"})
    EXPECT_TRUE(Lines(list).empty()) << list;
  EXPECT_TRUE(report.GetBool("IsRiziko"));
  // Each argument is null in turn. The call must return without touching the report, so the lists
  // stay empty.
  FillRiskReportData(nullptr, &risks, &report);
  FillRiskReportData(&root, nullptr, &report);
  FillRiskReportData(&root, &risks, nullptr);
  EXPECT_TRUE(Lines("Rizika pravo seznam").empty());
}

TEST_F(RiskReportDataTest, AnyStoredByteStaysInsideTheLists) {
  SetContext(11, kRiskTestFlat);
  // 0xFF is an out-of-range answer for a single statement and a full set of bits for an option
  // list, so one value tries both readings.
  for (const char* marks : {"Rizika pravo.%", "Rizika misto.%", "Rizika bremeno.%", "Rizika stav.%"})
    for (std::uint16_t item = 0; item < 18; ++item) risks.SetByte(marks, 0xFF, item);
  risks.SetByte("Rizika pravo zavaznost.#0", 200);
  risks.SetDword("RizikoPovodniZH", 0xFFFFFFFF);
  Fill();
  // Every option chosen, no statement present: the flood zones and the absent pollution items.
  EXPECT_EQ(Lines("Rizika misto seznam").size(), 7u);
  // Five lines from eight set bits: the lease options end before the byte does.
  EXPECT_EQ(Lines("Rizika stav seznam").size(), 5u);
  EXPECT_TRUE(report.GetBool("IsRiziko"));
}

}  // namespace
