#include "KXDocumentContext.h"

#include "KXForm.h"
#include "KXWinControl.h"
#include "grid/KXGrid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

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
// user typed in still holds its entry then.
bool IsActiveForm(QWidget* form) {
  if (form == QApplication::activeWindow()) return true;
  auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
  return frame && frame->mdiArea() && frame->mdiArea()->currentSubWindow() == frame;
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

}  // namespace

bool StorePendingEntry(QWidget* form) {
  TKXWinControl* control = form ? FocusedLibraryControl(form) : nullptr;
  // A control only focused holds nothing of the user's: storing its value again could report a
  // change of the document that nobody made, or refuse a value an older version wrote.
  if (!control || control->GetMStatus() != stEdited) return true;
  bool accepted = true;
  try {
    accepted = control->SetData(nullptr, setStore);
  } catch (const std::exception&) {
    // A control that fails while storing does not keep the window open.
  }
  // A rich text has no check that refuses its text: false from it only says it has no item.
  if (accepted || control->Tag == tagRichText) return true;
  BringForwardWithFocusIn(form, control);
  return false;
}

bool CommitActiveEdit(QWidget* form) {
  if (!form || !IsActiveForm(form)) return true;
  TKXWinControl* control = FocusedLibraryControl(form);
  if (!control) return true;
  // A cell being typed is stored as leaving the cell stores it: checked, the cell's text and the
  // grid's report of the change follow. The editor stays on its cell, active, for the user to
  // go on; a refused value stays in it to be corrected.
  if (TKXGrid* grid = EditedGrid(*control)) return grid->SetData(grid->Col(), grid->Row());
  try {
    if (!control->SetData(nullptr, setQuiet)) return false;
  } catch (const std::exception&) {
    // A control that fails while storing does not hold up the command.
  }
  QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
  QApplication::sendEvent(control, &focusOut);
  return true;
}
