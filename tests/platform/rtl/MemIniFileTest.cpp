/*
 * Checks parsing, case-blind lookup and saving for the TMemIniFile of this header. Text set
 * directly or loaded from a path is read back by section and key, and edits reach the disk through
 * UpdateFile before the raw bytes are compared.
 */
#include "platform/rtl/MemIniFile.h"

#include "TempDir.h"
#include "platform/rtl/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

TEST(MemIniFileTest, ReadsSectionsAndKeysWithoutRegardToCase) {
  TMemIniFile file("");
  file.SetText("; poznámka\r\n[Ulice]\r\n0=Hlavní\r\n 1 = Nádražní=stará\r\nbez rovnítka\r\n\r\n[Obec]\nx=1\n[ulice]\n2=Polní\n"_cp);
  EXPECT_TRUE(file.SectionExists("ULICE"));
  EXPECT_FALSE(file.SectionExists("Kraj"));
  // The line without an equals sign is listed among the keys under its whole text.
  EXPECT_EQ(file.ReadSection("Ulice"), (std::vector<AnsiString>{"0", "1", "bez rovnítka"_cp, "2"}))
      << "a section named again goes on where it began";
  // Spaces around the key are trimmed, but the one after the first equals sign stays in the value.
  EXPECT_EQ(file.ReadSectionValues("Ulice")[1], "1= Nádražní=stará"_cp);
  EXPECT_EQ(file.ReadString("obec", "X", "?"), "1");
  EXPECT_EQ(file.ReadString("Obec", "y", "?"), "?");
  EXPECT_TRUE(file.ReadSectionValues("Kraj").empty());
}

TEST(MemIniFileTest, WritesReplaceOrAppendAndUpdateFileStoresTheBytesAsTheyAre) {
  TempDir dir;
  const std::string path = dir.Write("kontexty.ini", "[Ulice]\r\n0=Hlavní\r\n"_cp);
  TMemIniFile file(path);
  file.WriteString("ulice", "0", "Dlouhá"_cp);
  file.WriteString("Ulice", "1", "Krátká"_cp);
  file.WriteString("Obec", "0", "Brno");
  EXPECT_EQ(file.ReadString("Ulice", "0", ""), "Dlouhá"_cp);
  file.UpdateFile();
  std::ifstream in(path, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An existing key keeps its place; each section ends with a blank line.
  EXPECT_EQ(written, "[Ulice]\r\n0=Dlouhá\r\n1=Krátká\r\n\r\n[Obec]\r\n0=Brno\r\n\r\n"_cp);
  EXPECT_EQ(TMemIniFile(path).ReadString("Obec", "0", ""), "Brno");
  EXPECT_TRUE(TMemIniFile(dir.File("chybi.ini")).ReadSection("Ulice").empty()) << "a missing file is empty";
}

}  // namespace
