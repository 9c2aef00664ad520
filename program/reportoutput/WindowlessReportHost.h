#pragma once

#include "ReportOutputHost.h"

class TReportGenerator;

// The report outputs for a caller without a window, such as a bank export that writes the
// PDF of its own appraisal: there is no active document or edit and no message window, the
// reports come from the generator, and no file dialog opens, so an output without a target
// of its own writes nothing.
class TWindowlessReportHost : public TReportOutputHost {
 public:
  explicit TWindowlessReportHost(TReportGenerator& generator) : generator_(generator) {}

  bool CommitActiveEdit() override { return true; }
  TKXReview* ActiveReview() override { return nullptr; }
  TReportText ActiveTextDocument() override { return {}; }
  TReportText GenerateReviewReport(TKXReview& review) override;
  void ApplyNumberSymbols(TKXReview& review) override;
  AnsiString AskSaveFileName(const TSaveFileRequest&) override { return AnsiString(); }
  bool OpenExternally(const AnsiString&) override { return false; }
  void ShowMessageWindow(const AnsiString&) override {}
  void HideMessageWindow() override {}

 private:
  TReportGenerator& generator_;
};
