/*
 * Covers the user's word list in memory and on disk: which lines are read, what bytes an addition
 * writes, what a failed save leaves behind and how the file's path is formed.
 */
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/speller/SpellerFolders.h"
#include "platform/speller/UserDictionary.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(UserDictionaryTest, ReadsTypedAndBareWordsAndSkipsWhatIsNoWord) {
  TempDir dir;
  // A bare word such as "znalec" counts as learned. The blank line, the unknown type 3, the type 1
  // without a word and the word holding a control character are all dropped without an error.
  const auto path = dir.Write("USER.DIC", "1\tLV\r\n2\tkolaudace\nznalec\n\n3\tnic\n1\t\nslovo\x01\n");
  const TUserDictionary dictionary(path);
  EXPECT_EQ(dictionary.Ignored(), std::set<AnsiString>{"LV"});
  EXPECT_EQ(dictionary.Learned(), (std::set<AnsiString>{"kolaudace", "znalec"}));
  EXPECT_TRUE(dictionary.Knows("LV"));
  EXPECT_FALSE(dictionary.Knows("nic"));
  EXPECT_FALSE(TUserDictionary(dir.File("missing.dic")).Knows("LV"));
}

TEST(UserDictionaryTest, AnAdditionSavesTheWholeListCreatingTheFolder) {
  TempDir dir;
  const auto path = dir.File("a/b/USER.DIC");
  TUserDictionary dictionary(path);
  dictionary.Add(TUserWordType::Learn, "zástava"_cp);
  dictionary.Add(TUserWordType::Learn, "zástava"_cp);
  dictionary.Add(TUserWordType::Ignore, "KN");
  dictionary.Add(TUserWordType::Learn, "");
  dictionary.Add(TUserWordType::Learn, "dva\nřádky"_cp);
  // Five additions leave two lines: the repeated word is kept once, and the empty word and the one
  // with a line break are refused.
  EXPECT_EQ(ReadFileBytes(path), "1\tKN\n2\tz\xE1stava\n");
  EXPECT_TRUE(TUserDictionary(path).Knows("zástava"_cp));
}

TEST(UserDictionaryTest, AFailedSaveIsRaisedAndTheWordStaysKnownForThisRun) {
  TempDir dir;
  dir.Write("blocked", "a file where the folder should be");
  TUserDictionary dictionary(dir.File("blocked/USER.DIC"));
  EXPECT_THROW(dictionary.Add(TUserWordType::Learn, "slovo"), Exception);
  // The word enters memory even though Add throws, so a caller that catches the error can go on
  // with it.
  EXPECT_TRUE(dictionary.Knows("slovo"));
}

TEST(UserDictionaryTest, TheUserFolderIsAPrefixWithItsSeparator) {
  EXPECT_EQ(UserDictionaryPath("/home/jana/Taxaro/"), "/home/jana/Taxaro/USER.DIC");
  EXPECT_EQ(UserDictionaryPath("C:\\Taxaro\\"), "C:\\Taxaro\\USER.DIC");
  // A separator is added only where neither a slash nor a backslash ends the folder.
  EXPECT_EQ(UserDictionaryPath("/home/jana/Taxaro"), "/home/jana/Taxaro/USER.DIC");
}

}  // namespace
