/*
 * Runs CheckWordSpelling through a real THunspellSpeller that SetSpeller makes the current one;
 * SetSpeller hands back the one before it, which is restored at the end. One test feeds in words
 * from a fixture dictionary and from two small files it writes itself. The other points the
 * speller at dictionaries that do not exist and follows the first failure and the calls after it.
 */
#include "platform/rtl/system/Exception.h"
#include "report/texts/Spelling.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/speller/HunspellSpeller.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

class CheckWordSpellingTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("CORVINA.DIC", "kolaudace\n");
    dir_.Write("USER.DIC", "2\tznalec\n1\tLV\n");
    previous_ = SetSpeller(&speller_);
  }
  void TearDown() override { SetSpeller(previous_); }

  TempDir dir_;
  // Takes its paths from dir_, so dir_ has to be declared first. SetUp writes the two files only
  // after this constructor has run.
  THunspellSpeller speller_{{TAXARO_FIXTURES_DIR "/speller/tiny-utf8", dir_.File("CORVINA.DIC"), dir_.Path() + "/"}};
  TSpeller* previous_ = nullptr;
};

TEST_F(CheckWordSpellingTest, MarksOnlyWordsNoDictionaryKnowsAndNeverKeepsIgnored) {
  struct Case {
    const char* word;
    bool misspelled;
  };
  const Case cases[] = {
      {"kočka"_cp, false}, {"kolaudace", false}, {"znalec", false}, {"LV", false},
      {"kocka", true},     {"Znalec", true},
  };
  for (const auto& c : cases) {
    TSpellCheckResult result;
    // Both flags are set beforehand: the check has to clear spIgnored and leave spHyphenate alone.
    result.Include(TSpellCheckFlag::spIgnored);
    result.Include(TSpellCheckFlag::spHyphenate);
    CheckWordSpelling(c.word, result);
    EXPECT_FALSE(result.Contains(TSpellCheckFlag::spIgnored)) << c.word;
    EXPECT_TRUE(result.Contains(TSpellCheckFlag::spHyphenate)) << c.word;
    EXPECT_EQ(result.Contains(TSpellCheckFlag::spMisSpelled), c.misspelled) << c.word;
  }
  EXPECT_TRUE(speller_.IsStarted());
}

TEST(CheckWordSpellingMissingTest, TheFirstCheckReportsTheMissingDictionaryAndLaterOnesMarkNothing) {
  TempDir dir;
  THunspellSpeller speller({dir.File("cs_CZ"), dir.File("CORVINA.DIC"), dir.Path() + "/"});
  TSpeller* previous = SetSpeller(&speller);
  TSpellCheckResult result;
  EXPECT_THROW(CheckWordSpelling("kocka", result), Exception);
  EXPECT_NO_THROW(InitSpellChecker());
  CheckWordSpelling("kocka", result);
  EXPECT_FALSE(result.Contains(TSpellCheckFlag::spMisSpelled));
  // The speller dies with this scope, so it must not stay the current one.
  SetSpeller(previous);
}

}  // namespace
