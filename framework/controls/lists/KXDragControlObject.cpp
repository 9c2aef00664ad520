/*
 * Records which control started the running drag, so that drop targets can ask for it. Execute
 * keeps the record on its stack for exactly as long as the drag lasts.
 */
#include "KXDragControlObject.h"

#include <QDrag>
#include <QMimeData>

#include <utility>

namespace {

TKXDragControlObject* current = nullptr;

TKXDragControlObject::Runner& InstalledRunner() {
  static TKXDragControlObject::Runner runner;
  return runner;
}

}  // namespace

TKXDragControlObject::TKXDragControlObject(QWidget* control) : Control(control) { current = this; }

TKXDragControlObject::~TKXDragControlObject() {
  if (current == this) current = nullptr;
}

TKXDragControlObject* TKXDragControlObject::Current() { return current; }

void TKXDragControlObject::SetRunner(Runner runner) { InstalledRunner() = std::move(runner); }

void TKXDragControlObject::Execute(QWidget* control, Qt::DropActions actions) {
  // Its destructor clears the current drag on both ways out of this function.
  TKXDragControlObject drag(control);
  if (InstalledRunner()) {
    InstalledRunner()(control, actions);
    return;
  }
  auto* dragging = new QDrag(control);
  // The QDrag takes ownership of this object.
  auto* mime = new QMimeData;
  mime->setData(kLibraryDragFormat, QByteArray());
  dragging->setMimeData(mime);
  dragging->exec(actions);
}
