/*
 * Checks the functions behind the style dialogs directly, without opening a form. Most tests build
 * a small TKXStyleCollection, run one editing step on it and read back names, order, kinds and
 * string settings. The later tests cross over to TWPRichText, where paragraphs refer to styles by
 * number, so names must be registered in the document before a paragraph can use them. A rule that
 * runs through the tests is that style names match without regard to case, while results carry the
 * spelling held by the collection.
 */
#include "framework/editor/dialogs/StyleEditing.h"
#include "platform/wp/styles/KXStyleCollection.h"
#include "platform/wp/text/WPRichText.h"

#include "DialogTexts.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

// Writes StyleBaseOn only for a non-empty base, so a style added without one has no such setting
// at all. Returns the new style so that a caller can chain SetValue on it.
TWPParStyle* AddStyle(TKXStyleCollection& styles, const char* name, int kind, const char* base = "") {
  TWPParStyle* style = styles.Add(name, TKXStyleCollection::TStyleType(kind));
  if (*base) style->SetValue("StyleBaseOn", base);
  return style;
}

TEST(StyleEditingTest, NamesNewStylesByTheFirstFreeNumber) {
  TKXStyleCollection styles;
  EXPECT_EQ(NewStyleName(styles), "Styl1");
  styles.Add(NewStyleName(styles));
  EXPECT_EQ(NewStyleName(styles), "Styl2");
  styles.Add("styl3");
  // Adds "Styl2", the gap between "Styl1" and "styl3". With 1 and 2 used and "styl3" blocking
  // "Styl3", the next free number is 4.
  styles.Add(NewStyleName(styles));
  EXPECT_EQ(NewStyleName(styles), "Styl4");  // names compare without regard to case
}

TEST(StyleEditingTest, DeletingAStyleRebasesItsDependants) {
  TKXStyleCollection styles;
  AddStyle(styles, "A", 1);
  AddStyle(styles, "B", 1, "A");
  // The base is written as "b" although the style is called "B". Deleting "B" must still recognise
  // this dependant and hand it B's own base, "A"; D, based on C, keeps its base.
  AddStyle(styles, "C", 2, "b");
  AddStyle(styles, "D", 2, "C");
  EXPECT_TRUE(DeleteStyle(styles, "B"));
  EXPECT_FALSE(DeleteStyle(styles, "B"));
  EXPECT_EQ(dlgtest::StyleNames(styles), (std::vector<AnsiString>{"A", "C", "D"}));
  EXPECT_EQ(styles.Find("C")->BasedOnName(), "A");
  EXPECT_EQ(styles.Find("D")->BasedOnName(), "C");
}

TEST(StyleEditingTest, WritesTheWorkingCopyBack) {
  TKXStyleCollection target;
  AddStyle(target, "A", 1);
  AddStyle(target, "B", 1);
  AddStyle(target, "C", 1);
  AddStyle(target, "D", 1);
  TKXStyleCollection working;
  // Assign makes a separate copy, so the edits below leave the target alone until WriteStylesBack
  // carries over deletions, changed values and additions together.
  working.Assign(target);
  DeleteStyle(working, "B");
  // B and C are neighbours, so the write-back has to remove two styles in a row without skipping
  // the second.
  DeleteStyle(working, "C");
  working.Find("A")->SetValue("Bold", "1");
  AddStyle(working, "E", 2);
  WriteStylesBack(working, target);
  EXPECT_EQ(dlgtest::StyleNames(target), (std::vector<AnsiString>{"A", "D", "E"}));
  EXPECT_EQ(target.Find("A")->GetValue("Bold"), "1");
  EXPECT_EQ(target.Find("E")->Tag(), 2);
}

// For a new style the old kind plays no part: system mode gives 1, otherwise 2. When an existing
// style is edited, system mode also gives 1; outside it, kinds 1 and 3 become 3, while 2 and 0
// stay as they are.
TEST(StyleEditingTest, GivesTheKindAfterAnEdit) {
  const struct {
    bool isNew, system;
    int kind, result;
  } cases[] = {
      {true, true, 0, 1},  {true, false, 0, 2}, {false, true, 2, 1}, {false, false, 2, 2},
      {false, false, 1, 3}, {false, false, 3, 3}, {false, false, 0, 0}, {false, true, 3, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KindAfterEdit(c.isNew, c.system, c.kind), c.result) << c.isNew << c.system << c.kind;
}

TEST(StyleEditingTest, ConfirmsNewAndChangedStyles) {
  TKXStyleCollection target;
  AddStyle(target, "Nadpis", 1)->SetValue("Bold", "1");
  AddStyle(target, "Text", 1);

  // A new style named like an existing one replaces that style's settings.
  TWPParStyle edited("Styl1");
  edited.SetValue("Italic", "1");
  // A null source marks the style as new. Both names are trimmed, and "nadpis" then matches
  // "Nadpis", so the count stays at 2 and the entry takes over the newly typed spelling.
  ConfirmStyle(edited, nullptr, target, false, "  nadpis ", " Text ");
  EXPECT_EQ(target.Count(), 2);
  const TWPParStyle* replaced = target.Find("Nadpis");
  EXPECT_EQ(replaced->Name, "nadpis");
  EXPECT_EQ(replaced->GetValue("Italic"), "1");
  // The old settings are replaced, not merged: Bold was set on the earlier style and is gone
  // afterwards.
  EXPECT_EQ(replaced->GetValue("Bold"), "");
  EXPECT_EQ(replaced->NextStyleName(), "Text");
  // The kind follows the new style too. The replaced one had kind 1, but a new style outside
  // system mode gets 2.
  EXPECT_EQ(replaced->Tag(), 2);

  // A changed system style is renamed in place and becomes modified.
  TWPParStyle* source = target.Find("Text");
  TWPParStyle changed = *source;
  // The source pointer says which entry of the target to update, while the edits are in the
  // separate copy. The entry keeps index 1 under its new name, and its kind goes from 1 to 3.
  ConfirmStyle(changed, source, target, false, "Obsah", "Obsah");
  EXPECT_EQ(target.Item(1)->Name, "Obsah");
  EXPECT_EQ(target.Item(1)->Tag(), 3);
  EXPECT_EQ(target.Count(), 2);
}

TEST(StyleEditingTest, BasingAStyleOnAnotherTakesItsFormatting) {
  TKXStyleCollection styles;
  TWPParStyle* base = AddStyle(styles, "Base", 1);
  base->SetValue("Size", "14");
  base->SetValue("StyleNextName", "Base");
  TWPParStyle edited("Mine");
  edited.SetValue("Bold", "1");
  edited.SetValue("StyleNextName", "Other");
  // An unknown base returns false and must leave the edited style as it was, so Bold is still
  // there.
  EXPECT_FALSE(SetBasedOn(styles, edited, "Missing"));
  EXPECT_EQ(edited.GetValue("Bold"), "1");
  // The base's settings replace those of the edited style, which keeps its name: Size 14 arrives
  // and Bold goes. The kind comes along as well, and the stored base name is "Base", not the typed
  // "base".
  EXPECT_TRUE(SetBasedOn(styles, edited, "base"));
  EXPECT_EQ(edited.Name, "Mine");
  EXPECT_EQ(edited.GetValue("Size"), "14");
  EXPECT_EQ(edited.GetValue("Bold"), "");
  EXPECT_EQ(edited.BasedOnName(), "Base");
  // The following style is cleared, neither kept as "Other" nor copied from the base, whose own
  // value is "Base".
  EXPECT_EQ(edited.NextStyleName(), "");
  EXPECT_EQ(edited.Tag(), 1);
  // An empty name is a valid choice that removes the base, unlike an unknown name.
  EXPECT_TRUE(SetBasedOn(styles, edited, ""));
  EXPECT_EQ(edited.BasedOnName(), "");
}

TEST(StyleEditingTest, ListsTheUsedStylesOnceInByteOrder) {
  TKXStyleCollection styles;
  AddStyle(styles, "Zadání"_cp, 1);
  AddStyle(styles, "Text", 1);
  AddStyle(styles, "Adresa", 1);
  TWPRichText text;
  dlgtest::Fill(text, {"a", "b", "c", "d", "e"});
  TWPDocument& document = text.Document();
  document.AddStyle("Normal");  // number 0, which paragraphs have by default
  // Five paragraphs yield two names: "text" is reported as the collection's "Text", "Unknown" and
  // "Normal" are not in the collection and drop out, and the repeated name counts once. "Adresa"
  // is in the collection but no paragraph uses it.
  const int names[] = {document.AddStyle("Zadání"_cp), document.AddStyle("text"), document.AddStyle("Unknown"),
                       document.AddStyle("Zadání"_cp), 0};
  int i = 0;
  for (TParagraph* p : dlgtest::Paragraphs(text)) p->Attr.Style = names[i++];
  EXPECT_EQ(UsedStyleNames(document, styles), (std::vector<AnsiString>{"Text", "Zadání"_cp}));

  TWPRichText plain;
  dlgtest::Fill(plain, {"x"});
  EXPECT_TRUE(UsedStyleNames(plain.Document(), styles).empty());
}

TEST(StyleEditingTest, TakesOnlyTheChosenElementsFromAParagraph) {
  TTextHeader header;
  TParAttr par;
  par.IndentLeft = 567;
  par.Alignment = paRight;
  par.Include(paprKeepN);
  par.Border.Sides = bsTop | bsBottom;
  par.Border.Flags = bfEnabled | bfDouble;
  par.Border.Width = 300;
  // AddTab returns the stop's slot in the header's table; the paragraph only marks that slot in
  // its own bit set.
  par.Tabs.set(std::size_t(header.AddTab({1134, tkRight})));
  TAttr chr;
  chr.Include(afsBold);

  TWPParStyle style("S");
  style.SetValue("Italic", "1");
  // The mask limits what is read. Bold and the tab stop are present in the attributes but not
  // chosen, so they stay empty, and the Italic set beforehand survives.
  style.ReadFromPar(par, chr, header, TWPParStyle::wpseIndentLeft | TWPParStyle::wpseAlign | TWPParStyle::wpseKeepNext);
  EXPECT_EQ(style.GetValue("IndentLeft"), "567");
  EXPECT_EQ(style.GetValue("Alignment"), "2");
  EXPECT_EQ(style.GetValue("KeepNext"), "1");
  EXPECT_EQ(style.GetValue("Italic"), "1");
  EXPECT_EQ(style.GetValue("Bold"), "");
  EXPECT_EQ(style.GetValue("Tabs"), "");

  // A second read adds to the first one: KeepNext is not in this mask, yet it is still found after
  // the translation.
  style.ReadFromPar(par, chr, header, TWPParStyle::wpseTabs | TWPParStyle::wpseBrdLines | TWPParStyle::wpseBrdWidth);
  TTextHeader other;
  TParAttr back;
  TAttr backChr;
  // The second header starts with no stops, so the translation has to register the tab there and
  // mark the slot it gets, here 0.
  style.TranslateToBinary(back, backChr, other);
  EXPECT_TRUE(back.Has(paprKeepN));
  EXPECT_EQ(back.Border.Sides, bsTop | bsBottom);
  EXPECT_EQ(back.Border.Flags, bfEnabled | bfDouble);
  EXPECT_EQ(back.Border.Width, 300);
  ASSERT_EQ(other.Tabs().size(), 1u);
  EXPECT_EQ(other.Tabs()[0], (TTabStop{1134, tkRight}));
  EXPECT_TRUE(back.Tabs.test(0));
}

TEST(StyleEditingTest, SyncBringsTheTextUpToTheCollection) {
  TKXStyleCollection styles;
  AddStyle(styles, "Nadpis", 1)->SetValue("IndentLeft", "567");
  TWPRichText text;
  dlgtest::Fill(text, {"title", "body"});
  // Registered first, "Normal" takes number 0, the one the body paragraph keeps. The collection
  // has no such style, so that paragraph must stay unchanged in both runs.
  text.Document().AddStyle("Normal");
  const int number = text.Document().AddStyle("Nadpis");
  TParagraph* title = text.Document().Body.First();
  title->Attr.Style = number;

  // With the flag off, only the document's own copy of the style is updated. With it on, the
  // paragraphs using the style take the new values too, and keep their style number.
  styles.OverwriteAttributes = false;
  SyncStylesWithGlobalStyCol(text, styles);
  EXPECT_EQ(text.Document().FindStyle(number)->Par.IndentLeft, 567);
  EXPECT_EQ(title->Attr.IndentLeft, 0);

  styles.Find("Nadpis")->SetValue("IndentLeft", "1134");
  styles.OverwriteAttributes = true;
  SyncStylesWithGlobalStyCol(text, styles);
  EXPECT_EQ(text.Document().FindStyle(number)->Par.IndentLeft, 1134);
  EXPECT_EQ(title->Attr.IndentLeft, 1134);
  EXPECT_EQ(title->Attr.Style, number);
  EXPECT_EQ(title->Next()->Attr.IndentLeft, 0);
}

}  // namespace
