// What reaches the grid: its editors' commands, the mouse, the keys, the wheel, the scrolling
// and the focus.
#include "KXGrid.h"

#include "framework/controls/KXFocusNavigation.h"
#include "framework/controls/KXLibraryEvents.h"
#include "framework/controls/choices/KXComboBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXExpEdit.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace {

// The window of an editor that takes its keys and clicks.
QWidget* InputWindow(TKXWinControl* editor) {
  if (auto* expression = dynamic_cast<TKXExpEdit*>(editor)) return expression->Edit()->Window();
  if (auto* edit = dynamic_cast<TKXMainEdit*>(editor)) return edit->Window();
  if (auto* combo = dynamic_cast<TKXComboBox*>(editor)) return combo->Combo();
  return editor;
}

void PostClick(QWidget* target, QPoint point, Qt::MouseButton button, bool release) {
  const QPointF local(point);
  const QPointF global(target->mapToGlobal(point));
  QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, local, global, button, button,
                                                      Qt::NoModifier));
  if (release) {
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, local, global, button,
                                                        Qt::NoButton, Qt::NoModifier));
  }
}

int GlobalTop(const QWidget* widget) { return widget->mapToGlobal(QPoint(0, 0)).y(); }

}  // namespace

bool TKXGrid::event(QEvent* event) {
  const int type = int(event->type());
  if (type == WM_GRID_COMMAND || type == WM_GRID_INC) {
    if (auto* message = dynamic_cast<TKXMessageEvent*>(event)) {
      if (type == WM_GRID_COMMAND) {
        RunGridCommand(int(message->WParam()), message->LParam());
      } else {
        StartNewElement(message->WParam(), message->LParam());
      }
      return true;
    }
  }
  if (event->type() == QEvent::Wheel) {
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  return TKXStringGrid::event(event);
}

bool TKXGrid::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  return TKXStringGrid::viewportEvent(event);
}

void TKXGrid::RunGridCommand(int code, std::intptr_t lParam) {
  const int col = Col();
  const int row = Row();
  switch (code) {
    case gcLeft:
    case gcRight:
    case gcUp:
    case gcDown:
    case gcTab:
      if (!SetData(col, row)) return;
      if (code == gcLeft) GoLeft(col, row);
      if (code == gcRight) GoRight(col, row);
      if (code == gcUp) GoUp(col, row);
      if (code == gcDown) GoDown(col, row);
      if (code == gcTab) {
        if (lParam != 0) {
          GoShiftTab(col, row);
        } else {
          GoTab(col, row);
        }
      }
      break;
    case gcDeleteLine: DeleteCurrentLine(); break;
    case gcInsertLine:
      if (ReferenceType == rtSeqEditor) InsertLine(row);
      break;
    case 7:
      if (!SetData(col, row)) return;
      break;
    case gcPageUp: GoPageUp(col, row); break;
    case gcPageDown: GoPageDown(col, row); break;
    case gcHome: GoHome(); break;
    case gcEnd: GoEnd(); break;
    case gcPaste:
      InsertLine(kLastRow);
      if (auto* edit = dynamic_cast<TKXMainEdit*>(editor_.data())) {
        QTimer::singleShot(0, edit, [edit] { edit->TextCommand(tcPaste); });
      }
      break;
    default: return;
  }
  ReselectAfterCommand();
}

void TKXGrid::DeleteCurrentLine() {
  if (ReferenceType == rtVector) return;
  if (OnCtrlDelete) {
    OnCtrlDelete(this, Col(), Row());
  } else {
    DeleteLine(Row());
  }
}

// After a command the editor follows the current cell, as long as the grid holds the focus.
void TKXGrid::ReselectAfterCommand() {
  if (!Contains(QApplication::focusWidget())) return;
  AnsiString path;
  ComposeCellReference(path, Col(), Row());
  if (editor_ && editor_->Reference == path && CellRect(Col(), Row()).contains(editor_->pos())) return;
  RepaintCell(previousCol_, previousRow_);
  NewSelection(Col(), Row());
}

// A key typed on the pattern row (or a click on its selection) starts a new element, whose
// editor then gets the key or the click.
void TKXGrid::StartNewElement(std::intptr_t wParam, std::intptr_t lParam) {
  if (!InsertLine(kLastRow) || !editor_) return;
  QWidget* target = InputWindow(editor_);
  if (dynamic_cast<TKXSelection*>(editor_.data())) {
    PostClick(target, QPoint(int(lParam & 0xFFFF), int((lParam >> 16) & 0xFFFF)), Qt::LeftButton, false);
  } else if (wParam > 0) {
    const QString text = QString(QChar(char16_t(wParam)));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, text));
  }
}

void TKXGrid::mousePressEvent(QMouseEvent* event) {
  int col = 0;
  int row = 0;
  if (!MouseToCell(event->position().toPoint(), col, row)) return;
  if (!CanEnter(col, row)) return;
  if (editor_ && col == Col() && row == Row()) return;
  enteredByMouse_ = false;
  const QPoint inCell = event->position().toPoint() - CellRect(col, row).topLeft();
  if (!NewSelection(col, row) || !editor_) return;
  PassClickToEditor(inCell, event->button());
}

void TKXGrid::mouseReleaseEvent(QMouseEvent*) {}

// The click that chose the cell works on its new editor: a button is pressed and released by
// it, a check box toggled.
void TKXGrid::PassClickToEditor(QPoint inCell, Qt::MouseButton button) {
  QWidget* target = InputWindow(editor_);
  const QPoint point = target->mapFrom(editor_, inCell);
  if (!target->rect().contains(point)) return;
  const bool pressAndRelease = button == Qt::LeftButton && (dynamic_cast<TKXButton*>(editor_.data()) ||
                                                            dynamic_cast<TKXCheckBox*>(editor_.data()));
  PostClick(target, point, button == Qt::RightButton ? Qt::RightButton : Qt::LeftButton, pressAndRelease);
}

void TKXGrid::keyPressEvent(QKeyEvent* event) {
  if (!editor_) {
    TKXStringGrid::keyPressEvent(event);
    return;
  }
  if (editor_->isHidden()) {
    ScrollIntoView(Col(), Row());
    PlaceEditor();
  }
  editor_->setFocus(Qt::OtherFocusReason);
  QCoreApplication::postEvent(InputWindow(editor_), new QKeyEvent(event->type(), event->key(), event->modifiers(),
                                                                  event->text(), event->isAutoRepeat()));
  event->accept();
}

// The wheel scrolls the container the grid lies in, one line per turn; the grid stays.
void TKXGrid::wheelEvent(QWheelEvent* event) {
  event->accept();
  for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
      area->verticalScrollBar()->triggerAction(event->angleDelta().y() > 0 ? QAbstractSlider::SliderSingleStepSub
                                                                           : QAbstractSlider::SliderSingleStepAdd);
      return;
    }
  }
}

void TKXGrid::TopLeftChanged() {
  if (!editor_) return;
  const QRect cell = CellRect(Col(), Row());
  if (cell.isEmpty()) {
    busy_ = true;
    editor_->hide();
    busy_ = false;
    return;
  }
  PlaceEditor();
  if (Contains(QApplication::focusWidget())) editor_->setFocus(Qt::OtherFocusReason);
}

void TKXGrid::focusInEvent(QFocusEvent* event) {
  focusReason_ = event->reason();
  TKXStringGrid::focusInEvent(event);
}

void TKXGrid::FocusChanged(QWidget* old, QWidget* now) {
  if (busy_) return;
  if (now == this && !Contains(old)) {
    TakeFocus(old);
  } else if (Contains(old) && !Contains(now) && now && now->window() == window()) {
    DoExit();
  }
}

// The focus came to the grid from outside: it goes on to the first cell that can be entered
// from where it came (the last row's when it came from below), unless a click chooses the cell.
void TKXGrid::TakeFocus(QWidget* from) {
  if (enteredByMouse_ || focusReason_ == Qt::MouseFocusReason) {
    enteredByMouse_ = false;
    return;
  }
  if (editor_) {
    editor_->setFocus(Qt::OtherFocusReason);
    return;
  }
  QWidget* source = from ? from : static_cast<QWidget*>(LastGridLeft());
  int col = 0;
  if (auto* grid = dynamic_cast<TKXGrid*>(source); grid && grid != this && grid->Col() < ColCount()) col = grid->Col();
  SetCurrentCell(col, 0);
  previousCol_ = previousRow_ = -1;
  const bool fromBelow = source && source != this && GlobalTop(this) < GlobalTop(source);
  QPoint cell;
  if (!(fromBelow ? GetBottomActiveCell(cell) : GetTopActiveCell(cell))) {
    if (fromBelow) {
      FocusControlUp(this, aaUp, SkipOrder);
    } else {
      FocusControlDown(this, aaDown, SkipOrder);
    }
    return;
  }
  SetCurrentCell(cell.x(), cell.y());
  NewSelection(cell.x(), cell.y());
}

// The focus left the grid: the editor's value is stored and the editor goes; a refused value
// keeps the user in the cell.
void TKXGrid::DoExit() {
  enteredByMouse_ = false;
  if (!editor_ || busy_) return;
  if (!ExecuteOldSelection(Col(), Row())) {
    QPointer<TKXWinControl> editor = editor_;
    QTimer::singleShot(0, this, [editor] {
      if (editor) editor->setFocus(Qt::OtherFocusReason);
    });
    return;
  }
  busy_ = true;
  DiscardEditor();
  busy_ = false;
}
