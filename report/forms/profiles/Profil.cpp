/*
 * Runs the window that manages report profiles: a choice of profile, a tree of templates with
 * their variants, and a rich-text editor for the selected variant. The handlers ask manager_ to
 * make a change and, when it agrees, redraw the affected controls. shownVariant_ names the variant
 * in the editor, the popup members tell what the menu was opened on, and while loading_ is set the
 * change handlers ignore edits. Typed text reaches a variant only through StoreEditorInto, which
 * runs when the tree node changes, before a copy and before a save.
 */
#include "Profil.h"

#include "ProfilDotaz.h"
#include "ProfileTreeImages.h"

#include "core/errors/KXException.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "framework/document/KXAppStatus.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/engine/profiles/SouborProfilu.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

// The single open window, or null. The constructor sets it and FormDestroy clears it.
TFProfil* WProfil = nullptr;
// Shared by the class rather than by one window; the status and style hooks may be unset and are
// tested before they are called.
std::function<void(const AnsiString&)> TFProfil::ShowStatusText;
std::function<void(const AnsiString&)> TFProfil::ShowStyleName;
std::function<bool(AnsiString&)> TFProfil::AskFindText;

namespace {

QString ProfilText(const AnsiString& text) { return AnsiToQString(text); }

// Accepts null and answers false, so callers may pass the tree's current item unchecked.
bool IsTemplateNode(const QTreeWidgetItem* node) { return node && node->data(0, TFProfil::kIsTemplateRole).toBool(); }

// Needs a real node. Template and variant ids are separate sets, so an id means something only
// together with IsTemplateNode.
std::int32_t NodeId(const QTreeWidgetItem* node) { return node->data(0, TFProfil::kIdRole).toInt(); }

void ShowProfileStatus(const AnsiString& text) {
  if (TFProfil::ShowStatusText) TFProfil::ShowStatusText(text);
}

QPushButton* ProfilButton(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(ProfilText(caption), parent);
  button->setObjectName(name);
  return button;
}

QLineEdit* VersionEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  KeepWithin(edit);
  edit->setObjectName(name);
  edit->setMaximumWidth(48);
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

}  // namespace

// Creates the controls first, connects them next and fills them last, since the filling methods
// use controls from all the panels.
TFProfil::TFProfil(TKXReporter& engine, QWidget* owner) : TKXForm(owner), manager_(engine) {
  setObjectName("FProfil");
  setWindowTitle(ProfilText("Správa profilů - ADMIN MODE"_cp));
  WProfil = this;

  KXTreeView1 = new QTreeWidget(this);
  KXTreeView1->setObjectName("KXTreeView1");
  KXTreeView1->setHeaderHidden(true);
  // Double clicks do not open an editor in the tree; renaming starts with the edit key or through
  // StartEditing.
  KXTreeView1->setEditTriggers(QAbstractItemView::EditKeyPressed);
  KXTreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
  KXTreeView1->setMinimumWidth(250);
  KXButton8 = ProfilButton("Kopírovat variantu"_cp, "KXButton8", this);

  auto* left = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(BuildProfileGroup());
  leftLayout->addWidget(BuildVersionRow());
  leftLayout->addWidget(KXTreeView1, 1);
  leftLayout->addWidget(KXButton8);

  KXRichText1 = new TKXRichText(this);
  KXRichText1->setObjectName("KXRichText1");
  RTFPositinLabel = new QLabel(ProfilText("strana: 0 ř. 0 sl. 0"_cp), this);
  RTFPositinLabel->setObjectName("RTFPositinLabel");
  auto* middle = new QWidget(this);
  auto* middleLayout = new QVBoxLayout(middle);
  middleLayout->setContentsMargins(0, 0, 0, 0);
  middleLayout->addWidget(KXRichText1, 1);
  middleLayout->addWidget(RTFPositinLabel);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(left);
  splitter->addWidget(middle);
  splitter->addWidget(BuildToolPanel());
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({300, 600, 380});

  KXButton5 = ProfilButton("Zapsat změny"_cp, "KXButton5", this);
  KXButton6 = ProfilButton("Zrušit změny"_cp, "KXButton6", this);
  KXButton7 = ProfilButton("Zavřít"_cp, "KXButton7", this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(KXButton5);
  buttons->addWidget(KXButton6);
  buttons->addWidget(KXButton7);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);
  resize(1280, 760);

  BuildPopupMenu();
  // activated comes only from a choice by the user, so setCurrentIndex() in the code does not run
  // the handler.
  connect(KXSelection1, &QComboBox::activated, this, &TFProfil::KXSelection1Change);
  connect(KXButton1, &QPushButton::clicked, this, &TFProfil::KXButton1Click);
  connect(KXButton2, &QPushButton::clicked, this, &TFProfil::KXButton2Click);
  connect(KXButton3, &QPushButton::clicked, this, &TFProfil::KXButton3Click);
  connect(KXButton4, &QPushButton::clicked, this, &TFProfil::KXButton4Click);
  // textEdited reacts to typing only. With textChanged, filling the fields in ShowVersion would
  // reset the lower parts to zero.
  connect(KXIntEdit1, &QLineEdit::textEdited, this, &TFProfil::KXIntEdit1ChangeData);
  connect(KXIntEdit2, &QLineEdit::textEdited, this, &TFProfil::KXIntEdit2ChangeData);
  connect(KXTreeView1, &QTreeWidget::currentItemChanged, this, &TFProfil::KXTreeView1Changing);
  // itemChanged also comes for texts, icons and flags set by the code, so loading_ must be set
  // around such changes or they would be taken for a rename.
  connect(KXTreeView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node) {
    if (!loading_) KXTreeView1Edited(node);
  });
  connect(KXTreeView1, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // The handler records the node and decides which items are visible, so it must run before the
    // menu opens. On an empty area the node is null.
    KXTreeView1ContextPopup(KXTreeView1->itemAt(at));
    KXPopupMenu1->popup(KXTreeView1->viewport()->mapToGlobal(at));
  });
  connect(KXButton8, &QPushButton::clicked, this, &TFProfil::KXButton8Click);
  connect(KXButton5, &QPushButton::clicked, this, &TFProfil::KXButton5Click);
  connect(KXButton6, &QPushButton::clicked, this, &TFProfil::KXButton6Click);
  connect(KXButton7, &QPushButton::clicked, this, &TFProfil::KXButton7Click);
  connect(KXRichText1->Internal(), &QTextEdit::textChanged, this, &TFProfil::KXRichText1Change);
  connect(KXRichText1->Internal(), &QTextEdit::cursorPositionChanged, this, &TFProfil::KXRichText1XYPosChanged);
  OnCloseQuery = [this](TKXForm*, bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [](TKXForm*, TCloseAction&) { ShowProfileStatus(""); };

  // Nothing can be typed until a variant is selected in the tree; ShowEditorState then sets both
  // properties.
  KXRichText1->setEnabled(false);
  KXRichText1->SetReadOnly(true);
  // The editor shows what the ticked boxes say.
  KXCheckBox1Click();
  KXCheckBox2Click();
  FillProfiles();
  FillTree();
  if (!manager_.ProfileRows().empty()) {
    // The window starts on the first profile. The handler is called by hand because
    // setCurrentIndex() does not emit activated.
    KXSelection1->setCurrentIndex(0);
    KXSelection1Change();
  }
  ShowVersion();
  ShowChangeMark();
  Loaded();
}

// Runs the clean-up here, so it also happens when an owner deletes the window.
TFProfil::~TFProfil() { FormDestroy(); }

QWidget* TFProfil::BuildProfileGroup() {
  auto* group = new QGroupBox(ProfilText("Výběr profilu"_cp), this);
  KXSelection1 = new QComboBox(group);
  KXSelection1->setObjectName("KXSelection1");
  ProfileImage = new QLabel(group);
  ProfileImage->setFixedSize(20, 20);
  KXButton1 = ProfilButton("Nový"_cp, "KXButton1", group);
  KXButton3 = ProfilButton("Odstranit", "KXButton3", group);
  KXButton2 = ProfilButton("Přejmenovat"_cp, "KXButton2", group);
  KXButton4 = ProfilButton("Kopírovat"_cp, "KXButton4", group);
  auto* choice = new QHBoxLayout;
  choice->addWidget(ProfileImage);
  choice->addWidget(KXSelection1, 1);
  auto* commands = new QHBoxLayout;
  for (QPushButton* button : {KXButton1, KXButton3, KXButton2, KXButton4}) commands->addWidget(button);
  auto* layout = new QVBoxLayout(group);
  layout->addLayout(choice);
  layout->addLayout(commands);
  return group;
}

QWidget* TFProfil::BuildVersionRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(ProfilText("verze dat:"), row));
  KXIntEdit1 = VersionEdit("KXIntEdit1", row);
  KXIntEdit2 = VersionEdit("KXIntEdit2", row);
  KXIntEdit3 = VersionEdit("KXIntEdit3", row);
  for (QLineEdit* edit : {KXIntEdit1, KXIntEdit2, KXIntEdit3}) layout->addWidget(edit);
  layout->addStretch();
  return row;
}

void TFProfil::BuildPopupMenu() {
  // The actions are kept in members because KXTreeView1ContextPopup shows or hides each of them
  // for the clicked node.
  KXPopupMenu1 = new QMenu(this);
  KXPopupMenu1->setObjectName("KXPopupMenu1");
  NastavitVariantu = KXPopupMenu1->addAction(ProfilText("Nastavit variantu"), this, &TFProfil::NastavitVariantuClick);
  KXPopupMenu1->addSeparator();
  Prejmenovat = KXPopupMenu1->addAction(ProfilText("Přejmenovat"_cp), this, &TFProfil::PrejmenovatClick);
  KXPopupMenu1->addSeparator();
  NovaSablona = KXPopupMenu1->addAction(ProfilText("Nová šablona"_cp), this, &TFProfil::NovaSablonaClick);
  NovaVarianta = KXPopupMenu1->addAction(ProfilText("Nová varianta"_cp), this, &TFProfil::NovaVariantaClick);
  KXPopupMenu1->addSeparator();
  OdebratSablonu = KXPopupMenu1->addAction(ProfilText("Odebrat šablonu"_cp), this, &TFProfil::OdebratSablonuClick);
  OdebratVariantu = KXPopupMenu1->addAction(ProfilText("Odebrat variantu"), this, &TFProfil::OdebratVariantuClick);
  KXPopupMenu1->addSeparator();
  LockEditing = KXPopupMenu1->addAction(ProfilText("Lock -> Editing"), this, &TFProfil::LockEditingClick);
}

// ---- profiles

void TFProfil::FillProfiles() {
  // The items follow the order of ProfileRows(), so an index in the box is also the index of the
  // profile in the manager. The other handlers rely on this.
  KXSelection1->clear();
  for (const TProfileRow& row : manager_.ProfileRows()) KXSelection1->addItem(ProfilText(row.Name));
  KXSelection1->setCurrentIndex(manager_.CurrentIndex());
  EnableProfileButtons(manager_.CurrentIndex() >= 0);
}

// "Nový" depends only on a loaded profile file, so the first profile can be made while the list is
// empty. The other three buttons need a current profile.
void TFProfil::EnableProfileButtons(bool enable) {
  KXButton1->setEnabled(manager_.Soubor() != nullptr);
  for (QPushButton* button : {KXButton2, KXButton3, KXButton4}) button->setEnabled(enable);
  const int index = manager_.CurrentIndex();
  // Index -1 means no profile, and an empty pixmap then clears the label.
  ProfileImage->setPixmap(
      index < 0 ? QPixmap() : ProfileFlagPicture(style(), manager_.ProfileRows()[std::size_t(index)].Flag));
}

// When the manager refuses the index, the box is emptied so that it does not name a profile that
// is not current. The tree is redrawn in both cases, as its texts and pictures are asked from the
// manager.
void TFProfil::KXSelection1Change() {
  if (!manager_.SelectProfile(KXSelection1->currentIndex())) {
    KXSelection1->setCurrentIndex(-1);
    EnableProfileButtons(false);
    RefreshTree();
    return;
  }
  RefreshTree();
  EnableProfileButtons(true);
}

// A cancelled dialog and a refusal by the manager both end here without touching the controls.
void TFProfil::KXButton1Click() {
  AnsiString name;
  if (ProfilDotaz().Ask("Zadejte jméno nového profilu:"_cp, name) != TFProfilDotaz::kOk) return;
  if (!manager_.NewProfile(name)) return;
  FillProfiles();
  RefreshTree();
  ShowChangeMark();
}

void TFProfil::KXButton2Click() {
  const int index = manager_.CurrentIndex();
  if (index < 0) return;
  // The dialog receives the present name and writes the new one into the same variable.
  AnsiString name = manager_.ProfileRows()[std::size_t(index)].Name;
  const AnsiString label = "Zadejte nové jméno pro profil '"_cp + name + "':";
  if (ProfilDotaz().Ask(label, name) != TFProfilDotaz::kOk || !manager_.RenameProfile(name)) return;
  // A rename keeps the order of the rows, so changing one item is enough and the list is not
  // refilled.
  KXSelection1->setItemText(index, ProfilText(name));
  KXSelection1->setCurrentIndex(index);
  RefreshTree();
  ShowChangeMark();
}

void TFProfil::KXButton4Click() {
  const int index = manager_.CurrentIndex();
  if (index < 0) return;
  const AnsiString label = "Zadejte jméno pro kopii profilu '"_cp + manager_.ProfileRows()[std::size_t(index)].Name + "':";
  AnsiString name;
  if (ProfilDotaz().Ask(label, name) != TFProfilDotaz::kOk || !manager_.CopyProfile(name)) return;
  FillProfiles();
  RefreshTree();
  ShowChangeMark();
}

void TFProfil::KXButton3Click() {
  const int index = manager_.CurrentIndex();
  if (index < 0) return;
  const AnsiString question = "Chcete skutečně odstranit profil '"_cp + manager_.ProfileRows()[std::size_t(index)].Name + "'?";
  // The manager deletes its current profile, the one named in the question; the index is not
  // passed.
  if (ShowMessageBox(question, "Dotaz", MB_OKCANCEL | MB_ICONQUESTION) != IDOK || !manager_.DeleteProfile()) return;
  FillProfiles();
  RefreshTree();
  ShowChangeMark();
}

// ---- version

void TFProfil::ShowVersion() {
  // Takes the version from the engine, so numbers typed but not saved are overwritten.
  const TVersionParts parts = TVersionParts::Of(manager_.Engine().GetVerze());
  KXIntEdit1->setText(ProfilText(parts.Parts[0]));
  KXIntEdit2->setText(ProfilText(parts.Parts[1]));
  KXIntEdit3->setText(ProfilText(parts.Parts[2]));
}

// A new first part starts the lower ones again: when 2.5.7 gets a first part of 3, the fields show
// 3.0.0.
void TFProfil::KXIntEdit1ChangeData() {
  KXIntEdit2->setText("0");
  KXIntEdit3->setText("0");
}

// Changing the middle part of 2.5.7 to 6 gives 2.6.0.
void TFProfil::KXIntEdit2ChangeData() { KXIntEdit3->setText("0"); }

// ---- tree

QTreeWidgetItem* TFProfil::AddVariantNode(QTreeWidgetItem* parent, std::int32_t idVarianty) {
  auto* node = new QTreeWidgetItem(parent);
  node->setData(0, kIsTemplateRole, false);
  // The id must be stored before ShowVariantNode, which finds the variant through it.
  node->setData(0, kIdRole, idVarianty);
  // Variant nodes stay editable, while a template gets this flag only in StartEditing.
  node->setFlags(node->flags() | Qt::ItemIsEditable);
  ShowVariantNode(node);
  return node;
}

// Rebuilds the tree from the profile file, placing each variant under the template whose id it
// carries. Existing node pointers become invalid here. Without a file the tree stays empty.
void TFProfil::FillTree() {
  loading_ = true;
  KXTreeView1->clear();
  if (const TSouborProfilu* soubor = manager_.Soubor()) {
    for (const auto& sablona : soubor->Sablony) {
      auto* node = new QTreeWidgetItem(KXTreeView1);
      node->setData(0, kIsTemplateRole, true);
      node->setData(0, kIdRole, sablona->Id);
      node->setIcon(0, TemplatePicture(style()));
      for (const auto& varianta : soubor->Varianty)
        if (varianta->IdSablony == sablona->Id) AddVariantNode(node, varianta->Id);
      ShowTemplateNode(node);
    }
  }
  loading_ = false;
}

// Updates texts and pictures on the existing nodes, so the selection, the expanded branches and
// popupNode_ survive, unlike in FillTree.
void TFProfil::RefreshTree() {
  loading_ = true;
  for (int i = 0; i < KXTreeView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem* node = KXTreeView1->topLevelItem(i);
    ShowTemplateNode(node);
    for (int j = 0; j < node->childCount(); ++j) ShowVariantNode(node->child(j));
  }
  loading_ = false;
}

void TFProfil::SetNodeText(QTreeWidgetItem* node, const AnsiString& text) {
  // The former value is restored instead of plain false, because FillTree and RefreshTree call
  // this with loading_ already set and still need it afterwards.
  const bool wasLoading = loading_;
  loading_ = true;
  node->setText(0, ProfilText(text));
  loading_ = wasLoading;
}

void TFProfil::ShowTemplateNode(QTreeWidgetItem* node) {
  const TSouborProfilu* soubor = manager_.Soubor();
  const TSablona* sablona = soubor ? soubor->Sablony[NodeId(node)] : nullptr;
  // An id that is not found leaves the text of the node as it was.
  if (sablona) SetNodeText(node, manager_.TemplateText(*sablona));
}

void TFProfil::ShowVariantNode(QTreeWidgetItem* node) {
  const TSouborProfilu* soubor = manager_.Soubor();
  const TVariantaSablony* varianta = soubor ? soubor->Varianty[NodeId(node)] : nullptr;
  if (!varianta) return;
  const bool wasLoading = loading_;
  loading_ = true;
  const int image = manager_.VariantImage(*varianta);
  node->setText(0, ProfilText(varianta->Nazev.c_str()));
  // The picture number is kept on the node beside the icon drawn from it.
  node->setData(0, kImageRole, image);
  node->setIcon(0, VariantPicture(image));
  loading_ = wasLoading;
}

// Searches the top level by id and answers null when the template has no node.
QTreeWidgetItem* TFProfil::TemplateNode(std::int32_t idSablony) const {
  for (int i = 0; i < KXTreeView1->topLevelItemCount(); ++i)
    if (NodeId(KXTreeView1->topLevelItem(i)) == idSablony) return KXTreeView1->topLevelItem(i);
  return nullptr;
}

// Searches the children of each template, since variant nodes exist on the second level only.
QTreeWidgetItem* TFProfil::VariantNode(std::int32_t idVarianty) const {
  for (int i = 0; i < KXTreeView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem* node = KXTreeView1->topLevelItem(i);
    for (int j = 0; j < node->childCount(); ++j)
      if (NodeId(node->child(j)) == idVarianty) return node->child(j);
  }
  return nullptr;
}

// Fixes what the menu commands will act on. A click on a variant sets both ids, a click on a
// template sets only popupTemplate_, and a click beside the nodes leaves both at -1.
void TFProfil::KXTreeView1ContextPopup(QTreeWidgetItem* node) {
  popupNode_ = node;
  popupTemplate_ = -1;
  popupVariant_ = -1;
  if (node) {
    // Selecting the node runs KXTreeView1Changing, so the editor follows a right click too.
    KXTreeView1->setCurrentItem(node);
    popupTemplate_ = IsTemplateNode(node) ? NodeId(node) : NodeId(node->parent());
    if (!IsTemplateNode(node)) popupVariant_ = NodeId(node);
  }
  const TTreeMenuItems items = manager_.MenuItems(popupTemplate_, popupVariant_);
  NastavitVariantu->setVisible(items.SetVariant);
  Prejmenovat->setVisible(items.Rename);
  NovaSablona->setVisible(items.NewTemplate);
  NovaVarianta->setVisible(items.NewVariant);
  OdebratSablonu->setVisible(items.RemoveTemplate);
  OdebratVariantu->setVisible(items.RemoveVariant);
  LockEditing->setVisible(items.LockEditing);
}

void TFProfil::NastavitVariantuClick() {
  if (!manager_.SetVariant(popupVariant_)) return;
  RefreshTree();
  ShowChangeMark();
}

// Opens the in-place editor on a node. A template is not editable by default, so it gets the flag
// first, under loading_ because setFlags() emits itemChanged.
void TFProfil::StartEditing(QTreeWidgetItem* node) {
  KXTreeView1->setCurrentItem(node);
  if (IsTemplateNode(node)) {
    const bool wasLoading = loading_;
    loading_ = true;
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    loading_ = wasLoading;
    templateRenameAllowed_ = true;
  }
  KXTreeView1->editItem(node, 0);
}

void TFProfil::PrejmenovatClick() {
  if (!popupNode_) return;
  if (IsTemplateNode(popupNode_)) {
    const TSablona* sablona = manager_.Soubor()->Sablony[popupTemplate_];
    // The node shows what TemplateText composes; the plain name takes its place for editing, and
    // ShowTemplateNode brings the composed text back after the rename.
    if (sablona) SetNodeText(popupNode_, sablona->Nazev.c_str());
  }
  StartEditing(popupNode_);
}

// Receives a name the user entered in the tree. The node is redrawn from the manager afterwards,
// so it shows the name the manager holds even if that differs from the typed one.
void TFProfil::KXTreeView1Edited(QTreeWidgetItem* node) {
  const AnsiString name = QStringToAnsi(node->text(0));
  if (IsTemplateNode(node)) {
    // The permission serves one edit only.
    templateRenameAllowed_ = false;
    // Without the guard, setFlags() would emit itemChanged and enter this method again.
    loading_ = true;
    node->setFlags(node->flags() & ~Qt::ItemIsEditable);
    loading_ = false;
    manager_.RenameTemplate(NodeId(node), name);
    ShowTemplateNode(node);
  } else {
    manager_.RenameVariant(NodeId(node), name);
    ShowVariantNode(node);
    // The text of the template is asked for again as well, because the manager composes it.
    ShowTemplateNode(node->parent());
    // The status line describes the variant in the editor, so renaming another one leaves it
    // alone.
    if (NodeId(node) == shownVariant_) StatusOfNode(node);
  }
  ShowChangeMark();
}

void TFProfil::NovaSablonaClick() {
  const std::int32_t id = manager_.NewTemplate();
  // -1 means that the manager made no template.
  if (id == -1) return;
  loading_ = true;
  // The node starts without a text; the name typed in StartEditing arrives through
  // KXTreeView1Edited.
  auto* node = new QTreeWidgetItem(KXTreeView1);
  node->setData(0, kIsTemplateRole, true);
  node->setData(0, kIdRole, id);
  node->setIcon(0, TemplatePicture(style()));
  loading_ = false;
  ShowChangeMark();
  StartEditing(node);
}

void TFProfil::NovaVariantaClick() {
  // The menu was opened beside the nodes, so there is no template to take the variant.
  if (popupTemplate_ < 0) return;
  QTreeWidgetItem* parent = TemplateNode(popupTemplate_);
  parent->setExpanded(true);
  std::int32_t id = -1;
  try {
    id = manager_.NewVariant(popupTemplate_);
  } catch (const Exception& error) {
    ShowMessageBox(error.Message(), "Chyba", MB_ICONERROR);
    return;
  }
  if (id == -1) return;
  loading_ = true;
  QTreeWidgetItem* node = AddVariantNode(parent, id);
  loading_ = false;
  // Runs KXTreeView1Changing, which stores the variant edited so far and shows the new one. It
  // must come before the page setup below, or the margins would go into the previous document.
  KXTreeView1->setCurrentItem(node);
  TWPPageSetup& page = KXRichText1->Model().Header().Page;
  // Resets the whole page setup before the four margins are set. The values live in the editor's
  // document and reach the variant when StoreEditorInto next runs for it.
  page = TWPPageSetup{};
  page.LeftMargin = 1417;
  page.TopMargin = 1417;
  page.BottomMargin = 1417;
  page.RightMargin = 1134;
  ShowChangeMark();
  StartEditing(node);
}

void TFProfil::KXButton8Click() {
  const std::int32_t source = SelectedVariant();
  if (source < 0) return;
  // CopyVariant works on the stored text, so the typed changes must be stored first or the copy
  // would lack them.
  if (manager_.IsEditable(source)) StoreEditorInto(source);
  std::int32_t id = -1;
  try {
    id = manager_.CopyVariant(source);
  } catch (const Exception& error) {
    ShowMessageBox(error.Message(), "Chyba", MB_ICONERROR);
    return;
  }
  if (id == -1) return;
  QTreeWidgetItem* node = AddVariantNode(VariantNode(source)->parent(), id);
  ShowChangeMark();
  StartEditing(node);
}

void TFProfil::OdebratSablonuClick() {
  QTreeWidgetItem* node = TemplateNode(popupTemplate_);
  // The right to remove is asked again with no variant, as the click itself proves nothing about
  // the present state.
  if (!node || !manager_.MenuItems(popupTemplate_, -1).RemoveTemplate) return;
  const int index = KXTreeView1->indexOfTopLevelItem(node);
  // The selection moves to the following template, or to the preceding one at the end of the list;
  // with a single template it becomes null, which empties the editor.
  QTreeWidgetItem* next = KXTreeView1->topLevelItem(index + 1);
  if (!next && index > 0) next = KXTreeView1->topLevelItem(index - 1);
  // The editor lets go of a variant of the template before the template goes.
  KXTreeView1->setCurrentItem(next);
  if (!manager_.RemoveTemplate(popupTemplate_)) return;
  // Deleting the item also takes it and its variants out of the tree. popupNode_ may point at it
  // and is therefore cleared.
  delete node;
  popupNode_ = nullptr;
  ShowChangeMark();
}

void TFProfil::OdebratVariantuClick() {
  QTreeWidgetItem* node = VariantNode(popupVariant_);
  if (!node || !manager_.MenuItems(popupTemplate_, popupVariant_).RemoveVariant) return;
  // Moving to the template makes KXTreeView1Changing store and release the variant while it still
  // exists, so the editor no longer refers to it after the removal.
  KXTreeView1->setCurrentItem(node->parent());
  if (!manager_.RemoveVariant(popupVariant_)) return;
  delete node;
  popupNode_ = nullptr;
  ShowChangeMark();
}

void TFProfil::LockEditingClick() {
  if (popupVariant_ < 0 || !manager_.LockEditing(popupVariant_)) return;
  ShowVariantNode(VariantNode(popupVariant_));
  // Only the variant in the editor needs its read-only state and status line refreshed; for
  // another one the new icon is enough.
  if (shownVariant_ == popupVariant_) {
    ShowEditorState(popupVariant_);
    StatusOfNode(VariantNode(popupVariant_));
  }
  ShowChangeMark();
}

// Answers -1 both for a template and for no selection, and callers treat the two alike.
std::int32_t TFProfil::SelectedVariant() const {
  const QTreeWidgetItem* node = KXTreeView1->currentItem();
  return node && !IsTemplateNode(node) ? NodeId(node) : -1;
}

// ---- the editor

void TFProfil::StoreEditorInto(std::int32_t idVarianty) {
  // Writes the editor's document into a new stream that replaces the variant's text. An unknown id
  // or an absent file changes nothing.
  TSouborProfilu* soubor = manager_.Soubor();
  TVariantaSablony* varianta = soubor ? soubor->Varianty[idVarianty] : nullptr;
  if (!varianta) return;
  auto text = std::make_unique<TMemoryStream>();
  KXRichText1->SaveToStream(*text);
  // The length must be taken before the move, because the pointer is empty afterwards, and it must
  // match the stored text.
  varianta->Delka = std::int32_t(text->GetSize());
  varianta->Text = std::move(text);
}

// Takes -1 for no variant, which disables the editor. A variant that may not be changed stays
// enabled but read-only, so it can still be scrolled and selected.
void TFProfil::ShowEditorState(std::int32_t idVarianty) {
  const bool editable = idVarianty >= 0 && manager_.IsEditable(idVarianty);
  KXRichText1->setEnabled(idVarianty >= 0);
  KXRichText1->SetReadOnly(!editable);
  // The aqua list shows that the variant can be edited; an empty style sheet restores the normal
  // look.
  KXListView1->setStyleSheet(editable ? QStringLiteral("QListWidget { background: aqua; }") : QString());
}

void TFProfil::LoadVariantIntoEditor(std::int32_t idVarianty) {
  // Loading the text emits textChanged, and without the flag merely viewing an editable variant
  // would mark the data as changed.
  loading_ = true;
  try {
    if (TMemoryStream* text = manager_.VariantText(idVarianty)) {
      text->SetPosition(0);
      // The styles are updated in the stream itself before the editor reads it.
      manager_.Engine().Templates().UpdateStyles(*text);
      KXRichText1->LoadFromStreamNoStyleSync(*text);
      // The stream belongs to the manager's data, so it is left at its start for the next reader.
      text->SetPosition(0);
    }
  } catch (const Exception& error) {
    ShowMessageBox(error.Message(), "Chyba", MB_ICONERROR);
  }
  // Reached after a reported error too, so the cursor and loading_ end in a defined state either
  // way.
  KXRichText1->SetCPPosition(0);
  loading_ = false;
}

// No node clears the status line, a template is shown by its node text, and a variant by the text
// of the manager.
void TFProfil::StatusOfNode(QTreeWidgetItem* node) {
  if (!node) return ShowProfileStatus("");
  if (IsTemplateNode(node)) return ShowProfileStatus("Upravovaná šablona: "_cp + QStringToAnsi(node->text(0)));
  ShowProfileStatus(manager_.StatusText(NodeId(node)));
}

void TFProfil::KXTreeView1Changing(QTreeWidgetItem* node, QTreeWidgetItem*) {
  // A variant the editor may change keeps what was typed into it; one only viewed is not
  // touched.
  if (shownVariant_ >= 0 && manager_.IsEditable(shownVariant_)) StoreEditorInto(shownVariant_);
  // From here to the new assignment no variant owns the editor, so clearing it cannot be stored
  // into the old one.
  shownVariant_ = -1;
  loading_ = true;
  KXRichText1->Clear();
  loading_ = false;
  ShowProfileStatus("");
  if (!node || IsTemplateNode(node)) {
    ShowEditorState(-1);
    return;
  }
  // Set before the text is loaded.
  shownVariant_ = NodeId(node);
  ShowEditorState(shownVariant_);
  StatusOfNode(node);
  LoadVariantIntoEditor(shownVariant_);
}

void TFProfil::KXRichText1Change() {
  // Ignores changes made while loading, as well as those without a variant or in one that may not
  // be edited.
  if (loading_ || shownVariant_ < 0 || !manager_.IsEditable(shownVariant_)) return;
  MarkChanged();
}

// Finds the cursor's line by adding the laid-out lines of the paragraphs before it. With
// paragraphs of 3 and 1 lines above and the cursor on the second line of its own, line is 3 + 1 +
// 1 = 5 and the label shows 6.
void TFProfil::KXRichText1XYPosChanged() {
  const QTextCursor cursor = KXRichText1->Internal()->textCursor();
  const QTextBlock block = cursor.block();
  int line = 0;
  for (QTextBlock before = KXRichText1->Internal()->document()->begin(); before.isValid() && before != block;
       before = before.next())
    line += std::max(1, before.layout() ? before.layout()->lineCount() : 1);
  int column = cursor.positionInBlock();
  if (const QTextLayout* layout = block.layout(); layout && layout->lineCount() > 0) {
    const QTextLine inBlock = layout->lineForTextPosition(cursor.positionInBlock());
    if (inBlock.isValid()) {
      line += inBlock.lineNumber();
      // The column counts from the start of the wrapped line: position 25 in a line that begins at
      // 20 leaves 5, shown as 6.
      column -= inBlock.textStart();
    }
  }
  RTFPositinLabel->setText(ProfilText("strana 1 ř. "_cp + std::to_string(line + 1) + " sl. " + std::to_string(column + 1)));
  // The style name is reported only for a shown variant and not for cursor moves during loading.
  if (!ShowStyleName || loading_ || shownVariant_ < 0) return;
  const TParagraph* paragraph = KXRichText1->ActiveParagraph();
  ShowStyleName(paragraph ? KXRichText1->GetStyleNameForNr(paragraph->Attr.Style) : AnsiString());
}

// ---- change mark, saving and closing

void TFProfil::MarkChanged() {
  manager_.MarkChanged();
  ShowChangeMark();
}

// Only the button that discards changes follows the mark here.
void TFProfil::ShowChangeMark() { KXButton6->setEnabled(manager_.Changed()); }

// Checks the version fields first, so a wrong number stops the save before anything is stored. The
// result tells FormCloseQuery whether the window may close.
bool TFProfil::Save() {
  TVersionParts parts;
  parts.Parts = {QStringToAnsi(KXIntEdit1->text()), QStringToAnsi(KXIntEdit2->text()), QStringToAnsi(KXIntEdit3->text())};
  if (!parts.Raised()) {
    ShowMessageBox("Chybně zadané číslo verze dat."_cp, "Chybné číslo verze!"_cp, MB_ICONERROR);
    return false;
  }
  // The text in the editor has not reached the variant yet if the tree node did not change since
  // the typing.
  if (shownVariant_ >= 0 && manager_.IsEditable(shownVariant_)) StoreEditorInto(shownVariant_);
  try {
    const TTaxaroVersion saved = manager_.Save(parts);
    // The last field takes the release number answered by the manager, so the window shows the
    // version that was saved.
    KXIntEdit3->setText(QString::number(saved.Release));
  } catch (const EKXException& error) {
    ShowMessageBox(error.Message(), "Chyba", MB_ICONERROR);
    ShowChangeMark();
    return false;
  }
  ShowChangeMark();
  return true;
}

void TFProfil::Discard() {
  // The editor's variant goes with the file it belongs to.
  shownVariant_ = -1;
  // FillTree deletes the nodes below, so the pointer would dangle.
  popupNode_ = nullptr;
  try {
    manager_.Discard();
  } catch (const EKXException& error) {
    // After a failed reload the window is still redrawn from what the manager holds.
    ShowMessageBox(error.Message(), "Chyba", MB_ICONERROR);
  }
  // With shownVariant_ already at -1, the handler this triggers empties the editor and does not
  // write the discarded text into the reloaded data.
  KXTreeView1->setCurrentItem(nullptr);
  FillTree();
  FillProfiles();
  ShowVersion();
  ShowChangeMark();
}

void TFProfil::KXButton5Click() { Save(); }

void TFProfil::KXButton6Click() { Discard(); }

void TFProfil::KXButton7Click() { close(); }

void TFProfil::FormCloseQuery(bool& canClose) {
  canClose = true;
  if (!manager_.Changed()) return;
  switch (ShowMessageBox("Data Editoru profilů nejsou uloženy - Uložit?"_cp, "Upozornění - dotaz"_cp,
                         MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      // A refused version or a failed save keeps the window open, so the changes can be corrected.
      canClose = Save();
      return;
    case IDNO:
      // The changes stay in the engine's memory, unsaved: only "Zrušit změny" reloads the file.
      return;
    default:
      // Cancel, like any other answer, keeps the window open.
      canClose = false;
  }
}

void TFProfil::changeEvent(QEvent* event) {
  TKXForm::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  QTreeWidgetItem* node = KXTreeView1->currentItem();
  // When the window becomes active again, the status line of a selected template is shown anew.
  // The current item may be null, which IsTemplateNode answers with false.
  if (IsTemplateNode(node)) StatusOfNode(node);
}

void TFProfil::FormDestroy() {
  // Cleared only if it names this window, so destroying another instance would not lose the
  // registered one.
  if (WProfil == this) WProfil = nullptr;
  if (KXLBasedApplication) KXLBasedApplication->DeletePopupWnd(this);
}

// Shows the one window, making it on the first call. While it exists, the engine and owner of
// later calls are not used.
TFProfil* ShowProfil(TKXReporter& engine, QWidget* owner) {
  if (!WProfil) {
    // The constructor stores the window in WProfil, so the pointer is set for the calls below.
    auto* manager = new TFProfil(engine, owner);
    // Makes it a separate window even when it has an owner, which would otherwise embed it as a
    // child.
    manager->setWindowFlag(Qt::Window);
    if (KXLBasedApplication) KXLBasedApplication->InsertPopupWnd(manager);
  }
  WProfil->show();
  WProfil->raise();
  WProfil->activateWindow();
  return WProfil;
}
