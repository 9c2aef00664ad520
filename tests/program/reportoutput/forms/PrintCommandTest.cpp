/*
 * Drives the print command from its dialog to a finished PDF and checks both the number of copies
 * it returns and the text that reaches the output. The dialog is modal, so a test first queues the
 * click with AnswerPrintDialog and only then makes the blocking call to PrintReportThroughDialog.
 * The choices travel through one shared settings record, which is dropped around each test body so
 * that no choice carries over.
 */
#include "program/reportoutput/PageFieldText.h"
#include "program/reportoutput/PrintSettings.h"
#include "program/reportoutput/PrintTexts.h"
#include "program/reportoutput/ReportOutputHost.h"
#include "program/reportoutput/forms/PrintCommand.h"
#include "program/reportoutput/forms/PrintDialog.h"

#include "MessageSink.h"
#include "TempDir.h"
#include "core/data/KXDataClassObject.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/text/WPRichText.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers the print dialog once it is shown, as the user would.
void AnswerPrintDialog(bool print) {
  // The zero timer fires only when an event loop runs, here the dialog's own, so this must be
  // called before the print call that opens it.
  QTimer::singleShot(0, [print] {
    auto* dialog = qobject_cast<TFTisk*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    (print ? dialog->KXButton1 : dialog->KXButton2)->click();
  });
}

QString PdfText(const QString& path) {
  QProcess process;
  process.start("pdftotext", {path, "-"});
  // Without pdftotext the output is empty and the caller's comparison fails. simplified() turns
  // line and page breaks into single blanks, so a whole document compares as one string.
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

TEST(PrintCommand, PrintsTheChosenPagesAndCopiesOnThePrinter) {
  FreePrintSettingsRecord();
  InstallPageFieldText();
  TWPRichText text;
  text.SetRtfText(R"({\rtf1\ansi\ansicpg1250 Strana 1\par\page Strana 2\par\page Strana 3\par})");
  TWPHeaderFooters headers;
  headers.Assign(wpIsFooter, wpraOnAllPages, R"({\rtf1\ansi Kopie {\field{\*\fldinst MERGEFIELD VYHOTOVENI}{\fldrslt x}}\par})");
  TempDir dir;
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString file = QString::fromStdString(dir.File("tisk.pdf"));
  printer.setOutputFileName(file);

  AnswerPrintDialog(false);
  // Cancelling returns 0, the number of copies printed.
  EXPECT_EQ(PrintReportThroughDialog({&text, &headers}, printer, nullptr), 0);

  TKXDataObject& settings = *PrintSettingsRecord();
  // With 2 the odd pages are chosen, so pages 1 and 3 of the three remain, and each of the two
  // copies is a print job of its own.
  settings.SetByte("STRANKY", 2);
  settings.SetByte("POCET_KOPII", 2);
  AnswerPrintDialog(true);
  EXPECT_EQ(PrintReportThroughDialog({&text, &headers}, printer, nullptr), 2);
  EXPECT_EQ(PdfText(file), "Strana 1 Kopie 2 Strana 3 Kopie 2")
      << "the last job is the second copy's, odd pages only: " << PdfText(file).toStdString();
  EXPECT_EQ(PrintCopyText, "2");
  FreePrintSettingsRecord();
}

// On a system without a printer "Tisk" says so instead of printing nowhere.
TEST(PrintCommand, TellsThatNoPrinterIsSetUp) {
  QPrinter printer;
  // A native printer with a name is a real one, and the queued click would send paper to it.
  if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty())
    GTEST_SKIP() << "this system has a printer";
  FreePrintSettingsRecord();
  MessageSink messages;
  TWPRichText text;
  text.SetRtfText(R"({\rtf1\ansi Strana 1\par})");
  AnswerPrintDialog(true);
  EXPECT_EQ(PrintReportThroughDialog({&text, nullptr}, printer, nullptr), 0);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Není nastavena žádná tiskárna."_cp);
  FreePrintSettingsRecord();
}

}  // namespace
