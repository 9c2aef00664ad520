/*
 * Runs the autosave and the emergency save that ends the program. If the autosave fails to start,
 * the user gets a warning and the window stays in use. The emergency path writes the recovery
 * files, reports failures and then ends the process with code 1.
 */
#include "MMainWindow.h"

#include "MainWindowAppStatus.h"
#include "ProcessEnd.h"

#include "app/mainwindow/autosave/AutoSave.h"
#include "app/mainwindow/autosave/RecoveryFiles.h"
#include "core/errors/KXException.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QApplication>

void TFMainWindow::AutoSave() {
  try {
    autoSave_->Run();
  } catch (const std::exception& failure) {
    // The worker could not start: the earlier copies stay and the next tick tries again.
    ShowMessageBox(failure.what(), "Upozornění"_cp, MB_ICONWARNING);
  }
}

void TFMainWindow::ApplicationEvents1Deactivate() { autoSave_->ApplicationDeactivated(); }

void TFMainWindow::WriteRecoveryFilesAndExit() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TKXString failures = WriteRecoveryFiles(*appStatus_, appStatus_->GetRecoveryDir());
  // An empty text means no failure; the process ends either way.
  if (!failures.IsEmpty()) ShowMessageBox(AnsiString(failures), "Upozornění"_cp, MB_ICONWARNING);
  QApplication::restoreOverrideCursor();
  EndProcess(1);
}
