#include "DocumentCommands.h"

#include "IDocumentCommandHost.h"

#include "program/mainwindow/autosave/AutoSave.h"
#include "program/mainwindow/autosave/RecoveryFiles.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "program/mainwindow/window/ProcessEnd.h"
#include "core/errors/KXException.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QApplication>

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
