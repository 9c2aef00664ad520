/*
 * Follows one package from building to result in a single window. While the package is built, the
 * caller sets the step text and the bar. SubmitFiles then hands the window itself to the upload as
 * its progress receiver, and FollowUpload queues the byte reports from the transfer's thread to
 * ipsSOAPS1Transfer, which moves the bar. ShowResult finally turns the same window into a modal
 * one that waits for OK.
 */
#include "services/banks/forms/CSOBMessage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/net/HttpsClient.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

namespace {

QLabel* CsobMessageLabel(QWidget* parent, AnsiText text, bool bold) {
  auto* label = new QLabel(AnsiToQString(text), parent);
  // The texts of a failure come partly from the proxy: shown as they are, never as markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  QFont font("Calibri");
  font.setBold(bold);
  label->setFont(font);
  return label;
}

}  // namespace

TFCSOBMessage::TFCSOBMessage(QWidget* owner) : QDialog(owner) {
  setWindowTitle(AnsiToQString("Odesílání odhadu do ČSOB"_cp));
  setModal(false);
  setMinimumSize(533, 124);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(2, 2, 2, 2);
  auto* upper = new QVBoxLayout;
  upper->setContentsMargins(10, 8, 10, 4);
  Label1 = CsobMessageLabel(this, "Probíhá odesílání odhadu na server ČSOB ...."_cp, true);
  Label2 = CsobMessageLabel(this, "Krok 1/5: vytváří se PDF soubor s odhadem"_cp, false);
  upper->addWidget(Label1);
  upper->addWidget(Label2);
  upper->addStretch(1);
  outer->addLayout(upper, 1);
  auto* buttons = new QHBoxLayout;
  Button1 = new QPushButton("OK", this);
  QFont bold = Button1->font();
  bold.setBold(true);
  Button1->setFont(bold);
  Button1->setMinimumWidth(90);
  // Stays hidden until ShowResult, so there is nothing to confirm while the sending runs.
  Button1->hide();
  buttons->addStretch(1);
  buttons->addWidget(Button1);
  buttons->addStretch(1);
  outer->addLayout(buttons);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  outer->addWidget(ProgressBar1);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  resize(533, 124);
}

int TFCSOBMessage::SubmitFiles(int userNumber, const AnsiString& password, const AnsiString& path, AnsiString& error) {
  // Passing this lets the upload call SetBar, FollowUpload and StopFollowing on the window.
  return SubmitCsobFile(userNumber, password, path, error, this);
}

void TFCSOBMessage::SetStep(AnsiText text) { SetLabelText(Label2, text); }

void TFCSOBMessage::ShowResult(AnsiText headline, AnsiText text, bool keepBar) {
  SetLabelText(Label1, headline);
  SetLabelText(Label2, text);
  if (!keepBar) ProgressBar1->hide();
  Button1->show();
  Button1->setDefault(true);
  adjustSize();
  // Qt ignores a change of modality on a visible window, so it is hidden first and exec shows it
  // again. exec returns only when the window is closed, as Button1Click does through done.
  hide();
  setModal(true);
  exec();
}

void TFCSOBMessage::Button1Click() { done(QDialog::Accepted); }

void TFCSOBMessage::ipsSOAPS1Transfer(int direction, std::int64_t bytesTransferred) {
  // Reports still queued when StopFollowing is called arrive later and are dropped here, so they
  // cannot move the bar afterwards.
  if (direction == 1 || !following_) return;
  SetBar(CsobUploadBarPosition(bytesTransferred, uploadSize_));
}

void TFCSOBMessage::SetBar(int position) { ProgressBar1->setValue(position); }

void TFCSOBMessage::FollowUpload(HttpsRequest& request, std::int64_t uploadSize) {
  uploadSize_ = uploadSize;
  following_ = true;
  // The transfer reports its sending from its own thread; the bar moves on the window's.
  QPointer<TFCSOBMessage> window(this);
  request.onUploadProgress = [window](std::uint64_t sent, std::uint64_t) {
    QMetaObject::invokeMethod(
        window,
        [window, sent] {
          // Direction 0 marks the bytes as sent; with 1 the report would be ignored.
          if (window) window->ipsSOAPS1Transfer(0, std::int64_t(sent));
        },
        Qt::QueuedConnection);
  };
}

void TFCSOBMessage::StopFollowing() { following_ = false; }

void TFCSOBMessage::SetLabelText(QLabel* label, AnsiText text) {
  QString shown = AnsiToQString(text);
  // Windows line ends become single breaks: "A\r\nB" is shown as "A\nB".
  shown.replace("\r\n", "\n");
  label->setText(shown);
  adjustSize();
}
