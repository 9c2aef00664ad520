#pragma once

#include "framework/controls/KXForm.h"
#include "appraisal/identification/texts/ChoiceTable.h"

#include <cstdint>

class TKXButton;
class TKXDataObject;
class TKXIntEdit;
class TKXPanel;
class TKXSelection;
class TKXStringEdit;

// "LV - Vlastník": one owner of a functional unit's title deed (the form's record) as the
// cadastre gave it; only the birth or company numbers and the share are edited. Every close,
// "Zrušit" included, passes the same checks; after "Zrušit" its opener gives the owner back what
// it had.
class TFFCVlastnik : public TKXForm {
  Q_OBJECT

 public:
  explicit TFFCVlastnik(QWidget* owner = nullptr);

  void KXSelection1ChangeData(std::int32_t ownerType, bool fromLoaded);
  void NazevChangeData(bool fromLoaded);
  void OkClick();
  void ZrusitClick();
  void FormCloseQuery(bool& canClose);
  // The edits read the record again, "Název" apart.
  void RefreshEdits();

  TKXPanel *KXPanel6, *KXPanel7, *KXPanel8, *KXPanel15, *KXPanel13, *KXPanel1, *KXPanel2, *KXPanel3, *KXPanel4,
      *KXPanel5, *ButtonsPanel;
  TKXSelection* KXSelection1;
  TKXStringEdit *KXStringEdit3, *KXStringEdit5, *KXStringEdit12, *KXStringEdit13, *KXStringEdit30;
  TKXIntEdit *KXIntEdit1, *KXIntEdit2;
  TKXButton *KXButton4, *Overit;

 private:
  void BuildPerson(TKXPanel* panel, const char* person);
  void Relayout();

  ChoiceTable ownerTypes_;
};

// Shows the owner in the dialog modally over the owner window; its modal result (1 OK, 2 Zrušit).
int ShowFcOwnerDialog(QWidget* owner, TKXDataObject& record);
