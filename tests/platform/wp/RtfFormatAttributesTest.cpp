/*
 * Checks that paragraph, page and table formatting survives a trip through RTF. A small document
 * is read from fixed text, one attribute is set in the model, and the written RTF is searched for
 * the matching control words before it is read into a second document and compared with the first.
 * Further tests cover the default border width, which changes on the way, and numbers from other
 * programs that must be brought into the model's ranges. Cells are reached through the body's
 * paragraphs, whose attributes name their table and column.
 */
#include "platform/wp/model/WPDocument.h"
#include "platform/wp/rtf/RtfReader.h"
#include "platform/wp/rtf/RtfWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A paragraph, a table of two rows and two columns, and a closing paragraph.
const std::string kText =
    R"({\rtf1\ansi\ansicpg1250\pard\plain Text\par)"
    R"(\trowd\cellx2000\cellx4000\pard\intbl\plain A1\cell B1\cell\row)"
    R"(\trowd\cellx2000\cellx4000\pard\intbl\plain A2\cell B2\cell\row)"
    R"(\pard\plain Konec\par})";

// Cell paragraphs hang in the same chain as ordinary ones, so for kText the cells come between
// Text and Konec.
std::vector<TParagraph*> ParagraphsOf(TWPDocument& document) {
  std::vector<TParagraph*> paragraphs;
  for (TParagraph* p = document.Body.First(); p; p = p->Next()) paragraphs.push_back(p);
  return paragraphs;
}

TParagraph& First(TWPDocument& document) { return *document.Body.First(); }

// The table's paragraphs of one column, in both rows.
std::vector<TParagraph*> Column(TWPDocument& document, int column) {
  std::vector<TParagraph*> cells;
  for (TParagraph* p : ParagraphsOf(document))
    if (p->Attr.Cell && p->Attr.Cell->Column == column) cells.push_back(p);
  return cells;
}

// Finds the table through the first paragraph in column 0, so the document must hold a table;
// front() on an empty vector is undefined.
TWPTable& TableOf(TWPDocument& document) { return *document.Table(Column(document, 0).front()->Attr.Cell->TableId); }

void ExpectEqual(TWPDocument& read, TWPDocument& written) {
  EXPECT_EQ(read.Header.Page, written.Header.Page);
  EXPECT_EQ(read.Header.TabDefault, written.Header.TabDefault);
  EXPECT_EQ(read.Header.RoundTabs, written.Header.RoundTabs);
  const std::vector<TParagraph*> a = ParagraphsOf(read);
  const std::vector<TParagraph*> b = ParagraphsOf(written);
  // Stops this function on a mismatch, since the loop indexes both vectors by one count; the
  // caller still goes on to its next case.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i]->Text(), b[i]->Text());
    EXPECT_EQ(a[i]->Attr, b[i]->Attr) << "paragraph " << i;
  }
  EXPECT_EQ(TableOf(read).IndentLeft, TableOf(written).IndentLeft);
  EXPECT_EQ(TableOf(read).IndentRight, TableOf(written).IndentRight);
}

struct AttributeCase {
  const char* name;
  std::function<void(TWPDocument&)> set;
  std::string word;  // what the written RTF carries for it
};

// Spacing is left as it was, so a case that needs it sets it afterwards. The width 15 is what
// appears as \brdrw15 in the expected words.
void SetBorder(TParagraph& paragraph, std::uint8_t sides, std::uint8_t flags) {
  paragraph.Attr.Border.Sides = sides;
  paragraph.Attr.Border.Width = 15;
  paragraph.Attr.Border.Flags = flags;
}

const std::vector<AttributeCase> kCases = {
    {"page break before", [](TWPDocument& d) { First(d).Attr.Include(paprNewPage); }, R"(\pagebb)"},
    {"header distance", [](TWPDocument& d) { d.Header.Page.MarginHeader = 567; }, R"(\headery567)"},
    {"footer distance", [](TWPDocument& d) { d.Header.Page.MarginFooter = 850; }, R"(\footery850)"},
    {"default tab step", [](TWPDocument& d) { d.Header.TabDefault = 1134; }, R"(\deftab1134)"},
    {"tabs on the grid", [](TWPDocument& d) { d.Header.RoundTabs = true; }, R"(\kxroundtabs)"},
    {"double border", [](TWPDocument& d) { SetBorder(First(d), bsTop | bsBottom, bfEnabled | bfDouble); },
     R"(\brdrt\brdrdb\brdrw15)"},
    {"dotted border", [](TWPDocument& d) { SetBorder(First(d), bsLeft, bfEnabled | bfDotted); }, R"(\brdrl\brdrdot)"},
    {"thin border", [](TWPDocument& d) { SetBorder(First(d), bsRight, bfEnabled | bfThin); }, R"(\brdrr\brdrhair)"},
    {"lines between paragraphs",
     [](TWPDocument& d) {
       SetBorder(First(d), 0, bfEnabled | bfBetween);
       SetBorder(*ParagraphsOf(d).back(), bsTop, bfEnabled | bfBetween);
     },
     R"(\brdrbtw\brdrs\brdrw15)"},
    {"border spacing",
     [](TWPDocument& d) {
       // Spacing is written at twenty units per step: 4 becomes \brsp80.
       SetBorder(First(d), bsBottom, bfEnabled);
       First(d).Attr.Border.Spacing = 4;
     },
     R"(\brsp80)"},
    {"shading intensity",
     [](TWPDocument& d) {
       // Shading goes out multiplied by a hundred, 25 as \shading2500; the last paragraph takes
       // 100, the limit to which the reader cuts larger values.
       First(d).Attr.Shading = 25;
       ParagraphsOf(d).back()->Attr.Shading = 100;
     },
     R"(\shading2500)"},
    {"table indent", [](TWPDocument& d) { TableOf(d).IndentLeft = 283; }, R"(\trleft283)"},
    {"table right indent", [](TWPDocument& d) { TableOf(d).IndentRight = 567; }, R"(\kxtrright567)"},
    {"cell centred vertically",
     [](TWPDocument& d) {
       // Both rows get the flag. The expected word ends in \cellx4000, which ties the alignment to
       // the second column and not the first.
       for (TParagraph* p : Column(d, 1)) p->Attr.Include(paprVertCenter);
     },
     R"(\clvertalc\cellx4000)"},
    {"cell at the bottom",
     [](TWPDocument& d) {
       for (TParagraph* p : Column(d, 0)) p->Attr.Include(paprVertBottom);
     },
     R"(\clvertalb\cellx2000)"},
    {"cell border style",
     [](TWPDocument& d) {
       for (TParagraph* p : Column(d, 0)) {
         p->Attr.Cell->Border.Sides = bsBottom;
         // The cell border is given without bfEnabled, unlike the paragraph borders above; its
         // sides are enough to have it written.
         p->Attr.Cell->Border.Flags = bfDotted;
         p->Attr.Cell->Border.Width = 10;
       }
     },
     R"(\clbrdrb\brdrdot\brdrw10)"},
};

TEST(RtfFormatAttributes, EachAttributeIsWrittenAndReadBackEqual) {
  for (const AttributeCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TWPDocument document;
    rtf::ReadDocument(kText, document);
    c.set(document);
    const std::string written = rtf::WriteDocument(document);
    EXPECT_NE(written.find(c.word), std::string::npos) << written;
    TWPDocument again;
    rtf::ReadDocument(written, again);
    ExpectEqual(again, document);
  }
}

// A border of the default width (0 in the model) is written with the width it is drawn with,
// on paragraphs and on cells: RTF's width 0 is no line at all.
TEST(RtfFormatAttributes, ABorderOfTheDefaultWidthIsWrittenTwentyTwipsWide) {
  TWPDocument document;
  rtf::ReadDocument(kText, document);
  SetBorder(First(document), bsBottom, bfEnabled);
  // Must follow SetBorder, which sets the width to 15.
  First(document).Attr.Border.Width = 0;
  for (TParagraph* p : Column(document, 0)) {
    p->Attr.Cell->Border.Sides = bsTop;
    p->Attr.Cell->Border.Width = 0;
  }
  const std::string written = rtf::WriteDocument(document);
  EXPECT_NE(written.find(R"(\brdrb\brdrs\brdrw20)"), std::string::npos) << written;
  EXPECT_NE(written.find(R"(\clbrdrt\brdrs\brdrw20)"), std::string::npos) << written;
  EXPECT_EQ(written.find(R"(\brdrw0)"), std::string::npos) << written;
  TWPDocument again;
  rtf::ReadDocument(written, again);
  // The 0 comes back as 20, so this case would fail the equality check that the cases in kCases go
  // through.
  EXPECT_EQ(First(again).Attr.Border.Width, 20);
}

struct ForeignCase {
  std::string rtf;
  std::function<void(TWPDocument&)> check;
};

TEST(RtfFormatAttributes, OtherProgramsValuesFitTheModel) {
  const std::vector<ForeignCase> cases = {
      {R"({\rtf1\deftab0\headery-5\pard\plain a\par})",
       [](TWPDocument& d) {
         // A step of zero is replaced by 720 and a negative distance by 0.
         EXPECT_EQ(d.Header.TabDefault, 720);
         EXPECT_EQ(d.Header.Page.MarginHeader, 0);
       }},
      {R"({\rtf1\pard\shading1250\brdrb\brdrs\brsp30\plain a\par})",
       [](TWPDocument& d) {
         // Halves round up: 1250 / 100 is 12.5 and gives 13, 30 / 20 is 1.5 and gives 2.
         EXPECT_EQ(First(d).Attr.Shading, 13);
         EXPECT_EQ(First(d).Attr.Border.Spacing, 2);
         EXPECT_EQ(First(d).Attr.Border.Flags, bfEnabled);
       }},
      {R"({\rtf1\pard\shading99999\brdrt\brdrs\brsp999999\plain a\par})",
       [](TWPDocument& d) {
         // Values that are too large are cut to the limits, 100 for shading and 255 for spacing,
         // instead of wrapping.
         EXPECT_EQ(First(d).Attr.Shading, 100);
         EXPECT_EQ(First(d).Attr.Border.Spacing, 255);
       }},
      // A row definition after its cells still gives them their alignment and the table its indent.
      {R"({\rtf1\pard\intbl\plain a\cell\trowd\trleft100\clvertalc\cellx1000\row})",
       [](TWPDocument& d) {
         EXPECT_TRUE(First(d).Attr.Has(paprVertCenter));
         EXPECT_EQ(TableOf(d).IndentLeft, 100);
       }},
  };
  for (const ForeignCase& c : cases) {
    SCOPED_TRACE(c.rtf);
    TWPDocument document;
    rtf::ReadDocument(c.rtf, document);
    c.check(document);
  }
}

}  // namespace
