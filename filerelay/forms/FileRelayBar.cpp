#include "filerelay/forms/FileRelayBar.h"
#include "filerelay/forms/FileRelayHeldInput.h"
#include "filerelay/forms/FileRelayWaitText.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QLayout>
#include <QPalette>
#include <QPointer>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <QStylePainter>
#include <QThread>

#include <algorithm>
#include <cmath>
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

}  // namespace

TFileRelayBar::TFileRelayBar(FileRelay* control, QWidget* parent) : QProgressBar(parent), control_(control) {
  setTextVisible(false);
  setAttribute(Qt::WA_Hover);
  FileRelayAddRef(control_);
  const FileRelayBarHost host{this, kQualifiedClassName, &TFileRelayBar::OnBarChanged, &TFileRelayBar::OnBarDisposed,
                              &TFileRelayBar::OnBarWaiting};
  FileRelayAttachBar(control_, &host);
  const FileRelayStepWatch watch{this, &TFileRelayBar::OnStepAwaited};
  FileRelayWatchSteps(control_, &watch);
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
  FileRelayWatchSteps(control, nullptr);
  FileRelayRelease(control);
}

void TFileRelayBar::enterEvent(QEnterEvent* event) {
  QProgressBar::enterEvent(event);
  if (control_ && !controlElsewhere_) FileRelayBarMouseEnter(control_);
}

void TFileRelayBar::leaveEvent(QEvent* event) {
  QProgressBar::leaveEvent(event);
  if (control_ && !controlElsewhere_) FileRelayBarMouseLeave(control_);
}

void TFileRelayBar::paintEvent(QPaintEvent* event) {
  if (!WaitsOnLines()) {
    QProgressBar::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionProgressBar option;
  initStyleOption(&option);
  painter.drawControl(QStyle::CE_ProgressBarGroove, option);
  painter.drawControl(QStyle::CE_ProgressBarContents, option);
  // Each line is a label of its own across the whole bar, so that the style still colours the
  // part of it over the filled bar as it would its single line.
  const QStringList lines = WaitLines();
  const int lineHeight = fontMetrics().lineSpacing();
  QRect line(option.rect.left(), option.rect.center().y() + 1 - lineHeight * int(lines.size()) / 2, option.rect.width(),
             lineHeight);
  option.textAlignment = Qt::AlignCenter;
  for (const QString& text : lines) {
    option.text = text;
    option.rect = line;
    painter.drawControl(QStyle::CE_ProgressBarLabel, option);
    line.translate(0, lineHeight);
  }
}

void TFileRelayBar::resizeEvent(QResizeEvent* event) {
  QProgressBar::resizeEvent(event);
  // A window without height-for-width learns from the size hint how tall the lines are at the
  // width it gave.
  if (WaitsOnLines() && event->size().width() != event->oldSize().width()) updateGeometry();
}

void TFileRelayBar::ShowFromControl(TFileRelayBar* bar, std::function<void(TFileRelayBar&)> show) {
  if (QThread::currentThread() == bar->thread()) return show(*bar);
  // A transfer on another thread, which holds the control: what `show` needs of the control was
  // read there by the caller, and the bar shows it once its own thread comes to it.
  QMetaObject::invokeMethod(bar, [bar, show = std::move(show)] { show(*bar); }, Qt::QueuedConnection);
}

void TFileRelayBar::OnBarChanged(void* context, DISPID dispid) {
  auto* bar = static_cast<TFileRelayBar*>(context);
  const Look look = ReadLook(bar->control_);
  ShowFromControl(bar, [look, dispid, synchronous = QThread::currentThread() == bar->thread()](TFileRelayBar& shown) {
    shown.ShowLook(look);
    // A transfer on the bar's own thread holds its event loop: the bar is painted now.
    if (synchronous && dispid == FILERELAY_DISPID_POSITION && shown.isVisible()) shown.repaint();
  });
}

void TFileRelayBar::OnBarWaiting(void* context, int64_t until) {
  auto* bar = static_cast<TFileRelayBar*>(context);
  if (QThread::currentThread() != bar->thread())
    return ShowFromControl(bar, [until](TFileRelayBar& shown) { shown.TakeWait(until); });
  QPointer<TFileRelayBar> held = bar;
  bar->TakeWait(until);
  // The transfer holds this thread, and with it the window's event loop, while it waits: here,
  // once a second, the window takes in the size the user gave it meanwhile and repaints what was
  // uncovered. What the user presses or clicks meanwhile, and a close the desktop asks for, is
  // dropped here rather than kept to act once the wait is over, on a window that shows by then
  // what the user has not seen. Timers and sockets wait for the transfer's end; events already
  // posted to the program's objects (queued calls among them) are delivered here, as in any pass
  // of the loop.
  DropFileRelayHeldInput();
  if (!held) return;
  held->FitWindow();
  if (held->isVisible()) held->repaint();
}

void TFileRelayBar::OnStepAwaited(void* context, int32_t step, int64_t since, int64_t until) {
  auto* bar = static_cast<TFileRelayBar*>(context);
  ShowFromControl(bar, [step, since, until, synchronous = QThread::currentThread() == bar->thread()](TFileRelayBar& shown) {
    shown.TakeStep(step, since, until);
    if (synchronous && shown.isVisible()) shown.repaint();
  });
}

void TFileRelayBar::TakeWait(int64_t until) {
  Say(waitText_, until ? FileRelayWaitText(until, QDateTime::currentDateTime()) : QString());
}

void TFileRelayBar::TakeStep(int32_t step, int64_t since, int64_t until) {
  Say(stepText_, FileRelayStepText(step, since, until, QDateTime::currentDateTime()));
}

void TFileRelayBar::Say(QString& said, const QString& text) {
  if (said == text) return;
  said = text;
  updateGeometry();
  FitWindow();
  ShowLook(look_);
}

void TFileRelayBar::OnBarDisposed(void* context) {
  auto* bar = static_cast<TFileRelayBar*>(context);
  bar->Unbind();
  bar->hide();
  // DisposeOf may come from inside one of this bar's own events.
  bar->deleteLater();
}

TFileRelayBar::Look TFileRelayBar::ReadLook(FileRelay* control) {
  Look look;
  if (!control) return look;
  FileRelayGetMin(control, &look.min);
  FileRelayGetMax(control, &look.max);
  FileRelayGetPosition(control, &look.position);
  FileRelayGetStyle(control, &look.style);
  FileRelayGetOrientation(control, &look.orientation);
  FileRelayGetState(control, &look.state);
  FileRelayGetVisible(control, &look.visible);
  FileRelayGetEnabled(control, &look.enabled);
  FileRelayGetBarColor(control, &look.barColor);
  FileRelayGetBackgroundColor(control, &look.backgroundColor);
  return look;
}

void TFileRelayBar::ShowBarState() {
  if (control_) ShowLook(ReadLook(control_));
}

void TFileRelayBar::ShowLook(const Look& look) {
  if (!control_) return;
  look_ = look;
  const auto [min, max, position, style, orientation, state, visible, enabled, barColor, backgroundColor] = look;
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
  setFormat(SaidText().isEmpty() ? QStringLiteral("%p%") : SaidText());
  setTextVisible(!SaidText().isEmpty());
  // A bar inside a window follows the control's Visible; a top-level bar is shown by its owner.
  if (parentWidget()) setVisible(visible != 0);
}

void TFileRelayBar::FitWindow() {
  // The layout would otherwise wait for the event loop the transfer holds.
  if (QLayout* layout = window()->layout()) layout->activate();
}

bool TFileRelayBar::WaitsOnLines() const {
  return !SaidText().isEmpty() && orientation() == Qt::Horizontal;
}

QStringList TFileRelayBar::WaitLines() const {
  if (SaidText().isEmpty()) return {};
  if (!WaitsOnLines()) return {SaidText()};
  return WaitLinesAt(width());
}

QStringList TFileRelayBar::WaitLinesAt(int width) const {
  // The lines stay inside the frame the style draws around the bar.
  QStyleOptionProgressBar option;
  initStyleOption(&option);
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  return FileRelayWrappedLines(SaidText(), font(), width - 2 * frame);
}

bool TFileRelayBar::hasHeightForWidth() const {
  return WaitsOnLines();
}

int TFileRelayBar::heightForWidth(int width) const {
  const int oneLine = QProgressBar::sizeHint().height();
  if (!WaitsOnLines()) return oneLine;
  // The style's bar is one font height tall and a margin; the lines are painted a line spacing
  // apart, which in a font with a wide line gap (URW's) adds up to more than the margin.
  QStyleOptionProgressBar option;
  initStyleOption(&option);
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  const int lines = int(WaitLinesAt(width).size());
  const int spacing = fontMetrics().lineSpacing();
  const int linesHeight = int(std::ceil(QFontMetricsF(font()).lineSpacing() * lines));
  return std::max(oneLine + spacing * (lines - 1), linesHeight + 2 * frame);
}

QSize TFileRelayBar::sizeHint() const {
  QSize size = QProgressBar::sizeHint();
  if (WaitsOnLines()) size.setHeight(heightForWidth(width()));
  return size;
}

QSize TFileRelayBar::minimumSizeHint() const {
  QSize size = QProgressBar::minimumSizeHint();
  if (WaitsOnLines()) size.setHeight(std::max(size.height(), heightForWidth(width())));
  return size;
}
