#include "MMainWindow.h"

#include "MainWindowAppStatus.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "program/startup/forms/ControlServices.h"

#include <QCoreApplication>

#include <exception>

namespace {

// A window closed from the loops below asks its own questions; their answers come through the
// message queue, which runs once after every window.
void RunMessageQueue() { QCoreApplication::processEvents(); }

}  // namespace

void TFMainWindow::FormCloseQuery(bool& canClose) {
  if (OptionGroup(ogProgram)->GetBool("Check close program") &&
      appStatus_->MessageBoxA("Chcete zavřít program Taxaro?"_cp, "Upozornění"_cp, MB_ICONQUESTION | MB_YESNO) ==
          IDNO) {
    canClose = false;
    return;
  }
  canClose = true;
  try {
    while (appStatus_->DocWindowCount() > 0) {
      const int before = appStatus_->DocWindowCount();
      appStatus_->GetDocWindow(0)->close();
      RunMessageQueue();
      // The user kept a document.
      if (appStatus_->DocWindowCount() >= before) {
        canClose = false;
        return;
      }
    }
  } catch (const std::exception&) {
    // A window that failed while closing does not keep the program open.
  }
}

void TFMainWindow::FormClose() {
  if (EditorRichText) DisableEditorCommands(EditorRichText);
  CommitActiveEdit(appStatus_->GetActiveWindow());
  try {
    StorePlacement();
  } catch (const std::exception&) {
    // The next start places the window as it does without the file.
  }
  try {
    while (appStatus_->DocWindowCount() > 0) {
      RunMessageQueue();
      const int before = appStatus_->DocWindowCount();
      if (before == 0) return;
      appStatus_->GetDocWindow(before - 1)->close();
      RunMessageQueue();
      // A window that stays listed after its close would be closed again and again.
      if (appStatus_->DocWindowCount() >= before) return;
    }
  } catch (const std::exception&) {
    // The program ends whatever a window does while it closes.
  }
}
