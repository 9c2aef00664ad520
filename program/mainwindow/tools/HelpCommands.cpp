/*
 * Connects the help menu, two toolbar buttons and the remote-help item to handlers that open
 * something outside the program, save for the About form. ConnectHelpCommands finds the items by
 * caption, keeps them in members and adds the guides to their submenu. The opening handlers go
 * through helpers for a program file, a web page or a system tool; these ask OpenOnDesktop and
 * show an error box when it reports failure.
 */
#include "ToolCommands.h"

#include "IToolCommandHost.h"

#include "program/mainwindow/about/AboutForm.h"
#include "program/mainwindow/commands/DesktopFailures.h"
#include "program/mainwindow/window/DesktopOpen.h"
#include "program/mainwindow/window/MenuItemLookup.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/menus/KXMainMenu.h"
#include "framework/controls/menus/KXToolBar.h"
#include "core/system/KXFiles.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QMenu>
#include <QToolBar>

namespace {

// The maker's web server, which holds the guides, and the flood-map service.
constexpr const char* kMakerServer = "https://www.corvina-ard.cz";
// A complete address, opened as it stands, unlike the guides' paths.
constexpr const char* kFloodMapOrderPage = "https://www.fluvioreport.cz/b2b/package/order";

struct Guide {
  const char* Caption;
  // Starts with a slash, as it is joined to the server address with nothing between.
  const char* Path;
};

// The order here is the order in the menu. A new guide needs just a row: its action and handler
// are made from it.
constexpr Guide kGuides[] = {
    {"Nastavení emailového klienta"_cp, "/TXA/Navody/NastaveniEmail.pdf"},
    {"Nastavení českých fontů Windows 8"_cp, "/TXA/NastaveniFontu8.pdf"},
    {"Nastavení českých fontů Windows 10"_cp, "/TXA/NastaveniFontu10.pdf"},
    {"Posouzení nákladů"_cp, "/TXA/DilciNavody/PosouzeniNakladu.pdf"},
    {"Identifikace nemovitostí HS"_cp, "/TXA/DilciNavody/IdentifikaceNemovitostiHS.pdf"},
    {"Identifikace nemovitostí"_cp, "/TXA/DilciNavody/IdentifikaceNemovitosti.pdf"},
    {"Identifikace nemovitých - rozdíly ČSOB"_cp, "/TXA/IdentifikaceCSOB.pdf"},
    {"Zpracování dohlídky"_cp, "/TXA/DilciNavody/ZpracovaniDohlidky.pdf"},
    {"Developerský projekt"_cp, "/TXA/DilciNavody/DeveloperskyProjekt.pdf"},
    {"Nový protokol"_cp, "/TXA/NovyProtokol.pdf"},
};

// A file of the program folder opened with the desktop: a missing file is named before the
// desktop is asked, whose opener starts and tells of the missing file only on its own output;
// one that is there and still does not open gets the command's own message.
void OpenProgramFile(DesktopRequest::Kind kind, const char* fileName, const char* what, const char* verb,
                     const char* failure) {
  // The name is joined without a separator, so GetExeDir() has to end with one. A name may include
  // a subfolder, as that of the decree text does.
  const AnsiString path(GetExeDir() + fileName);
  if (!FileExist(TKXString(path.c_str())))
    ShowMessageBox(MissingProgramFileText(what, verb, path), "Chyba", MB_ICONERROR);
  else if (!OpenOnDesktop({kind, path, {}}))
    ShowMessageBox(failure, "Chyba", MB_ICONERROR);
}

// Documents are shown rather than run, so the verb for the missing-file message is fixed here.
void OpenProgramDocument(const char* fileName, const char* what, const char* failure) {
  OpenProgramFile(DesktopRequest::Document, fileName, what, "zobrazit", failure);
}

void OpenWebPage(const AnsiString& address) {
  if (!OpenOnDesktop({DesktopRequest::WebPage, address, {}}))
    ShowMessageBox(NoBrowserText(address), "Chyba", MB_ICONERROR);
}

// windowsName and parameters form the request; what, tool and instead serve the error message
// alone.
void OpenSystemTool(const char* windowsName, const char* parameters, const char* what, const char* tool,
                    const char* instead) {
  if (OpenOnDesktop({DesktopRequest::SystemTool, windowsName, parameters})) return;
  // Looked up after the failure, for the message; a null result falls back to the Windows name.
  const char* program = SystemToolProgram(windowsName);
  ShowMessageBox(MissingSystemToolText(what, tool, program ? program : windowsName, instead), "Chyba", MB_ICONERROR);
}

}  // namespace

// Meant to run once, after the menus and the toolbar are filled: a second run would add the guides
// and the connections again. Items are found by caption, so a caption changed in the menu has to
// be changed here too.
void TToolCommands::ConnectHelpCommands(QWidget* mainMenu, QToolBar* toolBar) {
  QMenu* help = FindSubMenu(mainMenu, "Nápo&věda"_cp);
  MHelp = FindItem(help, "&Uživatelská příručka"_cp);
  SpravceCertifikatu1 = FindItem(help, "Správa certifikátů"_cp);
  MonostiInternetu2 = FindItem(help, "Možnosti internetu"_cp);
  KreditFluvioReport = FindItem(help, "Dokoupení kreditu Fluvio Report pro povodňové mapy"_cp);
  OprogramuTXR30001 = FindItem(help, "&O aplikaci Taxaro ..."_cp);
  // Has to be found before the loop, which adds the guide actions to it.
  Navody = FindSubMenu(help, "Návody"_cp);
  // The lambda copies the path pointer, not the row; the paths are string literals, so it stays
  // valid as long as the program runs.
  for (const Guide& guide : kGuides)
    connect(Navody->addAction(AnsiToQString(guide.Caption)), &QAction::triggered, this,
            [this, path = guide.Path] { OpenGuide(path); });
  BHelp = FindItem(toolBar, "Nápověda"_cp);
  BText = FindItem(toolBar, "Text vyhlášky"_cp);
  VzdalenaPomoc = FindItem(FindSubMenu(mainMenu, "&Nástroje"_cp), "Vzdálená pomoc"_cp);
  // The menu item and the toolbar button share one handler.
  for (QAction* item : {MHelp, BHelp}) connect(item, &QAction::triggered, this, &TToolCommands::MHelpClick);
  connect(BText, &QAction::triggered, this, &TToolCommands::BTextClick);
  connect(OprogramuTXR30001, &QAction::triggered, this, &TToolCommands::OprogramuClick);
  connect(SpravceCertifikatu1, &QAction::triggered, this, &TToolCommands::SpravceCertifikatu1Click);
  connect(MonostiInternetu2, &QAction::triggered, this, &TToolCommands::MonostiInternetu2Click);
  connect(KreditFluvioReport, &QAction::triggered, this, &TToolCommands::KreditFluvioReportClick);
  connect(VzdalenaPomoc, &QAction::triggered, this, &TToolCommands::VzdalenaPomocClick);
}

void TToolCommands::MHelpClick() {
  OpenProgramDocument("Manuál Taxaro.pdf"_cp, "Uživatelskou příručku"_cp,
                      "Nápovědu nelze zobrazit. Pravděpodobně není \nnainstalován Adobe Reader."_cp);
}

void TToolCommands::BTextClick() {
  OpenProgramDocument("Nápověda/vyhlaska.chm"_cp, "Text vyhlášky"_cp,
                      "Nápovědu nelze zobrazit. Pravděpodobně není \nnainstalován Internet Explorer 4,0 (nebo vyšší)."_cp);
}

void TToolCommands::OpenGuide(const char* path) { OpenWebPage(AnsiString(kMakerServer) + path); }

void TToolCommands::KreditFluvioReportClick() { OpenWebPage(kFloodMapOrderPage); }

void TToolCommands::SpravceCertifikatu1Click() {
  // rundll32 calls the function named after the comma in the library named before it.
  OpenSystemTool("rundll32.exe", "cryptui.dll,CryptUIStartCertMgr", "Správu certifikátů"_cp,
                 "správce klíčů a certifikátů"_cp,
                 "Nainstalujte správce certifikátů (balíček „seahorse“), nebo certifikáty spravujte v prohlížeči."_cp);
}

void TToolCommands::MonostiInternetu2Click() {
  OpenSystemTool("inetcpl.cpl", ",6", "Možnosti internetu"_cp, "nastavení sítě systému"_cp,
                 "Připojení k internetu a proxy nastavte v nastavení systému nebo svého prohlížeče."_cp);
}

void TToolCommands::VzdalenaPomocClick() {
  // Calls OpenProgramFile directly, as it needs the Program kind and the verb for starting.
  OpenProgramFile(DesktopRequest::Program, "ZevezOzev.exe", "Vzdálenou pomoc"_cp, "spustit",
                  "Vzdálenou pomoc nelze spustit. Pravděpodobně není \nprogram správně nainstalován."_cp);
}

void TToolCommands::OprogramuClick() {
  // Made at the first call and kept, so later calls show the same form again.
  if (!FAbout) FAbout = new TFAbout(host_.CommandWindow());
  FAbout->Execute();
}
