/*
 * Fetches an installer into a private file and starts it only if its SHA-256 digest matches the
 * expected one. The download and the start share one check, and the start hashes the file again
 * because it may have changed on disk in between.
 */
#include "program/startup/Installer.h"

#include "platform/net/HttpsClient.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "program/startup/PrivateDownloads.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace {

QByteArray FileDigest(const AnsiString& path) {
  QFile file(QString::fromStdString(NativePath(path)));
  // An empty result stands for a file that cannot be opened or read.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return {};
  return hash.result().toHex();
}

}  // namespace

bool InstallerMatches(const AnsiString& path, const AnsiString& sha256Hex) {
  // SHA-256 gives 32 bytes, so 64 hexadecimal digits.
  if (sha256Hex.size() != 64) return false;
  const QByteArray digest = FileDigest(path);
  // toHex writes lower-case digits, so the expected text is lowered to match.
  return !digest.isEmpty() && digest == QByteArray::fromStdString(sha256Hex).toLower();
}

AnsiString DownloadInstaller(const AnsiString& address, const AnsiString& sha256Hex,
                             const std::function<void(std::uint64_t, std::uint64_t)>& onProgress,
                             const std::atomic<bool>* cancel) {
  // Checked before the request, so nothing is downloaded without a digest to compare.
  if (sha256Hex.empty())
    throw Exception("Informace o aktualizaci neuvádí kontrolní součet instalačního souboru."_cp);
  HttpsRequest request;
  request.url = address;
  request.onProgress = onProgress;
  request.cancel = cancel;
  // Mode 0700 lets the owner execute the file.
  const AnsiString path = WritePrivateFile("TXAUpdate", Https()->Get(request), 0700);
  if (!InstallerMatches(path, sha256Hex)) {
    ::unlink(NativePath(path).c_str());
    throw Exception("Kontrolní součet staženého instalačního souboru nesouhlasí s informací o aktualizaci."_cp);
  }
  return path;
}

bool StartInstaller(const AnsiString& path, const AnsiString& sha256Hex) {
  if (!InstallerMatches(path, sha256Hex)) return false;
  return QProcess::startDetached(QString::fromStdString(NativePath(path)), {"-aktualizace", "/SILENT"});
}
