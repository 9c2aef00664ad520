/*
 * Checks how a list of consistency findings collects errors, warnings and information and renders
 * them as text. Adding puts the current message and source prefixes in front of the item's two
 * texts, and IsError and IsWarning answer from the types added. AsTextFull goes on past the
 * sixteen findings at which AsText stops. The prefixes are separate state that Clear leaves in
 * place.
 */
#include "core/data/KXConsistList.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(const TKXString& text) { return AnsiString(text); }

// Builds the text of the errors numbered first to last, joined by line breaks with none at the
// end: Errors(1, 2) gives "Chyba: e1", a line break and "Chyba: e2".
std::string Errors(int first, int last) {
  std::string text;
  for (int i = first; i <= last; ++i) {
    if (!text.empty()) text += "\n";
    text += "Chyba: e" + std::to_string(i);
  }
  return text;
}

}  // namespace

TEST(KXConsistList, NewListIsEmptyWithEmptyTexts) {
  TKXConsistList list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_FALSE(list.IsError());
  EXPECT_FALSE(list.IsWarning());
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(Text(list.AsText()), "");
  EXPECT_EQ(Text(list.AsTextFull()), "");
  EXPECT_EQ(Text(list.GetPrefixM()), "");
  EXPECT_EQ(Text(list.GetPrefixr()), "");
}

TEST(KXConsistList, WarningThenErrorAreShownInOrderWithTheirPrefixes) {
  TKXConsistList list;
  list.AddWarning("x", "Jednotkova cena");
  list.AddError(TKXString("y"), TKXString("Part index"));
  EXPECT_TRUE(list.IsError());
  EXPECT_TRUE(list.IsWarning());
  EXPECT_FALSE(list.IsEmpty());
  const std::string expected = std::string("Upozornění: "_cp) + "x\nChyba: y";
  EXPECT_EQ(Text(list.AsText()), expected);
  EXPECT_EQ(Text(list.AsTextFull()), expected);
}

// The marker follows the sixteenth finding even when nothing was left out: 15 errors give no
// marker, while 16 and 17 give the same short text. So the marker does not prove that more
// findings exist.
TEST(KXConsistList, ShortTextStopsAfterSixteenFindingsWithTheMarker) {
  struct Case {
    int count;
    std::string shortText;
  } cases[] = {
      {15, Errors(1, 15)},
      {16, Errors(1, 16) + "\n   ...   \n"},
      {17, Errors(1, 16) + "\n   ...   \n"},
  };
  for (const Case& c : cases) {
    TKXConsistList list;
    for (int i = 1; i <= c.count; ++i) list.AddError(("e" + std::to_string(i)).c_str(), "");
    EXPECT_EQ(Text(list.AsText()), c.shortText) << c.count << " errors";
    EXPECT_EQ(Text(list.AsTextFull()), Errors(1, c.count)) << c.count << " errors";
  }
}

// The full text shows information bare, as i, yet keeps the warning's label, so the two texts can
// differ even for a list far below the limit.
TEST(KXConsistList, InformationHasAPrefixOnlyInTheShortText) {
  TKXConsistList list;
  list.AddItem(ciInfo, "i", "s");
  list.AddItem(ciWarning, TKXString("w"), TKXString("s"));
  EXPECT_FALSE(list.IsError());
  EXPECT_TRUE(list.IsWarning());
  EXPECT_EQ(Text(list.AsText()), std::string("Info: i\nUpozornění: "_cp) + "w");
  EXPECT_EQ(Text(list.AsTextFull()), std::string("i\nUpozornění: "_cp) + "w");
}

TEST(KXConsistList, PrefixesGoInFrontOfEveryAddedItemAndSurviveClear) {
  TKXConsistList list;
  // Prefixes are joined as they are, with no separator added, so the colon, space and dots have to
  // be part of them.
  list.SetPrefixM("Objekt 1: ");
  list.SetPrefixr("Objekty.#0.");
  list.AddError("chybí cena"_cp, "Jednotkova cena");
  list.AddWarning(TKXString("w"), TKXString("Rizika pravo zavaznost.#0"));
  list.AddItem(ciInfo, "i", "Part index");

  // Stops the test on a wrong count, since the loop below indexes expected, which has three
  // entries, by the list's own count.
  ASSERT_EQ(list.Count(), 3u);
  struct Expected {
    EKXConsistItemType type;
    std::string text;
    std::string source;
  } expected[] = {
      {ciError, std::string("Objekt 1: chybí cena"_cp), "Objekty.#0.Jednotkova cena"},
      {ciWarning, "Objekt 1: w", "Objekty.#0.Rizika pravo zavaznost.#0"},
      {ciInfo, "Objekt 1: i", "Objekty.#0.Part index"},
  };
  for (std::uint32_t i = 0; i < list.Count(); ++i) {
    const TKXConsistItem item = list.GetItem(i);
    EXPECT_EQ(item.GetType(), expected[i].type) << i;
    EXPECT_EQ(Text(item.GetText()), expected[i].text) << i;
    EXPECT_EQ(Text(item.GetSource()), expected[i].source) << i;
    EXPECT_EQ(item.GetNumber(), 0u) << i;
  }

  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_FALSE(list.IsError());
  EXPECT_EQ(Text(list.GetPrefixM()), "Objekt 1: ");
  EXPECT_EQ(Text(list.GetPrefixr()), "Objekty.#0.");
}

TEST(KXConsistList, DuplicatesAreKeptAsAdded) {
  TKXConsistList list;
  list.AddError("a", "s");
  list.AddError("a", "s");
  EXPECT_EQ(list.Count(), 2u);
  EXPECT_EQ(Text(list.AsText()), "Chyba: a\nChyba: a");
}

TEST(KXConsistItem, BothStringFormsAndTheNumberAreKept) {
  const TKXConsistItem fromText(ciWarning, "t", "s");
  const TKXConsistItem fromStrings(ciError, TKXString("t"), TKXString("s"), 42);
  EXPECT_EQ(fromText.GetType(), ciWarning);
  EXPECT_EQ(fromText.GetNumber(), 0u);
  EXPECT_EQ(Text(fromText.GetText()), "t");
  EXPECT_EQ(Text(fromText.GetSource()), "s");
  EXPECT_EQ(fromStrings.GetType(), ciError);
  EXPECT_EQ(fromStrings.GetNumber(), 42u);
  EXPECT_EQ(Text(fromStrings.GetSource()), "s");
  EXPECT_EQ(sizeof(EKXConsistItemType), 1u);
}
