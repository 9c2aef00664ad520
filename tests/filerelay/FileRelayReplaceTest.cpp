#include "FileRelayTesting.h"

#include "ScopedEnv.h"
#include "SshTestServer.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <regex>
#include <sys/stat.h>
#include <thread>

// What a replace on a server that renames only onto free names leaves beside the name while it
// runs, and what the next transfer of that name makes of it.

namespace {

using namespace std::chrono_literals;

time_t ModifiedAt(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mtime : -1;
}

std::string UtcDate(const std::string& path) {
  const time_t at = ModifiedAt(path);
  std::tm utc{};
  ::gmtime_r(&at, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

// The files of a folder dated ahead of this computer's clock.
std::set<std::string> FilesDatedAhead(const std::string& folder) {
  std::set<std::string> ahead;
  for (const std::string& name : FilesIn(folder))
    if (ModifiedAt(folder + "/" + name) > std::time(nullptr) + 1) ahead.insert(name);
  return ahead;
}

std::string SettledCopies(FileRelay* control) {
  char* settled = nullptr;
  if (FileRelayGetSettledCopies(control, &settled) != S_OK) return "(none told)";
  return TakeFileRelayText(settled);
}

// What the bound window was told of a wait, with the bar's properties as a client read them then.
struct WaitWatcher {
  struct Told {
    int64_t until;
    int32_t position;
    TxProgressBarState state;
  };
  explicit WaitWatcher(FileRelay* watched) : control(watched) {}
  FileRelay* control;
  std::vector<Told> told;

  FileRelayBarHost Host() {
    return {this, "test.WaitWatcher", nullptr, nullptr, [](void* context, int64_t until) {
              auto* self = static_cast<WaitWatcher*>(context);
              Told now{until, -1, pbsError};
              FileRelayGetPosition(self->control, &now.position);
              FileRelayGetState(self->control, &now.state);
              self->told.push_back(now);
            }};
  }
};

}  // namespace

class FileRelayReplaceTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(server_.Start(why)) << "the loopback sshd cannot be reached: " << why;
    control_ = Client(2);
  }

  FileRelayHandle Client(int32_t timeout) const {
    FileRelayHandle control = MakeFileRelay();
    FileRelayPutSFTPHost(control.get(), "127.0.0.1");
    FileRelayPutSFTPPort(control.get(), server_.Port());
    FileRelayPutSFTPUser(control.get(), SshTestServer::User().c_str());
    FileRelayPutSFTPPassword(control.get(), SshTestServer::Password().c_str());
    FileRelaySetServerTimeout(control.get(), timeout);
    return control;
  }

  std::string RemoteFile(const std::string& name) const { return server_.Home() + "/" + name; }

  TempDir config_;
  ScopedEnv configHome_{"XDG_CONFIG_HOME", config_.Path()};
  TempDir local_;
  SshTestServer server_;
  FileRelayHandle control_;
};

// A slow server answers each step of a replace within the writer's time-out, however long the
// steps take together, while another client with a shorter time-out reads the name: the replace
// declared how long it may still take beside its new file, and the reader waits for it instead of
// taking the new file, which nothing has written for long, for abandoned. The replace ends as it
// should, and the reader gets its file.
TEST_F(FileRelayReplaceTest, AReplaceStillRunningOnASlowServerIsAwaitedByAReaderWithAShorterTimeOut) {
  server_.StallAfterRenamingTo(".previous-");
  std::string why;
  ASSERT_TRUE(server_.Start(why)) << why;
  ASSERT_EQ(FileRelaySetServerTimeout(control_.get(), 20), S_OK);
  const std::string source = local_.Write("plan.txt", "new plan");
  LeftUnwritten(server_.PutRemoteFile("plan.txt", "old plan"), 2h);
  const FileRelayHandle reader = Client(2);
  const std::string target = local_.File("read.txt");
  HRESULT read = DISP_E_EXCEPTION;
  std::string readError;
  std::set<std::string> aside;
  std::thread slowServer([&] {
    if (!server_.WaitForAStoppedSession()) return;
    aside = FilesIn(server_.Home());
    LeftUnwritten(RemoteFile(FirstNamed(aside, "plan.txt.partial-")), 1h);
    std::thread reading([&] {
      read = FileRelaySFTPDownload(reader.get(), "plan.txt", target.c_str());
      if (read != S_OK) readError = TakeFileRelayError().description;
    });
    std::this_thread::sleep_for(4s);
    server_.LetStoppedSessionsGoOn();
    reading.join();
  });
  const HRESULT written = FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt");
  slowServer.join();
  EXPECT_EQ(written, S_OK) << TakeFileRelayError().description;
  const std::string temporary = FirstNamed(aside, "plan.txt.partial-");
  ASSERT_FALSE(temporary.empty()) << "the server did not stop once the earlier file had stepped aside";
  const std::string note = FirstNamed(aside, temporary + ".");
  EXPECT_TRUE(std::regex_match(note, std::regex("plan\\.txt\\.partial-[a-z0-9]{8}\\.ends-within-\\d+s"))) << note;
  EXPECT_EQ(aside, (std::set<std::string>{FirstNamed(aside, "plan.txt.previous-"), temporary, note}));
  EXPECT_EQ(read, S_OK) << readError;
  EXPECT_EQ(ReadFileBytes(target), "new plan");
  EXPECT_EQ(SettledCopies(reader.get()), "");
  EXPECT_EQ(FilesIn(server_.Home()), std::set<std::string>{"plan.txt"});
  EXPECT_EQ(ReadFileBytes(RemoteFile("plan.txt")), "new plan");
}

// A replace whose client is gone (its server hung once the earlier file had stepped aside, and was
// restarted) leaves the copy, its new file and its note. The next transfer waits until the end the
// note declares has passed, and no longer: then no transfer can own the new file any more, the copy
// goes back, and the new file stays, named.
TEST_F(FileRelayReplaceTest, AReplaceWhoseClientIsGoneHoldsTheNameUntilItsDeclaredEndAndNoLonger) {
  server_.StallAfterRenamingTo(".previous-");
  std::string why;
  ASSERT_TRUE(server_.Start(why)) << why;
  const std::string source = local_.Write("plan.txt", "new plan");
  server_.PutRemoteFile("plan.txt", "old plan");
  std::thread freezer([this] {
    if (server_.WaitForAStoppedSession()) server_.Freeze();
  });
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), DISP_E_EXCEPTION);
  freezer.join();
  TakeFileRelayError();
  server_.StallAfterRenamingTo("");
  ASSERT_TRUE(server_.Start(why)) << why;
  const std::set<std::string> left = FilesIn(server_.Home());
  const std::string kept = FirstNamed(left, "plan.txt.previous-"), temporary = FirstNamed(left, "plan.txt.partial-");
  const std::string note = FirstNamed(left, temporary + ".ends-within-");
  ASSERT_EQ(left, (std::set<std::string>{kept, temporary, note}));
  const long long declared = std::stoll(note.substr(note.rfind('-') + 1));

  const FileRelayHandle reader = Client(2);
  const std::string target = local_.File("read.txt");
  const auto from = std::chrono::steady_clock::now();
  ASSERT_EQ(FileRelaySFTPDownload(reader.get(), "plan.txt", target.c_str()), S_OK) << TakeFileRelayError().description;
  EXPECT_GE(std::chrono::steady_clock::now() - from, std::chrono::seconds(declared));
  EXPECT_EQ(ReadFileBytes(target), "old plan");
  EXPECT_EQ(SettledCopies(reader.get()),
            "\"plan.txt\" was not on the server: a replace the server did not finish had left the earlier file aside as "
            "\"" + kept + "\", which was put back under its name; the unfinished new file of a replace, which nothing "
            "had written for more than " + std::to_string(declared) + " seconds, stays beside it as \"" + temporary + "\"");
  EXPECT_EQ(FilesIn(server_.Home()), (std::set<std::string>{"plan.txt", temporary, note}));
  EXPECT_EQ(ReadFileBytes(RemoteFile(temporary)), "new plan");
}

// While a reader waits for a replace that declared its end, the bound window hears every second
// until when at the longest: the end the note declares, counted from when the reader saw it. Once
// the wait is over it hears so, before the transfer goes on; the bar's properties stay meanwhile.
TEST_F(FileRelayReplaceTest, TheBoundWindowHearsUntilWhenAReaderWaitsForADeclaredReplaceAndThatItEnded) {
  const long long declared = 4;
  const std::string temporary = "plan.txt.partial-abandon1";
  server_.PutRemoteFile("plan.txt.previous-earlier1", "old plan");
  server_.PutRemoteFile(temporary, "new pl");
  server_.PutRemoteFile(temporary + ".ends-within-" + std::to_string(declared) + "s", "");
  const FileRelayHandle reader = Client(2);
  WaitWatcher watcher(reader.get());
  const FileRelayBarHost host = watcher.Host();
  ASSERT_EQ(FileRelayAttachBar(reader.get(), &host), S_OK);
  const std::string target = local_.File("read.txt");

  const int64_t from = std::time(nullptr);
  ASSERT_EQ(FileRelaySFTPDownload(reader.get(), "plan.txt", target.c_str()), S_OK) << TakeFileRelayError().description;
  const int64_t to = std::time(nullptr);
  EXPECT_EQ(ReadFileBytes(target), "old plan");
  ASSERT_GE(watcher.told.size(), 3u) << "the window hears of the wait every second, and of its end";
  for (std::size_t at = 0; at + 1 < watcher.told.size(); ++at) {
    const WaitWatcher::Told& told = watcher.told[at];
    EXPECT_GE(told.until, from + declared) << "told at " << at;
    EXPECT_LE(told.until, to + 1) << "told at " << at << "; the wait ended by then";
    EXPECT_EQ(told.position, 0) << "told at " << at;
    EXPECT_EQ(told.state, pbsNormal) << "told at " << at;
  }
  EXPECT_EQ(watcher.told.back().until, 0) << "the window hears that the wait is over";
  int32_t position = -1;
  FileRelayGetPosition(reader.get(), &position);
  EXPECT_EQ(position, 100);
}

// Telling whether the name holds the file sent, where an upload's rename stopped with the new name
// linked and the temporary one not yet removed, changes nothing on the server, even where the
// connection is lost in the middle of it: no file is dated ahead afterwards, and the file under the
// name keeps its time.
TEST_F(FileRelayReplaceTest, TellingWhoseFileANameHoldsChangesNothingThoughTheConnectionIsLostMeanwhile) {
  server_.StallRemovalOf(".partial-");
  server_.StallAfterSettingTimesOf(".partial-");
  server_.StallAfterFirstRead("plan.txt");
  std::string why;
  ASSERT_TRUE(server_.Start(why)) << why;
  ASSERT_EQ(FileRelaySetServerTimeout(control_.get(), 4), S_OK);
  // Large enough to be read back in several reads.
  const std::string content(300000, 'p');
  const std::string source = local_.Write("plan.txt", content);
  std::string temporary;
  time_t written = -1;
  std::thread cutter([&] {
    if (!server_.WaitForAStoppedSession()) return;
    temporary = FirstNamed(FilesIn(server_.Home()), "plan.txt.partial-");
    written = ModifiedAt(RemoteFile("plan.txt"));
    server_.CutStoppedSessions();
    // The look that tells whose file the name holds.
    if (server_.WaitForAStoppedSession()) server_.CutStoppedSessions();
  });
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), DISP_E_EXCEPTION);
  cutter.join();
  const std::string description = TakeFileRelayError().description;
  ASSERT_FALSE(temporary.empty()) << "the server did not stop inside the rename";
  EXPECT_TRUE(description.ends_with(
      "; on the server the new file is \"" + temporary + "\" or \"plan.txt\", as the server may yet carry out what it "
      "did not answer; a file under \"plan.txt\" may since have been set aside by another transfer's replace as "
      "\"plan.txt.previous-\" and eight letters"))
      << description;
  EXPECT_EQ(FilesDatedAhead(server_.Home()), std::set<std::string>{});
  EXPECT_EQ(ModifiedAt(RemoteFile("plan.txt")), written);
  EXPECT_EQ(FilesIn(server_.Home()), (std::set<std::string>{"plan.txt", temporary}));
  EXPECT_EQ(ReadFileBytes(RemoteFile("plan.txt")), content);
}

// Copies beside a name that nothing holds, with no new file of a replace beside them, settle
// whatever their dates: of several the newest by the server's dates goes back and the others are
// named, each with its date; a copy dated ahead of the clock is no copy changed a moment ago but
// one whose date was set, and the text says so.
TEST_F(FileRelayReplaceTest, CopiesBesideAFreeNameSettleTheNewestPutBackAndTheOthersNamedWithTheirDates) {
  const std::string source = local_.Write("plan.txt", "new plan");
  const std::string target = local_.File("read.txt");
  const std::string ahead = ", ahead of this computer's clock: a date set, not written)";

  const std::string deed = server_.PutRemoteFile("deed.txt.previous-a1b2c3d4", "deed set ahead");
  LeftUnwritten(deed, -std::chrono::hours(24 * 9));
  const std::string deedDate = UtcDate(deed);
  ASSERT_EQ(FileRelaySFTPDownload(control_.get(), "deed.txt", target.c_str()), S_OK) << TakeFileRelayError().description;
  EXPECT_EQ(ReadFileBytes(target), "deed set ahead");
  EXPECT_EQ(SettledCopies(control_.get()),
            "\"deed.txt\" was not on the server: a replace the server did not finish had left the earlier file aside as "
            "\"deed.txt.previous-a1b2c3d4\", which was put back under its name (dated " + deedDate + ahead);

  const struct {
    bool upload;
    const char* name;
    std::vector<std::pair<std::string, std::chrono::seconds>> copies;
  } cases[] = {
      {false, "list.csv", {{"aaaa1111", 2h}, {"bbbb2222", 1h}}},
      {true, "memo.txt", {{"cccc3333", 3h}, {"dddd4444", -24h}, {"eeee5555", 1h}}},
  };
  for (const auto& c : cases) {
    const std::string name = c.name;
    std::vector<std::string> copies;
    for (const auto& [letters, age] : c.copies) {
      copies.push_back(name + ".previous-" + letters);
      LeftUnwritten(server_.PutRemoteFile(copies.back(), letters), age);
    }
    // The newest first.
    std::sort(copies.begin(), copies.end(),
              [&](const std::string& a, const std::string& b) { return ModifiedAt(RemoteFile(a)) > ModifiedAt(RemoteFile(b)); });
    std::string dated, others;
    for (const std::string& copy : copies) {
      const bool isAhead = ModifiedAt(RemoteFile(copy)) > std::time(nullptr);
      dated += (dated.empty() ? "\"" : ", \"") + copy + "\" (dated " + UtcDate(RemoteFile(copy)) + (isAhead ? ahead : ")");
      if (copy != copies.front()) others += (others.empty() ? "\"" : ", \"") + copy + "\"";
    }
    const HRESULT result = c.upload ? FileRelaySFTPUpload(control_.get(), source.c_str(), c.name)
                                    : FileRelaySFTPDownload(control_.get(), c.name, target.c_str());
    ASSERT_EQ(result, S_OK) << TakeFileRelayError().description;
    EXPECT_EQ(SettledCopies(control_.get()),
              "\"" + name + "\" was not on the server: replaces the server did not finish had left earlier files of it "
              "aside as " + dated + "; the newest, \"" + copies.front() + "\", was put back under its name, and " +
              others + (copies.size() > 2 ? " stay" : " stays") + " beside it; should another of them belong under the "
              "name, rename it to \"" + name + "\"");
    const std::string newest = copies.front().substr(copies.front().size() - 8);
    EXPECT_EQ(ReadFileBytes(c.upload ? RemoteFile(c.name) : target), c.upload ? "new plan" : newest);
    std::set<std::string> left{name}, present;
    left.insert(copies.begin() + 1, copies.end());
    for (const std::string& file : FilesIn(server_.Home()))
      if (file.rfind(name, 0) == 0) present.insert(file);
    EXPECT_EQ(present, left);
  }
}

// A name holding a line break could be made, but the folder listing, a line an entry, could never
// find it again: such a name is refused before anything is written, and the error says why.
TEST_F(FileRelayReplaceTest, ANameHoldingALineBreakIsRefusedBeforeAnythingIsWritten) {
  const std::string source = local_.Write("plan.txt", "new plan");
  const struct {
    const char* remote;
    const char* shown;
  } cases[] = {
      {"two\nlines.txt", "two\\nlines.txt"},
      {"plan.txt\r", "plan.txt\\r"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), c.remote), DISP_E_EXCEPTION) << c.shown;
    EXPECT_EQ(TakeFileRelayError().description,
              "3: \"" + std::string(c.shown) + "\" holds a line break in its name, which the server's listing of the "
              "folder cannot carry: an upload could not find the file there again to replace it safely; nothing was "
              "uploaded");
  }
  EXPECT_EQ(FilesIn(server_.Home()), std::set<std::string>{});
}
