#pragma once

#include "program/calculator/CalcKeys.h"
#include "program/calculator/Calculator.h"
#include "framework/controls/KXForm.h"

#include <QPointer>

#include <array>
#include <map>

class QAction;
class QGroupBox;
class QLabel;
class QTreeWidget;
class TKXButton;
class TKXDoubleEdit;
class TKXLabel;
class TKXMainMenu;
class TKXScrollBox;
class TKXStringEdit;
class TKXWinControl;

// The calculator tool window "Kalkulačka": the keypad over an expression line with memory,
// and in the builder's view the catalogue of figures, their inputs and the list of computed
// volumes and areas with their total. The result, or the list as one expression, goes into
// the data item behind the control that was active when the calculator was opened.
class TFCalc : public TKXForm {
  Q_OBJECT

 public:
  explicit TFCalc(QWidget* owner = nullptr);
  ~TFCalc() override;

  TCalculator& Calculator() { return calculator_; }

  void SpecialClick();
  void NormalClick();
  void Konec1Click();
  // A figure button of the catalogue (its tab order is the figure's row).
  void b_teleso_on_click(int row);
  void BSwitchClick(int button);
  void BPridatClick();
  void BSchrankaClick();
  void BPrenesClick();
  void Press(CalcKey key);
  void KXStringEdit1Exit();

  // The control whose data item receives the result; may be null.
  QPointer<TKXWinControl> Target;

  TKXMainMenu* MainMenu;
  QAction* Stavarska;
  QAction* Standardni;
  QAction* PrenestVysledek;
  QAction* Konec1;
  QGroupBox* KXGroupBox1;
  TKXScrollBox* Catalogue;
  QGroupBox* KXGroupBox2;
  QLabel* Image1;
  std::array<TKXLabel*, kCalcInputCount> InputLabels{};
  std::array<TKXDoubleEdit*, kCalcInputCount> InputBoxes{};
  std::array<TKXButton*, kCalcWayButtonCount> WayButtons{};
  TKXButton* BSchranka;
  TKXButton* BPridat;
  QGroupBox* KXGroupBox3;
  QTreeWidget* KXListView1;
  TKXLabel* Label2;
  TKXButton* BPrenes;
  QGroupBox* KXGroupBox4;
  TKXStringEdit* KXStringEdit1;
  TKXStringEdit* LMemory;
  TKXStringEdit* LError;
  std::map<CalcKey, TKXButton*> Keys;
  TKXButton* BDolu;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildCatalogue();
  void BuildInputs();
  void BuildList();
  void BuildKeypad();
  void ShowView();
  // Shows the calculator's state: the line, the indicators, the inputs, the list, the total.
  void ShowState();
  TCalculator::InputTexts InputTexts() const;

  TCalculator calculator_;
};

// The calculator of the program run: made at the first opening and kept until the program
// ends, so that its expression, memory, list and view persist. Null before the first opening.
TFCalc* WCalc();
// Opens the calculator modally for the control that had the focus (may be null).
void OpenCalculator(TKXWinControl* target);
