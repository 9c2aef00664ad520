/*
 * Builds and places the small window that tells the user a close is still waiting. The window is
 * made at the first Show that needs it and kept afterwards: Hide only hides it, and later calls
 * reuse it with a new text, height and place.
 */
#include "CloseWaitNotice.h"

#include <QGuiApplication>
#include <QLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int kNoticeWidth = 480;
// Below the main window's title and menus, where it hides neither a choice window's buttons nor
// a browser form's tool bar.
constexpr int kNoticeTopOffset = 80;

QRect PlaceOver(const QWidget* over) {
  if (over && over->isVisible()) return over->frameGeometry();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

QString CloseWaitNoticeText(const QString& waitingFor) {
  if (waitingFor.isEmpty())
    return QStringLiteral("Program Taxaro se ukončí, jakmile doběhne právě prováděná činnost.");
  return QStringLiteral("Program Taxaro se ukončí, jakmile skončí toto čekání:\n\n") + waitingFor;
}

TCloseWaitNotice::TCloseWaitNotice() = default;

TCloseWaitNotice::~TCloseWaitNotice() = default;

void TCloseWaitNotice::Show(const QString& waitingFor, const QWidget* over) {
  const QString text = CloseWaitNoticeText(waitingFor);
  // Repeated calls with an unchanged text leave a visible notice alone, neither moving nor raising
  // it.
  if (window_ && window_->isVisible() && text_->text() == text) return;
  if (!window_) {
    window_ = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    window_->setObjectName("closeWaitNotice");
    window_->setWindowTitle(QStringLiteral("Ukončení programu Taxaro"));
    window_->setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(16, 12, 16, 12);
    text_ = new QLabel(window_.get());
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    layout->addWidget(text_);
  }
  text_->setText(text);
  // The wrapped text's height at the notice's width, also when a longer text replaces a shorter.
  window_->setFixedWidth(kNoticeWidth);
  // Brings the layout up to date now instead of at a later turn of the event loop, so that the
  // height below is reckoned from the new text.
  window_->layout()->activate();
  window_->setFixedHeight(window_->heightForWidth(kNoticeWidth));
  const QRect area = PlaceOver(over);
  // Over a frame at (100, 50) that is 1000 wide, the centre is at 599, so the notice goes to (359,
  // 130).
  window_->move(area.center().x() - kNoticeWidth / 2, area.top() + kNoticeTopOffset);
  window_->show();
  window_->raise();
}

void TCloseWaitNotice::Hide() {
  if (window_) window_->hide();
}
