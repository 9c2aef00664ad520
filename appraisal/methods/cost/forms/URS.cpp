/*
 * Builds and drives a dialog in which the user browses the ÚRS catalogue as a tree and edits the
 * prices of one record. The constructor lays out the controls and attaches their handlers; Setup
 * then fills them from the record, so it has to follow construction. Choosing a tree node copies
 * the catalogue's data into item_, and the measure rows, the share grid and the status bar are
 * refreshed from that one record. An edit of the price index, the location index or the VRN takes
 * a shorter path and just recomputes the adjusted price.
 */
#include "appraisal/methods/cost/forms/URS.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/grid/KXGrid.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/labels/KXMemo.h"
#include "framework/controls/menus/KXStatusBar.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/tree/KXTreeView.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/catalogues/UrsCatalogue.h"
#include "appraisal/methods/cost/forms/ThuWindowParts.h"
#include "appraisal/methods/cost/indicators/ThuIndicators.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QTreeWidgetItem>

#include <string>

namespace {

constexpr int kUrsRight = 320;
constexpr int kUrsRowHeight = 28;

// Gives the name of one element of an indexed field: ("MJ", 0) becomes "MJ.#0". The same form
// serves for object names and for data references.
std::string UrsIndexed(const char* item, int index) { return std::string(item) + ".#" + std::to_string(index); }

}  // namespace

// The base class is initialised before item_, so item.get() is read while the parameter still owns
// the record. The later move passes on ownership but leaves the address the form was given
// unchanged.
TFURS::TFURS(const TURS& catalogue, std::unique_ptr<TKXDataObject> item, QWidget* owner)
    : TKXForm(ThuWithFormData(item.get(), owner)), catalogue_(catalogue), item_(std::move(item)) {
  setObjectName("FURS");
  setWindowTitle(QString::fromUtf8("Databáze dat THU - ÚRS Praha"));
  resize(1010, 650);
  const ThuHead head =
      MakeThuHead(this, kUrsRight, {"KXTreeViewObjekty", "KXStringEditNazev", "KXStringEditJKSO", "Název"_cp, "JKSO"});
  tree_ = head.tree;
  catalogueChoice_ = head.catalogueChoice;

  pages_ = new TKXPageControl(this);
  pages_->setObjectName("PageControl1");
  pages_->setGeometry(kUrsRight, 100, 680, 400);
  BuildPricePage(pages_->AddPage("Jednotkové ceny"_cp));
  TKXTabSheet* sharesPage = pages_->AddPage("Objemové podíly"_cp);
  grid_ = MakeThuGrid(sharesPage, true);
  grid_->setGeometry(4, 4, 664, 360);

  description_ = new TKXMemo(this);
  description_->setObjectName("KXMemo1");
  description_->setGeometry(kUrsRight, 506, 680, 72);
  const ThuFoot foot = MakeThuFoot(this, kUrsRight, 586);
  comparisonButton_ = foot.comparison;
  TKXButton* close = foot.close;
  status_ = foot.status;

  connect(tree_->Tree(), &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* node, QTreeWidgetItem*) { KXTreeViewObjektyChange(node); });
  // The handlers are attached before Loaded(), so that a callback raised during loading finds its
  // handler. The change handlers recognise such calls by their fromLoaded argument.
  catalogueChoice_->OnSetParams = [this](TKXSelection* s) { KXSelection1SetParams(s); };
  catalogueChoice_->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { KXSelection1ChangeData(s, v, l); };
  close->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  Loaded();
  grid_->Loaded();
}

TFURS::~TFURS() = default;

// Each measure gets a row widget of its own, so RefreshMeasureRows can hide its labels and edits
// together. The vectors are filled in step, and index i means the same measure in each of them;
// row 2, for instance, starts at 8 + 2 * 28 = 64.
void TFURS::BuildPricePage(QWidget* page) {
  for (int i = 0; i < kUrsMeasureCount; ++i) {
    auto* row = new QWidget(page);
    row->setGeometry(0, 8 + i * kUrsRowHeight, 670, kUrsRowHeight);
    measureRows_.push_back(row);
    measureLabels_.push_back(ThuLabel(row, UrsIndexed("KXLabelMN", i).c_str(), "", 8, 0, 170));
    ThuDoubleEdit(row, UrsIndexed("KXDoubleEditMN", i).c_str(), UrsIndexed("MN", i).c_str(), 180, 0, 90);
    quantityUnits_.push_back(ThuLabel(row, UrsIndexed("KXLabelMJ", i).c_str(), "", 276, 0, 60));
    ThuDoubleEdit(row, UrsIndexed("KXDoubleEditJC", i).c_str(), UrsIndexed("JC", i).c_str(), 340, 0, 110);
    priceUnits_.push_back(ThuLabel(row, UrsIndexed("KXLabelCJ", i).c_str(), "", 456, 0, 120));
  }
  // The block of adjustments starts below the space for the full number of measures. Hiding a
  // measure row therefore leaves a gap and moves nothing.
  const int top = 16 + kUrsMeasureCount * kUrsRowHeight;
  ThuLabel(page, "LabelCenovyIndex", "Cenový index:"_cp, 8, top, 220);
  priceIndex_ = ThuDoubleEdit(page, "KXDoubleEditCenovyIndex", "C INDEX", 240, top, 90);
  ThuLabel(page, "LabelIndexPolohy", "Index polohy:", 8, top + kUrsRowHeight, 220);
  TKXDoubleEdit* location = ThuDoubleEdit(page, "KXDoubleEditIndexPlochy", "P INDEX", 240, top + kUrsRowHeight, 90);
  ThuLabel(page, "LabelVRN", "Vedlejší rozpočtové náklady:"_cp, 8, top + 2 * kUrsRowHeight, 220);
  TKXDoubleEdit* vrn = ThuDoubleEdit(page, "KXDoubleEditVRN", "VRN", 240, top + 2 * kUrsRowHeight, 90);
  ThuLabel(page, "LabelProcenta", "%", 336, top + 2 * kUrsRowHeight, 20);
  ThuLabel(page, "LabelVaha", "Váha:"_cp, 8, top + 3 * kUrsRowHeight, 220);
  ThuDoubleEdit(page, "KXDoubleEditVAHA", "VAHA", 240, top + 3 * kUrsRowHeight, 90);
  ThuLabel(page, "LabelUCena", "Upravená jednotková cena:"_cp, 8, top + 4 * kUrsRowHeight, 220);
  adjustedPrice_ = ThuDoubleEdit(page, "KXDoubleEditU_CENA", "U CENA", 240, top + 4 * kUrsRowHeight, 110);
  adjustedPriceUnit_ = ThuLabel(page, "LabelUCenaJednotka", "", 356, top + 4 * kUrsRowHeight, 120);
  for (TKXDoubleEdit* edit : {priceIndex_, location, vrn})
    edit->OnChangeData = [this](TKXDoubleEdit* s, double v, bool l) { PriceAdjustmentChangeData(s, v, l); };
}

// The record must already carry its "ROCNIK", because the tree, the quantity units and the
// catalogue title are looked up by it.
void TFURS::Setup() {
  comparisonButton_->hide();
  FillTree();
  RefreshMeasureRows();
  grid_->GetData();
  RefreshStatusBar();
}

// The tree is handed a bare pointer without a length, so the list needs the end row as its
// terminator. It is kept in a member to stay alive between SetParams and FillByParams, and data()
// is taken after push_back because that may move the elements.
void TFURS::FillTree() {
  treeItems_ = catalogue_.GetItemTree(item_->GetByte("ROCNIK"));
  treeItems_.push_back(SelItem{kSelItemEnd, nullptr, nullptr, kSelItemNoImage});
  tree_->SetParams(treeItems_.data());
  tree_->FillByParams();
}

// Shows the measures the record uses and derives their label and units from the measure's code. A
// hidden row is skipped before its code is read, so its old texts stay in place unseen.
void TFURS::RefreshMeasureRows() {
  const std::uint8_t year = item_->GetByte("ROCNIK");
  for (std::uint8_t i = 0; i < kUrsMeasureCount; ++i) {
    const bool shown = UrsMeasureShown(item_.get(), i);
    measureRows_[i]->setVisible(shown);
    if (!shown) continue;
    const std::uint8_t code = item_->GetByte(UrsIndexed("MJ", i).c_str());
    measureLabels_[i]->SetText(TURS::QuantityLabel(code));
    quantityUnits_[i]->SetText(catalogue_.QuantityUnit(year, code));
    priceUnits_[i]->SetText(TURS::PriceUnit(code));
    // The adjusted price is given in the price unit of the first measure, so it is handled for
    // index 0 alone. The recomputation works on the record, and GetData then brings the result
    // into the edit.
    if (i != 0) continue;
    adjustedPriceUnit_->SetText(TURS::PriceUnit(code));
    RecomputeUrsAdjustedPrice(item_.get());
    adjustedPrice_->GetData();
  }
}

// The sums follow the shown record, so that the bar never keeps the figures of its creation.
void TFURS::RefreshStatusBar() {
  // Both totals are taken from the record and not from the grid, so item_ must hold the new data
  // before this method is called.
  const ThuShareSums sums = SumThuShares(item_.get());
  shareSum_ = sums.shares;
  totalPrice_ = sums.price;
  SetThuStatus(status_, 0, catalogue_.CatalogueTitle(item_->GetByte("ROCNIK")));
  SetThuStatus(status_, 1, UrsShareSumText(shareSum_));
  SetThuStatus(status_, 2, UrsTotalPriceText(totalPrice_));
}

void TFURS::KXTreeViewObjektyChange(QTreeWidgetItem* node) {
  const std::int32_t object = ThuNodeObject(node);
  // The value -1 marks a node without an object. The record on show then stays as it is, and
  // likewise when the catalogue returns no data.
  if (object == -1) return;
  const std::unique_ptr<TKXDataObject> data = catalogue_.GetItemData(item_->GetByte("ROCNIK"), object);
  if (!data) return;
  // Assign fills the existing record instead of replacing it, so pointers already handed to the
  // form remain valid. The memo is given no data reference in the constructor, which is why its
  // text is set by hand below.
  item_->Assign(data.get());
  SetDataObjects(item_.get(), nullptr);
  description_->SetText(item_->GetString("POPIS").c_str());
  RefreshMeasureRows();
  grid_->GetData();
  RefreshStatusBar();
}

void TFURS::KXSelection1SetParams(TKXSelection* sender) {
  // The list is stored in a member because the selection receives just a pointer to its elements;
  // a local vector would be gone on return.
  catalogueItems_ = catalogue_.GetCatalogueSelItems();
  sender->SetParams(catalogueItems_.data());
}

// Ignores the value passed in and rereads "ROCNIK" through the refresh methods, so the new choice
// must be in the record by the time this is called. Calls that come from loading are skipped.
void TFURS::KXSelection1ChangeData(TKXSelection*, std::int32_t, bool fromLoaded) {
  if (fromLoaded) return;
  FillTree();
  RefreshMeasureRows();
  RefreshStatusBar();
}

void TFURS::PriceAdjustmentChangeData(TKXDoubleEdit*, double, bool fromLoaded) {
  // Loading a stored value is no edit, so it must not start a recomputation.
  if (fromLoaded) return;
  RecomputeUrsAdjustedPrice(item_.get());
  adjustedPrice_->GetData();
}

void TFURS::KXButton2Click() {
  // The result is set before the window closes, so that it is in place for whoever waits for the
  // dialog.
  SetModalResult(1);
  close();
}
