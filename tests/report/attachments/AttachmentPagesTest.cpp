/*
 * Checks the rules for attachments and their pages: how many files and pages an attachment counts,
 * how inserted pictures are spread over page layouts, how large the attachments are, and what the
 * list shows for them. The fixture holds a root record with one attachment; tests add pages with
 * AppendPage, fill their file items through Embed and EmbedFirst, and compare the stored counts or
 * the line made by AttachmentLine. The kind number of a page decides its layout, and with it the
 * files counted, the tab caption and the frame name.
 */
#include "report/attachments/AttachmentList.h"
#include "report/attachments/AttachmentPages.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts bytes of that size under the name into the page's file item.
void Embed(TKXDataObject& page, int number, std::size_t size, const char* name = "foto.jpg") {
  TMemoryStream bytes;
  const std::string content(size, 'x');
  bytes.WriteBuffer(content.data(), content.size());
  // File items are named Soubor1, Soubor2 and so on, counted from one and not from zero.
  TKXFile*& file = page.GetFile(("Soubor" + std::to_string(number)).c_str());
  file->SetStream(&bytes);
  file->ChangeName(name);
}

void EmbedFirst(TKXDataObject& page, int count) {
  for (int i = 1; i <= count; ++i) Embed(page, i, 100);
}

class AttachmentPagesTest : public testing::Test {
 protected:
  // The attachment below is a reference to a record appended to root, so root must be declared,
  // and thus built, first.
  TKXDataClassObject root{&DC_PODKLADY};
  TKXDataClassObject& attachment = Append(root, "Podklady");
};

TEST_F(AttachmentPagesTest, ANewAttachmentIsASupportingDocumentOfOnePageNotYetUsed) {
  EXPECT_TRUE(attachment.GetBool("Podklad"));
  EXPECT_FALSE(attachment.GetBool("Příloha"_cp));
  EXPECT_FALSE(attachment.GetBool("Podatelna"));
  EXPECT_EQ(attachment.GetDword("Počet stran"_cp), 1u);
  // The index counts from zero and the caption from one. A state image of -1 and the empty page
  // text go with an attachment not yet used, although its stored page count is 1.
  const TAttachmentLine line = AttachmentLine(attachment, 0, false);
  EXPECT_EQ(line.caption, "1.");
  EXPECT_EQ(line.image, 3);
  EXPECT_EQ(line.stateImage, -1);
  EXPECT_EQ(line.pages, "");
  EXPECT_EQ(line.electronic, "ne");
}

TEST_F(AttachmentPagesTest, ClosingCountsThePagesAndTheFilesTheirLayoutsHold) {
  TKXDataObject& two = AppendPage(attachment, attachmentkind::kPhotoTwo);
  // More pictures than the layout holds: three on a page for two, and below five on a page for
  // four. The surplus must not be counted.
  EmbedFirst(two, 3);
  TKXDataObject& four = AppendPage(attachment, attachmentkind::kPhotoFour);
  EmbedFirst(four, 5);
  TKXDataObject& removed = AppendPage(attachment, attachmentkind::kPhotoEight);
  EmbedFirst(removed, 8);
  TKXDataObject& pdf = AppendPage(attachment, attachmentkind::kPdf);
  Embed(pdf, 1, 100, "smlouva.pdf");
  Embed(pdf, 2, 100);
  pdf.SetDword("Počet stran"_cp, 12);
  // The eight-picture page is still in the list when closing begins; naming it here takes it out,
  // along with its files and its page.
  TKXDataObject* const removedPages[] = {&removed};

  CloseAttachment(attachment, removedPages);

  EXPECT_EQ(attachment.GetList("Soubory")->GetCount(), 3);
  // Two of the two-picture page, four of the four-picture page, the PDF's document alone.
  EXPECT_EQ(attachment.GetDword("Počet souboru"_cp), 7u);
  // The two picture pages count one each and the PDF its own 12, which makes 14.
  EXPECT_EQ(attachment.GetDword("Počet stran"_cp), 14u);
}

TEST_F(AttachmentPagesTest, CountedFilesFollowTheKindOfThePage) {
  struct Case {
    std::uint8_t kind;
    std::uint32_t counted;
  };
  // Pairs a page kind with the number of files counted on it. Kinds 3 and 5 both hold three
  // pictures, and kinds 4 and 61 count all eight items.
  const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {5, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 8}, {4, 8},
                        {20, 1}, {21, 1}, {22, 1}, {30, 1}, {50, 1}, {60, 1}, {61, 8}};
  for (const Case& c : cases) {
    TKXDataObject& page = AppendPage(attachment, c.kind);
    // All eight items are filled, so the result shows the limit of the kind and not a lack of
    // files.
    EmbedFirst(page, 8);
    EXPECT_EQ(CountedPageFiles(page), c.counted) << int(c.kind);
  }
}

TEST_F(AttachmentPagesTest, PicturesInsertedInBulkAreGroupedByEightOrOnePerPage) {
  struct Case {
    int pictures;
    bool grouped;
    std::vector<std::uint8_t> kinds;
    std::vector<int> counts;
  };
  // Grouping fills pages of eight, kind 9, and gives the rest a page of fitting size: 12 pictures
  // become 8 on kind 9 and 4 on kind 6. Seven have no layout of their own and go on a page for
  // eight. Without grouping, each picture gets a page of kind 1, and no pictures give no pages.
  const Case cases[] = {
      {12, true, {9, 6}, {8, 4}},
      {10, true, {9, 2}, {8, 2}},
      {7, true, {9}, {7}},
      {5, true, {7}, {5}},
      {3, true, {3}, {3}},
      {17, true, {9, 9, 1}, {8, 8, 1}},
      {3, false, {1, 1, 1}, {1, 1, 1}},
      {0, true, {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> kinds;
    std::vector<int> counts;
    int next = 0;
    for (const TPicturePagePlan& page : PlanPicturePages(c.pictures, c.grouped)) {
      // The first picture of a page must be the one after the last of the page before, so that
      // none is skipped or placed twice.
      EXPECT_EQ(page.first, next) << c.pictures;
      next += page.count;
      kinds.push_back(page.kind);
      counts.push_back(page.count);
    }
    EXPECT_EQ(kinds, c.kinds) << c.pictures << (c.grouped ? " grouped" : "");
    EXPECT_EQ(counts, c.counts) << c.pictures;
  }
}

TEST_F(AttachmentPagesTest, TheSizeLeavesOutDocumentPagesAndMayExceedTheRecommendedMost) {
  const std::size_t mebibyte = 1024 * 1024;
  TKXDataObject& pdf = AppendPage(attachment, attachmentkind::kPdf);
  Embed(pdf, 1, 20 * mebibyte, "velky.pdf");
  // The 20 MiB PDF adds nothing, because document pages are left out of the size.
  EXPECT_EQ(AttachmentsSize(*root.GetList("Podklady")), 0u);

  TKXDataClassObject& photos = Append(root, "Podklady");
  for (int i = 0; i < 3; ++i) Embed(AppendPage(photos, attachmentkind::kPhotoOne), 1, 3 * mebibyte);
  // Fills just the eighth item, so the sum must reach past empty items: three times 3 MiB and
  // these 5 bytes.
  Embed(AppendPage(photos, attachmentkind::kPhotoEight), 8, 5);
  EXPECT_EQ(AttachmentsSize(*root.GetList("Podklady")), 9 * mebibyte + 5);
  EXPECT_GT(AttachmentsSize(*root.GetList("Podklady")), kRecommendedAttachmentsSize);
}

TEST_F(AttachmentPagesTest, TheLineShowsThePageCountOfUsedAttachmentsAndAnEditedUnusedOneCountsNone) {
  struct Case {
    bool used;
    std::uint32_t pages;
    bool edited;
    const char* shown;
    std::uint32_t stored;
  };
  // Three rules meet here. An unused attachment shows no pages, and an edit also sets its stored
  // count to 0. A used one keeps its count, so 7 stays 7 after an edit. A used one with a count of
  // 0 shows "0" until it is edited, and then nothing.
  const Case cases[] = {
      {true, 5, false, "5", 5}, {true, 0, false, "0", 0}, {true, 0, true, "", 0},
      {false, 5, false, "", 5}, {false, 5, true, "", 0},  {true, 7, true, "7", 7},
  };
  for (const Case& c : cases) {
    attachment.SetBool("Příloha"_cp, c.used);
    attachment.SetDword("Počet stran"_cp, c.pages);
    // The list's update after an edit forgets the pages first, then shows the line.
    if (c.edited) ForgetPagesOfUnusedAttachment(attachment);
    const TAttachmentLine line = AttachmentLine(attachment, 4, c.edited);
    EXPECT_EQ(line.pages, c.shown) << c.used << " " << c.pages << " " << c.edited;
    EXPECT_EQ(line.stateImage, c.used ? 4 : -1);
    EXPECT_EQ(line.caption, "5.");
    EXPECT_EQ(attachment.GetDword("Počet stran"_cp), c.stored) << c.used << " " << c.pages << " " << c.edited;
  }
  // A text page makes the attachment electronic; a new one without pages reads "ne".
  AppendPage(attachment, attachmentkind::kText);
  EXPECT_EQ(AttachmentLine(attachment, 0, true).electronic, "ano");
}

TEST_F(AttachmentPagesTest, PagesMoveWithinTheListButNotPastItsEnds) {
  TKXDataObject& first = AppendPage(attachment, 1);
  TKXDataObject& second = AppendPage(attachment, 2);
  TKXDataObject& third = AppendPage(attachment, 3);
  // A reference to the live list, so the checks after each move see the new order.
  const TKXList& pages = *attachment.GetList("Soubory");
  // The last argument is the target position, counted from zero. With three pages, -1 and 3 lie
  // outside, and the move is refused without changing the order.
  EXPECT_FALSE(MovePage(attachment, first, -1));
  EXPECT_FALSE(MovePage(attachment, third, 3));
  ASSERT_TRUE(MovePage(attachment, first, 1));
  EXPECT_EQ(RecordAt(pages, 0), &second);
  EXPECT_EQ(RecordAt(pages, 1), &first);
  // The order was second, first, third after the move before; bringing the third to the front
  // gives third, second, first.
  ASSERT_TRUE(MovePage(attachment, third, 0));
  EXPECT_EQ(RecordAt(pages, 0), &third);
  EXPECT_EQ(RecordAt(pages, 2), &first);
}

TEST_F(AttachmentPagesTest, KindsHaveTheirTabCaptionsAndFrameNames) {
  struct Case {
    std::uint8_t kind;
    bool land;
    const char* caption;
    const char* frame;
  };
  // For kind 61 the frame also depends on land: the caption stays the same, but the frame name
  // changes.
  const Case cases[] = {
      {1, false, "Fotodokumentace", "FFotoLayoutOneFrame"},
      {5, false, "Fotodokumentace", "FFotoLayoutThree3Frame"},
      {9, false, "Fotodokumentace", "FFotoLayoutEightFrame"},
      {20, false, "Dokument Word", "FWordFrame"},
      {21, false, "Dokument Excel", "FExcelFrame"},
      {22, false, "Dokument PDF", "FPDFFrame"},
      {30, false, "Dokument", "FFotoLayoutTextFrame"},
      {50, false, "Dokument TXT", "FTextEditorFrame"},
      {60, false, "Srovnávaná nemovitost"_cp, "FValuoLayoutFrame"},
      {61, false, "Srovnávaná nemovitost"_cp, "FDPNemLayoutFrame"},
      {61, true, "Srovnávaná nemovitost"_cp, "FDPNPozLayoutFrame"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(PageTabCaption(c.kind), c.caption) << int(c.kind);
    EXPECT_STREQ(PageFrameBaseName(c.kind, c.land), c.frame) << int(c.kind);
  }
  // Numbers without a page type give null for both texts, so a caller has to check before using
  // them. Kind 4 is among them, although CountedPageFiles returns 8 for it.
  for (std::uint8_t unknown : {0, 4, 10, 23, 255}) {
    EXPECT_EQ(PageTabCaption(unknown), nullptr) << int(unknown);
    EXPECT_EQ(PageFrameBaseName(unknown, false), nullptr) << int(unknown);
  }
}

TEST_F(AttachmentPagesTest, TheTitlesKeepTheirBlanksForNumberAndDate) {
  const auto titles = AttachmentTitles();
  // An assertion that stops the test, because the lines below read titles up to index 22.
  ASSERT_EQ(titles.size(), 23u);
  // The double blanks are the gaps where the number and the date go; trimming them would leave no
  // room to fill in.
  EXPECT_STREQ(titles[0].title, "Výpis z katastru nemovitostí pro LV č.  ze dne  ."_cp);
  EXPECT_STREQ(titles[kEnergyCertificateTitle].menuText, "Průkaz energetické náročnosti budovy"_cp);
  EXPECT_STREQ(titles[22].title, "Informace o povodních"_cp);
  int acquisitions = 0;
  for (const TAttachmentTitle& title : titles) acquisitions += title.acquisition ? 1 : 0;
  EXPECT_EQ(acquisitions, 5);
}

}  // namespace
