#pragma once

#include "program/calculator/CalcComputations.h"
#include "program/calculator/CalcFormulas.h"
#include "program/calculator/CalcKeypad.h"
#include "program/calculator/CalcView.h"
#include "program/calculator/CalcWays.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The state of the calculator window: the keypad, the figure chosen in the catalogue with
// its way of measurement and input values, the list of computations and the view. The
// window binds its controls to this and lives for the whole run, so all of it persists
// between openings.
class TCalculator {
 public:
  // The texts of the ten input boxes, in order; only the shown ones are read.
  using InputTexts = std::array<AnsiString, kCalcInputCount>;
  using ClipboardSink = std::function<void(const AnsiString&)>;

  TCalcKeypad& Keypad() { return keypad_; }
  const TCalcKeypad& Keypad() const { return keypad_; }
  const TCalcComputations& Computations() const { return computations_; }

  // The chosen row of the catalogue (-1 before the first choice) and its formula.
  int Figure() const { return figure_; }
  CalcFormula Formula() const { return formula_; }
  int WayCount() const { return wayCount_; }
  // The way of measurement, 1 to 6; 0 until one is chosen.
  int Way() const { return way_; }
  const std::array<double, kCalcInputCount>& Inputs() const { return inputs_; }
  // The captions of the shown input labels, one per shown input box.
  const std::vector<AnsiString>& InputLabels() const { return inputLabels_; }
  // The captions of the way buttons in order; a hidden button has none.
  const std::array<AnsiString, kCalcWayButtonCount>& WayButtonCaptions() const { return wayCaptions_; }
  // The figure's picture under the program folder; empty before the first choice.
  AnsiString PicturePath() const;

  CalcView View() const { return view_; }
  // Switches the view and keeps it in the options; false when it was already shown.
  bool SetView(CalcView view);

  // A key of the keypad; "Smaž" also empties the list.
  void Press(CalcKey key);

  // A figure button: its inputs at once when it has one way, else the way buttons. Any
  // other row (a heading, or outside the table) changes nothing.
  void ChooseFigure(int row);
  // A way button (1 to 6): the inputs of its way.
  void ChooseWay(int button);

  // "Přidat výpočet do seznamu": the figure's value and formula into the list, the value
  // into the expression line. Returns the input box to focus (the last one that could not
  // be read) or -1.
  int AddComputation(const InputTexts& boxes);
  // "Zkopírovat výpočet do schránky": the formula into the sink, then a message.
  int CopyComputation(const InputTexts& boxes, const ClipboardSink& toClipboard);

  // The value to transfer into the appraisal: in the builder's view with rows, the total
  // first goes into the expression line. None when the line is empty or not an expression.
  std::optional<long double> TransferValue();
  // The text for an expression item: the list as one expression, or without rows the line.
  AnsiString TransferExpressionText() const;

 private:
  void ShowInputs(const char* inputList);
  int ReadInputs(const InputTexts& boxes);
  // The chosen figure's value and formula; false when there is nothing to compute.
  bool Compute(const InputTexts& boxes, int& focusBox, long double& value, AnsiString& formula);

  TCalcKeypad keypad_;
  TCalcComputations computations_;
  int figure_ = -1;
  CalcFormula formula_ = nullptr;
  int wayCount_ = 0;
  int way_ = 0;
  std::array<double, kCalcInputCount> inputs_ = {};
  std::vector<AnsiString> inputLabels_;
  std::array<AnsiString, kCalcWayButtonCount> wayCaptions_;
  CalcView view_ = CalcView::Builders;
};
