/*
 * Presses the print button on a spreadsheet attachment's page and checks where the file ends up
 * when the converter works, is not found, or fails. A shell script named soffice, placed in a
 * temporary folder on PATH, plays the converter, while the opener and printer hooks only record
 * the paths they receive. The file stored in the entry is handed over as a copy under its own
 * name. That copy is converted and its PDF printed, or it is opened when there is no converter.
 */
#include "appraisal/sections/forms/ExcelFrame.h"
#include "report/forms/attachments/DocumentPrinting.h"

#include "AttachmentFormsTesting.h"
#include "MessageSink.h"
#include "ScopedEnv.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/buttons/KXButton.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "platform/image/PdfPages.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using attachmenttest::WriteFile;

namespace {

// A spreadsheet attachment's page with the program's printing installed, the desktop and the
// printer faked, and the office program a stand-in on the search path (or none).
class SpreadsheetPrintingTest : public testing::Test {
 protected:
  // Runs before the first fixture object exists, so the data classes are registered by the time
  // entry is built on DC_SOUBOR.
  static void SetUpTestSuite() { RegisterAttachmentDataClasses(); }

  void SetUp() override {
    InstallSpreadsheetPrinting();
    // Both hooks return true to report success. They capture the fixture, so TearDown has to
    // replace them before it is destroyed.
    previousOpener = SetSpreadsheetOpener([this](const AnsiString& path) {
      opened.push_back(path);
      return true;
    });
    previousPrinter = SetAttachmentPdfPrinter([this](const AnsiString& path) {
      TPdfPages pages;
      // The pages are counted during the call, so the test does not depend on the PDF still being
      // there afterwards. A file that does not load is recorded as -1.
      printed.push_back({path, pages.LoadFile(path) ? pages.PageCount() : -1});
      return true;
    });
    entry.SetByte("Druh podkladu", 21);
    // This is a reference to the record's own pointer, so assigning through it is what gives the
    // record a file item.
    TKXFile*& file = entry.GetFile("Soubor1");
    if (!file) file = new TKXFile();
    file->LoadFile(WriteFile(sources.filePath("zdroj.xlsx"), "tabulka"));
    // The item's name differs from the source file's, so a path ending in "rozpocet" shows that
    // the stored name was used.
    file->ChangeName("rozpocet.xlsx");
  }
  // The form is closed while the hooks still work; then the installed printing is removed and the
  // earlier hooks return.
  void TearDown() override {
    form.reset();
    SetSpreadsheetPrinter(nullptr);
    SetSpreadsheetOpener(previousOpener);
    SetAttachmentPdfPrinter(previousPrinter);
  }

  // Assigning a new form destroys the window of an earlier call, so a test may call this twice.
  TFExcelFrame* Open() {
    form = std::make_unique<TKXForm>();
    form->SetFrameData(form.get(), &entry, nullptr);
    auto* frame = new TFExcelFrame(form.get());
    form->resize(frame->size());
    form->show();
    QApplication::processEvents();
    return frame;
  }

  TKXDataClassObject entry{&DC_SOUBOR};
  MessageSink messages;
  QTemporaryDir sources;
  QTemporaryDir bin;
  std::vector<AnsiString> opened;
  struct Printed {
    AnsiString path;
    int pages;
  };
  std::vector<Printed> printed;
  std::unique_ptr<TKXForm> form;
  TSpreadsheetOpener previousOpener;
  TAttachmentPdfPrinter previousPrinter;
};

// "Tisk přílohy (MS Excel)" prints as a Word attachment does: the office program, run headless,
// makes a PDF of the copy, and the PDF goes to the printer.
TEST_F(SpreadsheetPrintingTest, TheSpreadsheetIsPrintedAsThePdfTheOfficeProgramMakes) {
  const QString log = bin.filePath("arguments");
  const QString script = bin.filePath("soffice");
  // The script logs each argument on its own line, then shifts until "--outdir" comes first. After
  // that $2 is the output folder and $3 the input file. The extension is cut from the name, so
  // rozpocet.xlsx yields rozpocet.pdf, a copy of the two-page fixture.
  WriteFile(script, QByteArray("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '") + log.toUtf8() +
                        "'\nwhile [ \"$1\" != \"--outdir\" ]; do shift; done\nout=\"$2\"\nname=$(basename \"$3\")\n"
                        "cp '" TAXARO_FIXTURES_DIR "/attachments/two-pages.pdf' \"$out/${name%.*}.pdf\"\n");
  // The script needs the execute permission to be started as a program.
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The temporary folder comes first so that its soffice wins; the system folders stay because the
  // script calls basename and cp.
  ScopedEnv path("PATH", bin.path().toStdString() + ":/usr/bin:/bin");
  TFExcelFrame* frame = Open();
  ASSERT_TRUE(frame->PrintButton()->isEnabled());
  QTest::mouseClick(frame->PrintButton(), Qt::LeftButton);
  ASSERT_EQ(printed.size(), 1u);
  // Two pages identify the fixture, so the converted file reached the printer and not the
  // spreadsheet.
  EXPECT_EQ(printed[0].pages, 2);
  EXPECT_EQ(QFileInfo(QString::fromStdString(NativePath(printed[0].path))).fileName(), "rozpocet.pdf");
  QFile arguments(log);
  ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
  // Only the fixed arguments are compared, because the folder and file paths after them differ
  // from run to run.
  EXPECT_TRUE(QString::fromUtf8(arguments.readAll()).startsWith("--headless\n--convert-to\npdf\n--outdir\n"));
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(messages.Shown().empty());
}

// Without the office program the copy is opened and the user asked to print it there; a
// conversion that fails is reported and prints nothing.
TEST_F(SpreadsheetPrintingTest, WithoutTheOfficeProgramTheCopyIsOpenedAndAFailedConversionSaidSo) {
  {
    // PATH holds only the still empty temporary folder, so an office program installed on the
    // machine is not found either. The block ends the override before the second half sets its
    // own.
    ScopedEnv path("PATH", bin.path().toStdString());
    TFExcelFrame* frame = Open();
    QTest::mouseClick(frame->PrintButton(), Qt::LeftButton);
    EXPECT_TRUE(printed.empty());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(QFileInfo(QString::fromStdString(NativePath(opened[0]))).fileName(), "rozpocet.xlsx");
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Příloha je otevřena v přidruženém programu, vytiskněte ji prosím z něj."_cp);
  }
  const QString script = bin.filePath("soffice");
  WriteFile(script, "#!/bin/sh\nexit 1\n");
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ScopedEnv path("PATH", bin.path().toStdString() + ":/usr/bin:/bin");
  TFExcelFrame* frame = Open();
  QTest::mouseClick(frame->PrintButton(), Qt::LeftButton);
  EXPECT_TRUE(printed.empty());
  // The sink still holds the message from the first half, so the failure is the second one.
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[1].text, "Dokument se nepodařilo převést do PDF pro tisk."_cp);
}

}  // namespace
