// How the sheet lays itself out and draws itself: its size, the header, the grid lines and
// the border, the lines with their cells in the look of each column type, the extra line,
// the highlight of the current line and the places of the edit line's editors.
#include "KXSheet.h"

#include "framework/controls/KXQtColor.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/grid/KXControlsDrawing.h"
#include "framework/controls/images/KXImageList.h"
#include "core/data/KXDataClass.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace {

Qt::Alignment HorizontalAlignment(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

// The look of a cell: the column type, or for gctAuto the one its item type suggests.
TGridColumnType CellKind(const TGridColumn& column, std::uint8_t itemType) {
  if (column.GetColumnType() != gctAuto) return column.GetColumnType();
  switch (itemType) {
    case 0: return gctStatic;
    case dtBool: return gctCheck;
    case dtExpression: return gctExpression;
    default: return gctEdit;
  }
}

// Narrow cells can leave a negative text width after the insets are taken off, hence the lower
// bound of zero.
QString Elided(const QFont& font, const QString& text, int width) {
  return QFontMetrics(font).elidedText(text, Qt::ElideRight, std::max(width, 0));
}

// The field box of edits and choices: a sunken frame of the box height, centred in the cell.
QRect FieldBox(const QRect& cell, int height) {
  // A cell 24 high and a box 18 high give an offset of 3. A box taller than its cell sticks out
  // above and below.
  return QRect(cell.left(), cell.top() + (cell.height() - height) / 2, cell.width(), height);
}

}  // namespace

// The header is painted from y 2, so a header height of 20 puts the first line at 24. Without a
// header the lines start at 2, just inside the border.
int TKXSheet::LinesTop() const { return GetShowHeader() ? Sizes().headerHeight + 4 : 2; }

// Before loading, the height is 22 scaled pixels, for example 22 * 120 / 96 = 27; afterwards it
// follows the header font, where a font height of 16 gives 20. Both are cut to whole pixels, and a
// zero divisor is treated as 1.
void TKXSheet::RecomputeHeaderHeight() {
  if (!GetShowHeader()) {
    SetHeaderHeight(0);
  } else if (!loaded_) {
    SetHeaderHeight(22 * ScaleMultiplier() / std::max(ScaleDivisor(), 1));
  } else {
    SetHeaderHeight(int(QFontMetrics(headerFont_).height() * 1.3));
  }
}

void TKXSheet::SetHeaderFont(const QFont& font) {
  if (font == headerFont_) return;
  headerFont_ = font;
  RecomputeHeaderHeight();
  Paint();
}

void TKXSheet::SetExtraLineFont(const QFont& font) {
  if (font == extraLineFont_) return;
  extraLineFont_ = font;
  // The font can change the line's height and with it the sheet's, so this needs the full layout
  // and not just a redraw.
  if (GetShowExtraLine()) Paint();
}

// Fits the sheet to its contents in the directions set to automatic. The line heights must be
// computed before this call. OnResize is raised even if the size stayed the same.
void TKXSheet::RecalcSize() {
  int w = width();
  int h = height();
  if (GetAutoWidth()) {
    int sum = 0;
    for (int col = 0; col < Columns.Count(); ++col) {
      if (Columns.GetItem(col)->GetVisible()) sum += Columns.GetItem(col)->GetWidth() + 1;
    }
    // One pixel per column is for its grid line and 3 are for the edges: columns of 100 and 50
    // give 101 + 51 + 3 = 155. The floor of 50 keeps a sheet without visible columns from
    // collapsing.
    w = std::max(sum + 3, 50);
  }
  if (GetAutoHeight()) {
    int sum = 0;
    for (int row = 0; row < GetLineCnt(); ++row) sum += GetLine(row)->GetHeight() + 1;
    const int header = Sizes().headerHeight;
    // With a header of 20 and no lines the result is 44, which leaves a blank area below the
    // header. Three lines of 18 give 20 + 57 + 4 = 81.
    h = GetShowHeader() ? std::max(header * 2 + 4, header + sum + 4) : sum + 3;
  }
  if (w != width() || h != height()) resize(w, h);
  if (OnResize) OnResize(this);
}

void TKXSheet::CheckColVisibility() {
  if (!OnColumnShow) return;
  for (int col = 0; col < Columns.Count(); ++col) {
    TGridColumn* column = Columns.GetItem(col);
    // The question starts from visible, so a column the handler leaves unanswered is shown.
    // LayoutColumns starts from the present state instead and keeps it.
    bool visible = true;
    OnColumnShow(this, col, column->Name, visible);
    column->SetVisible(visible);
  }
}

// Hidden columns take no room: each visible column starts where the one before it ends, as
// the lines paint them.
void TKXSheet::LayoutColumns() {
  int left = 0;
  for (int col = 0; col < Columns.Count(); ++col) {
    TGridColumn* column = Columns.GetItem(col);
    if (OnColumnShow) {
      bool visible = column->GetVisible();
      OnColumnShow(this, col, column->Name, visible);
      if (visible != column->GetVisible()) column->SetVisible(visible);
    }
    // A hidden column gets a position too, but does not advance it: widths 100, 40 hidden and 50
    // start at 0, 101 and 101.
    column->SetLeft(left);
    if (column->GetVisible()) left += column->GetWidth() + 1;
  }
}

// The extra line's own font counts only when it is drawn as one button with a text; drawn as a
// grid it has the height of an ordinary line.
int TKXSheet::ExtraLineHeight() const {
  const int base = Sizes().lineHeight;
  if (ExtraLineAsGrid()) return base;
  return std::max(base, QFontMetrics(extraLineFont_).height());
}

// Lays everything out and requests a redraw; the drawing itself happens in paintEvent. The order
// matters: editors and column visibility come first, line heights build on them, the sheet's size
// on the heights, and LayoutLines needs the final size to tell which lines fit.
void TKXSheet::Paint() {
  if (destroying_ || !loaded_) return;
  TypeColumns();
  LayoutColumns();
  for (int row = 0; row < GetLineCnt(); ++row) {
    TGridLine* line = GetLine(row);
    if (line->IsExtraLine())
      line->SetHeight(ExtraLineHeight());
    else
      line->ComputeHeight();
  }
  RecalcSize();
  LayoutLines();
  update();
}

void TKXSheet::LayoutLines() {
  // Gives the lines their y positions. A top of -1 marks a line that is not shown, which
  // paintEvent, CellRect and RepaintLine test for. The loop runs to LineTotal, so that lines
  // beyond the shown count lose an old position too.
  int y = LinesTop();
  bool fits = true;
  for (int row = 0; row < LineTotal(); ++row) {
    TGridLine* line = LineAt(row);
    // A line has to end above the bottom edge. After the first one that does not, the later ones
    // are dropped as well, even if they are lower, so that the shown lines stay an unbroken run
    // from the top.
    if (row >= GetLineCnt() || !fits || y + line->GetHeight() >= height()) {
      fits = row >= GetLineCnt() ? fits : false;
      line->SetTop(-1);
      continue;
    }
    line->SetTop(y);
    LayoutLine(*line);
    y += line->GetHeight() + 1;
  }
}

void TKXSheet::LayoutLine(TGridLine& line) {
  if (line.IsExtraLine() || line.GetTop() < 0) return;
  // Placing an editor can resize it. While this flag is set, EditorResized just requests a redraw
  // and does not call RepaintLine, which would come back here.
  Painting = true;
  int x = 0;
  bool fits = true;
  for (int col = 0; col < line.CellCount(); ++col) {
    TGridCell* cell = line.Cell(col);
    TGridColumn* column = cell->Column();
    if (!column->GetVisible()) continue;
    // The first column that does not fit ends the line; the editors after it stay hidden.
    fits = fits && x + column->GetWidth() + 3 < width();
    if (!fits) {
      if (cell->EditControl) cell->EditControl->hide();
      continue;
    }
    // The state is asked again at each layout and kept in the cell, where PlaceEditControl and
    // PaintCell read it.
    cell->EnabledState = AskCellEnabled(static_cast<TSheetModel*>(this), line.Index(), col);
    column->SetLeft(x);
    if (cell->EditControl) PlaceEditControl(line, *cell, x);
    x += column->GetWidth() + 1;
  }
  Painting = false;
  // This waits until the flag is cleared: moving the focus can store an entry, and the layout that
  // follows has to be treated as a normal one.
  if (&line == EditLine) AutoFocusActiveControl();
}

// Fits the column's shared editor into its cell on this line. Position and width match the
// rectangle that PaintCell uses, so the editor covers the painted field.
void TKXSheet::PlaceEditControl(TGridLine& line, TGridCell& cell, int x) {
  TKXWinControl* control = cell.EditControl;
  const TGridColumn* column = cell.Column();
  if (cell.EnabledState == ecHidden) {
    control->hide();
    return;
  }
  int w = column->GetWidth() - 2;
  if (auto* box = dynamic_cast<TKXCheckBox*>(control)) {
    if (column->StaticText.empty() && column->GetContentAlignment() == taCenter) w -= 2;
    box->SetText(column->StaticText);
  } else if (auto* button = dynamic_cast<TKXButton*>(control)) {
    // A negative index has to become kNoImage before the cast, which would otherwise produce a
    // valid-looking large number.
    button->SetImageIndex(cell.ImageIndex < 0 ? TKXButton::kNoImage : std::uint16_t(cell.ImageIndex));
    // The handler changes a copy, so the column's own text remains the starting point for the
    // other lines.
    AnsiString caption = column->StaticText;
    if (OnButtonTextChanged) OnButtonTextChanged(this, column->Index(), line.Index(), caption);
    button->SetCaption(caption);
  }
  const int h = control->height();
  // The editor keeps its own height and is centred: 18 in a line of 24 sits 3 pixels below the
  // top. The width is held at 1 or more for very narrow columns.
  control->setGeometry(x + 3, line.GetTop() + (line.GetHeight() - h) / 2, std::max(w, 1), h);
  ApplyCellState(control, cell.EnabledState);
  control->show();
  control->update();
}

void TKXSheet::AutoFocusActiveControl() {
  if (!ActiveControl || !AutoFocus || !ActiveControl->isEnabled() || ActiveControl->hasFocus()) return;
  // The focus is fetched from the sheet itself only. Another cell's editor or another control
  // of the form that has it was just chosen by the user: the entry he leaves is stored on the
  // way, and the frame may lay the line out again then, while this editor is still the active
  // one.
  const QWidget* focused = QApplication::focusWidget();
  // Focus in a different window does not hold the editor back.
  if (focused && focused != this && focused->window() == window()) return;
  if (CanTakeFocus(ActiveControl)) ActiveControl->setFocus(Qt::OtherFocusReason);
}

// Brings one line up to date at the lowest cost. If its height changed, the lines below have to
// shift, and a line without a position needs one, so both cases go through the full Paint.
void TKXSheet::RepaintLine(int row) {
  TGridLine* line = GetLine(row);
  if (!line || !loaded_) return;
  const int before = line->GetHeight();
  if (line->IsExtraLine())
    line->SetHeight(ExtraLineHeight());
  else
    line->ComputeHeight();
  if (line->GetHeight() != before || line->GetTop() < 0) {
    Paint();
    return;
  }
  LayoutLine(*line);
  // The extra pixel includes the grid line under the row.
  update(0, line->GetTop(), width(), line->GetHeight() + 1);
}

// The inner area of a cell, without the grid lines. It is empty for a line that is not shown, a
// hidden column or an index outside the sheet, and callers test for that before they update.
QRect TKXSheet::CellRect(int col, int row) const {
  const TGridLine* line = GetLine(row);
  const TGridColumn* column = Columns.GetItem(col);
  if (!line || !column || line->GetTop() < 0 || !column->GetVisible()) return {};
  return QRect(column->GetLeft() + 3, line->GetTop() + 1, column->GetWidth() - 2, line->GetHeight() - 2);
}

// Reads a cell again, together with its editor if it has one. Text being typed there is replaced
// by the stored value, which is why ReloadColumn and UpdateCells pass over the active control. The
// line's height is not adjusted here.
void TKXSheet::ClearAndRepaintCell(int col, int row) {
  TGridLine* line = GetLine(row);
  TGridCell* cell = line ? line->Cell(col) : nullptr;
  if (!cell) return;
  cell->EnabledState = AskCellEnabled(static_cast<TSheetModel*>(this), row, col);
  if (TKXWinControl* control = cell->EditControl) {
    control->GetData();
    ApplyCellState(control, cell->EnabledState);
    if (cell->EnabledState != ecHidden && line->GetTop() >= 0) control->show();
  }
  cell->SetTextComputeMinHeight(line->GetMode());
  const QRect rect = CellRect(col, row);
  if (!rect.isEmpty()) update(rect.adjusted(-1, -1, 1, 1));
}

void TKXSheet::ReloadColumn(int col) {
  for (int row = 0; row < GetLineCnt(); ++row) {
    TGridLine* line = GetLine(row);
    TGridCell* cell = line ? line->Cell(col) : nullptr;
    if (!cell || line->IsExtraLine()) continue;
    // The user may be typing in this editor, so its content is left alone.
    if (cell->EditControl && cell->EditControl == ActiveControl) continue;
    // Without this the cell could go on showing the text it has cached.
    cell->InvalidateCache();
    ClearAndRepaintCell(col, row);
  }
}

// Refreshes the edit line's cells that show the same item. A null or empty path stands for the
// item of the active editor, so its other cells follow a change made there.
void TKXSheet::UpdateCells(const char* path) {
  if (!EditLine) return;
  AnsiString wanted = path ? AnsiString(path) : AnsiString();
  if (wanted.empty() && ActiveControl) {
    if (const TGridColumn* column = Columns.GetItem(ActiveControl->CellIndex)) wanted = column->GetReference();
  }
  for (int col = 0; col < EditLine->CellCount(); ++col) {
    TGridCell* cell = EditLine->Cell(col);
    const TGridColumn* column = cell->Column();
    if (!column->GetVisible() || column->GetReference() != wanted) continue;
    if (cell->EditControl && cell->EditControl == ActiveControl) continue;
    ClearAndRepaintCell(col, EditLine->Index());
  }
}

// Renews the choices of the edit line's cells bound to the path, without reading their values.
// Unlike UpdateCells, an empty path does not fall back to the active editor.
void TKXSheet::UpdateSelection(const char* path) {
  if (!EditLine) return;
  const AnsiString wanted = path ? AnsiString(path) : AnsiString();
  for (int col = 0; col < EditLine->CellCount(); ++col) {
    TGridCell* cell = EditLine->Cell(col);
    TGridColumn* column = cell->Column();
    // The list of the choice in use is not exchanged while the user is in it.
    if (!column->GetVisible() || column->GetReference() != wanted || cell->EditControl == ActiveControl) continue;
    cell->EnabledState = AskCellEnabled(static_cast<TSheetModel*>(this), EditLine->Index(), col);
    if (cell->EditControl) SelSetParams(*column, cell->EditControl);
  }
}

void TKXSheet::Refresh() {
  GetData();
  update();
  Paint();
}

// The empty paths and the index of -1 detach the editors from the old data before new data is
// read; ColumnHidden, for one, stores nothing in that state.
void TKXSheet::RecreateSheet() {
  for (int col = 0; col < Columns.Count(); ++col) {
    if (TKXWinControl* control = Columns.GetItem(col)->EditControl) control->Reference.clear();
  }
  CurrentLine = -1;
  GetData();
}

// Replaces the text of a cell and redraws its area without a new layout, so the line keeps its
// height. LineAt also reaches lines beyond the shown count.
void TKXSheet::SetCellText(int col, int row, const AnsiString& text) {
  TGridLine* line = LineAt(row);
  TGridCell* cell = line ? line->Cell(col) : nullptr;
  if (!cell) return;
  cell->SetCustomText(text);
  const QRect rect = CellRect(col, row);
  if (!rect.isEmpty()) update(rect);
}

// The row comes before the column here, the reverse of SetCellText. The index is kept in the cell,
// and a button editor on it is updated at once.
void TKXSheet::SetCellImageIndex(int row, int col, int imageIndex) {
  TGridLine* line = LineAt(row);
  TGridCell* cell = line ? line->Cell(col) : nullptr;
  if (!cell) return;
  cell->ImageIndex = imageIndex;
  if (auto* button = dynamic_cast<TKXButton*>(cell->EditControl); button && cell->Column()->GetColumnType() == gctButton) {
    button->SetImageIndex(imageIndex < 0 ? TKXButton::kNoImage : std::uint16_t(imageIndex));
    button->update();
  }
}

// Drawing.

void TKXSheet::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The frames are drawn in the desktop's colours, not in the control's state colours.
  const QPalette pal = QGuiApplication::palette();
  painter.fillRect(rect(), ToQColor(Color));
  // Until the sheet is loaded it shows nothing but its background, since columns and lines have no
  // layout yet.
  if (!loaded_) return;
  const int w = width();
  const int h = height();
  if (GetShowBorder()) qDrawWinPanel(&painter, rect(), pal, true, nullptr);
  // Header.
  if (GetShowHeader() && event->rect().top() < Sizes().headerHeight + 3) {
    int x = 0;
    bool any = false;
    for (int col = 0; col < Columns.Count();) {
      const TGridColumn* column = Columns.GetItem(col);
      if (!column->GetVisible()) {
        ++col;
        continue;
      }
      any = true;
      int total = column->GetWidth();
      int next = col + 1;
      // HeaderColSpan counts the further columns under the caption: a width of 100 with a span of
      // 1 over a column of 50 gives 100 + 51 = 151. The loop then goes on behind the last column
      // covered.
      for (int k = 0; k < column->HeaderColSpan && next < Columns.Count(); ++k, ++next) {
        total += Columns.GetItem(next)->GetWidth() + 1;
      }
      PaintHeaderCell(painter, column, x, total);
      x += total + 1;
      col = next;
    }
    // Blank header cells fill what the captions leave free: the whole width if no column is
    // visible, otherwise the rest on the right.
    if (!any)
      PaintHeaderCell(painter, nullptr, 1, w - 4);
    else if (x + 4 < w)
      PaintHeaderCell(painter, nullptr, x + 1, w - 4 - x);
  }
  // Grid columns.
  const QColor gridColour = ToQColor(Globals->InactiveBackground);
  if (GetShowGridLines() && Columns.Count() > 0) {
    painter.setPen(gridColour);
    int x = -1;
    int lastVisible = -1;
    for (int col = 0; col < Columns.Count(); ++col) {
      if (Columns.GetItem(col)->GetVisible()) lastVisible = col;
    }
    for (int col = 0; col < Columns.Count(); ++col) {
      const TGridColumn* column = Columns.GetItem(col);
      if (!column->GetVisible()) continue;
      // Finds the line after each visible column: from a left of 0, widths 100 and 50 give 102 and
      // 153. The -1 marks that no column has been passed yet.
      x = x < 0 ? Columns.GetItem(0)->GetLeft() + column->GetWidth() + 2 : x + column->GetWidth() + 1;
      // At automatic width the sheet ends right behind the last column, where the border already
      // closes it.
      if (col == lastVisible && GetAutoWidth()) break;
      if (x >= w - 2) break;
      painter.drawLine(x, Sizes().headerHeight + 3, x, h - 2);
    }
  }
  // Lines.
  for (int row = 0; row < GetLineCnt(); ++row) {
    const TGridLine* line = GetLine(row);
    // LayoutLines gives -1 to everything after the first line that did not fit, so nothing further
    // can be visible.
    if (line->GetTop() < 0) break;
    const int y = line->GetTop();
    // Lines run downwards, so the first one below the redrawn area ends the loop, while one above
    // it is merely skipped.
    if (y > event->rect().bottom()) break;
    if (y + line->GetHeight() + 1 < event->rect().top()) continue;
    PaintLine(painter, *line);
    // At automatic height the line under the last row is left out, because the border follows
    // directly.
    if (GetShowGridLines() && !(row == GetLineCnt() - 1 && GetAutoHeight())) {
      painter.setPen(gridColour);
      painter.drawLine(2, y + line->GetHeight(), w - 2, y + line->GetHeight());
    }
  }
}

// Draws a raised header cell. A null column gives a blank filler, and the passed width applies to
// that and to spanning captions; other columns use their own width.
void TKXSheet::PaintHeaderCell(QPainter& painter, const TGridColumn* column, int x, int width) {
  if (x + 2 >= this->width()) return;
  const int w = column && column->HeaderColSpan <= 0 ? column->GetWidth() : width;
  QRect cell(x + 1, 2, w, Sizes().headerHeight);
  // A cell that runs past the border is shortened and loses its right edge, so that it looks cut
  // off and not complete.
  const bool cut = cell.right() > this->width() - 2;
  if (cut) cell.setRight(this->width() - 2);
  const QPalette pal = QGuiApplication::palette();
  painter.fillRect(cell, ToQColor(Globals->ButtonFace));
  painter.setPen(Qt::white);
  painter.drawLine(cell.topLeft(), cell.topRight());
  painter.drawLine(cell.topLeft(), cell.bottomLeft());
  painter.setPen(pal.color(QPalette::Shadow));
  painter.drawLine(cell.bottomLeft(), cell.bottomRight());
  if (!cut) painter.drawLine(cell.topRight(), cell.bottomRight());
  painter.setPen(pal.color(QPalette::Dark));
  painter.drawLine(cell.left() + 1, cell.bottom() - 1, cell.right() - 1, cell.bottom() - 1);
  if (!cut) painter.drawLine(cell.right() - 1, cell.top() + 1, cell.right() - 1, cell.bottom() - 1);
  if (!column) return;
  const QRect text = cell.adjusted(1, 1, -1, -1);
  painter.setFont(headerFont_);
  painter.setPen(pal.color(QPalette::ButtonText));
  painter.drawText(text, HorizontalAlignment(column->GetCaptionAlignment()) | Qt::AlignVCenter | Qt::TextSingleLine,
                   Elided(headerFont_, AnsiToQString(column->GetCaption()), text.width()));
}

void TKXSheet::PaintLine(QPainter& painter, const TGridLine& line) {
  if (line.IsExtraLine()) {
    PaintExtraLine(painter, line);
    return;
  }
  int x = 0;
  for (int col = 0; col < line.CellCount(); ++col) {
    const TGridCell* cell = line.Cell(col);
    const TGridColumn* column = cell->Column();
    if (!column->GetVisible()) continue;
    // The same limit as in LayoutLine, so painting stops at the column where the editors do.
    if (x + column->GetWidth() + 3 >= width()) break;
    // A hidden cell is left blank but keeps its room, so the cells after it stay under their
    // headers.
    if (cell->EnabledState != ecHidden) PaintCell(painter, line, *cell, x);
    x += column->GetWidth() + 1;
  }
}

void TKXSheet::PaintExtraLine(QPainter& painter, const TGridLine& line) {
  const QPalette pal = QGuiApplication::palette();
  const int y = line.GetTop();
  // The extra line has two looks: one wide button with a text, or a row of empty fields that
  // imitates the data lines.
  if (!ExtraLineAsGrid()) {
    const QRect button(2, y, width() - 3, line.GetHeight());
    const QBrush face(ToQColor(Color));
    // The button is drawn pressed while the extra line is the one in edit mode.
    qDrawWinButton(&painter, button, pal, line.GetMode() == glmEdit, &face);
    const QRect text = button.adjusted(2, 0, -2, 0);
    painter.setFont(extraLineFont_);
    painter.setPen(ToQColor(ExtraLineFontColor));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     Elided(extraLineFont_, AnsiToQString(ShownExtraLineText()), text.width()));
    return;
  }
  const QColor field = line.GetMode() == glmEdit && GetInactiveColorUse() ? ToQColor(GetInactiveColor())
                                                                          : ToQColor(Globals->InactiveBackground);
  int x = 0;
  for (int col = 0; col < Columns.Count(); ++col) {
    const TGridColumn* column = Columns.GetItem(col);
    if (!column->GetVisible() || !column->VisibleInExtraLine) continue;
    if (x + column->GetWidth() + 3 >= width()) break;
    const QRect cell(x + 3, y + 1, column->GetWidth() - 2, line.GetHeight() - 2);
    // There is no element behind this line, so an automatic column gets its look from the column's
    // data type and not from a cell's item.
    const TGridColumnType kind = CellKind(*column, column->GetDataType());
    painter.setFont(font());
    painter.setPen(pal.color(QPalette::WindowText));
    switch (kind) {
      case gctCheck: {
        const int size = Sizes().checkBoxWidth;
        DrawCheckBox(painter, pal, QRect(cell.left() + (cell.width() - size) / 2, cell.top() + (cell.height() - size) / 2, size, size), false, true);
        break;
      }
      case gctEdit:
      case gctSelection:
      case gctExpression:
      case gctMemo: {
        const QRect box = FieldBox(cell, Sizes().fieldBoxHeight);
        qDrawWinPanel(&painter, box, pal, true, nullptr);
        painter.fillRect(box.adjusted(2, 2, -2, -2), field);
        if (kind == gctSelection) {
          const int side = box.height() - 4;
          DrawComboArrow(painter, pal, QRect(box.right() - side - 3, box.top() + 2, side + 2, side));
        }
        break;
      }
      case gctButton: {
        const QBrush face(ToQColor(Globals->ButtonFace));
        const QRect button = FieldBox(cell, Sizes().buttonHeight);
        qDrawWinButton(&painter, button, pal, false, &face);
        QRect caption = button;
        const QImage icon = ExtraLineImage(line, *column);
        if (!icon.isNull()) {
          // An icon taller than the button starts 2 pixels below its top edge instead of above it.
          painter.drawImage(button.left() + 2, button.top() + std::max(2, (button.height() - icon.height()) / 2), icon);
          caption.setLeft(caption.left() + icon.width() + 2);
        }
        painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, AnsiToQString(column->StaticText));
        break;
      }
      case gctImage: {
        const QImage image = ExtraLineImage(line, *column);
        if (!image.isNull()) painter.drawImage(cell.left(), cell.top() + (cell.height() - image.height()) / 2, image);
        break;
      }
      case gctStatic:
        painter.drawText(cell, HorizontalAlignment(column->GetContentAlignment()) | Qt::AlignVCenter | Qt::TextSingleLine,
                         AnsiToQString(column->StaticText));
        break;
      default: break;
    }
    x += column->GetWidth() + 1;
  }
}

// The picture of an image or button column on the extra line: the frame's, else the column's
// image of the image list.
QImage TKXSheet::ExtraLineImage(const TGridLine& line, const TGridColumn& column) {
  QImage image;
  // The handler's picture takes precedence; the image list is consulted only if the image is still
  // null afterwards. The cast is needed because the line is constant during painting and the
  // handler's parameter is not.
  if (OnCellSetImage) OnCellSetImage(const_cast<TGridLine*>(&line), line.Index(), column.Index(), column.Name, image);
  if (image.isNull() && Images && Images->HasImage(column.ImageIndex)) {
    image = Images->GetIcon(column.ImageIndex).pixmap(Images->Width, Images->Height).toImage();
  }
  return image;
}

// Paints a cell in three steps: the field or button of its kind, then the text in the area that
// step left for it, and last the bitmap. Kinds that draw their own text clear it, so that the
// common step does not draw it again.
void TKXSheet::PaintCell(QPainter& painter, const TGridLine& line, const TGridCell& cell, int x) {
  const QPalette pal = QGuiApplication::palette();
  const TGridColumn* column = cell.Column();
  const QRect rect(x + 3, line.GetTop() + 1, column->GetWidth() - 2, line.GetHeight() - 2);
  // The highlight follows CurrentLine and not the line's mode, so it can also appear on a line
  // that is not being edited.
  const bool highlighted = !HideActiveLine && GetInactiveColorUse() && line.Index() == CurrentLine;
  const QColor editable = highlighted ? ToQColor(GetInactiveColor()) : ToQColor(Globals->InactiveBackground);
  const QColor disabled = ToQColor(Globals->DisabledBackground);
  QColor textColour = pal.color(QPalette::WindowText);
  QString text = AnsiToQString(cell.Text);
  QRect textRect = rect;
  Qt::Alignment align = HorizontalAlignment(column->GetContentAlignment());
  // An editor draws its own frame over the cell. Cells without one need the painted look even on
  // the edit line, such as the result beside an expression.
  const bool view = line.GetMode() == glmView || !cell.EditControl;
  const TGridColumnType kind = CellKind(*column, cell.ItemType);
  painter.setFont(font());
  if (view) {
    switch (kind) {
      case gctCheck: {
        const int size = Sizes().checkBoxWidth;
        // A box without text is centred, a box with text moves to the right edge: in a width of
        // 60, a box of 13 starts at 23 or at the right edge less 13.
        const int left = text.isEmpty() ? rect.left() + (rect.width() - size) / 2 : rect.right() - size;
        const QRect box(left, rect.top() + (rect.height() - size) / 2, size, size);
        DrawCheckBox(painter, pal, box, cell.BoolValue, cell.EnabledState != ecDisabled);
        if (!text.isEmpty()) {
          painter.setPen(textColour);
          painter.drawText(QRect(rect.left() + 2, rect.top(), rect.width() - size - 4, rect.height()),
                           align | Qt::AlignVCenter | Qt::TextSingleLine, text);
        }
        text.clear();
        break;
      }
      case gctSelection: {
        const QRect box = FieldBox(rect, Sizes().fieldBoxHeight);
        // Only a disabled choice is greyed here; edit, expression and memo fields turn grey when
        // read-only too.
        painter.fillRect(box, cell.EnabledState == ecDisabled ? disabled : editable);
        qDrawWinPanel(&painter, box, pal, true, nullptr);
        const int side = box.height() - 4;
        // With a box height of 18 the side is 14, which gives an arrow 16 wide inside the frame.
        // The text area ends where the arrow begins.
        const QRect arrow(box.right() - side - 3, box.top() + 2, side + 2, side);
        DrawComboArrow(painter, pal, arrow);
        textRect = QRect(box.left() + 3, box.top(), arrow.left() - box.left() - 3, box.height());
        align = Qt::AlignLeft;
        break;
      }
      case gctEdit: {
        const QRect box = FieldBox(rect, Sizes().fieldBoxHeight);
        painter.fillRect(box, cell.EnabledState == ecEnabled ? editable : disabled);
        qDrawWinPanel(&painter, box, pal, true, nullptr);
        // A read-only value keeps the normal text colour on its grey field, so it stays readable;
        // other states that are not enabled get the disabled colour.
        if (cell.EnabledState != ecEnabled && cell.EnabledState != ecReadOnly)
          textColour = DisabledFontColor ? ToQColor(*DisabledFontColor) : pal.color(QPalette::Disabled, QPalette::Text);
        const int inset = column->GetContentAlignment() == taRightJustify ? 4 : 3;
        textRect = box.adjusted(inset, 2, -inset, -2);
        break;
      }
      case gctExpression:
      case gctMemo: {
        // The 6 pixels are room for the frame around the text: a text height of 30 asks for a box
        // of 36. The line's height limits it, and single-line or unmeasured text gets the ordinary
        // field height.
        const int boxHeight = cell.SingleLine || cell.TextHeight == 0 ? Sizes().fieldBoxHeight : cell.TextHeight + 6;
        const QRect box = FieldBox(rect, std::min(boxHeight, rect.height()));
        painter.fillRect(box, cell.EnabledState == ecEnabled ? editable : disabled);
        qDrawWinPanel(&painter, box, pal, true, nullptr);
        const int inset = column->GetContentAlignment() == taRightJustify ? 4 : 3;
        textRect = box.adjusted(inset, 2, -inset, -2);
        break;
      }
      case gctButton: {
        const QRect button = FieldBox(rect, Sizes().buttonHeight);
        const QBrush face(ToQColor(Globals->ButtonFace));
        qDrawWinButton(&painter, button, pal, false, &face);
        // The handler may change this copy for display; the cell keeps its text. PlaceEditControl
        // asks the same handler, but starts from the column's text.
        AnsiString caption = cell.Text;
        if (OnButtonTextChanged) OnButtonTextChanged(this, column->Index(), line.Index(), caption);
        QRect captionRect = button;
        if (Images && Images->HasImage(cell.ImageIndex)) {
          const QSize icon(Images->Width * ScaleMultiplier() / std::max(ScaleDivisor(), 1),
                           Images->Height * ScaleMultiplier() / std::max(ScaleDivisor(), 1));
          const int textWidth = QFontMetrics(font()).horizontalAdvance(AnsiToQString(caption));
          const int space = button.width() - textWidth - icon.width();
          // A quarter of the free room goes to the left of the icon: a button of 100 with a text
          // of 40 and an icon of 16 leaves 44, so 11. Below 8 free pixels the icon moves to the
          // edge.
          const int left = button.left() + (space < 8 ? 2 : space / 4);
          const int top = button.top() + std::max(2, (button.height() - icon.height()) / 2);
          const QIcon::Mode mode = cell.EnabledState == ecDisabled ? QIcon::Disabled : QIcon::Normal;
          painter.drawPixmap(left, top, Images->GetIcon(cell.ImageIndex).pixmap(icon, mode));
          // The centred caption shifts to make room for the icon, by 8 pixels in a cell 24 high.
          captionRect.translate(rect.height() / 2 - 4, 0);
        }
        painter.setPen(cell.EnabledState == ecDisabled ? pal.color(QPalette::Disabled, QPalette::ButtonText)
                                                      : pal.color(QPalette::ButtonText));
        painter.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, AnsiToQString(caption));
        text.clear();
        break;
      }
      default: break;
    }
  }
  if (!text.isEmpty()) {
    painter.setPen(textColour);
    // The text of a choice is set to the left whatever the column's alignment, and it is not
    // wrapped either.
    if (cell.ChoiceText) align = Qt::AlignLeft;
    const bool wrapped = !cell.ChoiceText && cell.MultiLine && !cell.SingleLine;
    cell.FittedLines.Draw(painter, textRect, align, text, wrapped);
  }
  if (!cell.Bitmap.isNull()) {
    const QImage& image = cell.Bitmap;
    // An image as wide as the cell or wider starts at the left edge, because aligning it would
    // move its start out of the cell. A narrower one follows the column: 16 in a width of 60,
    // centred, starts 22 pixels in.
    int left = rect.left();
    if (image.width() < rect.width()) {
      if (column->GetContentAlignment() == taRightJustify) left = rect.right() - image.width();
      if (column->GetContentAlignment() == taCenter) left = rect.left() + (rect.width() - image.width()) / 2;
    }
    painter.drawImage(left, rect.top() + (rect.height() - image.height()) / 2, image);
  }
}
