/*
 * Checks the two secret stores, one in memory and one on the system keyring, and the switch that
 * decides which one the program uses. Both report failure by their result and explain it in
 * LastError, which is empty after a success. The keyring tests cannot know what the machine
 * offers, so they accept success or failure but limit the time and look for leaks of the secret.
 */
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/secrets/KeychainSecretStore.h"
#include "platform/secrets/MemorySecretStore.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

const AnsiString kSecret = "tajné heslo 8261"_cp;

TEST(MemorySecretStoreTest, KeepsWhatIsWrittenUntilItIsRemoved) {
  MemorySecretStore store;
  // A missing key is no failure: the result is empty and so is LastError, which is how callers
  // tell it from a keyring that cannot be read.
  EXPECT_EQ(store.Read("Options/Shared/DPN.Password"), std::nullopt);
  EXPECT_EQ(store.LastError(), "");
  EXPECT_TRUE(store.Write("Options/Shared/DPN.Password", kSecret));
  EXPECT_TRUE(store.Write("Options/Users/Jana/DPN.Password", "jiné"_cp));
  EXPECT_EQ(store.Read("Options/Shared/DPN.Password"), kSecret);
  EXPECT_TRUE(store.Write("Options/Shared/DPN.Password", "nové"_cp));
  EXPECT_EQ(store.Read("Options/Shared/DPN.Password"), AnsiString("nové"_cp));
  EXPECT_TRUE(store.Remove("Options/Shared/DPN.Password"));
  // Removing a key that is already gone succeeds too.
  EXPECT_TRUE(store.Remove("Options/Shared/DPN.Password"));
  EXPECT_EQ(store.Read("Options/Shared/DPN.Password"), std::nullopt);
  EXPECT_EQ(store.Read("Options/Users/Jana/DPN.Password"), AnsiString("jiné"_cp));
  EXPECT_EQ(store.LastError(), "");
}

TEST(MemorySecretStoreTest, WithoutAKeyringEveryCallFailsAndSaysWhy) {
  MemorySecretStore store;
  store.Write("klic", kSecret);
  store.SetAvailable(false);
  EXPECT_EQ(store.Read("klic"), std::nullopt);
  EXPECT_NE(store.LastError(), "");
  EXPECT_FALSE(store.Write("klic", "jiné"));
  EXPECT_FALSE(store.Remove("klic"));
  EXPECT_NE(store.LastError(), "");
  EXPECT_TRUE(store.Unavailable());
  // Being unavailable only blocks access: the earlier secret is still there afterwards, unchanged
  // by the refused Write and Remove, and the next good call clears the error.
  store.SetAvailable(true);
  EXPECT_EQ(store.Read("klic"), kSecret);
  EXPECT_EQ(store.LastError(), "");
  EXPECT_FALSE(store.Unavailable());
}

TEST(CurrentSecretStoreTest, IsTheKeyringUnlessAnotherIsInstalled) {
  EXPECT_NE(dynamic_cast<KeychainSecretStore*>(&CurrentSecretStore()), nullptr);
  MemorySecretStore first;
  MemorySecretStore second;
  // SetSecretStore returns the store installed before, with null standing for the default keyring.
  EXPECT_EQ(SetSecretStore(&first), nullptr);
  EXPECT_EQ(&CurrentSecretStore(), &first);
  EXPECT_EQ(SetSecretStore(&second), &first);
  EXPECT_EQ(&CurrentSecretStore(), &second);
  // The installed stores are locals of this test, so the default must be back before they are
  // destroyed.
  EXPECT_EQ(SetSecretStore(nullptr), &second);
  EXPECT_NE(dynamic_cast<KeychainSecretStore*>(&CurrentSecretStore()), nullptr);
}

// Whatever the machine offers (no keyring, no D-Bus, or a real keyring), each call comes back
// within its time, a failure says why without the secret, and nothing reaches the error output.
void ExpectAnswersInTime(KeychainSecretStore& store, milliseconds timeout) {
  // The process number keeps test runs at the same time from sharing an entry in a real keyring.
  const AnsiString key = "Taxaro test/" + std::to_string(getpid());
  testing::internal::CaptureStderr();
  const auto start = steady_clock::now();
  const bool written = store.Write(key, kSecret);
  // Taken at once, because the next call sets LastError anew.
  const AnsiString writeError = store.LastError();
  const std::optional<AnsiString> read = store.Read(key);
  const bool removed = store.Remove(key);
  const std::optional<AnsiString> readAfterRemove = store.Read(key);
  const auto elapsed = steady_clock::now() - start;
  const std::string errorOutput = testing::internal::GetCapturedStderr();

  // Four calls may each use their full time, with two seconds to spare: at a timeout of 2000 ms
  // the limit is 10 seconds.
  EXPECT_LT(elapsed, 4 * timeout + milliseconds(2000));
  EXPECT_EQ(errorOutput.find(kSecret), std::string::npos);
  if (written) {
    EXPECT_EQ(read, kSecret);
    EXPECT_TRUE(removed);
    EXPECT_EQ(readAfterRemove, std::nullopt);
  } else {
    EXPECT_NE(writeError, "");
    EXPECT_EQ(writeError.find(kSecret), std::string::npos);
    EXPECT_EQ(read, std::nullopt);
    EXPECT_EQ(readAfterRemove, std::nullopt);
  }
}

TEST(KeychainSecretStoreTest, WithoutTheApplicationObjectEveryCallFailsAtOnce) {
  // The case exists only while no application object does, so the test is skipped when something
  // has created one.
  if (QCoreApplication::instance()) GTEST_SKIP() << "an application object exists";
  KeychainSecretStore store(milliseconds(2000));
  const auto start = steady_clock::now();
  EXPECT_FALSE(store.Write("klic", kSecret));
  EXPECT_NE(store.LastError(), "");
  EXPECT_EQ(store.Read("klic"), std::nullopt);
  EXPECT_NE(store.LastError(), "");
  EXPECT_FALSE(store.Remove("klic"));
  // The limit for all three calls is far below the timeout of a single one, which shows that none
  // of them waited.
  EXPECT_LT(steady_clock::now() - start, milliseconds(500));
}

TEST(KeychainSecretStoreTest, AnswersInTimeWhateverKeyringTheMachineHas) {
  // Qt keeps references to argc and argv, so they are declared before the application and outlive
  // it.
  int argc = 1;
  char name[] = "taxaro_platform_secrets_tests";
  char* argv[] = {name, nullptr};
  std::unique_ptr<QCoreApplication> application;
  // Qt allows one application object at a time, so an existing one is used.
  if (!QCoreApplication::instance()) application = std::make_unique<QCoreApplication>(argc, argv);
  const milliseconds timeout(2000);
  KeychainSecretStore store(timeout);
  ExpectAnswersInTime(store, timeout);
}

}  // namespace
