/*
 * Edits the storeys of a building and their volumes in two sheets and shows the totals computed
 * from them. Both sheets and the totals share the frame's record: an edit changes a line there,
 * and RecalcTotals computes the sums and reloads the total edits. The mode decides which panels
 * show, which fields take an entry and how the sums are made. Volume lines built from floors
 * follow later changes of the floor until they are altered by hand. The file import and the
 * space-type window are callbacks installed from outside, and their buttons stay hidden without
 * them.
 */
#include "appraisal/methods/cost/forms/PodlaziFrameVecna.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/images/KXImageList.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/areas/FloorLines.h"
#include "appraisal/methods/cost/areas/FloorTotals.h"
#include "appraisal/methods/cost/choices/CostFrameLayout.h"
#include "appraisal/methods/cost/forms/MistnostiForm.h"
#include "appraisal/methods/cost/forms/MistnostiFrame.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/rtl/text/FormatSettings.h"
#include "appraisal/review/model/Posudek.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace {

constexpr int kFloorsWidth = 900;
constexpr int kFloorsRow = 28;
constexpr int kFloorsCaption = 290;
constexpr int kFloorsSheetHeight = 200;
constexpr std::uint16_t kUnitSubject = 2003;

// Columns of the floor sheet and of the volume sheet.
enum FloorColumn : int { fcKind, fcName, fcHeight, fcArea, fcAreaValue, fcUsable, fcRooms, fcSplit };
// The values of both enumerations are column positions, so they must follow the order in which
// BuildSheets adds the columns. The area, for instance, takes two columns, the expression at 3 and
// its result at 4, which puts the usable area at 5.
enum VolumeColumn : int { vcKind, vcName, vcVolume, vcVolumeValue, vcSplit };

// One callback shared by the frames of the program, empty until InstallFloorsImport sets it. As a
// function-local static it exists from its first use, whatever the order in which other statics
// are set up.
TFPodlaziFrameVecna::BuildingWindow& InstalledFloorsImport() {
  static TFPodlaziFrameVecna::BuildingWindow import;
  return import;
}
TFPodlaziFrameVecna::BuildingWindow& InstalledSpaceTypesWindow() {
  static TFPodlaziFrameVecna::BuildingWindow window;
  return window;
}

// Pictures of above-ground storeys, attics and underground storeys: a storey above, under a
// roof, and below the ground line.
QIcon FloorKindIcon(int kind) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QColor(60, 60, 60));
  if (kind == 1) {
    painter.setBrush(QColor(200, 80, 60));
    const QPoint roof[] = {{1, 12}, {8, 3}, {15, 12}};
    painter.drawPolygon(roof, 3);
  } else {
    painter.setBrush(kind == 0 ? QColor(240, 200, 120) : QColor(150, 150, 150));
    painter.drawRect(3, kind == 0 ? 3 : 7, 10, 8);
    painter.setPen(QColor(90, 140, 60));
    painter.drawLine(0, kind == 0 ? 12 : 6, 15, kind == 0 ? 12 : 6);
  }
  return QIcon(pixmap);
}

TKXPanel* FloorsPanel(QWidget* parent, const char* name, int height) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->SetBevelOuter(bvNone);
  panel->resize(kFloorsWidth, height);
  return panel;
}

TKXLabel* FloorsLabel(QWidget* parent, const char* text, int left, int width) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  label->setGeometry(left, 6, width, 18);
  return label;
}

TKXDoubleEdit* FloorsTotal(QWidget* parent, const char* reference, int left) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->Reference = reference;
  edit->DecimalPlaces = 2;
  edit->allowedNaN = true;
  // Computed values only: they neither take the focus nor an entry.
  edit->setEnabled(false);
  edit->setGeometry(left, 3, 100, 22);
  return edit;
}

// A row of the totals: caption, edit and unit.
TKXDoubleEdit* FloorsTotalRow(QWidget* parent, const char* name, const char* caption, const char* reference,
                              const char* unit) {
  TKXPanel* panel = FloorsPanel(parent, name, kFloorsRow);
  FloorsLabel(panel, caption, 8, kFloorsCaption);
  TKXDoubleEdit* edit = FloorsTotal(panel, reference, kFloorsCaption + 10);
  FloorsLabel(panel, unit, kFloorsCaption + 116, 40);
  return edit;
}

TGridColumn* FloorsColumn(TKXSheet& sheet, const char* reference, const char* caption, TGridColumnType type,
                          int width) {
  TGridColumn* column = sheet.Columns.Add();
  column->Name = reference;
  column->SetCaption(caption);
  column->SetReference(reference);
  column->SetColumnType(type);
  column->SetWidth(width);
  return column;
}

// A button's caption stands between its bevels with a little room on either side.
constexpr int kFloorsButtonMargin = 10;

// A button column as wide as its caption in the sheet's font, so that the caption shows whole
// whatever the desktop's font.
int FloorsButtonWidth(const TKXSheet& sheet, const AnsiString& caption) {
  return QFontMetrics(sheet.font()).horizontalAdvance(AnsiToQString(caption)) + 2 * kFloorsButtonMargin;
}

TGridColumn* FloorsButtonColumn(TKXSheet& sheet, const char* caption) {
  TGridColumn* column = FloorsColumn(sheet, "", "", gctButton, 0);
  column->StaticText = caption;
  // The caption has to be in the column before its width can be measured, so the column starts at
  // 0. A caption 90 pixels wide gives 90 + 2 * 10 = 110.
  column->SetWidth(FloorsButtonWidth(sheet, column->StaticText));
  return column;
}

void FitFloorsButtonColumns(TKXSheet& sheet) {
  for (int col = 0; col < sheet.Columns.Count(); ++col) {
    TGridColumn* column = sheet.Columns.GetItem(col);
    // The kind columns are buttons too, but they show a picture and have no caption; they keep
    // their width of 30.
    if (column->GetColumnType() == gctButton && !column->StaticText.empty())
      column->SetWidth(FloorsButtonWidth(sheet, column->StaticText));
  }
  sheet.update();
}

TGridColumn* FloorsValueColumn(TKXSheet& sheet, const char* reference, const char* caption) {
  TGridColumn* column = FloorsColumn(sheet, reference, caption, gctExprResult, 80);
  // The expression column has the same reference, so this one gets a name of its own, such as
  // PlochaValue beside Plocha.
  column->Name = AnsiString(reference) + "Value";
  column->StaticText = "= %";
  column->DblDecimalPlaces = 2;
  return column;
}

// The record behind a row, or null when the sheet has no list or the row lies outside it; the
// handlers rely on that null instead of checking the row themselves. The cast requires that the
// bound lists hold data objects.
TKXDataObject* FloorsLine(TKXSheet& sheet, int row) {
  TKXList* list = sheet.BoundList();
  if (!list || row < 0 || row >= list->GetCount()) return nullptr;
  return static_cast<TKXDataObject*>(list->GetItem(std::uint16_t(row))->GetInternalData());
}

}  // namespace

void TFPodlaziFrameVecna::InstallFloorsImport(BuildingWindow import) { InstalledFloorsImport() = std::move(import); }
void TFPodlaziFrameVecna::InstallSpaceTypesWindow(BuildingWindow window) {
  InstalledSpaceTypesWindow() = std::move(window);
}

TFPodlaziFrameVecna::TFPodlaziFrameVecna(QWidget* owner)
    : TKXFrame(owner), kindImages_(std::make_unique<TCustomImageList>()) {
  setObjectName("FPodlaziFrameVecna");
  // The pictures are added in the order 0, 1, 2 because a line's kind serves as the image index.
  // They must be ready before BuildSheets passes the list to the sheets. The kinds are shown after
  // Loaded, when the lines can be read, and SetMode comes last because it uses the panels and
  // sheets and computes the first totals.
  for (int kind = 0; kind < 3; ++kind) kindImages_->Add(FloorKindIcon(kind));
  BuildTotals();
  BuildSheets();
  Loaded();
  ShowKinds(*floors_);
  ShowKinds(*volumes_);
  SetMode(1);
}

TFPodlaziFrameVecna::~TFPodlaziFrameVecna() = default;

// The window's font may come after the frame was built: the button columns follow it.
void TFPodlaziFrameVecna::changeEvent(QEvent* event) {
  TKXFrame::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  FitFloorsButtonColumns(*floors_);
  FitFloorsButtonColumns(*volumes_);
}

// Finds a panel by its object name. ArrangePanels uses the result without a check, so the names
// there and in the building methods must agree.
TKXPanel* TFPodlaziFrameVecna::Panel(const char* name) const { return findChild<TKXPanel*>(name); }

void TFPodlaziFrameVecna::BuildTotals() {
  FloorsTotalRow(this, "KXPanel11", "Obestavěný prostor:"_cp, "Obestaveny prostor", "m3");
  FloorsTotalRow(this, "KXPanel7", "Zastavěná plocha všech podlaží:"_cp, "Zastavena plocha podlazi", "m2");
  TKXPanel* areas = FloorsPanel(this, "KXPanel2", 2 * kFloorsRow);
  FloorsLabel(areas, "Zastavěná plocha:"_cp, 8, kFloorsCaption);
  FloorsTotal(areas, "Zastavena plocha", kFloorsCaption + 10);
  FloorsLabel(areas, "m2", kFloorsCaption + 116, 40);
  auto* countedRow = new QWidget(areas);
  countedRow->setGeometry(0, kFloorsRow, kFloorsWidth, kFloorsRow);
  countedLabel_ = FloorsLabel(countedRow, "Užitná plocha:"_cp, 8, kFloorsCaption);
  countedLabel_->setObjectName("KXLabel4");
  FloorsTotal(countedRow, "Zapocitatelna plocha", kFloorsCaption + 10);
  FloorsLabel(countedRow, "m2", kFloorsCaption + 116, 40);

  TKXPanel* shares = FloorsPanel(this, "KXPanel6", kFloorsRow);
  FloorsLabel(shares, "Podíl bytových/nebytových podl. ploch [%]:"_cp, 8, kFloorsCaption);
  FloorsTotal(shares, "Podil bytovych jednotek", kFloorsCaption + 10);
  FloorsTotal(shares, "Podil nebytovych jednotek", kFloorsCaption + 116);

  TKXPanel* storeys = FloorsPanel(this, "PanelPodlazi", kFloorsRow);
  FloorsLabel(storeys, "Počet podzemních/nadzemních podlaží:"_cp, 8, kFloorsCaption);
  for (const char* item : {"Pocet PP", "Pocet NP"}) {
    auto* count = new TKXIntEdit(storeys);
    count->Reference = item;
    count->IntType = itWord;
    count->allowedNaN = true;
    count->setEnabled(false);
    // The letter at index 6 tells the two items apart: "Pocet PP" has P there and goes to 290 + 10
    // = 300, "Pocet NP" has N and goes to 290 + 116 = 406.
    count->setGeometry(item[6] == 'P' ? kFloorsCaption + 10 : kFloorsCaption + 116, 3, 100, 22);
  }
  attic_ = new TKXCheckBox(storeys);
  attic_->setObjectName("KXCheckBox1");
  attic_->Reference = "IsPodkrovi";
  attic_->SetText("Podkroví"_cp);
  attic_->setEnabled(false);
  attic_->setGeometry(kFloorsCaption + 226, 3, 100, 22);
  // Hidden until RecalcTotals reports an attic.
  attic_->hide();

  TKXPanel* floorAreas = FloorsPanel(this, "PanelPodlahovePlochy", kFloorsRow);
  FloorsLabel(floorAreas, "Podlahová plocha obytná/nebytová:"_cp, 8, kFloorsCaption);
  FloorsTotal(floorAreas, "PP obytna", kFloorsCaption + 10);
  nonResidential_ = FloorsTotal(floorAreas, "PP nebytova", kFloorsCaption + 116);
  nonResidential_->setObjectName("KXDoubleEdit5");
  FloorsLabel(floorAreas, "m2", kFloorsCaption + 222, 40);

  FloorsTotalRow(this, "VytapenaPlochaPanel", "Vytápěná plocha:"_cp, "Vytapena plocha", "m2");
}

void TFPodlaziFrameVecna::BuildSheets() {
  TKXPanel* floorPanel = FloorsPanel(this, "KXPanel5", kFloorsSheetHeight);
  floors_ = new TKXSheet(floorPanel);
  floors_->setObjectName("KXSheet1");
  floors_->Reference = "Podlazi";
  floors_->Images = kindImages_.get();
  floors_->setGeometry(8, 4, kFloorsWidth - 16, kFloorsSheetHeight - 8);
  FloorsColumn(*floors_, "Typ", "Typ", gctButton, 30);
  FloorsColumn(*floors_, "Nazev", "Název podlaží"_cp, gctEdit, 190);
  TGridColumn* height = FloorsColumn(*floors_, "Vyska", "Výška"_cp, gctEdit, 70);
  height->DblDecimalPlaces = 2;
  height->AllowedNaN = true;
  height->SetMaxValue(65534);
  FloorsColumn(*floors_, "Plocha", "Zastavěná plocha"_cp, gctExpression, 150)->SetMaxValue(1000000);
  FloorsValueColumn(*floors_, "Plocha", "m2");
  TGridColumn* usable = FloorsColumn(*floors_, "UPlocha", "Užitná plocha"_cp, gctEdit, 100);
  usable->DblDecimalPlaces = 2;
  usable->AllowedNaN = true;
  usable->SetMaxValue(1000000);
  FloorsButtonColumn(*floors_, "Výčet místností"_cp);
  FloorsButtonColumn(*floors_, "Rozdělit podlaží"_cp);
  floors_->OnButtonClick = [this](TSheetModel* s, int row, int col, const AnsiString&) { KXSheet1ButtonClick(s, row, col); };
  floors_->OnLineInserted = [this](TSheetModel* s, TKXDataObject* l, TKXDataObject* src, int pos) {
    KXSheet1LineInserted(s, l, src, pos);
  };
  floors_->OnLineDeleted = [this](TSheetModel* s, int, TKXDataObject*) { KXSheet1LineDeleted(s); };
  floors_->OnEditControlEnable = [this](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
    KXSheet1EditControlEnable(floors_, row, col, enabled);
  };
  floors_->OnDataChanged = [this](TSheetModel* s, int row, int col, const AnsiString&) { KXSheet1DataChanged(s, row, col); };

  TKXPanel* buttons = FloorsPanel(this, "KXPanel3", 34);
  volumeButton_ = new TKXButton(buttons);
  volumeButton_->setObjectName("KXButton3");
  volumeButton_->SetCaption("(zastavěná plocha) X (výška) => (obestavěný prostor)"_cp);
  volumeButton_->setGeometry(8, 4, 380, 26);
  volumeButton_->OnClick = [this](TKXWinControl*) { KXButton3Click(); };
  wizard_ = new TKXButton(buttons);
  wizard_->setObjectName("PodlaziWizard");
  wizard_->SetCaption("Načíst podlaží ze souboru CSV"_cp);
  wizard_->setGeometry(396, 4, 240, 26);
  wizard_->OnClick = [this](TKXWinControl*) { PodlaziWizardClick(); };
  wizard_->setVisible(bool(InstalledFloorsImport()));
  spaceTypes_ = new TKXButton(buttons);
  spaceTypes_->setObjectName("KXButton1");
  spaceTypes_->SetCaption("Definice typů podlahových ploch"_cp);
  spaceTypes_->setGeometry(644, 4, 240, 26);
  spaceTypes_->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  spaceTypes_->hide();

  TKXPanel* volumePanel = FloorsPanel(this, "KXPanel1", kFloorsSheetHeight * 3 / 4);
  volumes_ = new TKXSheet(volumePanel);
  volumes_->setObjectName("KXSheet2");
  volumes_->Reference = "OP";
  volumes_->Images = kindImages_.get();
  volumes_->setGeometry(8, 4, kFloorsWidth - 16, volumePanel->height() - 8);
  FloorsColumn(*volumes_, "Typ", "Typ", gctButton, 30);
  FloorsColumn(*volumes_, "Nazev", "Název"_cp, gctEdit, 190);
  FloorsColumn(*volumes_, "OP", "Obestavěný prostor"_cp, gctExpression, 300);
  FloorsValueColumn(*volumes_, "OP", "m3");
  FloorsButtonColumn(*volumes_, "Rozdělit podlaží"_cp);
  volumes_->OnButtonClick = [this](TSheetModel* s, int row, int col, const AnsiString&) { KXSheet2ButtonClick(s, row, col); };
  volumes_->OnLineInserted = [this](TSheetModel* s, TKXDataObject* l, TKXDataObject* src, int pos) {
    KXSheet2LineInserted(s, l, src, pos);
  };
  volumes_->OnLineDeleted = [this](TSheetModel* s, int, TKXDataObject*) { KXSheet2LineDeleted(s); };
  volumes_->OnEditControlEnable = [this](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
    KXSheet2EditControlEnable(volumes_, row, col, enabled);
  };
  volumes_->OnDataChanged = [this](TSheetModel* s, int row, int col, const AnsiString&) { KXSheet2DataChanged(s, row, col); };
  // Each sheet's panel grows with its lines, and the panels below it move down.
  for (TKXSheet* sheet : {floors_, volumes_}) FollowSheetHeight(sheet->parentWidget(), sheet, [this] { ArrangePanels(); });
}

// Stacks the panels of the current mode without gaps and fits the frame's height to them. In mode
// 1, with the floor sheet at its built height, the tops are 0, 28, 84, 112, 140 and 168, and 168 +
// 200 makes the frame 368 high. It also runs when a sheet's height changes, so the heights are
// read afresh.
void TFPodlaziFrameVecna::ArrangePanels() {
  const bool volumePart = mode_ == 2 || mode_ == 3 || mode_ == 6 || mode_ == 7;
  const bool shares = mode_ == 0 || mode_ == 1 || mode_ == 8;
  const bool heated = mode_ == 6 || mode_ == 7;
  const struct {
    const char* name;
    bool shown;
  } order[] = {{"KXPanel11", volumePart}, {"KXPanel7", !volumePart},     {"KXPanel2", true},
               {"KXPanel6", shares},      {"PanelPodlazi", true},        {"PanelPodlahovePlochy", true},
               {"VytapenaPlochaPanel", heated}, {"KXPanel5", true},     {"KXPanel3", volumePart},
               {"KXPanel1", volumePart}};
  int top = 0;
  for (const auto& panel : order) {
    TKXPanel* shown = Panel(panel.name);
    shown->setVisible(panel.shown);
    if (!panel.shown) continue;
    shown->move(0, top);
    top += shown->height();
  }
  // The space-type button stands with the other buttons; outside the volume part it is alone.
  volumeButton_->setVisible(volumePart);
  wizard_->setVisible(volumePart && InstalledFloorsImport());
  TKXPanel* buttons = Panel("KXPanel3");
  // The loop has hidden this panel outside the volume part, so in mode 8 it is shown again as the
  // last of the stack. Without an installed window it stays hidden, as it would have no button to
  // show.
  if (mode_ == 8 && InstalledSpaceTypesWindow()) {
    buttons->show();
    buttons->move(0, top);
    top += buttons->height();
  }
  resize(kFloorsWidth, top);
}

void TFPodlaziFrameVecna::SetMode(std::uint8_t mode) {
  // Stored first, because ArrangePanels, RecalcTotals and the sheet's cell check read it.
  mode_ = mode;
  const bool usable = FloorsModeShowsUsableArea(mode);
  countedLabel_->SetText(usable ? "Užitná plocha:"_cp : "Započitatelná plocha:"_cp);
  floors_->Columns[fcUsable]->SetCaption(usable ? "Užitná plocha"_cp : "Započ. plocha"_cp);
  // In these modes the non-residential area can be typed in; in the others the edit just shows the
  // record's value.
  const bool editableNonResidential = mode == 3 || mode == 5 || mode == 7;
  nonResidential_->setEnabled(editableNonResidential);
  spaceTypes_->setVisible(mode == 8 && InstalledSpaceTypesWindow());
  ArrangePanels();
  // The mode also decides whether the usable area can be typed in, so the sheet is refreshed after
  // the change.
  floors_->Refresh();
  RecalcTotals();
}

bool TFPodlaziFrameVecna::ValuesAUnit() {
  TKXReview* review = FindDocumentContext(this);
  // Without an appraisal there is no property type to look at, and the building counts as not
  // being a unit.
  if (!review) return false;
  const auto type = std::int16_t(review->GetRootData().GetWord("Titulni strana.Typ nemovitosti"));
  return PropertySubjectCode(type) == kUnitSubject;
}

// Computes the totals in the record, then brings the edits up to date from it. It has to follow a
// change of the lines, so that the totals and the texts in builtVolumeTexts_ match the record.
void TFPodlaziFrameVecna::RecalcTotals() {
  TKXDataObject* building = GetDataObject();
  if (!building) return;
  const FloorTotalsOutcome outcome = RecalcFloorTotals(*building, mode_, ValuesAUnit());
  // Keeps the text a volume line would have if built from its floor as it stands now. At the
  // floor's next change FollowFloorInVolume uses these earlier texts to tell a line still built
  // from the floor from one changed by hand.
  builtVolumeTexts_ = BuiltVolumeTexts(*building, FormatSettings);
  // With no floor there is nothing to judge by, and the box stays as it was.
  if (outcome.anyFloor) attic_->setVisible(outcome.attic);
  for (TKXWinControl* control : findChildren<TKXWinControl*>()) {
    // Passed over are controls that belong to a sheet, the two sheets themselves and controls
    // bound to no item; what remains is reloaded.
    if (control->Sheet || control == floors_ || control == volumes_ || control->Reference.empty()) continue;
    control->GetData();
  }
}

void TFPodlaziFrameVecna::ShowKinds(TKXSheet& sheet) {
  TKXList* lines = sheet.BoundList();
  // The remainder keeps the index within the three pictures: a stored 4 would show picture 1. An
  // unbound sheet ends the loop at once.
  for (int row = 0; lines && row < lines->GetCount(); ++row)
    sheet.SetCellImageIndex(row, 0, FloorsLine(sheet, row)->GetByte("Typ") % 3);
}

void TFPodlaziFrameVecna::StepKind(TKXSheet& sheet, int row) {
  TKXDataObject* line = FloorsLine(sheet, row);
  if (!line) return;
  line->SetByte("Typ", NextFloorKind(line->GetByte("Typ")));
  sheet.SetCellImageIndex(row, 0, line->GetByte("Typ"));
  RecalcTotals();
}

void TFPodlaziFrameVecna::SplitLine(TKXSheet& sheet, int row) {
  if (!FloorsLine(sheet, row)) return;
  // The copy goes right below its source, so that the parts of a storey stand together. In the
  // floor sheet it is then passed to EmptySplitPart and its usable area is drawn again. The totals
  // come afterwards, so that they count the new part as it finally stands.
  if (sheet.InsertCopyOfDataLine(row + 1, row) && &sheet == floors_) {
    EmptySplitPart(sheet.BoundList(), row + 1);
    sheet.ClearAndRepaintCell(fcUsable, row + 1);
  }
  RecalcTotals();
  CallHook(Globals->OnDataChanged, this);
}

void TFPodlaziFrameVecna::OpenRooms(int row) {
  TKXDataObject* floor = FloorsLine(*floors_, row);
  TKXDataObject* building = GetDataObject();
  if (!floor || !building) return;
  // The rooms form has modes of its own, and this table translates the frame's mode: 6 and 7
  // become 4, and 8 becomes 3. The remainder keeps the index inside the nine entries.
  static constexpr std::uint8_t kRoomsModes[9] = {0, 1, 2, 2, 2, 2, 4, 4, 3};
  // Set before the form is made, so that the form opens on this floor's record.
  SetNextFormData(floor, nullptr);
  auto form = std::make_unique<TFMistnostiForm>(nullptr);
  form->setWindowTitle(AnsiToQString(AnsiString("Výčet místností - "_cp) + floor->GetString("Nazev").c_str()));
  form->FMistnostiFrame1->SetMode(kRoomsModes[mode_ % 9], building->GetList("Podlazi"));
  RunFormModal(*form);
  // Work in the rooms form may have changed the floor's usable area, so its cell is drawn again.
  floors_->ClearAndRepaintCell(fcUsable, row);
  RecalcTotals();
}

void TFPodlaziFrameVecna::KXSheet1ButtonClick(TSheetModel*, int row, int col) {
  if (!FloorsLine(*floors_, row)) return;
  if (col == fcKind) StepKind(*floors_, row);
  if (col == fcRooms) OpenRooms(row);
  if (col == fcSplit) SplitLine(*floors_, row);
}

void TFPodlaziFrameVecna::KXSheet2ButtonClick(TSheetModel*, int row, int col) {
  if (!FloorsLine(*volumes_, row)) return;
  if (col == vcKind) StepKind(*volumes_, row);
  if (col == vcSplit) SplitLine(*volumes_, row);
}

void TFPodlaziFrameVecna::LineInserted(TKXSheet& sheet, TKXDataObject* line, TKXDataObject* source) {
  // The line itself, not the position: a new line's position counts from one, a copy's from zero.
  NumberInsertedLine(sheet.BoundList(), line, source != nullptr);
  sheet.SetExtraLineStyle(TSheetExtraLineStyle(0));
  // Pictures are set by row, and an insertion shifts the rows below it, so they are set anew for
  // the whole sheet.
  ShowKinds(sheet);
  RecalcTotals();
}

void TFPodlaziFrameVecna::LineDeleted(TKXSheet& sheet) {
  TKXList* lines = sheet.BoundList();
  // A sheet that has lost its last line changes to extra-line style 1; LineInserted puts back 0
  // with the next line.
  if (!lines || lines->GetCount() == 0) sheet.SetExtraLineStyle(TSheetExtraLineStyle(1));
  RecalcTotals();
  // The areas the program shows elsewhere (the status bar's sums) follow, as after an edit.
  CallHook(Globals->OnDataChanged, this);
}

void TFPodlaziFrameVecna::KXSheet1LineInserted(TSheetModel*, TKXDataObject* line, TKXDataObject* source, int) {
  LineInserted(*floors_, line, source);
}
void TFPodlaziFrameVecna::KXSheet2LineInserted(TSheetModel*, TKXDataObject* line, TKXDataObject* source, int) {
  LineInserted(*volumes_, line, source);
}
void TFPodlaziFrameVecna::KXSheet1LineDeleted(TSheetModel*) { LineDeleted(*floors_); }
void TFPodlaziFrameVecna::KXSheet2LineDeleted(TSheetModel*) { LineDeleted(*volumes_); }

void TFPodlaziFrameVecna::StoreyCellState(TKXSheet& sheet, int row, int col, eEnableCell& enabled) {
  // Columns 0 and 1 are the kind and the name in both sheets. The name of a line that continues a
  // storey is copied to it by NameChanged, so it is not typed there. Other cells keep the state
  // they came with.
  if ((col == 0 || col == 1) && ContinuesStorey(sheet.BoundList(), row)) enabled = ecReadOnly;
}

void TFPodlaziFrameVecna::KXSheet1EditControlEnable(TSheetModel*, int row, int col, eEnableCell& enabled) {
  StoreyCellState(*floors_, row, col, enabled);
  if (col != fcUsable) return;
  TKXDataObject* line = FloorsLine(*floors_, row);
  TKXList* rooms = line ? line->GetList("Jednotky") : nullptr;
  const bool hasRooms = rooms && rooms->GetCount() > 0;
  // The usable area is typed by hand just in modes 0 and 1, and there just for a floor without
  // rooms. In mode 1 a floor with three rooms has the cell read-only; in mode 4 it is read-only
  // even with none.
  if (!(mode_ == 0 || mode_ == 1) || hasRooms) enabled = ecReadOnly;
}

void TFPodlaziFrameVecna::KXSheet2EditControlEnable(TSheetModel*, int row, int col, eEnableCell& enabled) {
  StoreyCellState(*volumes_, row, col, enabled);
}

void TFPodlaziFrameVecna::NameChanged(TKXSheet& sheet, int row) {
  const int end = CopyNameAlongStorey(sheet.BoundList(), row);
  // The end is one past the last line to draw: for row 2 and end 5, rows 3 and 4 are drawn again.
  // Row 2 itself is the one that was edited.
  for (int changed = row + 1; changed < end; ++changed) sheet.ClearAndRepaintCell(1, changed);
}

void TFPodlaziFrameVecna::KXSheet1DataChanged(TSheetModel*, int row, int col) {
  if (col == fcName) NameChanged(*floors_, row);
  // Must come before RecalcTotals, which replaces the earlier volume texts by those of the changed
  // floor; a line built from the old values would then no longer be recognised.
  if (col == fcHeight || col == fcArea) FollowFloorInVolume(row);
  if (col == fcHeight || col == fcArea || col == fcUsable) RecalcTotals();
}

// The volume line built from the floor by "=> (obestavěný prostor)" keeps being the floor's
// area times its height; a volume line the appraiser typed or changed stays his.
void TFPodlaziFrameVecna::FollowFloorInVolume(int row) {
  TKXDataObject* building = GetDataObject();
  // Floor and volume lines go together by row number. A row beyond the texts kept has no earlier
  // text to compare with, so its volume line is left alone.
  if (!building || row < 0 || std::size_t(row) >= builtVolumeTexts_.size()) return;
  if (!FollowFloorInVolumeLine(*building, row, builtVolumeTexts_[std::size_t(row)], FormatSettings)) return;
  // The expression and its result are two columns of one item, so both are drawn again.
  for (int col : {int(vcVolume), int(vcVolumeValue)}) volumes_->ClearAndRepaintCell(col, row);
}

void TFPodlaziFrameVecna::KXSheet2DataChanged(TSheetModel*, int row, int col) {
  if (col == vcName) NameChanged(*volumes_, row);
  if (col == vcVolume) RecalcTotals();
}

void TFPodlaziFrameVecna::KXButton3Click() {
  TKXDataObject* building = GetDataObject();
  if (!building) return;
  BuildVolumeLines(*building, FormatSettings);
  // The lines were rebuilt in the record and not through the sheet, so the sheet is made again
  // from them, and the pictures of the kinds have to be set once more.
  volumes_->RecreateSheet();
  ShowKinds(*volumes_);
  RecalcTotals();
  CallHook(Globals->OnDataChanged, this);
}

void TFPodlaziFrameVecna::PodlaziWizardClick() {
  if (!InstalledFloorsImport()) return;
  // The import gets the frame and its record, which is null when no building is bound. It works on
  // the record, so the totals are computed and the sheet is rebuilt once it returns.
  InstalledFloorsImport()(this, GetDataObject());
  RecalcTotals();
  floors_->RecreateSheet();
  ShowKinds(*floors_);
}

void TFPodlaziFrameVecna::KXButton1Click() {
  if (mode_ != 8 || !InstalledSpaceTypesWindow()) return;
  InstalledSpaceTypesWindow()(this, GetDataObject());
}
