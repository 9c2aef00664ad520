/*
 * Exercises the SQLite store of comparable properties, and the data module that owns it, on real
 * files in a temporary folder. Cards go in through Insert or Update and come back through
 * LoadDetail, Search or the module's result list, while Query and Execute read or change the same
 * file over connections of their own. The later tests are about the file itself: kills during
 * inserts, a damaged or newer file, foreign files and an import. Ids count up from 1 in a new
 * store, which is why the expectations name them as plain numbers.
 */
#include "services/market/store/ProvDB.h"

#include "KillDuringSave.h"
#include "MessageSink.h"
#include "ProvDBTesting.h"
#include "TempDir.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/errors/KXException.h"
#include "services/market/store/DataModuleDPN.h"
#include "services/market/store/ProvDBSearch.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

using provdbtesting::Card;
using provdbtesting::Execute;
using provdbtesting::PutPhoto;
using provdbtesting::Query;

// StorePath names the same file that a TDataModuleDPN built on folder.Path() opens, so a test can
// fill the store directly and then look at it through the module, or the other way round.
class ProvDBTest : public ::testing::Test {
 protected:
  std::string StorePath() const { return folder.File("PorovDB.dat"); }

  TempDir folder;
  MessageSink messages;
};

TEST_F(ProvDBTest, IdsAreNeverGivenAgainAndADetailIsTheWholeCard) {
  TProvDB store(StorePath());
  EXPECT_EQ(store.HowOpened(), TProvDB::Opening::Opened);
  EXPECT_EQ(Query(StorePath(), "PRAGMA user_version"), "1");
  // WAL mode is recorded in the file and would be reported on this second connection too, so
  // "delete" shows that the store has not switched to it.
  EXPECT_EQ(Query(StorePath(), "PRAGMA journal_mode"), "delete");

  auto first = Card(1, 554782, 120);
  first->SetString("Nemovitost.Ulice", "Dlouhá"_cp);
  TWPRtfStorage description;
  description.GetRtfText()->SetRtf("{\\rtf1 Dům se zahradou}"_cp);
  first->SetRichText("Popis", &description);
  first->SetDword("Pripojky", 0x0F);
  PutPhoto(*first, "Main foto", "dum.jpg", "hlavni");
  // Longer than SQLite's largest page of 65,536 bytes, so this photo has to be spread over several
  // pages and joined again on reading.
  PutPhoto(*first, "Foto 3", "zahrada.jpg", std::string(70'000, 'z'));
  auto second = Card(2, 554782, 60);
  EXPECT_EQ(store.Insert(*first), 1u);
  EXPECT_EQ(first->GetDword("NemovitostId"), 1u) << "the new id is written into the card";
  EXPECT_EQ(store.Insert(*second), 2u);
  // Card 2 has the highest id at this moment. A plain SQLite rowid is the highest existing one
  // plus one and would be 2 again, so the 3 below shows that used ids are remembered.
  store.Delete(2);
  auto third = Card(1, 554782, 90);
  EXPECT_EQ(store.Insert(*third), 3u) << "the id of a deleted card is never given again";
  EXPECT_EQ(store.Count(), 2u);

  std::unique_ptr<TKXDataClassObject> detail = store.LoadDetail(1);
  ASSERT_TRUE(detail);
  // The comparison covers the id too, so it relies on Insert having written the new id into the
  // card.
  EXPECT_EQ(provdbtesting::Stream(*detail), provdbtesting::Stream(*first));
  EXPECT_EQ(detail->GetFile("Foto 3")->FileName(), "zahrada.jpg");
  EXPECT_EQ(detail->GetFile("Foto 3")->GetFile()->Bytes(), std::string(70'000, 'z'));
  EXPECT_NE(detail->GetRichText("Popis")->GetRtfText()->GetRtf().find("Dům"_cp), std::string::npos);
  EXPECT_FALSE(store.LoadDetail(2));
  EXPECT_FALSE(store.LoadDetail(77));
  EXPECT_EQ(Query(StorePath(), "SELECT count(*) FROM foto WHERE nemovitost = 2"), "0");
}

TEST_F(ProvDBTest, UpdateReplacesTheCardAndItsPhotos) {
  TProvDB store(StorePath());
  auto card = Card(1, 554782, 120);
  PutPhoto(*card, "Main foto", "a.jpg", "aaa");
  PutPhoto(*card, "Foto 1", "b.jpg", "bbb");
  store.Insert(*card);
  card->SetDouble("Kupni cena", 4'200'000);
  // An emptied photo has to disappear from the stored card on Update, while the untouched main
  // photo stays.
  card->GetFile("Foto 1")->Clear();
  EXPECT_TRUE(store.Update(*card));
  std::unique_ptr<TKXDataClassObject> stored = store.LoadDetail(1);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->GetDouble("Kupni cena"), 4'200'000);
  EXPECT_TRUE(stored->GetFile("Foto 1")->IsEmpty());
  EXPECT_EQ(stored->GetFile("Main foto")->GetFile()->Bytes(), "aaa");
  // Update finds its card by the id the card carries. No card 9 exists, so it returns false and
  // does not insert one.
  card->SetDword("NemovitostId", 9);
  EXPECT_FALSE(store.Update(*card)) << "no card of that id";
  EXPECT_EQ(store.Count(), 1u);
}

// Cards of Praha (554782): two houses and a flat, searched for a house of about 130 m².
class ProvDBSearchTest : public ProvDBTest {
 protected:
  // The ids follow the order of the Add calls: 1 is the house of 120 m², 2 the house of 200 m² and
  // 3 the flat of 60 m². The dates rise in the same order, so newest first means falling ids. A
  // test that adds another card here gets id 4.
  void SetUp() override {
    store = std::make_unique<TProvDB>(StorePath());
    Add(1, 120, 0x0F, "Dlouhá"_cp, "3.1.2026");
    Add(1, 200, 0x0F, "Krátká"_cp, "4.1.2026");
    Add(2, 60, 0x0F, "Dlouhá"_cp, "5.1.2026");
    criteria.SetDword("Typ nemovitosti", 1);
    criteria.SetDword("Obec", 554782);
    criteria.SetDouble("UPlocha", 130);
    criteria.SetInt32("Stav", -1);
  }

  void Add(std::uint32_t type, double area, std::uint32_t connections, const char* street, const char* date) {
    auto card = Card(type, 554782, area);
    card->SetDword("Pripojky", connections);
    card->SetString("Nemovitost.Ulice", street);
    card->SetString("Datum zaznamu", date);
    card->SetDword("Technicky stav", 2);
    store->Insert(*card);
  }

  // Reduces the cards found to their ids in result order, so one comparison checks both which
  // cards match and how they are sorted.
  std::vector<std::uint32_t> Found(const DpnSearchChoice& choice) {
    std::vector<std::uint32_t> ids;
    for (const auto& card : store->Search(criteria, choice, 1000)) ids.push_back(card->GetDword("NemovitostId"));
    return ids;
  }

  // Held by pointer so that a test can close the store with reset() before a data module opens the
  // same file.
  std::unique_ptr<TProvDB> store;
  TKXDataClassObject criteria{&DC_DPN_SEARCH};
};

TEST_F(ProvDBSearchTest, TickedCriteriaNarrowTheCards) {
  DpnSearchChoice choice = DefaultSearchChoice(criteria);
  EXPECT_TRUE(choice.type);
  EXPECT_TRUE(choice.municipality);
  EXPECT_FALSE(choice.region) << "an empty place is not ticked";
  // The area is filled in with 130 but stays unticked, which is why the house of 200 m² is still
  // found below.
  EXPECT_FALSE(choice.usableArea);
  EXPECT_EQ(Found(choice), (std::vector<std::uint32_t>{2, 1})) << "the houses, newest first";

  choice.usableArea = true;
  EXPECT_EQ(Found(choice), (std::vector<std::uint32_t>{1})) << "97.5 to 162.5 m² at 25 %";
  // Both ends belong to the range: 160 less and plus 25 % are exactly 120 and 200, the areas of
  // the two houses.
  criteria.SetDouble("UPlocha", 160);
  EXPECT_EQ(Found(choice), (std::vector<std::uint32_t>{2, 1})) << "120 to 200 m²";
  // At 10 % the range for 160 is 144 to 176, which lies between the two houses.
  choice.tolerance = 10;
  EXPECT_TRUE(Found(choice).empty());
  criteria.SetDouble("UPlocha", 130);
  choice.tolerance = 25;

  // Without the type the flat can match as well. "DLOUH" fits cards 1 and 3, but the 60 m² of card
  // 3 lie outside 97.5 to 162.5; with 60 asked, the range is 45 to 75 and only card 3 is left.
  choice.type = false;
  criteria.SetString("Ulice", "DLOUH"_cp);
  choice.street = true;
  EXPECT_EQ(Found(choice), (std::vector<std::uint32_t>{1})) << "a part of the street in any case";
  criteria.SetDouble("UPlocha", 60);
  EXPECT_EQ(Found(choice), (std::vector<std::uint32_t>{3}));

  choice.state = true;
  EXPECT_EQ(Found(choice), (std::vector<std::uint32_t>{3})) << "\"Stav\" -1 asks nothing";
  // SetUp stores its cards with a "Technicky stav" of 2, so asking for 4 finds none.
  criteria.SetInt32("Stav", 4);
  EXPECT_TRUE(Found(choice).empty());
}

TEST_F(ProvDBSearchTest, ConnectionsNeedEveryBitAsked) {
  // Card 4 has exactly the area asked for, so only the connections can drop it.
  Add(1, 130, 0x01, "Nová"_cp, "6.1.2026");
  DpnSearchChoice choice = DefaultSearchChoice(criteria);
  choice.usableArea = true;
  choice.connections = true;
  // Card 1 has 0x0F, and 0x0F & 0x03 gives the full 0x03; card 4 has 0x01 and gives only 0x01.
  // Card 2 has the bits too but drops out by its 200 m².
  criteria.SetDword("Pripojky", 0x03);
  EXPECT_EQ(Found(choice), (std::vector<std::uint32_t>{1})) << "the card with only water drops out";
  criteria.SetDword("Pripojky", 0x01);
  EXPECT_EQ(Found(choice), (std::vector<std::uint32_t>{4, 1}));
}

TEST_F(ProvDBSearchTest, OutsideTextOnlyEverBindsAsAValue) {
  criteria.SetString("Ulice", "' OR 1=1 --"_cp);
  // The street is the only criterion ticked, so the empty result must come from it. Pasted into
  // the SQL as text, the quote would end the string and OR 1=1 would let the cards through.
  DpnSearchChoice choice;
  choice.street = true;
  EXPECT_TRUE(Found(choice).empty());
  EXPECT_EQ(store->Count(), 3u);
}

TEST_F(ProvDBSearchTest, TheModuleKeepsTheResultsAndCompletesTheMarkedOnes) {
  store.reset();
  TDataModuleDPN module(folder.Path());
  TProvDB& opened = module.Store();
  // Card() dates it 1.2.2026, the first of February, which is later than the January cards of
  // SetUp, so it leads the results as card 4.
  auto withPhotos = Card(1, 554782, 140);
  PutPhoto(*withPhotos, "Main foto", "m.jpg", "main");
  PutPhoto(*withPhotos, "Foto 6", "f.jpg", "six");
  opened.Insert(*withPhotos);
  // False means that nothing was cut off. The flat falls out by its type, which leaves the three
  // houses.
  EXPECT_FALSE(module.Search(criteria, DefaultSearchChoice(criteria)));
  TKXList* list = criteria.GetList("Seznam");
  ASSERT_EQ(list->GetCount(), 3);
  auto* newest = dynamic_cast<TKXDataObject*>(list->GetItem(0));
  EXPECT_TRUE(list->IsReference(0)) << "the results are the module's";
  EXPECT_EQ(newest->GetDword("NemovitostId"), 4u);
  EXPECT_TRUE(newest->GetFile("Main foto")->IsEmpty()) << "a list of results carries no photos";
  // The mark decides what CompleteMarked does: it loads the photos into the marked result and sets
  // its "Detail" pointer to the whole card, while the unmarked second result keeps a null
  // "Detail".
  newest->SetBool("Vyber", true);
  module.CompleteMarked(criteria);
  EXPECT_EQ(newest->GetFile("Main foto")->GetFile()->Bytes(), "main") << "a taken result is the whole card";
  EXPECT_EQ(newest->GetFile("Foto 6")->GetFile()->Bytes(), "six");
  auto* detail = static_cast<TKXDataObject*>(newest->GetPointer("Detail"));
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->GetFile("Foto 6")->GetFile()->Bytes(), "six");
  EXPECT_FALSE(dynamic_cast<TKXDataObject*>(list->GetItem(1))->GetPointer("Detail"));
}

TEST_F(ProvDBSearchTest, MoreThanTheLimitIsCut) {
  store.reset();
  // A thousand copies of the first card, made in one statement.
  ASSERT_TRUE(Execute(StorePath(),
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)"
                      " INSERT INTO nemovitost (typ, druh, region, okres, obec, ku, ulice, ulice_hledani, cislo,"
                      " konstrukce, stav, pripojky, pocet, uzitna_plocha, datum, zaznam)"
                      " SELECT typ, druh, region, okres, obec, ku, ulice, ulice_hledani, cislo, konstrukce, stav,"
                      " pripojky, pocet, uzitna_plocha, '2025-01-01', zaznam FROM nemovitost, n WHERE id = 1"));
  TDataModuleDPN module(folder.Path());
  // The two houses and the 1,000 copies make 1,002 matches, so the list is cut to 1,000 and Search
  // reports it by returning true.
  EXPECT_TRUE(module.Search(criteria, DefaultSearchChoice(criteria)));
  ASSERT_EQ(criteria.GetList("Seznam")->GetCount(), 1000);
  // The copies are dated 2025, so the cards from 2026 come first and survive the cut; of the two
  // houses, card 2 has the later date.
  EXPECT_EQ(dynamic_cast<TKXDataObject*>(criteria.GetList("Seznam")->GetItem(0))->GetDword("NemovitostId"), 2u)
      << "the newest first";
  DpnSearchChoice choice = DefaultSearchChoice(criteria);
  choice.usableArea = true;
  // 200 with 25 % runs from 150 to 250. The copies share the 120 m² of card 1, so only card 2
  // remains and nothing is cut.
  criteria.SetDouble("UPlocha", 200);
  EXPECT_FALSE(module.Search(criteria, choice));
  EXPECT_EQ(criteria.GetList("Seznam")->GetCount(), 1);
}

// A child that stores cards until it is killed: every card whose insert returned is in the
// store afterwards, and the store is whole.
TEST_F(ProvDBTest, AKillWhileInsertingLosesNoCardThatWasStored) {
  const std::string log = folder.File("inserted.log");
  pid_t opener = 0;
  std::unique_ptr<TProvDB> store;
  auto insert = [&](unsigned n) {
    // A forked child inherits the pointer and the process id stored beside it, so a differing id
    // means the connection is the parent's. release() drops the pointer without running the
    // destructor, which would otherwise close the parent's connection from within the child.
    if (!store || opener != ::getpid()) {
      store.release();  // a connection opened before a fork is never used in the child
      store = std::make_unique<TProvDB>(StorePath());
      opener = ::getpid();
    }
    auto card = Card(1, 554782, 100 + n);
    // A photo of 40,000 bytes makes the insert write several pages, which gives a kill a chance to
    // land in the middle of it.
    PutPhoto(*card, "Main foto", "m.jpg", std::string(40'000, char('a' + n % 26)));
    // The id is logged only after Insert has returned. A kill between the two steps leaves a
    // stored card without a log line, so the check goes from the log to the store and not the
    // other way.
    const std::uint32_t id = store->Insert(*card);
    const std::string line = std::to_string(id) + "\n";
    // write hands the line to the kernel at once, so it outlives the killed process; a buffered
    // stream could lose ids whose insert had already returned. O_APPEND keeps the lines of earlier
    // rounds.
    const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0600);
    if (fd < 0 || ::write(fd, line.data(), line.size()) != ssize_t(line.size())) throw std::runtime_error("log");
    ::close(fd);
  };
  auto check = [&] {
    // Query opens the file for writing, so SQLite can first roll back a journal that the killed
    // child left behind.
    EXPECT_EQ(Query(StorePath(), "PRAGMA integrity_check"), "ok");
    std::istringstream ids(ReadFileBytes(log));
    for (std::uint32_t id = 0; ids >> id;) {
      const std::string sql = "SELECT count(*) FROM nemovitost WHERE id = " + std::to_string(id);
      EXPECT_EQ(Query(StorePath(), sql.c_str()), "1") << id;
    }
  };
  KillDuringSaves(4, folder.Path(), insert, check);
  TProvDB reopened(StorePath());
  // Opened and not Recreated: an interrupted insert must not make the store look damaged.
  EXPECT_EQ(reopened.HowOpened(), TProvDB::Opening::Opened);
  EXPECT_TRUE(reopened.LoadDetail(1));
}

TEST_F(ProvDBTest, ADamagedStoreIsSetAsideAndANewOneMade) {
  const std::string garbage(5000, 'x');
  folder.Write("PorovDB.dat", garbage);
  {
    TDataModuleDPN module(folder.Path());
    EXPECT_EQ(module.Store().HowOpened(), TProvDB::Opening::Recreated);
    EXPECT_EQ(module.Store().Count(), 0u);
  }
  // The old bytes are kept unchanged under the new name, and the message shown to the user
  // mentions that name.
  EXPECT_EQ(ReadFileBytes(folder.File("PorovDB.err")), garbage);
  EXPECT_EQ(Query(StorePath(), "PRAGMA user_version"), "1");
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_NE(messages.Shown()[0].text.find("PorovDB.err"), std::string::npos);
}

TEST_F(ProvDBTest, ANewerStoreOpensReadOnly) {
  {
    TProvDB store(StorePath());
    auto card = Card(1, 554782, 100);
    store.Insert(*card);
  }
  // The store itself writes version 1, so 7 passes for a later format. Such a file can be read,
  // but Insert and Delete throw, and the version number has to stay as it was found.
  ASSERT_TRUE(Execute(StorePath(), "PRAGMA user_version = 7"));
  TProvDB store(StorePath());
  EXPECT_TRUE(store.IsReadOnly());
  EXPECT_TRUE(store.LoadDetail(1)) << "still shown";
  auto card = Card(1, 554782, 100);
  EXPECT_THROW(store.Insert(*card), EKXException);
  EXPECT_THROW(store.Delete(1), EKXException);
  EXPECT_EQ(Query(StorePath(), "SELECT count(*) FROM nemovitost"), "1");
  EXPECT_EQ(Query(StorePath(), "PRAGMA user_version"), "7");
}

// Files that are not our store, as a copy or an import might bring them.
TEST_F(ProvDBTest, OnlyOurOwnStoreIsValid) {
  {
    TProvDB store(StorePath());
    auto card = Card(1, 554782, 100);
    store.Insert(*card);
  }
  EXPECT_TRUE(TProvDB::IsValidStoreFile(StorePath()));
  const std::string copy = folder.File("copy.dat");
  // The photo of the last row has 10 × 1,048,576 + 1 bytes, the smallest size above 10 MiB.
  const struct {
    const char* what;
    const char* sql;
  } cases[] = {
      {"an extra trigger",
       "CREATE TRIGGER t AFTER INSERT ON nemovitost BEGIN DELETE FROM foto; END"},
      {"a view", "CREATE VIEW v AS SELECT id FROM nemovitost"},
      {"a table of its own", "CREATE TABLE x (a)"},
      {"a changed index", "DROP INDEX nemovitost_typ_misto"},
      {"a record of another class", "UPDATE nemovitost SET zaznam = x'0000000000'"},
      {"a record with bytes after it", "UPDATE nemovitost SET zaznam = zaznam || x'00'"},
      {"a photo above 10 MiB", "INSERT INTO foto VALUES (1, 2, 'big', zeroblob(10485761))"},
  };
  for (const auto& bad : cases) {
    // Each case starts from a new copy of the file found valid above, so its one statement is the
    // only possible cause of the refusal.
    std::filesystem::copy_file(StorePath(), copy, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(Execute(copy, bad.sql)) << bad.what;
    EXPECT_FALSE(TProvDB::IsValidStoreFile(copy)) << bad.what;
  }
  folder.Write("garbage.dat", std::string(3000, 'g'));
  EXPECT_FALSE(TProvDB::IsValidStoreFile(folder.File("garbage.dat")));
  EXPECT_FALSE(TProvDB::IsValidStoreFile(folder.File("missing.dat")));
}

TEST_F(ProvDBTest, AnImportReplacesTheStoreAndKeepsTheOldOne) {
  const std::string exported = folder.File("export/PorovDB.dat");
  std::filesystem::create_directories(folder.File("export"));
  TDataModuleDPN module(folder.Path());
  auto kept = Card(1, 554782, 100);
  module.Store().Insert(*kept);
  module.Store().Save();
  // The copy is taken between the two inserts: it holds one card while the live store goes on to
  // hold two. The counts 1 and 2 below thus tell the imported store from the old one kept as
  // PorovDB.bak.
  std::filesystem::copy_file(StorePath(), exported);
  auto later = Card(2, 554782, 50);
  module.Store().Insert(*later);

  EXPECT_TRUE(module.ImportStore(exported));
  EXPECT_EQ(module.Store().Count(), 1u) << "the store as it was exported";
  EXPECT_TRUE(module.Store().LoadDetail(1));
  EXPECT_EQ(Query(folder.File("PorovDB.bak"), "SELECT count(*) FROM nemovitost"), "2");

  folder.Write("bad.dat", "not a store");
  EXPECT_FALSE(module.ImportStore(folder.File("bad.dat")));
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_EQ(messages.Shown().back().text, "Soubor není platnou databází porovnatelných nemovitostí."_cp);
  EXPECT_EQ(module.Store().Count(), 1u) << "a refused file changes nothing";
  // A refused import must not leave its working file beside the store.
  EXPECT_FALSE(std::filesystem::exists(folder.File("PorovDB.dat.new")));
}

}  // namespace
