/*
 * Builds the overview frame of a functional unit and keeps its rows in step with the
 * identification record. The constructor makes nested panels, buttons and the sheet of
 * unregistered properties; SetMode then decides what is visible and editable, and ShowUnit
 * replaces the rows from the deeds of the future state. Widgets belong to the Qt parent tree,
 * while the row objects are held in rows_ and liveRows_, so a rebuild clears both sides. counters_
 * governs the section headers, and Relayout restacks the panels after a change. SetMode must
 * precede ShowUnit, because a row receives the mode when it is built.
 */
#include "appraisal/identification/forms/FFCFunkcniCelky.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/images/KXImageList.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/forms/FFCFunkcniCelkyRows.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "appraisal/identification/texts/ChoiceLists.h"
#include "appraisal/identification/texts/FcRowTexts.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kFcOverviewWidth = kFcRowWidth + 10;
// The captions start at 26 and may take two lines of 16, ending at 58, which leaves 4 below them.
constexpr int kFcHeaderHeight = 62;
constexpr int kFcCaptionTop = 26;
// The second line of add buttons starts at 34; the check box and the sheet are placed relative to
// this height.
constexpr int kFcAddButtonsHeight = 66;

// The panel starts at the top left corner whatever its place in the frame; stacking moves it
// later. The height is likewise only a starting value for panels that hold others.
TKXPanel* FcBlockPanel(QWidget* parent, const char* name, int height) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->SetBevelOuter(bvNone);
  panel->setGeometry(0, 0, kFcOverviewWidth, height);
  return panel;
}

QFont FcCaptionFont(bool bold, int points) {
  QFont font("Courier New");
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

// With its top at 4 and a height of 22 the title ends at 26, exactly where a section's column
// captions begin.
TKXLabel* FcTitleLabel(QWidget* parent, const char* name, const char* text, int points) {
  TKXLabel* label = DialogLabelAt(parent, name, text, 6, 4, kFcOverviewWidth - 12);
  label->setFont(FcCaptionFont(true, points));
  label->resize(label->width(), 22);
  return label;
}

// A section's header: its title and the captions of its columns.
TKXPanel* FcSectionHeader(QWidget* parent, const char* name, const char* title, TFFCFunkcniCelky::Section section) {
  TKXPanel* header = FcBlockPanel(parent, name, kFcHeaderHeight);
  header->SetBevelOuter(bvRaised);
  FcTitleLabel(header, "Title", title, 11);
  for (const FcOverviewColumn& column : FcSectionColumns(section)) {
    auto* caption = new TKXLabel(header, "");
    caption->setFont(FcCaptionFont(false, 10));
    caption->Simple = true;
    caption->Alignment = column.centred ? almCenter : almLeft;
    caption->SetText(column.caption);
    caption->setGeometry(column.left + 4, kFcCaptionTop, column.width, 16);
    // A column without a second caption line is finished here; the other ones get a second label
    // 16 lower, in the same font.
    if (!column.secondLine) continue;
    auto* second = new TKXLabel(header, "");
    second->setFont(caption->font());
    second->Simple = true;
    second->SetText(column.secondLine);
    second->setGeometry(column.left + 4, kFcCaptionTop + 16, column.width, 16);
  }
  return header;
}

// The pictures of the row and check buttons: 2 remove, 3 edit the share, 4 add, 5 not checked,
// 6 checked.
QIcon FcPicture(int kind) {
  QPixmap picture(16, 16);
  // A new QPixmap has undefined content, so it is made transparent before anything is drawn.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  switch (kind) {
    case 2:
      painter.setPen(QPen(QColor(0xC6, 0x28, 0x28), 3));
      painter.drawLine(4, 4, 12, 12);
      painter.drawLine(12, 4, 4, 12);
      break;
    case 3:
      painter.setPen(QPen(QColor(0x15, 0x65, 0xC0), 3));
      painter.drawLine(3, 13, 12, 4);
      painter.setPen(QPen(QColor(0x42, 0x42, 0x42), 1));
      painter.drawLine(2, 14, 14, 14);
      break;
    case 4:
      painter.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 3));
      painter.drawLine(8, 3, 8, 13);
      painter.drawLine(3, 8, 13, 8);
      break;
    // Kinds 5 and 6 share the disc: 6 is green with a tick, and whatever else arrives here is
    // orange with an exclamation mark.
    default: {
      const bool checked = kind == 6;
      painter.setBrush(checked ? QColor(0x2E, 0x7D, 0x32) : QColor(0xEF, 0x6C, 0x00));
      painter.setPen(Qt::NoPen);
      painter.drawEllipse(1, 1, 14, 14);
      painter.setPen(QPen(Qt::white, 2));
      if (checked) {
        painter.drawPolyline(QPolygon({{4, 8}, {7, 11}, {12, 5}}));
      } else {
        painter.drawLine(8, 4, 8, 9);
        painter.drawPoint(8, 12);
      }
    }
  }
  return QIcon(picture);
}

// The list is built on the first call and shared by all frames. It cannot be an ordinary global,
// because a QPixmap needs the application object to exist.
TCustomImageList* FcOverviewImages() {
  static TCustomImageList images = [] {
    TCustomImageList list;
    // Two empty icons occupy positions 0 and 1, so that a picture's kind is also its index:
    // SetImageIndex(4) shows the one drawn for kind 4.
    list.Add(QIcon());
    list.Add(QIcon());
    for (int kind = 2; kind <= 6; ++kind) list.Add(FcPicture(kind));
    return list;
  }();
  return &images;
}

}  // namespace

// The order matters: BuildButtons creates KXPanel2, the parent that BuildSheet needs, and Loaded
// comes after the controls have their references. SetMode is last because it touches the title,
// the buttons, the sheet and the layout, all of which must exist by then.
TFFCFunkcniCelky::TFFCFunkcniCelky(QWidget* owner, UnregisteredItems unregistered) : TKXFrame(owner) {
  setObjectName("FFCFunkcniCelky");
  resize(kFcOverviewWidth, 400);
  KXPanel1 = FcBlockPanel(this, "KXPanel1", 200);
  KXPanel8 = FcBlockPanel(KXPanel1, "KXPanel8", 200);
  KXPanel10 = FcBlockPanel(KXPanel8, "KXPanel10", 32);
  KXLabel16 = FcTitleLabel(KXPanel10, "KXLabel16", "Identifikace funkčního celku - budoucí stav"_cp, 12);
  BuildSections();
  BuildButtons(unregistered.flag);
  BuildSheet(unregistered.list);
  KXPanel4 = FcBlockPanel(this, "KXPanel4", 44);
  KXPanel7 = FcBlockPanel(KXPanel4, "KXPanel7", 44);
  KXButton12 = DialogButtonAt(KXPanel7, "KXButton12", "Zkontrolovat identifikaci nemovitostí a aktualizovat ocenění"_cp,
                              6, 8, 520);
  QFont bold = KXButton12->font();
  bold.setBold(true);
  KXButton12->setFont(bold);
  KXButton12->Images = Images();
  KXButton12->SetImageIndex(5);
  Loaded();
  SetMode(0);
}

// rows_ holds plain pointers, so the rows are deleted here; the widgets follow with the base
// class.
TFFCFunkcniCelky::~TFFCFunkcniCelky() { DropRows(); }

// Each section panel holds its own header and, later, its rows, so a section can grow or shrink
// without its neighbours knowing.
void TFFCFunkcniCelky::BuildSections() {
  NemovitostiPanel = FcBlockPanel(KXPanel8, "NemovitostiPanel", 100);
  NemovitostHeader = FcBlockPanel(NemovitostiPanel, "NemovitostHeader", 30);
  FcTitleLabel(NemovitostHeader, "KXLabel1", "Nemovitosti ve funkčním celku"_cp, 11);
  PozemkyPanel = FcBlockPanel(NemovitostiPanel, "PozemkyPanel", 0);
  PozemkyHeader = FcSectionHeader(PozemkyPanel, "PozemkyHeader", "Pozemky", parcels);
  StavbyPanel = FcBlockPanel(NemovitostiPanel, "StavbyPanel", 0);
  StavbyHeader = FcSectionHeader(StavbyPanel, "StavbyHeader", "Stavby", buildings);
  JednotkyPanel = FcBlockPanel(NemovitostiPanel, "JednotkyPanel", 0);
  JednotkyHeader = FcSectionHeader(JednotkyPanel, "JednotkyHeader", "Jednotky", units);
  PravaPanel = FcBlockPanel(NemovitostiPanel, "PravaPanel", 0);
  PravaHeader = FcSectionHeader(PravaPanel, "PravaHeader", "Práva stavby"_cp, buildingRights);
  // An empty frame shows no column captions; UpdateSection reveals a header once its section has
  // rows.
  for (TKXPanel* header : {PozemkyHeader, StavbyHeader, JednotkyHeader, PravaHeader}) header->hide();
}

void TFFCFunkcniCelky::BuildButtons(const char* unregisteredFlag) {
  KXPanel2 = FcBlockPanel(this, "KXPanel2", 120);
  KXPanel3 = FcBlockPanel(KXPanel2, "KXPanel3", kFcAddButtonsHeight);
  KXButton7 = DialogButtonAt(KXPanel3, "KXButton7", "Přidat parcelu"_cp, 6, 4, 170);
  KXButton9 = DialogButtonAt(KXPanel3, "KXButton9", "Přidat stavbu"_cp, 182, 4, 170);
  KXButton10 = DialogButtonAt(KXPanel3, "KXButton10", "Přidat jednotku"_cp, 358, 4, 170);
  KXButton11 = DialogButtonAt(KXPanel3, "KXButton11", "Přidat právo stavby"_cp, 534, 4, 190);
  KXButton13 = DialogButtonAt(KXPanel3, "KXButton13", "Přidat nemovitost ze současného stavu"_cp, 6, 34, 346);
  KXButton8 = DialogButtonAt(KXPanel3, "KXButton8", "Fyzické smazání odstraněných nemovitostí"_cp, 358, 34, 366);
  // Deleting the removed items for good is no command of the users': the button stays hidden.
  KXButton8->hide();
  for (TKXButton* button : {KXButton7, KXButton9, KXButton10, KXButton11, KXButton13}) {
    button->Images = Images();
    button->SetImageIndex(4);
  }
  // The handlers capture the frame itself, which is sound because the buttons are its descendants
  // and do not outlive it.
  KXButton7->OnClick = [this](TKXWinControl*) { KXButton7Click(); };
  KXButton9->OnClick = [this](TKXWinControl*) { KXButton9Click(); };
  KXButton10->OnClick = [this](TKXWinControl*) { KXButton10Click(); };
  KXButton11->OnClick = [this](TKXWinControl*) { KXButton11Click(); };
  KXButton8->OnClick = [this](TKXWinControl*) { KXButton8Click(); };
  KXCheckBox1 = DialogCheckAt(KXPanel2, "KXCheckBox1", unregisteredFlag, "Neregistrované nemovitosti"_cp, 6,
                              kFcAddButtonsHeight + 4, 300);
  KXCheckBox1->OnChangeData = [this](TKXCheckBox*, bool value, bool) { KXCheckBox1ChangeData(value); };
}

// KXPanel2 and KXCheckBox1 must exist already: the sheet is a child of the first, and Relayout,
// which the sheet's resizing calls, measures the second.
void TFFCFunkcniCelky::BuildSheet(const char* unregisteredList) {
  KXSheet1 = new TKXSheet(KXPanel2);
  KXSheet1->setObjectName("KXSheet1");
  KXSheet1->Reference = unregisteredList;
  KXSheet1->SetAutoHeight(true);
  KXSheet1->setGeometry(6, kFcAddButtonsHeight + 30, kFcOverviewWidth - 12, 80);
  const struct {
    const char* reference;
    const char* caption;
    TGridColumnType type;
    int width;
  } columns[] = {{"IdxLV", "List vlastnictví"_cp, gctSelection, 220},
                 {"TypNemovitosti", "Druh nemovitosti", gctSelection, 180},
                 {"Popis", "Název a popis neregistrované nemovitosti"_cp, gctEdit, 500}};
  for (const auto& design : columns) {
    TGridColumn* column = KXSheet1->Columns.Add();
    column->Name = design.reference;
    column->SetCaption(design.caption);
    column->SetReference(design.reference);
    column->SetColumnType(design.type);
    column->SetWidth(design.width);
  }
  KXSheet1->Columns[1]->AllowedNaN = true;
  // With automatic height the sheet changes size as its rows do, and the panels below have to move
  // along.
  KXSheet1->OnResize = [this](TSheetModel*) { Relayout(); };
  KXSheet1->OnColumnShow = [](TSheetModel*, int, const AnsiString&, bool& visible) { visible = true; };
  // The unregistered properties are part of the future state the page edits: editable there.
  KXSheet1->OnEditControlEnable = [this](TSheetSender, int, int, const AnsiString&, eEnableCell& enabled) {
    // mode_ is read at the time of the question, so a mode change takes effect when the sheet asks
    // again.
    enabled = mode_ == 1 ? ecEnabled : ecDisabled;
  };
  KXSheet1->OnSelectionSetParams = [this](TSheetSender, int, int col, const AnsiString&, const SelItem*& params) {
    if (col == 0) {
      // The choices are rebuilt at each request and so follow the current deeds. They are kept in
      // a member because params points into them after the handler has returned; a local table
      // would leave it dangling.
      lvChoices_ = LvChoiceList(GetDataObject(), nullptr);
      params = lvChoices_.Items();
    } else if (col == 1) {
      params = UnregisteredPropertyKinds;
    }
  };
  // The sheet stays hidden until KXCheckBox1ChangeData reports a set check box.
  KXSheet1->hide();
}

namespace {

constexpr const char* kFcPhysicalDeletionUser = "K-7082";

}  // namespace

TCustomImageList* TFFCFunkcniCelky::Images() const { return FcOverviewImages(); }

// Existing rows are not rebuilt here, so a new mode reaches them only with the next ShowUnit.
void TFFCFunkcniCelky::SetMode(std::uint8_t mode) {
  // Stored first, because refreshing the sheet below makes its handlers read mode_.
  mode_ = mode;
  static const char* const titles[] = {"Zobrazení funkčního celku"_cp, "Identifikace funkčního celku - budoucí stav"_cp,
                                       "Přidání nemovitostí ze stávajícího stavu"_cp};
  // A mode above 2 takes the title of mode 0, which keeps the index within the three titles.
  KXLabel16->SetText(titles[mode <= 2 ? mode : 0]);
  for (QWidget* part :
       {static_cast<QWidget*>(KXButton13), static_cast<QWidget*>(KXPanel2), static_cast<QWidget*>(KXPanel4)})
    part->setVisible(mode == 1);
  TKXReview* appraisal = FindDocumentContext(this);
  TKXDataObject* titlePage = appraisal ? appraisal->GetRootData().GetDataObject("Titulni strana") : nullptr;
  // Units can be added only if the title page gives a unit as the subject, and building rights
  // only if it carries that flag. Without a document or a title page both buttons are disabled.
  KXButton10->setEnabled(titlePage &&
                         PropertySubjectCode(std::int16_t(titlePage->GetWord("Typ nemovitosti"))) == psUnit);
  KXButton11->setEnabled(titlePage && titlePage->GetBool("Is pravo stavby"));
  // The physical deletion is offered to the one appraiser whose personal number the program names;
  // for everyone else the button keeps the visibility it has.
  if (TKXDataObject* user = OptionGroup(ogUser); user && user->GetString("Os cislo") == kFcPhysicalDeletionUser)
    KXButton8->show();
  // The sheet's cells ask again whether they may be edited.
  KXSheet1->GetData();
  KXSheet1->Refresh();
  Relayout();
}

// The old rows go in two steps, first their panels and then the row objects. Each section is then
// filled deed by deed, and its header is settled once the total is known.
void TFFCFunkcniCelky::ShowUnit(TKXDataObject* identification, bool scale) {
  ClearRows(this);
  DropRows();
  for (TKXPanel* header : {PozemkyHeader, StavbyHeader, JednotkyHeader, PravaHeader}) header->show();
  IdentRecord = identification;
  TKXList* future = identification ? identification->GetList("Listy vlastnictvi BS") : nullptr;
  const std::vector<TKXDataObject*> lvs = titledeed::RecordsOf(future);
  // If several deeds have no name, the last one is kept.
  for (TKXDataObject* lv : lvs)
    if (lv->GetString("Nazev").IsEmpty()) UnnamedLv = lv;
  counters_[parcels] = 0;
  // The deeds' rows add up in one section: two deeds with 2 and 3 visible parcels give a counter
  // of 5.
  for (TKXDataObject* lv : lvs) counters_[parcels] += ShowParcelRows(future, lv->GetList("Pozemky"), scale);
  // Op 2 leaves the counter as just computed and only settles the header's visibility and the
  // layout.
  UpdateParcelSection(2);
  counters_[buildings] = 0;
  for (TKXDataObject* lv : lvs) counters_[buildings] += ShowBuildingRows(future, lv->GetList("Stavby"), scale);
  UpdateBuildingSection(2);
  counters_[units] = 0;
  for (TKXDataObject* lv : lvs) counters_[units] += ShowUnitRows(future, lv->GetList("Jednotky"), scale);
  UpdateUnitSection(2);
  counters_[buildingRights] = 0;
  for (TKXDataObject* lv : lvs)
    counters_[buildingRights] += ShowBuildingRightRows(future, lv->GetList("Prava stavby"), scale);
  UpdateBuildingRightSection(2);
  Relayout();
}

// Makes one row for each item that qualifies and returns how many. It does not touch counters_, so
// the caller has to account for the new rows. IdentRecord is handed to the rows as it stands, so
// it must be set beforehand.
template <class Row>
std::int32_t TFFCFunkcniCelky::ShowRows(Section section, TKXList* lvs, TKXList* items, bool scale) {
  std::int32_t count = 0;
  for (TKXDataObject* item : titledeed::RecordsOf(items)) {
    // An item marked "FCDelItem" has no row except in mode 2, and one marked "IsManual" has none
    // in any mode.
    if ((item->GetBool("FCDelItem") && mode_ != 2) || item->GetBool("IsManual")) continue;
    auto* row = new Row(this, IdentRecord, item, lvs);
    // Adopting comes before building, so the frame already owns the row while BuildRow runs.
    Adopt(row);
    row->BuildRow(SectionPanel(section), mode_, scale, Qt::black);
    ++count;
  }
  FcStackPanels(SectionPanel(section), 0);
  return count;
}

// This and the three methods after it pair a row class with its section; ShowRows does the rest.
std::int32_t TFFCFunkcniCelky::ShowParcelRows(TKXList* lvs, TKXList* items, bool scale) {
  return ShowRows<TFunkcniCelkyParcelaItem>(parcels, lvs, items, scale);
}

std::int32_t TFFCFunkcniCelky::ShowBuildingRows(TKXList* lvs, TKXList* items, bool scale) {
  return ShowRows<TFunkcniCelkyStavbaItem>(buildings, lvs, items, scale);
}

std::int32_t TFFCFunkcniCelky::ShowUnitRows(TKXList* lvs, TKXList* items, bool scale) {
  return ShowRows<TFunkcniCelkyJednotkaItem>(units, lvs, items, scale);
}

std::int32_t TFFCFunkcniCelky::ShowBuildingRightRows(TKXList* lvs, TKXList* items, bool scale) {
  return ShowRows<TFunkcniCelkyPravoStavbyItem>(buildingRights, lvs, items, scale);
}

// The array follows the order of the Section enumeration, as the one in SectionHeader does. A new
// or moved section must be changed in both, and counters_ must have room for it.
TKXPanel* TFFCFunkcniCelky::SectionPanel(Section section) const {
  TKXPanel* const panels[] = {PozemkyPanel, StavbyPanel, JednotkyPanel, PravaPanel};
  return panels[section];
}

TKXPanel* TFFCFunkcniCelky::SectionHeader(Section section) const {
  TKXPanel* const headers[] = {PozemkyHeader, StavbyHeader, JednotkyHeader, PravaHeader};
  return headers[section];
}

// With a counter of 1, op 1 gives 0 and hides the header; another op 1 leaves it at 0.
std::int32_t TFFCFunkcniCelky::UpdateSection(Section section, int op) {
  std::int32_t& counter = counters_[section];
  if (op == 0) ++counter;
  if (op == 1 && counter > 0) --counter;
  SectionHeader(section)->setVisible(counter > 0);
  Relayout();
  return counter;
}

std::int32_t TFFCFunkcniCelky::UpdateParcelSection(int op) { return UpdateSection(parcels, op); }
std::int32_t TFFCFunkcniCelky::UpdateBuildingSection(int op) { return UpdateSection(buildings, op); }
std::int32_t TFFCFunkcniCelky::UpdateUnitSection(int op) { return UpdateSection(units, op); }
std::int32_t TFFCFunkcniCelky::UpdateBuildingRightSection(int op) { return UpdateSection(buildingRights, op); }

namespace {

// Moves the rows' panels below the control into the holder, which is made when needed.
void FcTakeRowPanels(QWidget* control, QWidget*& holder) {
  // The loop works on a copy, because setParent below removes panels from the control's own list
  // of children.
  const QObjectList children = control->children();
  for (QObject* child : children) {
    auto* panel = qobject_cast<TKXPanel*>(child);
    if (!panel) continue;
    // Any other panel is only a container, so the search goes down into it. A row's panel is taken
    // whole, with everything inside.
    if (panel->objectName() != kFcRowPanelName) {
      FcTakeRowPanels(panel, holder);
      continue;
    }
    // The holder has no parent and is never shown, so a panel moved into it disappears from the
    // screen at once.
    if (!holder) holder = new QWidget;
    panel->setParent(holder);
  }
}

}  // namespace

// Only widgets are removed here. The row objects remain in rows_ until DropRows, which is why
// ShowUnit calls both.
void TFFCFunkcniCelky::ClearRows(QWidget* control) {
  if (!control) return;
  // A row's button may be the one whose click asked for the rebuild: the panels leave the
  // overview at once and are destroyed together once the click is over.
  QWidget* holder = nullptr;
  FcTakeRowPanels(control, holder);
  if (holder) holder->deleteLater();
}

TFunkcniCelkyRow* TFFCFunkcniCelky::RowOf(TKXDataObject& item) const {
  void* named = item.GetPointer("FCPtrItem");
  // The stored pointer may name a destroyed row, so it is looked up as a mere address and not
  // dereferenced until the set confirms it.
  if (!named || !liveRows_.count(named)) return nullptr;
  auto* row = static_cast<TFunkcniCelkyRow*>(named);
  // A new row can get the address of a deleted one. Comparing the items prevents a stale pointer
  // from answering with the row of another item.
  return &row->Item() == &item ? row : nullptr;
}

// The vector owns the rows; the set serves the quick membership test in RowOf. Both must change
// together.
void TFFCFunkcniCelky::Adopt(TFunkcniCelkyRow* row) {
  rows_.push_back(row);
  liveRows_.insert(static_cast<void*>(row));
}

void TFFCFunkcniCelky::DropRows() {
  // The set is emptied first, so RowOf finds no row while the objects are being deleted.
  liveRows_.clear();
  for (TFunkcniCelkyRow* row : rows_) delete row;
  rows_.clear();
}

// Works from the inside out, since an outer panel can be placed properly only when the heights of
// those within it are settled: sections, then their common panel, then the blocks around it and
// finally the frame.
void TFFCFunkcniCelky::Relayout() {
  for (Section section : {parcels, buildings, units, buildingRights}) FcStackPanels(SectionPanel(section), 0);
  FcStackPanels(NemovitostiPanel, 0);
  FcStackPanels(KXPanel8, 0);
  FcStackPanels(KXPanel1, 0);
  int bottom = KXCheckBox1->y() + KXCheckBox1->height() + 4;
  // isHidden tells whether the sheet itself was hidden. isVisible would also be false while the
  // frame is not yet on screen, and the sheet's space would be lost. In its initial place at 96
  // with a height of 80 the sheet makes the panel 180 high.
  if (!KXSheet1->isHidden()) bottom = KXSheet1->y() + KXSheet1->height() + 4;
  KXPanel2->resize(KXPanel2->width(), bottom);
  FcStackPanels(this, 0);
}

// Showing or hiding the sheet changes the height of KXPanel2, so the layout is computed
// afterwards.
void TFFCFunkcniCelky::KXCheckBox1ChangeData(bool value) {
  KXSheet1->setVisible(value);
  Relayout();
}

TKXList* TFFCFunkcniCelky::FutureLvs() const {
  return IdentRecord ? IdentRecord->GetList("Listy vlastnictvi BS") : nullptr;
}
