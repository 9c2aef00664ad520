#pragma once

#include "framework/controls/KXForm.h"

#include <QPointer>

#include <memory>

class TFZSJTCIndexFrame;
class TKXButton;
class TKXCustomListView;
class TKXDataClassObject;
class TKXDataObject;
class TKXList;
class TKXWinControl;
class TKXString;

// "Zadání srovnatelného pozemku": one comparable sold parcel of the JTC comparison, added to
// the method's list or edited in place. The window is not modal; at most one is open
// (OpenComparableDialog). Closing it by its own button counts as "Použít".
class TFZSJTCSrovPoz : public TKXForm {
  Q_OBJECT

 public:
  // The record comes through SetNextFormData.
  explicit TFZSJTCSrovPoz(QWidget* owner);
  ~TFZSJTCSrovPoz() override;

  // The list view that shows the records, and the list a new record goes to (null: the record
  // is edited where it is, and a copy is kept to go back to).
  void Bind(TKXCustomListView* listView, TKXList* list);
  bool CheckInput(TKXString& message);
  void ComputeUnitPrices();

  void KXButton1Click();  // "Použít"
  void KXButton2Click();  // "Zrušit"
  bool CloseQuery() override;
  void FormClose();

  // The window's owner goes: the input is kept when it passes the check, else dropped, and
  // no question is asked.
  void CloseWithOwner();

  TFZSJTCIndexFrame* IndexFrame() const { return index_; }

 private:
  void Build();
  TKXWinControl* ControlOfFailure(int field) const;

  TKXDataObject* record_ = nullptr;
  QPointer<TKXCustomListView> listView_;
  TKXList* list_ = nullptr;
  std::unique_ptr<TKXDataClassObject> backup_;
  bool cancelled_ = false;
  bool closing_ = false;
  TFZSJTCIndexFrame* index_ = nullptr;
  TKXWinControl* kkuEdit_ = nullptr;
  TKXWinControl* areaEdit_ = nullptr;
  TKXWinControl* bpejEdit_ = nullptr;
  TKXWinControl* priceEdit_ = nullptr;
};

// The comparable parcel's window that is open, or null.
extern TFZSJTCSrovPoz* OpenComparableDialog;
