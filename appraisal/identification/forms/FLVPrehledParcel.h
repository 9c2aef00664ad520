#pragma once

#include "framework/controls/KXForm.h"

#include <cstdint>

class TKXButton;
class TKXCustomListView;
class TKXDataObject;

// "Přehled parcel": picks a parcel of the deeds in use on which a building stands. Shown
// modally, it answers the chosen parcel's "Index" through ChosenParcel, or 0xFFFFFFFF when the
// user chose none.
class TFLVPrehledParcel : public TKXForm {
  Q_OBJECT

 public:
  static constexpr std::uint32_t kNoParcel = 0xFFFFFFFF;

  explicit TFLVPrehledParcel(QWidget* owner = nullptr);

  // Lists the parcels that the links do not already tie to the building.
  void Fill(TKXDataObject& identification, std::uint32_t building);
  std::uint32_t ChosenParcel() const { return chosen_; }

  void KXListView1SelectItem();
  void KXButton1Click();

  TKXCustomListView* KXListView1;
  TKXButton* KXButton1;

 private:
  std::uint32_t chosen_ = kNoParcel;
};

// Shows the overview over the owner and answers the chosen parcel, or kNoParcel.
std::uint32_t ChooseParcelForBuilding(QWidget* owner, TKXDataObject& identification, std::uint32_t building);
