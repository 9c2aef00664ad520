/*
 * Exercises TZnaleckyDenik, a store that keeps clients and journal entries in memory and in two
 * files of one directory. Changes are saved at once, so tests check them by reading the raw bytes
 * or by opening another store on the same directory. Foreign, damaged and meanwhile replaced files
 * are put in its way to see what is kept. The later tests feed it a record of an appraisal, where
 * options, questions and a dialog decide what is added. Options and installed callbacks are shared
 * by the whole process and have to be reset after a test.
 */
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "core/text/KXString.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/records/TitleDeedDefaults.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/protocols/journal/JournalClasses.h"
#include "services/protocols/journal/JournalFiles.h"
#include "services/protocols/journal/JournalTexts.h"
#include "services/protocols/journal/ZnaleckyDenik.h"
#include "tests/support/MessageSink.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace znaleckydeniktest {
namespace {

// Builds a client that the caller still owns; the tests call release() when they hand it to
// AddClient, which takes it over.
std::unique_ptr<TKXDataClassObject> Client(const char* first, const char* last, const char* postalCode,
                                           const char* town) {
  auto client = std::make_unique<TKXDataClassObject>(&DC_OBJEDNATEL);
  TKXDataObject& person = *client->GetDataObject("Objednatel");
  person.SetString("Jmeno", first);
  person.SetString("Prijmeni", last);
  person.SetString("PSC", postalCode);
  person.SetString("Mesto", town);
  return client;
}

// Dates are given as text, and an empty one makes an entry without a year.
std::unique_ptr<TKXDataClassObject> Entry(const char* number, std::uint32_t methodology, const char* date) {
  auto entry = std::make_unique<TKXDataClassObject>(&DC_DENIK);
  entry->SetString("Číslo odhadu"_cp, number);
  entry->SetDword("Metodika", methodology);
  entry->SetString("Datum provedení"_cp, date);
  return entry;
}

class ZnaleckyDenikTest : public testing::Test {
 protected:
  // The installed callbacks capture local variables of the tests by reference, so they must not
  // stay behind for the next test. Freeing the options drops the filter settings one test makes.
  ~ZnaleckyDenikTest() override {
    InstallJournalWindowsRefresh(nullptr);
    InstallJournalEntryDialog(nullptr);
    FreeOptions();
  }

  // The path ends with a slash. Calling this again on the same directory gives a store that reads
  // what an earlier one saved.
  std::unique_ptr<TZnaleckyDenik> Open() { return std::make_unique<TZnaleckyDenik>(AnsiString(dir.Path() + "/")); }
  TKXList* Clients(TZnaleckyDenik& store) { return store.GetData()->GetList("Databáze objednatelů"_cp); }
  TKXList* Journal(TZnaleckyDenik& store) { return store.GetData()->GetList("Deník"_cp); }
  // A second list over the entries of the journal, rebuilt by ApplyJournalFilter.
  TKXList* Filtered(TZnaleckyDenik& store) { return store.GetData()->GetList("Deník filtered"_cp); }
  std::string Bytes(const char* name) { return ReadFileBytes(dir.File(name)); }

  TempDir dir;
  MessageSink sink;
};

TEST_F(ZnaleckyDenikTest, FirstRunIsEmptyAndNumbersAreNeverReused) {
  auto store = Open();
  EXPECT_EQ(Clients(*store)->GetCount(), 0);
  EXPECT_EQ(store->NextClientNumber(), 0u);
  store->AddClient(Client("Jan", "Novák"_cp, "60200", "Brno").release());
  store->AddClient(Client("Eva", "Malá"_cp, "11000", "Praha").release());
  store->DeleteClient(0);
  store->AddClient(Client("Petr", "Veselý"_cp, "", "Ostrava").release());
  ASSERT_EQ(Clients(*store)->GetCount(), 2);
  // The clients got 0, 1 and 2, and the first was deleted. Numbering by count would have given the
  // third client 1 again; the counter gives 2.
  EXPECT_EQ(store->GetClient(0)->GetDword("ID"), 1u);
  EXPECT_EQ(store->GetClient(1)->GetDword("ID"), 2u);

  // Saved at once: the file holds the header, the counter 3 and both clients.
  const std::string clients = Bytes("objednatele.dat");
  // 4 bytes of length, 27 of title and 4 of counter make 35. Checked first, because substr throws
  // when it starts beyond the end.
  ASSERT_GE(clients.size(), 35u);
  // The length is given because the bytes contain zeros, at which a plain C string would end. 0x1B
  // is 27, lowest byte first, the length of the title in its one-byte code page.
  EXPECT_EQ(clients.substr(0, 4), std::string("\x1B\x00\x00\x00", 4));
  EXPECT_EQ(clients.substr(4, 27), std::string("Databáze objednatelů Taxaro"_cp));
  EXPECT_EQ(clients.substr(31, 4), std::string("\x03\x00\x00\x00", 4));

  store->AddEntry(Entry("12/2024", 3, "12.3.2024").release());
  // The journal has the same layout with a shorter title: 0x15 is 21.
  EXPECT_EQ(Bytes("denik.dat").substr(0, 4), std::string("\x15\x00\x00\x00", 4));
  EXPECT_EQ(Bytes("denik.dat").substr(4, 21), std::string("Znalecký deník Taxaro"_cp));

  // Opened while the first store still exists, so what it reads was written by the additions and
  // not on closing.
  auto again = std::make_unique<TZnaleckyDenik>(AnsiString(dir.Path() + "/"));
  EXPECT_EQ(again->NextClientNumber(), 3u);
  EXPECT_EQ(again->NextEntryNumber(), 1u);
  ASSERT_EQ(Clients(*again)->GetCount(), 2);
  EXPECT_EQ(again->GetClient(1)->GetString("Objednatel.Mesto"), "Ostrava");
  EXPECT_TRUE(sink.Shown().empty());
}

TEST_F(ZnaleckyDenikTest, DisplayTexts) {
  auto client = Client("Jan", "Novák"_cp, "60200", "Brno");
  // A missing street leaves its empty place between two commas, while a missing company or title
  // leaves no trace.
  EXPECT_EQ(FormatClientLine(client->GetDataObject("Objednatel")), "Jan Novák, , 60200 Brno"_cp);
  TKXDataObject& person = *client->GetDataObject("Objednatel");
  person.SetString("Titul pred", "Ing.");
  person.SetString("Titul za", "CSc.");
  person.SetString("Spolecnost", "Stavby s.r.o.");
  person.SetString("Ulice", "Dlouhá"_cp);
  person.SetString("CP", "12");
  // House and orientation number are joined by a slash, giving 12/3.
  person.SetString("CO", "3");
  EXPECT_EQ(FormatClientLine(&person), "Ing. Jan Novák CSc., Stavby s.r.o., Dlouhá 12/3, 60200 Brno"_cp);

  auto store = Open();
  auto entry = Entry("1", 11, "");
  entry->SetString("Nemovitost.Mesto", "Brno");
  entry->SetBool("Vytisknuto", true);
  entry->SetBool("Zálohováno"_cp, true);
  // AddEntry also fills the display texts of the entry: address, flags and the name of the
  // methodology. Both flags are set, so their letters appear with a space between them.
  store->AddEntry(entry.release());
  TKXDataObject& added = *store->GetEntry(0);
  EXPECT_EQ(added.GetString("Nemovitost string"), ", Brno");
  EXPECT_EQ(added.GetString("Stav"), "V Z");
  EXPECT_EQ(added.GetString("Metodika string"), "Horácká spořitelna"_cp);
}

TEST_F(ZnaleckyDenikTest, FilterByYearRangeAndMethodology) {
  // Holds the present at the middle of 2024, because date mode 1 keeps entries of the current year
  // and the result would otherwise change with the calendar.
  const rtl_clock::FixedTime clock(std::chrono::sys_days(std::chrono::year(2024) / 6 / 1) + std::chrono::hours(12));
  auto store = Open();
  store->AddEntry(Entry("1", 3, "12.3.2024").release());
  store->AddEntry(Entry("2", 131, "5.1.2023").release());
  store->AddEntry(Entry("3", 3, "").release());
  // The filter lives in the shared options, not in the store; the store reads it when
  // ApplyJournalFilter is called.
  TKXDataObject& filter = *OptionGroup(ogZnaleckyDenik)->GetDataObject("Filtr");
  struct Case {
    std::uint8_t byDate;
    const char* from;
    const char* to;
    std::uint8_t byMethodology;
    std::uint16_t kept;
  };
  // Date mode 1 keeps the entry of 2024 and mode 2 the one inside the range, and the undated entry
  // fails both. Methodology mode 1 keeps the two entries with 3, mode 2 the one with 131.
  const Case cases[] = {
      {0, "", "", 0, 3}, {1, "", "", 0, 1}, {0, "", "", 1, 2}, {0, "", "", 2, 1}, {2, "1.1.2023", "31.12.2023", 0, 1},
  };
  for (const Case& c : cases) {
    filter.SetByte("Datum vyhotovení"_cp, c.byDate);
    filter.SetString("Datum od", c.from);
    filter.SetString("Datum do", c.to);
    filter.SetByte("Metodiky", c.byMethodology);
    store->ApplyJournalFilter();
    EXPECT_EQ(Filtered(*store)->GetCount(), c.kept) << int(c.byDate) << " " << int(c.byMethodology);
  }
  // GetEntry counts in the whole journal. The last case left just the entry of 2023 in the
  // filtered view, yet index 0 is still the one of 2024.
  EXPECT_EQ(EntryYear(*store->GetEntry(0)), 2024);
  EXPECT_EQ(EntryYear(*store->GetEntry(2)), 0);
  // A deleted entry leaves the filtered view too, which never owns its entries.
  filter.SetByte("Datum vyhotovení"_cp, 0);
  filter.SetByte("Metodiky", 0);
  store->ApplyJournalFilter();
  store->DeleteEntry(0);
  EXPECT_EQ(Filtered(*store)->GetCount(), 2);
  EXPECT_EQ(Journal(*store)->GetCount(), 2);
}

TEST_F(ZnaleckyDenikTest, ForeignHeaderIsKeptAsideBeforeTheFirstSave) {
  const std::string foreign = "\x05\x00\x00\x00JINDE\x00\x00\x00\x00";
  dir.Write("denik.dat", std::string(foreign.data(), 13));
  {
    // The inner block closes the store, so the check after it covers both opening and closing
    // without a change.
    auto store = Open();
    EXPECT_EQ(Journal(*store)->GetCount(), 0);
  }
  EXPECT_EQ(Bytes("denik.dat"), std::string(foreign.data(), 13));  // closed unchanged: left alone
  EXPECT_TRUE(sink.Shown().empty());

  auto store = Open();
  store->AddEntry(Entry("1", 3, "").release());
  // A second save must neither replace the copy put aside by the first nor report it again.
  store->AddEntry(Entry("2", 3, "").release());
  EXPECT_EQ(Bytes("denik.dat.bad"), std::string(foreign.data(), 13));
  EXPECT_EQ(Bytes("denik.dat").substr(4, 21), std::string("Znalecký deník Taxaro"_cp));
  ASSERT_EQ(sink.Shown().size(), 1u);  // said once
  EXPECT_NE(sink.Shown()[0].text.find("denik.dat.bad"), AnsiString::npos);
}

TEST_F(ZnaleckyDenikTest, OutsideInputIsChecked) {
  // A journal file whose list holds clients, one cut short, and one with a huge header length.
  std::string clientsAsJournal;
  {
    TempDir other;
    {
      // Closed by its own block before the file is read below.
      TZnaleckyDenik writer(AnsiString(other.Path() + "/"));
      writer.AddClient(Client("Jan", "Novák"_cp, "60200", "Brno").release());
    }
    std::string bytes = ReadFileBytes(other.File("objednatele.dat"));
    // Swaps the title and keeps the rest: byte 31 is where the clients' title ends (4 + 27), so
    // the counter and the list follow the journal's header unchanged.
    clientsAsJournal = std::string("\x15\x00\x00\x00", 4) + std::string("Znalecký deník Taxaro"_cp) + bytes.substr(31);
  }
  // The second case loses its last 5 bytes. The third announces a title of 2 147 483 647 bytes
  // with nothing behind it. In every case the store has to open with an empty journal.
  const std::string cases[] = {clientsAsJournal, clientsAsJournal.substr(0, clientsAsJournal.size() - 5),
                               std::string("\xFF\xFF\xFF\x7F", 4)};
  for (const std::string& bytes : cases) {
    // Written before the store is opened, because the store loads its files when it is created.
    dir.Write("denik.dat", bytes);
    auto store = Open();
    EXPECT_EQ(Journal(*store)->GetCount(), 0);
  }
}

TEST_F(ZnaleckyDenikTest, FileImportedMeanwhileIsReloadedNotOverwritten) {
  TempDir other;
  {
    TZnaleckyDenik elsewhere(AnsiString(other.Path() + "/"));
    for (const char* town : {"Brno", "Praha", "Olomouc"})
      elsewhere.AddClient(Client("A", "B", "", town).release());
  }
  auto store = Open();
  store->AddClient(Client("Jan", "Novák"_cp, "", "Brno").release());
  // Stands for another program or user replacing the file while the store is open with its own
  // single client.
  std::filesystem::copy_file(other.File("objednatele.dat"), dir.File("objednatele.dat"),
                             std::filesystem::copy_options::overwrite_existing);
  const std::string imported = Bytes("objednatele.dat");
  // Before saving, the store finds that the file is not the one it last knew. It loads the three
  // imported clients, tells the user once and drops this addition: the last client is from
  // Olomouc, not from Zlín.
  store->AddClient(Client("Eva", "Malá"_cp, "", "Zlín"_cp).release());
  EXPECT_EQ(Bytes("objednatele.dat"), imported);
  ASSERT_EQ(Clients(*store)->GetCount(), 3);
  EXPECT_EQ(store->GetClient(2)->GetString("Objednatel.Mesto"), "Olomouc");
  ASSERT_EQ(sink.Shown().size(), 1u);

  // Keeps the version with three clients, to be put back after the next addition has made it four.
  std::filesystem::copy_file(dir.File("objednatele.dat"), other.File("x"));
  int refreshed = 0;
  InstallJournalWindowsRefresh([&refreshed] { ++refreshed; });
  store->AddClient(Client("Eva", "Malá"_cp, "", "Zlín"_cp).release());
  EXPECT_EQ(refreshed, 1);
  // Removed first, because copy_file without the overwrite option fails on an existing target.
  std::filesystem::remove(dir.File("objednatele.dat"));
  std::filesystem::copy_file(other.File("x"), dir.File("objednatele.dat"));
  // The same check without an addition: the list returns from four clients to three and the
  // windows are refreshed a second time.
  store->ReloadChangedFiles();
  EXPECT_EQ(Clients(*store)->GetCount(), 3);
  EXPECT_EQ(refreshed, 2);
}

// The first entry is saved while there is room and the second is not. It stays in memory marked as
// unsaved, so once the disk has space again closing the store writes it, and no further message
// appears.
TEST_F(ZnaleckyDenikTest, FailedSaveIsReportedAndTriedAgain) {
  SmallFileSystem disk(256 * 1024);
  // The small disk may not be mountable on the machine; the test is then skipped with the reason
  // instead of failing.
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
  auto store = std::make_unique<TZnaleckyDenik>(AnsiString(disk.Path() + "/"));
  store->AddEntry(Entry("1", 11, "").release());
  disk.Fill();
  store->AddEntry(Entry("2", 11, "").release());
  ASSERT_EQ(sink.Shown().size(), 1u);
  EXPECT_EQ(sink.Shown()[0].caption, "Chyba");
  EXPECT_NE(sink.Shown()[0].text.find("denik.dat"), AnsiString::npos);
  std::filesystem::remove(disk.File("filler"));
  store.reset();  // the store closes and saves what is still unsaved
  auto again = std::make_unique<TZnaleckyDenik>(AnsiString(disk.Path() + "/"));
  EXPECT_EQ(Journal(*again)->GetCount(), 2);
  EXPECT_EQ(sink.Shown().size(), 1u);
}

// Adds a report as the journal receives it, with a named client, a number and a methodology, and
// an options record whose initial values make the store ask.
class JournalUpdateTest : public ZnaleckyDenikTest {
 protected:
  JournalUpdateTest() : report(&DC_DENIK_ODHAD), options(&DC_ZD_OPTIONS) {
    TKXDataObject& person = *report.GetDataObject("Objednatel");
    person.SetString("Jmeno", "Jan");
    person.SetString("Prijmeni", "Novák"_cp);
    person.SetString("Mesto", "Brno");
    person.SetString("PSC", "60200");
    report.SetString("Číslo odhadu"_cp, "12/2024");
    report.SetDword("Metodika", 3);
  }

  TKXDataClassObject report;
  TKXDataClassObject options;
};

TEST_F(JournalUpdateTest, NewClientAndEntryAfterTheQuestions) {
  auto store = Open();
  // Answers are used up in order: the first goes to the question about the client, the second to
  // the one about the entry.
  sink.Answer(IDYES);
  sink.Answer(IDYES);
  int dialogs = 0;
  // The dialog gets the entry before it is added, so its note is stored with it; returning true
  // accepts the entry.
  InstallJournalEntryDialog([&dialogs](TKXDataObject& entry) {
    ++dialogs;
    entry.SetString("Poznámka"_cp, "z dialogu");
    return true;
  });
  store->UpdateFromReport(&report, &options);
  ASSERT_EQ(sink.Shown().size(), 2u);
  EXPECT_EQ(sink.Shown()[0].text, "Zadaný objednatel není v databázi objednatelů. Chcete ho do databáze přidat?"_cp);
  EXPECT_EQ(sink.Shown()[0].caption, "Dotaz");
  EXPECT_EQ(sink.Shown()[1].text, "Přidat odhad do znaleckého deníku?"_cp);
  ASSERT_EQ(Clients(*store)->GetCount(), 1);
  ASSERT_EQ(Journal(*store)->GetCount(), 1);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(store->GetEntry(0)->GetString("Poznámka"_cp), "z dialogu");
  EXPECT_EQ(store->GetEntry(0)->GetString("Objednatel.Prijmeni"), "Novák"_cp);

  // The same appraisal again: asked to update; the entry keeps its number.
  report.GetDataObject("Objednatel")->SetString("PSC", "60300");
  sink.Answer(IDYES);
  sink.Answer(IDYES);
  store->UpdateFromReport(&report, &options);
  ASSERT_EQ(sink.Shown().size(), 4u);
  EXPECT_EQ(sink.Shown()[2].text, "V databázi byl nalezen podobný objednatel (Jan Novák, , 60200 Brno). Chcete záznam v "
                                  "databázi aktualizovat?"_cp);
  EXPECT_EQ(sink.Shown()[3].text,
            "Ukládaný odhad je již zaznamenán ve znaleckém deníku. Chcete záznam aktualizovat?"_cp);
  EXPECT_EQ(store->GetClient(0)->GetString("Objednatel.PSC"), "60300");
  EXPECT_EQ(store->GetClient(0)->GetDword("ID"), 0u);
  EXPECT_EQ(Journal(*store)->GetCount(), 1);
  EXPECT_EQ(store->GetEntry(0)->GetDword("ID"), 0u);
}

// For both actions 0 means leave out and 2 means add without a question.
TEST_F(JournalUpdateTest, OptionsDecideWithoutAsking) {
  auto store = Open();
  options.SetByte("Akce_novy_objednatel", 0);
  options.SetByte("Akce_novy_odhad", 2);
  options.SetBool("Denik_detail_automaticky", false);
  // This dialog would cancel the entry. It is added all the same, because the automatic detail is
  // off and the dialog is not opened.
  InstallJournalEntryDialog([](TKXDataObject&) { return false; });
  store->UpdateFromReport(&report, &options);
  EXPECT_TRUE(sink.Shown().empty());
  EXPECT_EQ(Clients(*store)->GetCount(), 0);
  EXPECT_EQ(Journal(*store)->GetCount(), 1);
  // Number and methodology together identify an entry, so this one is new and not an update.
  report.SetDword("Metodika", 131);  // the same number under another methodology
  store->UpdateFromReport(&report, &options);
  EXPECT_EQ(Journal(*store)->GetCount(), 2);
  // A client without a town leaves the database alone; a cancelled dialog adds nothing.
  report.GetDataObject("Objednatel")->SetString("Mesto", "");
  options.SetByte("Akce_novy_objednatel", 2);
  options.SetBool("Denik_detail_automaticky", true);
  // A new number, so the call would add a third entry if the dialog, opened now, did not cancel
  // it.
  report.SetString("Číslo odhadu"_cp, "13/2024");
  store->UpdateFromReport(&report, &options);
  EXPECT_EQ(Clients(*store)->GetCount(), 0);
  EXPECT_EQ(Journal(*store)->GetCount(), 2);
}

// A small stand-alone root holding the two parts of an appraisal that JournalRecordOf reads here.
TKXDataClass DC_TEST_JOURNAL_ROOT;
DataItem journalRootItems[] = {
    kxrows::Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    kxrows::Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    kxrows::EndOfTable(),
};
// The parts are created with the record, so that dotted paths such as "Titulni strana.Metodika"
// lead somewhere.
void InitJournalTestRoot(TKXDataObject* record) {
  record->CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
  record->CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
}
// Two tests need the class and it is a global object, so it is declared at the first call and left
// alone afterwards.
void DeclareJournalTestRoot() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  DC_TEST_JOURNAL_ROOT.Declare("DC TEST JOURNAL ROOT", 0, journalRootItems, 0, InitJournalTestRoot, nullptr, true);
}

TEST_F(JournalUpdateTest, RecordOfAnAppraisalsTitlePage) {
  DeclareJournalTestRoot();
  TKXDataClassObject root(&DC_TEST_JOURNAL_ROOT);
  root.SetString("Titulni strana.Cislo odhadu", "7/2025");
  root.SetDword("Titulni strana.Metodika", 131);
  root.SetString("Titulni strana.Datum vyhotoveni", "3.2.2025");
  root.SetString("Titulni strana.Objednatel.Prijmeni", "Novák"_cp);
  root.SetString("Titulni strana.Nemovitost.Mesto", "Brno");
  // A second person on the title page; the record has to take the surname of the Objednatel, not
  // this one.
  root.SetString("Titulni strana.Klient.Prijmeni", "Jiný"_cp);
  const std::unique_ptr<TKXDataObject> record = JournalRecordOf(root);
  EXPECT_EQ(record->GetString("Číslo odhadu"_cp), "7/2025");
  EXPECT_EQ(record->GetDword("Metodika"), 131u);
  EXPECT_EQ(record->GetString("Datum provedení"_cp), "3.2.2025");
  EXPECT_EQ(record->GetString("Objednatel.Prijmeni"), "Novák"_cp);
  EXPECT_EQ(record->GetString("Nemovitost.Mesto"), "Brno");

  auto store = Open();
  options.SetByte("Akce_novy_objednatel", 0);
  options.SetByte("Akce_novy_odhad", 2);
  // The record is only lent: the unique_ptr still owns it, and the store makes an entry of its own
  // from it.
  store->UpdateFromReport(record.get(), &options);
  ASSERT_EQ(Journal(*store)->GetCount(), 1);
  EXPECT_EQ(store->GetEntry(0)->GetString("Nemovitost string"), ", Brno");
}

// A deed typed by hand leaves the title page's address of the property empty: the entry takes
// the identification's street, house and orientation numbers, municipality and postcode; an
// address on the title page is taken as it stands, never mixed with the identification's.
TEST_F(JournalUpdateTest, RecordTakesThePropertysAddressFromTheIdentificationWithoutOneOnTheTitlePage) {
  DeclareJournalTestRoot();
  // A town on the title page is enough to shut out the identification: the second case shows no
  // street although the identification has one. The third ends in a space, where the municipality
  // would follow the postcode.
  const struct {
    const char* titleTown;
    std::uint32_t cadastralArea;
    const char* expected;
  } cases[] = {
      {"", 741744, "Olivova 1520/4, 251 01 Říčany"},
      {"Jihlava", 741744, ", Jihlava"},
      // The place a new identification starts in was never chosen: no municipality from it.
      {"", titledeed::kPlaceholderCadastralArea, "Olivova 1520/4, 251 01 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    TKXDataClassObject root(&DC_TEST_JOURNAL_ROOT);
    root.SetString("Titulni strana.Cislo odhadu", "8/2026");
    // Texts in the table are UTF-8 and the records hold code page 1250, so they are converted here
    // and back again for the comparison.
    root.SetString("Titulni strana.Nemovitost.Mesto", cp1250::FromUtf8(c.titleTown));
    TKXDataObject& identification = *root.GetDataObject("Listy vlastnictvi");
    identification.SetString("Ulice", "Olivova");
    identification.SetString("Cislo orientacni", "4");
    identification.SetDword("KU code", c.cadastralArea);
    // Filled in for all cases, so its absence in the third one follows from the cadastral area and
    // not from an empty field.
    identification.SetString("Obec TXT", "Říčany"_cp);
    identification.SetString("PSC", "251 01");
    TKXList* deeds = identification.GetList("Listy vlastnictvi");
    auto deed = std::make_unique<TKXDataClassObject>(identification.GetListClass("Listy vlastnictvi"));
    auto building = std::make_unique<TKXDataClassObject>(deed->GetListClass("Stavby"));
    // The house number comes from a building on the deed, not from the identification itself;
    // joined with the orientation number 4 it gives 1520/4.
    building->SetString("CPAll", "1520");
    building->SetBool("IsUsed", true);
    building->SetBool("IsManual", true);
    // Each insertion hands the object to its list: the building belongs to the deed, and then the
    // deed to the identification.
    deed->GetList("Stavby")->Insert(building.release());
    deeds->Insert(deed.release());

    const std::unique_ptr<TKXDataObject> record = JournalRecordOf(root);
    TKXDataClassObject entry(&DC_DENIK);
    entry.Assign(record.get());
    // The address line is not part of the record; it is worked out once the record has been copied
    // into a journal entry.
    Open()->ComputeEntryStrings(entry);
    EXPECT_EQ(cp1250::ToUtf8(AnsiString(entry.GetString("Nemovitost string"))), c.expected);
  }
}

}  // namespace
}  // namespace znaleckydeniktest
