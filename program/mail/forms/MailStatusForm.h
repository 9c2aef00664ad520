#pragma once

#include "framework/controls/KXForm.h"
#include "platform/mail/MimeMessage.h"
#include "platform/net/SmtpClient.h"

#include <cstdint>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class TFMail;

// The sending window ("Odesílání e-mailové zprávy"): sends the composer's message over SMTP
// with the settings of the group "Komunikace", shows the progress, and ends with the success
// or with the error, kept open until the user confirms.
class TFMailStatus : public TKXForm {
  Q_OBJECT

 public:
  explicit TFMailStatus(TFMail& mailForm, QWidget* owner = nullptr);

  void FormShow();
  void Timer1Timer();
  void KXButton1Click();
  void KXButton2Click();
  // The connection's steps told in the status line and on the bar.
  void ConnectionStatus(SmtpEvent event);

  bool Failed = false;
  bool Sending = false;

  QLabel* Header;
  QLabel* Status;
  QWidget* KXPanel4;
  QPlainTextEdit* Memo1;
  QProgressBar* ProgressBar1;
  QPushButton* KXButton1;
  QPushButton* KXButton2;
  QTimer* Timer1;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildLayout();
  // The message of the composer with its attachments read; raises on a file it cannot read.
  MailMessage ComposedMessage();
  bool Progress(std::uint64_t sent);
  void SetProgress(int position);
  void Succeeded();
  void Fail(const AnsiString& reason);

  TFMail& mailForm_;
  std::uint64_t totalBytes_ = 0;
  bool interrupted_ = false;
};

// Shows the sending window for the composer modally; true when the sending failed or was
// interrupted.
bool RunMailStatus(TFMail& mailForm);
