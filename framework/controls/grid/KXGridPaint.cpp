// The grid's cells drawn in the look of their columns' patterns.
#include "KXGrid.h"

#include "GridCellText.h"
#include "KXControlsDrawing.h"

#include "framework/controls/KXQtColor.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXRadioButtonG.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXExpEdit.h"
#include "framework/controls/images/KXImageList.h"
#include "framework/controls/labels/KXImageList.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QPainter>

namespace {

// An image list's index that shows no image.
constexpr int kNoImageIndex = 255;

// Text starts one pixel in from the cell's top left corner, in the painter's current pen;
// TextSingleLine keeps line breaks in the text from starting new lines.
void DrawPlainText(QPainter& painter, const QRect& rect, const AnsiString& text) {
  painter.drawText(rect.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, AnsiToQString(text));
}

}  // namespace

// The background is filled before any check, so each early return still leaves a painted cell:
// blank when it is hidden or under the visible editor, plain text before the patterns are built.
void TKXGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected) {
  painter.fillRect(rect, ToQColor(GetSystemColor(eSystemColor::ButtonFace)));
  if (!patternsBuilt_) {
    DrawPlainText(painter, rect, Cell(col, row));
    return;
  }
  if (selected && editor_ && editor_->isVisible()) return;
  painter.setPen(Qt::black);
  // Only DrawPatternCell is handed the state, so being disabled changes nothing in plain text and
  // image columns.
  const std::uint8_t state = AllowedCell(col, row);
  if (state == ecHidden) return;
  switch (PatternKind(col)) {
    case eGridPatternKind::None: DrawPlainText(painter, rect, Cell(col, row)); break;
    case eGridPatternKind::ImageList: DrawImageCell(painter, col, row, rect); break;
    default: DrawPatternCell(painter, col, row, rect, state); break;
  }
}

// Uses the column's pattern control as a template: size, caption and alignment come from it, the
// value from the cell's text. The static casts hold only while PatternKind names the control's
// real class.
void TKXGrid::DrawPatternCell(QPainter& painter, int col, int row, const QRect& rect, std::uint8_t state) {
  auto* pattern = static_cast<TKXWinControl*>(Pattern(col));
  // The box has the cell's corner but the pattern's size, so it can be smaller or larger than
  // rect, and nothing here clips it.
  const QRect box(rect.topLeft(), pattern->size());
  const AnsiString& text = Cell(col, row);
  const bool enabled = state != ecDisabled;
  const TColor field = enabled ? Globals->InactiveBackground : Globals->DisabledBackground;
  switch (PatternKind(col)) {
    case eGridPatternKind::StringEdit:
    case eGridPatternKind::IntEdit:
    case eGridPatternKind::DoubleEdit: DrawEditCell(painter, box, text, field, pattern->Alignment, enabled); break;
    case eGridPatternKind::ExpEdit: {
      const int editWidth = static_cast<TKXExpEdit*>(pattern)->GetEditWidth();
      const TExpressionCell cell = SplitExpressionCell(text);
      DrawEditCell(painter, QRect(box.left(), box.top(), editWidth, box.height()), cell.expression, field, almLeft, enabled);
      // The label starts 3 pixels past the edit: for a cell at left 100 and an edit 80 wide that
      // is x = 183.
      painter.drawText(QRect(rect.left() + editWidth + 3, rect.top() + 3, rect.width(), rect.height()),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, AnsiToQString(ExpressionCellLabel(cell)));
      break;
    }
    case eGridPatternKind::Button: {
      auto* button = static_cast<TKXButton*>(pattern);
      QIcon icon;
      if (button->Images) {
        // Without a Reference every row shows the button's own image; with one, the cell's text
        // picks it. If the button has no image list, the icon stays null.
        const int index = button->Reference.empty() ? button->GetImageIndex() : ButtonCellImageIndex(text);
        icon = button->Images->GetIcon(index);
      }
      DrawButtonCell(painter, box, button->GetCaption(), 0, &icon, enabled,
                     enabled ? Globals->ButtonFace : Globals->GridFixedCells);
      break;
    }
    case eGridPatternKind::CheckBox:
      DrawCheckCell(painter, box.translated(1, 0), static_cast<TKXCheckBox*>(pattern)->GetText(), IsCheckedCell(text),
                    enabled, enabled ? Globals->GridColor : Globals->GridAndEditFrame);
      break;
    case eGridPatternKind::RadioButton:
      DrawRadioCell(painter, box, static_cast<TKXRadioButtonG*>(pattern)->Text, IsCheckedCell(text), enabled,
                    enabled ? Globals->GridColor : Globals->GridAndEditFrame);
      break;
    case eGridPatternKind::Selection: DrawSelectionCell(painter, box, text, field, enabled); break;
    case eGridPatternKind::ComboBox: DrawComboCell(painter, box, text, field, enabled); break;
    default: DrawPlainText(painter, rect, text); break;
  }
}

// The image list reads the image of the cell's path for a moment.
void TKXGrid::DrawImageCell(QPainter& painter, int col, int row, const QRect& rect) {
  auto* images = static_cast<TKXImageList*>(Pattern(col));
  const AnsiString own = images->Reference;
  AnsiString path;
  ComposeCellReference(path, col, row);
  // The pattern serves the whole column, so its own Reference is put back right after GetData;
  // otherwise this cell's path would be taken as the pattern's own when the next cell is drawn.
  images->Reference = path;
  images->GetData();
  images->Reference = own;
  const int index = images->GetImageIndex();
  // Index 255 draws nothing even when the list is longer. With 3 images, 0 to 2 are drawn and
  // other values leave the background.
  if (index == kNoImageIndex || index < 0 || index >= int(images->Images.size())) return;
  painter.drawPixmap(rect.left() + 1, rect.top() + 1, images->Images[std::size_t(index)]);
}
