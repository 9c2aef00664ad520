#include "DocumentCommands.h"

#include "IDocumentCommandHost.h"

#include "program/mainwindow/autosave/AutoSave.h"
#include "program/mainwindow/autosave/RecoveryFiles.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "program/mainwindow/window/ProcessEnd.h"
#include "core/errors/KXException.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXWinControl.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QApplication>
#include <QPointer>

namespace {

// The library control that holds the form's focus while the user types into it; null when
// nothing is being typed there.
TKXWinControl* ControlBeingEdited(QWidget* form) {
  for (QWidget* current = form ? form->focusWidget() : nullptr; current && current != form;
       current = current->parentWidget())
    if (auto* control = dynamic_cast<TKXWinControl*>(current))
      return control->GetMStatus() == stEdited ? control : nullptr;
  return nullptr;
}

}  // namespace

void TDocumentCommands::AutoSave() {
  try {
    host_.AutoSaver().Run();
  } catch (const std::exception& failure) {
    // The worker could not start: the earlier copies stay and the next tick tries again.
    ShowMessageBox(failure.what(), "Upozornění"_cp, MB_ICONWARNING);
  }
}

void TDocumentCommands::ApplicationEvents1Deactivate() { host_.AutoSaver().ApplicationDeactivated(); }

void TDocumentCommands::WriteRecoveryFilesAndExit() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TKXString failures = WriteRecoveryFiles(*host_.TxrApplication(), host_.TxrApplication()->GetRecoveryDir());
  if (!failures.IsEmpty()) ShowMessageBox(AnsiString(failures), "Upozornění"_cp, MB_ICONWARNING);
  QApplication::restoreOverrideCursor();
  EndProcess(1);
}

void TDocumentCommands::KeepWorkForSessionEnd() {
  TMainWindowAppStatus& status = *host_.TxrApplication();
  // An entry its box refuses says so in a box that nobody may answer: what is stored already
  // goes to the disk first.
  WriteUnsavedRecoveryFiles(status, status.GetRecoveryDir());
  QWidget* form = TopmostForm();
  const QPointer<TKXWinControl> editing = ControlBeingEdited(form);
  if (!editing) return;
  CommitActiveEdit(form);
  // Some boxes store a command's entry without reporting a change; the appraisal must still
  // count as changed, for its copy and for the question of its close.
  if (editing) CallHook(Globals->OnDataChanged, editing);
  WriteUnsavedRecoveryFiles(status, status.GetRecoveryDir());
}
