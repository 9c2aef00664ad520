/*
 * Lets the user maintain the space types of one appraisal in a modal dialog. ShowSpaceTypes finds
 * the document behind the owner, LoadSpaceTypes takes the catalogue record from it and FillTree
 * turns the flat list into a two-level tree. Id arithmetic alone links an item to its category,
 * and each node carries its Id, so the handlers get from node to record without holding record
 * pointers. Selecting a node sets current_ and decides which controls are enabled; the add and
 * delete handlers then change the catalogue and the tree together.
 */
#include "appraisal/methods/comparison/forms/TypyProstor.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/tree/KXTreeView.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/methods/comparison/rent/SpaceTypeCatalogue.h"
#include "appraisal/methods/cost/forms/JednotkyFrame.h"
#include "appraisal/methods/cost/forms/PodlaziFrameVecna.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <memory>

namespace {

// A multiple of the span, so it heads a branch of the tree like a category, but it takes no new
// items: KXTreeView1Change keeps adding disabled on it and AddButtonClick refuses it. Items below
// it can still be deleted.
constexpr std::uint32_t kSpaceTypesNonRentable = 9900;
// Distance between two category Ids. A category has an Id divisible by 100 and owns the 99 Ids
// after it: 300 owns 301 to 399, and 400 is the next category.
constexpr std::uint32_t kSpaceTypesSpan = 100;
constexpr int kSpaceTypesWidth = 560;
constexpr int kSpaceTypesHeight = 360;
constexpr int kSpaceTypesTreeWidth = 260;
constexpr int kSpaceTypesMargin = 8;
constexpr int kSpaceTypesEditHeight = 22;
constexpr int kSpaceTypesButtonWidth = 130;
constexpr int kSpaceTypesButtonHeight = 26;

// Needs the dialog's final size, so the constructor calls it after setFixedSize. Without an owner
// the dialog stays where the window system puts it.
void SpaceTypesCentreOnOwner(QWidget& dialog, const QWidget* owner) {
  const QWidget* window = owner ? owner->window() : nullptr;
  if (!window) return;
  const QRect frame = window->frameGeometry();
  dialog.move(frame.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
}

}  // namespace

// Builds an empty dialog; LoadSpaceTypes must follow to give it a catalogue. The controls are
// children of the form, which deletes them.
TFTypyProstor::TFTypyProstor(QWidget* owner) : TKXForm(owner) {
  setObjectName("FTypyProstor");
  setWindowTitle(AnsiToQString("Definice typů prostor"_cp));
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kSpaceTypesWidth, kSpaceTypesHeight);

  KXTreeView1 = new TKXTreeView(this);
  KXTreeView1->setObjectName("KXTreeView1");
  KXTreeView1->setGeometry(kSpaceTypesMargin, kSpaceTypesMargin, kSpaceTypesTreeWidth,
                           kSpaceTypesHeight - 2 * kSpaceTypesMargin);
  KXTreeView1->Tree()->setHeaderHidden(true);
  // Fires for changes made by code as well as by the user, so current_ also follows setCurrentItem
  // and the removal of the current node.
  connect(KXTreeView1->Tree(), &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* node, QTreeWidgetItem*) { KXTreeView1Change(node); });

  const int left = 2 * kSpaceTypesMargin + kSpaceTypesTreeWidth;
  const int width = kSpaceTypesWidth - left - kSpaceTypesMargin;
  KXLabel2 = new TKXLabel(this);
  KXLabel2->setObjectName("KXLabel2");
  KXLabel2->SetText("Typ prostoru:"_cp);
  KXLabel2->setGeometry(left, 12, width, 18);
  KXLabel3 = new TKXLabel(this);
  KXLabel3->setObjectName("KXLabel3");
  KXLabel3->SetText(AnsiString());
  KXLabel3->setGeometry(left, 32, width, 18);
  QFont bold = KXLabel3->font();
  bold.setBold(true);
  KXLabel3->setFont(bold);
  KXLabel1 = new TKXLabel(this);
  KXLabel1->setObjectName("KXLabel1");
  KXLabel1->SetText("Položka:"_cp);
  KXLabel1->setGeometry(left, 64, width, 18);
  KXStringEdit1 = new TKXStringEdit(this);
  KXStringEdit1->setObjectName("KXStringEdit1");
  KXStringEdit1->setGeometry(left, 84, width, kSpaceTypesEditHeight);
  AddButton = new TKXButton(this);
  AddButton->setObjectName("AddButton");
  AddButton->SetCaption("Přidat položku"_cp);
  AddButton->setGeometry(left, 118, kSpaceTypesButtonWidth, kSpaceTypesButtonHeight);
  AddButton->OnClick = [this](TKXWinControl*) { AddButtonClick(); };
  DelButton = new TKXButton(this);
  DelButton->setObjectName("DelButton");
  DelButton->SetCaption("Odstranit položku"_cp);
  DelButton->setGeometry(left + width - kSpaceTypesButtonWidth, 118, kSpaceTypesButtonWidth,
                         kSpaceTypesButtonHeight);
  DelButton->OnClick = [this](TKXWinControl*) { DelButtonClick(); };
  // No node is current yet, so there is nothing to add to or delete. KXTreeView1Change enables
  // what suits the first node picked.
  for (QWidget* control : {static_cast<QWidget*>(KXLabel1), static_cast<QWidget*>(KXStringEdit1),
                           static_cast<QWidget*>(AddButton), static_cast<QWidget*>(DelButton)})
    control->setEnabled(false);

  SpaceTypesCentreOnOwner(*this, owner);
  Loaded();
}

// Gives 0 for no node. As 0 is also divisible by the span, a caller that tests for a category has
// to test the node itself too.
std::uint32_t TFTypyProstor::NodeId(const QTreeWidgetItem* node) {
  return node ? node->data(0, TKXTreeView::kNodeDataRole).toUInt() : 0;
}

// The dialog only borrows the catalogue, which belongs to the document, so the document has to
// outlive the dialog. With no document the tree is empty and the add and delete handlers do
// nothing.
void TFTypyProstor::LoadSpaceTypes(TFTypyProstor& dialog, TKXReview* document) {
  dialog.catalogue_ = document ? document->GetRootData().GetDataObject("Definice typu prostor") : nullptr;
  dialog.FillTree();
}

// A null parent makes a top-level node. The tree owns the node in both cases, and the Id stored
// under kNodeDataRole is what NodeId reads back.
QTreeWidgetItem* TFTypyProstor::AddNode(QTreeWidgetItem* parent, TKXDataObject& record) {
  auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(KXTreeView1->Tree());
  node->setText(0, AnsiToQString(AnsiString(record.GetString("Name").c_str())));
  node->setData(0, TKXTreeView::kNodeDataRole, record.GetDword("Id"));
  return node;
}

// Walks the list once for the categories and once more within each for its items, so the records
// may stand in any order and siblings keep the order of the list. An item whose category has no
// record of its own does not appear.
void TFTypyProstor::FillTree() {
  current_ = nullptr;
  KXTreeView1->Tree()->clear();
  // No node is current until the user picks one, not even when the tree takes the focus.
  KXTreeView1->Tree()->setCurrentItem(nullptr);
  TKXList* spaceTypes = catalogue_ ? catalogue_->GetList("Seznam") : nullptr;
  if (!spaceTypes) return;
  for (std::uint16_t i = 0; i < spaceTypes->GetCount(); ++i) {
    TKXDataObject* category = SpaceTypeAt(*spaceTypes, i);
    if (!category || category->GetDword("Id") % kSpaceTypesSpan != 0) continue;
    const std::uint32_t categoryId = category->GetDword("Id");
    QTreeWidgetItem* root = AddNode(nullptr, *category);
    for (std::uint16_t j = 0; j < spaceTypes->GetCount(); ++j) {
      TKXDataObject* item = SpaceTypeAt(*spaceTypes, j);
      // A missing record counts as Id 0, which no category can claim because the lower bound is
      // exclusive. For category 300 the test lets through 301 to 399.
      const std::uint32_t id = item ? item->GetDword("Id") : 0;
      if (id > categoryId && id < categoryId + kSpaceTypesSpan) AddNode(root, *item);
    }
  }
}

// Sorts the node into one of three cases by its Id: 300 is a category and allows adding, 305 is an
// item and allows deleting, 9900 allows neither. For an item the disabled edit shows its name and
// KXLabel3 that of its category. When no node is current, the controls keep their last state and
// only current_ is cleared.
void TFTypyProstor::KXTreeView1Change(QTreeWidgetItem* node) {
  current_ = node;
  if (!node) return;
  const std::uint32_t id = NodeId(node);
  const bool item = id % kSpaceTypesSpan != 0;
  const bool category = !item && id != kSpaceTypesNonRentable;
  KXLabel1->setEnabled(category);
  KXStringEdit1->setEnabled(category);
  AddButton->setEnabled(category);
  DelButton->setEnabled(item);
  if (item) {
    KXLabel3->SetText(node->parent() ? QStringToAnsi(node->parent()->text(0)) : AnsiString());
    KXStringEdit1->SetText(QStringToAnsi(node->text(0)));
  } else {
    KXLabel3->SetText(category ? QStringToAnsi(node->text(0)) : AnsiString());
    KXStringEdit1->SetText(AnsiString());
  }
}

void TFTypyProstor::AddButtonClick() {
  const std::uint32_t category = NodeId(current_);
  // Repeats the conditions under which the button is enabled, because the method is public and can
  // be called without it.
  if (!current_ || !catalogue_ || category % kSpaceTypesSpan != 0 || category == kSpaceTypesNonRentable) return;
  const AnsiString name = KXStringEdit1->GetText();
  // A full category refuses further items: the next Id would belong to the next category.
  const std::uint32_t id = AddSpaceType(*catalogue_, category, TKXString(name.c_str()));
  // An Id of 0 means refusal. The tree gets no node and the typed name stays in the edit.
  if (id == 0) {
    ShowMessageBox("Typ prostoru může mít nejvýše 99 položek."_cp, "Upozornění"_cp, MB_ICONWARNING);
    return;
  }
  auto* node = new QTreeWidgetItem(current_);
  node->setText(0, AnsiToQString(name));
  node->setData(0, TKXTreeView::kNodeDataRole, id);
  // The category stays current, so the user can type the next item straight away and see the new
  // one in the open branch.
  current_->setExpanded(true);
  KXStringEdit1->SetText(AnsiString());
}

void TFTypyProstor::DelButtonClick() {
  if (!current_ || !catalogue_ || NodeId(current_) % kSpaceTypesSpan == 0) return;
  TKXList* spaceTypes = catalogue_->GetList("Seznam");
  if (!spaceTypes) return;
  // The record goes first, while the node still exists to supply the Id.
  RemoveSpaceType(*spaceTypes, NodeId(current_));
  // Has to be read before the delete, after which the node can no longer be asked for its parent.
  QTreeWidgetItem* parent = current_->parent();
  delete current_;
  current_ = nullptr;
  if (parent) KXTreeView1->Tree()->setCurrentItem(parent);
  KXStringEdit1->SetText(AnsiString());
}

void ShowSpaceTypes(QWidget* owner) {
  TKXReview* document = FindDocumentContext(owner);
  if (!document) return;
  // The dialog also has the owner as its Qt parent, but the unique_ptr destroys it on return; its
  // destructor detaches it from the parent, so it is not deleted twice.
  auto dialog = std::make_unique<TFTypyProstor>(owner);
  TFTypyProstor::LoadSpaceTypes(*dialog, document);
  RunFormModal(*dialog);
}

void InstallSpaceTypesWindow() {
  // The record the frame passes is ignored: the dialog works on the catalogue of the whole
  // appraisal, which it reaches through the owner.
  TFPodlaziFrameVecna::InstallSpaceTypesWindow([](QWidget* owner, TKXDataObject*) { ShowSpaceTypes(owner); });
  TFJednotkyFrame::InstallSpaceTypesWindow([](QWidget* owner, TKXDataObject*) { ShowSpaceTypes(owner); });
}
