/*
 * Browses the RTS catalogue and prices the chosen object in one of ten price columns. The
 * constructor builds the controls and hooks up their handlers; Setup must follow to fill the tree,
 * the column buttons and the grid. The record item_ is the state that everything shares: picking a
 * tree node overwrites it, picking a column reprices it, and the controls are then read again from
 * it. Its "ROCNIK" selects the catalogue and its "INDEX" the object in every lookup, so a handler
 * changes the record first and refreshes the display afterwards.
 */
#include "appraisal/methods/cost/forms/RTS.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/grid/KXGrid.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/menus/KXStatusBar.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/tree/KXTreeView.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/catalogues/RtsCatalogue.h"
#include "appraisal/methods/cost/forms/ThuWindowParts.h"
#include "appraisal/methods/cost/indicators/ThuIndicators.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QTreeWidgetItem>

#include <string>

namespace {

// The left edge of everything beside the tree, which spans 8 to 308 and so leaves a gap of 12.
constexpr int kRtsRight = 320;
// Line n of the price page lies at 10 + n * 28, which puts the fifth line, n = 4, at 122.
constexpr int kRtsRowHeight = 28;

}  // namespace

// The base is initialised before the members, so item.get() is read while the parameter still owns
// the record. The later move into item_ passes on the ownership and not the address, so the
// pointer given to the base stays valid.
TFRTS::TFRTS(const TRTS& catalogue, std::unique_ptr<TKXDataObject> item, QWidget* owner)
    : TKXForm(ThuWithFormData(item.get(), owner)), catalogue_(catalogue), item_(std::move(item)) {
  setObjectName("FRTS");
  setWindowTitle(QString::fromUtf8("Databáze dat THU - RTS Brno"));
  resize(1010, 650);
  const ThuHead head = MakeThuHead(this, kRtsRight, {"KXTV", "KXStringEdit1", "KXStringEdit2", "Název:"_cp, "JKSO:"});
  tree_ = head.tree;
  catalogueChoice_ = head.catalogueChoice;

  columns_ = new TKXGroupBox(this);
  columns_->setObjectName("KXGroupBox1");
  columns_->Text = "Konstrukční materiálová charakteristika"_cp;
  columns_->Reference = "KMCH";
  columns_->setGeometry(kRtsRight, 100, 680, 176);
  // The buttons stand in two columns of five: column 7 gets x = 12 + 1 * 336 = 348 and y = 22 + 2
  // * 30 = 82.
  for (int column = 0; column < kColumnButtons; ++column) {
    auto* button = new TKXRadioButton(columns_);
    button->setObjectName(QString("KXRadioButton%1").arg(column + 1));
    button->Index = column;
    button->setGeometry(12 + (column / 5) * 336, 22 + (column % 5) * 30, 324, DefaultControlHeight);
    columnButtons_[column] = button;
  }
  // This caption is set once here; SetupColumnButtons later changes only the enabled state of this
  // button.
  columnButtons_[kRtsUndefinedColumn]->SetText("Neuvedeno");

  pages_ = new TKXPageControl(this);
  pages_->setObjectName("PageControl1");
  pages_->setGeometry(kRtsRight, 284, 680, 296);
  BuildPricePage(pages_->AddPage("Jednotková cena"_cp));
  TKXTabSheet* sharesPage = pages_->AddPage("Objemové podíly"_cp);
  grid_ = MakeThuGrid(sharesPage, false);
  grid_->setGeometry(4, 4, 664, 256);

  const ThuFoot foot = MakeThuFoot(this, kRtsRight, 588);
  comparisonButton_ = foot.comparison;
  TKXButton* close = foot.close;
  status_ = foot.status;

  connect(tree_->Tree(), &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* node, QTreeWidgetItem*) { KXTVChange(node); });
  catalogueChoice_->OnSetParams = [this](TKXSelection* s) { KXSelection1SetParams(s); };
  catalogueChoice_->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { KXSelection1ChangeData(s, v, l); };
  columns_->OnChangeData = [this](TKXGroupBox* s, std::int32_t v, bool l) { KXGroupBox1ChangeData(s, v, l); };
  close->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  Loaded();
  grid_->Loaded();
}

TFRTS::~TFRTS() = default;

// The unit price and the adjusted price are disabled because they come from the pricing and are
// not typed in. They are kept as members so that KXGroupBox1ChangeData can refresh them; the other
// edits work through their references alone. The unit labels stay blank until SetupColumnButtons
// fills them.
void TFRTS::BuildPricePage(QWidget* page) {
  ThuLabel(page, "LabelJC", "Jednotková cena:"_cp, 8, 10, 220);
  unitPrice_ = ThuDoubleEdit(page, "KXDoubleEdit1", "JC.#0", 240, 10, 110);
  unitPrice_->setEnabled(false);
  unitPriceUnit_ = ThuLabel(page, "LabelJCJednotka", "", 356, 10, 100);
  ThuLabel(page, "LabelUCena", "Upravená jednotková cena:"_cp, 8, 10 + kRtsRowHeight, 220);
  adjustedPrice_ = ThuDoubleEdit(page, "KXDoubleEdit3", "U CENA", 240, 10 + kRtsRowHeight, 110);
  adjustedPrice_->setEnabled(false);
  adjustedPriceUnit_ = ThuLabel(page, "LabelUCenaJednotka", "", 356, 10 + kRtsRowHeight, 100);
  ThuLabel(page, "LabelKoeficient", "Koeficient úpravy ceny:"_cp, 8, 10 + 2 * kRtsRowHeight, 220);
  ThuDoubleEdit(page, "KXDoubleEdit4", "KOEFICIENT", 240, 10 + 2 * kRtsRowHeight, 90);
  ThuLabel(page, "LabelVRN", "Vedlejší rozpočtové náklady:"_cp, 8, 10 + 3 * kRtsRowHeight, 220);
  ThuDoubleEdit(page, "KXDoubleEdit5", "VRN", 240, 10 + 3 * kRtsRowHeight, 90);
  ThuLabel(page, "LabelProcenta", "%", 336, 10 + 3 * kRtsRowHeight, 20);
  ThuLabel(page, "LabelVaha", "Váha:"_cp, 8, 10 + 4 * kRtsRowHeight, 220);
  ThuDoubleEdit(page, "KXDoubleEdit6", "VAHA", 240, 10 + 4 * kRtsRowHeight, 90);
}

void TFRTS::Setup() {
  comparisonButton_->hide();
  FillTree();
  SetupColumnButtons();
  grid_->GetData();
}

// The tree gets a bare pointer without a length, so the closing kSelItemEnd entry marks where the
// list stops. It is appended before data() is taken, because growing the vector can move its
// storage.
void TFRTS::FillTree() {
  treeItems_ = catalogue_.GetItemTree(item_->GetByte("ROCNIK"));
  treeItems_.push_back(SelItem{kSelItemEnd, nullptr, nullptr, kSelItemNoImage});
  tree_->SetParams(treeItems_.data());
  tree_->FillByParams();
}

// A named column is offered only when it has both a name and a price other than zero; a named
// column priced at 0 is disabled and reads "Nepoužito". The undefined column has no catalogue
// name, so its price alone decides.
void TFRTS::SetupColumnButtons() {
  const std::uint8_t year = item_->GetByte("ROCNIK");
  const auto object = std::int32_t(item_->GetDword("INDEX"));
  const std::array<AnsiString, kRtsNamedColumns> names = catalogue_.GetKmchNames(year, object);
  for (std::uint8_t column = 0; column < kRtsNamedColumns; ++column) {
    const bool offered = !names[column].empty() && catalogue_.UnitPrice(year, object, column) != 0;
    columnButtons_[column]->setEnabled(offered);
    columnButtons_[column]->SetText(offered ? names[column] : AnsiString("Nepoužito"_cp));
  }
  columnButtons_[kRtsUndefinedColumn]->setEnabled(catalogue_.UnitPrice(year, object, kRtsUndefinedColumn) != 0);
  const char* unit = RtsPriceUnit(item_->GetByte("MJ.#0"));
  unitPriceUnit_->SetText(unit);
  adjustedPriceUnit_->SetText(unit);
}

// A group node, no node, or an object the catalogue has no data for leaves the record and the
// display as they were. Otherwise Assign fills the existing record instead of replacing it, so the
// pointer the form already holds stays good, and the buttons and grid are refreshed only after
// that.
void TFRTS::KXTVChange(QTreeWidgetItem* node) {
  const std::int32_t object = ThuNodeObject(node);
  if (object == -1) return;
  const std::unique_ptr<TKXDataObject> data = catalogue_.GetItemData(item_->GetByte("ROCNIK"), object);
  if (!data) return;
  item_->Assign(data.get());
  SetDataObjects(item_.get(), nullptr);
  SetupColumnButtons();
  grid_->GetData();
}

// The list is held in a member because the control receives only a pointer to its storage, which
// has to outlast this call.
void TFRTS::KXSelection1SetParams(TKXSelection* sender) {
  catalogueItems_ = catalogue_.GetCatalogueSelItems();
  sender->SetParams(catalogueItems_.data());
}

// FillTree takes the year from the record, so it relies on the new choice being stored there by
// now. Changes reported during loading are skipped, as Setup fills the tree itself.
void TFRTS::KXSelection1ChangeData(TKXSelection*, std::int32_t, bool fromLoaded) {
  if (!fromLoaded) FillTree();
}

// The repricing works on the record alone, so the two price edits and the grid have to be read
// again after it.
void TFRTS::KXGroupBox1ChangeData(TKXGroupBox*, std::int32_t, bool fromLoaded) {
  if (fromLoaded) return;
  PriceRtsColumn(catalogue_, item_.get());
  unitPrice_->GetData();
  adjustedPrice_->GetData();
  grid_->GetData();
}

void TFRTS::KXButton2Click() {
  SetModalResult(1);
  close();
}
