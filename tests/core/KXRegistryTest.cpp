/*
 * Exercises TKXRegistry, a registry object that holds one open key, an access mask and the result
 * code of its last operation. The fixture redirects the registry storage to a temporary folder and
 * gives the object write access, after which tests usually open the common test key and work
 * through it. The access tests need no key and use plain objects. Failures are checked twice, by
 * the return value and by GetLastResult, since some calls fail without touching the stored result.
 */
#include "core/system/KXRegistry.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr const char* kTestKey = "Software\\Corvina-Ard software\\Taxaro\\Test";

// Gives each test a registry folder of its own, so a key written by one test is not found by the
// next. The test key is not created here, because some tests need it to be missing.
class KXRegistryTest : public testing::Test {
 protected:
  // The folder has to be set before the first key is opened, otherwise the test would work on some
  // other registry content.
  void SetUp() override {
    SetRegistryFolder(dir_.Path());
    registry_.SetAccess(TKXRegistry::kAccessWrite);
  }
  // The folder is set through a free function and not held by the registry object, so the setting
  // would outlive the fixture if it were not changed here.
  void TearDown() override { SetRegistryFolder(""); }

  // A write-enabled object holding kTestKey.
  void OpenTestKey() { ASSERT_TRUE(registry_.OpenKey(HKEY_CURRENT_USER, kTestKey, true)); }

  // Declared before registry_, so it is destroyed after it, and the folder object outlasts a key
  // that a test left open.
  TempDir dir_;
  TKXRegistry registry_;
};

// The mask is the union of the rights of the flags: 0x060 combines 0x020 and 0x040 and gives 0x1 |
// 0x2 = 0x3. One object serves all rows, so the zero results also show that SetAccess replaces the
// former mask instead of adding to it.
TEST(KXRegistryAccess, FlagsAddTheirRights) {
  const struct {
    std::uint32_t flags;
    REGSAM mask;
  } cases[] = {
      {0x200, 0x20019}, {0x101, 0xF003F}, {0x001, 0x20},    {0x002, 0x4},  {0x004, 0x8},
      {0x008, 0x20019}, {0x010, 0x10},    {0x020, 0x1},     {0x040, 0x2},  {0x400, 0xF003F},
      {0x080, 0},       {0x060, 0x3},     {0x000, 0},
  };
  TKXRegistry registry;
  for (const auto& c : cases) {
    registry.SetAccess(c.flags);
    EXPECT_EQ(registry.GetAccessMask(), c.mask) << std::hex << c.flags;
  }
}

// This is not the inverse of SetAccess: a flag comes back as soon as the mask shares a bit with
// its rights. Setting 0x040 gives mask 0x2, which is also part of KEY_ALL_ACCESS, so 0x100 is
// reported as well.
TEST(KXRegistryAccess, GetAccessMapsTheRightsBack) {
  const struct {
    std::uint32_t flags;
    std::uint32_t back;
  } cases[] = {
      // KEY_READ holds query, enumerate and notify, and shares bits with KEY_ALL_ACCESS.
      {0x200, 0x004 | 0x008 | 0x010 | 0x020 | 0x100 | 0x200},
      {0x040, 0x040 | 0x100},
      {0x001, 0x001 | 0x100},
      {0x000, 0x000},
  };
  TKXRegistry registry;
  for (const auto& c : cases) {
    registry.SetAccess(c.flags);
    EXPECT_EQ(registry.GetAccess(), c.back) << std::hex << c.flags;
  }
}

TEST_F(KXRegistryTest, OpenKeyWithoutCreateLeavesAMissingKeyClosed) {
  EXPECT_FALSE(registry_.OpenKey(HKEY_CURRENT_USER, kTestKey, false));
  EXPECT_FALSE(registry_.IsOpen());
  EXPECT_EQ(registry_.GetLastResult(), ERROR_FILE_NOT_FOUND);

  EXPECT_TRUE(registry_.CreateKey(HKEY_CURRENT_USER, kTestKey));
  EXPECT_TRUE(registry_.IsOpen());
  EXPECT_EQ(registry_.GetLastResult(), ERROR_SUCCESS);
  EXPECT_TRUE(registry_.CloseKey());
  EXPECT_FALSE(registry_.IsOpen());
  // Closing with nothing open is a reported failure, not a silent success.
  EXPECT_FALSE(registry_.CloseKey());
  EXPECT_EQ(registry_.GetLastResult(), ERROR_INVALID_HANDLE);

  EXPECT_TRUE(registry_.OpenKey(HKEY_CURRENT_USER, kTestKey, false));
  // The overload that takes a handle must also clear the object's own state when it is given the
  // held key.
  EXPECT_TRUE(registry_.CloseKey(registry_.GetKey()));
  EXPECT_FALSE(registry_.IsOpen());
}

TEST_F(KXRegistryTest, WithoutAnOpenKeyValueQueriesFailAndKeepTheLastResult) {
  // This open is meant to fail: it plants a recognisable result code, so the checks below can tell
  // an untouched result from a new one.
  registry_.OpenKey(HKEY_CURRENT_USER, "Missing", false);
  ASSERT_EQ(registry_.GetLastResult(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(registry_.DeleteValue("v"));
  EXPECT_FALSE(registry_.ValueExists("v"));
  EXPECT_EQ(registry_.GetValueType("v"), -1);
  EXPECT_EQ(registry_.GetLastResult(), ERROR_FILE_NOT_FOUND);
  // Writes do call and say why they failed.
  EXPECT_FALSE(registry_.WriteDword("v", 1));
  EXPECT_EQ(registry_.GetLastResult(), ERROR_INVALID_HANDLE);
}

// The value is split into two DWORDs with the suffixes _hi and _lo. 2^32 + 2 is stored as N_hi = 1
// and N_lo = 2, and no value called plain "N" exists, so ValueExists on the base name is false.
TEST_F(KXRegistryTest, QwordIsTwoDwordsHighFirst) {
  OpenTestKey();
  const std::uint64_t value = (std::uint64_t(1) << 32) + 2;
  ASSERT_TRUE(registry_.WriteQword("N", value));
  EXPECT_EQ(registry_.GetValueType("N_hi"), std::int32_t(REG_DWORD));
  EXPECT_EQ(registry_.ReadDword("N_hi", 0), 1u);
  EXPECT_EQ(registry_.ReadDword("N_lo", 0), 2u);
  EXPECT_FALSE(registry_.ValueExists("N"));
  EXPECT_EQ(registry_.ReadQword("N", 7), value);

  ASSERT_TRUE(registry_.DeleteValue("N_lo"));
  // With one half gone the whole default is returned, never a number put together from the
  // remaining half.
  EXPECT_EQ(registry_.ReadQword("N", 7), 7u);
  EXPECT_EQ(registry_.GetLastResult(), ERROR_FILE_NOT_FOUND);
}

TEST_F(KXRegistryTest, EmptyTextIsStoredWithLengthZeroAndReadsEmpty) {
  OpenTestKey();
  ASSERT_TRUE(registry_.WriteString("Empty", ""));
  EXPECT_EQ(registry_.GetValueType("Empty"), std::int32_t(REG_SZ));
  // Starts at a value the query cannot leave by chance, so the zero below must have been written
  // by the call.
  DWORD size = 99;
  ASSERT_EQ(RegQueryValueEx(registry_.GetKey(), "Empty", nullptr, nullptr, nullptr, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(size, 0u);

  TKXString text("old");
  // A stored empty text counts as present, so the default is used only for the missing name.
  EXPECT_EQ(registry_.ReadString("Empty", text, "default"), "");
  EXPECT_EQ(registry_.ReadString("Missing", text, "default"), "default");
  EXPECT_EQ(registry_.GetLastResult(), ERROR_FILE_NOT_FOUND);
}

TEST_F(KXRegistryTest, TypedValuesRoundTrip) {
  OpenTestKey();
  const TKXString czech("Příliš žluťoučký kůň"_cp);
  ASSERT_TRUE(registry_.WriteString("Text", czech));
  // Above the signed 32-bit range, so a detour through a signed type or a saturating conversion
  // would show up.
  ASSERT_TRUE(registry_.WriteDword("Dword", 0xFFFFFFFEu));
  ASSERT_TRUE(registry_.WriteBool("Yes", true));
  ASSERT_TRUE(registry_.WriteBool("No", false));
  const std::uint8_t bytes[] = {0, 1, 0xFF, 0, 0x80};
  ASSERT_TRUE(registry_.WriteBinary("Bytes", bytes, sizeof bytes));

  // Stored form: the text without a terminating zero.
  DWORD size = 0;
  RegQueryValueEx(registry_.GetKey(), "Text", nullptr, nullptr, nullptr, &size);
  EXPECT_EQ(size, czech.Length());

  TKXString text;
  // Written as "Text" and read as "TEXT": value names are matched without regard to case.
  EXPECT_EQ(registry_.ReadString("TEXT", text, "default"), czech);
  EXPECT_EQ(registry_.ReadDword("Dword", 0), 0xFFFFFFFEu);
  EXPECT_EQ(registry_.ReadDword("Missing", 42), 42u);
  EXPECT_TRUE(registry_.ReadBool("Yes", false));
  EXPECT_FALSE(registry_.ReadBool("No", true));
  EXPECT_TRUE(registry_.ReadBool("Missing", true));
  EXPECT_EQ(registry_.GetValueType("Bytes"), std::int32_t(REG_BINARY));
  EXPECT_EQ(registry_.GetValueType("Missing"), -1);

  std::uint8_t buffer[8] = {};
  std::uint8_t* out = buffer;
  // The count works both ways: it goes in as the buffer's capacity of 8 and comes back as the 5
  // bytes stored.
  std::uint32_t count = sizeof buffer;
  EXPECT_EQ(registry_.ReadBinary("Bytes", out, count), buffer);
  EXPECT_EQ(count, sizeof bytes);
  EXPECT_EQ(std::memcmp(buffer, bytes, sizeof bytes), 0);
}

TEST_F(KXRegistryTest, ReadBinaryAllocatesWhenGivenNoBuffer) {
  OpenTestKey();
  const std::uint8_t bytes[] = {9, 8, 7, 0, 6};
  ASSERT_TRUE(registry_.WriteBinary("Bytes", bytes, sizeof bytes));

  // A null pointer asks ReadBinary to allocate. The array is returned and also stored through the
  // reference, and it then belongs to the caller, who frees it with delete[].
  std::uint8_t* buffer = nullptr;
  std::uint32_t count = 0;
  std::uint8_t* read = registry_.ReadBinary("Bytes", buffer, count);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read, buffer);
  EXPECT_EQ(count, sizeof bytes);
  EXPECT_EQ(std::memcmp(read, bytes, sizeof bytes), 0);
  delete[] buffer;

  buffer = nullptr;
  count = 0;
  EXPECT_EQ(registry_.ReadBinary("Missing", buffer, count), nullptr);
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(count, 0u);

  // Two bytes cannot take the five stored. The call returns null and reports ERROR_MORE_DATA
  // instead of handing back a cut value.
  std::uint8_t small[2];
  buffer = small;
  count = sizeof small;
  EXPECT_EQ(registry_.ReadBinary("Bytes", buffer, count), nullptr);
  EXPECT_EQ(registry_.GetLastResult(), ERROR_MORE_DATA);
}

// KeyExists may change the last result, but the key held by the object has to stay open and keep
// its handle. The write at the end proves that the handle still works, beyond merely comparing
// equal.
TEST_F(KXRegistryTest, KeyExistsLeavesTheHeldKeyAlone) {
  OpenTestKey();
  const HKEY held = registry_.GetKey();
  // Key paths ignore case, just as value names do.
  EXPECT_TRUE(registry_.KeyExists(HKEY_CURRENT_USER, "software\\CORVINA-ARD SOFTWARE"));
  EXPECT_FALSE(registry_.KeyExists(HKEY_CURRENT_USER, "Software\\Missing"));
  EXPECT_EQ(registry_.GetLastResult(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(registry_.GetKey(), held);
  EXPECT_TRUE(registry_.IsOpen());
  EXPECT_TRUE(registry_.WriteDword("StillWritable", 1));
}

TEST_F(KXRegistryTest, ReadAccessRefusesWrites) {
  OpenTestKey();
  ASSERT_TRUE(registry_.WriteDword("v", 5));
  registry_.CloseKey();

  // The refusal must come from this object's own access mask, because the same key accepted a
  // write through registry_ just before.
  TKXRegistry reader;
  reader.SetAccess(TKXRegistry::kAccessRead);
  ASSERT_TRUE(reader.OpenKey(HKEY_CURRENT_USER, kTestKey, false));
  EXPECT_EQ(reader.ReadDword("v", 0), 5u);
  EXPECT_FALSE(reader.WriteDword("v", 6));
  EXPECT_EQ(reader.GetLastResult(), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(reader.DeleteValue("v"));
  EXPECT_EQ(reader.ReadDword("v", 0), 5u);
}

TEST_F(KXRegistryTest, KeyInfoCountsSubkeysAndValues) {
  // Creating the child also creates the parent keys on the way. The object then holds the child,
  // so OpenTestKey has to move it back to the parent before the counting.
  ASSERT_TRUE(registry_.CreateKey(HKEY_CURRENT_USER, TKXString(kTestKey) + "\\Child"));
  OpenTestKey();
  ASSERT_TRUE(registry_.WriteBinary("Data", "12345", 5));
  registry_info info{};
  ASSERT_TRUE(registry_.GetKeyInfo(info));
  // The lengths leave out a terminating zero: "Child" counts 5, "Data" counts 4, and the value is
  // 5 bytes long.
  EXPECT_EQ(info.subkeys, 1u);
  EXPECT_EQ(info.max_subkey_len, 5u);
  EXPECT_EQ(info.values, 1u);
  EXPECT_EQ(info.max_value_name_len, 4u);
  EXPECT_EQ(info.max_value_len, 5u);
  EXPECT_NE(info.last_write_time.dwHighDateTime, 0u);
  EXPECT_TRUE(registry_.HasSubkeys());

  // A key with subkeys cannot be deleted, so a tree has to be removed from its leaves upwards.
  EXPECT_FALSE(registry_.DeleteKey(HKEY_CURRENT_USER, kTestKey));
  EXPECT_TRUE(registry_.DeleteKey(HKEY_CURRENT_USER, TKXString(kTestKey) + "\\Child"));
  EXPECT_FALSE(registry_.HasSubkeys());
}

// CreateSecurityAttributes reports success although the pointer stays null, so its return value
// says nothing about attributes being there. A pointer set by the caller is kept as it is, without
// a copy, so the structure has to live as long as the object uses it.
TEST_F(KXRegistryTest, SecurityAttributesAreNeverBuilt) {
  EXPECT_TRUE(registry_.CreateSecurityAttributes(0));
  EXPECT_EQ(registry_.GetSecurityAttributes(), nullptr);
  EXPECT_FALSE(registry_.OwnsSecurity());

  SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, 0};
  registry_.SetSecurityAttributes(&attributes);
  EXPECT_EQ(registry_.GetSecurityAttributes(), &attributes);
  OpenTestKey();
  EXPECT_FALSE(registry_.SetKeySecurity(HKEY_CURRENT_USER, kTestKey));
  EXPECT_EQ(registry_.GetLastResult(), ERROR_CALL_NOT_IMPLEMENTED);
  // The key is looked up first, so a missing one is reported as not found and not as an
  // unimplemented call.
  EXPECT_FALSE(registry_.SetKeySecurity(HKEY_CURRENT_USER, "Missing"));
  EXPECT_EQ(registry_.GetLastResult(), ERROR_FILE_NOT_FOUND);
}

TEST_F(KXRegistryTest, HiveAndRemoteOperationsFailWithNotImplemented) {
  OpenTestKey();
  const HKEY held = registry_.GetKey();
  // A braced list is evaluated from left to right, so the result code checked below comes from
  // RegistryConnect; the earlier calls are checked by their return values only.
  const bool results[] = {
      registry_.LoadKey("Hive", "/home/u/hive"),
      registry_.UnLoadKey("Hive"),
      registry_.SaveKey("/home/u/hive"),
      registry_.RestoreKey("/home/u/hive"),
      registry_.ReplaceKey("Hive", "/home/u/new", "/home/u/old"),
      registry_.RegistryConnect("\\\\server", HKEY_LOCAL_MACHINE),
  };
  for (bool result : results) EXPECT_FALSE(result);
  EXPECT_EQ(registry_.GetLastResult(), ERROR_CALL_NOT_IMPLEMENTED);
  EXPECT_EQ(registry_.GetKey(), held);
  EXPECT_TRUE(registry_.IsOpen());
}

}  // namespace
