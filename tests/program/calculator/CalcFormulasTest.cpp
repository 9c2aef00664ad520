/*
 * Runs the formula of each figure and way on known dimensions and checks the number it returns
 * together with the text it writes. One table of cases serves three tests: the direct result, the
 * same text read back by the expression evaluator, and a check that the table leaves out no way of
 * the catalogue. The remaining tests cover ways that do not exist, impossible shapes and the
 * rounding of dimensions in the text. The text carries only two decimals, so the table uses
 * dimensions whose rounded form still gives the exact value.
 */
#include "program/calculator/CalcEvaluate.h"
#include "program/calculator/CalcFigures.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

namespace {

constexpr long double kPi = 3.14159265358979323846L;

// One computation: the catalogue row, the way counted from 1, the dimensions in the order of the
// way's labels, and the expected text and value. For figure 2, way 1, the inputs 4, 5 and 30
// degrees give a sine of 0.50, so the value is 4 * 5 / 2 * 0.50 = 5.
struct FormulaCase {
  int figure;
  int way;
  std::initializer_list<double> inputs;
  // Angles do not appear in the text, only what was derived from them. The "2v(" in it is the
  // square root, written as the evaluator reads it.
  const char* text;
  long double value;
};

// Values worked out by hand from the dimensions; π exact.
const FormulaCase kCases[] = {
    {1, 1, {3, 4}, "(1/2) * (3.00 * 4.00)", 6},
    {1, 2, {3, 4, 5}, "2v(6.00*(6.00 - 3.00)*(6.00 - 4.00)*(6.00 - 5.00))", 6},
    {2, 1, {4, 5, 30}, "(1/2) * (4.00 * 5.00) * 0.50", 5},
    {2, 2, {2, 2, 2, 2, 90, 90}, "2v((4.00 - 2.00)*(4.00 - 2.00)*(4.00 - 2.00)*(4.00 - 2.00) - 0.00)", 4},
    {2, 2, {3, 4, 3, 4, 60, 60}, "2v((7.00 - 3.00)*(7.00 - 4.00)*(7.00 - 3.00)*(7.00 - 4.00) - 36.00)", std::sqrt(108.0L)},
    {3, 1, {2, 3, 4}, "2.00*3.00*4.00", 24},
    {4, 1, {1}, "(4/3)*PI*1.00*1.00*1.00", 4 * kPi / 3},
    {4, 2, {2}, "(1/6)*PI*2.00*2.00*2.00", 4 * kPi / 3},
    {5, 1, {2, 3}, "PI*2.00*2.00*3.00", 12 * kPi},
    {5, 2, {2, 3}, "(1/4)*PI*2.00*2.00*3.00", 3 * kPi},
    {6, 1, {3, 4, 5}, "(1/3)*3.00*4.00*5.00", 20},
    {6, 2, {4, 6, 45}, "(1/3)*4.00*6.00*2.00", 16},
    {6, 3, {4, 6, 45}, "(1/3)*4.00*6.00*3.00", 24},
    {7, 1, {3, 2}, "(1/3)*PI*3.00*3.00*2.00", 6 * kPi},
    // The mantle at 45 degrees over a radius of 2 rises by 2.
    {7, 2, {2, 45}, "(1/3)*PI*2.00*2.00*2.00", 8 * kPi / 3},
    {8, 1, {4, 4, 1, 1, 3}, "(1/3)*3.00*(4.00*4.00 + 2v(4.00*4.00*1.00*1.00) + 1.00*1.00)", 21},
    {9, 1, {1, 2, 3}, "(1/3)*PI*3.00*(1.00*1.00 + 1.00*2.00 + 2.00*2.00)", 7 * kPi},
    {10, 1, {2, 1}, "(1/6)*PI*1.00*(3*2.00*2.00 + 1.00*1.00)", 13 * kPi / 6},
    {11, 1, {1, 2, 1}, "(1/6)*PI*1.00*(3.0*1.00*1.00 + 3,0*2.00*2.00 + 1.00*1.00)", 16 * kPi / 6},
    {12, 1, {2, 1, 3, 1},
     "PI*3.00*(1.00*1.00+((2.00*2.00-1.00*1.00)/(1.00*1.00))*(3.00*3.00/3.0-3.00*1.00+1.00*1.00))", 12 * kPi},
    {14, 1, {10, 6, 3}, "(1/2)*10.00*6.00*3.00", 90},
    {14, 2, {10, 6, 45}, "(1/2)*10.00*6.00*3.00", 90},
    {15, 1, {10, 6, 4, 5, 2, 3}, "(1/2)*(6.00+4.00)*2.00*10.00 + (1/6)*(4.00*(5.00-2.00))*(2*10.00+3.00)", 146},
    {16, 1, {10, 4, 2, 3, 1}, "(1/2)*10.00*(2.00*1.00 + 3.00*2.00 + 4.00*3.00)", 100},
    {17, 1, {10, 6, 3, 4}, "(1/6)*6.00*3.00*(2*10.00+4.00)", 72},
    {18, 1, {10, 6, 3, 6}, "(1/6)*6.00*3.00*(3*10.00-6.00)", 72},
    {19, 1, {3, 4, 5}, "(1/3)*3.00*4.00*5.00", 20},
    {19, 2, {2, 3, 45}, "(1/3)*2.00*3.00*1.00", 2},
    {19, 3, {2, 6, 45}, "(1/3)*2.00*6.00*3.00", 12},
    {20, 1, {10, 4, 2}, "0.5*10.00*4.00*2.00", 40},
    // A single slope at 45 degrees over a depth of 4 rises by 4.
    {20, 2, {10, 4, 45}, "0.5*10.00*4.00*4.00", 80},
    {22, 1, {10, 8, 4, 6, 3}, "(1/2)*3.00*4.00*(10.00-6.00/2) + (1/2)*3.00*6.00*(8.00-4.00/2)", 96},
    {23, 1, {10, 8, 4, 6, 3, 2, 1},
     "(1/2)*3.00*4.00*(10.00-6.00/2) + (1/2)*3.00*6.00*(8.00-4.00/2)"
     " - (1/3)*(6.00*1.00)*(1/2)*3.00 - (1/3)*(4.00*2.00)*(1/2)*3.00",
     89},
    {24, 1, {10, 8, 4, 6, 3}, "(1/2)*3.00*(10.00*8.00 + 4.00*6.00 + (1/4)*8.00*6.00)", 174},
    {25, 1, {10, 8, 4, 3, 6, 2},
     "(1/2)*10.00*8.00*4.00 + (1/2)*3.00*6.00*2.00 + (1/12)*8.00*6.00*2.00*2.00/4.00", 182},
    {27, 1, {3, 2, 4}, "(3.00*2.00*4.00)/6", 4},
    {28, 1, {4, 2, 3, 1, 2, 3},
     "2.00*3.00*2.00/2 + (4.00-2.00)*3.00*2.00/6 + 2.00*1.00*2.00/2 + 2.00*1.00*3.00/6", 11},
    {29, 1, {6, 1, 2, 3},
     "(3.00*1.00/(1.00+2.00))*6.00*1.00/2 + (3.00*1.00/(1.00+2.00))*6.00*2.00/2 + "
     "(3.00*2.00/(1.00+2.00))*6.00*2.00/6",
     13},
    {30, 1, {6, 1, 2, 3, 1},
     "(3.00*1.00/(1.00+2.00))*6.00*1.00/2 + (3.00*1.00/(1.00+2.00))*6.00*2.00/2 + "
     "(3.00*2.00/(1.00+2.00))*6.00*2.00/6 - 6.00*2.00*1.00/2",
     7},
    {31, 1, {2, 4, 3, 2}, "3.00*2.00*(2*4.00+2.00)/6", 10},
    {32, 1, {2, 3}, "PI*2.00*2.00*3.00/4.0", 3 * kPi},
};

// Calls the formula as the calculator would, with ten boxes of which the unused ones hold 0. The
// row must be a figure and the list may hold at most ten inputs, as neither is checked here. The
// text is handed through so that the caller can see what the formula did to its old content.
long double Compute(int figure, int way, std::initializer_list<double> inputs, AnsiString& text) {
  double boxes[10] = {};
  int i = 0;
  for (double input : inputs) boxes[i++] = input;
  return CalcFigureRow(figure)->Formula(way, boxes, text);
}

// Names the table row in a failure message, since all cases run inside one test.
std::string Label(const FormulaCase& c) {
  return "figure " + std::to_string(c.figure) + " way " + std::to_string(c.way);
}

TEST(CalcFormulasTest, EachFigureAndWayGivesItsValueAndWritesItsFormula) {
  MessageSink messages;
  for (const FormulaCase& c : kCases) {
    // The old content shows that a formula replaces the text instead of adding to it.
    AnsiString text = "previous";
    const long double value = Compute(c.figure, c.way, c.inputs, text);
    // The comparison takes doubles, so both long doubles are narrowed first. The tolerance is
    // absolute here and only has to cover rounding.
    EXPECT_NEAR(double(value), double(c.value), 1e-9) << Label(c);
    EXPECT_EQ(text, c.text) << Label(c);
  }
  // Possible dimensions must never raise a message; one sink watches the whole table.
  EXPECT_TRUE(messages.Shown().empty());
}

// The formula travels into the appraisal as an expression, so the evaluator must read it and
// come to the same value (within its shorter PI).
TEST(CalcFormulasTest, EveryFormulaTextEvaluatesToItsValue) {
  for (const FormulaCase& c : kCases) {
    // Has no value until the evaluator succeeds, so a text it cannot read ends the test before the
    // comparison.
    long double evaluated;
    ASSERT_TRUE(CalcEvaluate(c.text, evaluated)) << Label(c);
    // The tolerance is relative, because the shorter PI shifts a value in proportion to its size:
    // 3.141592 is off by about two parts in ten million, well inside one in a million. This needs
    // positive values, which all cases have. A decimal comma must be read as well, as in the "3,0"
    // of figure 11.
    EXPECT_NEAR(double(evaluated), double(c.value), 1e-6 * double(c.value)) << Label(c);
  }
}

// Guards the table itself: a figure or way added to the catalogue without a case in the table
// fails here, even though the two tests above would still pass.
TEST(CalcFormulasTest, EveryFigureCoversEachOfItsWays) {
  for (int row = 0; row < kCalcFigureCount; ++row) {
    const CalcFigure& figure = *CalcFigureRow(row);
    if (figure.IsHeading()) continue;
    for (int way = 1; way <= figure.WayCount(); ++way) {
      bool covered = false;
      for (const FormulaCase& c : kCases) covered = covered || (c.figure == row && c.way == way);
      EXPECT_TRUE(covered) << "figure " << row << " way " << way;
    }
  }
}

// Way 0 and ways past the figure's last one return 0 and empty the text, so no formula from an
// earlier computation is left behind.
TEST(CalcFormulasTest, AWayTheFigureDoesNotHaveGivesNothing) {
  const struct {
    int figure;
    int way;
  } cases[] = {{1, 0}, {1, 3}, {2, 3}, {3, 2}, {4, 0}, {6, 4}, {7, 3}, {14, 3}, {20, 3}, {23, 2}, {30, 2}, {32, 6}};
  for (const auto& c : cases) {
    AnsiString text = "previous";
    EXPECT_EQ(Compute(c.figure, c.way, {2, 3, 4, 5, 6, 7, 8}, text), 0) << c.figure << "/" << c.way;
    EXPECT_EQ(text, "") << c.figure << "/" << c.way;
  }
}

// Way 2 of both figures takes the root of the squared area, which turns negative when the shape
// cannot exist. Sides 1, 1, 3 have the half perimeter 2.5, and 2.5 * 1.5 * 1.5 * (-0.5) is about
// -2.81. For the quadrilateral with sides 1, 1, 1, 2.5 the product of the four differences is
// about 1.34, but angles of 0 subtract 2.5 from it.
TEST(CalcFormulasTest, AnImpossibleTriangleOrQuadrilateralIsReportedAndGivesNothing) {
  const struct {
    int figure;
    std::initializer_list<double> inputs;
    const char* message;
  } cases[] = {
      {1, {1, 1, 3}, "Chybně zadaný trojúhelník"_cp},
      {1, {5, 1, 1}, "Chybně zadaný trojúhelník"_cp},
      {2, {1, 1, 1, 10, 90, 90}, "Chybně zadaný čtyřúhelník"_cp},
      // The sides would close, but the angles make the figure impossible.
      {2, {1, 1, 1, 2.5, 0, 0}, "Chybně zadaný čtyřúhelník"_cp},
  };
  for (const auto& c : cases) {
    // A new sink for each case, so that exactly one message can be expected.
    MessageSink messages;
    AnsiString text = "previous";
    EXPECT_EQ(Compute(c.figure, 2, c.inputs, text), 0);
    EXPECT_EQ(text, "");
    // The lines below read the first message, so there must be one.
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, c.message);
    EXPECT_EQ(messages.Shown()[0].caption, "Chyba");
    EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_ICONWARNING));
  }
}

// The prism writes its three dimensions unchanged, which makes it the plainest way to see the
// number format. 0.125 is exact in binary and so a true tie, giving 0.13, and -0.125 gives -0.13.
// A value that rounds to zero loses its minus sign: -0.004 becomes 0.00.
TEST(CalcFormulasTest, DimensionsAreWrittenWithTwoDecimalsRoundedHalfAwayFromZero) {
  const struct {
    std::initializer_list<double> inputs;
    const char* text;
  } cases[] = {
      {{0.125, 2.5, 1}, "0.13*2.50*1.00"},
      {{-0.125, 1234.5678, 0.004}, "-0.13*1234.57*0.00"},
      {{-0.004, 1, 1}, "0.00*1.00*1.00"},
  };
  for (const auto& c : cases) {
    AnsiString text;
    Compute(3, 1, c.inputs, text);
    EXPECT_EQ(text, c.text);
  }
}

}  // namespace
