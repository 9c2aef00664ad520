#pragma once

#include "webdesk/listings/ListingItems.h"
#include "webdesk/listings/ListingPortals.h"
#include "webdesk/listings/forms/ListingBrowser.h"

#include <vector>

class QLineEdit;
class QMenu;
class QPlainTextEdit;

// The car listing browser: six portal buttons, the side panel of a vehicle with the choice
// among several prices of a page, and the list of vehicles added since the last GetCars.
class TFWebDeskCar : public TFListingBrowser {
  Q_OBJECT

 public:
  TFWebDeskCar();
  ~TFWebDeskCar() override;

  TCarPanel Panel;
  std::vector<TCarItem> Items;

  QLineEdit* NazevEdit = nullptr;
  QLineEdit* PopisEdit = nullptr;
  QLineEdit* CenaEdit = nullptr;
  QPlainTextEdit* InformaceMemo = nullptr;
  QMenu* CenyPopupMenu = nullptr;

  void ClearSidePanel();
  void ShowSidePanel();
  void TakeSidePanel();

  // The price of the side panel; -1 when the page showed several, the user warned and the
  // menu of them open at the price field.
  std::int32_t ChooseCarPrice();

  void ParseButtonClick();
  void AddButtonClick();
  void CenyPopupMIClick(QAction* item);
  void ForceConsentMIClick() override;
  void PortalClick(TCarPortal portal);

 protected:
  TListingPhoto& Photo() override { return Panel.Photo; }
  TListingGallery& Gallery() override { return Panel.Gallery; }

 private:
  void BuildCarRows();
  // The label of the price ChooseCarPrice found.
  AnsiString chosenPriceLabel_;
};
