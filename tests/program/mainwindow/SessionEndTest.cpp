// The session manager ends the program with SIGTERM at logout and kills it when it has not
// ended in time. Whatever was typed must be on the disk before the first question of the close,
// which nobody may be there to answer.
#include "EventSteps.h"
#include "WindowCommandsFixture.h"

#include "program/mainwindow/autosave/RecoveryFiles.h"
#include "program/mainwindow/window/TerminationRequest.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXMainEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/sheet/KXSheet.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QTest>

#include <csignal>
#include <filesystem>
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

  std::string RecoveryCopy(const std::string& name) const {
    return ReadFileBytes(std::string(Status().GetRecoveryDir().c_str()) + name);
  }

  // SIGTERM as the session manager sends it; its notice reaches the window through the queue.
  void Terminate() {
    std::raise(SIGTERM);
    for (int round = 0; round < 10 && messages.Shown().empty(); ++round) Settle();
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

}  // namespace
