/*
 * Checks the life of the program options: where they are loaded from and saved to, what happens to
 * damaged files, which old values are converted on loading, and how groups are reset or edited in
 * a copy. The options are one global record, reached through OptionsRoot and OptionGroup, and
 * FreeOptions drops it so that a following load starts from the defaults. The fixture gives each
 * test its own folder, message sink and secret store. Most round trips follow the path change,
 * Save, FreeOptions, Load, because without FreeOptions the values would still be in memory.
 */
#include "appraisal/document/options/ProgramOptions.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionColors.h"
#include "appraisal/document/options/OptionSecrets.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/files/SaveTemporary.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/secrets/MemorySecretStore.h"
#include "tests/appraisal/document/OptionTestValues.h"
#include "tests/support/DataClassTesting.h"
#include "tests/support/KillDuringSave.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using optiontest::Change;
using optiontest::ValueAt;

const char* const kWarning = "Soubor obsahující nastavení voleb je poškozen, bude vytvořen nový soubor"_cp;

// What "Options.dat" holds of the record: everything but the secret items.
AnsiString WrittenWithoutSecrets(const TKXDataClassObject& record) {
  // The blanking is done on a copy, so the options under test keep their secrets for later
  // comparisons.
  TKXDataClassObject copy(&record);
  for (const char* item : optionsecrets::SecretOptionItems()) copy.SetString(item, "");
  return Written(copy);
}

// The bytes of an options file whose record starts from the defaults and is then changed.
AnsiString OptionsBytes(const std::function<void(TKXDataObject&)>& change = {}) {
  TKXDataClassObject options(&DC_OPTIONS);
  // Calling an empty std::function throws, so the default argument has to be skipped here.
  if (change) change(options);
  return Written(options);
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// Replaces the process-wide hooks of the options (shell, colour target, secret store) for one test
// and puts the former ones back. The tests therefore neither open forms nor touch the user's own
// secrets.
class ProgramOptionsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterOptionClasses(); }
  void SetUp() override {
    // Drops what an earlier test left. No load is needed afterwards: OptionGroup then serves a
    // record with the defaults, and many tests write into it directly.
    FreeOptions();
    previousShell_ = SetProgramOptionsShell({});
    previousTarget_ = optioncolors::SetControlColorTarget({});
    previousStore_ = SetSecretStore(&secrets_);
  }
  void TearDown() override {
    FreeOptions();
    // The store is a member of the fixture and dies with it, so the global pointer must be turned
    // away from it here.
    SetSecretStore(previousStore_);
    SetProgramOptionsShell(previousShell_);
    optioncolors::SetControlColorTarget(previousTarget_);
  }

  TKXString Data() const { return dir_.Path().c_str(); }
  std::string Shared() const { return dir_.File("Options.dat"); }
  std::string Profile(const char* file = "Options.dat") const { return dir_.File("Users/Jana/") + file; }
  void Load() { LoadOptionsFrom(Data(), "Jana"); }
  void Save() { SaveOptionsTo(Data(), "Jana"); }
  // The number ogOptions stands for the whole record, so paths used through Root() begin with the
  // group, as in "User.Telefon", while paths through OptionGroup(ogUser) leave it out.
  TKXDataObject& Root() { return *OptionGroup(ogOptions); }

  TempDir dir_;
  MessageSink messages_;
  MemorySecretStore secrets_;
  SecretStore* previousStore_ = nullptr;
  ProgramOptionsShell previousShell_;
  optioncolors::ControlColorTarget previousTarget_;
};

TEST_F(ProgramOptionsTest, WithoutAFileTheDefaultsStand) {
  Load();
  EXPECT_EQ(Written(*OptionsRoot()), OptionsBytes());
  EXPECT_EQ(OptionGroup(ogProgram)->GetByte("Format stranky"), 2);
  EXPECT_TRUE(messages_.Shown().empty());
  // Loading alone writes nothing; a missing file is neither reported nor created.
  EXPECT_FALSE(Exists(Shared()));
}

TEST_F(ProgramOptionsTest, SavedOptionsReadBackUnchanged) {
  OptionGroup(ogAdresar)->SetString("Default name", "Posudek");
  OptionGroup(ogProgram)->SetString("MRU List.#0", "/data/odhad.pos");
  OptionGroup(ogUser)->SetString("Znalec.Prijmeni", "Dvořák"_cp);
  OptionGroup(ogCount)->SetDouble("Kapitalizace", 9.5);
  OptionGroup(ogBanky)->SetString("CMSS.Osobni cislo", "C-12");
  OptionGroup(ogBrowser)->SetString("MyFluvio APIKey", "klic");
  Save();
  ASSERT_TRUE(Exists(Shared()));
  // "MultipleUserData" is off by default, so the save goes to the shared file.
  EXPECT_FALSE(Exists(Profile()));
  // Taken before FreeOptions, with the secret items still filled in.
  const AnsiString saved = Written(*OptionsRoot());
  EXPECT_EQ(ReadFileBytes(Shared()), WrittenWithoutSecrets(*OptionsRoot()));

  FreeOptions();
  Load();
  // The file holds the secret items blank, yet the whole record must match, so a secret that was
  // set has to come back from the secret store.
  EXPECT_EQ(Written(*OptionsRoot()), saved);
  EXPECT_STREQ(OptionGroup(ogUser)->GetString("Znalec.Prijmeni").c_str(), "Dvořák"_cp);
  EXPECT_STREQ(OptionGroup(ogBanky)->GetString("CMSS.Osobni cislo").c_str(), "C-12");
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(ProgramOptionsTest, AKilledSaveLeavesTheOldOrTheNewFileAndTheNextStartRemovesItsTemporary) {
  // The two names differ in length and letter, so a half-written file or a mixture of both saves
  // equals neither snapshot.
  const std::string first(30000, 'a');
  const std::string second(20000, 'b');
  const auto saveWith = [&](const std::string& name) {
    OptionGroup(ogAdresar)->SetString("Default name", name.c_str());
    Save();
  };
  saveWith(second);
  const std::string secondFile = ReadFileBytes(Shared());
  saveWith(first);
  const std::string firstFile = ReadFileBytes(Shared());
  // Odd rounds write the second name and even rounds the first, so that neighbouring saves replace
  // one content with the other. After a kill the file must be one of the two complete versions.
  const int landed = KillDuringSaves(
      30, dir_.Path(), [&](unsigned n) { saveWith(n % 2 ? second : first); },
      [&] {
        const std::string found = ReadFileBytes(Shared());
        EXPECT_TRUE(found == firstFile || found == secondFile) << found.size() << " bytes";
      });
  // If no kill fell inside a save, the comparison above would have proved nothing.
  EXPECT_GT(landed, 0) << "no kill landed inside a save";
  // A killed save cannot clean up after itself, so its temporary file stays until the cleanup of a
  // later start.
  RunAsNextStart([&] { filesys::RemoveStaleSaveTemporaries(dir_.Path()); });
  EXPECT_TRUE(SaveTemporariesIn(dir_.Path()).empty());
}

// With "MultipleUserData" on, the save goes to Users/Jana under the data folder and leaves the
// shared file unwritten.
TEST_F(ProgramOptionsTest, PerUserOptionsGoToTheProfileFolder) {
  OptionGroup(ogProgram)->SetBool("MultipleUserData", true);
  OptionGroup(ogProgram)->SetWord("Zoom", 90);
  Save();
  ASSERT_TRUE(Exists(Profile()));
  EXPECT_FALSE(Exists(Shared()));
  FreeOptions();
  Load();
  EXPECT_EQ(OptionGroup(ogProgram)->GetWord("Zoom"), 90);
}

// The existence of the profile file decides, not the switch inside it. Here the shared file says
// 80 with the switch on, the profile file says 90 with the switch off, and the load takes 90 and
// the switch as it stands there.
TEST_F(ProgramOptionsTest, TheProfileFileIsPreferredWhateverItSays) {
  dir_.Write("Options.dat", OptionsBytes([](TKXDataObject& options) {
    options.SetBool("Program.MultipleUserData", true);
    options.SetWord("Program.Zoom", 80);
  }));
  dir_.Write("Users/Jana/Options.dat",
             OptionsBytes([](TKXDataObject& options) { options.SetWord("Program.Zoom", 90); }));
  Load();
  EXPECT_EQ(OptionGroup(ogProgram)->GetWord("Zoom"), 90);
  EXPECT_FALSE(OptionGroup(ogProgram)->GetBool("MultipleUserData"));
}

// Because an existing profile file wins on loading, a save of shared options has to delete it. If
// it stayed, the next load would read the old profile values and the switch would be on again.
TEST_F(ProgramOptionsTest, SavingSharedOptionsDeletesTheProfileFile) {
  dir_.Write("Users/Jana/Options.dat", OptionsBytes([](TKXDataObject& options) {
    options.SetBool("Program.MultipleUserData", true);
  }));
  Load();
  OptionGroup(ogProgram)->SetBool("MultipleUserData", false);
  Save();
  EXPECT_FALSE(Exists(Profile()));
  ASSERT_TRUE(Exists(Shared()));
  FreeOptions();
  Load();
  EXPECT_FALSE(OptionGroup(ogProgram)->GetBool("MultipleUserData"));
}

TEST_F(ProgramOptionsTest, AProfileNameNeverLeadsOutOfTheUsersFolder) {
  // Each slash becomes a dash, so "../../jinam" is one folder name, "..-..-jinam". Dots may stay
  // inside such a name, but ".." alone would still mean the parent folder and becomes "--".
  const std::pair<const char*, const char*> profiles[] = {{"../../jinam", "Users/..-..-jinam"}, {"..", "Users/--"}};
  for (const auto& [profile, folder] : profiles) {
    OptionGroup(ogProgram)->SetBool("MultipleUserData", true);
    SaveOptionsTo(Data(), profile);
    EXPECT_TRUE(Exists(dir_.File(folder) + "/Options.dat")) << profile;
  }
  EXPECT_FALSE(Exists(Shared()));
}

// One way to damage a file: make gets the bytes of a sound file and returns what is written in its
// place. Just the cut variant uses its argument.
struct Damage {
  const char* name;
  std::function<AnsiString(const AnsiString& sound)> make;
};

TEST_F(ProgramOptionsTest, ADamagedFileIsMovedAsideAndTheDefaultsStand) {
  // The garbage row gives its length, 16, because the text contains zero bytes at which a plain C
  // string would end.
  const Damage damages[] = {
      {"empty", [](const AnsiString&) { return AnsiString(); }},
      {"cut short", [](const AnsiString& sound) { return sound.substr(0, sound.find("Browser") + 20); }},
      {"garbage", [](const AnsiString&) { return AnsiString("\x0A\0\0\0DC_OPTIONS\xFF\xFF", 16); }},
      {"another record", [](const AnsiString&) {
         // This one is a well-formed record, but of another class, so it can be told apart only by
         // its class.
         TKXDataClassObject person(&DC_ADRESA);
         return Written(person);
       }},
  };
  const AnsiString sound = OptionsBytes([](TKXDataObject& options) {
    // Values that differ from the defaults, so that anything taken over from the file can be
    // recognised.
    options.SetString("Adresar.Default name", "vzor");
    options.SetByte("Browser.TPM zoom 1", 3);
  });
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // Each damage needs its own folder, since an "Options.err" left by the previous round would
    // keep its name and block the move. The inner sink likewise starts its count of messages at
    // zero.
    TempDir dir;
    MessageSink messages;
    const AnsiString damaged = damage.make(sound);
    dir.Write("Options.dat", damaged);
    FreeOptions();
    LoadOptionsFrom(dir.Path().c_str(), "Jana");
    EXPECT_FALSE(Exists(dir.File("Options.dat")));
    // The damaged bytes are moved unchanged, so the user's data is still there to be looked at.
    EXPECT_EQ(ReadFileBytes(dir.File("Options.err")), damaged);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, kWarning);
    EXPECT_EQ(messages.Shown()[0].caption, "Chyba!");
    EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(OptionsRoot()->GetDataClass(), &DC_OPTIONS);
    // After a failed read each group must still be a record of its own class, even when the file
    // held another kind of record. Numbers without a group class are skipped.
    for (std::uint8_t group = ogAdresar; group <= ogUserMetodiky; ++group) {
      if (!OptionGroupClass(group)) continue;
      auto* record = dynamic_cast<TKXDataClassObject*>(OptionGroup(group));
      ASSERT_NE(record, nullptr) << int(group);
      EXPECT_EQ(record->GetDataClass(), OptionGroupClass(group)) << int(group);
    }
    // The sound file says 3; 16 is the default, so nothing of the cut group was kept.
    EXPECT_EQ(OptionGroup(ogBrowser)->GetByte("TPM zoom 1"), 16);
  }
}

// A damaged file does not always mean plain defaults. "Adresar" is written before the cut and
// keeps "vzor", while "Browser", cut 20 bytes after the start of its name, falls back to 16.
TEST_F(ProgramOptionsTest, ACutFileKeepsWhatWasReadBeforeTheCut) {
  const AnsiString sound = OptionsBytes([](TKXDataObject& options) {
    options.SetString("Adresar.Default name", "vzor");
    options.SetByte("Browser.TPM zoom 1", 3);
  });
  dir_.Write("Options.dat", sound.substr(0, sound.find("Browser") + 20));
  Load();
  EXPECT_STREQ(OptionGroup(ogAdresar)->GetString("Default name").c_str(), "vzor");
  EXPECT_EQ(OptionGroup(ogBrowser)->GetByte("TPM zoom 1"), 16);
  EXPECT_EQ(OptionGroup(ogProgram)->GetByte("Format stranky"), 2);
}

// An existing "Options.err" is not overwritten. The damaged file then stays where it is, and the
// user still gets one warning and the defaults.
TEST_F(ProgramOptionsTest, AnEarlierDamagedFileKeepsItsName) {
  dir_.Write("Options.err", "earlier");
  dir_.Write("Options.dat", "broken");
  Load();
  EXPECT_EQ(ReadFileBytes(dir_.File("Options.err")), "earlier");
  EXPECT_EQ(ReadFileBytes(Shared()), "broken");
  EXPECT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(Written(*OptionsRoot()), OptionsBytes());
}

TEST_F(ProgramOptionsTest, ADamagedProfileFileIsMovedAsideInItsFolder) {
  dir_.Write("Options.dat", OptionsBytes([](TKXDataObject& options) { options.SetWord("Program.Zoom", 80); }));
  dir_.Write("Users/Jana/Options.dat", "broken");
  Load();
  EXPECT_FALSE(Exists(Profile()));
  EXPECT_EQ(ReadFileBytes(Profile("Options.err")), "broken");
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text, kWarning);
  // The default 100, not the 80 of the shared file: a damaged profile file does not make the load
  // fall back to the shared one.
  EXPECT_EQ(OptionGroup(ogProgram)->GetWord("Zoom"), 100);
}

// Loading sets the page format to 2 whatever was stored. A margin that is zero or not a number
// gets its default, here 2.5 and 2.0, while 3.0 and 1.25 are kept. NaN is unequal to everything,
// itself included, so a comparison with zero alone would miss it.
TEST_F(ProgramOptionsTest, LoadingRestoresPageFormatAndEmptyMargins) {
  dir_.Write("Options.dat", OptionsBytes([](TKXDataObject& options) {
    options.SetByte("Program.Format stranky", 1);
    options.SetDouble("Page.Stranka LO", std::nan(""));
    options.SetDouble("Page.Stranka PO", 3.0);
    options.SetDouble("Page.Stranka HO", 0.0);
    options.SetDouble("Page.Stranka DO", 1.25);
  }));
  Load();
  TKXDataObject& page = *OptionGroup(ogPage);
  EXPECT_EQ(OptionGroup(ogProgram)->GetByte("Format stranky"), 2);
  EXPECT_EQ(page.GetDouble("Stranka LO"), 2.0);
  EXPECT_EQ(page.GetDouble("Stranka PO"), 3.0);
  EXPECT_EQ(page.GetDouble("Stranka HO"), 2.5);
  EXPECT_EQ(page.GetDouble("Stranka DO"), 1.25);
}

TEST_F(ProgramOptionsTest, ControlsGetTheSystemOrTheStoredColours) {
  // Element k's colour fields, in element order.
  const std::vector<std::vector<unsigned>> fields = {{0, 9, 23}, {4, 11, 26}, {1, 8}, {5, 10, 25}, {2},  {6},
                                                     {3, 22, 24}, {7, 27},   {16},   {20},        {29}, {32}};
  // The system colour index for each of the twelve elements, in the same order as the fields
  // above. Elements 2 and 4 share index 5, and elements 3 and 5 share index 8.
  const int systemColors[] = {13, 14, 5, 8, 5, 8, 15, 8, 15, 18, 3, 19};
  const auto previousSource =
      optioncolors::SetSystemColorSource([](int index) { return std::uint32_t(0x500 + index); });
  // The invented colours tell their origin: 0x500 plus the system index, or 0x100 plus the element
  // number. Element 0 sends 0x50D (index 13) to fields 0, 9 and 23 when system colours are on, and
  // 0x100 otherwise.
  for (bool system : {true, false}) {
    SCOPED_TRACE(system);
    dir_.Write("Options.dat", OptionsBytes([system](TKXDataObject& options) {
      options.SetBool("Color.Take widows colors", system);
      for (std::uint16_t k = 0; k < 12; ++k) options.SetDword("Color.ColorItem.%", 0x100 + k, k);
    }));
    std::map<unsigned, std::uint32_t> written;
    optioncolors::SetControlColorTarget([&written](unsigned field, std::uint32_t color) { written[field] = color; });
    FreeOptions();
    Load();
    std::map<unsigned, std::uint32_t> expected;
    for (std::uint16_t k = 0; k < 12; ++k)
      for (unsigned field : fields[k]) expected[field] = system ? 0x500 + systemColors[k] : 0x100 + k;
    // Comparing whole maps also catches a colour sent to a field that no element lists.
    EXPECT_EQ(written, expected);
    // Even with system colours on, the stored colours stay as they were, so switching back finds
    // them again.
    EXPECT_EQ(OptionGroup(ogColor)->GetDword("ColorItem.#4"), 0x104u);
  }
  // The fixture does not restore this source, so the test has to.
  optioncolors::SetSystemColorSource(previousSource);
}

// The old switch becomes a mail method on loading and is then cleared. If it stayed on and were
// saved, the next load would choose the own client again over a method set since.
TEST_F(ProgramOptionsTest, TheFormerInternalEmailMovesToTheOwnSmtpClient) {
  const std::pair<bool, std::uint32_t> cases[] = {{true, eoOwnSmtpClient}, {false, eoSystemMailClient}};
  for (const auto& [internal, method] : cases) {
    dir_.Write("Options.dat", OptionsBytes([internal](TKXDataObject& options) {
      options.SetBool("Komunikace.Pouzit interni e-mail", internal);
    }));
    FreeOptions();
    Load();
    EXPECT_EQ(OptionGroup(ogKomunikace)->GetDword("EmailOptions"), method) << internal;
    EXPECT_FALSE(OptionGroup(ogKomunikace)->GetBool("Pouzit interni e-mail")) << internal;
  }
}

// No file exists and the options are not freed, so Load finds the key that was set in memory. An
// empty key leads to one call of the hiding callback, a filled one to none.
TEST_F(ProgramOptionsTest, TheFloodMapCreditCommandHidesWithoutAKey) {
  const std::pair<const char*, int> cases[] = {{"", 1}, {"klic-123", 0}};
  for (const auto& [key, hidden] : cases) {
    int calls = 0;
    SetProgramOptionsShell({[&calls] { ++calls; }, {}});
    OptionGroup(ogBrowser)->SetString("MyFluvio APIKey", key);
    Load();
    EXPECT_EQ(calls, hidden) << key;
  }
}

// One item of each group, changed and expected back at its default after the group's reset.
struct ResetCase {
  std::uint8_t group;
  const char* path;
};

// The user methodologies are a list and have their own tests further down.
const ResetCase kResetCases[] = {
    {ogAdresar, "Adresar.Adresar open"},
    {ogProgram, "Program.Zoom"},
    {ogPage, "Page.Stranka HO"},
    {ogPrint, "Print.Profil"},
    {ogUser, "User.Telefon"},
    {ogUser2, "User2.Os cislo"},
    {ogCount, "Count.Zaokr R"},
    {ogColor, "Color.ColorItem.#3"},
    {ogBanky, "Banky.HB.PDF archiv"},
    {ogKomunikace, "Komunikace.SMTP port"},
    {ogZnaleckyDenik, "Znalecky denik.Filtr.Metodiky"},
    {ogDPN, "DPN.Username"},
    {ogBrowser, "Browser.TPM zoom 1"},
};

TEST_F(ProgramOptionsTest, ResettingAGroupRestoresOnlyThatGroup) {
  for (const ResetCase& reset : kResetCases) {
    SCOPED_TRACE(reset.path);
    std::unique_ptr<TKXDataClassObject> copy(CreateOptionsWorkingCopy());
    // Read before any change, so this is the default that the reset must bring back.
    const std::string initial = ValueAt(*copy, reset.path);
    // Changes an item in every listed group, so that a reset reaching too far shows up in another
    // row.
    for (const ResetCase& other : kResetCases) Change(*copy, other.path);
    ResetOptionGroup(copy.get(), reset.group);
    for (const ResetCase& other : kResetCases) {
      if (other.group == reset.group)
        EXPECT_EQ(ValueAt(*copy, other.path), initial);
      else
        EXPECT_NE(ValueAt(*copy, other.path), ValueAt(Root(), other.path)) << other.path;
    }
  }
}

TEST_F(ProgramOptionsTest, ResettingEverythingRestoresEveryGroup) {
  std::unique_ptr<TKXDataClassObject> copy(CreateOptionsWorkingCopy());
  for (const ResetCase& reset : kResetCases) Change(*copy, reset.path);
  // An emptied list checks that the reset also puts the default entry back.
  copy->GetList("User metodiky.Metodiky")->Clear(true);
  ResetOptionGroup(copy.get(), ogOptions);
  EXPECT_EQ(Written(*copy), OptionsBytes());
}

TEST_F(ProgramOptionsTest, ResettingANumberWithoutAGroupChangesNothing) {
  std::unique_ptr<TKXDataClassObject> copy(CreateOptionsWorkingCopy());
  for (const ResetCase& reset : kResetCases) Change(*copy, reset.path);
  const AnsiString before = Written(*copy);
  // These numbers belong to no group. Every listed item was changed first, so a reset of any of
  // those groups would alter the bytes.
  for (std::uint8_t group : {13, 16, 255}) {
    ResetOptionGroup(copy.get(), group);
    EXPECT_EQ(Written(*copy), before) << int(group);
  }
}

// A reset of "User" and "Banky" spares the name, the company and the personal numbers, but clears
// the rest of the address. The second identity has no such exception: "User2.Znalec.Jmeno" is
// cleared. Each path serves as its own value, so a mix-up between items would be visible.
TEST_F(ProgramOptionsTest, TheAppraisersNameAndNumbersSurviveAReset) {
  TKXDataObject& options = Root();
  const char* kept[] = {"User.Znalec.Jmeno", "User.Znalec.Prijmeni", "User.Znalec.Spolecnost", "User.Os cislo",
                        "Banky.HS.Osobni cislo", "Banky.NewMed2.Osobni cislo"};
  const char* reset[] = {"User.Znalec.Ulice", "User.Telefon", "Banky.HS.PDF archiv", "User2.Znalec.Jmeno"};
  for (const char* path : kept) options.SetString(path, path);
  for (const char* path : reset) options.SetString(path, path);
  for (std::uint8_t group : {ogUser, ogBanky, ogUser2}) ResetOptionGroup(&options, group);
  for (const char* path : kept) EXPECT_STREQ(options.GetString(path).c_str(), path);
  for (const char* path : reset) EXPECT_STREQ(options.GetString(path).c_str(), "") << path;
  // Resetting means going back to the default, which is not always empty text.
  EXPECT_STREQ(options.GetString("User.Znalec.Stat").c_str(), "ČR"_cp);
}

TEST_F(ProgramOptionsTest, ResettingUserMethodologiesLeavesTheOneDefaultEntry) {
  TKXDataObject& options = Root();
  // The pointer is used again after the reset, so the reset has to refill this list and not
  // replace the list object.
  TKXList* list = options.GetList("User metodiky.Metodiky");
  list->Insert(new TKXDataClassObject(&DC_METODIKA));
  options.SetString("User metodiky.Metodiky.#0.Nazev", "Moje banka");
  ResetOptionGroup(&options, ogUserMetodiky);
  ASSERT_EQ(list->GetCount(), 1);
  EXPECT_STREQ(options.GetString("User metodiky.Metodiky.#0.Nazev").c_str(), "Zadejte název banky"_cp);
}

// A document's title page carries the switch to the second identity.
DataItem titleItems[] = {{"SecondaryUser", dtBool, nullptr, 0, 0, 1, nullptr}, {}};
// The class of the title page is filled in by the test, once that class is declared.
DataItem documentItems[] = {{"Titulni strana", dtDataObject, nullptr, 0, 0, 1, nullptr}, {}};
TKXDataClass titleClass;
TKXDataClass documentClass;

// The second identity needs both switches: "Enable" in the options and "SecondaryUser" on the
// document's title page. The pointers are compared, so the function must hand out the option group
// itself and not a copy.
TEST_F(ProgramOptionsTest, TheSecondIdentityServesOnlyWhenEnabledAndChosen) {
  titleClass.Declare("Titulni strana test", 0, titleItems, 0, nullptr, nullptr, false);
  documentItems[0].sub = &titleClass;
  documentClass.Declare("Dokument test", 0, documentItems, 0, nullptr, nullptr, false);
  struct Case {
    bool enabled;
    bool chosen;
    std::uint8_t group;
  };
  const Case cases[] = {{true, true, ogUser2}, {true, false, ogUser}, {false, true, ogUser}, {false, false, ogUser}};
  for (const Case& test : cases) {
    TKXDataClassObject document(&documentClass);
    // The document class has no init function here, so the title page must be created before its
    // switch can be set.
    document.CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
    document.SetBool("Titulni strana.SecondaryUser", test.chosen);
    OptionGroup(ogUser2)->SetBool("Enable", test.enabled);
    EXPECT_EQ(ActiveUserOptions(&document), OptionGroup(test.group)) << test.enabled << test.chosen;
  }
  EXPECT_EQ(ActiveUserOptions(nullptr), OptionGroup(ogUser));
}

TEST_F(ProgramOptionsTest, TheWorkingCopyIsIndependentOfTheOptions) {
  OptionGroup(ogUser)->SetString("Vypracoval", "Jana");
  std::unique_ptr<TKXDataClassObject> copy(CreateOptionsWorkingCopy());
  EXPECT_EQ(Written(*copy), Written(*OptionsRoot()));
  copy->SetString("User.Vypracoval", "Petr");
  EXPECT_STREQ(OptionGroup(ogUser)->GetString("Vypracoval").c_str(), "Jana");
}

// With no form installed the dialog returns 2; otherwise it returns what the form returns. The
// form receives the copy together with its ownership and has to delete it.
TEST_F(ProgramOptionsTest, TheDialogEditsACopyThatItsFormOwns) {
  EXPECT_EQ(ShowOptionsDialog(), 2);
  SetProgramOptionsShell({{}, [](TKXDataObject* copy) {
                            std::unique_ptr<TKXDataObject> owned(copy);
                            EXPECT_NE(copy, OptionGroup(ogOptions));
                            EXPECT_EQ(copy->GetWord("Program.Zoom"), 120);
                            copy->SetWord("Program.Zoom", 140);
                            // The edit reaches the options only through this Assign; without it
                            // the 140 would go away with the copy.
                            OptionGroup(ogOptions)->Assign(copy);
                            return 1;
                          }});
  OptionGroup(ogProgram)->SetWord("Zoom", 120);
  EXPECT_EQ(ShowOptionsDialog(), 1);
  EXPECT_EQ(OptionGroup(ogProgram)->GetWord("Zoom"), 140);
}

TEST_F(ProgramOptionsTest, SecretItemsAreTextItemsOfTheOptions) {
  EXPECT_EQ(optionsecrets::SecretOptionItems().size(), 10u);
  // Secret items are blanked with SetString before comparisons, so each path must lead to a text
  // item.
  for (const char* path : optionsecrets::SecretOptionItems()) EXPECT_EQ(Root().TestData(path), dtString) << path;
}

// The forms without a folder use the user's application data folder.
TEST_F(ProgramOptionsTest, TheProfileFormsUseTheApplicationDataFolder) {
  // The value is copied at once, because the setenv below may invalidate the pointer that getenv
  // returned.
  const char* previous = std::getenv("XDG_DATA_HOME");
  const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
  setenv("XDG_DATA_HOME", dir_.Path().c_str(), 1);
  OptionGroup(ogProgram)->SetWord("Zoom", 70);
  SaveOptions("Jana");
  const bool written = Exists(dir_.File("Taxaro/Options.dat"));
  FreeOptions();
  LoadOptions("Jana");
  // An unset variable and an empty one are different states, so a variable that was missing is
  // removed again.
  if (saved)
    setenv("XDG_DATA_HOME", saved->c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(written);
  EXPECT_EQ(OptionGroup(ogProgram)->GetWord("Zoom"), 70);
}

}  // namespace
