/*
 * Checks that the print dialog and its settings record stay in step, that the record turns into
 * print parameters, and that the find dialog hands its text back. The print dialog writes each
 * choice to the record at once, so the tests read the record while the dialog is still open, and a
 * second dialog on the same record shows the earlier choices. The record is shared by the whole
 * process, so each test using it starts from a dropped one and drops it again.
 */
#include "program/reportoutput/PrintSettings.h"
#include "program/reportoutput/forms/FindDialog.h"
#include "program/reportoutput/forms/PrintDialog.h"

#include "MessageSink.h"
#include "core/data/KXDataClassObject.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/print/WPPrintPages.h"
#include "Shots.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void Look(QWidget& widget, const char* name) { SaveShot(widget.grab(), QString("taxaro-%1.png").arg(name)); }

// Dropping the record before and after gives each test the defaults, whatever ran earlier.
// settings() fetches the record anew on each call, so no reference outlives a drop.
class PrintDialogTest : public testing::Test {
 protected:
  void SetUp() override { FreePrintSettingsRecord(); }
  void TearDown() override { FreePrintSettingsRecord(); }
  TKXDataObject& settings() { return *PrintSettingsRecord(); }
};

TEST_F(PrintDialogTest, ShowsTheDefaultsAndWritesEachChoice) {
  TFTisk dialog(settings());
  dialog.show();
  Look(dialog, "print-dialog");
  EXPECT_EQ(dialog.windowTitle(), "Tisk");
  EXPECT_TRUE(dialog.KXRadioButton1->isChecked());
  EXPECT_TRUE(dialog.KXRadioButton3->isChecked());
  EXPECT_EQ(dialog.KXIntEdit1->value(), 1);
  EXPECT_EQ(dialog.KXGroupBox1->title(), "Rozsah stránek");
  EXPECT_EQ(dialog.KXRadioButton2->text(), "Vybrané listy");
  EXPECT_EQ(dialog.KXButton3->text(), "Možnosti");

  QTest::keyClicks(dialog.KXStringEdit1, "2-4, 7");
  EXPECT_TRUE(dialog.KXRadioButton2->isChecked()) << "typing a list selects it at once";
  EXPECT_EQ(settings().GetByte("ROZSAH"), 1);
  EXPECT_EQ(settings().GetString("VYBER"), TKXString("2-4, 7"));
  dialog.KXRadioButton4->click();
  EXPECT_EQ(settings().GetByte("STRANKY"), 1);
  dialog.KXIntEdit1->setValue(3);
  // The value is in the record before the print button is pressed, so nothing is left for the
  // button to save.
  EXPECT_EQ(settings().GetByte("POCET_KOPII"), 3);
  dialog.KXButton1->click();
  EXPECT_EQ(dialog.result(), 1);

  // The first dialog still exists here; the second one gets its state from the record alone.
  TFTisk again(settings());
  EXPECT_TRUE(again.KXRadioButton2->isChecked());
  EXPECT_EQ(again.KXStringEdit1->text(), "2-4, 7");
  EXPECT_TRUE(again.KXRadioButton4->isChecked());
  EXPECT_EQ(again.KXIntEdit1->value(), 3);
  again.KXRadioButton1->click();
  EXPECT_EQ(settings().GetByte("ROZSAH"), 0);
  again.show();
  again.KXButton2->click();
  // The cancel button closes with 3, while the print button above closed with 1.
  EXPECT_EQ(again.result(), 3);
}

TEST_F(PrintDialogTest, PrinterSetupErrorsAreReportedAndTheDialogStays) {
  MessageSink messages;
  TFTisk dialog(settings());
  dialog.show();
  // PrinterSetup is still unset, so this click must pass without calling it.
  dialog.KXButton3->click();
  EXPECT_TRUE(messages.Shown().empty()) << "without a printer nothing happens";
  int opened = 0;
  dialog.PrinterSetup = [&] {
    ++opened;
    // The exception has to be caught inside the click handler and turned into a message, as it
    // must not travel through Qt's event code. The dialog stays open so that the user can go on.
    throw std::runtime_error("tiskárna");
  };
  dialog.KXButton3->click();
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Nastala chyba při komunikaci programu Taxaro s "_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Chyba");
  EXPECT_TRUE(dialog.isVisible());
}

// This test does not use the fixture, so it drops the record itself at both ends.
TEST(PrintSettings, RecordDecidesTheRangeListAndSides) {
  FreePrintSettingsRecord();
  TKXDataObject& record = *PrintSettingsRecord();
  EXPECT_EQ(record.GetByte("POCET_KOPII"), 1);
  struct Case {
    std::uint8_t range;
    const char* list;
    std::uint8_t sides;
    TWPPrintRange expectedRange;
    TWPPrintSides expectedSides;
  };
  // Range 0 means all pages even when a list is filled in, as in the first row, where "1" is
  // copied to PageList but not used as the range. The values 1 and 2 both select the list, even an
  // empty one.
  const Case cases[] = {{0, "1", 0, wprAllPages, wpsAll},
                        {1, "1-2", 1, wprPageList, wpsEven},
                        {2, "", 2, wprPageList, wpsOdd},
                        {0, "", 3, wprAllPages, wpsEven}};
  for (const Case& c : cases) {
    record.SetByte("ROZSAH", c.range);
    record.SetString("VYBER", c.list);
    record.SetByte("STRANKY", c.sides);
    TWPPrintParameters parameters;
    // The preset differs from what the rows with sides 0 and 2 expect, so those rows prove that
    // the call really writes Sides.
    parameters.Sides = wpsEven;
    ApplyPrintSettings(record, parameters);
    EXPECT_EQ(parameters.Range, c.expectedRange);
    EXPECT_EQ(parameters.PageList, c.list);
    EXPECT_EQ(parameters.Sides, c.expectedSides) << int(c.sides);
  }
  FreePrintSettingsRecord();
}

TEST(FindDialog, HandsOverTheTextAsTypedUnlessItIsBlank) {
  AnsiString searchText = "staré"_cp;
  // The dialog deletes itself, so it must live on the heap. QPointer turns null when that happens,
  // which the test checks further down.
  QPointer<TFVyhledat> dialog = new TFVyhledat(&searchText);
  dialog->show();
  // The focus check below needs a window that is really on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  Look(*dialog, "find-dialog");
  EXPECT_EQ(dialog->windowTitle(), "Vyhledat v šablonách text");
  EXPECT_EQ(dialog->KXButton2->text(), "Zrušit");
  EXPECT_TRUE(dialog->KXStringEdit1->hasFocus());

  QTest::keyClicks(dialog->KXStringEdit1, "   ");
  // Blank input neither closes the dialog nor touches the caller's string.
  dialog->KXButton1->click();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(searchText, "staré"_cp);

  dialog->KXStringEdit1->setText(" Věcná hodnota ");
  dialog->KXButton1->click();
  EXPECT_EQ(dialog->result(), 1);
  // The outer blanks survive: blanks are only tested for, not trimmed.
  EXPECT_EQ(searchText, " Věcná hodnota "_cp);
  // Closing only queues the deletion. Sending the deferred deletes by hand carries it out here,
  // without returning to an event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(dialog.isNull()) << "the dialog frees itself when it closes";

  TFVyhledat* cancelled = new TFVyhledat(nullptr);
  cancelled->show();
  cancelled->KXStringEdit1->setText("x");
  cancelled->KXButton2->click();
  // The result must be read before the deferred delete below, after which this plain pointer
  // dangles. Cancelling also has to work with no string to write to.
  EXPECT_EQ(cancelled->result(), 2);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
