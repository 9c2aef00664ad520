#pragma once

#include "core/text/KXString.h"

#include <vector>

struct TStatusSummary;

// One panel of the status bar as the summary of an appraisal gives it.
struct StatusPanelSpec {
  TKXString Text;
  int Width = 0;
  // The page layout and field view switches, drawn by the editor's side.
  bool OwnerDrawn = false;
  bool Centred = true;
};

// The appraisal's building class by "Titulni strana.Typ stavby": 2 gives 2, 4 and 5 give 3,
// every other value 1.
int StatusBuildingClass(std::uint32_t buildingState);

// The panels of the fitted summary (FitStatusPanels ran with the client width and used that
// much of it): the editor's members when requested, the others when shown, with labels by
// the building class (1 to 3) and "<OCS>" by the document type (0 and 1 "NHZP", 2 "OC",
// 3 "TH"). Each text panel gets its base width plus an equal share of the width left over.
// Nothing when no member fitted.
std::vector<StatusPanelSpec> StatusPanelSpecs(const TStatusSummary& summary, int clientWidth, int usedWidth,
                                              int buildingClass, int documentType);

// The status bar's font size for the building class.
int StatusFontSize(int buildingClass);
