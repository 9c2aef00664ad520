/*
 * Triggers the main window's help commands and compares the request that reaches the desktop, and
 * the message box that follows, with the expected ones. The tests share the fixture's window, the
 * recorded requests in opened, the collected messages and the desktopAnswers switch, which decides
 * whether a request succeeds. Since requests and messages pile up, the loops clear the former and
 * count the latter. The remaining tests read what live widgets say: tool bar hints, the about box,
 * and a sweep in which AddWidgetTexts gathers texts and EnglishCaptions matches them against a
 * word list.
 */
#include "WindowCommandsFixture.h"

#include "program/mainwindow/about/AboutForm.h"
#include "program/mainwindow/commands/DesktopFailures.h"
#include "program/mainwindow/window/ProgramTextStack.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/menus/KXToolBar.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/system/KXFiles.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/texts/MemoryTextStack.h"
#include "program/startup/forms/QtTranslations.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

namespace {

using MainWindowHelpTest = WindowCommandsFixture;

// Callers append a bare file name to the result, so they count on the path ending in a separator.
std::string ProgramFolder() { return GetExeDir().c_str(); }

// None of the program folder's files these commands open is installed with the tests: the
// message names the missing file, whether or not the desktop would start its opener, which tells
// of a missing file only on its own output; the web page and the system tools go to the desktop
// and say what this computer lacks.
TEST_F(MainWindowHelpTest, HelpDocumentsToolsAndPagesGoToTheDesktop) {
  // One command with the request and the failure message it must produce. When missingFile is set,
  // kind, target and parameters are not compared, because no request may reach the desktop.
  struct Case {
    const char* command;
    // A pointer to member lets the table name an action without a window; the loop binds it to the
    // fixture's window with the .* operator.
    QAction* TToolCommands::*item;
    DesktopRequest::Kind kind;
    std::string target;
    const char* parameters;
    std::string failure;  // shown titled "Chyba" when the file is missing or the desktop fails
    bool missingFile = false;
  };
  // The same path serves as the target and as part of the expected message, so a message with a
  // shortened or differently encoded path fails.
  const std::string manual = ProgramFolder() + "Manuál Taxaro.pdf"_cp;
  const std::string law = ProgramFolder() + "Nápověda/vyhlaska.chm"_cp;
  // Pure ASCII, so the bytes are the same in code page 1250 and the _cp suffix is not needed.
  const std::string remote = ProgramFolder() + "ZevezOzev.exe";
  // The first row spells its message out in full, while the other rows with a missing file build
  // theirs with MissingProgramFileText. A changed wording in that helper alone would therefore not
  // go unnoticed in the first row.
  const Case cases[] = {
      {"MHelp", &TToolCommands::MHelp, DesktopRequest::Document, manual, "",
       "Uživatelskou příručku nelze zobrazit: soubor „"_cp + manual +
           "“ v tomto počítači chybí.\nPřeinstalujte program Taxaro, nebo se obraťte na jeho technickou podporu."_cp,
       true},
      {"BHelp", &TToolCommands::BHelp, DesktopRequest::Document, manual, "",
       MissingProgramFileText("Uživatelskou příručku"_cp, "zobrazit", manual), true},
      {"BText", &TToolCommands::BText, DesktopRequest::Document, law, "",
       MissingProgramFileText("Text vyhlášky"_cp, "zobrazit", law), true},
      {"KreditFluvioReport", &TToolCommands::KreditFluvioReport, DesktopRequest::WebPage,
       "https://www.fluvioreport.cz/b2b/package/order", "",
       "Stránku „https://www.fluvioreport.cz/b2b/package/order“ nelze otevřít: v tomto počítači není nastaven "
       "žádný webový prohlížeč.\nNainstalujte webový prohlížeč a v nastavení systému jej zvolte jako výchozí."_cp},
      {"SpravceCertifikatu1", &TToolCommands::SpravceCertifikatu1, DesktopRequest::SystemTool, "rundll32.exe",
       "cryptui.dll,CryptUIStartCertMgr",
       "Správu certifikátů nelze otevřít: v tomto počítači chybí správce klíčů a certifikátů (program „seahorse“).\n"
       "Nainstalujte správce certifikátů (balíček „seahorse“), nebo certifikáty spravujte v prohlížeči."_cp},
      {"MonostiInternetu2", &TToolCommands::MonostiInternetu2, DesktopRequest::SystemTool, "inetcpl.cpl", ",6",
       "Možnosti internetu nelze otevřít: v tomto počítači chybí nastavení sítě systému (program "
       "„gnome-control-center“).\nPřipojení k internetu a proxy nastavte v nastavení systému nebo svého "
       "prohlížeče."_cp},
      {"VzdalenaPomoc", &TToolCommands::VzdalenaPomoc, DesktopRequest::Program, remote, "",
       MissingProgramFileText("Vzdálenou pomoc"_cp, "spustit", remote), true},
  };
  // The table runs twice. For a missing file both passes must end alike, with a message and no
  // request; for the other rows the message must appear exactly when the desktop fails.
  for (const bool desktopOpens : {true, false}) {
    desktopAnswers = desktopOpens;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.command << (desktopOpens ? " opens" : " fails"));
      // Requests pile up over the loop, so the list is emptied here for the check of exactly one
      // request to hold.
      opened.clear();
      // Messages are not cleared between rows; a new one is recognised by the count growing past
      // this value.
      const std::size_t shownBefore = messages.Shown().size();
      QAction* item = window->Tools().*c.item;
      ASSERT_NE(item, nullptr);
      // QAction::trigger does nothing on a disabled action, so the command is enabled whatever
      // state the window has put it in.
      item->setEnabled(true);
      item->trigger();
      const bool failureShown = messages.Shown().size() > shownBefore;
      if (c.missingFile) {
        EXPECT_TRUE(opened.empty()) << "the desktop is not asked for a file that is not there";
        EXPECT_TRUE(failureShown);
      } else {
        // An assertion that stops the test, because opened[0] is read right after it.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].What, c.kind);
        EXPECT_EQ(opened[0].Target, c.target);
        EXPECT_EQ(opened[0].Parameters, c.parameters);
        EXPECT_EQ(failureShown, !desktopOpens);
      }
      // In the pass where the desktop opens things, this block is reached by the rows with a
      // missing file; in the failing pass the remaining rows come here too.
      if (failureShown) {
        EXPECT_EQ(messages.Shown().back().text, c.failure);
        EXPECT_EQ(messages.Shown().back().caption, "Chyba");
        // The flags are compared as a whole, so an added question or extra button fails too:
        // MB_ICONERROR alone means a box with just OK.
        EXPECT_EQ(messages.Shown().back().flags, unsigned(MB_ICONERROR));
      }
    }
  }
}

// The main tool bar's buttons show pictures only: each tells what it does when the pointer rests on it.
TEST_F(MainWindowHelpTest, TheToolBarButtonsShowTheirHints) {
  int shown = 0;
  for (QAction* command : window->KXToolBar1->actions()) {
    auto* button = qobject_cast<QToolButton*>(window->KXToolBar1->widgetForAction(command));
    // A separator's widget is not a QToolButton, so the cast gives null and it is skipped, as are
    // hidden actions and those without a hint.
    if (!button || !command->isVisible() || command->toolTip().isEmpty()) continue;
    QHelpEvent hint(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    // sendEvent delivers the event before it returns, so the hint can be checked at once, without
    // waiting for the pointer to rest.
    QApplication::sendEvent(button, &hint);
    EXPECT_TRUE(QToolTip::isVisible()) << command->toolTip().toStdString();
    // Comparing the text ties the hint to this button; visibility alone could come from the button
    // before.
    EXPECT_EQ(QToolTip::text(), command->toolTip());
    QToolTip::hideText();
    ++shown;
  }
  // Guards against an empty loop: if the filter above skipped too much, the test would otherwise
  // pass with nothing checked. At least 21 hints have to appear.
  EXPECT_GT(shown, 20);
}

// A manual that is installed but finds no program to show it gets the command's own message.
TEST_F(MainWindowHelpTest, AnInstalledManualWithoutAViewerKeepsItsOwnMessage) {
  // The command looks for the file before it asks the desktop, so the manual really has to exist
  // in the program folder for the viewer's failure to be reached.
  const std::filesystem::path manual(NativePath(ProgramFolder() + "Manuál Taxaro.pdf"_cp));
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // the command looks for it.
  std::ofstream(manual) << "%PDF-1.4";
  desktopAnswers = false;
  window->Tools().MHelp->trigger();
  // Removed before the assertions, since a failed ASSERT returns at once and would leave the
  // manual behind for the test that expects it to be missing.
  std::filesystem::remove(manual);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Nápovědu nelze zobrazit. Pravděpodobně není \nnainstalován Adobe Reader."_cp);
}

// Walks the guides menu in step with a table of captions and paths. The order of the entries is
// part of the check, because entry i is compared with row i.
TEST_F(MainWindowHelpTest, TheGuidesOpenFromTheMakersServer) {
  // The captions are UTF-8 here, without _cp, as they are compared through Utf8Of.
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
  const QList<QAction*> items = window->Tools().Navody->actions();
  // Equal sizes keep items[i] within range in the loop below.
  ASSERT_EQ(items.size(), qsizetype(guides.size()));
  EXPECT_TRUE(window->Tools().Navody->isEnabled());
  // The desktop refuses throughout the loop, so a single run checks both the requested address and
  // the message about it.
  desktopAnswers = false;
  for (std::size_t i = 0; i < guides.size(); ++i) {
    EXPECT_EQ(Utf8Of(items[qsizetype(i)]->text()), guides[i].first);
    // Requests are cleared for each guide but messages are not: ten guides must leave ten messages
    // at the end.
    opened.clear();
    items[qsizetype(i)]->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].What, DesktopRequest::WebPage);
    EXPECT_EQ(opened[0].Target, "https://www.corvina-ard.cz" + guides[i].second);
  }
  ASSERT_EQ(messages.Shown().size(), guides.size()) << "each guide that cannot be opened says why";
  EXPECT_EQ(messages.Shown().back().text, NoBrowserText("https://www.corvina-ard.cz/TXA/NovyProtokol.pdf"));
}

TEST_F(MainWindowHelpTest, TheAboutBoxIsMadeOnceAndShownModallyEachTime) {
  TFAbout* first = nullptr;
  for (int i = 0; i < 2; ++i) {
    // Registered before the trigger, because a modal box holds trigger() until it is closed. The
    // first round stores the box's address and the second compares with it.
    WhenModalOpens([&first](QWidget* modal) {
      auto* about = qobject_cast<TFAbout*>(modal);
      ASSERT_NE(about, nullptr);
      if (!first) first = about;
      EXPECT_EQ(about, first) << "later uses show the same box";
      EXPECT_EQ(Utf8Of(about->windowTitle()), "O aplikaci Taxaro");
      // Ends the modal state; without the click trigger() would not return.
      about->KXButton1->click();
    });
    window->Tools().OprogramuTXR30001->trigger();
  }
  ASSERT_NE(first, nullptr);
  // The box is hidden rather than destroyed after use, so its result can still be read through the
  // stored pointer.
  EXPECT_EQ(first->GetModalResult(), 1);
  EXPECT_FALSE(first->isVisible());
}

// Common English captions of Qt's widgets and of programs, as whole words in any letter case;
// none of them is a Czech word.
const std::set<QString>& EnglishCaptionWords() {
  // Lookups are by exact match after lower-casing, so a new entry must be in lower case. It must
  // also be a single run of letters, because the texts are split at everything else.
  static const std::set<QString> words = {
      "all",      "apply",     "back",     "bitmap",   "black",    "blue",     "bold",      "break",
      "browse",   "cancel",    "center",   "close",    "color",    "colour",   "commands",  "copy",
      "cut",      "delete",    "denied",   "directory", "discard", "done",     "edit",      "error",
      "file",     "files",     "filter",   "find",     "font",     "gray",     "green",     "grey",
      "gridlines", "help",     "hide",     "image",    "images",   "insert",   "italic",    "left",
      "loading",  "new",       "next",     "open",     "options",  "page",     "paste",     "permission",
      "previous", "print",     "red",      "redo",     "replace",  "reset",    "right",     "save",
      "select",   "settings",  "show",     "size",     "table",    "underline", "undo",     "unknown",
      "view",     "warning",   "white",    "yellow",   "yes",
  };
  return words;
}

// The captions, titles, hints and list items a person reads in the widget (not what the user
// typed, nor the names of fonts).
void AddWidgetTexts(QWidget& widget, QStringList& texts) {
  // The casts are independent tests, not an else chain, so one widget may add its text twice. That
  // does no harm: empty strings hold no words, and EnglishCaptions drops repeated findings.
  texts << widget.windowTitle() << widget.toolTip();
  if (auto* button = qobject_cast<QAbstractButton*>(&widget)) texts << button->text();
  if (auto* label = qobject_cast<QLabel*>(&widget)) texts << label->text();
  if (auto* group = qobject_cast<QGroupBox*>(&widget)) texts << group->title();
  // The placeholder belongs to the program; the line's text() is left out because it may be the
  // user's own.
  if (auto* line = qobject_cast<QLineEdit*>(&widget)) texts << line->placeholderText();
  if (auto* tabs = qobject_cast<QTabBar*>(&widget))
    for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i) << tabs->tabToolTip(i);
  // Font lists are recognised by type or by "Font" in the object name. A font such as "Arial
  // Black" would otherwise be reported for the word "black".
  if (auto* combo = qobject_cast<QComboBox*>(&widget); combo && !qobject_cast<QFontComboBox*>(combo))
    if (!combo->objectName().contains("Font", Qt::CaseInsensitive))
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  if (auto* list = qobject_cast<QListWidget*>(&widget))
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  if (auto* menu = qobject_cast<QMenu*>(&widget)) texts << menu->title();
  // These controls give their captions as code page text, so they are converted before Czech
  // letters can be recognised as letters.
  if (auto* label = dynamic_cast<TKXLabel*>(&widget)) texts << AnsiToQString(label->GetText());
  if (auto* button = dynamic_cast<TKXButton*>(&widget)) texts << AnsiToQString(button->GetCaption());
  if (auto* box = dynamic_cast<TKXCheckBox*>(&widget)) texts << AnsiToQString(box->GetText());
  // Hidden commands (reached by their keys only) show no caption.
  for (QAction* action : widget.actions())
    if (action->isVisible()) texts << action->text() << action->toolTip() << action->iconText();
}

// Every English caption word found in the program's windows, with the text it stands in.
std::vector<std::string> EnglishCaptions() {
  QStringList texts;
  // allWidgets also covers hidden widgets and nested ones, so a window need not be in front to be
  // read, but it must have been created.
  for (QWidget* widget : QApplication::allWidgets()) AddWidgetTexts(*widget, texts);
  std::vector<std::string> found;
  // \p{L} takes in accented letters, so a Czech word stays whole. A split at ASCII letters would
  // cut "náhled" into "n" and "hled", and such pieces could match an English word by chance.
  static const QRegularExpression nonLetters("[^\\p{L}]+");
  for (const QString& text : texts) {
    QString plain = text;
    // The mnemonic mark has to go before the split: "Sa&ve as" becomes "Save as" and yields
    // "Save", where the raw text would give "Sa" and "ve".
    plain.remove('&');
    for (const QString& word : plain.split(nonLetters, Qt::SkipEmptyParts))
      if (EnglishCaptionWords().count(word.toLower())) {
        // The first hit is enough for a text: "Save &File" is reported once, as Save in "Save
        // File".
        found.push_back(word.toStdString() + " in \"" + plain.toStdString() + "\"");
        break;
      }
  }
  // std::unique drops only neighbouring duplicates, so the list must be sorted first.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

// Puts an in-memory text stack in place of the program's global one for the length of a test, so
// that the stack's editor has something to work on.
class EnglishCaptionsTest : public WindowCommandsFixture {
 protected:
  void SetUp() override {
    WindowCommandsFixture::SetUp();
    // std::exchange installs the replacement and keeps the former pointer, possibly null, for
    // TearDown.
    foundStack = std::exchange(ZasobnikTextu, &stack);
  }
  void TearDown() override {
    // Restored while stack still exists, so the global pointer does not outlive the object it
    // names.
    ZasobnikTextu = foundStack;
    WindowCommandsFixture::TearDown();
  }

  TMemoryTextStack stack;
  // Borrowed: held to be put back, not deleted here.
  TZasobnikTextu* foundStack = nullptr;
};

// The main window with its menus and tool bars, an appraisal, a text document, the text stack's
// editor and the profile editor speak Czech only (the photo editor's picture types are the
// documents' own test).
TEST_F(EnglishCaptionsTest, TheProgramsWindowsHoldNoEnglishCaption) {
  // Qt's own captions (the document windows' menus, the dialogs) in Czech, as the program has them.
  const TQtTranslations qtTexts;
  // Stops here without the translations, because Qt's own captions would then fill the result with
  // English words.
  ASSERT_TRUE(qtTexts.Installed()) << "Qt's Czech translations are installed with the program";
  // The sweep sees only widgets that exist, so these four commands must run before it. A further
  // window is covered by opening it here.
  window->Documents().New();
  window->Documents().BNewDocClick();
  window->Tools().Editorzsobnkutext1Click();
  window->Tools().EditProfileClick();
  QApplication::processEvents();
  Keep(*window, "english-captions");
  // Comparing with an empty list, rather than testing empty(), makes a failure print the captions
  // found.
  EXPECT_EQ(EnglishCaptions(), std::vector<std::string>{});
}

}  // namespace
