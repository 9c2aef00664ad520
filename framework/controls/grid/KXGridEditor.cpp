// The in-place editor of the current cell: made from the column's pattern when a cell is
// entered, bound to the cell's path, stored when the cell is left.
#include "KXGrid.h"

#include "GridCellText.h"
#include "GridControlFactory.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXComboBox.h"
#include "framework/controls/choices/KXRadioButtonG.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXExpEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/document/KXConfig.h"

#include <QTimer>

bool TKXGrid::NewSelection(int col, int row) {
  if (col != Col() || row != Row()) {
    if (editor_ && !ExecuteOldSelection(Col(), Row())) return false;
    previousCol_ = Col();
    previousRow_ = Row();
    SetCurrentCell(col, row);
    ScrollIntoView(col, row);
  }
  if (!HasEditor(PatternKind(col)) || col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) {
    // The editor of the cell left must not stay over a cell it does not belong to.
    DiscardEditor();
    return false;
  }
  busy_ = true;
  if (editor_) {
    // The grid holds the focus while the editors change, so that hiding one moves it nowhere.
    setFocus(Qt::OtherFocusReason);
    DiscardEditor();
  }
  editor_ = CreateEditor(col, row);
  BindEditor(col, row);
  if (!IsPatternRow(row)) editor_->GetData();
  GetData(col, row);
  PlaceEditor();
  editor_->setFocus(Qt::OtherFocusReason);
  busy_ = false;
  return true;
}

// The editor's paths become those of the cell; a combo box's second path likewise.
void TKXGrid::BindEditor(int col, int row) {
  AnsiString path;
  ComposeCellReference(path, col, row);
  editor_->Reference = path;
  auto* combo = dynamic_cast<TKXComboBox*>(editor_.data());
  auto* pattern = dynamic_cast<TKXComboBox*>(Pattern(col));
  if (combo && pattern && !pattern->ReferenceInt.empty()) {
    AnsiString intPath = pattern->ReferenceInt;
    ComposeCellReference(intPath, col, row);
    combo->ReferenceInt = intPath;
  }
}

bool TKXGrid::ExecuteOldSelection(int col, int row) {
  if (dynamic_cast<TKXCheckBox*>(editor_.data()) || dynamic_cast<TKXRadioButtonG*>(editor_.data())) return true;
  if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return true;
  return SetData(col, row);
}

TKXWinControl* TKXGrid::CreateEditor(int col, int row) {
  const eGridPatternKind kind = PatternKind(col);
  auto* pattern = dynamic_cast<TKXWinControl*>(Pattern(col));
  TKXWinControl* editor = CreateControlFromPattern(kind, pattern, viewport());
  editor->aaDown = pattern->aaDown;
  editor->ControlFunction = IsPatternRow(row) ? cfGridPattern : cfGridControl;
  editor->ControlMaster = this;
  editor->Tag = pattern->Tag;
  editor->NavigationMarks = nmNone;
  if (editor->ControlFunction == cfGridControl && OnGetDecimalPlaces) {
    if (auto* number = dynamic_cast<TKXDoubleEdit*>(editor)) {
      std::uint8_t places = 0;
      OnGetDecimalPlaces(this, col, row, places);
      number->DecimalPlaces = places;
    }
  }
  if (auto* expression = dynamic_cast<TKXExpEdit*>(editor)) {
    expression->Edit()->ControlFunction = editor->ControlFunction;
    expression->Edit()->ControlMaster = this;
    if (OnGetExprLabelText) {
      AnsiString text;
      bool given = false;
      OnGetExprLabelText(this, col, row, text, given);
      if (given) expression->ResultText = text;
    }
  }
  WireEditor(editor, kind);
  editor->SetActive();
  return editor;
}

// The editors tell the grid what the window messages told it: a pressed button and a changed
// check box.
void TKXGrid::WireEditor(TKXWinControl* editor, eGridPatternKind kind) {
  if (auto* edit = dynamic_cast<TKXMainEdit*>(editor)) edit->KillFocusMode = kfNone;
  if (auto* expression = dynamic_cast<TKXExpEdit*>(editor)) expression->Edit()->KillFocusMode = kfNone;
  if (kind == eGridPatternKind::CheckBox) {
    static_cast<TKXCheckBox*>(editor)->OnCheckChanged = [this](TKXCheckBox*) {
      if (!busy_ && !showingCell_) QTimer::singleShot(0, this, [this] { EditorStateChanged(); });
    };
  }
  if (kind == eGridPatternKind::Button) {
    auto* button = static_cast<TKXButton*>(editor);
    button->OnClick = [this, own = button->OnClick](TKXWinControl* sender) {
      if (own) own(sender);
      QTimer::singleShot(0, this, [this] { EditorButtonClicked(); });
    };
  }
}

void TKXGrid::PlaceEditor() {
  if (!editor_) return;
  const QRect cell = CellRect(Col(), Row());
  if (cell.isEmpty()) {
    editor_->hide();
    return;
  }
  const int shift = dynamic_cast<TKXCheckBox*>(editor_.data()) ? 1 : 0;
  editor_->move(cell.left() + shift, cell.top());
  editor_->show();
  editor_->raise();
}

// The editor goes hidden and is freed once its own handling is over.
void TKXGrid::DiscardEditor() {
  if (previousEditor_) previousEditor_->deleteLater();
  previousEditor_ = editor_;
  editor_ = nullptr;
  if (previousEditor_) {
    const bool busy = busy_;
    busy_ = true;
    previousEditor_->hide();
    busy_ = busy;
  }
}

void TKXGrid::GetData(int col, int row) {
  if (!editor_) return;
  showingCell_ = true;
  const AnsiString& text = Cell(col, row);
  if (auto* expression = dynamic_cast<TKXExpEdit*>(editor_.data())) {
    const TExpressionCell cell = SplitExpressionCell(text);
    // A text set again would count as the user's change.
    if (expression->Edit()->GetText() != cell.expression) expression->Edit()->SetText(cell.expression);
    expression->ResultLabel()->SetText(cell.label);
  } else if (auto* edit = dynamic_cast<TKXMainEdit*>(editor_.data())) {
    if (edit->GetText() != text) edit->SetText(text);
  } else if (auto* button = dynamic_cast<TKXButton*>(editor_.data())) {
    if (button->Images && button->DataButton) {
      button->SetImageIndex(std::uint16_t(ButtonCellImageIndex(text)));
      RepaintCell(col, row);
    }
  } else if (auto* box = dynamic_cast<TKXCheckBox*>(editor_.data())) {
    box->SetChecked(IsCheckedCell(text), true);
  } else if (auto* combo = dynamic_cast<TKXComboBox*>(editor_.data())) {
    combo->SetText(text);
    if (OnComboDropDown) OnComboDropDown(this, col, row, combo);
  } else if (auto* selection = dynamic_cast<TKXSelection*>(editor_.data())) {
    // The selection shows the text of the value it loaded, which is what its cell holds.
    if (OnComboDropDown) OnComboDropDown(this, col, row, selection);
  }
  showingCell_ = false;
}

bool TKXGrid::SetData(const AnsiString&, eSetOperation) { return SetData(Col(), Row()); }

bool TKXGrid::SetData(int col, int row, const AnsiString&) {
  if (!editor_ || col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return false;
  if (IsPatternRow(row)) return true;
  // A check box stores each change itself the moment it is made.
  if (!dynamic_cast<TKXCheckBox*>(editor_.data()) && !editor_->SetData(nullptr, setStore)) return false;
  if (TakeEditorText(col, row)) {
    if (OnDataChanged) OnDataChanged(this, col, row);
    CallHook(Globals->OnDataChanged, this);
  }
  return true;
}

// Brings the cell's text up to the editor's value; true when it changed.
bool TKXGrid::TakeEditorText(int col, int row) {
  AnsiString text;
  bool always = true;
  if (auto* expression = dynamic_cast<TKXExpEdit*>(editor_.data())) {
    text = JoinExpressionCell(expression->Edit()->GetText(), expression->ResultLabel()->GetText());
  } else if (auto* edit = dynamic_cast<TKXMainEdit*>(editor_.data())) {
    text = edit->GetText();
    always = false;
  } else if (auto* box = dynamic_cast<TKXCheckBox*>(editor_.data())) {
    text = CheckCellText(box->GetChecked());
    always = false;
  } else if (auto* radio = dynamic_cast<TKXRadioButtonG*>(editor_.data())) {
    text = CheckCellText(radio->GetCheck());
    always = false;
  } else if (auto* selection = dynamic_cast<TKXSelection*>(editor_.data())) {
    text = selection->ShownText();
  } else if (auto* combo = dynamic_cast<TKXComboBox*>(editor_.data())) {
    text = combo->GetText();
  } else {
    return false;
  }
  const bool changed = always || text != Cell(col, row);
  SetCellText(col, row, text);
  return changed;
}

void TKXGrid::EditorStateChanged() {
  if (editor_) SetData(Col(), Row());
}

void TKXGrid::EditorButtonClicked() {
  if (!editor_) return;
  if (IsPatternRow(Row())) InsertLine(kLastRow);
  if (OnButtonClicked) OnButtonClicked(this, Col(), Row());
}
