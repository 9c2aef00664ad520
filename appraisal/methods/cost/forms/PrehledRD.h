#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "appraisal/methods/cost/areas/UnitOverviewRows.h"

#include <cstdint>

class TForm;
class TKXButton;
class TKXPageControl;
class TKXPanel;
class TKXSheet;
class TWinControl;
struct SelItem;

// The overview of a development of family houses ("Develop"): house types, houses and parcels,
// their take-over from the title deeds, the houses' completion and the rebuild of the valued
// objects, three per house type.
class TFPrehledRD : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFPrehledRD(QWidget* owner);

  void TypyRDLineInserted(TKXDataObject* row);
  void DomyLineInserted(TKXDataObject* row);
  void PozemkyLineInserted(TKXDataObject* row);
  void DomySelectionSetParams(int col, const SelItem*& params);
  void PozemkySelectionSetParams(int col, const SelItem*& params);
  void KXButton3Click();
  void KXButton4Click();
  void KXButton5Click();
  void SetHousesCompletion(double completion);

  TKXPageControl* Pages() const { return pages_; }
  TKXSheet* TypesSheet() const { return types_; }
  TKXSheet* HousesSheet() const { return houses_; }
  TKXSheet* ParcelsSheet() const { return parcels_; }
  TKXPanel* BottomPanel() const { return bottomPanel_; }
  TKXButton* CopyButton() const { return copyButton_; }

 private:
  void BuildTypesPage();
  void BuildHousesPage();
  void BuildParcelsPage();

  TKXPageControl* pages_ = nullptr;
  TKXSheet* types_ = nullptr;
  TKXSheet* houses_ = nullptr;
  TKXSheet* parcels_ = nullptr;
  TKXPanel* bottomPanel_ = nullptr;
  TKXButton* copyButton_ = nullptr;
  TOverviewChoices typeChoices_;
  TOverviewChoices houseChoices_;
};

// The frame of the page "Přehled RD a pozemků"; without a building type the houses' completion
// is not shown.
TWinControl* CreateHouseOverviewFrame(TForm* window, TWinControl* parent);
