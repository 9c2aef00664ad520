#pragma once

#include "framework/controls/KXCustomFrame.h"

#include <cstdint>
#include <vector>

class TKXButton;
class TKXCheckBox;
class TKXLabel;
class TKXSelection;

// How the valued property is used and served and what surrounds it, for the current and (for
// a building still to be finished or rebuilt) the future state. It lives inside the findings
// frame, on the findings record of its owner, which tells it which rows to show.
class TFStavNemovitostiFrame : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFStavNemovitostiFrame(QWidget* owner);

  // The rows of one state.
  struct StateRows {
    QWidget* landUse = nullptr;
    QWidget* use = nullptr;
    QWidget* shortUtilities = nullptr;
    QWidget* longUtilities = nullptr;
    std::vector<TKXCheckBox*> landUseBoxes;
    std::vector<TKXCheckBox*> useBoxes;
    std::vector<TKXCheckBox*> shortUtilityBoxes;
    std::vector<TKXCheckBox*> longUtilityBoxes;
  };

  QWidget* CurrentHeading;
  QWidget* FutureBlock;
  StateRows States[2];
  TKXButton* CopyButton;
  TKXButton* HelpIcon;
  TKXSelection* Position;
  std::vector<TKXCheckBox*> SurroundingsBoxes;
  std::vector<TKXCheckBox*> TransportBoxes;

  // Stacks the shown rows and fits the frame's height to them.
  void Relayout();
  void CopyCurrentState();

 private:
  QWidget* BuildState(int state, QWidget* parent);
  void BuildSurroundings();
  void MakeExclusive(const std::vector<TKXCheckBox*>& boxes, const char* item, std::uint8_t mask);
  void RefreshFuture();

  QWidget* current_;
  QWidget* surroundings_;
};

// Shows the rows of the subject (2003 unit, 2004 land, others) and the future state when asked.
void SetupPropertyStateFrame(TFStavNemovitostiFrame& frame, std::uint16_t subject, bool showFutureState);
