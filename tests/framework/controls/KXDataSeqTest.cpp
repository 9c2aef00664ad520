/*
 * Drives a TKXDataSeq in a real, active window through keys, mouse, clipboard, menu and drag and
 * drop, and compares the outcome in two places. SeqHost plays the owning form: its handlers
 * create, name, paste, move and refuse objects, and count what they were asked. The fixture puts
 * three records into a list and lets the sequence attach it, so a test normally starts from "1.a
 * 2.b 3.c 4.+". Shown() reads the lines while records.Names() reads the object list, and both
 * matter because their orders can differ after a drop. The clipboard and the drag runner outlive a
 * single test, so the tests that depend on them set them up or put them back themselves.
 */
#include "ControlTesting.h"
#include "ListTesting.h"

#include "framework/controls/lists/KXDataSeq.h"
#include "framework/controls/lists/KXDragControlObject.h"
#include "framework/controls/lists/KXListItem.h"
#include "framework/controls/lists/KXObjectClipboard.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A host as a form would be: one column of names, new elements named "novy" (or copies),
// and a record of what it was asked.
class SeqHost {
 public:
  // Installs the handlers on the sequence. Several capture this, so the host must stay at one
  // address for as long as the sequence may call them, which is why the fixture holds it by
  // pointer.
  SeqHost(TKXDataSeq& seq, ListRecords& records) : seq_(seq), records_(records) {
    seq.OnSetColumns = [](TKXDataSeq* sender, void*) {
      sender->AddColumn("Č."_cp, 40, false);
      sender->AddColumn("Název"_cp, 160, true);
    };
    // Adds one line per object in list order. The object is tied to its line before UpdateLine,
    // because the OnUpdateItem handler finds the name to show through ObjectOf(item).
    seq.OnFillItems = [](TKXDataSeq* sender, TKXDataSeq* items, TKXList* objects, void*) {
      for (std::uint16_t i = 0; i < objects->GetCount(); ++i) {
        TListItem* line = items->AddLine();
        TKXDataSeq::SetObject(line, objects->GetItem(i));
        sender->UpdateLine(line);
      }
    };
    // The caption holds the line number, so the name goes to sub-item 0, which is the second
    // column.
    seq.OnUpdateItem = [](TKXDataSeq*, TListItem* item, void*) {
      item->SetSubItem(0, QString::fromStdString(ListRecords::NameOf(TKXDataSeq::ObjectOf(item))));
    };
    // A source object means a copy, whose name gets an apostrophe ("b" gives "b'"), and no source
    // means a new element "novy". The apostrophe lets a test tell a copy made here from the
    // original. The counter rises before the refusal is looked at, so a refused creation is
    // counted too and leaves dest untouched.
    seq.OnCreateItem = [this](TKXDataSeq*, TKXList*, TKXBasic* src, TKXBasic*& dest) {
      ++created;
      if (refuseCreate) return;
      if (src) {
        auto* copy = new TKXDataClassObject(static_cast<TKXDataClassObject*>(src));
        copy->SetString("Nazev", TKXString((ListRecords::NameOf(src) + "'").c_str()));
        dest = copy;
      } else {
        auto* fresh = new TKXDataClassObject(&records_.elementClass);
        fresh->SetString("Nazev", TKXString("novy"));
        dest = fresh;
      }
    };
    // Assign overwrites the new object with the copied one, name included. A pasted "a" is
    // therefore again "a", neither "novy" nor "a'".
    seq.OnPasteItem = [](TKXDataSeq*, TKXBasic* data, TKXBasic* source) {
      static_cast<TKXDataClassObject*>(data)->Assign(static_cast<TKXDataClassObject*>(source));
    };
    seq.OnCreateInterface = [this](TKXDataSeq*, TKXBasic* item) { opened.push_back(ListRecords::NameOf(item)); };
    seq.OnCanDeleteItem = [this](TKXDataSeq*, TKXBasic*, bool& canDelete) {
      ++deleteAsked;
      canDelete = allowDelete;
    };
    seq.OnCanInsertItem = [this](TKXDataSeq*, bool& canInsert) { canInsert = allowInsert; };
    // Builds the handler for one direction, with step -1 for up and 1 for down. The handler has to
    // change the object list and the lines separately, as neither follows from the other here.
    const auto move = [this](int step) {
      return [this, step](QObject*, TKXList* objects, TListItem* item) {
        // There is no range check: the sequence must ask for a move only where a neighbouring
        // object line exists. Next to the last object stands the insertion line, which carries a
        // marker instead of an object.
        TListItem* other = seq_.Item(seq_.IndexOf(item) + step);
        TKXBasic* a = TKXDataSeq::ObjectOf(item);
        TKXBasic* b = TKXDataSeq::ObjectOf(other);
        objects->Extract(a);
        // Moving down puts the object straight behind its former successor: with "a b c" and a
        // focused, a is taken out and inserted after b, giving "b a c".
        objects->InsertAfter(a, step > 0 ? b : nullptr);
        if (step < 0) {
          objects->Extract(b);
          objects->InsertAfter(b, a);
        }
        seq_.SwapLines(item, other);
        seq_.UpdateNumbering(0);
        seq_.SetItemFocused(other);
        ++moved;
      };
    };
    seq.OnMoveLineUp = move(-1);
    seq.OnMoveLineDown = move(1);
  }

  // The names the lines show, the insertion line as "+".
  std::string Shown() const {
    std::string shown;
    // Built from what the lines display, not from the list, so a line that was not refreshed or
    // renumbered shows up as a difference. The captions bring their own dot, giving for example
    // "1.a 2.+" for a single object.
    for (int i = 0; i < seq_.Count(); ++i) {
      TListItem* line = seq_.Item(i);
      shown += (i ? " " : "") + line->Caption().toStdString() +
               (seq_.IsInsertionLine(line) ? std::string("+") : line->SubItem(0).toStdString());
    }
    return shown;
  }

  std::vector<std::string> opened;
  int created = 0;
  int deleteAsked = 0;
  int moved = 0;
  bool allowDelete = true;
  bool allowInsert = true;
  // When set, OnCreateItem returns without an object. This differs from allowInsert, which refuses
  // before that through OnCanInsertItem.
  bool refuseCreate = false;

 private:
  TKXDataSeq& seq_;
  ListRecords& records_;
};

class DataSeqTest : public testing::Test {
 protected:
  // The order matters: the host's handlers, the three records and OnAttachData are in place before
  // Loaded, so the sequence has its columns and data to build from. The window must be active
  // before setFocus, or the key and focus tests would have no focus to observe.
  DataSeqTest() {
    window.resize(420, 360);
    above = new TTextControl(&window);
    above->setGeometry(10, 5, 200, 22);
    seq = new TKXDataSeq(&window);
    seq->setGeometry(10, 40, 380, 100);
    // The declared neighbour above, which receives the focus when Up is pressed on the first line.
    seq->aaUp = above;
    host = std::make_unique<SeqHost>(*seq, records);
    for (const char* name : {"a", "b", "c"}) records.Add(name);
    seq->OnAttachData = [this](TKXDataSeq* sender) { sender->AttachedData(&records.Elements(), &records.owner, &window); };
    seq->Loaded();
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    seq->setFocus();
  }

  // Tests pass -1 to leave no line focused.
  void Focus(int line) { seq->SetItemFocused(seq->Item(line)); }
  // Keys are sent to the inner line widget, since that is the one holding the focus while the
  // sequence is in use.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(seq->Lines(), key, modifiers);
  }
  // Centre of a line in the coordinates of the sequence itself, as AcceptsDrag and DragDrop take
  // them. visualItemRect answers in viewport coordinates, hence the mapping; DropAt and the mouse
  // events go to the viewport and use the rectangle unmapped.
  QPoint LinePoint(TKXDataSeq& target, int line) {
    return target.Lines()->viewport()->mapTo(&target, target.Lines()->visualItemRect(target.Item(line)).center());
  }

  ListRecords records;
  QWidget window;
  TTextControl* above;
  TKXDataSeq* seq;
  std::unique_ptr<SeqHost> host;
};

TEST_F(DataSeqTest, LinesAreNumberedAndEndWithTheInsertionLine) {
  EXPECT_EQ(host->Shown(), "1.a 2.b 3.c 4.+");
  TListItem* last = seq->Item(3);
  EXPECT_EQ(last->SubItem(0), QString::fromUtf8("Vložte další položku ..."));
  EXPECT_EQ(last->data(0, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
  EXPECT_FALSE(seq->Item(0)->data(1, Qt::ForegroundRole).value<QColor>() == QColor(0, 0, 255));
  // The line is recognised by this marker in Data, where other lines hold their object, so its
  // Data must not be used as an object.
  EXPECT_EQ(last->Data, TKXDataSeq::kInsertionLine);
  EXPECT_EQ(ListRecords::NameOf(TKXDataSeq::ObjectOf(seq->Item(1))), "b");
  SaveShot(window.grab(), "data-seq.png");

  // The list is changed behind the sequence's back, so it has to be attached again before the
  // lines are compared.
  records.Elements().Clear(true);
  seq->AttachedData(&records.Elements(), &records.owner, nullptr);
  EXPECT_EQ(host->Shown(), "1.+") << "an empty list shows the insertion line alone";
}

TEST_F(DataSeqTest, HeightFollowsTheLines) {
  seq->SetAutoHeight();
  // Taken after SetAutoHeight, because the fixture's fixed height of 100 has no relation to the
  // number of lines.
  const int before = seq->height();
  Focus(0);
  seq->DeleteObject();
  const int row = seq->Lines()->RowHeight();
  EXPECT_EQ(seq->height(), before - row);
  EXPECT_EQ(host->Shown(), "1.b 2.c 3.+");
  EXPECT_EQ(records.Names(), "b c");
  // Each remaining line, the insertion line included, must lie wholly inside the viewport: the
  // reduced height may not cut a line off or leave the view scrolled.
  for (int i = 0; i < seq->Count(); ++i) {
    EXPECT_TRUE(seq->Lines()->viewport()->rect().contains(seq->Lines()->visualItemRect(seq->Item(i)))) << "line " << i;
  }
}

TEST_F(DataSeqTest, EnterAndDoubleClickOnTheInsertionLineAddAndOpen) {
  Focus(3);
  Key(Qt::Key_Return);
  EXPECT_EQ(host->Shown(), "1.a 2.b 3.c 4.novy 5.+");
  EXPECT_EQ(records.Names(), "a b c novy");
  EXPECT_EQ(host->opened, std::vector<std::string>{"novy"});
  // The new object takes index 3, where the insertion line was, and keeps the focus there, while
  // the insertion line moves on to index 4.
  EXPECT_EQ(seq->IndexOf(seq->ItemFocused()), 3);

  QTest::mouseDClick(seq->Lines()->viewport(), Qt::LeftButton, {}, seq->Lines()->visualItemRect(seq->Item(4)).center());
  EXPECT_EQ(records.Names(), "a b c novy novy");
  // On an object line the double click only opens: "b" is added to the opened names and no element
  // is created.
  QTest::mouseDClick(seq->Lines()->viewport(), Qt::LeftButton, {}, seq->Lines()->visualItemRect(seq->Item(1)).center());
  EXPECT_EQ(host->opened, (std::vector<std::string>{"novy", "novy", "b"}));

  host->allowInsert = false;
  Focus(seq->Count() - 1);
  Key(Qt::Key_Return);
  EXPECT_EQ(records.Names(), "a b c novy novy");
  EXPECT_EQ(host->opened.size(), 3u) << "a refused insertion opens nothing";
}

TEST_F(DataSeqTest, InsertCopiesTheFocusedObjectAfterIt) {
  struct Case {
    int line;
    bool allow;
    bool refuseCreate;
    const char* shown;
    const char* names;
  };
  const Case cases[] = {
      {1, true, false, "1.a 2.b 3.b' 4.c 5.+", "a b b' c"},
      {3, true, false, "1.a 2.b 3.c 4.+", "a b c"},  // the insertion line
      {0, false, false, "1.a 2.b 3.c 4.+", "a b c"},
      {0, true, true, "1.a 2.b 3.c 4.+", "a b c"},
  };
  for (const Case& c : cases) {
    // The first case changes the list, so each case starts from fresh records and newly built
    // lines.
    records.Elements().Clear(true);
    for (const char* name : {"a", "b", "c"}) records.Add(name);
    seq->AttachedData(&records.Elements(), &records.owner, nullptr);
    host->allowInsert = c.allow;
    host->refuseCreate = c.refuseCreate;
    Focus(c.line);
    Key(Qt::Key_Insert);
    EXPECT_EQ(host->Shown(), c.shown) << "line " << c.line;
    EXPECT_EQ(records.Names(), c.names) << "line " << c.line;
  }
}

TEST_F(DataSeqTest, DeleteAsksTheHost) {
  host->allowDelete = false;
  Focus(1);
  Key(Qt::Key_Delete);
  EXPECT_EQ(host->deleteAsked, 1);
  EXPECT_EQ(records.Names(), "a b c");
  host->allowDelete = true;
  std::vector<int> deletedLines;
  // The handler looks up the index of the item it is given. Getting 1 shows that it is called
  // while the line is still in the sequence, before the lines behind it move up.
  seq->OnDeleteItem = [&](TKXDataSeq* sender, TListItem* item) { deletedLines.push_back(sender->IndexOf(item)); };
  Key(Qt::Key_Delete);
  EXPECT_EQ(records.Names(), "a c");
  EXPECT_EQ(host->Shown(), "1.a 2.c 3.+");
  EXPECT_EQ(deletedLines, std::vector<int>{1});
  Focus(2);
  Key(Qt::Key_Delete);
  EXPECT_EQ(records.Names(), "a c") << "the insertion line deletes nothing";
}

TEST_F(DataSeqTest, CutAsksTheHostLikeDelete) {
  // The clipboard belongs to the whole application, and an object left there by an earlier test
  // would spoil the check that nothing was copied.
  QGuiApplication::clipboard()->clear();
  host->allowDelete = false;
  Focus(0);
  seq->CutObject();
  EXPECT_EQ(host->deleteAsked, 1);
  EXPECT_EQ(records.Names(), "a b c");
  EXPECT_FALSE(ClipboardHoldsObject()) << "a refused cut copies nothing";

  host->allowDelete = true;
  seq->CutObject();
  EXPECT_EQ(records.Names(), "b c");
  ASSERT_TRUE(ClipboardHoldsObject());
  // With the insertion line focused there is no object to paste after, so the pasted one goes to
  // the end of the list: "b c" becomes "b c a".
  Focus(seq->Count() - 1);
  seq->PasteObject();
  EXPECT_EQ(records.Names(), "b c a");
}

TEST_F(DataSeqTest, PasteGoesAfterTheFocusedObject) {
  Focus(0);
  seq->CopyObject();
  // The clipboard must hold exactly what WriteObjectRecord produces for the object, so that the
  // record can be read back without skipping anything.
  const AnsiString record = ObjectRecordOnClipboard();
  EXPECT_EQ(record, WriteObjectRecord(*TKXDataSeq::ObjectOf(seq->Item(0)))) << "the record alone, nothing added";

  Focus(1);
  seq->PasteObject();
  EXPECT_EQ(host->Shown(), "1.a 2.b 3.a 4.c 5.+");
  EXPECT_EQ(records.Names(), "a b a c");
  EXPECT_EQ(seq->IndexOf(seq->ItemFocused()), 2);
  Focus(seq->Count() - 1);
  seq->PasteObject();
  EXPECT_EQ(records.Names(), "a b a c a");
  EXPECT_EQ(host->Shown(), "1.a 2.b 3.a 4.c 5.a 6.+");

  host->allowInsert = false;
  seq->PasteObject();
  EXPECT_EQ(records.Names(), "a b a c a") << "a paste is an insertion the host may refuse";
}

TEST_F(DataSeqTest, UnreadableClipboardPastesNothing) {
  const char* inputs[] = {"", "garbage", "\x05\x00\x00\x00XYZ", "\xFF\xFF\xFF\xFF"};
  for (const char* input : inputs) {
    // The clipboard takes ownership of the mime data, so each input needs an object of its own and
    // nothing is deleted here.
    auto* mime = new QMimeData;
    mime->setData(kDataSeqObjectFormat, QByteArray(input));
    QGuiApplication::clipboard()->setMimeData(mime);
    Focus(0);
    // PasteObject asks the host for an object before it knows whether the record can be read. The
    // counter therefore rises by one although neither the lines nor the list may change.
    const int created = host->created;
    seq->PasteObject();
    EXPECT_EQ(host->Shown(), "1.a 2.b 3.c 4.+") << input;
    EXPECT_EQ(records.Names(), "a b c");
    EXPECT_EQ(host->created, created + 1) << "only the scratch object was asked for";
  }
  // Plain text carries no data in the sequence's own format and must be ignored as well.
  QGuiApplication::clipboard()->setText("a b c");
  seq->PasteObject();
  EXPECT_EQ(records.Names(), "a b c");
}

TEST_F(DataSeqTest, MenuEntriesFollowTheFocusedLine) {
  // An object on the clipboard would enable the paste entry and change the third digit of each
  // row.
  QGuiApplication::clipboard()->clear();
  struct Case {
    int line;
    const char* enabled;  // cut copy paste delete up down
  };
  const Case cases[] = {{-1, "000000"}, {0, "110101"}, {1, "110111"}, {2, "110110"}, {3, "000000"}};
  for (const Case& c : cases) {
    Focus(c.line);
    const std::unique_ptr<QMenu> menu = seq->BuildPopupMenu();
    std::string enabled;
    QStringList texts;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      texts << action->text();
      // Undo is left out of the string, since the table does not state when it is enabled; its
      // text is still compared below.
      if (action->data().toInt() != dsUndo) enabled += action->isEnabled() ? "1" : "0";
    }
    EXPECT_EQ(enabled, c.enabled) << "line " << c.line;
    EXPECT_EQ(texts.join("|"), QString::fromUtf8("Zpět|Vyjmout objekt|Kopírovat objekt|Vložit objekt|Odstranit objekt|"
                                                 "Posunout řádek nahoru|Posunout řádek dolů"));
  }
  Focus(1);
  seq->CopyObject();
  // The menu is built anew after the copy, because the entries get their enabled state while it is
  // built. The click is passed straight to the handler, which recognises the command by the
  // action's data.
  const std::unique_ptr<QMenu> menu = seq->BuildPopupMenu();
  for (QAction* action : menu->actions()) {
    if (action->data().toInt() == dsPasteObject) {
      EXPECT_TRUE(action->isEnabled());
      seq->PopupMenuItemOnClick(action);
    }
  }
  EXPECT_EQ(records.Names(), "a b b c");
}

TEST_F(DataSeqTest, MovesGoToTheHostWhereALineCanMove) {
  Focus(0);
  Key(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(host->moved, 0);
  Key(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(host->Shown(), "1.b 2.a 3.c 4.+");
  EXPECT_EQ(records.Names(), "b a c");
  Key(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(records.Names(), "b c a");
  Key(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(host->moved, 2) << "the last object line does not move down";
  Key(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(records.Names(), "b a c");
  Focus(3);
  // The two results differ although neither call moves anything: true with the insertion line
  // focused, false with no line focused.
  EXPECT_TRUE(seq->MoveLineUp());
  EXPECT_EQ(host->moved, 3) << "the insertion line does not move";
  Focus(-1);
  EXPECT_FALSE(seq->MoveLineUp());
}

TEST_F(DataSeqTest, ArrowsLeaveFromTheEnds) {
  Focus(0);
  Key(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), above);
  EXPECT_EQ(seq->IndexOf(seq->Selected()), 0) << "the selection stays";
  seq->setFocus();
  Focus(1);
  Key(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), seq->Lines());
  EXPECT_EQ(seq->IndexOf(seq->ItemFocused()), 0);
}

TEST_F(DataSeqTest, DropFromAnotherSequenceCopiesTheDraggedObject) {
  TKXList otherList;
  for (const char* name : {"x", "y"}) {
    auto* element = new TKXDataClassObject(&records.elementClass);
    element->SetString("Nazev", TKXString(name));
    otherList.Insert(element);
  }
  auto* other = new TKXDataSeq(&window);
  other->setGeometry(10, 200, 380, 100);
  // The second host shares records only for the element class; its objects live in otherList, so
  // the dragged y is unknown to the target's list. This sequence has no OnAttachData and gets its
  // list directly.
  SeqHost otherHost(*other, records);
  other->AttachedData(&otherList, &records.owner, nullptr);
  other->show();
  other->SetItemFocused(other->Item(1));

  bool asked = false;
  // The target's host decides about foreign sources; here it agrees only if the source is the
  // other sequence.
  seq->OnDragOver = [&](TKXDataSeq*, TKXDataSeq* source, bool& accept) {
    asked = true;
    accept = source == other;
  };
  {
    // The drag object stands for a drag in progress from the given sequence, and the scope ends it
    // after the drop. What is dragged is the source's focused object, y.
    TKXDragControlObject drag(other);
    EXPECT_TRUE(seq->AcceptsDrag(LinePoint(*seq, 1)));
    EXPECT_TRUE(asked);
    EXPECT_FALSE(seq->AcceptsDrag(QPoint(5, seq->height() - 3))) << "only over a line";
    seq->DragDrop(LinePoint(*seq, 1));
  }
  // The line appears at the drop position, before b, while the list gets the object at its end.
  // From here on lines and list are in different orders.
  EXPECT_EQ(host->Shown(), "1.a 2.y' 3.b 4.c 5.+");
  EXPECT_EQ(records.Names(), "a b c y'") << "the dragged object is not in this list: the copy goes to the end";
  EXPECT_EQ(otherHost.Shown(), "1.x 2.y 3.+");
  EXPECT_EQ(otherList.GetCount(), 2);

  seq->OnDragOver = nullptr;
  TKXDragControlObject drag(other);
  EXPECT_FALSE(seq->AcceptsDrag(LinePoint(*seq, 1))) << "without the host's consent";
  // A drag within the same sequence needs no consent from OnDragOver, which is still unset. The
  // drop on the insertion line shows a' just before it, whereas the list gets a' right behind its
  // original a.
  TKXDragControlObject own(seq);
  Focus(0);
  EXPECT_TRUE(seq->AcceptsDrag(LinePoint(*seq, 4)));
  seq->DragDrop(LinePoint(*seq, 4));
  EXPECT_EQ(records.Names(), "a a' b c y'");
  EXPECT_EQ(host->Shown(), "1.a 2.y' 3.b 4.c 5.a' 6.+");
}

TEST_F(DataSeqTest, MovingThePressedPointerStartsADrag) {
  std::vector<QWidget*> started;
  // The runner takes the place of the system's drag loop: it notes the control and at once drops
  // on the insertion line, so the test needs no real pointer.
  TKXDragControlObject::SetRunner([&](QWidget* control, Qt::DropActions actions) {
    started.push_back(control);
    DropAt(seq->Lines()->viewport(), seq->Lines()->visualItemRect(seq->Item(3)).center(), actions);
  });
  QWidget* viewport = seq->Lines()->viewport();
  const QPoint press = seq->Lines()->visualItemRect(seq->Item(0)).center();
  // The move is sent by hand so that the left button counts as held: no button changes in the
  // event itself, but the left one is in the pressed state.
  const auto move = [&](QPoint by) {
    QMouseEvent event(QEvent::MouseMove, press + by, viewport->mapToGlobal(press + by), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
  };
  QTest::mousePress(viewport, Qt::LeftButton, {}, press);
  // Four pixels on each axis are still a click, although the straight distance is about 5.7, so
  // the limit of five applies to each axis by itself. The next move, five pixels down from the
  // press, reaches it.
  move({4, -4});
  EXPECT_TRUE(started.empty()) << "less than five pixels is a click";
  move({0, 5});
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, press + QPoint(0, 5));
  // The runner is static and refers to locals of this test, so it has to be removed before they go
  // out of scope.
  TKXDragControlObject::SetRunner(nullptr);
  EXPECT_EQ(started, std::vector<QWidget*>{seq});
  EXPECT_EQ(host->Shown(), "1.a 2.b 3.c 4.a' 5.+");

  QTest::mousePress(viewport, Qt::LeftButton, {}, seq->Lines()->visualItemRect(seq->Item(4)).center());
  move({0, 20});
  QTest::mouseRelease(viewport, Qt::LeftButton);
  EXPECT_EQ(started.size(), 1u) << "the insertion line is not dragged";
}

TEST_F(DataSeqTest, DropsOfOtherProgramsChangeNothing) {
  // No drag object of this program exists, which is how a drag from outside looks to the sequence.
  // It is accepted over a line, yet the drop must change neither list nor lines.
  ASSERT_EQ(TKXDragControlObject::Current(), nullptr);
  EXPECT_TRUE(seq->AcceptsDrag(LinePoint(*seq, 0)));
  DropAt(seq->Lines()->viewport(), seq->Lines()->visualItemRect(seq->Item(0)).center(), Qt::CopyAction);
  EXPECT_EQ(records.Names(), "a b c");
  EXPECT_EQ(host->Shown(), "1.a 2.b 3.c 4.+");
}

TEST_F(DataSeqTest, HeaderChecksToggle) {
  std::vector<std::pair<bool, void*>> changes;
  // Only the address serves, as the tag that the status handler hands back; the value is not read.
  int tagged = 7;
  seq->OnSetColumns = [&](TKXDataSeq* sender, void*) {
    sender->AddColumn("Č."_cp, 40, false);
    sender->AddColumn("Cena"_cp, "", false, &tagged);
    sender->AddColumn("Bez"_cp, "", true, nullptr);
  };
  seq->OnColumnStatusChanged = [&](TKXDataSeq*, bool checked, void* tag) { changes.emplace_back(checked, tag); };
  // The columns were already set up by the host's handler, so the replacement takes effect only by
  // building them again.
  seq->ResetColumns();
  ASSERT_EQ(seq->ColumnCount(), 3);
  // Image 0 is the unchecked state of a column with a tag. A null tag means no check box, shown by
  // image -1.
  EXPECT_EQ(seq->Column(1)->ImageIndex, 0);
  EXPECT_EQ(seq->Column(2)->ImageIndex, -1);
  EXPECT_EQ(seq->ColumnWidth(1), 100) << "at least 100 pixels";
  // Clicks on columns 0 and 2 report nothing. The two clicks on column 1 switch it on and off
  // again, which gives the two entries and returns the image to 0.
  for (int column : {0, 2, 1, 1}) seq->ColumnClick(column);
  EXPECT_EQ(changes, (std::vector<std::pair<bool, void*>>{{true, &tagged}, {false, &tagged}}));
  EXPECT_EQ(seq->Column(1)->ImageIndex, 0);
}

}  // namespace
