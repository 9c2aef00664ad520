#pragma once

#include "framework/controls/KXCustomFrame.h"

#include <cstdint>
#include <vector>

class TKXDoubleEdit;
class TKXLabel;
class TKXReview;

// "Cenové ukazatele": the unit price of the countable floor area, inside the recapitulation
// frame and on its record. Normal mode (houses, cottages, garages and others) derives the
// land value and the outdoor works from the appraisal; front-garden mode (units) takes the
// front gardens from the user and has no outdoor works. The recapitulation frame drives it.
class TFCenoveUkazatele : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFCenoveUkazatele(QWidget* owner);

  // Switches the mode, words the captions for the appraisal's document type, and inside an
  // appraisal window fills the inputs and recomputes. The flag and the methodology are kept
  // for the caller; the frame does not depend on them.
  void Setup(bool frontGardenMode, bool flag, std::uint16_t methodologyCode);
  // Recomputes the indicators and shows them; returns the unit price.
  double Recalculate();

  TKXDoubleEdit* Garages;
  TKXDoubleEdit* OutdoorShare;
  TKXDoubleEdit* OutdoorWorks;
  TKXLabel* LandCaption;
  TKXDoubleEdit* Land;
  TKXDoubleEdit* AdjustedPrice;
  TKXDoubleEdit* Area;
  TKXDoubleEdit* UnitPrice;
  TKXLabel* OutdoorCaption;
  TKXLabel* AdjustedCaption;
  TKXLabel* Note;

 private:
  TKXDoubleEdit* AddRow(int row, const char* caption, const char* reference, const char* unit, TKXLabel** captionLabel);
  void EnsureBound();
  void OutdoorShareChanged();
  void WordCaptions();
  void PlaceRows();
  // Names in the hints of the copied figures the pages of this appraisal they come from.
  void NameSourcePages(TKXReview* appraisal);

  bool frontGardenMode = false;
  bool flag_ = false;
  // Where the amounts' column starts: right of the widest outdoor-works caption, its share and "%".
  int amountLeft_ = 0;
  std::uint16_t methodologyCode_ = 0;
  // The controls of each row, top to bottom; a row whose last control is hidden takes no room.
  std::vector<std::vector<QWidget*>> rows_;
};
