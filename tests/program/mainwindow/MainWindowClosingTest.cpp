#include "WindowCommandsFixture.h"

#include "program/mainwindow/window/MainWindowEditor.h"
#include "program/mainwindow/window/ReviewWindowClosing.h"
#include "framework/controls/KXForm.h"
#include "core/system/KXPath.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/document/options/OptionGroups.h"
#include "program/startup/OpenRequest.h"
#include "tests/framework/document/DocumentTesting.h"
#include "tests/program/startup/WaitingStart.h"

#include <QAction>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace {

class MainWindowClosingTest : public WindowCommandsFixture {
 protected:
  void SetUp() override {
    WindowCommandsFixture::SetUp();
    TTestDocument::RegisterClass();
    CloseShutsDown();
  }

  // A saved document of the test class whose window records when it closes.
  TKXForm* AddSavedDocument(const std::string& name) {
    auto* document = new TTestDocument;
    document->SetFileName(dir.File(name).c_str());
    document->SetWritten(true);
    document->window = new TKXForm();
    document->window->setWindowTitle(QString::fromStdString(name));
    document->window->OnClose = [this, name](TKXForm*, TCloseAction&) { closed.push_back(name); };
    Status().InsertDocWnd(document->window, document);
    Status().ShowWindow(document->window);
    return document->window;
  }

  TKXReview* NewAppraisal() {
    window->Documents().New();
    return dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  }

  // The program's "&Konec".
  void Quit() {
    QAction* quit = nullptr;
    for (QAction* item : window->Documents().MSoubor->actions())
      if (item->text() == "&Konec") quit = item;
    ASSERT_NE(quit, nullptr);
    quit->trigger();
    QCoreApplication::processEvents();
  }

  // An appraisal saved in the folder and closed again, for a later start to hand over.
  std::string AppraisalFile(const std::string& name) {
    TKXReview* review = NewAppraisal();
    const std::string path = dir.File("odhady/" + name);
    if (!review) return {};
    review->WriteToFile(path.c_str());
    review->GetWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return path;
  }

  // The program's own loop runs for a moment, as after the close.
  static void RunOwnLoop() {
    QEventLoop own;
    QTimer::singleShot(300, &own, &QEventLoop::quit);
    own.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::multiset<std::string> OpenFiles() const {
    std::multiset<std::string> files;
    for (int i = 0; i < Status().DocumentCount(); ++i) files.insert(Status().GetDocument(i)->GetFileName().c_str());
    return files;
  }

  std::vector<std::string> closed;
};

// Answers each box, and runs what happens meanwhile when the first one opens.
class WhileTheFirstBoxWaits {
 public:
  WhileTheFirstBoxWaits(std::function<void()> meanwhile, int answer)
      : previous_(SetMessageBoxHandler([this, meanwhile = std::move(meanwhile), answer](const MessageBoxRequest& request) {
          shown.push_back(request.text);
          if (shown.size() == 1) meanwhile();
          return shown.size() == 1 ? answer : IDNO;
        })) {}
  ~WhileTheFirstBoxWaits() { SetMessageBoxHandler(std::move(previous_)); }
  WhileTheFirstBoxWaits(const WhileTheFirstBoxWaits&) = delete;
  WhileTheFirstBoxWaits& operator=(const WhileTheFirstBoxWaits&) = delete;

  std::vector<AnsiString> shown;

 private:
  MessageBoxHandler previous_;
};

TEST_F(MainWindowClosingTest, TheUserKeepingTheSecondOfThreeUnsavedAppraisalsKeepsTheProgramOpen) {
  for (int i = 0; i < 3; ++i) ASSERT_NE(NewAppraisal(), nullptr);
  // Unnamed appraisals are numbered through the whole run.
  std::vector<std::string> captions;
  for (int i = 0; i < 3; ++i) captions.push_back(QStringToAnsi(Status().GetDocWindow(i)->windowTitle()));
  const std::string firstPath = dir.File("odhady/prvni.pos");
  chosenPaths.push_back(firstPath);
  messages.Answer(IDYES);
  messages.Answer(IDCANCEL);

  Quit();

  EXPECT_TRUE(window->isVisible()) << "the close is refused";
  EXPECT_EQ(Status().DocumentCount(), 2) << "the first window closed, the second and third stay";
  EXPECT_TRUE(std::filesystem::exists(firstPath)) << "Yes saved the first under the name the user gave";
  ASSERT_EQ(messages.Shown().size(), 2u);
  for (const MessageBoxRequest& question : messages.Shown()) {
    EXPECT_EQ(question.caption, "Upozornění"_cp);
    EXPECT_EQ(question.flags, unsigned(MB_ICONQUESTION | MB_YESNOCANCEL));
  }
  EXPECT_EQ(captions[0].rfind("Posudek - Nepojmenovaný "_cp, 0), 0u);
  EXPECT_EQ(messages.Shown()[0].text, captions[0] + "\r\nnení uložen, chcete jej uložit.\r\n"_cp);
  EXPECT_EQ(messages.Shown()[1].text, captions[1] + "\r\nnení uložen, chcete jej uložit.\r\n"_cp);
  EXPECT_EQ(QStringToAnsi(Status().GetDocWindow(0)->windowTitle()), captions[1]);
}

TEST_F(MainWindowClosingTest, TheCloseQuestionDecidesWhetherTheDocumentsCloseInListOrder) {
  struct Case {
    bool checkClose;
    std::optional<int> answer;
    bool closes;
  };
  for (const Case& c : {Case{true, IDNO, false}, Case{true, IDYES, true}, Case{false, std::nullopt, true}}) {
    SCOPED_TRACE(testing::Message() << "check " << c.checkClose << " closes " << c.closes);
    closed.clear();
    window->show();
    OptionGroup(ogProgram)->SetBool("Check close program", c.checkClose);
    for (const char* name : {"a.pos", "b.pos", "c.pos"}) AddSavedDocument(name);
    const std::size_t shownBefore = messages.Shown().size();
    if (c.answer) messages.Answer(*c.answer);

    Quit();

    const std::size_t asked = messages.Shown().size() - shownBefore;
    ASSERT_EQ(asked, c.checkClose ? 1u : 0u);
    if (asked) {
      EXPECT_EQ(messages.Shown().back().text, "Chcete zavřít program Taxaro?"_cp);
      EXPECT_EQ(messages.Shown().back().caption, "Upozornění"_cp);
      EXPECT_EQ(messages.Shown().back().flags, unsigned(MB_ICONQUESTION | MB_YESNO));
    }
    EXPECT_EQ(window->isVisible(), !c.closes);
    EXPECT_EQ(Status().DocumentCount(), c.closes ? 0 : 3);
    if (c.closes) EXPECT_EQ(closed, (std::vector<std::string>{"a.pos", "b.pos", "c.pos"}));
    while (Status().DocWindowCount() > 0) Status().DeleteDocWnd(Status().GetDocWindow(0));
  }
}

TEST_F(MainWindowClosingTest, AWindowStillListedAfterItClosedEndsTheClosingLoops) {
  TKXForm* sticky = AddSavedDocument("lepkavy.pos");
  // Its close is accepted, yet it stays registered.
  sticky->OnClose = [](TKXForm*, TCloseAction& action) { action = caHide; };
  AddSavedDocument("b.pos");
  AddSavedDocument("c.pos");

  window->FormClose();
  EXPECT_EQ(closed, (std::vector<std::string>{"c.pos", "b.pos"})) << "the close takes the last listed first";
  ASSERT_EQ(Status().DocWindowCount(), 1);
  EXPECT_EQ(Status().GetDocWindow(0), sticky);

  bool canClose = true;
  window->FormCloseQuery(canClose);
  EXPECT_FALSE(canClose) << "a window that stays counts as a document the user kept";
  Status().DeleteDocWnd(sticky);
}

TEST_F(MainWindowClosingTest, ClosingStoresThePlacementDetachesTheEditorAndClosesWhatIsLeft) {
  class Editor : public QWidget, public TMainWindowEditor {
   public:
    QWidget* EditorWidget() override { return this; }
    std::uint32_t GetContext() override { return 0; }
    AnsiString CurrentStyleName() override { return {}; }
    bool HasActiveParagraph() override { return false; }
    bool HasSelection() override { return false; }
    void ApplyStyleToCurPar(const AnsiString&) override {}
    void ApplyStyleAttrToCurSel(const AnsiString&) override {}
  } editor;
  window->EnableEditorCommands(&editor);
  AddSavedDocument("a.pos");
  AddSavedDocument("b.pos");
  window->setWindowState(Qt::WindowNoState);
  window->setGeometry(40, 50, 800, 600);

  window->FormClose();

  EXPECT_EQ(window->EditorRichText, nullptr);
  EXPECT_FALSE(window->ComboBox1->isEnabled());
  EXPECT_EQ(closed, (std::vector<std::string>{"b.pos", "a.pos"}));
  const TMemIniFile placement{AnsiString(DialogsIniPath())};
  EXPECT_EQ(placement.ReadInteger("MainForm", "Width", 0), 800);
  EXPECT_EQ(placement.ReadInteger("MainForm", "Height", 0), 600);
  EXPECT_FALSE(placement.ReadBool("MainForm", "Maximized", true));
}

// Quitting saves a named appraisal with "Auto save" on; No to adding it to the expert's journal
// lets the quit go on. The answer holds for the appraisal while it is open: its next save does
// not ask again.
TEST_F(MainWindowClosingTest, NoToTheJournalQuestionLetsTheQuitGoOnAndHoldsForTheAppraisal) {
  OptionGroup(ogProgram)->SetBool("Auto save", true);
  OptionGroup(ogProgram)->SetBool("Check close program", false);
  OptionGroup(ogZnaleckyDenik)->SetByte("Akce_novy_odhad", 1);
  TKXReview* review = NewAppraisal();
  ASSERT_NE(review, nullptr);
  review->GetRootData().SetString("Titulni strana.Cislo odhadu", "12/2026");
  const auto journalQuestions = [this] {
    std::size_t asked = 0;
    for (const MessageBoxRequest& shown : messages.Shown())
      asked += shown.text == "Přidat odhad do znaleckého deníku?"_cp;
    return asked;
  };
  chosenPaths.push_back(dir.File("odhady/denik.pos"));
  // No to whichever journal question comes.
  for (int i = 0; i < 3; ++i) messages.Answer(IDNO);
  window->Documents().Save();
  ASSERT_EQ(journalQuestions(), 1u);
  review->SetWritten(false);
  window->Documents().Save();
  EXPECT_EQ(journalQuestions(), 1u) << "No holds for the appraisal";
  review->SetWritten(false);

  Quit();

  EXPECT_FALSE(window->isVisible()) << "the program closed";
  EXPECT_EQ(Status().DocumentCount(), 0);
  EXPECT_EQ(journalQuestions(), 1u);
}

// The appraisal window's own question when it closes with work not yet saved.
TEST_F(MainWindowClosingTest, AnAppraisalWindowAsksAboutUnsavedWorkAndSavesOnYes) {
  struct Case {
    const char* name;
    bool autoSave = false;
    bool checkCloseOdhad = false;
    bool named = false;
    bool readOnly = false;
    bool written = false;
    bool restored = false;
    std::vector<int> answers;
    std::vector<std::string> captions;  // the questions asked, in order
    const char* firstText = nullptr;    // the first question's start
    bool saved = false;
    bool closes = true;
  };
  const Case cases[] = {
      {.name = "unchanged", .written = true},
      {.name = "read-only", .readOnly = true},
      {.name = "unnamed, No drops it", .answers = {IDNO}, .captions = {"Upozornění"_cp},
       .firstText = "Posudek - Nepojmenovaný"_cp},
      {.name = "named, Yes saves", .named = true, .answers = {IDYES}, .captions = {"Upozornění"_cp},
       .firstText = "Odhad dum.pos\r\nnení uložen, chcete jej uložit.\r\n"_cp, .saved = true},
      {.name = "named, Cancel keeps it", .named = true, .answers = {IDCANCEL}, .captions = {"Upozornění"_cp},
       .closes = false},
      {.name = "auto-save saves a named one unasked", .autoSave = true, .named = true, .saved = true},
      {.name = "closing it may still be refused", .autoSave = true, .checkCloseOdhad = true, .named = true,
       .answers = {IDNO}, .captions = {"Upozornění"_cp}, .firstText = "Chcete zavřít odhad - dum.pos?"_cp,
       .closes = false},
      {.name = "auto-save warns about an unnamed one", .autoSave = true, .answers = {IDCANCEL},
       .captions = {"Varování"_cp}, .firstText = "Posudek - Nepojmenovaný"_cp, .closes = false},
      {.name = "a restored one", .autoSave = true, .named = true, .restored = true, .answers = {IDYES},
       .captions = {"Varování"_cp}, .firstText = "Obnovený odhad dum.pos není zatím uložen do řádného souboru!"_cp,
       .saved = true},
      {.name = "a save that fails keeps it", .answers = {IDYES}, .captions = {"Upozornění"_cp}, .closes = false},
  };
  const std::string path = dir.File("odhady/dum.pos");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path);
    OptionGroup(ogProgram)->SetBool("Auto save", c.autoSave);
    OptionGroup(ogProgram)->SetBool("Check close odhad", c.checkCloseOdhad);
    TKXReview* review = NewAppraisal();
    ASSERT_NE(review, nullptr);
    if (c.named) review->SetFileName(path.c_str());
    review->SetReadOnly(c.readOnly);
    review->SetWritten(c.written);
    review->SetRestored(c.restored);
    const std::size_t before = messages.Shown().size();
    for (int answer : c.answers) messages.Answer(answer);

    TKXForm* reviewWindow = review->GetWindow();
    const bool closed = reviewWindow->close();

    std::vector<std::string> captions;
    for (std::size_t i = before; i < messages.Shown().size(); ++i) captions.push_back(messages.Shown()[i].caption);
    EXPECT_EQ(captions, c.captions);
    if (c.firstText) {
      EXPECT_EQ(messages.Shown()[before].text.rfind(c.firstText, 0), 0u) << messages.Shown()[before].text;
    }
    EXPECT_EQ(std::filesystem::exists(path), c.saved);
    EXPECT_EQ(closed, c.closes);
    // A window the user kept goes as the program lets windows go, taking its appraisal with
    // it; its appraisal never goes before it, which would leave the window's pending work on
    // a freed appraisal.
    if (!closed) {
      auto* frame = qobject_cast<QMdiSubWindow*>(reviewWindow->parentWidget());
      (frame ? static_cast<QWidget*>(frame) : reviewWindow)->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Status().DocumentCount(), 0);
  }
}

// Three files started while "Konec" asks about an unsaved appraisal: the answer decides what
// becomes of them, not the moment they arrive. "Ano" and "Ne" end the program, which refuses
// them, so that their starts open them in the program that follows; "Zrušit" keeps the program,
// which opens them once the close is over. Before, each was taken at once and opened inside the
// question's loop, where the close took their windows for a document the user kept and
// silently stayed open; or the program ended and named them as files it would not open.
TEST_F(MainWindowClosingTest, FilesStartedWhileKonecAsksFollowTheAnswer) {
  struct AnswerCase {
    const char* name;
    int answer;
    bool programEnds;
  };
  const AnswerCase cases[] = {{"Ano", IDYES, true}, {"Ne", IDNO, true}, {"Zrušit", IDCANCEL, false}};
  OptionGroup(ogProgram)->SetBool("Check close program", false);
  std::vector<std::string> files;
  for (const char* name : {"a.pos", "b.pos", "c.pos"}) files.push_back(AppraisalFile(name));
  ASSERT_EQ(Status().DocumentCount(), 0);
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    window->show();
    // The program serves the starts again, as a new run does.
    OpenRequests().BeginServing();
    ASSERT_NE(NewAppraisal(), nullptr);
    const std::string savedAs = dir.File(std::string("odhady/ulozeny-") + c.name + ".pos");
    if (c.answer == IDYES) chosenPaths.push_back(savedAs);
    std::vector<std::unique_ptr<WaitingStart>> starts;
    {
      const WhileTheFirstBoxWaits question(
          [&] {
            for (const std::string& file : files) {
              starts.push_back(std::make_unique<WaitingStart>("\"" + file + "\""));
              OpenRequests().Receive(starts.back()->Request());
            }
          },
          c.answer);
      Quit();
      RunOwnLoop();
      ASSERT_FALSE(question.shown.empty());
      EXPECT_NE(question.shown[0].find("není uložen, chcete jej uložit."_cp), std::string::npos);
    }

    EXPECT_EQ(window->isVisible(), !c.programEnds);
    ASSERT_EQ(starts.size(), files.size());
    for (const auto& start : starts) EXPECT_EQ(start->Heard(), c.programEnds ? "refused" : "taken");
    if (c.programEnds) {
      EXPECT_EQ(Status().DocumentCount(), 0);
      EXPECT_EQ(std::filesystem::exists(savedAs), c.answer == IDYES);
    } else {
      EXPECT_EQ(Status().DocumentCount(), 4) << "the kept appraisal and the three files";
      const std::multiset<std::string> open = OpenFiles();
      for (const std::string& file : files) EXPECT_EQ(open.count(file), 1u) << file;
      // The user goes on to end the program, dropping the unsaved appraisal.
      messages.Answer(IDNO);
      Quit();
      EXPECT_FALSE(window->isVisible());
    }
    for (const std::string& text : ShownTexts())
      EXPECT_EQ(text.find("již neotevře"_cp), std::string::npos) << "a file was named as lost";
  }
}

// A window that opens while the close's question waits (a file opened by any way) is no answer
// of the user's: the close goes on and asks about it in its turn. Before, the count of windows,
// which had not gone down, kept the program open.
TEST_F(MainWindowClosingTest, AWindowOpenedWhileKonecAsksIsNoDocumentTheUserKept) {
  OptionGroup(ogProgram)->SetBool("Check close program", false);
  const std::string file = AppraisalFile("jiny.pos");
  ASSERT_FALSE(file.empty());
  ASSERT_NE(NewAppraisal(), nullptr);
  const WhileTheFirstBoxWaits question([&] { ReadAppraisal(file.c_str()); }, IDNO);

  Quit();

  EXPECT_FALSE(window->isVisible()) << "the close went on";
  EXPECT_EQ(Status().DocumentCount(), 0);
  EXPECT_EQ(question.shown.size(), 1u) << "the unchanged appraisal closes unasked";
}

}  // namespace
