/*
 * Checks how a check box maps its state to one bit or to a whole value of a record item, and when
 * it reports a change. CheckBoxForm builds a form with one box and logs the changes that do not
 * come from loading. A test puts the starting value into the record, calls Show to load it, then
 * toggles the box or sends it keys. It then compares the record, the shown state and the log,
 * which would also reveal an extra or a missing report.
 */
#include "EditTesting.h"

#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/KXSheetCell.h"

#include <gtest/gtest.h>

namespace {

class CheckBoxForm : public EditFixture {
 public:
  CheckBoxForm(const char* reference, eCheckIntType type, int bitNr) {
    box = new TKXCheckBox(form);
    box->Reference = reference;
    box->IntType = type;
    box->BitNr = bitNr;
    box->SetText("Zahrnout do ocenění"_cp);
    box->setGeometry(10, 10, 200, 24);
    box->OnChangeData = [this](TKXCheckBox*, bool value, bool fromLoaded) {
      // Loading reports through the same event; skipping it means the log starts empty after Show
      // and holds what the test itself caused.
      if (!fromLoaded) changes.push_back(value);
    };
  }
  TKXCheckBox* box;
  std::vector<bool> changes;
};

// One starting value with the state it must show and the value one toggle must leave. A bitNr of
// -1 stands for the whole value instead of a single bit.
struct BitCase {
  const char* reference;
  eCheckIntType type;
  int bitNr;
  std::uint32_t before;
  bool shown;
  std::uint32_t afterToggle;
};

TEST(KXCheckBoxTest, ShowsAndStoresBitsAndWholeValuesOfEachWidth) {
  // With a bit number the other bits must survive: bit 9 cleared in 0xFF00 gives 0xFD00, and bit 3
  // set in 0xF0 gives 0xF8. As a whole value any number such as 7 or 300 shows checked and toggles
  // to 0, while 0 shows unchecked and toggles to 1. A double word with all bits set also counts as
  // unchecked, so 4294967295 toggles to 1.
  const BitCase cases[] = {
      {"Dword", eCheckIntType::itDword, 3, 8, true, 0},
      {"Dword", eCheckIntType::itDword, 3, 0xF0, false, 0xF8},
      {"Dword", eCheckIntType::itDword, 31, 0x80000001u, true, 1},
      {"Dword", eCheckIntType::itDword, -1, 0, false, 1},
      {"Dword", eCheckIntType::itDword, -1, 4294967295u, false, 1},
      {"Dword", eCheckIntType::itDword, -1, 7, true, 0},
      {"Word", eCheckIntType::itWord, 9, 0xFF00, true, 0xFD00},
      {"Word", eCheckIntType::itWord, 9, 0x0001, false, 0x0201},
      {"Word", eCheckIntType::itWord, -1, 300, true, 0},
      {"Byte", eCheckIntType::itByte, 7, 0x80, true, 0},
      {"Byte", eCheckIntType::itByte, 0, 0x02, false, 0x03},
      {"Byte", eCheckIntType::itByte, -1, 0, false, 1},
  };
  for (const BitCase& c : cases) {
    CheckBoxForm f(c.reference, c.type, c.bitNr);
    // The value has to be in the record before Show, which loads it into the box.
    if (c.type == eCheckIntType::itDword) f.record.SetDword("Dword", c.before);
    if (c.type == eCheckIntType::itWord) f.record.SetWord("Word", std::uint16_t(c.before));
    if (c.type == eCheckIntType::itByte) f.record.SetByte("Byte", std::uint8_t(c.before));
    f.Show();
    EXPECT_EQ(f.box->GetChecked(), c.shown) << c.reference << " " << c.bitNr << " " << c.before;
    f.box->Toggle();
    std::uint32_t after = 0;
    if (c.type == eCheckIntType::itDword) after = f.record.GetDword("Dword");
    if (c.type == eCheckIntType::itWord) after = f.record.GetWord("Word");
    if (c.type == eCheckIntType::itByte) after = f.record.GetByte("Byte");
    EXPECT_EQ(after, c.afterToggle) << c.reference << " " << c.bitNr << " " << c.before;
    // Exactly one entry: the toggle was reported once, with the new state.
    EXPECT_EQ(f.changes, std::vector<bool>{!c.shown});
  }
}

TEST(KXCheckBoxTest, ClicksAndKeysToggleSetAndClearAndAReadOnlyBoxChangesNothing) {
  CheckBoxForm f("Bool", eCheckIntType::itBool, -1);
  f.Show();
  f.box->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(f.box->GetMStatus(), stActive);
  QTest::mouseClick(f.box, Qt::LeftButton);
  EXPECT_TRUE(f.record.GetBool("Bool"));
  QTest::keyClick(f.box, Qt::Key_Space);
  EXPECT_FALSE(f.record.GetBool("Bool"));
  QTest::keyClick(f.box, Qt::Key_Return);
  EXPECT_TRUE(f.record.GetBool("Bool"));
  QTest::keyClick(f.box, Qt::Key_Delete);
  EXPECT_FALSE(f.record.GetBool("Bool"));
  // X sets rather than toggles. Pressed twice it leaves the box checked, and the second press is
  // reported too, which is why the expected log ends with two true entries.
  QTest::keyClick(f.box, Qt::Key_X);
  QTest::keyClick(f.box, Qt::Key_X);
  EXPECT_TRUE(f.record.GetBool("Bool"));
  EXPECT_EQ(f.changes, (std::vector<bool>{true, false, true, false, true, true}));

  f.box->ReadOnly = true;
  QTest::mouseClick(f.box, Qt::LeftButton);
  QTest::keyClick(f.box, Qt::Key_Space);
  QTest::keyClick(f.box, Qt::Key_Delete);
  EXPECT_TRUE(f.box->GetChecked());
  EXPECT_TRUE(f.record.GetBool("Bool"));
  // Still the six entries from before ReadOnly was set, so the refused click and keys were not
  // reported either.
  EXPECT_EQ(f.changes.size(), 6u);
}

// A stand-alone sheet that counts DataChanged calls; its other answers are fixed and describe a
// single data line.
class RecordingSheet : public QWidget, public TKXSheetHost {
 public:
  void SubComponentFocused(TKXWinControl*) override {}
  void OnPaste() override {}
  bool HasPopupMenu() const override { return false; }
  bool IsFirstLine() const override { return true; }
  bool IsLastDataLine() const override { return true; }
  bool IsExtraLine() const override { return false; }
  void DataChanged() override { ++changed; }
  int changed = 0;
};

TEST(KXCheckBoxTest, OnlyABooleanBoxTellsItsSheetOfAChange) {
  for (const bool boolean : {true, false}) {
    // The boolean box uses its whole item, the other one bit 2 of a byte; both toggles change the
    // record, but just the first may reach the sheet.
    CheckBoxForm f(boolean ? "Bool" : "Byte", boolean ? eCheckIntType::itBool : eCheckIntType::itByte, boolean ? -1 : 2);
    RecordingSheet sheet;
    f.box->Sheet = &sheet;
    f.Show();
    f.box->Toggle();
    EXPECT_EQ(sheet.changed, boolean ? 1 : 0);
  }
}

TEST(KXCheckBoxTest, UndoAfterAClickRestoresThePreviousStateAndFiresAgain) {
  CheckBoxForm f("Dword", eCheckIntType::itDword, 3);
  f.record.SetDword("Dword", 0x10);
  f.Show();
  f.box->Toggle();
  ASSERT_EQ(f.record.GetDword("Dword"), 0x18u);
  // Must hold before the next line, since back() on an empty list of steps is undefined.
  ASSERT_TRUE(f.stack.IsUndo());
  EXPECT_EQ(AnsiString(f.stack.UndoItems().back().description), "Změna zaškrtávacího políčka"_cp);
  f.stack.Undo();
  EXPECT_EQ(f.record.GetDword("Dword"), 0x10u);
  EXPECT_FALSE(f.box->GetChecked());
  // Undo reports the restored state as a change of its own, not as a load: true from the toggle of
  // 0x10 to 0x18, then false from the way back.
  EXPECT_EQ(f.changes, (std::vector<bool>{true, false}));
  f.stack.Redo();
  EXPECT_EQ(f.record.GetDword("Dword"), 0x18u);
  EXPECT_TRUE(f.box->GetChecked());
}

TEST(KXCheckBoxTest, AnUnboundBoxReportsItsStateButStoresNothing) {
  CheckBoxForm f("", eCheckIntType::itBool, -1);
  f.Show();
  const bool value = true;
  // False says that nothing was stored; the box still takes the value and fires its event.
  EXPECT_FALSE(f.box->SetData(&value, setStore));
  EXPECT_TRUE(f.box->GetChecked());
  EXPECT_EQ(f.changes, std::vector<bool>{true});
}

}  // namespace
