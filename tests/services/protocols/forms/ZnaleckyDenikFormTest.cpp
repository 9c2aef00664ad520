/*
 * Exercises the journal window, its dialogs and the update that follows the saving of an
 * appraisal. The fixture points the journal at a temporary directory and replaces the function
 * that runs dialogs, so none of those dialogs waits for a user: the runner notes the title, lets
 * inspect look at the dialog, and then either cancels or lets fill edit the record and answers OK.
 * Tests set fill, trigger an action on the window, and check the rows, the stored lists and the
 * prepared message boxes. The layout and keyboard tests bypass the runner and show the dialogs
 * themselves. Options, store and installed callbacks are global, so the destructor takes them down
 * in a fixed order.
 */
#include "services/protocols/forms/ZnaleckyDenikForm.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/lists/KXListItem.h"
#include "framework/controls/lists/KXListView.h"
#include "framework/controls/panels/KXPageControl.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "core/data/KXList.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/protocols/forms/JournalDialogs.h"
#include "services/protocols/journal/JournalClasses.h"
#include "services/protocols/journal/ZnaleckyDenik.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"
#include "Shots.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace znaleckydenikformtest {
namespace {

// The dialogs answer what the test prepares: each gets the record it shows and the result.
class ZnaleckyDenikFormTest : public testing::Test {
 protected:
  ZnaleckyDenikFormTest() {
    // The first callback names the directory for the journal's data, with its trailing slash; the
    // second only counts how often the options are saved.
    InstallJournalWindows([this] { return AnsiString(dir.Path() + "/"); }, [this] { ++optionsSaved; });
    previousRunner = SetJournalDialogRunner([this](TKXForm& dialog) {
      shownDialogs.push_back(dialog.windowTitle().toStdString());
      // Runs before fill, so it sees the dialog as it opened, with the values the program put in.
      if (inspect) inspect(dialog);
      SaveShot(dialog.grab(), QString::fromStdString("znalecky-denik-dialog-" + std::to_string(shownDialogs.size()) + ".png"));
      // An empty fill means Cancel and leaves the record alone. A fill that does nothing still
      // means OK, and the tests rely on this difference.
      if (!fill) return int(kJournalDialogCancel);
      fill(*dialog.GetDataObject());
      return int(kJournalDialogOk);
    });
  }
  ~ZnaleckyDenikFormTest() override {
    // The window goes first, while the options and callbacks it may use still exist. If no window
    // was opened or it is already destroyed, the QPointer yields null and the delete does nothing.
    delete window.data();
    SetJournalDialogRunner(previousRunner);
    InstallJournalWindowsRefresh(nullptr);
    InstallJournalEntryDialog(nullptr);
    FreeOptions();
  }

  TFZnaleckyDenik& Open() {
    window = ShowJournalWindow();
    QApplication::processEvents();
    return *window;
  }
  static std::string Cell(TKXListView* list, int row, int column) {
    TListItem* item = list->Item(row);
    return (column == 0 ? item->Caption() : item->SubItem(column - 1)).toStdString();
  }
  // Needs an open window, since the click goes through window. The lambda keeps the pointers and
  // not the texts, and a date built from ThisYear() lives only until the calling statement ends.
  // That suffices here because the dialog runs inside AddButtonClick(), but fill stays set
  // afterwards, so a test must assign it anew before it opens another dialog.
  void AddEntry(const char* number, std::uint32_t methodology, const char* date, const char* surname) {
    fill = [=](TKXDataObject& entry) {
      entry.SetString("Číslo odhadu"_cp, number);
      entry.SetDword("Metodika", methodology);
      entry.SetString("Datum provedení"_cp, date);
      entry.SetString("Objednatel.Prijmeni", surname);
    };
    window->AddButtonClick();
  }
  // Taken from the clock, so that the entries meant to pass the date filter belong to the current
  // year whenever the test runs.
  static std::string ThisYear() { return std::to_string(Today().DecodeDate().year); }

  TempDir dir;
  MessageSink messages;
  QPointer<TFZnaleckyDenik> window;
  std::function<void(TKXDataObject&)> fill;
  std::function<void(TKXForm&)> inspect;
  std::vector<std::string> shownDialogs;
  TJournalDialogRunner previousRunner;
  int optionsSaved = 0;
};

TEST_F(ZnaleckyDenikFormTest, AddingAnEntryShowsItsTextsAtOnceAndCancellingAddsNothing) {
  TFZnaleckyDenik& journal = Open();
  EXPECT_EQ(journal.windowTitle().toStdString(), "Znalecký deník");
  // An empty journal still shows its insertion line, so the row count is the number of visible
  // entries plus one.
  ASSERT_EQ(journal.KXListView3->Count(), 1);
  EXPECT_EQ(Cell(journal.KXListView3, 0, 0), "Vložte další položku zanleckého deníku");
  EXPECT_EQ(journal.KXListView3->Lines()->headerItem()->text(5).toStdString(), "Předmět ocenění");

  AddEntry("12/2026", 11, ("3.2." + ThisYear()).c_str(), "Novák"_cp);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0], "Položka znaleckého deníku");
  ASSERT_EQ(journal.KXListView3->Count(), 2);
  EXPECT_EQ(Cell(journal.KXListView3, 0, 1), "12/2026");
  EXPECT_FALSE(Cell(journal.KXListView3, 0, 0).empty());
  EXPECT_NE(Cell(journal.KXListView3, 0, 2).find("Novák"), std::string::npos);

  // Without fill the runner cancels, and the stored list must still hold only the first entry.
  fill = nullptr;
  journal.AddButtonClick();
  EXPECT_EQ(TFZnaleckyDenik::Store()->GetData()->GetList("Deník"_cp)->GetCount(), 1);
  journal.resize(900, 420);
  SaveShot(journal.grab(), "znalecky-denik.png");
}

TEST_F(ZnaleckyDenikFormTest, EditingChangesTheEntryAndCancellingLeavesIt) {
  TFZnaleckyDenik& journal = Open();
  AddEntry("1/2026", 11, "1.1.2026", "Novák"_cp);
  journal.KXListView3->SetItemFocused(journal.KXListView3->Item(0));
  fill = [](TKXDataObject& entry) { entry.SetString("Číslo odhadu"_cp, "1A/2026"); };
  journal.EditButtonClick();
  EXPECT_EQ(Cell(journal.KXListView3, 0, 1), "1A/2026");
  fill = nullptr;
  journal.KXListView3->SetItemFocused(journal.KXListView3->Item(0));
  journal.KXListView3DblClick();
  EXPECT_EQ(Cell(journal.KXListView3, 0, 1), "1A/2026");
  // Adding, editing and double-clicking make three dialogs. The count proves that the double-click
  // did open one, so the unchanged number comes from cancelling and not from a click that did
  // nothing.
  EXPECT_EQ(shownDialogs.size(), 3u);
}

TEST_F(ZnaleckyDenikFormTest, TheFilterHidesEntriesAndDeletingTakesTheVisibleOne) {
  TFZnaleckyDenik& journal = Open();
  AddEntry("A", 11, "5.5.2001", "Adam");
  AddEntry("B", 11, ("6.6." + ThisYear()).c_str(), "Bílý"_cp);
  AddEntry("C", 11, "7.7.2002", "Cibulka");
  AddEntry("D", 11, ("8.8." + ThisYear()).c_str(), "Dvořák"_cp);
  // Value 1 leaves the entries of the current year: A from 2001 and C from 2002 disappear, so B
  // and D fill rows 0 and 1 and the insertion line is row 2.
  fill = [](TKXDataObject& filter) { filter.SetByte("Datum vyhotovení"_cp, 1); };
  journal.FilterButtonClick();
  EXPECT_EQ(shownDialogs.back(), "Nastavení filtru pro zobrazení znaleckého deníku");
  EXPECT_EQ(OptionGroup(ogZnaleckyDenik)->GetByte("Filtr.Datum vyhotovení"_cp), 1);
  // Adding the four entries saved no options; only OK in the filter dialog did.
  EXPECT_EQ(optionsSaved, 1);
  ASSERT_EQ(journal.KXListView3->Count(), 3);
  EXPECT_EQ(Cell(journal.KXListView3, 0, 1), "B");
  EXPECT_EQ(Cell(journal.KXListView3, 1, 1), "D");

  messages.Answer(IDYES);
  // Row 1 shows D, which is at index 3 of the stored list. Using the row number as a stored index
  // would delete B instead, so the page has to go through the row's record.
  journal.KXListView3->SetItemFocused(journal.KXListView3->Item(1));
  journal.SubButtonClick();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_STREQ(messages.Shown()[0].text.c_str(), "Opravdu chcete odstranit záznam?"_cp);
  TKXList* entries = TFZnaleckyDenik::Store()->GetData()->GetList("Deník"_cp);
  // The hidden A and C are still stored: three entries remain although the window shows only B and
  // the insertion line.
  ASSERT_EQ(entries->GetCount(), 3);
  for (std::uint16_t i = 0; i < 3; ++i)
    EXPECT_STRNE(static_cast<TKXDataObject*>(entries->GetItem(i))->GetString("Číslo odhadu"_cp).c_str(), "D");
  EXPECT_EQ(journal.KXListView3->Count(), 2);
  OptionGroup(ogZnaleckyDenik)->SetByte("Filtr.Datum vyhotovení"_cp, 0);
}

TEST_F(ZnaleckyDenikFormTest, HeaderClicksSortTheJournalAndTheClients) {
  TFZnaleckyDenik& journal = Open();
  AddEntry("2", 21, "1.1.2026", "Bílý"_cp);
  AddEntry("1", 11, "1.1.2026", "Čermák"_cp);
  AddEntry("3", 31, "1.1.2026", "Adam");
  // Reads the stored list and not the rows, because sorting reorders the records themselves. The
  // entries are added as 2, 1, 3, so "123" cannot come from the order of adding.
  auto numbers = [] {
    std::string order;
    TKXList* entries = TFZnaleckyDenik::Store()->GetData()->GetList("Deník"_cp);
    for (std::uint16_t i = 0; i < entries->GetCount(); ++i)
      order += static_cast<TKXDataObject*>(entries->GetItem(i))->GetString("Číslo odhadu"_cp).c_str();
    return order;
  };
  journal.KXListView3ColumnClick(1);
  // The sort value is twice the column, plus one for descending: column 1 gives 2 on the first
  // click and 3 on the second, and column 0 gives 0.
  EXPECT_EQ(journal.JournalSort(), 2);
  EXPECT_EQ(numbers(), "123");
  journal.KXListView3ColumnClick(1);
  EXPECT_EQ(journal.JournalSort(), 3);
  EXPECT_EQ(numbers(), "321");
  journal.KXListView3ColumnClick(2);
  // By surname the order is Adam (3), Bílý (2), Čermák (1).
  EXPECT_EQ(numbers(), "321");
  journal.KXListView3ColumnClick(0);
  EXPECT_EQ(journal.JournalSort(), 0);
  // The methodologies 11, 21 and 31 belong to the numbers 1, 2 and 3, so ordering by them also
  // gives 123.
  EXPECT_EQ(numbers(), "123");
  EXPECT_EQ(journal.KXListView3->Column(0)->ImageIndex, 0);
  // Column 2 was sorted just before, so its arrow must be taken away when column 0 gets one.
  EXPECT_EQ(journal.KXListView3->Column(2)->ImageIndex, -1);
  journal.KXListView3ColumnClick(4);
  // Column 4 does not sort: the click leaves the previous sort in force.
  EXPECT_EQ(journal.JournalSort(), 0);

  // AddButtonClick() acts on the current page, so from here on it adds clients and not journal
  // entries.
  journal.PageControl->setCurrentWidget(journal.ClientPage);
  for (const char* surname : {"Šťastný"_cp, "Adam", "Čermák"_cp}) {
    fill = [surname](TKXDataObject& client) { client.SetString("Objednatel.Prijmeni", surname); };
    journal.AddButtonClick();
  }
  EXPECT_EQ(shownDialogs.back(), "Detail objednatele");
  journal.KXListView2ColumnClick(0);
  // The two clicks end in ascending order, sort value 0.
  journal.KXListView2ColumnClick(0);
  EXPECT_EQ(journal.ClientSort(), 0);
  EXPECT_EQ(Cell(journal.KXListView2, 0, 0), "Adam");
  EXPECT_EQ(Cell(journal.KXListView2, 1, 0), "Čermák");
  // Needs Czech ordering. A comparison of CP1250 bytes would put Š (0x8A) before Č (0xC8) and so
  // Šťastný before Čermák.
  EXPECT_EQ(Cell(journal.KXListView2, 2, 0), "Šťastný");
  SaveShot(journal.grab(), "znalecky-denik-klienti.png");
}

TEST_F(ZnaleckyDenikFormTest, TheJournalOpensOnceAndWhatWasAddedIsThereAfterReopening) {
  TFZnaleckyDenik& journal = Open();
  EXPECT_EQ(ShowJournalWindow(), &journal);
  EXPECT_EQ(OpenJournalWindows().size(), 1u);
  AddEntry("7/2026", 11, "1.1.2026", "Novák"_cp);
  journal.close();
  // close() may leave the window object alive, so it is deleted here. If it is already gone, the
  // QPointer is null and this does nothing.
  delete window.data();
  EXPECT_TRUE(OpenJournalWindows().empty());
  // The store goes with the last window. The entry found after reopening must therefore have been
  // read back from the temporary directory, not from memory.
  EXPECT_EQ(TFZnaleckyDenik::Store(), nullptr);

  TFZnaleckyDenik& reopened = Open();
  ASSERT_EQ(reopened.KXListView3->Count(), 2);
  EXPECT_EQ(Cell(reopened.KXListView3, 0, 1), "7/2026");
}

// The root record of an appraisal as the journal reads it: its title page only.
std::unique_ptr<TKXDataObject> JournalRoot() {
  static TKXDataClass DC_TEST_JOURNAL_ROOT;
  static DataItem rootItems[] = {kxrows::Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
                                 kxrows::EndOfTable()};
  static bool declared = false;
  // std::exchange returns the old flag and sets it, so the static class is declared on the first
  // call only, however many tests build a root.
  if (!std::exchange(declared, true))
    DC_TEST_JOURNAL_ROOT.Declare("DC TEST JOURNAL ROOT", 0, rootItems, 0,
                                 [](TKXDataObject* record) { record->CreateDataObject("Titulni strana", TKXDataObject::kNoIndex); },
                                 nullptr, true);
  auto root = std::make_unique<TKXDataClassObject>(&DC_TEST_JOURNAL_ROOT);
  root->SetString("Titulni strana.Cislo odhadu", "5/2026");
  root->SetDword("Titulni strana.Metodika", 11);
  // The first element spells out std::pair to fix the type of the whole list; the others can then
  // be bare braces.
  for (const auto& [item, value] : {std::pair{"Jmeno", "Jan"}, {"Prijmeni", "Novák"_cp}, {"Mesto", "Brno"}})
    root->SetString((std::string("Titulni strana.Objednatel.") + item).c_str(), value);
  return root;
}

// The text of the dialog's box bound to the item.
std::string BoxText(QWidget& dialog, const char* reference) {
  for (TKXStringEdit* box : dialog.findChildren<TKXStringEdit*>())
    if (box->Reference == reference) return std::string(AnsiString(box->GetText()).c_str());
  return "(no box " + std::string(reference) + ")";
}

TEST_F(ZnaleckyDenikFormTest, ASavedAppraisalAsksForItsClientAndEntryWithoutAnOpenWindow) {
  const std::unique_ptr<TKXDataObject> saved = JournalRoot();
  TKXDataObject& root = *saved;
  TKXDataObject& options = *OptionGroup(ogZnaleckyDenik);
  options.SetByte("Akce_novy_objednatel", 1);
  options.SetByte("Akce_novy_odhad", 1);
  // The answers are used in order: the first Yes goes to the question about the client, the second
  // to the one about the entry.
  messages.Answer(IDYES);
  messages.Answer(IDYES);
  // Accepts the dialog unchanged, so the stored entry holds what was taken from the title page.
  fill = [](TKXDataObject&) {};
  JournalAnswers answers;
  UpdateJournalFromSavedAppraisal(root, answers);
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_STREQ(messages.Shown()[0].text.c_str(),
               "Zadaný objednatel není v databázi objednatelů. Chcete ho do databáze přidat?"_cp);
  EXPECT_STREQ(messages.Shown()[1].text.c_str(), "Přidat odhad do znaleckého deníku?"_cp);
  // The entry's detail was shown first, as the options ask.
  ASSERT_EQ(shownDialogs.size(), 1u);
  // The window is opened only now, so its rows show that the update stored the entry and the
  // client without one.
  TFZnaleckyDenik& journal = Open();
  ASSERT_EQ(journal.KXListView3->Count(), 2);
  EXPECT_EQ(Cell(journal.KXListView3, 0, 1), "5/2026");
  journal.PageControl->setCurrentWidget(journal.ClientPage);
  EXPECT_EQ(Cell(journal.KXListView2, 0, 0), "Novák");
}

// The entry offered at a save shows what the title page names: the orderer, the property's
// name and address, the order date and the appraisal's date. Its Zrušit holds for the rest of
// the appraisal's window as a No does: the next save offers it no more.
TEST_F(ZnaleckyDenikFormTest, TheEntryOfASavedAppraisalShowsItsTitlePageAndZrusitHolds) {
  const std::unique_ptr<TKXDataObject> root = JournalRoot();
  root->SetString("Titulni strana.Nemovitost.Nazev", "Rodinný dům"_cp);
  root->SetString("Titulni strana.Nemovitost.Mesto", "Jihlava");
  root->SetString("Titulni strana.Datum objednavky", "3.2.2026");
  root->SetString("Titulni strana.Datum vyhotoveni", "9.2.2026");
  TKXDataObject& options = *OptionGroup(ogZnaleckyDenik);
  // Switches off the question about the client, so the single prepared Yes goes to the question
  // about the entry.
  options.SetByte("Akce_novy_objednatel", 0);
  options.SetByte("Akce_novy_odhad", 1);
  messages.Answer(IDYES);
  std::map<std::string, std::string> shown;
  // fill is not set, so after the boxes are read the runner cancels the dialog. The keys are
  // CP1250 bytes where they contain Czech letters, so the lookups below need the same _cp
  // literals.
  inspect = [&shown](TKXForm& dialog) {
    for (const char* item : {"Jmeno", "Prijmeni", "Nemovitost.Nazev", "Nemovitost.Mesto", "Datum zadání"_cp,
                             "Datum provedení"_cp, "Číslo odhadu"_cp})
      shown[item] = BoxText(dialog, item);
  };
  JournalAnswers answers;
  UpdateJournalFromSavedAppraisal(*root, answers);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shown["Jmeno"], "Jan");
  EXPECT_EQ(shown["Prijmeni"], "Novák"_cp);
  EXPECT_EQ(shown["Nemovitost.Nazev"], "Rodinný dům"_cp);
  EXPECT_EQ(shown["Nemovitost.Mesto"], "Jihlava");
  EXPECT_EQ(shown["Datum zadání"_cp], "3.2.2026");
  EXPECT_EQ(shown["Datum provedení"_cp], "9.2.2026");
  EXPECT_EQ(shown["Číslo odhadu"_cp], "5/2026");

  // Passing the same answers object again is what makes the refusal count: neither a question nor
  // a dialog follows, and both counts stay at 1.
  UpdateJournalFromSavedAppraisal(*root, answers);
  EXPECT_EQ(shownDialogs.size(), 1u) << "Zrušit holds for the next save";
  EXPECT_EQ(messages.Shown().size(), 1u);
  TFZnaleckyDenik& journal = Open();
  EXPECT_EQ(journal.KXListView3->Count(), 1) << "nothing added";

  // Another appraisal window keeps answers of its own.
  JournalAnswers otherWindow;
  messages.Answer(IDYES);
  UpdateJournalFromSavedAppraisal(*root, otherWindow);
  EXPECT_EQ(shownDialogs.size(), 2u);
}

// Each journal dialog opens wholly on the screen's free area, centred across its owner; the
// entry, taller than a small screen, scrolls its fields instead of running off the screen.
TEST_F(ZnaleckyDenikFormTest, EveryDialogFitsTheScreenCentredOnTheJournal) {
  TFZnaleckyDenik& journal = Open();
  // The dialogs are created without a parent, so the journal is made the active window before any
  // of them opens; the centring is measured against it.
  journal.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&journal));
  const QRect area = journal.screen()->availableGeometry();
  struct Case {
    const char* name;
    TKXDataClass* type;
    std::function<TKXForm*()> make;
  };
  const Case cases[] = {
      {"entry", &DC_DENIK, [] { return new TFDenikDetail(nullptr); }},
      {"client", &DC_OBJEDNATEL, [] { return new TFObjednatelDetail(nullptr); }},
      {"filter", &DC_ZD_FILTR_OPTIONS, [] { return new TFDenikFilter(nullptr); }},
  };
  for (const Case& c : cases) {
    TKXDataClassObject record(c.type);
    // Applies to the next form constructed, so it has to come directly before c.make(). The record
    // is declared before the dialog and is therefore destroyed after it.
    SetNextFormData(&record, nullptr);
    std::unique_ptr<TKXForm> dialog(c.make());
    dialog->show();
    QApplication::processEvents();
    const QRect placed = dialog->frameGeometry();
    EXPECT_TRUE(area.contains(placed)) << c.name << " " << placed.height() << " on " << area.height();
    // One pixel of tolerance, because QRect::center() works in whole pixels and rounds when a
    // width is even.
    EXPECT_LE(std::abs(placed.center().x() - journal.frameGeometry().center().x()), 1) << c.name;
    SaveShot(dialog->grab(), QString("znalecky-denik-fit-%1.png").arg(c.name));
  }

  TKXDataClassObject entry(&DC_DENIK);
  SetNextFormData(&entry, nullptr);
  TFDenikDetail detail(nullptr);
  detail.show();
  auto* scroll = detail.findChild<QScrollArea*>("ContentScroll");
  ASSERT_NE(scroll, nullptr);
  auto* last = detail.findChild<QWidget*>("KXCheckBox4");
  ASSERT_NE(last, nullptr);
  // The content must be taller than its visible part, otherwise the scrolling below would prove
  // nothing.
  EXPECT_GT(scroll->widget()->height(), scroll->viewport()->height());
  scroll->ensureWidgetVisible(last);
  // The lower edge of the last check box in viewport coordinates. After scrolling it must not lie
  // below the viewport, so the end of the form can be reached.
  const QPoint shown = last->mapTo(scroll->viewport(), QPoint(0, last->height()));
  EXPECT_LE(shown.y(), scroll->viewport()->height());
  EXPECT_TRUE(detail.OkButton->isVisible());
  // The OK panel has to stay inside the dialog however long the fields are.
  EXPECT_LE(detail.OkPanel->geometry().bottom(), detail.height());
}

// A record dialog opens with the focus in its first box, so that what the user types at once
// goes there, and Return there does not end the dialog (on its OK, it would).
TEST_F(ZnaleckyDenikFormTest, TheRecordDialogsStartInTheirFirstBox) {
  const struct {
    const char* name;
    TKXDataClass* type;
    std::function<TKXForm*()> make;
  } cases[] = {
      {"entry", &DC_DENIK, [] { return new TFDenikDetail(nullptr); }},
      {"client", &DC_OBJEDNATEL, [] { return new TFObjednatelDetail(nullptr); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject record(c.type);
    SetNextFormData(&record, nullptr);
    std::unique_ptr<TKXForm> dialog(c.make());
    dialog->show();
    dialog->activateWindow();
    // Without an active window QApplication::focusWidget() returns null, and the check of the
    // first box could not be made.
    QApplication::setActiveWindow(dialog.get());
    QApplication::processEvents();
    QWidget* first = dialog->findChild<QWidget*>("KXStringEdit1");
    ASSERT_NE(first, nullptr);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // The keyboard focus may sit on a widget inside the box, so a descendant counts as well. The
    // keys then go to the widget that really has the focus, which shows where a user's typing
    // would land.
    EXPECT_TRUE(focus == first || first->isAncestorOf(focus)) << focus->objectName().toStdString();
    QTest::keyClicks(focus, "7/2026");
    EXPECT_EQ(std::string(static_cast<TKXStringEdit*>(first)->GetText()), "7/2026") << "typing goes into the box";
    QTest::keyClick(focus, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible()) << "Return does not end the dialog";
  }
}

// OK on a dialog left as it opened adds no empty line.
TEST_F(ZnaleckyDenikFormTest, AnEntryLeftEmptyIsNotAdded) {
  TFZnaleckyDenik& journal = Open();
  // OK with nothing filled in. Leaving fill empty would cancel the dialog and never reach the
  // check for an empty entry.
  fill = [](TKXDataObject&) {};
  journal.AddButtonClick();
  EXPECT_EQ(TFZnaleckyDenik::Store()->GetData()->GetList("Deník"_cp)->GetCount(), 0);
  EXPECT_EQ(journal.KXListView3->Count(), 1) << "the list shows only its last line";
  // A filled entry is still accepted after the empty one was dropped.
  AddEntry("3/2026", 11, "1.1.2026", "Novák"_cp);
  EXPECT_EQ(TFZnaleckyDenik::Store()->GetData()->GetList("Deník"_cp)->GetCount(), 1);
}

// Tab in a box of the entry dialog stores what was typed and moves on to the next box, the
// next row's first box or the check boxes below, as leaving the box by a click would: an entry
// does not stay pending until some other control is clicked.
TEST_F(ZnaleckyDenikFormTest, TabStoresTheEntryOfEveryBoxAndMovesOn) {
  TKXDataClassObject entry(&DC_DENIK);
  SetNextFormData(&entry, nullptr);
  TFDenikDetail dialog(nullptr);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  const QList<TKXStringEdit*> boxes = dialog.findChildren<TKXStringEdit*>();
  // Keeps the loop from passing on an empty or nearly empty list of boxes.
  ASSERT_GE(boxes.size(), 20);
  for (TKXStringEdit* box : boxes) {
    SCOPED_TRACE(std::string(box->Reference.c_str()));
    // Each box gets the focus explicitly, so a wrong tab order at one box does not change which
    // box is tested next.
    box->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(box->Window(), "x1");
    QTest::keyClick(box->Window(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_NE(box->GetMStatus(), stEdited) << "the entry is not left pending";
    QWidget* focused = QApplication::focusWidget();
    EXPECT_FALSE(focused == box || box->isAncestorOf(focused)) << "the focus moved on";
    // Reads the item from the record and not from the box, so the text must really have been
    // stored and not merely be displayed.
    EXPECT_EQ(std::string(AnsiString(GetOwnerDataObject(box)->GetString(box->Reference.c_str())).c_str()), "x1");
  }
}

}  // namespace
}  // namespace znaleckydenikformtest
