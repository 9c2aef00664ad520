/*
 * Checks how stored marks become risk records for the supervision XML and a one-line summary. A
 * test sets a context, writes marks into the risks record, then reads the results back through
 * Collected and Summary. The two outputs differ on purpose: for texts the XML takes mark 2 alone
 * and the summary 2 and 3, while for answer lists the summary drops those that are no risk.
 */
#include "appraisal/sections/risks/RiskCategories.h"
#include "appraisal/sections/risks/RiskDataClasses.h"
#include "appraisal/sections/risks/RiskDefinitions.h"
#include "appraisal/sections/risks/RiskItems.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/sections/RiskTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Records = std::vector<std::pair<int, std::string>>;

class RiskItemsTest : public RiskTest {
 protected:
  // Zeroes 18 marks in each array, the count of the largest category, so a test starts with no
  // risk and sets just the marks it needs.
  RiskItemsTest() {
    for (const char* marks : {"Rizika pravo.%", "Rizika misto.%", "Rizika bremeno.%", "Rizika stav.%"})
      for (std::uint16_t item = 0; item < 18; ++item) risks.SetByte(marks, 0, item);
  }

  Records Collected() {
    TKXList list;
    CollectRiskItems(&root, &risks, &list);
    Records records;
    for (std::uint16_t i = 0; i < list.GetCount(); ++i) {
      // The cast to a reference throws on an item of another type, so a wrong record fails the
      // test instead of being read as null.
      auto& record = dynamic_cast<TKXDataClassObject&>(*list.GetItem(i));
      EXPECT_EQ(record.GetDataClass(), &DC_RIZIKO_XML);
      records.emplace_back(record.GetWord("RizikoId"), record.GetString("Riziko").c_str());
    }
    return records;
  }

  std::string Summary() { return RiskSummaryText(&root, &risks).c_str(); }
};

// In the expected records item 0 has the id 16 times its category, and other items have one more:
// category 2 gives 2 * 16 + 1 = 33 for item 5.
TEST_F(RiskItemsTest, AnEncumbranceGoesToTheXmlWithItsCategorysId) {
  SetContext(11, kRiskTestHouse);
  EXPECT_TRUE(Collected().empty());
  risks.SetByte("Rizika bremeno.#5", 2);
  EXPECT_EQ(Collected(), (Records{{33, "Riziko spojené s napojením na inženýrské sítě a energetické zdroje"_cp}}));
  // Only 2 is present for the XML; the summary also takes 3.
  risks.SetByte("Rizika bremeno.#5", 3);
  EXPECT_TRUE(Collected().empty());
  EXPECT_EQ(Summary(), "Riziko spojené s napojením na inženýrské sítě a energetické zdroje"_cp);
}

TEST_F(RiskItemsTest, ChosenFloodZonesAreJoinedInOneRecord) {
  SetContext(31, kRiskTestHouse);
  // For an answer list the mark is a sum of bits, not a state: 12 = 4 + 8 chooses zones II and
  // III. Answers of one item are joined by ";", separate items in the summary by "; ".
  risks.SetByte("Rizika misto.#0", 12);
  const std::string zones = "Nemovitá věc situována v záplavové zóně II;Nemovitá věc situována v záplavové zóně III"_cp;
  EXPECT_EQ(Collected(), (Records{{16, zones}}));
  EXPECT_EQ(Summary(), zones);
  // Zone I is no risk: the XML names it, the summary leaves it out.
  risks.SetByte("Rizika misto.#0", 2);
  EXPECT_EQ(Collected(), (Records{{16, "Nemovitá věc situována v záplavové zóně I"_cp}}));
  EXPECT_EQ(Summary(), "");
}

TEST_F(RiskItemsTest, PairsAndStatementsInCategoryAndItemOrder) {
  SetContext(11, kRiskTestHouse);
  risks.SetByte("Rizika pravo.#0", 3);
  risks.SetByte("Rizika pravo.#12", 2);
  // Item 6 is written before item 2, yet both outputs give item 2 first, so the order does not
  // come from the writing.
  risks.SetByte("Rizika bremeno.#6", 2);
  risks.SetByte("Rizika bremeno.#2", 2);
  risks.SetByte("Rizika stav.#17", 2);
  risks.SetByte("Rizika stav.#0", 4);
  // A pair marked 3 is no risk for the XML.
  const Records expected = {
      {1, "Spornost zápisu / Duplicitní vlastnictví"_cp},
      {33, "Zástavní právo / podzástavní právo (včetně budoucího)"_cp},
      {33, "Ostatní právní omezení"_cp},
      {48, "Nájemní smlouvy uzavřené na dobu neurčitou za tržních podmínek"_cp},
      {49, "Zákaz zcizení nebo zatížení"_cp},
  };
  EXPECT_EQ(Collected(), expected);
  EXPECT_EQ(Summary(),
            "Nemovitá věc není řádně zapsána v katastru nemovitostí; Spornost zápisu / Duplicitní vlastnictví; "
            "Zástavní právo / podzástavní právo (včetně budoucího); Ostatní právní omezení; "
            "Nájemní smlouvy uzavřené na dobu neurčitou za tržních podmínek; Zákaz zcizení nebo zatížení"_cp);
}

TEST_F(RiskItemsTest, TheEnglishProfileWordsTheItems) {
  SetContext(11, kRiskTestHouse);
  ChooseProfile("StandardENG");
  risks.SetByte("Rizika pravo.#0", 2);
  EXPECT_EQ(Collected(), (Records{{0, "The real estate is not properly registered in the real estate register"}}));
}

TEST_F(RiskItemsTest, NoContextOrRecordGivesNothing) {
  SetContext(1081, kRiskTestHouse);
  risks.SetByte("Rizika pravo.#0", 2);
  risks.SetByte("Rizika misto.#0", 31);
  EXPECT_TRUE(Collected().empty());
  EXPECT_EQ(Summary(), "");
  // Context 11 gives records in the tests above, so the empty results that follow come from the
  // null arguments.
  SetContext(11, kRiskTestHouse);
  TKXList list;
  CollectRiskItems(nullptr, &risks, &list);
  CollectRiskItems(&root, nullptr, &list);
  CollectRiskItems(&root, &risks, nullptr);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_TRUE(RiskSummaryText(nullptr, &risks).IsEmpty());
  EXPECT_TRUE(RiskSummaryText(&root, nullptr).IsEmpty());
}

TEST_F(RiskItemsTest, AnyStoredByteGivesOnlyTheTablesTexts) {
  SetContext(11, kRiskTestFlat);
  // As a text mark 0xFF is neither 2 nor 3, so pairs and statements give no record. As an answer
  // mark it has every option's bit set, and the surplus bits match nothing.
  for (const char* marks : {"Rizika pravo.%", "Rizika misto.%", "Rizika bremeno.%", "Rizika stav.%"})
    for (std::uint16_t item = 0; item < 18; ++item) risks.SetByte(marks, 0xFF, item);
  const Records records = Collected();
  // One record per option item, each with every option: flood, easements, leases of a unit.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].first, 16);
  EXPECT_EQ(records[1].first, 32);
  EXPECT_EQ(records[2].first, 48);
  // Row 47 has five answers for a flat, so four separators join them.
  EXPECT_EQ(std::count(records[2].second.begin(), records[2].second.end(), ';'), 4);
}

TEST(RiskItemText, OnlyAStatementOfThePresentRiskGivesText) {
  struct Case {
    const char* risk;
    const char* noRisk;
    std::uint8_t mark;
    std::string xml;
    std::string summary;
  };
  const Case cases[] = {
      {"ano", "ne", 2, "ano", "ano"},
      {"ano", "ne", 3, "", "ano"},
      {"ano", "ne", 1, "", ""},
      {"ano", nullptr, 2, "ano", "ano"},
      {"ano", "", 3, "", "ano"},
      // Worded only by the absence of the risk: there is no risk statement to give.
      {"", "ne", 2, "", ""},
      {"", "ne", 3, "", ""},
      {nullptr, "ne", 2, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.risk ? c.risk : "null") + "/" + (c.noRisk ? c.noRisk : "null") + "/" +
                 std::to_string(c.mark));
    const RiskDefinition definition{1, 0, 0, 1, 1, c.risk, c.noRisk, nullptr};
    EXPECT_EQ(std::string(RiskItemText(definition, c.mark, rioSupervisionXml).c_str()), c.xml);
    EXPECT_EQ(std::string(RiskItemText(definition, c.mark, rioSummary).c_str()), c.summary);
  }
  const RiskOption options[] = {{1, "a", 0}, {2, "b", 1}, {4, "c", 1}, {0, nullptr, 0}};
  const RiskDefinition choice{1, 0, 0, 1, 1, nullptr, nullptr, options};
  EXPECT_STREQ(RiskItemText(choice, 0xFF, rioSupervisionXml).c_str(), "a;b;c");
  EXPECT_STREQ(RiskItemText(choice, 0xFF, rioSummary).c_str(), "b;c");
  EXPECT_STREQ(RiskItemText(choice, 0, rioSupervisionXml).c_str(), "");
}

// The category has 18 items, so 17 is the last valid position. Positions 18 and 255 must read as
// 0, the same as an unset mark.
TEST_F(RiskItemsTest, MarksAreReadOnlyInsideTheirArrays) {
  risks.SetByte("Rizika stav.#17", 2);
  const RiskCategory& state = RiskCategories()[rcState];
  EXPECT_EQ(StoredRiskMark(risks, state, 17), 2);
  EXPECT_EQ(StoredRiskMark(risks, state, 18), 0);
  EXPECT_EQ(StoredRiskMark(risks, state, 255), 0);
}

}  // namespace
