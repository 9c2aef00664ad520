/*
 * Drives the program's main window from end to end: new, save, open, recent files, auto-save and
 * recovery, start-up and shut-down, style box, status bar and work space placement. Each test
 * starts with an empty temporary directory that the environment variables point to, builds a real
 * window there and works it through its commands, hooks or simulated keys. File dialogs, message
 * boxes and the process end are replaced by recorders, so a test queues the answers beforehand and
 * then checks what was asked, said and written to disk. A restart is played by destroying the
 * window and starting again on the same directories. Options, styles and the status summary belong
 * to the process and not to the window, so the fixture sets up or resets some of them around each
 * test.
 */
#include "program/mainwindow/autosave/AutoSave.h"
#include "program/mainwindow/files/WindowPlacement.h"
#include "program/reportoutput/StatusSummary.h"
#include "program/mainwindow/window/FileDialogs.h"
#include "program/mainwindow/window/MMainWindow.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "program/mainwindow/window/MainWindowEditor.h"
#include "appraisal/sections/forms/PosudekWindow.h"
#include "program/mainwindow/window/ProcessEnd.h"
#include "program/mainwindow/window/ProgramInitialisation.h"
#include "report/forms/photos/FotoEditorFrame.h"
#include "report/forms/photos/FotoEditorMDI.h"
#include "program/options/OptionsServices.h"
#include "program/options/ProgramWideOptions.h"
#include "program/userdata/forms/ExpImpForm.h"
#include "program/mainwindow/window/SummaryStatusBar.h"
#include "program/mainwindow/window/ToolGlyphs.h"
#include "appraisal/sections/texts/ContextTexts.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/menus/KXMainMenu.h"
#include "framework/controls/menus/KXMenuStyle.h"
#include "framework/controls/menus/KXToolBar.h"
#include "core/data/KXDataObject.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "framework/editor/dialogs/MTableDlg.h"
#include "program/mainwindow/dialogs/FindReplaceDialog.h"
#include "framework/editor/documents/KXFotoDocument.h"
#include "framework/editor/documents/KXTextDocument.h"
#include "program/mainwindow/window/DocumentEditorWindows.h"
#include "platform/wp/model/WPParagraph.h"
#include "platform/wp/styles/KXStyleCollection.h"
#include "appraisal/document/options/OptionGroups.h"
#include "core/system/ProgramFolders.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "report/forms/texts/ZasobnikEdit.h"
#include "report/functions/ReportPrepClasses.h"
#include "report/texts/TextStack.h"
#include "program/startup/ApplicationServices.h"
#include "program/startup/DataFolders.h"
#include "program/startup/UserProfiles.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "framework/controls/KXForm.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/framework/document/DocumentTesting.h"
#include "tests/report/engine/TemplateFixture.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedHook.h"
#include "tests/support/TempDir.h"

#include "platform/rtl/files/IniFile.h"
#include "Shots.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// GoogleTest prints std::string readably and the file system calls here take UTF-8, so Qt texts
// are converted before they are compared. Texts in the program's own code page go through
// AnsiToQString first.
std::string Utf8(const QString& text) { return text.toStdString(); }

// A rich-text editor as the main window sees it.
class StyleEditor : public QLineEdit, public TMainWindowEditor {
 public:
  QWidget* EditorWidget() override { return this; }
  std::uint32_t GetContext() override { return 7; }
  AnsiString CurrentStyleName() override { return style; }
  bool HasActiveParagraph() override { return true; }
  bool HasSelection() override { return selection; }
  // The prefix records which way the main window took: "par " for the caret's paragraph, "sel "
  // for the selection. Choosing "Normal" without and then with a selection leaves "par Normal",
  // "sel Normal".
  void ApplyStyleToCurPar(const AnsiString& name) override { applied.push_back("par " + name); }
  void ApplyStyleAttrToCurSel(const AnsiString& name) override { applied.push_back("sel " + name); }

  // Set by a test before it calls OnCaretMoved, which makes the window ask for the style again.
  AnsiString style;
  bool selection = false;
  std::vector<std::string> applied;
};

// The environment overrides are members, so they are in force before SetUp runs and last until
// after TearDown. SetUp can therefore read options and create folders without touching the real
// user's files.
class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    TTestDocument::RegisterClass();
    std::filesystem::create_directories(dir.File("tmp"));
    std::filesystem::create_directories(dir.File("odhady"));
    // The options are changed before the window exists and before InitializeProgram runs. Auto
    // save is switched off so that a test which does not ask for it sees no appraisal written
    // behind its back.
    TKXDataObject* program = OptionGroup(ogProgram);
    program->SetBool("Auto save", false);
    OptionGroup(ogAdresar)->SetString("Adresar", dir.File("odhady").c_str());
    // Plays the user in the file dialogs. The request is stored before the answer is filled in, so
    // requests holds what the program asked for. With the queue empty it returns false, as a
    // cancelled dialog does; otherwise the front answer gives the path and the chosen file type
    // and is removed, so one answer serves one dialog.
    previousRunner = SetFileDialogRunner([this](FileDialogRequest& request) {
      requests.push_back(request);
      if (answers.empty()) return false;
      request.Chosen = QString::fromStdString(answers.front().first);
      request.FilterIndex = answers.front().second;
      answers.erase(answers.begin());
      return true;
    });
    // Ending the process would end the whole test run, so the exit code is just noted. The
    // program's code therefore continues after the call, which lets a test look at the state it
    // left behind.
    previousEnd = SetProcessEndAction([this](int code) { exitCodes.push_back(code); });
    // The styles are made before the window and the window before InitializeProgram; StartAgain
    // keeps the same order of window first and initialisation second.
    InitGlobalStyles();
    window = std::make_unique<TFMainWindow>();
    InitializeProgram("");
    window->show();
  }

  // The window goes first, while the recorders are still installed, so a question raised by its
  // closing cannot open a real dialog. The recorders capture this fixture and must be taken out
  // before it is destroyed. The options are freed after the window that uses them.
  void TearDown() override {
    window.reset();
    SetFileDialogRunner(previousRunner);
    SetProcessEndAction(previousEnd);
    FreeOptions();
    // A shut-down releases the report's preparation classes, which the process registered at
    // its start once for all its suites: the reports of the suites after this one need them.
    RegisterReportPrepClasses();
    // The summary is a global, so a member requested by one test's editor would otherwise still be
    // requested in the next.
    StatusSummary = TStatusSummary();
  }

  // Both helpers read through the window, so they must not be called between window.reset() and
  // the next start. A test that needs the recovery folder's path across a restart copies it first.
  TMainWindowAppStatus& Status() const { return *window->TxrApplication(); }
  std::string RecoveryFolder() const { return Status().GetRecoveryDir().c_str(); }

  // The program started anew after the earlier main window went without its shut-down.
  void StartAgain() {
    FreeOptions();
    OptionGroup(ogProgram)->SetBool("Auto save", false);
    window = std::make_unique<TFMainWindow>();
    InitializeProgram("");
  }

  // A new appraisal, saved first under the path unless it is empty, with a value typed into it
  // since.
  void TypeIntoNewAppraisal(const std::string& path, const char* typed) {
    window->Documents().New();
    if (!path.empty()) {
      // The answer must be queued before Save, because an unnamed appraisal asks for its file name
      // within that call.
      answers.push_back({path, 1});
      window->Documents().Save();
    }
    auto* appraisal = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
    ASSERT_NE(appraisal, nullptr);
    appraisal->GetRootData().SetString("Titulni strana.Cislo odhadu", typed);
    appraisal->SetWritten(false);
  }

  // Calls the handler for opening the "Soubor" menu first, because that is when the recent files
  // are put into it. The items are told from the commands by the tag in their data, not by their
  // text. The returned actions belong to the menu.
  std::vector<QAction*> RecentItems() const {
    window->Documents().BSouborClick();
    std::vector<QAction*> items;
    for (QAction* item : window->Documents().MSoubor->actions())
      if (item->data().toInt() == TDocumentCommands::kMRUItemTag) items.push_back(item);
    return items;
  }

  // Closes the active document's window as its frame's close box does.
  // The picture editor opened, as often as asked, on a small picture saved in the appraisals'
  // folder under the name.
  void OpenPictureDocuments(const char* name, int times = 1) {
    // The picture is written as a real file, since the editor loads it from the path. This ASSERT
    // comes before the question is replaced, so leaving here on a failure changes nothing global.
    const std::string picture = dir.File(std::string("odhady/") + name);
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(QString::fromStdString(picture)));
    // The replacement captures the local path by reference, so it has to be put back before this
    // function returns. Every question gets the same path, and with times = 2 two documents open
    // on one file.
    const auto previousAsk = std::exchange(
        TKXFotoDocument::AskPictureFile,
        [&](const TKXString&, const TKXString&, const TKXString&, const TKXString&) { return TKXString(picture.c_str()); });
    for (int i = 0; i < times; ++i) window->Documents().FotoEditor1Click();
    TKXFotoDocument::AskPictureFile = previousAsk;
  }

  // Goes through the frame in the work space, so the document is dropped by the same route as on a
  // user's click. The caller needs a document to be active.
  void CloseActiveDocumentWindow() {
    ASSERT_NE(Status().GetActiveDocument(), nullptr);
    // Activating a window counts as a change; the question about unsaved work on closing is
    // tested with the closing itself.
    Status().GetActiveDocument()->SetWritten(true);
    auto* frame = qobject_cast<QMdiSubWindow*>(Status().GetActiveDocument()->GetWindow()->parentWidget());
    ASSERT_NE(frame, nullptr);
    frame->close();
    // processEvents does not carry out deleteLater requests made outside a nested event loop. They
    // are sent explicitly, so that the window is really gone and DocumentCount is right when the
    // helper returns.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // A document of the test class with a real window in the work space.
  TTestDocument* AddTestDocument(const std::string& fileName) {
    // The document gets a file name at once, so saving it asks for none. The window is inserted
    // before it is shown: ShowWindow works on a window the work space already knows.
    auto* document = new TTestDocument;
    document->body = "rozepsané"_cp;
    document->SetFileName(fileName.c_str());
    document->window = new TKXForm();
    Status().InsertDocWnd(document->window, document);
    Status().ShowWindow(document->window);
    return document;
  }

  // A new text document in the work space of the active main window.
  TKXTextDocument* NewTextDocument() {
    // Without an active main window the new page would not get the keyboard focus, and the tests
    // type into it. The result is null when the active document is no text document, so callers
    // check it before use.
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    window->Documents().BNewDocClick();
    QCoreApplication::processEvents();
    return dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument());
  }

  // Must stay the first member: the environment overrides below take their values from it, and
  // members are initialised in order of declaration. Destruction runs the other way, so the
  // directory outlives them all.
  TempDir dir;
  ScopedEnv tmp{"TMPDIR", dir.File("tmp")};
  ScopedEnv state{"XDG_STATE_HOME", dir.File("state")};
  ScopedEnv data{"XDG_DATA_HOME", dir.File("data")};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.File("config")};
  MessageSink messages;
  // Each file dialog asked for, in order, as the program filled it in, without the answer.
  std::vector<FileDialogRequest> requests;
  // Path in UTF-8 and number of the file type entry, used from the front. For "Otevřít" entry 4 is
  // the one for backup copies; an answer left over would go to the next dialog, whichever that is.
  std::vector<std::pair<std::string, int>> answers;
  // Codes the program wanted to end with. An empty list means that it would still be running.
  std::vector<int> exitCodes;
  FileDialogRunner previousRunner;
  ProcessEndAction previousEnd;
  std::unique_ptr<TFMainWindow> window;
};

// Follows one appraisal through its whole life. The name has Czech letters and a space, so it also
// shows that a path survives the way from the dialog through the code page to the disk, the recent
// files and back.
TEST_F(MainWindowTest, NewAppraisalIsSavedClosedAndReopenedFromTheRecentFiles) {
  window->Documents().New();
  ASSERT_EQ(Status().DocumentCount(), 1);
  auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(review->GetRootData().GetDword("Titulni strana.Metodika"), 11u);
  EXPECT_NE(dynamic_cast<TFPosudek*>(Status().GetActiveWindow()), nullptr);
  EXPECT_EQ(Utf8(Status().GetActiveWindow()->windowTitle()).rfind("Posudek - Nepojmenovaný", 0), 0u);
  window->Activate();
  EXPECT_NE(dynamic_cast<TFPosudek*>(Status().GetActiveWindow()), nullptr)
      << "activating the frame keeps its document window the active one";

  // Held in the program's code page, as the program keeps its names. The dialog's answer and the
  // file system calls need the same path in UTF-8, which is why it is converted in both places,
  // while the recent files are compared with the bytes as they are.
  const std::string path = dir.File("odhady/Rodinný dům.pos"_cp);
  answers.push_back({Utf8(AnsiToQString(path)), 1});
  window->Documents().Save();
  ASSERT_EQ(requests.size(), 1u) << "an unnamed appraisal is saved under a name the user gives";
  EXPECT_TRUE(requests[0].Save);
  EXPECT_EQ(Utf8(requests[0].Title), "Uložit posudek");
  EXPECT_EQ(Utf8(requests[0].DefaultSuffix), "pos");
  const std::string saved = Utf8(AnsiToQString(path));
  ASSERT_TRUE(std::filesystem::exists(saved));
  EXPECT_GT(std::filesystem::file_size(saved), 0u);
  EXPECT_EQ(Status().MRUItems().front(), TKXString(path.c_str()));
  EXPECT_TRUE(messages.Shown().empty());

  CloseActiveDocumentWindow();
  EXPECT_EQ(Status().DocumentCount(), 0);

  // The menu is filled twice, once for this check and once for the next line. Items appended
  // without removing the old ones would give two the second time.
  ASSERT_EQ(RecentItems().size(), 1u);
  const std::vector<QAction*> items = RecentItems();
  ASSERT_EQ(items.size(), 1u) << "opening the menu again adds no duplicates";
  EXPECT_EQ(Utf8(items[0]->text()), "1. Rodinný dům.pos");
  // The item must carry its own path: no answer is queued, so a dialog would be cancelled and no
  // document would open.
  items[0]->trigger();
  ASSERT_EQ(Status().DocumentCount(), 1);
  EXPECT_EQ(Status().GetActiveDocument()->GetFileName(), TKXString(path.c_str()));
  EXPECT_TRUE(RecentItems().empty()) << "an open file is not offered";
  EXPECT_TRUE(messages.Shown().empty()) << "an appraisal of this program asks nothing about its identification";
  auto* reopened = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetRootData().GetByte("Listy vlastnictvi.Identifikace mode"), 2);
}

// Goes over the main tool bar and every menu found below the main menu. Commands without a picture
// are gathered by name instead of failing one by one, so a failure prints the full list of them.
TEST_F(MainWindowTest, EveryCommandOfTheMenusAndTheMainToolBarHasAPicture) {
  QList<QWidget*> holders{window->KXToolBar1};
  for (QMenu* menu : window->KXMainMenu1->findChildren<QMenu*>()) holders.push_back(menu);
  std::vector<std::string> without;
  for (QWidget* holder : holders)
    for (QAction* action : holder->actions()) {
      // Separators, items that just open a submenu and items without text are no commands and need
      // no picture.
      if (action->isSeparator() || action->menu() || action->text().isEmpty()) continue;
      // The places of the recently used files.
      if (action->objectName().startsWith("MRUItem")) continue;
      if (action->icon().isNull()) without.push_back(Utf8(action->text()));
    }
  EXPECT_EQ(without, std::vector<std::string>{});
}

// Every menu of the bar, and one added while the program runs, draws its items as the
// library's menus do, with the window's menu pictures.
TEST_F(MainWindowTest, EveryMenuOfTheBarDrawsAsTheLibrarysWithTheWindowsPictures) {
  TKXMainMenu& bar = *window->KXMainMenu1;
  ASSERT_NE(bar.Images, nullptr);
  // Added after the window was built, so it can get the style and pictures only if the bar also
  // looks after menus that come later. The ASSERT below makes sure the walk really reaches it.
  QMenu* later = window->Documents().MSoubor->addMenu(QStringLiteral("Později"));
  later->addAction(QStringLiteral("Položka"));
  QList<QMenu*> menus;
  for (QAction* item : bar.actions())
    if (QMenu* menu = item->menu()) menus.push_back(menu);
  // The list grows while it is walked, so it is indexed: an iterator or a range-for over menus
  // would be invalidated by push_back. Submenus join at the end and are visited in turn, whatever
  // their depth.
  for (qsizetype i = 0; i < menus.size(); ++i)
    for (QAction* item : menus[i]->actions())
      if (QMenu* submenu = item->menu()) menus.push_back(submenu);
  ASSERT_TRUE(menus.contains(later));
  for (const QMenu* menu : menus) {
    SCOPED_TRACE(Utf8(menu->title()));
    EXPECT_NE(qobject_cast<const TKXMenuStyle*>(menu->style()), nullptr);
    EXPECT_EQ(MenuImages(menu), bar.Images);
    EXPECT_EQ(menu->font(), MenuFont());
  }
}

// On a desktop whose theme has no pictures of the commands the tool buttons show their own:
// the glyphs, and the style's pictures of a new, an opened and a saved file.
TEST_F(MainWindowTest, WithoutTheThemesPicturesTheToolButtonsShowTheirOwn) {
  // The tool buttons get their pictures when the window is built, so the old window is dropped and
  // a new one made once the theme is out of reach. Everything changed from here on is global to
  // the process and is put back at the end; the checks in between are EXPECTs, so that a failure
  // does not skip that.
  window.reset();
  const QStringList searchPaths = QIcon::themeSearchPaths();
  const QString themeName = QIcon::themeName();
  const QString fallbackTheme = QIcon::fallbackThemeName();
  const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  // Both variables point to a folder that is not there and the search path is emptied as well, so
  // no icon theme installed on the machine can supply a picture and change the result.
  qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(dir.File("no-icons")));
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.File("no-icons")));
  QIcon::setThemeSearchPaths({});
  QIcon::setThemeName(QStringLiteral("hicolor"));
  window = std::make_unique<TFMainWindow>();
  // Icons cannot be compared for their content directly, so both sides are drawn at the same size
  // and compared pixel by pixel.
  const auto image = [](const QIcon& icon) { return icon.pixmap(40, 40).toImage(); };
  EXPECT_EQ(image(window->BPrint->icon()), image(ToolGlyph("T")));
  EXPECT_EQ(image(window->BStackCut->icon()), image(ToolGlyph("✂", true)));
  EXPECT_EQ(image(window->BUndo->icon()), image(ToolGlyph("↶")));
  EXPECT_EQ(image(window->BSave->icon()), image(window->style()->standardIcon(QStyle::SP_DialogSaveButton)));
  // The pictures above are samples; this covers the rest. A button without one would be an empty
  // spot on the bar.
  for (QAction* button : window->KXToolBar1->actions())
    if (!button->isSeparator() && !button->toolTip().isEmpty()) EXPECT_FALSE(button->icon().isNull()) << Utf8(button->toolTip());
  qputenv("XDG_DATA_DIRS", dataDirs);
  qputenv("XDG_DATA_HOME", dataHome);
  QIcon::setThemeSearchPaths(searchPaths);
  QIcon::setThemeName(themeName);
  QIcon::setFallbackThemeName(fallbackTheme);
}

TEST_F(MainWindowTest, TheOpenDialogKeepsItsPlacementInTheSettingsFile) {
  // Takes out the fixture's recorder so that the real Qt dialog appears, since its placement is
  // what is tested. The recorder is put back right after Open returns.
  const FileDialogRunner answering = SetFileDialogRunner(nullptr);
  QRect shown;
  // Open blocks in the dialog's own event loop, so the test cannot act after the call. The timer
  // fires inside that loop and looks every 5 ms until the dialog is visible.
  auto* poll = new QTimer(window.get());
  QObject::connect(poll, &QTimer::timeout, poll, [poll, &shown] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(top);
      if (!dialog || !dialog->isVisible()) continue;
      // Stopped before anything else, so that no further tick can touch shown or the dialog. The
      // geometry is read back after it is set, because the window system may grant something other
      // than what was asked. The dialog is cancelled, which must store the placement too.
      poll->stop();
      dialog->setGeometry(40, 50, 700, 500);
      shown = dialog->geometry();
      dialog->reject();
      return;
    }
  });
  poll->start(5);
  window->Documents().Open();
  SetFileDialogRunner(answering);
  const TMemIniFile file{AnsiString(DialogsIniPath())};
  // The default -1 stands out when the key was not written at all.
  EXPECT_EQ(file.ReadInteger("OpenDialog", "Left", -1), shown.left());
  EXPECT_EQ(file.ReadInteger("OpenDialog", "Top", -1), shown.top());
  EXPECT_EQ(file.ReadInteger("OpenDialog", "Width", -1), shown.width());
  EXPECT_EQ(file.ReadInteger("OpenDialog", "Height", -1), shown.height());
  // A default QRect has width 0, so this also proves that the timer did find the dialog.
  EXPECT_GT(shown.width(), 0);
}

// The interval is given in minutes and the timer counts in milliseconds: 2.5 x 60 x 1000 = 150000.
// The fraction must not be cut off, as 2 minutes would give 120000.
TEST_F(MainWindowTest, AnIntervalChangedInTheOptionsReachesTheRunningProgram) {
  ApplyAutoSaveInterval(2.5);
  EXPECT_EQ(window->Timer->interval(), 150000) << "the new interval takes effect without a restart";
  EXPECT_TRUE(window->Timer->isActive());
}

TEST_F(MainWindowTest, ThePrintPageListsTheReportEnginesProfilesAndTheEngineCanBeCleared) {
  const TemplateFiles files({{"Odhad", OneParagraph("o")}});
  dir.Write("sysprof.dat", files.profile);
  dir.Write("sysvar.rtf", files.variants);
  TKXReporter& engine = window->KXReporter1();
  // The engine is pointed at files of the test's own, so the list does not depend on profiles
  // installed on the machine. The names must be set before InitProfiles reads them.
  engine.Profiles().ProfileFileName = dir.File("sysprof.dat").c_str();
  engine.Profiles().VariantFileName = dir.File("sysvar.rtf").c_str();
  engine.InitProfiles(true, false);
  const SelItem* profiles = ReportProfiles();
  // The list is a plain array closed by an entry with the id kSelItemEnd. One profile therefore
  // means entry 0 and the closing mark at entry 1, and nothing beyond that may be read.
  ASSERT_NE(profiles, nullptr);
  EXPECT_EQ(profiles[0].id, 1u);
  EXPECT_STREQ(profiles[0].text, " Test");
  EXPECT_EQ(profiles[1].id, kSelItemEnd);

  engine.SetIdProfilu(1);
  const TTemplateItem* loaded = engine.InsertTemplate("Odhad");
  ASSERT_NE(loaded, nullptr);
  // The name is copied before the engine is cleared: afterwards the engine no longer holds the
  // template that loaded points to.
  const AnsiString key = loaded->name;
  ClearMainReporter();
  EXPECT_EQ(engine.GetTemplateDesc(key.c_str()), nullptr) << "the main window's engine holds no template any more";
}

// Opens the transfer dialog from the text stack's editor three times. Its action button is pressed
// once for export and once for import and must do nothing; picking a file through the other button
// brings the texts in.
TEST_F(MainWindowTest, TheTextStackEditorsUserDataDialogImportsOnlyAChosenStackFile) {
  ASSERT_TRUE(TFZasobnikEdit::TransferDialog);
  ASSERT_NE(ZasobnikTextu, nullptr);
  // The start-up makes the user's folder before the stack is read.
  const std::string userFolder = UserDataDir().c_str();
  std::filesystem::create_directories(userFolder);
  TPolozkaZasobniku item;
  item.Name = "Pozdrav";
  item.Context = 0;
  item.Modified = true;
  item.Text = std::make_unique<TMemoryStream>();
  // Size has to agree with the bytes in the stream, here 4 for "text". The item owns the stream
  // through a unique_ptr and can therefore just be moved into the stack.
  item.Text->WriteBuffer("text", 4);
  item.Size = 4;
  ZasobnikTextu->AddItem(std::move(item));
  // Taken after the item was added, so it is the count that a failed import must leave and a
  // successful one must raise by one.
  const int before = ZasobnikTextu->Count(0);
  std::filesystem::create_directories(dir.File("prenos"));
  // Another stack file to bring in: here the user's own file, copied away.
  ZasobnikTextu->Save();
  std::filesystem::copy_file(userFolder + "zasobnik.dat", dir.File("prenos/cizi.dat"));
  // Stands in for the file chooser behind the dialog's button and answers with the copied file.
  // The hook is undone at the end of the test's scope.
  const ScopedHook chooser(SetExpImpPathChooser, [this](QWidget*, bool, const QString&) {
    return QString::fromStdString(dir.File("prenos/cizi.dat"));
  });
  // Once the dialog shows, the user presses the button named, or picks the file.
  const auto runDialog = [this](QPushButton* TFExpImp::*button) {
    auto* poll = new QTimer(window.get());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, button, folder = dir.File("prenos")] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<TFExpImp*>(top);
        if (!form || !form->isVisible()) continue;
        // The timer is finished before the click, as the click may run an event loop in which
        // another tick would press the button again.
        poll->deleteLater();
        poll->stop();
        form->KXStringEdit1->setText(QString::fromStdString(folder));
        (form->*button)->click();
        // A button that does nothing leaves the dialog open, and its loop would hold the test
        // forever. The cancel button ends it in that case.
        if (form->isVisible()) form->StornoButton->click();
        return;
      }
    });
    poll->start(5);
  };
  window->Tools().Editorzsobnkutext1Click();
  ASSERT_NE(WZasobnikEdit, nullptr);
  runDialog(&TFExpImp::ExpImpButton1);
  WZasobnikEdit->ToolButton7->trigger();
  // A default-constructed iterator marks the end, so the distance is the number of entries in the
  // folder: 1 is the copied stack file alone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("prenos")), {}), 1) << "the export wrote nothing";
  runDialog(&TFExpImp::ExpImpButton1);
  WZasobnikEdit->ToolButton6->trigger();
  EXPECT_EQ(ZasobnikTextu->Count(0), before) << "the import's action button brought nothing in";

  runDialog(&TFExpImp::AddrButton);
  WZasobnikEdit->ToolButton6->trigger();
  EXPECT_EQ(ZasobnikTextu->Count(0), before + 1);
  ASSERT_NE(WZasobnikEdit, nullptr);
}

TEST_F(MainWindowTest, RequiredNamesComeFromTheNewFileDialog) {
  OptionGroup(ogProgram)->SetBool("Auto save", true);
  OptionGroup(ogProgram)->SetBool("Required name", true);
  // New blocks in the name dialog, so the user's part is queued beforehand and runs as soon as the
  // dialog's event loop starts. The dialog is recognised by its title among the top-level windows.
  QTimer::singleShot(0, [] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible() || top->windowTitle() != AnsiToQString("Založit nový soubor"_cp)) continue;
      auto* name = top->findChild<QLineEdit*>();
      name->setText("novy:dum");
      // The first button found is merely a start value; the loop replaces it with the one labelled
      // "Ok".
      auto* ok = top->findChild<QPushButton*>(QString(), Qt::FindChildrenRecursively);
      for (QPushButton* button : top->findChildren<QPushButton*>())
        if (button->text() == "Ok") ok = button;
      // Two clicks are needed. "novy:dum" holds a colon, so the first click puts the corrected
      // "novy-dum" into the box and leaves the dialog open; the second accepts that name.
      ok->click();  // offers the correction, which the recorder accepts
      EXPECT_EQ(name->text(), "novy-dum");
      ok->click();
    }
  });
  window->Documents().New();
  ASSERT_EQ(Status().DocumentCount(), 1);
  // The dialog gives a bare name; folder and ".pos" are added by the program. The file exists at
  // once, before the user saves anything.
  const std::string path = dir.File("odhady/novy-dum.pos");
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(Status().GetActiveDocument()->GetFileName(), TKXString(path.c_str()));
  EXPECT_EQ(Status().MRUItems().front(), TKXString(path.c_str()));
}

// With no window open "Uložit" (menu and tool bar) does nothing and says nothing; "Uložit jako
// ..." says that there is nothing to save.
TEST_F(MainWindowTest, SavingWithoutADocument) {
  ASSERT_EQ(Status().GetActiveDocument(), nullptr);
  // All three commands run before the check, so one message in total shows that the two "Uložit"
  // commands stayed silent.
  for (QAction* command : {window->MSave, window->BSave, window->MSaveAs}) command->trigger();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Soubor nelze uložit protože není aktivní žádný dokument."_cp);
  EXPECT_TRUE(requests.empty()) << "no save dialog";
}

// F2 while a number box limited to 100 holds a typed 500: the box says why it refuses the
// value, keeps it and the focus, and nothing is saved; once corrected, F2 saves.
TEST_F(MainWindowTest, SavingStopsAtAValueTheBoxBeingTypedRefuses) {
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  const std::string path = dir.File("odhady/test.dat");
  // The document already has a name, so no save dialog comes in between and the existence of the
  // file alone tells whether it was saved.
  TTestDocument* document = AddTestDocument(path);
  auto* count = new TKXIntEdit(document->window);
  count->IntType = itInt32;
  count->MaxValue = 100;
  count->setGeometry(10, 10, 120, 22);
  count->show();
  QCoreApplication::processEvents();
  // The save command acts on the active window, and the refusal comes from the box being typed in.
  // Both conditions are set up before the keys are sent: this window active, the focus in the box.
  ASSERT_EQ(Status().GetActiveWindow(), document->window);
  count->setFocus();
  QCoreApplication::processEvents();
  // Keys go to the inner input widget that Window() returns, not to the surrounding control. 500
  // is above MaxValue, but typing alone does not refuse it; the save does.
  QTest::keyClicks(count->Window(), "500");
  window->MSave->trigger();
  QCoreApplication::processEvents();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_NE(messages.Shown()[0].text.find("100"), std::string::npos) << messages.Shown()[0].text;
  EXPECT_FALSE(std::filesystem::exists(path)) << "nothing saved";
  EXPECT_EQ(AnsiString(count->GetText()), "500");
  // The focus may lie in the box itself or in a widget inside it, so both are accepted.
  EXPECT_TRUE(QApplication::focusWidget() == count || count->isAncestorOf(QApplication::focusWidget()));

  // Selects the old text so that the new one replaces it. Without this the keys would be appended
  // and make 50050, which is refused again.
  QTest::keyClick(count->Window(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(count->Window(), "50");
  window->MSave->trigger();
  // Still the one message from the first attempt: the corrected value went through without a word.
  EXPECT_EQ(messages.Shown().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(MainWindowTest, ABackupCopyIsOpenedReadOnlyAndSavedOnlyUnderAnotherName) {
  window->Documents().New();
  const std::string path = dir.File("odhady/dum.pos");
  answers.push_back({path, 1});
  window->Documents().Save();
  CloseActiveDocumentWindow();
  // The copy is made by hand under the ".bak" extension, after the appraisal was closed, so its
  // content is a valid appraisal and the later behaviour comes from how it is opened.
  std::filesystem::copy_file(path, dir.File("odhady/dum.bak"));

  // Entry 4 of the open dialog is the one for backup copies; it makes the document read-only and
  // brings the warning.
  answers.push_back({dir.File("odhady/dum.bak"), 4});
  window->Documents().Open();
  ASSERT_EQ(Status().DocumentCount(), 1);
  TKXDocument* backup = Status().GetActiveDocument();
  EXPECT_TRUE(backup->IsReadOnly());
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_EQ(messages.Shown().back().caption, AnsiString("Upozornění!"_cp));
  EXPECT_EQ(messages.Shown().back().text.rfind("Otevíráte záložní kopii!"_cp, 0), 0u);

  window->Documents().Save();
  EXPECT_EQ(messages.Shown().back().text.rfind("Soubor je otevřen pouze pro čtení,"_cp, 0), 0u);

  // "dum.pos" is the name the backup "dum.bak" belongs to. Saving over it would replace the
  // current appraisal by its older state, so the program refuses this name.
  answers.push_back({dir.File("odhady/dum.pos"), 1});
  window->Documents().SaveAs();
  EXPECT_EQ(messages.Shown().back().text.rfind("Záložní soubor není možné uložit pod původním jménem."_cp, 0), 0u);

  // The typed extension ".bak" does not count as the appraisal's own, so ".pos" is added to it:
  // "kopie.bak" becomes "kopie.bak.pos". Under the new name the document is an ordinary one and
  // can be written again.
  answers.push_back({dir.File("odhady/kopie.bak"), 1});
  window->Documents().SaveAs();
  EXPECT_TRUE(std::filesystem::exists(dir.File("odhady/kopie.bak.pos")));
  EXPECT_EQ(backup->GetFileName(), TKXString(dir.File("odhady/kopie.bak.pos").c_str()));
  EXPECT_FALSE(backup->IsReadOnly());
}

// "Uložit jako" renames the document in its one window; the work space holds no second one.
TEST_F(MainWindowTest, SaveAsKeepsOneWindowForTheDocument) {
  window->Documents().New();
  answers.push_back({dir.File("odhady/prvni.pos"), 1});
  window->Documents().SaveAs();
  answers.push_back({dir.File("odhady/druhy.pos"), 1});
  window->Documents().SaveAs();
  QApplication::processEvents();
  EXPECT_EQ(Status().DocumentCount(), 1);
  EXPECT_EQ(window->WorkSpace()->subWindowList().size(), 1);
  EXPECT_EQ(Status().GetActiveDocument()->GetFileName(), TKXString(dir.File("odhady/druhy.pos").c_str()));
  // Both files must exist: saving under a new name writes a second file and leaves the first where
  // it was, even though the document now goes by the new name.
  EXPECT_TRUE(std::filesystem::exists(dir.File("odhady/prvni.pos")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("odhady/druhy.pos")));
}

// A new protocol comes in front of the appraisal that was active, also when that one fills the
// work space.
TEST_F(MainWindowTest, ANewProtocolOpensInFront) {
  // The windows of the first round stay open for the second, so the maximised case also runs with
  // several windows in the work space.
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "normal");
    window->Documents().New();
    QMdiSubWindow* appraisal = window->WorkSpace()->activeSubWindow();
    ASSERT_NE(appraisal, nullptr);
    if (maximised) appraisal->showMaximized();
    window->Protocols().BNewProtokolClick();
    QApplication::processEvents();
    QMdiSubWindow* protocol = window->WorkSpace()->activeSubWindow();
    ASSERT_NE(protocol, nullptr);
    EXPECT_NE(protocol, appraisal);
    EXPECT_EQ(Status().GetActiveWindow(), protocol->widget());
    // Qt lists the stacking order from the bottom to the top, so the last entry is the window in
    // front. Being active is checked separately, since a window could be active and yet lie behind
    // a maximised one.
    EXPECT_EQ(window->WorkSpace()->subWindowList(QMdiArea::StackingOrder).back(), protocol);
  }
}

// "Otevřít" opens a file as what it is, whatever entry of "Soubory typu" it was chosen or typed
// under: an appraisal is an appraisal under every entry, a backup copy's entry only looks at it.
TEST_F(MainWindowTest, AnAppraisalOpensAsAnAppraisalUnderEveryEntry) {
  window->Documents().New();
  const std::string path = dir.File("odhady/dum.pos");
  answers.push_back({path, 1});
  window->Documents().Save();
  CloseActiveDocumentWindow();
  // The same file is opened under each entry. For entries 1 to 3 it must be writable with no new
  // message; for entry 4 it is read-only and one message is added, so the count goes from said to
  // said + 1.
  for (const int entry : {1, 2, 3, 4}) {
    SCOPED_TRACE(entry);
    const std::size_t said = messages.Shown().size();
    // Assigned rather than appended, so that an answer left by an earlier round cannot be taken
    // for this one.
    answers = {{path, entry}};
    window->Documents().Open();
    EXPECT_EQ(Utf8(requests.back().Title), "Otevřít soubor");
    auto* opened = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->IsReadOnly(), entry == 4);
    // Counted against the value from before the opening, because the messages of the earlier
    // rounds stay in the list.
    EXPECT_EQ(messages.Shown().size(), said + (entry == 4 ? 1u : 0u)) << "only a backup copy is warned of";
    CloseActiveDocumentWindow();
  }
}

// A text document saved and opened again by "Otevřít" is a text document again, also when its
// name is typed while the dialog offers the appraisals (or their backup copies), which refused it
// as no appraisal; and it joins the recent files each time.
TEST_F(MainWindowTest, ASavedTextDocumentOpensAgainWhateverEntryItsNameIsTypedUnder) {
  TKXTextDocument* document = NewTextDocument();
  ASSERT_NE(document, nullptr);
  ASSERT_NE(document->EditorRichText(), nullptr);
  QTest::keyClicks(document->EditorRichText()->Internal(), "Zprava o stavu");
  const std::string path = dir.File("odhady/zprava.rtf");
  answers = {{path, 1}};
  window->Documents().Save();
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(Utf8(requests.back().Filter), "Textový dokument (*.rtf)|*.rtf|Všechny soubory (*.*)|*.*");
  EXPECT_EQ(Utf8(requests.back().DefaultSuffix), "rtf");
  CloseActiveDocumentWindow();

  for (const int entry : {1, 2, 4}) {
    SCOPED_TRACE(entry);
    // Puts another file at the head of the recent files. Without it the document would still be
    // first from the round before, and the check at the end would pass even if opening added
    // nothing.
    Status().AddMRUItem(dir.File("odhady/jiny.pos").c_str());
    answers = {{path, entry}};
    window->Documents().Open();
    // GoogleTest evaluates the streamed text only on a failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;
    auto* reopened = dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument());
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened->EditorRichText(), nullptr);
    EXPECT_EQ(reopened->EditorRichText()->GetPlainText(), "Zprava o stavu");
    EXPECT_FALSE(reopened->IsReadOnly());
    EXPECT_EQ(Status().MRUItems().front(), TKXString(path.c_str()));
    CloseActiveDocumentWindow();
  }
}

// A file the program cannot open is refused, under whatever entry, with what it is and what the
// program opens, rather than as "no appraisal" under the appraisals' entry; nothing opens.
TEST_F(MainWindowTest, AFileTheProgramCannotOpenIsRefusedWithWhatItIsAndWhatTheProgramOpens) {
  // Each file is told by its first bytes and not by its name: one begins as a PDF does, the other
  // has no RTF header. Both are tried under entry 1 and entry 2, which makes four refusals.
  const struct {
    const char* name;
    const char* bytes;
    const char* what;
  } cases[] = {
      {"odhady/smlouva.pdf", "%PDF-1.7\n1 0 obj\n", "dokument PDF"},
      {"odhady/poznamky.txt", "Rodinny dum Jihlava\r\n", "text bez formátování, ne textový dokument RTF"},
  };
  for (const auto& c : cases) {
    for (const int entry : {1, 2}) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(entry));
      const std::string path = dir.Write(c.name, c.bytes);
      const std::size_t said = messages.Shown().size();
      answers = {{path, entry}};
      window->Documents().Open();
      EXPECT_EQ(Status().DocumentCount(), 0);
      // Exactly one box for each attempt. A second one would mean that the appraisal's own refusal
      // came on top of the general one.
      ASSERT_EQ(messages.Shown().size(), said + 1);
      EXPECT_EQ(Utf8(AnsiToQString(messages.Shown().back().text)),
                "Soubor \"" + path + "\" nelze otevřít: je to " + c.what +
                    ".\r\nProgram otevírá tyto soubory:\r\n- Posudky a odhady programu Taxaro (*.pos)\r\n"
                    "- Textové dokumenty (*.rtf)\r\n- Fotografie, obrázky\r\n- Záložní soubory programu Taxaro (*.bak)");
    }
  }
}

// The files opened with F3 and those saved join the recent files; the user who opens "Soubor"
// finds them between the document commands and "Tisk ...", newest first, with "Konec" last
// below them, and a click on one opens that file.
TEST_F(MainWindowTest, FilesOpenedWithF3OrSavedStandInTheFileMenuAboveKonec) {
  window->Documents().New();
  const std::string saved = dir.File("odhady/kv22.pos");
  answers = {{saved, 1}};
  window->Documents().Save();
  CloseActiveDocumentWindow();
  const std::string copied = dir.File("odhady/kv23.pos");
  // A second appraisal is made by copying the file, so that there is one file known from saving
  // and one known from opening. Both documents are closed before the menu is looked at, as open
  // files are not listed there.
  std::filesystem::copy_file(saved, copied);
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  // A keyboard shortcut is delivered to an active window only, so the test waits until the window
  // system has activated it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  answers = {{copied, 1}};
  QTest::keyClick(window.get(), Qt::Key_F3);
  QCoreApplication::processEvents();
  // The recorder removes an answer when it uses it, so an empty queue proves that the key press
  // reached the open command.
  ASSERT_TRUE(answers.empty()) << "F3 asks for the file";
  ASSERT_NE(Status().GetActiveDocument(), nullptr);
  EXPECT_EQ(Status().GetActiveDocument()->GetFileName(), TKXString(copied.c_str()));
  EXPECT_EQ(Status().MRUItems().front(), TKXString(copied.c_str()));
  CloseActiveDocumentWindow();

  QMenu* file = window->Documents().MSoubor;
  const QRect title = window->KXMainMenu1->actionGeometry(file->menuAction());
  // The menu is opened with a real click on its title, so filling it, laying it out and showing it
  // run as they do for the user.
  QTest::mouseClick(window->KXMainMenu1, Qt::LeftButton, {}, title.center());
  ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }, 5000));
  // What the user reads top to bottom.
  std::vector<std::pair<int, std::string>> shown;
  // Each item is paired with its upper edge on the screen and the pairs are sorted, so the check
  // is about what stands above what and not about the order in which the actions were added.
  for (QAction* item : file->actions())
    if (item->isVisible() && !item->isSeparator()) shown.push_back({file->actionGeometry(item).top(), Utf8(item->text())});
  std::sort(shown.begin(), shown.end());
  std::vector<std::string> texts;
  for (const auto& [top, text] : shown) texts.push_back(text);
  // kv23 was opened last and is therefore number 1, kv22 was saved before it and is number 2.
  EXPECT_EQ(texts, (std::vector<std::string>{"&Nový odhad", "Nový protokol", "Nový &textový dokument", "Otevřít", "&Uložit",
                                             "Uložit j&ako ...", "Import e-mailového balíčku", "1. kv23.pos",
                                             "2. kv22.pos", "&Tisk ...", "&Konec"}));
  QAction* entry = nullptr;
  for (QAction* item : file->actions())
    if (item->text() == "2. kv22.pos") entry = item;
  ASSERT_NE(entry, nullptr);
  // Clicks at the item's place in the open menu instead of triggering the action, so the menu's
  // own mouse handling is tested and closes the menu too.
  QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(entry).center());
  QCoreApplication::processEvents();
  ASSERT_NE(Status().GetActiveDocument(), nullptr) << "the click opened the file";
  EXPECT_EQ(Status().GetActiveDocument()->GetFileName(), TKXString(saved.c_str()));
  EXPECT_FALSE(file->isVisible());
}

// The fixture has switched "Auto save" off, so the copies must not depend on that option. The
// document is marked as changed by hand, as there is nothing typed into it.
TEST_F(MainWindowTest, TheTimerWritesRecoveryCopiesOfUnnamedAppraisals) {
  window->Documents().New();
  ASSERT_TRUE(std::filesystem::is_directory(RecoveryFolder()));
  TKXDocument* document = Status().GetActiveDocument();
  document->SetWritten(false);
  // Shortened from minutes to 20 ms. The wait ends with the first file in the folder and gives up
  // after 5 seconds; then the timer is stopped so that it does not write during the checks.
  window->Timer->setInterval(20);
  window->Timer->start();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !std::filesystem::is_empty(RecoveryFolder()); }, 5000));
  window->Timer->stop();
  EXPECT_FALSE(document->IsWritten()) << "a recovery copy leaves the question to save in place";
}

// The copies are meant for a failure of the program or of the machine, whose restart empties
// the temporary folder: they lie in the user's state folder, which it keeps.
TEST_F(MainWindowTest, CopiesOfTheAutoSaveAndOfTheSessionsEndAreRestoredAfterTheTemporaryFolderWasEmptied) {
  // Two ways lead to the copies, and both are put through the same crash and restart. The writer's
  // text also becomes part of the named appraisal's file name, so the two cases do not share a
  // file.
  const struct {
    const char* writer;
    std::function<void()> write;
  } cases[] = {
      {"the auto-save", [this] { window->Documents().AutoSave(); }},
      {"the session's end", [this] { window->Documents().KeepWorkForSessionEnd(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.writer);
    TypeIntoNewAppraisal("", "nepojmenovany");
    TypeIntoNewAppraisal(dir.File(std::string("odhady/dum ") + c.writer + ".pos"), "pojmenovany");
    c.write();
    // The program is killed, the machine restarts.
    window.reset();
    std::filesystem::remove_all(dir.File("tmp"));
    std::filesystem::create_directories(dir.File("tmp"));
    StartAgain();

    ASSERT_EQ(Status().DocumentCount(), 2);
    // The order in which the copies are taken back does not matter, so the typed values are
    // gathered in a set. Both must be there: for the named appraisal this shows that the copy was
    // read and not the older file, which lacks the value.
    std::set<std::string> typed;
    for (int i = 0; i < Status().DocumentCount(); ++i) {
      auto* restored = dynamic_cast<TKXReview*>(Status().GetDocument(i));
      ASSERT_NE(restored, nullptr);
      EXPECT_TRUE(restored->IsRestored());
      EXPECT_NE(Utf8(restored->GetWindow()->windowTitle()).find("(obnovený)"), std::string::npos);
      typed.insert(restored->GetRootData().GetString("Titulni strana.Cislo odhadu").c_str());
    }
    EXPECT_EQ(typed, (std::set<std::string>{"nepojmenovany", "pojmenovany"}));
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().back().text.rfind("Program obnovil ze zálohy pro obnovení 2 odhady.\r\n"_cp, 0), 0u);
    EXPECT_EQ(RecoveryFolder(), dir.File("state/Taxaro/RecoveryAll/"));

    // The next case starts without the restored appraisals.
    const std::string folder = RecoveryFolder();
    window.reset();
    std::filesystem::remove_all(folder);
    StartAgain();
  }
}

// "mkdir -p" or a restored backup leaves the state folder open to others: the start makes it the
// user's alone and takes back the copies of a run that was killed.
TEST_F(MainWindowTest, CopiesInAStateFolderLeftOpenToOthersAreRestored) {
  TypeIntoNewAppraisal("", "nepojmenovany");
  TypeIntoNewAppraisal(dir.File("odhady/dum.pos"), "pojmenovany");
  window->Documents().AutoSave();
  window.reset();
  const std::string state = dir.File("state/Taxaro");
  // These permissions are 0755. The start must bring both folders to 0700, the owner's rights
  // alone, and still read the copies that were inside before.
  const auto open = std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                    std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                    std::filesystem::perms::others_exec;
  std::filesystem::permissions(state + "/RecoveryAll", open);
  std::filesystem::permissions(state, open);
  std::filesystem::remove_all(dir.File("tmp"));
  std::filesystem::create_directories(dir.File("tmp"));
  const std::size_t shownBefore = messages.Shown().size();
  StartAgain();

  // The named appraisal's restore asks whether its file stays its own: the last box is the notice.
  EXPECT_EQ(Status().DocumentCount(), 2);
  EXPECT_EQ(FilePermissions(state), std::filesystem::perms::owner_all);
  EXPECT_EQ(FilePermissions(state + "/RecoveryAll"), std::filesystem::perms::owner_all);
  ASSERT_GT(messages.Shown().size(), shownBefore);
  EXPECT_EQ(messages.Shown().back().text.rfind("Program obnovil ze zálohy pro obnovení 2 odhady.\r\n"_cp, 0), 0u)
      << Utf8(AnsiToQString(messages.Shown().back().text));
}

// A folder that cannot hold the copies is named at start, once; the auto-save then still writes
// the named appraisals to their files and leaves the folder alone.
TEST_F(MainWindowTest, ARecoveryFolderThatCannotBeUsedIsNamedOnceAtStart) {
  // The program's state folder itself is spoiled in three ways, one level above the recovery
  // folder. The message must name this folder as the cause, not the one below it.
  const std::string state = dir.File("state/Taxaro");
  const struct {
    const char* name;
    std::function<bool()> prepare;
    const char* cause;
  } cases[] = {
      {"another user's (sudo -E)",
       [&] {
         std::filesystem::create_directories(state + "/RecoveryAll");
         // Giving a folder to another user needs special rights. Without them chown fails, prepare
         // returns false and the case is passed over.
         return ::chown(state.c_str(), 65534, 65534) == 0;
       },
       " patří jinému uživateli ("},
      {"a link",
       [&] {
         std::filesystem::create_directories(dir.File("jinde"));
         // The target has the right owner and permissions, so the link itself is the one thing
         // left to object to.
         std::filesystem::permissions(dir.File("jinde"), std::filesystem::perms::owner_all);
         std::filesystem::create_directory_symlink(dir.File("jinde"), state);
         return true;
       },
       " je symbolický odkaz, ne skutečná složka."},
      {"a file", [&] { return !dir.Write("state/Taxaro", "soubor").empty(); }, " je soubor, ne složka."},
  };
  // Counts the cases that could be set up, so that the test cannot pass with none of them run.
  int shown = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window.reset();
    // remove_all takes away a symbolic link and not what it points to, so the link's target from
    // an earlier case needs its own removal.
    std::filesystem::remove_all(state);
    std::filesystem::remove_all(dir.File("jinde"));
    if (!c.prepare()) continue;
    ++shown;
    const std::size_t shownBefore = messages.Shown().size();
    StartAgain();

    ASSERT_EQ(messages.Shown().size(), shownBefore + 1);
    const MessageBoxRequest& notice = messages.Shown().back();
    EXPECT_EQ(notice.caption, "Upozornění"_cp);
    EXPECT_EQ(notice.flags, unsigned(MB_ICONWARNING));
    const std::string text = Utf8(AnsiToQString(notice.text));
    EXPECT_EQ(text.rfind("Složku pro soubory obnovy " + state + "/RecoveryAll nelze použít.\r\n", 0), 0u) << text;
    EXPECT_NE(text.find(state + c.cause), std::string::npos) << text;
    EXPECT_NE(text.find("V tomto běhu programu proto nevzniknou žádné soubory obnovy"), std::string::npos) << text;

    const std::string named = dir.File("odhady/dum.pos");
    // The unnamed appraisal has no file to go to and no recovery folder either, while the named
    // one still has its file. The named one is created second and is therefore the active document
    // checked at the end.
    TypeIntoNewAppraisal("", "nepojmenovany");
    TypeIntoNewAppraisal(named, "pojmenovany");
    // The file as it was before the typed value was written. The auto-save must change it.
    const std::string saved = ReadFileBytes(named);
    // StartAgain has switched the option off, so it is turned on for each case. It is what lets
    // the auto-save write a named appraisal to its own file.
    OptionGroup(ogProgram)->SetBool("Auto save", true);
    window->Documents().AutoSave();
    EXPECT_EQ(messages.Shown().size(), shownBefore + 1) << "the folder is named once per run";
    EXPECT_NE(ReadFileBytes(named), saved) << "the named appraisal is still saved to its file";
    EXPECT_TRUE(Status().GetActiveDocument()->IsWritten());
  }
  EXPECT_GT(shown, 0);
}

TEST_F(MainWindowTest, ShutDownKeepsTheRecentFilesForTheNextRunAndEmptiesTheRecoveryFolder) {
  window->Documents().New();
  const std::string path = dir.File("odhady/dum.pos");
  answers.push_back({path, 1});
  window->Documents().Save();
  window->Documents().AutoSave();
  // Makes sure that there is something to remove; otherwise the check for an empty folder after
  // the shut-down would prove nothing.
  ASSERT_FALSE(std::filesystem::is_empty(RecoveryFolder()));
  CloseActiveDocumentWindow();

  EXPECT_EQ(Status().DocumentCount(), 0);
  EXPECT_EQ(Status().GetMRUItem(0), TKXString(path.c_str()));
  // The start-up made the program's data folder.
  std::filesystem::create_directories(AppDataDir().c_str());
  ShutdownProgram();
  EXPECT_TRUE(messages.Shown().empty());
  // The folder itself stays and only its content goes. The window still exists after
  // ShutdownProgram, so its path can be asked for.
  EXPECT_TRUE(std::filesystem::is_directory(RecoveryFolder()));
  EXPECT_TRUE(std::filesystem::is_empty(RecoveryFolder()));
  // Reads the options back from the disk as the next run would. The list is stored with one key
  // for each place, and place 0 is the newest file.
  LoadOptions(CurrentUserId());
  EXPECT_EQ(OptionGroup(ogProgram)->GetString("MRU List.%", 0), TKXString(path.c_str()));
}

// From start-up to shut-down the text edits offer the user's prepared texts, and follow the
// copy when the context-menu editor reloads it.
TEST_F(MainWindowTest, TextEditsOfferThePreparedTextsUntilShutDown) {
  ASSERT_NE(ContextTextsIni, nullptr);
  EXPECT_EQ(TKXStringEdit::Kontexty, ContextTextsIni);
  // Sends the user data to a folder of the test, so the reload reads the file written here. The
  // file is in the program's code page, like the value it is compared with.
  OptionGroup(ogAdresar)->SetBool("Is userdata manual", true);
  OptionGroup(ogAdresar)->SetString("Adresar userdata", (dir.Path() + "/data/").c_str());
  dir.Write("data/kontexty.ini", "[Ulice]\r\n0=Hlavní\r\n"_cp);
  ReloadContextTexts();
  EXPECT_EQ(TKXStringEdit::Kontexty, ContextTextsIni);
  EXPECT_EQ(TKXStringEdit::FileNameForContextAdding, dir.File("data/kontexty.ini"));
  EXPECT_EQ(TKXStringEdit::Kontexty->ReadSectionValues("Ulice"), std::vector<AnsiString>{"0=Hlavní"_cp});
  std::filesystem::create_directories(AppDataDir().c_str());
  ShutdownProgram();
  EXPECT_EQ(ContextTextsIni, nullptr);
  EXPECT_EQ(TKXStringEdit::Kontexty, nullptr);
}

TEST_F(MainWindowTest, RunningOutOfMemoryWhileSavingWritesRecoveryCopiesAndEnds) {
  window->Documents().New();
  TTestDocument* failing = AddTestDocument(dir.File("odhady/test.dat"));
  // Makes this document's writing fail, while the appraisal beside it can still be written. That
  // separates what is lost from what is rescued.
  failing->failWrite = true;
  EXPECT_FALSE(window->Documents().SaveDocument(failing));
  // The code is recorded and the process goes on, so the state after the failure can be examined.
  // LowMemoryExit is the mark that stops later auto-saves.
  EXPECT_EQ(exitCodes, std::vector<int>{1});
  EXPECT_TRUE(window->AutoSaver().LowMemoryExit);
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[0].text.rfind("Soubor se nepodařilo uložit.\r\n"_cp, 0), 0u);
  EXPECT_NE(messages.Shown()[0].text.find("Program Taxaro bude nyní ukončen."_cp), std::string::npos);
  EXPECT_EQ(messages.Shown()[1].text.rfind("Soubor obnovy "_cp, 0), 0u);
  // The second message is about the recovery file of the failing document: it is named there and
  // has no copy in the folder.
  EXPECT_NE(messages.Shown()[1].text.find("test.dat"), std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(RecoveryFolder()), {}), 1)
      << "the appraisal that could be written is there";
  // A second attempt would fail in the same way and end the program again, which would show as a
  // second exit code.
  window->Documents().AutoSave();
  EXPECT_EQ(exitCodes.size(), 1u) << "no auto-save after the failure";
}

TEST_F(MainWindowTest, RunningOutOfMemoryWhileAutoSavingEndsTheProgram) {
  AddTestDocument(dir.File("odhady/test.dat"))->failWrite = true;
  window->Documents().AutoSave();
  EXPECT_EQ(exitCodes, std::vector<int>{1});
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_EQ(messages.Shown()[0].text.rfind("Došlo k chybě při automatickém ukládání odhadu."_cp, 0), 0u);
}

// Plays the hooks that controls call as they gain and lose the focus, without any real focus
// change. The window must follow the hooks alone: editing commands, style box, requested status
// members and clipboard commands change together.
TEST_F(MainWindowTest, AnEditorIsAttachedWhileItIsEditedAndDetachedWhenAnotherControlIsActivated) {
  StyleEditor editor;
  QLineEdit plain;
  const std::vector<QAction*> editing = {window->Font, window->Paragraph, window->MFind, window->InsertPic};
  for (QAction* item : editing) EXPECT_FALSE(item->isEnabled());

  // An edited rich text becomes both the attached editor and the focused control. There is no
  // selection yet, so cutting is off, while pasting is possible.
  CallHook(Globals->OnControlEdited, &editor);
  EXPECT_EQ(window->EditorRichText, &editor);
  EXPECT_EQ(window->FocusedControl, &editor);
  for (QAction* item : editing) EXPECT_TRUE(item->isEnabled());
  EXPECT_TRUE(window->KXSimpleComboBox1->isEnabled());
  for (int member : {kPageLayoutMember, kFieldViewMember, kPageMember}) EXPECT_TRUE(StatusSummary.IsRequested(member));
  EXPECT_FALSE(window->MCut->isEnabled());
  EXPECT_TRUE(window->MPaste->isEnabled());
  EXPECT_TRUE(window->MStackCopy->isEnabled());

  CallHook(Globals->OnControlSelect, &editor);
  EXPECT_TRUE(window->MCut->isEnabled());
  CallHook(Globals->OnControlUnselect, &editor);
  EXPECT_FALSE(window->MCut->isEnabled());

  // Another control takes over directly, without the editor announcing that it was left. The
  // window must let the editor go by itself, or its commands would still act on it.
  CallHook(Globals->OnControlActive, &plain);
  EXPECT_EQ(window->EditorRichText, nullptr);
  EXPECT_EQ(window->FocusedControl, &plain);
  for (QAction* item : editing) EXPECT_FALSE(item->isEnabled());
  for (int member : {kPageLayoutMember, kFieldViewMember, kPageMember}) EXPECT_FALSE(StatusSummary.IsRequested(member));
  // For a plain control cutting is offered at once, unlike for the rich text, which first reports
  // a selection.
  EXPECT_TRUE(window->MCut->isEnabled());
  CallHook(Globals->OnControlInactive, &plain);
  EXPECT_EQ(window->FocusedControl, nullptr);
  EXPECT_FALSE(window->MCut->isEnabled());
}

TEST_F(MainWindowTest, TheStyleBoxFollowsTheCaretAndAppliesTheChosenStyle) {
  window->KXSimpleComboBox1->addItems({"Normal", "Nadpis 1"});
  StyleEditor editor;
  CallHook(Globals->OnControlEdited, &editor);
  editor.style = "Nadpis 1";
  editor.OnCaretMoved();
  EXPECT_EQ(window->KXSimpleComboBox1->currentText(), "Nadpis 1");
  // This style is not among the box's entries. The box must become empty instead of keeping the
  // previous name, which would tell the user something untrue about the paragraph.
  editor.style = "Bez stylu";
  editor.OnCaretMoved();
  EXPECT_TRUE(window->KXSimpleComboBox1->currentText().isEmpty());

  // Qt sends textActivated on a user's choice and not on setCurrentIndex, so the signal is emitted
  // by hand. The same entry is chosen twice, first for the paragraph and then with a selection.
  window->KXSimpleComboBox1->setCurrentIndex(0);
  emit window->KXSimpleComboBox1->textActivated("Normal");
  editor.selection = true;
  emit window->KXSimpleComboBox1->textActivated("Normal");
  EXPECT_EQ(editor.applied, (std::vector<std::string>{"par Normal", "sel Normal"}));
}

TEST_F(MainWindowTest, TheStatusBarSummarisesTheActiveAppraisal) {
  window->Documents().New();
  auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  ASSERT_NE(review, nullptr);
  // Marked as saved first, so that the check at the end can see the change take the mark away.
  review->SetWritten(true);
  window->OnDataChanged();
  // A building of the first class: the recapitulation's values, computed afresh, as far as
  // the bar is wide.
  std::vector<std::string> texts;
  for (const TStatusPanel& panel : window->KXStatusBar1->Panels) texts.push_back(Utf8(panel.Text));
  const std::vector<std::string> labels = {"VH celk. = ", "PH = ", "Výnos = ", "", "Repro. = ", "ZapP / UP = "};
  ASSERT_EQ(texts.size(), labels.size()) << testing::PrintToString(texts);
  // rfind from position 0 tests for a beginning. An empty label matches every text, so the fourth
  // panel needs the separate check below.
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(texts[i].rfind(labels[i], 0), 0u) << texts[i];
  EXPECT_TRUE(texts[3].empty()) << "the market value is not computed yet";
  EXPECT_FALSE(review->IsWritten()) << "a change asks to be saved again";
}

TEST_F(MainWindowTest, TheWindowIsPlacedFromTheSettingsFileAndStoresItsPlacement) {
  // The settings file has to be in place before the window is built and initialised. The file is
  // closed by the end of the block, so its content is on disk by then.
  window.reset();
  const std::string ini = std::string(DialogsIniPath().c_str());
  std::filesystem::create_directories(std::filesystem::path(ini).parent_path());
  {
    std::FILE* file = std::fopen(ini.c_str(), "wb");
    std::fputs("[MainForm]\r\nLeft=5000\r\nTop=30\r\nWidth=300\r\nHeight=200\r\nMaximized=0\r\n", file);
    std::fclose(file);
  }
  window = std::make_unique<TFMainWindow>();
  InitializeProgram("");
  // Left = 5000 lies beyond the desktop and is brought back to 0, while top, width and height were
  // usable and are taken as they stand.
  EXPECT_EQ(window->geometry().left(), 0) << "a window beyond the desktop comes back onto it";
  EXPECT_EQ(window->geometry().top(), 30);
  EXPECT_EQ(window->width(), 300);
  EXPECT_EQ(window->height(), 200);
  window->setGeometry(40, 50, 320, 240);
  window->StorePlacement();
  // The stored file is read with the program's own reader, given a desktop of 4000 x 4000. Left =
  // 40 and width = 320 lie well within it, so they come back uncorrected.
  const DialogsSettings stored = ReadDialogsSettings(TMemIniFile(AnsiString(ini)), {0, 0, 4000, 4000});
  ASSERT_TRUE(stored.MainForm.has_value());
  EXPECT_EQ(stored.MainForm->Left, 40);
  EXPECT_EQ(stored.MainForm->Width, 320);
  EXPECT_FALSE(stored.MainForm->Maximized);
}

TEST_F(MainWindowTest, ATextDocumentIsCreatedTypedIntoSavedAndReopenedInTheWorkSpace) {
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  window->Documents().BNewDocClick();
  QCoreApplication::processEvents();
  auto* document = dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument());
  ASSERT_NE(document, nullptr);
  auto* frame = qobject_cast<QMdiSubWindow*>(document->GetWindow()->parentWidget());
  // The document's form sits inside a frame of the work space. A null here would mean that it
  // opened as a window of its own.
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->mdiArea(), window->WorkSpace());
  EXPECT_TRUE(frame->isVisible());
  TKXRichText* editor = document->EditorRichText();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  // The test types with simulated keys, which would work without the focus too, so the focus is
  // checked on its own.
  EXPECT_EQ(QApplication::focusWidget(), editor->Internal()) << "the new document's page has the keyboard";

  QTest::keyClicks(editor->Internal(), "Zprava o stavu");
  EXPECT_EQ(editor->GetPlainText(), "Zprava o stavu");
  window->resize(900, 640);
  SaveShot(window->grab(), "taxaro_text_document.png");

  const std::string path = dir.File("odhady/zprava.rtf");
  answers = {{path, 1}};
  window->Documents().Save();
  ASSERT_TRUE(std::filesystem::exists(path));
  CloseActiveDocumentWindow();
  EXPECT_EQ(Status().DocumentCount(), 0);

  // Entry 2 is the text documents' entry in the open dialog.
  answers = {{path, 2}};
  window->Documents().Open();
  auto* reopened = dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument());
  ASSERT_NE(reopened, nullptr);
  ASSERT_NE(reopened->EditorRichText(), nullptr);
  EXPECT_EQ(reopened->EditorRichText()->GetPlainText(), "Zprava o stavu");
}

// A text document's window lays its page out again each time it comes forward, the replace
// dialog's going among them: that is no step of the text's undo, and "Zpět" right after
// "Nahradit vše" takes the replacements back.
TEST_F(MainWindowTest, UndoInATextDocumentTakesBackTheTextNotItsPageLayout) {
  TKXTextDocument* document = NewTextDocument();
  ASSERT_NE(document, nullptr);
  TKXRichText* editor = document->EditorRichText();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor->Internal(), "den a den");
  window->Editing().MReplaceClick();
  QCoreApplication::processEvents();
  TFFindReplace* dialog = window->Editing().FindDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->FindEdit->setText("den");
  dialog->ReplaceEdit->setText("noc");
  dialog->ReplaceAllButton->click();
  QCoreApplication::processEvents();
  // Both words are replaced by one click, and a single Ctrl+Z further down must bring both back.
  // If each replacement or the page layout were a step of its own, the text would come back only
  // in part or not at all.
  ASSERT_EQ(editor->GetPlainText(), "noc a noc");
  QWidget* focus = QApplication::focusWidget();
  ASSERT_EQ(focus, editor->Internal()) << "the text has the keys again";
  QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor->GetPlainText(), "den a den");

  // The window brought forward again adds nothing to take back.
  QTest::keyClicks(editor->Internal(), " a noc");
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(document->GetWindow(), &activate);
  window->Editing().UndoClick();
  EXPECT_EQ(editor->GetPlainText(), "den a den");
}

// "Vytvořit tabulku" and "Vložit sloupec" are each taken back by one "Zpět", which leaves the
// page as it was laid out.
TEST_F(MainWindowTest, UndoInATextDocumentTakesBackEachTableCommandWhole) {
  TKXTextDocument* document = NewTextDocument();
  ASSERT_NE(document, nullptr);
  TKXRichText* editor = document->EditorRichText();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor->Internal(), "den");
  QTextDocument& text = *editor->Internal()->document();
  const QTextFrameFormat page = text.rootFrame()->frameFormat();
  // Searches the document anew on each call. Undo destroys a table and another command makes a new
  // one, so a pointer kept over those steps would dangle.
  const auto table = [&text]() -> QTextTable* {
    for (QTextFrame* frame : text.rootFrame()->childFrames())
      if (auto* found = qobject_cast<QTextTable*>(frame)) return found;
    return nullptr;
  };
  const auto createTable = [this] {
    // The command blocks in the modal table dialog, so the confirming click is queued before the
    // command is triggered and runs inside the dialog's loop. An ASSERT in this lambda leaves the
    // lambda only.
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<TFTableDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->KXButton1->click();
    });
    window->Tables->actions()[0]->trigger();
  };

  createTable();
  ASSERT_NE(table(), nullptr) << "the table dialog made a table";
  window->MUndo->trigger();
  EXPECT_EQ(table(), nullptr) << "Zpět takes the table back";
  EXPECT_EQ(editor->GetPlainText(), "den");
  // The frame format holds the page's layout. An undo that reached one step too far would change
  // it, even though the text would still look right.
  EXPECT_EQ(text.rootFrame()->frameFormat(), page) << "and leaves the page as it was laid out";

  createTable();
  ASSERT_NE(table(), nullptr);
  const int columns = table()->columns();
  // The column command works on the table the caret stands in, so the caret is put into its first
  // cell.
  editor->Internal()->setTextCursor(table()->cellAt(0, 0).firstCursorPosition());
  window->Tables->actions()[6]->trigger();
  ASSERT_EQ(table()->columns(), columns + 1);
  window->MUndo->trigger();
  // Had the undo taken back more than the column, the table itself would be gone. With the column
  // count equal to the first one, exactly that one command was undone.
  ASSERT_NE(table(), nullptr) << "one Zpět takes back the column only";
  EXPECT_EQ(table()->columns(), columns);
  EXPECT_EQ(text.rootFrame()->frameFormat(), page);
}

TEST_F(MainWindowTest, TheStyleBoxFollowsTheCaretOfATextDocumentsEditor) {
  GlobalStyleCollection()->AppendFromText(
      "[WPTOOLS-STYLES]\r\n[Normal]\r\nFontSize=10\r\n[Nadpis]\r\nBold=1\r\n[Poznamka]\r\nItalic=1\r\n");
  window->RefillStyleCombo();
  window->Documents().BNewDocClick();
  auto* document = dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument());
  ASSERT_NE(document, nullptr);
  TKXRichText* editor = document->EditorRichText();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor->Internal(), "Titul");
  QTest::keyClick(editor->Internal(), Qt::Key_Return);
  QTest::keyClicks(editor->Internal(), "obsah");
  ASSERT_EQ(editor->GetPlainText(), "Titul\r\nobsah");
  // Attaches the editor as its focus would, so that the caret's movements reach the style box from
  // here on.
  CallHook(Globals->OnControlEdited, editor);
  ASSERT_NE(window->EditorRichText, nullptr);
  EXPECT_EQ(window->EditorRichText->EditorWidget(), editor);

  // "Titul" has five characters, so positions 1 and 2 lie in the first paragraph and 8 lies in
  // "obsah". The style is given to the first paragraph, and moving between the two shows whether
  // the box follows.
  editor->SetCPPosition(1);
  window->KXSimpleComboBox1->setCurrentIndex(window->KXSimpleComboBox1->findText("Nadpis"));
  emit window->KXSimpleComboBox1->textActivated("Nadpis");
  QCoreApplication::processEvents();
  EXPECT_EQ(editor->GetStyleNameForNr(editor->ActiveParagraph()->Attr.Style), "Nadpis");
  EXPECT_EQ(editor->GetPlainText(), "Titul\r\nobsah") << "applying a style keeps the text";

  editor->SetCPPosition(8);
  QCoreApplication::processEvents();
  EXPECT_TRUE(window->KXSimpleComboBox1->currentText().isEmpty()) << "the second paragraph has no style";
  editor->SetCPPosition(2);
  QCoreApplication::processEvents();
  EXPECT_EQ(window->KXSimpleComboBox1->currentText(), "Nadpis");
}

// The formatting boxes follow the active window: an appraisal brought forward over a text
// document lets the document's editor go, and a style chosen then changes nothing out of sight
// nor brings the document back; the document's window, active again, is formatted once its
// editor is.
TEST_F(MainWindowTest, TheFormattingBoxesFollowTheActiveWindow) {
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  GlobalStyleCollection()->AppendFromText("[WPTOOLS-STYLES]\r\n[Normal]\r\nFontSize=10\r\n[Nadpis]\r\nBold=1\r\n");
  window->RefillStyleCombo();
  window->Documents().BNewDocClick();
  auto* document = dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument());
  ASSERT_NE(document, nullptr);
  TKXRichText* editor = document->EditorRichText();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor->Internal(), "Titul");
  CallHook(Globals->OnControlEdited, editor);
  ASSERT_NE(window->EditorRichText, nullptr);
  EXPECT_TRUE(window->KXSimpleComboBox1->isEnabled());

  window->Documents().New();
  QCoreApplication::processEvents();
  auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(window->EditorRichText, nullptr) << "the text document's editor is let go";
  EXPECT_FALSE(window->KXSimpleComboBox1->isEnabled());
  EXPECT_FALSE(window->ComboBox1->isEnabled());
  // The box is disabled, but a signal emitted by hand still arrives. The handler itself must
  // therefore find no editor to work on; the disabled box alone would not protect the hidden text.
  emit window->KXSimpleComboBox1->textActivated("Nadpis");
  QCoreApplication::processEvents();
  EXPECT_NE(editor->GetStyleNameForNr(editor->ActiveParagraph()->Attr.Style), "Nadpis") << "the hidden text is unchanged";
  EXPECT_EQ(Status().GetActiveDocument(), review) << "the appraisal stays in front";

  // A window with no document (a dialog over the editor) keeps the editor attached.
  Status().ChangeActiveWnd(document->GetWindow());
  CallHook(Globals->OnControlEdited, editor);
  ASSERT_NE(window->EditorRichText, nullptr);
  TKXForm dialog;
  Status().ChangeActiveWnd(&dialog);
  CallHook(Globals->OnWindowChanged, &dialog);
  EXPECT_NE(window->EditorRichText, nullptr);
  // Puts the document's window back as the active one before the local dialog is destroyed at the
  // end of the scope.
  Status().ChangeActiveWnd(document->GetWindow());
}

// A style added in "Styl ..." is in the style box at once, a deleted one leaves it, and a
// style file read whole refills the box once.
TEST_F(MainWindowTest, TheStyleBoxFollowsTheStyleList) {
  TKXStyleCollection& styles = *GlobalStyleCollection();
  QComboBox& box = *window->KXSimpleComboBox1;
  styles.Add("Citace");
  EXPECT_NE(box.findText("Citace"), -1);
  int refills = 0;
  // Wraps the window's handler in a counter. The capture takes the old handler before the
  // assignment replaces it, so refill calls the original and not this lambda itself.
  styles.OnChangeStyleList = [&, refill = styles.OnChangeStyleList] {
    ++refills;
    refill();
  };
  styles.AppendFromText("[WPTOOLS-STYLES]\r\n[Nadpis]\r\nBold=1\r\n[Poznamka]\r\nItalic=1\r\n");
  // The text brings two styles, but the box is refilled once, after both are read; a refill for
  // each style would give 2.
  EXPECT_EQ(refills, 1);
  EXPECT_NE(box.findText("Poznamka"), -1);
  styles.Delete("Citace");
  EXPECT_EQ(box.findText("Citace"), -1);
  // After adding, reading and deleting the box must hold the list exactly, with no entry left
  // behind or doubled.
  EXPECT_EQ(box.count(), styles.Count());
}

TEST_F(MainWindowTest, APictureDocumentShowsThePictureInTheWorkSpace) {
  OpenPictureDocuments("fasada.png");

  ASSERT_NE(Status().GetActiveDocument(), nullptr);
  auto* view = dynamic_cast<TFFotoEditorMDI*>(Status().GetActiveDocument()->GetWindow());
  ASSERT_NE(view, nullptr);
  // The size is that of the picture file made by the helper, so the picture was really loaded and
  // not just an empty editor opened.
  EXPECT_EQ(view->FotoEditor->Picture().size(), QSize(64, 48));
  auto* frame = qobject_cast<QMdiSubWindow*>(view->parentWidget());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->mdiArea(), window->WorkSpace());
  CloseActiveDocumentWindow();
  EXPECT_EQ(Status().DocumentCount(), 0);
}

// The work space places a new window after those open: what it places is moved, and made smaller
// where it must, to lie wholly inside the work space.
TEST_F(MainWindowTest, WindowsOpenWhollyInsideTheWorkSpace) {
  window->showNormal();
  // A fixed, rather small size, so that the form of 2000 x 1500 added below cannot fit in and has
  // to be made smaller, while the two pictures take the first places and push its position further
  // in.
  window->resize(900, 640);
  QCoreApplication::processEvents();
  OpenPictureDocuments("stit.png", 2);
  auto* document = new TTestDocument;
  document->window = new TKXForm();
  document->window->resize(2000, 1500);
  Status().InsertDocWnd(document->window, document);
  Status().ShowWindow(document->window);
  QCoreApplication::processEvents();

  // The frames' positions are relative to the work space's viewport, so its rectangle and their
  // geometries can be compared directly.
  const QRect room = window->WorkSpace()->viewport()->rect();
  ASSERT_EQ(window->WorkSpace()->subWindowList().size(), 3);
  for (QMdiSubWindow* frame : window->WorkSpace()->subWindowList())
    EXPECT_TRUE(room.contains(frame->geometry())) << frame->windowTitle().toStdString() << " at "
                                                  << frame->geometry().x() << "," << frame->geometry().y() << " "
                                                  << frame->width() << "x" << frame->height();
}

// A window opened over a maximised one (an inspection's editor over its protocol) leaves that one
// maximised behind it, and when it closes the one below is as it was.
TEST_F(MainWindowTest, AWindowOpenedOverAMaximisedOneLeavesItMaximised) {
  window->showNormal();
  window->resize(1000, 700);
  QCoreApplication::processEvents();
  auto* document = new TTestDocument;
  document->window = new TKXForm();
  // The state is set on the form before it enters the work space; its frame there must take it
  // over, which the check on below confirms.
  document->window->setWindowState(Qt::WindowMaximized);
  Status().InsertDocWnd(document->window, document);
  Status().ShowWindow(document->window);
  // A QPointer becomes null when the frame is deleted, so the check after the closing finds a
  // vanished frame instead of using a dangling pointer.
  QPointer<QMdiSubWindow> below = qobject_cast<QMdiSubWindow*>(document->window->parentWidget());
  ASSERT_TRUE(below);
  ASSERT_TRUE(below->isMaximized());
  auto* editor = new TKXForm();
  // As high as the whole main window, so it cannot fit into the work space unchanged, because menu
  // and tool bars take a part of that height.
  editor->resize(920, 700);
  // Entered as a child of the document's window and not as a document of its own.
  Status().InsertChildWnd(editor, document->window);
  Status().ShowWindow(editor);
  QCoreApplication::processEvents();
  auto* above = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
  ASSERT_NE(above, nullptr);
  EXPECT_TRUE(window->WorkSpace()->viewport()->rect().contains(above->geometry()));
  EXPECT_FALSE(above->isMaximized());

  editor->close();
  // Closing and deleting run over several rounds of events: first the close, then the deferred
  // deletion, then whatever the work space does once the frame is gone. The state below is checked
  // after all of them.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();

  ASSERT_TRUE(below);
  EXPECT_TRUE(below->isMaximized());
  EXPECT_EQ(window->WorkSpace()->activeSubWindow(), below.data());
}

}  // namespace
