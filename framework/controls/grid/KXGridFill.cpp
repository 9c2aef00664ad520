// Filling the grid's cells from the data: the whole grid, and one row.
#include "KXGrid.h"

#include "GridCellText.h"
#include "GridControlFactory.h"

#include "framework/controls/choices/KXComboBox.h"
#include "framework/controls/choices/KXRadioButtonG.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXExpEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXList.h"

#include <numeric>

namespace {

// Button columns are left out although they have an editor, so a fill leaves their cells' text
// alone; the button's editor reads its image index from that text.
bool FilledWholeGrid(eGridPatternKind kind) {
  return HasEditor(kind) && kind != eGridPatternKind::Button;
}

// What the pattern row of a new-element grid shows in a column.
AnsiString PatternRowText(eGridPatternKind kind) {
  return kind == eGridPatternKind::CheckBox || kind == eGridPatternKind::RadioButton ? CheckCellText(false) : "";
}

// RowsUpTo(3) gives 0, 1, 2. A negative count is raised to 0 first, because cast to size_t it
// would ask for a huge vector.
std::vector<int> RowsUpTo(int count) {
  std::vector<int> rows(std::size_t(std::max(count, 0)));
  std::iota(rows.begin(), rows.end(), 0);
  return rows;
}

}  // namespace

void TKXGrid::GetData() {
  if (!DataObject()) return;
  std::vector<int> rows;
  if (ReferenceType == rtVector) {
    if (OnGetData) {
      bool custom = false;
      OnGetData(this, custom);
      if (custom) return;
    }
    rows = RowsUpTo(RowCount());
  } else {
    if (Reference.empty()) return;
    const TKXList* list = BoundList();
    // A missing list counts as an empty one: the grid shrinks to no rows, or to the pattern row
    // alone for rtSeqEditor.
    const int count = list ? list->GetCount() : 0;
    // rtSeqEditor has one row past the elements: 3 elements give 4 rows, of which rows 0 to 2 are
    // loaded and row 3 is the pattern row.
    SetRowCount(ReferenceType == rtSeqEditor ? count + 1 : count);
    rows = RowsUpTo(count);
  }
  if (ReferenceType == rtSeqEditor || AutoHeight) SetHeightForRows(RowCount());
  if (OnGetData) {
    bool custom = false;
    OnGetData(this, custom);
    // When the handler sets custom, no cell is filled here, but a sequence grid already has its
    // new row count by then.
    if (custom) return;
  }
  for (int col = 0; col < ColCount(); ++col) FillColumn(col, rows);
}

std::unique_ptr<TKXWinControl> TKXGrid::MakeFillControl(int col) {
  auto* pattern = dynamic_cast<TKXWinControl*>(Pattern(col));
  return std::unique_ptr<TKXWinControl>(CreateControlFromPattern(PatternKind(col), pattern, viewport()));
}

// A fixed-text column shows its text in every row, as a row that is added shows it.
void TKXGrid::FillColumn(int col, const std::vector<int>& rows) {
  const eGridPatternKind kind = PatternKind(col);
  if (kind == eGridPatternKind::None) {
    for (const int row : rows) FillCell(col, row);
    return;
  }
  if (!FilledWholeGrid(kind)) return;
  // One control serves the whole column: each row only gives it another path, and it is freed when
  // the function ends.
  const std::unique_ptr<TKXWinControl> control = MakeFillControl(col);
  if (!control) return;
  for (const int row : rows) {
    AnsiString path;
    ComposeCellReference(path, col, row);
    if (!path.empty()) SetCellText(col, row, LoadedCellText(control.get(), kind, path));
  }
  // The rows passed in cover only the elements, so the extra last row gets its text here, without
  // loading anything.
  if (ReferenceType == rtSeqEditor) SetCellText(col, RowCount() - 1, PatternRowText(kind));
}

void TKXGrid::FillCell(int col, int row) {
  const eGridPatternKind kind = PatternKind(col);
  if (kind == eGridPatternKind::None) {
    // Only an entry that starts with * is fixed text, shown without the star: *Total gives Total.
    // A column past the end of colControls_ counts as an empty entry and keeps its text.
    const AnsiString entry = col < int(colControls_.size()) ? colControls_[std::size_t(col)] : AnsiString();
    if (!entry.empty() && entry[0] == '*') SetCellText(col, row, entry.substr(1));
    return;
  }
  if (!FilledWholeGrid(kind)) return;
  // Selections and combo boxes are loaded even on the pattern row; the other kinds get their
  // constant text there.
  const bool choice = kind == eGridPatternKind::Selection || kind == eGridPatternKind::ComboBox;
  if (IsPatternRow(row) && !choice) {
    SetCellText(col, row, PatternRowText(kind));
    return;
  }
  const std::unique_ptr<TKXWinControl> control = MakeFillControl(col);
  AnsiString path;
  ComposeCellReference(path, col, row);
  if (control && !path.empty()) SetCellText(col, row, LoadedCellText(control.get(), kind, path));
}

// The text a control of the column's kind shows once it loaded the path. Selections give the
// text of their choice, as their cells show it and their editors leave it.
AnsiString TKXGrid::LoadedCellText(TKXWinControl* control, eGridPatternKind kind, const AnsiString& path) const {
  // The path must be set before GetData, which loads from it; a control reused for a column still
  // holds the path of the row before.
  control->Reference = path;
  control->GetData();
  // The static casts below hold only while kind is the one the control was made from, as both
  // callers ensure by taking it from PatternKind of the same column.
  switch (kind) {
    case eGridPatternKind::StringEdit:
    case eGridPatternKind::IntEdit:
    case eGridPatternKind::DoubleEdit: {
      const AnsiString text = static_cast<TKXMainEdit*>(control)->GetText();
      return text.substr(0, kMaxFilledCellText);
    }
    case eGridPatternKind::ExpEdit: {
      auto* edit = static_cast<TKXExpEdit*>(control);
      // Expression and result share one cell text, which SplitExpressionCell takes apart again
      // when the cell gets its editor.
      return JoinExpressionCell(edit->Edit()->GetText(), edit->ResultLabel()->GetText());
    }
    case eGridPatternKind::CheckBox: return CheckCellText(static_cast<TKXCheckBox*>(control)->GetChecked());
    case eGridPatternKind::RadioButton: return CheckCellText(static_cast<TKXRadioButtonG*>(control)->GetCheck());
    case eGridPatternKind::Selection: return static_cast<TKXSelection*>(control)->ShownText();
    case eGridPatternKind::ComboBox: return static_cast<TKXComboBox*>(control)->GetText();
    default: return AnsiString();
  }
}
