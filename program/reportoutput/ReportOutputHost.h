#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXReview;
class TWPHeaderFooters;
class TWPRichText;

// A report ready for output: its text with the page setup, and the headers and footers of its
// pages. Owned by whoever generated it.
struct TReportText {
  TWPRichText* Text = nullptr;
  const TWPHeaderFooters* HeaderFooters = nullptr;
};

// What the save dialog of an output asks.
struct TSaveFileRequest {
  AnsiString Title;
  AnsiString InitialDir;
  AnsiString DefaultExt;
  AnsiString Filter;
};

// What the report outputs need of the program around them; the main window implements it,
// tests and the bank exports give their own.
class TReportOutputHost {
 public:
  virtual ~TReportOutputHost() = default;

  // Ends the edit of the active control, so that the report sees the value being typed; false
  // when the control refused the value, which stops the output.
  virtual bool CommitActiveEdit() = 0;
  // The active document: an appraisal, or the text of a text document; null for neither.
  virtual TKXReview* ActiveReview() = 0;
  virtual TReportText ActiveTextDocument() = 0;
  // Runs the appraisal's report; a null text when the user stopped it or it gave nothing.
  virtual TReportText GenerateReviewReport(TKXReview& review) = 0;
  // Copies the number symbols of the print options into the report engine for the appraisal.
  virtual void ApplyNumberSymbols(TKXReview& review) = 0;
  // The save dialog with the dialog's own overwrite question; empty when cancelled.
  virtual AnsiString AskSaveFileName(const TSaveFileRequest& request) = 0;
  // Hands a file to the desktop's program for its kind; false when none could open it.
  virtual bool OpenExternally(const AnsiString& path) = 0;
  // The message window of a long step.
  virtual void ShowMessageWindow(const AnsiString& text) = 0;
  virtual void HideMessageWindow() = 0;
};
