/*
 * Tests the moving of user data by archive files: an export from the source folder into the
 * carried one, an import from there into the target, and the reading of archive bytes by itself.
 * Each fixture test works in three folders of its own. The content of a test file is derived from
 * its store and name, so a file that lands in the wrong place shows up as a difference. The last
 * test checks the table of import and export kinds.
 */
#include "app/userdata/UserDataArchive.h"
#include "app/userdata/UserDataKinds.h"
#include "app/userdata/UserDataTransfer.h"

#include "TempDir.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const TUserDataStore kStores[] = {TUserDataStore::Equipment, TUserDataStore::Journal, TUserDataStore::TextStack,
                                  TUserDataStore::Comparables};

// Two computers' user data folders and the folder the user carries between them.
class UserDataTransferTest : public ::testing::Test {
 protected:
  // The four closing bytes would betray a copy that stops at a NUL or converts line ends. Their
  // length is given because the string would otherwise end at the leading NUL and add nothing.
  std::string Content(TUserDataStore store, const AnsiString& name) {
    return "data of " + std::to_string(int(store)) + " in " + name + std::string("\0\xFF\r\n", 4);
  }
  void FillStore(TUserDataStore store) {
    for (const AnsiString& name : StoreFileNames(store)) source_.Write(name, Content(store, name));
  }

  TempDir source_;
  TempDir carried_;
  TempDir target_;
};

TEST_F(UserDataTransferTest, EveryStoreMovesItsOwnFilesAndNothingElse) {
  // All stores are filled before the first export, so the files of the others lie beside those
  // that an export should take.
  for (TUserDataStore store : kStores) FillStore(store);
  for (TUserDataStore store : kStores) {
    const AnsiString archive = ExportUserData(store, source_.Path(), carried_.Path());
    EXPECT_EQ(archive, carried_.File(StoreArchiveName(store)));
    ImportUserData(store, carried_.Path(), target_.Path());
    for (const AnsiString& name : StoreFileNames(store))
      EXPECT_EQ(ReadFileBytes(target_.File(name)), Content(store, name)) << name;
  }
  std::size_t files = 0;
  // Each regular file adds 1 and a folder adds 0.
  for (const auto& entry : std::filesystem::directory_iterator(target_.Path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 5u) << "the five files of the four stores, no others";
}

TEST_F(UserDataTransferTest, ImportKeepsThePreviousFileAndTellsTheLiveStore) {
  FillStore(TUserDataStore::Journal);
  int saved = 0;
  int reloaded = 0;
  // The first hook runs on export, before which a live store has to save, and the second on
  // import, after which it has to reload. Both capture local counters by reference, so the
  // previous hooks are put back before the test ends.
  const TUserDataStoreHooks previous = SetUserDataStoreHooks(
      TUserDataStore::Journal, {[&] { ++saved; }, [&] { ++reloaded; }});
  ExportUserData(TUserDataStore::Journal, source_.Path(), carried_.Path());
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(reloaded, 0);
  // An older file in the target is what the import has to keep under the added ending .bak.
  target_.Write("denik.dat", "older journal");
  ImportUserData(TUserDataStore::Journal, carried_.Path(), target_.Path());
  SetUserDataStoreHooks(TUserDataStore::Journal, previous);
  EXPECT_EQ(reloaded, 1);
  EXPECT_EQ(ReadFileBytes(target_.File("denik.dat.bak")), "older journal");
  EXPECT_EQ(ReadFileBytes(target_.File("denik.dat")), Content(TUserDataStore::Journal, "denik.dat"));
}

TEST_F(UserDataTransferTest, AMissingForeignOrDamagedArchiveWritesNothing) {
  // Only the journal gets files, which leaves the equipment with nothing to export.
  FillStore(TUserDataStore::Journal);
  // Nothing to export.
  EXPECT_THROW(ExportUserData(TUserDataStore::Equipment, source_.Path(), carried_.Path()), EUserDataError);
  // No archive to import.
  EXPECT_THROW(ImportUserData(TUserDataStore::Journal, carried_.Path(), target_.Path()), EUserDataError);
  // The journal's archive renamed to the equipment's: its entries are not the equipment's.
  const AnsiString journal = ExportUserData(TUserDataStore::Journal, source_.Path(), carried_.Path());
  // The rename also frees the journal's archive name, which the truncated archive takes below.
  std::filesystem::rename(journal, carried_.File(StoreArchiveName(TUserDataStore::Equipment)));
  EXPECT_THROW(ImportUserData(TUserDataStore::Equipment, carried_.Path(), target_.Path()), EUserDataError);
  // A truncated archive.
  const std::string whole = ReadFileBytes(carried_.File(StoreArchiveName(TUserDataStore::Equipment)));
  // A ZIP keeps its directory at the end, so the first half alone has lost it.
  carried_.Write(StoreArchiveName(TUserDataStore::Journal), whole.substr(0, whole.size() / 2));
  EXPECT_THROW(ImportUserData(TUserDataStore::Journal, carried_.Path(), target_.Path()), EUserDataError);
  // The target started empty, so this one check covers all three failed imports above.
  EXPECT_TRUE(std::filesystem::is_empty(target_.Path()));
}

TEST(UserDataArchiveTest, RefusesNamesSizesAndRepeatsItWasNotAskedFor) {
  const std::vector<AnsiString> allowed{"denik.dat", "objednatele.dat"};
  struct Case {
    const char* what;
    std::vector<TUserDataEntry> entries;
    std::uint64_t maxBytes;
  };
  // Each case breaks one rule while the rest holds. The large file is one byte over the limit of
  // 100, and the last two files pass singly with 60 bytes each but make 120 together.
  const Case cases[] = {
      {"a path out of the folder", {{"../denik.dat", "x"}}, 100},
      {"a folder inside", {{"sub/denik.dat", "x"}}, 100},
      {"another file", {{"Options.dat", "x"}}, 100},
      {"a file too large", {{"denik.dat", std::string(101, 'x')}}, 100},
      {"too much together", {{"denik.dat", std::string(60, 'x')}, {"objednatele.dat", std::string(60, 'y')}}, 100},
  };
  for (const Case& c : cases)
    EXPECT_THROW(ReadUserDataArchive(WriteUserDataArchive(c.entries), allowed, c.maxBytes), EUserDataError) << c.what;
  for (const char* bytes : {"", "PK\x03\x04", "not an archive at all"})
    EXPECT_THROW(ReadUserDataArchive(bytes, allowed), EUserDataError);
  // An archive need not hold all the allowed names; one of the two is enough.
  const auto read = ReadUserDataArchive(WriteUserDataArchive({{"objednatele.dat", "klienti"}}), allowed);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].name, "objednatele.dat");
  EXPECT_EQ(read[0].bytes, "klienti");
}

TEST(ExpImpKindsTest, EachKindNamesItsStoreDirectionAndTexts) {
  const TUserDataStore expected[] = {TUserDataStore::Equipment, TUserDataStore::Journal, TUserDataStore::TextStack,
                                     TUserDataStore::Comparables};
  // Kinds come in pairs for each store, the even one importing and the odd one exporting. Kind 5
  // gives 5 / 2 = 2, the text stack, and is an export. The table above has four stores, so the
  // count of kinds must not pass 8.
  for (std::uint8_t kind = 0; kind < kExpImpKindCount; ++kind) {
    EXPECT_EQ(StoreOfKind(kind), expected[kind / 2]) << int(kind);
    EXPECT_EQ(IsExportKind(kind), kind % 2 == 1) << int(kind);
  }
  EXPECT_STREQ(ExpImpKindTexts(4).label, "Importovaný soubor:"_cp);
  EXPECT_FALSE(ExpImpKindTexts(4).olderVersionButton);
  EXPECT_TRUE(ExpImpKindTexts(0).olderVersionButton);
  EXPECT_TRUE(ExpImpKindTexts(2).olderVersionButton);
  // Kind 9 lies past the four pairs and still gets texts instead of failing.
  EXPECT_STREQ(ExpImpKindTexts(9).title, "FExpImp");
}

}  // namespace
