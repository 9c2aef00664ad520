#pragma once

#include "framework/controls/KXForm.h"

#include "core/classes/KXBasic.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <vector>

class TFEditorVybaveni;
class TKXButton;
class TKXCheckBox;
class TKXLabel;
class TKXSelection;
class TKXStringEdit;

// "Položka editoru vybavení:": the name and the construction element of a new item or of a
// copy of an existing one. The dialog owns its data until "Ok" hands it over.
class TFEditorItem : public TKXForm {
  Q_OBJECT

 public:
  static constexpr int kNewItem = 0;
  static constexpr int kEditItem = 1;

  TFEditorItem(std::unique_ptr<TKXDataObject> data, TFEditorVybaveni* caller, TKXDataObject* catalogueItem,
               QWidget* owner = nullptr);
  ~TFEditorItem() override;

  void Setup(int mode, std::uint8_t category);
  void OKButtonClick();
  void CancelButtonClick();

  TKXStringEdit* NameEdit() const { return name_; }
  TKXSelection* ElementChoice() const { return element_; }
  TKXLabel* ElementLabel() const { return elementLabel_; }
  TKXCheckBox* PrivateCheck() const { return private_; }

 private:
  void SetElementParams(TKXSelection* sender);

  std::unique_ptr<TKXDataObject> data_;
  // The editor that opened the dialog; it may close while the dialog is open.
  QPointer<TFEditorVybaveni> caller_;
  TKXDataObject* catalogueItem_;
  int mode_ = kNewItem;
  std::uint8_t category_ = 0;
  std::vector<SelItem> elementItems_;
  TKXStringEdit* name_ = nullptr;
  TKXSelection* element_ = nullptr;
  TKXLabel* elementLabel_ = nullptr;
  TKXCheckBox* private_ = nullptr;
};
