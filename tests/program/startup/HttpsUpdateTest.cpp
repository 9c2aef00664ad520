/*
 * Runs the update check, the installer download and the digest comparison over real TLS
 * connections to a local test server. Publish puts an installer and matching update information on
 * the server, CheckForUpdate reads that information into UpdateFindings, and DownloadInstaller
 * uses the address and digest found there. The information address and the transport are
 * process-wide, so the fixture sets them before each test and resets them afterwards.
 */
#include "program/startup/Installer.h"
#include "program/startup/PrivateDownloads.h"
#include "program/startup/UpdateCheck.h"

#include "platform/net/HttpsClient.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The digest is lower-case hexadecimal text, the form in which Publish announces it.
std::string Sha256(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

// The update check against a real HTTPS server on the loopback address.
class HttpsUpdateTest : public LocalHttpsServerSuite {
 protected:
  void SetUp() override {
    if (!server_->Running()) GTEST_SKIP() << "openssl cannot run a test server here";
    previousAddress_ = SetUpdateInfoAddress(server_->Url("/TXA/TXABankInfo.txt"));
    Trust(true);
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp. No address was saved then, and restoring would
    // overwrite the real one with an empty text.
    if (!server_->Running()) return;
    SetUpdateInfoAddress(previousAddress_);
    SetHttpsTransport(nullptr);
  }

  // Trusts the test's authority, or only the system's.
  static void Trust(bool testAuthority) {
    SetHttpsTransport(testAuthority ? std::shared_ptr<HttpsTransport>(MakeCurlTransport(server_->CaFile()))
                                    : std::shared_ptr<HttpsTransport>(MakeCurlTransport()));
  }

  // Publishes a newer version whose installer has the given content and announced digest.
  static void Publish(const std::string& installer, const std::string& digest) {
    server_->Serve("/setup/TXASetup.bin", installer);
    // The offered version is 2.3.0, but the address and the digest are both filed under 2.0.0.
    // Those two keys have to agree for the digest to belong to the installer at that address.
    server_->Serve("/TXA/TXABankInfo.txt", "[MAIN]\r\nTXAVersion=2.3.0\r\nTXASize=" + std::to_string(installer.size()) +
                                               "\r\n[Verze 2.3.0]\r\n1=Nova verze\r\n[URL]\r\n2.0.0=" +
                                               server_->Url("/setup/TXASetup.bin") + "\r\n[SHA256]\r\n2.0.0=" + digest +
                                               "\r\n");
  }

  std::string previousAddress_;
};


TEST_F(HttpsUpdateTest, DownloadsTheInformationAndAVerifiedInstaller) {
  const std::string installer = "#!/bin/sh\necho installing\n";
  Publish(installer, Sha256(installer));
  std::vector<AnsiString> lines;
  UpdateFindings found;
  ASSERT_EQ(CheckForUpdate(&lines, found, false), ucNewer);
  EXPECT_EQ(found.foundVersion, "2.3.0");
  EXPECT_EQ(found.installerAddress, server_->Url("/setup/TXASetup.bin"));
  // The version's section name comes first as a heading after an empty line, then its notes
  // without their numbers.
  EXPECT_EQ(lines, (std::vector<AnsiString>{"", "Verze 2.3.0", "Nova verze"}));

  std::uint64_t lastReceived = 0;
  const AnsiString path = DownloadInstaller(found.installerAddress, found.installerSha256,
                                            [&](std::uint64_t received, std::uint64_t) { lastReceived = received; });
  // The last progress report must equal the full size, here the length of the small script.
  EXPECT_EQ(lastReceived, installer.size());
  EXPECT_EQ(ReadFileBytes(path), installer);
  EXPECT_EQ(fs::path(path).parent_path(), fs::path(PrivateDownloadFolder()));
  struct stat info {};
  ASSERT_EQ(::stat(PrivateDownloadFolder().c_str(), &info), 0);
  // Folder and file are open to their owner alone; the file also keeps the execute bit it needs to
  // be started.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_TRUE(InstallerMatches(path, found.installerSha256));
  // Changed after the download: it is not started.
  std::ofstream(path, std::ios::app) << "tampered";
  // The digest is compared again at the start, so a match right after the download is not enough.
  EXPECT_FALSE(StartInstaller(path, found.installerSha256));
  fs::remove(path.c_str());
}

TEST_F(HttpsUpdateTest, RefusesAServerItDoesNotTrust) {
  Publish("x", Sha256("x"));
  // The server and its content stay the same as in the successful test. Only the trusted authority
  // changes, so the failure comes from the certificate.
  Trust(false);
  MessageSink messages;
  std::vector<AnsiString> lines;
  UpdateFindings found;
  // The last argument is true here, and the failure then shows one message.
  EXPECT_EQ(CheckForUpdate(&lines, found, true), ucFailed);
  ASSERT_EQ(messages.Shown().size(), 1u);
  // The download makes its own connection and has to refuse the server independently of the check.
  EXPECT_THROW(DownloadInstaller(server_->Url("/setup/TXASetup.bin"), Sha256("x"), {}), ENetError);
}

TEST_F(HttpsUpdateTest, RefusesPlainHttp) {
  // This replaces the address from SetUp; TearDown still restores the one saved before it.
  SetUpdateInfoAddress("http://127.0.0.1:9/TXA/TXABankInfo.txt");
  UpdateFindings found;
  EXPECT_EQ(CheckForUpdate(nullptr, found, false), ucFailed);
}

TEST_F(HttpsUpdateTest, RefusesAnInstallerWithABadOrMissingDigest) {
  const std::string installer = "#!/bin/sh\necho evil\n";
  // The three digests are a well-formed one of other content, none at all, and one too short to be
  // a SHA-256.
  for (const std::string& digest : {Sha256("something else"), std::string(), std::string("abc")}) {
    Publish(installer, digest);
    UpdateFindings found;
    // Without a list for the notes, such an entry is not reported as an update. With a list it
    // still counts as newer, so there the refusal is left to DownloadInstaller.
    ASSERT_EQ(CheckForUpdate(nullptr, found, false), ucNothing);
    std::vector<AnsiString> lines;
    ASSERT_EQ(CheckForUpdate(&lines, found, false), ucNewer);
    // The entries are counted before and after because the folder may already hold other files.
    const auto before = std::distance(fs::directory_iterator(PrivateDownloadFolder()), fs::directory_iterator());
    EXPECT_THROW(DownloadInstaller(found.installerAddress, found.installerSha256, {}), Exception) << digest;
    const auto after = std::distance(fs::directory_iterator(PrivateDownloadFolder()), fs::directory_iterator());
    EXPECT_EQ(after, before) << "nothing of the refused installer stays";
  }
}

}  // namespace
