/*
 * Rebuilds the status bar of the main window from the shared StatusSummary. The panels are first
 * fitted to the width of the bar, then their specs supply texts, widths and centring, and the
 * building class of the active appraisal sets the font size. Panels and Centred run in parallel,
 * one entry per panel, so they are cleared and filled together.
 */
#include "MMainWindow.h"

#include "MainWindowAppStatus.h"

#include "program/mainwindow/status/StatusPanels.h"
#include "program/reportoutput/StatusSummary.h"
#include "SummaryStatusBar.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "program/startup/forms/ControlServices.h"

void TFMainWindow::RefreshStatusFields() {
  const int width = KXStatusBar1->contentsRect().width();
  const int used = FitStatusPanels(StatusSummary, width);
  if (StatusSummary.count == 0) return;
  // The cast gives null for a window that holds no appraisal as well as for no window; the bar
  // then keeps its last contents.
  auto* window = dynamic_cast<TKXReviewWindow*>(appStatus_->GetActiveWindow());
  TKXReview* review = window ? window->GetReview() : nullptr;
  if (!review) return;
  TKXDataObject& root = review->GetRootData();
  const int buildingClass = StatusBuildingClass(root.GetDword("Titulni strana.Typ stavby"));
  const int documentType = root.GetByte("Titulni strana.Typ dokumentu");
  KXStatusBar1->Panels.clear();
  KXStatusBar1->Centred.clear();
  for (const StatusPanelSpec& spec : StatusPanelSpecs(StatusSummary, width, used, buildingClass, documentType)) {
    TStatusPanel panel;
    panel.Text = AnsiToQString(AnsiString(spec.Text));
    panel.Width = spec.Width;
    KXStatusBar1->Panels.push_back(panel);
    KXStatusBar1->Centred.push_back(spec.Centred);
  }
  QFont font = KXStatusBar1->font();
  font.setPointSize(StatusFontSize(buildingClass));
  KXStatusBar1->setFont(font);
  // The base widths suit a narrower font than most desktops give.
  KXStatusBar1->WidenPanelsToTheirTexts();
  KXStatusBar1->update();
}
