#include "FileRelayTesting.h"

#include "ScopedEnv.h"
#include "SshTestServer.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <latch>
#include <mutex>
#include <regex>
#include <sys/stat.h>
#include <thread>

// What a replace on a server that renames only onto free names leaves beside the name while it
// runs, and what the next transfer of that name makes of it.

namespace {

using namespace std::chrono_literals;

std::string UtcDate(const std::string& path) {
  const time_t at = ModifiedAt(path);
  std::tm utc{};
  ::gmtime_r(&at, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

// The files of a folder dated ahead of the server's clock.
std::set<std::string> FilesDatedAhead(const std::string& folder) {
  std::set<std::string> ahead;
  for (const std::string& name : FilesIn(folder))
    if (ModifiedAt(folder + "/" + name) > std::time(nullptr) + 1) ahead.insert(name);
  return ahead;
}

// What the bound window was told of a wait, with the bar's properties as a client read them then.
// The transfer tells it on its own thread.
struct WaitWatcher {
  struct Told {
    int64_t until;
    int32_t position;
    TxProgressBarState state;
  };
  explicit WaitWatcher(FileRelay* watched) : control(watched) {}
  FileRelay* control;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Told> told;

  FileRelayBarHost Host() {
    return {this, "test.WaitWatcher", nullptr, nullptr, [](void* context, int64_t until) {
              auto* self = static_cast<WaitWatcher*>(context);
              Told now{until, -1, pbsError};
              FileRelayGetPosition(self->control, &now.position);
              FileRelayGetState(self->control, &now.state);
              const std::lock_guard<std::mutex> lock(self->mutex);
              self->told.push_back(now);
              self->changed.notify_all();
            }};
  }
  // Whether the transfer told of a wait within a minute: it saw another's replace and waits.
  bool AwaitAWait() {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, 60s, [this] { return !told.empty() && told.front().until != 0; });
  }
  std::vector<Told> Taken() {
    const std::lock_guard<std::mutex> lock(mutex);
    return told;
  }
};

// The one refusal of a transfer whose name another's replace holds beyond its time-out, with what
// it holds, after the code of the transfer's refusal; its one capture is the end as the text gives it.
std::regex StillHeldText(const std::string& name, const std::string& kept, const std::string& note,
                         const std::string& temporary, const std::string& believed, int timeOut, const char* moved) {
  const auto plain = [](const std::string& text) { return std::regex_replace(text, std::regex("[.()]"), "\\$&"); };
  return std::regex("\\d+: " + plain("\"" + name + "\" is not on the server: another transfer's replace set the earlier file aside "
                          "as \"" + kept + "\" and may run until ") +
                    "(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d) UTC by the server's clock" +
                    plain(", as its note \"" + note + "\" beside its new file \"" + temporary + "\" declares" + believed +
                          "; this transfer waited for it for " + std::to_string(timeOut) + " seconds, its time-out. After "
                          "that time the next transfer of \"" + name + "\" puts the earlier file back itself. Once no "
                          "transfer of \"" + name + "\" is running, rename \"" + kept + "\" to \"" + name + "\" and "
                          "remove \"" + note + "\"; the new file \"" + temporary + "\", which then belongs to no "
                          "transfer, can be removed too; nothing was " + moved));
}

// A date as the texts give it, in seconds since 1970.
time_t UtcSeconds(const std::string& date) {
  std::tm utc{};
  ::strptime(date.c_str(), "%Y-%m-%d %H:%M:%S", &utc);
  return ::timegm(&utc);
}

}  // namespace

class FileRelayReplaceTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(server_.Start(why)) << "the loopback sshd cannot be reached: " << why;
    control_ = Client(2);
  }

  FileRelayHandle Client(int32_t timeout) const { return TestServerClient(server_, timeout); }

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
// taking the new file, which nothing has written for long, for abandoned. The server goes on only
// once the reader has told its window that it waits; the replace ends within the reader's
// time-out, as it should, and the reader gets its file.
TEST_F(FileRelayReplaceTest, AReplaceStillRunningOnASlowServerIsAwaitedByAReaderWithAShorterTimeOut) {
  server_.StallAfterRenamingTo(".previous-");
  std::string why;
  ASSERT_TRUE(server_.Start(why)) << why;
  ASSERT_EQ(FileRelaySetServerTimeout(control_.get(), 60), S_OK);
  const std::string source = local_.Write("plan.txt", "new plan");
  LeftUnwritten(server_.PutRemoteFile("plan.txt", "old plan"), 2h);
  const FileRelayHandle reader = Client(30);
  WaitWatcher watcher(reader.get());
  const FileRelayBarHost host = watcher.Host();
  ASSERT_EQ(FileRelayAttachBar(reader.get(), &host), S_OK);
  const std::string target = local_.File("read.txt");
  HRESULT read = DISP_E_EXCEPTION;
  std::string readError;
  std::set<std::string> aside;
  bool waitedBeforeTheReplaceWentOn = false;
  std::thread slowServer([&] {
    if (!server_.WaitForAStoppedSession()) return;
    aside = FilesIn(server_.Home());
    LeftUnwritten(RemoteFile(FirstNamed(aside, "plan.txt.partial-")), 1h);
    std::thread reading([&] {
      read = FileRelaySFTPDownload(reader.get(), "plan.txt", target.c_str());
      if (read != S_OK) readError = TakeFileRelayError().description;
    });
    waitedBeforeTheReplaceWentOn = watcher.AwaitAWait() && FilesIn(server_.Home()) == aside;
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
  EXPECT_TRUE(waitedBeforeTheReplaceWentOn) << "the reader saw the note and told its window that it waits";
  EXPECT_EQ(read, S_OK) << readError;
  EXPECT_EQ(ReadFileBytes(target), "new plan");
  EXPECT_EQ(SettledCopies(reader.get()), "");
  const std::vector<WaitWatcher::Told> told = watcher.Taken();
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back().until, 0) << "the window hears that the wait is over";
  EXPECT_EQ(FilesIn(server_.Home()), std::set<std::string>{"plan.txt"});
  EXPECT_EQ(ReadFileBytes(RemoteFile("plan.txt")), "new plan");
}

// A replace whose client is gone (its server went down once the earlier file had stepped aside,
// and came up again) leaves the copy, its new file and its note. A transfer whose time-out is
// shorter than what is left of the end the note declares waits for its time-out and no longer,
// moves nothing, and says until when the replace may run, counted from when the server made the
// note: a second transfer is told the same end, not one counted afresh. Once the server's clock
// has passed that end, the next transfer, however short, puts the copy back and removes the note;
// the new file stays, named with how long it had stood unwritten.
TEST_F(FileRelayReplaceTest, AReplaceWhoseClientIsGoneHoldsTheNameUntilItsDeclaredEndAndNoLonger) {
  server_.StallAfterRenamingTo(".previous-");
  std::string why;
  ASSERT_TRUE(server_.Start(why)) << why;
  const std::string source = local_.Write("plan.txt", "new plan");
  server_.PutRemoteFile("plan.txt", "old plan");
  // The server goes down once the writer has set the earlier file aside, whenever that is: the
  // writer, whose time-out no busy machine outlasts, finds its connection gone and every new one
  // refused, and gives up.
  std::thread downer([this] {
    if (server_.WaitForAStoppedSession()) server_.Stop();
  });
  ASSERT_EQ(FileRelaySetServerTimeout(control_.get(), 60), S_OK);
  EXPECT_EQ(FileRelaySFTPUpload(control_.get(), source.c_str(), "plan.txt"), DISP_E_EXCEPTION);
  downer.join();
  const std::string writerError = TakeFileRelayError().description;
  server_.StallAfterRenamingTo("");
  ASSERT_TRUE(server_.Start(why)) << why;
  const std::set<std::string> left = FilesIn(server_.Home());
  const std::string kept = FirstNamed(left, "plan.txt.previous-"), temporary = FirstNamed(left, "plan.txt.partial-");
  const std::string note = FirstNamed(left, temporary + ".ends-within-");
  ASSERT_EQ(left, (std::set<std::string>{kept, temporary, note})) << writerError;
  const long long declared = std::stoll(note.substr(note.rfind('-') + 1));
  const time_t end = ModifiedAt(RemoteFile(note)) + declared;
  const std::string target = local_.File("read.txt");

  for (int reader = 0; reader < 2; ++reader) {
    const FileRelayHandle short_ = Client(5);
    const auto from = std::chrono::steady_clock::now();
    EXPECT_EQ(FileRelaySFTPDownload(short_.get(), "plan.txt", target.c_str()), DISP_E_EXCEPTION);
    EXPECT_GE(std::chrono::steady_clock::now() - from, 5s) << "reader " << reader << " waited its time-out";
    EXPECT_LT(std::chrono::steady_clock::now() - from, std::chrono::seconds(declared)) << "reader " << reader;
    const std::string description = TakeFileRelayError().description;
    std::smatch until;
    ASSERT_TRUE(std::regex_match(description, until, StillHeldText("plan.txt", kept, note, temporary, "", 5, "downloaded")))
        << description;
    EXPECT_NEAR(double(UtcSeconds(until[1])), double(end), 2.0) << "reader " << reader << ": " << description;
    EXPECT_FALSE(std::filesystem::exists(target)) << "reader " << reader;
    EXPECT_EQ(FilesIn(server_.Home()), left) << "reader " << reader;
  }

  // The server's clock passes the end: the note was made that long ago.
  LeftUnwritten(RemoteFile(note), std::chrono::seconds(declared + 1));
  LeftUnwritten(RemoteFile(temporary), 1h);
  const FileRelayHandle reader = Client(5);
  ASSERT_EQ(FileRelaySFTPDownload(reader.get(), "plan.txt", target.c_str()), S_OK) << TakeFileRelayError().description;
  EXPECT_EQ(ReadFileBytes(target), "old plan");
  const std::string settled = SettledCopies(reader.get());
  std::smatch unwritten;
  ASSERT_TRUE(std::regex_match(settled, unwritten, std::regex(
      "\"plan\\.txt\" was not on the server: a replace that did not finish had left the earlier file aside as \"" + kept +
      "\", which was put back under its name; the unfinished new file of a replace, which nothing had written for "
      "(\\d+) seconds, stays beside it as \"" + temporary + "\""))) << settled;
  EXPECT_NEAR(double(std::stoll(unwritten[1])), 3600.0, 60.0) << settled;
  EXPECT_EQ(FilesIn(server_.Home()), (std::set<std::string>{"plan.txt", temporary}));
  EXPECT_EQ(ReadFileBytes(RemoteFile(temporary)), "new plan");
}

// Notes made on the server as a writer leaves them: one that died at the default time-out with its
// end passed or still ahead, one of nine digits, believed for no longer than a writer declares, and
// one whose new file has gone. A transfer settles what has ended and leaves no note behind; it
// waits no longer than its own time-out for what has not, and moves nothing then.
TEST_F(FileRelayReplaceTest, NotesLeftOnTheServerHoldTheNameNoLongerThanAWriterDeclaresAndGoOnceSettled) {
  const long long defaultEnd = 12 * 60 + 5, longest = 12 * 86400 + 2 * 86400 + 5;
  const std::string believed =
      " (a note naming 999999999 seconds, more than any FileRelay declares, is believed for " + std::to_string(longest) + ")";
  const struct {
    const char* name;
    const char* declares;
    long long madeAgo;
    bool withNewFile;
    // Empty where the copy is put back.
    const char* believed;
    long long endsIn;
  } cases[] = {
      {"ended.txt", "725", defaultEnd + 60, true, nullptr, 0},
      {"running.txt", "725", 0, true, "", defaultEnd},
      {"nines.txt", "999999999", 0, true, believed.c_str(), longest},
      {"nines-passed.txt", "999999999", longest + 60, true, nullptr, 0},
      {"orphan.txt", "725", 0, false, nullptr, 0},
  };
  for (const auto& c : cases) {
    const std::string name = c.name, kept = name + ".previous-k1k1k1k1", temporary = name + ".partial-t1t1t1t1";
    const std::string note = temporary + ".ends-within-" + c.declares + "s";
    server_.PutRemoteFile(kept, "old " + name);
    if (c.withNewFile) LeftUnwritten(server_.PutRemoteFile(temporary, "new " + name), std::chrono::seconds(c.madeAgo + 30));
    LeftUnwritten(server_.PutRemoteFile(note, ""), std::chrono::seconds(c.madeAgo));
    const std::set<std::string> before = FilesIn(server_.Home());
    const std::string target = local_.File(name);
    const auto from = std::chrono::steady_clock::now();
    const HRESULT result = FileRelaySFTPDownload(control_.get(), c.name, target.c_str());
    const auto took = std::chrono::steady_clock::now() - from;
    std::set<std::string> after;
    for (const std::string& file : FilesIn(server_.Home()))
      if (file.rfind(name, 0) == 0) after.insert(file);
    if (!c.believed) {
      ASSERT_EQ(result, S_OK) << name << ": " << TakeFileRelayError().description;
      EXPECT_EQ(ReadFileBytes(target), "old " + name);
      const std::set<std::string> settled =
          c.withNewFile ? std::set<std::string>{name, temporary} : std::set<std::string>{name};
      EXPECT_EQ(after, settled) << name;
      continue;
    }
    ASSERT_EQ(result, DISP_E_EXCEPTION) << name;
    const std::string description = TakeFileRelayError().description;
    std::smatch until;
    ASSERT_TRUE(std::regex_match(description, until, StillHeldText(name, kept, note, temporary, c.believed, 2, "downloaded")))
        << description;
    EXPECT_NEAR(double(UtcSeconds(until[1])), double(std::time(nullptr) + c.endsIn), 5.0) << description;
    EXPECT_GE(took, 2s) << name;
    EXPECT_LT(took, 60s) << name;
    EXPECT_FALSE(std::filesystem::exists(target)) << name;
    std::set<std::string> held;
    for (const std::string& file : before)
      if (file.rfind(name, 0) == 0) held.insert(file);
    EXPECT_EQ(after, held) << name;
  }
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
  const FileRelayHandle reader = Client(30);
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

// Copies beside a name that nothing holds, with no new file of a replace beside them, settle by
// their dates: of several the newest by the server's dates goes back and the others are named, each
// with its date. A copy dated ahead of the clock is no copy changed a moment ago but one whose date
// was set, and the text says so: alone it goes back, but among several it tells nothing of which
// is the newest, and the copies are named and left as they are.
TEST_F(FileRelayReplaceTest, CopiesBesideAFreeNameSettleTheNewestPutBackUnlessADateAheadLeavesItUnknown) {
  const std::string source = local_.Write("plan.txt", "new plan");
  const std::string target = local_.File("read.txt");
  const std::string ahead = " by the server's clock, ahead of the server's clock: a date set, not written)";

  const std::string deed = server_.PutRemoteFile("deed.txt.previous-a1b2c3d4", "deed set ahead");
  LeftUnwritten(deed, -std::chrono::hours(24 * 9));
  const std::string deedDate = UtcDate(deed);
  ASSERT_EQ(FileRelaySFTPDownload(control_.get(), "deed.txt", target.c_str()), S_OK) << TakeFileRelayError().description;
  EXPECT_EQ(ReadFileBytes(target), "deed set ahead");
  EXPECT_EQ(SettledCopies(control_.get()),
            "\"deed.txt\" was not on the server: a replace that did not finish had left the earlier file aside as "
            "\"deed.txt.previous-a1b2c3d4\", which was put back under its name (dated " + deedDate + ahead);

  const struct {
    bool upload;
    const char* name;
    std::vector<std::pair<std::string, std::chrono::seconds>> copies;
    bool settles;
  } cases[] = {
      {false, "list.csv", {{"aaaa1111", 2h}, {"bbbb2222", 1h}}, true},
      {true, "memo.txt", {{"cccc3333", 3h}, {"dddd4444", 2h}, {"eeee5555", 1h}}, true},
      {true, "note.txt", {{"ffff6666", 3h}, {"gggg7777", -24h}, {"hhhh8888", 1h}}, false},
      {false, "deal.txt", {{"iiii9999", 3h}, {"jjjj0000", -24h}, {"kkkk1111", 1h}}, false},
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
      dated += (dated.empty() ? "\"" : ", \"") + copy + "\" (dated " + UtcDate(RemoteFile(copy)) +
               (isAhead ? ahead : " by the server's clock)");
      if (copy != copies.front()) others += (others.empty() ? "\"" : ", \"") + copy + "\"";
    }
    std::set<std::string> before;
    for (const std::string& file : FilesIn(server_.Home()))
      if (file.rfind(name, 0) == 0) before.insert(file);
    const HRESULT result = c.upload ? FileRelaySFTPUpload(control_.get(), source.c_str(), c.name)
                                    : FileRelaySFTPDownload(control_.get(), c.name, target.c_str());
    std::set<std::string> present;
    for (const std::string& file : FilesIn(server_.Home()))
      if (file.rfind(name, 0) == 0) present.insert(file);
    if (!c.settles) {
      ASSERT_EQ(result, DISP_E_EXCEPTION) << name;
      EXPECT_EQ(TakeFileRelayError().description,
                std::string(c.upload ? "21: " : "78: ") + "\"" + name + "\" is not on the server, but replaces that did "
                "not finish left earlier files of it aside as " + dated + ", and as a date ahead of the server's "
                "clock was set, not written, the newest is not known; the copies are left as they are. Once no "
                "transfer of \"" + name + "\" is running, rename the one that belongs under the name to \"" + name +
                "\"; nothing was " + (c.upload ? "uploaded" : "downloaded"));
      EXPECT_EQ(present, before) << name;
      continue;
    }
    ASSERT_EQ(result, S_OK) << TakeFileRelayError().description;
    EXPECT_EQ(SettledCopies(control_.get()),
              "\"" + name + "\" was not on the server: replaces that did not finish had left earlier files of it "
              "aside as " + dated + "; the newest, \"" + copies.front() + "\", was put back under its name, and " +
              others + (copies.size() > 2 ? " stay" : " stays") + " beside it; should another of them belong under the "
              "name, rename it to \"" + name + "\"");
    const std::string newest = copies.front().substr(copies.front().size() - 8);
    EXPECT_EQ(ReadFileBytes(c.upload ? RemoteFile(c.name) : target), c.upload ? "new plan" : newest);
    std::set<std::string> left{name};
    left.insert(copies.begin() + 1, copies.end());
    EXPECT_EQ(present, left);
  }
}

// Readers that find the same replace ended settle it at once: one puts the earlier file back, and
// each of the others, whose put-back finds the copy gone, looks again and downloads the file that
// holds the name. None fails for what another did, and what the replace left goes once.
TEST_F(FileRelayReplaceTest, ReadersSettlingAnEndedReplaceAtOnceAllGetTheEarlierFile) {
  for (const std::string name : {"plan.txt", "deed.txt"}) {
    SCOPED_TRACE(name);
    const std::string temporary = name + ".partial-t1t1t1t1";
    server_.PutRemoteFile(name + ".previous-k1k1k1k1", "old " + name);
    LeftUnwritten(server_.PutRemoteFile(temporary, "new"), 1h);
    LeftUnwritten(server_.PutRemoteFile(temporary + ".ends-within-725s", ""), 1h);
    // The server's key is recorded before the readers meet it.
    server_.PutRemoteFile("first.txt", "first");
    ASSERT_EQ(FileRelaySFTPDownload(control_.get(), "first.txt", local_.File("first.txt").c_str()), S_OK)
        << TakeFileRelayError().description;
    constexpr int kReaders = 6;
    std::vector<FileRelayHandle> readers;
    for (int at = 0; at < kReaders; ++at) readers.push_back(Client(10));
    const std::vector<std::string> errors = TransfersAtOnce(kReaders, [&](int at) {
      return FileRelaySFTPDownload(readers[std::size_t(at)].get(), name.c_str(),
                                   local_.File(name + std::to_string(at)).c_str());
    });
    EXPECT_EQ(errors, std::vector<std::string>(kReaders));
    for (int at = 0; at < kReaders; ++at)
      EXPECT_EQ(ReadFileBytes(local_.File(name + std::to_string(at))), "old " + name) << "reader " << at;
    std::set<std::string> left;
    for (const std::string& file : FilesIn(server_.Home()))
      if (file.rfind(name, 0) == 0) left.insert(file);
    EXPECT_EQ(left, (std::set<std::string>{name, temporary}));
    EXPECT_EQ(ReadFileBytes(RemoteFile(name)), "old " + name);
    std::filesystem::remove(RemoteFile("first.txt"));
  }
}

// A new file beside the copy whose only note gives no number of seconds declares no end: the
// transfer moves nothing, and its way out names every file the replace left with what to do with
// it, so that doing it leaves nothing of the replace behind.
TEST_F(FileRelayReplaceTest, TheWayOutOfAnUndeclaredReplaceNamesEveryFileItLeft) {
  for (const std::string seconds : {"-5", "abc", ""}) {
    const std::string name = "memo" + seconds + ".txt", kept = name + ".previous-k1k1k1k1";
    const std::string temporary = name + ".partial-t1t1t1t1", note = temporary + ".ends-within-" + seconds + "s";
    server_.PutRemoteFile(kept, "old memo");
    server_.PutRemoteFile(temporary, "new");
    server_.PutRemoteFile(note, "");
    const std::set<std::string> before = FilesIn(server_.Home());
    ASSERT_EQ(FileRelaySFTPDownload(control_.get(), name.c_str(), local_.File(name).c_str()), DISP_E_EXCEPTION) << name;
    EXPECT_EQ(TakeFileRelayError().description,
              "78: \"" + name + "\" is not on the server, but a replace that may still be running set the earlier file "
              "aside as \"" + kept + "\", with a new file \"" + temporary + "\" beside it that does not say how long its "
              "transfer may still run (a FileRelay that did not yet say it, or an upload that broke off, wrote it); the "
              "copy is left as it is. Once no transfer of \"" + name + "\" is running, rename \"" + kept + "\" to \"" +
              name + "\" and remove \"" + note + "\"; the new file \"" + temporary + "\", which then belongs to no "
              "transfer, can be removed too; nothing was downloaded");
    EXPECT_EQ(FilesIn(server_.Home()), before) << name;
  }
}

// A control's time-out is bounded as the program's is: a writer may not wait longer than any
// note it could make declares, or readers would put the earlier file back while its replace still
// runs. A longer one is refused and leaves the time-out as it was.
TEST(FileRelayTimeOutTest, AControlRefusesATimeOutLongerThanANoteCanDeclare) {
  const FileRelayHandle control = MakeFileRelay();
  ASSERT_TRUE(control);
  EXPECT_EQ(FileRelaySetServerTimeout(control.get(), 86400), S_OK);
  for (const int32_t seconds : {86401, 100000, 2000000000}) {
    EXPECT_EQ(FileRelaySetServerTimeout(control.get(), seconds), DISP_E_EXCEPTION) << seconds;
    EXPECT_EQ(TakeFileRelayError().description,
              "the time-out of " + std::to_string(seconds) + " seconds is longer than the 86400 seconds a transfer may "
              "wait; the time-out stays as it was");
  }
  EXPECT_EQ(FileRelaySetServerTimeout(control.get(), 0), S_OK);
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
