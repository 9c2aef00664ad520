/*
 * Routes Qt's log messages into a static list for a test to read, keeping those of type
 * QtWarningMsg and dropping the rest.
 */
#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the warnings the program logs while it lives.
class WarningLog {
 public:
  WarningLog() {
    // The list outlives each object, so warnings of an earlier log must go.
    Warnings().clear();
    previous_ = qInstallMessageHandler(Record);
  }
  ~WarningLog() { qInstallMessageHandler(previous_); }
  WarningLog(const WarningLog&) = delete;
  WarningLog& operator=(const WarningLog&) = delete;

  const QStringList& Logged() const { return Warnings(); }

 private:
  static QStringList& Warnings() {
    static QStringList warnings;
    return warnings;
  }
  static void Record(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) Warnings().append(message);
  }

  QtMessageHandler previous_;
};
