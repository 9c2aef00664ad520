/*
 * Appends time-stamped events of a filing to two logs: a lasting report in the user's data
 * directory and the log of the current sending. Add writes to both, while AddTranscript and
 * DeleteSendingLog touch the sending log alone.
 */
#include "services/banks/epodatelna/EPodatelnaReport.h"

#include <QDateTime>
#include <QFile>

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// Opening for append creates a missing file. An empty path or a failed open drops the text
// silently, so logging does not stop a filing.
void AppendEPodatelnaText(const AnsiString& path, const AnsiString& text) {
  if (path.empty()) return;
  QFile file(QString::fromStdString(NativePath(path)));
  // Reports are the user's own: readable by nobody else.
  if (!file.open(QIODevice::Append)) return;
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  file.write(text.data(), qint64(text.size()));
}

}  // namespace

AnsiString EPodatelnaReportLine(const AnsiString& identifier, const AnsiString& event) {
  const AnsiString when = QDateTime::currentDateTime().toString("d.M.yyyy H:mm:ss").toStdString();
  return "[" + when + "] odhad č. "_cp + identifier + ": " + event;
}

const char* EPodatelnaReportFileName() { return "ČMSS_ePodatelna_Report.log"_cp; }

TEPodatelnaReport::TEPodatelnaReport(AnsiString userDataDir, AnsiString sendingLog, AnsiString identifier)
    : userDataDir_(std::move(userDataDir)), sendingLog_(std::move(sendingLog)), identifier_(std::move(identifier)) {}

void TEPodatelnaReport::Add(const AnsiString& event) const {
  const AnsiString line = EPodatelnaReportLine(identifier_, event) + "\r\n";
  // The check has to come before joining: an empty directory would otherwise give "/" and the file
  // name, a path in the root.
  if (!userDataDir_.empty()) AppendEPodatelnaText(userDataDir_ + "/" + EPodatelnaReportFileName(), line);
  AppendEPodatelnaText(sendingLog_, line);
}

void TEPodatelnaReport::AddTranscript(const AnsiString& transcript) const {
  AppendEPodatelnaText(sendingLog_, transcript + "\r\n");
}

// A later Add or AddTranscript creates the file anew.
void TEPodatelnaReport::DeleteSendingLog() const {
  if (!sendingLog_.empty()) QFile::remove(QString::fromStdString(NativePath(sendingLog_)));
}
