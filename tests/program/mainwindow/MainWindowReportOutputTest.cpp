/*
 * Drives a real main window through its PDF, RTF, Word and print commands and checks the files,
 * messages and dialogs that come out. The fixture moves the program's folders into a temporary
 * directory, replaces the file dialog with a queue of scripted answers and collects the message
 * boxes, so no person has to respond. Triggering a command runs it to its end, dialogs included,
 * so a test queues its answer or arms its timer before the trigger and checks the results after
 * it.
 */
#include "program/mainwindow/window/FileDialogs.h"
#include "program/mainwindow/window/MMainWindow.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "program/mainwindow/window/ProgramInitialisation.h"
#include "program/reportoutput/PrintTexts.h"
#include "program/reportoutput/forms/PrintDialog.h"
#include "framework/controls/MessageWindow.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/documents/KXTextDocument.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/print/WPFieldText.h"
#include "report/engine/reporter/KXReporter.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "Shots.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class MainWindowReportOutputTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.File("tmp"));
    std::filesystem::create_directories(dir.File("odhady"));
    // The options are set before the window exists, so the window and InitializeProgram already
    // start with the test's folder and without auto save.
    OptionGroup(ogProgram)->SetBool("Auto save", false);
    OptionGroup(ogAdresar)->SetString("Adresar", dir.File("odhady").c_str());
    // The request is copied before Chosen is filled in, so requests holds what the program asked
    // for and not the answer. Each dialog uses up one answer from the front of the queue; with
    // none left the runner returns false and no file is chosen.
    previousRunner = SetFileDialogRunner([this](FileDialogRequest& request) {
      requests.push_back(request);
      if (answers.empty()) return false;
      request.Chosen = QString::fromStdString(answers.front());
      answers.erase(answers.begin());
      return true;
    });
    InitGlobalStyles();
    window = std::make_unique<TFMainWindow>();
    InitializeProgram("");
    window->show();
  }

  void TearDown() override {
    // The window goes first, while the options and the scripted runner are still in place. The
    // runner captures this fixture, so the previous one has to be back before the fixture is
    // destroyed.
    window.reset();
    SetFileDialogRunner(previousRunner);
    FreeOptions();
  }

  TMainWindowAppStatus& Status() const { return *window->TxrApplication(); }

  // A text document with a line of text in a window of the work space, the active document.
  TKXTextDocument* AddTextDocument() {
    auto* document = new TKXTextDocument;
    document->RichText()->SetRtfText("{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}\\f0 Posudek o ceně\\par}");
    auto* documentWindow = new TKXForm();
    // The document and its window are handed to the program's status object; the fixture keeps no
    // owning pointer, and the returned one is just for looking at the document.
    Status().InsertDocWnd(documentWindow, document);
    Status().ShowWindow(documentWindow);
    return document;
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& shown : messages.Shown()) texts.push_back(shown.text);
    return texts;
  }

  // Declared ahead of the variables below because their initialisers call dir.File. Members are
  // destroyed in reverse order, so the environment is restored before the directory goes.
  TempDir dir;
  ScopedEnv tmp{"TMPDIR", dir.File("tmp")};
  ScopedEnv state{"XDG_STATE_HOME", dir.File("state")};
  ScopedEnv data{"XDG_DATA_HOME", dir.File("data")};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.File("config")};
  MessageSink messages;
  std::vector<FileDialogRequest> requests;
  std::vector<std::string> answers;
  FileDialogRunner previousRunner;
  std::unique_ptr<TFMainWindow> window;
};

TEST_F(MainWindowReportOutputTest, TheActiveTextDocumentGoesToThePdfTheUserNames) {
  AddTextDocument();
  ASSERT_TRUE(window->MPDF->isEnabled());
  const std::string target = dir.File("odhady/zprava.pdf");
  answers.push_back(target);
  window->MPDF->trigger();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].Save);
  EXPECT_EQ(requests[0].Title.toStdString(), "Uložit dokument ve formátu PDF");
  ASSERT_TRUE(std::filesystem::exists(target));
  std::ifstream written(target, std::ios::binary);
  // The buffer starts as five zero bytes, so an empty or shorter file fails the comparison with
  // the PDF signature.
  std::string head(5, '\0');
  written.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
  // The file dialog is gone by then: the message names the file written.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{std::string("Výstup souboru do formátu PDF byl úspěšně dokončen"_cp) +
                                                     "\r\n\r\nSoubor: " + target});
}

TEST_F(MainWindowReportOutputTest, AppraisalOutputsTakeTheNumberSymbolsOfThePrintOptions) {
  window->Documents().New();
  // Makes sure the commands below act on an appraisal and not on a plain text document, which
  // takes another route to its output.
  ASSERT_NE(dynamic_cast<TKXReview*>(Status().GetActiveDocument()), nullptr);
  OptionGroup(ogPrint)->SetByte("Symbol dec", 1);
  OptionGroup(ogPrint)->SetByte("Symbol mul", 2);
  struct OutputCase {
    QAction* command;
    const char* failure;
  };
  // The Word command is expected to fail with the RTF text, the same as MRTF.
  const OutputCase cases[] = {{window->MRTF, "Nelze vytvořit výstup odhadu do formátu RTF. "_cp},
                              {window->MWord, "Nelze vytvořit výstup odhadu do formátu RTF. "_cp},
                              {window->MPDF, "Nelze vytvořit výstup odhadu ve formátu PDF. "_cp}};
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(c.command->text().toStdString());
    ASSERT_TRUE(c.command->isEnabled());
    // This is a reference to the reporter's own symbols, so the checks after the trigger see what
    // the command wrote. Resetting them to ',' and '*' on each pass keeps a later command from
    // passing on values left by an earlier one: option bytes 1 and 2 must again turn into '.' and
    // '×'.
    TReportSymbols& symbols = window->KXReporter1().GetSymbols();
    symbols.decimalSeparator = ',';
    symbols.multiplySign = '*';
    const std::size_t before = messages.Shown().size();
    c.command->trigger();
    EXPECT_EQ(symbols.decimalSeparator, '.');
    // In code page 1250 the sign is a single byte, so index 0 is the whole character.
    EXPECT_EQ(symbols.multiplySign, "×"_cp[0]);
    // No templates lie beside the test program: the output ends saying it has no report.
    ASSERT_GT(messages.Shown().size(), before);
    EXPECT_EQ(messages.Shown().back().text, c.failure);
  }
  // The output fails before a file name is asked for, so the runner was not called.
  EXPECT_TRUE(requests.empty());
}

TEST_F(MainWindowReportOutputTest, PageFieldsShowTheProgramsTextsAfterTheInitialisation) {
  PrintReviewNumberText = "123/2026";
  PrintCopyText = "2";
  struct FieldCase {
    const char* name;
    const char* text;
  };
  const FieldCase cases[] = {{"POSUDEK", "123/2026"}, {"VYHOTOVENI", "2"}, {"PAGE", "3"}};
  for (const FieldCase& c : cases) {
    // PAGE must give "3", the first number passed here, while the other two names take their text
    // from the globals set above; the field's own "x" is expected in none of them.
    TWPTextFieldObject field{c.name, "x", 3, 5};
    EXPECT_EQ(WPFieldGetText()(field), c.text) << c.name;
  }
  // These are globals that outlive the fixture, so they are emptied for the tests that follow.
  PrintReviewNumberText.clear();
  PrintCopyText.clear();
}

// Answers the print dialog once it shows, whatever runs before it: a waiting window pumps the
// events too, so one early look could miss the dialog.
void AnswerPrintDialog(QObject* owner, std::function<void(TFTisk&)> answer) {
  // Owned by the given object, so a timer that never finds the dialog goes away with its owner.
  auto* poll = new QTimer(owner);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<TFTisk*>(top);
      if (!dialog || !dialog->isVisible()) continue;
      // Stopped before the answer runs, since an answer that pumps events could otherwise be
      // entered a second time. Deletion is deferred because the timer's own signal is still being
      // handled.
      poll->stop();
      poll->deleteLater();
      answer(*dialog);
      return;
    }
  });
  poll->start(5);
}

TEST_F(MainWindowReportOutputTest, EveryPrintCommandOpensThePrintDialogOverTheActiveText) {
  AddTextDocument();
  std::vector<QAction*> commands{window->BPrint};
  for (QAction* item : window->findChildren<QAction*>())
    if (item->text() == AnsiToQString("&Tisk ..."_cp)) commands.push_back(item);
  ASSERT_EQ(commands.size(), 2u) << "the tool bar's button and the one item that \"&Soubor\" and \"&Výstup\" share";
  for (QAction* command : commands) {
    SCOPED_TRACE(command->text().toStdString());
    bool shown = false;
    // Armed before the trigger, which does not return until the dialog is closed. The click on
    // KXButton2 ends the dialog, so the picture has to be taken first.
    AnswerPrintDialog(window.get(), [&shown](TFTisk& dialog) {
      shown = true;
      EXPECT_EQ(dialog.windowTitle(), "Tisk");
      EXPECT_TRUE(SaveShot(dialog.grab(), "taxaro_mainwindow_print.png"));
      dialog.KXButton2->click();
    });
    command->trigger();
    EXPECT_TRUE(shown);
  }
}

// The texts of the waiting windows that show while it runs.
class MessageWindowWatch : public QObject {
 public:
  // A filter on the application object sees events before their receivers do, so windows created
  // later are caught without knowing them in advance.
  MessageWindowWatch() { qApp->installEventFilter(this); }
  ~MessageWindowWatch() override { qApp->removeEventFilter(this); }
  std::vector<std::string> shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The label is read at the moment of showing, so a text set afterwards would not be recorded.
    if (event->type() == QEvent::Show)
      if (auto* message = qobject_cast<TFMessage*>(watched)) shown.push_back(message->Zprava1->text().toStdString());
    // Returning false lets the event go on to its receiver.
    return false;
  }
};

TEST_F(MainWindowReportOutputTest, PrintingATextDocumentShowsItsWaitingWindowBeforeTheDialog) {
  AddTextDocument();
  MessageWindowWatch watch;
  std::vector<std::string> shownBeforeDialog;
  AnswerPrintDialog(window.get(), [&](TFTisk& dialog) {
    // Copied when the dialog appears, so a waiting window shown later cannot satisfy the check at
    // the end.
    shownBeforeDialog = watch.shown;
    for (QWidget* other : QApplication::topLevelWidgets())
      EXPECT_FALSE(qobject_cast<TFMessage*>(other) && other->isVisible()) << "the waiting window is gone";
    dialog.KXButton2->click();
  });
  window->BPrint->trigger();
  // The whole list is compared: one waiting window with this text, shown once.
  EXPECT_EQ(shownBeforeDialog, std::vector<std::string>{"Probíhá tisk dokumentu ..."});
}

}  // namespace
