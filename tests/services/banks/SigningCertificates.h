#pragma once

// The appraiser's personal store in a fresh data folder, filled with certificates that a test
// certificate authority of its own issues for given validity windows, each added as PKCS#12
// the way the user adds one. openssl makes them; a test skips where it cannot run.

#include "platform/crypto/CertificateStore.h"
#include "platform/crypto/PersonalCertificates.h"
#include "platform/secrets/MemorySecretStore.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SharedRsaKey.h"
#include "tests/support/TempDir.h"

#include <QProcess>
#include <QStringList>

#include <optional>
#include <string>

namespace banktest {

class SigningCertificates {
 public:
  SigningCertificates() { previousSecrets_ = SetSecretStore(&secrets_); }
  ~SigningCertificates() { SetSecretStore(previousSecrets_); }
  SigningCertificates(const SigningCertificates&) = delete;
  SigningCertificates& operator=(const SigningCertificates&) = delete;

  bool Openssl(const QStringList& arguments) const {
    QProcess openssl;
    openssl.setWorkingDirectory(QString::fromStdString(work_.Path()));
    openssl.start("openssl", arguments);
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
  }

  // The authority's certificate file; made on the first call.
  std::optional<std::string> Authority() {
    if (authorityMade_) return work_.File("ca.crt");
    work_.Write("index.txt", "");
    work_.Write("serial", "1000\n");
    work_.Write("ca.cnf",
                "[ca]\ndefault_ca = testca\n[testca]\ndatabase = index.txt\nserial = serial\nnew_certs_dir = .\n"
                "default_md = sha256\npolicy = anyname\nunique_subject = no\ncopy_extensions = none\n"
                "[anyname]\ncommonName = supplied\n");
    if (!Openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.crt", "-days",
                  "36500", "-subj", "/CN=Testovaci autorita"}))
      return std::nullopt;
    authorityMade_ = true;
    return work_.File("ca.crt");
  }

  // A certificate of the subject "CN=" + name valid between the times (openssl's
  // "YYYYMMDDHHMMSSZ"), added to the store under the password "heslo"; its thumbprint, or
  // nothing when it was not made.
  std::optional<AnsiString> Add(const std::string& name, const char* from, const char* to) {
    if (!Authority() || SharedRsaKeyPem().empty()) return std::nullopt;
    work_.Write(name + ".key", SharedRsaKeyPem());
    const QString base = QString::fromStdString(name);
    if (!Openssl({"req", "-new", "-key", base + ".key", "-out", base + ".csr", "-subj", "/CN=" + base}) ||
        !Openssl({"ca", "-batch", "-config", "ca.cnf", "-cert", "ca.crt", "-keyfile", "ca.key", "-startdate", from,
                  "-enddate", to, "-notext", "-in", base + ".csr", "-out", base + ".crt"}) ||
        !Openssl({"pkcs12", "-export", "-inkey", base + ".key", "-in", base + ".crt", "-out", base + ".p12",
                  "-passout", "pass:heslo"}))
      return std::nullopt;
    const TAddedCertificate added = AddPkcs12ToStore(PersonalCertificateFolder(), work_.File(name + ".p12"),
                                                     [](bool) { return std::optional<AnsiString>("heslo"); });
    if (!added.certificate) return std::nullopt;
    return added.certificate->thumbprint;
  }

  const TempDir& Work() const { return work_; }

 private:
  TempDir data_;
  ScopedEnv dataHome_{"XDG_DATA_HOME", data_.Path()};
  TempDir work_;
  MemorySecretStore secrets_;
  SecretStore* previousSecrets_ = nullptr;
  bool authorityMade_ = false;
};

}  // namespace banktest
