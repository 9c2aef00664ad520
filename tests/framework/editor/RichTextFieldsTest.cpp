/*
 * Checks how mail-merge fields switch between showing their names and their merged values. The
 * record is filled with a sentence holding one field, and the editor's merge handler answers from
 * a map that a test can change midway. The tests compare the model's visible characters with the
 * expected sentence after a mode switch, a reload, a store or an insertion.
 */
#include "RichTextTesting.h"

#include "platform/wp/model/WPPositions.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <map>

namespace {

// The characters as the editor shows them: hidden ones only while hidden text is shown, the
// silent field marks never.
std::string Shown(TKXRichText& editor) {
  TWPRichText& model = editor.Model();
  // Paragraphs are joined with nothing between them, so a paragraph break cannot be seen in the
  // result.
  std::string shown;
  for (const TParagraph* p = model.Document().Body.First(); p; p = p->Next())
    for (int i = 0; i < p->FirstLine()->Length(); ++i) {
      const TAttr& attr = p->FirstLine()->AttrAt(i);
      if (attr.Has(afsHidden) && !model.ShowInvisibleText) continue;
      // Both conditions must hold: a mark character without the insertpoint attribute is ordinary
      // text and is kept.
      if (attr.Has(afsIsInsertpoint) && IsSilentFieldMark(p->FirstLine()->CharAt(i))) continue;
      shown += p->FirstLine()->CharAt(i);
    }
  return shown;
}

const char* const kFieldText =
    R"({\rtf1\ansi\ansicpg1250\pard Vlastn\'edk {\field{\*\fldinst{MERGEFIELD Jmeno}}{\fldrslt{Jan}}} bydl\'ed v obci.\par})";

class RichTextFieldsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.record.GetRichText("Text")->GetRtfText()->SetRtf(kFieldText);
    editor = f.Make("Text");
    editor->OnMailMergeGetText = [this](TKXRichText* sender, const AnsiString& name, TWPMMInsertTextContents& contents) {
      EXPECT_EQ(sender, editor);
      ++merges;
      // The map's operator[] adds an empty string for a name it does not know, so such a field
      // merges as empty text.
      contents.Text = values[name];
    };
    f.Show();
  }

  RichTextFixture f;
  TKXRichText* editor = nullptr;
  std::map<AnsiString, AnsiString> values{{"Jmeno", "Karel"}, {"Obec", "Brno"}};
  int merges = 0;
};

TEST_F(RichTextFieldsTest, FieldsShowByNameOrByValueAndTheCaretStays) {
  editor->SetFieldViewMode(vmValues);
  EXPECT_EQ(Shown(*editor), "Vlastník Karel bydlí v obci."_cp);
  // "[Jmeno]" is two characters longer than "Karel", yet the selection must report the same 17 and
  // 5 after the switch.
  editor->SetSelection(17, 5);
  editor->SetFieldViewMode(vmNames);
  EXPECT_EQ(editor->FieldViewMode(), vmNames);
  EXPECT_EQ(Shown(*editor), "Vlastník [Jmeno] bydlí v obci."_cp);
  EXPECT_EQ(editor->SelStart(), 17);
  EXPECT_EQ(editor->SelLength(), 5);
  const int before = merges;
  editor->SetFieldViewMode(vmNames);
  EXPECT_EQ(merges, before) << "the current mode merges nothing";
}

TEST_F(RichTextFieldsTest, GetDataMergesTheValuesAndAStoreKeepsValuesNotNames) {
  editor->SetFieldViewMode(vmValues);
  // The editor is not told of the new value; GetData has to ask the handler again before "Petr"
  // can replace "Karel".
  values["Jmeno"] = "Petr";
  editor->GetData();
  EXPECT_EQ(Shown(*editor), "Vlastník Petr bydlí v obci."_cp);

  editor->SetFieldViewMode(vmNames);
  RichTextFixture::Focus(editor);
  editor->SetCPPosition(0);
  QTest::keyClicks(editor->Internal(), "Novy ");
  f.Leave();
  EXPECT_EQ(f.StoredPlain(), "Novy Vlastník Petr bydlí v obci."_cp);
  EXPECT_EQ(editor->FieldViewMode(), vmNames) << "the editor shows names again after the store";
  EXPECT_EQ(Shown(*editor), "Novy Vlastník [Jmeno] bydlí v obci."_cp);
}

TEST_F(RichTextFieldsTest, AnInsertedFieldShowsAtOnceInEitherMode) {
  for (const TKXFieldViewMode mode : {vmNames, vmValues}) {
    editor->SetFieldViewMode(mode);
    // characterCount includes the closing paragraph separator, so this is one past the last caret
    // position; the field must still land at the end.
    editor->SetCPPosition(editor->Internal()->document()->characterCount());
    editor->InsertFieldAtCP("Obec");
  }
  editor->SetFieldViewMode(vmNames);
  EXPECT_EQ(Shown(*editor), "Vlastník [Jmeno] bydlí v obci.[Obec][Obec]"_cp);
  editor->SetFieldViewMode(vmValues);
  EXPECT_EQ(Shown(*editor), "Vlastník Karel bydlí v obci.BrnoBrno"_cp);
}

}  // namespace
