/*
 * Checks the report that VorlinLog prints from errors filed under paths of the form field|section.
 * An entry goes straight into the log; a whole log can also be filed under a path as a group,
 * which prints as a block or is merged into a common list after the blocks. The last two tests
 * cover helpers beside the log: ExtractHlaska, which splits a path at its last bar, and
 * ResetValues, which clears the values in a tree of element records.
 */
#include "core/export/XSDElement.h"
#include "core/export/xsd/VorlinLog.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>

using XSD::VorlinLog;

namespace {

// The text put in beforehand shows that GenerateOutput replaces its argument and does not append
// to it: an empty log must give an empty string.
std::string OutputOf(const VorlinLog& log) {
  AnsiString out = "previous text";
  log.GenerateOutput(out);
  return out;
}

// The leading blank is kept in the output, so two blanks follow the dash wherever this message is
// printed.
const char* const Missing = " Chybí vyplněna povinná položka"_cp;

}  // namespace

TEST(XsdVorlinLog, ErrorsAreGroupedUnderTheirSectionsInByteOrder) {
  VorlinLog log;
  EXPECT_EQ(OutputOf(log), "");
  log.Add("Vlastník:Jméno|Titulní strana"_cp, Missing);
  log.Add("Rok výstavby|Věcná hodnota/Popis jednotky"_cp, "Rok musí být číslo"_cp);
  log.Add("Kraj|Titulní strana"_cp, Missing);
  EXPECT_EQ(log.StorageSize(), 3);
  // Only the sections are sorted. Within a section the entries keep the order in which they were
  // added, so Vlastník:Jméno stays before Kraj.
  EXPECT_EQ(OutputOf(log), "***Titulní strana***\n"_cp + std::string("  #Vlastník:Jméno - "_cp) + Missing + "\n" +
                               "  #Kraj - " + Missing + "\n" + "***Věcná hodnota/Popis jednotky***\n"_cp +
                               "  #Rok výstavby - Rok musí být číslo\n"_cp);

  // Code page 1250 bytes order the sections: Z (0x5A) before Š (0x8A) before Ú (0xDA).
  VorlinLog sections;
  sections.Add("A|Úvod"_cp, "1");
  sections.Add("B|Šablona"_cp, "2");
  sections.Add("C|Zdroj", "3");
  sections.Add("D|Šablona"_cp, "4");
  EXPECT_EQ(OutputOf(sections),
            "***Zdroj***\n  #C - 3\n***Šablona***\n  #B - 2\n  #D - 4\n***Úvod***\n  #A - 1\n"_cp);
}

// The path "|" has an empty field and an empty section, so it joins the entries without a section,
// which print first and without a heading. An entry added without a message prints no dash.
TEST(XsdVorlinLog, PathsWithoutASectionComeFirstAndTheLastBarSplits) {
  VorlinLog log;
  log.Add("Kupní cena|Vyhodnocení kupní ceny a vhodnosti zástavy|Rekapitulace"_cp, "chyba");
  log.Add("bez sekce", "x");
  log.Add("Jen pole|Rekapitulace");
  log.Add("|", "prázdné"_cp);
  EXPECT_EQ(OutputOf(log), "  #bez sekce - x\n  # - prázdné\n***Rekapitulace***\n"_cp +
                               std::string("  #Kupní cena|Vyhodnocení kupní ceny a vhodnosti zástavy - chyba\n"_cp) +
                               "  #Jen pole\n");
}

TEST(XsdVorlinLog, WarningsPrintBlocksThenTheMergedSingleEntryGroups) {
  VorlinLog owner;
  owner.Add("Jméno|Vlastník"_cp, Missing);
  owner.Add("Obec|Adresa", Missing);
  VorlinLog region;
  region.Add("Kraj|Titulní strana"_cp, "Chybné data"_cp);
  VorlinLog log;
  // The group owner has two entries and becomes a block, titled with the part of its path before
  // the bar. The group region has one entry, whose path equals the one it is filed under, so it is
  // merged into the list after the blocks.
  log.Add("Vlastník|Titulní strana"_cp, owner);
  log.Add("Kraj|Titulní strana"_cp, region);
  // Entries of a log with groups are not printed.
  log.Add("Ignorováno|Titulní strana"_cp, "x");
  // Only the log's own entry counts here; the two groups do not.
  EXPECT_EQ(log.StorageSize(), 1);
  EXPECT_EQ(OutputOf(log), std::string(" \n") + "----Element Vlastník ------\n"_cp + "***Adresa***\n" + "  #Obec - " +
                               Missing + "\n" + "***Vlastník***\n"_cp + "  #Jméno - "_cp + Missing + "\n" +
                               "----------------\n" + " \n" + "***Titulní strana***\n"_cp + "  #Kraj - Chybné data\n"_cp);
  // The groups are copies: the logs they came from may go.
  owner.ClearLog();
  EXPECT_NE(OutputOf(log).find("Obec"), std::string::npos);
}

TEST(XsdVorlinLog, EntriesFiledEachAsAGroupArePrintedBesideTheBlocks) {
  VorlinLog address;
  address.Add("Číslo popisné|Adresa"_cp, Missing);
  VorlinLog unlabelled;
  unlabelled.Add("Kraj|Titulní strana"_cp, "Chybné data"_cp);
  unlabelled.Add("bez sekce", Missing);
  VorlinLog log;
  log.Add("Adresa vlastníka|LV - Vlastníci"_cp, address);
  // Each entry becomes a group of one under its own path, so all of them land in the merged list.
  // That list is sorted like a plain log, with the entry without a section first, and StorageSize
  // stays 0.
  log.AddEachAsGroup(unlabelled);
  EXPECT_EQ(log.StorageSize(), 0);
  EXPECT_EQ(OutputOf(log), std::string(" \n") + "----Element Adresa vlastníka ------\n"_cp + "***Adresa***\n" +
                               "  #Číslo popisné - "_cp + Missing + "\n" + "----------------\n" + " \n" + "  #bez sekce - " +
                               Missing + "\n" + "***Titulní strana***\n"_cp + "  #Kraj - Chybné data\n"_cp);
}

TEST(XsdVorlinLog, ASingleEntryGroupUnderAnotherPathIsABlock) {
  VorlinLog group;
  group.Add("Ulice|Adresa", "chybí"_cp);
  VorlinLog log;
  // The group has a single entry, but its path Ulice|Adresa differs from Sídlo, so it is printed
  // as a block and not merged.
  log.Add("Sídlo"_cp, group);
  EXPECT_EQ(OutputOf(log), " \n----Element Sídlo ------\n***Adresa***\n  #Ulice - chybí\n----------------\n \n"_cp);
  EXPECT_EQ(log.StorageSize(), 0);
  // The lookup wants the full path; the field name alone does not match.
  EXPECT_FALSE(group._HasWarningPath("Ulice"));
  EXPECT_TRUE(group._HasWarningPath("Ulice|Adresa"));
  // ClearLog drops the groups too, not just the plain entries.
  log.ClearLog();
  EXPECT_EQ(OutputOf(log), "");
}

// The same two strings serve all calls, so leftovers show what was not touched. Null changes
// neither; a text without a bar sets only the first, and the second keeps "s". With "a|b|" the
// last bar splits, giving "a|b" and an empty second part.
TEST(XsdVorlinLog, ExtractHlaskaSplitsAtTheLastBar) {
  AnsiString first = "f";
  AnsiString second = "s";
  EXPECT_FALSE(XSD::ExtractHlaska(nullptr, first, second));
  EXPECT_EQ(first, "f");
  EXPECT_EQ(second, "s");
  EXPECT_FALSE(XSD::ExtractHlaska("bez", first, second));
  EXPECT_EQ(first, "bez");
  EXPECT_EQ(second, "s");
  EXPECT_TRUE(XSD::ExtractHlaska("a|b|", first, second));
  EXPECT_EQ(first, "a|b");
  EXPECT_EQ(second, "");
  EXPECT_TRUE(XSD::ExtractHlaska("|c", first, second));
  EXPECT_EQ(first, "");
  EXPECT_EQ(second, "c");
  EXPECT_FALSE(XSD::ExtractHlaska("", first, second));
  EXPECT_EQ(first, "");
}

// The walk must follow content and attributes: root leads to children, and children to attributes.
// A null name ends an array, so the value "end" in the closing record has to survive. A null tree
// is accepted.
TEST(XsdVorlinLog, ResetValuesClearsEveryRecordOfTheTree) {
  XSD::Element attributes[] = {
      {"a", 0, nullptr, nullptr, 0, nullptr, nullptr, 0, "1", nullptr},
      {nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, "end", nullptr},
  };
  XSD::Element children[] = {
      {"c", 0, nullptr, nullptr, 0, nullptr, attributes, 0, "2", nullptr},
      {nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr},
  };
  XSD::Element root[] = {
      {"r", 0, nullptr, nullptr, 0, children, nullptr, 0, "3", nullptr},
      {"s", 0, nullptr, nullptr, 0, nullptr, nullptr, 0, "4", nullptr},
      {nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr},
  };
  XSD::ResetValues(root);
  EXPECT_EQ(root[0].value, nullptr);
  EXPECT_EQ(root[1].value, nullptr);
  EXPECT_EQ(children[0].value, nullptr);
  EXPECT_EQ(attributes[0].value, nullptr);
  // The closing record is not a record of the array.
  EXPECT_STREQ(attributes[1].value, "end");
  XSD::ResetValues(nullptr);
}
