/*
 * Runs reading and saving of one service's password against an in-memory secret store. The fixture
 * swaps that store in before each test and puts the previous one back afterwards, so no entry
 * leaks into another test. Reading falls back to the set-up password when the store has no entry
 * or an empty one.
 */
#include "appraisal/document/options/ServicePasswords.h"

#include "platform/secrets/MemorySecretStore.h"

#include <gtest/gtest.h>

namespace {

class ServicePasswordsTest : public ::testing::Test {
 protected:
  // SetSecretStore returns the store it replaces. Unless TearDown restored it, the setting would
  // still point at secrets after the fixture is destroyed.
  void SetUp() override { previous_ = SetSecretStore(&secrets); }
  void TearDown() override { SetSecretStore(previous_); }

  MemorySecretStore secrets;
  const TServicePassword& proxy = ServicePasswordOf(TServiceId::CsobProxy);

 private:
  SecretStore* previous_ = nullptr;
};

// The proxy was set up with "Vydra": that stays the password until the keyring holds another.
TEST_F(ServicePasswordsTest, TheKeyringsPasswordStandsOverTheOneTheServiceWasSetUpWith) {
  EXPECT_EQ(ServicePassword(TServiceId::CsobProxy), "Vydra");
  secrets.Write(proxy.key, "Jiné heslo");
  EXPECT_EQ(ServicePassword(TServiceId::CsobProxy), "Jiné heslo");
  secrets.Write(proxy.key, "");
  EXPECT_EQ(ServicePassword(TServiceId::CsobProxy), "Vydra");
}

TEST_F(ServicePasswordsTest, SavingKeepsOnlyAPasswordOtherThanTheSetUpOneInTheKeyring) {
  struct Case {
    const char* typed;
    bool stored;
  } cases[] = {{"Tajné & <heslo>", true}, {"Vydra", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // An older entry is planted first, so saving "Vydra" or an empty text must remove it: a count
    // of 0 cannot come from a store that was empty anyway.
    secrets.Write(proxy.key, "předchozí");
    ASSERT_TRUE(SaveServicePassword(TServiceId::CsobProxy, c.typed));
    EXPECT_EQ(secrets.Entries().count(proxy.key), c.stored ? 1u : 0u);
    EXPECT_EQ(ServicePassword(TServiceId::CsobProxy), c.stored ? c.typed : "Vydra");
  }
}

TEST_F(ServicePasswordsTest, AKeyringThatCannotBeReachedKeepsNothingAndTheSetUpPasswordStands) {
  secrets.SetAvailable(false);
  EXPECT_FALSE(SaveServicePassword(TServiceId::CsobProxy, "Jiné"));
  EXPECT_FALSE(secrets.LastError().empty());
  EXPECT_EQ(ServicePassword(TServiceId::CsobProxy), "Vydra");
}

}  // namespace
