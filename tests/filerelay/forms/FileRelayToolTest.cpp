#include "SshTestServer.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <filesystem>
#include <sys/stat.h>
#include <string>

namespace {

struct ToolRun {
  int exitCode = -1;
  std::string errors;
  std::string output;
};

ToolRun RunFileRelayTool(const QStringList& arguments, const std::string& configHome, const std::string& password,
                         bool passwordOnInput) {
  QProcess tool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString(configHome));
  environment.remove("FILERELAY_PASSWORD");
  if (!passwordOnInput) environment.insert("FILERELAY_PASSWORD", QString::fromStdString(password));
  tool.setProcessEnvironment(environment);
  tool.start(TAXARO_FILERELAY_TOOL, arguments);
  if (!tool.waitForStarted(10000)) return {};
  if (passwordOnInput) tool.write(QByteArray::fromStdString(password + "\n"));
  tool.closeWriteChannel();
  if (!tool.waitForFinished(60000)) {
    tool.kill();
    tool.waitForFinished();
    return {};
  }
  return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1, tool.readAllStandardError().toStdString(),
          tool.readAllStandardOutput().toStdString()};
}

// The tool's options that reach the test's server as its account.
QStringList ToolConnection(const SshTestServer& server) {
  return {"--host", "127.0.0.1", "--port", QString::number(server.Port()), "--user",
          QString::fromStdString(SshTestServer::User())};
}

}  // namespace

TEST(FileRelayToolTest, UploadsAndDownloadsAndPrintsTheFailureOfAWrongPassword) {
  SshTestServer server;
  std::string why;
  ASSERT_TRUE(server.Start(why)) << "the loopback sshd cannot be reached: " << why;
  TempDir config, local;
  const std::string source = local.Write("deed.txt", "title deed");
  const QStringList connection = ToolConnection(server);

  ToolRun run = RunFileRelayTool(connection + QStringList{"upload", QString::fromStdString(source), "deed.txt"},
                                 config.Path(), SshTestServer::Password(), false);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ReadFileBytes(server.Home() + "/deed.txt"), "title deed");
  EXPECT_NE(ReadFileBytes(config.File("Taxaro/filerelay_known_hosts")).find("ssh-ed25519"), std::string::npos)
      << "the first connection records the host key";
  EXPECT_NE(run.output.find("SHA256:" + server.HostKeySha256(1)), std::string::npos)
      << "and says which key it recorded: " << run.output;

  const std::string target = local.File("back.txt");
  run = RunFileRelayTool(connection + QStringList{"download", "deed.txt", QString::fromStdString(target)},
                         config.Path(), SshTestServer::Password(), true);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ReadFileBytes(target), "title deed");
  EXPECT_EQ(run.output, "") << "a known server is not announced again";

  // A pinned key decides instead of the recorded one.
  run = RunFileRelayTool(connection + QStringList{"--host-key-sha256", QString::fromStdString(server.HostKeySha256(2)),
                                                  "upload", QString::fromStdString(source), "pinned.txt"},
                         config.Path(), SshTestServer::Password(), false);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("filerelay: 60: "), std::string::npos) << run.errors;
  EXPECT_FALSE(std::filesystem::exists(server.Home() + "/pinned.txt"));
  run = RunFileRelayTool(connection + QStringList{"--host-key-sha256", QString::fromStdString("SHA256:" + server.HostKeySha256(1)),
                                                  "upload", QString::fromStdString(source), "pinned.txt"},
                         config.Path(), SshTestServer::Password(), false);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ReadFileBytes(server.Home() + "/pinned.txt"), "title deed");

  run = RunFileRelayTool(connection + QStringList{"upload", QString::fromStdString(source), "deed.txt"},
                         config.Path(), "wrong", false);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("filerelay: 67: "), std::string::npos) << run.errors;
}

// Refusals as a user meets them: the control's description for the record, and below it the
// window's Czech text with both paths and the cause.
TEST(FileRelayToolTest, AProtectedFileAndAFolderAreRefusedInCzechWithThePathsAndTheCause) {
  SshTestServer server;
  std::string why;
  ASSERT_TRUE(server.Start(why)) << "the loopback sshd cannot be reached: " << why;
  TempDir config, local;
  const std::string source = local.Write("deed.txt", "title deed");
  server.PutRemoteFile("locked.txt", "locked deed");
  ::chmod((server.Home() + "/locked.txt").c_str(), 0444);
  server.MakeRemoteFolder("docs");
  const QStringList connection = ToolConnection(server);
  const std::string target = local.File("docs.txt");
  const struct {
    QStringList command;
    std::string technical;
    std::string czech;
  } cases[] = {
      {{"upload", QString::fromStdString(source), "locked.txt"},
       "filerelay: 9: permission denied: \"locked.txt\" on the server is write-protected",
       "Soubor „" + source + "“ se nepodařilo odeslat na server 127.0.0.1 jako „locked.txt“.\nServer zápis nedovolil: "
       "soubor nebo složka na serveru je chráněna proti zápisu. Soubor na serveru zůstal beze změny.\n"},
      {{"download", "docs/", QString::fromStdString(target)},
       "filerelay: 3: \"docs/\" names a folder on the server, not a file",
       "Soubor „docs/“ se nepodařilo stáhnout ze serveru 127.0.0.1 do „" + target +
           "“.\nCesta na serveru končí znakem „/“, a označuje tedy složku, ne soubor.\n"},
      {{"download", "docs", QString::fromStdString(target)},
       "filerelay: 78: \"docs\" on the server is a folder, not a file",
       "Soubor „docs“ se nepodařilo stáhnout ze serveru 127.0.0.1 do „" + target +
           "“.\nSoubor na serveru není, nebo je to složka.\n"},
  };
  for (const auto& c : cases) {
    const ToolRun run = RunFileRelayTool(connection + c.command, config.Path(), SshTestServer::Password(), false);
    EXPECT_EQ(run.exitCode, 1) << c.command.join(' ').toStdString();
    EXPECT_NE(run.errors.find(c.technical), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(c.czech), std::string::npos) << run.errors;
  }
  EXPECT_EQ(ReadFileBytes(server.Home() + "/locked.txt"), "locked deed");
  EXPECT_FALSE(std::filesystem::exists(target)) << "no local file for a folder";
}

TEST(FileRelayToolTest, RefusesAnIncompleteCommandLineWithItsUsage) {
  TempDir config;
  for (const QStringList& arguments : {QStringList{"upload", "a"}, QStringList{"--port", "x", "upload", "a", "b"},
                                       QStringList{"upload", "a", "b"}, QStringList{"--password", "p", "upload", "a", "b"}}) {
    const ToolRun run = RunFileRelayTool(arguments, config.Path(), "", false);
    EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
    EXPECT_NE(run.errors.find("usage: filerelay"), std::string::npos) << run.errors;
  }
}
