/*
 * Drives the price index export dialog through its widgets and checks what it shows, remembers and
 * writes. The fixture supplies a review that the tests save as .pos files, and it replaces the
 * folder chooser with one that answers from a field, so no window waits for a user. A test fills
 * the folder edits, clicks the run button and then reads the labels, the message sink and the
 * output folder. The chooser is a global hook, so it must be put back after each test.
 */
#include "services/banks/forms/BHExportIndex.h"

#include "core/data/KXDataClassObject.h"
#include "platform/rtl/files/SpecialFolders.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/services/banks/SupervisionXmlFixture.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"
#include "Shots.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The dialog over appraisals the test saves, with the folder chooser answering from a list.
class BHExportIndexDialog : public banktest::SupervisionXmlTest {
 protected:
  void SetUp() override {
    SupervisionXmlTest::SetUp();
    // The chooser reads chosen_ at the moment of the click, so a test can change the answer
    // between two clicks on the same dialog.
    previousChooser_ = SetBHExportIndexFolderChooser([this](QWidget*) { return chosen_; });
  }
  void TearDown() override {
    // The installed chooser holds this fixture's pointer, so it has to be taken out before the
    // fixture is destroyed.
    SetBHExportIndexFolderChooser(previousChooser_);
    SupervisionXmlTest::TearDown();
  }

  void Save(const std::string& path) {
    // The stream closes when the function returns, so the file is complete before a dialog reads
    // the folder.
    TFileStream stream(path, fmCreate);
    review->Write(&stream);
  }
  // The label's text goes through the Windows-1250 code page to UTF-8, so it compares with the
  // plain Czech literals of this source.
  static std::string Text(const QLabel* label) { return cp1250::ToUtf8(QStringToAnsi(label->text())); }
  static void Look(QWidget& dialog, const char* name) {
    dialog.adjustSize();
    SaveShot(dialog.grab(), QString(name) + ".png");
  }

  AnsiString chosen_;
  BHExportIndexFolderChooser previousChooser_;
};

TEST_F(BHExportIndexDialog, StartsWithTheDocumentsFolderAndTheDefaultNameAndNoStatus) {
  TFBHExportIndex dialog;
  const std::string documents = filesys::SpecialFolderPath(filesys::SpecialFolder::UserDocuments);
  EXPECT_EQ(QStringToAnsi(dialog.KXStringEdit1->text()), documents);
  EXPECT_EQ(QStringToAnsi(dialog.KXStringEdit2->text()), documents);
  EXPECT_EQ(QStringToAnsi(dialog.KXStringEdit3->text()), "Export.txt");
  EXPECT_EQ(cp1250::ToUtf8(QStringToAnsi(dialog.windowTitle())), "Export cenového indexu");
  EXPECT_EQ(Text(dialog.KXLabel2), "Adresář s posudky:");
  EXPECT_EQ(Text(dialog.KXLabel3), "Adresář exportního souboru:");
  EXPECT_EQ(Text(dialog.KXLabel1), "Název exportního souboru:");
  EXPECT_EQ(cp1250::ToUtf8(QStringToAnsi(dialog.KXButton1->text())), "Spustit export dat");
  // isHidden() reports an explicit hide, so it tells the states apart even though the dialog has
  // not been shown yet; isVisible() would be false for both labels in either case.
  EXPECT_TRUE(dialog.KXLabel5->isHidden());
  EXPECT_TRUE(dialog.KXLabel4->isHidden());
  EXPECT_EQ(dialog.ProgressBar1->value(), 0);
  dialog.show();
  Look(dialog, "bh_export_index_start");
}

TEST_F(BHExportIndexDialog, TheFolderButtonsTakeTheChosenFolderAndACancelKeepsTheOldOne) {
  TFBHExportIndex dialog;
  chosen_ = "/data/odhady";
  dialog.KXButton3->click();
  EXPECT_EQ(QStringToAnsi(dialog.KXStringEdit1->text()), "/data/odhady");
  EXPECT_EQ(AnsiString(dialog.Settings().GetString("OpenAdrPos")), "/data/odhady");
  chosen_ = "/data/vystup";
  dialog.KXButton2->click();
  EXPECT_EQ(AnsiString(dialog.Settings().GetString("SaveExpFile")), "/data/vystup");
  // An empty answer stands for a cancelled chooser: the setting must stay "/data/vystup" and not
  // become empty.
  chosen_ = "";
  dialog.KXButton2->click();
  EXPECT_EQ(AnsiString(dialog.Settings().GetString("SaveExpFile")), "/data/vystup");
  // setText() alone is enough to store the name, with no need to leave the field or press a key.
  dialog.KXStringEdit3->setText("Index.txt");
  EXPECT_EQ(AnsiString(dialog.Settings().GetString("IndexName")), "Index.txt");
}

TEST_F(BHExportIndexDialog, ARunShowsItsOutcomeAndTheProblemsToCheckInTheLog) {
  TempDir appraisals;
  TempDir output;
  Save(appraisals.File("a.pos"));
  Save(appraisals.File("b.pos"));
  TFBHExportIndex dialog;
  dialog.KXStringEdit1->setText(AnsiToQString(appraisals.Path()));
  dialog.KXStringEdit2->setText(AnsiToQString(output.Path()));
  dialog.show();
  dialog.KXButton1->click();
  EXPECT_EQ(Text(dialog.KXLabel5), "Export odhadů pro cenový index proběhl úspěšně");
  EXPECT_TRUE(dialog.KXLabel4->isHidden());
  // The bar is back at 0 once the run has ended.
  EXPECT_EQ(dialog.ProgressBar1->value(), 0);
  EXPECT_TRUE(FilesIn(output.Path()).count("Export.log"));
  Look(dialog, "bh_export_index_done");

  // The temporary stream is closed at the end of this statement, so the bad file is on disk before
  // the next click. The folder now holds a.pos, b.pos and c.pos, which gives the "1 of 3" in the
  // message below.
  std::ofstream(appraisals.File("c.pos"), std::ios::binary) << "not an appraisal";
  dialog.KXButton1->click();
  EXPECT_EQ(Text(dialog.KXLabel5), "Exportování dat pro cenový index bylo dokončeno.");
  EXPECT_FALSE(dialog.KXLabel4->isHidden());
  EXPECT_EQ(Text(dialog.KXLabel4), "Vyskytl se problém u 1 souborů z 3. Zkontrolujte vytvořený log soubor.");
  Look(dialog, "bh_export_index_problems");
}

TEST_F(BHExportIndexDialog, AFolderWithoutAppraisalsIsReportedUnderChybaAndWritesNothing) {
  TempDir empty;
  MessageSink sink;
  TFBHExportIndex dialog;
  dialog.KXStringEdit1->setText(AnsiToQString(empty.Path()));
  // Both folders are the same one, so the final check that it is empty covers the export file and
  // the log alike.
  dialog.KXStringEdit2->setText(AnsiToQString(empty.Path()));
  dialog.KXButton1->click();
  ASSERT_EQ(sink.Shown().size(), 1u);
  EXPECT_EQ(sink.Shown()[0].caption, "Chyba");
  EXPECT_TRUE(dialog.KXLabel5->isHidden());
  EXPECT_TRUE(FilesIn(empty.Path()).empty());
}

}  // namespace
