/*
 * Exercises a view that switches the merge fields of a rich text between their names and their
 * values. Switching to values asks the OnMailMergeGetText handler for each merge field's text and
 * puts the answer into the field; switching back shows the bracketed names and turns
 * ShowInvisibleText on. The fixture builds a sentence with two fields and counts the handler's
 * calls, so a test can tell a new merge from a mere change of display.
 */
#include "WPTestText.h"

#include "platform/wp/text/WPFieldView.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using wptest::Shown;

class WPFieldViewTest : public ::testing::Test {
 protected:
  WPFieldViewTest() {
    view.OnMailMergeGetText = [this](TWPRichText&, const AnsiString& name, TWPMMInsertTextContents& contents) {
      ++merged;
      // The map is read when the handler runs, so a test can change a value between two merges. A
      // name the map lacks gets an empty text.
      contents.Text = values[name];
    };
    text.InputText("Pan ");
    view.InsertFieldAtCP("Jmeno");
    text.InputText(", ");
    view.InsertFieldAtCP("Obec");
    text.InputText(".");
  }

  TWPRichText text;
  // The view is built from the text, so the text must be declared before it.
  TWPFieldView view{text};
  std::map<AnsiString, AnsiString> values{{"Jmeno", "Jan Novák"_cp}, {"Obec", "Brno"}};
  int merged = 0;
};

TEST_F(WPFieldViewTest, FieldsShowTheirNamesOrTheirValuesAndTheCaretStays) {
  text.ShowInvisibleText = true;
  EXPECT_EQ(Shown(text), "Pan [Jmeno], [Obec].");
  EXPECT_EQ(merged, 0);
  // The caret and the selection lie inside "Pan ", ahead of both fields, so values of another
  // length than the names must not move them.
  text.SetCPPosition(2);
  text.SelStart = 1;
  text.SelLength = 2;

  view.SetFieldViewMode(vmValues);
  EXPECT_FALSE(text.ShowInvisibleText);
  EXPECT_EQ(Shown(text), "Pan Jan Novák, Brno."_cp);
  EXPECT_EQ(merged, 2);
  EXPECT_EQ(text.GetCPPosition(), 2);
  EXPECT_EQ(text.SelStart, 1);
  EXPECT_EQ(text.SelLength, 2);

  view.SetFieldViewMode(vmValues);
  EXPECT_EQ(merged, 2) << "setting the current mode merges nothing";

  values["Obec"] = "Praha";
  // The mode is already vmValues, so setting it again would not fetch the changed value;
  // MergeAndScroll merges whatever the mode.
  view.MergeAndScroll();
  EXPECT_EQ(Shown(text), "Pan Jan Novák, Praha."_cp);

  view.SetFieldViewMode(vmNames);
  EXPECT_TRUE(text.ShowInvisibleText);
  EXPECT_EQ(Shown(text), "Pan [Jmeno], [Obec].");
}

TEST_F(WPFieldViewTest, AFieldInsertedInValueModeShowsItsValueAtOnce) {
  view.SetFieldViewMode(vmValues);
  text.SetCPPosition(text.GetCharCount(false));
  view.InsertFieldAtCP("Obec");
  EXPECT_EQ(Shown(text), "Pan Jan Novák, Brno.Brno"_cp);
  // The text keeps the values and its fields when stored and read again.
  TWPRichText stored;
  stored.SetRtfText(text.GetRtfText());
  EXPECT_EQ(Shown(stored), "Pan Jan Novák, Brno.Brno"_cp);
  TWPFieldView storedView(stored);
  stored.ShowInvisibleText = true;
  // This view was never switched to values and has no handler, so merging puts the names back.
  // That works only if the RTF kept the fields and not just their text.
  storedView.MergeAndScroll();
  EXPECT_EQ(Shown(stored), "Pan [Jmeno], [Obec].[Obec]");
}

TEST_F(WPFieldViewTest, WithoutAHandlerValuesStayAsTheyAre) {
  view.OnMailMergeGetText = nullptr;
  view.SetFieldViewMode(vmValues);
  // Switching to values hides the opening bracket along with the invisible text. With no handler
  // nothing replaces the name, so it stays with its closing bracket.
  EXPECT_EQ(Shown(text), "Pan Jmeno], Obec].");
}

}  // namespace

namespace {

TEST(WPFieldView, OnlyMergeFieldsAreMerged) {
  TWPRichText text;
  text.SetRtfText(R"({\rtf1\pard Strana {\field{\*\fldinst PAGE}{\fldrslt 3}} z {\field{\*\fldinst MERGEFIELD Pocet}{\fldrslt 9}}\par})");
  TWPFieldView view(text);
  view.OnMailMergeGetText = [](TWPRichText&, const AnsiString& name, TWPMMInsertTextContents& contents) {
    // A "?" in the text would show that the handler had been asked about the PAGE field too.
    contents.Text = name == "Pocet" ? "12" : "?";
  };
  view.SetFieldViewMode(vmValues);
  EXPECT_EQ(Shown(text), "Strana 3 z 12");
  view.SetFieldViewMode(vmNames);
  EXPECT_EQ(Shown(text), "Strana 3 z [Pocet]");
}

}  // namespace

namespace {

// Showing the names must not lose the stored values of a text whose owner gives none.
TEST(WPFieldView, WithoutAHandlerTheValuesComeBackAfterTheNames) {
  TWPRichText text;
  text.SetRtfText(R"({\rtf1\pard {\field{\*\fldinst MERGEFIELD Jmeno}{\fldrslt Jan}} a {\field{\*\fldinst MERGEFIELD Obec}{\fldrslt Brno}}\par})");
  // Taken before a view touches the text, so the last comparison covers the whole round trip
  // through both modes.
  const AnsiString stored = text.GetRtfText();
  TWPFieldView view(text);
  view.SetFieldViewMode(vmValues);
  view.SetFieldViewMode(vmNames);
  EXPECT_EQ(wptest::Shown(text), "[Jmeno] a [Obec]");
  view.SetFieldViewMode(vmValues);
  EXPECT_EQ(wptest::Shown(text), "Jan a Brno");
  EXPECT_EQ(text.GetRtfText(), stored);
}

}  // namespace
