#pragma once

#include "appraisal/identification/forms/FcItemDialog.h"
#include "appraisal/identification/texts/ChoiceTable.h"

#include <cstdint>

class TKXIntEdit;
class TKXLabel;
class TKXSelection;
class TKXSheet;
class TKXStringEdit;

// "LV - Právo stavby": a building right of the functional unit's future state, its share,
// protection, end of validity, the building that is part of it, its purposes and the parcels it
// burdens. Its checks run in both modes; mode 0 locks what identifies the right.
class TFFCPravoStavby : public TFcItemDialog {
  Q_OBJECT

 public:
  explicit TFFCPravoStavby(QWidget* owner = nullptr);

  void SetContext(TKXDataObject* identification);
  void SetMode(std::uint8_t mode);

  void KXSelection2SetParams();
  void KXSheet1DataChanged();
  void KXSheet2DataChanged(int row);

  TKXStringEdit *KXStringEdit1, *KXStringEdit2, *KXStringEdit3;
  TKXIntEdit *KXIntEdit5, *KXIntEdit6;
  TKXSelection* KXSelection2;
  TKXLabel* KXLabel4;
  TKXSheet *KXSheet1, *KXSheet2;
  TKXDataObject* IdentRecord = nullptr;

 protected:
  AnsiString CloseCheck() override;

 private:
  void BuildFields();
  void BuildSheets();

  ChoiceTable buildingItems_;
  ChoiceTable parcelItems_;
};
