/*
 * Drives the PDF and Word attachment pages through their buttons and checks what ends up in the
 * page's record, which messages appear and what gets opened or printed. The fixture holds one
 * record; Embed puts a file into its Soubor1 and Open builds a window around it. The replaced file
 * dialog, opener and printer note their calls in vectors, which the tests read afterwards. Word
 * conversion is tried with shell scripts named soffice, found through PATH. The last test works
 * without the fixture: it prints a PDF into a file and loads the result back.
 */
#include "report/forms/attachments/DocumentPageFrame.h"
#include "report/forms/attachments/DocumentPrinting.h"

#include "AttachmentFormsTesting.h"
#include "MessageSink.h"
#include "ScopedEnv.h"

#include "appraisal/sections/forms/RecapFileDialog.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "platform/image/PdfPages.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using attachmenttest::FixturePdf;
using attachmenttest::SavePicture;
using attachmenttest::WriteFile;

namespace {

// A PDF or Word page in a window, with the file dialog, the desktop and the printer faked.
class DocumentPageFrameTest : public testing::Test {
 protected:
  // Each setter returns the hook it replaces, which is kept for TearDown. The lambdas capture
  // this, so they must not stay installed after the fixture is gone.
  void SetUp() override {
    previousDialog = SetRecapFileDialog([this](const TRecapFileRequest& request) {
      filters.push_back(request.Filter);
      return chosen;
    });
    previousOpener = SetAttachmentOpener([this](const AnsiString& path) {
      opened.push_back(path);
      return true;
    });
    previousPrinter = SetAttachmentPdfPrinter([this](const AnsiString& path) {
      // The file is loaded at the moment of printing, so the entry proves that it was readable
      // then; -1 stands for a file that does not load as a PDF.
      TPdfPages pages;
      printed.push_back({path, pages.LoadFile(path) ? pages.PageCount() : -1});
      return true;
    });
  }
  // The form goes first, while the replacements are still installed, so nothing done during its
  // destruction can reach the real dialog, opener or printer.
  void TearDown() override {
    form.reset();
    SetRecapFileDialog(previousDialog);
    SetAttachmentOpener(previousOpener);
    SetAttachmentPdfPrinter(previousPrinter);
  }

  // The record gets its kind and is handed to the form before the frame is created with that form
  // as owner. A second call replaces the form, so a frame pointer from an earlier call must not be
  // used any more.
  template <class Frame>
  Frame* Open(std::uint8_t kind) {
    page.SetByte("Druh podkladu", kind);
    form = std::make_unique<TKXForm>();
    form->SetFrameData(form.get(), &page, nullptr);
    auto* frame = new Frame(form.get());
    frame->show();
    form->resize(frame->size());
    form->show();
    QApplication::processEvents();
    return frame;
  }
  AnsiString Source(const char* name, const QByteArray& content) {
    return WriteFile(sources.filePath(QString::fromUtf8(name)), content);
  }
  // The stored name is given separately from the file on disk, which lets a test use names such as
  // ../../../etc/spustit.sh without creating such a path.
  void Embed(const char* storedName, const QByteArray& content) {
    page.GetFile("Soubor1")->LoadFile(Source("zdroj", content));
    page.GetFile("Soubor1")->ChangeName(storedName);
  }
  TKXFile* Embedded() { return page.GetFile("Soubor1"); }
  // A file that cannot be opened gives an empty string, so a comparison with the expected content
  // fails instead of passing unnoticed.
  static std::string Content(const AnsiString& path) {
    QFile file(QString::fromStdString(NativePath(path)));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }

  // Declared before form, which receives a pointer to it, so that the record is destroyed after
  // the window. It also keeps its values when Open is called again.
  TKXDataClassObject page{&DC_SOUBOR};
  MessageSink messages;
  QTemporaryDir sources;
  AnsiString chosen;
  std::vector<AnsiString> filters;
  std::vector<AnsiString> opened;
  struct Printed {
    AnsiString path;
    int pages;
  };
  std::vector<Printed> printed;
  std::unique_ptr<TKXForm> form;
  TRecapFileDialog previousDialog;
  TAttachmentOpener previousOpener;
  TAttachmentPdfPrinter previousPrinter;
};

TEST_F(DocumentPageFrameTest, EachPageTakesOnlyItsOwnTypeOfDocument) {
  struct Case {
    bool pdf;
    const char* name;
    bool taken;
  };
  // The upper-case names show that the case of the extension is ignored, and smlouva.pdfx that the
  // extension must match as a whole and not just begin with pdf.
  const Case cases[] = {
      {true, "smlouva.PDF", true},     {true, "smlouva.pdf", true},  {true, "smlouva.pdfx", false},
      {true, "smlouva.docx", false},   {false, "posudek.docx", true}, {false, "posudek.DOC", true},
      {false, "posudek.pdf", false},
  };
  for (const Case& c : cases) {
    // The record is shared by all the rounds, so the old state is put back each time; otherwise a
    // refused file could not be told from one taken a round earlier.
    page.SetDword("Počet stran"_cp, 7);
    page.SetString("Popis1", "/dříve/puvodni"_cp);
    Embed("puvodni", "předchozí"_cp);
    // Messages pile up over the rounds, so each round is measured against the count before its own
    // click.
    const std::size_t seen = messages.Shown().size();
    TFDocumentPageFrame* frame = c.pdf ? static_cast<TFDocumentPageFrame*>(Open<TFPDFFrame>(22))
                                       : static_cast<TFDocumentPageFrame*>(Open<TFWordFrame>(20));
    chosen = Source(c.name, "nový obsah"_cp);
    QTest::mouseClick(frame->KXButton3, Qt::LeftButton);
    if (c.taken) {
      EXPECT_EQ(Embedded()->FileName(), c.name);
      EXPECT_EQ(page.GetString("Popis1"), chosen) << c.name;
      EXPECT_EQ(frame->KXStringEdit1->GetText(), chosen);
      EXPECT_EQ(messages.Shown().size(), seen) << c.name;
    } else {
      EXPECT_EQ(Embedded()->FileName(), "puvodni") << c.name;
      EXPECT_EQ(page.GetString("Popis1"), "/dříve/puvodni"_cp);
      ASSERT_EQ(messages.Shown().size(), seen + 1) << c.name;
      EXPECT_EQ(messages.Shown().back().text, c.pdf ? "Vkládaná příloha musí být typu PDF."_cp
                                                : "Vkládaná příloha musí být typu DOC nebo DOCX."_cp);
      EXPECT_EQ(messages.Shown().back().caption, "Upozornění"_cp);
    }
    EXPECT_EQ(page.GetDword("Počet stran"_cp), 7u) << "the user's page count stays";
  }
  // The first case is a PDF page and the last a Word page, so the two ends of the list show one
  // filter of each kind.
  EXPECT_EQ(filters.front(), "Dokument ve formátu PDF|*.pdf"_cp);
  EXPECT_EQ(filters.back(), "Dokumenty MS Word|*.doc");
}

TEST_F(DocumentPageFrameTest, AFileThatCannotBeReadLeavesThePageEmptyAndSaysSo) {
  auto* frame = Open<TFPDFFrame>(22);
  Embed("stary.pdf", "stary");
  // A folder with a .pdf name passes the check of the type but cannot be read as a file, so the
  // failure comes from loading and does not depend on file permissions.
  QDir(sources.path()).mkdir("slozka.pdf");
  chosen = FromNativePath(sources.filePath("slozka.pdf").toStdString());
  QTest::mouseClick(frame->KXButton3, Qt::LeftButton);
  EXPECT_TRUE(Embedded()->IsEmpty());
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Soubor se nepodařilo nahrát."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Chyba");

  // The failed load above has emptied the page; without filling it again, the next check for
  // emptiness would prove nothing.
  Embed("stary.pdf", "stary");
  frame->LoadFile(FromNativePath(sources.filePath("chybi.pdf").toStdString()));
  EXPECT_TRUE(Embedded()->IsEmpty()) << "a missing file empties the page";
  EXPECT_EQ(messages.Shown().size(), 1u) << "without a message";
}

TEST_F(DocumentPageFrameTest, CopiesAreWrittenPrivatelyUnderABareNameOfThePagesType) {
  struct Case {
    bool pdf;
    const char* stored;
    const char* copy;
  };
  // Folders are dropped whether written with slashes or backslashes, and the extension is held to
  // the page's types: spustit.sh on a PDF page becomes spustit.pdf and makro.docm on a Word page
  // makro.doc, while docx is kept.
  const Case cases[] = {
      {true, "smlouva.pdf", "smlouva.pdf"},
      {true, "../../../etc/spustit.sh", "spustit.pdf"},
      {false, "C:\\Dokumenty\\posudek.docx", "posudek.docx"},
      {false, "makro.docm", "makro.doc"},
  };
  for (const Case& c : cases) {
    // With the list emptied, entries 0 and 1 belong to this case's two clicks. After the loop
    // entry 0 is still the copy made for makro.docm, which the last check relies on.
    opened.clear();
    auto* frame = c.pdf ? static_cast<TFDocumentPageFrame*>(Open<TFPDFFrame>(22))
                        : static_cast<TFDocumentPageFrame*>(Open<TFWordFrame>(20));
    Embed(c.stored, "dokument");
    frame->KXButton1Click();
    frame->KXButton1Click();
    ASSERT_EQ(opened.size(), 2u) << c.stored;
    EXPECT_EQ(opened[0], opened[1]) << "the same copy again";
    const QFileInfo copy(QString::fromStdString(NativePath(opened[0])));
    EXPECT_EQ(copy.fileName().toStdString(), c.copy);
    EXPECT_NE(copy.absolutePath(), QDir::tempPath()) << "a folder of the page's own";
    EXPECT_TRUE(copy.absolutePath().startsWith(QDir::tempPath()));
    // Exactly one file in the folder shows that the second click did not write another copy beside
    // the first.
    EXPECT_EQ((copy.dir().entryList(QDir::Files)), QStringList{copy.fileName()});
    EXPECT_EQ(Content(opened[0]), "dokument");
  }
  // The program that opened the copy may still show it after the user has left the page.
  form.reset();
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(NativePath(opened[0])))) << "the copy stays until the program exits";
}

TEST_F(DocumentPageFrameTest, AnEmptyPageOpensAndPrintsNothing) {
  auto* frame = Open<TFPDFFrame>(22);
  EXPECT_FALSE(frame->KXButton1->isEnabled());
  EXPECT_FALSE(frame->KXButton2->isEnabled());
  // The handlers are called directly, because a disabled button takes no clicks: they must do
  // nothing on an empty page by themselves.
  frame->KXButton1Click();
  frame->KXButton2Click();
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(printed.empty());
  SavePicture(*form, "pdf-page-empty");
}

TEST_F(DocumentPageFrameTest, APdfIsPrintedFromItsCopy) {
  // Embedded before Open, so the buttons are already enabled when the window appears. The stored
  // .PDF becomes .pdf in the name of the copy.
  Embed("smlouva.PDF", FixturePdf());
  page.SetString("Popis1", "/home/odhadce/Dokumenty/smlouva.PDF");
  auto* frame = Open<TFPDFFrame>(22);
  EXPECT_TRUE(frame->KXButton1->isEnabled());
  EXPECT_TRUE(frame->KXButton2->isEnabled());
  frame->KXButton2Click();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(QFileInfo(QString::fromStdString(NativePath(printed[0].path))).fileName(), "smlouva.pdf");
  EXPECT_EQ(printed[0].pages, 2);
  EXPECT_TRUE(opened.empty());
  SavePicture(*form, "pdf-page");
}

TEST_F(DocumentPageFrameTest, AWordDocumentIsPrintedThroughTheOfficeProgramWhenItIsInstalled) {
  QTemporaryDir bin;
  const QString log = bin.filePath("arguments");
  const QString script = bin.filePath("soffice");
  // The stand-in writes the fixture as the converted document and notes its arguments.
  WriteFile(script, QByteArray("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '") + log.toUtf8() +
                        "'\nwhile [ \"$1\" != \"--outdir\" ]; do shift; done\nout=\"$2\"\nname=$(basename \"$3\")\n"
                        "cp '" TAXARO_FIXTURES_DIR "/attachments/two-pages.pdf' \"$out/${name%.*}.pdf\"\n");
  // WriteFile makes an ordinary file; without the execute permission the script could not be run
  // as a program.
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The test's folder comes first, so its soffice is found before an installed one. The system
  // folders have to stay, because the script calls basename and cp.
  ScopedEnv path("PATH", bin.path().toStdString() + ":/usr/bin:/bin");

  // A shell would split this name at its spaces and act on the semicolon, so it shows whether the
  // name is passed on whole.
  Embed("posudek; rm -rf ~.docx", "word");
  page.SetString("Popis1", "/home/odhadce/Dokumenty/posudek; rm -rf ~.docx");
  auto* frame = Open<TFWordFrame>(20);
  frame->KXButton2Click();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].pages, 2);
  EXPECT_EQ(QFileInfo(QString::fromStdString(NativePath(printed[0].path))).fileName(), "posudek; rm -rf ~.pdf");
  QFile arguments(log);
  ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(arguments.readAll()).split('\n', Qt::SkipEmptyParts);
  // Four options, the folder and the document make six lines. A name split at its spaces would
  // give four pieces instead of one, and so nine lines.
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines.mid(0, 4), (QStringList{"--headless", "--convert-to", "pdf", "--outdir"}));
  EXPECT_EQ(QFileInfo(lines[5]).fileName(), "posudek; rm -rf ~.docx") << "one argument, never a command line";
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(messages.Shown().empty());
  SavePicture(*form, "word-page");
}

TEST_F(DocumentPageFrameTest, WithoutTheOfficeProgramAWordDocumentIsOpenedToBePrintedThere) {
  QTemporaryDir bin;
  // PATH holds nothing but an empty folder, so an office program installed on the machine is not
  // found either.
  ScopedEnv path("PATH", bin.path().toStdString());
  auto* frame = Open<TFWordFrame>(20);
  Embed("posudek.doc", "word");
  frame->KXButton2Click();
  EXPECT_TRUE(printed.empty());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(QFileInfo(QString::fromStdString(NativePath(opened[0]))).fileName(), "posudek.doc");
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Příloha je otevřena v přidruženém programu, vytiskněte ji prosím z něj."_cp);
}

TEST_F(DocumentPageFrameTest, AFailedConversionIsReportedAndNothingPrinted) {
  QTemporaryDir bin;
  const QString script = bin.filePath("soffice");
  // Here the program is found and run but ends with code 1, which must give an error message and
  // not the hint to print from the opened program.
  WriteFile(script, "#!/bin/sh\nexit 1\n");
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ScopedEnv path("PATH", bin.path().toStdString() + ":/usr/bin:/bin");
  auto* frame = Open<TFWordFrame>(20);
  Embed("posudek.doc", "word");
  frame->KXButton2Click();
  EXPECT_TRUE(printed.empty());
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, "Chyba");
}

// Output to a PDF file takes the place of a real printer, so the sheets can be counted after
// loading the file: two pages in, two sheets out.
TEST(DocumentPrintingTest, EveryPdfPageGoesOnASheetOfItsOwn) {
  TPdfPages pages;
  ASSERT_TRUE(pages.LoadFile(TAXARO_FIXTURES_DIR "/attachments/two-pages.pdf"));
  QTemporaryDir folder;
  QPrinter printer(QPrinter::ScreenResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.filePath("tisk.pdf"));
  ASSERT_TRUE(PrintPdfPages(pages, printer));
  TPdfPages printed;
  ASSERT_TRUE(printed.LoadFile(FromNativePath(folder.filePath("tisk.pdf").toStdString())));
  EXPECT_EQ(printed.PageCount(), 2);
  // Page indices start at 0, so this is the second sheet; the check shows that it can be rendered,
  // not what is on it.
  const TPicture second = printed.RenderPage(1, 36);
  EXPECT_FALSE(second.Empty());
}

}  // namespace
