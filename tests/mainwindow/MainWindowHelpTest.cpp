/*
 * The tests trigger the main window's help commands and compare the requests that reach the
 * desktop, collected in opened, with the messages shown to the user. desktopAnswers decides
 * beforehand whether the desktop succeeds; a request is recorded either way, and a message is
 * expected only on failure. The About box makes no request and is checked while it is open, from a
 * callback set up before its command runs.
 */
#include "WindowCommandsFixture.h"

#include "app/mainwindow/about/AboutForm.h"
#include "app/mainwindow/commands/DesktopFailures.h"
#include "core/system/KXFiles.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <filesystem>
#include <fstream>

namespace {

using MainWindowHelpTest = WindowCommandsFixture;

// File names are appended directly to this, so the folder has to end with a separator.
std::string ProgramFolder() { return GetExeDir().c_str(); }

// None of the program folder's files these commands open is installed with the tests: the
// message names the missing file; the web page and the system tools say what this computer
// lacks.
TEST_F(MainWindowHelpTest, HelpDocumentsToolsAndPagesGoToTheDesktop) {
  struct Case {
    const char* command;
    // A pointer to the member, so the table names the command and the loop reads the action from
    // the fixture's window.
    QAction* TFMainWindow::*item;
    DesktopRequest::Kind kind;
    std::string target;
    const char* parameters;
    std::string failure;  // shown titled "Chyba" when the desktop fails
  };
  // Built at run time because the folder depends on where the tests run. The _cp literals keep the
  // Czech letters in the program's own text encoding; plain ones would not compare equal.
  const std::string manual = ProgramFolder() + "Manuál Taxaro.pdf"_cp;
  const std::string law = ProgramFolder() + "Nápověda/vyhlaska.chm"_cp;
  const std::string remote = ProgramFolder() + "ZevezOzev.exe";
  // The first entry spells out the missing-file message in full, and BHelp expects the same target
  // through MissingProgramFileText, so together they pin the helper's wording for the other file
  // entries.
  const Case cases[] = {
      {"MHelp", &TFMainWindow::MHelp, DesktopRequest::Document, manual, "",
       "Uživatelskou příručku nelze zobrazit: soubor „"_cp + manual +
           "“ v tomto počítači chybí.\nPřeinstalujte program Taxaro, nebo se obraťte na jeho technickou podporu."_cp},
      {"BHelp", &TFMainWindow::BHelp, DesktopRequest::Document, manual, "",
       MissingProgramFileText("Uživatelskou příručku"_cp, "zobrazit", manual)},
      {"BText", &TFMainWindow::BText, DesktopRequest::Document, law, "",
       MissingProgramFileText("Text vyhlášky"_cp, "zobrazit", law)},
      {"KreditFluvioReport", &TFMainWindow::KreditFluvioReport, DesktopRequest::WebPage,
       "https://www.fluvioreport.cz/b2b/package/order", "",
       "Stránku „https://www.fluvioreport.cz/b2b/package/order“ nelze otevřít: v tomto počítači není nastaven "
       "žádný webový prohlížeč.\nNainstalujte webový prohlížeč a v nastavení systému jej zvolte jako výchozí."_cp},
      {"SpravceCertifikatu1", &TFMainWindow::SpravceCertifikatu1, DesktopRequest::SystemTool, "rundll32.exe",
       "cryptui.dll,CryptUIStartCertMgr",
       "Správu certifikátů nelze otevřít: v tomto počítači chybí správce klíčů a certifikátů (program „seahorse“).\n"
       "Nainstalujte správce certifikátů (balíček „seahorse“), nebo certifikáty spravujte v prohlížeči."_cp},
      {"MonostiInternetu2", &TFMainWindow::MonostiInternetu2, DesktopRequest::SystemTool, "inetcpl.cpl", ",6",
       "Možnosti internetu nelze otevřít: v tomto počítači chybí nastavení sítě systému (program "
       "„gnome-control-center“).\nPřipojení k internetu a proxy nastavte v nastavení systému nebo svého "
       "prohlížeče."_cp},
      {"VzdalenaPomoc", &TFMainWindow::VzdalenaPomoc, DesktopRequest::Program, remote, "",
       MissingProgramFileText("Vzdálenou pomoc"_cp, "spustit", remote)},
  };
  for (const bool desktopOpens : {true, false}) {
    desktopAnswers = desktopOpens;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.command << (desktopOpens ? " opens" : " fails"));
      opened.clear();
      // Messages pile up over the cases while opened is cleared for each, so a new message is
      // recognised by the count having grown.
      const std::size_t shownBefore = messages.Shown().size();
      QAction* item = window.get()->*c.item;
      ASSERT_NE(item, nullptr);
      // A disabled QAction ignores trigger(), and no request would be made.
      item->setEnabled(true);
      item->trigger();
      // Checked in both passes: the command must ask the desktop exactly once even when the
      // desktop then fails.
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_EQ(opened[0].What, c.kind);
      EXPECT_EQ(opened[0].Target, c.target);
      EXPECT_EQ(opened[0].Parameters, c.parameters);
      const bool failureShown = messages.Shown().size() > shownBefore;
      EXPECT_EQ(failureShown, !desktopOpens);
      if (failureShown) {
        EXPECT_EQ(messages.Shown().back().text, c.failure);
        EXPECT_EQ(messages.Shown().back().caption, "Chyba");
        EXPECT_EQ(messages.Shown().back().flags, unsigned(MB_ICONERROR));
      }
    }
  }
}

// A manual that is installed but finds no program to show it gets the command's own message.
TEST_F(MainWindowHelpTest, AnInstalledManualWithoutAViewerKeepsItsOwnMessage) {
  const std::filesystem::path manual(NativePath(ProgramFolder() + "Manuál Taxaro.pdf"_cp));
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // command looks for it.
  std::ofstream(manual) << "%PDF-1.4";
  desktopAnswers = false;
  window->MHelp->trigger();
  // Removed before the assertions, because a failed ASSERT leaves the test at once and a manual
  // left behind would break the test above, which expects it to be missing.
  std::filesystem::remove(manual);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Nápovědu nelze zobrazit. Pravděpodobně není \nnainstalován Adobe Reader."_cp);
}

TEST_F(MainWindowHelpTest, TheGuidesOpenFromTheMakersServer) {
  // In the order of the menu, since entries and actions are compared by position.
  const std::vector<std::pair<std::string, std::string>> guides = {
      {"Nastavení emailového klienta", "/TXA/Navody/NastaveniEmail.pdf"},
      {"Nastavení českých fontů Windows 8", "/TXA/NastaveniFontu8.pdf"},
      {"Nastavení českých fontů Windows 10", "/TXA/NastaveniFontu10.pdf"},
      {"Posouzení nákladů", "/TXA/DilciNavody/PosouzeniNakladu.pdf"},
      {"Identifikace nemovitostí HS", "/TXA/DilciNavody/IdentifikaceNemovitostiHS.pdf"},
      {"Identifikace nemovitostí", "/TXA/DilciNavody/IdentifikaceNemovitosti.pdf"},
      {"Identifikace nemovitých - rozdíly ČSOB", "/TXA/IdentifikaceCSOB.pdf"},
      {"Zpracování dohlídky", "/TXA/DilciNavody/ZpracovaniDohlidky.pdf"},
      {"Developerský projekt", "/TXA/DilciNavody/DeveloperskyProjekt.pdf"},
      {"Nový protokol", "/TXA/NovyProtokol.pdf"},
  };
  const QList<QAction*> items = window->Navody->actions();
  // Has to stop the test on a mismatch, as the loop below indexes the actions by the table's
  // length.
  ASSERT_EQ(items.size(), qsizetype(guides.size()));
  EXPECT_TRUE(window->Navody->isEnabled());
  desktopAnswers = false;
  for (std::size_t i = 0; i < guides.size(); ++i) {
    // Captions are compared as UTF-8, which is why the table's texts go without _cp.
    EXPECT_EQ(Utf8Of(items[qsizetype(i)]->text()), guides[i].first);
    opened.clear();
    items[qsizetype(i)]->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].What, DesktopRequest::WebPage);
    EXPECT_EQ(opened[0].Target, "https://www.corvina-ard.cz" + guides[i].second);
  }
  // Nothing clears the messages between guides, so ten failed guides must leave ten of them.
  ASSERT_EQ(messages.Shown().size(), guides.size()) << "each guide that cannot be opened says why";
  EXPECT_EQ(messages.Shown().back().text, NoBrowserText("https://www.corvina-ard.cz/TXA/NovyProtokol.pdf"));
}

TEST_F(MainWindowHelpTest, TheAboutBoxIsMadeOnceAndShownModallyEachTime) {
  TFAbout* first = nullptr;
  for (int i = 0; i < 2; ++i) {
    // Set up before the trigger, which does not return until the modal box closes, and again in
    // each round. The click at the end closes the box; without it the test would hang.
    WhenModalOpens([&first](QWidget* modal) {
      auto* about = qobject_cast<TFAbout*>(modal);
      ASSERT_NE(about, nullptr);
      // The first round stores the box and the second compares with it.
      if (!first) first = about;
      EXPECT_EQ(about, first) << "later uses show the same box";
      EXPECT_EQ(Utf8Of(about->windowTitle()), "O aplikaci Taxaro");
      about->KXButton1->click();
    });
    window->OprogramuTXR30001->trigger();
  }
  ASSERT_NE(first, nullptr);
  // The box outlives its closing, so it can still be read here; the 1 comes from the button
  // clicked in the callback.
  EXPECT_EQ(first->GetModalResult(), 1);
  EXPECT_FALSE(first->isVisible());
}

}  // namespace
