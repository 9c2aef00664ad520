#pragma once

#include "framework/controls/KXForm.h"
#include "platform/rtl/text/AnsiString.h"

#include <QString>

#include <functional>
#include <vector>

class QPushButton;
class QTabWidget;
class TDpnPlaceChooser;
class TKXImage;
struct DpnCardField;

// "Karta porovnatelné nemovité věci": one card of the comparables database ("DC_DPN_ITEM", the
// form's data object handed over by SetNextFormData) on the tabs "Základní údaje", "Stavba",
// "Plochy", "Okolí", "Fotografie" and "Popis". Mode 0 offers "Uložit do databáze", which stores
// the card as a new one (its new "NemovitostId" written into it) and ends with OK; modes 1 and
// 2 "Uložit změny", which replace the stored card. Closing an edited card asks whether to store
// it. "Tisk" prints the card as shown, unsaved changes included. Failures are told to the user
// here.
class TFDBPorovTrhDetail : public TKXForm {
  Q_OBJECT

 public:
  explicit TFDBPorovTrhDetail(QWidget* owner = nullptr);
  ~TFDBPorovTrhDetail() override;

  void SetMode(int mode);
  int Mode() const { return mode_; }

  // Stores the card (as the mode says); true when it was stored, else the user was told why.
  bool SaveCard();
  // Whether anything of the card differs from what the window was given.
  bool IsEdited();
  bool CloseQuery() override;
  // "Poloha podle parcely": "GPSLat" and "GPSLon" from the cadastral area and "Parcelni cislo".
  void LocateByParcel();
  // "Tisk": a copy of the card with what the window shows goes to the installed printer.
  void PrintCard();

  QTabWidget* Tabs() const { return tabs_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* CloseButton() const { return close_; }
  QPushButton* LocateButton() const { return locate_; }
  QPushButton* PrintButton() const { return print_; }
  TDpnPlaceChooser* Place() const { return place_; }
  // The edit of a card item (a line edit, a combo box or a box of check boxes).
  QWidget* Field(const char* item) const;

 private:
  struct Bound {
    const DpnCardField* field;
    QWidget* widget;
    QString initial;
  };
  void BuildTabs();
  QWidget* AddFieldsTab(const char* tab);
  void BuildPhotosTab();
  void BuildDescriptionTab();
  void ReadFields();
  void WriteFields(TKXDataObject& card);
  void ShowTabsOfType();
  AnsiString CardState();

  int mode_ = 0;
  bool stored_ = false;
  QTabWidget* tabs_ = nullptr;
  TDpnPlaceChooser* place_ = nullptr;
  QString placeInitial_;
  QPushButton* save_ = nullptr;
  QPushButton* close_ = nullptr;
  QPushButton* locate_ = nullptr;
  QPushButton* print_ = nullptr;
  std::vector<Bound> fields_;
  AnsiString initialState_;
};

// Prints a card: the program's report engine fills the card's template and asks where to print.
// Without one installed the cards have no "Tisk".
using TDpnCardPrinter = std::function<void(TKXDataObject& card, QWidget* parent)>;
void SetDpnCardPrinter(TDpnCardPrinter printer);

// Shows the card in the mode modally; true when it was stored.
bool ShowDpnCard(TKXDataObject& card, int mode, QWidget* owner = nullptr);
