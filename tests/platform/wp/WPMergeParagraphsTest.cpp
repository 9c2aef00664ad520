#include "WPTestText.h"

#include "platform/wp/text/WPFieldView.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using wptest::Shown;

// A report of three paragraphs, each with a look of its own: a centred bold heading, an
// indented paragraph, and a right-aligned one in another font.
constexpr char kReportRtf[] =
    R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0 Arial;}{\f1 Courier New;}})"
    R"(\pard\qc\plain\f0\b Nadpis\par\pard\li720\plain\f0 Odstavec\par\pard\qr\plain\f1 Konec\par})";

struct ParagraphLook {
  std::uint8_t alignment;
  std::int32_t indentLeft;
  bool operator==(const ParagraphLook&) const = default;
};

std::vector<ParagraphLook> Looks(const TWPRichText& text) {
  std::vector<ParagraphLook> looks;
  for (const TParagraph* p = text.Document().Body.First(); p; p = p->Next())
    looks.push_back({p->Attr.Alignment, p->Attr.IndentLeft});
  return looks;
}

// The font of a character counted from the paragraph's end.
AnsiString FontAtEnd(const TWPRichText& text, int paragraph, int fromEnd) {
  const TParagraph* p = text.Document().Body.First();
  for (int i = 0; i < paragraph; ++i) p = p->Next();
  const TLine& line = *p->LastLine();
  return text.Document().Header.Font(line.AttrAt(line.Length() - fromEnd).Font).Name;
}

class WPMergeParagraphsTest : public ::testing::Test {
 protected:
  WPMergeParagraphsTest() {
    text.InputText("Úvod\r\nPřed "_cp);
    view.InsertFieldAtCP("Obsah");
    text.InputText(" po");
    view.OnMailMergeGetText = [this](TWPRichText&, const AnsiString&, TWPMMInsertTextContents& contents) {
      ++merged;
      contents.Text.clear();
      contents.Paragraphs = std::make_unique<TWPRichText>();
      contents.Paragraphs->SetRtfText(kReportRtf);
    };
  }

  static void ExpectMergedReport(const TWPRichText& merged) {
    EXPECT_EQ(Shown(merged), "Úvod|Před Nadpis|Odstavec|Konec po"_cp);
    const std::vector<ParagraphLook> looks = {{paLeft, 0}, {paCenter, 0}, {paLeft, 720}, {paRight, 0}};
    EXPECT_EQ(Looks(merged), looks);
    EXPECT_EQ(FontAtEnd(merged, 3, 5), "Courier New") << "the report's characters keep their font";
    EXPECT_EQ(FontAtEnd(merged, 3, 1), "") << "what followed the field keeps its own";
  }

  TWPRichText text;
  TWPFieldView view{text};
  int merged = 0;
};

// The report's paragraphs replace the field with their own paragraph attributes; the field
// then holds them all, so a merge again, also of the text read back from its RTF, replaces
// them instead of adding more, and showing the names makes one paragraph again.
TEST_F(WPMergeParagraphsTest, AReportsParagraphsAreMergedWithTheirAttributesAndReadBack) {
  view.SetFieldViewMode(vmValues);
  ASSERT_EQ(merged, 1);
  ExpectMergedReport(text);
  view.MergeAndScroll();
  EXPECT_EQ(merged, 2);
  ExpectMergedReport(text);

  TWPRichText readBack;
  readBack.SetRtfText(text.GetRtfText());
  ExpectMergedReport(readBack);
  TWPFieldView readBackView{readBack};
  readBackView.OnMailMergeGetText = view.OnMailMergeGetText;
  readBackView.SetFieldViewMode(vmValues);
  EXPECT_EQ(merged, 3);
  ExpectMergedReport(readBack);
  EXPECT_EQ(readBack.GetRtfText(), text.GetRtfText());

  view.SetFieldViewMode(vmNames);
  text.ShowInvisibleText = false;
  EXPECT_EQ(Shown(text), "Úvod|Před Obsah] po"_cp);
  TWPRichText names;
  names.SetRtfText(text.GetRtfText());
  EXPECT_EQ(Shown(names), "Úvod|Před Obsah] po"_cp);
}

}  // namespace
