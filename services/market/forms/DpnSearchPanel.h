#pragma once

#include "services/market/store/ProvDBSearch.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TDpnPlaceChooser;
class TKXDataObject;

// The criteria frame of the comparables database over a "DC_DPN_SEARCH" with a tick beside each
// criterion and the areas' tolerance, "Hledat", and the results of the search with the check
// column "Vyber". The search window and the browser both show it.
class TDpnSearchPanel : public QWidget {
  Q_OBJECT

 public:
  TDpnSearchPanel(TKXDataObject& criteria, QWidget* parent);

  // Writes the criteria from the frame and searches the store; the table shows the results. A
  // number the program's number boxes would refuse is refused with their message, the box
  // given the focus, and nothing is searched.
  void Search();
  // The results whose check box is ticked, in the table's order.
  std::vector<TKXDataObject*> Checked() const;
  // The result of the current row; null when there is none.
  TKXDataObject* Current() const;
  DpnSearchChoice Choice() const;

  QTableWidget* Results() const { return results_; }
  QPushButton* SearchButton() const { return search_; }
  QLabel* Status() const { return status_; }
  QCheckBox* Tick(const char* item) const;
  QLineEdit* Edit(const char* item) const;
  QComboBox* Combo(const char* item) const;
  TDpnPlaceChooser* Place() const { return place_; }

 private:
  void BuildCriteria();
  bool NumbersAccepted();
  void WriteCriteria();
  void ShowResults();

  TKXDataObject& criteria_;
  TDpnPlaceChooser* place_ = nullptr;
  QLineEdit* tolerance_ = nullptr;
  QPushButton* search_ = nullptr;
  QLabel* status_ = nullptr;
  QTableWidget* results_ = nullptr;
};
