#pragma once

#include "framework/controls/KXForm.h"

class QAction;
class QLabel;
class TKXBasic;
class TKXButton;
class TKXDataObject;
class TKXGroupBox;
class TKXListView;
class TKXPopupMenu;
class TKXRadioButton;
class TPodatelna;
class QWidget;

// "Přehled podání na iPodatelnu ČSOB": the filings of the store, filtered by their age, with
// their states, refreshed from the service; the reason of a refused one on request. Made once
// and kept hidden between its showings; every close keeps the store on disk.
class TFHBPodatelna : public TKXForm {
  Q_OBJECT

 public:
  TFHBPodatelna(TPodatelna& podatelna, QWidget* owner = nullptr);
  ~TFHBPodatelna() override;

  TKXListView* KXListView1;
  QWidget* KXPanel1;
  TKXButton* KXButton1;
  TKXButton* KXButton2;
  TKXGroupBox* KXGroupBox1;
  TKXRadioButton* KXRadioButton1;
  TKXRadioButton* KXRadioButton2;
  QLabel* KXLabel1;
  TKXRadioButton* KXRadioButton3;
  TKXPopupMenu* KXPopupMenu1;
  QAction* Aktualizovat1;
  QAction* Odmitnuti1;
  QLabel* KXLabel2;
  QLabel* KXLabel3;

  void KXButton2Click();
  void KXButton1Click();
  void KXListView1DblClick();
  void KXGroupBox1ChangeData(int filter);
  void KXPopupMenu1Popup();
  void Aktualizovat1Click();
  void Odmitnuti1Click();
  void KXListView1DeleteItem(TKXBasic* deleted);

 protected:

 private:
  TKXDataObject* SelectedFiling() const;

  TPodatelna& podatelna_;
};

// Shows the window of the filings modally (made on the first call), its shown rows rebuilt and
// their states refreshed first; the modal result.
int ShowHbPodatelna(TPodatelna& podatelna);
