/*
 * Holds the calculator's working state and leads a computation from the figure to the result.
 * Choosing a figure sets its formula, and choosing a way sets the input labels. Those labels
 * decide how many boxes are read, and the formula then gets the values in the same order. A
 * finished value goes into the list and the keypad line, and a transfer reads that line back as an
 * expression.
 */
#include "program/calculator/Calculator.h"

#include "program/calculator/CalcEvaluate.h"
#include "program/calculator/CalcFigures.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>

namespace {

const char* const kPictureFolder = "GRAPHICS/CALCULATOR/";

void InvalidExpression() { ShowMessageBox("Chybně zadaný výraz"_cp, "Chyba", MB_ICONWARNING); }

}  // namespace

AnsiString TCalculator::PicturePath() const {
  const CalcFigure* row = CalcFigureRow(figure_);
  return row ? kPictureFolder + AnsiString(row->Picture) : AnsiString();
}

bool TCalculator::SetView(CalcView view) {
  if (view == view_) return false;
  StoreCalcView(view);
  view_ = view;
  return true;
}

void TCalculator::Press(CalcKey key) {
  // The list belongs to this class and not to the keypad, so it is emptied here before the keypad
  // handles the same key.
  if (key == CalcKey::Clear) computations_.Clear();
  keypad_.Press(key);
}

// A new figure starts without a way until one is chosen (a single way is chosen at once),
// so that no figure is computed with another figure's way and the inputs of that way.
void TCalculator::ChooseFigure(int row) {
  const CalcFigure* figure = CalcFigureRow(row);
  // Returning before anything is reset keeps the current figure usable after a click on a heading.
  if (!figure || figure->IsHeading()) return;
  inputLabels_.clear();
  wayCaptions_ = {};
  figure_ = row;
  formula_ = figure->Formula;
  wayCount_ = figure->WayCount();
  if (wayCount_ == 1) {
    way_ = 1;
    ShowInputs(figure->Ways[0]);
    return;
  }
  way_ = 0;
  const auto ways = CalcWayButtons(wayCount_);
  // Buttons count from 0 here but ways from 1. With four ways the third button holds way 2, so its
  // caption is Ways[1].
  for (int button = 0; button < kCalcWayButtonCount; ++button)
    if (ways[button]) wayCaptions_[button] = figure->Ways[ways[button] - 1];
}

void TCalculator::ChooseWay(int button) {
  // A hidden button has an empty caption, so this also rejects buttons that the current figure
  // does not use.
  if (button < 1 || button > kCalcWayButtonCount || wayCaptions_[button - 1].empty()) return;
  way_ = CalcWayOfButton(button, wayCount_);
  // The caption of a way button is its input list, so it can be split into the labels directly.
  ShowInputs(wayCaptions_[button - 1].c_str());
}

void TCalculator::ShowInputs(const char* inputList) { inputLabels_ = CalcInputNames(inputList); }

int TCalculator::ReadInputs(const InputTexts& boxes) {
  int focusBox = -1;
  // There are at most ten labels, so the index stays within the boxes and the inputs. The loop
  // goes on after an unreadable box: each one shows a message and counts as 0, and the last one is
  // returned for the focus.
  for (std::size_t box = 0; box < inputLabels_.size(); ++box) {
    long double value;
    if (!CalcEvaluate(boxes[box], value)) {
      InvalidExpression();
      focusBox = int(box);
      value = 0;
    }
    inputs_[box] = std::isnan(value) ? 0 : double(value);
  }
  return focusBox;
}

// A value that is not a finite number (a division by a zero dimension, a root of a negative
// one) is refused like an input that cannot be read.
bool TCalculator::Compute(const InputTexts& boxes, int& focusBox, long double& value, AnsiString& formula) {
  focusBox = -1;
  // Without a figure or a way the boxes are not read at all, and focusBox stays -1.
  if (!formula_ || way_ == 0) return false;
  focusBox = ReadInputs(boxes);
  value = formula_(way_, inputs_.data(), formula);
  if (std::isfinite(value)) return true;
  InvalidExpression();
  return false;
}

int TCalculator::AddComputation(const InputTexts& boxes) {
  int focusBox;
  long double value;
  AnsiString formula;
  if (!Compute(boxes, focusBox, value, formula)) return focusBox;
  computations_.Add(formula, value);
  // The line takes the text of the row just added, so the list and the keypad show the same
  // figures.
  keypad_.ShowText(computations_.Rows().back().ValueText);
  return focusBox;
}

int TCalculator::CopyComputation(const InputTexts& boxes, const ClipboardSink& toClipboard) {
  int focusBox;
  long double value;
  AnsiString formula;
  if (!Compute(boxes, focusBox, value, formula) || formula.empty()) return focusBox;
  toClipboard(formula);
  ShowMessageBox("Výpočet byl zkopírován do schránky"_cp, "Info", MB_ICONINFORMATION);
  return focusBox;
}

std::optional<long double> TCalculator::TransferValue() {
  // The total passes through the line so that the user sees what is transferred, and the value is
  // then read back from that text. This is why the method is not const and the window must be
  // refreshed afterwards.
  if (view_ == CalcView::Builders && !computations_.Rows().empty())
    keypad_.ShowText(computations_.TotalText());
  const AnsiString& line = keypad_.LineText();
  long double value;
  if (line.empty() || !CalcEvaluate(line, value)) return std::nullopt;
  return std::isnan(value) ? 0 : value;
}

AnsiString TCalculator::TransferExpressionText() const {
  if (computations_.Rows().empty()) return keypad_.LineText();
  return computations_.AsExpression();
}
