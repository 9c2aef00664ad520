/*
 * Checks the store of sent filings that a TPodatelna holds: numbering, state icons, the filtered
 * list and the recovery of its files. The store lives in Podatelna.dat, a save keeps the former
 * file as Podatelna.bak, and a file that cannot be read is moved to Podatelna.err. A restart of
 * the program is played by loading a second TPodatelna from the same folder. The list "Podání"
 * holds the filings, and "FPodání" only refers to those of them that the filter shows. Messages
 * end up in a MessageSink, where their number, text and caption are checked.
 */
#include "services/banks/csob/mortgage/efiling/FilingStore.h"
#include "services/banks/csob/mortgage/efiling/Podatelna.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A client whose store lives in a folder of its own, loaded as at start-up.
class FilingStoreTest : public testing::Test {
 protected:
  // Only the folder is set here. Loading is left to the tests, since some must put damaged files
  // in place first.
  void SetUp() override { podatelna.DataFolder = dir.Path() + "/"; }

  void Load() { LoadPodatelnaData(podatelna); }
  TKXList& Filings() { return *podatelna.Store()->GetList("Podání"_cp); }
  TKXDataObject& Filing(std::uint16_t i) { return *static_cast<TKXDataObject*>(Filings().GetItem(i)); }
  std::string FilingText(std::uint16_t i, const char* item) { return Filing(i).GetString(item).c_str(); }
  bool Exists(const char* name) { return std::filesystem::exists(dir.File(name)); }

  // Members are destroyed in reverse order, so podatelna goes first, while its folder and the
  // message sink still exist.
  TempDir dir;
  MessageSink messages;
  TPodatelna podatelna;
};

TEST_F(FilingStoreTest, FilingsAreNumberedAndSavedWithTheirStateIcons) {
  Load();
  EXPECT_TRUE(messages.Shown().empty()) << "no file at all is no fault";
  EXPECT_EQ(podatelna.Store()->GetByte("Filtr"), 1);
  AddFiling(podatelna, 4711, "12/24/7", "Novák"_cp, "Založeno"_cp);
  AddFiling(podatelna, 4712, "12/24/8", "Dvořák"_cp, "Odmitnuto");
  ASSERT_EQ(Filings().GetCount(), 2);
  EXPECT_EQ(Filing(0).GetDword("Pořadové číslo"_cp), 1u);
  EXPECT_EQ(Filing(1).GetDword("Pořadové číslo"_cp), 2u);
  EXPECT_EQ(Filing(0).GetDword("Ikona"), 2u);
  EXPECT_EQ(Filing(1).GetDword("Ikona"), 0u);
  EXPECT_EQ(Filing(0).GetDword("Id podání"_cp), 4711u);
  EXPECT_EQ(FilingText(0, "Objednatel"), "Novák"_cp);
  EXPECT_EQ(FilingText(0, "Datum podání"_cp), Today().DateToString(edfDot).c_str());
  EXPECT_TRUE(Exists("Podatelna.bak")) << "the second save keeps the first";

  // There is no explicit save here: the reload below finds "Prevzato", so SetFilingState has
  // written the file itself. The id 99 belongs to no filing, and the call must then change nothing
  // and show no message.
  SetFilingState(podatelna, 4711, "Prevzato");
  SetFilingState(podatelna, 99, "Odmitnuto");
  TPodatelna reloaded;
  reloaded.DataFolder = podatelna.DataFolder;
  LoadPodatelnaData(reloaded);
  TKXList& read = *reloaded.Store()->GetList("Podání"_cp);
  ASSERT_EQ(read.GetCount(), 2);
  auto* first = static_cast<TKXDataObject*>(read.GetItem(0));
  EXPECT_EQ(std::string(first->GetString("Stav podání"_cp).c_str()), "Prevzato");
  EXPECT_EQ(first->GetDword("Ikona"), 1u);
  EXPECT_EQ(reloaded.Store()->GetList("FPodání"_cp)->GetCount(), 0) << "the shown filings are not stored";
  EXPECT_TRUE(messages.Shown().empty());
}

// The second Load reads from a folder without data. It must empty the existing store object in
// place, because a window bound to it would otherwise keep a pointer to a dead one.
TEST_F(FilingStoreTest, ANewStartOfTheDataKeepsTheStoreObjectTheListWindowIsBoundTo) {
  Load();
  TKXDataObject* store = podatelna.Store();
  AddFiling(podatelna, 1, "", "", "");
  // Fills "FPodání" with references to filings that the next Load frees. Without this step the
  // later check for an empty list would prove nothing.
  ShowFilings(*store, TFilingFilter::All, Today());
  podatelna.DataFolder = dir.File("elsewhere") + "/";
  Load();
  EXPECT_EQ(podatelna.Store(), store);
  EXPECT_EQ(Filings().GetCount(), 0);
  EXPECT_EQ(store->GetList("FPodání"_cp)->GetCount(), 0) << "no reference to a freed filing";
  EXPECT_EQ(store->GetByte("Filtr"), 1);
}

TEST_F(FilingStoreTest, TheStateIconAndTheNextNumber) {
  EXPECT_EQ(FilingStateIcon("Odmitnuto"), 0u);
  EXPECT_EQ(FilingStateIcon("Prevzato"), 1u);
  // The state is compared with regard to case, so "prevzato" is treated like any other state and
  // gets icon 2.
  EXPECT_EQ(FilingStateIcon("prevzato"), 2u);
  EXPECT_EQ(FilingStateIcon("KValidaci"), 2u);
  Load();
  EXPECT_EQ(NextFilingNumber(Filings()), 1u);
  AddFiling(podatelna, 1, "", "", "");
  AddFiling(podatelna, 2, "", "", "");
  // The gap tells the rule apart from simple counting: with the numbers 1 and 5 the next is 6,
  // where the count of two would give 3. Once 5 is removed, only 1 is left and the next is 2.
  Filing(1).SetDword("Pořadové číslo"_cp, 5);
  EXPECT_EQ(NextFilingNumber(Filings()), 6u);
  Filings().Remove(&Filing(1));
  EXPECT_EQ(NextFilingNumber(Filings()), 2u) << "numbers repeat once the last is deleted";
}

TEST_F(FilingStoreTest, TheFilterShowsTheLastWeekOrMonthByTheFilingsDay) {
  Load();
  // The day is taken once and used both for dating the filings and for filtering, so a run across
  // midnight cannot shift the ages.
  const TKXDateTime today = Today();
  // Each filing's id is its age in days, and the loop below dates it by that id. The expected id
  // lists can therefore be read as ages: the week takes 6 but not 7, the month 30 but not 31.
  for (const int age : {0, 6, 7, 30, 31}) AddFiling(podatelna, std::uint32_t(age), "", "", "");
  for (std::uint16_t i = 0; i < 5; ++i)
    Filing(i).SetString("Datum podání"_cp, (today - std::int32_t(Filing(i).GetDword("Id podání"_cp))).DateToString(edfDot));
  // A filing whose date is no date appears only under the filter All; it has no age that could
  // fall within a week or a month.
  AddFiling(podatelna, 99, "", "", "");
  Filing(5).SetString("Datum podání"_cp, "nikdy");
  const auto shownIds = [&](TFilingFilter filter) {
    ShowFilings(*podatelna.Store(), filter, today);
    const TKXList& shown = *podatelna.Store()->GetList("FPodání"_cp);
    std::vector<std::uint32_t> ids;
    for (std::uint16_t i = 0; i < shown.GetCount(); ++i) {
      // Comparing by the same index works only because the ages were added in ascending order:
      // each filter then shows the first filings of the list, namely six, two or four of them. A
      // new age out of order would break this check, though not the filter.
      EXPECT_EQ(shown.GetItem(i), Filings().GetItem(i)) << "a reference, not a copy";
      ids.push_back(static_cast<TKXDataObject*>(shown.GetItem(i))->GetDword("Id podání"_cp));
    }
    return ids;
  };
  EXPECT_EQ(shownIds(TFilingFilter::All), (std::vector<std::uint32_t>{0, 6, 7, 30, 31, 99}));
  EXPECT_EQ(shownIds(TFilingFilter::LastWeek), (std::vector<std::uint32_t>{0, 6}));
  EXPECT_EQ(shownIds(TFilingFilter::LastMonth), (std::vector<std::uint32_t>{0, 6, 7, 30}));
}

TEST_F(FilingStoreTest, ADamagedFileIsSetAsideAndTheBackupTakesItsPlace) {
  Load();
  AddFiling(podatelna, 1, "1/24/1", "", "Založeno"_cp);
  AddFiling(podatelna, 2, "1/24/2", "", "Založeno"_cp);  // the backup holds the first filing
  // An older Podatelna.err is already there and must give way to the newly damaged file.
  dir.Write("Podatelna.err", "older");
  dir.Write("Podatelna.dat", "\x07garbage");
  TPodatelna next;
  next.DataFolder = podatelna.DataFolder;
  LoadPodatelnaData(next);
  // The backup is one save behind, so of the two filings only the first comes back.
  ASSERT_EQ(next.Store()->GetList("Podání"_cp)->GetCount(), 1);
  EXPECT_EQ(ReadFileBytes(dir.File("Podatelna.err")), "\x07garbage");
  // The backup has become the data file, so none is left until a later save makes one.
  EXPECT_FALSE(Exists("Podatelna.bak"));
  ASSERT_EQ(messages.Shown().size(), 1u);
  const std::string text = messages.Shown()[0].text.c_str();
  // A search from the end limited to position 0 succeeds only if the text begins with this
  // sentence. The load error and the news of the recovery must share one message.
  EXPECT_EQ(text.rfind("Soubor s daty iPodatelny (o odeslaných odhadech) se nepodařilo načíst. Nastala chyba:\r\n"_cp, 0), 0u);
  EXPECT_NE(text.find("\r\nData iPodatelny (o odeslaných odhadech) se podařilo obnovit, ze záložního souboru."_cp),
            std::string::npos);
  EXPECT_EQ(std::string(messages.Shown()[0].caption.c_str()), "Upozornění"_cp);
}

TEST_F(FilingStoreTest, AMissingFileIsRestoredFromTheBackupWithoutALoadError) {
  Load();
  AddFiling(podatelna, 1, "", "", "");
  AddFiling(podatelna, 2, "", "", "");
  std::filesystem::remove(dir.File("Podatelna.dat"));
  TPodatelna next;
  next.DataFolder = podatelna.DataFolder;
  LoadPodatelnaData(next);
  EXPECT_EQ(next.Store()->GetList("Podání"_cp)->GetCount(), 1);
  ASSERT_EQ(messages.Shown().size(), 1u);
  // The whole text is compared, so no load error may precede it. A missing file is reported only
  // because a backup exists; with neither file the start is silent.
  EXPECT_EQ(std::string(messages.Shown()[0].text.c_str()),
            "Data iPodatelny (o odeslaných odhadech) se podařilo obnovit, ze záložního souboru."_cp);
  EXPECT_TRUE(Exists("Podatelna.dat"));
}

// With no readable file left the single message has to carry both failures, and its caption is
// "Chyba" instead of the "Upozornění" used when the backup helped.
TEST_F(FilingStoreTest, BothFilesDamagedStartEmptyWithTheError) {
  dir.Write("Podatelna.dat", "\x07garbage");
  dir.Write("Podatelna.bak", "\x09also");
  Load();
  EXPECT_EQ(Filings().GetCount(), 0);
  EXPECT_EQ(podatelna.Store()->GetByte("Filtr"), 1);
  ASSERT_EQ(messages.Shown().size(), 1u);
  const std::string text = messages.Shown()[0].text.c_str();
  EXPECT_NE(text.find("se nepodařilo obnovit, ze záložního souboru. Chyba:\r\nSoubor s daty"_cp), std::string::npos);
  EXPECT_NE(text.find("Program Taxaro se nyní spustí, ale data iPodatelny (o odeslaných odhadech) nebudou načtena."_cp),
            std::string::npos);
  EXPECT_EQ(std::string(messages.Shown()[0].caption.c_str()), "Chyba");
}

// Another record read as well as the store and left it without its lists: the first look at the
// filings ended the program.
TEST_F(FilingStoreTest, ARecordOfAnotherClassIsSetAsideAndTheStoreStartsEmpty) {
  // Needed here because a filing record is created before any Load() has run in this test.
  RegisterFilingStoreClasses();
  TKXDataClassObject filing(&DC_HB_PODANI_ITEM);
  TMemoryStream other;
  filing.Write(&other);
  // These bytes are a properly written record, only of the wrong class. Reading them does not fail
  // by itself, so it takes a check of the class to reject them.
  dir.Write("Podatelna.dat", other.Bytes());
  Load();
  EXPECT_EQ(Filings().GetCount(), 0);
  // Showing and adding are the calls that need the store's two lists, so they prove that the
  // replacement store is complete.
  ShowFilings(*podatelna.Store(), TFilingFilter::All, Today());
  AddFiling(podatelna, 1, "1/26/1", "", "");
  EXPECT_EQ(Filings().GetCount(), 1);
  EXPECT_TRUE(Exists("Podatelna.err"));
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_NE(std::string(messages.Shown()[0].text.c_str()).find("Soubor neobsahuje data iPodatelny."_cp),
            std::string::npos);
}

TEST_F(FilingStoreTest, AFailedSaveWarnsAndKeepsTheFilingsInMemory) {
  Load();
  // The folder is changed after a successful load, so it is the save inside AddFiling that fails.
  // The filing must stay in the list, and the user is warned once.
  podatelna.DataFolder = dir.File("missing/folder") + "/";
  AddFiling(podatelna, 1, "", "", "");
  EXPECT_EQ(Filings().GetCount(), 1);
  ASSERT_EQ(messages.Shown().size(), 1u);
  const std::string text = messages.Shown()[0].text.c_str();
  EXPECT_EQ(text.rfind("Při ukládání dat podatelny (odeslané odhady) došlo k následující chybě:\r\n"_cp, 0), 0u);
  EXPECT_EQ(std::string(messages.Shown()[0].caption.c_str()), "Upozornění"_cp);
}

}  // namespace
