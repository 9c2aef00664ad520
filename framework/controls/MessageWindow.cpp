/*
 * Builds the small waiting window and drives it through a wrapper that owns it until Hide, which
 * the destructor also calls. After Hide the form pointer is null, so later calls change nothing on
 * the screen. A stepped run begins with Init, which clears the counters; MessageNextStep then
 * numbers and paces the texts, while ProgressNextStep moves the bar.
 */
#include "MessageWindow.h"

#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

TFMessage::TFMessage() {
  setWindowTitle(AnsiToQString("Zpráva programu Taxaro"_cp));
  setWindowFlag(Qt::Dialog);
  Zprava1 = new QLabel(this);
  Zprava2 = new QLabel(this);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Zprava1);
  layout->addWidget(Zprava2);
  layout->addWidget(ProgressBar1);
  Zprava2AutoWidth();
  resize(240, 60);
  FormCreate();
  Loaded();
}

void TFMessage::FormCreate() {
  if (const QScreen* display = QGuiApplication::primaryScreen()) {
    const QRect area = display->geometry();
    move(area.width() / 2 - 60, area.height() / 2 - 20);
  }
}

void TFMessage::Zprava2AutoWidth() {
  Zprava2->setFixedHeight(Zprava2->text().isEmpty() ? 0 : Zprava1->sizeHint().height());
  FitHeight();
}

// A window already tall enough keeps its height, so hiding the bar or emptying the second line
// does not shrink it.
void TFMessage::FitHeight() {
  const int needed = layout()->totalSizeHint().height();
  if (height() < needed) resize(width(), needed);
}

MessageWindow::MessageWindow(AnsiText text, Qt::CursorShape cursor) : form_(std::make_unique<TFMessage>()) {
  if (cursor != Qt::ArrowCursor) {
    // Qt stacks override cursors, so the flag makes Hide pop one cursor for the one pushed here,
    // and none when none was pushed.
    QApplication::setOverrideCursor(QCursor(cursor));
    cursorChanged_ = true;
  }
  form_->Zprava1->setText(AnsiToQString(text));
}

MessageWindow::MessageWindow(AnsiText text, AnsiText extendedText, Qt::CursorShape cursor)
    : MessageWindow(text, cursor) {
  ExtendedMessage(extendedText);
}

MessageWindow::~MessageWindow() { Hide(); }

void MessageWindow::Show() {
  if (form_) form_->show();
}

void MessageWindow::Hide() {
  if (!form_) return;
  if (cursorChanged_) {
    QApplication::restoreOverrideCursor();
    cursorChanged_ = false;
  }
  // The form is not the application's window: it goes without asking or unregistering.
  form_->OnClose = [](TKXForm*, TCloseAction& action) { action = caHide; };
  form_->close();
  // The form goes before the events run, so a handler that calls Hide again finds no form and
  // returns at once.
  form_.reset();
  ProcessEventsLocally();
}

void MessageWindow::Init(AnsiText text, int width, int stepCount, int progressMaximum,
                         std::uint32_t minimumStepTime) {
  if (!form_) return;
  stepCount_ = stepCount;
  progressMaximum_ = progressMaximum;
  minimumStepTime_ = minimumStepTime;
  // Changing a window's flags hides it.
  const bool shown = form_->isVisible();
  form_->setWindowFlag(Qt::WindowStaysOnTopHint);
  if (shown) form_->show();
  form_->resize(width, form_->height());
  ProcessEventsLocally();
  form_->Zprava1->setText(AnsiToQString(text));
  ExtendedMessage(AnsiString());
  if (progressMaximum > 0) {
    form_->ProgressBar1->setMaximum(progressMaximum);
    ProgressBarShow();
  } else {
    ProgressBarHide();
  }
  stepNumber_ = 0;
  progressPosition_ = 0;
  // With the timer invalid, the first step of the run is shown without a wait.
  lastStep_.invalidate();
}

void MessageWindow::MessageNextStep(AnsiText text, int) {
  if (!form_) return;
  if (minimumStepTime_ && lastStep_.isValid()) {
    const qint64 waited = lastStep_.elapsed();
    // With a minimum of 500 ms and 120 ms gone since the previous step, the thread sleeps 380 ms
    // and handles no events meanwhile.
    if (waited < qint64(minimumStepTime_)) QThread::msleep(std::uint32_t(minimumStepTime_ - waited));
  }
  ++stepNumber_;
  AnsiString shown = text;
  if (stepCount_ != 0) shown = "Krok " + std::to_string(stepNumber_) + "/" + std::to_string(stepCount_) + ": " + shown;
  ExtendedMessage(shown);
  const int needed = form_->Zprava2->sizeHint().width();
  // A hint of 300 in a window 240 wide exceeds 208, so the window widens to 332; a shorter text
  // does not narrow it.
  if (needed > form_->width() - 32) {
    form_->resize(needed + 32, form_->height());
    form_->update();
  }
  lastStep_.start();
}

void MessageWindow::ExtendedMessage(AnsiText text) {
  if (!form_) return;
  form_->Zprava2->setText(AnsiToQString(text));
  form_->Zprava2AutoWidth();
}

void MessageWindow::ProgressNextStep(int increment) {
  // The running position is kept here, not read from the bar: after ProgressBarPosition(50) with
  // the counter at 10, an increment of 1 shows 11.
  progressPosition_ += increment;
  ProgressBarPosition(progressPosition_);
}

void MessageWindow::ProgressBarShow() {
  if (!form_) return;
  form_->ProgressBar1->setValue(0);
  form_->ProgressBar1->show();
  form_->FitHeight();
}

void MessageWindow::ProgressBarHide() {
  if (form_) form_->ProgressBar1->hide();
}

void MessageWindow::ProgressBarPosition(int position) {
  if (form_) form_->ProgressBar1->setValue(position);
}
