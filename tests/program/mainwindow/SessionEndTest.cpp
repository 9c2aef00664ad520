// The session manager ends the program with SIGTERM at logout and kills it when it has not
// ended in time. Whatever was typed must be on the disk before the first question of the close,
// which nobody may be there to answer.
#include "EventSteps.h"
#include "WarningLog.h"
#include "WindowCommandsFixture.h"

#include "program/mainwindow/autosave/RecoveryFiles.h"
#include "program/mainwindow/window/TerminationRequest.h"
#include "appraisal/methods/land/forms/LandFormFrames.h"
#include "appraisal/review/valuation/ValuationFrames.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXMainEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/sheet/KXSheet.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QAction>
#include <QEventLoop>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using mainwindowtest::Settle;

class SessionEndTest : public WindowCommandsFixture {
 protected:
  void SetUp() override {
    WindowCommandsFixture::SetUp();
    ShowAtWorkingSize();
    // The program's window stays for the test whatever its close does.
    window->OnClose = [](TKXForm*, TCloseAction& action) { action = caHide; };
    Settle();
  }

  // A new appraisal saved under the name, its window the active one.
  TFPosudekBar* NewSavedAppraisal(const std::string& name) {
    window->Documents().New();
    Settle();
    chosenPaths = {dir.File("odhady/" + name)};
    window->Documents().SaveAs();
    Settle();
    return DocumentBar();
  }

  // The text boxes of the title page that the user types into, the page shown.
  std::vector<TKXStringEdit*> TitlePageBoxes(TFPosudekBar* bar) {
    bar->dxSideBar1ItemClick(bar->SideBar(), bar->SideBar()->item(0));
    Settle();
    std::vector<TKXStringEdit*> boxes;
    for (auto* box : bar->findChildren<TKXStringEdit*>())
      if (box->ControlFunction == cfNormal && !box->Reference.empty() && box->isVisible() && box->isEnabled() &&
          !box->objectName().contains(QStringLiteral("Dat")))
        boxes.push_back(box);
    return boxes;
  }

  // The first number box of the appraisal's pages (not a sheet's cell), its page shown.
  QWidget* FirstNumberBox(TFPosudekBar* bar) {
    for (int page = 0; page < bar->SideBar()->count(); ++page) {
      bar->dxSideBar1ItemClick(bar->SideBar(), bar->SideBar()->item(page));
      Settle();
      QWidget* shown = CurrentPage();
      if (!shown) continue;
      for (auto* box : shown->findChildren<TKXWinControl*>())
        if ((dynamic_cast<TKXIntEdit*>(box) || dynamic_cast<TKXDoubleEdit*>(box)) &&
            box->ControlFunction == cfNormal && !box->Reference.empty() && !box->ReadOnly && box->isVisible() &&
            box->isEnabled() && !InsideSheet(box, shown))
          return box;
    }
    return nullptr;
  }

  static bool InsideSheet(QWidget* control, QWidget* page) {
    for (QWidget* parent = control->parentWidget(); parent && parent != page; parent = parent->parentWidget())
      if (dynamic_cast<TKXSheet*>(parent)) return true;
    return false;
  }

  // Types into the box; the entry stays in it.
  static void TypeInto(QWidget* box, const char* typed) {
    mainwindowtest::FocusInItsWindow(box, Qt::MouseFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), typed);
    Settle();
  }

  // Whether the library control of the widget is in the midst of an entry.
  static bool BeingEdited(QWidget* widget) {
    for (QWidget* current = widget; current; current = current->parentWidget())
      if (auto* control = dynamic_cast<TKXWinControl*>(current)) return control->GetMStatus() == stEdited;
    return false;
  }

  // The page of the side bar with the caption, shown.
  static void ShowPage(TFPosudekBar& bar, const char* caption) {
    QListWidget& side = *bar.SideBar();
    const QList<QListWidgetItem*> found = side.findItems(AnsiToQString(caption), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << caption;
    bar.dxSideBar1ItemClick(&side, found.front());
    Settle();
  }

  // On the land page of the appraisal, saved, a new structure of the other structures' sheet,
  // its name being typed in its cell.
  void TypeStructureName(TFPosudekBar& bar, const char* name) {
    TKXDocument* typing = Status().GetActiveDocument();
    ShowPage(bar, "Pozemky");
    auto* sheet = bar.findChild<TKXSheet*>("KXSheet2");
    ASSERT_TRUE(sheet && sheet->isVisible()) << "the land page shows the other structures' sheet";
    // A click on the sheet's empty line adds a structure, a click into its name opens the cell.
    mainwindowtest::FocusInItsWindow(sheet);
    const TGridLine* extra = sheet->GetLine(sheet->GetLineCnt() - 1);
    QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(30, extra->GetTop() + extra->GetHeight() / 2));
    Settle();
    QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->CellRect(0, 0).center());
    Settle();
    const QPointer<QWidget> cell = QApplication::focusWidget();
    ASSERT_TRUE(cell && sheet->isAncestorOf(cell)) << "the name's cell takes what is typed";
    window->Documents().Save();
    Settle();
    mainwindowtest::FocusInItsWindow(cell);
    QTest::keyClicks(cell, name);
    Settle();
    ASSERT_TRUE(BeingEdited(QApplication::focusWidget())) << "the name is being typed in its cell";
    ASSERT_TRUE(typing->IsWritten()) << "the entry is still in its cell";
  }

  std::string RecoveryCopy(const std::string& name) const {
    return ReadFileBytes(std::string(Status().GetRecoveryDir().c_str()) + name);
  }

  // What a box shows, with what stood around it as it opened.
  struct SeenBox {
    AnsiString text;
    TKXDocument* front;
    bool cellInItsCopy;
  };

  // Records each box as it opens, then lets the fixture's sink answer it.
  class BoxWatch {
   public:
    explicit BoxWatch(std::function<SeenBox(const MessageBoxRequest&)> look) {
      answer_ = SetMessageBoxHandler([this, look = std::move(look)](const MessageBoxRequest& request) {
        seen.push_back(look(request));
        return answer_(request);
      });
    }
    ~BoxWatch() { SetMessageBoxHandler(std::move(answer_)); }
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;

    std::vector<SeenBox> seen;

   private:
    MessageBoxHandler answer_;
  };

  // A new appraisal saved under the name, letters typed into a number box of its pages; null
  // when that failed.
  TKXDocument* TypeLettersIntoANumberBox(const std::string& name) {
    TFPosudekBar* bar = NewSavedAppraisal(name);
    QWidget* box = bar ? FirstNumberBox(bar) : nullptr;
    EXPECT_NE(box, nullptr) << "a page of the appraisal shows a number box";
    if (!box) return nullptr;
    TypeInto(box, "dva");
    EXPECT_TRUE(BeingEdited(box)) << "the letters are still in their box";
    return Status().GetActiveDocument();
  }

  // What the program left as it ended: its exit code and what the test looks at then.
  struct Ended {
    int exitCode;
    std::string left;
  };

  // Watches for the program's end; a box waits in it as a real one does for a user who has gone.
  class EndWatch {
   public:
    explicit EndWatch(std::function<std::string()> look)
        : previous_(SetProcessEndAction([this, look = std::move(look)](int code) {
            if (!ended) ended = Ended{code, look()};
          })) {}
    ~EndWatch() { SetProcessEndAction(std::move(previous_)); }
    EndWatch(const EndWatch&) = delete;
    EndWatch& operator=(const EndWatch&) = delete;

    // Runs the events until the program ends, or for as long as the session manager waits.
    void WaitAsABox() const {
      if (ended) return;
      QEventLoop box;
      QTimer poll;
      QObject::connect(&poll, &QTimer::timeout, &box, [&] {
        if (ended) box.quit();
      });
      poll.start(20);
      QTimer::singleShot(kSessionManagersPatienceMs, &box, &QEventLoop::quit);
      box.exec();
    }

    std::optional<Ended> ended;

   private:
    static constexpr int kSessionManagersPatienceMs = 15000;
    ProcessEndAction previous_;
  };

  // The answer of a box that nobody answered, once the program went on: it keeps everything.
  static int NobodysAnswer(unsigned flags) {
    switch (flags & 0xF) {
      case MB_OK: return IDOK;
      case MB_YESNO: return IDNO;
      default: return IDCANCEL;
    }
  }

  // SIGTERM as the session manager sends it; its notice reaches the window through the queue.
  void Terminate() {
    const std::size_t shown = messages.Shown().size();
    std::raise(SIGTERM);
    for (int round = 0; round < 10 && messages.Shown().size() == shown; ++round) Settle();
  }
};

TEST_F(SessionEndTest, EveryChangedAppraisalIsCopiedWithTheEntryInProgressBeforeTheFirstQuestion) {
  ASSERT_NE(NewSavedAppraisal("beze-zmen.pos"), nullptr);
  TFPosudekBar* first = NewSavedAppraisal("prvni.pos");
  ASSERT_NE(first, nullptr);
  const std::vector<TKXStringEdit*> firstBoxes = TitlePageBoxes(first);
  ASSERT_GE(firstBoxes.size(), 2u);
  TypeInto(firstBoxes[0], "Sklep zatopen");
  // A click into the next box ends the entry: stored, not saved.
  mainwindowtest::FocusInItsWindow(firstBoxes[1], Qt::MouseFocusReason);
  ASSERT_FALSE(Status().GetActiveDocument()->IsWritten());
  TFPosudekBar* second = NewSavedAppraisal("druhy.pos");
  ASSERT_NE(second, nullptr);
  TKXDocument* typing = Status().GetActiveDocument();
  const std::vector<TKXStringEdit*> secondBoxes = TitlePageBoxes(second);
  ASSERT_FALSE(secondBoxes.empty());
  TypeInto(secondBoxes[0], "Prasklina ve zdivu");
  ASSERT_TRUE(typing->IsWritten()) << "the entry is still in its box";
  // Nobody answers: the close question stays up until the session manager kills the program.
  OptionGroup(ogProgram)->SetBool("Check close program", true);
  messages.Answer(IDNO);
  const TerminationRequest termination(window.get());

  Terminate();

  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Chcete zavřít program Taxaro?"_cp);
  EXPECT_NE(RecoveryCopy("prvni.pos").find("Sklep zatopen"), std::string::npos);
  EXPECT_NE(RecoveryCopy("druhy.pos").find("Prasklina ve zdivu"), std::string::npos)
      << "the entry in progress is stored first";
  EXPECT_FALSE(typing->IsWritten()) << "the stored entry still asks to be saved";
  EXPECT_FALSE(std::filesystem::exists(std::string(Status().GetRecoveryDir().c_str()) + "beze-zmen.pos"))
      << "an appraisal its file holds needs no copy";
  EXPECT_EQ(Status().DocumentCount(), 3) << "the refused close keeps every appraisal";
}

// A number box stores a command's entry without reporting a change: the appraisal still asks to
// be saved, and its copy is written.
TEST_F(SessionEndTest, ANumberBeingTypedLeavesItsAppraisalUnsavedAndCopied) {
  TFPosudekBar* bar = NewSavedAppraisal("cislo.pos");
  ASSERT_NE(bar, nullptr);
  TKXDocument* typing = Status().GetActiveDocument();
  QWidget* box = FirstNumberBox(bar);
  ASSERT_NE(box, nullptr) << "a page of the appraisal shows a number box";
  // Walking the pages may have computed what they show.
  window->Documents().Save();
  Settle();
  TypeInto(box, "47");
  ASSERT_TRUE(typing->IsWritten()) << "the number is still in its box";
  OptionGroup(ogProgram)->SetBool("Check close program", true);
  messages.Answer(IDNO);
  const TerminationRequest termination(window.get());

  Terminate();

  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_FALSE(typing->IsWritten());
  // The copy opened as the next start opens it shows the number in its box.
  ASSERT_TRUE(RecoverDocumentFile(Status().GetRecoveryDir() + "cislo.pos"));
  Settle();
  TFPosudekBar* restored = DocumentBar();
  ASSERT_NE(restored, nullptr);
  ASSERT_NE(restored, bar);
  auto* shown = dynamic_cast<TKXMainEdit*>(FirstNumberBox(restored));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetText(), "47");
}

// A cell of the other structures' sheet on the land page is being typed into when another
// appraisal comes to the front, a new one or one picked from the window menu: the entry in the
// window behind is in that appraisal's copy as well.
// The land page shows its frame, as the program's start installs it, for the length of a test.
struct LandFramesInstalled {
  LandFramesInstalled() { InstallLandFormFrames(); }
  ~LandFramesInstalled() { InstallValuationFrameMaker(ValuationFrameKind::LandComparison, nullptr); }
};

TEST_F(SessionEndTest, AnEntryInProgressInAWindowBehindIsInItsAppraisalsCopy) {
  const LandFramesInstalled frames;
  enum class Front { NewAppraisal, PickedFromWindowMenu };
  const struct {
    const char* name;
    Front front;
  } cases[] = {{"Soubor > Nový odhad", Front::NewAppraisal}, {"Okno > the other appraisal", Front::PickedFromWindowMenu}};
  int round = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = "pozemky" + std::to_string(++round) + ".pos";
    TFPosudekBar* other = c.front == Front::PickedFromWindowMenu ? NewSavedAppraisal("jiny" + name) : nullptr;
    TFPosudekBar* behind = NewSavedAppraisal(name);
    ASSERT_NE(behind, nullptr);
    TKXDocument* typing = Status().GetActiveDocument();
    TypeStructureName(*behind, "Kolna u plotu");
    if (HasFatalFailure()) return;

    if (c.front == Front::NewAppraisal) {
      window->Documents().New();
    } else {
      window->Okno1Click();
      QAction* item = nullptr;
      for (QAction* listed : window->Okno1->actions())
        if (listed->text() == other->windowTitle()) item = listed;
      ASSERT_NE(item, nullptr) << "the window menu lists the other appraisal";
      item->trigger();
    }
    Settle();
    ASSERT_NE(Status().GetActiveDocument(), typing) << "another appraisal is in front";
    OptionGroup(ogProgram)->SetBool("Check close program", true);
    messages.Answer(IDNO);
    const TerminationRequest termination(window.get());

    Terminate();

    EXPECT_NE(RecoveryCopy(name).find("Kolna u plotu"), std::string::npos)
        << "the entry in the window behind is in its appraisal's copy";
    EXPECT_FALSE(typing->IsWritten()) << "the stored entry still asks to be saved";
  }
}

// The options cannot be saved (a file lies in place of the data folder): a user at work is told,
// while at the session's end a box would hold the end until the session manager kills the
// program, so the failure goes to the log.
TEST_F(SessionEndTest, OptionsThatCannotBeSavedAtTheSessionsEndAreLoggedNotShown) {
  const std::string data = dir.File("data") + "/Taxaro";
  std::filesystem::remove_all(data);
  std::ofstream(data) << "soubor";
  SaveProgramOptions();
  ASSERT_EQ(messages.Shown().size(), 1u) << "the user at work is told";
  EXPECT_NE(std::string(messages.Shown()[0].text.c_str()).find("Options.dat"), std::string::npos);
  {
    const TerminationRequest termination(window.get());
    Terminate();
    const WarningLog log;
    SaveProgramOptions();
    EXPECT_EQ(messages.Shown().size(), 1u) << "no box at the session's end";
    ASSERT_EQ(log.Logged().size(), 1);
    EXPECT_TRUE(log.Logged()[0].contains(QStringLiteral("Options.dat"))) << log.Logged()[0].toStdString();
  }
  std::filesystem::remove(data);
  std::filesystem::create_directories(data);
}

// Letters typed into a number box of one appraisal, a structure's name into a cell of another's
// land page, the one or the other in front, when the session ends.
struct RefusedEntryCase {
  const char* name;
  bool refusedInFront;
};

class RefusedEntryAtSessionEndTest : public SessionEndTest, public testing::WithParamInterface<RefusedEntryCase> {};

// Nobody answers a box at the session's end: the refused number holds up neither the other
// appraisal's entry nor its copy, which are on the disk before any box opens. Before, the
// refusal waited in front of the cell's copy. A user still there is told of the refusal as the
// close reaches its window, in a box over that appraisal, not over the other one.
TEST_P(RefusedEntryAtSessionEndTest, NoBoxHoldsTheOtherWindowsEntryAndTheRefusalStandsOverItsAppraisal) {
  const LandFramesInstalled frames;
  TKXDocument* refused = nullptr;
  const auto typeCell = [&] {
    TFPosudekBar* bar = NewSavedAppraisal("pozemky.pos");
    ASSERT_NE(bar, nullptr);
    TypeStructureName(*bar, "Kolna u plotu");
  };
  // The appraisal made last is in front.
  if (GetParam().refusedInFront) {
    typeCell();
    ASSERT_FALSE(HasFatalFailure());
    refused = TypeLettersIntoANumberBox("cislo.pos");
  } else {
    refused = TypeLettersIntoANumberBox("cislo.pos");
    typeCell();
  }
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(refused, nullptr);
  ASSERT_TRUE(messages.Shown().empty()) << "nothing was refused yet";
  BoxWatch boxes([this](const MessageBoxRequest& request) {
    return SeenBox{request.text, Status().GetActiveDocument(),
                   RecoveryCopy("pozemky.pos").find("Kolna u plotu") != std::string::npos};
  });
  const std::vector<SeenBox>& seen = boxes.seen;
  OptionGroup(ogProgram)->SetBool("Check close program", true);
  messages.Answer(IDNO);
  {
    const TerminationRequest termination(window.get());
    Terminate();
  }

  ASSERT_FALSE(seen.empty()) << "the close asked";
  EXPECT_EQ(seen.front().text, "Chcete zavřít program Taxaro?"_cp) << "no box came before the close's question";
  EXPECT_TRUE(seen.front().cellInItsCopy) << "the cell's entry was on the disk before any box";
  // The user goes on to close the program.
  OptionGroup(ogProgram)->SetBool("Check close program", false);
  if (GetParam().refusedInFront) messages.Answer(IDNO);  // the land appraisal, closed first, is not kept
  window->close();
  Settle();

  bool refusalSeen = false;
  for (const SeenBox& box : seen)
    if (box.text.find("Zapsaný údaj není platné číslo"_cp) != std::string::npos) {
      refusalSeen = true;
      EXPECT_EQ(box.front, refused) << "the refusal stands over the appraisal it concerns";
    }
  EXPECT_TRUE(refusalSeen) << "the close of the refused number's window said why it stays";
  EXPECT_NE(RecoveryCopy("pozemky.pos").find("Kolna u plotu"), std::string::npos);
}

const RefusedEntryCase kRefusedEntryCases[] = {{"RefusedInFront", true}, {"RefusedBehind", false}};
INSTANTIATE_TEST_SUITE_P(Orders, RefusedEntryAtSessionEndTest, testing::ValuesIn(kRefusedEntryCases),
                         [](const testing::TestParamInfo<RefusedEntryCase>& info) { return info.param.name; });

// The program's close box with letters left in a number box of an appraisal behind another: the
// close reaches that window first, and its refusal stands over it. Before, it stood over the
// appraisal in front.
TEST_F(SessionEndTest, ARefusalAtTheCloseStandsOverTheAppraisalBehindThatItConcerns) {
  TKXDocument* refused = TypeLettersIntoANumberBox("cislo.pos");
  ASSERT_NE(refused, nullptr);
  ASSERT_NE(NewSavedAppraisal("vpredu.pos"), nullptr);
  ASSERT_NE(Status().GetActiveDocument(), refused) << "the other appraisal is in front";
  ASSERT_TRUE(messages.Shown().empty()) << "nothing was refused yet";
  BoxWatch boxes([this](const MessageBoxRequest& request) {
    return SeenBox{request.text, Status().GetActiveDocument(), false};
  });
  OptionGroup(ogProgram)->SetBool("Check close program", false);

  window->close();
  Settle();

  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_NE(boxes.seen[0].text.find("Zapsaný údaj není platné číslo"_cp), std::string::npos);
  EXPECT_EQ(boxes.seen[0].front, refused) << "the refusal stands over the appraisal it concerns";
  EXPECT_EQ(Status().DocumentCount(), 2) << "the refused entry keeps its appraisal and the program open";
}

// The session ends while a box of "Konec" waits for a user who has gone: the question whether
// to end the program, or the report that the options cannot be saved (a file lies in place of
// the data folder). The program ends within its time all the same, the entry being typed on the
// disk; the report names the folder and says what to do. Before, the program waited for the
// answer until the session manager killed it.
TEST_F(SessionEndTest, ABoxOfTheCloseEndsWithTheSessionAndWhatWasTypedIsKept) {
  enum class Box { CloseQuestion, OptionsNotSaved };
  const struct {
    const char* name;
    Box box;
  } cases[] = {{"Chcete zavřít program Taxaro?", Box::CloseQuestion}, {"Options.dat", Box::OptionsNotSaved}};
  int round = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = "konec" + std::to_string(++round) + ".pos";
    TFPosudekBar* bar = NewSavedAppraisal(name);
    ASSERT_NE(bar, nullptr);
    const std::vector<TKXStringEdit*> boxes = TitlePageBoxes(bar);
    ASSERT_FALSE(boxes.empty());
    TypeInto(boxes[0], "Vlhke zdivo");
    ASSERT_TRUE(Status().GetActiveDocument()->IsWritten()) << "the entry is still in its box";
    const std::string data = dir.File("data") + "/Taxaro";
    if (c.box == Box::OptionsNotSaved) {
      std::filesystem::remove_all(data);
      std::ofstream(data) << "soubor";
    }
    OptionGroup(ogProgram)->SetBool("Check close program", c.box == Box::CloseQuestion);
    const TerminationRequest termination(window.get());
    EndWatch end([&] { return RecoveryCopy(name); });
    std::vector<AnsiString> shown;
    const MessageBoxHandler answer = SetMessageBoxHandler([&](const MessageBoxRequest& request) {
      shown.push_back(request.text);
      // The user went away from the first box; the session manager ends the session.
      if (shown.size() == 1) std::raise(SIGTERM);
      end.WaitAsABox();
      return NobodysAnswer(request.flags);
    });

    if (c.box == Box::CloseQuestion)
      window->close();
    else
      SaveProgramOptions();
    SetMessageBoxHandler(answer);

    ASSERT_FALSE(shown.empty());
    ASSERT_TRUE(end.ended.has_value()) << "the program did not end while the box waited";
    EXPECT_EQ(end.ended->exitCode, 128 + SIGTERM);
    EXPECT_NE(end.ended->left.find("Vlhke zdivo"), std::string::npos) << "the entry being typed is kept";
    if (c.box == Box::OptionsNotSaved) {
      const std::string& text = shown[0];
      EXPECT_NE(text.find("Options.dat"), std::string::npos) << text;
      EXPECT_NE(text.find("Na místě složky "_cp + data + " je soubor. Přesuňte jej jinam nebo jej odstraňte"_cp),
                std::string::npos)
          << text;
      std::filesystem::remove(data);
      std::filesystem::create_directories(data);
    }
    window->show();
  }
}

}  // namespace
