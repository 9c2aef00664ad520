#include "FileRelayTesting.h"

#include "LoopbackListener.h"

#include "ScopedEnv.h"
#include "SshKeyExchangeCutter.h"
#include "SshTestServer.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <latch>
#include <random>
#include <regex>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

// An expected text with KEPT and TEMP standing for the names, known only once the test has run,
// of the earlier file set aside and of the new file.
std::string WithNamesAside(std::string text, const std::string& kept, const std::string& temporary) {
  for (const auto& [mark, name] : {std::pair{"KEPT", kept}, std::pair{"TEMP", temporary}})
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) text.replace(at, 4, name);
  return text;
}

// Likewise with NOTE standing for the name of the replace's note beside its new file.
std::string WithNote(std::string text, const std::string& note) {
  for (std::size_t at = text.find("NOTE"); at != std::string::npos; at = text.find("NOTE")) text.replace(at, 4, note);
  return text;
}

// What an error adds where it says a file may be under the name: other transfers use it too.
const std::string kAsideByAnother = "; a file under \"plan.txt\" may since have been set aside by another transfer's "
                                    "replace as \"plan.txt.previous-\" and eight letters";

std::string RandomBytes(std::size_t size, unsigned seed = 126) {
  std::mt19937 generator(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = char(generator());
  return bytes;
}

// Every position the bound window was told of during a transfer, with the range at the first.
struct BarWatcher {
  explicit BarWatcher(FileRelay* watched) : control(watched) {}
  FileRelay* control;
  std::vector<int32_t> positions;
  int32_t minAtFirst = -1;
  int32_t maxAtFirst = -1;

  FileRelayBarHost Host() {
    return {this, "test.Watcher",
            [](void* context, DISPID dispid) {
              auto* self = static_cast<BarWatcher*>(context);
              if (dispid != FILERELAY_DISPID_POSITION) return;
              if (self->positions.empty()) {
                FileRelayGetMin(self->control, &self->minAtFirst);
                FileRelayGetMax(self->control, &self->maxAtFirst);
              }
              int32_t position = -1;
              FileRelayGetPosition(self->control, &position);
              self->positions.push_back(position);
            },
            nullptr, nullptr};
  }
};

// A small tmpfs over a folder of the server's home, so that the server's disk fills up; taken
// away at the end. Mounting needs root (or the mount capability).
class SmallRemoteDisk {
 public:
  explicit SmallRemoteDisk(std::string folder) : folder_(std::move(folder)) {}
  ~SmallRemoteDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  bool Mount(std::size_t bytes, std::string& why) {
    ::mkdir(folder_.c_str(), 0777);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    if (!mounted_) why = std::string("a small tmpfs cannot be mounted here (") + std::strerror(errno) + ")";
    return mounted_;
  }

 private:
  std::string folder_;
  bool mounted_ = false;
};

// Stops the server once the bar passes a percentage, as a server that goes down mid-transfer.
struct ServerStopper {
  FileRelay* control;
  SshTestServer* server;
  int32_t atPercent;
  bool stopped = false;

  FileRelayBarHost Host() {
    return {this, "test.Stopper",
            [](void* context, DISPID dispid) {
              auto* self = static_cast<ServerStopper*>(context);
              int32_t position = 0;
              if (dispid != FILERELAY_DISPID_POSITION || self->stopped) return;
              FileRelayGetPosition(self->control, &position);
              if (position < self->atPercent) return;
              self->stopped = true;
              self->server->Stop();
            },
            nullptr, nullptr};
  }
};

// The moments a key exchange is cut at: after the server's version, its offer of methods or its
// reply, with an orderly close or a reset, and a reset that comes with the server's offer before
// the client has answered it.
struct KeyExchangeCut {
  SshKeyExchangeCutter::Cut cut;
  bool reset;
  bool atOnce;

  friend std::ostream& operator<<(std::ostream& out, const KeyExchangeCut& c) {
    return out << "cut " << int(c.cut) << (c.reset ? " with a reset" : "") << (c.atOnce ? " at once" : "");
  }
};

constexpr KeyExchangeCut kKeyExchangeCuts[] = {
    {SshKeyExchangeCutter::Cut::AfterServerVersion, false, false},
    {SshKeyExchangeCutter::Cut::AfterServerKexInit, false, false},
    {SshKeyExchangeCutter::Cut::AfterServerKexInit, true, false},
    {SshKeyExchangeCutter::Cut::AfterServerKexInit, true, true},
    {SshKeyExchangeCutter::Cut::AfterServerKexReply, false, false},
};

}  // namespace

class FileRelaySftpTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(server_.Start(why)) << "the loopback sshd cannot be reached: " << why;
    control_ = MakeFileRelay();
    Connect(control_.get(), SshTestServer::Password());
  }

  void Connect(FileRelay* control, const std::string& password) {
    ASSERT_EQ(FileRelayPutSFTPHost(control, "127.0.0.1"), S_OK);
    ASSERT_EQ(FileRelayPutSFTPPort(control, server_.Port()), S_OK);
    ASSERT_EQ(FileRelayPutSFTPUser(control, SshTestServer::User().c_str()), S_OK);
    ASSERT_EQ(FileRelayPutSFTPPassword(control, password.c_str()), S_OK);
  }

  std::string RemoteFile(const std::string& name) const { return server_.Home() + "/" + name; }
  std::string KnownHosts() const { return config_.File("Taxaro/filerelay_known_hosts"); }

  TempDir config_;
  ScopedEnv configHome_{"XDG_CONFIG_HOME", config_.Path()};
  TempDir local_;
  SshTestServer server_;
  FileRelayHandle control_;
};

TEST_F(FileRelaySftpTest, UploadArrivesWholeWithTheBarRunningToAHundredAndDownloadBringsItBack) {
  const std::string content = RandomBytes(3 << 20);
  const std::string source = local_.Write("report.bin", content);
  BarWatcher watcher(control_.get());
  FileRelayBarHost host = watcher.Host();
  ASSERT_EQ(FileRelayAttachBar(control_.get(), &host), S_OK);
  ASSERT_EQ(FileRelayPutMin(control_.get(), 10), S_OK);
  ASSERT_EQ(FileRelayPutMax(control_.get(), 50), S_OK);

  // A relative remote path lands in the user's home.
  ASSERT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "report.bin"), S_OK) << TakeFileRelayError().description;
  EXPECT_EQ(ReadFileBytes(RemoteFile("report.bin")), content);
  ASSERT_GE(watcher.positions.size(), 3u);
  EXPECT_EQ(watcher.positions.front(), 0);
  EXPECT_EQ(watcher.minAtFirst, 0);
  EXPECT_EQ(watcher.maxAtFirst, 100) << "the transfer sets the range before the bar moves";
  EXPECT_TRUE(std::is_sorted(watcher.positions.begin(), watcher.positions.end()));
  EXPECT_EQ(watcher.positions.back(), 100);
  int32_t position = 0, errorCode = -1;
  char* status = nullptr;
  ASSERT_EQ(FileRelayGetPosition(control_.get(), &position), S_OK);
  EXPECT_EQ(position, 100) << "the bar stays where the transfer left it";
  ASSERT_EQ(FileRelayGetSFTPStatus(control_.get(), &status), S_OK);
  EXPECT_EQ(TakeFileRelayText(status), "");
  ASSERT_EQ(FileRelayGetSFTPErrorCode(control_.get(), &errorCode), S_OK);
  EXPECT_EQ(errorCode, 0);

  // Back again, by the absolute path, over an older copy.
  const std::string target = local_.Write("back.bin", "older copy");
  watcher.positions.clear();
  ASSERT_EQ(FileRelaySFTPDownload(control_.get(), RemoteFile("report.bin").c_str(), target.c_str()), S_OK)
      << TakeFileRelayError().description;
  EXPECT_EQ(ReadFileBytes(target), content);
  EXPECT_EQ(watcher.positions.back(), 100);
  EXPECT_EQ(FilesIn(local_.Path()), (std::set<std::string>{"report.bin", "back.bin"})) << "no temporary file is left";
  EXPECT_EQ(FilesIn(server_.Home()), (std::set<std::string>{"report.bin"})) << "nor on the server";

  // A name with what a URL would read otherwise arrives as it is.
  const std::string name = "zpráva #1 (100%)?.txt";
  ASSERT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), name.c_str()), S_OK) << TakeFileRelayError().description;
  EXPECT_EQ(ReadFileBytes(RemoteFile(name)), content);
}

TEST_F(FileRelaySftpTest, FailuresFollowTheErrorRuleAndTheNextTransferStartsAfresh) {
  const std::string source = local_.Write("a.txt", "new content");
  const std::string remote = RemoteFile("a.txt");
  server_.PutRemoteFile("a.txt", "remote content");

  FileRelayHandle wrong = MakeFileRelay();
  Connect(wrong.get(), "not the password");
  ASSERT_EQ(FileRelayPutMin(wrong.get(), 10), S_OK);
  ASSERT_EQ(FileRelayPutMax(wrong.get(), 50), S_OK);
  EXPECT_EQ(FileRelaySFTPUpload(wrong.get(), source.c_str(), remote.c_str()), DISP_E_EXCEPTION);
  FileRelayErrorSeen error = TakeFileRelayError();
  EXPECT_EQ(error.source, "SFTPLibrary.FileRelay");
  EXPECT_EQ(error.description.rfind("67: ", 0), 0u) << error.description;
  EXPECT_TRUE(error.description.ends_with("; no file was transferred")) << error.description;
  int32_t min = -1, max = -1, errorCode = -1;
  FileRelayGetMin(wrong.get(), &min);
  FileRelayGetMax(wrong.get(), &max);
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 100) << "a transfer sets the bar's range before it connects";
  FileRelayGetSFTPErrorCode(wrong.get(), &errorCode);
  EXPECT_EQ(errorCode, 0) << "the error code stays 0 even after a failure";
  EXPECT_EQ(ReadFileBytes(remote), "remote content");

  ASSERT_EQ(FileRelayPutSFTPPassword(wrong.get(), SshTestServer::Password().c_str()), S_OK);
  ASSERT_EQ(FileRelaySFTPUpload(wrong.get(), source.c_str(), remote.c_str()), S_OK) << TakeFileRelayError().description;
  EXPECT_EQ(ReadFileBytes(remote), "new content");

  const std::string missing = local_.File("missing.txt");
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), missing.c_str(), remote.c_str()), DISP_E_EXCEPTION);
  error = TakeFileRelayError();
  EXPECT_EQ(error.source, "SFTPLibrary.FileRelay");
  EXPECT_EQ(error.description, "26: cannot read the local file \"" + missing + "\": No such file or directory");
  EXPECT_EQ(ReadFileBytes(remote), "new content") << "a missing local file leaves the remote one alone";

  // A folder the account may not write to: the old file stays, and the cause is named.
  server_.PutRemoteFile("locked.txt", "locked content");
  ::chmod(server_.Home().c_str(), 0555);
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "locked.txt"), DISP_E_EXCEPTION);
  ::chmod(server_.Home().c_str(), 0755);
  error = TakeFileRelayError();
  EXPECT_EQ(error.description.rfind("9: permission denied: ", 0), 0u) << error.description;
  EXPECT_EQ(ReadFileBytes(RemoteFile("locked.txt")), "locked content");

  // A download that fails leaves the earlier local file and nothing beside it.
  const std::string target = local_.Write("kept.txt", "earlier");
  EXPECT_EQ(FileRelaySFTPDownload(control_.get(), "no-such-file.txt", target.c_str()), DISP_E_EXCEPTION);
  error = TakeFileRelayError();
  EXPECT_EQ(error.description.rfind("78: ", 0), 0u) << error.description;
  EXPECT_EQ(ReadFileBytes(target), "earlier");
  EXPECT_EQ(FilesIn(local_.Path()), (std::set<std::string>{"a.txt", "kept.txt"}));

  // Nobody listening.
  FileRelayHandle unreachable = MakeFileRelay();
  SshTestServer closed;
  ASSERT_EQ(FileRelayPutSFTPHost(unreachable.get(), "127.0.0.1"), S_OK);
  ASSERT_EQ(FileRelayPutSFTPPort(unreachable.get(), 1), S_OK);
  EXPECT_EQ(FileRelaySFTPUpload(unreachable.get(), source.c_str(), "a.txt"), DISP_E_EXCEPTION);
  error = TakeFileRelayError();
  EXPECT_EQ(error.description.rfind("7: ", 0), 0u) << error.description;
}

TEST_F(FileRelaySftpTest, HostKeyIsRecordedAtFirstUseAndAChangedOneRefusedUnlessPinned) {
  const std::string source = local_.Write("plan.txt", "version 2");
  const std::string remote = RemoteFile("plan.txt");
  ASSERT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), remote.c_str()), S_OK) << TakeFileRelayError().description;
  char* recorded = nullptr;
  ASSERT_EQ(FileRelayGetRecordedHostKeySha256(control_.get(), &recorded), S_OK);
  EXPECT_EQ(TakeFileRelayText(recorded), "SHA256:" + server_.HostKeySha256(1)) << "first contact tells the key it recorded";
  const std::string known = ReadFileBytes(KnownHosts());
  EXPECT_NE(known.find("[127.0.0.1]:" + std::to_string(server_.Port())), std::string::npos) << known;
  EXPECT_EQ(FilePermissions(KnownHosts()), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), remote.c_str()), S_OK) << "the recorded key passes";
  ASSERT_EQ(FileRelayGetRecordedHostKeySha256(control_.get(), &recorded), S_OK);
  EXPECT_EQ(TakeFileRelayText(recorded), "") << "a known server records nothing";

  // The same address now answers with another key.
  server_.PutRemoteFile("plan.txt", "version 1");
  const std::size_t logBefore = server_.Log().size();
  std::string why;
  ASSERT_TRUE(server_.Start(why, 2)) << why;
  const std::string changedSource = local_.Write("changed.txt", "version 3");
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), changedSource.c_str(), remote.c_str()), DISP_E_EXCEPTION);
  const FileRelayErrorSeen error = TakeFileRelayError();
  EXPECT_EQ(error.source, "SFTPLibrary.FileRelay");
  EXPECT_EQ(error.description, "60: the host key of 127.0.0.1, SHA256:" + server_.HostKeySha256(2) +
                                   ", differs from the key recorded in \"" + KnownHosts() + "\"; nothing was sent. If "
                                   "the server's key was changed on purpose, remove its line from that file")
      << "the refusal names the file and the new key";
  EXPECT_EQ(ReadFileBytes(remote), "version 1");
  EXPECT_EQ(ReadFileBytes(KnownHosts()), known) << "a refused key is not recorded";
  EXPECT_EQ(server_.Log().substr(logBefore).find("Accepted password"), std::string::npos)
      << "no password reached the changed server:\n" << server_.Log().substr(logBefore);

  // A pin of another key refuses; the new key's own pin lets it pass.
  ASSERT_EQ(FileRelaySetHostKeySha256(control_.get(), server_.HostKeySha256(1).c_str()), S_OK);
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), changedSource.c_str(), remote.c_str()), DISP_E_EXCEPTION);
  EXPECT_EQ(TakeFileRelayError().description, "60: the host key of 127.0.0.1, SHA256:" + server_.HostKeySha256(2) +
                                                  ", is not the pinned key SHA256:" + server_.HostKeySha256(1) +
                                                  "; nothing was sent");
  EXPECT_EQ(ReadFileBytes(remote), "version 1");
  ASSERT_EQ(FileRelaySetHostKeySha256(control_.get(), ("SHA256:" + server_.HostKeySha256(2)).c_str()), S_OK);
  ASSERT_EQ(FileRelaySFTPUpload(control_.get(), changedSource.c_str(), remote.c_str()), S_OK)
      << TakeFileRelayError().description;
  EXPECT_EQ(ReadFileBytes(remote), "version 3");
}

// Transfers that meet a new server at once each find its key missing when their connections read
// the known hosts: the first records it, and the others find that very key recorded, not another.
TEST_F(FileRelaySftpTest, TransfersMeetingANewServerAtOnceAllPassAndItsKeyIsRecordedOnce) {
  server_.PutRemoteFile("plan.txt", "plan");
  constexpr int kTransfers = 6;
  std::vector<FileRelayHandle> controls;
  for (int at = 0; at < kTransfers; ++at) {
    controls.push_back(MakeFileRelay());
    Connect(controls.back().get(), SshTestServer::Password());
  }
  const std::vector<std::string> errors = TransfersAtOnce(kTransfers, [&](int at) {
    const std::string local = local_.File("plan" + std::to_string(at) + ".txt");
    return FileRelaySFTPDownload(controls[std::size_t(at)].get(), "plan.txt", local.c_str());
  });
  EXPECT_EQ(errors, std::vector<std::string>(kTransfers));
  const std::string known = ReadFileBytes(KnownHosts());
  const std::string name = "[127.0.0.1]:" + std::to_string(server_.Port()) + " ";
  EXPECT_EQ(std::count(known.begin(), known.end(), '\n'), 1) << known;
  EXPECT_EQ(known.rfind(name, 0), 0u) << known;
}

// A server that now offers only another type of key than the recorded one has changed its key
// as much as one that offers another key of the same type: refused before the password goes.
TEST_F(FileRelaySftpTest, AServerOfferingAnotherTypeOfHostKeyIsRefusedAsAChangedKey) {
  const std::string source = local_.Write("plan.txt", "version 2");
  ASSERT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), S_OK) << TakeFileRelayError().description;
  const std::string known = ReadFileBytes(KnownHosts());
  ASSERT_NE(known.find(" ssh-ed25519 "), std::string::npos) << known;
  server_.PutRemoteFile("plan.txt", "version 1");
  const std::size_t logBefore = server_.Log().size();
  std::string why;
  ASSERT_TRUE(server_.Start(why, 3)) << why;

  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), DISP_E_EXCEPTION);
  EXPECT_EQ(TakeFileRelayError().description,
            "60: the host key of 127.0.0.1 differs from the key recorded in \"" + KnownHosts() +
                "\" (the server offers another type of key than the recorded ssh-ed25519: its key has changed); nothing "
                "was sent. If the server's key was changed on purpose, remove its line from that file");
  EXPECT_EQ(ReadFileBytes(RemoteFile("plan.txt")), "version 1");
  EXPECT_EQ(ReadFileBytes(KnownHosts()), known) << "the other key is not recorded as a new server's";
  EXPECT_EQ(server_.Log().substr(logBefore).find("Accepted password"), std::string::npos)
      << "no password reached the changed server:\n" << server_.Log().substr(logBefore);
}

// A pin is the key's SHA-256 as "ssh-keygen -l" prints it, its prefix written in any case. Any
// other text is refused when it is set, before any connection, and the earlier pin stays.
TEST_F(FileRelaySftpTest, APinIsAKeysSha256WithItsPrefixInAnyCaseAndAnyOtherTextIsRefused) {
  const std::string key = server_.HostKeySha256(1);
  const std::string source = local_.Write("plan.txt", "pinned plan");
  for (const std::string& pin : {"sha256:" + key, "Sha256:" + key, "SHA256:" + key, key}) {
    ASSERT_EQ(FileRelaySetHostKeySha256(control_.get(), pin.c_str()), S_OK) << pin;
    EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), S_OK)
        << pin << ": " << TakeFileRelayError().description;
  }
  for (const std::string& text : {std::string("nonsense"), std::string("SHA256:"), key + "=", key.substr(1),
                                  "SHA256:" + key.substr(1) + "-", "MD5:" + key, "SHA256: " + key}) {
    EXPECT_EQ(FileRelaySetHostKeySha256(control_.get(), text.c_str()), DISP_E_EXCEPTION) << text;
    EXPECT_EQ(TakeFileRelayError().description, "the host key's SHA-256 \"" + text + "\" is not 43 characters of "
                                                "Base64 without padding, as \"ssh-keygen -l\" prints it after "
                                                "\"SHA256:\"");
  }
  EXPECT_FALSE(std::filesystem::exists(KnownHosts())) << "a pinned server is never recorded";

  // The refused texts left the pin as it was: a server with another key is refused by it.
  std::string why;
  ASSERT_TRUE(server_.Start(why, 2)) << why;
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), DISP_E_EXCEPTION);
  EXPECT_EQ(TakeFileRelayError().description, "60: the host key of 127.0.0.1, SHA256:" + server_.HostKeySha256(2) +
                                                  ", is not the pinned key SHA256:" + key + "; nothing was sent");
}

// Of a name that held a file, the error says the file is unchanged; of a free name, that no file
// was made under it: part of the file was sent, so "nothing was uploaded" would not be true.
TEST_F(FileRelaySftpTest, AServerStoppedMidUploadLeavesTheOldFileWholeAndTheNextUploadReplacesIt) {
  const std::string old = RandomBytes(1 << 20, 7);
  const std::string content = RandomBytes(24 << 20);
  const std::string source = local_.Write("plan.bin", content);
  for (const bool nameHeldAFile : {true, false}) {
    const std::string name = nameHeldAFile ? "plan.bin" : "free.bin";
    if (nameHeldAFile) server_.PutRemoteFile(name, old);
    ServerStopper stopper{control_.get(), &server_, 30};
    FileRelayBarHost host = stopper.Host();
    ASSERT_EQ(FileRelayAttachBar(control_.get(), &host), S_OK);

    EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), name.c_str()), DISP_E_EXCEPTION);
    ASSERT_TRUE(stopper.stopped) << "the upload ended before the server could be stopped";
    const FileRelayErrorSeen error = TakeFileRelayError();
    EXPECT_EQ(error.description.rfind("56: connection lost: 127.0.0.1 ", 0), 0u) << error.description;
    const std::string unchanged = nameHeldAFile ? "; \"plan.bin\" on the server is unchanged;"
                                                : "; no file was made under the name \"free.bin\" on the server;";
    EXPECT_NE(error.description.find(unchanged), std::string::npos) << error.description;
    EXPECT_EQ(error.description.find("nothing was uploaded"), std::string::npos) << error.description;
    if (nameHeldAFile) EXPECT_EQ(ReadFileBytes(RemoteFile(name)), old);
    // The server went down with the fragment, which the error names where it stays.
    std::set<std::string> left = FilesIn(server_.Home());
    left.erase("plan.bin");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.begin()->rfind(name + ".partial-", 0), 0u) << *left.begin();
    EXPECT_NE(error.description.find("; the incomplete upload stays beside it as \"" + *left.begin() + "\""),
              std::string::npos) << error.description;
    std::filesystem::remove(RemoteFile(*left.begin()));

    ASSERT_EQ(FileRelayAttachBar(control_.get(), nullptr), S_OK);
    std::string why;
    ASSERT_TRUE(server_.Start(why)) << why;
    ASSERT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), name.c_str()), S_OK) << TakeFileRelayError().description;
    EXPECT_EQ(ReadFileBytes(RemoteFile(name)), content);
  }
}

TEST_F(FileRelaySftpTest, AFullRemoteDiskLeavesTheOldFileWholeAndNoFragmentBeside) {
  SmallRemoteDisk disk(server_.Home() + "/small");
  std::string why;
  if (!disk.Mount(2 << 20, why)) GTEST_SKIP() << why;
  const std::string old = RandomBytes(512 << 10, 3);
  server_.PutRemoteFile("small/plan.bin", old);
  const std::string source = local_.Write("plan.bin", RandomBytes(4 << 20));

  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "small/plan.bin"), DISP_E_EXCEPTION);
  const FileRelayErrorSeen error = TakeFileRelayError();
  EXPECT_EQ(error.description.rfind("70: no space left on the server's disk for \"small/plan.bin\"", 0), 0u)
      << error.description;
  EXPECT_EQ(ReadFileBytes(RemoteFile("small/plan.bin")), old);
  EXPECT_EQ(FilesIn(RemoteFile("small")), (std::set<std::string>{"plan.bin"})) << "the fragment was removed";

  // A file that fits beside the old one takes its place.
  const std::string fits = RandomBytes(1 << 20, 5);
  const std::string smaller = local_.Write("fits.bin", fits);
  ASSERT_EQ(FileRelaySFTPUpload(control_.get(), smaller.c_str(), "small/plan.bin"), S_OK) << TakeFileRelayError().description;
  EXPECT_EQ(ReadFileBytes(RemoteFile("small/plan.bin")), fits);
  EXPECT_EQ(FilesIn(RemoteFile("small")), (std::set<std::string>{"plan.bin"}));
}

TEST_F(FileRelaySftpTest, AFolderOrAMissingFolderIsRefusedWithThePathAndTheCauseAndNothingIsLeft) {
  const std::string source = local_.Write("deed.txt", "new deed");
  const std::string target = local_.Write("kept.txt", "earlier");
  server_.MakeRemoteFolder("docs");
  server_.PutRemoteFile("docs/inside.txt", "inside");
  const struct {
    bool upload;
    const char* remote;
    std::string description;
  } cases[] = {
      {false, "docs/", "3: \"docs/\" names a folder on the server, not a file; nothing was downloaded"},
      {false, "docs", "78: \"docs\" on the server is a folder, not a file; nothing was downloaded"},
      {true, "docs/", "3: \"docs/\" names a folder, not a file; nothing was uploaded"},
      {true, "docs", "73: \"docs\" on the server is a folder; nothing was uploaded"},
      {true, "missing/deed.txt", "78: the folder \"missing/\" is not on the server: No such file or directory"},
  };
  for (const auto& c : cases) {
    const HRESULT result = c.upload ? FileRelaySFTPUpload(control_.get(), source.c_str(), c.remote)
                                    : FileRelaySFTPDownload(control_.get(), c.remote, target.c_str());
    EXPECT_EQ(result, DISP_E_EXCEPTION) << c.remote;
    EXPECT_EQ(TakeFileRelayError().description, c.description);
    EXPECT_EQ(ReadFileBytes(target), "earlier") << c.remote;
    EXPECT_EQ(FilesIn(local_.Path()), (std::set<std::string>{"deed.txt", "kept.txt"})) << c.remote;
    EXPECT_EQ(FilesIn(server_.Home()), (std::set<std::string>{"docs"})) << c.remote;
    EXPECT_EQ(FilesIn(RemoteFile("docs")), (std::set<std::string>{"inside.txt"})) << c.remote;
  }
}

TEST_F(FileRelaySftpTest, AWriteProtectedFileIsRefusedAndAReplacedFileKeepsItsMode) {
  const std::string source = local_.Write("plan.txt", "new plan");
  namespace fs = std::filesystem;
  // The folder is the account's own and writable: only the file's own protection can refuse.
  server_.PutRemoteFile("locked.txt", "locked plan");
  ASSERT_EQ(::chmod(RemoteFile("locked.txt").c_str(), 0444), 0);
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "locked.txt"), DISP_E_EXCEPTION);
  EXPECT_EQ(TakeFileRelayError().description, "9: permission denied: \"locked.txt\" on the server is write-protected "
                                              "(r--r--r--) against \"" + SshTestServer::User() + "\"; it is unchanged");
  EXPECT_EQ(ReadFileBytes(RemoteFile("locked.txt")), "locked plan");
  EXPECT_EQ(unsigned(fs::status(RemoteFile("locked.txt")).permissions()), 0444u);
  EXPECT_EQ(FilesIn(server_.Home()), (std::set<std::string>{"locked.txt"})) << "nothing was sent";

  // A file the user may write is replaced whole and keeps its mode, never a wider one; the
  // earlier file leaves nothing behind.
  for (const unsigned mode : {0600u, 0640u, 0604u, 0664u}) {
    server_.PutRemoteFile("plan.txt", "old plan");
    ASSERT_EQ(::chmod(RemoteFile("plan.txt").c_str(), mode), 0);
    ASSERT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), S_OK) << TakeFileRelayError().description;
    EXPECT_EQ(ReadFileBytes(RemoteFile("plan.txt")), "new plan");
    EXPECT_EQ(unsigned(fs::status(RemoteFile("plan.txt")).permissions()), mode) << std::oct << mode;
    EXPECT_EQ(FilesIn(server_.Home()), (std::set<std::string>{"locked.txt", "plan.txt"}));
  }
  // A new file gets no more than the usual permissions of a new file.
  ASSERT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "fresh.txt"), S_OK) << TakeFileRelayError().description;
  EXPECT_EQ(unsigned(fs::status(RemoteFile("fresh.txt")).permissions()) & ~0644u, 0u);
}

// A server that stops answering between the two renames of a replace (its session stalled, the
// connection open) ends the upload at the time-out. Where the server still takes a connection
// the earlier file is put back; where it does not, the error names both copies.
TEST_F(FileRelaySftpTest, AServerStallingBetweenTheRenamesOfAReplaceEndsTheUploadAtTheTimeOut) {
  server_.StallRenamesFrom(".partial-");
  std::string why;
  ASSERT_TRUE(server_.Start(why)) << why;
  ASSERT_EQ(FileRelaySetServerTimeout(control_.get(), 2), S_OK);
  const std::string source = local_.Write("plan.txt", "new plan");

  server_.PutRemoteFile("plan.txt", "old plan");
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), DISP_E_EXCEPTION);
  const std::string putBack = TakeFileRelayError().description;
  const std::size_t keptAt = putBack.find("plan.txt.previous-"), temporaryAt = putBack.find("plan.txt.partial-");
  ASSERT_NE(keptAt, std::string::npos) << putBack;
  ASSERT_NE(temporaryAt, std::string::npos) << putBack;
  EXPECT_EQ(putBack, "28: time-out: 127.0.0.1 did not answer within 2 seconds while the new file was taking the name "
                     "\"plan.txt\"; the earlier file, which had stepped aside as \"" + putBack.substr(keptAt, 26) +
                         "\", is back under its name, so the file on the server is unchanged, and the new one, \"" +
                         putBack.substr(temporaryAt, 25) + "\", was removed");
  EXPECT_EQ(ReadFileBytes(RemoteFile("plan.txt")), "old plan");
  EXPECT_EQ(FilesIn(server_.Home()), (std::set<std::string>{"plan.txt"}));

  // Now the whole server hangs once the session has stalled: nothing can be put back.
  ASSERT_TRUE(server_.Start(why)) << why;
  std::thread freezer([this] {
    if (server_.WaitForAStoppedSession()) server_.Freeze();
  });
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), DISP_E_EXCEPTION);
  freezer.join();
  const std::string description = TakeFileRelayError().description;
  std::set<std::string> left = FilesIn(server_.Home());
  EXPECT_EQ(left.count("plan.txt"), 0u) << "the earlier file stood aside when the server stalled";
  const std::string temporary = FirstNamed(left, "plan.txt.partial-"), kept = FirstNamed(left, "plan.txt.previous-");
  // The replace's note stays beside its new file, which the error names as kept.
  const std::string note = FirstNamed(left, temporary + ".ends-within-");
  ASSERT_EQ(left, (std::set<std::string>{temporary, kept, note}));
  EXPECT_EQ(description, "28: time-out: 127.0.0.1 did not answer within 2 seconds while the new file was taking the "
                         "name \"plan.txt\"; on the server the earlier file is kept as \"" + kept +
                             "\" and the new one is \"" + temporary + "\" or \"plan.txt\", as the server may yet "
                             "carry out what it did not answer" + kAsideByAnother +
                             "; the note of the replace stays beside it as \"" + note + "\"");
  EXPECT_EQ(ReadFileBytes(RemoteFile(kept)), "old plan");
  EXPECT_EQ(ReadFileBytes(RemoteFile(temporary)), "new plan");
  // Gone on, the session carries out the rename it stopped in.
  ASSERT_TRUE(server_.ResumeStoppedSessions());
  EXPECT_EQ(FilesIn(server_.Home()), (std::set<std::string>{kept, note, "plan.txt"}));
  EXPECT_EQ(ReadFileBytes(RemoteFile("plan.txt")), "new plan");
}

// A temporary folder closed to others (0700) would keep the server's own user out of the
// server's folder: the server finds one it can reach, and the transfer goes through.
TEST(FileRelaySftpServerFolder, AClosedTemporaryFolderStillLeavesTheServerAFolderItReaches) {
  TempDir closed, config;
  ASSERT_EQ(::chmod(closed.Path().c_str(), 0700), 0);
  ScopedEnv temporary("TMPDIR", closed.Path());
  ScopedEnv configHome("XDG_CONFIG_HOME", config.Path());
  SshTestServer server;
  std::string why;
  ASSERT_TRUE(server.Start(why)) << "the loopback sshd cannot be reached: " << why;
  const std::string source = config.Write("deed.txt", "title deed");
  FileRelayHandle control = MakeFileRelay();
  ASSERT_EQ(FileRelayPutSFTPHost(control.get(), "127.0.0.1"), S_OK);
  ASSERT_EQ(FileRelayPutSFTPPort(control.get(), server.Port()), S_OK);
  ASSERT_EQ(FileRelayPutSFTPUser(control.get(), SshTestServer::User().c_str()), S_OK);
  ASSERT_EQ(FileRelayPutSFTPPassword(control.get(), SshTestServer::Password().c_str()), S_OK);
  ASSERT_EQ(FileRelaySFTPUpload(control.get(), source.c_str(), "deed.txt"), S_OK) << TakeFileRelayError().description;
  EXPECT_EQ(ReadFileBytes(server.Home() + "/deed.txt"), "title deed");
}

// A replace whose first step, the earlier file stepping aside, goes unanswered: the step may
// have been carried out, or may yet be once the server goes on. A put-back that goes through
// shows the file unchanged; where none does, the error names both places of the earlier file and
// the place of the new one, and neither is removed. What the error says is what the server shows
// once it has gone on. The note by which the replace declared how long it may take stays beside
// the new file, as the server may yet carry out what it did not answer; where the put-back went
// through, the note goes with the new file.
TEST_F(FileRelaySftpTest, AReplaceWhoseEarlierFileStepsAsideUnansweredSaysWhereEachFileIs) {
  ASSERT_EQ(FileRelaySetServerTimeout(control_.get(), 2), S_OK);
  const std::string source = local_.Write("plan.txt", "new plan");
  const std::string timeOut = "28: time-out: 127.0.0.1 did not answer within 2 seconds while the earlier file was "
                              "stepping aside for the new one; ";
  std::string why;

  // Stopped before the step: nothing can be put back yet, and the server carries the step out later.
  server_.StallRenamesTo(".previous-");
  ASSERT_TRUE(server_.Start(why)) << why;
  server_.PutRemoteFile("plan.txt", "old plan");
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), DISP_E_EXCEPTION);
  const std::string unknown = TakeFileRelayError().description;
  const std::set<std::string> stopped = FilesIn(server_.Home());
  ASSERT_TRUE(server_.ResumeStoppedSessions());
  const std::set<std::string> resumed = FilesIn(server_.Home());
  const std::string kept = FirstNamed(resumed, "plan.txt.previous-"), temporary = FirstNamed(stopped, "plan.txt.partial-");
  const std::string note = FirstNamed(stopped, temporary + ".ends-within-");
  EXPECT_EQ(stopped, (std::set<std::string>{"plan.txt", temporary, note})) << "the server had not carried the step out yet";
  EXPECT_EQ(unknown, timeOut + "on the server the earlier file is \"plan.txt\" or \"" + kept +
                         "\" and the new one is kept as \"" + temporary +
                         "\", as the server may yet carry out what it did not answer" + kAsideByAnother +
                         "; the note of the replace stays beside it as \"" + note + "\"");
  EXPECT_EQ(resumed, (std::set<std::string>{kept, temporary, note}));
  ASSERT_FALSE(kept.empty() || temporary.empty() || note.empty());
  EXPECT_EQ(ReadFileBytes(RemoteFile(kept)), "old plan");
  EXPECT_EQ(ReadFileBytes(RemoteFile(temporary)), "new plan");

  // Stopped once the step was done: the put-back goes through, and the server has nothing left to do.
  server_.StallRenamesTo("");
  server_.StallAfterRenamingTo(".previous-");
  ASSERT_TRUE(server_.Start(why)) << why;
  server_.PutRemoteFile("deed.txt", "old deed");
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "deed.txt"), DISP_E_EXCEPTION);
  const std::string putBack = TakeFileRelayError().description;
  const std::size_t deedKeptAt = putBack.find("deed.txt.previous-"), deedTemporaryAt = putBack.find("deed.txt.partial-");
  ASSERT_NE(deedKeptAt, std::string::npos) << putBack;
  ASSERT_NE(deedTemporaryAt, std::string::npos) << putBack;
  EXPECT_EQ(putBack, timeOut + "the earlier file, which had stepped aside as \"" +
                         putBack.substr(deedKeptAt, 26) + "\", is back under its name, so the file on the server is "
                         "unchanged, and the new one, \"" + putBack.substr(deedTemporaryAt, 25) + "\", was removed");
  ASSERT_TRUE(server_.ResumeStoppedSessions());
  EXPECT_EQ(FilesIn(server_.Home()), (std::set<std::string>{kept, temporary, note, "deed.txt"}));
  EXPECT_EQ(ReadFileBytes(RemoteFile("deed.txt")), "old deed");
}

// A replace whose first step, the earlier file stepping aside, ends with its connection cut: libcurl
// reports that as it reports a refusal, and the server may have carried the step out or not. A
// look over a new connection tells: the earlier file under its name leaves the file unchanged, one
// found aside is put back, and where the look fails every place is named. What the error says is
// what the server shows. A refusal (the folder read-only by then) still leaves the file unchanged.
TEST_F(FileRelaySftpTest, AReplaceWhoseEarlierFileStepsAsideAsTheConnectionIsCutSaysWhatTheServerShows) {
  // Long enough for the stalled session to be cut or let go on a busy machine before the rename's
  // wait ends; only the frozen server's look waits it out.
  ASSERT_EQ(FileRelaySetServerTimeout(control_.get(), 5), S_OK);
  const std::string source = local_.Write("plan.txt", "new plan");
  const std::string refused = "21: the earlier file could not step aside for the new one: rename command failed: ";
  const std::string unknown = "21: the earlier file stepping aside for the new one was reported as failed: rename "
                              "command failed: ";
  enum class Then { Cut, CutWithTheServerFrozen, ReadOnlyFolder };
  // KEPT and TEMP stand for the names the error gives the earlier file aside and the new one, NOTE
  // for the replace's note beside the new file, which stays while the new file may.
  const struct {
    const char* remote;
    const char* stallBefore;
    const char* stallAfter;
    Then then;
    std::string begins;
    std::string ends;
    std::set<std::string> left;
  } cases[] = {
      {"plan.txt", ".previous-", "", Then::Cut, refused, "; \"plan.txt\" on the server is unchanged", {"plan.txt"}},
      {"deed.txt", "", ".previous-", Then::Cut, unknown,
       "; the earlier file, which had stepped aside as \"KEPT\", is back under its name, so the file on the server is "
       "unchanged, and the new one, \"TEMP\", was removed",
       {"deed.txt"}},
      {"list.csv", ".previous-", "", Then::CutWithTheServerFrozen, unknown,
       "; on the server the earlier file is \"list.csv\" or \"KEPT\" and the new one is kept as \"TEMP\", as the "
       "server may yet carry out what it did not answer; a file under \"list.csv\" may since have been set aside by "
       "another transfer's replace as \"list.csv.previous-\" and eight letters; the note of the replace stays beside it "
       "as \"NOTE\"",
       {"list.csv", "TEMP", "NOTE"}},
      {"memo.txt", ".previous-", "", Then::ReadOnlyFolder, refused + "Permission denied",
       "; \"memo.txt\" on the server is unchanged; the new file stays beside it as \"TEMP\"; the note of the replace "
       "stays beside it as \"NOTE\"",
       {"memo.txt", "TEMP", "NOTE"}},
  };
  for (const auto& c : cases) {
    server_.StallRenamesTo(c.stallBefore);
    server_.StallAfterRenamingTo(c.stallAfter);
    std::string why;
    ASSERT_TRUE(server_.Start(why)) << why;
    server_.PutRemoteFile(c.remote, "old");
    std::thread stalled([this, &c] {
      if (!server_.WaitForAStoppedSession()) return;
      if (c.then == Then::CutWithTheServerFrozen) server_.Freeze();
      if (c.then != Then::ReadOnlyFolder) return server_.CutStoppedSessions();
      ::chmod(server_.Home().c_str(), 0555);
      server_.LetStoppedSessionsGoOn();
    });
    EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), c.remote), DISP_E_EXCEPTION) << c.remote;
    stalled.join();
    const std::string description = TakeFileRelayError().description;
    server_.Stop();
    ::chmod(server_.Home().c_str(), 0755);
    const std::size_t keptAt = description.find(c.remote + std::string(".previous-"));
    const std::size_t temporaryAt = description.find(c.remote + std::string(".partial-"));
    const std::string kept = keptAt == std::string::npos ? "" : description.substr(keptAt, std::strlen(c.remote) + 18);
    const std::string temporary =
        temporaryAt == std::string::npos ? "" : description.substr(temporaryAt, std::strlen(c.remote) + 17);
    const std::string note = FirstNamed(FilesIn(server_.Home()), temporary + ".ends-within-");
    const auto filled = [&](const std::string& text) { return WithNote(WithNamesAside(text, kept, temporary), note); };
    EXPECT_EQ(description.rfind(c.begins, 0), 0u) << description;
    EXPECT_TRUE(description.ends_with(filled(c.ends))) << description;
    std::set<std::string> left;
    for (const std::string& name : c.left) left.insert(name == "NOTE" ? note : filled(name));
    EXPECT_EQ(FilesIn(server_.Home()), left) << description;
    EXPECT_EQ(ReadFileBytes(RemoteFile(c.remote)), "old") << description;
    for (const std::string& name : FilesIn(server_.Home())) std::filesystem::remove(RemoteFile(name));
  }
}

// Where the server left a later step of a replace unanswered (the new file taking the name,
// done whole or but for the removal of its temporary name, or the earlier file's removal), or
// the rename that gives a new file its free name, a look over a new connection finds the new
// file under the name: the upload has done its job. Once the server goes on, nothing is left.
TEST_F(FileRelaySftpTest, AnUploadWhoseNewFileHasTheNameThoughNoAnswerCameSucceeds) {
  ASSERT_EQ(FileRelaySetServerTimeout(control_.get(), 2), S_OK);
  const std::string source = local_.Write("plan.txt", "new plan");
  const struct {
    const char* remote;
    bool replaces;
    const char* renamedFrom;
    const char* removal;
  } cases[] = {
      {"taken.txt", true, ".partial-", ""},
      {"linked.txt", true, "", ".partial-"},
      {"cleared.txt", true, "", ".previous-"},
      {"fresh.txt", false, ".partial-", ""},
  };
  for (const auto& c : cases) {
    server_.StallAfterRenamingFrom(c.renamedFrom);
    server_.StallRemovalOf(c.removal);
    std::string why;
    ASSERT_TRUE(server_.Start(why)) << why;
    if (c.replaces) server_.PutRemoteFile(c.remote, "old plan");
    EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), c.remote), S_OK)
        << c.remote << ": " << TakeFileRelayError().description;
    EXPECT_EQ(ReadFileBytes(RemoteFile(c.remote)), "new plan") << c.remote;
    ASSERT_TRUE(server_.ResumeStoppedSessions()) << c.remote;
    EXPECT_EQ(FilesIn(server_.Home()), std::set<std::string>{c.remote}) << c.remote;
    EXPECT_EQ(ReadFileBytes(RemoteFile(c.remote)), "new plan") << c.remote;
    std::filesystem::remove(RemoteFile(c.remote));
  }
}

// A name that nothing holds, with the earlier file that a replace left aside beside it and no new
// file of a replace: nothing can give the name another file, and the copy goes back under the name
// for the next download or upload, whenever it was set aside. A folder of such a name is no copy. A
// copy beside a new file that does not say how long its transfer may still run (as an earlier
// FileRelay wrote it) is named and left where it is, and the error says what to do.
TEST_F(FileRelaySftpTest, AnEarlierFileLeftAsideBesideAFreeNameIsPutBackOrNamed) {
  const std::string source = local_.Write("plan.txt", "new plan");
  const std::string target = local_.Write("back.txt", "earlier");
  // Left by a replace that ended long ago.
  const auto leftLongAgo = [this](const std::string& name, const std::string& bytes) {
    const std::string path = server_.PutRemoteFile(name, bytes);
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    return path;
  };

  leftLongAgo("deed.txt.previous-a1b2c3d4", "old deed");
  ASSERT_EQ(FileRelaySFTPDownload(control_.get(), "deed.txt", target.c_str()), S_OK) << TakeFileRelayError().description;
  EXPECT_EQ(ReadFileBytes(target), "old deed");
  EXPECT_EQ(FilesIn(server_.Home()), (std::set<std::string>{"deed.txt"}));

  // Replaced once it is back, it keeps its mode.
  ASSERT_EQ(::chmod(leftLongAgo("plan.txt.previous-e5f6g7h8", "old plan").c_str(), 0640), 0);
  ASSERT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), S_OK) << TakeFileRelayError().description;
  EXPECT_EQ(ReadFileBytes(RemoteFile("plan.txt")), "new plan");
  EXPECT_EQ(unsigned(std::filesystem::status(RemoteFile("plan.txt")).permissions()), 0640u);
  EXPECT_EQ(FilesIn(server_.Home()), (std::set<std::string>{"deed.txt", "plan.txt"}));

  // Set aside a moment ago, with no new file beside it.
  server_.PutRemoteFile("note.txt.previous-dddd4444", "set aside a moment ago");
  ASSERT_EQ(FileRelaySFTPDownload(control_.get(), "note.txt", target.c_str()), S_OK) << TakeFileRelayError().description;
  EXPECT_EQ(ReadFileBytes(target), "set aside a moment ago");

  server_.MakeRemoteFolder("memo.txt.previous-cccc3333");
  EXPECT_EQ(FileRelaySFTPDownload(control_.get(), "memo.txt", target.c_str()), DISP_E_EXCEPTION);
  const std::string noCopy = TakeFileRelayError().description;
  EXPECT_EQ(noCopy.rfind("78: ", 0), 0u) << noCopy;
  EXPECT_EQ(noCopy.find("previous"), std::string::npos) << noCopy;

  leftLongAgo("card.txt.previous-eeee5555", "set aside while its replace runs");
  leftLongAgo("card.txt.partial-ffff6666", "the replace's new file");
  const std::string undeclared =
      "\"card.txt\" is not on the server, but a replace that may still be running set the earlier file aside as "
      "\"card.txt.previous-eeee5555\", with a new file \"card.txt.partial-ffff6666\" beside it that does not say how "
      "long its transfer may still run (a FileRelay that did not yet say it, or an upload that broke off, wrote it); "
      "the copy is left as it is. Once no transfer of \"card.txt\" is running, rename "
      "\"card.txt.previous-eeee5555\" to \"card.txt\"; the new file \"card.txt.partial-ffff6666\", which then belongs "
      "to no transfer, can be removed too; ";
  EXPECT_EQ(FileRelaySFTPDownload(control_.get(), "card.txt", target.c_str()), DISP_E_EXCEPTION);
  EXPECT_EQ(TakeFileRelayError().description, "78: " + undeclared + "nothing was downloaded");
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "card.txt"), DISP_E_EXCEPTION);
  EXPECT_EQ(TakeFileRelayError().description, "21: " + undeclared + "nothing was uploaded");
  EXPECT_EQ(ReadFileBytes(target), "set aside a moment ago");
  EXPECT_EQ(FilesIn(server_.Home()),
            (std::set<std::string>{"deed.txt", "plan.txt", "note.txt", "memo.txt.previous-cccc3333",
                                   "card.txt.previous-eeee5555", "card.txt.partial-ffff6666"}));
}

// A download killed midway leaves its temporary file, which the next download of that file
// removes; one that another download still holds stays, as do other files' temporary files.
TEST_F(FileRelaySftpTest, ADownloadRemovesWhatAKilledDownloadOfTheSameFileLeft) {
  server_.PutRemoteFile("list.csv", "a;b");
  local_.Write("list.csv.partial-abc123", "");
  const std::string held = local_.Write("list.csv.partial-xyz789", "");
  local_.Write("other.csv.partial-abc123", "");
  const int fd = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  const std::string target = local_.File("list.csv");
  ASSERT_EQ(FileRelaySFTPDownload(control_.get(), "list.csv", target.c_str()), S_OK) << TakeFileRelayError().description;
  ::close(fd);
  EXPECT_EQ(ReadFileBytes(target), "a;b");
  EXPECT_EQ(FilesIn(local_.Path()),
            (std::set<std::string>{"list.csv", "list.csv.partial-xyz789", "other.csv.partial-abc123"}));
}

// What the server answered names the cause, with the path: a refusal is no lost connection, and
// a link is no file to replace.
TEST_F(FileRelaySftpTest, RefusalsNameTheirCauseAndThePath) {
  const std::string source = local_.Write("deed.txt", "new deed");
  const std::string target = local_.File("back.txt");
  server_.MakeRemoteFolder("docs");
  server_.PutRemoteFile("real.txt", "real");
  ASSERT_EQ(::symlink("docs", RemoteFile("folderlink").c_str()), 0);
  ASSERT_EQ(::symlink("real.txt", RemoteFile("filelink").c_str()), 0);
  server_.PutRemoteFile("secret.txt", "secret");
  ASSERT_EQ(::chmod(RemoteFile("secret.txt").c_str(), 0), 0);
  // A folder its owner may write and pass through but not list.
  server_.MakeRemoteFolder("drop");
  server_.PutRemoteFile("drop/plan.txt", "dropped plan");
  ASSERT_EQ(::chmod(RemoteFile("drop/plan.txt").c_str(), 0640), 0);
  ASSERT_EQ(::chmod(RemoteFile("drop").c_str(), 0300), 0);
  SmallRemoteDisk disk(server_.Home() + "/ro");
  std::string why;
  const bool readOnly = disk.Mount(1 << 20, why) &&
                        ::mount(nullptr, RemoteFile("ro").c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  const struct {
    bool upload;
    const char* remote;
    std::string description;
  } cases[] = {
      {true, "folderlink", "73: \"folderlink\" on the server is a symbolic link, which an upload does not replace; nothing was uploaded"},
      {true, "filelink", "73: \"filelink\" on the server is a symbolic link, which an upload does not replace; nothing was uploaded"},
      {false, "secret.txt", "9: permission denied: \"secret.txt\" on the server: Could not open remote file for reading: Permission denied"},
      {true, "ro/new.txt", "25: the server refused \"ro/new.txt\" without naming the cause (a read-only file system, say): "
                           "Upload failed: Operation failed (4/-31)"},
      {true, "drop/plan.txt", "21: \"drop/plan.txt\" on the server cannot be replaced: its folder cannot be listed, so "
                              "its permissions and group are not known and the new file would have 0600 (rw-------); "
                              "it is unchanged and nothing was uploaded"},
  };
  for (const auto& c : cases) {
    if (!readOnly && std::string(c.remote) == "ro/new.txt") continue;
    const HRESULT result = c.upload ? FileRelaySFTPUpload(control_.get(), source.c_str(), c.remote)
                                    : FileRelaySFTPDownload(control_.get(), c.remote, target.c_str());
    EXPECT_EQ(result, DISP_E_EXCEPTION) << c.remote;
    EXPECT_EQ(TakeFileRelayError().description, c.description);
  }
  EXPECT_EQ(ReadFileBytes(RemoteFile("real.txt")), "real");
  EXPECT_EQ(FilesIn(server_.Home()),
            (std::set<std::string>{"docs", "real.txt", "folderlink", "filelink", "secret.txt", "ro", "drop"}));
  EXPECT_EQ(ReadFileBytes(RemoteFile("drop/plan.txt")), "dropped plan");
  ::chmod(RemoteFile("drop").c_str(), 0755);
  EXPECT_EQ(FilesIn(RemoteFile("drop")), (std::set<std::string>{"plan.txt"}));
  EXPECT_EQ(FilePermissions(RemoteFile("drop/plan.txt")),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
  EXPECT_EQ(FilesIn(local_.Path()), (std::set<std::string>{"deed.txt"}));
}

// A server that stalls once it has made the temporary file, before the first byte is asked for:
// the file is removed where the server still takes a connection, and named where it does not.
// The time-out says what was awaited, and that the file under the name, or the free name, is as
// it was.
TEST_F(FileRelaySftpTest, ATemporaryFileLeftBeforeTheFirstByteIsRemovedOrNamed) {
  server_.StallAfterOpening(".partial-");
  std::string why;
  ASSERT_TRUE(server_.Start(why)) << why;
  ASSERT_EQ(FileRelaySetServerTimeout(control_.get(), 2), S_OK);
  server_.PutRemoteFile("plan.txt", "old plan");
  const std::string source = local_.Write("plan.txt", "new plan");
  const std::string awaited = "28: time-out: 127.0.0.1 did not answer within 2 seconds while \"";
  const auto temporaryIn = [](const std::string& description, const std::string& name) {
    const std::size_t at = description.find(name + ".partial-");
    return at == std::string::npos ? std::string() : description.substr(at, name.size() + 17);
  };

  for (const std::string name : {"plan.txt", "fresh.txt"}) {
    EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), name.c_str()), DISP_E_EXCEPTION);
    const std::string description = TakeFileRelayError().description;
    EXPECT_EQ(description, awaited + temporaryIn(description, name) + "\" was being opened for the upload; " +
                               (name == "plan.txt" ? "\"plan.txt\" on the server is unchanged" : "nothing was uploaded"));
    EXPECT_EQ(FilesIn(server_.Home()), (std::set<std::string>{"plan.txt"}));
  }
  const std::string unchanged = "\" was being opened for the upload; \"plan.txt\" on the server is unchanged";

  ASSERT_TRUE(server_.Start(why)) << why;
  std::thread freezer([this] {
    if (server_.WaitForAStoppedSession()) server_.Freeze();
  });
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), DISP_E_EXCEPTION);
  freezer.join();
  std::set<std::string> left = FilesIn(server_.Home());
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(TakeFileRelayError().description,
            awaited + *left.rbegin() + unchanged + "; an incomplete upload may stay beside it as \"" + *left.rbegin() + "\"");
  EXPECT_EQ(ReadFileBytes(RemoteFile("plan.txt")), "old plan");
}

// A replaced file keeps its group as it keeps its mode. SFTP gives a group by its number, which
// a listing tells only where the server knows no name for it; where the group cannot be given,
// the file stays as it is and the error says why.
TEST_F(FileRelaySftpTest, AReplacedFileKeepsItsGroupOrIsLeftAsItIs) {
  if (::getuid() != 0) GTEST_SKIP() << "giving the server's files another group takes root";
  const std::string source = local_.Write("plan.txt", "new plan");
  const group* newFiles = ::getgrgid(65534);
  ASSERT_NE(newFiles, nullptr);
  const std::string made = newFiles->gr_name;
  const struct {
    gid_t group;
    std::string description;
  } cases[] = {
      {100, "21: the new file would belong to the group \"" + made + "\" where \"plan.txt\" belongs to \"users\", and "
            "SFTP gives a group by its number only, which the server does not tell; the file on the server is unchanged"},
      {4242, "21: the new file would belong to the group \"" + made + "\" where \"plan.txt\" belongs to \"4242\", which "
             "the server does not let \"relaytest\" give it; the file on the server is unchanged"},
  };
  for (const auto& c : cases) {
    const std::string path = server_.PutRemoteFile("plan.txt", "old plan");
    ASSERT_EQ(::chown(path.c_str(), uid_t(-1), c.group), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), DISP_E_EXCEPTION);
    EXPECT_EQ(TakeFileRelayError().description, c.description);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_gid, c.group);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFileBytes(path), "old plan");
    EXPECT_EQ(FilesIn(server_.Home()), (std::set<std::string>{"plan.txt"}));
  }
  // The group a new file gets anyway is no change.
  const std::string path = server_.PutRemoteFile("plan.txt", "old plan");
  ASSERT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), S_OK) << TakeFileRelayError().description;
  EXPECT_EQ(ReadFileBytes(path), "new plan");
}

// A server that closes the connection while the session starts or during the log-on has not
// refused anything: the connection was lost, and the error says when.
TEST_F(FileRelaySftpTest, AConnectionLostAtTheStartOrTheLogOnIsNoRefusal) {
  const std::string source = local_.Write("plan.txt", "new plan");
  int port = 0;
  const int listener = OpenLoopbackListener(port);
  ASSERT_GE(listener, 0);
  std::thread banner([listener] {
    const int fd = ::accept(listener, nullptr, nullptr);
    if (fd < 0) return;
    const char text[] = "SSH-2.0-OpenSSH_9.2p1\r\n";
    char buffer[4096];
    // The banner, then the client's first words read and the connection closed.
    if (::write(fd, text, sizeof text - 1) > 0) static_cast<void>(::read(fd, buffer, sizeof buffer));
    ::close(fd);
  });
  ASSERT_EQ(FileRelayPutSFTPPort(control_.get(), port), S_OK);
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), DISP_E_EXCEPTION);
  banner.join();
  ::close(listener);
  EXPECT_EQ(TakeFileRelayError().description,
            "56: connection lost: 127.0.0.1 closed the connection during the key exchange, before its key was checked; "
            "nothing was sent");

  server_.DropConnectionsAtLogOn();
  std::string why;
  ASSERT_TRUE(server_.Start(why)) << why;
  ASSERT_EQ(FileRelayPutSFTPPort(control_.get(), server_.Port()), S_OK);
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), DISP_E_EXCEPTION);
  EXPECT_EQ(TakeFileRelayError().description,
            "56: connection lost: 127.0.0.1 closed the connection during the log-on; no file was transferred");
  EXPECT_EQ(FilesIn(server_.Home()), std::set<std::string>{});
}

// A server lost during the key exchange, its key recorded, showed no key at all: that is a lost
// connection, not a changed key, whichever moment of the exchange it went and however the
// connection ended. The recorded key stays and still decides the next connection.
TEST_F(FileRelaySftpTest, AKeyExchangeCutWithTheKeyRecordedIsALostConnectionAndNoChangedKey) {
  SshKeyExchangeCutter relay(server_.Port());
  ASSERT_NE(relay.Port(), 0);
  ASSERT_EQ(FileRelayPutSFTPPort(control_.get(), relay.Port()), S_OK);
  const std::string source = local_.Write("plan.txt", "new plan");
  ASSERT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), S_OK) << TakeFileRelayError().description;
  const std::string known = ReadFileBytes(KnownHosts());
  ASSERT_NE(known.find("[127.0.0.1]:" + std::to_string(relay.Port()) + " ssh-ed25519 "), std::string::npos) << known;

  for (const KeyExchangeCut& c : kKeyExchangeCuts) {
    relay.CutAt(c.cut, c.reset, c.atOnce);
    server_.PutRemoteFile("plan.txt", "old plan");
    EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), DISP_E_EXCEPTION);
    EXPECT_EQ(TakeFileRelayError().description,
              "56: connection lost: 127.0.0.1 closed the connection during the key exchange, before its key was checked; "
              "nothing was sent; the key recorded for it stays")
        << c;
    EXPECT_EQ(ReadFileBytes(KnownHosts()), known);
    EXPECT_EQ(ReadFileBytes(RemoteFile("plan.txt")), "old plan");
  }
  EXPECT_EQ(relay.Cuts(), int(std::size(kKeyExchangeCuts)));

  relay.CutAt(SshKeyExchangeCutter::Cut::None);
  ASSERT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), S_OK) << TakeFileRelayError().description;
  char* recorded = nullptr;
  ASSERT_EQ(FileRelayGetRecordedHostKeySha256(control_.get(), &recorded), S_OK);
  EXPECT_EQ(TakeFileRelayText(recorded), "") << "the recorded key let the server in, and nothing new was recorded";
  EXPECT_EQ(ReadFileBytes(KnownHosts()), known);
  EXPECT_EQ(ReadFileBytes(RemoteFile("plan.txt")), "new plan");
}

// With no key recorded for the server, as with an empty file of known servers, a key exchange
// cut anywhere is a lost connection that records nothing and says of no recorded key that it
// stays; a download too leaves the local file as it was. The next whole exchange records the key.
TEST_F(FileRelaySftpTest, AKeyExchangeCutWithNoKeyRecordedRecordsNothingAndClaimsNoRecordedKey) {
  SshKeyExchangeCutter relay(server_.Port());
  ASSERT_NE(relay.Port(), 0);
  ASSERT_EQ(FileRelayPutSFTPPort(control_.get(), relay.Port()), S_OK);
  config_.Write("Taxaro/filerelay_known_hosts", "");
  const std::string source = local_.Write("plan.txt", "new plan");
  server_.PutRemoteFile("plan.txt", "old plan");
  for (const KeyExchangeCut& c : kKeyExchangeCuts)
    for (const bool upload : {true, false}) {
      relay.CutAt(c.cut, c.reset, c.atOnce);
      const HRESULT result = upload ? FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt")
                                    : FileRelaySFTPDownload(control_.get(), "plan.txt", source.c_str());
      EXPECT_EQ(result, DISP_E_EXCEPTION);
      EXPECT_EQ(TakeFileRelayError().description,
                "56: connection lost: 127.0.0.1 closed the connection during the key exchange, before its key was "
                "checked; nothing was sent")
          << c << (upload ? ", upload" : ", download");
      EXPECT_EQ(ReadFileBytes(KnownHosts()), "");
      EXPECT_EQ(ReadFileBytes(RemoteFile("plan.txt")), "old plan");
      EXPECT_EQ(ReadFileBytes(source), "new plan");
    }

  relay.CutAt(SshKeyExchangeCutter::Cut::None);
  ASSERT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), S_OK) << TakeFileRelayError().description;
  char* recorded = nullptr;
  ASSERT_EQ(FileRelayGetRecordedHostKeySha256(control_.get(), &recorded), S_OK);
  EXPECT_EQ(TakeFileRelayText(recorded), "SHA256:" + server_.HostKeySha256(1));
}

// A server that stops answering while it lists the folder of an upload's target, or while it
// sends the file of a download, before or after its first part: the time-out says what was
// awaited, of which path, and what became of the local file.
TEST_F(FileRelaySftpTest, ATimeOutSaysWhatWasAwaitedAndThePath) {
  server_.MakeRemoteFolder("slow-folder");
  server_.PutRemoteFile("slow-folder/plan.txt", "old plan");
  server_.PutRemoteFile("list.csv", "a;b");
  server_.PutRemoteFile("survey.pdf", std::string(1 << 20, 'p'));
  server_.StallListingOf("slow-folder");
  server_.StallAfterOpening("list.csv");
  server_.StallAfterFirstRead("survey.pdf");
  std::string why;
  ASSERT_TRUE(server_.Start(why)) << why;
  ASSERT_EQ(FileRelaySetServerTimeout(control_.get(), 2), S_OK);
  const std::string source = local_.Write("plan.txt", "new plan");
  const std::string target = local_.Write("list.csv", "earlier");

  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "slow-folder/plan.txt"), DISP_E_EXCEPTION);
  EXPECT_EQ(TakeFileRelayError().description,
            "28: time-out: 127.0.0.1 did not answer within 2 seconds while the folder \"slow-folder/\" was being listed "
            "for \"slow-folder/plan.txt\"; nothing was uploaded");
  EXPECT_EQ(FileRelaySFTPDownload(control_.get(), "list.csv", target.c_str()), DISP_E_EXCEPTION);
  EXPECT_EQ(TakeFileRelayError().description,
            "28: time-out: 127.0.0.1 did not answer within 2 seconds while \"list.csv\" was being downloaded (0 bytes "
            "of it had arrived); nothing was downloaded");
  const std::string survey = local_.Write("survey.pdf", "earlier survey");
  EXPECT_EQ(FileRelaySFTPDownload(control_.get(), "survey.pdf", survey.c_str()), DISP_E_EXCEPTION);
  const std::string cutShort = TakeFileRelayError().description;
  EXPECT_TRUE(std::regex_match(cutShort, std::regex("28: time-out: 127\\.0\\.0\\.1 did not answer within 2 seconds while "
                                                    "\"survey\\.pdf\" was being downloaded \\([1-9][0-9]* bytes of it "
                                                    "had arrived\\); what arrived was discarded and the local file is "
                                                    "unchanged")))
      << cutShort;
  EXPECT_EQ(ReadFileBytes(survey), "earlier survey");

  // A server that takes the connection and never answers holds the log-on.
  server_.Freeze();
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "slow-folder/plan.txt"), DISP_E_EXCEPTION);
  EXPECT_EQ(TakeFileRelayError().description,
            "28: time-out: 127.0.0.1 did not answer within 2 seconds while connecting and logging on; nothing was uploaded");
  EXPECT_EQ(FileRelaySFTPDownload(control_.get(), "list.csv", target.c_str()), DISP_E_EXCEPTION);
  EXPECT_EQ(TakeFileRelayError().description,
            "28: time-out: 127.0.0.1 did not answer within 2 seconds while connecting and logging on; nothing was "
            "downloaded");
  EXPECT_EQ(ReadFileBytes(RemoteFile("slow-folder/plan.txt")), "old plan");
  EXPECT_EQ(ReadFileBytes(target), "earlier");
  EXPECT_EQ(FilesIn(local_.Path()), (std::set<std::string>{"plan.txt", "list.csv", "survey.pdf"}));
}

// Two transfers on one name while the server has stopped between the two renames of one upload's
// replace: the name is empty and the earlier file lies aside beside the new one. A download then
// waits for the end the replace declared, and once the server goes on and the replace gives the
// name its file, gets that file. Where another transfer put a file under the name meanwhile (the
// copy put back, or a file of its own), the upload takes no file for its own that it did not send:
// it fails and says where the earlier and the new file are, and its note stays beside the new file.
TEST_F(FileRelaySftpTest, TwoTransfersOnOneNameNeverTakeTheOthersFileForTheirOwn) {
  server_.StallRenamesFrom(".partial-");
  std::string why;
  ASSERT_TRUE(server_.Start(why)) << why;
  ASSERT_EQ(FileRelaySetServerTimeout(control_.get(), 10), S_OK);
  const std::string source = local_.Write("plan.txt", "new plan");
  enum class Meanwhile { Download, CopyPutBack, OtherUpload };
  // KEPT and TEMP stand for the names of the earlier file aside and of the new one.
  const struct {
    Meanwhile meanwhile;
    std::string ends;
    std::set<std::string> left;
    std::string named;
  } cases[] = {
      {Meanwhile::Download, "", {"plan.txt"}, "new plan"},
      {Meanwhile::CopyPutBack,
       "; \"plan.txt\" on the server holds a file other than the one sent: the earlier file, which another transfer put "
       "back from \"KEPT\", or what that transfer uploaded in its place; the new file is kept as \"TEMP\"; the note of "
       "the replace stays beside it as \"NOTE\"",
       {"plan.txt", "TEMP", "NOTE"}, "old plan"},
      {Meanwhile::OtherUpload,
       "; \"plan.txt\" on the server holds a file other than the one sent, which another transfer uploaded; the "
       "earlier file is kept as \"KEPT\"; the new file is kept as \"TEMP\"; the note of the replace stays beside it as "
       "\"NOTE\"",
       {"plan.txt", "KEPT", "TEMP", "NOTE"}, "other plan"},
  };
  for (const auto& c : cases) {
    server_.PutRemoteFile("plan.txt", "old plan");
    std::string kept, temporary, otherDescription;
    std::thread other([&] {
      if (!server_.WaitForAStoppedSession()) return;
      const std::set<std::string> stalled = FilesIn(server_.Home());
      kept = FirstNamed(stalled, "plan.txt.previous-");
      temporary = FirstNamed(stalled, "plan.txt.partial-");
      if (c.meanwhile == Meanwhile::Download) {
        // The download waits for the replace, which the server lets go on meanwhile.
        std::thread downloading([&] {
          FileRelayHandle downloader = MakeFileRelay();
          Connect(downloader.get(), SshTestServer::Password());
          if (FileRelaySFTPDownload(downloader.get(), "plan.txt", local_.File("other.txt").c_str()) != S_OK)
            otherDescription = TakeFileRelayError().description;
        });
        std::this_thread::sleep_for(std::chrono::seconds(3));
        server_.LetStoppedSessionsGoOn();
        return downloading.join();
      } else if (c.meanwhile == Meanwhile::CopyPutBack) {
        std::filesystem::rename(RemoteFile(kept), RemoteFile("plan.txt"));
      } else {
        server_.PutRemoteFile("plan.txt", "other plan");
      }
      server_.LetStoppedSessionsGoOn();
    });
    const HRESULT result = FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt");
    other.join();
    ASSERT_FALSE(kept.empty() || temporary.empty()) << "the server did not stop between the renames";
    const std::string note = FirstNamed(FilesIn(server_.Home()), temporary + ".ends-within-");
    const auto filled = [&](const std::string& text) { return WithNote(WithNamesAside(text, kept, temporary), note); };
    if (c.meanwhile == Meanwhile::Download) {
      EXPECT_EQ(result, S_OK) << TakeFileRelayError().description;
      EXPECT_EQ(otherDescription, "");
      EXPECT_EQ(ReadFileBytes(local_.File("other.txt")), "new plan");
    } else {
      EXPECT_EQ(result, DISP_E_EXCEPTION);
      const std::string description = TakeFileRelayError().description;
      EXPECT_EQ(description.rfind("21: the new file could not take the name \"plan.txt\": rename command failed: ", 0), 0u)
          << description;
      EXPECT_TRUE(description.ends_with(filled(c.ends))) << description;
      EXPECT_EQ(ReadFileBytes(RemoteFile(temporary)), "new plan");
    }
    std::set<std::string> left;
    for (const std::string& name : c.left) left.insert(name == "NOTE" ? note : filled(name));
    EXPECT_EQ(FilesIn(server_.Home()), left);
    EXPECT_EQ(ReadFileBytes(RemoteFile("plan.txt")), c.named);
    for (const std::string& name : FilesIn(server_.Home())) std::filesystem::remove(RemoteFile(name));
  }
}

// A replace whose server stopped before the earlier file stepped aside, and went on only once the
// upload had given up, leaves the name empty with the earlier file, the new one and the replace's
// note beside it. The next upload, whose time-out outlasts what is left of the end the note
// declares, waits until that end has passed, then puts the earlier file back, removes the note and
// takes the name, saying what it did with the copies and how long the new file, which stays,
// named, had stood unwritten.
TEST_F(FileRelaySftpTest, AStalledReplaceHoldsItsNameUntilTheEndItDeclaredHasPassed) {
  std::string why;
  const std::string source = local_.Write("plan.txt", "new plan");
  const std::string other = local_.Write("other.txt", "other plan");
  const std::string target = local_.File("back.txt");
  server_.StallRenamesTo(".previous-");
  ASSERT_TRUE(server_.Start(why)) << why;
  LeftUnwritten(server_.PutRemoteFile("plan.txt", "old plan"), std::chrono::hours(2));
  ASSERT_EQ(FileRelaySetServerTimeout(control_.get(), 2), S_OK);
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), DISP_E_EXCEPTION);
  TakeFileRelayError();
  ASSERT_TRUE(server_.ResumeStoppedSessions());
  const std::set<std::string> stalled = FilesIn(server_.Home());
  const std::string kept = FirstNamed(stalled, "plan.txt.previous-"), temporary = FirstNamed(stalled, "plan.txt.partial-");
  const std::string note = FirstNamed(stalled, temporary + ".ends-within-");
  ASSERT_EQ(stalled, (std::set<std::string>{kept, temporary, note})) << "the server carried out the step it stopped in";
  ASSERT_FALSE(kept.empty() || temporary.empty() || note.empty());
  const long long declared = std::stoll(note.substr(note.rfind('-') + 1));

  server_.StallRenamesTo("");
  ASSERT_TRUE(server_.Start(why)) << why;
  ASSERT_EQ(FileRelaySetServerTimeout(control_.get(), 60), S_OK);
  LeftUnwritten(RemoteFile(temporary), std::chrono::hours(1));
  const auto from = std::chrono::steady_clock::now();
  const auto noteMade = std::filesystem::last_write_time(RemoteFile(note));
  ASSERT_EQ(FileRelaySFTPUpload(control_.get(), other.c_str(), "plan.txt"), S_OK) << TakeFileRelayError().description;
  EXPECT_GE(std::filesystem::file_time_type::clock::now() - noteMade, std::chrono::seconds(declared));
  char* told = nullptr;
  ASSERT_EQ(FileRelayGetSettledCopies(control_.get(), &told), S_OK);
  const std::string copiesTold = TakeFileRelayText(told);
  std::smatch unwritten;
  ASSERT_TRUE(std::regex_match(copiesTold, unwritten, std::regex(
      "\"plan\\.txt\" was not on the server: a replace that did not finish had left the earlier file aside as \"" +
      kept + "\", which was put back under its name; the unfinished new file of a replace, which nothing had written "
      "for (\\d+) seconds, stays beside it as \"" + temporary + "\""))) << copiesTold;
  EXPECT_GE(std::stoll(unwritten[1]), 3600);
  EXPECT_LE(std::stoll(unwritten[1]), 3600 + std::chrono::ceil<std::chrono::seconds>(std::chrono::steady_clock::now() - from).count() + 1);
  EXPECT_EQ(ReadFileBytes(RemoteFile("plan.txt")), "other plan");
  EXPECT_EQ(ReadFileBytes(RemoteFile(temporary)), "new plan");
  EXPECT_EQ(FilesIn(server_.Home()), (std::set<std::string>{"plan.txt", temporary}));
  for (const std::string& name : FilesIn(server_.Home())) std::filesystem::remove(RemoteFile(name));

  // A transfer that found nothing to settle says nothing of copies.
  server_.PutRemoteFile("plan.txt", "old plan");
  ASSERT_EQ(FileRelaySFTPDownload(control_.get(), "plan.txt", target.c_str()), S_OK) << TakeFileRelayError().description;
  char* settled = nullptr;
  ASSERT_EQ(FileRelayGetSettledCopies(control_.get(), &settled), S_OK);
  EXPECT_EQ(TakeFileRelayText(settled), "");
}

// An upload whose server stopped inside the rename that gives the new file the name, with the
// new name linked and the temporary one not yet removed, while another transfer put its own file
// under the name: replaced it at once, or stopped inside its own replace so that each file has two
// names and the other's has the size and the second of this one. The upload takes no file for its
// own that it cannot show is its own, and says that the new file, which the server removes as it
// goes on, may be gone. What the name holds is told by its bytes, read back, and not by a time set
// on it: a server that does not let a file's time be set tells it as well, and the file sent under
// the name is the upload's own.
TEST_F(FileRelaySftpTest, AnUploadStoppedInsideItsRenameTakesNoOtherTransfersFileForItsOwn) {
  server_.StallRemovalOf(".partial-");
  std::string why;
  ASSERT_EQ(FileRelaySetServerTimeout(control_.get(), 4), S_OK);
  const std::string source = local_.Write("plan.txt", "new plan");
  const std::string otherKept = "plan.txt.previous-other000", otherNew = "plan.txt.partial-other000";
  enum class Other { None, ReplacedTheName, StoppedInsideItsReplace };
  // KEPT and TEMP stand for the names of the earlier file aside and of this upload's new file,
  // NOTE for its replace's note, which stays where the new file may.
  const std::string gone = "; the new file is kept as \"TEMP\" for now, and may be gone, as the server may yet carry "
                           "out what it did not answer";
  const std::string noted = "; the note of the replace stays beside it as \"NOTE\"";
  const struct {
    bool replaces;
    Other other;
    std::string ends;
    std::set<std::string> left;
    bool timesRefused = false;
    const char* named = "our plan";
  } cases[] = {
      {false, Other::ReplacedTheName,
       "; \"plan.txt\" on the server holds a file other than the one sent, which another transfer put there" + gone,
       {"plan.txt"}},
      {true, Other::ReplacedTheName,
       "; \"plan.txt\" on the server holds a file other than the one sent, which another transfer uploaded; the "
       "earlier file is kept as \"KEPT\"" + gone + noted,
       {"plan.txt", "KEPT", "NOTE"}},
      {false, Other::StoppedInsideItsReplace,
       "; \"plan.txt\" on the server holds a file other than the one sent, which another transfer put there" + gone,
       {"plan.txt", otherKept, otherNew}},
      {true, Other::StoppedInsideItsReplace,
       "; \"plan.txt\" on the server holds a file other than the one sent, which another transfer uploaded; the "
       "earlier file is kept as \"KEPT\"" + gone + noted,
       {"plan.txt", "KEPT", otherKept, otherNew, "NOTE"}},
      {false, Other::StoppedInsideItsReplace,
       "; \"plan.txt\" on the server holds a file other than the one sent, which another transfer put there" + gone,
       {"plan.txt", otherKept, otherNew}, true},
      {false, Other::None, "", {"plan.txt"}, true, "new plan"},
  };
  for (const auto& c : cases) {
    server_.RefuseSettingTimes(c.timesRefused);
    ASSERT_TRUE(server_.Start(why)) << why;
    if (c.replaces) server_.PutRemoteFile("plan.txt", "old plan");
    std::string kept, temporary;
    std::filesystem::file_time_type written;
    std::thread other([&] {
      if (!server_.WaitForAStoppedSession()) return;
      const std::set<std::string> stopped = FilesIn(server_.Home());
      kept = FirstNamed(stopped, "plan.txt.previous-");
      temporary = FirstNamed(stopped, "plan.txt.partial-");
      written = std::filesystem::last_write_time(RemoteFile(temporary));
      const std::string name = RemoteFile("plan.txt");
      if (c.other == Other::None) return;
      if (c.other == Other::ReplacedTheName) {
        std::filesystem::rename(server_.PutRemoteFile("other.tmp", "our plan"), name);
        return;
      }
      // As the server does a rename, by a link and the removal of the old name: the other's
      // replace set this upload's file aside and stopped before its own temporary name went.
      ASSERT_EQ(::link(name.c_str(), RemoteFile(otherKept).c_str()), 0);
      ASSERT_EQ(::unlink(name.c_str()), 0);
      ASSERT_EQ(::link(server_.PutRemoteFile(otherNew, "our plan").c_str(), name.c_str()), 0);
      std::filesystem::last_write_time(name, written);
    });
    const HRESULT result = FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt");
    other.join();
    ASSERT_FALSE(temporary.empty()) << "the server did not stop inside the rename";
    const std::string description = result == S_OK ? std::string() : TakeFileRelayError().description;
    // A replace's note stays where the error names its new file as kept for now.
    const std::string note = FirstNamed(FilesIn(server_.Home()), temporary + ".ends-within-");
    if (c.ends.empty()) {
      EXPECT_EQ(result, S_OK) << description;
    } else {
      EXPECT_EQ(result, DISP_E_EXCEPTION);
      EXPECT_EQ(description.rfind("28: time-out: 127.0.0.1 did not answer within 4 seconds while the new file was "
                                  "taking the name \"plan.txt\"", 0), 0u) << description;
      EXPECT_TRUE(description.ends_with(WithNote(WithNamesAside(c.ends, kept, temporary), note))) << description;
    }
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(std::filesystem::last_write_time(RemoteFile(temporary))),
              std::chrono::floor<std::chrono::seconds>(written))
        << "the look gave the new file back its time";
    ASSERT_TRUE(server_.ResumeStoppedSessions());
    std::set<std::string> left;
    for (const std::string& name : c.left) left.insert(name == "NOTE" ? note : WithNamesAside(name, kept, temporary));
    EXPECT_EQ(FilesIn(server_.Home()), left) << "the server removed the new file's name as it went on";
    EXPECT_EQ(ReadFileBytes(RemoteFile("plan.txt")), c.named);
    for (const std::string& name : FilesIn(server_.Home())) std::filesystem::remove(RemoteFile(name));
  }
}
