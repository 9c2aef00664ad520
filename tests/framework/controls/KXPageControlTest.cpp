/*
 * Tests the page control with three pages in a plain window: its tags, the arrow keys, undo of
 * page changes, its colours, and the passing of keys and wheel turns to a control on the page. The
 * fixture puts its own undo stack in Globals before it builds the control. Tests that need keys or
 * focus call Show after adding their widgets. Input is sent to the control itself, and the tests
 * look at where it ends up.
 */
#include "ControlTesting.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoStack.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "Shots.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Stands for the rich-text editor, which lives above the controls and is known by its tag.
class RichTextStandIn : public QLineEdit, public TKXComponent {
 public:
  explicit RichTextStandIn(QWidget* parent) : QLineEdit(parent) { Tag = tagRichText; }
};

class KXPageControlTest : public ::testing::Test {
 protected:
  KXPageControlTest() {
    Globals->UndoStack = &stack;
    window = new QWidget;
    window->resize(420, 300);
    pages = new TKXPageControl(window);
    pages->setGeometry(10, 10, 400, 240);
    for (const char* caption : {"Obecné"_cp, "Stavba", "Pozemek"}) pages->AddPage(caption);
    guard_ = window;
  }
  ~KXPageControlTest() override {
    // The guarded pointer is null if the window is already gone. The window goes before the stack
    // is taken out of Globals, so the pages can still reach it while they are destroyed.
    delete guard_.data();
    Globals->UndoStack = nullptr;
  }

  void Show() {
    window->show();
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
    pages->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
  }

  TKXUndoStack stack;
  QWidget* window = nullptr;
  TKXPageControl* pages = nullptr;

 private:
  QPointer<QWidget> guard_;
};

TEST_F(KXPageControlTest, PagesAreContainersAndTheControlIsMarked) {
  EXPECT_EQ(pages->Tag, tagPageControl);
  for (int i = 0; i < pages->count(); ++i) {
    EXPECT_EQ(pages->Page(i)->Tag, tagPage);
    EXPECT_EQ(pages->Page(i)->NavigationMarks, nmNavigable);
  }
  // With tab 1 hidden, the visible tabs 0 and 1 are pages 0 and 2, and a third visible tab does
  // not exist, hence -1.
  pages->setTabVisible(1, false);
  EXPECT_EQ(pages->GetAbsoluteIndex(0), 0);
  EXPECT_EQ(pages->GetAbsoluteIndex(1), 2);
  EXPECT_EQ(pages->GetAbsoluteIndex(2), -1);
}

TEST_F(KXPageControlTest, ArrowsTurnPagesAndLeaveThroughTheNeighboursAtTheEnds) {
  // Created before Show, since a child added to a visible window stays hidden until it is shown
  // itself and could not take the focus.
  auto* left = new QLineEdit(window);
  Show();
  QTest::keyClick(pages, Qt::Key_Left);
  EXPECT_EQ(pages->currentIndex(), 0);
  EXPECT_TRUE(pages->hasFocus()) << "without a left neighbour the focus stays on the tabs";
  QTest::keyClick(pages, Qt::Key_Right);
  QTest::keyClick(pages, Qt::Key_Right);
  EXPECT_EQ(pages->currentIndex(), 2);
  QTest::keyClick(pages, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(pages->currentIndex(), 1);
  QTest::keyClick(pages, Qt::Key_Left);
  pages->aaLeft = left;
  QTest::keyClick(pages, Qt::Key_Left);
  EXPECT_TRUE(left->hasFocus());
  // The neighbour may be destroyed first; aaLeft must then turn null instead of dangling.
  delete left;
  EXPECT_EQ(pages->aaLeft, nullptr);
}

TEST_F(KXPageControlTest, UndoShowsThePageThatWasLeftAndRedoTheOneChosen) {
  Show();
  pages->setCurrentIndex(1);
  pages->setCurrentIndex(2);
  // Just the two changes made here are on the stack; adding the pages and showing them left
  // nothing to undo.
  ASSERT_EQ(stack.UndoItems().size(), 2u);
  EXPECT_STREQ(stack.UndoItems().back().description, "Změna aktivní záložky"_cp);
  stack.Undo();
  EXPECT_EQ(pages->currentIndex(), 1);
  stack.Redo();
  EXPECT_EQ(pages->currentIndex(), 2);
  stack.Undo();
  stack.Undo();
  EXPECT_EQ(pages->currentIndex(), 0);
}

TEST_F(KXPageControlTest, TypedCharactersGoToTheRichTextOfThePage) {
  auto* editor = new RichTextStandIn(pages->Page(0));
  editor->setGeometry(5, 5, 200, 24);
  Show();
  // Both characters are sent to the tabs, so the text shows that neither is lost while the focus
  // moves.
  QTest::keyClicks(pages, "ab");
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_EQ(editor->text(), "ab");
}

TEST_F(KXPageControlTest, TheWheelGoesToTheLonelyScrollBoxOfThePageOnly) {
  auto* box = new TKXScrollBox(pages->Page(0));
  box->setGeometry(0, 0, 300, 150);
  // A label at 1100 makes the contents far taller than the box's 150, so there is something to
  // scroll.
  auto* far = new QLabel("z", box->Content());
  far->move(0, 1100);
  new QLabel("x", pages->Page(1));
  new QLabel("y", pages->Page(1));
  Show();
  QWheelEvent wheel(QPointF(50, 50), QPointF(60, 60), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(pages, &wheel);
  EXPECT_GT(box->verticalScrollBar()->value(), 0);
  pages->setCurrentIndex(1);
  QWheelEvent again(QPointF(50, 50), QPointF(60, 60), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(pages, &again);
  EXPECT_TRUE(again.isAccepted());
}

TEST_F(KXPageControlTest, TabsAreDrawnInTheConfiguredColours) {
  Show();
  pages->setCurrentIndex(1);
  const QImage image = window->grab().toImage();
  SaveShot(image, "taxaro_editor_pages.png");
  const QRect active = pages->tabBar()->tabRect(1).translated(pages->tabBar()->mapTo(window, QPoint(0, 0)));
  // A TColor keeps red in its lowest byte and blue in its third, so 0xFF0000 is pure blue; QColor
  // takes the parts in the order red, green, blue.
  const TColor blue = Globals->TabText;
  EXPECT_EQ(image.pixelColor(active.left() + 2, active.top() + 2),
            QColor(blue & 0xFF, (blue >> 8) & 0xFF, (blue >> 16) & 0xFF));
}

}  // namespace
