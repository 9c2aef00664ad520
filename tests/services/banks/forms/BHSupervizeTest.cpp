/*
 * Exercises the bank supervision page over a real appraisal: taking over values, reacting to
 * choices, validating, reporting, exporting and editing notes. The fixture fills the supervision
 * data first and then creates the page inside a review form, because opening the page already
 * computes from that data. Tests call a control's event handlers directly or send keys, then read
 * the results from the supervision object and the widgets. Report building, PDF writing and text
 * opening go through replaced services that record their input, so the chain from data to output
 * runs without real output programs.
 */
#include "services/banks/forms/BHSupervize.h"

#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "core/export/KXXSDExporter.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/text/WPRichText.h"
#include "tests/appraisal/sections/forms/ReviewFormTesting.h"
#include "tests/services/banks/FakeBankServices.h"
#include "tests/services/banks/SupervisionXmlFixture.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"
#include "Shots.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The page over the fixture's appraisal in a plain window, with the report output faked.
class BHSupervizePage : public banktest::SupervisionXmlTest {
 protected:
  void SetUp() override {
    SupervisionXmlTest::SetUp();
    // Both values have to be set before the page is created: the opening applies fee code 2, and
    // the export later splits "12, 34" into two contract numbers.
    Supervision().SetString("Cislo smlouvy", "12, 34");
    Supervision().SetDword("Poplatek kod", 2);
    BHSupervizeServices services;
    // The sources are kept for the test to inspect, and the answer is read from report at each
    // call, so a test can change it between two runs.
    services.runTemplate = [this](const std::vector<TKXDataObject*>& sources) {
      templateSources = sources;
      return AnsiString(report);
    };
    services.writePdf = [this](const AnsiString& rtf, const AnsiString& path) {
      written.push_back(path);
      // An empty report counts as a failed PDF, which lets a test reach the failure path by
      // clearing report. No file is written in either case.
      return !rtf.empty();
    };
    services.openText = [this](const AnsiString& rtf, TKXReview&) { opened.push_back(rtf); };
    previous = SetBHSupervizeServices(std::move(services));
    form = std::make_unique<reviewformtest::TReviewForm>(review.get(), &Supervision());
    page = static_cast<TFBHSupervize*>(WidgetOf(CreateSupervisionFrame(FormHandle(form.get()), WinControlHandle(form.get()))));
  }
  void TearDown() override {
    // The form goes first, and the page with it, while the services and the appraisal they use
    // still exist.
    form.reset();
    SetBHSupervizeServices(previous);
    SupervisionXmlTest::TearDown();
  }

  void Look(const char* name) {
    QScrollArea view;
    // The page is lent to a scroll area so that it can be shot both at window height and whole.
    page->setParent(nullptr);
    view.setWidget(page);
    view.resize(page->width() + 24, 900);
    view.show();
    SaveShot(view.grab(), QString(name) + ".png");
    SaveShot(page->grab(), QString(name) + "_whole.png");
    // A scroll area owns its widget and would delete the page at the end of this function, so the
    // page is taken out and handed back to the form.
    view.takeWidget();
    page->setParent(form.get());
  }

  std::unique_ptr<reviewformtest::TReviewForm> form;
  TFBHSupervize* page = nullptr;
  BHSupervizeServices previous;
  std::string report = "{\\rtf1 supervize}";
  std::vector<TKXDataObject*> templateSources;
  std::vector<AnsiString> written;
  std::vector<AnsiString> opened;
};

TEST_F(BHSupervizePage, OpeningThePageTakesOverTheAppraisalAndAppliesTheFee) {
  EXPECT_DOUBLE_EQ(Supervision().GetDouble("OC SS"), 3200000.0);
  EXPECT_EQ(cp1250::ToUtf8(Supervision().GetString("Vypracoval").c_str()), "Ing. Petr Dvořák");
  // Fee code 2 from the fixture gives 2400, and a fee that comes from a code cannot be edited.
  EXPECT_DOUBLE_EQ(Supervision().GetDouble("Poplatek"), 2400.0);
  EXPECT_TRUE(page->Fee->ReadOnly);
  // The cost method gives no remaining life: the life ends this year.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900, so 1900 is added to get the calendar year.
  EXPECT_EQ(Supervision().GetWord("Doba zivotnosti"), local.tm_year + 1900);
  EXPECT_DOUBLE_EQ(Supervision().GetDouble("Doporucene zatizeni"), 80.0);
  // The last argument decides here: 41 hides the load row and titles the values "Zástavní
  // hodnota", while 42 in the next test shows the row and changes the title.
  page->UpdateFromData(11, 1, 0, 41);
  EXPECT_TRUE(page->LoadRow->isHidden());
  EXPECT_EQ(cp1250::ToUtf8(page->ValuesTitle->GetText()), "Zástavní hodnota");
  Look("bh_supervize_page");
}

TEST_F(BHSupervizePage, TheChoicesSetTheFeeTheLoadTheLifeAndWhatThePurposeShows) {
  // The handler is called with the new value, as the control would do after a user's choice.
  page->KXGroupBox1->OnChangeData(page->KXGroupBox1, 3, false);
  EXPECT_DOUBLE_EQ(Supervision().GetDouble("Poplatek"), 4800.0);
  // Choice 0 unlocks the fee but keeps the last amount, so 4800 remains as the starting value for
  // the user's own figure.
  page->KXGroupBox1->OnChangeData(page->KXGroupBox1, 0, false);
  EXPECT_FALSE(page->Fee->ReadOnly);
  EXPECT_DOUBLE_EQ(Supervision().GetDouble("Poplatek"), 4800.0);

  page->UpdateFromData(11, 1, 0, 42);
  EXPECT_FALSE(page->LoadRow->isHidden());
  EXPECT_EQ(cp1250::ToUtf8(page->ValuesTitle->GetText()), "Obvyklá cena (BSS)");
  page->KXSelection3->OnChangeData(page->KXSelection3, 3, false);
  EXPECT_DOUBLE_EQ(Supervision().GetDouble("Doporucene zatizeni"), 90.0);

  // The life is stored before the handler runs, so data and argument agree. Forty years counted
  // from 2025 or later end in 2065 or later, hence the lower bound instead of an exact year.
  Supervision().SetWord("Zivotnost", 40);
  page->KXIntEdit2->OnChangeData(page->KXIntEdit2, 40, false);
  EXPECT_GE(Supervision().GetWord("Doba zivotnosti"), 2065);

  // Purpose 8 shows both rows and frees the cost value. Purpose 3 then has to undo all three,
  // which shows that the handler sets the state both ways.
  page->KXSelection2->OnChangeData(page->KXSelection2, 8, false);
  EXPECT_FALSE(page->AppraisalNumberRow->isHidden());
  EXPECT_FALSE(page->LocationRow->isHidden());
  EXPECT_FALSE(page->CostValue->ReadOnly);
  page->KXSelection2->OnChangeData(page->KXSelection2, 3, false);
  EXPECT_TRUE(page->AppraisalNumberRow->isHidden());
  EXPECT_TRUE(page->LocationRow->isHidden());
  EXPECT_TRUE(page->CostValue->ReadOnly);
  Look("bh_supervize_purpose");
}

TEST_F(BHSupervizePage, TheClientComesFromTheOrdererAndLocksItsEdits) {
  // The number must be in the title data before the box is ticked, because the tick is what copies
  // it, together with the orderer's name, into the supervision.
  Title().SetString("BH Cislo smlouvy", "777");
  page->KXCheckBox1->OnChangeData(page->KXCheckBox1, true, false);
  EXPECT_EQ(AnsiString(Supervision().GetString("Klient.Prijmeni")), AnsiString("Novák"_cp));
  EXPECT_EQ(AnsiString(Supervision().GetString("Cislo smlouvy")), "777");
  EXPECT_FALSE(page->KXStringEdit11->isEnabled());
  // Clearing the box unlocks the edit again.
  page->KXCheckBox1->OnChangeData(page->KXCheckBox1, false, false);
  EXPECT_TRUE(page->KXStringEdit11->isEnabled());
}

TEST_F(BHSupervizePage, TheContractNumbersAndTheDateAreValidated) {
  TKXString message;
  bool accepted = true;
  // The semicolon is refused, since the numbers may be separated only by commas and spaces.
  page->KXStringEdit11->OnValidate(page->KXStringEdit11, "12;3", message, accepted);
  EXPECT_FALSE(accepted);
  EXPECT_NE(cp1250::ToUtf8(message.c_str()).find("musí obsahovat pouze číslice"), std::string::npos);
  // The flag is passed by reference and still holds the last refusal, so it is set back to true
  // before each call.
  accepted = true;
  page->KXStringEdit1->OnValidate(page->KXStringEdit1, "1.1.1999", message, accepted);
  EXPECT_FALSE(accepted);
  accepted = true;
  page->KXStringEdit1->OnValidate(page->KXStringEdit1, "10.3.2025", message, accepted);
  EXPECT_TRUE(accepted);
}

TEST_F(BHSupervizePage, TheViewButtonOpensTheReportOfTheAppraisalAndItsSupervision) {
  banktest::FakeBankServices bank;
  page->KXButton1Click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], report);
  // The contract numbers reach the template as text through this item, which the button fills
  // before the report is built.
  EXPECT_EQ(AnsiString(Supervision().GetString("Cislo smlouvy TXT")), "12, 34");
  EXPECT_EQ(AnsiString(Supervision().GetString("Cislo odhadu eo")), "E042/4521/2025");
  // The template finds its sources by position, so the count and the places 2 and 3 are part of
  // the contract. The size is asserted first because the next lines index the vector.
  ASSERT_EQ(templateSources.size(), 5u);
  EXPECT_EQ(templateSources[2], &Root());
  EXPECT_EQ(templateSources[3], &Supervision());
  EXPECT_FALSE(bank.progressVisible);
}

TEST_F(BHSupervizePage, TheExportButtonWritesAPdfAndAnXmlPerContractNumber) {
  banktest::FakeBankServices bank;
  bank.exporter = &exporter;
  TempDir archive;
  std::filesystem::create_directory(archive.File("INTERNI"));
  OptionGroup(ogBanky)->SetString("BH.POS archiv", archive.Path());
  OptionGroup(ogBanky)->SetString("BH.Zpracovatel CTP", "CTP");
  MessageSink sink;
  page->KXButton2Click();
  // One click writes one PDF for each number of "12, 34", in the order of the field: I12_ and then
  // I34_.
  ASSERT_EQ(written.size(), 2u);
  EXPECT_NE(written[0].find("/INTERNI/I12_"), std::string::npos);
  EXPECT_NE(written[1].find("/INTERNI/I34_"), std::string::npos);
  int xmlFiles = 0;
  // The fake PDF writer leaves nothing on disk, so the folder shows only what the XML export
  // wrote; each match adds 1 to the count.
  for (const auto& entry : std::filesystem::directory_iterator(archive.File("INTERNI")))
    xmlFiles += entry.path().extension() == ".xml";
  EXPECT_EQ(xmlFiles, 2);
  ASSERT_FALSE(sink.Shown().empty());
  EXPECT_EQ(cp1250::ToUtf8(sink.Shown().back().text), "Export PDF a XML dokumentu proběhl úspěšně.");

  // With an empty report the fake writer would fail too, and the last message must name the PDF as
  // the cause.
  report.clear();
  page->KXButton2Click();
  EXPECT_EQ(cp1250::ToUtf8(sink.Shown().back().text), "Sestavení PDF dokumentu se nezdařilo.");
}

TEST_F(BHSupervizePage, TheThreeNotesUndoAsOneHistoryAndShowNoContextMenu) {
  form->show();
  // Keys go to the application's focus widget, and there is one only while a window is active.
  form->activateWindow();
  (void)QTest::qWaitForWindowActive(form.get());
  ASSERT_EQ(page->RichTexts.size(), 3u);
  TKXRichText* conditions = page->RichTexts[0];
  TKXRichText* notes = page->RichTexts[1];
  TKXRichText* quality = page->RichTexts[2];
  const auto focus = [](TKXRichText* text) {
    text->Internal()->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  };
  // The key goes to whichever widget has the focus at that moment, not to a fixed note, because an
  // undo can move the focus to the note it changed.
  const auto key = [](Qt::Key pressed, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), pressed, modifiers);
    QApplication::processEvents();
  };
  // Reads a note as it stands in the supervision data, not in the editor, by loading its RTF into
  // a scratch document; a note without storage counts as empty.
  const auto stored = [this](const char* item) {
    const TWPRtfStorage* storage = Supervision().GetRichText(item);
    if (!storage) return std::string();
    TWPRichText text;
    text.SetRtfText(storage->GetRtfText()->GetRtf());
    return std::string(text.GetPlainText().c_str());
  };
  {
    TWPRichText shown;
    shown.InputText("Vyhovuje");
    // This is a reference to the stored pointer itself, so a new storage assigned to it belongs to
    // the data at once.
    TWPRtfStorage*& storage = Supervision().GetRichText("Kvalita odhadu");
    if (!storage) storage = new TWPRtfStorage();
    storage->GetRtfText()->SetRtf(shown.GetRtfText());
    // The text is loaded from the data and not typed, so it must not enter the undo history.
    quality->GetData();
  }

  focus(conditions);
  QTest::keyClicks(conditions->Internal(), "Pojistit");
  focus(notes);
  QTest::keyClicks(notes->Internal(), "Bez vad");
  focus(quality);
  // The history now holds "Pojistit" in the first note and "Bez vad" in the second. The undo is
  // pressed in the third, yet it takes back the newest change, wherever that was made.
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(std::string(notes->GetPlainText().c_str()), "") << "the last change, made in another note";
  EXPECT_EQ(QApplication::focusWidget(), notes->Internal());
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(std::string(conditions->GetPlainText().c_str()), "");
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(std::string(quality->GetPlainText().c_str()), "Vyhovuje") << "a shown text is no change to undo";
  // Undo went from the second note to the first, so redo returns the first note's text first and
  // leaves the second one waiting.
  key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(std::string(conditions->GetPlainText().c_str()), "Pojistit");
  EXPECT_EQ(std::string(notes->GetPlainText().c_str()), "");
  // The focus leaves the redone note before its stored text is read.
  focus(quality);
  EXPECT_EQ(stored("Podminky"), "Pojistit") << "a redone text is stored as an edit is";
  EXPECT_EQ(stored("Poznamky"), "");
  // The caret goes to the start so that the typed words stand before the loaded ones. This new
  // change drops the waiting redo of "Bez vad", so Ctrl+Y then changes nothing.
  quality->SetCPPosition(0);
  QTest::keyClicks(quality->Internal(), "Dobre. ");
  key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(std::string(notes->GetPlainText().c_str()), "") << "a new change ends what could be redone";
  EXPECT_EQ(std::string(quality->GetPlainText().c_str()), "Dobre. Vyhovuje");

  int programMenus = 0;
  // The hook is static and the counter is local, so the old hook is put back before the test ends.
  const TKXRichText::PopupMenuEvent previousMenu =
      std::exchange(TKXRichText::PopupMenuHook, [&programMenus](TKXRichText*, QPoint) { ++programMenus; });
  for (TKXRichText* text : page->RichTexts) {
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 5));
    QApplication::sendEvent(text->Internal(), &menu);
  }
  TKXRichText::PopupMenuHook = previousMenu;
  EXPECT_EQ(programMenus, 0);
}

}  // namespace
