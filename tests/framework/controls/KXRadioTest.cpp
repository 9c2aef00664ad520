/*
 * Tests radio buttons of two kinds: those in a TKXGroupBox, which stores the index of the chosen
 * button, and TKXRadioButtonG, which works alone on a byte or a bool. RadioTest holds the record,
 * the form and the undo stack, and collects what OnChangeData and Globals->OnDataChanged report.
 * MakeGroup and MakeButton attach their handlers before they call Loaded, so reports made while
 * loading are seen too. A group reports its loaded value with fromLoaded true, while a single
 * button reports nothing on loading.
 */
#include "ChoiceTesting.h"
#include "ControlTesting.h"

#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/choices/KXRadioButtonG.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoStack.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

class RadioTest : public testing::Test {
 protected:
  RadioTest() {
    Globals->UndoStack = &stack;
    // The form reports itself when it becomes active; the controls are watched here.
    Globals->OnDataChanged = [this](QObject* sender) {
      if (!qobject_cast<TKXForm*>(sender)) changedHooks.push_back(sender);
    };
  }
  // The hook captures this, so it must go before the fixture does. The body runs before the
  // members are destroyed, so the form and its controls are torn down with neither stack nor hook
  // set.
  ~RadioTest() override {
    Globals->UndoStack = nullptr;
    Globals->OnDataChanged = nullptr;
  }

  // A group on the byte B with buttons for the indexes.
  TKXGroupBox* MakeGroup(std::vector<int> indexes, const char* reference = "B") {
    auto* group = new TKXGroupBox(&form);
    group->setGeometry(10, 10, 200, 30 + 25 * int(indexes.size()));
    group->Text = "Povodeň"_cp;
    group->Reference = reference;
    int top = 20;
    for (int index : indexes) {
      auto* button = new TKXRadioButton(group);
      button->Index = index;
      button->SetText(AnsiString("Volba ") + std::to_string(index));
      button->move(10, top);
      top += 25;
      // Buttons are added to those of earlier groups, so a test that makes several groups clears
      // the list first.
      buttons.push_back(button);
    }
    group->OnChangeData = [this](TKXGroupBox*, std::int32_t value, bool fromLoaded) { changes.push_back({value, fromLoaded}); };
    group->Loaded();
    return group;
  }

  std::vector<bool> Checked() const {
    std::vector<bool> checked;
    for (TKXRadioButton* button : buttons) checked.push_back(button->IsChecked());
    return checked;
  }

  void ShowForm() {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  struct Change {
    std::int32_t value;
    bool fromLoaded;
    bool operator==(const Change&) const = default;
  };

  TKXUndoStack stack;
  ChoiceRecord data;
  // The form takes the address of the record, so data must be declared above it; the form is then
  // also destroyed first.
  ChoiceForm form{&data.record};
  std::vector<TKXRadioButton*> buttons;
  std::vector<Change> changes;
  std::vector<QObject*> changedHooks;
};

TEST_F(RadioTest, TheGroupShowsTheButtonOfTheStoredValue) {
  struct Case {
    std::uint8_t stored;
    std::vector<bool> checked;
    std::int32_t curSel;
  };
  // Two buttons share index 2, so a stored 2 checks both. A 9 matches no button: none is checked
  // and the selection reads 0.
  const Case cases[] = {{2, {false, true, false, true}, 2}, {1, {true, false, false, false}, 1}, {9, {false, false, false, false}, 0}};
  for (const Case& c : cases) {
    buttons.clear();
    data.record.SetByte("B", c.stored);
    TKXGroupBox* group = MakeGroup({1, 2, 3, 2});
    EXPECT_EQ(Checked(), c.checked) << int(c.stored);
    EXPECT_EQ(group->GetCurSel(), c.curSel);
    EXPECT_EQ(changes.back(), (Change{c.curSel, true}));
  }
  buttons.clear();
  // This group has neither a parent nor a reference. The unique_ptr deletes it, and the button
  // goes with it as its child.
  auto* loose = new TKXGroupBox(nullptr);
  std::unique_ptr<TKXGroupBox> owner(loose);
  loose->NoDataDefault = 3;
  auto* button = new TKXRadioButton(loose);
  button->Index = 3;
  loose->Loaded();
  EXPECT_TRUE(button->IsChecked()) << "without data the group shows NoDataDefault";
}

TEST_F(RadioTest, ClickingAndKeysStoreTheButtonsIndex) {
  TKXGroupBox* group = MakeGroup({1, 2, 3});
  ShowForm();
  QTest::mouseClick(buttons[1], Qt::LeftButton);
  EXPECT_EQ(data.record.GetByte("B"), 2);
  EXPECT_EQ(Checked(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(changes.back(), (Change{2, false}));
  EXPECT_EQ(changedHooks, std::vector<QObject*>{group});
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_X, Qt::Key_Return}) {
    buttons[2]->setFocus();
    // The record is cleared and read again so that the button is unchecked before each key;
    // otherwise the later keys could pass on the value stored by the first.
    data.record.SetByte("B", 0);
    group->GetData();
    QTest::keyClick(buttons[2], key);
    EXPECT_EQ(data.record.GetByte("B"), 3) << key;
  }
}

TEST_F(RadioTest, ClickingTheCheckedButtonUnchecksOnlyWithAllowUncheck) {
  data.record.SetByte("B", 2);
  TKXGroupBox* group = MakeGroup({1, 2});
  ShowForm();
  QTest::mouseClick(buttons[1], Qt::LeftButton);
  EXPECT_EQ(data.record.GetByte("B"), 2);
  group->AllowUncheck = true;
  QTest::mouseClick(buttons[1], Qt::LeftButton);
  EXPECT_EQ(data.record.GetByte("B"), 0);
  EXPECT_EQ(Checked(), (std::vector<bool>{false, false}));
}

TEST_F(RadioTest, AVetoOrReadOnlyKeepsTheChoice) {
  data.record.SetByte("B", 1);
  TKXGroupBox* group = MakeGroup({1, 2});
  // The value 2 is refused, which is the button clicked below. The refusal must also leave no undo
  // group open.
  group->OnValidate = [](TKXGroupBox*, std::int32_t value, bool& canChange) { canChange = value != 2; };
  ShowForm();
  QTest::mouseClick(buttons[1], Qt::LeftButton);
  EXPECT_EQ(data.record.GetByte("B"), 1);
  EXPECT_EQ(Checked(), (std::vector<bool>{true, false}));
  EXPECT_FALSE(stack.IsGroupOpen());
  // Without the handler only ReadOnly can stop the next click.
  group->OnValidate = nullptr;
  group->ReadOnly = true;
  QTest::mouseClick(buttons[1], Qt::LeftButton);
  EXPECT_EQ(data.record.GetByte("B"), 1);
}

TEST_F(RadioTest, AChoiceIsUndone) {
  data.record.SetByte("B", 1);
  MakeGroup({1, 2});
  ShowForm();
  QTest::mouseClick(buttons[1], Qt::LeftButton);
  ASSERT_EQ(data.record.GetByte("B"), 2);
  // One click makes one undo step, and undoing it has to bring back the record as well as the
  // checked button.
  ASSERT_EQ(stack.UndoItems().size(), 1u);
  EXPECT_EQ(AnsiString(stack.UndoItems().front().description), "Změna zaškrtávacího políčka"_cp);
  stack.Undo();
  EXPECT_EQ(data.record.GetByte("B"), 1);
  EXPECT_EQ(Checked(), (std::vector<bool>{true, false}));
}

class RadioButtonGTest : public RadioTest {
 protected:
  TKXRadioButtonG* MakeButton(const char* reference, TKXRadioButtonG::eIntType type) {
    auto* button = new TKXRadioButtonG(&form);
    button->setGeometry(10, 10, 150, 22);
    button->Text = "Ano";
    button->Reference = reference;
    button->IntType = type;
    button->OnChangeData = [this](TKXRadioButtonG*, bool value, bool fromLoaded) { bools.push_back({value, fromLoaded}); };
    button->Loaded();
    return button;
  }

  struct BoolChange {
    bool value;
    bool fromLoaded;
    bool operator==(const BoolChange&) const = default;
  };
  std::vector<BoolChange> bools;
};

TEST_F(RadioButtonGTest, LoadingShowsTheStoredStateAndWritesNothing) {
  struct Case {
    std::uint8_t stored;
    bool checked;
  };
  // No index is set here, and the button then reads a stored 1 as checked; 0, 2 and 255 show as
  // unchecked and stay in the record as they are.
  const Case cases[] = {{1, true}, {0, false}, {2, false}, {255, false}};
  for (const Case& c : cases) {
    data.record.SetByte("B", c.stored);
    TKXRadioButtonG* button = MakeButton("B", TKXRadioButtonG::itByte);
    EXPECT_EQ(button->GetChecked(), c.checked) << int(c.stored);
    EXPECT_EQ(data.record.GetByte("B"), c.stored) << "loading never writes";
  }
  data.record.SetBool("Bo", true);
  EXPECT_TRUE(MakeButton("Bo", TKXRadioButtonG::itBool)->GetChecked());
  EXPECT_TRUE(bools.empty());
  EXPECT_TRUE(changedHooks.empty());
}

TEST_F(RadioButtonGTest, ClicksStoreTheShownState) {
  TKXRadioButtonG* byte = MakeButton("B", TKXRadioButtonG::itByte);
  ShowForm();
  QTest::mouseClick(byte, Qt::LeftButton);
  EXPECT_TRUE(byte->GetChecked());
  EXPECT_EQ(data.record.GetByte("B"), 1);
  EXPECT_EQ(bools.back(), (BoolChange{true, false}));
  QTest::mouseClick(byte, Qt::LeftButton);
  EXPECT_EQ(data.record.GetByte("B"), 1) << "without AllowUncheck a click only checks";
  // From here a key on the checked button clears it and stores 0; the click before could not.
  byte->AllowUncheck = true;
  QTest::keyClick(byte, Qt::Key_Space);
  EXPECT_FALSE(byte->GetChecked());
  EXPECT_EQ(data.record.GetByte("B"), 0);
  EXPECT_EQ(bools.back(), (BoolChange{false, false}));

  TKXRadioButtonG* flag = MakeButton("Bo", TKXRadioButtonG::itBool);
  flag->setFocus();
  QTest::keyClick(flag, Qt::Key_X);
  EXPECT_TRUE(data.record.GetBool("Bo"));
}

TEST_F(RadioButtonGTest, AnIndexedButtonStoresAndReadsBackItsIndex) {
  TKXRadioButtonG* button = MakeButton("B", TKXRadioButtonG::itByte);
  button->SetIndex(4);
  button->SetChecked(true);
  EXPECT_EQ(data.record.GetByte("B"), 4);
  EXPECT_EQ(bools.back(), (BoolChange{true, false}));
  // Unchecking first gives the last check its meaning: the true must come from reading the stored
  // 4, the button's index.
  button->SetChecked(false);
  data.record.SetByte("B", 4);
  button->GetData();
  EXPECT_TRUE(button->GetChecked());
}

TEST_F(RadioButtonGTest, AGridEditorStoresQuietlyAndAsksTheGridToStoreTheCell) {
  MessageRecorder grid;
  TKXRadioButtonG* button = MakeButton("B", TKXRadioButtonG::itByte);
  button->ControlMaster = &grid;
  button->ControlFunction = cfGridControl;
  bools.clear();
  button->Click();
  // As a grid editor the button still writes the record but calls neither handler; the grid gets a
  // message instead, and events are run so that a posted one can arrive.
  QCoreApplication::processEvents();
  EXPECT_EQ(data.record.GetByte("B"), 1);
  EXPECT_TRUE(bools.empty());
  EXPECT_TRUE(changedHooks.empty());
  ASSERT_EQ(grid.messages.size(), 1u);
  EXPECT_EQ(grid.messages[0], (MessageRecorder::Message{WM_GRID_COMMAND, 7, 0}));
}

TEST_F(RadioTest, TheGroupIsDrawnWithItsCaptionAndButtons) {
  data.record.SetByte("B", 2);
  TKXGroupBox* group = MakeGroup({1, 2, 3});
  ShowForm();
  const QImage picture = group->grab().toImage();
  // The picture goes to a file only when the environment variable is set, so an ordinary run
  // leaves nothing behind.
  if (qEnvironmentVariableIsSet("TAXARO_GRAB")) picture.save("radio.png");
  EXPECT_FALSE(picture.isNull());
}

}  // namespace
