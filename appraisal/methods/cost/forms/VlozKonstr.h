#pragma once

#include "framework/controls/KXForm.h"

#include <cstdint>

class TKXButton;
class TKXCheckBox;
class TKXDoubleEdit;
class TKXStringEdit;

// "Další konstrukce": the name, volume share and price of an element the appraiser adds to
// the cost method's list (or of a budget item). Its data is the element row; the method data
// and the variant tell which list the share is derived from.
class TFVlozKonstr : public TKXForm {
  Q_OBJECT

 public:
  static constexpr int kResultOk = 1;
  static constexpr int kResultCancel = 2;

  explicit TFVlozKonstr(QWidget* owner = nullptr);

  // The variant index (the mode) and the method data whose list holds the row.
  void Setup(std::uint8_t variant, TKXDataObject* method);

  void CenaDoubleEditChangeData(TKXDoubleEdit* sender, double value, bool fromLoaded);
  void PrepocetCheckBoxChangeData(TKXCheckBox* sender, bool value, bool fromLoaded);
  void OkButtonClick();
  void CancelButtonClick();

  TKXStringEdit* NameEdit() const { return name_; }
  TKXDoubleEdit* ShareEdit() const { return share_; }
  TKXDoubleEdit* PriceEdit() const { return price_; }
  TKXCheckBox* DeriveCheck() const { return derive_; }

 private:
  void Close(int result);

  std::uint8_t variant_ = 0;
  TKXDataObject* method_ = nullptr;
  TKXStringEdit* name_ = nullptr;
  TKXDoubleEdit* share_ = nullptr;
  TKXDoubleEdit* price_ = nullptr;
  TKXCheckBox* derive_ = nullptr;
  TKXButton* ok_ = nullptr;
  TKXButton* cancel_ = nullptr;
};
