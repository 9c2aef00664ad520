/*
 * Hands a message to the desktop's mail program through the xdg-email command. The request becomes
 * an argument list, which goes to the runner set by SetDesktopMailRunner or, with none set, to a
 * real process; the exit code is then mapped to one of the kDesktopMail results.
 */
#include "DesktopMail.h"

#include "platform/rtl/text/Cp1250Qt.h"

#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Exit codes of "xdg-email".
constexpr int kXdgFileNotFound = 2;
// Also returned by RunXdgEmail when the xdg-email command itself is not found.
constexpr int kXdgToolNotFound = 3;

int RunXdgEmail(const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
  if (program.isEmpty()) return kXdgToolNotFound;
  QProcess process;
  process.start(program, arguments);
  // The wait has no time limit and blocks the caller. A process that does not start or crashes
  // gives 4, which SendDesktopMail maps to the general failure.
  if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) return 4;
  return process.exitCode();
}

DesktopMailRunner& Runner() {
  static DesktopMailRunner runner;
  return runner;
}

QString Recipients(const AnsiString& field) {
  QString joined = AnsiToQString(field).trimmed();
  joined.replace(QLatin1Char(';'), QLatin1Char(','));
  // Commas and @ stay readable as address syntax, while characters such as & and ? are escaped so
  // that they cannot split the mailto address.
  return QString::fromLatin1(QUrl::toPercentEncoding(joined, "@,"));
}

}  // namespace

QStringList DesktopMailArguments(const DesktopMailRequest& request) {
  QStringList arguments{QStringLiteral("--utf8")};
  if (!request.subject.empty()) arguments << QStringLiteral("--subject") << AnsiToQString(request.subject);
  arguments << QStringLiteral("--body") << AnsiToQString(request.body);
  for (const AnsiString& path : request.attachments) arguments << QStringLiteral("--attach") << AnsiToQString(path);
  QString address = QStringLiteral("mailto:") + Recipients(request.to);
  if (!request.cc.empty()) address += QStringLiteral("?cc=") + Recipients(request.cc);
  arguments << address;
  return arguments;
}

DesktopMailRunner SetDesktopMailRunner(DesktopMailRunner runner) {
  // Returns the earlier runner so that a caller can put it back; an empty one restores the real
  // command.
  DesktopMailRunner previous = std::move(Runner());
  Runner() = std::move(runner);
  return previous;
}

int SendDesktopMail(const DesktopMailRequest& request) {
  const QStringList arguments = DesktopMailArguments(request);
  const int code = Runner() ? Runner()(arguments) : RunXdgEmail(arguments);
  if (code == 0) return kDesktopMailHandedOver;
  if (code == kXdgFileNotFound) return kDesktopMailAttachmentMissing;
  return code == kXdgToolNotFound ? kDesktopMailNoMailProgram : kDesktopMailFailure;
}
