#include "KXDocumentContext.h"

#include "KXDataObjectLookup.h"
#include "KXForm.h"
#include "KXWinControl.h"
#include "grid/KXGrid.h"

#include "framework/document/KXAppStatus.h"
#include "platform/rtl/system/MessageBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <functional>
#include <utility>

TKXReview* FindDocumentContext(QWidget* control) {
  for (QWidget* current = control; current;) {
    if (auto* window = dynamic_cast<TKXReviewWindow*>(current)) return window->GetReview();
    auto* form = dynamic_cast<TKXForm*>(current);
    if (!form) {
      current = current->parentWidget();
      continue;
    }
    // A dialog opened from a control of a window in the main window's work space is owned by
    // that control, while the active window at its making was the main window itself.
    if (QWidget* owner = form->parentWidget())
      if (TKXReview* review = FindDocumentContext(owner)) return review;
    current = form->GetParentForm();
  }
  return nullptr;
}

namespace {

// The focus rests on a control's inner window (the line of an edit box, the view of a list):
// the library control is the nearest one among the focus widget and its parents in the form.
TKXWinControl* FocusedLibraryControl(QWidget* form) {
  for (QWidget* current = form->focusWidget(); current && current != form; current = current->parentWidget())
    if (auto* control = dynamic_cast<TKXWinControl*>(current)) return control;
  return nullptr;
}

// A document window lives in the main window's work space: it is the active form when it is the
// work space's current one. That holds too while no window of the program is the active one, as
// after a dialog closed when the desktop handed the activation back to no window; the box the
// user typed in still holds its entry then. So does the program's topmost form while another
// program is active (the desktop's log-out dialog, say): what was typed into it is the entry in
// progress.
bool IsActiveForm(QWidget* form) {
  if (form == QApplication::activeWindow()) return true;
  auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
  if (frame && frame->mdiArea() && frame->mdiArea()->currentSubWindow() == frame) return true;
  return !QApplication::activeWindow() && form == TopmostForm();
}

// The grid whose current cell the control edits (an expression cell's inner edit included);
// null for any other control.
TKXGrid* EditedGrid(TKXWinControl& control) {
  if (control.ControlFunction != cfGridControl) return nullptr;
  auto* grid = qobject_cast<TKXGrid*>(control.ControlMaster.data());
  if (!grid || !grid->Editor()) return nullptr;
  TKXWinControl* editor = grid->Editor();
  return editor == &control || editor->isAncestorOf(&control) ? grid : nullptr;
}

// A window of the main window's work space becomes its current one, so that the control the
// focus goes to is seen.
void BringForwardWithFocusIn(QWidget* form, TKXWinControl* control) {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget()); frame && frame->mdiArea())
    frame->mdiArea()->setActiveSubWindow(frame);
  control->setFocus(Qt::OtherFocusReason);
}

// Stores what the user typed as leaving the control stores it: checked by the control, its
// change reported. A control only focused holds nothing of the user's: storing its value again
// could report a change of the document that nobody made, or refuse a value an older version
// wrote and so stop the command. A rich text has no check that refuses its text: false from it
// only says it has no item.
bool StoreTyped(TKXWinControl& control) {
  if (control.GetMStatus() != stEdited) return true;
  return control.SetData(nullptr, setStore) || control.Tag == tagRichText;
}

// A cell being typed is stored as leaving the cell stores it, through its grid, which shows it
// in the cell too. The editor stays on its cell, active, for the user to go on.
bool StoreCell(TKXGrid& grid) { return grid.SetData(grid.Col(), grid.Row()); }

// The entry is stored: the control no longer counts as being typed into, so that losing the
// focus later stores nothing again. Storing into a sheet's line lays the line out, which gives
// its cell the focus: two windows' cells still counting as typed into would take the focus from
// each other, each storing again, without end.
void EndEntry(TKXWinControl& control) {
  QWidget* focus = QApplication::focusWidget();
  if (focus && (focus == &control || control.isAncestorOf(focus)))
    control.SetActive();
  else
    control.SetInactive();
}

// While a control stores its entry, a box it shows about the entry stands over the window it
// concerns, which a window behind others is not: the window comes forward, with the focus in
// the control, as the box opens.
class BoxesOverTheEntry {
 public:
  BoxesOverTheEntry(QWidget* form, TKXWinControl& control) : shown_(SetMessageBoxHandler({})) {
    SetMessageBoxHandler([this, form = QPointer<QWidget>(form),
                          control = QPointer<TKXWinControl>(&control)](const MessageBoxRequest& request) {
      if (form && control) BringForwardWithFocusIn(form, control);
      return shown_(request);
    });
  }
  ~BoxesOverTheEntry() { SetMessageBoxHandler(std::move(shown_)); }
  BoxesOverTheEntry(const BoxesOverTheEntry&) = delete;
  BoxesOverTheEntry& operator=(const BoxesOverTheEntry&) = delete;

 private:
  MessageBoxHandler shown_;
};

// Runs a store of the control; one that fails does not hold up the command or keep a window
// open. When the control refuses, the user is taken to it to correct the entry.
bool StoreOrTakeTo(QWidget* form, TKXWinControl& control, const std::function<bool()>& store) {
  bool accepted = true;
  try {
    const BoxesOverTheEntry boxes(form, control);
    accepted = store();
  } catch (const std::exception&) {
  }
  if (!accepted) BringForwardWithFocusIn(form, &control);
  return accepted;
}

}  // namespace

QWidget* TopmostForm() {
  // A message box or a file dialog on top is no form: what was typed is in the form below it.
  if (auto* modal = qobject_cast<TKXForm*>(QApplication::activeModalWidget())) return modal;
  return KXLBasedApplication ? KXLBasedApplication->GetActiveWindow() : nullptr;
}

TKXWinControl* ControlBeingEdited(QWidget* form) {
  if (!form) return nullptr;
  if (TKXWinControl* focused = FocusedLibraryControl(form)) return focused->GetMStatus() == stEdited ? focused : nullptr;
  for (TKXWinControl* control : form->findChildren<TKXWinControl*>())
    if (control->GetMStatus() == stEdited && FindOwnerForm(control) == form) return control;
  return nullptr;
}

bool StorePendingEntry(QWidget* form) {
  TKXWinControl* control = ControlBeingEdited(form);
  if (!control) return true;
  const QPointer<TKXWinControl> stored = control;
  TKXGrid* grid = EditedGrid(*control);
  if (!StoreOrTakeTo(form, *control, [control, grid] { return grid ? StoreCell(*grid) : StoreTyped(*control); }))
    return false;
  if (stored && stored->GetMStatus() == stEdited) EndEntry(*stored);
  return true;
}

bool CommitActiveEdit(QWidget* form) {
  if (!form || !IsActiveForm(form)) return true;
  TKXWinControl* control = FocusedLibraryControl(form);
  if (!control) return true;
  if (TKXGrid* grid = EditedGrid(*control)) return StoreOrTakeTo(form, *control, [grid] { return StoreCell(*grid); });
  if (!StoreOrTakeTo(form, *control, [control] { return StoreTyped(*control); })) return false;
  QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
  QApplication::sendEvent(control, &focusOut);
  return true;
}
