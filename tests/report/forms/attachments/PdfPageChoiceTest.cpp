/*
 * Checks that the page chooser lists both pages of a PDF with pictures, starts with both checked
 * and returns the zero-based indices of those still checked.
 */
#include "report/forms/attachments/PdfPageChoice.h"

#include "AttachmentFormsTesting.h"

#include "platform/image/PdfPages.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using attachmenttest::SavePicture;

namespace {

TEST(PdfPageChoiceTest, EveryPageIsOfferedWithItsPictureAndTheUncheckedOnesAreLeftOut) {
  TPdfPages pages;
  ASSERT_TRUE(pages.LoadFile(TAXARO_FIXTURES_DIR "/attachments/two-pages.pdf"));
  TFPdfPageChoice dialog(pages);
  dialog.show();
  QListWidget& list = *dialog.PageList();
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.item(1)->text(), "Strana 2");
  EXPECT_FALSE(list.item(0)->icon().isNull());
  EXPECT_EQ(dialog.ChosenPages(), (std::vector<int>{0, 1}));
  SavePicture(dialog, "pdf-page-choice");
  // Unchecking the first row removes index 0 and leaves 1, the page captioned Strana 2.
  list.item(0)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(dialog.ChosenPages(), (std::vector<int>{1}));
}

}  // namespace
