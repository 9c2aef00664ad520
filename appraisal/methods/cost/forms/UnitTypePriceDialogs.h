#pragma once

#include "framework/controls/KXForm.h"

class TKXButton;
class TKXDoubleEdit;
class TKXSheet;

// The price of one unit type from its comparables ("Jednotky" of a type of the unit overview,
// handed over with SetNextFormData): each comparable's adjusted price and the type's average
// "UJC". The opener then gives the type's units that price.
class TFHSPrehledJednotekTypy : public TKXForm {
  Q_OBJECT

 public:
  void JednotkySheetDataChanged(int row, int col);
  void KXButton1Click() { close(); }

  TKXSheet* Sheet() const { return sheet_; }
  TKXDoubleEdit* AverageEdit() const { return average_; }

 protected:
  // Garages are priced per piece, with neither area nor price per m².
  TFHSPrehledJednotekTypy(QWidget* owner, bool garages);

 private:
  void BuildLegend(int top);

  bool garages_;
  TKXSheet* sheet_ = nullptr;
  TKXDoubleEdit* average_ = nullptr;
};

// "Stanovení ceny nebytových jednotek".
class TFHSPrehledJednotekTypyNebytu : public TFHSPrehledJednotekTypy {
  Q_OBJECT

 public:
  explicit TFHSPrehledJednotekTypyNebytu(QWidget* owner = nullptr) : TFHSPrehledJednotekTypy(owner, false) {}
};

// "Stanovení ceny garáží".
class TFHSPrehledJednotekTypyGarazi : public TFHSPrehledJednotekTypy {
  Q_OBJECT

 public:
  explicit TFHSPrehledJednotekTypyGarazi(QWidget* owner = nullptr) : TFHSPrehledJednotekTypy(owner, true) {}
};
