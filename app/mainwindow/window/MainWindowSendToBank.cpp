/*
 * Three menu actions that hand an appraisal to the bank end in one shared routine, HandToBank. It
 * finds the appraisal behind the active document, commits the edit in progress, runs the output
 * check and starts the bank output only when the check passes. The click handlers differ only in
 * the command they pass.
 */
#include "MMainWindow.h"

#include "MainWindowAppStatus.h"

#include "app/mainwindow/send/BankOutputRun.h"
#include "app/mainwindow/send/OutputCheck.h"
#include "editor/documents/KXTextDocument.h"
#include "review/model/Posudek.h"
#include "shell/forms/ControlServices.h"

#include <QAction>

namespace {

// Compares addresses without dereferencing document, so it can be asked about a pointer whose
// document may already be closed.
bool IsOpen(const TKXAppStatus& status, const TKXDocument* document) {
  for (int i = 0; i < status.DocumentCount(); ++i)
    if (status.GetDocument(i) == document) return true;
  return false;
}

}  // namespace

void TFMainWindow::ConnectSendCommands() {
  connect(SendReview, &QAction::triggered, this, &TFMainWindow::SendReviewClick);
  connect(VstupdoXML1, &QAction::triggered, this, &TFMainWindow::VstupdoXML1Click);
  connect(SendReviewObsolete, &QAction::triggered, this, &TFMainWindow::SendReviewObsoleteClick);
}

TKXReview* TFMainWindow::ActiveAppraisal() {
  TKXDocument* active = appStatus_->GetActiveDocument();
  // Both casts give null for a null active document, so having no document open ends in the null
  // return below.
  if (auto* review = dynamic_cast<TKXReview*>(active)) return review;
  auto* report = dynamic_cast<TKXTextDocument*>(active);
  // A report window may outlive its appraisal: only an appraisal still open counts.
  if (report && report->SourceReview && IsOpen(*appStatus_, report->SourceReview)) return report->SourceReview;
  return nullptr;
}

bool TFMainWindow::CheckBeforeOutput(TKXReview& appraisal) { return CheckAppraisalBeforeOutput(appraisal); }

void TFMainWindow::SendReviewClick() { HandToBank(TBankOutputCommand::SendReview); }

void TFMainWindow::VstupdoXML1Click() { HandToBank(TBankOutputCommand::XmlOutput); }

void TFMainWindow::SendReviewObsoleteClick() { HandToBank(TBankOutputCommand::UnsignedMail); }

void TFMainWindow::HandToBank(TBankOutputCommand command) {
  TKXReview* appraisal = ActiveAppraisal();
  if (!appraisal) return;
  // The commit comes before the check, so that the check and the output work on the same,
  // committed data.
  CommitActiveEdit(appStatus_->GetActiveWindow());
  if (CheckBeforeOutput(*appraisal)) RunBankOutput(command, *appraisal, *this);
}
