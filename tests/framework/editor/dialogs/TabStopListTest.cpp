/*
 * Checks the list that stands between a paragraph's tab stops and the tabs dialog. LoadFrom turns
 * the stops into numbered entries in centimetres, deletions and additions change only the entries'
 * states, and Apply writes the outcome to the paragraph. Stops live in a table in the header that
 * paragraphs share, each paragraph marking the slots it uses. The last two tests cover setting a
 * single stop and the default step, which work on the header without the list.
 */
#include "framework/editor/dialogs/TabStopList.h"
#include "framework/editor/dialogs/WPUnits.h"
#include "platform/wp/model/WPTextHeader.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// A paragraph with stops at 1134 twips (left) and 2000 twips (right), and one at 3000 twips
// that another paragraph uses.
class TabStopListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Use(paragraph, 1134, tkLeft);
    Use(paragraph, 2000, tkRight);
    Use(other, 3000, tkLeft);
    // Has to follow the Use calls, since the list takes its entries from what the paragraph has at
    // this moment.
    list.LoadFrom(header, paragraph);
  }

  void Use(TParagraph& target, int twips, std::uint8_t kind) {
    target.Attr.Tabs.set(std::size_t(header.AddTab({twips, kind})));
  }

  // The paragraph's stops as (twips, model kind).
  std::set<std::pair<int, int>> Stops() const {
    std::set<std::pair<int, int>> stops;
    // The header's table also holds the other paragraph's stop at 3000, so a slot counts only if
    // this paragraph has marked it.
    for (std::size_t slot = 0; slot < header.Tabs().size(); ++slot)
      if (paragraph.Attr.Tabs.test(slot)) stops.insert({header.Tabs()[slot].Pos, header.Tabs()[slot].Kind});
    return stops;
  }

  TTextHeader header;
  TParagraph paragraph;
  TParagraph other;
  TTabStopList list;
};

TEST_F(TabStopListTest, ListsTheParagraphsStopsRoundedToHundredths) {
  ASSERT_EQ(list.Entries().size(), 2u);
  EXPECT_DOUBLE_EQ(list.Entry(0).Position, 2.0);
  EXPECT_EQ(list.Entry(0).Kind, tsLeft);
  // 2000 twips are 3.5278 cm, shown as 3.53. Converting that back would give about 2001, which is
  // why the entry also keeps the stored 2000 for finding the stop again.
  EXPECT_DOUBLE_EQ(list.Entry(1).Position, 3.53);
  EXPECT_EQ(list.Entry(1).Kind, tsRight);
  EXPECT_EQ(list.Entry(1).StoredPosition, 2000);
  EXPECT_EQ(TabStopLine(3.53), "    3,53 cm");
}

TEST_F(TabStopListTest, FindsRevivesOrAddsStops) {
  // Zero and negative positions are refused with -1, the same answer as for a stop that is already
  // there.
  EXPECT_EQ(list.FindOrAddTabStop(0, tsLeft), -1);
  EXPECT_EQ(list.FindOrAddTabStop(-1, tsLeft), -1);
  EXPECT_EQ(list.FindOrAddTabStop(2.0, tsLeft), -1);  // exists already
  EXPECT_EQ(list.FindOrAddTabStop(2.0, tsCenter), 2);  // same place, another kind: a second stop
  EXPECT_EQ(list.FindOrAddTabStop(2.001, tsLeft), 3);  // positions compare exactly

  const struct {
    int entry;
    std::uint8_t before, deleted;
  } states[] = {{0, TabStopEntry::tsUnchanged, TabStopEntry::tsDeleted}, {2, TabStopEntry::tsNew, TabStopEntry::tsNewDeleted}};
  // A deleted entry keeps its number and remembers whether it was loaded or new, so deleting twice
  // changes nothing and adding the same stop revives the old entry in its former state.
  for (const auto& s : states) {
    EXPECT_EQ(list.Entry(s.entry).State, s.before);
    list.MarkTabStopDeleted(s.entry);
    EXPECT_EQ(list.Entry(s.entry).State, s.deleted);
    list.MarkTabStopDeleted(s.entry);
    EXPECT_EQ(list.Entry(s.entry).State, s.deleted);
    EXPECT_EQ(list.FindOrAddTabStop(list.Entry(s.entry).Position, list.Entry(s.entry).Kind), s.entry);
    EXPECT_EQ(list.Entry(s.entry).State, s.before);
  }
}

TEST_F(TabStopListTest, AppliesOnlyTheNetResult) {
  // Deleted and added again: the stop stays untouched.
  list.MarkTabStopDeleted(0);
  EXPECT_EQ(list.FindOrAddTabStop(2.0, tsLeft), 0);
  // Changed position: the old stop goes at its exact stored twips, the new one comes.
  list.MarkTabStopDeleted(1);
  const int moved = list.FindOrAddTabStop(5.0, tsDecimal);
  // Added and deleted again: nothing.
  list.MarkTabStopDeleted(list.FindOrAddTabStop(7.0, tsLeft));
  // Rounding is on, yet the stop at 5 cm must arrive at its exact twips, and the flag must still
  // be on afterwards.
  header.RoundTabs = true;
  list.Apply(header, paragraph);
  EXPECT_TRUE(header.RoundTabs);
  EXPECT_EQ(Stops(), (std::set<std::pair<int, int>>{{1134, tkLeft}, {WPCentimeterToTwips(5.0), tkDecimal}}));
  EXPECT_EQ(list.Entry(moved).State, TabStopEntry::tsNew);
  EXPECT_TRUE(other.Attr.Tabs.any());
}

TEST_F(TabStopListTest, ClearingEveryStopEmptiesTheParagraph) {
  // Marking only changes an entry's state and removes nothing, so the loop may run over the same
  // entries.
  for (const auto& [number, entry] : list.Entries()) list.MarkTabStopDeleted(number);
  list.Apply(header, paragraph);
  EXPECT_TRUE(Stops().empty());
}

TEST_F(TabStopListTest, SnapsOnlyStopsSetOutsideTheDialogWhileRounding) {
  header.RoundTabs = true;
  SetTabPos(header, paragraph, 1000, tsLeft, false);
  // While rounding is on, 1000 twips snap to 994; with it off, the second call below stores 1000
  // as given.
  EXPECT_TRUE(Stops().count({994, tkLeft}));
  header.RoundTabs = false;
  SetTabPos(header, paragraph, 1000, tsLeft, false);
  EXPECT_TRUE(Stops().count({1000, tkLeft}));
}

TEST_F(TabStopListTest, SetsTheDefaultStep) {
  // The rows build on each other, as the header keeps its step between them. Text that is no
  // number sets 1440, and 2,54 cm is also 1440 twips, so the last row reports no change.
  const struct {
    const char* text;
    bool changed;
    int step;
  } cases[] = {{"1,27", false, 720}, {"2", true, 1134}, {"abc", true, 1440}, {"2,54", false, 1440}};
  for (const auto& c : cases) {
    EXPECT_EQ(ApplyTabDefault(header, c.text), c.changed) << c.text;
    EXPECT_EQ(header.TabDefault, c.step) << c.text;
  }
}

}  // namespace
