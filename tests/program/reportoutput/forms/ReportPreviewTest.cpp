/*
 * Opens the report preview on a three-page text with a page-number header, checks the page count
 * and saves a picture of the window.
 */
#include "program/reportoutput/ReportOutputHost.h"
#include "program/reportoutput/forms/ReportPreview.h"

#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/text/WPRichText.h"
#include "Shots.h"

#include <QPrintPreviewWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ReportPreview, ShowsEveryPageOfTheReport) {
  TWPRichText text;
  // Two \page breaks give the three pages expected below. The accented letters are code page 1250
  // bytes written as RTF escapes.
  text.SetRtfText(R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fcharset238 Arial;}}\f0\fs24 Prvn\'ed strana\par\page Druh\'e1 strana\par\page T\'f8et\'ed strana\par})");
  TWPHeaderFooters headers;
  headers.Assign(wpIsHeader, wpraOnAllPages,
                 R"({\rtf1\ansi\ansicpg1250\qr Strana {\field{\*\fldinst PAGE}{\fldrslt 1}}\par})");
  TReportPreview preview({&text, &headers});
  preview.resize(900, 700);
  preview.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
  auto* pages = preview.findChild<QPrintPreviewWidget*>();
  ASSERT_NE(pages, nullptr);
  // The pages are laid out anew and pending events handled before counting, so the count does not
  // depend on when the window was first painted.
  pages->updatePreview();
  QCoreApplication::processEvents();
  EXPECT_EQ(pages->pageCount(), 3);
  SaveShot(preview.grab(), "taxaro-report-preview.png");
  preview.close();
}

}  // namespace
