#include "ModalRunsAtClose.h"

#include "KXDocumentContext.h"
#include "KXForm.h"

#include "platform/rtl/system/LocalLoop.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QThread>

#include <algorithm>
#include <utility>

namespace {

constexpr int kStepMs = 40;
// A modal window shown without a loop of its own never returns below the level it was ended at:
// once hidden or gone for this many steps, it counts as returned.
constexpr int kMaxWaits = 25;
// The steps a local loop holds the close before the notice says so.
constexpr int kNoticeAfterSteps = 8;

constexpr const char* kEndName = "endAtProgramClose";

class EndAtProgramClose : public QObject {
 public:
  EndAtProgramClose(QWidget& window, std::function<void()> end) : QObject(&window), End(std::move(end)) {
    setObjectName(kEndName);
  }
  std::function<void()> End;
};

EndAtProgramClose* OwnEnd(QWidget& window) {
  return dynamic_cast<EndAtProgramClose*>(window.findChild<QObject*>(kEndName, Qt::FindDirectChildrenOnly));
}

QWidget* OpenModalRun() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  // A window whose native window was made anew while it was up (the browser engine does so for
  // the view of a WebDesk form) still runs its modal loop, though the application no longer
  // lists it as modal.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->isModal()) return window;
  return nullptr;
}

int LoopLevel() { return QThread::currentThread()->loopLevel(); }

// A handler's local loop runs the events now: no modal window or menu with a loop of its own
// runs above it. The handler goes on once its loop returns, which ending a window below it
// cannot hasten.
bool LocalLoopInnermost() {
  const std::optional<int> level = InnermostLocalLoopLevel();
  return level && *level >= LoopLevel();
}

// As the user's Escape or Cancel ends the window. A library form keeps the entry in progress
// first, as its own close from a document's window does.
void EndAsCancel(QWidget& window) {
  if (EndAtProgramClose* own = OwnEnd(window)) {
    own->End();
  } else if (auto* box = qobject_cast<QMessageBox*>(&window)) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &escape);
  } else if (auto* dialog = qobject_cast<QDialog*>(&window)) {
    dialog->reject();
  } else if (qobject_cast<TKXForm*>(&window) && !StorePendingEntry(&window)) {
    // The control has said why it refused; the window stays for the user to correct it.
  } else {
    window.close();
  }
}

}  // namespace

TModalRunsAtClose::TModalRunsAtClose(QObject* parent) : QObject(parent) {
  timer_.setInterval(kStepMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
}

bool TModalRunsAtClose::MayClose(std::function<void()> resume) {
  if (!timer_.isActive() && !OpenModalRun() && !InnermostLocalLoopLevel()) return true;
  resume_ = std::move(resume);
  // Every close that arrives while a wait holds it (the close box clicked again, say) brings the
  // waiting window forward anew.
  bringForward_ = true;
  // Ended later from the timer: the close that arrives here is itself a handler of that loop.
  if (!timer_.isActive()) timer_.start();
  return false;
}

void TModalRunsAtClose::Step() {
  if (ending_) return;
  const bool returned = AllReturned();
  if (LocalLoopInnermost()) {
    WaitForLocalLoop();
    return;
  }
  if (QWidget* open = OpenModalRun()) {
    if (WasEnded(open)) {
      Finish(false);
      return;
    }
    ended_.push_back({open, LoopLevel(), 0});
    ending_ = true;
    EndAsCancel(*open);
    ending_ = false;
    return;
  }
  if (InnermostLocalLoopLevel()) WaitForLocalLoop();
  else if (returned) Finish(true);
}

void TModalRunsAtClose::WaitForLocalLoop() {
  if (++localLoopSteps_ < kNoticeAfterSteps) return;
  notice_.Show(InnermostLocalLoopWait(), qobject_cast<const QWidget*>(parent()));
  // The notice names what ends the wait ("Zastavit" of a browser form): the window that holds
  // it stands in front of the main window, which the desktop raised with the click on its close
  // box, so that one click there ends the wait.
  if (!std::exchange(bringForward_, false)) return;
  if (QWidget* waiting = OpenModalRun()) {
    waiting->raise();
    waiting->activateWindow();
  }
}

bool TModalRunsAtClose::AllReturned() {
  const int level = LoopLevel();
  std::erase_if(ended_, [level](Ended& ended) {
    if (level < ended.level) return true;
    const bool gone = !ended.window || !ended.window->isVisible();
    return gone && ++ended.waits > kMaxWaits;
  });
  return ended_.empty();
}

bool TModalRunsAtClose::WasEnded(const QWidget* window) const {
  return std::any_of(ended_.begin(), ended_.end(), [window](const Ended& ended) { return ended.window == window; });
}

void TModalRunsAtClose::Finish(bool resume) {
  timer_.stop();
  ended_.clear();
  localLoopSteps_ = 0;
  bringForward_ = false;
  notice_.Hide();
  std::function<void()> then = std::exchange(resume_, {});
  if (resume && then) then();
}

void SetEndAtProgramClose(QWidget& window, std::function<void()> end) {
  delete OwnEnd(window);
  new EndAtProgramClose(window, std::move(end));
}
