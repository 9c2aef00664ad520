/*
 * Prints a four-page text with a page header to PDF files and reads them back with pdftotext,
 * checking which pages each job holds and which copy number its header shows. The fixture's Print
 * helper gives PrintCopies one PDF writer per job and returns the text of each file, which the
 * tests compare with the expected words.
 */
#include "program/reportoutput/PageFieldText.h"
#include "program/reportoutput/PrintTexts.h"
#include "program/reportoutput/ReportOutputHost.h"
#include "program/reportoutput/ReportPrinting.h"

#include "TempDir.h"
#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/print/WPPrintPages.h"
#include "platform/wp/text/WPRichText.h"

#include <QPdfWriter>
#include <QProcess>

#include <memory>

#include <gtest/gtest.h>

namespace {

QString PdfText(const std::string& path) {
  QProcess process;
  process.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Four pages "Strana 1" to "Strana 4", each headed by its copy number.
class ReportPrintingTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallPageFieldText();
    text.SetRtfText(R"({\rtf1\ansi\ansicpg1250 Strana 1\par\page Strana 2\par\page Strana 3\par\page Strana 4\par})");
    headers.Assign(wpIsHeader, wpraOnAllPages,
                   R"({\rtf1\ansi\ansicpg1250 Vyhotoveni {\field{\*\fldinst MERGEFIELD VYHOTOVENI}{\fldrslt x}}\par})");
  }

  // Prints and answers each job's text, its pages separated by form feeds.
  std::vector<QString> Print(const TWPPrintParameters& parameters, int copies) {
    std::vector<std::unique_ptr<QPdfWriter>> writers;
    // The vector owns the writers while PrintCopies works with the raw pointers, so they must stay
    // alive until it returns. File names carry the copy number, and the loop below reads copies 1
    // to the returned job count.
    const int jobs = PrintCopies({&text, &headers}, parameters, copies, [&](int copy) {
      writers.push_back(std::make_unique<QPdfWriter>(QString::fromStdString(dir.File("kopie" + std::to_string(copy) + ".pdf"))));
      return writers.back().get();
    });
    // Destroying the writers makes sure that each PDF is finished and closed before pdftotext
    // opens it.
    writers.clear();
    std::vector<QString> texts;
    // simplified() folds line breaks and form feeds into single spaces, so the expected strings
    // can be written on one line.
    for (int copy = 1; copy <= jobs; ++copy) texts.push_back(PdfText(dir.File("kopie" + std::to_string(copy) + ".pdf")).simplified());
    return texts;
  }

  TWPRichText text;
  TWPHeaderFooters headers;
  TempDir dir;
};

TEST_F(ReportPrintingTest, EachCopyIsAJobOfItsOwnWithItsNumber) {
  const std::vector<QString> jobs = Print(TWPPrintParameters(), 3);
  ASSERT_EQ(jobs.size(), 3u);
  for (int copy = 1; copy <= 3; ++copy) {
    const QString header = QString("Vyhotoveni %1").arg(copy);
    EXPECT_EQ(jobs[copy - 1], header + " Strana 1 " + header + " Strana 2 " + header + " Strana 3 " + header + " Strana 4")
        << copy << ": " << jobs[copy - 1].toStdString();
  }
  // The global still holds the last copy's number here; it is checked before another Print call
  // can change it.
  EXPECT_EQ(PrintCopyText, "3");
  EXPECT_TRUE(Print(TWPPrintParameters(), 0).empty());
}

TEST_F(ReportPrintingTest, RangeAndSidesChooseThePagesOfEachJob) {
  struct Case {
    TWPPrintParameters parameters;
    const char* shown;
  };
  // With four pages, the open range "3-" means pages 3 and 4.
  const Case cases[] = {
      {{wprAllPages, "", wpsEven}, "Vyhotoveni 1 Strana 2 Vyhotoveni 1 Strana 4"},
      {{wprAllPages, "", wpsOdd}, "Vyhotoveni 1 Strana 1 Vyhotoveni 1 Strana 3"},
      {{wprPageList, "3-", wpsAll}, "Vyhotoveni 1 Strana 3 Vyhotoveni 1 Strana 4"},
  };
  for (const Case& c : cases) {
    const std::vector<QString> jobs = Print(c.parameters, 1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0], c.shown) << jobs[0].toStdString();
  }
  EXPECT_TRUE(Print({wprPageList, "9", wpsAll}, 2).empty()) << "no page chosen, nothing printed";
}

}  // namespace
