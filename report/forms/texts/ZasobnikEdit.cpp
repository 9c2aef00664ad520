/*
 * Keeps a tree of snippets, an editor pane and the global stack ZasobnikTextu in step. FillTree
 * builds the nodes, and each snippet node carries its stack index, through which the commands
 * reach the item. A selection runs through KXTreeView1Select to ShowItem, which writes the old
 * text back before it loads the new one. The pair shown_ and shownIndex_ says which item the
 * editor's text belongs to, so StoreEditedText has to run before ClearView, before a refill and
 * before indexes shift. Adding and changing go through TFZasobnikItem, which calls FillTree again
 * after Ok.
 */
#include "ZasobnikEdit.h"

#include "CollatedItems.h"
#include "ZasobnikItem.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "framework/editor/KXRichText.h"
#include "framework/document/KXAppStatus.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "report/texts/TextStack.h"
#include "report/texts/TextStackContexts.h"
#include "report/texts/TextStackItemClass.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

TFZasobnikEdit* WZasobnikEdit = nullptr;
std::function<void(int, TFZasobnikEdit*)> TFZasobnikEdit::TransferDialog;

namespace {

QString EditorText(const char* cp1250) { return AnsiToQString(cp1250); }

const char* const kNothingSelected[] = {
    "Nemáte vybranou žádnou položku.\nKlikněte nejprve na nějaký popis v seznamu,\n(objeví se u něj šipka) a tu pak "
    "můžete dále upravovat."_cp,
    "Nemáte vybranou žádnou položku.\nKlikněte nejprve na nějaký popis v seznamu,\n(objeví se u něj šipka) a tu pak "
    "můžete zrušit."_cp,
    "Nemáte vybranou žádnou položku.\nKlikněte nejprve na nějaký popis v seznamu,\n(objeví se u něj šipka) a tu pak "
    "můžete nastavit jako výchozí."_cp,
};
// Indexes into kNothingSelected, so the two lists must keep the same order.
enum { kForUpdate, kForDelete, kForDefault };

void Warn(const char* text) { ShowMessageBox(text, "Upozornění"_cp, MB_ICONWARNING); }

// Of the four cases only a user's snippet that is not the default has no image (-1). A user's
// default gives 5, a maker's default 11 and any other maker's snippet 10.
int StateImageOf(const TPolozkaZasobniku& item) {
  if (item.UserItem) return item.Default ? TFZasobnikEdit::kUserDefaultImage : -1;
  return item.Default ? TFZasobnikEdit::kMakerDefaultImage : TFZasobnikEdit::kMakerItemImage;
}

QIcon StateIcon(const QStyle* look, int image) {
  switch (image) {
    case TFZasobnikEdit::kUserDefaultImage:
      return look->standardIcon(QStyle::SP_DialogApplyButton);
    case TFZasobnikEdit::kMakerDefaultImage:
      return look->standardIcon(QStyle::SP_DialogYesButton);
    case TFZasobnikEdit::kMakerItemImage:
      return look->standardIcon(QStyle::SP_FileDialogInfoView);
    // -1 ends here; setting the empty icon also removes an arrow the node had while it was
    // current.
    default:
      return QIcon();
  }
}

// Accepts null, which the tree returns when nothing is current. NodeData does not, so a node that
// may be null has to pass this test first.
bool IsItemNode(const QTreeWidgetItem* node) { return node && node->data(0, TFZasobnikEdit::kIsItemRole).toBool(); }

int NodeData(const QTreeWidgetItem* node) { return node->data(0, TFZasobnikEdit::kNodeDataRole).toInt(); }

}  // namespace

// Builds the widgets and leaves the tree empty; snippets appear once FillTree is called.
TFZasobnikEdit::TFZasobnikEdit(QWidget* owner) : TKXForm(owner) {
  setObjectName("FZasobnikEdit");
  setWindowTitle(EditorText("Editor zásobníku textů"_cp));
  WZasobnikEdit = this;
  KXTreeView1 = new QTreeWidget(this);
  KXTreeView1->setObjectName("KXTreeView1");
  KXTreeView1->setHeaderHidden(true);
  KXTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  KXTreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
  KXTreeView1->setMinimumWidth(260);
  NazevLabel = new QLabel(this);
  NazevLabel->setObjectName("NazevLabel");
  ShortcutLabel = new QLabel(this);
  ShortcutLabel->setObjectName("ShortcutLabel");
  FTextEditorFrame1 = new TKXRichText(this);
  FTextEditorFrame1->setObjectName("FTextEditorFrame1");
  BuildToolBar();
  BuildPopupMenu();

  auto* captions = new QHBoxLayout;
  captions->addWidget(new QLabel(EditorText("Název:"_cp), this));
  captions->addWidget(NazevLabel, 1);
  captions->addWidget(new QLabel(EditorText("Zkratka:"_cp), this));
  captions->addWidget(ShortcutLabel, 1);
  auto* textPanel = new QVBoxLayout;
  textPanel->addLayout(captions);
  textPanel->addWidget(FTextEditorFrame1, 1);
  auto* body = new QHBoxLayout;
  body->addWidget(KXTreeView1);
  body->addLayout(textPanel, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(KXToolBar1);
  layout->addLayout(body, 1);
  resize(800, 500);

  connect(KXTreeView1, &QTreeWidget::currentItemChanged, this, &TFZasobnikEdit::KXTreeView1Select);
  connect(KXTreeView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    KXPopupMenu1Popup();
    // The tree reports the click in viewport coordinates, so the viewport has to do the mapping,
    // not the tree widget.
    KXPopupMenu1->popup(KXTreeView1->viewport()->mapToGlobal(at));
  });
  KXTreeView1->installEventFilter(this);
  OnClose = [this](TKXForm*, TCloseAction&) { FormClose(); };
  Loaded();
  // Nothing is selected yet and these three commands need a snippet; KXTreeView1Select enables
  // them later.
  for (QAction* command : {ToolButton2, ToolButton3, ToolButton8}) command->setEnabled(false);
}

TFZasobnikEdit::~TFZasobnikEdit() { FormDestroy(); }

void TFZasobnikEdit::BuildToolBar() {
  KXToolBar1 = new QToolBar(this);
  KXToolBar1->setObjectName("KXToolBar1");
  const QStyle* look = style();
  // The hint serves as both the action's text and its tooltip. The handlers take no arguments, so
  // the checked state that triggered carries is dropped.
  const auto add = [this](const QIcon& icon, const char* hint, void (TFZasobnikEdit::*handler)()) {
    QAction* button = KXToolBar1->addAction(icon, EditorText(hint));
    button->setToolTip(EditorText(hint));
    connect(button, &QAction::triggered, this, handler);
    return button;
  };
  ToolButton8 = add(look->standardIcon(QStyle::SP_DialogApplyButton), "Nastavit jako výchozí text"_cp,
                    &TFZasobnikEdit::SetDefaultText);
  KXToolBar1->addSeparator();
  ToolButton1 = add(look->standardIcon(QStyle::SP_FileIcon), "Přidat položku"_cp, &TFZasobnikEdit::AddText);
  ToolButton2 = add(look->standardIcon(QStyle::SP_TrashIcon), "Odstranit položku"_cp, &TFZasobnikEdit::DelText);
  ToolButton3 = add(look->standardIcon(QStyle::SP_FileDialogDetailedView), "Upravit položku"_cp,
                    &TFZasobnikEdit::UpdateText);
  KXToolBar1->addSeparator();
  ToolButton6 = add(look->standardIcon(QStyle::SP_ArrowDown), "Importovat data"_cp, &TFZasobnikEdit::ImportText);
  ToolButton7 = add(look->standardIcon(QStyle::SP_ArrowUp), "Exportovat data"_cp, &TFZasobnikEdit::ExportText);
}

void TFZasobnikEdit::BuildPopupMenu() {
  KXPopupMenu1 = new QMenu(this);
  KXPopupMenu1->setObjectName("KXPopupMenu1");
  PridatPol = KXPopupMenu1->addAction(EditorText("Přidat položku"_cp), this, &TFZasobnikEdit::AddText);
  UpravitPol = KXPopupMenu1->addAction(EditorText("Upravit položku"_cp), this, &TFZasobnikEdit::UpdateText);
  DelPol = KXPopupMenu1->addAction(EditorText("Odstranit položku"_cp), this, &TFZasobnikEdit::DelText);
  DefaultPol = KXPopupMenu1->addAction(EditorText("Nastavit jako výchozí"_cp), this, &TFZasobnikEdit::SetDefaultText);
}

// Rebuilds the whole tree from the stack and shows the snippet at selectIndex. The link between
// the editor and its item is dropped without storing, so callers run StoreEditedText first. An
// index that gets no node, such as -1, leaves nothing selected.
void TFZasobnikEdit::FillTree(int selectIndex) {
  if (!ZasobnikTextu) return;
  ZasobnikTextu->FullRewrite = true;
  // Without this, clearing the tree and setting the current node would call KXTreeView1Select in
  // the middle of the rebuild, and it could store the editor's text under an outdated index.
  const QSignalBlocker quiet(KXTreeView1);
  KXTreeView1->clear();
  std::vector<QTreeWidgetItem*> roots;
  // A context's row is also its position in roots, which is how the loop below finds a snippet's
  // parent.
  for (int row = 0; TextStackContexts[row].id != kSelItemEnd; ++row) {
    auto* root = new QTreeWidgetItem(KXTreeView1, {AnsiToQString(TextStackContexts[row].text)});
    root->setData(0, kIsItemRole, false);
    root->setData(0, kNodeDataRole, row);
    roots.push_back(root);
  }
  QTreeWidgetItem* selected = nullptr;
  for (int i = 0; i < ZasobnikTextu->Count(); ++i) {
    TPolozkaZasobniku& item = ZasobnikTextu->GetItem(i);
    const int row = TextStackContextRow(item.Context);
    // A snippet whose context is not in the table has no parent to hang under; it stays in the
    // stack but gets no node.
    if (row < 0) continue;
    // ShowItem and StoreEditedText pass over an item whose Text is null, so the text is brought in
    // before the node can be selected.
    if (!item.Text) ZasobnikTextu->LoadItemText(i);
    item.Modified = true;
    auto* node = new TCollatedTreeItem(roots[std::size_t(row)], QStringList{AnsiToQString(item.Name)});
    node->setData(0, kIsItemRole, true);
    node->setData(0, kNodeDataRole, i);
    ShowStateImage(node);
    if (i == selectIndex) selected = node;
  }
  // The contexts keep the table's order; the snippets under each are sorted by name.
  for (QTreeWidgetItem* root : roots) root->sortChildren(0, Qt::AscendingOrder);
  // Must precede the selection below: ShowItem begins with StoreEditedText, which would otherwise
  // write the text still in the editor to the item now at the old index.
  shown_ = false;
  shownIndex_ = -1;
  if (!selected) return;
  KXTreeView1->scrollToItem(selected);
  KXTreeView1->setCurrentItem(selected);
  // Signals are still blocked, so the handler is called by hand. It has to follow setCurrentItem,
  // because ShowStateImage gives the arrow only to the current node.
  KXTreeView1Select(selected, nullptr);
  if (FTextEditorFrame1->CanFocus()) FTextEditorFrame1->SetFocus();
}

// Compares snippet nodes alone. A context node's number is a table row and could equal a stack
// index by chance.
QTreeWidgetItem* TFZasobnikEdit::NodeOf(int index) const {
  for (int r = 0; r < KXTreeView1->topLevelItemCount(); ++r) {
    QTreeWidgetItem* root = KXTreeView1->topLevelItem(r);
    for (int c = 0; c < root->childCount(); ++c)
      if (NodeData(root->child(c)) == index) return root->child(c);
  }
  return nullptr;
}

// Reads the flags from the stack again each time. The role keeps the item's own image number even
// while the arrow covers its icon, so the icon can be restored when the node stops being current.
void TFZasobnikEdit::ShowStateImage(QTreeWidgetItem* node) {
  const int image = StateImageOf(ZasobnikTextu->GetItem(NodeData(node)));
  node->setData(0, kStateImageRole, image);
  node->setIcon(0, node == KXTreeView1->currentItem() ? style()->standardIcon(QStyle::SP_ArrowRight)
                                                      : StateIcon(style(), image));
}

QTreeWidgetItem* TFZasobnikEdit::SelectedItemNode() const {
  QTreeWidgetItem* node = KXTreeView1->currentItem();
  return IsItemNode(node) ? node : nullptr;
}

// The tree already reports the new node as current when this runs, so the node being left gets its
// own icon back in place of the arrow.
void TFZasobnikEdit::KXTreeView1Changing(QTreeWidgetItem* leaving) {
  if (IsItemNode(leaving) && ZasobnikTextu) ShowStateImage(leaving);
}

// Choosing a context only disables the three commands. The last snippet stays in the editor with
// shown_ still set, so later typing is still stored to it.
void TFZasobnikEdit::KXTreeView1Select(QTreeWidgetItem* node, QTreeWidgetItem* previous) {
  KXTreeView1Changing(previous);
  const bool item = IsItemNode(node);
  for (QAction* command : {ToolButton2, ToolButton3, ToolButton8}) command->setEnabled(item);
  if (item) ShowItem(node);
}

// The order matters: the old text is stored while shownIndex_ still names its item, then the view
// is emptied, and only after loading does the index move to the new item.
void TFZasobnikEdit::ShowItem(QTreeWidgetItem* node) {
  if (!ZasobnikTextu) return;
  StoreEditedText();
  ClearView();
  ShowStateImage(node);
  const int index = NodeData(node);
  TPolozkaZasobniku& item = ZasobnikTextu->GetItem(index);
  if (item.Text) {
    item.Text->SetPosition(0);
    // An empty stream is not loaded; ClearView has already left the editor blank for it.
    if (item.Text->GetSize() > 0) FTextEditorFrame1->LoadFromStream(*item.Text);
    item.Text->SetPosition(0);
  }
  shown_ = true;
  shownIndex_ = index;
  FTextEditorFrame1->SetCPPosition(0);
  NazevLabel->setText(AnsiToQString(item.Name));
  ShortcutLabel->setText(AnsiToQString(item.Shortcut));
}

// Replaces the item's stream with the editor's content, and does nothing when no snippet is shown
// or the index is out of range. Modified needs no change here, since FillTree set it on every
// snippet that has a node.
void TFZasobnikEdit::StoreEditedText() {
  if (!shown_ || !ZasobnikTextu || shownIndex_ < 0 || shownIndex_ >= ZasobnikTextu->Count()) return;
  TPolozkaZasobniku& item = ZasobnikTextu->GetItem(shownIndex_);
  if (!item.Text) return;
  item.Text->Clear();
  FTextEditorFrame1->SaveToStream(*item.Text);
  // Rewound so that the next reader starts at the beginning; Size has to follow the new length.
  item.Text->SetPosition(0);
  item.Size = std::uint32_t(item.Text->GetSize());
}

// Discards what is in the editor. With shown_ false, a later StoreEditedText cannot overwrite an
// item with the blank text.
void TFZasobnikEdit::ClearView() {
  shown_ = false;
  shownIndex_ = -1;
  NazevLabel->clear();
  ShortcutLabel->clear();
  FTextEditorFrame1->Clear();
}

void TFZasobnikEdit::FocusTree() {
  show();
  if (KXTreeView1->isVisible() && KXTreeView1->isEnabled()) KXTreeView1->setFocus();
}

bool TFZasobnikEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == KXTreeView1 && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The modifiers must be exactly Ctrl; a plain Delete goes on to the tree. Returning true stops
    // the tree from handling the key as well.
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
      DelText();
      return true;
    }
  }
  return TKXForm::eventFilter(watched, event);
}

void TFZasobnikEdit::KXPopupMenu1Popup() {
  const bool item = SelectedItemNode() != nullptr;
  for (QAction* command : {UpravitPol, DelPol, DefaultPol}) command->setEnabled(item);
  PridatPol->setEnabled(true);
}

// Fills a data object and hands it to the dialog, which owns it from then on. In change mode it
// carries the item's present values; in add mode only the context is preset, taken from the
// preselected node.
void TFZasobnikEdit::OpenItemDialog(int mode, int index, QTreeWidgetItem* preselected) {
  auto* data = new TKXDataClassObject(&DC_ZT_ITEM);
  if (mode == TFZasobnikItem::kChangeMode) {
    const TPolozkaZasobniku& item = ZasobnikTextu->GetItem(index);
    data->SetString("Nazev", TKXString(item.Name));
    data->SetString("Shortcut", TKXString(item.Shortcut));
    data->SetDword("Typ", item.Context);
    data->SetBool("Default", item.Default);
  } else if (preselected) {
    // Both kinds of node lead to a table row: a snippet through its item's context, a context node
    // directly. With no known row the context stays unset.
    const int row = IsItemNode(preselected) ? TextStackContextRow(ZasobnikTextu->GetItem(NodeData(preselected)).Context)
                                            : NodeData(preselected);
    if (row >= 0) data->SetDword("Typ", TextStackContexts[row].id);
  }
  TFZasobnikItem dialog(data, this, this);
  dialog.SetEditMode(mode);
  dialog.EditedIndex = index;
  dialog.GetData();
  // The dialog's finished signal has already moved the focus to the tree, so the editor takes it
  // only after exec returns, ready for typing the new snippet's text.
  if (dialog.exec() == QDialog::Accepted && mode == TFZasobnikItem::kAddMode && FTextEditorFrame1->CanFocus())
    FTextEditorFrame1->SetFocus();
}

void TFZasobnikEdit::AddText() {
  if (!ZasobnikTextu) return;
  StoreEditedText();
  ClearView();
  // The current node may be a context or null here, as adding needs no selected snippet.
  OpenItemDialog(TFZasobnikItem::kAddMode, -1, KXTreeView1->currentItem());
}

void TFZasobnikEdit::UpdateText() {
  QTreeWidgetItem* node = SelectedItemNode();
  if (!node) return Warn(kNothingSelected[kForUpdate]);
  if (!ZasobnikTextu) return;
  // Ok in the dialog refills the tree, which drops the editor's link to its item, so typed text
  // has to be stored beforehand.
  StoreEditedText();
  OpenItemDialog(TFZasobnikItem::kChangeMode, NodeData(node), node);
}

void TFZasobnikEdit::DelText() {
  StoreEditedText();
  // Ends the link to the shown index before the deletion shifts the stack.
  ClearView();
  QTreeWidgetItem* node = SelectedItemNode();
  if (!node) return Warn(kNothingSelected[kForDelete]);
  if (!ZasobnikTextu) return;
  const AnsiString question = "Chystáte se odstranit položku - "_cp + QStringToAnsi(node->text(0));
  if (ShowMessageBox(question, "Upozornění"_cp, MB_YESNO | MB_ICONWARNING) != IDYES) return;
  const int index = NodeData(node);
  const int before = ZasobnikTextu->Count();
  ZasobnikTextu->Delete(index);
  // The maker's snippets stay in the stack, and so in the tree.
  if (ZasobnikTextu->Count() == before) return;
  {
    // Deleting the current node can make another one current, and the handler would then run while
    // the nodes still hold the old indexes.
    const QSignalBlocker quiet(KXTreeView1);
    delete node;
  }
  // Items behind the deleted one have moved down by one, so the nodes follow: after deleting index
  // 3, nodes 4 and 5 become 3 and 4.
  for (int r = 0; r < KXTreeView1->topLevelItemCount(); ++r) {
    QTreeWidgetItem* root = KXTreeView1->topLevelItem(r);
    for (int c = 0; c < root->childCount(); ++c)
      if (NodeData(root->child(c)) > index) root->child(c)->setData(0, kNodeDataRole, NodeData(root->child(c)) - 1);
  }
  // Shows whichever node became current. The previous node is passed as null because it no longer
  // exists.
  KXTreeView1Select(KXTreeView1->currentItem(), nullptr);
}

void TFZasobnikEdit::SetDefaultText() {
  QTreeWidgetItem* node = SelectedItemNode();
  if (!node) return Warn(kNothingSelected[kForDefault]);
  if (!ZasobnikTextu) return;
  StoreEditedText();
  const int index = NodeData(node);
  ZasobnikTextu->SetDefaultText(index);
  // The former default's icon may have to change too, so the tree is rebuilt from the flags
  // instead of repainting one node.
  FillTree(index);
}

// Stores first so that the dialog finds the typed text in the stack, and clears the view so that
// no old text is written over items the dialog may change.
void TFZasobnikEdit::Transfer(int mode) {
  StoreEditedText();
  ClearView();
  if (TransferDialog)
    TransferDialog(mode, this);
  else
    Warn("Export a import uživatelských dat nejsou v této instalaci programu k dispozici."_cp);
}

void TFZasobnikEdit::ImportText() { Transfer(kImportMode); }

void TFZasobnikEdit::ExportText() { Transfer(kExportMode); }

void TFZasobnikEdit::FormClose() { StoreEditedText(); }

// Runs from the destructor. Typed text is part of what is saved only if it was stored before,
// which FormClose does on closing.
void TFZasobnikEdit::FormDestroy() {
  if (ZasobnikTextu) ZasobnikTextu->Save();
  shown_ = false;
  shownIndex_ = -1;
  // A newer editor may have taken the global over; then it must stay.
  if (WZasobnikEdit == this) WZasobnikEdit = nullptr;
  if (KXLBasedApplication) KXLBasedApplication->DeletePopupWnd(this);
}
