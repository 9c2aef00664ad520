/*
 * Shows the constructions of the equipment catalogue in a tree, one tab for each building
 * category, and lets the user add, change, delete and keep them. Choosing an item node binds the
 * decree boxes and the sheet of standards to the catalogue's own record, so changes there act on
 * it directly. The name and element go through a TFEditorItem dialog instead, which returns its
 * record by AddNewItem or ApplyEdit. Nodes hold plain pointers to catalogue records, so a node has
 * to go before its record does. ShowBlank binds the controls to an empty record whenever no item
 * is to be shown.
 */
#include "appraisal/methods/cost/forms/EditorVybaveniWindow.h"

#include "framework/controls/MessageWindow.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/labels/KXMemo.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "framework/controls/tree/KXTreeView.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/catalogues/BuildingTypes.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveni.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveniClasses.h"
#include "appraisal/methods/cost/equipment/EquipmentEditorRules.h"
#include "appraisal/methods/cost/forms/EditorItem.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The item role holds a record's address, the image role its state and the element role a position
// in elementNodes_. Element nodes have no item role and an image of -1, which is how the commands
// tell them from items.
constexpr int kEditorItemRole = Qt::UserRole + 1;
constexpr int kEditorImageRole = Qt::UserRole + 2;
constexpr int kEditorElementRole = Qt::UserRole + 3;
constexpr int kEditorDetailLeft = 330;

// The decree numbers of the bits of "Vyhlaska".
constexpr const char* kEditorDecrees[TFEditorVybaveni::kDecreeCount] = {
    "178", "295", "279", "127", "173", "338", "325", "540", "452", "640", "617",
    "76",  "3",   "456", "460", "364", "387", "450", "441", "199", "345", "53"};

// An image that is neither the maker's nor the user's gets the information icon.
QIcon EditorStateIcon(int image) {
  const QStyle::StandardPixmap pixmap = image == kEditorMakerImage  ? QStyle::SP_DriveHDIcon
                                        : image == kEditorUserImage ? QStyle::SP_FileIcon
                                                                    : QStyle::SP_FileDialogInfoView;
  return QApplication::style()->standardIcon(pixmap);
}

// "chybí" goes after every other item; the others in the locale's order.
bool EditorNodeBefore(const QTreeWidgetItem* first, const QTreeWidgetItem* second) {
  static const QString missing = QString::fromUtf8("chybí");
  const bool firstMissing = first->text(0) == missing;
  const bool secondMissing = second->text(0) == missing;
  // When just one of the two is the missing entry, the first goes ahead only if the second is that
  // entry. Two equal texts give false both ways, as std::stable_sort requires of its comparison.
  if (firstMissing != secondMissing) return secondMissing;
  return QString::localeAwareCompare(first->text(0), second->text(0)) < 0;
}

QPointer<TFEditorVybaveni>& EditorWindowReference() {
  static QPointer<TFEditorVybaveni> window;
  return window;
}

}  // namespace

TFEditorVybaveni::TFEditorVybaveni(std::unique_ptr<TKXDataObject> blank, bool makerMode, QWidget* owner)
    : TKXForm([&] {
        // Runs before blank moves into blank_, while the parameter still owns the record.
        SetNextFormData(blank.get(), nullptr);
        return owner;
      }()),
      blank_(std::move(blank)),
      makerMode_(makerMode) {
  setObjectName("FEditorVybaveni");
  setWindowTitle(QString::fromUtf8("Editor vybavení"));
  // This size also becomes the fixed size of the scrolled content, so it has to be set before
  // ScrollContent runs.
  resize(980, 640);
  BuildTools();
  tabs_ = new QTabBar(this);
  tabs_->setObjectName("TabControl1");
  for (const char* tab : {"Budovy", "Haly", "Rodinné domky", "Rekreační chaty", "Garáže", "Vedlejší stavby"})
    tabs_->addTab(QString::fromUtf8(tab));
  tabs_->setGeometry(8, 40, 964, 26);
  tree_ = new TKXTreeView(this);
  tree_->setObjectName("TreeView");
  tree_->setGeometry(8, 70, 312, 562);
  tree_->Tree()->setContextMenuPolicy(Qt::CustomContextMenu);
  // The filter sends the tree's key presses to eventFilter, which handles Enter, Insert and
  // Delete.
  tree_->Tree()->installEventFilter(this);
  BuildDetail();
  // Comes after all controls are built, because it moves the window's direct children into the
  // scrolled content.
  ScrollContent();
  // Connected only now, since QTabBar reports a change of current tab when its first tab is added,
  // and that would have filled a tree not yet made.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int) { TabControl1Change(); });
  connect(tree_->Tree(), &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* node, QTreeWidgetItem*) { BTreeViewSelected(node); });
  connect(tree_->Tree(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const bool item = SelectedItem() != nullptr;
    // The menu's item commands get their state as the menu opens, unlike the tool buttons, which
    // follow the selection through EnableItemCommands.
    for (QAction* action : {editAction_, deleteAction_, keepAction_}) action->setEnabled(item);
    // Qt gives this position in the coordinates of the viewport for a scroll area, so the viewport
    // does the mapping.
    popup_->popup(tree_->Tree()->viewport()->mapToGlobal(at));
  });
  Loaded();
  EnableItemCommands(false);
}

TFEditorVybaveni::~TFEditorVybaveni() = default;

void TFEditorVybaveni::BuildTools() {
  struct Tool {
    int number;
    const char* hint;
    QStyle::StandardPixmap icon;
    void (TFEditorVybaveni::*command)();
  };
  // The numbers name the buttons and index toolButtons_, so they need not follow the order on
  // screen. EnableItemCommands relies on 2, 3 and 8.
  const Tool tools[] = {
      {1, "Přidat konstrukci", QStyle::SP_FileDialogNewFolder, &TFEditorVybaveni::AddConst},
      {2, "Odebrat konstrukci", QStyle::SP_TrashIcon, &TFEditorVybaveni::DelConst},
      {3, "Upravit konstrukci", QStyle::SP_FileDialogContentsView, &TFEditorVybaveni::UpdateConst},
      {8, "Uložit dočasnou konstrukci", QStyle::SP_DialogSaveButton, &TFEditorVybaveni::Tmp2UsrConst},
      {7, "Importovat data z programu TXR3000", QStyle::SP_ArrowDown, nullptr},
      {6, "Exportovat data", QStyle::SP_ArrowUp, nullptr},
  };
  int left = 8;
  for (const Tool& tool : tools) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString("ToolButton%1").arg(tool.number));
    button->setToolTip(QString::fromUtf8(tool.hint));
    button->setIcon(QApplication::style()->standardIcon(tool.icon));
    button->setGeometry(left, 6, 28, 28);
    left += 32;
    toolButtons_[tool.number] = button;
    // A tool without a command is still made and can be found by its number, but stays hidden. The
    // two of them stand last, so they leave no gap in the row.
    if (tool.command)
      connect(button, &QToolButton::clicked, this, tool.command);
    else
      button->hide();
  }
  popup_ = new TKXPopupMenu(this);
  popup_->setObjectName("KXPopupMenu1");
  popup_->addAction(QString::fromUtf8("Přidat konstrukci"), this, &TFEditorVybaveni::AddConst);
  popup_->addSeparator();
  editAction_ = popup_->addAction(QString::fromUtf8("Upravit konstrukci"), this, &TFEditorVybaveni::UpdateConst);
  deleteAction_ = popup_->addAction(QString::fromUtf8("Odstranit konstrukci"), this, &TFEditorVybaveni::DelConst);
  popup_->addSeparator();
  keepAction_ =
      popup_->addAction(QString::fromUtf8("Uložit dočasnou konstrukci"), this, &TFEditorVybaveni::Tmp2UsrConst);
}

// The controls keep the places the window was made with: a smaller window, as the work space
// tiles it, scrolls them instead of cutting them off.
void TFEditorVybaveni::ScrollContent() {
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("ScrollBox1");
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget;
  // Only direct children move, and what lies inside them goes along. Windows such as the popup
  // menu stay with the editor, as does the scroll area, which can't go into its own content.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child != scroll && !child->isWindow()) child->setParent(content);
  content->setFixedSize(size());
  scroll->setWidget(content);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
}

void TFEditorVybaveni::BuildDetail() {
  auto* caption = new TKXLabel(this);
  caption->SetText("Konstrukce:");
  caption->setGeometry(kEditorDetailLeft, 76, 80, DefaultControlHeight);
  itemLabel_ = new TKXLabel(this);
  itemLabel_->setObjectName("KonstrukceLabel");
  // Until a construction is chosen the label says nothing, not its class name.
  itemLabel_->SetText("");
  QFont bold = itemLabel_->font();
  bold.setBold(true);
  itemLabel_->setFont(bold);
  itemLabel_->setGeometry(kEditorDetailLeft + 84, 76, 550, DefaultControlHeight);
  auto* decreesCaption = new TKXLabel(this);
  decreesCaption->SetText("Platí pro vyhlášku:"_cp);
  decreesCaption->setGeometry(kEditorDetailLeft, 106, 200, DefaultControlHeight);
  for (int bit = 0; bit < kDecreeCount; ++bit) {
    auto* box = new TKXCheckBox(this);
    box->setObjectName(QString("KXCheckBox%1").arg(bit + 1));
    box->Reference = "Vyhlaska";
    box->IntType = eCheckIntType::itDword;
    // Box n stands for bit n - 1 of "Vyhlaska". The position of a number in kEditorDecrees is
    // therefore part of the stored data, and reordering the table would put the wrong caption on
    // bits already saved.
    box->BitNr = bit;
    box->SetText(kEditorDecrees[bit]);
    // The first twenty boxes fill two rows of ten and the rest go to the third row from column 6.
    // Bit 13 gets column 3 of row 1, at 516, 156, and bit 20 gets column 6 of row 2, at 702, 182.
    // Columns 4 and 5 of that row are left for the caption below, which ends at 698.
    const int column = bit < 20 ? bit % 10 : 6 + bit - 20;
    const int row = bit < 20 ? bit / 10 : 2;
    box->setGeometry(kEditorDetailLeft + column * 62, 130 + row * 26, 56, DefaultControlHeight);
    decrees_[bit] = box;
  }
  auto* allCaption = new TKXLabel(this);
  allCaption->SetText("nastavit vše na:"_cp);
  allCaption->setGeometry(kEditorDetailLeft + 4 * 62, 182, 120, DefaultControlHeight);
  const char* standards[4] = {"P", "S", "N", "C"};
  const char* names[4] = {"KXButton6", "KXButton7", "KXButton8", "KXButton1"};
  for (int i = 0; i < 4; ++i) {
    auto* button = new TKXButton(this);
    button->setObjectName(names[i]);
    button->SetCaption(standards[i]);
    // The four buttons start at 330 + 620 - 120 = 830 and follow at 860, 890 and 920.
    button->setGeometry(kEditorDetailLeft + 10 * 62 - 4 * 30 + i * 30, 212, 26, 24);
    // Copied for the lambda to capture by value, because the click comes long after the loop has
    // ended. The captions above must keep the order of kEditorStandards.
    const std::uint8_t standard = kEditorStandards[i];
    button->OnClick = [this, standard](TKXWinControl*) { StandardClick(standard); };
  }
  auto* memoCaption = new TKXLabel(this);
  memoCaption->SetText("Popis standardu konstrukce:"_cp);
  memoCaption->setGeometry(kEditorDetailLeft, 244, 300, DefaultControlHeight);
  memo_ = new TKXMemo(this);
  memo_->setObjectName("KXMemo1");
  memo_->setGeometry(kEditorDetailLeft, 266, 640, 80);
  sheet_ = new TKXSheet(this);
  sheet_->setObjectName("KXSheet1");
  sheet_->Reference = "Subitems";
  sheet_->setGeometry(kEditorDetailLeft, 354, 640, 278);
  struct Column {
    const char* item;
    const char* caption;
    TGridColumnType type;
    int width;
  };
  for (const Column& column : {Column{"Ucel", "Účel užití a stavby"_cp, gctStatic, 440}, Column{"P", "P", gctCheck, 40},
                               Column{"S", "S", gctCheck, 40}, Column{"N", "N", gctCheck, 40},
                               Column{"C", "C", gctCheck, 40}}) {
    TGridColumn* added = sheet_->Columns.Add();
    added->SetReference(column.item);
    added->SetColumnType(column.type);
    added->SetWidth(column.width);
    added->Name = column.item;
    added->SetCaption(column.caption);
  }
  // EditorFlagChanged works on the record and not on the sheet, so the sheet is redrawn to show
  // what the other columns of the row hold afterwards.
  sheet_->OnDataChanged = [this](TSheetModel*, int row, int col, const AnsiString&) {
    EditorFlagChanged(GetDataObject(), std::uint16_t(row), col);
    sheet_->Refresh();
  };
  // The rows are the purposes of use of the item, so the user may change their flags but not add
  // or remove rows.
  sheet_->OnCanInsertLine = [](TSheetModel*, int, bool& can) { can = false; };
  sheet_->OnCanDeleteLine = [](TSheetModel*, int, bool& can) { can = false; };
  // The purposes scroll in a place of their own at the window's foot.
  PlaceSheetInScrollArea(sheet_, sheet_->geometry());
  // Columns 1 to 4 are the flags P, S, N and C, and column 0 is the text. The flag that marks the
  // row's present standard is read-only, so a standard is changed by ticking another one and not
  // by clearing it.
  sheet_->OnEditControlEnable = [this](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
    if (col >= 1 && col <= 4 && EditorStandardColumn(GetDataObject(), std::uint16_t(row)) == col) enabled = ecReadOnly;
  };
}

std::uint8_t TFEditorVybaveni::CurrentCategory() const { return EditorTabCategory(tabs_->currentIndex()); }

QToolButton* TFEditorVybaveni::ToolButton(int number) const {
  return number >= 0 && number < int(toolButtons_.size()) ? toolButtons_[number] : nullptr;
}

QTreeWidgetItem* TFEditorVybaveni::ElementNode(int position) const {
  return position >= 0 && position < int(elementNodes_.size()) ? elementNodes_[position] : nullptr;
}

TKXDataObject* TFEditorVybaveni::NodeItem(const QTreeWidgetItem* node) {
  // An element node has no value in this role, which reads as 0 and so gives null. The node
  // doesn't own the record.
  return node ? reinterpret_cast<TKXDataObject*>(node->data(0, kEditorItemRole).value<quintptr>()) : nullptr;
}

int TFEditorVybaveni::NodeImage(const QTreeWidgetItem* node) {
  return node ? node->data(0, kEditorImageRole).toInt() : -1;
}

void TFEditorVybaveni::PrepareData() {
  MessageWindow waiting("Připravují se data pro Editor vybavení ..."_cp);
  waiting.Show();
  // Filled here and not in the constructor, so whoever creates the window has to call PrepareData
  // before the tree shows anything.
  FillTree();
  waiting.Hide();
}

void TFEditorVybaveni::TabControl1Change() {
  FillTree();
  // The record shown belonged to the tab just left, so the controls are taken off it.
  ShowBlank();
}

void TFEditorVybaveni::FillTree() {
  QTreeWidget* tree = tree_->Tree();
  tree->clear();
  // The clear above has deleted these nodes, so the pointers to them have to go as well.
  elementNodes_.clear();
  const std::uint8_t category = CurrentCategory();
  if (const ConstructionElementName* elements = ConstructionElementsOfKind(category))
    for (int i = 0; elements[i].number != kTypStavbyEnd; ++i) {
      auto* node = new QTreeWidgetItem(tree);
      node->setText(0, QString("%1. %2").arg(elements[i].number).arg(AnsiToQString(elements[i].name)));
      // The position stored here is also the node's index in elementNodes_. AddConst adds 1 to it
      // to get the "Konstrukce" of a new item.
      node->setData(0, kEditorElementRole, i);
      node->setData(0, kEditorImageRole, -1);
      elementNodes_.push_back(node);
    }
  const std::uint16_t count = EditorVybaveni().CountEditorItems(category);
  // Items need an element node as parent, so a category without elements shows none.
  for (std::uint16_t i = 0; i < count && !elementNodes_.empty(); ++i) {
    if (i % 10 == 9) ProcessEventsLocally();
    AddItemNode(EditorVybaveni().GetEditorItem(i, category));
  }
  SortTree();
}

QTreeWidgetItem* TFEditorVybaveni::AddItemNode(TKXDataObject* item) {
  if (!item || elementNodes_.empty()) return nullptr;
  // EditorElementNode turns "Konstrukce" into an index that must lie within elementNodes_. The
  // test above keeps it from being asked about an empty list.
  QTreeWidgetItem* parent =
      elementNodes_[EditorElementNode(item->GetByte("Konstrukce"), int(elementNodes_.size()))];
  auto* node = new QTreeWidgetItem(parent);
  node->setText(0, AnsiToQString(item->GetString("Nazev").c_str()));
  // Only the address is stored. The record stays with the catalogue and must outlive the node.
  node->setData(0, kEditorItemRole, QVariant::fromValue(quintptr(item)));
  const int image = EditorItemImage(item->GetByte("Typ"));
  node->setData(0, kEditorImageRole, image);
  node->setIcon(0, EditorStateIcon(image));
  return node;
}

void TFEditorVybaveni::SortTree() {
  for (QTreeWidgetItem* element : elementNodes_) {
    // The children are detached, sorted as a plain list and put back in one go. The sort is
    // stable, so items of the same name keep the order in which they were added.
    QList<QTreeWidgetItem*> items = element->takeChildren();
    std::stable_sort(items.begin(), items.end(), EditorNodeBefore);
    element->addChildren(items);
  }
}

TKXDataObject* TFEditorVybaveni::SelectedItem() const { return NodeItem(tree_->Tree()->currentItem()); }

void TFEditorVybaveni::EnableItemCommands(bool item) {
  for (int number : {2, 3, 8}) toolButtons_[number]->setEnabled(item);
}

void TFEditorVybaveni::BTreeViewSelected(QTreeWidgetItem* node) {
  TKXDataObject* item = NodeItem(node);
  EnableItemCommands(item != nullptr);
  // An element node only disables the item commands, and the detail controls keep the record they
  // had.
  if (!item) return;
  // This is the catalogue's record and not a copy, so the decree boxes and the sheet work on it
  // without an "Ok".
  SetDataObjects(item, nullptr);
  itemLabel_->SetText(item->GetString("Nazev").c_str());
}

void TFEditorVybaveni::ShowBlank() {
  // The controls always get a record here, even if an empty one, and no longer point to a
  // catalogue item that may be about to go.
  SetDataObjects(blank_.get(), nullptr);
  memo_->SetText("");
  itemLabel_->SetText("");
}

void TFEditorVybaveni::Warn(const char* message) { ShowMessageBox(message, kEditorCaption, MB_ICONWARNING); }

void TFEditorVybaveni::OpenItemDialog(std::unique_ptr<TKXDataObject> data, int mode, TKXDataObject* catalogueItem) {
  // The call returns while the dialog is still open. The result arrives later through AddNewItem
  // or ApplyEdit, and cancelling calls neither.
  auto* dialog = new TFEditorItem(std::move(data), this, catalogueItem);
  dialog->Setup(mode, CurrentCategory());
  dialog->show();
  dialog->activateWindow();
}

void TFEditorVybaveni::AddConst() {
  QTreeWidgetItem* node = tree_->Tree()->currentItem();
  // 255 stands for no element. A selected item passes on its own element, and an element node its
  // position plus 1, so the third node holds 2 and gives 3. With nothing selected the field is
  // left as the new record has it.
  std::uint8_t element = 255;
  if (TKXDataObject* item = NodeItem(node))
    element = item->GetByte("Konstrukce");
  else if (node)
    element = std::uint8_t(node->data(0, kEditorElementRole).toInt() + 1);
  auto data = std::make_unique<TKXDataClassObject>(&DC_EDITOR_ITEM);
  if (element != 255) data->SetByte("Konstrukce", element);
  OpenItemDialog(std::move(data), TFEditorItem::kNewItem, nullptr);
}

void TFEditorVybaveni::UpdateConst() {
  TKXDataObject* item = SelectedItem();
  if (!item) return Warn(kEditorNoItemToEdit);
  if (!EditorItemChangeable(item, makerMode_)) return Warn(kEditorMakerItemNotEditable);
  // The dialog edits a copy so that cancelling leaves the catalogue item as it was. The item
  // itself goes along as the target ApplyEdit writes to.
  auto copy = std::make_unique<TKXDataClassObject>(&DC_EDITOR_ITEM);
  copy->Assign(item);
  OpenItemDialog(std::move(copy), TFEditorItem::kEditItem, item);
}

void TFEditorVybaveni::DelConst() {
  QTreeWidgetItem* node = tree_->Tree()->currentItem();
  TKXDataObject* item = NodeItem(node);
  if (!item) return Warn(kEditorNoItemToDelete);
  if (!EditorItemChangeable(item, makerMode_)) return Warn(kEditorMakerItemNotDeletable);
  const AnsiString question = AnsiString("Chystáte se odstranit konstrukci - "_cp) + QStringToAnsi(node->text(0)) +
                              ".\nChcete jí opravdu odstranit?"_cp;
  if (ShowMessageBox(question, kEditorCaption, MB_ICONWARNING | MB_YESNO) == IDYES) {
    // The order matters: the controls let go of the record, then the node holding its address is
    // deleted, and only then is the record removed from the catalogue.
    ShowBlank();
    delete node;
    EditorVybaveni().RemoveEditorItem(item, CurrentCategory());
  }
  // Deleting the node can make a neighbour current, which BTreeViewSelected would bind and show,
  // so the details are emptied once more.
  ShowBlank();
}

void TFEditorVybaveni::Tmp2UsrConst() {
  QTreeWidgetItem* node = tree_->Tree()->currentItem();
  TKXDataObject* item = NodeItem(node);
  if (!item) return Warn(kEditorNoItemToKeep);
  // False means there was nothing left to keep. On success the node only needs its new state and
  // icon, and the tree isn't filled again.
  if (!KeepRememberedItem(item)) return Warn(kEditorItemAlreadyKept);
  node->setData(0, kEditorImageRole, kEditorUserImage);
  node->setIcon(0, EditorStateIcon(kEditorUserImage));
}

void TFEditorVybaveni::StandardClick(std::uint8_t standard) {
  SetEditorStandard(GetDataObject(), standard);
  sheet_->Refresh();
}

void TFEditorVybaveni::AddNewItem(TKXDataObject* item, std::uint8_t category) {
  // Owns the record until the catalogue accepts it, so each early return before that frees it.
  std::unique_ptr<TKXDataObject> owned(item);
  // An item without an element has no place in the tree and isn't added.
  if (item->GetByte("Konstrukce") == 255) return;
  StampEditorItem(item);
  // Written after the stamp, so that this type is the one that stays.
  if (item->GetBool("Private")) item->SetByte("Typ", kEditorMakerItem);
  if (!EditorVybaveni().AddEditorItem(item, category)) return;
  owned.release();
  // The catalogue has the item by now. If another tab is showing, its node appears when that
  // category is next filled.
  if (category != CurrentCategory()) return;
  if (QTreeWidgetItem* node = AddItemNode(item)) tree_->Tree()->scrollToItem(node);
}

void TFEditorVybaveni::ApplyEdit(TKXDataObject* catalogueItem, TKXDataObject* copy) {
  // The copy is only a source of values here and is freed on return.
  std::unique_ptr<TKXDataObject> owned(copy);
  StampEditorItem(copy);
  // Editing turns a remembered item into one of the user's own.
  if (copy->GetByte("Typ") == kEditorRememberedItem) copy->SetByte("Typ", kEditorUserItem);
  itemLabel_->SetText(copy->GetString("Nazev").c_str());
  // The element may have changed, so the old node is removed wherever it is and a new one is made
  // below. The children are walked from the last to the first because a deletion shifts those
  // after it.
  for (QTreeWidgetItem* element : elementNodes_)
    for (int i = element->childCount() - 1; i >= 0; --i)
      if (NodeItem(element->child(i)) == catalogueItem) delete element->child(i);
  // The values are copied into the existing record, which keeps its address, so pointers to it
  // remain valid. The new node joins the end of its element's children and is sorted in at the
  // next FillTree.
  catalogueItem->Assign(copy);
  if (QTreeWidgetItem* node = AddItemNode(catalogueItem)) tree_->Tree()->scrollToItem(node);
}

bool TFEditorVybaveni::eventFilter(QObject* watched, QEvent* event) {
  if (watched != tree_->Tree() || event->type() != QEvent::KeyPress) return TKXForm::eventFilter(watched, event);
  QTreeWidgetItem* node = tree_->Tree()->currentItem();
  // With no current node the key goes on to the tree, so even Insert does nothing here.
  if (!node) return false;
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter edits an item but opens or closes an element node.
      if (NodeItem(node))
        UpdateConst();
      else
        node->setExpanded(!node->isExpanded());
      // True stops the tree from handling the key as well.
      return true;
    case Qt::Key_Insert:
      AddConst();
      return true;
    case Qt::Key_Delete:
      // Delete on an element node is swallowed without a warning, whereas the tool's command would
      // show one.
      if (NodeItem(node)) DelConst();
      return true;
    default:
      return false;
  }
}

TFEditorVybaveni* ShowEditorVybaveni(bool makerMode, bool& made) {
  QPointer<TFEditorVybaveni>& window = EditorWindowReference();
  made = !window;
  // The mode is fixed when the window is made. A later call with another makerMode gets the
  // existing window unchanged.
  if (made) window = new TFEditorVybaveni(std::make_unique<TKXDataClassObject>(&DC_EDITOR_ITEM), makerMode);
  // Runs on every call, so a window already open has its tree filled afresh from the catalogue.
  window->PrepareData();
  return window;
}
