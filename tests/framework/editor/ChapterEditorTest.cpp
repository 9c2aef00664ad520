/*
 * Makes rich-text editors with MakeChapterEditor and follows a default text from the text stack
 * into the record and the editor. The fixture hands two records to the next TKXForm and answers
 * requests for default texts by context, noting each one in asked. A test makes its editor first
 * and then calls form->Loaded(), after which the texts are in place. An installed maker can supply
 * a whole frame instead, and ChapterEditorText finds the rich text in whatever was made.
 */
#include "RichTextTesting.h"

#include "framework/editor/ChapterEditor.h"
#include "framework/editor/StackDefaultText.h"
#include "platform/rtl/files/Stream.h"

#include <QPointer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A form over a record and an extra record, each with its "Text" never edited, and a text
// stack whose default text of context 910 is "Metody ocenění".
class ChapterEditorTest : public ::testing::Test {
 protected:
  ChapterEditorTest() : record(&richClass), extra(&richClass) {
    record.GetRichText("Text")->GetRtfText()->SetRtf(RtfOf("Záznam"_cp));
    extra.GetRichText("Text")->GetRtfText()->SetRtf(RtfOf("Doplněk"_cp));
    const std::string rtf = RtfOf("Metody ocenění"_cp).c_str();
    stackText.WriteBuffer(rtf.data(), rtf.size());
    // A null answer means the context has no default text, and the editor then keeps the record's
    // own.
    SetStackDefaultTexts([this](std::uint16_t context) -> TStream* {
      asked.push_back(context);
      return context == 910 ? &stackText : nullptr;
    });
    // Applies to the next form made, so it has to come before the form is created.
    SetNextFormData(&record, &extra);
    form = new TKXForm;
    form->resize(400, 300);
    guard_ = form;
  }
  ~ChapterEditorTest() override {
    // The QPointer turns null if the form was destroyed earlier, so it is not deleted twice.
    delete guard_.data();
    // Both hooks outlive the test, while the functions installed refer to the fixture or to a
    // test's locals. Clearing them here also covers a test that an ASSERT ended early.
    SetStackDefaultTexts(nullptr);
    InstallChapterEditorMaker(nullptr);
  }

  // Reads the text from the record, not from an editor, so it shows what was really stored.
  static AnsiString Plain(TKXDataObject& data) { return PlainOf(data.GetRichText("Text")->GetRtfText()->GetRtf()); }

  TKXDataClassObject record;
  TKXDataClassObject extra;
  TMemoryStream stackText;
  std::vector<std::uint16_t> asked;
  TKXForm* form = nullptr;

 private:
  QPointer<TKXForm> guard_;
};

TEST_F(ChapterEditorTest, ThePlainEditorIsBoundToTheItemAndStartsWithTheContextsDefaultText) {
  QWidget* made = MakeChapterEditor(form, form, "Text", 910);
  TKXRichText* text = ChapterEditorText(made);
  // Without an installed maker, the widget made is the rich text itself.
  ASSERT_EQ(text, made);
  EXPECT_EQ(text->parentWidget(), form);
  EXPECT_EQ(text->Reference, "Text");
  form->Loaded();
  EXPECT_EQ(text->GetContext(), 910);
  EXPECT_TRUE(text->IsBoundToItem());
  EXPECT_EQ(Plain(record), "Metody ocenění"_cp);
  EXPECT_EQ(text->GetPlainText(), "Metody ocenění"_cp);
  EXPECT_EQ(Plain(extra), "Doplněk"_cp);
}

TEST_F(ChapterEditorTest, ATextOfContextZeroOrWithoutAStackTextKeepsItsOwn) {
  TKXRichText* withoutContext = ChapterEditorText(MakeChapterEditor(form, form, "Text", 0));
  TKXRichText* withoutStackText = ChapterEditorText(MakeChapterEditor(form, form, "Text", 911));
  form->Loaded();
  EXPECT_EQ(withoutContext->GetContext(), 0);
  EXPECT_EQ(withoutStackText->GetContext(), 911);
  EXPECT_EQ(asked, std::vector<std::uint16_t>{911}) << "context 0 never asks the stack";
  EXPECT_EQ(Plain(record), "Záznam"_cp);
}

TEST_F(ChapterEditorTest, AnEditorOfTheExtraRecordTakesTheDefaultTextThere) {
  TKXRichText* text = ChapterEditorText(MakeChapterEditor(form, form, "Text", 910));
  // Loaded uses this to choose the record, so it has to be set before that call.
  text->DataObjectType = dotExtra;
  form->Loaded();
  EXPECT_EQ(Plain(extra), "Metody ocenění"_cp);
  EXPECT_EQ(Plain(record), "Záznam"_cp);
  EXPECT_EQ(text->GetPlainText(), "Metody ocenění"_cp);
}

TEST_F(ChapterEditorTest, AnInstalledMakerMakesTheEditorAndItsRichTextIsFoundInside) {
  struct Call {
    QWidget* owner;
    QWidget* parent;
    std::string path;
    std::uint16_t context;
  };
  std::vector<Call> calls;
  InstallChapterEditorMaker([&](QWidget* owner, QWidget* parent, const char* path, std::uint16_t context) {
    calls.push_back({owner, parent, path, context});
    // The rich text lies one level below the widget returned, so ChapterEditorText has to search
    // inside the frame.
    auto* frame = new QWidget(parent);
    auto* layout = new QVBoxLayout(frame);
    auto* text = new TKXRichText(frame);
    text->Reference = path;
    layout->addWidget(text);
    return frame;
  });
  // The parent differs from the owner, so exchanged arguments would be noticed.
  auto* page = new QWidget(form);
  QWidget* made = MakeChapterEditor(form, page, "Text", 204);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].owner, form);
  EXPECT_EQ(calls[0].parent, page);
  EXPECT_EQ(calls[0].path, "Text");
  EXPECT_EQ(calls[0].context, 204);
  TKXRichText* text = ChapterEditorText(made);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->parentWidget(), made);
  EXPECT_EQ(ChapterEditorText(nullptr), nullptr);

  // Null brings the plain editor back; the unchanged number of calls shows the old maker was not
  // asked again.
  InstallChapterEditorMaker(nullptr);
  EXPECT_NE(qobject_cast<TKXRichText*>(MakeChapterEditor(form, page, "Text", 204)), nullptr);
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
