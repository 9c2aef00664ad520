/*
 * Connects the print, preview and export commands to the active document. The constructor hands
 * the object itself to Output, and the methods here supply the active document, the file dialog,
 * the message window and the external viewer. Print and Preview get their text from ActiveReport,
 * while the export commands go straight to Output.
 */
#include "MainWindowReportOutput.h"

#include "FileDialogs.h"
#include "MMainWindow.h"
#include "MainWindowAppStatus.h"

#include "app/reportoutput/forms/PrintCommand.h"
#include "app/reportoutput/forms/ReportPreview.h"
#include "editor/KXRichText.h"
#include "editor/documents/KXTextDocument.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "review/model/Posudek.h"
#include "shell/forms/ControlServices.h"

#include <QAction>
#include <QDesktopServices>
#include <QPrinter>
#include <QUrl>

// As a QObject child of the window, the object is deleted along with it, so window_ stays valid
// for its lifetime.
TMainWindowReportOutput::TMainWindowReportOutput(TFMainWindow& window)
    : QObject(&window), Output(*this), window_(window) {}

// The leading :: selects the free function; without it the method would call itself.
void TMainWindowReportOutput::CommitActiveEdit() { ::CommitActiveEdit(window_.TxrApplication()->GetActiveWindow()); }

TKXReview* TMainWindowReportOutput::ActiveReview() {
  return dynamic_cast<TKXReview*>(window_.TxrApplication()->GetActiveDocument());
}

TReportText TMainWindowReportOutput::ActiveTextDocument() {
  auto* document = dynamic_cast<TKXTextDocument*>(window_.TxrApplication()->GetActiveDocument());
  if (!document || !document->RichText()) return {};
  // The result points to the document's own model, so it must not be used after the document has
  // closed.
  return {&document->RichText()->Model(), nullptr};
}

// The appraisal's report is made by the report engine's run over the appraisal's templates,
// which the program does not carry yet: no appraisal gives a report to output.
TReportText TMainWindowReportOutput::GenerateReviewReport(TKXReview&) { return {}; }

void TMainWindowReportOutput::ApplyNumberSymbols(TKXReview&) { TFMainWindow::ApplyNumberSymbols(window_.KXReporter1()); }

AnsiString TMainWindowReportOutput::AskSaveFileName(const TSaveFileRequest& request) {
  FileDialogRequest dialog;
  dialog.Save = true;
  dialog.Title = AnsiToQString(request.Title);
  dialog.Folder = AnsiToQString(request.InitialDir);
  dialog.DefaultSuffix = AnsiToQString(request.DefaultExt);
  dialog.Filter = AnsiToQString(request.Filter);
  dialog.OverwritePrompt = true;
  // An empty name tells the caller that the user cancelled.
  if (!RunFileDialog(dialog)) return AnsiString();
  return QStringToAnsi(dialog.Chosen);
}

bool TMainWindowReportOutput::OpenExternally(const AnsiString& path) {
  // fromLocalFile is needed because a path such as C:\a.rtf, read as a plain URL, would take "C"
  // for the scheme.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(AnsiToQString(path)));
}

void TMainWindowReportOutput::ShowMessageWindow(const AnsiString& text) {
  window_.TxrApplication()->ShowMessageWindow(TKXString(text));
}

void TMainWindowReportOutput::HideMessageWindow() { window_.TxrApplication()->HideMessageWindow(); }

TReportText TMainWindowReportOutput::ActiveReport() {
  // The edit is committed first, so that a value still being typed is in the data before the
  // report is made.
  CommitActiveEdit();
  if (TKXReview* review = ActiveReview()) {
    // The print texts are set before the report is generated. An appraisal returns from this
    // branch even when its report is empty; the text document is not tried then.
    Output.SetPrintTexts(*review);
    return GenerateReviewReport(*review);
  }
  return ActiveTextDocument();
}

void TMainWindowReportOutput::Print() {
  const TReportText report = ActiveReport();
  // Without a text, the command ends before a printer or dialog is created.
  if (!report.Text) return;
  QPrinter printer;
  PrintReportThroughDialog(report, printer, &window_);
}

void TMainWindowReportOutput::Preview() {
  const TReportText report = ActiveReport();
  if (report.Text) PreviewReport(report, &window_);
}

TMainWindowReportOutput* ConnectReportOutputCommands(TFMainWindow& window) {
  // The window owns the object, so the caller must not delete the returned pointer. It is also the
  // context of the connections, which end with it.
  auto* output = new TMainWindowReportOutput(window);
  QObject::connect(window.MRTF, &QAction::triggered, output, [output] { output->Output.MRTFClick(); });
  QObject::connect(window.MPDF, &QAction::triggered, output, [output] { output->Output.MPDFClick(); });
  for (QAction* command : {window.MWord, window.BWord})
    QObject::connect(command, &QAction::triggered, output, [output] { output->Output.BWordClick(); });
  for (QAction* command : {window.MPreview, window.BPreview})
    QObject::connect(command, &QAction::triggered, output, [output] { output->Preview(); });
  // The tool bar's button and the "&Tisk ..." items of the menus "&Soubor" and "&Výstup".
  const QString printItem = AnsiToQString("&Tisk ..."_cp);
  // One combined test connects an action once, even if it is BPrint and also bears the caption.
  for (QAction* command : window.findChildren<QAction*>())
    if (command == window.BPrint || command->text() == printItem)
      QObject::connect(command, &QAction::triggered, output, [output] { output->Print(); });
  return output;
}
