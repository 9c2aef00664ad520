// A close of the program that arrives while a modal window opened from an appraisal is up (the
// session ends: SIGTERM closes the main window) waits until that window has returned into the
// appraisal's window, and then closes as the user's own close does.
#include "EventSteps.h"
#include "WindowCommandsFixture.h"

#include "appraisal/identification/forms/FFCIdentifikaceFrame.h"
#include "appraisal/identification/forms/FLVVlastnik.h"
#include "appraisal/identification/forms/IdentifikaceFrame.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/SectionSideBar.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"

#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

using mainwindowtest::Settle;

const char* const kNoProperty = "Definice funkčního celku neobsahuje žádnou nemovitost.";

class ModalWindowsAtCloseTest : public WindowCommandsFixture {
 protected:
  void SetUp() override {
    WindowCommandsFixture::SetUp();
    CloseShutsDown();
    OptionGroup(ogProgram)->SetBool("Check close program", false);
    // The page of a functional unit's title deeds, as the program's start installs it.
    InstallFcIdentificationFrame();
  }

  void TearDown() override {
    InstallFcIdentificationMaker({});
    WindowCommandsFixture::TearDown();
  }

  TKXReview* NewAppraisal() {
    window->Documents().New();
    return dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  }

  // The page of the appraisal's window, as its side-bar entry opens it.
  void OpenPage(const char* caption) {
    TFPosudekBar* bar = DocumentBar();
    ASSERT_NE(bar, nullptr);
    TKXSectionSideBar* side = bar->SideBar();
    for (int i = 0; i < side->count(); ++i)
      if (TKXSectionSideBar::CaptionOf(side->item(i)) == QString::fromUtf8(caption)) {
        bar->dxSideBar1ItemClick(side, side->item(i));
        Settle();
        return;
      }
    FAIL() << "no page " << caption;
  }

  // The session's end, as the program's SIGTERM handler makes it.
  void Terminate() { window->close(); }

  bool ProgramClosed() {
    return QTest::qWaitFor([this] { return !window->isVisible() && Status().DocWindowCount() == 0; });
  }

  std::vector<std::string> AskedTexts(std::size_t from = 0) const {
    std::vector<std::string> texts;
    for (std::size_t i = from; i < messages.Shown().size(); ++i) texts.push_back(messages.Shown()[i].text);
    return texts;
  }
};

// The message of the functional unit's overview is a real modal box, with a loop of its own.
// The session ends under it; today the appraisal's window went while the box was up, and the
// box's OK returned into the button that had been deleted with it.
TEST_F(ModalWindowsAtCloseTest, ATerminationUnderAnAppraisalsMessageEndsTheMessageBeforeTheAppraisalCloses) {
  TKXReview* appraisal = NewAppraisal();
  ASSERT_NE(appraisal, nullptr);
  // A methodology of the savings bank's group, identified by the title-deed lists of its
  // functional unit, as the program's new appraisal is.
  appraisal->GetRootData().SetDword("Titulni strana.Metodika", 11);
  appraisal->GetRootData().SetByte("Listy vlastnictvi.Identifikace mode", 2);
  OpenPage("Identifikace nemovité věci");
  auto* overview = DocumentBar()->findChild<TKXButton*>("ShowFCButton");
  ASSERT_NE(overview, nullptr);
  messages.Answer(IDNO);  // the new appraisal is not kept
  QPointer<QMessageBox> box;
  bool boxUpAtTheQuestion = false;
  bool userAnswered = false;
  const MessageBoxHandler sink = SetMessageBoxHandler({});
  SetMessageBoxHandler([&](const MessageBoxRequest& request) {
    if (request.text != "Definice funkčního celku neobsahuje žádnou nemovitost."_cp) {
      boxUpAtTheQuestion = box && box->isVisible();
      return sink(request);
    }
    QMessageBox shown(QMessageBox::Information, "Zpráva programu Taxaro", QString::fromUtf8(kNoProperty),
                      QMessageBox::Ok);
    box = &shown;
    QTimer::singleShot(0, window.get(), [&] {
      Terminate();
      // The user answers the box only when the close has left it up.
      QTimer::singleShot(0, [&] {
        if (box && box->isVisible() && !window->isVisible()) {
          userAnswered = true;
          box->accept();
        }
      });
    });
    // Nothing of the test waits for ever.
    QTimer::singleShot(10000, &shown, [&] {
      userAnswered = true;
      shown.accept();
    });
    shown.exec();
    return int(IDOK);
  });

  overview->Click();
  SetMessageBoxHandler(sink);

  EXPECT_FALSE(userAnswered) << "the close ended the box itself";
  ASSERT_TRUE(ProgramClosed()) << "the close came back once the box had returned";
  EXPECT_EQ(Status().DocumentCount(), 0);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_NE(messages.Shown()[0].text.find("není uložen, chcete jej uložit."_cp), std::string::npos);
  EXPECT_FALSE(boxUpAtTheQuestion) << "the appraisal is asked about once the box is gone";
}

// The owner dialog of a deed's owner edits the owner in the appraisal. The session ends while a
// change is typed into it: the dialog asks whether to keep the change before the appraisal is
// asked about, and the appraisal is saved with it.
TEST_F(ModalWindowsAtCloseTest, ATerminationUnderAnOwnersDialogAsksAboutTheTypedChangeFirst) {
  TKXReview* appraisal = NewAppraisal();
  ASSERT_NE(appraisal, nullptr);
  TKXDataObject& identification = *appraisal->GetRootData().GetDataObject("Listy vlastnictvi");
  TKXDataObject& deed = NewRecordIn(identification, "Listy vlastnictvi");
  TKXDataObject& owner = NewRecordIn(deed, "Vlastnici");
  owner.SetDword("TypVlastnictviCodeEx", 0);
  owner.SetBool("IsManual", true);
  appraisal->SetWritten(true);
  const std::string path = dir.File("odhady/vlastnik.pos");
  chosenPaths.push_back(path);
  messages.Answer(IDYES);  // keep the owner's change
  messages.Answer(IDYES);  // save the appraisal

  std::string typedInto;
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<TFLVVlastnik*>(modal);
    if (!dialog) return;
    dialog->KXStringEdit6->setFocus();
    QTest::keyClicks(dialog->KXStringEdit6, "Novakova");
    typedInto = owner.GetString("Nazev").c_str();
    Terminate();
  });
  // A dialog gone without its close would leave its loop running for ever: the test ends it.
  QTimer::singleShot(10000, window.get(), [] { QCoreApplication::exit(); });
  ShowOwnerDialog(DocumentBar(), owner, nullptr);

  EXPECT_EQ(typedInto, "") << "the name was only typed, not yet stored";
  EXPECT_NE(std::string(owner.GetString("Nazev").c_str()).find("Novakova"), std::string::npos)
      << "Yes kept the change in the owner";
  EXPECT_TRUE(window->isVisible()) << "the appraisal is still open while the dialog returns";
  ASSERT_TRUE(ProgramClosed());
  const std::vector<std::string> asked = AskedTexts();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].rfind("Program Taxaro se ukončuje."_cp, 0), 0u) << asked[0];
  EXPECT_NE(asked[1].find("není uložen"_cp), std::string::npos);
  EXPECT_NE(ReadFileBytes(path).find("Novakova"), std::string::npos) << "the appraisal was saved with the owner's change";
}

}  // namespace
