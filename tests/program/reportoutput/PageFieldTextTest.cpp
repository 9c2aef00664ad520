/*
 * Checks the text that stands in for page fields in headers, footers and RTF export.
 * InstallPageFieldText sets up the WPFieldGetText hook, whose answers draw on the clock, the
 * PrintCopyText and PrintReviewNumberText globals and the field's own page numbers. For NP, the
 * kit's handler is asked for the page count, which is then joined to the Czech word form that fits
 * it.
 */
#include "program/reportoutput/PageFieldText.h"
#include "program/reportoutput/PrintTexts.h"

#include "platform/rtl/system/Clock.h"
#include "platform/wp/print/WPFieldText.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(PageFieldText, AnswersEachFieldOfTheHeadersAndFooters) {
  InstallPageFieldText();
  // Noon, so that the day is the same in every time zone.
  const rtl_clock::FixedTime now(sys_days(year(2026) / 3 / 5) + hours(12));
  PrintCopyText = "2";
  PrintReviewNumberText = "123/2026";
  struct Case {
    const char* name;
    const char* stored;
    int pageCount;
    const char* shown;
  };
  // The word follows the count: 1 takes stranu, 2 to 4 take strany and the other counts here take
  // stran, so 22 gives "22 stran". Names are matched by case, so np keeps its stored text just as
  // the unknown JINE does.
  const Case cases[] = {
      {"VYHOTOVENI", "x", 7, "2"},
      {"POSUDEK", "x", 7, "123/2026"},
      {"DATUM", "x", 7, "5.3.2026"},
      {"PAGE", "x", 7, "3"},
      {"NUMPAGES", "x", 7, "7"},
      {"NP", "x", 1, "1 stranu"},
      {"NP", "x", 2, "2 strany"},
      {"NP", "x", 3, "3 strany"},
      {"NPM2", "x", 4, "4 strany"},
      {"NP", "x", 5, "5 stran"},
      {"NP", "x", 7, "7 stran"},
      {"NP", "x", 12, "12 stran"},
      {"NP", "x", 22, "22 stran"},
      {"JINE", "ulozeno", 7, "ulozeno"},
      {"np", "x", 7, "x"},
  };
  for (const Case& c : cases) {
    TWPTextFieldObject field{c.name, c.stored, 3, c.pageCount};
    EXPECT_EQ(WPFieldGetText()(field), c.shown) << c.name << " " << c.pageCount;
    EXPECT_EQ(field.Name, c.name) << "the name is put back";
  }
}

// The page count comes from the kit's own answer; a count that is not a number prints nothing.
TEST(PageFieldText, PageCountThatIsNoNumberPrintsNothing) {
  struct Case {
    const char* count;
    const char* shown;
  };
  const Case cases[] = {{"", ""}, {"3", "3 strany"}, {" 5 ", "5 stran"}, {"abc", ""}, {"3a", ""}, {"0", "0 stran"},
                        {"-1", "-1 stran"}, {"99999999999999999999999", ""}};
  for (const Case& c : cases) {
    // Gives the count under NUMPAGES alone: if it were asked for as NP, "?" would come back and
    // the numeric cases would fail.
    const TWPFieldGetText kit = [&](TWPTextFieldObject& field) {
      return field.Name == "NUMPAGES" ? AnsiString(c.count) : AnsiString("?");
    };
    TWPTextFieldObject field{"NP", "", 1, 1};
    EXPECT_EQ(PageFieldText(field, kit), c.shown) << "'" << c.count << "'";
  }
}

TEST(PageFieldText, RtfExportMarksThePageCountForRendering) {
  InstallPageFieldText();
  TWPTextFieldObject field{"NP", "3", 1, 3};
  RtfExportMode = true;
  EXPECT_EQ(PageFieldText(field), "3 strany");
  // The mode is a global, so it is switched off again before the second field, whose Text must
  // stay as stored.
  RtfExportMode = false;
  EXPECT_EQ(field.Text, "RENDER");
  TWPTextFieldObject plain{"NP", "3", 1, 3};
  PageFieldText(plain);
  EXPECT_EQ(plain.Text, "3");
}

}  // namespace
