/*
 * Builds the tool panel beside the template editor and carries out its commands: hidden command
 * text, styles, page breaks, shading, table cells, placeholder pictures, page fields and search.
 * Most handlers act on the model or the inner Qt editor of KXRichText1, at the caret or on the
 * selected object, and then report the edit through MarkChanged() or AfterToolChange(). Two
 * commands reach beyond the shown variant: the white button with Shift, and the search. Both walk
 * the tree's templates and their child variants, and both rely on the selection of a node to bring
 * its text into the editor. The search also keeps its text and last hit in the form, so that it
 * can be continued.
 */
#include "Profil.h"

#include "core/errors/KXException.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/model/WPObject.h"
#include "platform/wp/model/WPParagraph.h"
#include "platform/wp/styles/WPParStyle.h"
#include "platform/wp/styles/WPStyleCollection.h"
#include "platform/wp/text/WPRichText.h"
#include "report/engine/profiles/SouborProfilu.h"
#include "report/profiles/TemplateTools.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextTable>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <chrono>
#include <random>

namespace {

QPushButton* ToolButton(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(AnsiToQString(caption), parent);
  button->setObjectName(name);
  return button;
}

QPushButton* HintButton(QStyle::StandardPixmap picture, const char* hint, const char* name, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setIcon(parent->style()->standardIcon(picture));
  button->setToolTip(AnsiToQString(hint));
  return button;
}

QGroupBox* ToolGroup(const char* caption, QWidget* parent) { return new QGroupBox(AnsiToQString(caption), parent); }

// The bank buttons show their colour.
void PaintShadingButton(QPushButton* button, const TShadingButton& shading) {
  // The colour is packed as 0xRRGGBB. For 0x336699 this gives red 51, green 102 and blue 153, a
  // luminance of about 92.6, which is below 110, so the caption turns white.
  const QColor colour((shading.Colour >> 16) & 0xFF, (shading.Colour >> 8) & 0xFF, shading.Colour & 0xFF);
  // White only on the dark colours, by their luminance.
  const double luminance = 0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue();
  const QColor text = luminance < 110 ? Qt::white : Qt::black;
  button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; padding: 3px; }")
                            .arg(colour.name(), text.name()));
}

// A node's id belongs to a template or to a variant depending on its level; the callers here pass
// child nodes only, so they get variant ids.
std::int32_t ToolNodeId(const QTreeWidgetItem* node) { return node->data(0, TFProfil::kIdRole).toInt(); }

// The time seeds the placeholders' names, so that two placeholders named in one session differ.
std::mt19937& PlaceholderRandom() {
  // Being static, the generator is seeded once, on first use, and later calls continue the same
  // sequence. A new generator per call could repeat a name when two calls fall on the same clock
  // value.
  static std::mt19937 random(std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
  return random;
}

}  // namespace

QWidget* TFProfil::BuildToolPanel() {
  auto* panel = new QWidget(this);
  auto* layout = new QVBoxLayout(panel);

  KXListView1 = new QListWidget(panel);
  KXListView1->setObjectName("KXListView1");
  KXListView1->setMinimumHeight(140);
  // Without a global style collection the list stays empty. An item's text is the style's exact
  // name, because KXListView1Click passes it back to look the style up.
  if (const TWPStyleCollection* styles = TKXRichText::GlobalStyleCollection)
    for (int i = 0; i < styles->Count(); ++i) KXListView1->addItem(AnsiToQString(styles->Item(i)->Name));
  layout->addWidget(KXListView1);

  auto* commands = ToolGroup("Příkazy a styly"_cp, panel);
  HideButton = ToolButton("Označit příkaz"_cp, "HideButton", commands);
  UnHideButton = ToolButton("Zrušit příkaz"_cp, "UnHideButton", commands);
  KXCheckBox1 = new QCheckBox(AnsiToQString("Zobrazit příkazy"_cp), commands);
  KXCheckBox1->setObjectName("KXCheckBox1");
  KXCheckBox2 = new QCheckBox(AnsiToQString("Zobrazit mřížku tabulek"_cp), commands);
  KXCheckBox2->setObjectName("KXCheckBox2");
  StyleButton = ToolButton("Ostylovat", "StyleButton", commands);
  PageBreakButton = ToolButton("Nastavit zalomení stránky"_cp, "PageBreakButton", commands);
  KXButton12 = ToolButton("Zrušit zalomení stránky"_cp, "KXButton12", commands);
  auto* commandLayout = new QGridLayout(commands);
  commandLayout->addWidget(HideButton, 0, 0);
  commandLayout->addWidget(UnHideButton, 0, 1);
  commandLayout->addWidget(KXCheckBox1, 1, 0);
  commandLayout->addWidget(KXCheckBox2, 1, 1);
  commandLayout->addWidget(StyleButton, 2, 0, 1, 2);
  commandLayout->addWidget(PageBreakButton, 3, 0);
  commandLayout->addWidget(KXButton12, 3, 1);
  layout->addWidget(commands);

  auto* cells = ToolGroup("Buňky"_cp, panel);
  CombineCellButton = HintButton(QStyle::SP_ToolBarHorizontalExtensionButton, "Spojit buňky"_cp, "CombineCellButton", cells);
  SplitCellButton = HintButton(QStyle::SP_ToolBarVerticalExtensionButton, "Rozdělit buňku"_cp, "SplitCellButton", cells);
  VertAllignUpButton = HintButton(QStyle::SP_ArrowUp, "Vertikální zarovnání - nahoru"_cp, "VertAllignUpButton", cells);
  VertAllignCentreButton =
      HintButton(QStyle::SP_MediaPause, "Vertikální zarovnání - na střed"_cp, "VertAllignCentreButton", cells);
  VertAllignBottomButton =
      HintButton(QStyle::SP_ArrowDown, "Vertikální zarovnání - dolů"_cp, "VertAllignBottomButton", cells);
  auto* cellLayout = new QHBoxLayout(cells);
  for (QPushButton* button :
       {CombineCellButton, SplitCellButton, VertAllignUpButton, VertAllignCentreButton, VertAllignBottomButton})
    cellLayout->addWidget(button);
  layout->addWidget(cells);

  auto* shading = ToolGroup("Stínování odstavce"_cp, panel);
  auto* shadingLayout = new QGridLayout(shading);
  WhiteButton = ToolButton("Bez stínování"_cp, "WhiteButton", shading);
  GrayButton = ToolButton("Šedá"_cp, "GrayButton", shading);
  BlueButton = ToolButton("Modrá"_cp, "BlueButton", shading);
  shadingLayout->addWidget(WhiteButton, 0, 0);
  shadingLayout->addWidget(GrayButton, 0, 1);
  shadingLayout->addWidget(BlueButton, 0, 2);
  PaintShadingButton(GrayButton, GrayShadingButton());
  PaintShadingButton(BlueButton, BlueShadingButton());
  const auto banks = BankShadingButtons();
  for (std::size_t i = 0; i < banks.size(); ++i) {
    QPushButton* button = ToolButton(banks[i].Caption, banks[i].Name, shading);
    PaintShadingButton(button, banks[i]);
    // Row 0 holds the three fixed colours, so the banks start in row 1, three to a row: index 4
    // lands in row 2, column 1.
    shadingLayout->addWidget(button, 1 + int(i) / 3, int(i) % 3);
    BankButtons.push_back(button);
    // The index is captured by value and used again on BankShadingButtons() at the click, so that
    // table has to keep the same order while the panel lives.
    connect(button, &QPushButton::clicked, this, [this, i] { ShadingButtonClick(int(i)); });
  }
  layout->addWidget(shading);

  auto* pictures = ToolGroup("Obrázky a pole"_cp, panel);
  KXStringEdit1 = new QLineEdit(pictures);
  KXStringEdit1->setObjectName("KXStringEdit1");
  GetPictureReference = ToolButton("Zjisti", "GetPictureReference", pictures);
  SetPictureReference = ToolButton("Ulož"_cp, "SetPictureReference", pictures);
  CreatePicture = ToolButton("Vytvoř obrázek"_cp, "CreatePicture", pictures);
  KXDoubleEdit1 = new QLineEdit(pictures);
  KXDoubleEdit1->setObjectName("KXDoubleEdit1");
  KXDoubleEdit2 = new QLineEdit(pictures);
  KXDoubleEdit2->setObjectName("KXDoubleEdit2");
  for (QLineEdit* edit : {KXStringEdit1, KXDoubleEdit1, KXDoubleEdit2}) KeepWithin(edit);
  KXButton13 = ToolButton("Zjisti", "KXButton13", pictures);
  KXButton14 = ToolButton("Ulož"_cp, "KXButton14", pictures);
  KXButton9 = ToolButton("Vložit počet stránek"_cp, "KXButton9", pictures);
  KXButton10 = ToolButton("Vložit číslo stránky"_cp, "KXButton10", pictures);
  KXButton11 = ToolButton("Oprav ObjTag", "KXButton11", pictures);
  auto* pictureLayout = new QGridLayout(pictures);
  pictureLayout->addWidget(new QLabel(AnsiToQString("Reference u obrázku:"_cp), pictures), 0, 0, 1, 3);
  pictureLayout->addWidget(KXStringEdit1, 1, 0);
  pictureLayout->addWidget(GetPictureReference, 1, 1);
  pictureLayout->addWidget(SetPictureReference, 1, 2);
  pictureLayout->addWidget(new QLabel(AnsiToQString("Rozměry obrázku:"_cp), pictures), 2, 0, 1, 3);
  auto* sizes = new QHBoxLayout;
  sizes->addWidget(KXDoubleEdit1);
  sizes->addWidget(new QLabel("x", pictures));
  sizes->addWidget(KXDoubleEdit2);
  pictureLayout->addLayout(sizes, 3, 0);
  pictureLayout->addWidget(KXButton13, 3, 1);
  pictureLayout->addWidget(KXButton14, 3, 2);
  pictureLayout->addWidget(CreatePicture, 4, 0);
  pictureLayout->addWidget(KXButton11, 4, 1, 1, 2);
  pictureLayout->addWidget(KXButton9, 5, 0);
  pictureLayout->addWidget(KXButton10, 5, 1, 1, 2);
  layout->addWidget(pictures);

  auto* find = new QHBoxLayout;
  FindButton = ToolButton("Najít..."_cp, "FindButton", panel);
  FindNextButton = ToolButton("Najít další"_cp, "FindNextButton", panel);
  find->addWidget(FindButton);
  find->addWidget(FindNextButton);
  layout->addLayout(find);
  layout->addStretch();

  // Both boxes start checked. Their handlers hang on clicked, which setChecked() does not emit, so
  // this sets only the boxes and does not touch the editor.
  KXCheckBox1->setChecked(true);
  KXCheckBox2->setChecked(true);
  connect(HideButton, &QPushButton::clicked, this, &TFProfil::HideButtonClick);
  connect(UnHideButton, &QPushButton::clicked, this, &TFProfil::UnHideButtonClick);
  connect(KXCheckBox1, &QCheckBox::clicked, this, &TFProfil::KXCheckBox1Click);
  connect(KXCheckBox2, &QCheckBox::clicked, this, &TFProfil::KXCheckBox2Click);
  connect(KXListView1, &QListWidget::itemClicked, this, &TFProfil::KXListView1Click);
  connect(StyleButton, &QPushButton::clicked, this, &TFProfil::StyleButtonClick);
  connect(PageBreakButton, &QPushButton::clicked, this, &TFProfil::PageBreakSetButtonClick);
  connect(KXButton12, &QPushButton::clicked, this, &TFProfil::PageBreakResetButtonClick);
  connect(CombineCellButton, &QPushButton::clicked, this, &TFProfil::CombineCellButtonClick);
  connect(SplitCellButton, &QPushButton::clicked, this, &TFProfil::SplitCellButtonClick);
  // The argument is the alignment VertAllignClick() expects: 0 for top, 1 for centre, 2 for
  // bottom.
  connect(VertAllignUpButton, &QPushButton::clicked, this, [this] { VertAllignClick(0); });
  connect(VertAllignCentreButton, &QPushButton::clicked, this, [this] { VertAllignClick(1); });
  connect(VertAllignBottomButton, &QPushButton::clicked, this, [this] { VertAllignClick(2); });
  // Shift is read at the moment of the click, as the clicked signal does not carry the modifier
  // keys.
  connect(WhiteButton, &QPushButton::clicked, this,
          [this] { WhiteButtonClick(QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)); });
  // Negative rows stand for the fixed colours, so they cannot collide with the bank indexes, which
  // start at 0.
  connect(GrayButton, &QPushButton::clicked, this, [this] { ShadingButtonClick(-2); });
  connect(BlueButton, &QPushButton::clicked, this, [this] { ShadingButtonClick(-3); });
  connect(GetPictureReference, &QPushButton::clicked, this, &TFProfil::GetPictureReferenceClick);
  connect(SetPictureReference, &QPushButton::clicked, this, &TFProfil::SetPictureReferenceClick);
  connect(CreatePicture, &QPushButton::clicked, this, &TFProfil::CreatePictureClick);
  connect(KXButton13, &QPushButton::clicked, this, &TFProfil::GetPictureSizeClick);
  connect(KXButton14, &QPushButton::clicked, this, &TFProfil::SetPictureSizeClick);
  connect(KXButton9, &QPushButton::clicked, this, &TFProfil::KXButton9Click);
  connect(KXButton10, &QPushButton::clicked, this, &TFProfil::KXButton10Click);
  connect(KXButton11, &QPushButton::clicked, this, &TFProfil::KXButton11Click);
  connect(FindButton, &QPushButton::clicked, this, &TFProfil::FindButtonClick);
  connect(FindNextButton, &QPushButton::clicked, this, &TFProfil::FindNextButtonClick);

  auto* scroll = new QScrollArea(this);
  // The scroll area takes ownership of the panel here.
  scroll->setWidget(panel);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With the horizontal bar off, content wider than the view could not be reached, so the minimum
  // width adds room for the vertical bar to the panel's 400 pixels.
  scroll->setMinimumWidth(400 + scroll->verticalScrollBar()->sizeHint().width());
  return scroll;
}

// Tools change the text from code, where the editor's own block on typing does not apply, so the
// handlers that edit at the caret ask this first.
bool TFProfil::EditorWritable() const { return KXRichText1->isEnabled() && !KXRichText1->GetReadOnly(); }

// Common ending of the tools that change the model directly: the view is brought up to date, the
// focus the clicked button took goes back to the text, and the change is recorded.
void TFProfil::AfterToolChange() {
  KXRichText1->Refresh();
  KXRichText1->SetFocus();
  MarkChanged();
}

// ---- commands and styles

void TFProfil::HideButtonClick() {
  if (!EditorWritable()) return;
  // ToggleStyle() flips the state, so the test beforehand makes this button set only: on text
  // already hidden a second click does not reveal it.
  if (!KXRichText1->HasStyleAtCP(afsHidden)) KXRichText1->ToggleStyle(afsHidden);
  MarkChanged();
}

void TFProfil::UnHideButtonClick() {
  if (!EditorWritable()) return;
  // The reverse test, so that this button can only remove the hidden style and never add it.
  if (KXRichText1->HasStyleAtCP(afsHidden)) KXRichText1->ToggleStyle(afsHidden);
  MarkChanged();
}

void TFProfil::KXCheckBox1Click() {
  // Showing or hiding commands changes the view, not the template. With loading_ set, changes
  // reported during the refresh count as the form's own and not as the user's edit. The former
  // value is put back, rather than false, so that a call made during a load does not end that
  // load's protection.
  const bool wasLoading = loading_;
  loading_ = true;
  KXRichText1->Model().ShowInvisibleText = KXCheckBox1->isChecked();
  KXRichText1->Refresh();
  loading_ = wasLoading;
}

void TFProfil::KXCheckBox2Click() {
  const TWPViewOptions options = KXRichText1->ViewOptions();
  // Only the gridline bit is set or cleared; the other view options pass through unchanged.
  KXRichText1->SetViewOptions(KXCheckBox2->isChecked() ? options | ViewBit(wpShowGridlines)
                                                       : options & ~ViewBit(wpShowGridlines));
}

void TFProfil::KXListView1Click(QListWidgetItem* item) {
  if (!item || !EditorWritable()) return;
  KXRichText1->ApplyStyleToCurPar(QStringToAnsi(item->text()));
  QTextCursor cursor = KXRichText1->Internal()->textCursor();
  // The caret moves on to the next paragraph, so that repeated clicks in the list style successive
  // paragraphs. In the last paragraph the move fails and the caret stays.
  cursor.movePosition(QTextCursor::NextBlock);
  KXRichText1->Internal()->setTextCursor(cursor);
  MarkChanged();
}

void TFProfil::StyleButtonClick() {
  if (!KXRichText1->isEnabled()) return;
  KXRichText1->ApplyCurParStyle2UnstyledPars();
  if (EditorWritable()) MarkChanged();
  // Shown after each run on an enabled editor, whether or not a paragraph was restyled.
  ShowMessageBox("Hotovo", "Informace", MB_ICONINFORMATION);
}

void TFProfil::PageBreakSetButtonClick() {
  if (!EditorWritable()) return;
  TWPRichText& model = KXRichText1->Model();
  // The break is a flag on the caret's paragraph and not a character in the text, so text
  // positions do not shift and PageBreakResetButtonClick() only has to clear the same flag.
  if (TParagraph* paragraph = model.ActiveParagraph()) paragraph->Attr.Include(paprNewPage);
  AfterToolChange();
}

void TFProfil::PageBreakResetButtonClick() {
  if (!EditorWritable()) return;
  TWPRichText& model = KXRichText1->Model();
  if (TParagraph* paragraph = model.ActiveParagraph()) paragraph->Attr.Exclude(paprNewPage);
  AfterToolChange();
}

// ---- shading

void TFProfil::ShadingButtonClick(int row) {
  if (!EditorWritable()) return;
  // A row from 0 up is a bank's index and must be below the size of the bank table; -1 is white,
  // -2 gray, and lower values give blue.
  const TShadingButton& button = row >= 0 ? BankShadingButtons()[std::size_t(row)]
                                 : row == -1 ? WhiteShadingButton()
                                 : row == -2 ? GrayShadingButton()
                                             : BlueShadingButton();
  TWPRichText& model = KXRichText1->Model();
  TParagraph* paragraph = model.ActiveParagraph();
  if (!paragraph) return;
  ApplyShading(model, *paragraph, button);
  AfterToolChange();
}

void TFProfil::WhiteButtonClick(bool shift) {
  // A plain click treats the caret's paragraph only. With Shift, the rest of the method removes
  // white shading from the variants of all templates.
  if (!shift) return ShadingButtonClick(-1);
  KXTreeView1->expandAll();
  for (int i = 0; i < KXTreeView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem* templateNode = KXTreeView1->topLevelItem(i);
    for (int j = 0; j < templateNode->childCount(); ++j) {
      QTreeWidgetItem* node = templateNode->child(j);
      // The variant is unlocked before its node and the editor are shown, so that both present the
      // unlocked state.
      manager_.Unlock(ToolNodeId(node));
      ShowVariantNode(node);
      // Selecting the node that is already current raises no change signal, so its editor state is
      // renewed directly. For another node the selection change brings the variant's text into the
      // editor, which the clearing below works on.
      if (KXTreeView1->currentItem() == node) {
        ShowEditorState(ToolNodeId(node));
      } else {
        KXTreeView1->setCurrentItem(node);
      }
      // A variant in which nothing was cleared is not reported as changed.
      if (ClearWhiteShading(KXRichText1->Model()) > 0) AfterToolChange();
    }
  }
  // The last variant's text goes back into its record as well.
  if (shownVariant_ >= 0) StoreEditorInto(shownVariant_);
}

// ---- cells

void TFProfil::CombineCellButtonClick() {
  if (!EditorWritable()) return;
  QTextCursor cursor = KXRichText1->Internal()->textCursor();
  // Outside a table currentTable() is null and the click does nothing. mergeCells() joins the
  // cells covered by the cursor's selection and leaves the table alone when no cells are selected.
  if (QTextTable* table = cursor.currentTable()) {
    table->mergeCells(cursor);
    MarkChanged();
  }
}

void TFProfil::SplitCellButtonClick() {
  if (!EditorWritable()) return;
  QTextCursor cursor = KXRichText1->Internal()->textCursor();
  QTextTable* table = cursor.currentTable();
  if (!table) return;
  const QTextTableCell cell = table->cellAt(cursor);
  // Only a merged cell can be split, and it falls apart completely: one spanning 2 rows and 3
  // columns becomes 6 single cells. A single cell is left as it is, with no change recorded.
  if (cell.rowSpan() > 1 || cell.columnSpan() > 1) {
    table->splitCell(cell.row(), cell.column(), 1, 1);
    MarkChanged();
  }
}

void TFProfil::VertAllignClick(int alignment) {
  if (!EditorWritable()) return;
  TWPRichText& model = KXRichText1->Model();
  const TParagraph* active = model.ActiveParagraph();
  // A paragraph outside a table has no cell definition, and vertical alignment has no meaning
  // there.
  if (!active || !active->Attr.Cell) return;
  const TCellDef cell = *active->Attr.Cell;
  // The alignment belongs to the whole cell but is stored on its paragraphs, so each body
  // paragraph with the same table, row and column gets it. Setting only the caret's paragraph
  // would leave a cell of several paragraphs with mixed flags.
  for (TParagraph* paragraph = model.Document().Body.First(); paragraph; paragraph = paragraph->Next()) {
    const auto& other = paragraph->Attr.Cell;
    if (!other || other->TableId != cell.TableId || other->Row != cell.Row || other->Column != cell.Column) continue;
    // Both flags go first, so that at most one remains. Changing bottom to centre clears bottom
    // and sets centre; alignment 0 sets neither, which means top.
    paragraph->Attr.Exclude(paprVertCenter);
    paragraph->Attr.Exclude(paprVertBottom);
    if (alignment == 1) paragraph->Attr.Include(paprVertCenter);
    if (alignment == 2) paragraph->Attr.Include(paprVertBottom);
  }
  AfterToolChange();
}

// ---- pictures and fields

void TFProfil::CreatePictureClick() {
  if (!EditorWritable()) return;
  std::unique_ptr<TWPObject> picture = MakePlaceholderPicture();
  // A null result means the placeholder's picture file could not be loaded; the text is still
  // untouched at this point.
  if (!picture) {
    ShowMessageBox("Obrázek \""_cp + PlaceholderPictureFile() + "\" nelze načíst."_cp, "Chyba", MB_ICONERROR);
    return;
  }
  TWPRichText& model = KXRichText1->Model();
  // The caret is remembered before the insertion and set from that value afterwards. The picture
  // takes one position, so a caret at 12 ends at 13, just behind it.
  const int caret = model.GetCPPosition();
  // Ownership of the picture passes to the model; the pointer must not be used after this line.
  model.InsertObjectAtCP(std::move(picture), model.AttrAtCP());
  KXRichText1->Refresh();
  KXRichText1->SetCPPosition(caret + 1);
  MarkChanged();
}

void TFProfil::GetPictureReferenceClick() {
  const TWPObject* object = SelectedObject(KXRichText1->Model());
  // Only objects with the placeholder tag carry a reference. For another object, or none, the
  // field keeps its present text.
  if (object && object->Tag == kPlaceholderTag) KXStringEdit1->setText(AnsiToQString(PlaceholderReference(*object)));
}

void TFProfil::SetPictureReferenceClick() {
  TWPObject* object = SelectedObject(KXRichText1->Model());
  if (!object || object->Tag != kPlaceholderTag) return;
  // The shared generator is passed along for the placeholder's name; see PlaceholderRandom().
  SetPlaceholderReference(*object, QStringToAnsi(KXStringEdit1->text()), PlaceholderRandom());
  AfterToolChange();
}

void TFProfil::GetPictureSizeClick() {
  const TWPObject* object = SelectedObject(KXRichText1->Model());
  if (!object || object->Tag != kPlaceholderTag) return;
  // The first field is the height and the second the width. SetPictureSizeClick() reads them in
  // the same order, so the two handlers have to change together.
  KXDoubleEdit1->setText(AnsiToQString(PlaceholderHeightText(*object)));
  KXDoubleEdit2->setText(AnsiToQString(PlaceholderWidthText(*object)));
}

void TFProfil::SetPictureSizeClick() {
  TWPObject* object = SelectedObject(KXRichText1->Model());
  if (!object || object->Tag != kPlaceholderTag) return;
  // A refused size, such as text that is no usable number, ends with the message and without
  // recording a change.
  if (!SetPlaceholderSize(*object, QStringToAnsi(KXDoubleEdit1->text()), QStringToAnsi(KXDoubleEdit2->text()))) {
    ShowMessageBox("Chybně zadané rozměry obrázku"_cp, "Chyba", MB_ICONERROR);
    return;
  }
  AfterToolChange();
}

void TFProfil::KXButton9Click() {
  if (!EditorWritable()) return;
  TWPRichText& model = KXRichText1->Model();
  // The field gets fresh attributes with the editor's default font instead of those at the caret,
  // so the page count does not take on bold or hidden from the text around it.
  TAttr attr;
  attr.Font = std::uint8_t(model.GetFontNr(KXRichText1->DefaultFontName()));
  // The attribute holds twice the font size, so a default size of 10 is stored as 20.
  attr.Size = std::int16_t(KXRichText1->DefaultFontSize() * 2);
  InsertPageField(model, "NUMPAGES", attr);
  AfterToolChange();
}

void TFProfil::KXButton10Click() {
  if (!EditorWritable()) return;
  TWPRichText& model = KXRichText1->Model();
  TAttr attr;
  attr.Font = std::uint8_t(model.GetFontNr(KXRichText1->DefaultFontName()));
  attr.Size = std::int16_t(KXRichText1->DefaultFontSize() * 2);
  // Same attributes as in KXButton9Click(); only the field differs, PAGE being the number of the
  // current page and NUMPAGES the total.
  InsertPageField(model, "PAGE", attr);
  AfterToolChange();
}

void TFProfil::KXButton11Click() {
  TWPObject* object = SelectedObject(KXRichText1->Model());
  if (!object) return;
  // The selected object becomes a placeholder whatever its tag was, and from then on the reference
  // and size buttons accept it.
  object->Tag = kPlaceholderTag;
  AfterToolChange();
}

// ---- find

void TFProfil::FindButtonClick() {
  // The dialog works on a copy, so cancelling it or leaving it empty keeps the previous text for
  // "Najít další".
  AnsiString text = searchText_;
  if (!AskFindText || !AskFindText(text) || text.empty()) return;
  searchText_ = text;
  const std::int32_t start = SelectedVariant();
  // With a variant selected the search begins at its caret; with a template or nothing selected it
  // begins at the first variant of the tree.
  if (start >= 0) {
    FindFrom(start, KXRichText1->GetCPPosition());
  } else {
    FindFrom(-1, 0);
  }
}

void TFProfil::FindNextButtonClick() {
  if (searchText_.empty()) return FindButtonClick();
  // One position past the last hit: after a hit at 40 the search goes on from 41, so overlapping
  // hits are found too. Before any hit searchVariant_ is -1, which starts at the first variant.
  FindFrom(searchVariant_, searchPosition_ + 1);
}

void TFProfil::FindFrom(std::int32_t idVarianty, int position) {
  // The search reads the stored texts and not the editor, so what was typed into the shown variant
  // is stored first; otherwise its hits would be missed or misplaced.
  if (shownVariant_ >= 0 && manager_.IsEditable(shownVariant_)) StoreEditorInto(shownVariant_);
  bool started = idVarianty < 0;
  for (int i = 0; i < KXTreeView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem* templateNode = KXTreeView1->topLevelItem(i);
    for (int j = 0; j < templateNode->childCount(); ++j) {
      QTreeWidgetItem* node = templateNode->child(j);
      const std::int32_t id = ToolNodeId(node);
      // Variants ahead of the starting one are skipped. With the tree order 3, 7, 9 and a start at
      // variant 7, position 41, variant 3 is passed over, 7 is searched from 41 and 9 from 0. The
      // search does not wrap round to 3.
      if (!started && id != idVarianty) continue;
      const int from = started ? 0 : position;
      // Set before the text is read, so that a starting variant without a readable text does not
      // keep the later ones from being searched.
      started = true;
      std::optional<int> hit;
      try {
        TMemoryStream* stored = manager_.VariantText(id);
        if (!stored) continue;
        // Each text is loaded into a temporary model, so the editor and the tree selection stay as
        // they are until there is a hit.
        TWPRichText hidden;
        // Loading reads from the stream's current position, so the manager's stream is rewound
        // first. It is rewound again afterwards, because it still belongs to the manager and its
        // next reader may expect the start.
        stored->SetPosition(0);
        hidden.LoadFromStream(*stored);
        stored->SetPosition(0);
        hit = FindInRichText(hidden, searchText_, from);
      } catch (const Exception&) {
        // A text that cannot be loaded is passed over, so one damaged variant does not end the
        // whole search.
        continue;
      }
      if (!hit) continue;
      // The node is selected first, since that puts the variant's text into the editor; the hit's
      // position is valid only in that text.
      KXTreeView1->setCurrentItem(node);
      KXRichText1->SetSelection(*hit, int(searchText_.size()));
      // The place is remembered on a hit only, as the point from which FindNextButtonClick()
      // continues.
      searchVariant_ = id;
      searchPosition_ = *hit;
      return;
    }
  }
  // Without a further hit the search stays where it was, silently.
}
