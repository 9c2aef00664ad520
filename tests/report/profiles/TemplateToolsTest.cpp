/*
 * Tests the tools for editing a template's text: paragraph shading, placeholder pictures, page
 * fields and searching. The fixture loads a short RTF text whose three paragraphs differ in
 * shading, and the tools then work on that loaded document. A paragraph holds a colour number
 * rather than a colour, so the checks translate it through the document's header. The placeholder
 * tests need no document and work on single objects.
 */
#include "report/profiles/TemplateTools.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/model/WPDocument.h"
#include "platform/wp/model/WPObject.h"
#include "platform/wp/model/WPParagraph.h"
#include "platform/wp/text/WPRichText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

constexpr TWPColor kWhite = 0xFFFFFF;

// Three paragraphs: "první" shaded at 30 per cent, "druhá" white at 100, "třetí" white at 50.
class TemplateToolsTest : public testing::Test {
 protected:
  // The colour table's first entry is empty, so \cbpat1 means the white after it. \shading counts
  // hundredths of a per cent: 3000 is 30. The accented letters are escaped as code page 1250
  // bytes, which keeps the literal in plain ASCII.
  TemplateToolsTest() {
    text.SetRtfText(
        "{\\rtf1\\ansi\\ansicpg1250{\\colortbl;\\red255\\green255\\blue255;}"
        "\\pard\\cbpat1\\shading3000 prvn\\'ed\\par"
        "\\pard\\cbpat1\\shading10000 druh\\'e1\\par"
        "\\pard\\cbpat1\\shading5000 t\\'f8et\\'ed\\par}");
  }

  // Follows the links from the first paragraph, so the index must be below the number of
  // paragraphs.
  TParagraph& Paragraph(int index) {
    TParagraph* paragraph = text.Document().Body.First();
    for (int i = 0; i < index; ++i) paragraph = paragraph->Next();
    return *paragraph;
  }
  // Attr.Color is a number in the document's colour table, where 0 stands for no shading colour.
  TWPColor ShadingColour(int index) { return text.Header().NrToColor(Paragraph(index).Attr.Color); }

  TWPRichText text;
};

TEST_F(TemplateToolsTest, TheShadingButtonsSetTheirColourAndTheirPercentage) {
  ASSERT_EQ(Paragraph(0).Attr.Shading, 30);
  struct Case {
    const char* caption;
    TWPColor colour;
    int shading;
  };
  const Case cases[] = {
      {"Oberbank", 0xB4000A, 30},  // the percentage stays
      {"ERB bank", 0x000599, 30},
      {"AIR bank", 0x99CC33, 100},
      {"ČSOB"_cp, 0x00ADEF, 60},
      {"Investown", 0x1D61FF, 70},
  };
  for (const Case& c : cases) {
    const TShadingButton* button = nullptr;
    // The pointer is used after the loop, so the list of buttons must outlive the call that
    // returns it.
    for (const TShadingButton& bank : BankShadingButtons())
      if (std::string(bank.Caption) == c.caption) button = &bank;
    ASSERT_NE(button, nullptr) << c.caption;
    TParagraph& paragraph = Paragraph(0);
    // Starting again from 30 shows which buttons leave the percentage alone: without it, the 100
    // set by "AIR bank" would carry over into the next case.
    paragraph.Attr.Shading = 30;
    ApplyShading(text, paragraph, *button);
    EXPECT_EQ(ShadingColour(0), c.colour) << c.caption;
    EXPECT_EQ(paragraph.Attr.Shading, c.shading) << c.caption;
  }
  EXPECT_EQ(BankShadingButtons().size(), 12u);
  ApplyShading(text, Paragraph(0), GrayShadingButton());
  EXPECT_EQ(ShadingColour(0), 0xC0C0C0u);
  EXPECT_EQ(Paragraph(0).Attr.Shading, 25);
  ApplyShading(text, Paragraph(0), WhiteShadingButton());
  EXPECT_EQ(Paragraph(0).Attr.Shading, 0);
}

TEST_F(TemplateToolsTest, MaxBankaColoursTheParagraphsTextToo) {
  // The button is taken by its place in the list, and the check of the caption stops the test if
  // the order has changed.
  const TShadingButton& maxBanka = BankShadingButtons()[7];
  ASSERT_STREQ(maxBanka.Caption, "MaxBanka");
  ApplyShading(text, Paragraph(1), maxBanka);
  const TLine& line = *Paragraph(1).FirstLine();
  // The text colour is kept per character, so each one in the line is looked at. The paragraph
  // before it must keep colour number 0.
  for (int i = 0; i < line.Length(); ++i) EXPECT_EQ(text.Header().NrToColor(line.AttrAt(i).Color), 0x153769u);
  EXPECT_EQ(Paragraph(0).FirstLine()->AttrAt(0).Color, 0);
}

TEST_F(TemplateToolsTest, OnlyWhiteAtAHundredPerCentLosesItsShading) {
  // The result is the number of paragraphs cleared. White at 30 or 50 per cent stays; only the
  // second paragraph meets both conditions, and it loses the colour as well as the percentage.
  EXPECT_EQ(ClearWhiteShading(text), 1);
  EXPECT_EQ(Paragraph(1).Attr.Color, 0);
  EXPECT_EQ(Paragraph(1).Attr.Shading, 0);
  EXPECT_EQ(ShadingColour(0), kWhite);
  EXPECT_EQ(ShadingColour(2), kWhite);
  EXPECT_EQ(Paragraph(2).Attr.Shading, 50);
}

TEST(PlaceholderTest, AReferenceFollowsTenRandomCharacters) {
  // A fixed seed makes the ten characters the same on each run. With the four letters of "foto"
  // the name is 14 long, and the range 33 to 125 keeps the prefix in printable ASCII without
  // spaces.
  std::mt19937 random(7);
  TWPObject object;
  SetPlaceholderReference(object, "foto", random);
  ASSERT_EQ(object.Name.size(), 14u);
  EXPECT_EQ(object.Name.substr(10), "foto");
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_GE(object.Name[i], 33);
    EXPECT_LE(object.Name[i], 125);
  }
  EXPECT_EQ(PlaceholderReference(object), "foto");
  // A name shorter than the prefix has nothing to strip and is returned whole.
  object.Name = "kratke";
  EXPECT_EQ(PlaceholderReference(object), "kratke");
}

TEST(PlaceholderTest, SizesAreCentimetresAndOnlyTwoNumbersChangeThem) {
  TWPObject object;
  object.Height = 1134;  // 2 cm
  object.Width = 2835;   // 5 cm
  EXPECT_EQ(PlaceholderHeightText(object), "2.00");
  EXPECT_EQ(PlaceholderWidthText(object), "5.00");
  struct Case {
    const char* height;
    const char* width;
    bool accepted;
  };
  // A comma or a point may separate the decimals, and blanks around a number are ignored. Empty,
  // negative, zero, huge and non-numeric input is refused. One bad side refuses both, so in "3" by
  // "x" the valid height is not applied either.
  const Case cases[] = {
      {"3,5", "4", true}, {"3.5", " 4 ", true}, {"", "4", false},   {"3", "x", false},
      {"-2", "4", false}, {"0", "4", false},    {"3", "1e9", false}, {"nan", "4", false},
  };
  for (const Case& c : cases) {
    TWPObject changed = object;
    EXPECT_EQ(SetPlaceholderSize(changed, c.height, c.width), c.accepted) << c.height << " x " << c.width;
    if (c.accepted) {
      // At 1440 units to 2.54 cm, 3.5 cm is 1984.25 and 4 cm is 2267.7, which round to these
      // numbers.
      EXPECT_EQ(changed.Height, 1984);
      EXPECT_EQ(changed.Width, 2268);
    } else {
      EXPECT_EQ(changed.Height, object.Height);
      EXPECT_EQ(changed.Width, object.Width);
    }
  }
}

TEST(PlaceholderTest, TheShippedEmptyPictureMakesAPlaceholder) {
  const std::unique_ptr<TWPObject> picture = MakePlaceholderPicture();
  ASSERT_NE(picture, nullptr) << PlaceholderPictureFile();
  EXPECT_EQ(picture->Tag, kPlaceholderTag);
  EXPECT_GT(picture->Width, 0);
  EXPECT_GT(picture->Height, 0);
}

TEST_F(TemplateToolsTest, PageFieldsAreFieldsWithTheirInstruction) {
  text.SetCPPosition(0);
  TAttr attr;
  attr.Size = 20;
  InsertPageField(text, "NUMPAGES", attr);
  const TLine& line = *Paragraph(0).FirstLine();
  // ObjRef is looked up as a field below, which makes sense only if the character is a field's
  // start, so the test stops here otherwise.
  ASSERT_EQ(line.CharAt(0), kOtherFieldStartChar);
  const TWPField* field = text.Document().Field(line.AttrAt(0).ObjRef);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->Name, "NUMPAGES");
  EXPECT_EQ(field->Instruction, "NUMPAGES");
  EXPECT_NE(text.GetRtfText().find("NUMPAGES"), std::string::npos);
}

TEST_F(TemplateToolsTest, FindingIgnoresLetterCaseAndStartsWhereAsked) {
  // Positions count a paragraph's end as one character: "první" 0-4, "druhá" 6-10.
  EXPECT_EQ(FindInRichText(text, "DRUH", 0), 6);
  // "třetí" begins at 12, after the second paragraph's end at 11, so its second letter is at 13.
  EXPECT_EQ(FindInRichText(text, "ř"_cp, 0), 13);
  EXPECT_EQ(FindInRichText(text, "r", 0), 1);
  EXPECT_EQ(FindInRichText(text, "r", 2), 7);
  // The search runs from the given position to the end and does not start over, so a match at 0 is
  // missed from 1. An empty text finds nothing.
  EXPECT_EQ(FindInRichText(text, "prvn", 1), std::nullopt);
  EXPECT_EQ(FindInRichText(text, "", 0), std::nullopt);
}

}  // namespace
