/*
 * Sends the composer's message while a modal window shows the progress. Showing the window starts
 * a short timer, whose handler does the whole job: it reads the settings, loads the attachments,
 * sends over SMTP and ends in Succeeded or Fail. The callbacks given to the SMTP client move the
 * bar and process events in between, which is how a click on the cancel button gets through during
 * the sending. Sending blocks closing, interrupted_ carries the cancellation, and Failed is the
 * answer that RunMailStatus returns.
 */
#include "MailStatusForm.h"

#include "MailForm.h"
#include "framework/controls/KXFormModal.h"

#include "program/mail/MailComposition.h"
#include "program/mail/SmtpOptions.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/net/HttpsFailures.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString StatusText(const char* cp1250) { return AnsiToQString(cp1250); }

// Derives from Exception so that the handler in Timer1Timer catches it and shows its text like any
// other sending error.
class EAttachmentError : public Exception {
 public:
  using Exception::Exception;
};

// Loads the whole file into memory. An empty file is valid and gives an empty string; only a
// failed opening raises.
std::string ReadAttachment(const AnsiString& path) {
  QFile file(AnsiToQString(path));
  if (!file.open(QIODevice::ReadOnly))
    throw EAttachmentError("Soubor přílohy „"_cp + path + "“ nelze otevřít: "_cp + QStringToAnsi(file.errorString()));
  return file.readAll().toStdString();
}

}  // namespace

TFMailStatus::TFMailStatus(TFMail& mailForm, QWidget* owner) : TKXForm(owner), mailForm_(mailForm) {
  setObjectName("FMailStatus");
  setWindowTitle(StatusText("Odesílání e-mailové zprávy"_cp));
  BuildLayout();
  OnCloseQuery = [this](TKXForm*, bool& canClose) { canClose = !Sending; };
  Loaded();
}

void TFMailStatus::BuildLayout() {
  auto* layout = new QVBoxLayout(this);
  Header = new QLabel(StatusText("Probíhá odesílání emailové zprávy ..."_cp), this);
  QFont bold = Header->font();
  bold.setBold(true);
  Header->setFont(bold);
  Status = new QLabel(StatusText("Probíhá připojování k poštovnímu serveru ..."_cp), this);
  Status->setWordWrap(true);
  layout->addWidget(Header);
  layout->addWidget(Status);
  KXPanel4 = new QWidget(this);
  auto* panel = new QVBoxLayout(KXPanel4);
  panel->setContentsMargins(0, 0, 0, 0);
  Memo1 = new QPlainTextEdit(KXPanel4);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  panel->addWidget(Memo1);
  KXPanel4->hide();
  layout->addWidget(KXPanel4, 1);
  layout->addWidget(new QLabel(StatusText("Průběh odesílání emailu"_cp), this));
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setRange(0, 100);
  layout->addWidget(ProgressBar1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  KXButton1 = new QPushButton(QStringLiteral("OK"), this);
  KXButton2 = new QPushButton(StatusText("Zrušit"_cp), this);
  buttons->addWidget(KXButton1);
  buttons->addWidget(KXButton2);
  layout->addLayout(buttons);
  // The sending occupies the handler until it ends, so the single shot after 200 ms gives the
  // window time to appear first.
  Timer1 = new QTimer(this);
  Timer1->setInterval(200);
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(KXButton1, &QPushButton::clicked, this, [this] { KXButton1Click(); });
  connect(KXButton2, &QPushButton::clicked, this, [this] { KXButton2Click(); });
  resize(440, 200);
}

// A window can receive more than one show event. The sending is started only if it is not waiting,
// running, failed or finished; after success the disabled KXButton2 is what tells that it has
// finished.
void TFMailStatus::showEvent(QShowEvent* event) {
  TKXForm::showEvent(event);
  if (!Timer1->isActive() && !Sending && !Failed && KXButton2->isEnabled()) FormShow();
}

void TFMailStatus::FormShow() {
  KXPanel4->hide();
  Status->setText(StatusText("Inicilizuje se e-mailový klient ..."_cp));
  ProgressBar1->setValue(0);
  KXButton1->setEnabled(false);
  KXButton2->setEnabled(true);
  Timer1->start();
}

// Processing events here repaints the window and lets clicks in, so KXButton2Click can run inside
// this call.
void TFMailStatus::SetProgress(int position) {
  ProgressBar1->setValue(position);
  ProcessEventsLocally();
}

MailMessage TFMailStatus::ComposedMessage() {
  MailMessage message{mailForm_.SenderText(), mailForm_.RecipientText(), mailForm_.CopyText(),
                      mailForm_.SubjectText(), mailForm_.BodyText(), {}};
  // Estimates the size for the progress bar. The 2048 keeps the total above zero without
  // attachments, as Progress divides by it. One attachment of 100000 bytes gives 102048 * 3 / 2 =
  // 153072.
  totalBytes_ = 2048;
  for (const AnsiString& path : mailForm_.AttachmentPaths()) {
    message.attachments.push_back({AttachmentName(path), ReadAttachment(path)});
    totalBytes_ += message.attachments.back().bytes.size();
  }
  totalBytes_ = totalBytes_ * 3 / 2;
  return message;
}

// Maps the bytes sent to 20 to 95 on the bar: with a total of 153072, 76536 sent gives 37.5, so
// the bar shows 57. The cap covers a message longer than the estimate. The flag is read after
// SetProgress, so a cancellation processed there counts at once.
bool TFMailStatus::Progress(std::uint64_t sent) {
  if (sent > 0) Status->setText(StatusText("Probíhá odesílání příloh ..."_cp));
  const double share = std::min(75.0, double(sent) * 75 / double(totalBytes_));
  SetProgress(20 + int(share));
  return !interrupted_;
}

// SetProgress is called even where the value does not change, because its event processing is what
// gets the new status text painted before the work goes on.
void TFMailStatus::ConnectionStatus(SmtpEvent event) {
  switch (event) {
    case SmtpEvent::Connected:
      Status->setText(StatusText("Připojení k SMTP serveru dokončeno"_cp));
      SetProgress(ProgressBar1->value());
      break;
    case SmtpEvent::TlsEstablished:
      // The server's certificate has been verified when the handshake completes.
      Status->setText(StatusText("Probíhá akceptace digitálního certifikátu serveru ..."_cp));
      SetProgress(20);
      Status->setText(StatusText("Výměna šifrovacích klíčů dokončena"_cp));
      SetProgress(20);
      break;
    case SmtpEvent::TransferEnded: SetProgress(95); break;
    case SmtpEvent::Disconnected:
      Status->setText(StatusText("Připojení k SMTP serveru ukončeno"_cp));
      SetProgress(ProgressBar1->value());
      break;
  }
}

void TFMailStatus::Timer1Timer() {
  // Set before anything processes events, so that the window cannot be closed under the running
  // handler. Succeeded and Fail both clear it.
  Sending = true;
  Memo1->clear();
  Timer1->stop();
  try {
    TKXDataObject& komunikace = *OptionGroup(ogKomunikace);
    const SmtpSettings settings = SmtpSettingsFromOptions(komunikace);
    // Refused before the attachments are read and before any connection is made, so the login data
    // is not sent.
    if (IsClearTextLogin(settings)) {
      Fail(ClearTextLoginRefusal());
      return;
    }
    Status->setText(StatusText("Připravují se přílohy k odeslání ..."_cp));
    SetProgress(5);
    const MailMessage message = ComposedMessage();
    const SmtpEnvelope envelope = SmtpEnvelopeFor(komunikace, message);
    SetProgress(10);
    SendSmtpMessage(
        settings, envelope, BuildMimeMessage(message),
        [this](std::uint64_t sent, std::uint64_t) { return Progress(sent); },
        [this](SmtpEvent event) { ConnectionStatus(event); });
    Succeeded();
  } catch (const Exception& error) {
    Fail(CzechNetFailureText(error));
  }
}

// Reached only when SendSmtpMessage returns without raising. The disabled KXButton2 also keeps a
// later show event from sending the message again.
void TFMailStatus::Succeeded() {
  Failed = false;
  Sending = false;
  SetProgress(100);
  Header->setText(StatusText("E-mailová zpráva byla úspěšně odeslána"_cp));
  OptionGroup(ogKomunikace)->SetBool("IsSend", true);
  Status->clear();
  KXButton1->setEnabled(true);
  KXButton2->setEnabled(false);
}

void TFMailStatus::Fail(const AnsiString& reason) {
  Failed = true;
  // Interrupted by the user, who needs no message about it.
  if (interrupted_) {
    Sending = false;
    SetModalResult(2);
    close();
    return;
  }
  Sending = false;
  KXPanel4->show();
  KXButton1->setEnabled(true);
  KXButton2->setEnabled(false);
  Header->setText(StatusText("Odeslání e-mailové zprávy se nezdařilo"_cp));
  Status->setText(StatusText("Při odesílání došlo k chybě"_cp));
  Memo1->appendPlainText(AnsiToQString(reason));
}

void TFMailStatus::KXButton1Click() {
  SetModalResult(Failed ? 2 : 1);
  close();
}

// Only marks the interruption. A running transfer learns of it when Progress next returns false.
void TFMailStatus::KXButton2Click() {
  Sending = false;
  interrupted_ = true;
}

// The answer comes from Failed and not from the modal result, so it is the same whichever way the
// window was closed.
bool RunMailStatus(TFMail& mailForm) {
  TFMailStatus status(mailForm);
  RunFormModal(status);
  return status.Failed;
}
