#pragma once

#include <cstdint>
#include <memory>

class QWidget;
class TKXDataObject;

// The item dialogs through which the functional-unit overview edits one item of the future
// state: the parcel, the building, the unit and the building right. Each dialog edits its item
// in place and is shown modally; result 1 confirms. The functional-unit identification page
// installs the program's own dialogs (FcItemDialogOpening); without an opener the overview's edit
// and "Přidat ..." buttons tell the user that the feature is missing.

class TFcParcelDialog {
 public:
  virtual ~TFcParcelDialog() = default;
  virtual void SetContext(std::uint8_t mode, TKXDataObject* identification) = 0;
  // True opens the parcel's description and its buildings, false only its share.
  virtual void SetFcAdded(bool added) = 0;
  virtual int ShowModal() = 0;
};

class TFcBuildingDialog {
 public:
  virtual ~TFcBuildingDialog() = default;
  virtual void SetContext(TKXDataObject* identification, TKXDataObject* unnamedLv) = 0;
  // Level 1 opens the description; the flag tells that the appraisal values a building right.
  virtual void SetFcAdded(std::uint8_t level, bool buildingRight) = 0;
  virtual int ShowModal() = 0;
};

class TFcUnitDialog {
 public:
  virtual ~TFcUnitDialog() = default;
  virtual void SetContext(TKXDataObject* identification, TKXDataObject* unnamedLv) = 0;
  virtual void SetFcAdded(bool added) = 0;
  virtual int ShowModal() = 0;
};

class TFcBuildingRightDialog {
 public:
  virtual ~TFcBuildingRightDialog() = default;
  // The data object is the right itself when editing, the overview's own record when adding.
  virtual void SetContext(std::uint8_t mode, TKXDataObject* identification, TKXDataObject* data) = 0;
  virtual void SetFcAdded(bool added) = 0;
  virtual int ShowModal() = 0;
};

// Makes each dialog over its item (the item it edits), owned by the caller.
class TFcItemDialogOpener {
 public:
  virtual ~TFcItemDialogOpener() = default;
  virtual std::unique_ptr<TFcParcelDialog> OpenParcel(QWidget* owner, TKXDataObject& parcel) = 0;
  virtual std::unique_ptr<TFcBuildingDialog> OpenBuilding(QWidget* owner, TKXDataObject& building) = 0;
  virtual std::unique_ptr<TFcUnitDialog> OpenUnit(QWidget* owner, TKXDataObject& unit) = 0;
  virtual std::unique_ptr<TFcBuildingRightDialog> OpenBuildingRight(QWidget* owner, TKXDataObject& right) = 0;
};

// Installs the opener (null: none) and returns the one it replaces.
TFcItemDialogOpener* InstallFcItemDialogOpener(TFcItemDialogOpener* opener);
// The installed opener, or null.
TFcItemDialogOpener* FcItemDialogOpener();
