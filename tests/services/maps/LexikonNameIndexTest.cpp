/*
 * Checks the search for municipalities and cadastral areas by name. Folding removes case,
 * diacritics and punctuation from a name, and a search text matches where its folded form begins
 * at the start of a word. The index is built from a loaded lexicon and hands out pointers to its
 * entries, which the tests reduce to kind and code in order to compare content and order at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/maps/LexikonNameFold.h"
#include "services/maps/LexikonNameIndex.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "TempDir.h"

namespace {

using Found = std::vector<std::pair<LexikonNameKind, DWORD>>;

Found KindsAndCodes(const std::vector<const LexikonNameEntry*>& entries) {
  Found found;
  for (const LexikonNameEntry* entry : entries) found.emplace_back(entry->Kind, entry->Kod);
  return found;
}

constexpr auto kObec = LexikonNameKind::Obec;
constexpr auto kKU = LexikonNameKind::KatastralniUzemi;

TEST(FoldLexikonName, DropsCaseAndDiacriticsAndJoinsSeparatorsToOneSpace) {
  const std::vector<std::pair<AnsiString, AnsiString>> cases = {
      {"Plzeň"_cp, "plzen"},
      {"ŘÍČANY"_cp, "ricany"},
      {"Plzeň-město"_cp, "plzen mesto"},
      {"  Ústí nad Labem (Střekov) "_cp, "usti nad labem strekov"},
      {"Žďár nad Sázavou 2"_cp, "zdar nad sazavou 2"},
      {"ěščřžýáíéúůďťň"_cp, "escrzyaieuudtn"},
      {"-- "_cp, ""},
  };
  for (const auto& [name, folded] : cases) EXPECT_EQ(FoldLexikonName(name), folded) << name;
}

// The program's own sample, as the lexicon window searches it.
class SampleNameIndex : public testing::Test {
 protected:
  // Declared before index_, which is built from it, and therefore also destroyed after it.
  std::shared_ptr<ILexikon> lexikon_ = OpenLexikon();
  LexikonNameIndex index_{*lexikon_};
};

TEST_F(SampleNameIndex, FindsMunicipalitiesAndAreasByAnyWordStartInLexikonOrder) {
  EXPECT_EQ(KindsAndCodes(index_.Find("plz")), (Found{{kObec, 554791}, {kKU, 721981}}));
  EXPECT_EQ(KindsAndCodes(index_.Find("RICAN")),
            (Found{{kObec, 538728}, {kKU, 743062}, {kKU, 743071}}));
  // A later word of the name, and a text of several words that follow each other in it.
  EXPECT_EQ(KindsAndCodes(index_.Find("u pra")), (Found{{kKU, 743071}}));
  // The double space folds to one, and the last word may be cut short: "ř" is enough for "Říčan".
  EXPECT_EQ(KindsAndCodes(index_.Find("Radošovice  u ř"_cp)), (Found{{kKU, 743062}}));
}

TEST_F(SampleNameIndex, EntriesCarryTheirNameAndThePlacesAboveThem) {
  const auto found = index_.Find("plzen");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[1]->Nazev, AnsiString("Plzeň"_cp));
  EXPECT_EQ(found[1]->KodObce, 554791u);
  EXPECT_EQ(found[1]->KodKraje, 32);
  EXPECT_EQ(found[1]->KodOkresu, 3);
}

TEST_F(SampleNameIndex, TextsThatAreNoWordStartFindNothing) {
  // Nothing is left of the first two after folding; "lzen" begins inside a word, "plzenx" runs
  // past its end, and the last has the words in the wrong order.
  for (const AnsiString& text : {AnsiString(""), AnsiString(" - "), AnsiString("lzen"),
                                 AnsiString("plzenx"), AnsiString("u radosovice")})
    EXPECT_TRUE(index_.Find(text).empty()) << text;
}

TEST(LexikonNameIndex, LexikonWithoutDataGivesAnEmptyIndex) {
  TempDir dir;
  FileLexikon damaged;
  // Loading is refused, yet an index over such a lexicon must still be constructible and simply
  // stay empty.
  EXPECT_FALSE(damaged.Load(dir.Write("obce.tsv", "KRAJ\t32\n")));
  const LexikonNameIndex index(damaged);
  EXPECT_TRUE(index.Entries().empty());
  EXPECT_TRUE(index.Find("a").empty());
}

}  // namespace
