#include "MMainWindow.h"

#include "MainWindowAppStatus.h"

#include "core/data/KXDataObject.h"
#include "framework/controls/ModalRunsAtClose.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "program/startup/OpenRequest.h"
#include "program/startup/forms/ControlServices.h"

#include <QCoreApplication>
#include <QPointer>

#include <exception>

namespace {

// A window closed from the loops below asks its own questions; their answers come through the
// message queue, which runs once after every window.
void RunMessageQueue() { QCoreApplication::processEvents(); }

// The close's wait for the modal windows, made with the first close that needs it.
TModalRunsAtClose& ModalRuns(TFMainWindow& window) {
  static constexpr const char* kName = "modalRunsAtClose";
  if (auto* runs = dynamic_cast<TModalRunsAtClose*>(window.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)))
    return *runs;
  auto* runs = new TModalRunsAtClose(&window);
  runs->setObjectName(kName);
  return *runs;
}

// While the close is being decided, files that later starts hand over wait for the answer: the
// program that ends refuses them, so that their starts open them in the program that follows;
// the one that stays opens them. The program ends once its close query allows the close.
class TCloseDecision {
 public:
  explicit TCloseDecision(const bool& canClose) : canClose_(canClose) { OpenRequests().HoldForClose(); }
  ~TCloseDecision() { OpenRequests().CloseDecided(canClose_); }
  TCloseDecision(const TCloseDecision&) = delete;
  TCloseDecision& operator=(const TCloseDecision&) = delete;

 private:
  const bool& canClose_;
};

bool StillListed(const TKXAppStatus& status, const QPointer<TKXForm>& window) {
  if (!window) return false;
  for (int i = 0; i < status.DocWindowCount(); ++i)
    if (status.GetDocWindow(i) == window) return true;
  return false;
}

}  // namespace

void TFMainWindow::FormCloseQuery(bool& canClose) {
  // A modal window opened from a document (a message, a record's dialog) goes on into that
  // document's window once it returns: the close comes back when none runs any more.
  if (!ModalRuns(*this).MayClose([this] { close(); })) {
    canClose = false;
    return;
  }
  canClose = false;
  const TCloseDecision decision(canClose);
  if (OptionGroup(ogProgram)->GetBool("Check close program") &&
      appStatus_->MessageBoxA("Chcete zavřít program Taxaro?"_cp, "Upozornění"_cp, MB_ICONQUESTION | MB_YESNO) ==
          IDNO)
    return;
  canClose = true;
  try {
    while (appStatus_->DocWindowCount() > 0) {
      const QPointer<TKXForm> closing = appStatus_->GetDocWindow(0);
      closing->close();
      RunMessageQueue();
      // The user kept the document. A window that opened meanwhile is no answer of the user's:
      // it is asked about in its turn.
      if (StillListed(*appStatus_, closing)) {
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
