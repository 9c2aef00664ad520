#pragma once

#include "framework/controls/KXForm.h"

#include <cstdint>

class QScrollArea;
class TFFCFunkcniCelky;
class TKXDataObject;
class TKXList;

// The dialog that shows a functional unit's properties, or offers those of the current state
// to add, in the overview frame. The caller hands the record the frame binds to with
// SetNextFormData, sets the mode, fills the dialog and sets its caption; the frame's add
// buttons close it with result 1.
class TFFCFunkcniCelkyForm : public TKXForm {
  Q_OBJECT

 public:
  explicit TFFCFunkcniCelkyForm(QWidget* owner = nullptr);

  void SetMode(std::uint8_t mode);
  // Shows the first deed of lvs in the four sections, each hidden without rows, and fits the
  // window to them, at most 0.8 of the screen's height.
  void ShowUnit(TKXDataObject* identification, TKXList* lvs);

  TFFCFunkcniCelky* FFCFunkcniCelky1;
  QScrollArea* ScrollBox;
  TKXDataObject* IdentRecord = nullptr;

 protected:
  // Lays itself out once more when shown, as a width one pixel larger makes it do.
  void showEvent(QShowEvent* event) override;

 private:
  void FitToContent();
};
