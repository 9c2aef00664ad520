// An appraisal opened and left untouched holds no unsaved work: closing it writes nothing, so
// its file and the backup of the version saved before stay byte for byte, and settings changed
// meanwhile in "Volby ▸ Nastavení" do not count as a change of it.
#include "EventSteps.h"
#include "WindowCommandsFixture.h"

#include "appraisal/review/model/Posudek.h"
#include "core/data/KXEmptyValues.h"
#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "program/options/OptionsForm.h"

#include <QMdiSubWindow>
#include <QPointer>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using mainwindowtest::Settle;

std::string Bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class UntouchedAppraisalTest : public WindowCommandsFixture {
 protected:
  // An appraisal saved twice under the path, the two versions different, and closed: the file
  // holds the second, its backup the first.
  void SaveTwoVersions() {
    window->Documents().New();
    Settle();
    chosenPaths = {path};
    window->Documents().SaveAs();
    Settle();
    Status().GetActiveDocument()->SetWritten(false);
    auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
    ASSERT_NE(review, nullptr);
    review->GetRootData().SetString("Titulni strana.Za pritomnosti", "Jan Novák"_cp);
    window->Documents().Save();
    CloseActiveWindow();
    ASSERT_FALSE(Bytes(backup).empty());
    ASSERT_TRUE(Bytes(backup) != Bytes(path));
  }

  TKXDocument* Open() {
    Status().OpenDocument(path.c_str(), kEmptyDword);
    Settle();
    return Status().GetActiveDocument();
  }

  void CloseActiveWindow() {
    TKXDocument* document = Status().GetActiveDocument();
    ASSERT_NE(document, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(document->GetWindow()->parentWidget());
    ASSERT_NE(frame, nullptr);
    frame->close();
    Settle();
  }

  const std::string path = dir.File("odhady/dum.pos");
  const std::string backup = dir.File("odhady/dum.bak");
};

TEST_F(UntouchedAppraisalTest, OpenedAndClosedUntouchedItLeavesItsFileAndBackupAsTheyWere) {
  SaveTwoVersions();
  for (const bool autoSave : {true, false}) {
    SCOPED_TRACE(autoSave ? "auto save" : "no auto save");
    OptionGroup(ogProgram)->SetBool("Auto save", autoSave);
    const std::string file = Bytes(path);
    const std::string before = Bytes(backup);
    TKXDocument* document = Open();
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->IsWritten()) << "opened, it holds no unsaved work";
    const std::size_t shown = messages.Shown().size();
    CloseActiveWindow();
    EXPECT_EQ(Status().DocumentCount(), 0);
    EXPECT_EQ(messages.Shown().size(), shown) << "nothing is asked";
    EXPECT_TRUE(Bytes(path) == file) << "the file is not written again";
    EXPECT_TRUE(Bytes(backup) == before) << "the backup keeps the version saved before";
  }
}

// A setting typed in the options dialog is no change of the open appraisal; a box of the
// appraisal's own window is.
TEST_F(UntouchedAppraisalTest, SettingsChangedInTheOptionsLeaveTheAppraisalSaved) {
  SaveTwoVersions();
  TKXDocument* document = Open();
  ASSERT_NE(document, nullptr);
  {
    TFOptions options;
    auto* surname = options.findChild<TKXStringEdit*>();
    for (TKXStringEdit* edit : options.findChildren<TKXStringEdit*>())
      if (edit->Reference == "Znalec.Prijmeni") surname = edit;
    ASSERT_NE(surname, nullptr);
    surname->SetText("Nováková"_cp);
    ASSERT_TRUE(surname->SetData(nullptr, setStore));
    ASSERT_STREQ(GetOwnerDataObject(surname)->GetString(surname->Reference.c_str()).c_str(), "Nováková"_cp);
  }
  EXPECT_TRUE(document->IsWritten()) << "the appraisal holds no unsaved work";
  auto* review = dynamic_cast<TKXReview*>(document);
  ASSERT_NE(review, nullptr);
  auto* box = review->GetWindow()->findChild<TKXStringEdit*>("KXStringEditZaPritomnosti");
  ASSERT_NE(box, nullptr);
  box->SetText("Jana Nováková"_cp);
  ASSERT_TRUE(box->SetData(nullptr, setStore));
  EXPECT_FALSE(document->IsWritten()) << "a change of the appraisal asks to be saved";
}

// A box stores into the appraisal of its own window also when another window is the current
// one (a window closed from the program's close stores its entry so): that appraisal, not the
// current one, asks to be saved.
TEST_F(UntouchedAppraisalTest, AChangeMarksTheAppraisalOfTheBoxsOwnWindow) {
  SaveTwoVersions();
  TKXDocument* own = Open();
  ASSERT_NE(own, nullptr);
  window->Documents().New();
  Settle();
  TKXDocument* current = Status().GetActiveDocument();
  ASSERT_NE(current, own);
  current->SetWritten(true);
  auto* box = own->GetWindow()->findChild<TKXStringEdit*>("KXStringEditZaPritomnosti");
  ASSERT_NE(box, nullptr);
  box->SetText("Jana Nováková"_cp);
  ASSERT_TRUE(box->SetData(nullptr, setStore));
  EXPECT_FALSE(own->IsWritten()) << "the box's own appraisal asks to be saved";
  EXPECT_TRUE(current->IsWritten()) << "the current one holds no change";
}

}  // namespace
