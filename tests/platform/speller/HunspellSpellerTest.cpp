/*
 * Drives THunspellSpeller through its public calls: main dictionary look-ups, suggestions, the
 * user's own words and a start with files missing or unusable. The parameterised tests run once
 * for each fixture dictionary and pass words as code page 1250 bytes, so the same expectations
 * must hold whatever encoding the dictionary is stored in. Each test points the speller at user
 * files in a temporary directory and calls Start before it looks up a word.
 */
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/speller/HunspellSpeller.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string kFixtures = TAXARO_FIXTURES_DIR "/speller/";

// The same tiny dictionary, written once in UTF-8 and once in ISO 8859-2.
class HunspellSpellerTest : public testing::TestWithParam<const char*> {
 protected:
  TSpellerFolders Folders() const {
    // The main dictionary is given without an extension, since ".aff" and ".dic" are added to it.
    // The user folder is a prefix with its slash and does not exist yet; saving a word has to
    // create it.
    return {kFixtures + GetParam(), dir_.File("CORVINA.DIC"), dir_.Path() + "/user/"};
  }

  // gtest builds a new fixture for each test, so each starts with a folder of its own.
  TempDir dir_;
};

INSTANTIATE_TEST_SUITE_P(Sets, HunspellSpellerTest, testing::Values("tiny-utf8", "tiny-latin2"));

TEST_P(HunspellSpellerTest, KnowsTheDictionarysCzechWordsInCodePage1250) {
  THunspellSpeller speller(Folders());
  EXPECT_FALSE(speller.IsStarted());
  speller.Start();
  EXPECT_TRUE(speller.IsStarted());
  for (const char* word : {"kočka"_cp, "žluťoučký"_cp, "dům"_cp, "Kůň"_cp, "Taxaro"})
    EXPECT_TRUE(speller.CheckMainWord(word)) << word;
  // "taxaro" is refused although "Taxaro" passes above: a capital in the dictionary's word is
  // required.
  for (const char* word : {"kocka", "zlutoucky", "dum", "taxaro", "xqzw"})
    EXPECT_FALSE(speller.CheckMainWord(word)) << word;
}

TEST_P(HunspellSpellerTest, SuggestsTheDictionarysWordsWithTheirDiacritics) {
  THunspellSpeller speller(Folders());
  speller.Start();
  EXPECT_EQ(speller.SimilarWords("kocka"), std::vector<AnsiString>{"kočka"_cp});
  EXPECT_EQ(speller.SimilarWords("dum"), std::vector<AnsiString>{"dům"_cp});
  EXPECT_EQ(speller.SimilarWords("xqzw"), std::vector<AnsiString>{});
}

TEST_P(HunspellSpellerTest, UserWordsAreKnownToTheWordCheckButNotToTheMainDictionary) {
  // One line ends in CR LF and the other in LF; a carriage return left on the word would make
  // "kolaudace" unknown.
  dir_.Write("CORVINA.DIC", "kolaudace\r\nSJM\n");
  THunspellSpeller speller(Folders());
  speller.Start();
  speller.AddUserWord(TUserWordType::Learn, "nemovitostní"_cp);
  speller.AddUserWord(TUserWordType::Ignore, "LV"_cp);
  for (const char* word : {"kolaudace", "SJM", "nemovitostní"_cp, "LV", "kočka"_cp}) {
    EXPECT_TRUE(speller.CheckWord(word)) << word;
  }
  for (const char* word : {"kolaudace", "nemovitostní"_cp, "LV"}) EXPECT_FALSE(speller.CheckMainWord(word)) << word;
  EXPECT_FALSE(speller.CheckWord("kocka"));
  // User words match by exact case: "LV" was added, "lv" was not.
  EXPECT_FALSE(speller.CheckWord("lv"));
}

TEST_P(HunspellSpellerTest, TheUserDictionaryIsReadAgainAtTheNextStart) {
  {
    // This block ends the first speller's life, so the second can know the words only from the
    // file.
    THunspellSpeller speller(Folders());
    speller.Start();
    speller.AddUserWord(TUserWordType::Learn, "znalecký"_cp);
    speller.AddUserWord(TUserWordType::Ignore, "Dvořák"_cp);
  }
  // Ignored words (type 1) come before learned ones (type 2), although the learned word was added
  // first. The bytes are code page 1250: F8 is ř, E1 is á, FD is ý.
  EXPECT_EQ(ReadFileBytes(dir_.File("user/USER.DIC")), "1\tDvo\xF8\xE1k\n2\tznaleck\xFD\n");
  THunspellSpeller next(Folders());
  next.Start();
  EXPECT_TRUE(next.CheckWord("znalecký"_cp));
  EXPECT_TRUE(next.CheckWord("Dvořák"_cp));
}

TEST(HunspellSpellerMissingTest, TheMainDictionaryCountsAsPresentOnlyWithBothItsFiles) {
  TempDir dir;
  dir.Write("jen.aff", "SET UTF-8\n");
  EXPECT_TRUE(MainDictionaryPresent({kFixtures + "tiny-utf8", "", ""}));
  EXPECT_FALSE(MainDictionaryPresent({dir.File("jen"), "", ""}));
  EXPECT_FALSE(MainDictionaryPresent({dir.File("cs_CZ"), "", ""}));
}

TEST(HunspellSpellerMissingTest, AMissingDictionaryIsReportedOnceAndLeavesASpellerThatMarksNothing) {
  TempDir dir;
  THunspellSpeller speller({dir.File("cs_CZ"), dir.File("CORVINA.DIC"), dir.Path() + "/"});
  try {
    speller.Start();
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "nelze otevřít hlavní slovník"_cp);
  }
  EXPECT_TRUE(speller.IsStarted());
  EXPECT_NO_THROW(speller.Start());
  EXPECT_TRUE(speller.CheckMainWord("kocka"));
  EXPECT_TRUE(speller.CheckWord("kocka"));
  EXPECT_EQ(speller.SimilarWords("kocka"), std::vector<AnsiString>{});
  speller.AddUserWord(TUserWordType::Learn, "kocka");
  // Without a main dictionary an added word is not written to disk either.
  EXPECT_FALSE(std::filesystem::exists(dir.File("USER.DIC")));
}

TEST(HunspellSpellerMissingTest, ADictionaryInASetWeCannotConvertIsNotOpened) {
  TempDir dir;
  // Both files exist here, so Start fails over the declared character set and not over a missing
  // file.
  dir.Write("ru.aff", "SET KOI8-R\n");
  dir.Write("ru.dic", "1\nkot\n");
  THunspellSpeller speller({dir.File("ru"), dir.File("CORVINA.DIC"), dir.Path() + "/"});
  EXPECT_THROW(speller.Start(), Exception);
  EXPECT_TRUE(speller.CheckWord("kot"));
}

// Debian's Czech dictionary, as the program uses it.
TEST(HunspellSpellerCzechTest, TheInstalledCzechDictionaryChecksAndSuggests) {
  const TSpellerFolders defaults = DefaultSpellerFolders();
  if (!std::filesystem::exists(defaults.mainDictionary + ".aff"))
    GTEST_SKIP() << "hunspell-cs is not installed";
  TempDir dir;
  // Only the main dictionary comes from the defaults; the user files stay in the temporary folder,
  // so the test leaves the real word list alone.
  THunspellSpeller speller({defaults.mainDictionary, dir.File("CORVINA.DIC"), dir.Path() + "/"});
  speller.Start();
  for (const char* word : {"Příliš"_cp, "žluťoučký"_cp, "kůň"_cp, "úpěl"_cp, "ďábelské"_cp, "ódy"_cp, "nemovitost"})
    EXPECT_TRUE(speller.CheckMainWord(word)) << word;
  EXPECT_FALSE(speller.CheckMainWord("nemovitsot"));
  const auto suggestions = speller.SimilarWords("zlutoucky");
  ASSERT_FALSE(suggestions.empty());
  EXPECT_EQ(suggestions.front(), "žluťoučký"_cp);
}

}  // namespace
