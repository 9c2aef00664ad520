/*
 * Checks the behaviour that an edit box shows through its states: colours, selection reports,
 * typing, read-only mode, the grid pattern role and drops. Each test builds its own form with one
 * string edit bound to the field "Text", sets its handlers and options, and then calls Show. Focus
 * makes the box active, and the first typed character makes it edited.
 */
#include "EditTesting.h"

#include "framework/controls/edits/KXStringEdit.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class MainEditForm : public EditFixture {
 public:
  MainEditForm() {
    edit = new TKXStringEdit(form);
    edit->Reference = "Text";
    edit->setGeometry(10, 10, 150, 22);
  }
  void Focus() {
    edit->setFocus();
    // Pending events are run here so that what gaining the focus sets off is done before a test
    // goes on.
    QApplication::processEvents();
  }
  TKXStringEdit* edit;
};

TEST(KXMainEditTest, EachStateShowsItsColoursAndADisabledBoxTheDisabledOnes) {
  MainEditForm f;
  f.Show();
  const struct {
    eStatus state;
    TColor background;
    TColor text;
  } expected[] = {
      {stInactive, Globals->InactiveBackground, Globals->InactiveText},
      {stActive, Globals->ActiveBackground, Globals->ActiveText},
      {stEdited, Globals->EditedBackground, Globals->EditedText},
  };
  f.Focus();
  EXPECT_EQ(f.edit->GetMStatus(), stActive);
  EXPECT_TRUE(static_cast<QLineEdit*>(f.edit->Window())->isReadOnly()) << "an active box shows no caret";
  // Typing is what opens the active box for editing, so the inner line edit stops being read-only.
  QTest::keyClick(f.edit->Window(), Qt::Key_A);
  EXPECT_FALSE(static_cast<QLineEdit*>(f.edit->Window())->isReadOnly());
  for (const auto& e : expected) {
    if (e.state == stInactive) f.edit->SetInactive();
    if (e.state == stActive) f.edit->SetActive();
    if (e.state == stEdited) f.edit->SetEdited();
    EXPECT_EQ(f.edit->GetColor(), e.background) << int(e.state);
    EXPECT_EQ(f.edit->Window()->palette().color(QPalette::Text), Colour(e.text)) << int(e.state);
  }
  // The loop left the box in the edited state, so this shows that the disabled colours win over
  // those of the state.
  f.edit->setEnabled(false);
  EXPECT_EQ(f.edit->GetColor(), Globals->DisabledBackground);
  EXPECT_EQ(f.edit->Window()->palette().color(QPalette::Text), Colour(Globals->DisabledText));
}

TEST(KXMainEditTest, SelectionChangesAreReportedOnceEach) {
  MainEditForm f;
  std::vector<std::string> events;
  f.edit->OnSelect = [&events](TKXWinControl*) { events.push_back("select"); };
  f.edit->OnUnselect = [&events](TKXWinControl*) { events.push_back("unselect"); };
  f.edit->OnSelTextChanged = [&events](TKXWinControl*, std::uint32_t start, std::uint32_t end) {
    events.push_back(std::to_string(start) + "-" + std::to_string(end));
  };
  f.Show();
  f.edit->SetCursorPos(2);
  // This first call takes up the present cursor position, and the events it may cause are dropped.
  // From here on only real changes are reported.
  f.edit->InspectSelection();
  events.clear();
  EXPECT_FALSE(f.edit->InspectSelection()) << "an unchanged selection reports nothing";
  // Changes are found by comparing with the last inspection. Going from empty to 1-4 reports
  // "select" and the range, widening to 0-4 the range alone, and collapsing at 3 "unselect" and
  // 3-3.
  f.edit->SetSelStartEnd(1, 4);
  EXPECT_TRUE(f.edit->InspectSelection());
  f.edit->SetSelStartEnd(0, 4);
  EXPECT_TRUE(f.edit->InspectSelection());
  f.edit->SetCursorPos(3);
  EXPECT_TRUE(f.edit->InspectSelection());
  f.edit->SetCursorPos(5);
  EXPECT_FALSE(f.edit->InspectSelection()) << "moving an empty selection reports nothing";
  EXPECT_EQ(events, (std::vector<std::string>{"select", "1-4", "0-4", "unselect", "3-3"}));
}

TEST(KXMainEditTest, CtrlDeleteEmptiesAnEditedBoxAndAReadOnlyBoxRefusesTyping) {
  MainEditForm f;
  f.Show();
  f.Focus();
  QTest::keyClicks(f.edit->Window(), "abc");
  QTest::keyClick(f.edit->Window(), Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(f.edit->GetText(), "");

  // GetData brings back the record's text in place of the emptied one, and SetActive leaves the
  // edited state, so the later state check starts clean.
  f.edit->GetData();
  f.edit->SetActive();
  f.edit->SetReadOnly(true);
  QTest::keyClicks(f.edit->Window(), "x");
  QTest::keyClick(f.edit->Window(), Qt::Key_Delete);
  EXPECT_EQ(f.edit->GetText(), "původní"_cp);
  EXPECT_NE(f.edit->GetMStatus(), stEdited);
}

TEST(KXMainEditTest, AGridPatternHandsTypedCharactersToItsGrid) {
  MainEditForm f;
  MessageRecorder grid;
  // The role and the receiving grid are set before Show, so the box is already a pattern when it
  // appears.
  f.edit->ControlFunction = cfGridPattern;
  f.edit->ControlMaster = &grid;
  f.Show();
  f.Focus();
  QTest::keyClick(f.edit->Window(), Qt::Key_7);
  QApplication::processEvents();
  EXPECT_EQ(f.edit->GetText(), "") << "a pattern shows no value of its own";
  EXPECT_NE(f.edit->GetMStatus(), stEdited);
  // The fatal ASSERT keeps the next lines from reading a message that is not there.
  ASSERT_EQ(grid.messages.size(), 1u);
  EXPECT_EQ(grid.messages[0].type, WM_GRID_INC);
  EXPECT_EQ(grid.messages[0].wParam, '7');
}

TEST(KXMainEditTest, OnlyAnotherEditBoxCanBeDroppedOn) {
  MainEditForm f;
  // It is declared after the form and so destroyed first, which takes it off its parent before the
  // form deletes its children.
  QWidget other(f.form);
  EXPECT_FALSE(f.edit->DragOver(&other));
  EXPECT_FALSE(f.edit->DragOver(nullptr));
  auto* second = new TKXStringEdit(f.form);
  // DragOver takes the widget under the pointer, which for an edit box is its inner window and not
  // the box itself.
  EXPECT_TRUE(f.edit->DragOver(second->Window()));
  f.edit->DragDrop(f.edit);
  EXPECT_EQ(f.edit->GetMStatus(), stInactive) << "a box dropped on itself does nothing";
}

}  // namespace
