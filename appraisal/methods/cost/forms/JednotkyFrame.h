#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "appraisal/methods/cost/areas/SpaceTypeChoices.h"

#include <cstdint>
#include <functional>

class TKXButton;
class TKXCheckBox;
class TKXDoubleEdit;
class TKXIntEdit;
class TKXLabel;
class TKXPopupMenu;
class TKXSheet;
class TSheetModel;
struct SelItem;
enum eEnableCell : std::uint8_t;

// The floor areas of one unit valued by the cost method ("Jednotky" of its "DC VECNA THU"
// record) with the front garden and the garage places; keeps the unit's floor, counted and heated
// areas and the price of its areas up to date. The mode (0 to 5) follows the property type and the
// methodology.
class TFJednotkyFrame : public TKXFrame {
  Q_OBJECT

 public:
  // Openers of the rooms import and of the space-type definitions, given the unit record; their
  // buttons show only once they are installed.
  using UnitWindow = std::function<void(QWidget* owner, TKXDataObject* unit)>;
  static void InstallRoomsImport(UnitWindow import);
  static void InstallSpaceTypesWindow(UnitWindow window);

  explicit TFJednotkyFrame(QWidget* owner);

  void SetMode(std::uint8_t mode);
  std::uint8_t Mode() const { return mode_; }
  void RecalcTotals();
  void BuildNameMenu(std::uint32_t typeKey);

  void JednotkySheetSelectionSetParams(int row, int col, const SelItem*& params);
  void JednotkySheetDataChanged(TSheetModel* sender, int row, int col);
  void JednotkySheetButtonClick(TSheetModel* sender, int row, int col);
  void MenuItemClick(const char* name);
  void JednotkySheetEditControlEnable(int row, int col, eEnableCell& enabled);
  void JednotkySheetLineInserted();
  void JednotkySheetLineDeleted();
  void KXDoubleEdit3ChangeData(bool fromLoaded);
  void KXDoubleEdit4ChangeData(bool fromLoaded);
  void KXDoubleEdit5ChangeData(bool fromLoaded);
  void KXCheckBox24ChangeData(bool fromLoaded);
  void KXButton1Click();
  void KXButton2Click();

  TKXSheet* Sheet() const { return sheet_; }
  TKXPopupMenu* NameMenu() const { return nameMenu_; }
  TKXLabel* CountedLabel() const { return countedLabel_; }
  TKXDoubleEdit* HeatedEdit() const { return heated_; }
  TKXDoubleEdit* GardenUnitPriceEdit() const { return gardenUnitPrice_; }
  TKXDoubleEdit* GardenPriceEdit() const { return gardenPrice_; }
  TKXIntEdit* PlacesEdit() const { return places_; }
  TKXDoubleEdit* GaragePriceEdit() const { return garagePrice_; }
  TKXButton* SpaceTypesButton() const { return spaceTypes_; }

 private:
  void BuildTotals();
  void BuildGardenAndGarages(int top);
  TKXDataObject* Room(int row) const;
  const SelItem* SpaceTypes();

  TKXSheet* sheet_ = nullptr;
  TKXPopupMenu* nameMenu_ = nullptr;
  TKXLabel* countedLabel_ = nullptr;
  TKXDoubleEdit* floorArea_ = nullptr;
  TKXDoubleEdit* countedArea_ = nullptr;
  TKXDoubleEdit* areasPrice_ = nullptr;
  QWidget* heatedRow_ = nullptr;
  TKXDoubleEdit* heated_ = nullptr;
  TKXDoubleEdit* gardenArea_ = nullptr;
  TKXDoubleEdit* gardenUnitPrice_ = nullptr;
  TKXDoubleEdit* gardenPrice_ = nullptr;
  TKXCheckBox* garageBoxes_[4] = {};
  TKXIntEdit* places_ = nullptr;
  TKXDoubleEdit* garagePrice_ = nullptr;
  TKXButton* csv_ = nullptr;
  TKXButton* spaceTypes_ = nullptr;
  std::uint8_t mode_ = 0;
  TSpaceTypeChoices spaceTypeTable_;
  int nameLine_ = -1;
};
