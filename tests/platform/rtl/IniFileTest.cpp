/*
 * Checks how TMemIniFile parses, looks up, edits and saves INI text. Text comes in through
 * FromText, SetText, Load or a constructor that takes a path, and a lookup that finds nothing
 * usable returns the caller's default. A write can be read from the object at once, while the
 * saving tests call UpdateFile before they look at the disk, then read the result as raw bytes or
 * with a fresh object.
 */
#include "platform/rtl/files/IniFile.h"

#include "platform/rtl/files/Stream.h"
#include "tests/support/TempDir.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Mixes CRLF and LF line ends and names MAIN twice in different case, so one text covers line
// splitting, section merging, a key before any header, a line without an equals sign and a section
// with no lines.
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
  const TMemIniFile ini = TMemIniFile::FromText(kIni);
  struct StringCase {
    const char* section;
    const char* key;
    const char* value;
  };
  // Extra stands under the later [main] header, yet is found through Main because the two blocks
  // form one section; ignored belongs to no section, so asking MAIN for it gives the default.
  const StringCase cases[] = {{"MAIN", "TXAVersion", "2.2.45"}, {"main", "txaversion", "2.2.45"},
                              {"Main", "Extra", "x"},           {"MAIN", "ignored", "default"},
                              {"MAIN", "Missing", "default"},   {"Nowhere", "TXASize", "default"}};
  for (const StringCase& c : cases) EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.value) << c.key;
  EXPECT_EQ(ini.ReadInteger("MAIN", "TXASize", -1), 1500);
  // 2.2.45 does not convert as a whole, so the result is the default -1 rather than a leading 2.
  EXPECT_EQ(ini.ReadInteger("MAIN", "TXAVersion", -1), -1);
  EXPECT_TRUE(ini.ReadBool("BLOCKED", "blockKN", false));
  EXPECT_FALSE(ini.ReadBool("BLOCKED", "blockMAPY", false));
  EXPECT_TRUE(ini.ReadBool("BLOCKED", "blockMAPY", true)) << "not a number: the default";
  EXPECT_FALSE(ini.ReadBool("BLOCKED", "blockTHU", true));
}

TEST(IniFileTest, SectionsInFileOrderWithTheirLines) {
  const TMemIniFile ini = TMemIniFile::FromText(kIni);
  EXPECT_EQ(ini.ReadSections(), (std::vector<AnsiString>{"MAIN", "Verze 2.2.45", "BLOCKED", "Empty"}));
  EXPECT_EQ(ini.ReadSectionValues("verze 2.2.45"), (std::vector<AnsiString>{"1=prvni=radek", "bez rovnitka"}));
  // Spaces around key and value are gone, the comment and the blank line are left out, and Extra
  // follows the lines of the first block.
  EXPECT_EQ(ini.ReadSectionValues("MAIN"), (std::vector<AnsiString>{"TXAVersion=2.2.45", "TXASize=1500", "Extra=x"}));
  EXPECT_TRUE(ini.SectionExists("empty"));
  EXPECT_TRUE(ini.ReadSectionValues("Empty").empty());
  EXPECT_FALSE(ini.SectionExists("URL"));
}

TEST(IniFileTest, OddFiles) {
  struct OddCase {
    const char* text;
    std::vector<AnsiString> sections;
    const char* valueOfX;
  };
  // A lone bracket opens a section with an empty name, and a header needs no closing bracket. The
  // empty value after x= counts as found, so the result is empty text and not d. When [a] repeats
  // x, the first value wins: 2, not 3.
  const OddCase cases[] = {
      {"", {}, "d"},
      {"x=1\n", {}, "d"},
      {"[", {""}, "d"},
      {"[A\nx=1", {"A"}, "1"},
      {"[A]\n=value\nx\nx=\n", {"A"}, ""},
      {"[A] trailing\r\n  x  =  2  \r\n[a]\nx=3\n", {"A"}, "2"},
  };
  for (const OddCase& c : cases) {
    const TMemIniFile ini = TMemIniFile::FromText(c.text);
    EXPECT_EQ(ini.ReadSections(), c.sections) << c.text;
    EXPECT_EQ(ini.ReadString("A", "x", "d"), c.valueOfX) << c.text;
  }
}

TEST(IniFileTest, LoadsAFile) {
  TempDir dir;
  EXPECT_EQ(TMemIniFile::Load(dir.Write("a.ini", "[S]\nk=v\n")).ReadString("S", "k", ""), "v");
  // Load throws for a missing file, whereas the constructor with a path starts empty.
  EXPECT_THROW(TMemIniFile::Load(dir.File("missing.ini")), EFOpenError);
}

TEST(IniFileTest, ReadsSectionsAndKeysWithoutRegardToCase) {
  TMemIniFile file("");
  file.SetText("; poznámka\r\n[Ulice]\r\n0=Hlavní\r\n 1 = Nádražní=stará\r\nbez rovnítka\r\n\r\n[Obec]\nx=1\n[ulice]\n2=Polní\n"_cp);
  EXPECT_TRUE(file.SectionExists("ULICE"));
  EXPECT_FALSE(file.SectionExists("Kraj"));
  // The line without an equals sign is no key, so it is missing here but kept by
  // ReadSectionValues.
  EXPECT_EQ(file.ReadSection("Ulice"), (std::vector<AnsiString>{"0", "1", "2"}))
      << "a section named again goes on where it began";
  EXPECT_EQ(file.ReadSectionValues("Ulice"), (std::vector<AnsiString>{"0=Hlavní"_cp, "1=Nádražní=stará"_cp, "bez rovnítka"_cp, "2=Polní"_cp}));
  EXPECT_EQ(file.ReadString("obec", "X", "?"), "1");
  EXPECT_EQ(file.ReadString("Obec", "y", "?"), "?");
  EXPECT_TRUE(file.ReadSectionValues("Kraj").empty());
}

TEST(IniFileTest, WritesReplaceOrAppendAndUpdateFileStoresTheBytesAsTheyAre) {
  TempDir dir;
  const std::string path = dir.Write("kontexty.ini", "[Ulice]\r\n0=Hlavní\r\n"_cp);
  TMemIniFile file(path);
  file.WriteString("ulice", "0", "Dlouhá"_cp);
  file.WriteString("Ulice", "1", "Krátká"_cp);
  file.WriteString("Obec", "0", "Brno");
  EXPECT_EQ(file.ReadString("Ulice", "0", ""), "Dlouhá"_cp);
  file.UpdateFile();
  // Binary mode keeps the CRLF pairs visible to the comparison.
  std::ifstream in(path, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The replaced key stays in place, the new key ends its section, the new section comes last, and
  // a blank line follows each section.
  EXPECT_EQ(written, "[Ulice]\r\n0=Dlouhá\r\n1=Krátká\r\n\r\n[Obec]\r\n0=Brno\r\n\r\n"_cp);
  EXPECT_EQ(TMemIniFile(path).ReadString("Obec", "0", ""), "Brno");
  EXPECT_TRUE(TMemIniFile(dir.File("chybi.ini")).ReadSection("Ulice").empty()) << "a missing file is empty";
}

const std::string kStyleText =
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

TEST(IniFileTest, SectionsKeysAndValuesAreReadWithoutRegardToCase) {
  TMemIniFile ini;
  ini.SetText(kStyleText);
  EXPECT_EQ(ini.ReadSections(), (std::vector<AnsiString>{"WPTOOLS-STYLES", "Normální"_cp, "nadpis", "Bez konce"}));
  EXPECT_EQ(ini.ReadSection("NADPIS"), (std::vector<AnsiString>{"Bold", "Italic"}));
  EXPECT_EQ(ini.ReadString("normální"_cp, "font", "?"), "Arial");
  EXPECT_EQ(ini.ReadString("Normální"_cp, "Size", "?"), "10");
  EXPECT_EQ(ini.ReadInteger("Normální"_cp, "Size", -1), 10);
  EXPECT_EQ(ini.ReadInteger("Normální"_cp, "Font", -1), -1);
  EXPECT_EQ(ini.ReadString("Nadpis", "Italic", "?"), "");
  EXPECT_EQ(ini.ReadString("Bez konce", "x", "?"), "a=b");
  EXPECT_EQ(ini.ReadString("Chybí"_cp, "x", "?"), "?");
  EXPECT_TRUE(ini.ValueExists("nadpis", "BOLD"));
  EXPECT_FALSE(ini.SectionExists("komentář"_cp));
}

TEST(IniFileTest, ChangesAreSavedWholeAndReadBack) {
  TempDir folder;
  const std::string path = folder.File("nastaveni.ini");
  EXPECT_TRUE(TMemIniFile(path).ReadSections().empty()) << "a missing file is an empty one";
  TMemIniFile ini(path);
  ini.SetText(kStyleText);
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
  // The 18 bytes are the 16 of the header and its CRLF; the comment that stood above it is not
  // written back.
  EXPECT_EQ(ReadFileBytes(path).substr(0, 18), "[WPTOOLS-STYLES]\r\n");
}

}  // namespace
