#pragma once

#include "app/reportoutput/ReportOutput.h"
#include "app/reportoutput/ReportOutputHost.h"

#include <QObject>

class TFMainWindow;

// The main window's side of the report output: the active document and edit, the report
// engine's number symbols, the save dialog and the desktop's programs, and the output, print
// and preview commands of the menu and the tool bar. Lives as a child of the window.
class TMainWindowReportOutput : public QObject, public TReportOutputHost {
 public:
  explicit TMainWindowReportOutput(TFMainWindow& window);

  void CommitActiveEdit() override;
  TKXReview* ActiveReview() override;
  TReportText ActiveTextDocument() override;
  TReportText GenerateReviewReport(TKXReview& review) override;
  void ApplyNumberSymbols(TKXReview& review) override;
  AnsiString AskSaveFileName(const TSaveFileRequest& request) override;
  bool OpenExternally(const AnsiString& path) override;
  void ShowMessageWindow(const AnsiString& text) override;
  void HideMessageWindow() override;

  // The report of the active document: the text document's text, or the appraisal's report.
  TReportText ActiveReport();
  void Print();
  void Preview();

  TReportOutput Output;

 private:
  TFMainWindow& window_;
};

// Makes the window's report output and connects its commands.
TMainWindowReportOutput* ConnectReportOutputCommands(TFMainWindow& window);
