/*
 * Checks the five-button level panel, the track bar and the shape control. Panels and track bars
 * bound to a record item read it in Loaded() and write it back when the user clicks or moves the
 * thumb, so the tests fill the record first, then load, act and compare both the item and the
 * notifications. The global change hook is collected by the fixture for the length of one test.
 * Shapes need no record; they share their look through numbered groups reached by static calls.
 */
#include "ChoiceTesting.h"
#include "ControlTesting.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/levels/KXButtonsPanel.h"
#include "framework/controls/levels/KXShape.h"
#include "framework/controls/levels/KXTrackBar.h"
#include "framework/document/KXConfig.h"

#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The buttons' looks: F full, H half, o plain, - disabled.
std::string Looks(const TKXButtonsPanel& panel) {
  std::string looks;
  for (int level = 1; level <= TKXButtonsPanel::kLevels; ++level) {
    const TKXButton* button = panel.Button(level);
    if (!button->isEnabled()) {
      // A disabled button must also be round and grey to count as '-'. Any other disabled look
      // becomes '?', which no expected string contains, so the comparison fails.
      looks += button->GetButtonType() == btRound && button->RoundColor == 0x808080 ? '-' : '?';
      continue;
    }
    switch (button->GetButtonType()) {
      case btRoundFull: looks += 'F'; break;
      case btRoundHalf: looks += 'H'; break;
      case btRound: looks += 'o'; break;
      case btStandard: looks += 's'; break;
    }
  }
  return looks;
}

// The hook captures this fixture, while Globals outlives it, so the destructor must clear it.
// Notifications sent by a form are skipped, which leaves only those of the controls.
class LevelsTest : public testing::Test {
 protected:
  LevelsTest() {
    Globals->OnDataChanged = [this](QObject* sender) {
      if (!qobject_cast<TKXForm*>(sender)) changedHooks.push_back(sender);
    };
  }
  ~LevelsTest() override { Globals->OnDataChanged = nullptr; }

  // The item is written and the reference set before Loaded(), which reads the value. All panels
  // made here share the item "D", so a second call overwrites what the first panel was loaded
  // from.
  TKXButtonsPanel* MakePanel(std::uint32_t stored) {
    data.record.SetDword("D", stored);
    auto* panel = new TKXButtonsPanel(&form);
    panel->setGeometry(0, 0, 760, 24);
    panel->Reference = "D";
    panel->Loaded();
    return panel;
  }

  // Declared before the form, which keeps a pointer to the record, so the record is created first
  // and destroyed last.
  ChoiceRecord data;
  ChoiceForm form{&data.record};
  std::vector<QObject*> changedHooks;
};

// The units hold the stored level and the tens the chosen one. In 53, button 3 is half and button
// 5 full. With no choice, as in 3, the stored level itself is full, and so it is when both digits
// agree, as in 11. 0xFFFFFFFF marks an empty value and disables all the buttons.
TEST_F(LevelsTest, TheButtonsShowTheStoredLevelAndTheChosenOne) {
  struct Case {
    std::uint32_t stored;
    const char* looks;
  };
  const Case cases[] = {{3, "ooFoo"}, {53, "ooHoF"}, {50, "ooooF"}, {0, "ooooo"}, {0xFFFFFFFF, "-----"}, {11, "Foooo"}};
  for (const Case& c : cases) EXPECT_EQ(Looks(*MakePanel(c.stored)), c.looks) << c.stored;
}

// Clicking 5 over a stored 3 gives 5 * 10 + 3 = 53. Clicking 3 then matches the units, so the tens
// are dropped and plain 3 is stored instead of 33.
TEST_F(LevelsTest, ClicksChooseALevelAndDropTheChoiceEqualToTheUnits) {
  TKXButtonsPanel* panel = MakePanel(3);
  std::vector<std::int32_t> values;
  panel->OnChangeData = [&values](TKXButtonsPanel*, std::int32_t value, bool) { values.push_back(value); };
  form.resize(800, 100);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::mouseClick(panel->Button(5), Qt::LeftButton);
  EXPECT_EQ(data.record.GetDword("D"), 53u);
  EXPECT_EQ(Looks(*panel), "ooHoF");
  // QTest stamps each click past the double-click interval after the last one: no wait needed.
  QTest::mouseClick(panel->Button(3), Qt::LeftButton);
  EXPECT_EQ(data.record.GetDword("D"), 3u);
  EXPECT_EQ(Looks(*panel), "ooFoo");
  EXPECT_EQ(values, (std::vector<std::int32_t>{53, 3}));
  EXPECT_EQ(changedHooks, (std::vector<QObject*>{panel, panel}));
  // Saves a picture to look at, and only on request; no check depends on it.
  if (qEnvironmentVariableIsSet("TAXARO_GRAB")) panel->grab().save("levels.png");
}

TEST_F(LevelsTest, ADisallowedButtonIsGreyWhateverTheValue) {
  TKXButtonsPanel* panel = MakePanel(22);
  panel->B2Enabled = false;
  // The flag is changed after loading, so the looks must be worked out again. The value 22 would
  // make button 2 full if it were allowed.
  panel->ResolveButtons();
  EXPECT_EQ(Looks(*panel), "o-ooo");
  EXPECT_FALSE(panel->Button(2)->isEnabled());
  panel->Button(2)->Click();
  EXPECT_EQ(Looks(*MakePanel(0xFFFFFFFF)), "-----");
}

TEST_F(LevelsTest, TheLevelsRunFromGreenToDarkRed) {
  TKXButtonsPanel* panel = MakePanel(0);
  // The lowest byte is red and the third one blue: 0x4C4BC0 has red 0xC0 and blue 0x4C.
  const auto red = [&](int level) { return panel->Button(level)->RoundColor & 0xFF; };
  const auto blue = [&](int level) { return (panel->Button(level)->RoundColor >> 16) & 0xFF; };
  EXPECT_EQ(panel->Button(1)->RoundColor, 0x6FAD52u) << "green, in TColor's blue-green-red order";
  EXPECT_EQ(panel->Button(5)->RoundColor, 0x4C4BC0u) << "dark red";
  for (int level = 3; level <= TKXButtonsPanel::kLevels; ++level)
    EXPECT_GT(red(level), blue(level)) << "level " << level << " is warm, not blue";
}

// SetData returns false because there is no item to store into, yet the panel keeps 4 and calls
// OnChangeData. The click on 2 builds on that value, 2 * 10 + 4 = 24. The global hook stays
// silent.
TEST_F(LevelsTest, AnUnboundPanelKeepsItsValueAndStillNotifies) {
  TKXButtonsPanel panel;
  std::vector<std::int32_t> values;
  panel.OnChangeData = [&values](TKXButtonsPanel*, std::int32_t value, bool) { values.push_back(value); };
  std::int32_t four = 4;
  EXPECT_FALSE(panel.SetData(&four, setStore));
  panel.ButtonClick(panel.Button(2));
  EXPECT_EQ(panel.GetValue(), 24);
  EXPECT_EQ(values, (std::vector<std::int32_t>{4, 24}));
  EXPECT_TRUE(changedHooks.empty());
}

// A position too big for the item keeps only its low bits: 200 in an Int8 becomes 200 - 256 = -56,
// and 70000 in a Word becomes 4464.
TEST_F(LevelsTest, TheTrackBarReadsAndWritesIntegerItemsByTheirType) {
  struct Case {
    const char* reference;
    std::int32_t stored;
    std::int32_t written;
    std::int64_t expected;
  };
  data.record.SetInt8("I8", -5);
  data.record.SetWord("W", 300);
  data.record.SetInt32("I32", 70);
  const Case cases[] = {{"I8", -5, 200, -56}, {"W", 300, 70000, 70000 - 65536}, {"I32", 70, -3, -3}};
  for (const Case& c : cases) {
    auto* bar = new TKXTrackBar(&form);
    // The range is widened before loading so that both the stored and the written numbers fit into
    // it, and the item's type alone decides the result.
    bar->SetRangeMin(-100000);
    bar->SetRangeMax(100000);
    bar->Reference = c.reference;
    bar->Loaded();
    EXPECT_EQ(bar->GetPosition(), c.stored) << c.reference;
    std::int32_t value = c.written;
    EXPECT_TRUE(bar->SetData(&value, setStore));
    // The item is read back with the getter of its own type, which also shows that writing did not
    // change that type.
    EXPECT_EQ(data.record.TestData(c.reference) == dtInt8 ? data.record.GetInt8(c.reference)
              : data.record.TestData(c.reference) == dtWord ? data.record.GetWord(c.reference)
                                                             : data.record.GetInt32(c.reference),
              c.expected)
        << c.reference;
  }
  auto* text = new TKXTrackBar(&form);
  text->Reference = "S";
  text->SetPosition(7);
  text->Loaded();
  EXPECT_EQ(text->GetPosition(), 7) << "a text item gives no value";
}

TEST_F(LevelsTest, MovingTheThumbStoresItsPosition) {
  data.record.SetByte("B", 10);
  auto* bar = new TKXTrackBar(&form);
  bar->setGeometry(10, 10, 200, 30);
  bar->Reference = "B";
  std::vector<std::int32_t> values;
  bar->OnChangeData = [&values](TKXTrackBar*, std::int32_t value, bool fromLoaded) {
    if (!fromLoaded) values.push_back(value);
  };
  bar->Loaded();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  bar->setFocus();
  QTest::keyClick(bar->Slider(), Qt::Key_Right);
  // Polls for the stored value, so the test also passes if the store comes a little after the key
  // press.
  QTRY_COMPARE(data.record.GetByte("B"), 11);
  EXPECT_EQ(values, (std::vector<std::int32_t>{11, 11})) << "a bound bar notifies twice per step";
  EXPECT_EQ(bar->GetMStatus(), stActive);
}

// Changing between horizontal and vertical swaps width and height, so 100 x 20 becomes 20 x 100,
// and moves the style to its counterpart: left pairs with top, bottom with right. A style that
// keeps the orientation, like the change from top to bottom, leaves the size alone.
TEST(TrackBarTest, StyleAndOrientationMoveTogether) {
  TKXTrackBar bar;
  bar.resize(100, 20);
  bar.SetStyle(tbsLeft);
  EXPECT_EQ(bar.GetOrientation(), tboVertical);
  EXPECT_EQ(bar.size(), QSize(20, 100));
  bar.SetOrientation(tboHorizontal);
  EXPECT_EQ(bar.GetStyle(), tbsTop);
  EXPECT_EQ(bar.size(), QSize(100, 20));
  bar.SetStyle(tbsBottom);
  bar.SetOrientation(tboVertical);
  EXPECT_EQ(bar.GetStyle(), tbsRight);
  EXPECT_EQ(bar.Slider()->orientation(), Qt::Vertical);
}

// Group numbers above 9 are cut to 9, both in a shape's own Group when it loads and in the static
// calls, so changing group 15 recolours the shapes in group 9. A change for group -1 touches
// neither them nor the shape without a group.
TEST(ShapeTest, GroupsShareTheirPenAndBrush) {
  TKXShape first;
  TKXShape second;
  TKXShape loose;
  first.Group = 12;
  first.Loaded();
  EXPECT_EQ(first.GetGroup(), 9) << "there are ten groups";
  second.SetShapeGroup(9);
  TKXShape::ChangeBrushColor(15, 0x0000FF);
  TKXShape::ChangePenStyle(9, psDash);
  TKXShape::ChangeBrushColor(-1, 0x00FF00);
  for (TKXShape* shape : {&first, &second}) {
    EXPECT_EQ(shape->BrushColor, 0x0000FFu);
    EXPECT_EQ(shape->PenStyle, psDash);
  }
  EXPECT_EQ(loose.BrushColor, 0xFFFFFFu);
  TKXShape late;
  late.SetShapeGroup(9);
  EXPECT_EQ(late.BrushColor, 0x0000FFu) << "a shape joining later takes the group's look";
  // The list holds the shape without a group as well, hence four.
  EXPECT_EQ(TKXShape::ShapeList().size(), 4u);
  // The group's look is shared static state, so the red brush and the dashed pen are replaced
  // before the test ends.
  TKXShape::ChangeBrushColor(9, 0);
  TKXShape::ChangePenStyle(9, psSolid);
}

// The scale is a fraction, here 150/100, applied to position and size alike: 10, 20, 30, 40 become
// 15, 30, 45, 60.
TEST(ShapeTest, ScalingChangesTheBoundsOnly) {
  TKXShape shape;
  shape.setGeometry(10, 20, 30, 40);
  const QFont font = shape.font();
  shape.ChangeScale(150, 100);
  EXPECT_EQ(shape.geometry(), QRect(15, 30, 45, 60));
  EXPECT_EQ(shape.font(), font);
}

}  // namespace
