/*
 * Checks where the focus goes from a control, first as a pure question of position and then by
 * pressing keys. LayoutForm builds a form from a table of rectangles, and FindNeighbour is asked
 * about many such layouts. KeyNavigationTest sends arrows, Tab and Escape to one small layout,
 * including neighbours declared by hand. Further tests look at the commands that grids and sheets
 * receive for the same keys. The last one checks that disabling a working page or button leaves
 * the focus in its document.
 */
#include "ControlTesting.h"

#include "framework/controls/KXFocusNavigation.h"
#include "framework/controls/KXForm.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// One row of a layout table. The bounds are relative to the container named by in, or to the form
// if there is none.
struct Placed {
  Placed(std::string name, QRect bounds, std::string in = "", bool container = false, bool enabled = true,
         std::uint8_t marks = nmControl)
      : name(std::move(name)), bounds(bounds), in(std::move(in)), container(container), enabled(enabled), marks(marks) {}

  std::string name;
  QRect bounds;
  // The container the control is placed in; empty for the form itself.
  std::string in;
  bool container;
  bool enabled;
  std::uint8_t marks;
};

// A form built from a table of controls and containers.
class LayoutForm : public TKXForm {
 public:
  // A container must stand in the table before the controls placed in it, since its name is looked
  // up at once and at() throws if it is missing. Names must be unique, because they are the keys
  // by which tests find the widgets. Loaded comes last, when all the children exist.
  explicit LayoutForm(const std::vector<Placed>& layout) {
    resize(600, 400);
    for (const Placed& p : layout) {
      QWidget* parent = p.in.empty() ? static_cast<QWidget*>(this) : widgets.at(p.in);
      QWidget* widget = nullptr;
      if (p.container) {
        widget = new TTestContainer(parent);
      } else {
        auto* control = new TTextControl(parent);
        control->NavigationMarks = p.marks;
        control->text = p.name;
        widget = control;
      }
      widget->setGeometry(p.bounds);
      widget->setEnabled(p.enabled);
      widgets[p.name] = widget;
    }
    Loaded();
  }

  // Gives an empty string for no widget and "?" for one that is not in the table, so a wrong
  // target cannot pass for none at all.
  std::string NameOf(const QWidget* widget) const {
    for (const auto& [name, w] : widgets) {
      if (w == widget) return name;
    }
    return widget ? "?" : "";
  }

  std::map<std::string, QWidget*> widgets;
};

// The description is printed when a case fails. The test's own name is made from the case index,
// because gtest allows no spaces in it.
struct NeighbourCase {
  const char* what;
  std::vector<Placed> layout;
  const char* from;
  int direction;
  const char* expected;
};

class FindNeighbourTest : public testing::TestWithParam<NeighbourCase> {};

TEST_P(FindNeighbourTest, PicksTheNeighbourByPosition) {
  const NeighbourCase& c = GetParam();
  LayoutForm form(c.layout);
  // In Qt the children become visible only with their form, so it is shown before a neighbour is
  // sought.
  form.show();
  EXPECT_EQ(form.NameOf(FindNeighbour(form.widgets.at(c.from), c.direction)), c.expected) << c.what;
}

const std::vector<Placed> kTwoAndOneBelow = {
    {"left", {10, 10, 100, 20}}, {"right", {120, 10, 100, 20}}, {"below", {10, 40, 210, 20}}};

// Rows are told apart with a tolerance of 3 pixels: from top 100, a control at 97 is in the same
// row and one at 96 is above. Among rows at 50 and 52 the sideways offset decides, 10 against 290,
// so "near" wins; a row 20 pixels closer wins despite its offset. Positions inside a container are
// relative to it: going down enters at "upper", 10 from the box's top, though "lower" is listed
// first and has no sideways offset.
INSTANTIATE_TEST_SUITE_P(
    Layouts, FindNeighbourTest,
    testing::Values(
        NeighbourCase{"down from the left", kTwoAndOneBelow, "left", ndDown, "below"},
        NeighbourCase{"down from the right", kTwoAndOneBelow, "right", ndDown, "below"},
        NeighbourCase{"right", kTwoAndOneBelow, "left", ndRight, "right"},
        NeighbourCase{"left", kTwoAndOneBelow, "right", ndLeft, "left"},
        NeighbourCase{"nothing right of the row's end", kTwoAndOneBelow, "right", ndRight, ""},
        NeighbourCase{"up to the nearer sideways", kTwoAndOneBelow, "below", ndUp, "left"},
        NeighbourCase{"3 pixels higher is the same row",
                      {{"cur", {10, 100, 50, 20}}, {"a", {100, 97, 50, 20}}}, "cur", ndUp, ""},
        NeighbourCase{"4 pixels higher is the row above",
                      {{"cur", {10, 100, 50, 20}}, {"a", {100, 96, 50, 20}}}, "cur", ndUp, "a"},
        NeighbourCase{"within 3 pixels the smaller offset wins",
                      {{"far", {300, 50, 50, 20}}, {"near", {20, 52, 50, 20}}, {"cur", {10, 100, 50, 20}}},
                      "cur", ndUp, "near"},
        NeighbourCase{"a clearly nearer row wins over the offset",
                      {{"row2", {10, 40, 50, 20}}, {"row1", {300, 60, 50, 20}}, {"cur", {10, 100, 50, 20}}},
                      "cur", ndUp, "row1"},
        NeighbourCase{"a disabled control is passed over",
                      {{"cur", {10, 10, 50, 20}}, {"off", {10, 40, 50, 20}, "", false, false},
                       {"on", {10, 70, 50, 20}}},
                      "cur", ndDown, "on"},
        NeighbourCase{"an unmarked control is never reached",
                      {{"cur", {10, 10, 50, 20}}, {"plain", {10, 40, 50, 20}, "", false, true, nmNone},
                       {"on", {10, 70, 50, 20}}},
                      "cur", ndDown, "on"},
        NeighbourCase{"down enters a container at its top",
                      {{"cur", {10, 10, 50, 20}}, {"box", {0, 50, 300, 200}, "", true},
                       {"lower", {10, 100, 50, 20}, "box"}, {"upper", {200, 10, 50, 20}, "box"}},
                      "cur", ndDown, "upper"},
        NeighbourCase{"up enters a container at its bottom",
                      {{"box", {0, 0, 300, 200}, "", true}, {"upper", {10, 10, 50, 20}, "box"},
                       {"lower", {10, 150, 50, 20}, "box"}, {"cur", {10, 250, 50, 20}}},
                      "cur", ndUp, "lower"},
        NeighbourCase{"up climbs out of a container",
                      {{"above", {10, 10, 50, 20}}, {"box", {0, 50, 300, 200}, "", true},
                       {"inside", {10, 10, 50, 20}, "box"}},
                      "inside", ndUp, "above"},
        NeighbourCase{"right climbs out and enters the next container",
                      {{"boxA", {0, 0, 200, 100}, "", true}, {"a", {10, 10, 50, 20}, "boxA"},
                       {"boxB", {250, 0, 200, 100}, "", true}, {"b2", {100, 10, 50, 20}, "boxB"},
                       {"b1", {10, 12, 50, 20}, "boxB"}},
                      "a", ndRight, "b1"},
        NeighbourCase{"an empty container is no target",
                      {{"cur", {10, 10, 50, 20}}, {"empty", {0, 40, 300, 20}, "", true}, {"on", {10, 70, 50, 20}}},
                      "cur", ndDown, "on"}),
    [](const testing::TestParamInfo<NeighbourCase>& info) { return "Layout" + std::to_string(info.index); });

class KeyNavigationTest : public testing::Test {
 protected:
  // The window must be active, otherwise setFocus would not make a control the application's focus
  // widget.
  KeyNavigationTest() : form(kTwoAndOneBelow) {
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  // The cast is valid because this layout contains no containers, only text controls.
  TTextControl* Control(const char* name) { return static_cast<TTextControl*>(form.widgets.at(name)); }
  std::string Focused() { return form.NameOf(QApplication::focusWidget()); }
  // Sets the focus first, so each press starts from the named control wherever the previous one
  // ended.
  void Press(const char* from, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Control(from)->setFocus();
    QTest::keyClick(Control(from), Qt::Key(key), modifiers);
  }

  LayoutForm form;
};

TEST_F(KeyNavigationTest, ArrowsAndTabMoveByPosition) {
  Press("left", Qt::Key_Down);
  EXPECT_EQ(Focused(), "below");
  Press("left", Qt::Key_Right);
  EXPECT_EQ(Focused(), "right");
  Press("right", Qt::Key_Tab);
  EXPECT_EQ(Focused(), "below") << "the first control of the next row";
  // Shift+Tab goes back in reading order and reaches the end of the row above, "right", whereas Up
  // from the same control would choose "left" by its smaller offset.
  Press("below", Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), "right") << "the last control of the row above";
  Press("right", Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), "left");
}

TEST_F(KeyNavigationTest, SkipOrderChoosesBetweenPositionAndDeclaredNeighbour) {
  TTextControl* left = Control("left");
  // In this mode position is not consulted at all: although "below" lies underneath, the focus
  // stays until aaDown is set.
  left->SkipOrder = soAlwaysManual;
  Press("left", Qt::Key_Down);
  EXPECT_EQ(Focused(), "left") << "no declared neighbour";

  left->aaDown = Control("right");
  Press("left", Qt::Key_Down);
  EXPECT_EQ(Focused(), "right");

  left->SkipOrder = soFirstManual;
  Control("right")->setEnabled(false);
  Press("left", Qt::Key_Down);
  EXPECT_EQ(Focused(), "below") << "a disabled declared neighbour falls back to position";

  // Here the key does not move the focus itself, although "below" could be reached by position.
  left->SkipOrder = soSendMessage;
  Press("left", Qt::Key_Down);
  EXPECT_EQ(Focused(), "left");
}

TEST(PageNavigationTest, HomeAndEndReachTheFirstAndLastControlOfTheForm) {
  LayoutForm form({{"page", {0, 0, 600, 400}, "", true},
                   {"first", {10, 10, 100, 20}, "page"},
                   {"middle", {10, 150, 100, 20}, "page"},
                   {"last", {10, 350, 100, 20}, "page"}});
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QWidget* middle = form.widgets.at("middle");
  middle->setFocus();
  QTest::keyClick(middle, Qt::Key_Home);
  EXPECT_EQ(form.NameOf(QApplication::focusWidget()), "first");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  EXPECT_EQ(form.NameOf(QApplication::focusWidget()), "last");
  // One page up from the last control, 340 pixels lower, already reaches the first.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
  EXPECT_EQ(form.NameOf(QApplication::focusWidget()), "first");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
  EXPECT_EQ(form.NameOf(QApplication::focusWidget()), "last") << "past the end goes to the end";
}

TEST_F(KeyNavigationTest, EscapeClosesTheFormOnlyFromAnActiveControl) {
  int asked = 0;
  form.OnCloseQuery = [&asked](TKXForm*, bool& canClose) {
    ++asked;
    // Refusing the close keeps the form open, so the fixture can go on using it while the counter
    // shows that the question was asked.
    canClose = false;
  };
  TTextControl* left = Control("left");
  // While a control is being edited, Escape belongs to the edit and must not reach the form.
  left->SetEdited();
  Press("left", Qt::Key_Escape);
  EXPECT_EQ(asked, 0);
  left->SetActive();
  Press("left", Qt::Key_Escape);
  EXPECT_EQ(asked, 1);
}

// The expected commands for one key. The pointer cannot be written in a static table, so -1 in
// gridParam stands for it.
struct KeyCase {
  int key;
  Qt::KeyboardModifiers modifiers;
  int gridCode;
  int gridParam;  // -1: the control itself
  int sheetCode;
};

TEST(ControlKeysTest, NavigationKeysBecomeGridAndSheetCommands) {
  // Tab and Backtab share grid code 4 and differ in the parameter, 0 forwards and 1 back, while
  // the sheet gets the same codes as for Right and Left. Both page keys send the sheet code 10.
  const KeyCase cases[] = {
      {Qt::Key_Left, Qt::NoModifier, 0, 0, 3},        {Qt::Key_Right, Qt::NoModifier, 1, 0, 4},
      {Qt::Key_Up, Qt::NoModifier, 2, 0, 1},          {Qt::Key_Down, Qt::NoModifier, 3, 0, 2},
      {Qt::Key_Tab, Qt::NoModifier, 4, 0, 4},         {Qt::Key_Backtab, Qt::ShiftModifier, 4, 1, 3},
      {Qt::Key_Delete, Qt::ControlModifier, 5, -1, 7}, {Qt::Key_Insert, Qt::NoModifier, 6, -1, 6},
      {Qt::Key_Up, Qt::ControlModifier, 8, 0, 13},    {Qt::Key_Down, Qt::ControlModifier, 9, 0, 14},
      {Qt::Key_PageUp, Qt::NoModifier, 10, 0, 10},    {Qt::Key_PageDown, Qt::NoModifier, 11, 0, 10},
      {Qt::Key_Home, Qt::NoModifier, 12, 0, 8},       {Qt::Key_End, Qt::NoModifier, 13, 0, 9},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.key);
    MessageRecorder grid;
    MessageRecorder sheet;
    // The same kind of control takes either role: with cfGridControl and a master it reports to
    // the grid, with Sheet set it reports to the sheet.
    TTextControl gridControl(nullptr);
    gridControl.ControlFunction = cfGridControl;
    gridControl.ControlMaster = &grid;
    TTextControl cell(nullptr);
    cell.Sheet = &sheet;

    QTest::keyClick(&gridControl, Qt::Key(c.key), c.modifiers);
    QTest::keyClick(&cell, Qt::Key(c.key), c.modifiers);
    // The events are processed before the recorders are read, so that commands delivered through
    // the event queue have arrived.
    QCoreApplication::processEvents();

    const std::intptr_t gridParam = c.gridParam < 0 ? std::intptr_t(&gridControl) : c.gridParam;
    // Comparing the whole list also shows that a key sends exactly one command.
    EXPECT_EQ(grid.messages, (std::vector<MessageRecorder::Message>{{WM_GRID_COMMAND, c.gridCode, gridParam}}));
    EXPECT_EQ(sheet.messages, (std::vector<MessageRecorder::Message>{{WM_SHEET_COMMAND, c.sheetCode, 0}}));
  }
}

TEST(ControlKeysTest, PatternControlsForwardCharactersToTheirGrid) {
  MessageRecorder grid;
  TTextControl pattern(nullptr);
  pattern.ControlFunction = cfGridPattern;
  pattern.ControlMaster = &grid;
  QTest::keyClick(&pattern, Qt::Key_A, Qt::NoModifier);
  QCoreApplication::processEvents();
  ASSERT_EQ(grid.messages.size(), 1u);
  EXPECT_EQ(grid.messages[0].type, WM_GRID_INC);
  // The message carries the character typed, lower case without Shift, and not the key code.
  EXPECT_EQ(grid.messages[0].wParam, 'a');
}

TEST(ControlKeysTest, DeleteKeysRespectReadOnlyOutsideGridAndSheet) {
  TTextControl control(nullptr);
  // The handlers return false when the key is used up and true when it may be processed further.
  // ReadOnly blocks both forms of Delete but leaves Insert alone.
  EXPECT_TRUE(control.OnVK_DELETE());
  EXPECT_TRUE(control.OnCtrlDelete());
  control.ReadOnly = true;
  EXPECT_FALSE(control.OnVK_DELETE());
  EXPECT_FALSE(control.OnCtrlDelete()) << "consumed in a read-only cell";
  EXPECT_TRUE(control.OnVK_INSERT());
}

}  // namespace

namespace {

// Two documents in the main window's work space, each a page whose button has the focus.
struct TwoDocuments {
  // Each page is put into a document by its layout, and addSubWindow wraps the document in a
  // subwindow of the area. Through these parents Qt deletes them all with the area, so the plain
  // pointers in pages own nothing.
  TwoDocuments() {
    for (QWidget*& page : pages) {
      page = new QWidget;
      auto* layout = new QVBoxLayout(page);
      layout->addWidget(new QPushButton("Ověřit", page));
      auto* document = new QWidget;
      (new QVBoxLayout(document))->addWidget(page);
      area.addSubWindow(document)->show();
    }
    area.resize(600, 400);
    area.show();
    area.activateWindow();
    (void)QTest::qWaitForWindowActive(&area);
  }
  QPushButton* Button(int i) const { return pages[i]->findChild<QPushButton*>(); }

  QMdiArea area;
  QWidget* pages[2] = {};
};

}  // namespace

// A document's page disabled while it works keeps its document the active one: the focus
// stays in it instead of running on into the other document.
TEST(DisableKeepingFocusTest, TheWorkingDocumentStaysActive) {
  // Both ways of disabling are tried: the whole page with the focused button inside it, and the
  // button alone.
  for (const bool wholePage : {true, false}) {
    SCOPED_TRACE(wholePage ? "page" : "button");
    TwoDocuments documents;
    // subWindowList returns the windows in order of creation by default, so the first one holds
    // pages[0].
    QMdiSubWindow* first = documents.area.subWindowList()[0];
    documents.area.setActiveSubWindow(first);
    documents.Button(0)->setFocus();
    QApplication::processEvents();
    // The check below means something only if the focus really starts on the button that is about
    // to be disabled.
    ASSERT_EQ(QApplication::focusWidget(), documents.Button(0));
    DisableKeepingFocus(wholePage ? documents.pages[0] : static_cast<QWidget*>(documents.Button(0)));
    QApplication::processEvents();
    EXPECT_EQ(documents.area.activeSubWindow(), first);
    // isAncestorOf does not count the widget itself, so the focus must be on something inside the
    // subwindow, not on its frame.
    EXPECT_TRUE(first->isAncestorOf(QApplication::focusWidget()));
  }
}
