#include "platform/rtl/IniFile.h"

#include "platform/rtl/Cp1250Literal.h"
#include "platform/rtl/Stream.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

const std::string kText =
    "; komentář\r\n"
    "[WPTOOLS-STYLES]\r\n"
    "[Normální]\r\n"
    "Font=Arial\r\n"
    " Size = 10 \r\n"
    "\r\n"
    "[nadpis]\n"
    "Bold=1\n"
    "[Nadpis]\r\n"
    "Italic=\r\n"
    "[Bez konce\r\n"
    "x=a=b\r\n"_cp;

TEST(IniFile, SectionsKeysAndValuesAreReadWithoutRegardToCase) {
  TMemIniFile ini;
  ini.SetText(kText);
  EXPECT_EQ(ini.ReadSections(), (std::vector<AnsiString>{"WPTOOLS-STYLES", "Normální"_cp, "nadpis", "Bez konce"}));
  EXPECT_EQ(ini.ReadSection("NADPIS"), (std::vector<AnsiString>{"Bold", "Italic"}));
  EXPECT_EQ(ini.ReadString("normální"_cp, "font", "?"), "Arial");
  EXPECT_EQ(ini.ReadString("Normální"_cp, "Size", "?"), " 10");
  EXPECT_EQ(ini.ReadInteger("Normální"_cp, "Size", -1), 10);
  EXPECT_EQ(ini.ReadInteger("Normální"_cp, "Font", -1), -1);
  EXPECT_EQ(ini.ReadString("Nadpis", "Italic", "?"), "");
  EXPECT_EQ(ini.ReadString("Bez konce", "x", "?"), "a=b");
  EXPECT_EQ(ini.ReadString("Chybí"_cp, "x", "?"), "?");
  EXPECT_TRUE(ini.ValueExists("nadpis", "BOLD"));
  EXPECT_FALSE(ini.SectionExists("komentář"_cp));
}

TEST(IniFile, ChangesAreSavedWholeAndReadBack) {
  TempDir folder;
  const std::string path = folder.File("nastaveni.ini");
  EXPECT_TRUE(TMemIniFile(path).ReadSections().empty()) << "a missing file is an empty one";
  TMemIniFile ini(path);
  ini.SetText(kText);
  ini.WriteString("Normální"_cp, "FONT", "Times");
  ini.WriteInteger("Nový"_cp, "Velikost", 12);
  ini.DeleteKey("nadpis", "Bold");
  ini.EraseSection("Bez konce");
  ini.UpdateFile();
  const TMemIniFile read(path);
  EXPECT_EQ(read.ReadSections(), (std::vector<AnsiString>{"WPTOOLS-STYLES", "Normální"_cp, "nadpis", "Nový"_cp}));
  EXPECT_EQ(read.ReadString("Normální"_cp, "Font", "?"), "Times");
  EXPECT_EQ(read.ReadInteger("Nový"_cp, "Velikost", 0), 12);
  EXPECT_EQ(read.ReadSection("nadpis"), (std::vector<AnsiString>{"Italic"}));
  EXPECT_EQ(ReadFileBytes(path).substr(0, 18), "[WPTOOLS-STYLES]\r\n");
}

}  // namespace
