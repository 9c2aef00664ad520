/*
 * Checks how a selection box moves a value between a record item, a table of choices and its popup
 * menu. A box is given its item name and integer type, then Loaded() fetches the table and the
 * value; later a pick or SetData() writes the record, while GetData() reads it again. The fixture
 * shares one record, form and undo stack within a test and logs the callbacks, so tests can tell a
 * load from a store. Tests that open the menu register a handler with OnNextPopup() before the
 * click or key that opens it.
 */
#include "ChoiceTesting.h"
#include "ControlTesting.h"

#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/KXSheetCell.h"
#include "framework/controls/menus/KXMenuItem.h"
#include "framework/controls/menus/KXMenuStyle.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoStack.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "Shots.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The row number is the value a box works with, while the record keeps the code: "C" is row 2. The
// row with null pointers ends the table.
const BookCodeItem kMaterials[] = {{0, "A", "Cihla", {}},
                                   {0, "B", "Beton", {}},
                                   {0, "C", "Dřevo"_cp, {}},
                                   {0, "D", "Kámen"_cp, {}},
                                   {0, nullptr, nullptr, {}}};

// Fixture that plugs its own undo stack and change hook into Globals for the length of one test,
// and collects what the boxes report.
class SelectionTest : public testing::Test {
 protected:
  SelectionTest() {
    Globals->UndoStack = &stack;
    Globals->OnDataChanged = [this](QObject* sender) { changedHooks.push_back(sender); };
  }
  // Globals outlives the fixture, and both entries refer to it: one points to its stack, the other
  // captures this. They are cleared before the members are destroyed.
  ~SelectionTest() override {
    Globals->UndoStack = nullptr;
    Globals->OnDataChanged = nullptr;
  }

  // A selection box on the record's item, loaded.
  TKXSelection* MakeSelection(const char* reference, TKXSelection::eSelectionIntType type, const SelItem* table = kBuildingKinds) {
    // The form is the Qt parent and deletes the box with itself, so tests need not delete it.
    // Deleting it earlier is fine too, since a QObject takes itself off its parent.
    auto* selection = new TKXSelection(&form);
    selection->move(10, 10);
    selection->Reference = reference;
    selection->IntType = type;
    // The callbacks must be in place before Loaded(), which asks for the table through OnSetParams
    // and reports the loaded value through OnChangeData. The lambda keeps just the table's
    // address, so the table has to live as long as the box may ask for it.
    selection->OnSetParams = [table](TKXSelection* sender) { sender->SetParams(table); };
    selection->OnChangeData = [this](TKXSelection*, std::int32_t value, bool fromLoaded) {
      changes.push_back({value, fromLoaded});
    };
    selection->Loaded();
    return selection;
  }

  // Focus and key input need an active window, not merely a visible one. A failed ASSERT_TRUE
  // returns from this helper alone; the calling test carries on.
  void ShowForm() {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  // One OnChangeData call. The defaulted comparison lets whole vectors of calls be compared with
  // EXPECT_EQ.
  struct Change {
    std::int32_t value;
    bool fromLoaded;
    bool operator==(const Change&) const = default;
  };

  TKXUndoStack stack;
  // Must stay above form, which takes the address of the record. Members are destroyed in reverse
  // order, so the form and its boxes go while the record and the undo stack still exist.
  ChoiceRecord data;
  ChoiceForm form{&data.record};
  std::vector<QObject*> changedHooks;
  std::vector<Change> changes;
};

TEST_F(SelectionTest, LoadingAValueTheTableLacksShowsItAsUnknownAndKeepsIt) {
  struct Case {
    const char* reference;
    TKXSelection::eSelectionIntType type;
  };
  const Case cases[] = {{"B", TKXSelection::itByte}, {"W", TKXSelection::itWord}, {"D", TKXSelection::itDWord}, {"I8", TKXSelection::itInt8}, {"I16", TKXSelection::itInt16}, {"I32", TKXSelection::itInt32}};
  for (const Case& c : cases) {
    // The value 5 is in the item before the box loads, and the table has no choice 5. The casts
    // between the two enums need their numbers to agree.
    WriteIntItem(&data.record, c.reference, eIntType(c.type), 5);
    TKXSelection* selection = MakeSelection(c.reference, c.type);
    EXPECT_EQ(selection->ShownText(), "Neuvedeno") << c.reference;
    EXPECT_EQ(ReadChoiceItem(&data.record, c.reference, eIntType(c.type)), 5) << c.reference << ": loading never writes";
    EXPECT_EQ(selection->GetCurrentValue(), 5);
  }
  // Loading six boxes has not called OnDataChanged; that hook belongs to stores.
  EXPECT_TRUE(changedHooks.empty());
}

// A value the table does not list shows the name its record keeps beside it, where the box names
// the item and the record keeps a name there; a listed value shows its own text.
TEST_F(SelectionTest, AValueTheTableDoesNotListShowsTheNameTheRecordKeeps) {
  struct Case {
    const char* name;
    std::uint32_t value;
    const char* kept;
    const char* reference;
    const char* shown;
  };
  // Three rows hold the unlisted 5 and differ in whether a name is kept and whether the box knows
  // where. The last holds the listed 3, whose own text wins over the kept name.
  const Case cases[] = {
      {"unlisted, a name kept", 5, "Horní Úvozy"_cp, "S", "Horní Úvozy"_cp},
      {"unlisted, no name kept", 5, "", "S", "Neuvedeno"},
      {"unlisted, the box names no item", 5, "Horní Úvozy"_cp, "", "Neuvedeno"},
      {"listed", 3, "Horní Úvozy"_cp, "S", "Garáž"_cp},
  };
  TKXSelection* selection = MakeSelection("D", TKXSelection::itDWord);
  // Drops what MakeSelection() reported while loading, so that the final check covers the loop
  // alone.
  changes.clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data.record.SetDword("D", c.value);
    data.record.SetString("S", c.kept);
    selection->UnlistedNameReference = c.reference;
    selection->GetData();
    EXPECT_EQ(selection->ShownText(), c.shown);
    // Giving the table again makes the box work out its text a second time. The kept name must
    // survive that and not fall back to the unknown text.
    selection->SetParams(kBuildingKinds);
    EXPECT_EQ(selection->ShownText(), c.shown) << "a table given anew";
    EXPECT_EQ(data.record.GetDword("D"), c.value) << "showing never writes";
  }
  EXPECT_TRUE(changes.empty());
}

TEST_F(SelectionTest, StoringAValueTheTableLacksWritesTheTypesEmptyValue) {
  struct Case {
    const char* reference;
    TKXSelection::eSelectionIntType type;
    std::int32_t empty;
  };
  // The unsigned types use their highest value, the signed ones their lowest. For the double word
  // that is 0xFFFFFFFF, which reads as -1 in a signed 32-bit integer.
  const Case cases[] = {{"B", TKXSelection::itByte, 255},      {"W", TKXSelection::itWord, 65535},       {"D", TKXSelection::itDWord, -1},
                        {"I8", TKXSelection::itInt8, -128},    {"I16", TKXSelection::itInt16, -32768},   {"I32", TKXSelection::itInt32, INT32_MIN}};
  for (const Case& c : cases) {
    TKXSelection* selection = MakeSelection(c.reference, c.type);
    std::int32_t unknown = 5;
    // An unlisted value still counts as stored: the call returns true, yet the byte item ends up
    // with 255 and not with 5.
    EXPECT_TRUE(selection->SetData(&unknown, setStore));
    EXPECT_EQ(ReadChoiceItem(&data.record, c.reference, eIntType(c.type)), c.empty) << c.reference;
    EXPECT_EQ(selection->ShownText(), "Neuvedeno");
    // A listed value right after it shows that the empty value does not stick: the item goes from
    // 255 to 3.
    std::int32_t known = 3;
    selection->SetData(&known, setStore);
    EXPECT_EQ(ReadChoiceItem(&data.record, c.reference, eIntType(c.type)), 3) << c.reference;
    EXPECT_EQ(selection->ShownText(), "Garáž"_cp);
  }
  EXPECT_EQ(data.record.GetDword("D"), 3u);
}

TEST_F(SelectionTest, FullTextNamesTheGroupsAndAnEmptyTableClearsNothing) {
  data.record.SetDword("D", 7);
  TKXSelection* plain = MakeSelection("D", TKXSelection::itDWord);
  EXPECT_EQ(plain->ShownText(), "Stodola");
  auto* full = new TKXSelection(&form);
  full->Reference = "D";
  full->IntType = TKXSelection::itDWord;
  // With full text the captions of the enclosing groups go in front, outermost first, joined by "
  // - ". Without it the same value 7 shows as "Stodola" alone.
  full->EnableFullText = true;
  full->SetParams(kBuildingKinds);
  full->Loaded();
  EXPECT_EQ(full->ShownText(), "Jiné stavby - Zemědělské - Stodola"_cp);

  // A table of nothing but its end row. The box finds no text for 7 and shows the unknown one, but
  // the 7 in the record stays.
  const SelItem empty[] = {{kSelItemEnd, "", nullptr, kSelItemNoImage}};
  TKXSelection* none = MakeSelection("D", TKXSelection::itDWord, empty);
  EXPECT_EQ(none->ShownText(), "Neuvedeno");
  EXPECT_EQ(data.record.GetDword("D"), 7u);
}

TEST_F(SelectionTest, AValueLoadedBeforeItsTableShowsByTheTableThatComesLater) {
  // The form knows its table only after its controls were loaded, as the cost frame knows the
  // heating list only once it has read the methodology.
  data.record.SetDword("D", 7);
  // Captured by reference, so the callback sees the later assignment. While it is null the
  // callback gives no table and the box loads without one.
  const SelItem* known = nullptr;
  auto* nested = new TKXSelection(&form);
  nested->Reference = "D";
  nested->IntType = TKXSelection::itDWord;
  nested->AlwaysSetParams = true;
  nested->OnSetParams = [&known](TKXSelection* sender) {
    if (known) sender->SetParams(known);
  };
  nested->Loaded();
  EXPECT_EQ(nested->ShownText(), "Neuvedeno");
  known = kBuildingKinds;
  // Runs OnSetParams again, now with a table. The text changes without another Loaded() and
  // without touching the record.
  nested->UpdateParams();
  EXPECT_EQ(nested->ShownText(), "Stodola") << "the choice inside two groups";
  EXPECT_EQ(data.record.GetDword("D"), 7u);

  data.record.SetBookCode("K", TKXString("C"));
  auto* codes = new TKXSelection(&form);
  codes->Reference = "K";
  codes->IntType = TKXSelection::itBookCode;
  codes->Loaded();
  EXPECT_EQ(codes->ShownText(), "Neuvedeno");
  // The code was loaded with no rows to look it up in. The table turns "C" into row 2, so the box
  // must go back to the code and not to an earlier failed lookup.
  codes->SetSpecParams(kMaterials);
  EXPECT_EQ(codes->ShownText(), "Dřevo"_cp);
  EXPECT_EQ(codes->GetCurrentValue(), 2);
}

TEST_F(SelectionTest, ACodeListSelectionStoresTheRowsCode) {
  data.record.SetBookCode("K", TKXString("B"));
  auto* selection = new TKXSelection(&form);
  selection->Reference = "K";
  selection->IntType = TKXSelection::itBookCode;
  selection->OnSetParams = [](TKXSelection* sender) { sender->SetSpecParams(kMaterials); };
  selection->OnChangeData = [this](TKXSelection*, std::int32_t value, bool fromLoaded) { changes.push_back({value, fromLoaded}); };
  selection->Loaded();
  EXPECT_EQ(selection->GetCurrentValue(), 1);
  EXPECT_EQ(selection->ShownText(), "Beton");
  // Loading reports the row, not the code, and marks the call as coming from a load.
  EXPECT_EQ(changes, (std::vector<Change>{{1, true}}));

  // Row 3 is written to the record as its code "D". This store is reported with fromLoaded false
  // and calls OnDataChanged once, which the load before it did not.
  std::int32_t row = 3;
  EXPECT_TRUE(selection->SetData(&row, setStore));
  EXPECT_EQ(AnsiString(data.record.GetBookCode("K").c_str()), "D");
  EXPECT_EQ(selection->ShownText(), "Kámen"_cp);
  EXPECT_EQ(changes.back(), (Change{3, false}));
  EXPECT_EQ(changedHooks, std::vector<QObject*>{selection});

  // The table has rows 0 to 3, so row 9 has no code to write. The call returns false and the
  // record keeps "D", but the box now shows the unknown text.
  row = 9;
  EXPECT_FALSE(selection->SetData(&row, setStore));
  EXPECT_EQ(AnsiString(data.record.GetBookCode("K").c_str()), "D");
  EXPECT_EQ(selection->ShownText(), "Neuvedeno");

  // Codes are matched by case: "d" is not the "D" of row 3, so the row becomes -1. Reading leaves
  // the odd code in the record as it is.
  data.record.SetBookCode("K", TKXString("d"));
  selection->GetData();
  EXPECT_EQ(selection->GetCurrentValue(), -1);
  EXPECT_EQ(selection->ShownText(), "Neuvedeno");
  EXPECT_EQ(AnsiString(data.record.GetBookCode("K").c_str()), "d");
}

TEST_F(SelectionTest, SetFirstPicksTheFirstChoiceUnlessOneIsSet) {
  TKXSelection* selection = MakeSelection("D", TKXSelection::itDWord);
  data.record.SetDword("D", 9);
  // With true a listed value is kept, here 9; with false the first choice overwrites it.
  selection->SetFirst(true);
  EXPECT_EQ(data.record.GetDword("D"), 9u);
  selection->SetFirst(false);
  EXPECT_EQ(data.record.GetDword("D"), 1u);
  // The box last stored 1, and the record is changed behind it without GetData(). That 5 is still
  // replaced by 1 shows that SetFirst() looks at the record and treats an unlisted value as not
  // set.
  data.record.SetDword("D", 5);
  selection->SetFirst(true);
  EXPECT_EQ(data.record.GetDword("D"), 1u);
}

TEST_F(SelectionTest, AClickOpensTheMenuAndAPickedChoiceIsStored) {
  TKXSelection* selection = MakeSelection("D", TKXSelection::itDWord);
  int executed = 0;
  selection->OnExecute = [&executed](TKXSelection*, bool clickOnIcon) {
    EXPECT_FALSE(clickOnIcon);
    ++executed;
  };
  ShowForm();
  bool opened = false;
  // Has to be registered before the click: the checks after the click run at once and expect the
  // popup to have been handled already.
  OnNextPopup([&opened, selection](QWidget* popup) {
    opened = true;
    EXPECT_TRUE(selection->IsMenuOpen());
    EXPECT_TRUE(Globals->MenuOpen);
    auto* menu = qobject_cast<QMenu*>(popup);
    // Actions count from 0, so index 2 is the third item, the choice with the value 3.
    QAction* garage = menu->actions().at(2);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(garage).center());
  });
  QTest::mouseClick(selection, Qt::LeftButton);
  EXPECT_TRUE(opened);
  EXPECT_EQ(executed, 1);
  EXPECT_EQ(data.record.GetDword("D"), 3u);
  EXPECT_EQ(selection->ShownText(), "Garáž"_cp);
  EXPECT_EQ(changes.back(), (Change{3, false}));
  // The flag was true while the popup was open and must drop again once the menu has closed.
  EXPECT_FALSE(Globals->MenuOpen);
  EXPECT_EQ(selection->GetMStatus(), stActive);
}

TEST_F(SelectionTest, EnterOpensTheMenuAndItsKeysPickAChoice) {
  TKXSelection* selection = MakeSelection("D", TKXSelection::itDWord);
  ShowForm();
  selection->setFocus();
  bool opened = false;
  OnNextPopup([&opened](QWidget* popup) {
    opened = true;
    // No item is marked when this menu opens, so the first Down goes to choice 1 and the second to
    // choice 2.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
  });
  QTest::keyClick(selection, Qt::Key_Return);
  QTRY_VERIFY(opened);
  EXPECT_EQ(data.record.GetDword("D"), 2u);
  EXPECT_EQ(selection->ShownText(), "Dům s byty"_cp);
}

// The menu opens with the current value's item marked, as a list opens on its current line: a
// user of the keyboard sees what is chosen, and Down with Enter picks the item after it.
TEST_F(SelectionTest, TheOpenMenuMarksTheCurrentChoiceSoDownAndEnterPickTheNextOne) {
  struct Case {
    const char* name;
    const char* item;
    TKXSelection::eSelectionIntType type;
    std::int32_t stored;
    const char* marked;
    AnsiString shownAfterDown;
  };
  // Down on the last choice wraps round to the first, so 9 is followed by "Rodinný dům".
  const Case cases[] = {
      {"a number", "D", TKXSelection::itDWord, 2, "Bytový dům", "Garáž"_cp},
      {"a code of a code list", "K", TKXSelection::itBookCode, 2, "Dřevo", "Kámen"_cp},
      {"the last choice", "D", TKXSelection::itDWord, 9, "Jiné", "Rodinný dům"_cp},
  };
  ShowForm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stored number matters to the rows on item "D". The code list row reads "K", which gets
    // the code "C" in each round, because the round before has moved it on or left it from an
    // earlier case.
    data.record.SetDword("D", std::uint32_t(c.stored));
    data.record.SetBookCode("K", TKXString("C"));
    auto* selection = new TKXSelection(&form);
    selection->Reference = c.item;
    selection->IntType = c.type;
    selection->OnSetParams = [](TKXSelection* sender) {
      if (sender->IntType == TKXSelection::itBookCode) {
        sender->SetSpecParams(kMaterials);
      } else {
        sender->SetParams(kBuildingKinds);
      }
    };
    selection->Loaded();
    selection->show();
    selection->setFocus();
    std::string marked;
    bool opened = false;
    OnNextPopup([&marked, &opened](QWidget* popup) {
      opened = true;
      auto* menu = qobject_cast<QMenu*>(popup);
      // The mark may come a little after the popup itself, so the handler waits up to a second for
      // it before it reads the text.
      EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->activeAction() != nullptr; }, 1000)) << "an item is marked";
      marked = menu->activeAction() ? menu->activeAction()->text().toStdString() : "";
      QTest::keyClick(popup, Qt::Key_Down);
      QTest::keyClick(popup, Qt::Key_Return);
    });
    QTest::keyClick(selection, Qt::Key_Return);
    // Waiting for the popup alone would be too early: the shown text is checked after the menu has
    // closed and the pick has gone through.
    EXPECT_TRUE(QTest::qWaitFor([&opened, selection] { return opened && !selection->IsMenuOpen(); }, 3000));
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(selection->ShownText(), c.shownAfterDown);
    // Removed before the next case puts its own box on the form.
    delete selection;
  }
}

// A choice inside groups: the menu opens down to it, each level marking the item on the way.
TEST_F(SelectionTest, AChoiceInsideGroupsOpensItsGroupsWithTheWayToItMarked) {
  data.record.SetDword("D", 7);
  TKXSelection* selection = MakeSelection("D", TKXSelection::itDWord);
  ShowForm();
  selection->setFocus();
  changes.clear();
  std::vector<std::string> marked;
  bool opened = false;
  OnNextPopup([&marked, &opened, selection](QWidget*) {
    opened = true;
    // The innermost level open, its item marked.
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
          const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
          return menu && menu->activeAction() && !menu->activeAction()->menu();
        },
        1000))
        << "the way down to the choice is marked";
    // Follows the marked item from the top menu into its submenu. The choice has no submenu, so
    // menu() gives null and the walk stops after "Stavby", "Zemědělské" and "Stodola".
    for (QMenu* level = selection->GetPopupMenu(); level && level->isVisible() && level->activeAction();
         level = level->activeAction()->menu())
      marked.push_back(level->activeAction()->text().toStdString());
    // The key goes to the innermost open popup; the top menu has just the group marked.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    // Without a marked item Enter picks nothing and the menu stays: the user closes it.
    for (int left = 5; left > 0 && QApplication::activePopupWidget(); --left) QApplication::activePopupWidget()->close();
  });
  QTest::keyClick(selection, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&opened, selection] { return opened && !selection->IsMenuOpen(); }, 5000));
  EXPECT_EQ(marked, (std::vector<std::string>{"Stavby", "Zemědělské", "Stodola"}));
  EXPECT_EQ(data.record.GetDword("D"), 7u);
  EXPECT_TRUE(changes.empty()) << "Enter on the current choice changes nothing";
}

// Opened by the mouse, the menu marks a choice of its top level, but opens no group for one
// inside it: the pointer rests outside the menu, which would close the group again a moment later.
TEST_F(SelectionTest, AClickMarksAChoiceOfTheTopLevelAndOpensNoGroup) {
  const struct {
    std::uint32_t stored;
    // The value 2 lies on the top level and is marked. The value 7 lies two groups down, so no
    // item is marked.
    const char* marked;
  } cases[] = {{2, "Bytový dům"}, {7, ""}};
  ShowForm();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    data.record.SetDword("D", c.stored);
    TKXSelection* selection = MakeSelection("D", TKXSelection::itDWord);
    selection->show();
    // A start value that no case expects: if the popup handler did not run, the comparison fails
    // even for the case that expects an empty text.
    std::string marked = "?";
    int levelsOpen = 0;
    OnNextPopup([&marked, &levelsOpen, selection](QWidget* popup) {
      // Gives a delayed mark or submenu the time to appear before the state is read.
      QTest::qWait(50);
      const QAction* active = selection->GetPopupMenu()->activeAction();
      marked = active ? active->text().toStdString() : "";
      // Adds 1 for each visible QMenu among the top-level windows. An opened group would be a
      // second one and make the count 2.
      for (QWidget* open : QApplication::topLevelWidgets()) levelsOpen += qobject_cast<QMenu*>(open) && open->isVisible();
      popup->close();
    });
    QTest::mouseClick(selection, Qt::LeftButton);
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(levelsOpen, 1);
    delete selection;
  }
}

TEST_F(SelectionTest, TheSameChoiceAgainOrAVetoStoresNothing) {
  data.record.SetDword("D", 1);
  TKXSelection* selection = MakeSelection("D", TKXSelection::itDWord);
  selection->BuildMenu();
  // Triggers the action directly, so picks can be tested with no menu on the screen. BuildMenu()
  // must have run first to fill it.
  const auto pick = [selection](int index) { selection->GetPopupMenu()->actions().at(index)->trigger(); };
  changes.clear();
  pick(0);
  EXPECT_TRUE(changes.empty());
  // Lets the same choice through: picking 1 while 1 is stored is now reported as a change.
  selection->AlwaysChange = true;
  pick(0);
  EXPECT_EQ(changes, (std::vector<Change>{{1, false}}));

  bool asked = false;
  // The veto is asked with the value about to be stored. After it says no, the record and the text
  // stay at 1 and OnChange is not called, which leaves announced at 0.
  selection->OnCanChange = [&asked](TKXSelection*, std::int32_t value, bool& canChange) {
    asked = value == 3;
    canChange = false;
  };
  std::uint32_t announced = 0;
  selection->OnChange = [&announced](TKXSelection*, std::uint32_t index) { announced = index; };
  pick(2);
  EXPECT_TRUE(asked);
  EXPECT_EQ(announced, 0u);
  EXPECT_EQ(data.record.GetDword("D"), 1u);
  EXPECT_EQ(selection->ShownText(), "Rodinný dům"_cp);
  selection->OnCanChange = nullptr;
  // The same pick with the veto gone, which shows that the veto alone held it back: OnChange now
  // gets 3 and the record follows.
  pick(2);
  EXPECT_EQ(announced, 3u);
  EXPECT_EQ(data.record.GetDword("D"), 3u);
}

TEST_F(SelectionTest, TheMenuShowsGroupsAndContinuesPastTheColumnLimit) {
  // The limit is static and shared by all selections, so the old value is put back at the end.
  const int saved = TKXSelection::MenuColumnItems;
  TKXSelection::MenuColumnItems = 4;  // a limit of three items per level
  TKXSelection* selection = MakeSelection("D", TKXSelection::itDWord);
  selection->BuildMenu();
  const QList<QAction*> top = selection->GetPopupMenu()->actions();
  // Five entries stand on the top level: 1, 2, 3, the group and 9. With three per level they
  // become 1, 2 and a continuation, then 3, the group and another continuation, then 9.
  ASSERT_EQ(top.size(), 3);
  EXPECT_EQ(top[2]->text(), QString::fromUtf8("Další..."));
  const QList<QAction*> more = top[2]->menu()->actions();
  ASSERT_EQ(more.size(), 3);
  EXPECT_EQ(static_cast<TKXMenuItem*>(more[0])->ChoiceId, 3);
  EXPECT_EQ(more[1]->text(), "Stavby") << "a group shows its caption";
  EXPECT_EQ(more[2]->text(), QString::fromUtf8("Další..."));
  EXPECT_EQ(static_cast<TKXMenuItem*>(more[2]->menu()->actions().at(0))->ChoiceId, 9);
  const QList<QAction*> group = more[1]->menu()->actions();
  ASSERT_EQ(group.size(), 2);
  EXPECT_EQ(group[0]->text(), QString::fromUtf8("Zemědělské"));
  // A choice deep in the continued menu still stores its own value 8, whatever level it was moved
  // to.
  static_cast<TKXMenuItem*>(group[1])->trigger();
  EXPECT_EQ(data.record.GetDword("D"), 8u);
  TKXSelection::MenuColumnItems = saved;
}

TEST_F(SelectionTest, DeleteAloneDoesNothingAndGridPatternClicksGoToTheGrid) {
  MessageRecorder grid;
  TKXSelection* selection = MakeSelection("D", TKXSelection::itDWord);
  selection->ControlMaster = &grid;
  selection->ControlFunction = cfGridControl;
  ShowForm();
  selection->setFocus();
  QTest::keyClick(selection, Qt::Key_Delete);
  // The grid gets its messages through the event queue, so the queue is run before looking, also
  // where none is expected.
  QCoreApplication::processEvents();
  EXPECT_TRUE(grid.messages.empty());
  QTest::keyClick(selection, Qt::Key_Delete, Qt::ControlModifier);
  QCoreApplication::processEvents();
  ASSERT_EQ(grid.messages.size(), 1u);
  EXPECT_EQ(grid.messages[0].type, WM_GRID_COMMAND);
  EXPECT_EQ(grid.messages[0].wParam, gcDeleteLine);

  grid.messages.clear();
  // As a grid pattern the box does not open on a click: OnExecute stays silent and the master gets
  // one message in its place.
  selection->ControlFunction = cfGridPattern;
  bool opened = false;
  selection->OnExecute = [&opened](TKXSelection*, bool) { opened = true; };
  QTest::mouseClick(selection, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_FALSE(opened);
  ASSERT_EQ(grid.messages.size(), 1u);
  EXPECT_EQ(grid.messages[0].type, WM_GRID_INC);
}

TEST_F(SelectionTest, APickIsUndoneAndRedone) {
  data.record.SetDword("D", 1);
  TKXSelection* selection = MakeSelection("D", TKXSelection::itDWord);
  selection->BuildMenu();
  // The third item, so the record goes from 1 to 3. The whole pick makes a single undo item.
  selection->GetPopupMenu()->actions().at(2)->trigger();
  ASSERT_EQ(data.record.GetDword("D"), 3u);
  ASSERT_EQ(stack.UndoItems().size(), 1u);
  EXPECT_EQ(AnsiString(stack.UndoItems().front().description), "Změna hodnoty políčka pro výběr z alternativ"_cp);
  stack.Undo();
  EXPECT_EQ(data.record.GetDword("D"), 1u);
  // The text follows the undo although the test does not call GetData(); the box is refreshed by
  // the undo itself.
  EXPECT_EQ(selection->ShownText(), "Rodinný dům"_cp);
  stack.Redo();
  EXPECT_EQ(data.record.GetDword("D"), 3u);
  EXPECT_FALSE(stack.IsGroupOpen());
}

TEST_F(SelectionTest, AStoreWithoutDataReportsFalseAndLeavesNoGroupOpen) {
  auto* loose = new TKXSelection(nullptr);
  // With no parent there is nobody to delete the box, so the pointer owns it.
  std::unique_ptr<TKXSelection> owner(loose);
  loose->IntType = TKXSelection::itDWord;
  loose->SetParams(kBuildingKinds);
  std::int32_t value = 2;
  // The box has neither a form nor an item name. The store reports false, yet the box still shows
  // the new choice; the undo group must be closed on this path as well.
  EXPECT_FALSE(loose->SetData(&value, setStore));
  EXPECT_EQ(loose->ShownText(), "Dům s byty"_cp);
  EXPECT_FALSE(stack.IsGroupOpen());
  EXPECT_TRUE(changedHooks.empty());
}

TEST_F(SelectionTest, AutoEraseDataReleasesReplacedTablesThroughTheEvent) {
  std::vector<const SelItem*> erased;
  {
    TKXSelection selection;
    selection.AutoEraseData = true;
    selection.OnEraseData = [&erased](TKXSelection*, const SelItem* items) { erased.push_back(items); };
    const SelItem first[] = {{kSelItemEnd, "", nullptr, kSelItemNoImage}};
    const SelItem second[] = {{kSelItemEnd, "", nullptr, kSelItemNoImage}};
    selection.SetParams(first);
    selection.SetParams(second);
    // Giving the first table erases nothing, as there was none before it. The second call hands
    // back the table it replaces.
    EXPECT_EQ(erased, std::vector<const SelItem*>{first});
    // Set just before the scope ends, to catch the call made when the box is destroyed with the
    // second table still in use. That makes two calls in total.
    selection.OnEraseData = [&erased, last = &second[0]](TKXSelection*, const SelItem* items) {
      EXPECT_EQ(items, last);
      erased.push_back(items);
    };
  }
  EXPECT_EQ(erased.size(), 2u);
}

TEST_F(SelectionTest, TheBoxIsDrawnWithItsTextAndArrow) {
  data.record.SetDword("D", 7);
  auto* selection = new TKXSelection(&form);
  selection->move(10, 10);
  selection->Reference = "D";
  selection->IntType = TKXSelection::itDWord;
  selection->EnableFullText = true;
  selection->SetParams(kBuildingKinds);
  selection->Loaded();
  ShowForm();
  const QImage image = selection->grab().toImage();
  // The box has grown to fit the full text and needs more than the bare text width, since the
  // arrow stands beside it.
  EXPECT_GT(selection->width(), QFontMetrics(selection->font()).horizontalAdvance(QString::fromUtf8("Jiné stavby - Zemědělské - Stodola")));
  if (qEnvironmentVariableIsSet("TAXARO_GRAB")) image.save("selection.png");
  EXPECT_FALSE(image.isNull());
}

TEST_F(SelectionTest, TheOpenMenuIsDrawnInTheMenuFont) {
  TKXSelection* selection = MakeSelection("D", TKXSelection::itDWord);
  ShowForm();
  QImage picture;
  QString family;
  OnNextPopup([&picture, &family](QWidget* popup) {
    family = popup->font().family();
    picture = popup->grab().toImage();
    popup->close();
  });
  QTest::mouseClick(selection, Qt::LeftButton);
  EXPECT_EQ(family, "Microsoft Sans Serif");
  // A null image has no pixels to read, so the test stops here before it asks for colours.
  ASSERT_FALSE(picture.isNull());
  SaveShot(picture, "taxaro_selection_menu.png");
  // On the menu colour inside a frame, never in the colours of the page below it.
  const QColor inside = picture.pixelColor(picture.width() - 4, picture.height() / 2);
  EXPECT_EQ(inside, MenuBackground());
  EXPECT_NE(inside, form.palette().color(QPalette::Window));
  EXPECT_NE(picture.pixelColor(0, picture.height() / 2), inside) << "the frame";
  EXPECT_NE(picture.pixelColor(picture.width() / 2, picture.height() - 1), inside) << "the frame";
}

TEST_F(SelectionTest, EscapeClosesTheFormWhenItAllows) {
  TKXSelection* selection = MakeSelection("D", TKXSelection::itDWord);
  bool allow = false;
  int asked = 0;
  form.OnCloseQuery = [&allow, &asked](TKXForm*, bool& canClose) {
    ++asked;
    canClose = allow;
  };
  // The form is a member of the fixture, so closing hides it and leaves its destruction to the
  // fixture.
  form.OnClose = [](TKXForm*, TCloseAction& action) { action = caHide; };
  ShowForm();
  selection->setFocus();
  // The first Escape asks once and is refused, so the form stays; the second is allowed and hides
  // it.
  QTest::keyClick(selection, Qt::Key_Escape);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(form.isVisible());
  allow = true;
  QTest::keyClick(selection, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
}

// A sheet with fixed answers about its line, which counts how often it is told of changed data.
class ChangedSheet : public QWidget, public TKXSheetHost {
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

TEST_F(SelectionTest, ACellEditorTellsItsSheetOfAStoredValue) {
  ChangedSheet sheet;
  TKXSelection* selection = MakeSelection("D", TKXSelection::itDWord);
  selection->Sheet = &sheet;
  std::int32_t value = 2;
  EXPECT_TRUE(selection->SetData(&value, setStore));
  EXPECT_EQ(sheet.changed, 1);
  // Without an item name the store fails and returns false, and the sheet is not told: the count
  // stays at 1.
  selection->Reference = "";
  EXPECT_FALSE(selection->SetData(&value, setStore));
  EXPECT_EQ(sheet.changed, 1) << "nothing was stored";
}

}  // namespace
