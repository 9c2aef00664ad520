/*
 * Checks the rules behind the list of protocols without opening a window: the caption of the value
 * column, the cell texts of a row, the refusals of an insertion and the price carried over when a
 * protocol is opened. The functions under test are called directly on the fixture's records,
 * `root` for the appraisal and `protocol` for one protocol. A test first writes fields by their
 * path, then compares the returned text, codes or stored price. Where several cases share one
 * record, the fields and rows of the previous case are overwritten or cleared first.
 */
#include "services/protocols/forms/ProtocolListRows.h"

#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/protocols/ProtocolAppraisalFixture.h"

#include <string>
#include <vector>

namespace protocollistrowstest {
namespace {

using protocoltest::ProtocolAppraisalFixture;

// Turns the text into std::string so that a comparison goes by content and a failure prints it.
std::string Text(const AnsiString& text) { return text.c_str(); }

TEST(ProtocolListRowsTest, ValueColumnFollowsTheMethodology) {
  const struct {
    std::uint16_t methodology;
    AnsiString caption;
  } cases[] = {{9999, "obvyklá cena"_cp}, {1, "NHZP"}, {10, "NHZP"}, {15, "NHZP"}, {19, "NHZP"}, {25, "obvyklá cena"_cp}};
  for (const auto& row : cases)
    EXPECT_EQ(Text(ProtocolValueColumnCaption(row.methodology)), Text(row.caption)) << row.methodology;
}

class ProtocolListRulesTest : public ProtocolAppraisalFixture {
 protected:
  // Appends the manual rows to those already there, so a caller that runs several cases has to
  // clear the list first.
  void CostsBy(std::uint8_t way, int manualRows, double clientCosts) {
    root.SetByte("Posouzeni nakladu.Typ konstrukce", way);
    for (int i = 0; i < manualRows; ++i) AddLine(*root.GetDataObject("Posouzeni nakladu"), "Manualni Vybaveni");
    root.SetDouble("Posouzeni nakladu.NR klienta", clientCosts);
  }
};

TEST_F(ProtocolListRulesTest, RowShowsCompletionAndPriceInTheNumberFormat) {
  protocol.SetString("Cislo protokolu", "P-7");
  protocol.SetString("Datum vyhotoveni P", "3.2.2026");
  protocol.SetDouble("Rozestavenost", 37.5);
  protocol.SetDouble("Obvykla cena", 1234567.4);
  protocol.SetString("Poznamka", "druhá dohlídka"_cp);
  // 37.5 gets two decimals and a comma, while 1234567.4 loses its fraction and is shown as whole
  // crowns.
  const auto cells = ProtocolRowCells(protocol);
  EXPECT_EQ(Text(cells[0]), "P-7");
  EXPECT_EQ(Text(cells[1]), "3.2.2026");
  EXPECT_EQ(Text(cells[2]), "37,50 %");
  // Thousands are grouped by the Czech settings' non-breaking space.
  EXPECT_EQ(Text(cells[3]), Text("1\u00A0234\u00A0567 Kč"_cp));
  EXPECT_EQ(Text(cells[4]), Text("druhá dohlídka"_cp));
}

TEST_F(ProtocolListRulesTest, InsertionIsRefusedForEveryMissingItemInOrder) {
  const struct {
    std::uint8_t kind;
    bool buildingType;
    std::uint8_t costWay;
    int manualRows;
    double clientCosts;
    // Expected codes in the order they are reported: 1 for the building type, 2 for the
    // construction, 3 for the costs. The first case yields 1 and 2 but not 3, because its costs
    // are 100.
    std::vector<int> refusals;
  } cases[] = {
      {2, false, 4, 0, 100.0, {1, 2}},   // standalone without building type, no construction
      {3, false, 0, 0, KX_NaN, {1}},     // standalone without building type
      {2, true, 0, 0, KX_NaN, {}},       // standalone with its building type
      {0, false, 0, 0, KX_NaN, {}},      // an appraisal needs no building type here
      {0, true, 6, 1, 0.5, {3}},         // costs below one crown
      {0, true, 6, 1, KX_NaN, {3}},      // costs empty
      {0, true, 6, 1, -1.0, {}},         // the absolute value counts
      {1, true, 4, 2, 250000.0, {}},     // constructions and costs filled
      {0, true, 6, 0, 250000.0, {2}},    // costs but no construction
  };
  for (const auto& row : cases) {
    root.GetList("Posouzeni nakladu.Manualni Vybaveni")->Clear(true);
    root.SetByte("Druh odhadu", row.kind);
    // The empty marker, not zero, stands for a building type that was not chosen.
    root.SetDword("Titulni strana.Typ", row.buildingType ? 11 : kEmptyDword);
    CostsBy(row.costWay, row.manualRows, row.clientCosts);
    EXPECT_EQ(ProtocolInsertionRefusals(root), row.refusals)
        << int(row.kind) << " " << int(row.costWay) << " " << row.manualRows << " " << row.clientCosts;
  }
  // Only ways 4 and 6 are refused above. The other ways pass with no construction row at all,
  // under kind 0.
  for (std::uint8_t way : {0, 1, 2, 3, 5}) {
    root.SetByte("Druh odhadu", 0);
    root.SetByte("Posouzeni nakladu.Typ konstrukce", way);
    root.GetList("Posouzeni nakladu.Manualni Vybaveni")->Clear(true);
    EXPECT_TRUE(ProtocolInsertionRefusals(root).empty()) << int(way);
  }
  EXPECT_EQ(Text(ProtocolInsertionRefusalText(2)),
            Text("Nelze vytvořit dohlídku. Musí být nejprve vyplněna alespoň jedna konstrukce na kartě Posouzení "
                 "nákladů."_cp));
}

TEST_F(ProtocolListRulesTest, OpeningTakesTheAppraisalPriceButNotIntoAStandaloneProtocol) {
  // An empty price in the appraisal still overwrites the protocol's 777 and arrives as 0, not as
  // NaN.
  root.SetDouble("Rekapitulace.Obvykla cena BS", KX_NaN);
  protocol.SetDouble("Obvykla cena B", 777.0);
  TakeAppraisalPriceIntoProtocol(root, protocol);
  EXPECT_EQ(protocol.GetDouble("Obvykla cena B"), 0.0);
  root.SetDouble("Rekapitulace.Obvykla cena BS", 4200000.0);
  TakeAppraisalPriceIntoProtocol(root, protocol);
  EXPECT_EQ(protocol.GetDouble("Obvykla cena B"), 4200000.0);
  // With kind 3 the protocol keeps its own 777 although the appraisal still holds 4200000.
  root.SetByte("Druh odhadu", 3);
  protocol.SetDouble("Obvykla cena B", 777.0);
  TakeAppraisalPriceIntoProtocol(root, protocol);
  EXPECT_EQ(protocol.GetDouble("Obvykla cena B"), 777.0);
}

}  // namespace
}  // namespace protocollistrowstest
