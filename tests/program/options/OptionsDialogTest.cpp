/*
 * Checks the options dialog as a whole: how it opens, resets its pages, closes and hands its copy
 * over to the program options. Most tests change the copy directly or type into an edit, leave by
 * OK, Cancel or the close box, and then read OptionGroup to see what was applied. An answer to a
 * message box has to be given before the action that brings the box up. Other tests look at the
 * row of tabs, the masked passwords and their storage, the drawn pages and the modal run.
 */
#include "OptionsDialogTesting.h"

#include "program/options/OptionsPages.h"
#include "program/options/OptionsSession.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "appraisal/document/options/OptionSecrets.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace {

AnsiString Text(TKXDataObject* data, const char* path) { return AnsiString(data->GetString(path)); }

TEST(OptionsDialogTest, OkAppliesTheCopyCancelAndTheCloseBoxAnsweredNoKeepEveryOption) {
  enum Way { ok, cancel, closeYes, closeNo };
  // The flag beside each way tells whether the changed surname must reach the live options.
  const std::pair<Way, bool> ways[] = {{ok, true}, {cancel, false}, {closeYes, true}, {closeNo, false}};
  for (const auto& [way, applied] : ways) {
    // Each way gets a new fixture, whose constructor frees the options. Otherwise the surname
    // applied by the first way would still be there when the next one expects an empty text.
    OptionsDialogFixture f;
    f.Open();
    f.Copy(opUser)->SetString("Znalec.Prijmeni", "Nováková"_cp);
    if (way == closeYes) f.messages.Answer(IDYES);
    if (way == closeNo) f.messages.Answer(IDNO);
    if (way == ok) f.form->OkButton->Click();
    if (way == cancel) f.form->CancelButton->Click();
    if (way == closeYes || way == closeNo) f.form->close();
    QApplication::processEvents();
    EXPECT_TRUE(f.form->isHidden()) << way;
    EXPECT_EQ(Text(OptionGroup(ogUser), "Znalec.Prijmeni"), applied ? "Nováková"_cp : "") << way;
    const bool asked = way == closeYes || way == closeNo;
    // OK and Cancel ask nothing, even though Cancel throws a change away; only the close box
    // brings up one question. This is an ASSERT because the lines below index the first message.
    ASSERT_EQ(f.messages.Shown().size(), asked ? 1u : 0u) << way;
    if (asked) {
      EXPECT_EQ(f.messages.Shown()[0].text, "Provedené změny ve volbách nejsou uloženy!\nChcete tyto změny uložit?"_cp);
      EXPECT_EQ(f.messages.Shown()[0].caption, "Upozornění:"_cp);
    }
  }
}

// The close box asks about unsaved changes only when there are some: looking through the tabs
// changes nothing, a value typed into an edit and not yet left is a change.
TEST(OptionsDialogTest, TheCloseBoxAsksOnlyWhenSomethingChanged) {
  OptionsDialogFixture f;
  f.Open();
  const auto pages = OptionsPages();
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (f.form->PageTabVisible(int(i))) f.form->SetActivePageIndex(int(i));
  QApplication::processEvents();
  f.form->close();
  QApplication::processEvents();
  EXPECT_TRUE(f.form->isHidden());
  EXPECT_TRUE(f.messages.Shown().empty()) << "nothing changed, nothing to ask";

  // The second fixture starts while the first still lives. Locals are destroyed in reverse order,
  // so each hands back the stores and services it had replaced in the right sequence.
  OptionsDialogFixture g;
  g.Open();
  g.Type(opUser, "KXStringEdit14", "Jana");
  g.messages.Answer(IDNO);
  g.form->close();
  QApplication::processEvents();
  EXPECT_TRUE(g.form->isHidden());
  ASSERT_EQ(g.messages.Shown().size(), 1u);
  EXPECT_EQ(g.messages.Shown()[0].text, "Provedené změny ve volbách nejsou uloženy!\nChcete tyto změny uložit?"_cp);
  // The question was answered with No, so the typed name must not have reached the live options.
  EXPECT_EQ(Text(OptionGroup(ogUser), "Znalec.Jmeno"), "");
}

TEST(OptionsDialogTest, AnEntryStillBeingTypedIsAppliedAndARefusedOneKeepsTheDialogOpen) {
  OptionsDialogFixture f;
  f.Open();
  // Type leaves the focus in the edit, so the name is still an open entry when OK is clicked, and
  // OK itself has to finish it before applying the copy.
  f.Type(opUser, "KXStringEdit14", "Jana");
  f.form->OkButton->Click();
  QApplication::processEvents();
  EXPECT_EQ(Text(OptionGroup(ogUser), "Znalec.Jmeno"), "Jana");
  EXPECT_TRUE(f.form->isHidden());

  OptionsDialogFixture g;
  g.Open();
  g.Type(opUser, "KXStringEdit15", "Dvorak");
  // This is a valid change beside the refused postal code typed next. It must not be applied
  // either: when one entry is refused, OK applies nothing and the dialog stays open.
  g.Copy(opUser)->SetString("Znalec.Jmeno", "Petr");
  g.Type(opUser, "KXStringEdit12", "586-01");
  g.form->OkButton->Click();
  QApplication::processEvents();
  EXPECT_FALSE(g.form->isHidden());
  EXPECT_EQ(Text(OptionGroup(ogUser), "Znalec.Jmeno"), "");
  EXPECT_EQ(Text(OptionGroup(ogUser), "Znalec.PSC"), "");
  // back() on an empty list is undefined, so the test stops here if no message was shown.
  ASSERT_FALSE(g.messages.Shown().empty());
  EXPECT_EQ(g.messages.Shown().back().text, "Zadané poštovní směrovací číslo obsahuje nesprávný znak."_cp);
}

TEST(OptionsDialogTest, ResettingAPageKeepsTheIdentityAndResettingAllThenCancellingChangesNothing) {
  OptionsDialogFixture f;
  // These values go into the live groups before Open, so the copy starts with them. They differ
  // from the defaults, which makes a reset visible.
  OptionGroup(ogUser)->SetString("Znalec.Jmeno", "Jana");
  OptionGroup(ogUser)->SetString("Znalec.Ulice", "Polní"_cp);
  OptionGroup(ogBanky)->SetString("HB.Osobni cislo", "4711");
  OptionGroup(ogBanky)->SetString("HB.Adresa webove sluzby", "https://test.example");
  OptionGroup(ogBrowser)->SetBool("Nacitat nazvy", false);
  OptionGroup(ogPrint)->SetByte("Symbol div", 2);
  f.Open();

  f.form->SetActivePageIndex(opUser);
  f.messages.Answer(IDYES);
  // This resets the page in front only, so the page index has to be set and the answer given
  // first. The first name survives, the street is cleared, and the edit must show the cleared text
  // too.
  f.form->aktulnkarty1Click();
  EXPECT_EQ(Text(f.Copy(opUser), "Znalec.Jmeno"), "Jana");
  EXPECT_EQ(Text(f.Copy(opUser), "Znalec.Ulice"), "");
  EXPECT_EQ(f.On<TKXStringEdit>(opUser, "KXStringEdit7")->GetText(), "");

  f.form->SetActivePageIndex(opBanky);
  f.messages.Answer(IDYES);
  f.form->aktulnkarty1Click();
  EXPECT_EQ(Text(f.Copy(opBanky), "HB.Osobni cislo"), "4711");
  EXPECT_EQ(Text(f.Copy(opBanky), "HB.Adresa webove sluzby"), "");
  // The print options, still at 2, show that resetting the bank page left another page's group
  // alone.
  EXPECT_EQ(f.Copy(opTisk)->GetByte("Symbol div"), 2);

  f.form->SetActivePageIndex(opBrowser);
  // With No the page keeps false; the same call answered with Yes brings back the default, true.
  f.messages.Answer(IDNO);
  f.form->aktulnkarty1Click();
  EXPECT_FALSE(f.Copy(opBrowser)->GetBool("Nacitat nazvy"));
  f.messages.Answer(IDYES);
  f.form->aktulnkarty1Click();
  EXPECT_TRUE(f.Copy(opBrowser)->GetBool("Nacitat nazvy"));
  EXPECT_EQ(f.Copy(opTisk)->GetByte("Symbol div"), 2);

  f.messages.Answer(IDYES);
  // This resets every page at once and not just the one in front: the print value drops from 2 to
  // 0 although its page was never opened here.
  f.form->vechnykarty1Click();
  EXPECT_EQ(f.Copy(opTisk)->GetByte("Symbol div"), 0);
  EXPECT_EQ(f.messages.Shown().back().text, "Chcete nastavit všechny původní hodnoty?"_cp);
  // The resets above worked on the copy alone, so after Cancel the live groups still hold the
  // street, the service address and the print value set at the start.
  f.form->CancelButton->Click();
  EXPECT_EQ(Text(OptionGroup(ogUser), "Znalec.Ulice"), "Polní"_cp);
  EXPECT_EQ(Text(OptionGroup(ogBanky), "HB.Adresa webove sluzby"), "https://test.example");
  EXPECT_EQ(OptionGroup(ogPrint)->GetByte("Symbol div"), 2);
}

TEST(OptionsDialogTest, TheTabsAreThoseOfThePagesAndThreeOfThemAreHidden) {
  OptionsDialogFixture f;
  f.Open();
  EXPECT_EQ(f.form->windowTitle(), QString::fromUtf8("Nastavení"));
  EXPECT_EQ(f.form->ActivePageIndex(), opProgram);
  const auto pages = OptionsPages();
  // The position in the table of pages is also the page index of the dialog, so one counter serves
  // both. A page needs a frame even when its tab is hidden.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(f.form->PageTabVisible(int(i)), pages[i].visible) << pages[i].name;
    ASSERT_NE(f.form->PageFrame(int(i)), nullptr) << pages[i].name;
    // The services page edits the services file, no group of the record.
    if (*pages[i].dataPath)
      EXPECT_EQ(f.Copy(int(i)), f.form->Session().Copy()->GetDataObject(pages[i].dataPath)) << pages[i].name;
  }
  for (int hidden : {opColor, opZnaleckyDenik, opDPN}) EXPECT_FALSE(f.form->PageTabVisible(hidden));
}

// On a screen with room the dialog is as wide as its row of tabs, so that every tab is read
// whole without the row's arrows; a narrower screen keeps the whole dialog on it.
TEST(OptionsDialogTest, EveryTabIsReadWholeWhereTheScreenHasRoomForTheRow) {
  OptionsDialogFixture f;
  f.Open();
  QTabWidget& pages = *f.form->KXPageControl1;
  // The size hint is the width the row needs to show its tabs without scrolling.
  const int row = pages.tabBar()->sizeHint().width();
  const int wide = OptionsDialogWidth(pages, 100000);
  EXPECT_GT(wide, row);
  // A screen width of 0 sets no limit and gives the same result as a very wide screen.
  EXPECT_EQ(OptionsDialogWidth(pages, 0), wide);
  pages.resize(wide - 8, pages.height());
  QApplication::processEvents();
  for (int i = 0; i < pages.count(); ++i) {
    if (!pages.isTabVisible(i)) continue;
    const QRect tab = pages.tabBar()->tabRect(i);
    EXPECT_GE(tab.left(), 0) << pages.tabText(i).toStdString();
    EXPECT_LE(tab.right(), pages.tabBar()->width()) << pages.tabText(i).toStdString();
    // A tab must be wider than its text, or the text would be cut short even with the whole tab in
    // view.
    EXPECT_GT(tab.width(), pages.tabBar()->fontMetrics().horizontalAdvance(pages.tabText(i)))
        << pages.tabText(i).toStdString();
  }
  // A screen narrower than the row: the dialog stays on it, never narrower than its pages.
  EXPECT_EQ(OptionsDialogWidth(pages, row), std::max(940, row - 32));
  // The pages set the lower bound: 800 less the margin of 32 would be 768, so 940 wins.
  EXPECT_EQ(OptionsDialogWidth(pages, 800), 940);
}

TEST(OptionsDialogTest, PasswordsAreMaskedAndReachTheKeyringButNeverTheOptionsFile) {
  OptionsDialogFixture f;
  f.Open();
  f.Copy(opKomunikace)->SetDword("EmailOptions", 8);
  f.Copy(opKomunikace)->SetBool("SMTP pouzit auth", true);
  f.Copy(opKomunikace)->SetBool("Proxy pouzit auth", true);
  f.Copy(opKomunikace)->SetDword("Proxy auth schema", 2);
  f.messages.Answer(IDYES);
  f.form->aktulnkarty1Click();  // reloads the page; the reset does not touch what the test set next
  f.Copy(opKomunikace)->SetDword("EmailOptions", 8);
  for (const char* name : {"KXStringEdit5", "KXStringEdit8"}) {
    // Both password edits must hide what is typed, which the echo mode of the underlying line edit
    // tells.
    auto* edit = f.On<TKXMainEdit>(opKomunikace, name);
    EXPECT_EQ(static_cast<QLineEdit*>(edit->Window())->echoMode(), QLineEdit::Password) << name;
  }
  f.form->SetActivePageIndex(opKomunikace);
  auto* password = f.On<TKXStringEdit>(opKomunikace, "KXStringEdit5");
  password->SetData("tajne-heslo-42", setStore);
  password->ChangeData(false);
  // The copy holds the password in plain text under the MASK path; only saving separates it from
  // the other options.
  EXPECT_EQ(Text(f.Copy(opKomunikace), "SMTP heslo MASK"), "tajne-heslo-42");
  f.form->OkButton->Click();

  TempDir dir;
  SaveOptionsTo(dir.Path().c_str(), "");
  const std::string file = ReadFileBytes(dir.File("Options.dat"));
  // A missing or empty file would pass the search below without proving anything, so its content
  // is asserted first.
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.find("tajne-heslo-42"), std::string::npos);
  // The keyring entry is named by the owner and the option path without MASK. The fixture has put
  // a store in memory in its place, so the system keyring is not touched.
  const AnsiString key = optionsecrets::SecretKey(optionsecrets::SharedOwner(), "Komunikace.SMTP heslo");
  ASSERT_TRUE(f.secrets.Entries().count(key));
  EXPECT_EQ(f.secrets.Entries().at(key), "tajne-heslo-42");
}

}  // namespace

namespace {

// Every page the user can reach is drawn with its controls; TAXARO_PICTURES names a folder
// that receives the pictures to look at.
TEST(OptionsDialogTest, EveryReachablePageIsDrawn) {
  OptionsDialogFixture f;
  // Both options are set before Open so that the copy has them and the panels depending on them
  // are drawn; EmailOptions 8, for one, shows the sender panel.
  OptionGroup(ogBanky)->SetBool("HB.IsAdmin", true);
  OptionGroup(ogKomunikace)->SetDword("EmailOptions", 8);
  f.Open();
  const QString folder = qEnvironmentVariable("TAXARO_PICTURES");
  const auto pages = OptionsPages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // The loop brings up every page, those with a hidden tab included, and lets the layout settle
    // before the picture is taken.
    f.form->SetActivePageIndex(int(i));
    QApplication::processEvents();
    const QImage picture = f.form->grab().toImage();
    ASSERT_FALSE(picture.isNull()) << pages[i].name;
    EXPECT_GT(f.form->PageFrame(int(i))->height(), 20) << pages[i].name;
    // Without the environment variable the folder is empty and nothing is written; the pages are
    // still drawn and checked.
    if (!folder.isEmpty()) picture.save(folder + "/" + QString::fromLatin1(pages[i].name) + ".png");
  }
}

}  // namespace

namespace {

TEST(OptionsDialogTest, ShowOptionsDialogRunsTheDialogModallyAndReportsHowItClosed) {
  OptionsDialogFixture f;
  // The shell is global, so the one in place is kept and put back at the end for the tests that
  // follow.
  const ProgramOptionsShell previous = GetProgramOptionsShell();
  InstallOptionsDialog();
  for (const bool ok : {true, false}) {
    // ShowOptionsDialog does not return until the dialog is closed, so the click is queued
    // beforehand; the timer fires once the modal loop runs.
    QTimer::singleShot(0, [ok] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = dynamic_cast<TFOptions*>(window);
        // The dialog is not handed out while it runs, so it is looked up among the top level
        // windows; one that is already closed and hidden is passed over.
        if (!dialog || dialog->isHidden()) continue;
        // The session's copy is the whole record, so the path begins with the group User, which
        // OptionGroup(ogUser) below leaves out.
        dialog->Session().Copy()->SetString("User.Znalec.Prijmeni", ok ? "Kratochvil" : "Jiny");
        (ok ? dialog->OkButton : dialog->CancelButton)->Click();
      }
    });
    EXPECT_EQ(ShowOptionsDialog(), ok ? 1 : 2);
    // Both rounds share one set of options. The second enters Jiny and cancels, so Kratochvil from
    // the first round must still be there.
    EXPECT_EQ(Text(OptionGroup(ogUser), "Znalec.Prijmeni"), "Kratochvil");
  }
  SetProgramOptionsShell(previous);
}

}  // namespace
