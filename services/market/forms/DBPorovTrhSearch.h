#pragma once

#include "framework/controls/KXForm.h"

class QPushButton;
class TDpnSearchPanel;

// The search window of the comparables database on the "DC_DPN_SEARCH" handed over by
// SetNextFormData: "Hledat" fills its "Seznam" with the data module's results, "Karta" shows
// the current one's card (mode 2), "Převzít označené" marks the ticked results "Vyber", gives
// each its whole card and "Detail", and ends with 1; "Zrušit" ends with 2 and marks nothing.
class TFDBPorovTrhSearch : public TKXForm {
  Q_OBJECT

 public:
  explicit TFDBPorovTrhSearch(QWidget* owner = nullptr);

  // Nothing to prepare: the criteria are shown as they were handed over.
  void Prepare() {}
  void KartaClick();
  void PrevzitClick();
  void ZrusitClick();

  TDpnSearchPanel* Panel() const { return panel_; }
  QPushButton* Button(const char* name) const;

 private:
  TDpnSearchPanel* panel_ = nullptr;
};

// "Databáze porovnatelných nemovitostí": the browser of the comparables database on the
// "DC_DPN_SEARCH" handed over by SetNextFormData. "Nový záznam" stores a new card, "Karta" edits
// the current one (mode 1), "Smazat" deletes the ticked ones after asking, "Zavřít" closes.
class TFDBPorovEdit : public TKXForm {
  Q_OBJECT

 public:
  explicit TFDBPorovEdit(QWidget* owner = nullptr);

  void Prepare() {}
  void NovyClick();
  void KartaClick();
  void SmazatClick();

  TDpnSearchPanel* Panel() const { return panel_; }
  QPushButton* Button(const char* name) const;

 private:
  TDpnSearchPanel* panel_ = nullptr;
};

// Opens the card of the result from the store in the mode; true when it was stored.
bool ShowStoredDpnCard(const TKXDataObject& result, int mode, QWidget* owner);
