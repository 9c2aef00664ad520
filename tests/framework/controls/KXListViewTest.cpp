/*
 * Checks how a list view turns the elements of a record's list into lines, and how keys and double
 * clicks on those lines change the list. The first test covers the conversion of single values to
 * text without a view. The fixture then ties a form to a record with the elements a to d, and the
 * view's handlers note which elements were opened, inserted, copied or deleted. Each line stores
 * the position of its element, with -1 for the adding line, so most checks compare the element
 * names, the lines and their stored positions after a change.
 */
#include "ControlTesting.h"
#include "ListTesting.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/lists/KXListItem.h"
#include "framework/controls/lists/KXListValueText.h"
#include "framework/controls/lists/KXListView.h"
#include "core/data/KXFile.h"
#include "core/numbers/KXExpression.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The literals here are UTF-8, so they are converted before being compared with texts of the
// framework.
AnsiString FromUtf8(const char* text) {
  TKXString converted(text);
  converted.FromUTF8();
  return AnsiString(converted);
}

TEST(ListValueTextTest, ValuesBecomeTextByTheirType) {
  // The settings are global, so they are put back at the end. The checks in between are EXPECT,
  // which lets the test run on to that line after a failure.
  const TFormatSettings saved = FormatSettings;
  FormatSettings = TFormatSettings::Czech();
  ListRecords records;
  // The empty entry at the end closes the table. The list row is the one that names the class of
  // its elements.
  DataItem rows[] = {{"Byte", dtByte, {}, 0, 0, 1, nullptr},     {"Word", dtWord, {}, 0, 0, 1, nullptr},
                     {"Int8", dtInt8, {}, 0, 0, 1, nullptr},     {"Int64", dtInt64, {}, 0, 0, 1, nullptr},
                     {"Qword", dtQword, {}, 0, 0, 1, nullptr},   {"Double", dtDouble, {}, 0, 0, 1, nullptr},
                     {"Prazdne", dtDouble, {}, 0, 0, 1, nullptr}, {"Text", dtString, {}, 0, 0, 1, nullptr},
                     {"Vyraz", dtExpression, {}, 0, 0, 1, nullptr}, {"Seznam", dtList, &records.elementClass, 0, 0, 1, nullptr},
                     {"Soubor", dtFile, {}, 0, 0, 1, nullptr},   {"Ano", dtBool, {}, 0, 0, 1, nullptr},
                     {}};
  TKXDataClass dataClass("DC_T_LIST_VALUES", 1, rows, 0, nullptr, nullptr, false);
  TKXDataClassObject record(&dataClass);
  record.SetByte("Byte", 7);
  record.SetWord("Word", 65000);
  record.SetInt8("Int8", -5);
  // This value does not fit 32 bits, and the next one is above the largest signed 64-bit number,
  // so both must be converted at full width and the second without a sign.
  record.SetInt64("Int64", -9000000000LL);
  record.SetQword("Qword", 18000000000000000000ULL);
  record.SetDouble("Double", 1234567.125);
  record.SetDouble("Prazdne", std::nan(""));
  record.SetString("Text", TKXString("Dům"_cp));
  record.SetExpression("Vyraz", TKXExpression("2*3+1"));
  record.GetList("Seznam")->Insert(new TKXDataClassObject(&records.elementClass));
  record.GetList("Seznam")->Insert(new TKXDataClassObject(&records.elementClass));
  TMemoryStream content;
  content.WriteBuffer("PDF", 3);
  record.GetFile("Soubor")->SetStream(&content);
  record.GetFile("Soubor")->ChangeName("plan.pdf");
  record.SetBool("Ano", true);

  struct Case {
    const char* path;
    const char* nanText;
    const char* text;
  };
  // 1234567.125 lies exactly between two cents and is expected to round up to ,13, with no-break
  // spaces between the thousands. A NaN gives the caller's text, or NAN if that is empty. An
  // expression shows its source and not 7, a list its number of elements and a file its name. A
  // bool and an unknown path give an empty text.
  const Case cases[] = {
      {"Byte", "", "7"},
      {"Word", "", "65000"},
      {"Int8", "", "-5"},
      {"Int64", "", "-9000000000"},
      {"Qword", "", "18000000000000000000"},
      {"Double", "", "1\u00A0234\u00A0567,13"},
      {"Prazdne", "-", "-"},
      {"Prazdne", "", "NAN"},
      {"Text", "", "Dům"},
      {"Vyraz", "", "2*3+1"},
      {"Seznam", "", "2"},
      {"Soubor", "", "plan.pdf"},
      {"Ano", "", ""},
      {"Chybi", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListValueText(record, c.path, c.nanText), FromUtf8(c.text)) << c.path;
  }
  // Only a usable number can serve as an index; a NaN and a text both answer -1.
  EXPECT_EQ(ListValueIndex(record, "Byte"), 7);
  EXPECT_EQ(ListValueIndex(record, "Prazdne"), -1);
  EXPECT_EQ(ListValueIndex(record, "Text"), -1);
  FormatSettings = saved;
}

// A form over a record whose list "Prvky" the view shows, with three columns for the name,
// the price and the count.
class ListViewTest : public testing::Test {
 protected:
  ListViewTest() : saved(FormatSettings) {
    FormatSettings = TFormatSettings::Czech();
    for (const char* name : {"a", "b", "c", "d"}) records.Add(name).SetInt32("Pocet", int(name[0] - 'a'));
    // The record has to be set before the form is constructed, since it is meant for the next form
    // created.
    SetNextFormData(&records.owner, nullptr);
    form = new TKXForm;
    guard = form;
    form->resize(440, 320);
    left = new TTextControl(form);
    left->setGeometry(5, 60, 40, 22);
    view = new TKXListView(form);
    view->setGeometry(60, 40, 360, 120);
    view->Reference = "Prvky";
    view->aaLeft = left;
    // The third path is a blank, so the third column has a heading but gets no cells.
    view->ColumnReferences = {"Nazev", "Cena", " "};
    view->AppendColumn(QString::fromUtf8("Název"), 120, Qt::AlignLeft);
    view->AppendColumn(QStringLiteral("Cena"), 100, Qt::AlignRight);
    view->AppendColumn(QString::fromUtf8("Počet"), 80, Qt::AlignRight);
    view->LastLineText = "Přidat prvek"_cp;
    // The handler only notes the element's name, so opening a line shows up in the vector and
    // brings up no other form.
    view->OnCreateInterface = [this](TKXListView*, TKXList*, TKXBasic* item) { opened.push_back(ListRecords::NameOf(item)); };
  }
  ~ListViewTest() override {
    // The form goes first, while the records it shows are still alive; the members are destroyed
    // after this body.
    delete guard.data();
    FormatSettings = saved;
  }

  void Show() {
    // Loaded fills the view, so a test sets its options and prices before it calls Show.
    form->Loaded();
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    view->setFocus();
  }
  // The captions of the lines and their stored positions.
  std::string Shown() const {
    std::string shown;
    for (int i = 0; i < view->Count(); ++i)
      shown += (i ? " " : "") + view->Item(i)->Caption().toStdString() + "@" + std::to_string(view->Item(i)->Data);
    return shown;
  }
  // Opens every line in turn with Enter.
  std::vector<std::string> OpenAll() {
    opened.clear();
    // Use this only without the adding line. Enter on that line appends an element and with it a
    // line, so Count would grow at every step and the loop would not end.
    for (int i = 0; i < view->Count(); ++i) {
      view->SetItemFocused(view->Item(i));
      QTest::keyClick(view->Lines(), Qt::Key_Return);
    }
    return opened;
  }
  void Key(Qt::Key key) { QTest::keyClick(view->Lines(), key); }

  TFormatSettings saved;
  ListRecords records;
  TKXForm* form;
  QPointer<TKXForm> guard;
  TTextControl* left;
  TKXListView* view;
  std::vector<std::string> opened;
};

TEST_F(ListViewTest, LinesShowTheElementsByTheirPaths) {
  view->EnableAdding = true;
  view->NaNRepresentation = "-";
  // The prices are set before Show. 2500.5 is expected with two decimals and a no-break space, and
  // the NaN as the view's own replacement text.
  static_cast<TKXDataClassObject*>(records.Elements().GetItem(1))->SetDouble("Cena", 2500.5);
  static_cast<TKXDataClassObject*>(records.Elements().GetItem(2))->SetDouble("Cena", std::nan(""));
  Show();
  EXPECT_EQ(Shown(), "a@0 b@1 c@2 d@3 Přidat prvek@-1");
  EXPECT_EQ(view->Item(1)->SubItem(0), QString::fromUtf8("2\u00A0500,50"));
  EXPECT_EQ(view->Item(2)->SubItem(0), "-");
  EXPECT_EQ(view->Item(1)->data(1, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, Qt::AlignRight)
      << "cells follow their column's alignment";
  EXPECT_EQ(view->Item(0)->SubItemCount(), 1) << "the column without a path stays empty";
  TListItem* adding = view->Item(4);
  EXPECT_TRUE(adding->data(0, Qt::FontRole).value<QFont>().italic());
  EXPECT_EQ(adding->data(0, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
  // Nothing was selected by hand, so this is the line the view picks when it is first filled.
  EXPECT_EQ(view->IndexOf(view->Selected()), 0);
  SaveShot(form->grab(), "list-view.png");
  for (int i = 0; i < view->Count(); ++i) {
    EXPECT_TRUE(view->Lines()->viewport()->rect().contains(view->Lines()->visualItemRect(view->Item(i)))) << "line " << i;
  }
}

TEST_F(ListViewTest, InsertCopiesTheFocusedElementAfterIt) {
  Show();
  view->SetItemFocused(view->Item(1));
  Key(Qt::Key_Insert);
  EXPECT_EQ(records.Names(), "a b b c d");
  EXPECT_EQ(Shown(), "a@0 b@1 b@2 c@3 d@4");
  EXPECT_EQ(view->IndexOf(view->ItemFocused()), 2);
  // Opening each line proves that the stored positions still lead to the right elements after the
  // shift.
  EXPECT_EQ(OpenAll(), (std::vector<std::string>{"a", "b", "b", "c", "d"}));

  std::vector<int> copiedAt;
  // With this handler set, placing the copy is its job: the view adds nothing itself, or the list
  // would end with three d. The index is the one behind the focused line, 4 + 1 = 5.
  view->OnCopyItem = [&](TKXListView*, TKXList* list, TKXBasic* item, TKXBasic*, int index) {
    copiedAt.push_back(index);
    list->Insert(item, std::uint16_t(index));
  };
  view->SetItemFocused(view->Item(4));
  Key(Qt::Key_Insert);
  EXPECT_EQ(copiedAt, std::vector<int>{5});
  EXPECT_EQ(records.Names(), "a b b c d d");
}

TEST_F(ListViewTest, TheAddingLineAddsAndOpens) {
  view->EnableAdding = true;
  std::vector<std::string> inserted;
  view->OnInsertItem = [&](TKXListView*, TKXList*, TKXBasic* item) { inserted.push_back(ListRecords::NameOf(item)); };
  Show();
  view->SetItemFocused(view->Item(4));
  Key(Qt::Key_Insert);
  EXPECT_EQ(records.Names(), "a b c d") << "Insert on the adding line adds nothing";
  Key(Qt::Key_Return);
  // The new element has an empty name, so the joined names end in a blank.
  EXPECT_EQ(records.Names(), "a b c d ");
  EXPECT_EQ(inserted, std::vector<std::string>{""});
  EXPECT_EQ(opened, std::vector<std::string>{""});
  EXPECT_EQ(Shown(), "a@0 b@1 c@2 d@3 @4 Přidat prvek@-1");
  // A double click on the adding line, which has moved to 5, does the same as Enter. It leaves six
  // elements and seven lines.
  QTest::mouseDClick(view->Lines()->viewport(), Qt::LeftButton, {}, view->Lines()->visualItemRect(view->Item(5)).center());
  EXPECT_EQ(records.Elements().GetCount(), 6);
  EXPECT_EQ(view->Count(), 7);
}

TEST_F(ListViewTest, WithoutAddingAnEmptyListShowsNothing) {
  records.Elements().Clear(true);
  Show();
  EXPECT_EQ(view->Count(), 0);
  // There is no line to act on, so both keys must pass without adding or opening anything.
  Key(Qt::Key_Return);
  Key(Qt::Key_Insert);
  EXPECT_EQ(records.Elements().GetCount(), 0);
  EXPECT_TRUE(opened.empty());
}

TEST_F(ListViewTest, DeleteAsksAndRenumbers) {
  bool allow = false;
  std::vector<std::string> deleted;
  view->OnCanDeleteItem = [&](TKXListView*, TKXList*, TKXBasic*, bool& canDelete) { canDelete = allow; };
  // The handler runs between removal and deletion: the list already counts 3, yet the element's
  // name can still be read.
  view->OnDeleteItem = [&](TKXListView*, TKXList* list, TKXBasic* item) {
    deleted.push_back(ListRecords::NameOf(item));
    EXPECT_EQ(list->GetCount(), 3) << "the element is out of the list, not yet deleted";
  };
  Show();
  view->SetItemFocused(view->Item(0));
  Key(Qt::Key_Delete);
  EXPECT_EQ(records.Names(), "a b c d");
  allow = true;
  Key(Qt::Key_Delete);
  EXPECT_EQ(records.Names(), "b c d");
  EXPECT_EQ(deleted, std::vector<std::string>{"a"});
  EXPECT_EQ(Shown(), "b@0 c@1 d@2");
  // After the deletion every line must open its own element, which fails if the stored positions
  // were not renumbered.
  EXPECT_EQ(OpenAll(), (std::vector<std::string>{"b", "c", "d"}));
}

TEST_F(ListViewTest, RebuildingKeepsOrResetsTheSelection) {
  struct Case {
    bool remember;
    int selected;
    int expected;
  };
  // After the last of four elements is removed, a remembered selection of 3 falls back to 2, the
  // new last line, while 1 stays. Without remembering, the selection returns to the first line.
  const Case cases[] = {{true, 3, 2}, {true, 1, 1}, {false, 2, 0}};
  Show();
  for (const Case& c : cases) {
    records.Elements().Clear(true);
    for (const char* name : {"a", "b", "c", "d"}) records.Add(name);
    // The view has to be refilled here so that it has four lines again before one of them is
    // chosen.
    view->GetData();
    view->RememberSelIndex = c.remember;
    view->SetItemFocused(view->Item(c.selected));
    records.Elements().Remove(records.Elements().GetItem(3));
    view->GetData();
    EXPECT_EQ(view->IndexOf(view->Selected()), c.expected) << c.remember << " " << c.selected;
  }
}

TEST_F(ListViewTest, ArrowsMoveTheFocusOut) {
  Show();
  view->SetItemFocused(view->Item(2));
  Key(Qt::Key_Left);
  EXPECT_EQ(QApplication::focusWidget(), left);
  view->setFocus();
  view->SetItemFocused(view->Item(1));
  // Up moves within the lines as long as there is one above, so the focus stays in the view.
  Key(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), view->Lines());
  EXPECT_EQ(view->IndexOf(view->ItemFocused()), 0);
}

TEST_F(ListViewTest, AListWithoutElementClassAddsNothing) {
  // The list row names no element class, so the view has nothing to build a new element from.
  DataItem rows[] = {{"Volne", dtList, {}, 0, 0, 1, nullptr}, {}};
  TKXDataClass loose("DC_T_LIST_LOOSE", 1, rows, 0, nullptr, nullptr, false);
  TKXDataClassObject record(&loose);
  record.GetList("Volne")->Insert(new TKXDataClassObject(&records.elementClass));
  SetNextFormData(&record, nullptr);
  // The form is declared after the record and so is destroyed before it.
  TKXForm other;
  auto* looseView = new TKXListView(&other);
  looseView->Reference = "Volne";
  looseView->EnableAdding = true;
  int asked = 0;
  // The view asks for an object once per attempt and passes nullptr as the element. The handler
  // supplies nothing, so both insertions answer nullptr and leave the list alone.
  looseView->OnGetDataObject = [&](TKXListView*, TKXBasic* item) {
    ++asked;
    EXPECT_EQ(item, nullptr);
  };
  other.Loaded();
  // One line is for the element put in above and one is for adding.
  ASSERT_EQ(looseView->Count(), 2);
  EXPECT_EQ(looseView->InsertOneItem(-1, nullptr, false), nullptr);
  EXPECT_EQ(looseView->InsertOneItem(1, looseView->Item(0), false), nullptr);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(looseView->Count(), 2);
  EXPECT_EQ(record.GetList("Volne")->GetCount(), 1);
}

}  // namespace
