/*
 * Exercises the whole calculator without its window: a figure and a way are chosen, texts are put
 * into the boxes, and the result goes to the list of computations, the keypad line, the clipboard
 * or a transfer. The choice must come first, since adding or copying does nothing while no way is
 * set. Choosing a figure resets the way, except that a figure with a single way is ready at once.
 * Messages are caught in a sink, and the chosen view lives in the program options, which are freed
 * after each test.
 */
#include "program/calculator/Calculator.h"

#include "program/calculator/CalcFigures.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Rows of the figure catalogue. Headings are counted as well, which is why the numbers have gaps.
constexpr int kTriangle = 1;
constexpr int kQuadrilateral = 2;
constexpr int kPrism = 3;
constexpr int kSphere = 4;
constexpr int kPyramid = 6;
constexpr int kTwoGableRoofsTUneven = 25;

const char* const kInvalidExpression = "Chybně zadaný výraz"_cp;

class CalculatorTest : public testing::Test {
 protected:
  // The options outlive the calculator, so a view set by one test would otherwise reach the next.
  void TearDown() override { FreeOptions(); }

  // Chooses the figure and, when it has several, the way button.
  void Choose(int figure, int button = 0) {
    calc.ChooseFigure(figure);
    // This is the number of a button, not of a way: for a figure with two ways, button 3 chooses
    // way 2. Zero presses none.
    if (button) calc.ChooseWay(button);
  }

  // Fills the boxes from the first one on and leaves the rest empty, which read as 0. Returns -1
  // when every box could be read, otherwise the index of the box that should get the focus.
  int Add(std::vector<AnsiString> texts) {
    TCalculator::InputTexts boxes;
    for (std::size_t i = 0; i < texts.size(); ++i) boxes[i] = texts[i];
    return calc.AddComputation(boxes);
  }

  // All messages since the test began, in order, so later checks in a test still see the earlier
  // ones.
  std::vector<AnsiString> Messages() const {
    std::vector<AnsiString> texts;
    for (const MessageBoxRequest& request : messages.Shown()) texts.push_back(request.text);
    return texts;
  }

  // Declared before the calculator, so it is built first and destroyed last and can catch messages
  // during the calculator's whole life.
  MessageSink messages;
  TCalculator calc;
};

// A radius of 1 gives 4.18879, shown with four decimals and a comma, while the formula keeps
// decimal points. The prism then adds 2 * 3 * 0.5 = 3: the total grows to 7,1888, but the keypad
// line shows only the latest value.
TEST_F(CalculatorTest, AddingASphereListsItsFormulaAndValueAndShowsTheValue) {
  Choose(kSphere, 1);
  EXPECT_EQ(Add({"1"}), -1);

  ASSERT_EQ(calc.Computations().Rows().size(), 1u);
  EXPECT_EQ(calc.Computations().Rows()[0].Formula, "(4/3)*PI*1.00*1.00*1.00");
  EXPECT_EQ(calc.Computations().Rows()[0].ValueText, "4,1888");
  EXPECT_EQ(calc.Computations().TotalText(), "4,1888");
  EXPECT_EQ(calc.Keypad().LineText(), "4,1888");
  EXPECT_EQ(calc.Keypad().Expression(), "4,1888");
  // The value is put on the line without being marked as a result of the keypad.
  EXPECT_FALSE(calc.Keypad().ResultFlag());

  Choose(kPrism);
  Add({"2", "3", "0,5"});
  ASSERT_EQ(calc.Computations().Rows().size(), 2u);
  EXPECT_EQ(calc.Computations().Rows()[1].Formula, "2.00*3.00*0.50");
  EXPECT_EQ(calc.Computations().TotalText(), "7,1888");
  EXPECT_EQ(calc.Keypad().LineText(), "3,0000");
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(CalculatorTest, NothingIsAddedBeforeAFigureAndAWayAreChosen) {
  Add({"1", "2", "3"});
  EXPECT_TRUE(calc.Computations().Rows().empty());

  // A heading is no figure.
  calc.ChooseFigure(0);
  // Minus one means that no figure is chosen; row 0 itself is a heading and cannot serve as that
  // mark.
  EXPECT_EQ(calc.Figure(), -1);

  Choose(kPyramid);
  EXPECT_EQ(calc.Way(), 0);
  EXPECT_TRUE(calc.InputLabels().empty());
  Add({"1", "2", "3"});
  EXPECT_TRUE(calc.Computations().Rows().empty());

  // A way chosen for one figure is not carried to the next.
  calc.ChooseWay(3);
  EXPECT_EQ(calc.Way(), 3);
  Choose(kSphere);
  EXPECT_EQ(calc.Way(), 0);
  Add({"1"});
  EXPECT_TRUE(calc.Computations().Rows().empty());

  // A figure with a single way is ready at once.
  Choose(kPrism);
  EXPECT_EQ(calc.Way(), 1);
  EXPECT_EQ(calc.InputLabels(), (std::vector<AnsiString>{"a", "b", "c"}));
  Add({"1", "2", "3"});
  EXPECT_EQ(calc.Computations().Rows().size(), 1u);
  EXPECT_TRUE(messages.Shown().empty());
}

// The captions are indexed by button and the way is counted from 1, so the two must be converted
// into each other when a button is pressed. A figure with one way shows no captions at all, as
// there is nothing to choose.
TEST_F(CalculatorTest, WayButtonsCarryTheWaysAndShowTheirInputs) {
  Choose(kPyramid);
  EXPECT_EQ(calc.WayCount(), 3);
  EXPECT_EQ(calc.WayButtonCaptions(),
            (std::array<AnsiString, 6>{"a,b,v", "a,b,alfa", "a,b,beta", "", "", ""}));
  calc.ChooseWay(3);
  EXPECT_EQ(calc.Way(), 3);
  EXPECT_EQ(calc.InputLabels(), (std::vector<AnsiString>{"a", "b", "beta"}));

  // Two ways sit on the first and the third button.
  Choose(kQuadrilateral);
  EXPECT_TRUE(calc.InputLabels().empty());
  EXPECT_EQ(calc.WayButtonCaptions(),
            (std::array<AnsiString, 6>{"e, f, fi", "", "a,b,c,d,alfa,gama", "", "", ""}));
  calc.ChooseWay(2);  // hidden
  EXPECT_EQ(calc.Way(), 0);
  calc.ChooseWay(3);
  EXPECT_EQ(calc.Way(), 2);
  EXPECT_EQ(calc.InputLabels(), (std::vector<AnsiString>{"a", "b", "c", "d", "alfa", "gama"}));
  EXPECT_EQ(calc.PicturePath(), "GRAPHICS/CALCULATOR/CTYRUHELNIK.BMP");

  Choose(kPrism);
  EXPECT_EQ(calc.WayButtonCaptions(), (std::array<AnsiString, 6>{}));
}

TEST_F(CalculatorTest, InputBoxesAreReadAsExpressions) {
  Choose(kPrism);
  // An expression, an empty box (0) and a box that cannot be read (0, the message, the focus).
  EXPECT_EQ(Add({"2*1,5", "", "x"}), 2);
  EXPECT_EQ(Messages(), std::vector<AnsiString>{kInvalidExpression});
  EXPECT_EQ(messages.Shown()[0].caption, "Chyba");
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_ICONWARNING));
  EXPECT_EQ(calc.Inputs()[0], 3);
  EXPECT_EQ(calc.Inputs()[1], 0);
  EXPECT_EQ(calc.Inputs()[2], 0);
  ASSERT_EQ(calc.Computations().Rows().size(), 1u);
  EXPECT_EQ(calc.Computations().Rows()[0].Formula, "3.00*0.00*0.00");

  // Boxes not shown keep their values.
  Add({"1", "2", "4", "7", "8"});
  Choose(kSphere, 3);
  Add({"5", "9", "9"});
  EXPECT_EQ(calc.Inputs()[0], 5);
  EXPECT_EQ(calc.Inputs()[1], 2);
  EXPECT_EQ(calc.Inputs()[2], 4);
  EXPECT_EQ(calc.Inputs()[3], 0);
}

TEST_F(CalculatorTest, AnImpossibleTriangleAddsAnEmptyRowAndAnImpossibleValueNone) {
  // Button 3 is way 2, which takes the three sides.
  Choose(kTriangle, 3);
  Add({"1", "1", "3"});
  EXPECT_EQ(Messages(), std::vector<AnsiString>{"Chybně zadaný trojúhelník"_cp});
  ASSERT_EQ(calc.Computations().Rows().size(), 1u);
  EXPECT_EQ(calc.Computations().Rows()[0].Formula, "");
  EXPECT_EQ(calc.Computations().Rows()[0].ValueText, "0,0000");

  // A zero height divides by zero: refused like an input that cannot be read.
  Choose(kTwoGableRoofsTUneven);
  // The third dimension is the divisor in the last term of this figure's formula, so a 0 there
  // gives no finite value. No row is added, unlike for the impossible triangle, and the count
  // stays at one.
  Add({"10", "8", "0", "3", "6", "2"});
  EXPECT_EQ(Messages(), (std::vector<AnsiString>{"Chybně zadaný trojúhelník"_cp, kInvalidExpression}));
  EXPECT_EQ(calc.Computations().Rows().size(), 1u);
}

TEST_F(CalculatorTest, CopyingPutsTheFormulaOnTheClipboard) {
  std::vector<AnsiString> clipboard;
  const auto sink = [&](const AnsiString& text) { clipboard.push_back(text); };
  TCalculator::InputTexts boxes{"2", "3", "4"};

  // No figure is chosen yet, so neither the clipboard nor a message may be touched.
  calc.CopyComputation(boxes, sink);
  EXPECT_TRUE(clipboard.empty());

  Choose(kPrism);
  calc.CopyComputation(boxes, sink);
  EXPECT_EQ(clipboard, std::vector<AnsiString>{"2.00*3.00*4.00"});
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Výpočet byl zkopírován do schránky"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Info");
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_ICONINFORMATION));
  // Copying computes the formula but must not enter it into the list.
  EXPECT_TRUE(calc.Computations().Rows().empty());

  // An impossible figure has no formula to copy.
  Choose(kTriangle, 3);
  boxes = {"1", "1", "3"};
  calc.CopyComputation(boxes, sink);
  // Still the one text from the prism: an empty formula must not overwrite what the user copied
  // before.
  EXPECT_EQ(clipboard.size(), 1u);
}

// One key clears both parts of the calculator: the list with its total, and the keypad, whose line
// shows "0" over an empty expression.
TEST_F(CalculatorTest, ClearEmptiesTheListAndTheTotal) {
  Choose(kPrism);
  Add({"1", "2", "3"});
  calc.Press(CalcKey::Clear);
  EXPECT_TRUE(calc.Computations().Rows().empty());
  EXPECT_EQ(calc.Computations().Total(), 0);
  EXPECT_EQ(calc.Computations().TotalText(), "0.0");
  EXPECT_EQ(calc.Keypad().LineText(), "0");
  EXPECT_EQ(calc.Keypad().Expression(), "");
}

TEST_F(CalculatorTest, TheTransferTakesTheTotalOrTheLine) {
  // The list as one expression; a row without a formula adds nothing to it.
  Choose(kPrism);
  Add({"1", "2", "3"});
  Choose(kTriangle, 3);
  Add({"1", "1", "3"});
  Choose(kPrism);
  Add({"0,5", "2", "2"});
  // Changes the line after the last computation, to show that the builders' view transfers the
  // total and not the line. The total is 6 + 0 + 2 = 8, and taking it writes "8,0000" back to the
  // line.
  calc.Press(CalcKey::Digit9);
  // The fallback of -1 makes a missing value fail the comparison instead of throwing.
  EXPECT_DOUBLE_EQ(double(calc.TransferValue().value_or(-1)), 8);
  EXPECT_EQ(calc.Keypad().LineText(), "8,0000");
  EXPECT_EQ(calc.TransferExpressionText(), "1.00*2.00*3.00 + 0.50*2.00*2.00");

  // The standard view takes what the line shows.
  ASSERT_TRUE(calc.SetView(CalcView::Standard));
  calc.Keypad().LineEdited("7,9");
  EXPECT_DOUBLE_EQ(double(calc.TransferValue().value_or(-1)), 7.9);
  // While the list has rows, the expression comes from them even in the standard view. Only after
  // Clear has emptied the list does the text of the line take their place.
  EXPECT_EQ(calc.TransferExpressionText(), "1.00*2.00*3.00 + 0.50*2.00*2.00");
  calc.Press(CalcKey::Clear);
  calc.Keypad().LineEdited("2*");
  EXPECT_EQ(calc.TransferValue(), std::nullopt);
  EXPECT_EQ(calc.TransferExpressionText(), "2*");
  // Two presses delete "2*" completely; an empty line has no value to transfer, just like one that
  // cannot be computed.
  calc.Press(CalcKey::Back);
  calc.Press(CalcKey::Back);
  EXPECT_EQ(calc.TransferValue(), std::nullopt);
}

TEST_F(CalculatorTest, TheViewIsKeptInTheProgramOptions) {
  TKXDataObject* program = OptionGroup(ogProgram);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(calc.View(), CalcView::Builders);
  // The return value tells whether the view changed, so asking for the current view gives false.
  EXPECT_FALSE(calc.SetView(CalcView::Builders));

  // Set to true first, so that the false read below can only come from the calculator writing the
  // option.
  program->SetBool("Calc special", true);
  EXPECT_TRUE(calc.SetView(CalcView::Standard));
  EXPECT_FALSE(program->GetBool("Calc special"));
  EXPECT_EQ(calc.View(), CalcView::Standard);

  EXPECT_TRUE(calc.SetView(CalcView::Builders));
  EXPECT_TRUE(program->GetBool("Calc special"));
}

}  // namespace
