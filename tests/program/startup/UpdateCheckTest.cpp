/*
 * Checks how CheckForUpdate turns a downloaded ini text into a result code, lines for the user and
 * an UpdateFindings record. The fixture publishes the text through a fake HTTPS service and
 * answers the query for the installed library's version from a field. The same download also
 * reloads the service blocks that Blokace() hands out. CheckForUpdateWithHistory reads the same
 * text, but lists versions and picks the installer address by rules of its own.
 */
#include "program/startup/UpdateCheck.h"

#include "core/TaxaroVersion.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "program/startup/ServiceBlocks.h"
#include "tests/program/startup/FakeHttps.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using Lines = std::vector<AnsiString>;

const AnsiString kCurrent = "Váš program Taxaro je v aktuální platné verzi a není potřeba jej aktualizovat."_cp;

class UpdateCheckTest : public ::testing::Test {
 protected:
  // The query is program-wide and the lambda holds this fixture's address, so TearDown must put
  // the previous one back before the fixture goes.
  void SetUp() override { previousQuery_ = SetWebDeskVersionQuery([this] { return installedLibrary_; }); }
  void TearDown() override { SetWebDeskVersionQuery(previousQuery_); }

  void Publish(const std::string& ini) { http_->Answer(ScopedFakeHttps::kInfoUrl, ini); }
  // A null list means that the caller wants no report. The last argument, off here, asks for a
  // message when the download fails.
  int Check(bool withLines = true) { return CheckForUpdate(withLines ? &lines_ : nullptr, found_, false); }

  ScopedFakeHttps http_;
  AnsiString installedLibrary_;
  Lines lines_;
  UpdateFindings found_;

 private:
  WebDeskVersionQuery previousQuery_;
};

// The versions published in the tests below are chosen around this number: 2.2.44 is current,
// 2.2.45 and 2.2.46 are newer. When the program's version goes up, they have to move with it.
TEST_F(UpdateCheckTest, RunningVersionIs2_2_44) { EXPECT_EQ(RunningVersion().ToString(), "2.2.44"); }

// A message line loses its key, while one without an equals sign is shown whole. The notes of
// 2.2.44 stay out because that version is already running, and the old content of the list is
// dropped.
TEST_F(UpdateCheckTest, CurrentProgramWithNotices) {
  Publish("[MAIN]\r\nTXAVersion=2.2.44\r\nTXASize=1500000\r\n[MESSAGE]\r\n1=Servis v sobotu\r\nbez rovnítka\r\n"
          "[Verze 2.2.44]\r\n1=stará změna\r\n"_cp);
  lines_ = {"left from before"};
  EXPECT_EQ(Check(), ucNotices);
  EXPECT_EQ(lines_, (Lines{"Zpráva:"_cp, "Servis v sobotu", "bez rovnítka"_cp, kCurrent}));
  EXPECT_EQ(found_.foundVersion, "2.2.44");
  EXPECT_EQ(found_.installerSize, 1500000);
  EXPECT_EQ(found_.sizeText, "1500000 bajtů"_cp);
}

TEST_F(UpdateCheckTest, MissingVersionReadsNeniAndIsCurrent) {
  Publish("[MAIN]\nTXASize=12\n");
  EXPECT_EQ(Check(), ucNothing);
  EXPECT_EQ(found_.foundVersion, "není"_cp);
  EXPECT_EQ(lines_, Lines{kCurrent});
}

// Only versions above the running 2.2.44 are listed, each after an empty line, and a title without
// a number is passed over. Both URL entries, 1.0.0 and 2.2.0, lie below 2.2.44; the first one is
// taken, and the checksum comes from the same key.
TEST_F(UpdateCheckTest, NewerProgramListsNewerVersionsAndTakesFirstUrl) {
  Publish(
      "[MAIN]\nTXAVersion=2.2.46\nTXASize=2345678\n"
      "[Verze 2.2.44]\n1=current\n"
      "[Verze 2.2.45]\n1=oprava A\n2=oprava B\n"
      "[Verze bez čísla]\n1=never\n"
      "[EdgeDll 1.5]\n1=library notes\n"
      "[Verze 2.2.46]\n1=nová funkce\n"
      "[URL]\n1.0.0=https://dl.test/A.bin\n2.2.0=https://dl.test/B.bin\n"
      "[SHA256]\n1.0.0=aaaa\n2.2.0=bbbb\n"_cp);
  installedLibrary_ = "1.5.0";
  EXPECT_EQ(Check(), ucNewer);
  EXPECT_EQ(lines_, (Lines{"", "Verze 2.2.45", "oprava A", "oprava B", "", "Verze 2.2.46", "nová funkce"_cp}));
  EXPECT_EQ(found_.installerAddress, "https://dl.test/A.bin");
  EXPECT_EQ(found_.installerSha256, "aaaa");
}

// The program is current, so the library alone decides: 1.5.9 is below 1.6.0 and gives ucNewer,
// with the notes but no title line. The only URL entry is for 3.0.0, above the running 2.2.44, so
// no address is taken.
TEST_F(UpdateCheckTest, NewerLibraryAlone) {
  const std::string ini =
      "[MAIN]\nTXAVersion=2.2.44\nBrowserVersion=1.6.0\n"
      "[Verze 2.2.44]\n1=current\n[EdgeDll 1.6]\n1=nová knihovna\n"
      "[URL]\n3.0.0=https://dl.test/future.bin\n"_cp;
  Publish(ini);
  struct LibraryCase {
    const char* installed;
    int result;
  };
  // A library that is missing or cannot tell its version is never offered.
  const LibraryCase cases[] = {{"1.5.9", ucNewer}, {"1.6.0", ucNothing}, {"", ucNothing}, {"nic", ucNothing}};
  for (const LibraryCase& c : cases) {
    installedLibrary_ = c.installed;
    // Set again in each round, so that an address which was overwritten or cleared shows up.
    found_.installerAddress = "kept";
    EXPECT_EQ(Check(), c.result) << c.installed;
    if (c.result == ucNewer) {
      EXPECT_EQ(lines_, Lines{"nová knihovna"_cp});
    }
    EXPECT_EQ(found_.installerAddress, "kept") << c.installed;
  }
}

TEST_F(UpdateCheckTest, WithoutLinesNothingIsReportedButBlocksAreReloaded) {
  Publish("[MAIN]\nTXAVersion=9.0.0\n[BLOCKED]\nblockKN=1\nmsgKN=Katastr je mimo provoz\n");
  EXPECT_EQ(Check(false), ucNothing);
  EXPECT_TRUE(Blokace().Block(TBlokace::KN).blocked);
  EXPECT_EQ(Blokace().Block(TBlokace::KN).message, "Katastr je mimo provoz");
  // The second text has no BLOCKED section. The block set by the first must then be lifted, not
  // carried over.
  Publish("[MAIN]\nTXAVersion=9.0.0\n");
  EXPECT_EQ(Check(false), ucNothing);
  EXPECT_FALSE(Blokace().Block(TBlokace::KN).blocked);
}

// With the last argument true, older and undated versions are listed too and the result is ucNewer
// although the program is current. A and B apply to 2.2.44, C for 3.0.0 does not; the last one
// that applies is B, with the checksum under 2.2.0.
TEST_F(UpdateCheckTest, HistoryListsEveryVersionAndTakesLastApplicableUrl) {
  Publish(
      "[MAIN]\nTXAVersion=2.2.44\n"
      "[Verze 2.2.40]\n1=old\n[Verze bez čísla]\n1=undated\n"
      "[URL]\n1.0.0=https://dl.test/A.bin\n2.2.0=https://dl.test/B.bin\n3.0.0=https://dl.test/C.bin\n"
      "[SHA256]\n2.2.0=bbbb\n"_cp);
  EXPECT_EQ(CheckForUpdateWithHistory(&lines_, found_, false, true), ucNewer);
  EXPECT_EQ(lines_, (Lines{kCurrent, " ", "", "Verze 2.2.40", "old", "", "Verze bez čísla"_cp, "undated"}));
  EXPECT_EQ(found_.installerAddress, "https://dl.test/B.bin");
  EXPECT_EQ(found_.installerSha256, "bbbb");
  EXPECT_EQ(CheckForUpdateWithHistory(&lines_, found_, false, false), ucNothing);
  EXPECT_EQ(lines_, (Lines{kCurrent, " "}));
}

// Four threads make 25 checks each. Lines and findings belong to each check, but the blocks are
// shared and reloaded by every one, so a reader must not catch them empty or half filled between
// two loads.
TEST_F(UpdateCheckTest, ChecksOnSeveralThreadsKeepApart) {
  Publish("[MAIN]\nTXAVersion=2.3.0\n[Verze 2.3.0]\n1=nove\n[BLOCKED]\nblockKN=1\nmsgKN=zprava\n");
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 25; ++i) {
        Lines lines;
        UpdateFindings found;
        if (CheckForUpdate(&lines, found, false) != ucNewer || lines != Lines{"", "Verze 2.3.0", "nove"}) ++wrong;
        const ServiceBlock block = Blokace().Block(TBlokace::KN);
        if (!block.blocked || block.message != "zprava") ++wrong;
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, 0);
}

TEST_F(UpdateCheckTest, FailedDownloadIsReportedOnlyWhenAsked) {
  MessageSink messages;
  // Nothing was published, so the fake service has no text to give and the download fails.
  EXPECT_EQ(Check(), ucFailed);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(CheckForUpdate(&lines_, found_, true), ucFailed);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Soubor s informací o aktualizaci nepodařilo stáhnout!"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_OK | MB_ICONWARNING));
}

}  // namespace
