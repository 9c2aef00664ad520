/*
 * Loads, tags, saves and reloads paragraph styles kept in INI files, and turns their text lines
 * into binary attributes and back. Each style carries a kind in its tag: 0 for none yet, 1 for
 * system, 2 for user and 3 for modified. Which loader reads a file decides the kind given, and
 * each save writes the styles of one kind only. Tests write files into a temporary folder, load
 * them into the collection and compare kinds, raw lines or saved bytes.
 */
#include "platform/wp/styles/KXStyleCollection.h"

#include "platform/wp/model/WPDocument.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

namespace {

using Kinds = std::map<AnsiString, int>;

class KXStyleCollectionTest : public ::testing::Test {
 protected:
  // Binary mode keeps the line ends exactly as given. The stream is a temporary that closes at the
  // end of its statement, so the file is complete before a loader opens its path.
  AnsiString Write(const std::string& name, const std::string& text) {
    const AnsiString path = folder.Path() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  static std::string Read(const AnsiString& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  // The map sorts by name, so these comparisons say nothing about the order of styles; that is
  // checked through Item.
  Kinds KindsOf() const {
    Kinds kinds;
    for (int i = 0; i < styles.Count(); ++i) kinds[styles.Item(i)->Name] = styles.Item(i)->Tag();
    return kinds;
  }

  TempDir folder;
  TKXStyleCollection styles;
};

// Covers what the parser must tolerate: blank space before the header, a line outside any style,
// empty lines, and a last section that lacks its closing bracket and differs in case, yet
// continues Nadpis 1.
const std::string kSystem =
    "\r\n \t[WPTOOLS-STYLES]\r\n"
    "ignored=1\r\n"
    "[Normální]\r\nFont=Arial\r\nSize=10\r\n\r\n"
    "[Nadpis 1]\r\nStyleBaseOn=Normální\r\nStyleNextName=Normální\r\nBold=1\r\nSize=14\r\nAlignment=1\r\n"
    "[Uživatelský]\r\nStyleTag=2\r\nItalic=1\r\n"
    "[nadpis 1\r\nSpaceBefore=120\r\n"_cp;

TEST_F(KXStyleCollectionTest, SystemStylesAreReadAndTaggedAndNamesIgnoreCase) {
  // This style has no tag before the load and does not occur in the file, but still becomes a
  // system style, because loading tags whatever is untagged.
  styles.Add("Stará"_cp);
  styles.LoadSystemStyles(Write("kxstyles.ini", kSystem));
  EXPECT_EQ(KindsOf(), (Kinds{{"Normální"_cp, 1}, {"Nadpis 1", 1}, {"Uživatelský"_cp, 2}, {"Stará"_cp, 1}}));
  const TWPParStyle* heading = styles.Find("NADPIS 1");
  ASSERT_NE(heading, nullptr);
  // Lines of the two sections for this style are merged in file order, and the tag comes last
  // because it is added after reading.
  EXPECT_EQ(heading->Lines, (std::vector<AnsiString>{"StyleBaseOn=Normální"_cp, "StyleNextName=Normální"_cp, "Bold=1", "Size=14",
                                                     "Alignment=1", "SpaceBefore=120", "StyleTag=1"}));
  EXPECT_EQ(styles.BasedOnStyle(*heading), styles.Find("Normální"_cp));
  EXPECT_EQ(styles.Item(0)->Name, "Stará"_cp) << "styles already held stay first";
}

TEST_F(KXStyleCollectionTest, UnreadableFilesLeaveKindsAsTheyWere) {
  styles.Add("A");
  styles.LoadSystemStyles(folder.Path() + "/missing.ini");
  // Without the header line the file does not count as a style file, so A is not even tagged.
  styles.LoadSystemStyles(Write("nohead.ini", "[A]\r\nBold=1\r\n"));
  styles.LoadUserStyles(folder.Path() + "/missing.ini");
  styles.LoadModifiedStyles(folder.Path() + "/missing.ini");
  EXPECT_EQ(KindsOf(), (Kinds{{"A", 0}}));
  styles.LoadUserStyles(Write("user.ini", "[WPTOOLS-STYLES]\r\n"));
  EXPECT_EQ(KindsOf(), (Kinds{{"A", 2}})) << "a header alone still tags the untagged styles";
}

TEST_F(KXStyleCollectionTest, ModifiedStylesAreMarkedWhateverKindTheyHad) {
  styles.LoadSystemStyles(Write("kxstyles.ini", kSystem));
  // The lower-case name finds the existing Normální and turns its kind from 1 to 3, while a name
  // not yet held adds a style. Styles the file does not mention keep their kind.
  styles.LoadModifiedStyles(Write("mod.ini", "[WPTOOLS-STYLES]\r\n[normální]\r\nSize=11\r\n[Nový]\r\nBold=1\r\n"_cp));
  EXPECT_EQ(KindsOf(),
            (Kinds{{"Normální"_cp, 3}, {"Nadpis 1", 1}, {"Uživatelský"_cp, 2}, {"Nový"_cp, 3}}));
  EXPECT_EQ(styles.Find("Normální"_cp)->GetValue("Size"), "11") << "the later line of a key counts";
}

TEST_F(KXStyleCollectionTest, StylesOfAKindAreSavedAndReadBack) {
  styles.LoadSystemStyles(Write("kxstyles.ini", kSystem));
  const AnsiString user = folder.Path() + "/user.ini";
  styles.SaveUserStyles(user);
  // StyleTag stays where the source file had it, before Italic, since lines are saved in the order
  // they are held.
  EXPECT_EQ(Read(user), "[WPTOOLS-STYLES]\r\n[Uživatelský]\r\nStyleTag=2\r\nItalic=1\r\n"_cp);
  styles.Add("Modrý"_cp, TKXStyleCollection::stModified)->SetValue("Color", "0000FF");
  const AnsiString modified = folder.Path() + "/mod.ini";
  styles.SaveModifiedStyles(modified);
  TMemoryStream stream;
  // The stream and the file variant must give the same bytes for the same kind.
  styles.SaveToINIStream(stream, TKXStyleCollection::stModified);
  EXPECT_EQ(stream.Bytes(), Read(modified));

  const AnsiString system = folder.Path() + "/kxstyles.ini";
  styles.SaveSystemStyles(system);
  // Three files, one for each kind, must together rebuild the whole collection with every line in
  // its place.
  TKXStyleCollection again;
  again.LoadSystemStyles(system);
  again.LoadUserStyles(user);
  again.LoadModifiedStyles(modified);
  ASSERT_EQ(again.Count(), styles.Count());
  for (int i = 0; i < styles.Count(); ++i) {
    const TWPParStyle* copy = again.Find(styles.Item(i)->Name);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Lines, styles.Item(i)->Lines);
  }
}

TEST_F(KXStyleCollectionTest, ASaveThatFailsLeavesTheOldFile) {
  const AnsiString path = Write("kxstyles.ini", kSystem);
  styles.LoadSystemStyles(path);
  // The folder does not exist, so the target cannot be created and the save must report it by
  // throwing.
  EXPECT_THROW(styles.SaveSystemStyles(folder.Path() + "/no/such/folder/x.ini"), Exception);
  EXPECT_EQ(Read(path), kSystem);
}

TEST_F(KXStyleCollectionTest, AStylesFormattingBecomesAttributesAndBack) {
  TWPParStyle style("Nadpis");
  style.Lines = {"Font=Times New Roman", "Size=14", "Bold=1", "Italic=0", "Hidden=1", "Color=FF0000", "Alignment=3",
                 "IndentLeft=567",       "SpaceAfter=120", "LineSpacing=360", "LineSpacingMultiple=1"};
  TWPDocument document;
  TParAttr par;
  TAttr chr;
  // Fonts and colours are entered in the document's header and the attributes hold only their
  // numbers, so those numbers mean something only together with this header.
  style.TranslateToBinary(par, chr, document.Header);
  EXPECT_EQ(document.Header.Font(chr.Font).Name, "Times New Roman");
  // The style gives points and the attribute holds half points, so 14 becomes 28.
  EXPECT_EQ(chr.Size, 28);
  // Italic=0 must set no bit; only the two switches with value 1 appear.
  EXPECT_EQ(chr.Style, StyleBit(afsBold) | StyleBit(afsHidden));
  EXPECT_EQ(document.Header.NrToColor(chr.Color), 0xFF0000u);
  EXPECT_EQ(par.Alignment, paJustify);
  EXPECT_EQ(par.IndentLeft, 567);
  EXPECT_EQ(par.SpaceAfter, 120);
  EXPECT_EQ(par.LineSpacing, 360);
  EXPECT_TRUE(par.Has(paprMultSpacing));

  TWPParStyle copy("Kopie");
  // The same header is passed both ways, which lets the font and colour numbers be compared
  // directly.
  copy.ReadFromPar(par, chr, document.Header);
  TParAttr par2;
  TAttr chr2;
  copy.TranslateToBinary(par2, chr2, document.Header);
  EXPECT_EQ(par2, par);
  EXPECT_EQ(chr2, chr);

  TWPRTFStyle sheetStyle;
  sheetStyle.Number = 3;
  sheetStyle.Name = "nadpis";
  document.Styles.push_back(sheetStyle);
  TWPStyleCollection collection;
  *collection.Add("Nadpis") = style;
  // The style sheet entry is called nadpis and the collection's style Nadpis, so the match ignores
  // case. The entry takes over the formatting, and its own number, 3, goes into the paragraph
  // attributes.
  collection.UpdateAll(document);
  EXPECT_EQ(document.Styles[0].Par.IndentLeft, 567);
  EXPECT_EQ(document.Styles[0].Par.Style, 3);
}

}  // namespace
