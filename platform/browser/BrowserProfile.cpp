/*
 * Creates the shared web profile on the first BrowserProfile call and returns the same pointer
 * afterwards. Its folder is made and narrowed before the storage and cache paths are set beneath
 * it. Apart from that, one process-wide hook decides about untrusted certificate chains, and while
 * it is empty the answer is false.
 */
#include "platform/browser/BrowserProfile.h"

#include "platform/rtl/files/SpecialFolders.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QSslCertificate>
#include <QWebEngineProfile>

#include <utility>

namespace {

TCertificateTrustHook& InstalledCertificateTrustHook() {
  static TCertificateTrustHook hook;
  return hook;
}

// The folder for the user alone: made when missing, and narrowed when it was left wider.
void MakePrivateFolder(const QString& folder) {
  QDir().mkpath(folder);
  // Runs for an existing folder too, because mkpath leaves the permissions of such a folder alone.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

QString BrowserProfileFolder() {
  return AnsiToQString(filesys::SpecialFolderPath(filesys::SpecialFolder::UserAppData)) +
         QStringLiteral("/CORVINA.TXAAC.WebView2");
}

QWebEngineProfile* BrowserProfile() {
  static QWebEngineProfile* profile = nullptr;
  if (profile) return profile;
  const QString folder = BrowserProfileFolder();
  MakePrivateFolder(folder);
  // Owned by no window: every form's page uses it until the process ends.
  profile = new QWebEngineProfile(QStringLiteral("CORVINA.TXAAC.WebView2"));
  profile->setPersistentStoragePath(folder + QStringLiteral("/storage"));
  profile->setCachePath(folder + QStringLiteral("/cache"));
  profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
  return profile;
}

TCertificateTrustHook SetCertificateTrustHookForTests(TCertificateTrustHook hook) {
  // The hook installed before goes back to the caller, who can restore it with a second call.
  return std::exchange(InstalledCertificateTrustHook(), std::move(hook));
}

bool TrustedByTestHook(const QList<QSslCertificate>& chain) {
  const TCertificateTrustHook& hook = InstalledCertificateTrustHook();
  return hook && hook(chain);
}
