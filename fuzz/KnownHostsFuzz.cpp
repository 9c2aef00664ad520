// FileRelay's known-hosts file may have been edited by hand or cut short: whatever it holds, the
// key types recorded for a server are read from it, a new server's key recorded then is found
// again, and a server with keys recorded keeps them, so that a changed key is still told from a
// new server.
#include "FuzzInput.h"

#include "filerelay/KnownHostsFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace knownhostsfuzz {

// An ed25519 key blob: its type's name, then the 32 bytes of the key.
const unsigned char kKey[] = {0, 0, 0, 11, 's', 's', 'h', '-', 'e', 'd', '2', '5', '5', '1', '9', 0, 0, 0, 32,
                              1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                              17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

TAXARO_FUZZ_ENTRY(known_hosts) {
  static QTemporaryDir folder;
  const std::string file = folder.filePath("filerelay_known_hosts").toStdString();
  {
    QFile out(QString::fromStdString(file));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    const std::string_view bytes = BytesOf(data, size);
    out.write(bytes.data(), qint64(bytes.size()));
  }
  for (const int port : {22, 2222}) {
    const std::vector<std::string> before = RecordedHostKeyTypes(file, "sftp.example.cz", port);
    for (const std::string& type : before)
      if (type.empty() || type.find_first_of(" \t\r\n") != std::string::npos) Broken("a key type with blanks");
    const KnownHostRecording recording = RecordKnownHost(file, "sftp.example.cz", port, kKey, sizeof kKey);
    if (recording.types != before) Broken("the keys found while recording are not those recorded");
    const std::vector<std::string> after = RecordedHostKeyTypes(file, "sftp.example.cz", port);
    // A server with keys recorded keeps them as they are; a new one has its key found again.
    if (before.empty() ? after != std::vector<std::string>{"ssh-ed25519"} : after != before)
      Broken("a recorded key not found again, or keys recorded over");
  }
  return 0;
}

}  // namespace knownhostsfuzz
