/*
 * Pins the Czech wording that describes a style, either in full or as its base's name followed by
 * what differs, and the wording of line spacing. Styles are built from pairs of key and text, and
 * lengths in twips come out in centimetres, 567 to one. The fixture swaps the global format
 * settings for Czech ones, which give the decimal comma.
 */
#include "framework/editor/styles/StyleDescription.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/wp/model/WPTextHeader.h"
#include "platform/wp/styles/WPParStyle.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

class StyleDescriptionTest : public ::testing::Test {
 protected:
  StyleDescriptionTest() : saved_(FormatSettings) { FormatSettings = TFormatSettings::Czech(); }
  // The settings are global, so the saved copy goes back for the tests that follow.
  ~StyleDescriptionTest() override { FormatSettings = saved_; }

  static TWPParStyle Style(const char* name, std::initializer_list<std::pair<const char*, const char*>> values) {
    TWPParStyle style(name);
    for (const auto& [key, value] : values) style.SetValue(key, value);
    return style;
  }

  TTextHeader header;

 private:
  TFormatSettings saved_;
};

TEST_F(StyleDescriptionTest, AStyleWithoutBaseListsItsWholeFormatting) {
  // The description keeps its own order: SpaceAfter is set before IndentFirst yet named after it.
  // Line spacing is not set here and is still listed, as single.
  const TWPParStyle style = Style("Nadpis", {{"Font", "Arial"}, {"Size", "14"}, {"Bold", "1"}, {"Underline", "1"},
                                             {"Alignment", "1"}, {"SpaceAfter", "283"}, {"IndentFirst", "-567"}});
  EXPECT_EQ(DescribeStyle(style, nullptr, header),
            "typ písma Arial, velikost písma 14, tučné, podtržené, zarovnání na střed, "
            "odsazení prvního řádku -1 cm, mezera za 0,5 cm, řádkování jednoduché"_cp);
}

TEST_F(StyleDescriptionTest, AStyleOnABaseListsWhatDiffers) {
  struct Case {
    TWPParStyle style;
    TWPParStyle base;
    const char* described;
  };
  // Bold or italic that the base has and the style lacks is named as a negation. Indents of 567
  // and 568 twips both come to 1 cm and are not reported.
  const Case cases[] = {
      {Style("A", {{"Italic", "1"}}), Style("Zaklad", {}), "Zaklad + kurzíva"_cp},
      {Style("A", {}), Style("Zaklad", {{"Italic", "1"}}), "Zaklad + není kurzíva"_cp},
      {Style("A", {{"Font", "Times New Roman"}, {"Size", "12"}, {"Hidden", "1"}}),
       Style("Zaklad", {{"Font", "Arial"}, {"Size", "10"}, {"Bold", "1"}}),
       "Zaklad + typ písma Times New Roman, velikost písma 12, není tučné, skryté"_cp},
      {Style("A", {{"Alignment", "3"}, {"IndentLeft", "567"}}), Style("Zaklad", {{"IndentLeft", "568"}}),
       "Zaklad + zarovnání do bloku"_cp},
      {Style("A", {{"LineSpacing", "360"}, {"LineSpacingMultiple", "1"}}), Style("Zaklad", {}),
       "Zaklad + řádkování 1,5 řádku"_cp},
      {Style("A", {{"LineSpacing", "-283"}}), Style("Zaklad", {}), "Zaklad + řádkování přesně 0,5 cm"_cp},
      {Style("A", {{"SpaceBefore", "1134"}}), Style("Zaklad", {{"SpaceBefore", "0"}}), "Zaklad + mezera před 2 cm"_cp},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeStyle(c.style, &c.base, header), c.described);
}

TEST_F(StyleDescriptionTest, LineSpacingIsNamedByItsKind) {
  struct Case {
    int spacing;
    bool multiple;
    const char* text;
  };
  // A multiple counts 240 to a line, so 300 gives 1.25. Otherwise a negative value is an exact
  // height, a positive one a minimum and 0 single spacing.
  const Case cases[] = {
      {240, true, "jednoduché"_cp},   {360, true, "1,5 řádku"_cp},     {480, true, "dvojité"_cp},
      {300, true, "násobky 1,25 ř."_cp}, {0, false, "jednoduché"_cp},  {-283, false, "přesně 0,5 cm"_cp},
      {567, false, "nejméně 1 cm"_cp},
  };
  for (const Case& c : cases) EXPECT_EQ(LineSpacingText(c.spacing, c.multiple), c.text) << c.spacing;
}

}  // namespace
