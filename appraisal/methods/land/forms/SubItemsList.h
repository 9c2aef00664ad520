#pragma once

#include "framework/controls/KXForm.h"

class TKXButton;
class TKXSheet;

// "Manažer objektů": moves the valued parcels of the land method (its data object, handed over
// by SetNextFormData) between the auxiliary list of offered title-deed parcels ("Pozemky tmp")
// and the method's list ("Pozemky"), one by one or all at once.
class TFSubItemsList : public TKXForm {
  Q_OBJECT

 public:
  explicit TFSubItemsList(QWidget* owner = nullptr);
  ~TFSubItemsList() override;

  void KXSheet2ButtonClick(int row);
  void KXSheet5ButtonClick(int row);
  void ButtonPozDelClick();
  void ButtonPozAddClick();

  TKXSheet* AuxiliarySheet() const { return auxiliary_; }
  TKXSheet* ParcelSheet() const { return parcels_; }
  TKXButton* Button(const char* name) const;

 private:
  void BuildLayout();
  void BindHandlers();
  void ReadBoth(TKXSheet* clicked);

  TKXSheet* auxiliary_ = nullptr;
  TKXSheet* parcels_ = nullptr;
};
