#pragma once

#include "framework/controls/KXForm.h"
#include "appraisal/identification/listing/ListingWindow.h"

#include <cstdint>
#include <memory>

class QScrollArea;
class TFFCNemovitostiFrame;
class TKXButton;
class TKXDataClassObject;
class TKXDataObject;
class TKXLabel;
class TKXPanel;

// "List vlastnictví" of the functional unit: one title deed (the form's record) shown as the
// cadastre's extract, in pages when it is long, where the user marks the items the appraisal
// uses. "Zrušit" gives the deed back every value it had when the dialog opened.
class TFFCOneList : public TKXForm {
  Q_OBJECT

 public:
  explicit TFFCOneList(QWidget* owner = nullptr);
  ~TFFCOneList() override;

  void SetContext(TKXDataObject* identification);
  // Plans the pages for the deed and shows the first.
  void ShowList();
  void PagesNextClick();
  void PagesPrevClick();
  void KXButton1Click();
  void KXButton2Click();

  std::int64_t Page() const { return page_; }
  const LvListingPages& Pages() const { return pages_; }
  TFFCNemovitostiFrame* Listing() const { return listing_; }

  TKXPanel *PagesPanel, *PagesPanelBottom, *KXPanel1;
  TKXButton *PagesPrev, *PagesNext, *PagesPrev2, *PagesNext2, *KXButton1, *KXButton2;
  TKXLabel *PagesLabel, *PagesLabel2;

 private:
  TKXPanel* PageBar(QWidget* parent, const char* name, TKXButton*& prev, TKXLabel*& label, TKXButton*& next);
  void ShowPage(std::int64_t page);
  void Relayout();

  TKXDataObject* identification_ = nullptr;
  std::unique_ptr<TKXDataClassObject> snapshot_;
  LvListingPages pages_;
  bool residentialUnit_ = false;
  std::int64_t page_ = 1;
  TFFCNemovitostiFrame* listing_ = nullptr;
  QScrollArea* content_;
  QWidget* body_;
};

// Shows the deed in the dialog, modally over the owner.
void ShowFcLvListing(QWidget* owner, TKXDataObject& lv, TKXDataObject& identification);
