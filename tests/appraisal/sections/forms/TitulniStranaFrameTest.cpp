/*
 * Opens an appraisal's window on its title page and checks three things: what the page writes into
 * the appraisal's records, which parts of the page it shows, and what it asks of the main window
 * and the user. A test usually prepares the records through the fixture, opens the window, acts on
 * controls found by name, and then reads both record and control. Message boxes and main window
 * services are fakes, so an answer has to be set before the action that asks for it. The change
 * handler, the options and the branch code book are shared by the whole program, so the fixture or
 * the test puts them back when it ends.
 */
#include "appraisal/sections/forms/TitulniStranaFrame.h"

#include "MessageSink.h"
#include "TitlePageTesting.h"
#include "tests/appraisal/sections/TitlePageFixture.h"

#include "appraisal/sections/forms/AppraisalWindowServices.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/PosudekTab.h"
#include "appraisal/sections/forms/PosudekWindowBuilder.h"
#include "appraisal/sections/title/MethodologyChange.h"
#include "services/banks/csob/mortgage/HbBookCodes.h"
#include "services/banks/BookCodeFile.h"
#include "TempDir.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/image/PictureMatrix.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/image/Picture.h"
#include "platform/rtl/files/Stream.h"
#include "core/data/KXList.h"
#include "framework/document/KXConfig.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "Shots.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QTabBar>
#include <QToolButton>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using titletest::TTitleServices;

// The town tests below depend on the rows of this file: "Lhota" has to match two municipalities,
// and "Praha" has to lead to the postal code 110 00.
std::shared_ptr<ILexikon> TownsLexicon() { return OpenLexikon(TAXARO_FIXTURES_DIR "/lexikon/towns.tsv"); }

// The members are destroyed in reverse order of declaration, so the window goes before the
// appraisal it shows, and the fake services, declared first, are taken out last.
class TitulniStranaFrameTest : public testing::Test {
 protected:
  TitulniStranaFrameTest() {
    // Activating a window counts as a change too; only the frame's own count here.
    Globals->OnDataChanged = [this](QObject* sender) {
      // A sender that is a top-level window is left out, and so a count of 0 or 1 in a test speaks
      // of the page's controls and records rather than of the window being activated.
      if (auto* widget = qobject_cast<QWidget*>(sender); widget && widget->isWindow()) return;
      ++changes;
    };
  }
  // The window is closed while the handler and the records it may still use exist. The handler is
  // cleared afterwards because it captures this fixture and would otherwise point to a destroyed
  // object in the next test.
  ~TitulniStranaFrameTest() override {
    window.reset();
    Globals->OnDataChanged = nullptr;
  }

  // Opens the appraisal's window on the title page.
  TFTitulniStranaFrame* Open(std::uint32_t methodology, std::uint16_t type = 11, std::uint32_t building = 1,
                             std::uint8_t kind = 1) {
    // The records are configured before the window is built, since the page reads them while it
    // opens. Values a test set earlier, such as a document type, are meant to survive this call.
    appraisal.Configure(methodology, type, building, kind);
    // Counting starts after the configuration and before the window opens, so changes made by the
    // opening itself are counted.
    changes = 0;
    // On a second call the new window is built first, and the assignment then destroys the old
    // one. Control pointers taken from the earlier page are invalid from here on and must be
    // looked up again.
    window = titletest::OpenTitleWindow(*appraisal.review);
    // The frame belongs to the window and is not owned here. It becomes null when the current
    // section is of another type, so a test that uses it relies on the title page being the first
    // page shown.
    frame = dynamic_cast<TFTitulniStranaFrame*>(window->CurrentSectionFrame());
    return frame;
  }

  // Searches the current page by object name and control type together, so a right name with a
  // wrong type is also not found. The failure is recorded but does not stop the test, and the
  // caller gets a null pointer.
  template <typename Control>
  Control* Find(const char* name) {
    auto* control = frame->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  // Stores the value through the control as an entry rather than writing the record, so the page's
  // rules for a changed choice run. The result of SetData is dropped; a refused choice shows in
  // the record, as in the title deeds test.
  void Choose(const char* selection, std::int32_t value) { Find<TKXSelection>(selection)->SetData(&value, setStore); }

  // The text is copied into a std::string before the temporary goes away. It stays in the
  // program's code page, which is why expected texts carry the _cp suffix.
  std::string TitleString(const char* path) { return appraisal.Title().GetString(path).c_str(); }

  void Picture(const char* name) {
    // Layout and painting that are still queued have to finish first, or the picture would show
    // the page before the last change.
    QApplication::processEvents();
    SaveShot(frame->grab(), QStringLiteral("title_%1.png").arg(name));
  }

  // Asks whether the widget would be visible if the frame were, so the answer depends on the
  // page's own hiding and not on whether the window is on screen at that moment.
  bool Shown(QWidget* widget) { return widget->isVisibleTo(frame); }
  // The row of the "Použít v ocenění:" heading.
  QWidget* usageRow(int) { return frame->findChild<QWidget*>("UsageHeading"); }

  // Installs itself as the window services on construction and puts the previous ones back on
  // destruction, so it has to exist before a window is opened.
  TTitleServices services;
  MessageSink messages;
  titletest::TitlePageAppraisal appraisal{CreateTitlePageFrame, TownsLexicon};
  std::unique_ptr<TFPosudek> window;
  TFTitulniStranaFrame* frame = nullptr;
  int changes = 0;
};

// The records are first made to agree with what the page would set by itself: identification mode
// 1 with one title deed, and document type 0. Opening then has nothing to correct and the count
// stays 0; a later test starts with type 2 and gets exactly one change.
TEST_F(TitulniStranaFrameTest, TheHsBankShowsItsContactAndOpeningChangesNothing) {
  TKXDataObject& ident = appraisal.Identification();
  ident.SetByte("Identifikace mode", 1);
  EnsureOneLv(ident);
  appraisal.Root().GetDataObject("Rizika.FyzickaRizikaHS")->SetBool("Loaded", true);
  appraisal.Title().SetByte("Typ dokumentu", 0);
  ASSERT_NE(Open(11), nullptr);
  EXPECT_EQ(changes, 0) << "opening a consistent appraisal is no change";
  EXPECT_EQ(ident.GetList("Listy vlastnictvi")->GetCount(), 1u) << "the title deeds stay";
  EXPECT_EQ(ident.GetByte("Identifikace mode"), 1);
  EXPECT_TRUE(appraisal.Root().GetDataObject("Rizika.FyzickaRizikaHS")->GetBool("Loaded"));
  EXPECT_TRUE(Shown(frame->HeadGroup()));
  EXPECT_FALSE(Shown(frame->ShortHeadGroup()));
  EXPECT_TRUE(Shown(frame->BankGroupPanel(TitleBankFields::ContactAndPurpose)));
  EXPECT_FALSE(Shown(frame->ClientGroup()));
  EXPECT_FALSE(Shown(frame->AddressGroup()));
  EXPECT_TRUE(Shown(Find<TKXButton>("KXButton2")));
  EXPECT_FALSE(frame->Logo()->pixmap().isNull()) << "HS.png";
  // Indexing the map creates a false entry for a command that was never reported, so expecting
  // true also proves that the page made the call.
  EXPECT_EQ(services.commandShown["SendReview"], true);
  EXPECT_EQ(services.captions["SendReview"], "Vygenerovat odhad pro systém REV"_cp);
  Picture("11");
}

TEST_F(TitulniStranaFrameTest, RaiffeisenBankFillsTheOrderingClientWithBanka) {
  Open(11);
  // Switches the methodology on the open page, so the bank groups, the main window command and the
  // document type must follow without the page being opened again.
  Choose("MetodikaSelection", 31);
  EXPECT_EQ(appraisal.Title().GetDword("Metodika"), 31u);
  EXPECT_TRUE(Shown(frame->BankGroupPanel(TitleBankFields::BranchAndOrderingParty)));
  EXPECT_FALSE(Shown(frame->BankGroupPanel(TitleBankFields::ContactAndPurpose)));
  EXPECT_EQ(services.commandShown["VstupdoXML1"], true);
  EXPECT_EQ(appraisal.Title().GetByte("Typ dokumentu"), 3) << "the second pair of document types";
  Find<TKXButton>("KXButton2")->Click();
  EXPECT_EQ(TitleString("Objednatel.Spolecnost"), "Raiffeisenbank a.s.");
  // The click fills the record, and the edits must read it again. Checking the edit as well as the
  // record catches a page that stores the new address but still shows the old one.
  EXPECT_EQ(AnsiString(Find<TKXStringEdit>("KXStringEditObjUlice")->GetText()), "Hvězdova"_cp) << "the edit reloads";
  EXPECT_EQ(AnsiString(Find<TKXStringEdit>("KXStringEditObjPSC")->GetText()), "140 78");
  Picture("31");
}

// The orderer typed by hand is replaced by the bank's data only when the user agrees; an empty
// orderer gets them without a question, names included as the preset writes them.
TEST_F(TitulniStranaFrameTest, TheBankButtonAsksBeforeReplacingATypedOrderer) {
  Open(31);
  auto* bank = Find<TKXButton>("KXButton2");
  const struct {
    const char* item;
    const char* text;
  } typed[] = {{"Objednatel.Jmeno", "Jan"}, {"Objednatel.Prijmeni", "Novák"_cp}, {"Objednatel.Telefon", "603 123 456"}};
  for (const auto& t : typed) appraisal.Title().SetString(t.item, t.text);
  // The answer is set before the click because the question is asked and answered inside Click().
  messages.Answer(IDNO);
  bank->Click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Objednatel je již vyplněn. Chcete jeho údaje nahradit údaji banky?"_cp);
  // MB_DEFBUTTON2 makes No the default button, so pressing Enter by habit keeps the typed orderer.
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
  for (const auto& t : typed) EXPECT_EQ(TitleString(t.item), t.text) << t.item;
  // The company was empty before the click and must stay so: a refusal may not leave the record
  // half filled.
  EXPECT_EQ(TitleString("Objednatel.Spolecnost"), "");

  messages.Answer(IDYES);
  bank->Click();
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(TitleString("Objednatel.Spolecnost"), "Raiffeisenbank a.s.");
  EXPECT_EQ(TitleString("Objednatel.Prijmeni"), "-");
  EXPECT_EQ(TitleString("Objednatel.Telefon"), "603 123 456") << "the preset leaves the phone";

  // No new question may come although the typed phone number is still there beside the bank's
  // data. A phone left over from the user is not enough to count as a typed orderer.
  bank->Click();
  EXPECT_EQ(messages.Shown().size(), 2u) << "the bank's own data are replaced without a question";
}

TEST_F(TitulniStranaFrameTest, TheSideBarFollowsTheSubjectAndTheType) {
  Open(11, 171, 1);
  // This is the appraisal's own Shown, which takes the number of a page in the side bar; the
  // fixture's Shown takes a widget on the title page.
  EXPECT_TRUE(appraisal.Shown(22));
  EXPECT_FALSE(appraisal.Shown(32));
  Choose("TypOceneniSelection", 2);
  EXPECT_TRUE(appraisal.Shown(32));
  EXPECT_TRUE(appraisal.Shown(11));
  Choose("PredmetOceneniSelection", 121);
  EXPECT_FALSE(appraisal.Shown(22));
  EXPECT_TRUE(Shown(frame->PartsGroup())) << "a complex may have parts";
  // Leaving the complex for a subject without parts has to hide the group and also set the part
  // kind to 1, so that no earlier choice stays behind in a hidden group.
  Choose("PredmetOceneniSelection", 84);
  EXPECT_FALSE(Shown(frame->PartsGroup()));
  EXPECT_EQ(appraisal.Title().GetByte("Druh casti"), 1);
}

TEST_F(TitulniStranaFrameTest, TheMortgageBanksProtocolShowsTheShortHead) {
  Open(21, 11, 1, 2);
  EXPECT_FALSE(Shown(frame->HeadGroup()));
  EXPECT_FALSE(Shown(frame->PhotosGroup()));
  EXPECT_TRUE(Shown(frame->ShortHeadGroup()));
  EXPECT_TRUE(Shown(frame->BankGroupPanel(TitleBankFields::MortgageFiling)));
  // The whole list is compared, so a page too many, a missing page or a different order fails as
  // well.
  EXPECT_EQ(appraisal.ShownPages(), (std::vector<std::int32_t>{1, 130, 32, 11}));
  // The actions count from zero, so this is the second purpose in the menu. The chosen text must
  // reach both the record and the edit.
  frame->PurposeMenu()->actions().at(1)->trigger();
  EXPECT_EQ(TitleString("Ucel oceneni"), "Přecenění zajištění úvěru"_cp);
  EXPECT_EQ(AnsiString(Find<TKXStringEdit>("KXStringEdit8")->GetText()), "Přecenění zajištění úvěru"_cp);
  Picture("21_protocol");

  appraisal.Root().SetByte("Druh odhadu", 1);
  Choose("MetodikaSelection2", 21);
  // Opens the same methodology with kind 1 instead of 2, which must bring back the full head in
  // place of the short one.
  Open(21, 11, 1, 1);
  EXPECT_TRUE(Shown(frame->HeadGroup()));
  EXPECT_TRUE(Shown(Find<TKXGroupBox>("KXGroupBox6")));
  Picture("21");
}

TEST_F(TitulniStranaFrameTest, DttoDatesFollowTheInspection) {
  Open(11);
  auto* inspection = Find<TKXStringEdit>("KXStringEdit3");
  auto* valuation = Find<TKXStringEdit>("KXStringEdit5");
  inspection->SetData("3.3.2025", setStore);
  Find<TKXCheckBox>("KXCheckBox3")->SetData(nullptr, setStore);
  bool ticked = true;
  // Ticking is done in two calls here: one sets the box's state, the other stores the value in the
  // record and lets the page react.
  Find<TKXCheckBox>("KXCheckBox3")->SetChecked(true);
  Find<TKXCheckBox>("KXCheckBox3")->SetData(&ticked, setStore);
  EXPECT_TRUE(appraisal.Title().GetBool("Datum zapocteni dtto"));
  EXPECT_EQ(TitleString("Datum zapocteni"), "3.3.2025");
  EXPECT_FALSE(valuation->isEnabled());
  // While the box is ticked, the valuation date is tied to the inspection date and not copied
  // once: 3.3.2025 becomes 4.3.2025 in the record and in the disabled edit.
  inspection->SetData("4.3.2025", setStore);
  EXPECT_EQ(TitleString("Datum zapocteni"), "4.3.2025");
  EXPECT_EQ(AnsiString(valuation->GetText()), "4.3.2025");
  // The date of completion has a setting of its own that was not ticked, so it must stay empty
  // when the inspection date changes.
  EXPECT_EQ(TitleString("Datum vyhotoveni"), "") << "no dtto";

  // The fake calendar records the edit it was asked to fill and opens nothing, so the test can
  // check that the button belongs to the valuation date.
  Find<TKXButton>("KXButton5")->Click();
  ASSERT_EQ(services.calendarTargets.size(), 1u);
  EXPECT_EQ(services.calendarTargets[0], valuation);
}

TEST_F(TitulniStranaFrameTest, ARefusedNumberKeepsTheOldOne) {
  appraisal.Title().SetString("Cislo odhadu", "12");
  Open(1001);
  auto* number = Find<TKXStringEdit>("KXStringEdit1");
  // The two calls mark the border for this methodology: 1000 is refused with a message and leaves
  // the stored 12 alone, while 999 is accepted and replaces it.
  EXPECT_FALSE(number->SetData("1000", setStore));
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_NE(messages.Shown().back().text.find("Equa bank"), std::string::npos);
  EXPECT_EQ(TitleString("Cislo odhadu"), "12");
  EXPECT_TRUE(number->SetData("999", setStore));
  EXPECT_EQ(TitleString("Cislo odhadu"), "999");
}

// Tab in a one-line box of the title page stores what was typed and moves on, to the box
// beside it or the next row's first control: the entry does not stay pending until some other
// control is clicked.
TEST_F(TitulniStranaFrameTest, TabStoresTheEntryAndMovesOn) {
  Open(11);
  window->show();
  QApplication::setActiveWindow(window.get());
  // Opening the window already waits for activation but ignores the outcome. Typed keys and focus
  // changes need an active window, so here a failed activation stops the test.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  const struct {
    const char* box;
    const char* item;
  } cases[] = {{"KXStringEdit1", "Cislo odhadu"},
               {"KXStringEditZaPritomnosti", "Za pritomnosti"},
               {"KXStringEditNazev", "Nemovitost.Nazev"},
               {"KXStringEditObjCP", "Objednatel.CP"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    auto* box = Find<TKXStringEdit>(c.box);
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QApplication::processEvents();
    // The keys go to the widget returned by Window(), which does the editing inside the control,
    // and not to the control that surrounds it.
    QTest::keyClicks(box->Window(), "12");
    QTest::keyClick(box->Window(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(TitleString(c.item), "12");
    QWidget* focused = QApplication::focusWidget();
    // The focus can sit on the control or on a widget inside it, so both have to be ruled out
    // before it counts as having moved on.
    EXPECT_FALSE(focused == box || box->isAncestorOf(focused)) << "the focus moved on";
  }
}

// A paste of many lines into "Název nemovité věci" kept every line break in the box and in the
// appraisal; the title is one line of the lines side by side.
TEST_F(TitulniStranaFrameTest, ManyLinesPastedIntoTheNameAreOneLineInTheAppraisal) {
  Open(11);
  window->show();
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* name = Find<TKXStringEdit>("KXStringEditNazev");
  ASSERT_NE(name, nullptr);
  QStringList lines;
  for (int i = 1; i <= 2000; ++i) lines << QString::fromUtf8("Rodinný dům č. %1").arg(i);
  // The lines are joined by CR LF and the text also ends with one, as a copied column often does.
  // Each pair must turn into one space and the last into none: "č. 1", "č. 2" and the final break
  // give "č. 1 č. 2".
  QApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
  name->setFocus();
  QApplication::processEvents();
  QTest::keyClick(name->Window(), Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(name->Window(), Qt::Key_Tab);
  QApplication::processEvents();
  const std::string stored = TitleString("Nemovitost.Nazev");
  EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos);
  // The stored text is converted from the program's code page to Unicode before the comparison,
  // since the expected lines were built as Unicode.
  EXPECT_EQ(AnsiToQString(AnsiString(stored)), lines.join(u' '));
}

TEST_F(TitulniStranaFrameTest, ATownOfTwoMunicipalitiesAsksWhichOne) {
  Open(11);
  services.municipalityAnswer = 10000 + 538000;
  Find<TKXStringEdit>("KXStringEditObjMesto")->SetData("Lhota", setStore);
  // The fake notes how many municipalities it was offered, which proves that the choice was asked
  // for and held both places of that name.
  EXPECT_EQ(services.offered, 2u);
  EXPECT_EQ(TitleString("Objednatel.PSC"), "250 01");
  services.municipalityAnswer = 0;
  Find<TKXStringEdit>("KXStringEditKliMesto")->SetData("Lhota", setStore);
  EXPECT_EQ(TitleString("Klient.PSC"), "") << "cancelled";
  // The prepared answer is still 0, which cancelled the choice for the town before. The code is
  // found all the same, so a town with a single match does not depend on an answer.
  Find<TKXStringEdit>("KXStringEditKliMesto")->SetData("Praha", setStore);
  EXPECT_EQ(TitleString("Klient.PSC"), "110 00");
}

// The postal code the program found for the typed town is the appraiser's to correct: coming
// into its box and typing replaces it, as with any value he left there himself.
TEST_F(TitulniStranaFrameTest, TypingIntoThePostalCodeFoundForTheTownReplacesIt) {
  Open(11);
  auto* town = Find<TKXStringEdit>("KXStringEditObjMesto");
  auto* postalCode = Find<TKXStringEdit>("KXStringEditObjPSC");
  town->setFocus();
  QApplication::processEvents();
  QTest::keyClicks(town->Window(), "Praha");
  // The form's own navigation moves on to the postal code, which selects nothing by itself.
  postalCode->Window()->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  // Leaving the town stores it and looks up its code, so both must be in the record before the
  // test types over the code. Without this check, a lookup that never ran would go unnoticed.
  ASSERT_EQ(TitleString("Objednatel.Mesto"), "Praha");
  ASSERT_EQ(TitleString("Objednatel.PSC"), "110 00");
  // The found code has to be replaced as a whole: if the text were not selected on entry, the new
  // digits would be added to "110 00" instead.
  QTest::keyClicks(postalCode->Window(), "120 00");
  town->Window()->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(TitleString("Objednatel.PSC"), "120 00");
  EXPECT_EQ(postalCode->GetText(), "120 00");
}

// The orderer's house number typed in the work space's appraisal window, then the options opened
// from the menu and closed, and the desktop gave the activation back to no window: the box still
// shows the number, and saving or sending stores it.
TEST_F(TitulniStranaFrameTest, AnEntryTypedBeforeADialogIsStoredAfterIt) {
  Open(11);
  QWidget mainWindow;
  auto* workSpace = new QMdiArea(&mainWindow);
  workSpace->resize(1200, 900);
  // The work space puts the page's window into a subwindow and becomes its parent, although the
  // fixture's pointer still owns it. That is why it has to be detached before the local main
  // window is destroyed.
  QMdiSubWindow* frameWindow = workSpace->addSubWindow(window.get());
  frameWindow->show();
  mainWindow.show();
  QApplication::setActiveWindow(&mainWindow);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  workSpace->setActiveSubWindow(frameWindow);
  auto* houseNumber = Find<TKXStringEdit>("KXStringEditObjCP");
  houseNumber->setFocus();
  QApplication::processEvents();
  QTest::keyClicks(houseNumber->Window(), "12");

  QDialog options;
  options.show();
  QApplication::setActiveWindow(&options);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&options));
  options.close();
  // With no active window there is no focused widget to ask, which is the state in which the
  // pending entry must still be found.
  QApplication::setActiveWindow(nullptr);
  QApplication::processEvents();
  // Going to another window differs from Tab: the entry stays pending in the box, and the record
  // is filled by the commit below.
  EXPECT_EQ(TitleString("Objednatel.CP"), "") << "leaving for the dialog stores nothing yet";
  EXPECT_EQ(houseNumber->GetText(), "12");

  EXPECT_TRUE(CommitActiveEdit(window.get()));
  EXPECT_EQ(TitleString("Objednatel.CP"), "12");
  // The window belongs to the fixture, not to the work space.
  window->setParent(nullptr);
}

TEST_F(TitulniStranaFrameTest, TheUserMethodologyOffersTheClientGroup) {
  Open(9001);
  EXPECT_TRUE(Shown(Find<TKXCheckBox>("KXCheckBox23")));
  EXPECT_FALSE(Shown(frame->ClientGroup()));
  // This relies on the options holding no logo, which is why the test that stores one frees the
  // options at its end.
  EXPECT_TRUE(frame->Logo()->pixmap().isNull()) << "no logo stored in the options";
  bool ticked = true;
  Find<TKXCheckBox>("KXCheckBox23")->SetChecked(true);
  Find<TKXCheckBox>("KXCheckBox23")->SetData(&ticked, setStore);
  EXPECT_TRUE(Shown(frame->ClientGroup()));
  EXPECT_TRUE(Shown(frame->BankGroupPanel(TitleBankFields::TypedPurpose)));
  Picture("9001");
}

TEST_F(TitulniStranaFrameTest, ChangingTheBankDropsAnotherBanksClimateRisks) {
  appraisal.Root().GetDataObject("Rizika.FyzickaRizikaHS")->SetBool("Loaded", true);
  Open(11);
  // Moving from 11 to 12 stays within one group of methodologies and keeps the loaded risks;
  // moving on to 41 leaves the group and must clear the flag.
  Choose("MetodikaSelection", 12);
  EXPECT_TRUE(appraisal.Root().GetDataObject("Rizika.FyzickaRizikaHS")->GetBool("Loaded")) << "the same group";
  Choose("MetodikaSelection", 41);
  EXPECT_FALSE(appraisal.Root().GetDataObject("Rizika.FyzickaRizikaHS")->GetBool("Loaded"));
}

TEST_F(TitulniStranaFrameTest, KeepingTheTitleDeedsKeepsTheMethodologyTheyBelongTo) {
  Open(31);
  TKXDataObject& identification = appraisal.Identification();
  ASSERT_EQ(identification.GetByte("Identifikace mode"), 1);
  ASSERT_EQ(identification.GetList("Listy vlastnictvi")->GetCount(), 1);
  messages.Answer(IDNO);
  Choose("MetodikaSelection", 11);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, AnsiString(kEmptyDeedListsQuestion));
  EXPECT_EQ(appraisal.Title().GetDword("Metodika"), 31u);
  // Two controls show the methodology, one in the full head and one in the short head. After a
  // refusal both have to go back to 31 along with the record.
  EXPECT_EQ(Find<TKXSelection>("MetodikaSelection")->GetCurrentValue(), 31);
  EXPECT_EQ(Find<TKXSelection>("MetodikaSelection2")->GetCurrentValue(), 31);
  EXPECT_EQ(identification.GetByte("Identifikace mode"), 1);
  EXPECT_EQ(identification.GetList("Listy vlastnictvi")->GetCount(), 1);

  messages.Answer(IDYES);
  Choose("MetodikaSelection", 11);
  // One more message for the second attempt, not two: setting the controls and the record during a
  // change must not start the question again.
  ASSERT_EQ(messages.Shown().size(), 2u) << "asked once per change";
  EXPECT_EQ(appraisal.Title().GetDword("Metodika"), 11u);
  EXPECT_EQ(identification.GetByte("Identifikace mode"), 2);
  EXPECT_EQ(identification.GetList("Listy vlastnictvi")->GetCount(), 0);
}

// The question before the title deeds are emptied names what goes with them: each deed with its
// place, parcels and owners, so that the appraiser agrees to nothing unnamed.
TEST_F(TitulniStranaFrameTest, EmptyingTheTitleDeedsNamesWhatTheyHold) {
  Open(71);
  TKXDataObject& identification = appraisal.Identification();
  ASSERT_EQ(identification.GetList("Listy vlastnictvi")->GetCount(), 1u);
  TKXDataObject& deed = *static_cast<TKXDataObject*>(identification.GetList("Listy vlastnictvi")->GetItem(0)->GetInternalData());
  deed.SetString("Nazev", "1234");
  deed.SetString("KU TXT", "Vinohrady");
  // Creates the element with the class that the list itself declares, so that it has the fields
  // set below, and returns a reference through which the caller fills the element already in the
  // list.
  auto append = [](TKXDataObject& owner, const char* list) -> TKXDataObject& {
    auto* element = new TKXDataClassObject(owner.GetListClass(list));
    owner.GetList(list)->Insert(element);
    return *element;
  };
  TKXDataObject& parcel = append(deed, "Pozemky");
  parcel.SetString("PCKmen", "815");
  parcel.SetString("PCPoddeleni", "2");
  TKXDataObject& owner = append(deed, "Vlastnici");
  owner.SetString("Vlastnik.Jmeno", "Jan");
  owner.SetString("Vlastnik.Prijmeni", "Dvořák"_cp);
  append(identification, "Neregistrovane").SetString("Popis", "kůlna"_cp);
  messages.Answer(IDNO);
  Choose("MetodikaSelection", 11);
  ASSERT_EQ(messages.Shown().size(), 1u);
  const std::string question = messages.Shown()[0].text.c_str();
  // The parts are looked for one by one, so the wording between them is free. Number 815 with
  // subdivision 2 must appear as "815/2", and the first name and surname as one owner.
  for (const char* named : {"LV 1234, k.ú. Vinohrady"_cp, "pozemky 815/2", "vlastníci Jan Dvořák"_cp,
                             "nezapsané nemovitosti: kůlna"_cp, "Chcete pokračovat?"_cp})
    EXPECT_NE(question.find(named), std::string::npos) << named << "\n" << question;
  EXPECT_EQ(identification.GetList("Listy vlastnictvi")->GetCount(), 1u) << "refused: nothing goes";
  EXPECT_EQ(appraisal.Title().GetDword("Metodika"), 71u);
}

TEST_F(TitulniStranaFrameTest, ALoadedValueThatARuleMovesIsTheOnlyChange) {
  appraisal.Title().SetByte("Typ dokumentu", 2);
  // The identification is set to values that need no correction, so the document type moving from
  // 2 to 0 is the one change left to count.
  appraisal.Identification().SetByte("Identifikace mode", 2);
  appraisal.Identification().SetByte("LV mode", 2);
  Open(11);
  EXPECT_EQ(appraisal.Title().GetByte("Typ dokumentu"), 0) << "the HS bank offers the first pair";
  EXPECT_EQ(changes, 1);
}

TEST_F(TitulniStranaFrameTest, TheUsersBankMakesAnInternalAppraisalExternal) {
  Open(21, 11, 1, 0);
  EXPECT_TRUE(Shown(usageRow(0)));
  EXPECT_FALSE(Shown(Find<TKXCheckBox>("KXCheckBox4"))) << "no INEX for the internal appraiser";
  Picture("21_internal");
  // Kind 0 was the internal appraisal; methodology 23 must turn it into kind 1 in the record and
  // hide the fields that belonged to the earlier methodology.
  Choose("MetodikaSelection", 23);
  EXPECT_EQ(appraisal.Root().GetByte("Druh odhadu"), 1);
  for (const char* hidden : {"KXCheckBox4", "HBPobockaSelection", "KXStringEdit39"})
    EXPECT_FALSE(Shown(frame->findChild<QWidget*>(hidden))) << hidden;
  EXPECT_FALSE(Shown(usageRow(0)));
  EXPECT_EQ(TitleString("HB Email"), "") << "no mailbox is invented";
}

TEST_F(TitulniStranaFrameTest, InexSwapsTheIdentifierAndTheBranch) {
  Open(21, 11, 1, 1);
  auto* identifier = frame->findChild<QWidget*>("KXStringEdit39");
  auto* branch = frame->findChild<QWidget*>("HBPobockaSelection");
  // The identifier and the branch exclude each other: one is shown while the box is clear, the
  // other once it is ticked.
  EXPECT_FALSE(Shown(identifier));
  EXPECT_TRUE(Shown(branch));
  bool ticked = true;
  Find<TKXCheckBox>("KXCheckBox4")->SetChecked(true);
  Find<TKXCheckBox>("KXCheckBox4")->SetData(&ticked, setStore);
  EXPECT_TRUE(Shown(identifier));
  EXPECT_FALSE(Shown(branch));
  // Five characters are refused because the identifier has to have 15, and the message says so.
  EXPECT_FALSE(Find<TKXStringEdit>("KXStringEdit39")->SetData("12345", setStore));
  EXPECT_EQ(messages.Shown().back().text, "Identifikátor zakázky musí obsahovat 15 znaků."_cp);
}

// The branch choice offers the branches of the bank's code book that the program loaded at
// start-up, and stores the chosen branch's code.
TEST_F(TitulniStranaFrameTest, TheBranchChoiceOffersTheBranchesOfTheCodeBook) {
  TempDir books;
  {
    // The stream lives in a block of its own so that it is closed, and its bytes written out,
    // before the code book is read. Binary mode keeps the bytes unchanged.
    std::ofstream file(books.File("BC_branch.dat"), std::ios::binary);
    file << BookCodeFileBytes({{1, "101", "Praha - Radlická"_cp, "", ""}, {2, "102", "Brno - Jánská"_cp, "", ""}});
  }
  BuildProductList(books.File("").c_str());
  Open(21, 11, 1, 1);
  auto* branch = Find<TKXSelection>("HBPobockaSelection");
  ASSERT_TRUE(Shown(branch));
  // The choice's values are positions counted from zero: value 1 picks the second branch of the
  // book and stores its code "102", not the record numbered 1.
  Choose("HBPobockaSelection", 1);
  EXPECT_EQ(TitleString("HB Pobocka"), "102");
  AnsiString shown;
  branch->GetText(shown);
  EXPECT_EQ(shown, "Brno - Jánská"_cp);
  // The loaded branches belong to the whole program and would outlast this test, so the list is
  // built again from a folder that has no code book.
  BuildProductList(books.File("none/").c_str());
}

// Max banka's title page offers the bank's branches in its own group and stores the chosen
// branch's id; another bank's page does not show the choice.
TEST_F(TitulniStranaFrameTest, MaxBankaOffersItsBranches) {
  Open(51);
  auto* branch = Find<TKXSelection>("ZAZIPobockaSelection");
  ASSERT_TRUE(Shown(branch));
  EXPECT_TRUE(Shown(Find<QWidget>("MaxBankGroup")));
  // Here the value is the branch's id itself and is stored as it is, unlike the choice from the
  // code book, where a position is turned into a code.
  Choose("ZAZIPobockaSelection", 23);
  EXPECT_EQ(appraisal.Title().GetDword("LB Pobocka"), 23u);
  AnsiString shown;
  branch->GetText(shown);
  EXPECT_EQ(shown, "Praha Na Poříčí"_cp);
  Picture("maxbanka");
  Open(41);
  // The control is looked up again because opening another window destroyed the page that the
  // earlier pointer came from.
  EXPECT_FALSE(Shown(Find<QWidget>("ZAZIPobockaSelection")));
}

TEST_F(TitulniStranaFrameTest, PartsPhotosAndTheRbOrderingParty) {
  Open(31, 121);
  TKXDataClassObject part(&DC_CASTI);
  appraisal.Title().SetDword("Last cast Id", 4);
  // The sheet's handler is called directly. The counter holds the next free id: with 4 in it the
  // new part gets 4 and the counter moves to 5, so a later part cannot get the same id.
  frame->KXSheet1LineInserted(nullptr, &part, nullptr, 0);
  EXPECT_EQ(part.GetDword("Id casti"), 4u);
  EXPECT_EQ(appraisal.Title().GetDword("Last cast Id"), 5u);

  TPicture picture;
  picture.Image = QImage(20, 10, QImage::Format_ARGB32);
  picture.Kind = TPictureKind::pkPng;
  AnsiString name = "foto.png";
  frame->KXImageConvert(picture, name, nullptr);
  // The picture handed in was a PNG; the handler must change the object itself, since the caller
  // goes on with the same picture.
  EXPECT_EQ(picture.Kind, TPictureKind::pkJpeg);
  OptionGroup(ogProgram)->SetWord("DPI", 200);
  TPictureMatrix matrix;
  frame->KXImageGetPictureMatrix(nullptr, matrix);
  EXPECT_EQ(matrix.Resolution, 200);

  Choose("KXSelection4", 2);
  EXPECT_EQ(TitleString("RB Objednatel txt"), "Banka");
  Choose("KXSelection4", 1);
  EXPECT_EQ(TitleString("RB Objednatel txt"), "Klient");
}

// A photo box too low hides the lower buttons of its column: both title photos show their
// whole column, scanning included, each button inside its box and each box inside its row.
TEST_F(TitulniStranaFrameTest, TheTitlePhotosShowTheirWholeColumnOfButtons) {
  Open(11);
  // The buttons get their final places during layout, so their geometry means nothing before the
  // queued events are handled.
  QApplication::processEvents();
  ASSERT_TRUE(Shown(frame->PhotosGroup()));
  const QList<TKXImage*> photos = frame->PhotosGroup()->findChildren<TKXImage*>();
  ASSERT_EQ(photos.size(), 2);
  for (const TKXImage* photo : photos) {
    const std::string name = photo->objectName().toStdString();
    for (int index = 0; index < TKXImage::kButtonCount; ++index) {
      const QToolButton* button = photo->Button(index);
      EXPECT_TRUE(button->isVisibleTo(photo)) << name << " (" << photo->height() << " px): " << button->toolTip().toStdString();
      // A button's geometry is measured from the corner of its photo box, so it can be compared
      // with the box's own rectangle. Being visible is not enough, as a visible button may still
      // be cut off at the edge.
      EXPECT_TRUE(photo->rect().contains(button->geometry())) << name << ": " << button->toolTip().toStdString();
    }
    EXPECT_LE(photo->geometry().bottom(), photo->parentWidget()->height()) << name;
  }
}

// The user methodology's logo as the options store it.
void StoreUserLogo(const QByteArray& bytes) {
  TKXList* list = OptionGroup(ogUserMetodiky)->GetList("Metodiky");
  // The path below addresses the first methodology, so one must exist. A second call finds it
  // there and replaces its logo instead of adding another record.
  if (list->GetCount() == 0) list->Insert(new TKXDataClassObject(&DC_METODIKA));
  TMemoryStream stream;
  stream.Write(bytes.constData(), std::size_t(bytes.size()));
  TKXFile* logo = OptionGroup(ogUserMetodiky)->GetFile("Metodiky.#0.Logo");
  // A failed check leaves this helper only and the test that called it goes on, though it is
  // marked as failed.
  ASSERT_NE(logo, nullptr);
  logo->SetStream(&stream);
}

TEST_F(TitulniStranaFrameTest, TheUserMethodologysLogoIsDecodedSafely) {
  StoreUserLogo(QByteArray("\xFF\xD8 not a picture at all", 24));
  Open(9001);
  EXPECT_TRUE(frame->Logo()->pixmap().isNull()) << "a broken picture shows no logo";

  QImage drawn(600, 200, QImage::Format_RGB32);
  drawn.fill(Qt::darkGreen);
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  drawn.save(&buffer, "JPG");
  StoreUserLogo(jpeg);
  // The page is opened anew so that it reads the logo just stored. The first part of the test
  // shows that a broken one gives an empty picture and does not keep the page from opening.
  Open(9001);
  EXPECT_FALSE(frame->Logo()->pixmap().isNull());
  FreeOptions();
}

TEST_F(TitulniStranaFrameTest, TheTabsAreListedOnceAfterTheTitlePageOpens) {
  appraisal.Configure(11, 171, 2, 1);
  // The window is built here instead of through Open because it needs the look with tabs. The
  // fixture's frame stays null, so its lookup helpers cannot be used in this test.
  window.reset(BuildPosudekWindow(*appraisal.review, []() -> TFPosudek* { return new TFPosudekTab(); }));
  window->show();
  QApplication::processEvents();
  // A second round lets work queued during the first one run too, so a repeated filling of the tab
  // bar would show as too many tabs.
  QApplication::processEvents();
  auto* tabs = window->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(std::size_t(tabs->count()), appraisal.ShownPages().size());
  EXPECT_NE(dynamic_cast<TFTitulniStranaFrame*>(window->CurrentSectionFrame()), nullptr);
}

}  // namespace

namespace {

// Parts more than the parts sheet was laid out for grow its row and its group: the last part
// and the extra line lie inside them.
TEST_F(TitulniStranaFrameTest, ManyPartsGrowTheRowOfTheirSheet) {
  // A complex may have parts.
  Open(11, 171, 1);
  Choose("PredmetOceneniSelection", 121);
  appraisal.Title().SetByte("Druh casti", 1);
  // Writing the record directly does not tell the page anything, so its handler is called by hand
  // to make it show the parts sheet.
  frame->KXGroupBox1ChangeData(nullptr, 1, false);
  ASSERT_TRUE(Shown(frame->PartsGroup()));
  auto* sheet = Find<TKXSheet>("KXSheet1");
  ASSERT_NE(sheet, nullptr);
  ASSERT_TRUE(Shown(sheet)) << "the appraisal has parts";
  for (int i = 0; i < 8; ++i) sheet->AddLine();
  QApplication::processEvents();
  // Eight added lines and the extra one at the end make nine, so the last index, 8, is the extra
  // line.
  ASSERT_EQ(sheet->GetLineCnt(), 9);
  EXPECT_GT(sheet->height(), 130) << "eight parts are taller than the sheet was laid out";
  const TGridLine& extra = *sheet->GetLine(sheet->GetLineCnt() - 1);
  ASSERT_GE(extra.GetTop(), 0);
  // A line's position counts from the top of the sheet and the sheet's from the top of its row, so
  // both are added before comparing with the row's height. The next two checks go outward in the
  // same way, from row to group and from group to frame.
  const int extraBottom = sheet->y() + extra.GetTop() + extra.GetHeight();
  QWidget* row = sheet->parentWidget();
  EXPECT_LE(extraBottom, row->height()) << "the row holds the extra line";
  EXPECT_LE(row->y() + row->height(), frame->PartsGroup()->height()) << "the group holds the row";
  EXPECT_LE(frame->PartsGroup()->y() + frame->PartsGroup()->height(), frame->height()) << "the frame holds the group";
}

}  // namespace
