#pragma once

#include "appraisal/methods/land/forms/ZSLandFrame.h"

class TKXButton;
class TKXCustomListView;
class TListItem;
class TKXDataObject;

// "Tržní ocenění pozemků indexovou porovnávací metodou JTC": the parcel sheet, which neither
// grows nor shrinks, the index coefficients and the comparable sold parcels, edited one at a
// time in their own window.
class TZSJTCPorovMainFrame : public TZSLandMainFrame {
  Q_OBJECT

 public:
  explicit TZSJTCPorovMainFrame(QWidget* owner);
  ~TZSJTCPorovMainFrame() override;

  void KXButton1Click();  // "Přidat"
  void KXButton2Click();  // "Odebrat"
  void KXButton3Click();  // "Upravit"
  void KXListView1SelectItem();

  TKXCustomListView* ComparableList() const { return comparables_; }
  TKXButton* AddButton() const { return add_; }
  TKXButton* RemoveButton() const { return remove_; }
  TKXButton* EditButton() const { return edit_; }

 private:
  void BuildComparables();
  void OpenDialog(TKXDataObject* record, bool adding);

  TKXCustomListView* comparables_ = nullptr;
  TKXButton* add_ = nullptr;
  TKXButton* remove_ = nullptr;
  TKXButton* edit_ = nullptr;
};

// Writes the comparable parcel's caption and sub-items into the line of the list.
void FillComparableParcelLine(TListItem& line, TKXDataObject& record);
