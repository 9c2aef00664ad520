/*
 * Checks the list box through its public methods and through key, mouse and drop events that reach
 * its inner list widget. Two plain tests use a box without a form and cover the packed item values
 * and the user pointers. The other tests share a fixture that shows the box between two text
 * controls, so that the focus has somewhere to go at either end. Inside a test the steps build on
 * each other, so an added or removed item shifts the positions expected further down.
 */
#include "ControlTesting.h"
#include "ListTesting.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/images/KXImageList.h"
#include "framework/controls/lists/KXDragControlObject.h"
#include "framework/controls/lists/KXListBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The items as "text=value", joined by blanks.
std::string Items(const TKXListBox& box) {
  std::string items;
  for (int i = 0; i < box.GetCount(); ++i)
    items += (i ? " " : "") + box.GetItemText(i) + "=" + std::to_string(box.GetItemData(i));
  return items;
}

TEST(ListBoxTest, ItemsCarryTheirValues) {
  TKXListBox box;
  EXPECT_EQ(box.AddString("a"), 0);
  // The item data is one packed number. The second argument is the low part and the third counts
  // 65536 each, so "b" gives 3 * 65536 + 5 = 196613. The fourth counts 16777216, so "c" gives
  // 16777216 + 2 * 65536 + 7 = 16908295.
  EXPECT_EQ(box.AddItem("b", 5, 3), 1);
  EXPECT_EQ(box.AddItem("c", 7, 2, 1), 2);
  EXPECT_EQ(Items(box), "a=0 b=196613 c=16908295");
  // Position 3 is one past the end. Reading there answers -1 and an empty text, just as reading
  // the selection does when nothing is selected.
  EXPECT_EQ(box.GetItemData(3), -1);
  EXPECT_EQ(box.GetItemText(3), "");
  EXPECT_EQ(box.GetCurSelData(), -1);
  EXPECT_EQ(box.GetCurSelText(), "");

  struct Case {
    int position;
    const char* text;
    std::int32_t value;
    bool changed;
    const char* items;
  };
  // The rows run on the same box in this order. A value of -1 changes the text alone, so B keeps
  // 196613, while 9 replaces the data of A. Position 3 does not exist, so that change is refused
  // and the list stays as it was.
  const Case cases[] = {
      {1, "B", -1, true, "a=0 B=196613 c=16908295"},
      {0, "A", 9, true, "A=9 B=196613 c=16908295"},
      {3, "x", 1, false, "A=9 B=196613 c=16908295"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(box.ChangeItem(c.position, c.text, c.value), c.changed) << c.text;
    EXPECT_EQ(Items(box), c.items) << c.text;
  }
  EXPECT_FALSE(box.ChangeItemData(5, 1));
  // The last item takes the new text and the data 4 * 65536 + 2 = 262146.
  box.UpdateItem("C", 2, 4);
  EXPECT_EQ(Items(box), "A=9 B=196613 C=262146");

  const std::string longText(400, 'x');
  box.AddString(longText);
  box.SwapItems(0, 3);
  EXPECT_EQ(box.GetItemText(0), longText) << "long texts move whole";

  TKXListBox sorted;
  sorted.SetSorted(true);
  // In code page 1250 the letter "č" is a byte above all ASCII letters, so a comparison by bytes
  // would put "dva" at position 2. The expected order a, cesta, čtyři, dva needs a comparison that
  // knows the language.
  for (const char* text : {"čtyři"_cp, "a"_cp, "dva"_cp, "cesta"_cp}) sorted.AddString(text);
  EXPECT_EQ(sorted.GetItemText(1), "cesta");
  EXPECT_EQ(sorted.GetItemText(2), "čtyři"_cp);
}

TEST(ListBoxTest, UserPointersStayWithTheirItems) {
  int p0 = 0, p1 = 1, p2 = 2;
  TKXListBox box;
  int cleared = 0;
  box.OnClear = [&](TKXListBox*) { ++cleared; };
  const auto fill = [&] {
    box.Clear();
    for (const char* text : {"a", "b", "c"}) box.AddString(text);
    box.SetUserData(0, &p0);
    box.SetUserData(1, &p1);
    box.SetUserData(2, &p2);
  };
  const auto pointers = [&] {
    std::vector<void*> found;
    // The loop runs one position past the end, which is why each expected vector closes with
    // nullptr.
    for (int i = 0; i <= box.GetCount(); ++i) found.push_back(box.GetUserData(i));
    return found;
  };
  fill();
  EXPECT_FALSE(box.SetUserData(3, &p0));
  box.DeleteItem(0);
  EXPECT_EQ(pointers(), (std::vector<void*>{&p1, &p2, nullptr}));
  fill();
  EXPECT_TRUE(box.SwapItems(0, 2));
  EXPECT_EQ(Items(box), "c=0 b=0 a=0");
  EXPECT_EQ(pointers(), (std::vector<void*>{&p2, &p1, &p0, nullptr}));
  fill();
  // The copy of item 2 goes in before position 0 and takes its pointer along, so p2 is found twice
  // and the other items move down by one.
  EXPECT_TRUE(box.CopyItem(2, 0));
  EXPECT_EQ(Items(box), "c=0 a=0 b=0 c=0");
  EXPECT_EQ(pointers(), (std::vector<void*>{&p2, &p0, &p1, &p2, nullptr}));
  EXPECT_FALSE(box.CopyItem(0, 9));
  box.Clear();
  EXPECT_EQ(box.GetUserData(0), nullptr);
  // Three calls of fill and the direct Clear make 4. The first fill clears a box that is still
  // empty, and that counts too.
  EXPECT_EQ(cleared, 4);
}

class ListBoxFormTest : public testing::Test {
 protected:
  ListBoxFormTest() {
    form = new TKXForm;
    // The form can go away during a test, as Escape closes it. The guard then turns null, and
    // deleting null in the destructor does nothing.
    guard = form;
    form->resize(300, 260);
    above = new TTextControl(form);
    above->setGeometry(10, 10, 150, 22);
    box = new TKXListBox(form);
    box->setGeometry(10, 50, 150, 120);
    box->SetType(tStrings);
    below = new TTextControl(form);
    below->setGeometry(10, 200, 150, 22);
    for (const char* text : {"první"_cp, "druhá"_cp, "třetí"_cp}) box->AddString(text);
    box->OnSelect = [this](TKXWinControl*) { ++selects; };
    form->show();
    // Focus changes and key events depend on an active window, so the tests must not start before
    // this wait ends.
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
  }
  ~ListBoxFormTest() override { delete guard.data(); }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(box->Window(), key, modifiers);
  }
  QPoint ItemPoint(int position) {
    // The item rectangle is in viewport coordinates, while DragDrop is given points of the box,
    // hence the mapping.
    return box->Window()->viewport()->mapTo(box, box->Window()->visualItemRect(box->Window()->item(position)).center());
  }

  TKXForm* form;
  QPointer<TKXForm> guard;
  TTextControl* above;
  TTextControl* below;
  TKXListBox* box;
  int selects = 0;
};

TEST_F(ListBoxFormTest, ArrowsWalkTheItemsAndLeaveAtTheEnds) {
  above->setFocus();
  box->setFocus();
  EXPECT_EQ(box->GetCurSel(), 0) << "the focus came from above";
  // Gaining the focus has already selected an item, so the counter starts again here to count the
  // arrow key alone.
  selects = 0;
  Key(Qt::Key_Down);
  EXPECT_EQ(box->GetCurSel(), 1);
  EXPECT_EQ(selects, 2) << "the change and once more";
  Key(Qt::Key_Down);
  // The first Down reaches item 2, the last one. The second finds no further item, clears the
  // selection and passes the focus to the control below.
  Key(Qt::Key_Down);
  EXPECT_EQ(box->GetCurSel(), -1);
  EXPECT_EQ(QApplication::focusWidget(), below);

  box->setFocus();
  EXPECT_EQ(box->GetCurSel(), 2) << "the focus came from below";
  Key(Qt::Key_Left);
  Key(Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), box->Window());
  // With nothing selected, Up leaves the list at once instead of selecting an item.
  box->SetCurSel(-1, false);
  Key(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), above);
}

TEST_F(ListBoxFormTest, EnterAndDoubleClickReportTheSelection) {
  std::vector<int> selected;
  int enterDown = 0;
  box->OnEnterDown = [&](TKXListBox*) { ++enterDown; };
  box->setFocus();
  box->SetCurSel(1, false);
  Key(Qt::Key_Return);
  EXPECT_EQ(enterDown, 1);
  // Once OnSelected is set, Enter calls it with the position and no longer calls OnEnterDown,
  // whose count stays at 1.
  box->OnSelected = [&](TKXListBox*, int curSel) { selected.push_back(curSel); };
  Key(Qt::Key_Return);
  QTest::mouseDClick(box->Window()->viewport(), Qt::LeftButton, {}, box->Window()->visualItemRect(box->Window()->item(2)).center());
  EXPECT_EQ(selected, (std::vector<int>{1, 2}));
  EXPECT_EQ(enterDown, 1);

  Key(Qt::Key_Escape);
  QCoreApplication::processEvents();
  // The guard is tested first because the form may already be deleted, and then isVisible must not
  // be called.
  EXPECT_TRUE(guard.isNull() || !form->isVisible()) << "Escape closes the owning form";
}

TEST_F(ListBoxFormTest, DraggingMovesOrCopiesWithinTheList) {
  int p0 = 0;
  box->SetUserData(0, &p0);
  box->SetCurSel(2, false);
  EXPECT_FALSE(box->AcceptsDrag());
  TKXDragControlObject foreign(above);
  EXPECT_FALSE(box->AcceptsDrag()) << "drags of other controls are refused";
  {
    // The drag object lives only inside this block. The drops further down call DragDrop directly,
    // after it is gone.
    TKXDragControlObject own(box);
    EXPECT_TRUE(box->AcceptsDrag());
    box->DragDrop(ItemPoint(0), TKXListBox::dmCopy);
  }
  EXPECT_EQ(box->GetItemText(0), "třetí"_cp);
  EXPECT_EQ(box->GetCount(), 4);
  EXPECT_EQ(box->GetCurSel(), 0);
  EXPECT_EQ(box->GetUserData(1), &p0);

  box->SetCurSel(3, false);
  // A move swaps the dragged item with the one under the pointer. Before it the list is třetí,
  // první, druhá, třetí; swapping 3 and 1 puts první with its pointer at 3, where an insertion
  // would leave druhá.
  box->DragDrop(ItemPoint(1), TKXListBox::dmMove);
  EXPECT_EQ(box->GetItemText(1), "třetí"_cp);
  EXPECT_EQ(box->GetItemText(3), "první"_cp);
  EXPECT_EQ(box->GetUserData(3), &p0);
  EXPECT_EQ(box->GetCurSel(), 1);
  box->DragDrop(QPoint(5, box->height() - 3), TKXListBox::dmMove);
  EXPECT_EQ(box->GetCount(), 4) << "a drop beside the items does nothing";
}

TEST_F(ListBoxFormTest, PressesStartDragsByButton) {
  struct Case {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    bool selectOnMove;
    const char* items;
  };
  // Each row starts from the list the row before left behind. A plain left press starts no drag,
  // Ctrl with the left button swaps items 1 and 0, and the right button copies item 1 in front of
  // item 0.
  const Case cases[] = {
      {Qt::LeftButton, Qt::NoModifier, false, "první druhá třetí"},
      {Qt::LeftButton, Qt::ControlModifier, false, "druhá první třetí"},
      {Qt::RightButton, Qt::NoModifier, true, "první druhá první třetí"},
  };
  const auto texts = [this] {
    std::string items;
    for (int i = 0; i < box->GetCount(); ++i) items += (i ? " " : "") + box->GetItemText(i);
    return items;
  };
  int drags = 0;
  // The runner stands in for the interactive drag: it counts the call and drops on item 0 straight
  // away with the actions it was given.
  TKXDragControlObject::SetRunner([&](QWidget*, Qt::DropActions actions) {
    ++drags;
    DropAt(box->Window()->viewport(), box->Window()->visualItemRect(box->Window()->item(0)).center(), actions);
  });
  for (const Case& c : cases) {
    box->SelectOnMouseMove = c.selectOnMove;
    QTest::mouseClick(box->Window()->viewport(), c.button, c.modifiers,
                      box->Window()->visualItemRect(box->Window()->item(1)).center());
    TKXString expected(c.items);
    expected.FromUTF8();
    EXPECT_EQ(texts(), AnsiString(expected)) << c.button;
  }
  // The runner refers to local variables of this test, so it has to be taken off before they go
  // out of scope.
  TKXDragControlObject::SetRunner(nullptr);
  EXPECT_EQ(drags, 2);
}

TEST_F(ListBoxFormTest, HeightFollowsTheItemsAndTheirKind) {
  box->AutoHeight = true;
  box->PerformAutoSizing();
  const int strings = box->height();
  // What remains after taking off three item heights is the fixed part of the box, which the later
  // heights reuse with items of 24 and 18 pixels.
  const int frame = strings - 3 * box->ItemHeight(0);
  TCustomImageList images(24, 24);
  QPixmap square(24, 24);
  square.fill(Qt::darkGreen);
  images.Add(QIcon(square));
  box->SetImages(&images);
  box->SetType(tImageList);
  box->PerformAutoSizing();
  EXPECT_EQ(box->height(), frame + 3 * 24);
  box->SetType(tIcons);
  box->PerformAutoSizing();
  EXPECT_EQ(box->ItemHeight(0), 18);
  // No PerformAutoSizing follows here: with AutoHeight on, deleting an item adjusts the height by
  // itself.
  box->DeleteItem(0);
  EXPECT_EQ(box->height(), frame + 2 * 18);
  for (int i = 0; i < box->GetCount(); ++i) {
    EXPECT_TRUE(box->Window()->viewport()->rect().contains(box->Window()->visualItemRect(box->Window()->item(i))));
  }
}

TEST_F(ListBoxFormTest, EachKindIsDrawn) {
  TCustomImageList images(16, 16);
  QPixmap square(16, 16);
  square.fill(Qt::darkGreen);
  images.Add(QIcon(square));
  QPixmap round(16, 16);
  round.fill(Qt::transparent);
  QPainter(&round).drawEllipse(1, 1, 14, 14);
  QFont bold = box->font();
  bold.setBold(true);
  box->SetFont2(bold);
  box->Clear();
  box->SetImages(&images);
  box->SetType(tImageList);
  box->AddItem("Obrázek"_cp, 1, 0);
  box->AddItem("Tučně"_cp, 2, 0, 1);
  box->AddIcon("Ikona"_cp, QIcon(round));
  box->setFocus();
  box->SetCurSel(0, false);
  SaveShot(form->grab(), "list-box-images.png");
  const QImage shot = box->grab().toImage();
  // The point 8, 8 from the item's corner falls inside a 16 x 16 image drawn there. Item 1 is used
  // because item 0 is selected.
  EXPECT_EQ(shot.pixelColor(box->Window()->mapTo(box, box->Window()->visualItemRect(box->Window()->item(1)).topLeft()) +
                            QPoint(8, 8)),
            QColor(Qt::darkGreen));
  box->SetType(tIcons);
  SaveShot(form->grab(), "list-box-icons.png");
  box->SetType(tStrings);
  SaveShot(form->grab(), "list-box-strings.png");
}

}  // namespace
