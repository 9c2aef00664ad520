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

#include <algorithm>
#include <vector>

namespace {

// The forms of the program that may hold an entry in progress: the topmost form first, where
// the user typed last, then every document window, the current one of the work space or not,
// shown or minimised, and every other form shown (dialogs, tool windows).
std::vector<QPointer<QWidget>> OpenForms(const TKXAppStatus& status) {
  std::vector<QPointer<QWidget>> forms;
  const auto add = [&forms](QWidget* form) {
    if (form && std::find(forms.begin(), forms.end(), form) == forms.end()) forms.emplace_back(form);
  };
  add(TopmostForm());
  for (int i = 0; i < status.DocWindowCount(); ++i) add(status.GetDocWindow(i));
  for (QWidget* widget : QApplication::allWidgets())
    if (qobject_cast<TKXForm*>(widget) && widget->isVisible()) add(widget);
  return forms;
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
  // Nobody may be there to answer a box, and the program is killed soon: an entry its control
  // refuses stays as it was stored, and the other windows' entries are stored all the same.
  // The refusal is said again when the window's close stores the entry, for a user still there.
  const TUnattendedMessageBoxes unattended;
  // What is stored already goes to the disk first, and again after each window's entry.
  WriteUnsavedRecoveryFiles(status, status.GetRecoveryDir());
  for (const QPointer<QWidget>& form : OpenForms(status)) {
    const QPointer<TKXWinControl> editing = form ? ControlBeingEdited(form) : nullptr;
    if (!editing || !StorePendingEntry(form)) continue;
    // Some boxes store a command's entry without reporting a change; the appraisal must still
    // count as changed, for its copy and for the question of its close.
    if (editing) CallHook(Globals->OnDataChanged, editing);
    WriteUnsavedRecoveryFiles(status, status.GetRecoveryDir());
  }
}
