/*
 * Checks that saving options moves the secret items out of the options file into the secret store,
 * and that loading brings them back. Each test gets a temporary directory, a message sink and an
 * in-memory store that is installed globally for the time of the test. The usual path is to set
 * items through the option groups, save, call FreeOptions and load again; without the FreeOptions
 * step the last checks would see the values still in memory. Switching the store's availability
 * between these steps shows what a failed read or write does to the file, the entries, the
 * messages and the next save.
 */
#include "appraisal/document/options/OptionSecrets.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/secrets/MemorySecretStore.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* kBuiltInPassword = "fenix8261";

// A text of its own for each secret item, in the order of SecretOptionItems.
AnsiString SecretText(std::size_t index) { return "Tajné heslo č. "_cp + std::to_string(index); }

// Holds the texts in item order, so that it compares directly with the vector from SecretItemsOf.
std::vector<AnsiString> AllSecretTexts() {
  std::vector<AnsiString> texts;
  for (std::size_t i = 0; i < optionsecrets::SecretOptionItems().size(); ++i) texts.push_back(SecretText(i));
  return texts;
}

void FillSecretItems(TKXDataObject& options) {
  const auto items = optionsecrets::SecretOptionItems();
  for (std::size_t i = 0; i < items.size(); ++i) options.SetString(items[i], SecretText(i));
}

std::vector<AnsiString> SecretItemsOf(TKXDataObject& options) {
  std::vector<AnsiString> texts;
  for (const char* item : optionsecrets::SecretOptionItems()) texts.push_back(options.GetString(item));
  return texts;
}

// The built-in password counts as a secret too, so a password left at its default must stay out of
// the bytes as well. Empty bytes pass, so a caller that needs proof of a written file has to check
// that separately.
void ExpectNoSecretIn(const std::string& bytes) {
  for (const AnsiString& text : AllSecretTexts()) EXPECT_EQ(bytes.find(text), std::string::npos) << text;
  EXPECT_EQ(bytes.find(kBuiltInPassword), std::string::npos);
}

// Writes the record straight to a stream instead of going through SaveOptionsTo, so secrets set by
// the change stay in the clear in the returned bytes.
AnsiString OptionsFileWith(const std::function<void(TKXDataObject&)>& change) {
  TKXDataClassObject options(&DC_OPTIONS);
  change(options);
  TMemoryStream stream;
  options.Write(&stream);
  return stream.Bytes();
}

AnsiString SharedKey(const char* item) { return AnsiString("Options/Shared/") + item; }

class OptionSecretsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterOptionClasses(); }
  void SetUp() override {
    // Options left by an earlier test are dropped first, so that each test starts from defaults
    // with its own store.
    FreeOptions();
    previousStore_ = SetSecretStore(&store_);
  }
  void TearDown() override {
    FreeOptions();
    // The global pointer must leave store_ before the fixture is destroyed together with it.
    SetSecretStore(previousStore_);
  }

  void Load() { LoadOptionsFrom(dir_.Path().c_str(), "Jana"); }
  void Save() { SaveOptionsTo(dir_.Path().c_str(), "Jana"); }
  std::string SharedFile() const { return ReadFileBytes(dir_.File("Options.dat")); }
  TKXDataObject& Root() { return *OptionGroup(ogOptions); }

  TempDir dir_;
  MessageSink messages_;
  MemorySecretStore store_;
  SecretStore* previousStore_ = nullptr;
};

// Where the options go for one setting of "MultipleUserData": the file below the data directory
// and the start of the keys in the store.
struct Owner {
  bool perUser;
  const char* file;
  const char* keyPrefix;
};

TEST_F(OptionSecretsTest, TheFileHoldsNoSecretAndTheStoreGivesThemBack) {
  const Owner owners[] = {{false, "Options.dat", "Options/Shared/"},
                          {true, "Users/Jana/Options.dat", "Options/Users/Jana/"}};
  const auto items = optionsecrets::SecretOptionItems();
  for (const Owner& owner : owners) {
    SCOPED_TRACE(owner.file);
    TempDir dir;
    // A new store for each owner lets the entry count below stand for this owner's items alone.
    MemorySecretStore store;
    SetSecretStore(&store);
    FreeOptions();
    // This flag decides which file and key prefix the save uses, so it is set before
    // SaveOptionsTo.
    OptionGroup(ogProgram)->SetBool("MultipleUserData", owner.perUser);
    OptionGroup(ogUser)->SetString("Telefon", "777 123 456");
    FillSecretItems(Root());
    SaveOptionsTo(dir.Path().c_str(), "Jana");

    const std::string bytes = ReadFileBytes(dir.File(owner.file));
    // An ordinary item must be found in the file; otherwise the search for secrets would also pass
    // on an empty file.
    ASSERT_NE(bytes.find("777 123 456"), std::string::npos);
    ExpectNoSecretIn(bytes);
    EXPECT_EQ(store.Entries().size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
      EXPECT_EQ(store.Read(owner.keyPrefix + AnsiString(items[i])), SecretText(i)) << items[i];
    // Saving takes the secrets out of the file only; the options in memory keep them.
    EXPECT_EQ(SecretItemsOf(Root()), AllSecretTexts());

    FreeOptions();
    LoadOptionsFrom(dir.Path().c_str(), "Jana");
    EXPECT_EQ(SecretItemsOf(Root()), AllSecretTexts());
    EXPECT_STREQ(OptionGroup(ogUser)->GetString("Telefon").c_str(), "777 123 456");
  }
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(OptionSecretsTest, SecretsInTheClearAreReadAndTheNextSaveMovesThemToTheStore) {
  dir_.Write("Options.dat", OptionsFileWith(FillSecretItems));
  Load();
  EXPECT_EQ(SecretItemsOf(Root()), AllSecretTexts());
  // Loading alone writes nothing to the store; the move waits for the save.
  EXPECT_TRUE(store_.Entries().empty());

  Save();
  ExpectNoSecretIn(SharedFile());
  const auto items = optionsecrets::SecretOptionItems();
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(store_.Read(SharedKey(items[i])), SecretText(i));
  FreeOptions();
  Load();
  EXPECT_EQ(SecretItemsOf(Root()), AllSecretTexts());
}

TEST_F(OptionSecretsTest, TheStoreWinsOverATextInTheClear) {
  dir_.Write("Options.dat", OptionsFileWith([](TKXDataObject& options) {
    options.SetString("Komunikace.SMTP heslo", "staré"_cp);
  }));
  // The same item now has one text in the file and another in the store, and the load has to take
  // the one from the store.
  store_.Write(SharedKey("Komunikace.SMTP heslo"), "nové"_cp);
  Load();
  EXPECT_STREQ(OptionGroup(ogKomunikace)->GetString("SMTP heslo").c_str(), "nové"_cp);
}

TEST_F(OptionSecretsTest, AStoreThatRefusesWarnsOnceAndTheFileStillHoldsNoSecret) {
  store_.SetAvailable(false);
  FillSecretItems(Root());
  Save();
  ExpectNoSecretIn(SharedFile());
  ASSERT_FALSE(SharedFile().empty());
  // The refused secrets stay usable in memory although neither the file nor the store has them.
  EXPECT_EQ(SecretItemsOf(Root()), AllSecretTexts());
  ASSERT_EQ(messages_.Shown().size(), 1u);
  const MessageBoxRequest& box = messages_.Shown()[0];
  EXPECT_EQ(box.caption, "Upozornění"_cp);
  EXPECT_EQ(box.flags, unsigned(MB_OK | MB_ICONWARNING));
  EXPECT_NE(box.text.find(store_.LastError()), std::string::npos) << box.text;
  ExpectNoSecretIn(box.text);

  // Options are saved again at OK, at every change of the recent files and at exit: the run
  // has been told already.
  OptionGroup(ogDPN)->SetString("Password", "jiné"_cp);
  Save();
  Save();
  EXPECT_EQ(messages_.Shown().size(), 1u);
  EXPECT_STREQ(OptionGroup(ogDPN)->GetString("Password").c_str(), "jiné"_cp);
}

// The password still at its built-in value needs no entry, so the save has nothing to lose and
// shows no message.
TEST_F(OptionSecretsTest, WithoutAnyPasswordARefusingStoreWarnsNobody) {
  store_.SetAvailable(false);
  Save();
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(OptionSecretsTest, TheBuiltInPasswordStandsWhenNothingElseIsKept) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    const char* expected;
  };
  // The cases share store_, which is not emptied between them. The case that leaves an entry
  // therefore comes last.
  const Case cases[] = {
      {"no file", [] {}, kBuiltInPassword},
      {"saved at its default",
       [this] {
         Save();
         EXPECT_TRUE(store_.Entries().empty());
       },
       kBuiltInPassword},
      {"refused by the store",
       [this] {
         store_.SetAvailable(false);
         OptionGroup(ogDPN)->SetString("Password", "vlastní"_cp);
         Save();
         // The store answers again before the load, so the built-in password comes back because
         // there is no entry, not because reading failed.
         store_.SetAvailable(true);
       },
       kBuiltInPassword},
      {"changed and kept",
       [this] {
         OptionGroup(ogDPN)->SetString("Password", "vlastní"_cp);
         Save();
       },
       "vlastní"_cp},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    FreeOptions();
    // The directory is shared by the cases too, so the file of the case before must go.
    std::filesystem::remove(dir_.File("Options.dat"));
    test.prepare();
    ExpectNoSecretIn(SharedFile());
    FreeOptions();
    Load();
    EXPECT_STREQ(OptionGroup(ogDPN)->GetString("Password").c_str(), test.expected);
  }
}

TEST_F(OptionSecretsTest, AClearedSecretLeavesTheStore) {
  OptionGroup(ogBrowser)->SetString("KN Password", "heslo");
  Save();
  ASSERT_EQ(store_.Read(SharedKey("Browser.KN Password")), AnsiString("heslo"));
  OptionGroup(ogBrowser)->SetString("KN Password", "");
  Save();
  // Saving an empty secret removes its entry rather than storing an empty text.
  EXPECT_TRUE(store_.Entries().empty());
  FreeOptions();
  Load();
  EXPECT_STREQ(OptionGroup(ogBrowser)->GetString("KN Password").c_str(), "");
}

TEST_F(OptionSecretsTest, EntriesThatCouldNotBeReadSurviveTheNextSave) {
  FillSecretItems(Root());
  Save();
  FreeOptions();
  store_.SetAvailable(false);
  Load();
  // With the store refusing, items load as empty or at their default, which looks the same as a
  // secret the user has cleared.
  EXPECT_STREQ(OptionGroup(ogKomunikace)->GetString("SMTP heslo").c_str(), "");
  EXPECT_STREQ(OptionGroup(ogDPN)->GetString("Password").c_str(), kBuiltInPassword);

  store_.SetAvailable(true);
  OptionGroup(ogBrowser)->SetString("Proxy pass", "nové"_cp);
  // The save must tell items that could not be read from items cleared on purpose: it writes the
  // changed one and leaves the other entries as they were.
  Save();
  const auto items = optionsecrets::SecretOptionItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const AnsiString expected = AnsiString(items[i]) == "Browser.Proxy pass" ? AnsiString("nové"_cp) : SecretText(i);
    EXPECT_EQ(store_.Read(SharedKey(items[i])), expected) << items[i];
  }
  EXPECT_TRUE(messages_.Shown().empty());
}

// Without a keyring each call would fail as the first did (on a desktop without a session
// bus each one starts D-Bus in vain): the load, the save and the removal of a profile's entries
// ask once, and every item fares as above.
TEST_F(OptionSecretsTest, AMissingStoreIsAskedOnceEachTime) {
  FillSecretItems(Root());
  Save();
  FreeOptions();
  store_.SetAvailable(false);
  // The counter is compared relative to this point, because the first save has already made calls
  // of its own.
  const std::size_t before = store_.Calls();
  Load();
  EXPECT_EQ(store_.Calls(), before + 1);
  // All items are filled again so that the save has many entries to write, yet it may add just one
  // call.
  FillSecretItems(Root());
  Save();
  EXPECT_EQ(store_.Calls(), before + 2);
  EXPECT_EQ(messages_.Shown().size(), 1u);
  optionsecrets::ForgetSecrets(optionsecrets::ProfileOwner("Jana"));
  EXPECT_EQ(store_.Calls(), before + 3);
}

TEST_F(OptionSecretsTest, GivingUpPerUserOptionsRemovesTheProfileEntries) {
  OptionGroup(ogProgram)->SetBool("MultipleUserData", true);
  FillSecretItems(Root());
  Save();
  // The next save goes to the shared owner and has to clear away both the file and the entries of
  // the profile.
  OptionGroup(ogProgram)->SetBool("MultipleUserData", false);
  Save();
  EXPECT_FALSE(std::filesystem::exists(dir_.File("Users/Jana/Options.dat")));
  // Searching backwards from position 0 can match only at the start, so this tests for the shared
  // prefix.
  for (const auto& [key, text] : store_.Entries()) EXPECT_EQ(key.rfind("Options/Shared/", 0), 0u) << key;
  EXPECT_EQ(store_.Entries().size(), optionsecrets::SecretOptionItems().size());
}

TEST_F(OptionSecretsTest, TheFloodMapCommandSeesTheKeyFromTheStore) {
  OptionGroup(ogBrowser)->SetString("MyFluvio APIKey", "klic-123");
  Save();
  FreeOptions();
  int hidden = 0;
  // The shell is installed after the save, so the counter sees only what the load does. An entry
  // read too late would show as a call.
  const ProgramOptionsShell previous = SetProgramOptionsShell({[&hidden] { ++hidden; }, {}});
  Load();
  // The callback refers to the local counter, so the former shell is put back before the test
  // ends.
  SetProgramOptionsShell(previous);
  EXPECT_EQ(hidden, 0);
  EXPECT_STREQ(OptionGroup(ogBrowser)->GetString("MyFluvio APIKey").c_str(), "klic-123");
}

}  // namespace
