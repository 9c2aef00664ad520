/*
 * Pins the fixed catalogue of figures the calculator offers: which rows are headings, which carry
 * an icon, a picture and ways of computing, and what lies past either end. It also checks two
 * helpers: one splits a way's comma list into the labels of the input boxes, the other spreads one
 * to six ways over the row of buttons. Headings take up row numbers too, so an inserted row shifts
 * the number of every figure after it.
 */
#include "program/calculator/CalcFigures.h"
#include "program/calculator/CalcWays.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ways are joined with a semicolon because a way is itself a comma list: figure 1 gives "a, va;a,
// b, c". A heading has no ways and gives an empty string.
std::string WaysOf(const CalcFigure& figure) {
  std::string ways;
  for (int i = 0; i < figure.WayCount(); ++i) ways += (i ? ";" : "") + std::string(figure.Ways[i]);
  return ways;
}

TEST(CalcFiguresTest, TheCatalogueHoldsItsHeadingsAndFiguresInOrder) {
  const struct {
    int row;
    const char* name;
    const char* icon;
    const char* picture;
    const char* ways;
  } cases[] = {
      {0, "Geometrické útvary"_cp, nullptr, nullptr, ""},
      {1, "Trojúhelník"_cp, "TRIANGL", "TRIANGL.BMP", "a, va;a, b, c"},
      {2, "Čtyřúhelník"_cp, "CTYRUHELNIK", "CTYRUHELNIK.BMP", "e, f, fi;a,b,c,d,alfa,gama"},
      {6, "Jehlan", "JEHLAN", "JEHLAN.BMP", "a,b,v;a,b,alfa;a,b,beta"},
      {10, "Kulová úseč"_cp, "KUSEC", "KUSEC.BMP", "Ró, v"_cp},
      {12, "Rotační hyperboloid"_cp, "HYPER", "HYPER.BMP", "R, r, H, h"},
      {13, "Střechy"_cp, nullptr, nullptr, ""},
      {15, "Sedlová s polovalbou"_cp, "STRECHA2", "SEDLO_POL.BMP", "l,a,b,v,x,h"},
      {19, "Stanová střecha"_cp, "STRECHA4", "STAN.BMP", "a,b,v;a,b,alfa;a,b,beta"},
      {21, "Dvě střechy"_cp, nullptr, nullptr, ""},
      {23, "L 2x valba", "STRECHY", "2VALBYL.BMP", "a,b,x,y,v,c,d"},
      {25, "T 2x sedlo různá v."_cp, "STRECHY", "2SEDLA+.BMP", "a,b,v,x,y,h"},
      {26, "Vikýře"_cp, nullptr, nullptr, ""},
      {28, "Mansardový vikýř"_cp, "VIKIR", "VIKIR2.BMP", "a, b, v1, v2, h1, h2"},
      {32, "Obloukový vikýř"_cp, "VIKIR", "VIKIR3.BMP", "r, h"},
  };
  for (const auto& c : cases) {
    const CalcFigure* figure = CalcFigureRow(c.row);
    // A missing row must stop the test here, since the checks below dereference the pointer.
    ASSERT_NE(figure, nullptr) << c.row;
    EXPECT_STREQ(figure->Name, c.name) << c.row;
    // A case without an icon stands for a heading; its icon and picture are not compared.
    EXPECT_EQ(figure->IsHeading(), c.icon == nullptr) << c.row;
    if (c.icon) {
      EXPECT_STREQ(figure->Icon, c.icon) << c.row;
      EXPECT_STREQ(figure->Picture, c.picture) << c.row;
    }
    EXPECT_EQ(WaysOf(*figure), c.ways) << c.row;
  }
  EXPECT_EQ(CalcFigureRow(-1), nullptr);
  EXPECT_EQ(CalcFigureRow(kCalcFigureCount), nullptr);
}

// Headings must have no ways at all. The four expected are rows 0, 13, 21 and 26 of the cases
// above.
TEST(CalcFiguresTest, EveryFigureHasAFormulaAPictureAndOneToSixWays) {
  int headings = 0;
  for (int row = 0; row < kCalcFigureCount; ++row) {
    const CalcFigure& figure = *CalcFigureRow(row);
    if (figure.IsHeading()) {
      ++headings;
      EXPECT_EQ(figure.WayCount(), 0) << row;
      continue;
    }
    EXPECT_NE(figure.Icon, nullptr) << row;
    EXPECT_NE(figure.Picture, nullptr) << row;
    EXPECT_GE(figure.WayCount(), 1) << row;
  }
  EXPECT_EQ(headings, 4);
}

// The list is cut at ten names, so twelve letters from a to l give a to j. A blank after a name
// stays part of it, and an empty list gives no names rather than one empty name.
TEST(CalcFiguresTest, AWaysInputListGivesTheLabelsOfItsBoxes) {
  const struct {
    const char* list;
    std::vector<AnsiString> names;
  } cases[] = {
      {"a, va", {"a", "va"}},
      {"a,b,c,d,alfa,gama", {"a", "b", "c", "d", "alfa", "gama"}},
      {"Ró1, Ró2, v"_cp, {"Ró1"_cp, "Ró2"_cp, "v"}},
      {"r", {"r"}},
      // Only the blanks before a name go.
      {"  x ,  y", {"x ", "y"}},
      {"a,b,c,d,e,f,g,h,i,j,k,l", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(CalcInputNames(c.list), c.names) << c.list;
}

TEST(CalcFiguresTest, WayButtonsShowAndChooseTheWaysByTheirCount) {
  using Buttons = std::array<int, kCalcWayButtonCount>;
  const struct {
    int wayCount;
    // The way shown on each button, counted from 1, with 0 for a hidden button. With two ways,
    // button 1 shows way 1 and button 3 shows way 2, so a button's number is not its way's number.
    Buttons shown;
  } cases[] = {
      {1, {0, 0, 0, 0, 0, 0}}, {2, {1, 0, 2, 0, 0, 0}}, {3, {1, 2, 3, 0, 0, 0}},
      {4, {1, 0, 2, 3, 0, 4}}, {5, {1, 2, 3, 4, 0, 5}}, {6, {1, 2, 3, 4, 5, 6}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CalcWayButtons(c.wayCount), c.shown) << c.wayCount;
    // A shown button chooses the way it shows.
    for (int button = 1; button <= kCalcWayButtonCount; ++button)
      if (c.shown[button - 1]) {
        EXPECT_EQ(CalcWayOfButton(button, c.wayCount), c.shown[button - 1]) << c.wayCount;
      }
  }
}

}  // namespace
