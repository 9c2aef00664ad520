#pragma once

#include "services/banks/bh/XdePackage.h"
#include "platform/zip/ZipWriter.h"
#include "tests/support/SharedRsaKey.h"
#include "tests/support/TempDir.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Signed packages as the BH bank's appraisers send them, made at test time: certificates and
// detached CMS signatures by openssl, archives by the program's own ZIP writer.
class SignedPackageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SharedRsaKeyPem().empty() || !Openssl({"version"})) GTEST_SKIP() << "openssl cannot run here";
    work_.Write("signer.key", SharedRsaKeyPem());
  }

  bool Openssl(const QStringList& arguments) const {
    QProcess openssl;
    openssl.setWorkingDirectory(QString::fromStdString(work_.Path()));
    openssl.start("openssl", arguments);
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
  }

  // A self-signed certificate "<name>.crt" for the shared key; subject in openssl's form.
  void MakeSigner(const std::string& name, const std::string& subject) const {
    ASSERT_TRUE(Openssl({"req", "-x509", "-key", "signer.key", "-out", QString::fromStdString(name + ".crt"), "-days",
                         "30", "-utf8", "-subj", QString::fromStdString(subject)}));
  }

  // The detached DER signature of the content by the signer's certificate.
  std::string Sign(const std::string& signer, const std::string& content) const {
    work_.Write("content.bin", content);
    if (!Openssl({"cms", "-sign", "-binary", "-outform", "DER", "-in", "content.bin", "-signer",
                  QString::fromStdString(signer + ".crt"), "-inkey", "signer.key", "-out", "content.p7s"}))
      return {};
    return ReadFileBytes(work_.File("content.p7s"));
  }

  // The four entries of a package named by base ("BH2-17"), the PDF signed by pdfSigner and
  // the ".pos" file by posSigner.
  std::vector<std::pair<std::string, std::string>> SignedEntries(const std::string& base, const std::string& pdfSigner,
                                                                  const std::string& posSigner) const {
    return {{base + ".pdf", pdf_},
            {base + ".pdf.p7s", Sign(pdfSigner, pdf_)},
            {base + ".pos", pos_},
            {base + ".pos.p7s", Sign(posSigner, pos_)}};
  }

  static std::string ArchiveOf(const std::vector<std::pair<std::string, std::string>>& entries,
                               const std::string& password) {
    TZipWriter writer(password);
    for (const auto& [name, bytes] : entries) writer.Add(name, bytes);
    return writer.Bytes();
  }

  // A package of the key index with the archive encrypted under its password.
  static std::string PackageOf(int keyIndex, const std::vector<std::pair<std::string, std::string>>& entries) {
    return XdePackageBytes(keyIndex, ArchiveOf(entries, XdePackagePassword(keyIndex)));
  }

  TempDir work_;
  TempDir folder_;
  const std::string pdf_ = "%PDF-1.4\n% posudek\n" + std::string(3000, 'p') + "\n%%EOF\n";
  const std::string pos_ = std::string("POS\0\x01\x02", 6) + std::string(2000, 'o');
};
