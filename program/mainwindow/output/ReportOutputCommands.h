#pragma once

#include "program/reportoutput/ReportGeneration.h"
#include "program/reportoutput/ReportOutput.h"
#include "program/reportoutput/ReportOutputHost.h"

#include "services/protocols/document/ProtocolDocument.h"

#include <QObject>

#include <memory>
#include <optional>

class IOutputCommandHost;
class TKXDataObject;
class TKXForm;
class TKXTextDocument;
class TWPRichText;
class QWidget;

// The main window's side of the report output: the active document and edit, the report
// engine's number symbols, the save dialog and the desktop's programs, and the output, print,
// preview, edit and object report commands of the menu and the tool bar. The reports
// themselves come from the generator. Lives as a child of the window.
class TMainWindowReportOutput : public QObject, public TReportOutputHost {
 public:
  explicit TMainWindowReportOutput(IOutputCommandHost& host);

  bool CommitActiveEdit() override;
  TKXReview* ActiveReview() override;
  TReportText ActiveTextDocument() override;
  TReportText GenerateReviewReport(TKXReview& review) override;
  void ApplyNumberSymbols(TKXReview& review) override;
  AnsiString AskSaveFileName(const TSaveFileRequest& request) override;
  bool OpenExternally(const AnsiString& path) override;
  void ShowMessageWindow(const AnsiString& text) override;
  void HideMessageWindow() override;

  // "Tisk": the active text document, or the active appraisal's report, through the print dialog.
  void Print();
  // "Prohlédnout odhad" and "Upravit odhad": the active appraisal's report in a new text
  // window, read-only or to be edited (and saved beside the appraisal as ".rtf").
  void BPreviewClick();
  void BEditClick();
  // "Ocenit objekt": the computation report of the active object window's method.
  void MObjectClick();
  // The named template filled for the active appraisal; null without one or when the
  // template gives nothing.
  std::unique_ptr<TWPRichText> ProcessTemplate(const char* name);
  // "Zobrazit kartu nemovité věci": the comparable's card from the named template over the
  // record, in a new read-only text window.
  void ShowComparableCard(TKXReview& review, const char* templateName, TKXDataObject& record);
  // Prints a card of the comparables database through the print dialog.
  void PrintDatabaseCard(TKXDataObject& card, QWidget* parent);

  // The inspection protocol's report: written as a PDF with its page, the page options' headers
  // and footers and the pictures at the JPEG level (1 to 5; none keeps the last quality), or
  // shown in a new text window that remembers the appraisal.
  void WriteProtocolPdf(const AnsiString& rtf, const ProtocolPageSetup& page, std::optional<int> jpegLevel,
                        const AnsiString& file);
  void ShowProtocolText(const AnsiString& rtf, const ProtocolPageSetup& page, TKXReview& review);

  TReportGenerator Generator;
  TReportOutput Output;

 private:
  // The active appraisal for the preview and edit commands, its edit committed and its number
  // set for the print texts; null (the user told) when there is none.
  TKXReview* ReviewToShow();
  // The report of the active appraisal for the print command, its message window open.
  TReportText ReviewReportToPrint(TKXReview& review);
  // The active text document's text for the print command, fetched under its message window.
  TReportText TextDocumentToPrint();
  // The document of "Upravit odhad": named by the appraisal's file with ".rtf", or unnamed;
  // null when the user keeps the file there or cancels.
  std::unique_ptr<TKXTextDocument> EditDocument(TKXReview& review);
  void ShowReviewReport(std::unique_ptr<TKXTextDocument> document, TKXReview& review, bool preview);
  // Registers the document's window with the application status, active and shown.
  TKXForm* ShowDocumentWindow(std::unique_ptr<TKXTextDocument> document);

  IOutputCommandHost& host_;
};

// The window's report output once it is made; null before.
TMainWindowReportOutput* ReportOutputOf(QObject& window);
