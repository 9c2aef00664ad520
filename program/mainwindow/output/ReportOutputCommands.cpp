/*
 * Carries out the main window's print, preview, edit and object report commands. A command first
 * commits the edit in progress, then has the generator compute a report, and finally sends it to
 * the print dialog or puts it as RTF into a new text document with its own window. The class is
 * also the host that the output object calls back for the active document, the save dialog and the
 * message window. The message window is opened before a long computation and has to be hidden on
 * each way out. A report without text means there is nothing to print or show.
 */
#include "ReportOutputCommands.h"

#include "IOutputCommandHost.h"

#include "program/mainwindow/window/FileDialogs.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "program/reportoutput/PrintTexts.h"
#include "program/reportoutput/ReportFiles.h"
#include "program/reportoutput/StatusSummary.h"
#include "program/reportoutput/forms/PrintCommand.h"
#include "framework/controls/KXValuedObjectWindow.h"
#include "core/data/KXConsistList.h"
#include "core/errors/KXException.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/documents/DocumentWindows.h"
#include "framework/editor/documents/KXTextDocument.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/forms/texts/TextEditor.h"
#include "appraisal/review/model/Posudek.h"
#include "program/startup/DataFolders.h"
#include "program/startup/forms/ControlServices.h"

#include <QAction>
#include <QDesktopServices>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QUrl>

#include <filesystem>

namespace {

// The chapter editor's window switches between preview and editing; another text window only
// becomes read-only or writable.
void ShowTextInPreview(TKXForm* window, bool preview) {
  // A null window is accepted: both casts then give null and nothing happens. ShowReviewReport
  // relies on this when no window could be made.
  if (auto* editor = dynamic_cast<TFTextEditor*>(window)) return editor->SetPreviewMode(preview);
  auto* text = dynamic_cast<TTextEditorWindow*>(window);
  if (text && text->EditorRichText()) text->EditorRichText()->SetReadOnly(preview);
}

AnsiString ReviewNumber(TKXReview& review) { return review.GetRootData().GetString("Titulni strana.Cislo odhadu"); }

bool FileExists(const AnsiString& path) {
  // With the error code overload a failed check does not throw; it counts as a missing file.
  std::error_code error;
  return std::filesystem::exists(NativePath(path), error);
}

AnsiString ReplaceReportQuestion(const AnsiString& name) {
  return "Soubor "_cp + name + " již existuje.\r\n\r\n"_cp + "Přejete si jej přepsat?\r\n\r\n"_cp +
         "ANO - přepíše soubor na disku aktuální verzí, ale můžete si přepsat dříve vytvořené grafické úpravy.\r\n\r\n"_cp +
         "NE - otevře uložený soubor z disku aktuální verzí, obsah ale nemusí souhlasit s aktualními daty zadanými do formulářů.\r\n\r\n"_cp +
         "STORNO - vrátí vás přímo do programu. Pokud chcete zachovat původní verzi souboru zvolte Storno, pak soubor přejmenujte volbou Uložit jako z menu Soubor a pak znovu zvolte funkci Upravit z menu Výstup.\r\n"_cp;
}

}  // namespace

// The command window becomes the QObject parent, so it deletes this object and ReportOutputOf can
// find it among its children. Members are built in the order of their declaration, with host_
// last: Output receives this object before host_ is bound, so its constructor must not call back
// into the host methods that use host_.
TMainWindowReportOutput::TMainWindowReportOutput(IOutputCommandHost& host)
    : QObject(host.CommandWindow()), Generator(host.KXReporter1(), host.ReportNumberSymbols()), Output(*this),
      host_(host) {}

// The leading :: selects the free function, which the member of the same name would otherwise
// hide.
bool TMainWindowReportOutput::CommitActiveEdit() { return ::CommitActiveEdit(host_.TxrApplication()->GetActiveWindow()); }

TKXReview* TMainWindowReportOutput::ActiveReview() {
  return dynamic_cast<TKXReview*>(host_.TxrApplication()->GetActiveDocument());
}

// The result points at the text held by the document or its editor, so it must be used while they
// exist. It is empty when the active document is of another kind or has no text.
TReportText TMainWindowReportOutput::ActiveTextDocument() {
  auto* document = dynamic_cast<TKXTextDocument*>(host_.TxrApplication()->GetActiveDocument());
  if (!document) return {};
  // The window's editor holds the working copy.
  TKXRichText* text = document->EditorRichText();
  if (!text) text = document->RichText();
  if (!text) return {};
  return {&text->Model(), nullptr};
}

TReportText TMainWindowReportOutput::GenerateReviewReport(TKXReview& review) {
  return Generator.GenerateReviewReport(review);
}

// The appraisal plays no part here; the generator applies the same symbols whichever one is
// passed.
void TMainWindowReportOutput::ApplyNumberSymbols(TKXReview&) { Generator.ApplyNumberSymbols(); }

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
  // fromLocalFile is needed because a path such as "C:\a.rtf" parsed as a plain URL would take "C"
  // for its scheme.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(AnsiToQString(path)));
}

void TMainWindowReportOutput::ShowMessageWindow(const AnsiString& text) {
  host_.TxrApplication()->ShowMessageWindow(TKXString(text));
}

void TMainWindowReportOutput::HideMessageWindow() { host_.TxrApplication()->HideMessageWindow(); }

TReportText TMainWindowReportOutput::ReviewReportToPrint(TKXReview& review) {
  ShowMessageWindow("Probíhá tisk posudku ..."_cp);
  // The print texts are set from the appraisal before the report is generated.
  Output.SetPrintTexts(review);
  const TReportText report = GenerateReviewReport(review);
  HideMessageWindow();
  return report;
}

TReportText TMainWindowReportOutput::TextDocumentToPrint() {
  ShowMessageWindow("Probíhá tisk dokumentu ..."_cp);
  const TReportText text = ActiveTextDocument();
  HideMessageWindow();
  return text;
}

void TMainWindowReportOutput::Print() {
  // A refused commit stops the command before anything is computed.
  if (!CommitActiveEdit()) return;
  TReportText report;
  // The appraisal is tried first, because the next branch takes whatever other document is active.
  // One that is not a text document gives an empty report there, and the command ends without a
  // message.
  if (TKXReview* review = ActiveReview()) {
    report = ReviewReportToPrint(*review);
  } else if (host_.TxrApplication()->GetActiveDocument()) {
    report = TextDocumentToPrint();
  } else {
    ShowMessageBox("Dokument nelze vytisknout. Není aktivní žádný dokument."_cp, "Upozornění"_cp, MB_ICONWARNING);
    return;
  }
  if (!report.Text) return;
  QPrinter printer;
  PrintReportThroughDialog(report, printer, host_.CommandWindow());
}

// Takes over the document. When no window can be made it returns null and the document is
// destroyed, so callers may use a raw pointer they kept only after a non-null result.
TKXForm* TMainWindowReportOutput::ShowDocumentWindow(std::unique_ptr<TKXTextDocument> document) {
  TKXForm* window = document->CreateDocumentWindow();
  if (!window) return nullptr;
  TMainWindowAppStatus& status = *host_.TxrApplication();
  // Released only once the window exists; from here the unique_ptr no longer deletes the document.
  // It is registered with its window before that window is made active, captioned and shown.
  TKXTextDocument* shown = document.release();
  status.InsertDocWnd(window, shown);
  status.ChangeActiveWnd(window);
  status.SetWindowCaption(window, shown->GetWindowCaption());
  status.ShowWindow(window);
  // A report is as wide as its page: its window takes the whole work space.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
    frame->setGeometry(host_.WorkSpace()->viewport()->rect());
  return window;
}

// Chooses the document that receives the report. An appraisal without a file name gets an unnamed
// document and no question. Otherwise "a.dat" leads to "a.rtf", and the user is asked only if that
// file exists; if it does not, the answer counts as Yes. A null result tells the caller that
// nothing is left to generate.
std::unique_ptr<TKXTextDocument> TMainWindowReportOutput::EditDocument(TKXReview& review) {
  // The qualified call runs TKXDocument's own GetFileName, even if the appraisal's class overrides
  // it.
  const TKXString reviewFile = review.TKXDocument::GetFileName();
  if (reviewFile.IsEmpty()) return std::make_unique<TKXTextDocument>();
  const AnsiString name = ChangeFileExtension(AnsiString(reviewFile), ".rtf");
  const int answer =
      FileExists(name) ? ShowMessageBox(ReplaceReportQuestion(name), "Dotaz", MB_YESNOCANCEL | MB_ICONQUESTION) : IDYES;
  if (answer == IDCANCEL) return nullptr;
  auto document = std::make_unique<TKXTextDocument>(TKXString(name));
  // Yes returns a document that carries the name but has not read the old file; the new report
  // will fill it.
  if (answer == IDYES) return document;
  // The stored file opens as it is, or its window comes forward when it is open already.
  if (document->ReadFromFile(TKXString(name))) document.release();
  return nullptr;
}

void TMainWindowReportOutput::ShowReviewReport(std::unique_ptr<TKXTextDocument> document, TKXReview& review,
                                               bool preview) {
  ShowMessageWindow("Probíhá výpočet posudku ..."_cp);
  Generator.ApplyNumberSymbols();
  const TReportText report = GenerateReviewReport(review);
  HideMessageWindow();
  // Returning here destroys the document, so a failed computation opens no window.
  if (!report.Text) {
    ShowMessageBox("Nelze zobrazit výpočet odhadu. "_cp, "Chyba", MB_ICONWARNING);
    return;
  }
  // The text goes in before the window is created, and the headers and footers are merged into the
  // RTF.
  document->RichText()->SetRtfText(ReportRtfText(*report.Text, report.HeaderFooters));
  ShowTextInPreview(ShowDocumentWindow(std::move(document)), preview);
}

TKXReview* TMainWindowReportOutput::ReviewToShow() {
  if (!CommitActiveEdit()) return nullptr;
  // The copy text and the review number are set before the caller generates the report.
  PrintCopyText = "1";
  TKXReview* review = ActiveReview();
  if (!review) {
    ShowMessageBox("Nelze zobrazit výpočet odhadu. Není aktivní žádný odhad."_cp, "Upozornění"_cp, MB_ICONWARNING);
    return nullptr;
  }
  PrintReviewNumberText = ReviewNumber(*review);
  return review;
}

void TMainWindowReportOutput::BPreviewClick() {
  if (TKXReview* review = ReviewToShow()) ShowReviewReport(std::make_unique<TKXTextDocument>(), *review, true);
}

void TMainWindowReportOutput::BEditClick() {
  TKXReview* review = ReviewToShow();
  if (!review) return;
  // Null means that the stored file was opened instead, or that the user cancelled.
  if (std::unique_ptr<TKXTextDocument> document = EditDocument(*review))
    ShowReviewReport(std::move(document), *review, false);
}

void TMainWindowReportOutput::MObjectClick() {
  // The window is fetched once, so the commit below concerns the same window as the method even if
  // the message window changes which one is active.
  TKXForm* objectWindow = host_.TxrApplication()->GetActiveWindow();
  auto* valued = dynamic_cast<TKXValuedObjectWindow*>(objectWindow);
  TKXMethod* method = valued ? valued->GetMethod() : nullptr;
  if (!method) return;
  ShowMessageWindow("Oceňuje se objekt ..."_cp);
  if (!::CommitActiveEdit(objectWindow)) {
    HideMessageWindow();
    return;
  }
  const TKXConsistList findings = Generator.CheckObject(*method);
  // Errors end the command, while warnings are only shown and the report still follows.
  if (findings.IsError()) {
    HideMessageWindow();
    ShowMessageBox("Nelze zobrazit výpočet objektu. "_cp + AnsiString(findings.AsText()), "Chyba", MB_ICONWARNING);
    return;
  }
  if (findings.IsWarning()) ShowMessageBox(AnsiString(findings.AsText()), "Upozornění"_cp, MB_ICONINFORMATION);
  const TReportText report = Generator.ObjectReport(*method, StatusSummary);
  HideMessageWindow();
  if (!report.Text) return;
  auto document = std::make_unique<TKXTextDocument>();
  document->RichText()->SetRtfText(report.Text->GetRtfText());
  TKXTextDocument* shown = document.get();
  // A computation to look at: its window closes without asking to save it. The mark is set
  // once the window has taken the text, which counts as a change.
  if (ShowDocumentWindow(std::move(document))) shown->SetWritten(true);
}

void TMainWindowReportOutput::ShowComparableCard(TKXReview& review, const char* templateName, TKXDataObject& record) {
  const TReportText card = Generator.ComparableCard(review, templateName, record);
  if (!card.Text) return;
  auto document = std::make_unique<TKXTextDocument>();
  document->RichText()->SetRtfText(card.Text->GetRtfText());
  TKXTextDocument* shown = document.get();
  TKXForm* window = ShowDocumentWindow(std::move(document));
  // The cast also gives null for a null window, so the document, already destroyed in that case,
  // is not touched.
  if (!dynamic_cast<TTextEditorWindow*>(window)) return;
  // A card to look at: its window closes without asking to save it.
  shown->SetWritten(true);
  ShowTextInPreview(window, true);
}

void TMainWindowReportOutput::PrintDatabaseCard(TKXDataObject& card, QWidget* parent) {
  const TReportText text = Generator.DatabaseCard(card);
  if (!text.Text) return;
  QPrinter printer;
  PrintReportThroughDialog(text, printer, parent);
}

// Null without an active appraisal; otherwise the caller owns the text returned.
std::unique_ptr<TWPRichText> TMainWindowReportOutput::ProcessTemplate(const char* name) {
  TKXReview* review = ActiveReview();
  return review ? Generator.ProcessTemplate(*review, name) : nullptr;
}

TMainWindowReportOutput* ReportOutputOf(QObject& window) {
  // Looks at direct children only. The class declares no Q_OBJECT, so dynamic_cast is used, as
  // qobject_cast needs that macro.
  for (QObject* child : window.children())
    if (auto* output = dynamic_cast<TMainWindowReportOutput*>(child)) return output;
  return nullptr;
}
