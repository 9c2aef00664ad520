/*
 * Finds the appraisal the user is working on and hands it to its bank. The three click handlers
 * differ only in the command they pass to HandToBank, which looks up the appraisal, commits the
 * edit in progress, runs the check and then starts the output; a failure at one step stops the
 * rest.
 */
#include "BankCommands.h"

#include "IBankCommandHost.h"

#include "program/mainwindow/send/BankOutputRun.h"
#include "program/mainwindow/send/OutputCheck.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "framework/controls/KXForm.h"
#include "framework/editor/documents/KXTextDocument.h"
#include "appraisal/review/model/Posudek.h"
#include "program/startup/forms/ControlServices.h"
#include "services/banks/Bank.h"

#include <QAction>

namespace {

// Compares addresses without dereferencing document, so it can be asked about an appraisal that
// may already be closed.
bool IsOpen(const TKXAppStatus& status, const TKXDocument* document) {
  for (int i = 0; i < status.DocumentCount(); ++i)
    if (status.GetDocument(i) == document) return true;
  return false;
}

}  // namespace

TKXReview* TBankCommands::ActiveAppraisal() {
  TKXDocument* active = host_.TxrApplication()->GetActiveDocument();
  if (auto* review = dynamic_cast<TKXReview*>(active)) return review;
  auto* report = dynamic_cast<TKXTextDocument*>(active);
  // A report window may outlive its appraisal: only an appraisal still open counts.
  if (report && report->SourceReview && IsOpen(*host_.TxrApplication(), report->SourceReview)) return report->SourceReview;
  return nullptr;
}

bool TBankCommands::CheckBeforeOutput(TKXReview& appraisal) { return CheckAppraisalBeforeOutput(appraisal); }

void TBankCommands::SendReviewClick() { HandToBank(TBankCommand::SendReview); }

void TBankCommands::VstupdoXML1Click() { HandToBank(TBankCommand::XmlOutput); }

void TBankCommands::SendReviewObsoleteClick() { HandToBank(TBankCommand::UnsignedMail); }

void TBankCommands::HandToBank(TBankCommand command) {
  TKXReview* appraisal = ActiveAppraisal();
  // The edit is committed before the check, so that the check and the output both see what was
  // typed last.
  if (!appraisal || !CommitActiveEdit(host_.TxrApplication()->GetActiveWindow())) return;
  if (CheckBeforeOutput(*appraisal)) RunBankOutput(command, *appraisal, *host_.CommandWindow());
}
