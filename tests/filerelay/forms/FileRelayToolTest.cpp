#include "LoopbackListener.h"
#include "SshKeyExchangeCutter.h"
#include "SshTestServer.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <regex>
#include <grp.h>
#include <sys/stat.h>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct ToolRun {
  int exitCode = -1;
  std::string errors;
  std::string output;
};

// Where the tool runs: on the tests' stand-in for a screen, or as over ssh or from cron, with no
// display and no platform chosen.
enum class Screen { Offscreen, None };

ToolRun RunFileRelayTool(const QStringList& arguments, const std::string& configHome, const std::string& password,
                         bool passwordOnInput, Screen screen = Screen::Offscreen) {
  QProcess tool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  if (screen == Screen::None)
    for (const char* display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(display);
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
  const std::string otherKey = "SHA256:" + server.HostKeySha256(1), pinnedKey = "SHA256:" + server.HostKeySha256(2);
  EXPECT_NE(run.errors.find("filerelay: 60: the host key of 127.0.0.1, " + otherKey + ", is not the pinned key " +
                            pinnedKey + "; nothing was sent\n"),
            std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("\nSoubor „" + source + "“ se nepodařilo odeslat na server 127.0.0.1 jako „pinned.txt“.\n"
                            "Klíč serveru 127.0.0.1 (" + otherKey + ") neodpovídá otisku " + pinnedKey + " zadanému "
                            "volbou --host-key-sha256. Heslo nebylo odesláno. Nic nebylo přeneseno, soubor na serveru i "
                            "místní soubor zůstaly beze změny.\n"),
            std::string::npos) << run.errors;
  EXPECT_FALSE(std::filesystem::exists(server.Home() + "/pinned.txt"));
  // The key's own pin lets it pass, its prefix written in any case.
  for (const char* prefix : {"SHA256:", "sha256:"}) {
    std::filesystem::remove(server.Home() + "/pinned.txt");
    run = RunFileRelayTool(connection + QStringList{"--host-key-sha256", QString::fromStdString(prefix + server.HostKeySha256(1)),
                                                    "upload", QString::fromStdString(source), "pinned.txt"},
                           config.Path(), SshTestServer::Password(), false);
    EXPECT_EQ(run.exitCode, 0) << prefix << ": " << run.errors;
    EXPECT_EQ(ReadFileBytes(server.Home() + "/pinned.txt"), "title deed") << prefix;
  }
  // A pin that is no key's SHA-256 ends the program before it connects, naming the option; so does
  // an empty one, as a script's unset variable gives, instead of falling back to the recorded key.
  const std::size_t logBefore = server.Log().size();
  for (const auto& [pin, refusal] :
       {std::pair<QString, std::string>{"nonsense", "the host key's SHA-256 \"nonsense\" is not 43 characters of Base64 "
                                                    "without padding"},
        std::pair<QString, std::string>{"", "the host key's SHA-256 is empty; give the key's 43 characters"}}) {
    run = RunFileRelayTool(connection + QStringList{"--host-key-sha256", pin, "upload", QString::fromStdString(source),
                                                    "refused.txt"},
                           config.Path(), SshTestServer::Password(), false);
    EXPECT_EQ(run.exitCode, 2) << pin.toStdString();
    EXPECT_EQ(run.errors.rfind("filerelay: --host-key-sha256: " + refusal, 0), 0u) << run.errors;
  }
  EXPECT_EQ(server.Log().substr(logBefore), "") << "nobody connected";
  EXPECT_FALSE(std::filesystem::exists(server.Home() + "/refused.txt"));

  // A refused password reached no file, and the window says so.
  run = RunFileRelayTool(connection + QStringList{"upload", QString::fromStdString(source), "deed.txt"},
                         config.Path(), "wrong", false);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("filerelay: 67: "), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("\nServer odmítl přihlášení: zkontrolujte jméno uživatele a heslo. Nic nebylo přeneseno, "
                            "soubor na serveru i místní soubor zůstaly beze změny.\n"),
            std::string::npos) << run.errors;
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
           "“.\nCesta na serveru končí znakem „/“, a označuje tedy složku, ne soubor. Nic nebylo staženo, místní "
           "soubor zůstal beze změny.\n"},
      {{"download", "docs", QString::fromStdString(target)},
       "filerelay: 78: \"docs\" on the server is a folder, not a file",
       "Soubor „docs“ se nepodařilo stáhnout ze serveru 127.0.0.1 do „" + target +
           "“.\nSoubor na serveru není, nebo je to složka. Nic nebylo staženo, místní soubor zůstal beze změny.\n"},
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

// What the window says where the code alone would say too little: a folder that cannot be
// listed, a group the new file cannot be given, and a server that stopped answering while it
// listed a folder or sent a file, each with its cause and its path.
TEST(FileRelayToolTest, TheWindowSaysTheCauseAndThePathOfEachRefusalAndTimeOut) {
  SshTestServer server;
  server.StallListingOf("slow-folder");
  server.StallAfterOpening("list.csv");
  std::string why;
  ASSERT_TRUE(server.Start(why)) << "the loopback sshd cannot be reached: " << why;
  TempDir config, local;
  const std::string source = local.Write("deed.txt", "title deed");
  const std::string target = local.File("list.csv");
  server.MakeRemoteFolder("drop");
  server.PutRemoteFile("drop/deed.txt", "dropped deed");
  ::chmod((server.Home() + "/drop").c_str(), 0300);
  const std::string grouped = server.PutRemoteFile("deed.txt", "old deed");
  ASSERT_EQ(::chown(grouped.c_str(), uid_t(-1), 4242), 0) << "giving the server's file another group takes root";
  ::chmod(grouped.c_str(), 0640);
  const group* newFiles = ::getgrgid(65534);
  ASSERT_NE(newFiles, nullptr);
  server.MakeRemoteFolder("slow-folder");
  server.PutRemoteFile("list.csv", "a;b");
  const QStringList connection = ToolConnection(server) + QStringList{"--timeout", "2"};
  const std::string sent = "Soubor „" + source + "“ se nepodařilo odeslat na server 127.0.0.1 jako ";
  const struct {
    QStringList command;
    std::string technical;
    std::string czech;
  } cases[] = {
      {{"upload", QString::fromStdString(source), "drop/deed.txt"},
       "filerelay: 21: \"drop/deed.txt\" on the server cannot be replaced: its folder cannot be listed",
       sent + "„drop/deed.txt“.\nSoubor „drop/deed.txt“ na serveru nelze nahradit: jeho složku nelze vypsat, a tak "
              "nejsou známa jeho oprávnění ani skupina; nový soubor by měl oprávnění 0600 (rw-------). Soubor na "
              "serveru zůstal beze změny, nic nebylo odesláno.\n"},
      {{"upload", QString::fromStdString(source), "deed.txt"},
       "filerelay: 21: the new file would belong to the group",
       sent + "„deed.txt“.\nNový soubor by na serveru patřil skupině „" + newFiles->gr_name + "“, ale „deed.txt“ patří "
              "skupině „4242“ a server uživateli „relaytest“ nedovolí dát novému souboru tuto skupinu. Soubor na "
              "serveru zůstal beze změny.\n"},
      {{"upload", QString::fromStdString(source), "slow-folder/deed.txt"},
       "filerelay: 28: time-out: 127.0.0.1 did not answer within 2 seconds while the folder",
       sent + "„slow-folder/deed.txt“.\nServer přestal odpovídat během výpisu složky „slow-folder/“ (kvůli souboru "
              "„slow-folder/deed.txt“) a časový limit 2 s vypršel. Nic nebylo odesláno.\n"},
      {{"download", "list.csv", QString::fromStdString(target)},
       "filerelay: 28: time-out: 127.0.0.1 did not answer within 2 seconds while \"list.csv\"",
       "Soubor „list.csv“ se nepodařilo stáhnout ze serveru 127.0.0.1 do „" + target + "“.\nServer přestal odpovídat "
       "během stahování souboru „list.csv“ (dosud přijato bajtů: 0) a časový limit 2 s vypršel. Nic nebylo staženo, "
       "místní soubor zůstal beze změny.\n"},
  };
  for (const auto& c : cases) {
    const ToolRun run = RunFileRelayTool(connection + c.command, config.Path(), SshTestServer::Password(), false);
    EXPECT_EQ(run.exitCode, 1) << c.command.join(' ').toStdString();
    EXPECT_NE(run.errors.find(c.technical), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(c.czech), std::string::npos) << run.errors;
  }
  EXPECT_EQ(ReadFileBytes(grouped), "old deed");
  EXPECT_FALSE(std::filesystem::exists(target));
  ::chmod((server.Home() + "/drop").c_str(), 0755);
  EXPECT_EQ(ReadFileBytes(server.Home() + "/drop/deed.txt"), "dropped deed");
}

// The ends a refusal names, in the control's words ("until … UTC by the server's clock") and in the
// window's ("až do … UTC podle hodin serveru").
std::vector<std::string> EndsNamed(const std::string& errors) {
  static const std::regex end("(?:until|až do) (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d) UTC (?:by the server's clock|podle hodin serveru)");
  std::vector<std::string> ends;
  for (std::sregex_iterator at(errors.begin(), errors.end(), end), last; at != last; ++at) ends.push_back((*at)[1]);
  return ends;
}

time_t UtcSecondsOf(const std::string& date) {
  std::tm utc{};
  ::strptime(date.c_str(), "%Y-%m-%d %H:%M:%S", &utc);
  return ::timegm(&utc);
}

// Three downloads in turn with a time-out of five seconds beside a note that another transfer's
// replace left dated ten years ahead of the server's clock: the note holds the name until one end,
// counted from when the first of them saw it. The first two, refused at their time-out, name that
// same end in the control's words and the window's, and that the next transfer after it puts the
// earlier file back; the third, started once the end has passed, does so and gets the file.
TEST(FileRelayToolTest, DownloadsInTurnBesideANoteDatedTenYearsAheadCountOneEndAndTheThirdPutsTheFileBack) {
  SshTestServer server;
  std::string why;
  ASSERT_TRUE(server.Start(why)) << "the loopback sshd cannot be reached: " << why;
  TempDir config, local;
  constexpr int kDeclared = 20;
  server.PutRemoteFile("plan.txt.previous-k1k1k1k1", "old plan");
  server.PutRemoteFile("plan.txt.partial-t1t1t1t1", "new pl");
  const std::string note = server.PutRemoteFile("plan.txt.partial-t1t1t1t1.ends-within-" + std::to_string(kDeclared) + "s", "");
  std::filesystem::last_write_time(note, std::filesystem::file_time_type::clock::now() + std::chrono::hours(24 * 3653));
  const std::string target = local.File("plan.txt");
  const QStringList download =
      ToolConnection(server) + QStringList{"--timeout", "5", "download", "plan.txt", QString::fromStdString(target)};
  const time_t first = std::time(nullptr);
  std::vector<std::string> ends;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const auto from = std::chrono::steady_clock::now();
    const ToolRun refused = RunFileRelayTool(download, config.Path(), SshTestServer::Password(), false);
    EXPECT_EQ(refused.exitCode, 1) << refused.errors;
    EXPECT_GE(std::chrono::steady_clock::now() - from, std::chrono::seconds(5)) << refused.errors;
    const std::vector<std::string> named = EndsNamed(refused.errors);
    ASSERT_EQ(named.size(), 2u) << "the control's words and the window's each name the end: " << refused.errors;
    EXPECT_EQ(named[0], named[1]) << refused.errors;
    ends.push_back(named[0]);
    EXPECT_NE(refused.errors.find("Po této době vrátí dřívější podobu pod původní jméno sám další přenos souboru "
                                  "„plan.txt“"),
              std::string::npos)
        << refused.errors;
    EXPECT_FALSE(std::filesystem::exists(target));
  }
  ASSERT_EQ(ends[0], ends[1]) << "every transfer counts the one end";
  const time_t end = UtcSecondsOf(ends[0]);
  EXPECT_GE(end, first + kDeclared) << ends[0];
  EXPECT_LE(end, first + kDeclared + 3) << ends[0];
  std::this_thread::sleep_until(std::chrono::system_clock::from_time_t(end + 2));
  const ToolRun settled = RunFileRelayTool(download, config.Path(), SshTestServer::Password(), false);
  EXPECT_EQ(settled.exitCode, 0) << settled.errors;
  EXPECT_EQ(ReadFileBytes(target), "old plan");
  EXPECT_EQ(FilesIn(server.Home()), (std::set<std::string>{"plan.txt", "plan.txt.partial-t1t1t1t1"}));
}

// In a folder the user may not change, a copy left aside with no note beside it cannot go back
// under the name: the window names the copy, that someone who may change the folder settles it,
// and that the copy can be downloaded meanwhile, as the control's words do.
TEST(FileRelayToolTest, ACopyInAFolderTheUserMayNotChangeIsNamedInTheWindowWithWhoSettlesIt) {
  SshTestServer server;
  std::string why;
  ASSERT_TRUE(server.Start(why)) << "the loopback sshd cannot be reached: " << why;
  TempDir config, local;
  server.MakeRemoteFolder("shelf");
  server.PutRemoteFile("shelf/plan.txt.previous-k1k1k1k1", "old plan");
  const std::string shelf = server.Home() + "/shelf";
  std::filesystem::permissions(shelf, std::filesystem::perms(0555));
  const ToolRun run = RunFileRelayTool(
      ToolConnection(server) + QStringList{"--timeout", "5", "download", "shelf/plan.txt", QString::fromStdString(local.File("plan.txt"))},
      config.Path(), SshTestServer::Password(), false);
  std::filesystem::permissions(shelf, std::filesystem::perms(0755));
  EXPECT_EQ(run.exitCode, 1) << run.errors;
  for (const char* told : {"Server nedovolí uživateli „relaytest“ zakládat soubory ve složce „shelf/“",
                           "musí ten, kdo smí složku měnit, přejmenovat „shelf/plan.txt.previous-k1k1k1k1“ na "
                           "„shelf/plan.txt“",
                           "Dřívější podobu lze mezitím stáhnout jako „shelf/plan.txt.previous-k1k1k1k1“."})
    EXPECT_NE(run.errors.find(told), std::string::npos) << told << " in " << run.errors;
  EXPECT_EQ(FilesIn(shelf), std::set<std::string>{"plan.txt.previous-k1k1k1k1"});
}

// A server lost during the key exchange is a lost connection in the window too: no advice to
// remove the recorded key, which still lets the server in afterwards. Before any key is recorded
// (an empty file of known servers) no recorded key is said to stay. Either way the window says
// that no file was touched, also where a reset comes with the server's offer before the program
// has answered it.
TEST(FileRelayToolTest, AKeyExchangeCutIsALostConnectionInTheWindowAndTheRecordedKeyStays) {
  SshTestServer server;
  std::string why;
  ASSERT_TRUE(server.Start(why)) << "the loopback sshd cannot be reached: " << why;
  SshKeyExchangeCutter relay(server.Port());
  ASSERT_NE(relay.Port(), 0);
  TempDir config, local;
  const std::string source = local.Write("deed.txt", "title deed");
  const std::string knownHosts = config.Write("Taxaro/filerelay_known_hosts", "");
  const QStringList upload = {"--host", "127.0.0.1", "--port", QString::number(relay.Port()), "--user",
                              QString::fromStdString(SshTestServer::User()), "upload", QString::fromStdString(source),
                              "deed.txt"};
  const std::string cutText = "Soubor „" + source + "“ se nepodařilo odeslat na server 127.0.0.1 jako „deed.txt“.\n"
                              "Spojení se serverem se přerušilo během výměny klíčů, dříve než mohl být klíč serveru "
                              "ověřen. Heslo nebylo odesláno";
  const std::string nothing = " Nic nebylo přeneseno, soubor na serveru i místní soubor zůstaly beze změny.\n";
  const auto cutRun = [&](bool atOnce) {
    relay.CutAt(SshKeyExchangeCutter::Cut::AfterServerKexInit, atOnce, atOnce);
    ToolRun cut = RunFileRelayTool(upload, config.Path(), SshTestServer::Password(), false);
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_NE(cut.errors.find("filerelay: 56: connection lost: 127.0.0.1 closed the connection during the key exchange"),
              std::string::npos) << cut.errors;
    EXPECT_EQ(cut.errors.find("odstraňte"), std::string::npos) << cut.errors;
    return cut.errors;
  };
  for (const bool atOnce : {false, true}) {
    const std::string errors = cutRun(atOnce);
    EXPECT_NE(errors.find(cutText + "." + nothing), std::string::npos) << errors;
    EXPECT_EQ(ReadFileBytes(knownHosts), "");
  }

  relay.CutAt(SshKeyExchangeCutter::Cut::None);
  ToolRun run = RunFileRelayTool(upload, config.Path(), SshTestServer::Password(), false);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string known = ReadFileBytes(knownHosts);
  ASSERT_NE(known, "");
  for (const bool atOnce : {false, true}) {
    const std::string errors = cutRun(atOnce);
    EXPECT_NE(errors.find(cutText + " a klíč zaznamenaný pro server platí dál." + nothing), std::string::npos) << errors;
    EXPECT_EQ(ReadFileBytes(knownHosts), known);
  }

  relay.CutAt(SshKeyExchangeCutter::Cut::None);
  run = RunFileRelayTool(upload, config.Path(), SshTestServer::Password(), false);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.output, "") << "the recorded key let the server in; no key was met for the first time";
}

// Without any display (over ssh, from cron) the program does its job as on a screen, without its
// window: a refused connection reaches the output and the exit code alike.
TEST(FileRelayToolTest, WithoutADisplayARefusedConnectionIsReportedAsOnAScreen) {
  int port = 0;
  const int listener = OpenLoopbackListener(port);
  ASSERT_GE(listener, 0);
  ::close(listener);
  TempDir config, local;
  const std::string source = local.Write("deed.txt", "title deed");
  const QStringList upload = {"--host", "127.0.0.1", "--port", QString::number(port), "--user",
                              QString::fromStdString(SshTestServer::User()), "upload", QString::fromStdString(source),
                              "deed.txt"};
  const ToolRun onScreen = RunFileRelayTool(upload, config.Path(), SshTestServer::Password(), false);
  const ToolRun withoutDisplay =
      RunFileRelayTool(upload, config.Path(), SshTestServer::Password(), false, Screen::None);
  EXPECT_EQ(onScreen.exitCode, 1) << onScreen.errors;
  EXPECT_NE(onScreen.errors.find("filerelay: 7: "), std::string::npos) << onScreen.errors;
  EXPECT_NE(onScreen.errors.find("\nServer na zadaném portu nepřijímá spojení."), std::string::npos) << onScreen.errors;
  EXPECT_EQ(withoutDisplay.exitCode, onScreen.exitCode) << withoutDisplay.errors;
  // The refusal says how long the attempt took, which differs from run to run.
  const std::regex took("after \\d+ ms");
  EXPECT_EQ(std::regex_replace(withoutDisplay.errors, took, "after # ms"), std::regex_replace(onScreen.errors, took, "after # ms"));
  EXPECT_EQ(withoutDisplay.output, onScreen.output);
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
