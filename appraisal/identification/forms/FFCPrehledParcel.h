#pragma once

#include "framework/controls/KXForm.h"

#include <cstdint>

class TKXButton;
class TKXCustomListView;
class TKXDataObject;

// "Přehled parcel" of the functional unit's item dialogs: picks one parcel of the future and
// current state, or of the current state alone. Shown modally, it answers the chosen parcel's
// "Index", -1 when the user chose none.
class TFFCPrehledParcel : public TKXForm {
  Q_OBJECT

 public:
  explicit TFFCPrehledParcel(QWidget* owner = nullptr);

  void FillFutureAndCurrent(TKXDataObject& identification);
  void FillCurrent(TKXDataObject& identification);
  std::int32_t ChosenIndex() const { return chosen_; }

  void KXListView1SelectItem();
  void KXButton1Click();
  void KXListView1DblClick();

  TKXCustomListView* KXListView1;
  TKXButton* KXButton1;

 private:
  void Fill(TKXDataObject& identification, bool future);

  std::int32_t chosen_ = -1;
};

// Shows the overview over the owner, filled from both states or the current one, and answers
// the chosen parcel's "Index", -1 for none.
std::int32_t ChooseFcParcel(QWidget* owner, TKXDataObject& identification, bool futureAndCurrent);
