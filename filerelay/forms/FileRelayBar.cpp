#include "filerelay/forms/FileRelayBar.h"

#include <QColor>
#include <QDateTime>
#include <QFontMetrics>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <QStylePainter>

#include <optional>

namespace {

// The colours of a bar in the error and paused states, as the desktop shows such bars.
const QColor kFileRelayErrorColor(0xD0, 0x2C, 0x2C);
const QColor kFileRelayPausedColor(0xDA, 0xB0, 0x1E);

// A colour of the control as Qt's; none for the default and the system colours.
std::optional<QColor> FileRelayQtColor(OLE_COLOR color) {
  if (color & 0xFF000000u) return std::nullopt;
  return QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
}

// The smallest font the wait's text shrinks to where the bar is narrow.
constexpr qreal kFileRelaySmallestPointSize = 6;

QString FileRelayWaitText(int64_t until) {
  const QString time = QDateTime::fromSecsSinceEpoch(until).toString(QStringLiteral("HH:mm:ss"));
  return QStringLiteral("Čeká se, až jiný přenos dokončí výměnu souboru, nejdéle do %1").arg(time);
}

}  // namespace

TFileRelayBar::TFileRelayBar(FileRelay* control, QWidget* parent) : QProgressBar(parent), control_(control) {
  setTextVisible(false);
  setAttribute(Qt::WA_Hover);
  FileRelayAddRef(control_);
  const FileRelayBarHost host{this, kQualifiedClassName, &TFileRelayBar::OnBarChanged, &TFileRelayBar::OnBarDisposed,
                              &TFileRelayBar::OnBarWaiting};
  FileRelayAttachBar(control_, &host);
  ShowBarState();
}

TFileRelayBar::~TFileRelayBar() {
  if (!control_) return;
  FileRelayAttachBar(control_, nullptr);
  Unbind();
}

void TFileRelayBar::Unbind() {
  FileRelay* control = control_;
  control_ = nullptr;
  FileRelayRelease(control);
}

void TFileRelayBar::enterEvent(QEnterEvent* event) {
  QProgressBar::enterEvent(event);
  if (control_) FileRelayBarMouseEnter(control_);
}

void TFileRelayBar::leaveEvent(QEvent* event) {
  QProgressBar::leaveEvent(event);
  if (control_) FileRelayBarMouseLeave(control_);
}

void TFileRelayBar::paintEvent(QPaintEvent* event) {
  if (waitText_.isEmpty()) {
    QProgressBar::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionProgressBar option;
  initStyleOption(&option);
  painter.setFont(WaitFont());
  painter.drawControl(QStyle::CE_ProgressBar, option);
}

void TFileRelayBar::OnBarChanged(void* context, DISPID dispid) {
  auto* bar = static_cast<TFileRelayBar*>(context);
  bar->ShowBarState();
  // A transfer runs on this thread: the bar is painted now, not when the event loop returns.
  if (dispid == FILERELAY_DISPID_POSITION && bar->isVisible()) bar->repaint();
}

void TFileRelayBar::OnBarWaiting(void* context, int64_t until) {
  auto* bar = static_cast<TFileRelayBar*>(context);
  bar->waitText_ = until ? FileRelayWaitText(until) : QString();
  bar->ShowBarState();
  // The transfer sleeps on this thread between its looks at the server.
  if (bar->isVisible()) bar->repaint();
}

void TFileRelayBar::OnBarDisposed(void* context) {
  auto* bar = static_cast<TFileRelayBar*>(context);
  bar->Unbind();
  bar->hide();
  // DisposeOf may come from inside one of this bar's own events.
  bar->deleteLater();
}

void TFileRelayBar::ShowBarState() {
  if (!control_) return;
  int32_t min = 0, max = 100, position = 0;
  TxProgressBarStyle style = pbstNormal;
  TxProgressBarOrientation orientation = pbHorizontal;
  TxProgressBarState state = pbsNormal;
  VARIANT_BOOL visible = VARIANT_TRUE, enabled = VARIANT_TRUE;
  OLE_COLOR barColor = 0, backgroundColor = 0;
  FileRelayGetMin(control_, &min);
  FileRelayGetMax(control_, &max);
  FileRelayGetPosition(control_, &position);
  FileRelayGetStyle(control_, &style);
  FileRelayGetOrientation(control_, &orientation);
  FileRelayGetState(control_, &state);
  FileRelayGetVisible(control_, &visible);
  FileRelayGetEnabled(control_, &enabled);
  FileRelayGetBarColor(control_, &barColor);
  FileRelayGetBackgroundColor(control_, &backgroundColor);

  // The marquee is Qt's busy bar, an empty range.
  if (style == pbstMarquee) {
    setRange(0, 0);
  } else {
    setRange(min, max);
    setValue(position);
  }
  setOrientation(orientation == pbVertical ? Qt::Vertical : Qt::Horizontal);
  setEnabled(enabled != 0);

  QPalette colours = QPalette();
  if (const auto colour = FileRelayQtColor(barColor)) colours.setColor(QPalette::Highlight, *colour);
  if (state == pbsError) colours.setColor(QPalette::Highlight, kFileRelayErrorColor);
  if (state == pbsPaused || !waitText_.isEmpty()) colours.setColor(QPalette::Highlight, kFileRelayPausedColor);
  if (const auto colour = FileRelayQtColor(backgroundColor)) {
    colours.setColor(QPalette::Base, *colour);
    colours.setColor(QPalette::Window, *colour);
  }
  setPalette(colours);
  setFormat(waitText_.isEmpty() ? QStringLiteral("%p%") : waitText_);
  setTextVisible(!waitText_.isEmpty());
  // A bar inside a window follows the control's Visible; a top-level bar is shown by its owner.
  if (parentWidget()) setVisible(visible != 0);
}

QFont TFileRelayBar::WaitFont() const {
  QStyleOptionProgressBar option;
  initStyleOption(&option);
  const int room = style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, this).width();
  QFont fitting = font();
  while (QFontMetrics(fitting).horizontalAdvance(waitText_) > room &&
         fitting.pointSizeF() - 0.5 >= kFileRelaySmallestPointSize)
    fitting.setPointSizeF(fitting.pointSizeF() - 0.5);
  return fitting;
}
