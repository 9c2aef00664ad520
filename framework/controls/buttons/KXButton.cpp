/*
 * Draws a push button and turns mouse and key input into calls of OnClick. The mouse release and
 * Enter go through Click, which guards against re-entry with busy_ and brackets the handler in an
 * undo group. The image index can come from the owner's data object through GetData and go back to
 * it through SetData. Painting reads the pressed, focus and status state afresh, so a change of
 * look needs no more than a repaint.
 */
#include "KXButton.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXQtColor.h"
#include "framework/controls/KXSheetCell.h"
#include "framework/controls/images/KXImageList.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoStack.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QKeyEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace {

const char* ButtonUndoText() { return "Stisknutí tlačítka"_cp; }

// Closes the click's undo group and frees the button for the next click, also when the
// handler throws.
class ClickScope {
 public:
  // guarded is the UseMutex value taken at the click, so a handler that switches UseMutex off
  // cannot leave busy_ set.
  ClickScope(bool& busy, bool guarded, std::function<void()> close) : busy_(busy), guarded_(guarded), close_(std::move(close)) {}
  ~ClickScope() {
    // The undo group is closed while busy_ is still set, so a guarded click that arrives during
    // the closing is dropped too.
    if (close_) close_();
    if (guarded_) busy_ = false;
  }
  ClickScope(const ClickScope&) = delete;
  ClickScope& operator=(const ClickScope&) = delete;

 private:
  bool& busy_;
  bool guarded_;
  std::function<void()> close_;
};

}  // namespace

// Globals must be set before the first button is made, as the face colour is read from it here.
TKXButton::TKXButton(QWidget* parent) : TKXWinControl(parent) {
  NavigationMarks = nmControl;
  Tag = kTag;
  QFont f = font();
  f.setPointSize(10);
  setFont(f);
  resize(75, 25);
  SetColor(Globals->ButtonFace);
}

void TKXButton::Loaded() {
  if (FindOwnerForm(this)) ChangeScale(Globals->ScalePercentage, 100);
  TKXWinControl::Loaded();
}

void TKXButton::ChangeScale(int numerator, int denominator) {
  scaleNumerator_ = numerator;
  // ScaledImageSize divides by the denominator, so zero or a negative one is replaced by 100.
  scaleDenominator_ = denominator > 0 ? denominator : 100;
}

void TKXButton::CreateUndo(eUndoItemKind kind) { RecordUndo(kind, nullptr, 0, ButtonUndoText()); }

void TKXButton::Click() {
  if (UseMutex) {
    if (busy_) return;
    busy_ = true;
  }
  // Decided once, so that a group end is recorded only when a group was begun.
  const bool grouped = Globals->UndoStack != nullptr;
  if (grouped) CreateUndo(eUndoItemKind::GroupBegin);
  const ClickScope scope(busy_, UseMutex, grouped ? std::function<void()>([this] { CreateUndo(eUndoItemKind::GroupEnd); })
                                                  : std::function<void()>());
  if (OnClick) OnClick(this);
}

void TKXButton::SetImageIndex(std::uint16_t index) {
  if (index == imageIndex_) return;
  imageIndex_ = index;
  update();
}

void TKXButton::SetCaption(AnsiText caption) {
  caption_ = caption;
  update();
}

void TKXButton::SetButtonType(eButtonType type) {
  buttonType_ = type;
  update();
}

void TKXButton::GetData() {
  TKXDataObject* data = GetOwnerDataObject(this);
  // Without DataButton, a Reference or a data object the image index stays as it is.
  if (DataButton && !Reference.empty() && data) imageIndex_ = data->GetByte(Reference.c_str());
  update();
}

// Without a Reference there is nothing to store and the call succeeds; without a data object it
// fails. A null value writes the current index, cut to its low byte: 258 is stored as 2.
bool TKXButton::SetData(const void* value, eSetOperation operation) {
  if (Reference.empty()) return true;
  if (value) imageIndex_ = *static_cast<const std::uint8_t*>(value);
  TKXDataObject* data = GetOwnerDataObject(this);
  if (!data) return false;
  data->SetByte(Reference.c_str(), std::uint8_t(imageIndex_ & 0xFF));
  if (operation != setQuiet) CallHook(Globals->OnDataChanged, this);
  if (auto* sheet = dynamic_cast<TKXSheetHost*>(Sheet.data())) sheet->DataChanged();
  update();
  return true;
}

void TKXButton::CopyFromPattern(TKXWinControl* pattern, int a, bool b) {
  TKXWinControl::CopyFromPattern(pattern, a, b);
  auto* button = dynamic_cast<TKXButton*>(pattern);
  if (!button) return;
  OnClick = button->OnClick;
  caption_ = button->caption_;
  // The list itself is shared, not copied, so it must outlive both buttons.
  Images = button->Images;
  imageIndex_ = button->imageIndex_;
  DataButton = button->DataButton;
}

void TKXButton::SetActive() {
  TKXWinControl::SetActive();
  update();
}

void TKXButton::SetInactive() {
  TKXWinControl::SetInactive();
  SetColor(GetInactiveColorUse() ? GetInactiveColor() : Globals->ButtonFace);
  update();
}

void TKXButton::focusInEvent(QFocusEvent* event) {
  TKXWinControl::focusInEvent(event);
  SetActive();
}

void TKXButton::focusOutEvent(QFocusEvent* event) {
  TKXWinControl::focusOutEvent(event);
  SetInactive();
}

// The item is not read: for the button, undoing a click only brings the focus back to it.
void TKXButton::ApplyUndo(TKXUndoItem&) {
  setFocus();
  SetActive();
}

void TKXButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    TKXWinControl::mousePressEvent(event);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  pressed_ = true;
  repaint();
}

void TKXButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) {
    TKXWinControl::mouseReleaseEvent(event);
    return;
  }
  // Cleared and redrawn before the handler runs, so a long handler does not leave the button
  // looking pressed. A release outside the button cancels the click.
  pressed_ = false;
  repaint();
  if (rect().contains(event->position().toPoint())) Click();
}

void TKXButton::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !ctrl) {
    Click();
  } else if (event->key() == Qt::Key_Space && OnClick) {
    // Space runs the handler itself, outside the click's guard and undo step.
    OnClick(this);
  }
  TKXWinControl::keyPressEvent(event);
}

QSize TKXButton::ScaledImageSize() const {
  // Without an image list 16 by 16 is assumed. The division drops the remainder: 16 pixels at 130
  // / 100 give 20.
  const QSize size = Images ? QSize(Images->Width, Images->Height) : QSize(16, 16);
  return QSize(size.width() * scaleNumerator_ / scaleDenominator_, size.height() * scaleNumerator_ / scaleDenominator_);
}

// The sheet's handler sees the picture the button would draw and may put another in its place.
QIcon TKXButton::SheetCellImage(TKXSheetHost& sheet, const QIcon& icon) {
  const QSize size = Images ? QSize(Images->Width, Images->Height) : QSize(16, 16);
  QImage image = icon.isNull() ? QImage() : icon.pixmap(size).toImage();
  // The cache key changes when the handler alters or replaces the image. While it stays the same
  // the original icon is returned, with its own sizes and modes; an image emptied by the handler
  // means no picture.
  const qint64 before = image.cacheKey();
  sheet.SetCellEditorImage(this, image);
  if (image.cacheKey() == before) return icon;
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

void TKXButton::PaintFocus(QPainter& painter) {
  if (!hasFocus()) return;
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = rect().adjusted(4, 4, -4, -4);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void TKXButton::PaintStandard(QPainter& painter) {
  const QRect item = rect();
  qDrawWinButton(&painter, item, palette(), pressed_);
  TKXButtonState state;
  state.pressed = pressed_;
  state.focused = hasFocus();
  state.enabled = isEnabled();
  state.active = GetMStatus() == stActive;
  state.inactiveColorUse = GetInactiveColorUse();
  state.inactiveColor = GetInactiveColor();
  // The fill stops 2 pixels inside to keep the bevel drawn above. With UseFontColor the state
  // colours are left out, and UserColor draws the caption in every state.
  if (!UseFontColor) painter.fillRect(item.adjusted(2, 2, -2, -2), ToQColor(StandardButtonFace(state)));
  PaintFocus(painter);
  const QColor text = ToQColor(UseFontColor ? UserColor : StandardButtonText(state));
  const QString caption = AnsiToQString(caption_);
  int shift = 0;
  QIcon icon = Images && imageIndex_ != kNoImage ? Images->GetIcon(imageIndex_) : QIcon();
  // Asked also when the icon is null, so the sheet can give a picture to a button without one.
  if (auto* sheet = dynamic_cast<TKXSheetHost*>(Sheet.data())) icon = SheetCellImage(*sheet, icon);
  if (!icon.isNull()) {
    const int captionWidth = caption.isEmpty() ? 0 : fontMetrics().horizontalAdvance(caption);
    const QRect place = ButtonImagePlace(item, captionWidth, ScaledImageSize());
    painter.drawPixmap(place, icon.pixmap(place.size(), isEnabled() ? QIcon::Normal : QIcon::Disabled));
    // The caption moves right by half the inner height to make room for the image: on a button 25
    // high, (25 - 8) / 2 = 8 pixels.
    shift = item.adjusted(4, 4, -4, -4).height() / 2;
  }
  painter.setPen(text);
  painter.drawText(item.translated(shift, 0), Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, caption);
}

void TKXButton::PaintRound(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF item = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal r = height() / 2.0;
  const QColor round = ToQColor(RoundColor);
  const auto shape = [&painter, r](const QRectF& area, const QColor& pen, const QBrush& brush) {
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawRoundedRect(area, r, r);
  };
  QRectF face = item;
  if (pressed_) {
    shape(item, Qt::gray, Qt::NoBrush);
    face = item.adjusted(1, 1, -1, -1);
  }
  switch (buttonType_) {
    case btRound:
      // The white shape laid 1 pixel inside the coloured one leaves a thin ring.
      shape(face, round, round);
      shape(face.adjusted(1, 1, -1, -1), Qt::white, Qt::white);
      break;
    case btRoundFull: shape(face, round, round); break;
    case btRoundHalf:
      // White goes first, as the pattern brush leaves the gaps between its lines unpainted.
      shape(face, round, Qt::white);
      shape(face, round, QBrush(round, Qt::DiagCrossPattern));
      break;
    case btStandard: break;
  }
  painter.setPen(ToQColor(RoundButtonText(buttonType_, RoundColorP, RoundColorN)));
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, AnsiToQString(caption_));
  PaintFocus(painter);
}

void TKXButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (buttonType_ == btStandard) {
    PaintStandard(painter);
  } else {
    PaintRound(painter);
  }
}
