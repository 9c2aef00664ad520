#pragma once

#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/rtl/files/NativePath.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>

// Writes a services file holding the lines ("key=value", one a line) in its group and returns
// its path. The file is its owner's alone, as the program takes only such a file.
inline AnsiString WriteServicesFileForTest(const QString& path, const std::string& lines) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
  file.write("[Sluzby]\n");
  file.write(lines.data(), qint64(lines.size()));
  file.close();
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return FromNativePath(QFile::encodeName(path).toStdString());
}

// The banks' services as an installation names them, for the run of a test program: every
// bank's mailbox, the mortgage bank's production host and the building society's namespace host.
// The ČSOB proxy is left out, so that its tests name their own server, and the building
// society's IT help, so that a failed sending's report stays with the user.
inline void UseBankServicesForTests() {
  static QTemporaryDir folder;
  std::string lines = "HBPodatelna=podatelna.banka.example\nCMSSNamespace=ws.stavebni.example\n";
  for (const TServiceEntry& entry : ServiceEntries())
    if (entry.kind == TServiceKind::Mailbox && std::string(entry.key) != "CMSSPodpora") lines += std::string(entry.key) + "=" + entry.key + "@banka.example\n";
  SetServiceFiles({WriteServicesFileForTest(folder.filePath("sluzby.ini"), lines), ""});
}
