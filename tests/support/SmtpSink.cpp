/*
 * Runs the Python server as a child process and learns its port from the first line it prints. The
 * server leaves each message as a numbered pair of files in the folder, which Messages() reads
 * afresh on each call.
 */
#include "SmtpSink.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString Script() { return QStringLiteral(TAXARO_TEST_SUPPORT_DIR "/smtp_sink.py"); }

std::string Text(const QJsonValue& value) { return value.toString().toStdString(); }

}  // namespace

SmtpSink::SmtpSink(bool reject) : process_(std::make_unique<QProcess>()) {
  if (!folder_.isValid()) return;
  QStringList arguments{Script(), folder_.path()};
  if (reject) arguments << QStringLiteral("--reject");
  process_->start(QStringLiteral("/usr/bin/python3"), arguments);
  if (!process_->waitForStarted(5000)) return;
  // Each wait has its own five seconds. Without a line the port reads as 0, so Running() is false.
  while (!process_->canReadLine() && process_->waitForReadyRead(5000)) {
  }
  port_ = static_cast<unsigned short>(process_->readLine().trimmed().toUInt());
}

SmtpSink::~SmtpSink() {
  // folder_ is destroyed before process_, so the server is ended here, while its folder still
  // exists.
  process_->kill();
  process_->waitForFinished(5000);
}

std::vector<SmtpSink::Received> SmtpSink::Messages() const {
  std::vector<Received> messages;
  for (int n = 1;; ++n) {
    const QString base = folder_.path() + QStringLiteral("/msg-%1").arg(n);
    QFile data(base + QStringLiteral(".eml"));
    QFile envelope(base + QStringLiteral(".json"));
    // The first number lacking either file ends the list: with msg-1 and msg-3 there, only msg-1
    // is returned.
    if (!data.open(QIODevice::ReadOnly) || !envelope.open(QIODevice::ReadOnly)) return messages;
    const QJsonObject fields = QJsonDocument::fromJson(envelope.readAll()).object();
    Received received{data.readAll().toStdString(), Text(fields["from"]), {}, Text(fields["user"]),
                      Text(fields["password"])};
    for (const QJsonValue& to : fields["to"].toArray()) received.recipients.push_back(Text(to));
    messages.push_back(std::move(received));
  }
}
