#include "platform/rtl/files/IniFile.h"

#include "platform/rtl/files/Stream.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

const char* const kIni =
    "ignored=before any section\r\n"
    "[MAIN]\r\n"
    "  TXAVersion = 2.2.45 \r\n"
    "TXASize=1500\r\n"
    "; a comment\r\n"
    "\r\n"
    "[Verze 2.2.45]\n"
    "1=prvni=radek\n"
    "bez rovnitka\n"
    "[main]\n"
    "Extra=x\n"
    "[BLOCKED]\n"
    "blockKN=1\n"
    "blockMAPY=ano\n"
    "blockTHU=0\n"
    "[Empty]\n";

TEST(IniFileTest, ReadsValuesByNameWithoutRegardToCase) {
  const TMemIniFile ini(kIni);
  struct StringCase {
    const char* section;
    const char* key;
    const char* value;
  };
  const StringCase cases[] = {{"MAIN", "TXAVersion", "2.2.45"}, {"main", "txaversion", "2.2.45"},
                              {"Main", "Extra", "x"},           {"MAIN", "ignored", "default"},
                              {"MAIN", "Missing", "default"},   {"Nowhere", "TXASize", "default"}};
  for (const StringCase& c : cases) EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.value) << c.key;
  EXPECT_EQ(ini.ReadInteger("MAIN", "TXASize", -1), 1500);
  EXPECT_EQ(ini.ReadInteger("MAIN", "TXAVersion", -1), -1);
  EXPECT_TRUE(ini.ReadBool("BLOCKED", "blockKN", false));
  EXPECT_FALSE(ini.ReadBool("BLOCKED", "blockMAPY", false));
  EXPECT_TRUE(ini.ReadBool("BLOCKED", "blockMAPY", true)) << "not a number: the default";
  EXPECT_FALSE(ini.ReadBool("BLOCKED", "blockTHU", true));
}

TEST(IniFileTest, SectionsInFileOrderWithTheirLines) {
  const TMemIniFile ini(kIni);
  EXPECT_EQ(ini.ReadSections(), (std::vector<AnsiString>{"MAIN", "Verze 2.2.45", "BLOCKED", "Empty"}));
  EXPECT_EQ(ini.ReadSectionLines("verze 2.2.45"), (std::vector<AnsiString>{"1=prvni=radek", "bez rovnitka"}));
  EXPECT_EQ(ini.ReadSectionLines("MAIN"), (std::vector<AnsiString>{"TXAVersion = 2.2.45", "TXASize=1500", "Extra=x"}));
  EXPECT_TRUE(ini.SectionExists("empty"));
  EXPECT_TRUE(ini.ReadSectionLines("Empty").empty());
  EXPECT_FALSE(ini.SectionExists("URL"));
}

TEST(IniFileTest, OddFiles) {
  struct OddCase {
    const char* text;
    std::vector<AnsiString> sections;
    const char* valueOfX;
  };
  const OddCase cases[] = {
      {"", {}, "d"},
      {"x=1\n", {}, "d"},
      {"[", {""}, "d"},
      {"[A\nx=1", {"A"}, "1"},
      {"[A]\n=value\nx\nx=\n", {"A"}, ""},
      {"[A] trailing\r\n  x  =  2  \r\n[a]\nx=3\n", {"A"}, "2"},
  };
  for (const OddCase& c : cases) {
    const TMemIniFile ini(c.text);
    EXPECT_EQ(ini.ReadSections(), c.sections) << c.text;
    EXPECT_EQ(ini.ReadString("A", "x", "d"), c.valueOfX) << c.text;
  }
}

TEST(IniFileTest, LoadsAFile) {
  TempDir dir;
  EXPECT_EQ(TMemIniFile::Load(dir.Write("a.ini", "[S]\nk=v\n")).ReadString("S", "k", ""), "v");
  EXPECT_THROW(TMemIniFile::Load(dir.File("missing.ini")), EFOpenError);
}

}  // namespace
