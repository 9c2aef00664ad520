// The session manager ends the session while another program holds the activation: the
// desktop's log-out dialog does. What the user was typing into the program's topmost window is
// in the recovery copy before the close asks anything, since nobody may be there to answer.
#include "EventSteps.h"
#include "WindowCommandsFixture.h"

#include "program/mainwindow/window/TerminationRequest.h"
#include "appraisal/identification/forms/FLVVlastnik.h"
#include "appraisal/review/model/Posudek.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <string>

namespace {

using mainwindowtest::Settle;

class SessionEndInTheBackgroundTest : public WindowCommandsFixture {
 protected:
  void SetUp() override {
    WindowCommandsFixture::SetUp();
    ShowAtWorkingSize();
    CloseShutsDown();
    OptionGroup(ogProgram)->SetBool("Check close program", false);
    Settle();
  }

  std::string RecoveryCopy(const std::string& name) const {
    return ReadFileBytes(std::string(Status().GetRecoveryDir().c_str()) + name);
  }
};

// The owner dialog of a title deed edits the owner inside the appraisal. Today the entry being
// typed stayed out of the copy: only the dialog's own question, asked of nobody, would have kept it.
TEST_F(SessionEndInTheBackgroundTest, AnOwnersDialogsEntryInProgressIsInTheRecoveryCopy) {
  window->Documents().New();
  auto* appraisal = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  ASSERT_NE(appraisal, nullptr);
  TKXDataObject& identification = *appraisal->GetRootData().GetDataObject("Listy vlastnictvi");
  TKXDataObject& owner = NewRecordIn(NewRecordIn(identification, "Listy vlastnictvi"), "Vlastnici");
  owner.SetDword("TypVlastnictviCodeEx", 0);
  owner.SetBool("IsManual", true);
  chosenPaths = {dir.File("odhady/vlastnik.pos")};
  window->Documents().SaveAs();
  Settle();
  ASSERT_TRUE(appraisal->IsWritten());
  const TerminationRequest termination(window.get());
  // Nobody answers the dialog's question about the change: it stays, and so does the program.
  messages.Answer(IDCANCEL);

  std::string copyAtTheQuestion;
  bool asked = false;
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<TFLVVlastnik*>(modal);
    if (!dialog) return;
    mainwindowtest::FocusInItsWindow(dialog->KXStringEdit6);
    QTest::keyClicks(dialog->KXStringEdit6, "Novakova");
    // The desktop's log-out dialog takes the activation; the session manager sends SIGTERM.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    std::raise(SIGTERM);
    QElapsedTimer waited;
    waited.start();
    auto* poll = new QTimer(dialog);
    QObject::connect(poll, &QTimer::timeout, dialog, [&, dialog, poll, waited] {
      if (messages.Shown().empty() && waited.elapsed() < 10000) return;
      poll->stop();
      asked = !messages.Shown().empty();
      copyAtTheQuestion = RecoveryCopy("vlastnik.pos");
      dialog->CancelButton->Click();
    });
    poll->start(10);
  });
  ShowOwnerDialog(DocumentBar(), owner, nullptr);

  ASSERT_TRUE(asked) << "the close ended the dialog, which asked about its change";
  EXPECT_EQ(messages.Shown()[0].text.rfind("Program Taxaro se ukončuje."_cp, 0), 0u) << messages.Shown()[0].text;
  EXPECT_NE(copyAtTheQuestion.find("Novakova"), std::string::npos)
      << "the entry in progress is in the copy before the question";
}

}  // namespace
