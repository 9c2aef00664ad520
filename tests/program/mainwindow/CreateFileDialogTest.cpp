/*
 * Drives the dialog that names a new appraisal file by filling in its fields and calling its OK
 * handler directly. The option group supplies the starting folder, the message sink gives the
 * user's answers and keeps the messages shown, and an accepted path lands in the string the dialog
 * points to. A modal result of 0 means the dialog stays open, 1 that the path was accepted.
 */
#include "program/mainwindow/dialogs/CreateFileDialog.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/KXAppStatus.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class CreateFileDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    OptionGroup(ogAdresar)->SetString("Adresar", dir.Path().c_str());
    // The option has to be set first: the dialog fills its path label from it while it is being
    // built.
    dialog = std::make_unique<TFCreateFileDialog>();
    dialog->ResultPath = &result;
  }
  void TearDown() override {
    dialog.reset();
    FreeOptions();
  }

  void Confirm(const char* name) {
    dialog->KXStringEdit2->setText(AnsiToQString(name));
    dialog->OKButtonClick();
  }

  TempDir dir;
  MessageSink messages;
  TKXString result;
  std::unique_ptr<TFCreateFileDialog> dialog;
};

TEST_F(CreateFileDialogTest, ANameWithForbiddenCharactersIsCorrectedOnRequest) {
  EXPECT_EQ(dialog->PathLabel->text().toStdString(), dir.Path());
  messages.Answer(IDYES);
  Confirm("dum:zahrada");
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
  // Yes only rewrites the field, here ':' to '-'. The path is accepted by the next OK, which also
  // adds .pos.
  EXPECT_EQ(dialog->KXStringEdit2->text(), "dum-zahrada");
  EXPECT_EQ(dialog->GetModalResult(), 0) << "the user confirms the corrected name again";

  dialog->OKButtonClick();
  EXPECT_EQ(dialog->GetModalResult(), 1);
  EXPECT_EQ(result, TKXString((dir.Path() + "/dum-zahrada.pos").c_str()));
}

TEST_F(CreateFileDialogTest, NamesAndFoldersMakeOnePath) {
  // The ending is recognised whatever its case, so dum.Pos stays as typed, while dum.txt becomes
  // dum.txt.pos. A folder that already ends in a slash gets no second one.
  const struct {
    const char* folder;
    const char* name;
    const char* file;
  } cases[] = {{"", "dum.Pos", "dum.Pos"}, {"", "dum.txt", "dum.txt.pos"}, {"/", "byt", "byt.pos"}};
  for (const auto& c : cases) {
    // Each case needs a new dialog, so that the modal result starts at 0 again and a 1 cannot come
    // from the case before.
    SetUp();
    dialog->PathLabel->setText(QString::fromStdString(dir.Path() + c.folder));
    Confirm(c.name);
    EXPECT_EQ(dialog->GetModalResult(), 1) << c.name;
    EXPECT_EQ(result, TKXString((dir.Path() + "/" + c.file).c_str())) << c.name;
  }
}

TEST_F(CreateFileDialogTest, AnEmptyNameIsRefused) {
  Confirm("");
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, AnsiString("Musí být vyplněn název souboru."_cp));
  EXPECT_EQ(dialog->GetModalResult(), 0);
  EXPECT_TRUE(result.IsEmpty());
}

TEST_F(CreateFileDialogTest, AnExistingFileIsKeptUntilTheNewAppraisalIsSaved) {
  // The question about overwriting concerns the completed name: typing "stary" finds stary.pos.
  const std::string path = dir.Write("stary.pos", "starý odhad"_cp);
  messages.Answer(IDNO);
  Confirm("stary");
  EXPECT_EQ(dialog->GetModalResult(), 0) << "not overwriting keeps the dialog open";

  messages.Answer(IDYES);
  Confirm("stary");
  EXPECT_EQ(dialog->GetModalResult(), 1);
  EXPECT_EQ(result, TKXString(path.c_str()));
  EXPECT_EQ(ReadFileBytes(path), std::string("starý odhad"_cp)) << "the old file is not emptied";
}

TEST_F(CreateFileDialogTest, AFileHeldByAnotherProgramCannotBeChosen) {
  const std::string path = dir.Write("otevreny.pos", "otevřený"_cp);
  // Held until the test ends. Others may still read the file, which the last check needs, but not
  // write it.
  const TFileStream holder(path, fmOpenReadWrite | fmShareDenyWrite);
  messages.Answer(IDYES);
  Confirm("otevreny.pos");
  ASSERT_EQ(messages.Shown().size(), 2u);
  // Message 0 is the overwrite question answered with Yes, message 1 the refusal. Only its
  // beginning is compared.
  EXPECT_EQ(messages.Shown()[1].text.rfind("Soubor není možné vytvořit!"_cp, 0), 0u);
  EXPECT_EQ(messages.Shown()[1].flags, unsigned(MB_ICONWARNING));
  EXPECT_EQ(dialog->GetModalResult(), 0);
  EXPECT_EQ(ReadFileBytes(path), std::string("otevřený"_cp));
}

TEST_F(CreateFileDialogTest, TheRecentFilesAreListedWithoutGaps) {
  TKXAppStatus status;
  const std::string first = dir.Write("prvni.pos", "1");
  const std::string second = dir.Write("druhy.pos", "2");
  status.AddMRUItem(second.c_str());
  // This path has no file behind it, so it is skipped and the numbering closes up: the newest
  // entry is 1, the oldest 2.
  status.AddMRUItem(dir.File("smazany.pos").c_str());
  status.AddMRUItem(first.c_str());
  // The fixture's dialog was built before the entries were added, so a second one is built to list
  // them.
  TFCreateFileDialog listed;
  ASSERT_EQ(listed.KXListBox1->count(), 2);
  EXPECT_EQ(listed.KXListBox1->item(0)->text(), "1. prvni.pos");
  EXPECT_EQ(listed.KXListBox1->item(1)->text(), "2. druhy.pos");
  EXPECT_FALSE(listed.KXListBox1->isEnabled());
}

}  // namespace
