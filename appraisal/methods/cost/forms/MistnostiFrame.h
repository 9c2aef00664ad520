#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "appraisal/methods/cost/areas/SpaceTypeChoices.h"

#include <cstdint>
#include <functional>

class TKXDoubleEdit;
class QLabel;
class TKXLabel;
class TKXList;
class TKXPopupMenu;
class TKXSheet;
class TSheetModel;
struct SelItem;
enum eEnableCell : std::uint8_t;

// The rooms of one floor line of a building ("Jednotky" of a DC_PODLAZI_VECNA): area or space
// type, name, area, the part under a low ceiling, coefficient and counted area. Keeps the floor's
// floor and counted areas and the balcony limit over the whole building up to date.
class TFMistnostiFrame : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFMistnostiFrame(QWidget* owner);

  // The mode (0 to 4) and the building's floor lines, over which the balcony limit runs.
  void SetMode(std::uint8_t mode, TKXList* floors);
  std::uint8_t Mode() const { return mode_; }
  void RecalcTotals();
  void BuildNameMenu(std::uint32_t typeId);

  void JednotkySheetSelectionSetParams(int row, int col, const SelItem*& params);
  void JednotkySheetButtonClick(TSheetModel* sender, int row, int col);
  void JednotkySheetEditControlEnable(int row, int col, eEnableCell& enabled);
  void JednotkySheetDataChanged(TSheetModel* sender, int row, int col);
  void JednotkySheetLineInserted();
  void JednotkySheetLineDeleted();
  void MenuItemClick(const char* name);

  TKXSheet* Sheet() const { return sheet_; }
  TKXPopupMenu* NameMenu() const { return nameMenu_; }
  TKXLabel* CountedLabel() const { return countedLabel_; }
  QLabel* HintLabel() const { return hintLabel_; }
  TKXDoubleEdit* FloorAreaEdit() const { return floorArea_; }
  TKXDoubleEdit* CountedAreaEdit() const { return countedArea_; }

  // Called once the floor's sums have changed, so that a window showing them shows them anew.
  std::function<void()> OnTotalsChanged;

 private:
  TKXDataObject* Room(int row) const;
  const SelItem* SpaceTypes();

  TKXSheet* sheet_ = nullptr;
  TKXPopupMenu* nameMenu_ = nullptr;
  TKXLabel* listLabel_ = nullptr;
  QLabel* hintLabel_ = nullptr;
  TKXLabel* countedLabel_ = nullptr;
  TKXDoubleEdit* floorArea_ = nullptr;
  TKXDoubleEdit* countedArea_ = nullptr;
  std::uint8_t mode_ = 1;
  TKXList* floors_ = nullptr;
  TSpaceTypeChoices spaceTypes_;
  int nameLine_ = -1;
};
