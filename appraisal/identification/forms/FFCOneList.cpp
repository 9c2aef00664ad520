/*
 * Runs a modal dialog that pages through one title deed and lets it be edited in place.
 * ShowFcLvListing hands over the deed before construction, the constructor copies it, ShowList
 * plans the pages, and ShowPage replaces the listing frame at each page turn. Both page bars work
 * on the same page_ and pages_. OK just closes the dialog, while cancelling first writes the copy
 * back into the deed.
 */
#include "appraisal/identification/forms/FFCOneList.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/forms/FFCNemovitostiFrame.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

namespace {

constexpr int kFcOneListWidth = 980;
constexpr int kFcOneListHeight = 760;
constexpr int kFcPageBarHeight = 34;

// The width is 20 less than the dialog's, 960 of 980, matching the width Relayout gives body_.
TKXPanel* FcOneListPanel(QWidget* parent, const char* name, int height) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->SetBevelOuter(bvNone);
  panel->setGeometry(0, 0, kFcOneListWidth - 20, height);
  return panel;
}

}  // namespace

TFFCOneList::TFFCOneList(QWidget* owner) : TKXForm(owner) {
  setObjectName("FFCOneList");
  setWindowTitle(AnsiToQString("List vlastnictví"_cp));
  resize(kFcOneListWidth, kFcOneListHeight);
  content_ = new QScrollArea(this);
  content_->setObjectName("OneListContent");
  content_->setFrameShape(QFrame::NoFrame);
  content_->setWidgetResizable(false);
  content_->setGeometry(0, 0, kFcOneListWidth, kFcOneListHeight);
  // Created without a parent because setWidget hands its ownership to the scroll area.
  body_ = new QWidget;
  content_->setWidget(body_);
  PagesPanel = PageBar(body_, "PagesPanel", PagesPrev, PagesLabel, PagesNext);
  KXPanel1 = FcOneListPanel(body_, "KXPanel1", 44);
  KXButton1 = DialogButtonAt(KXPanel1, "KXButton1", "OK", 8, 8, 110);
  KXButton2 = DialogButtonAt(KXPanel1, "KXButton2", "Zrušit"_cp, 128, 8, 110);
  KXButton1->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  KXButton2->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  PagesPanelBottom = PageBar(KXPanel1, "PagesPanelBottom", PagesPrev2, PagesLabel2, PagesNext2);
  // PageBar makes the bar 960 wide at the left edge, where it would cover OK and Cancel. Moved and
  // narrowed, it spans 560 to 940, clear of Cancel, which ends at 238.
  PagesPanelBottom->move(560, 4);
  PagesPanelBottom->resize(380, kFcPageBarHeight);
  Loaded();
  // What "Zrušit" gives back.
  if (auto* lv = dynamic_cast<TKXDataClassObject*>(GetDataObject()))
    snapshot_ = std::make_unique<TKXDataClassObject>(*lv);
}

// Defined here because the header only forward-declares TKXDataClassObject, and the unique_ptr
// needs the complete type to delete it.
TFFCOneList::~TFFCOneList() = default;

// Returns the new controls through the reference parameters, so one routine fills both sets of
// members. The bar stays hidden until ShowList finds the listing paged.
TKXPanel* TFFCOneList::PageBar(QWidget* parent, const char* name, TKXButton*& prev, TKXLabel*& label,
                               TKXButton*& next) {
  TKXPanel* bar = FcOneListPanel(parent, name, kFcPageBarHeight);
  DialogLabelAt(bar, "PagesCaption", "Stránka:"_cp, 8, 6, 70);
  prev = DialogButtonAt(bar, "PagesPrev", "<<", 84, 5, 40);
  label = DialogLabelAt(bar, "PagesLabel", "1/1", 132, 6, 70);
  label->Alignment = almCenter;
  next = DialogButtonAt(bar, "PagesNext", ">>", 208, 5, 40);
  prev->OnClick = [this](TKXWinControl*) { PagesPrevClick(); };
  next->OnClick = [this](TKXWinControl*) { PagesNextClick(); };
  bar->hide();
  return bar;
}

void TFFCOneList::SetContext(TKXDataObject* identification) { identification_ = identification; }

void TFFCOneList::ShowList() {
  TKXDataObject* lv = GetDataObject();
  if (!lv) return;
  TKXReview* appraisal = FindDocumentContext(parentWidget() ? parentWidget() : this);
  // Stays false when no appraisal is found. It must be set before the planning below, which takes
  // it as an input.
  residentialUnit_ =
      appraisal && PropertyTypeGroup(std::int16_t(appraisal->GetRootData().GetWord("Titulni strana.Typ nemovitosti"))) == 2;
  pages_ = PlanLvListingPages(LvListingItemTotal(*lv), LvLastUnitParcelCount(*lv), residentialUnit_);
  PagesPanel->setVisible(pages_.paged);
  PagesPanelBottom->setVisible(pages_.paged);
  ShowPage(1);
}

void TFFCOneList::ShowPage(std::int64_t page) {
  page_ = page;
  content_->verticalScrollBar()->setValue(0);
  // Null on the first call, which delete accepts.
  delete listing_;
  const QString text = QString("%1/%2").arg(page_).arg(pages_.pageCount);
  for (TKXLabel* label : {PagesLabel, PagesLabel2}) label->SetText(QStringToAnsi(text));
  // On page 1 of 3 the label reads "1/3", the back buttons are disabled and the forward ones
  // enabled.
  for (TKXButton* prev : {PagesPrev, PagesPrev2}) prev->setEnabled(page_ > 1);
  for (TKXButton* next : {PagesNext, PagesNext2}) next->setEnabled(page_ < pages_.pageCount);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  listing_ = new TFFCNemovitostiFrame(this);
  listing_->setObjectName("FFCNemovitostiFrame1");
  // Placed in body_ so that it scrolls with the page. Qt hides a widget whose parent changes,
  // hence the show() below.
  listing_->setParent(body_);
  listing_->SetContext(identification_, 0);
  const LvListingWindow window = LvListingPageWindow(pages_, page_);
  listing_->BuildListing(identification_, window.first, window.last);
  listing_->show();
  QApplication::restoreOverrideCursor();
  Relayout();
  listing_->setFocus();
}

// Stacks the top bar, listing and button panel. With the bar shown and a listing 600 high, the
// listing sits at 34, KXPanel1 at 634, and body_ becomes 678 high. The scroll area does not resize
// body_ itself, so this must run after every rebuild.
void TFFCOneList::Relayout() {
  int top = 0;
  // isHidden reports the bar's own state, so it works before the dialog is on screen, when
  // isVisible would still be false.
  if (!PagesPanel->isHidden()) top = PagesPanel->height();
  if (listing_) {
    listing_->move(0, top);
    top += listing_->height();
  }
  KXPanel1->move(0, top);
  body_->resize(kFcOneListWidth - 20, top + KXPanel1->height());
}

void TFFCOneList::PagesNextClick() {
  if (page_ < pages_.pageCount) ShowPage(page_ + 1);
}

void TFFCOneList::PagesPrevClick() {
  if (page_ > 1) ShowPage(page_ - 1);
}

void TFFCOneList::KXButton1Click() { EndModal(1); }

void TFFCOneList::KXButton2Click() {
  // Restores values into the same object, so the caller's reference stays good. Without a snapshot
  // the dialog only closes.
  if (TKXDataObject* lv = GetDataObject(); lv && snapshot_) lv->Assign(snapshot_.get());
  EndModal(2);
}

void ShowFcLvListing(QWidget* owner, TKXDataObject& lv, TKXDataObject& identification) {
  // Must precede construction, since the constructor already reads the deed for its snapshot.
  // SetContext must likewise precede ShowList, which passes the identification to the first page.
  SetNextFormData(&lv, nullptr);
  auto dialog = std::make_unique<TFFCOneList>(owner);
  dialog->SetContext(&identification);
  dialog->ShowList();
  RunFormModal(*dialog);
}
