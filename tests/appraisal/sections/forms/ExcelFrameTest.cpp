/*
 * Checks the page of a spreadsheet attachment: choosing a file, embedding it in the record, and
 * opening or printing a copy of it. The file dialog and the program that opens spreadsheets are
 * replaced by functions which answer with the test's path and keep what they were given. A test
 * sets the path or embeds a file, clicks a button, and then compares the record, the buttons, the
 * messages and the opened copies.
 */
#include "appraisal/sections/forms/ExcelFrame.h"

#include "MessageSink.h"

#include "appraisal/sections/forms/RecapFileDialog.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "Shots.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A spreadsheet attachment's page in a window, with the file dialog and the desktop faked.
class ExcelFrameTest : public testing::Test {
 protected:
  // Runs before the first fixture object is built, so the classes are registered by the time its
  // entry is created from DC_SOUBOR.
  static void SetUpTestSuite() { RegisterAttachmentDataClasses(); }

  void SetUp() override {
    // Setting a function returns the one in force before, which is kept for TearDown. The dialog
    // reads chosen at the click, and an empty path counts as cancelling.
    previousDialog = SetRecapFileDialog([this](const TRecapFileRequest& request) {
      filters.push_back(request.Filter);
      return chosen;
    });
    previousOpener = SetSpreadsheetOpener([this](const AnsiString& path) {
      // The content is read at once, since opening again writes the next copy to the same path.
      QFile copy(QString::fromStdString(NativePath(path)));
      EXPECT_TRUE(copy.open(QIODevice::ReadOnly)) << path;
      opened.push_back({path, copy.readAll().toStdString()});
      return true;
    });
    entry.SetByte("Druh podkladu", 21);
  }
  // The form goes first, while the record it shows still exists. The two functions point into this
  // fixture, so they must not stay set after it.
  void TearDown() override {
    frame = nullptr;
    form.reset();
    SetRecapFileDialog(previousDialog);
    SetSpreadsheetOpener(previousOpener);
  }

  // The form gets the record before the frame is created on it. An attachment that should enable
  // the buttons from the start has to be embedded before this call.
  void Open() {
    form = std::make_unique<TKXForm>();
    form->SetFrameData(form.get(), &entry, nullptr);
    frame = new TFExcelFrame(form.get());
    frame->show();
    form->resize(frame->size());
    form->show();
    QApplication::processEvents();
  }
  AnsiString Source(const char* name, const QByteArray& content) {
    const QString path = sources.filePath(QString::fromUtf8(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return FromNativePath(path.toStdString());
  }
  // Puts a file into the record past the dialog and its check. The content comes from a plain
  // source file and the name is changed afterwards, so a test can store a name the dialog would
  // refuse or one with folders in it.
  void Embed(const char* storedName, const char* content) {
    // A reference to the record's own pointer, so a new file assigned to it is in the record at
    // once.
    TKXFile*& file = entry.GetFile("Soubor1");
    if (!file) file = new TKXFile();
    file->LoadFile(Source("zdroj.xlsx", content));
    file->ChangeName(storedName);
  }
  TKXFile* Embedded() { return entry.GetFile("Soubor1"); }
  AnsiString Stored(const char* item) { return entry.GetString(item).c_str(); }

  TKXDataClassObject entry{&DC_SOUBOR};
  MessageSink messages;
  QTemporaryDir sources;
  AnsiString chosen;
  std::vector<AnsiString> filters;
  struct Opened {
    AnsiString path;
    std::string content;
  };
  std::vector<Opened> opened;
  std::unique_ptr<TKXForm> form;
  TFExcelFrame* frame = nullptr;
  TRecapFileDialog previousDialog;
  TSpreadsheetOpener previousOpener;
};

TEST_F(ExcelFrameTest, ANewAttachmentEmbedsTheChosenSpreadsheet) {
  Open();
  EXPECT_FALSE(frame->OpenButton()->isEnabled());
  EXPECT_FALSE(frame->PrintButton()->isEnabled());
  EXPECT_FALSE(frame->FileNameEdit()->isEnabled()) << "the source path is only shown";

  chosen = "";
  QTest::mouseClick(frame->ChangeButton(), Qt::LeftButton);
  ASSERT_EQ(filters.size(), 1u);
  EXPECT_EQ(filters[0], "Dokumenty MS Excel |*.XLS;*.XLSX|");
  EXPECT_TRUE(!Embedded() || Embedded()->IsEmpty()) << "cancelled";
  EXPECT_FALSE(frame->OpenButton()->isEnabled());

  // The capital extension is accepted like a small one. The embedded file keeps just its name,
  // while the whole source path goes to "Popis1" and to the box.
  chosen = Source("Rozpočet.XLSX", "tabulka");
  QTest::mouseClick(frame->ChangeButton(), Qt::LeftButton);
  ASSERT_NE(Embedded(), nullptr);
  EXPECT_FALSE(Embedded()->IsEmpty());
  EXPECT_EQ(Embedded()->FileName(), "Rozpočet.XLSX"_cp);
  EXPECT_EQ(Stored("Popis1"), chosen);
  EXPECT_EQ(frame->FileNameEdit()->GetText(), chosen);
  EXPECT_TRUE(frame->OpenButton()->isEnabled());
  EXPECT_TRUE(frame->PrintButton()->isEnabled());
  EXPECT_TRUE(messages.Shown().empty());

  frame->PageCountEdit()->SetText("3");
  frame->PageCountEdit()->SetEdited();
  // With no value handed in, the store takes the box's own text, which is why the text is set and
  // marked as edited first.
  frame->PageCountEdit()->SetData(nullptr, setStore);
  EXPECT_EQ(entry.GetDword("Počet stran"_cp), 3u);
  SaveShot(frame->grab(), "excel_frame.png");
}

TEST_F(ExcelFrameTest, OtherFilesAreRefusedAndUnreadableOnesLeaveTheButtonsDisabled) {
  Embed("puvodni.xls", "puvodni");
  entry.SetString("Popis1", "/data/puvodni.xls");
  Open();
  // All three files exist and can be read, so it is the extension that gets them refused. The
  // check comes before anything is changed: attachment and path stay as they were.
  for (const char* name : {"makra.xlsm", "data.csv", "bezpripony"}) {
    chosen = Source(name, "x");
    QTest::mouseClick(frame->ChangeButton(), Qt::LeftButton);
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().back().text, "Vkládaná příloha musí být typu XLS nebo XLSX."_cp) << name;
    EXPECT_EQ(messages.Shown().back().caption, "Upozornění"_cp);
    EXPECT_EQ(Embedded()->FileName(), "puvodni.xls") << "unchanged";
    EXPECT_EQ(Stored("Popis1"), "/data/puvodni.xls");
  }

  // The name passes the check but there is no such file, so the loading itself fails. By then the
  // former attachment is gone: the embedded file is empty and both buttons are disabled.
  chosen = FromNativePath(sources.filePath("chybi.xls").toStdString());
  QTest::mouseClick(frame->ChangeButton(), Qt::LeftButton);
  EXPECT_EQ(messages.Shown().back().text, "Soubor se nepodařilo nahrát."_cp);
  EXPECT_EQ(messages.Shown().back().caption, "Chyba");
  EXPECT_TRUE(Embedded()->IsEmpty());
  EXPECT_EQ(Stored("Popis1"), chosen) << "the path is kept all the same";
  EXPECT_FALSE(frame->OpenButton()->isEnabled());
  EXPECT_FALSE(frame->PrintButton()->isEnabled());
}

TEST_F(ExcelFrameTest, TheCopyIsWrittenUnderAPlainNameIntoAFolderThatOutlivesTheFrame) {
  Embed("../../x.xls", "obsah");
  Open();
  ASSERT_TRUE(frame->OpenButton()->isEnabled());
  QTest::mouseClick(frame->OpenButton(), Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1u);
  const QFileInfo copy(QString::fromStdString(NativePath(opened[0].path)));
  // The folders in the stored name are dropped; followed as they stand, they would lead out of the
  // copy's own folder.
  EXPECT_EQ(copy.fileName(), "x.xls");
  EXPECT_EQ(opened[0].content, "obsah");
  EXPECT_NE(copy.absolutePath(), QDir::tempPath()) << "a folder of its own, not the shared one";
  EXPECT_TRUE(copy.absolutePath().startsWith(QDir::tempPath()));

  Embed("x.xls", "novy obsah");
  QTest::mouseClick(frame->OpenButton(), Qt::LeftButton);
  ASSERT_EQ(opened.size(), 2u);
  // Within one frame the folder is reused, so the same name gives the same path and the new
  // content has to replace the old.
  EXPECT_EQ(opened[1].path, opened[0].path);
  EXPECT_EQ(opened[1].content, "novy obsah") << "the second copy replaces the first";
  EXPECT_TRUE(messages.Shown().empty());

  // Printing goes the same way as opening, with a third copy handed to the opener, and adds an
  // information message.
  QTest::mouseClick(frame->PrintButton(), Qt::LeftButton);
  ASSERT_EQ(opened.size(), 3u) << "printing opens the copy";
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_OK | MB_ICONINFORMATION));

  // The program that opened the copy may still show it after the user has left the page.
  form.reset();
  frame = nullptr;
  // The static call asks the disk again, where the QFileInfo object made earlier could answer from
  // what it remembers.
  EXPECT_TRUE(QFileInfo::exists(copy.absoluteFilePath())) << "the copy stays until the program exits";
}

TEST_F(ExcelFrameTest, AStoredNameThatIsNoSpreadsheetIsNotOpened) {
  // The name comes from the record here, not from the dialog, so the type has to be checked again
  // at opening; the opener is not called at all.
  Embed("skript.sh", "#!/bin/sh");
  Open();
  QTest::mouseClick(frame->OpenButton(), Qt::LeftButton);
  EXPECT_TRUE(opened.empty());
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Vkládaná příloha musí být typu XLS nebo XLSX."_cp);
}

}  // namespace
