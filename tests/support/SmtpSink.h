#pragma once

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

class QProcess;

// The test's own SMTP server on the loopback address (tests/support/smtp_sink.py under the
// system's python3): it keeps each message it receives in a folder of its own.
class SmtpSink {
 public:
  struct Received {
    std::string data;  // the message as it arrived, dots unstuffed
    std::string from;  // the envelope's sender, "<box>"
    std::vector<std::string> recipients;
    std::string user;
    std::string password;
  };

  // With reject, the server refuses every recipient.
  explicit SmtpSink(bool reject = false);
  ~SmtpSink();
  SmtpSink(const SmtpSink&) = delete;
  SmtpSink& operator=(const SmtpSink&) = delete;

  bool Running() const { return port_ != 0; }
  unsigned short Port() const { return port_; }
  // The messages received so far, in order.
  std::vector<Received> Messages() const;

 private:
  std::unique_ptr<QProcess> process_;
  QTemporaryDir folder_;
  unsigned short port_ = 0;
};
