/*
 * Checks reading a string from the registry and expanding environment names in a text. The
 * registry is moved to a temporary folder, filled through the Windows calls and read back; the
 * expansion works in place on the text passed in.
 */
#include "program/mainwindow/files/SystemServices.h"
#include "platform/rtl/registry/Registry.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedHook.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(ReadRegistryStringTest, ReadsTheValueWithOrWithoutALeadingBackslash) {
  TempDir dir;
  // Declared after dir, so it is destroyed before the folder it points to.
  const ScopedHook<std::string> registry(ExchangingSetter(RegistryFolder, SetRegistryFolder), dir.Path());
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Posta", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const char value[] = "posta.exe";
  // The size counts the closing zero: 9 characters make 10 bytes.
  RegSetValueEx(key, "Program", 0, REG_SZ, reinterpret_cast<const BYTE*>(value), DWORD(std::strlen(value) + 1));
  RegCloseKey(key);

  EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, "\\Software\\Posta", "Program"), TKXString("posta.exe"));
  EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, "Software\\Posta", "Program"), TKXString("posta.exe"));
  // A missing value and a missing key look the same to the caller: both give an empty string.
  EXPECT_TRUE(ReadRegistryString(HKEY_CURRENT_USER, "Software\\Posta", "Chybi").IsEmpty());
  EXPECT_TRUE(ReadRegistryString(HKEY_CURRENT_USER, "Software\\Chybi", "Program").IsEmpty());
}

TEST(ExpandEnvironmentTest, KnownNamesAreReplacedAndTheRestStays) {
  ScopedEnv home("TAXARO_TEST_HOME", "/home/znalec");
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {{"%TAXARO_TEST_HOME%/posta", "/home/znalec/posta"},
               {"%NEZNAMA_PROMENNA%/x", "%NEZNAMA_PROMENNA%/x"},
               {"100 %", "100 %"}};
  for (const auto& c : cases) {
    TKXString text(c.text);
    ExpandEnvironment(text);
    EXPECT_EQ(text, TKXString(c.expected)) << c.text;
  }
  TKXString longText(std::string(3000, 'x').c_str());
  // Text is cut even with nothing to expand: 3000 characters come back as 2047.
  ExpandEnvironment(longText);
  EXPECT_EQ(longText.Length(), 2047u);
}

}  // namespace
