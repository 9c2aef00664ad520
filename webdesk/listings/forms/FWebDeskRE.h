#pragma once

#include "webdesk/listings/ListingItems.h"
#include "webdesk/listings/ListingPortals.h"
#include "webdesk/listings/forms/ListingBrowser.h"

#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// The real-estate listing browser: eleven portal buttons, the side panel that a portal's reader
// fills and the user corrects, and the list of listings added since the last GetNemovitosti.
// Without its side panel it is the plain web browser of ShowBrowser.
class TFWebDeskRE : public TFListingBrowser {
  Q_OBJECT

 public:
  TFWebDeskRE();
  ~TFWebDeskRE() override;

  // What the readers fill; ShowSidePanel puts it into the controls, which the user may correct.
  TRealEstatePanel Panel;
  std::vector<TNemovitostItem> Items;

  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QLineEdit* Edit4 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QLineEdit* Edit6 = nullptr;
  QComboBox* PENBChBox = nullptr;
  QPlainTextEdit* Memo1 = nullptr;

  // Empties the side panel (the source stays: each reader sets it), its photo and gallery.
  void ClearSidePanel();
  // The panel's texts into the controls, and back.
  void ShowSidePanel();
  void TakeSidePanel();

  void ParseButtonClick(bool galleryButton);
  void AddButtonClick();
  void ForceConsentMIClick() override;
  void PortalClick(TRealEstatePortal portal);

 protected:
  TListingPhoto& Photo() override { return Panel.Photo; }
  TListingGallery& Gallery() override { return Panel.Gallery; }
  void PageCompleted(const QString& url) override;

 private:
  void BuildRealEstateRows();
  void SecondBrowserCompleted(bool success, int webErrorStatus);
};
