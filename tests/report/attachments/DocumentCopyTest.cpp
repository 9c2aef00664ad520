/*
 * Checks which files a document page accepts, what name the copy of a stored document gets, and
 * how PDF pages become picture attachments. The first two are tables of inputs run through one
 * function each. The last one follows a page of a fixture PDF from rendering to the JPEG stored in
 * an attachment, then reads that file back.
 */
#include "report/attachments/DocumentCopy.h"
#include "report/attachments/PdfPictures.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "platform/image/PdfPages.h"
#include "platform/image/PictureReader.h"
#include "platform/rtl/files/Stream.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

namespace {

// The extension counts only at the end of the last path component and with its dot: "pdf" alone
// and "/a.pdf/smlouva" are both refused. Word pages take .doc and .docx but not .docm.
TEST(DocumentCopyTest, PagesTakeOnlyTheirOwnTypesWhateverTheCase) {
  struct Case {
    TDocumentPageType type;
    const char* path;
    bool accepted;
  };
  const Case cases[] = {
      {TDocumentPageType::Pdf, "/home/a/smlouva.PDF", true},  {TDocumentPageType::Pdf, "smlouva.pdf", true},
      {TDocumentPageType::Pdf, "smlouva.pdfx", false},        {TDocumentPageType::Pdf, "smlouva.doc", false},
      {TDocumentPageType::Pdf, "pdf", false},                 {TDocumentPageType::Pdf, "/a.pdf/smlouva", false},
      {TDocumentPageType::Word, "posudek.docx", true},        {TDocumentPageType::Word, "POSUDEK.DOC", true},
      {TDocumentPageType::Word, "posudek.docm", false},       {TDocumentPageType::Word, "posudek.pdf", false},
  };
  // Printing the path tells which row failed.
  for (const Case& c : cases) EXPECT_EQ(AcceptsDocumentFile(c.type, c.path), c.accepted) << c.path;
}

// Folders are dropped at either kind of slash, unsuitable characters become dashes, and a foreign
// extension is replaced by the page's own. A name with nothing before its extension, such as
// ".bashrc", becomes "priloha". Word keeps .doc or .docx in lower case and turns anything else
// into .doc, so "makro.docm" gives "makro.doc".
TEST(DocumentCopyTest, TheCopyIsABareNameWithThePagesExtension) {
  struct Case {
    TDocumentPageType type;
    const char* stored;
    const char* copy;
  };
  const Case cases[] = {
      {TDocumentPageType::Pdf, "smlouva.pdf", "smlouva.pdf"},
      {TDocumentPageType::Pdf, "C:\\Dokumenty\\smlouva.PDF", "smlouva.pdf"},
      {TDocumentPageType::Pdf, "../../.bashrc", "priloha.pdf"},
      {TDocumentPageType::Pdf, "../../home/a/zprava.pdf", "zprava.pdf"},
      {TDocumentPageType::Pdf, "skript.sh", "skript.pdf"},
      {TDocumentPageType::Pdf, "..", "priloha.pdf"},
      {TDocumentPageType::Pdf, "", "priloha.pdf"},
      {TDocumentPageType::Pdf, "a:b*c?.pdf", "a-b-c-.pdf"},
      {TDocumentPageType::Pdf, "radek\nnovy.pdf", "radek-novy.pdf"},
      {TDocumentPageType::Word, "posudek.docx", "posudek.docx"},
      {TDocumentPageType::Word, "posudek.DOCX", "posudek.docx"},
      {TDocumentPageType::Word, "posudek.doc", "posudek.doc"},
      {TDocumentPageType::Word, "makro.docm", "makro.doc"},
      {TDocumentPageType::Word, "spustit.desktop", "spustit.doc"},
  };
  for (const Case& c : cases) EXPECT_EQ(DocumentCopyName(c.type, c.stored), c.copy) << c.stored;
}

TEST(PdfPicturesTest, PdfPagesBecomePicturesOfThePrintAreaAtMostAt200Dpi) {
  struct Case {
    std::uint16_t option;
    int dpi;
  };
  // Values above 200 are cut to 200, yet 0 and 65535, the ends of the 16-bit range, give 150.
  for (const Case c : {Case{300, 200}, Case{200, 200}, Case{150, 150}, Case{72, 72}, Case{0, 150}, Case{65535, 150}})
    EXPECT_EQ(PdfPictureResolution(c.option), c.dpi) << c.option;

  TPdfPages pages;
  ASSERT_TRUE(pages.LoadFile(TAXARO_FIXTURES_DIR "/attachments/two-pages.pdf"));
  // An A4 page at 200 dpi is 1653 x 2339 pixels; 17 cm at 200 dpi are 1339, which the width
  // is reduced to, keeping the page's proportions.
  const TPicture picture = PdfPagePicture(pages, 0, 200);
  EXPECT_NEAR(picture.Width(), 1339, 1);
  // 595 x 842 points is an A4 page. The integer division gives 1894 from 1894.85, hence the wider
  // tolerance.
  EXPECT_NEAR(picture.Height(), 1339 * 842 / 595, 2);
  // Pages are counted from zero, so index 2 lies past the end of a two-page file and gives an
  // empty picture.
  EXPECT_TRUE(PdfPagePicture(pages, 2, 200).Empty());

  TKXDataClassObject root{&DC_PODKLADY};
  TKXDataClassObject& attachment = Append(root, "Podklady");
  TKXDataObject& page = AddPdfPicturePage(attachment, picture);
  EXPECT_EQ(page.GetByte("Druh podkladu"), 1);
  TKXFile* file = page.GetFile("Soubor1");
  EXPECT_EQ(file->FileName(), "PDFScan.jpg");
  TPicture stored;
  // Reads the stored bytes back as a picture, which shows that the file really is a JPEG and not
  // just named so.
  ASSERT_TRUE(ReadKnownPicture(file->GetFile()->Bytes(), stored));
  EXPECT_EQ(stored.Kind, TPictureKind::pkJpeg);
  // JPEG compression is lossy, so the sizes of the image data are compared and not their contents.
  EXPECT_EQ(stored.Image.size(), picture.Image.size());
}

}  // namespace
