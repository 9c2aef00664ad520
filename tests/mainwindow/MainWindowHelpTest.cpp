#include "WindowCommandsFixture.h"

#include "app/mainwindow/about/AboutForm.h"
#include "core/system/KXFiles.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

using MainWindowHelpTest = WindowCommandsFixture;

std::string ProgramFolder() { return GetExeDir().c_str(); }

TEST_F(MainWindowHelpTest, HelpDocumentsToolsAndPagesGoToTheDesktop) {
  struct Case {
    const char* command;
    QAction* TFMainWindow::*item;
    DesktopRequest::Kind kind;
    std::string target;
    const char* parameters;
    const char* failure;  // shown titled "Chyba" when the desktop fails; null: nothing shown
  };
  const Case cases[] = {
      {"MHelp", &TFMainWindow::MHelp, DesktopRequest::Document, ProgramFolder() + "Manuál Taxaro.pdf"_cp, "",
       "Nápovědu nelze zobrazit. Pravděpodobně není \nnainstalován Adobe Reader."_cp},
      {"BHelp", &TFMainWindow::BHelp, DesktopRequest::Document, ProgramFolder() + "Manuál Taxaro.pdf"_cp, "",
       "Nápovědu nelze zobrazit. Pravděpodobně není \nnainstalován Adobe Reader."_cp},
      {"BText", &TFMainWindow::BText, DesktopRequest::Document, ProgramFolder() + "Nápověda/vyhlaska.chm"_cp, "",
       "Nápovědu nelze zobrazit. Pravděpodobně není \nnainstalován Internet Explorer 4,0 (nebo vyšší)."_cp},
      {"KreditFluvioReport", &TFMainWindow::KreditFluvioReport, DesktopRequest::WebPage,
       "https://www.fluvioreport.cz/b2b/package/order", "", nullptr},
      {"SpravceCertifikatu1", &TFMainWindow::SpravceCertifikatu1, DesktopRequest::SystemTool, "rundll32.exe",
       "cryptui.dll,CryptUIStartCertMgr", nullptr},
      {"MonostiInternetu2", &TFMainWindow::MonostiInternetu2, DesktopRequest::SystemTool, "inetcpl.cpl", ",6", nullptr},
      {"VzdalenaPomoc", &TFMainWindow::VzdalenaPomoc, DesktopRequest::Program, ProgramFolder() + "ZevezOzev.exe", "",
       "Vzdálenou pomoc nelze spustit. Pravděpodobně není \nprogram správně nainstalován."_cp},
  };
  for (const bool desktopOpens : {true, false}) {
    desktopAnswers = desktopOpens;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.command << (desktopOpens ? " opens" : " fails"));
      opened.clear();
      const std::size_t shownBefore = messages.Shown().size();
      QAction* item = window.get()->*c.item;
      ASSERT_NE(item, nullptr);
      item->setEnabled(true);
      item->trigger();
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_EQ(opened[0].What, c.kind);
      EXPECT_EQ(opened[0].Target, c.target);
      EXPECT_EQ(opened[0].Parameters, c.parameters);
      const bool failureShown = messages.Shown().size() > shownBefore;
      EXPECT_EQ(failureShown, !desktopOpens && c.failure != nullptr);
      if (failureShown) {
        EXPECT_EQ(messages.Shown().back().text, c.failure);
        EXPECT_EQ(messages.Shown().back().caption, "Chyba");
        EXPECT_EQ(messages.Shown().back().flags, unsigned(MB_ICONERROR));
      }
    }
  }
}

TEST_F(MainWindowHelpTest, TheGuidesOpenFromTheMakersServer) {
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
  ASSERT_EQ(items.size(), qsizetype(guides.size()));
  EXPECT_TRUE(window->Navody->isEnabled());
  desktopAnswers = false;
  for (std::size_t i = 0; i < guides.size(); ++i) {
    EXPECT_EQ(Utf8Of(items[qsizetype(i)]->text()), guides[i].first);
    opened.clear();
    items[qsizetype(i)]->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].What, DesktopRequest::WebPage);
    EXPECT_EQ(opened[0].Target, "https://www.corvina-ard.cz" + guides[i].second);
  }
  EXPECT_TRUE(messages.Shown().empty()) << "a guide that cannot be opened shows nothing";
}

TEST_F(MainWindowHelpTest, TheAboutBoxIsMadeOnceAndShownModallyEachTime) {
  TFAbout* first = nullptr;
  for (int i = 0; i < 2; ++i) {
    WhenModalOpens([&first](QWidget* modal) {
      auto* about = qobject_cast<TFAbout*>(modal);
      ASSERT_NE(about, nullptr);
      if (!first) first = about;
      EXPECT_EQ(about, first) << "later uses show the same box";
      EXPECT_EQ(Utf8Of(about->windowTitle()), "O aplikaci Taxaro");
      about->KXButton1->click();
    });
    window->OprogramuTXR30001->trigger();
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetModalResult(), 1);
  EXPECT_FALSE(first->isVisible());
}

}  // namespace
