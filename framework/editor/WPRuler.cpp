/*
 * Draws a centimetre scale along a scrolling text view and turns mouse drags on it into new page
 * margins. Painting, hit testing and dragging share one conversion: a position in twips is scaled
 * to pixels and added to PageOrigin, which follows the view's place in the window and its scroll
 * bar. A press fixes the origin and picks a margin, moves write that margin straight into the
 * target's page setup and call the relayout callback, and the release lets the origin follow the
 * view again.
 */
#include "WPRuler.h"

#include "KXRichText.h"
#include "KXRichTextInternal.h"

#include "platform/wp/model/WPTextHeader.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// An inch is 1440 twips or 2.54 cm, so a centimetre is about 566.9 twips; at 96 dpi one pixel is
// 15 twips.
constexpr double kRulerTwipsPerCentimetre = 1440 / 2.54;

}  // namespace

TWPRuler::TWPRuler(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), orientation_(orientation) {
  if (orientation_ == Qt::Horizontal) setFixedHeight(kThickness);
  else setFixedWidth(kThickness);
}

QSize TWPRuler::sizeHint() const { return orientation_ == Qt::Horizontal ? QSize(200, kThickness) : QSize(kThickness, 200); }

void TWPRuler::SetRichText(TKXRichText* editor) {
  if (editor_ == editor) return;
  editor_ = editor;
  if (!editor) {
    SetTarget(nullptr, nullptr, nullptr, false);
    return;
  }
  SetTarget(editor->Internal(), &editor->PageSetup(), [editor] { editor->ApplyLayoutToView(); }, false);
}

// The page is borrowed, not copied: it must live as long as the view, and drags change it in
// place. The callback may be empty.
void TWPRuler::SetTarget(QAbstractScrollArea* view, TWPPageSetup* page, std::function<void()> relayout, bool textOnly) {
  if (view_) view_->disconnect(this);
  view_ = view;
  page_ = view ? page : nullptr;
  relayout_ = std::move(relayout);
  textOnly_ = textOnly;
  if (view_) {
    QScrollBar* bar = orientation_ == Qt::Horizontal ? view_->horizontalScrollBar() : view_->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
  }
  update();
}

TKXRichText* TWPRuler::RichText() const { return editor_; }

// The page is a plain pointer that cannot tell when its owner is gone. The guarded view pointer
// turns null when the view is destroyed, so reading the page through this method treats such a
// target as detached.
TWPPageSetup* TWPRuler::Page() const { return view_ ? page_ : nullptr; }

double TWPRuler::PixelsPerCentimetre() const { return logicalDpiX() / 2.54; }

int TWPRuler::PageOrigin() const {
  if (!Page()) return 0;
  // A view of the text alone puts the page before its left margin: dragged, that margin would
  // move the page under the mouse and so itself again. The page stays where the drag began.
  if (dragging_) return dragOrigin_;
  const QWidget* viewport = view_->viewport();
  // Both corners are mapped to the ruler's window and subtracted, which gives the viewport's
  // corner in ruler pixels. The view must therefore sit in the same window as the ruler.
  const QPoint corner = viewport->mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0));
  if (orientation_ == Qt::Horizontal) {
    // A view of the text alone starts at the text's edge, the left margin before it.
    const int margin = textOnly_ ? int(std::lround(Page()->LeftMargin * PixelsPerCentimetre() / kRulerTwipsPerCentimetre)) : 0;
    // Scrolling moves the page back, so the origin is often negative: a corner at 30 with the bar
    // at 100 gives -70.
    return corner.x() - view_->horizontalScrollBar()->value() - margin;
  }
  return corner.y() - view_->verticalScrollBar()->value();
}

std::pair<int, int> TWPRuler::Margins() const {
  const TWPPageSetup* page = Page();
  if (!page) return {0, 0};
  if (orientation_ == Qt::Horizontal) return {page->LeftMargin, page->RightMargin};
  return {page->TopMargin, page->BottomMargin};
}

int TWPRuler::PageLength() const {
  const TWPPageSetup* page = Page();
  if (!page) return 0;
  return orientation_ == Qt::Horizontal ? page->LaidWidth() : page->LaidHeight();
}

void TWPRuler::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(214, 214, 214));
  const bool horizontal = orientation_ == Qt::Horizontal;
  const double perTwip = PixelsPerCentimetre() / kRulerTwipsPerCentimetre;
  const int origin = PageOrigin();
  const auto [before, after] = Margins();
  const int length = PageLength();
  const int textStart = origin + int(std::lround(before * perTwip));
  const int textEnd = origin + int(std::lround((length - after) * perTwip));
  const QRect text = horizontal ? QRect(textStart, 3, textEnd - textStart, height() - 6)
                                : QRect(3, textStart, width() - 6, textEnd - textStart);
  painter.fillRect(text, Qt::white);
  painter.setPen(QColor(90, 90, 90));
  QFont font = painter.font();
  font.setPixelSize(9);
  painter.setFont(font);
  // Ticks run over the page only (to the control's end when it has none).
  const int pageEnd = length > 0 ? origin + int(std::lround(length * perTwip)) : horizontal ? width() : height();
  const int extent = std::min(horizontal ? width() : height(), pageEnd);
  const double step = PixelsPerCentimetre() / 4;
  // Quarters are counted from the text edge, so those in the margin before it are negative.
  // Starting at the last one at or before the control's edge skips what is scrolled away: with the
  // text at 100 and a step of 9.45 pixels, the count starts at -11.
  const int firstQuarter = int(std::floor((0 - textStart) / step));
  for (int quarter = firstQuarter;; ++quarter) {
    const int at = textStart + int(std::lround(quarter * step));
    if (at > extent) break;
    if (at < std::max(origin, 0)) continue;
    // Size 0 stands for a whole centimetre, which gets a number instead of a tick; halves get 6
    // pixels and the other quarters 3. Numbers grow outward both ways from the text edge, which
    // itself shows none.
    const int size = quarter % 4 == 0 ? 0 : quarter % 2 == 0 ? 6 : 3;
    if (size == 0) {
      const QString number = QString::number(std::abs(quarter / 4));
      if (quarter != 0) {
        if (horizontal) painter.drawText(QRect(at - 10, 0, 20, height()), Qt::AlignCenter, number);
        else painter.drawText(QRect(0, at - 10, width(), 20), Qt::AlignCenter, number);
      }
      continue;
    }
    const int middle = (horizontal ? height() : width()) / 2;
    if (horizontal) painter.drawLine(at, middle - size / 2, at, middle + size / 2);
    else painter.drawLine(middle - size / 2, at, middle + size / 2, at);
  }
  if (!horizontal) return;
  // The default tab stops below the text, and the tab selector in the corner.
  painter.setPen(QColor(150, 150, 150));
  // Each stop is rounded from its own distance in twips, so rounding errors do not add up along
  // the ruler.
  for (int tab = kDefaultTabTwips; textStart + tab * perTwip < textEnd; tab += kDefaultTabTwips) {
    const int at = textStart + int(std::lround(tab * perTwip));
    painter.drawLine(at, height() - 4, at, height() - 1);
  }
  // A view of the text alone starts with the left margin at the ruler's edge, where it is
  // dragged: no tab selector covers it there.
  if (textOnly_) return;
  const QRect selector(0, 0, kThickness, kThickness);
  painter.fillRect(selector, QColor(236, 236, 236));
  painter.setPen(QColor(60, 60, 60));
  painter.drawRect(selector.adjusted(0, 0, -1, -1));
  painter.drawLine(8, 6, 8, 15);
  painter.drawLine(8, 15, 15, 15);
}

// Within 4 pixels of a margin counts as on it. The margin before the text is tested first and wins
// where both are that close.
int TWPRuler::MarginAt(int along) const {
  const double perTwip = PixelsPerCentimetre() / kRulerTwipsPerCentimetre;
  const auto [before, after] = Margins();
  const int origin = PageOrigin();
  if (std::abs(along - (origin + int(before * perTwip))) <= 4) return 1;
  if (std::abs(along - (origin + int((PageLength() - after) * perTwip))) <= 4) return 2;
  return 0;
}

void TWPRuler::mousePressEvent(QMouseEvent* event) {
  if (!MarginsDraggable || !Page() || event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  // The origin is taken before the drag is marked as begun, since PageOrigin returns this stored
  // value during a drag. A press away from both margins leaves the drag at 0, and moves then only
  // choose the cursor.
  dragOrigin_ = PageOrigin();
  dragging_ = MarginAt(orientation_ == Qt::Horizontal ? at.x() : at.y());
}

void TWPRuler::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const int along = orientation_ == Qt::Horizontal ? at.x() : at.y();
  if (!dragging_) {
    setCursor(MarginsDraggable && Page() && MarginAt(along)
                  ? (orientation_ == Qt::Horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor)
                  : Qt::ArrowCursor);
    return;
  }
  const double perTwip = PixelsPerCentimetre() / kRulerTwipsPerCentimetre;
  // The mouse position becomes a distance from the page's edge in twips: 120 pixels past the
  // origin at 96 dpi is 1800.
  const int twips = int(std::lround((along - PageOrigin()) / perTwip));
  if (!Page()) return;
  TWPPageSetup& page = *Page();
  const int length = PageLength();
  const bool vertical = orientation_ == Qt::Vertical;
  // References into the target's page, so the assignments below change the editor's own setup
  // before relayout runs.
  std::int32_t& before = vertical ? page.TopMargin : page.LeftMargin;
  std::int32_t& after = vertical ? page.BottomMargin : page.RightMargin;
  // A margin keeps at least a centimetre of text between them.
  const int room = int(kRulerTwipsPerCentimetre);
  // The far margin is measured back from the page's end. On a page 11906 twips wide with a right
  // margin of 1134, the left one stops at 11906 - 1134 - 566 = 10206; dragging the right one to
  // 10206 makes it 1700.
  if (dragging_ == 1) before = std::clamp(twips, 0, length - after - room);
  else after = std::clamp(length - twips, 0, length - before - room);
  if (relayout_) relayout_();
  update();
}

void TWPRuler::mouseReleaseEvent(QMouseEvent*) {
  // From here PageOrigin is computed afresh, so a text-only view's page may jump to its new place;
  // the repaint shows it there.
  dragging_ = 0;
  update();
}
