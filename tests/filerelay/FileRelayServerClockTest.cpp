#include "FileRelayTesting.h"

#include "ScopedEnv.h"
#include "ShiftedWallClock.h"
#include "SshTestServer.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <regex>
#include <sys/stat.h>
#include <vector>

// What another transfer's replace left beside a name is judged by the dates the server gave it,
// against the server's own clock: whatever a note's date says, whatever this computer's clock
// says, and in a folder the user may not change as well. Reading that clock touches no file it did
// not make, and what it leaves goes with the next put-back.

namespace {

using namespace std::chrono_literals;

std::string UtcText(time_t at) {
  std::tm utc{};
  ::gmtime_r(&at, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

// The end a refusal gives ("until … UTC by the server's clock"), in seconds since 1970; -1 for none.
time_t EndTold(const std::string& description) {
  std::smatch until;
  if (!std::regex_search(description, until,
                         std::regex("until (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d) UTC by the server's clock")))
    return -1;
  std::tm utc{};
  ::strptime(until[1].str().c_str(), "%Y-%m-%d %H:%M:%S", &utc);
  return ::timegm(&utc);
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The files of a folder whose names begin with `prefix`.
std::set<std::string> FilesNamed(const std::string& folder, const std::string& prefix) {
  std::set<std::string> named;
  for (const std::string& name : FilesIn(folder))
    if (name.rfind(prefix, 0) == 0) named.insert(name);
  return named;
}

}  // namespace

class FileRelayServerClockTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(server_.Start(why)) << "the loopback sshd cannot be reached: " << why;
  }

  FileRelayHandle Client(int32_t timeout) const { return TestServerClient(server_, timeout); }

  // What a replace whose client is gone leaves beside `name` (in the home, or under `folder/`):
  // the earlier file aside, its new file and its note declaring `seconds`, the note dated
  // `noteAge` back (ahead for a negative one).
  struct Left {
    std::string kept, temporary, note;
  };
  Left LeaveReplace(const std::string& name, long long seconds, std::chrono::seconds noteAge) const {
    Left left{name + ".previous-k1k1k1k1", name + ".partial-t1t1t1t1", ""};
    left.note = left.temporary + ".ends-within-" + std::to_string(seconds) + "s";
    server_.PutRemoteFile(left.kept, "old plan");
    LeftUnwritten(server_.PutRemoteFile(left.temporary, "new pl"), noteAge + 30s);
    LeftUnwritten(server_.PutRemoteFile(left.note, ""), noteAge);
    return left;
  }

  std::string RemoteFile(const std::string& name) const { return server_.Home() + "/" + name; }

  TempDir config_;
  ScopedEnv configHome_{"XDG_CONFIG_HOME", config_.Path()};
  TempDir local_;
  SshTestServer server_;
};

// A note dated ten years ahead of the server's clock (set so, or left by a server whose clock was
// put back) was made before any transfer saw it: the first transfer that sees it records that
// moment beside it, and the note holds the name for no longer than it declares from then, for
// every transfer. Two readers with a short time-out in turn are each told that one end, the note's
// date and the record, and that the next transfer after that end puts the earlier file back; once
// the server's clock has passed it, a third, as short, does so and removes note and record. A
// reader that waits longer than the note declares puts the earlier file back itself.
TEST_F(FileRelayServerClockTest, ANoteDatedAheadHoldsTheNameForEveryTransferUntilOneEndFromItsFirstSight) {
  const std::chrono::seconds tenYears = std::chrono::hours(24 * 3653);
  {
    const Left left = LeaveReplace("plan.txt", 67, -tenYears);
    const std::string noteDate = UtcText(ModifiedAt(RemoteFile(left.note)));
    const std::string record = left.note + ".first-seen";
    const std::string target = local_.File("plan.txt");
    std::vector<time_t> ends;
    for (int reader = 0; reader < 2; ++reader) {
      SCOPED_TRACE("reader " + std::to_string(reader));
      const FileRelayHandle short_ = Client(3);
      const time_t from = std::time(nullptr);
      ASSERT_EQ(FileRelaySFTPDownload(short_.get(), "plan.txt", target.c_str()), DISP_E_EXCEPTION);
      const std::string description = TakeFileRelayError().description;
      ends.push_back(EndTold(description));
      ASSERT_TRUE(std::filesystem::is_directory(RemoteFile(record))) << description;
      const time_t seen = ModifiedAt(RemoteFile(record));
      EXPECT_LE(seen, from + 1) << "the first sight is recorded as it happens";
      EXPECT_EQ(ends.back(), seen + 1 + 67) << description;
      EXPECT_TRUE(Contains(description, "(\"" + left.note + "\" is dated " + noteDate + ", ahead of the server's clock, "
                                        "as a date set or a clock put back leaves it: its end counts from " +
                                            UtcText(seen) + " by the server's clock, when a transfer first saw it, as "
                                            "the empty folder \"" + record + "\" records); this transfer waited for it "
                                            "for 3 seconds, its time-out. After that time the next transfer of "
                                            "\"plan.txt\" puts the earlier file back itself. Once no transfer of "
                                            "\"plan.txt\" is running, rename \"" + left.kept + "\" to \"plan.txt\" and "
                                            "remove \"" + left.note + "\", \"" + record + "\"; the new file \"" +
                                            left.temporary + "\", which then belongs to no transfer, can be removed too; "
                                            "nothing was downloaded"))
          << description;
      EXPECT_FALSE(std::filesystem::exists(target));
    }
    EXPECT_EQ(ends[0], ends[1]) << "every transfer counts the one end";
    // The server's clock passes that end: the first sight was that long ago.
    LeftUnwritten(RemoteFile(record), std::chrono::seconds(67 + 3));
    const FileRelayHandle third = Client(3);
    ASSERT_EQ(FileRelaySFTPDownload(third.get(), "plan.txt", target.c_str()), S_OK) << TakeFileRelayError().description;
    EXPECT_EQ(ReadFileBytes(target), "old plan");
    EXPECT_EQ(FilesNamed(server_.Home(), "plan.txt"), (std::set<std::string>{"plan.txt", left.temporary}));
  }
  const Left left = LeaveReplace("deed.txt", 3, -tenYears);
  const std::string target = local_.File("deed.txt");
  const FileRelayHandle reader = Client(20);
  const time_t from = std::time(nullptr);
  ASSERT_EQ(FileRelaySFTPDownload(reader.get(), "deed.txt", target.c_str()), S_OK) << TakeFileRelayError().description;
  const time_t to = std::time(nullptr);
  EXPECT_GE(to - from, 3) << "the note held the name for what it declares from when it was first seen";
  EXPECT_LE(to - from, 20 + 10) << "the reader waits no longer than its time-out";
  EXPECT_EQ(ReadFileBytes(target), "old plan");
  EXPECT_EQ(FilesNamed(server_.Home(), "deed.txt"), (std::set<std::string>{"deed.txt", left.temporary}));
  EXPECT_TRUE(Contains(SettledCopies(reader.get()), "which was put back under its name")) << SettledCopies(reader.get());
}

// This computer's clock two hours behind the server's or ahead of it changes nothing: copies set
// aside a moment ago are not taken for dates set ahead, a copy the server dates an hour ahead of its
// own clock is, and the end of a note is told on the server's clock, as the text says.
TEST_F(FileRelayServerClockTest, EveryDateIsJudgedByTheServersClockWhateverThisComputersClockSays) {
  const std::string target = local_.File("read.txt");
  for (const std::chrono::hours off : {-2h, 2h}) {
    SCOPED_TRACE("this computer's clock " + std::to_string(off.count()) + " h off the server's");
    const std::string at = off < 0h ? "slow-" : "fast-";
    // Copies set aside twenty and ten minutes ago: the newer goes back.
    const std::string list = at + "list.csv", older = list + ".previous-aaaa1111", newer = list + ".previous-bbbb2222";
    LeftUnwritten(server_.PutRemoteFile(older, "older"), 20min);
    LeftUnwritten(server_.PutRemoteFile(newer, "newer"), 10min);
    // Copies of which the server dates one an hour ahead of its clock: the newest is not known.
    const std::string deal = at + "deal.txt", ahead = deal + ".previous-cccc3333", written = deal + ".previous-dddd4444";
    LeftUnwritten(server_.PutRemoteFile(ahead, "set ahead"), -1h);
    LeftUnwritten(server_.PutRemoteFile(written, "written"), 10min);
    const std::string aheadDate = UtcText(ModifiedAt(RemoteFile(ahead)));
    // A replace whose note was made a minute ago and declares 725 seconds.
    const std::string plan = at + "plan.txt";
    const Left left = LeaveReplace(plan, 725, 60s);
    const time_t noteEnd = ModifiedAt(RemoteFile(left.note)) + 1 + 725;

    const FileRelayHandle reader = Client(3);
    HRESULT settled, dealt, planned;
    std::string settledText, dealError, planError;
    {
      const ShiftedWallClock shifted(off);
      settled = FileRelaySFTPDownload(reader.get(), list.c_str(), target.c_str());
      settledText = settled == S_OK ? SettledCopies(reader.get()) : TakeFileRelayError().description;
      dealt = FileRelaySFTPDownload(reader.get(), deal.c_str(), target.c_str());
      dealError = TakeFileRelayError().description;
      planned = FileRelaySFTPDownload(reader.get(), plan.c_str(), target.c_str());
      planError = TakeFileRelayError().description;
    }
    ASSERT_EQ(settled, S_OK) << settledText;
    EXPECT_EQ(ReadFileBytes(RemoteFile(list)), "newer");
    EXPECT_FALSE(Contains(settledText, "ahead of")) << settledText;
    EXPECT_TRUE(Contains(settledText, "; the newest, \"" + newer + "\", was put back under its name")) << settledText;

    ASSERT_EQ(dealt, DISP_E_EXCEPTION);
    EXPECT_TRUE(Contains(dealError, "\"" + ahead + "\" (dated " + aheadDate +
                                        " by the server's clock, ahead of the server's clock: a date set, not written)"))
        << dealError;
    EXPECT_TRUE(Contains(dealError, "the newest is not known; the copies are left as they are")) << dealError;
    EXPECT_EQ(FilesNamed(server_.Home(), deal), (std::set<std::string>{ahead, written}));

    ASSERT_EQ(planned, DISP_E_EXCEPTION);
    EXPECT_NEAR(double(EndTold(planError)), double(noteEnd), 2.0) << planError;
  }
}

// A reader that may not make files in the folder cannot put the earlier file back there: it says
// which files hold the name, that someone who may change the folder settles it and that the
// earlier file can be downloaded meanwhile. Where the declared end has passed by the server's
// clock (read in the user's home), it says so at once; where it has not, it waits for the replace
// until its time-out, as the replace may still finish.
TEST_F(FileRelayServerClockTest, AReaderThatMayNotChangeTheFolderSaysWhoSettlesItWithoutWaitingForAPassedEnd) {
  server_.MakeRemoteFolder("shelf");
  const struct {
    const char* name;
    std::chrono::seconds noteAge;
    int32_t timeout;
    bool ended;
  } cases[] = {
      {"shelf/plan.txt", 1h, 30, true},
      {"shelf/deed.txt", 0s, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Left left = LeaveReplace(c.name, 725, c.noteAge);
    std::filesystem::permissions(RemoteFile("shelf"), std::filesystem::perms(0555));
    const std::set<std::string> before = FilesIn(RemoteFile("shelf")), home = FilesIn(server_.Home());
    const std::string target = local_.File("read.txt");
    const FileRelayHandle reader = Client(c.timeout);
    const auto from = std::chrono::steady_clock::now();
    const HRESULT result = FileRelaySFTPDownload(reader.get(), c.name, target.c_str());
    const auto took = std::chrono::steady_clock::now() - from;
    std::filesystem::permissions(RemoteFile("shelf"), std::filesystem::perms(0755));
    ASSERT_EQ(result, DISP_E_EXCEPTION);
    const std::string description = TakeFileRelayError().description;
    if (c.ended)
      EXPECT_LT(took, std::chrono::seconds(c.timeout)) << "no time-out waited out for an end that has passed";
    else
      EXPECT_GE(took, std::chrono::seconds(c.timeout)) << "a replace that may still run is waited for";
    const std::string held = "\"" + std::string(c.name) + "\" is not on the server: another transfer's replace set the "
                             "earlier file aside as \"" + left.kept + "\" and " + (c.ended ? "could" : "may") + " run until ";
    EXPECT_TRUE(description.rfind("78: " + held, 0) == 0) << description;
    if (c.ended) EXPECT_TRUE(Contains(description, " UTC by the server's clock, which has passed, as its note")) << description;
    EXPECT_TRUE(Contains(description, " The server does not let \"relaytest\" make files in the folder \"shelf/\", so no "
                                      "transfer of \"relaytest\" can put the earlier file back: once no transfer of \"" +
                                          std::string(c.name) + "\" is running, someone who may change the folder renames \"" +
                                          left.kept + "\" to \"" + c.name + "\" and removes \"" + left.note +
                                          "\"; the new file \"" + left.temporary + "\", which then belongs to no "
                                          "transfer, can be removed too; meanwhile the earlier file can be downloaded as \"" + left.kept +
                                          "\"; nothing was downloaded"))
        << description;
    EXPECT_FALSE(Contains(description, "puts the earlier file back itself")) << description;
    EXPECT_EQ(FilesIn(RemoteFile("shelf")), before);
    EXPECT_EQ(FilesIn(server_.Home()), home) << "the clock read in the home leaves nothing there";
  }
}

// A file of the user's that has the name the clock's probe picked at random is neither emptied nor
// removed: the probe is made only where nothing has its name. Without the server's clock the reader
// cannot tell that the end has passed, and leaves everything as it is; its text gives the declared
// end as one it could not tell passed or not, and no next transfer as putting the file back then.
TEST_F(FileRelayServerClockTest, TheClocksProbeTouchesNoFileOfTheUsersThatHasItsName) {
  server_.ClaimNamesMadeWith(".clock-");
  std::string why;
  ASSERT_TRUE(server_.Start(why)) << why;
  const Left left = LeaveReplace("plan.txt", 725, 1h);
  const FileRelayHandle reader = Client(3);
  EXPECT_EQ(FileRelaySFTPDownload(reader.get(), "plan.txt", local_.File("read.txt").c_str()), DISP_E_EXCEPTION);
  const std::string description = TakeFileRelayError().description;
  EXPECT_TRUE(Contains(description, "\"plan.txt\" is not on the server: another transfer's replace set the earlier file "
                                    "aside as \"" + left.kept + "\" and may have run until "))
      << description;
  EXPECT_TRUE(Contains(description, " UTC by the server's clock, which this transfer could not read to tell whether that "
                                    "has passed, as its note"))
      << description;
  EXPECT_NEAR(double(EndTold(description)), double(ModifiedAt(RemoteFile(left.note)) + 1 + 725), 1.0) << description;
  EXPECT_FALSE(Contains(description, "puts the earlier file back itself")) << description;
  const std::set<std::string> users = FilesNamed(server_.Home(), "plan.txt.clock-");
  ASSERT_EQ(users.size(), 1u) << "the user's file of the probe's name stays";
  EXPECT_EQ(ReadFileBytes(RemoteFile(*users.begin())), "the user's own");
  EXPECT_TRUE(std::filesystem::is_regular_file(RemoteFile(*users.begin())));
}

// Empty notes whose seconds are no number hold nothing: the put-back removes them as it removes
// the notes of replaces that ended, and says so. An empty folder named as the clock's probe names
// its folder may be the user's own, as nothing shows who made it: it stays, named, as does one
// that holds something.
TEST_F(FileRelayServerClockTest, EmptyNotesGoWithThePutBackAndFoldersNamedAsAProbeStay) {
  server_.PutRemoteFile("plan.txt.previous-k1k1k1k1", "old plan");
  server_.MakeRemoteFolder("plan.txt.clock-c1c1c1c1");
  server_.MakeRemoteFolder("plan.txt.clock-c2c2c2c2");
  server_.PutRemoteFile("plan.txt.clock-c2c2c2c2/kept.txt", "kept");
  server_.PutRemoteFile("plan.txt.partial-t1t1t1t1.ends-within--5s", "");
  server_.PutRemoteFile("plan.txt.partial-t2t2t2t2.ends-within-xs", "");
  const FileRelayHandle reader = Client(5);
  ASSERT_EQ(FileRelaySFTPDownload(reader.get(), "plan.txt", local_.File("read.txt").c_str()), S_OK)
      << TakeFileRelayError().description;
  EXPECT_EQ(ReadFileBytes(local_.File("read.txt")), "old plan");
  EXPECT_EQ(SettledCopies(reader.get()),
            "\"plan.txt\" was not on the server: a replace that did not finish had left the earlier file aside as "
            "\"plan.txt.previous-k1k1k1k1\", which was put back under its name; the empty notes "
            "\"plan.txt.partial-t1t1t1t1.ends-within--5s\", \"plan.txt.partial-t2t2t2t2.ends-within-xs\", which declare "
            "no end in seconds and so held the name for no time, were removed; the empty folders "
            "\"plan.txt.clock-c1c1c1c1\", \"plan.txt.clock-c2c2c2c2\", named as a reading of the server's clock names "
            "them, stay as nothing shows who made them");
  EXPECT_EQ(FilesNamed(server_.Home(), "plan.txt"),
            (std::set<std::string>{"plan.txt", "plan.txt.clock-c1c1c1c1", "plan.txt.clock-c2c2c2c2"}));
  EXPECT_EQ(ReadFileBytes(RemoteFile("plan.txt.clock-c2c2c2c2/kept.txt")), "kept");
}
