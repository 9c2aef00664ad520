#pragma once

#include "framework/controls/KXForm.h"

class QLabel;
class QPlainTextEdit;
class QTableWidget;
class TDMValuo;
class TKXButton;
class TKXDataObject;
class TKXDoubleEdit;
class TKXLabel;
class TKXSelection;

// "Databáze Valuo": the search of offers around the appraised property on the criteria
// ("DC_VALUO", handed over with SetNextFormData). "Hledat" fills "Nemovitosti" with the offers
// found; the user marks the ones to take ("Vyber") and sees the chosen offer's description and
// first picture. "Převzít označené" ends with 1, "Zrušit" with 2.
class TFValuo : public TKXForm {
  Q_OBJECT

 public:
  TFValuo(QWidget* owner, TDMValuo& module);

  void SearchClick();
  void TakeClick();
  void CancelClick();
  // Shows the offer of the row with its description and first picture.
  void ShowOffer(int row);

  TKXSelection* TypeChoice() const { return type_; }
  TKXSelection* KindChoice() const { return kind_; }
  QTableWidget* Results() const { return results_; }
  QLabel* Picture() const { return picture_; }
  QPlainTextEdit* Description() const { return description_; }
  TKXLabel* Position() const { return position_; }
  TKXDoubleEdit* Radius() const { return radius_; }

 private:
  void BuildCriteria();
  void BuildResults();
  void ShowPosition();
  void FillResults();
  void MarkOffer(int row, bool marked);
  TKXDataObject* OfferAt(int row) const;

  TDMValuo& module_;
  TKXSelection* type_ = nullptr;
  TKXSelection* kind_ = nullptr;
  TKXLabel* position_ = nullptr;
  TKXLabel* radiusLabel_ = nullptr;
  TKXDoubleEdit* radius_ = nullptr;
  QTableWidget* results_ = nullptr;
  QPlainTextEdit* description_ = nullptr;
  QLabel* picture_ = nullptr;
  bool filling_ = false;
  bool searching_ = false;
};

// Shows the search window on the criteria modally; true when the user took the marked offers.
bool ShowValuoSearch(TKXDataObject& criteria, TDMValuo& module);
