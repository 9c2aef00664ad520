/*
 * Builds a window with two faces and runs the loads started from it: one reads a title deed into
 * the identification, the other copies cadastral maps. The constructor makes the panels of both
 * modes once, and SetMode then only shows, hides and refits them. The fields share the record
 * data_ through their Reference names, so the handlers commit the active edit and then read the
 * record, not the controls. A load runs inside its button's handler and learns through hooks of
 * StopRequested, which the Storno button sets. OpenCadastreBrowser has to come first, and
 * ShowCadastreBrowserModal ends the window's life.
 */
#include "services/cadastre/forms/FBrowserInterface.h"

#include "services/cadastre/Katastr.h"
#include "services/cadastre/forms/BrowserProxy.h"
#include "services/cadastre/viewer/BrowserDataClasses.h"
#include "services/cadastre/viewer/BrowserDefaults.h"
#include "services/cadastre/viewer/CadastreViewer.h"
#include "services/cadastre/viewer/MapCopyLoad.h"
#include "services/cadastre/viewer/TitleDeedFromViewer.h"
#include "services/cadastre/viewer/ViewerNumbers.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/errors/KXExceptionReport.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

#include <string>

namespace {

// All panels have this width; only heights change with the mode and the choice.
constexpr int kBrowserWidth = 600;
constexpr int kBrowserLabelLeft = 10;
constexpr int kBrowserFieldLeft = 230;

// Does not own the window. OpenCadastreBrowser sets it, and FormClose or the destructor clears it,
// whichever comes first.
TFBrowserInterface* browserWindow = nullptr;

// The first value of a row is what the record keeps under "Druh kopie KM"; KMSelectionChangeData
// picks the panel to show by it. The end row closes the table and must stay last.
const SelItem kMapCopyKinds[] = {
    {kMapOfParcel, "jeden pozemek", nullptr, kSelItemNoImage},
    {kMapsOfParcels, "více oceňovaných pozemků (jedna kopie KM pro každý pozemek)"_cp, nullptr, kSelItemNoImage},
    {kMapOfTitleDeed, "list vlastnictví"_cp, nullptr, kSelItemNoImage},
    kSelItemEndRow,
};

// The fixed height matters beyond looks: FitHeight falls back on it for a panel that gives no size
// hint.
TKXPanel* BrowserPanel(QWidget* parent, const char* name, int height) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->setFixedSize(kBrowserWidth, height);
  return panel;
}

// Panels stacked from the top: a hidden one leaves no gap.
QVBoxLayout* BrowserStack(QWidget* owner) {
  // Without margins and spacing the stack is as high as the sum of its shown panels, which
  // FitHeight relies on.
  auto* stack = new QVBoxLayout(owner);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(0);
  return stack;
}

// The label starts 2 pixels below the given top, so that its 18 pixels are centred on a 22 pixel
// field given the same top: for top 40 the label covers 42 to 60 and the field 40 to 62.
TKXLabel* BrowserLabel(QWidget* parent, const char* name, const char* text, int left, int top, int width,
                       bool bold = false) {
  auto* label = new TKXLabel(parent);
  label->setObjectName(name);
  label->SetText(text);
  label->setGeometry(left, top + 2, width, 18);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

// A field may stay empty, so code that reads its number from the record has to expect kEmptyDword,
// as LoadLVButtonClick does. Codes and parcel numbers are shown without a thousands separator.
TKXIntEdit* BrowserNumber(QWidget* parent, const char* name, const char* reference, int left, int top, int width) {
  auto* edit = new TKXIntEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->IntType = itDWord;
  edit->allowedNaN = true;
  edit->UseNrSeparator = false;
  edit->setGeometry(left, top, width, 22);
  return edit;
}

TKXButton* BrowserButton(QWidget* parent, const char* name, const char* caption, int left, int top, int width) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(left, top, width, 26);
  return button;
}

TKXCheckBox* BrowserCheck(QWidget* parent, const char* name, const char* reference, const char* text, int top) {
  auto* box = new TKXCheckBox(parent);
  box->setObjectName(name);
  box->Reference = reference;
  box->SetText(text);
  box->TextAlignment = taRight;
  box->setGeometry(kBrowserLabelLeft, top, 420, 20);
  return box;
}

// The returned function captures nothing and looks the module up at each call, so it stays usable
// whatever happens to this window or the module between calls. Without a module it fills the
// message, leaves the records alone and returns false. The count is dropped, as the records are
// handed over themselves.
TMapParcelSearch ModuleParcelSearch() {
  return [](const AnsiString& area, const AnsiString& stem, const AnsiString& subdivision,
            std::vector<ISKNParcelaDef>& records, AnsiString& message) {
    TFKatastr* module = FKatastr();
    int count = 0;
    if (!module) message = "Služba dálkového přístupu do katastru nemovitostí není dostupná."_cp;
    return module && module->FindParcel(area, stem, subdivision, records, count, message);
  };
}

}  // namespace

// Takes over the record but only borrows the identification, which must outlive the window and may
// be null. The controls are built before SetDataObjects and Loaded, because those work on controls
// that already exist.
TFBrowserInterface::TFBrowserInterface(std::unique_ptr<TKXDataClassObject> data, TKXDataObject* identification)
    : TKXForm(nullptr), data_(std::move(data)), identification_(identification) {
  setObjectName("FBrowserInterface");
  setWindowTitle(AnsiToQString("Načtení pozemků z KN"_cp));
  setFixedWidth(kBrowserWidth);
  auto* stack = BrowserStack(this);
  BuildIdentificationPanel();
  BuildMapPanel();
  BuildReportPanel();
  // The order here is the order on screen; SetMode decides which of the three are seen.
  for (QWidget* panel : {static_cast<QWidget*>(IdentifikacePanel), static_cast<QWidget*>(KatastralniMapaPanel),
                         static_cast<QWidget*>(ReportPanel)})
    stack->addWidget(panel);
  stack->addStretch(1);
  // One menu serves all three "..." buttons; each click clears it and fills it anew.
  LVPopupMenu = new QMenu(this);
  OnClose = [this](TKXForm*, TCloseAction& action) { FormClose(action); };
  SetDataObjects(data_.get(), identification_);
  Loaded();
  // Brings the owner warning in line with the record at the start, without waiting for the user to
  // change the box.
  KXCheckBox1ChangeData(data_->GetBool("LoadVlastnici"));
}

TFBrowserInterface::~TFBrowserInterface() {
  // Covers a window freed without having been closed. The comparison matters because after
  // FormClose another window may already have been made, and its pointer must not be cleared by
  // the old one.
  if (browserWindow == this) browserWindow = nullptr;
}

void TFBrowserInterface::BuildIdentificationPanel() {
  IdentifikacePanel = BrowserPanel(this, "IdentifikacePanel", 212);
  BrowserLabel(IdentifikacePanel, "KXLabel1", "Načíst list vlastnictví z nahlížení do katastru nemovitostí"_cp,
               kBrowserLabelLeft, 8, 560, true);
  BrowserLabel(IdentifikacePanel, "KXLabel2", "List vlastnictví:"_cp, kBrowserLabelLeft, 40, 210);
  LVIntEditLV = BrowserNumber(IdentifikacePanel, "LVIntEditLV", "LV", kBrowserFieldLeft, 40, 100);
  BrowserLabel(IdentifikacePanel, "KXLabel3", "Kód katastrálního území:"_cp, kBrowserLabelLeft, 68, 210);
  KUIntEditLV = BrowserNumber(IdentifikacePanel, "KUIntEditLV", "KU", kBrowserFieldLeft, 68, 100);
  KXCheckBox1 = BrowserCheck(IdentifikacePanel, "KXCheckBox1", "LoadVlastnici",
                             "Načíst list vlastnictví včetně vlastníků"_cp, 98);
  KXCheckBox1->OnChangeData = [this](TKXCheckBox*, bool value, bool) { KXCheckBox1ChangeData(value); };
  const char* const warnings[] = {
      "Upozornění: Vlastníci (fyzické osoby) jsou z nahlížení do KN načteny bez "_cp,
      "rodných čísel, je znám pouze datum narození. Rodná čísla je zapotřebí"_cp,
      "doplnit podle výpisu z listu vlastnictví !!!"_cp,
  };
  // The names run from KXLabel10 to KXLabel12 and the rows step by 18 pixels from 122. The last
  // one has top 158 and ends at 178, just above the button at 180.
  for (int i = 0; i < 3; ++i) {
    OwnerWarningLabels[i] = BrowserLabel(IdentifikacePanel, ("KXLabel" + std::to_string(10 + i)).c_str(), warnings[i],
                                         kBrowserLabelLeft, 122 + 18 * i, 580);
    OwnerWarningLabels[i]->setStyleSheet("color: #c00000;");
  }
  LoadLVButton = BrowserButton(IdentifikacePanel, "LoadLVButton", "Načíst list vlastnictví ..."_cp, 380, 180, 210);
  LoadLVButton->OnClick = [this](TKXWinControl*) { LoadLVButtonClick(); };
}

void TFBrowserInterface::BuildMapPanel() {
  // BrowserPanel fixes the height, here at 0, which would keep the panel shut. The two lines below
  // lift that limit again, so the panel can follow the choice panels inside it while its width
  // stays fixed.
  KatastralniMapaPanel = BrowserPanel(this, "KatastralniMapaPanel", 0);
  KatastralniMapaPanel->setMinimumHeight(0);
  KatastralniMapaPanel->setMaximumHeight(QWIDGETSIZE_MAX);
  auto* stack = BrowserStack(KatastralniMapaPanel);
  KXPanel4 = BrowserPanel(KatastralniMapaPanel, "KXPanel4", 92);
  BrowserLabel(KXPanel4, "KXLabel20", "Načíst katastrální mapu z nahlížení do katastru nemovitostí"_cp,
               kBrowserLabelLeft, 8, 560, true);
  BrowserLabel(KXPanel4, "KXLabel21", "Načíst kopii katastrální mapy pro:"_cp, kBrowserLabelLeft, 38, 210);
  KMSelection = new TKXSelection(KXPanel4);
  KMSelection->setObjectName("KMSelection");
  KMSelection->Reference = "Druh kopie KM";
  // SetMode reads this choice back with GetByte, so the type here and the access there must stay
  // the same.
  KMSelection->IntType = TKXSelection::itByte;
  KMSelection->AutoWidth = false;
  // The longest choice needs the panel's whole width.
  KMSelection->setGeometry(kBrowserLabelLeft, 62, kBrowserWidth - 2 * kBrowserLabelLeft, 22);
  KMSelection->SetParams(kMapCopyKinds);
  // The loading flag is passed on because KMSelectionChangeData leaves the deed button alone while
  // the record is being loaded.
  KMSelection->OnChangeData = [this](TKXSelection*, std::int32_t value, bool loading) {
    KMSelectionChangeData(value, loading);
  };
  stack->addWidget(KXPanel4);
  BuildMapChoicePanels();
  // The three choice panels share one place between the selection and the footer; since a hidden
  // one takes no room, the footer moves up under the one shown.
  for (QWidget* panel : {static_cast<QWidget*>(KXPanel5), static_cast<QWidget*>(KXPanel10),
                         static_cast<QWidget*>(KXPanel11)})
    stack->addWidget(panel);
  auto* footer = BrowserPanel(KatastralniMapaPanel, "KXPanel12", 70);
  KMCheckBoxOrtofoto = BrowserCheck(footer, "KMCheckBoxOrtofoto", "Ortofoto",
                                    "Načíst jako pozadí ortofoto (leteckou) mapu"_cp, 6);
  KMButtonLoad = BrowserButton(footer, "KMButtonLoad", "Načíst kopii katastrální mapy ..."_cp, 350, 36, 240);
  KMButtonLoad->OnClick = [this](TKXWinControl*) { LoadKMButtonClick(); };
  stack->addWidget(footer);
}

void TFBrowserInterface::BuildMapChoicePanels() {
  KXPanel5 = BrowserPanel(KatastralniMapaPanel, "KXPanel5", 32);
  BrowserLabel(KXPanel5, "KXLabel22", "List vlastnictví:"_cp, kBrowserLabelLeft, 4, 210);
  // Uses the same "LV" of the record as LVIntEditLV in the other mode. It is read-only here, as
  // the number is meant to come from the deeds of the identification through KMButtonLV.
  KMIntEditLV = BrowserNumber(KXPanel5, "KMIntEditLV", "LV", kBrowserFieldLeft, 4, 100);
  KMIntEditLV->SetReadOnly(true);
  KMButtonLV = BrowserButton(KXPanel5, "KMButtonLV", "...", 334, 2, 26);
  KMButtonLV->OnClick = [this](TKXWinControl*) { KMButtonLVClick(); };

  KXPanel10 = BrowserPanel(KatastralniMapaPanel, "KXPanel10", 62);
  BrowserLabel(KXPanel10, "KXLabel23", "Parcelní číslo:"_cp, kBrowserLabelLeft, 4, 210);
  KMIntEditPC1 = BrowserNumber(KXPanel10, "KMIntEditPC1", "PCKmen", kBrowserFieldLeft, 4, 80);
  BrowserLabel(KXPanel10, "KXLabel24", "/", kBrowserFieldLeft + 86, 4, 10);
  KMIntEditPC2 = BrowserNumber(KXPanel10, "KMIntEditPC2", "PCPoddeleni", kBrowserFieldLeft + 100, 4, 80);
  KMButtonPC = BrowserButton(KXPanel10, "KMButtonPC", "...", kBrowserFieldLeft + 186, 2, 26);
  KMButtonPC->OnClick = [this](TKXWinControl*) { KMButtonPCClick(); };
  BrowserLabel(KXPanel10, "KXLabel25", "Kód katastrálního území:"_cp, kBrowserLabelLeft, 34, 210);
  // Shares "KU" with KUIntEditLV of the title deed mode, so both fields stand for one value of the
  // record.
  KMIntEditKU = BrowserNumber(KXPanel10, "KMIntEditKU", "KU", kBrowserFieldLeft, 34, 100);
  KMButtonKU = BrowserButton(KXPanel10, "KMButtonKU", "...", kBrowserFieldLeft + 104, 32, 26);
  KMButtonKU->OnClick = [this](TKXWinControl*) { KMButtonKUClick(); };

  KXPanel11 = BrowserPanel(KatastralniMapaPanel, "KXPanel11", 214);
  KMButtonSelAll = BrowserButton(KXPanel11, "KMButtonSelAll", "Vybrat vše"_cp, kBrowserLabelLeft, 2, 110);
  KMButtonSelAll->OnClick = [this](TKXWinControl*) { SelectParcelyButtonClick(); };
  KMButtonUnsel = BrowserButton(KXPanel11, "KMButtonUnsel", "Zrušit výběr"_cp, kBrowserLabelLeft + 116, 2, 110);
  KMButtonUnsel->OnClick = [this](TKXWinControl*) { DeselectParcelyButtonClick(); };
  // Shows the record's list "Parcely", one row for each parcel. Only the "Nacist" column can be
  // changed, as a tick; the others are static. The columns add up to 567 of the sheet's 592
  // pixels.
  ParcelySheet = new TKXSheet(KXPanel11);
  ParcelySheet->setObjectName("ParcelySheet");
  ParcelySheet->Reference = "Parcely";
  ParcelySheet->setGeometry(4, 32, kBrowserWidth - 8, 178);
  ParcelySheet->SetShowExtraLine(false);
  sheetcolumns::AddColumn(*ParcelySheet, "Nacist", "Načíst"_cp, gctCheck, 41);
  for (const auto& [reference, caption, width] :
       {std::tuple{"PC", "Parcelní číslo"_cp, 81}, std::tuple{"Nazev", "Druh pozemku", 203}})
    sheetcolumns::AddColumn(*ParcelySheet, reference, caption, gctStatic, width);
  TGridColumn* area = sheetcolumns::AddColumn(*ParcelySheet, "Vymera", "Výměra"_cp, gctStatic, 57);
  area->SetContentAlignment(taRightJustify);
  // This column has no reference, so it takes nothing from the record and shows the unit beside
  // each area.
  sheetcolumns::AddColumn(*ParcelySheet, "", "", gctStatic, 24)->StaticText = "m2";
  sheetcolumns::AddColumn(*ParcelySheet, "KU txt", "Katastrální území"_cp, gctStatic, 161);
  // The parcels read scroll in a place of their own within the panel.
  PlaceSheetInScrollArea(ParcelySheet, ParcelySheet->geometry());
  // The user may tick rows but not add or remove them, so the list keeps the parcels the record
  // was filled with.
  ParcelySheet->OnCanInsertLine = [](TSheetModel*, int, bool& can) { can = false; };
  ParcelySheet->OnCanDeleteLine = [](TSheetModel*, int, bool& can) { can = false; };
  // Reports a change by row and column name; ParcelySheetDataChanged picks out the ticks.
  ParcelySheet->OnDataChanged = [this](TSheetModel*, int row, int, const AnsiString& column) {
    ParcelySheetDataChanged(row, column);
  };
}

// Shown while maps are being copied and hidden otherwise. The status label's first text is
// replaced as LoadCadastralMapCopies reports its progress through showStatus.
void TFBrowserInterface::BuildReportPanel() {
  ReportPanel = BrowserPanel(this, "ReportPanel", 96);
  KXLabel6 = BrowserLabel(ReportPanel, "KXLabel6",
                          "Data obsažena na zadaném listu vlastnictví byla načtena z katastru nemovitostí na kartu "
                          "identifikace"_cp,
                          kBrowserLabelLeft, 4, 480);
  IdentStornoButton = BrowserButton(ReportPanel, "IdentStornoButton", "Storno", 500, 2, 90);
  IdentStornoButton->OnClick = [this](TKXWinControl*) { IdentStornoButtonClick(); };
  IdentNadpisLabel = BrowserLabel(ReportPanel, "IdentNadpisLabel",
                                  "Načítají se data z nahlížení katastru nemovitostí ..."_cp, kBrowserLabelLeft, 34,
                                  480, true);
  IdentLabelStatus = BrowserLabel(ReportPanel, "IdentLabelStatus", "Inicializuje se internetový prohlížeč ...."_cp,
                                  kBrowserLabelLeft, 54, 580);
  ReportIdentifikacePanel = BrowserPanel(ReportPanel, "ReportIdentifikacePanel", 20);
  // The strip of 20 pixels starts at 76 and so ends exactly at the panel's height of 96.
  ReportIdentifikacePanel->move(0, 76);
  const char* const results[] = {"Vlastníci:"_cp, "Pozemky:", "Stavby:", "Jednotky:", "Práva stavby:"_cp};
  // The five captions step by 116 pixels: the last starts at 474 and ends at 584, inside the 600
  // of the panel.
  for (int i = 0; i < 5; ++i)
    BrowserLabel(ReportIdentifikacePanel, ("ResultLabel" + std::to_string(i)).c_str(), results[i],
                 kBrowserLabelLeft + 116 * i, 0, 110);
}

// Any mode other than ModeCadastralMap gets the title deed panel. It can be called again on an
// existing window, and it hides the report panel each time.
void TFBrowserInterface::SetMode(std::uint8_t mode) {
  Mode = mode;
  const bool map = mode == ModeCadastralMap;
  setWindowTitle(AnsiToQString(map ? "Načtení katastrální mapy z nahlížení do katastru nemovitostí"_cp
                                   : "Načtení dat z nahlížení do KN"_cp));
  KatastralniMapaPanel->setVisible(map);
  IdentifikacePanel->setVisible(!map);
  ReportPanel->hide();
  // Called with loading false although nothing was changed by the user, because only then is the
  // visibility of KMButtonLV worked out.
  if (map) KMSelectionChangeData(data_->GetByte("Druh kopie KM"), false);
  FitHeight();
}

// Sets the window's height to that of its shown panels plus 2 pixels. For the map of a title deed
// the inner stack holds 92 + 32 + 70 = 194, so the window gets 196; for ticked parcels 92 + 214 +
// 70 = 376 gives 378. It must be called after every change of which panels are shown, since the
// height is fixed and does not follow by itself.
void TFBrowserInterface::FitHeight() {
  // A layout may still hold size hints from before the last show or hide, so both are brought up
  // to date before they are read.
  layout()->activate();
  if (KatastralniMapaPanel->layout()) KatastralniMapaPanel->layout()->activate();
  int height = 0;
  for (QWidget* panel : {static_cast<QWidget*>(IdentifikacePanel), static_cast<QWidget*>(KatastralniMapaPanel),
                         static_cast<QWidget*>(ReportPanel)})
    if (!panel->isHidden()) height += panel->sizeHint().height() > 0 ? panel->sizeHint().height() : panel->height();
  setFixedHeight(height + 2);
}

void TFBrowserInterface::FormShow() { FitHeight(); }

void TFBrowserInterface::FormClose(TCloseAction& action) {
  // A closed window is gone for the next caller even before it is freed.
  if (browserWindow == this) browserWindow = nullptr;
  action = caFree;
}

// Fits the height once more at each show, after the base class has done its part.
void TFBrowserInterface::showEvent(QShowEvent* event) {
  TKXForm::showEvent(event);
  FormShow();
}

// The labels have fixed places in a panel without a layout, so hiding them leaves their room empty
// and the window needs no new height.
void TFBrowserInterface::KXCheckBox1ChangeData(bool value) {
  for (TKXLabel* label : OwnerWarningLabels) label->setVisible(value);
}

// Shows the one panel that belongs to the choice; a value outside the table hides all three. The
// deed button appears only with at least two deeds in the identification, as with one there is
// nothing to choose from, and without an identification it is hidden.
void TFBrowserInterface::KMSelectionChangeData(std::int32_t value, bool loading) {
  KXPanel5->setVisible(value == kMapOfTitleDeed);
  KXPanel10->setVisible(value == kMapOfParcel);
  KXPanel11->setVisible(value == kMapsOfParcels);
  if (value == kMapOfTitleDeed && !loading)
    KMButtonLV->setVisible(identification_ &&
                           titledeed::RecordsOf(identification_->GetList("Listy vlastnictvi")).size() >= 2);
  FitHeight();
}

// Without an identification the list is empty, the menu stays empty and OpenPicker does nothing.
std::vector<TKXDataObject*> TFBrowserInterface::PickerDeeds() const {
  if (!identification_) return {};
  return titledeed::CurrentDeedsInUse(*identification_);
}

// Opens the filled menu at the button's upper right corner. popup returns at once, so a chosen
// action runs after the click handler has ended; that is why the actions capture copies and not
// references to its locals.
void TFBrowserInterface::OpenPicker(TKXButton* button) {
  if (LVPopupMenu->isEmpty()) return;
  LVPopupMenu->popup(button->mapToGlobal(QPoint(button->width(), 0)));
}

// Offers the deeds in use that have at least one parcel, since a map of a deed is made up of its
// parcels.
void TFBrowserInterface::KMButtonLVClick() {
  LVPopupMenu->clear();
  for (TKXDataObject* deed : PickerDeeds()) {
    if (titledeed::RecordsOf(deed->GetList("Pozemky")).empty()) continue;
    // A copy of the text, so the action does not depend on the deed still existing when it is
    // chosen.
    const AnsiString name = deed->GetString("Nazev").c_str();
    LVPopupMenu->addAction(AnsiToQString("LV č. "_cp + name + " v k.ú. "_cp + deed->GetString("KU TXT").c_str()),
                           this, [this, name] {
                             // The record is written first and the field then reads it again;
                             // without the second step the field would go on showing the old
                             // number.
                             data_->SetDword("LV", DwordFromText(name));
                             KMIntEditLV->GetData();
                           });
  }
  OpenPicker(KMButtonLV);
}

// Lists one entry per deed, not per area: two deeds in the same area give two entries with the
// same code, and either sets the same "KU".
void TFBrowserInterface::KMButtonKUClick() {
  LVPopupMenu->clear();
  for (TKXDataObject* deed : PickerDeeds()) {
    const std::uint32_t area = deed->GetDword("KU code");
    LVPopupMenu->addAction(
        AnsiToQString(AnsiString("k.ú. "_cp) + deed->GetString("KU TXT").c_str() + " (" + std::to_string(area) + ")"), this,
        [this, area] {
          data_->SetDword("KU", area);
          KMIntEditKU->GetData();
        });
  }
  OpenPicker(KMButtonKU);
}

// Goes through the parcels of all offered deeds and sets both parts of the parcel number together.
// The area code is not touched; it has its own picker.
void TFBrowserInterface::KMButtonPCClick() {
  LVPopupMenu->clear();
  for (TKXDataObject* deed : PickerDeeds())
    for (TKXDataObject* parcel : titledeed::RecordsOf(deed->GetList("Pozemky"))) {
      // Both parts are copied as text here and turned into numbers only when the entry is chosen.
      const AnsiString stem = parcel->GetString("PCKmen").c_str();
      const AnsiString subdivision = parcel->GetString("PCPoddeleni").c_str();
      LVPopupMenu->addAction(AnsiToQString(ParcelLabel(identification_, *parcel, true, true)), this,
                             [this, stem, subdivision] {
                               data_->SetDword("PCKmen", DwordFromText(stem));
                               data_->SetDword("PCPoddeleni", DwordFromText(subdivision));
                               KMIntEditPC1->GetData();
                               KMIntEditPC2->GetData();
                             });
    }
  OpenPicker(KMButtonPC);
}

// Ticks the rows in the record itself, not in the sheet, so the sheet has to be refreshed to show
// them.
void TFBrowserInterface::SelectParcelyButtonClick() {
  for (TKXDataObject* row : titledeed::RecordsOf(data_->GetList("Parcely"))) row->SetBool("Nacist", true);
  ParcelySheet->Refresh();
}

void TFBrowserInterface::DeselectParcelyButtonClick() {
  for (TKXDataObject* row : titledeed::RecordsOf(data_->GetList("Parcely"))) row->SetBool("Nacist", false);
  ParcelySheet->Refresh();
}

// Only a tick being set matters: the parcel is then looked up through the module. Clearing a tick,
// or a change in another column, ends here.
void TFBrowserInterface::ParcelySheetDataChanged(int row, const AnsiString& column) {
  if (column != "Nacist") return;
  TKXDataObject* line = titledeed::RecordAt(data_->GetList("Parcely"), std::uint16_t(row));
  // The row may have no record behind it, so the null test has to come before the tick is read.
  if (!line || !line->GetBool("Nacist")) return;
  VerifySheetParcel(*line, ModuleParcelSearch());
  // VerifySheetParcel gets the line to change, so the sheet is drawn again from the record.
  ParcelySheet->Refresh();
}

// Only raises the flag. The load is still running further up the call stack and ends by itself
// when it next asks stopRequested.
void TFBrowserInterface::IdentStornoButtonClick() { StopRequested = true; }

// Commits the field being edited first, so that a number just typed is in the record before the
// request is built from it. The window closes with 1 after a finished load and 2 after a cancelled
// one; on any other end it stays open.
void TFBrowserInterface::LoadLVButtonClick() {
  if (Mode != ModeTitleDeed || !CommitActiveEdit(this)) return;
  StopRequested = false;
  TViewerDeedRequest request;
  request.areaCode = data_->GetDword("KU");
  request.deedNumber = data_->GetDword("LV");
  // An empty number becomes an empty text, not the digits of kEmptyDword; 125 becomes "125".
  request.deedText = request.deedNumber == kEmptyDword ? AnsiString() : AnsiString(std::to_string(request.deedNumber));
  request.owners = data_->GetBool("LoadVlastnici");
  // A Lexicon set by the caller wins. Otherwise the appraisal is looked for from this window, and
  // if there is none the load gets a null lexicon.
  TKXReview* appraisal = Lexicon ? nullptr : FindDocumentContext(this);
  TCOMILexikonT* lexicon = Lexicon ? Lexicon : appraisal ? &appraisal->Lexikon() : nullptr;
  TViewerLoadHooks hooks;
  hooks.beforeLoad = [this] {
    ReportPanel->hide();
    KXLabel6->hide();
  };
  hooks.stopRequested = [this] { return StopRequested; };
  // Also the result when the load throws: the message is shown and the window stays open for
  // another try.
  TViewerLoadEnd end = TViewerLoadEnd::stayOpen;
  try {
    end = LoadTitleDeedFromViewer(request, identification_, lexicon,
                                  ViewerLoginFromOptions(OptionGroup(ogBrowser)), hooks);
  } catch (const Exception& error) {
    ShowExceptionMessage(error);
  }
  if (end == TViewerLoadEnd::done) EndModal(1);
  if (end == TViewerLoadEnd::cancelled) EndModal(2);
}

// Runs the whole copying before it returns, while the hooks keep handling events. Clicks can
// therefore arrive in the middle of it, and Busy turns away a second start.
void TFBrowserInterface::LoadKMButtonClick() {
  if (Busy || !CommitActiveEdit(this)) return;
  Busy = true;
  StopRequested = false;
  KMButtonLoad->setEnabled(false);
  ReportPanel->show();
  KXLabel6->hide();
  IdentStornoButton->show();
  ReportIdentifikacePanel->hide();
  FitHeight();
  TMapCopyHooks hooks;
  // Handling events here lets the new status text be painted and a click on Storno come through.
  hooks.showStatus = [this](const AnsiString& text) {
    IdentLabelStatus->SetText(text);
    ProcessEventsLocally();
  };
  hooks.stopRequested = [this] {
    // Waiting events go first, so that a Storno click still in the queue counts in this very
    // answer.
    ProcessEventsLocally();
    return StopRequested;
  };
  // Taken over at this moment, so the caller must set PictureCallback before the user starts the
  // load.
  hooks.picture = PictureCallback;
  hooks.findParcel = ModuleParcelSearch();
  const bool done = LoadCadastralMapCopies(*data_, identification_, ViewerLoginFromOptions(OptionGroup(ogBrowser)),
                                           hooks);
  // The window is put back to its resting state before the result is judged, as it may stay open.
  Busy = false;
  KMButtonLoad->setEnabled(true);
  ReportPanel->hide();
  IdentStornoButton->hide();
  FitHeight();
  // A failure asks to stop; a "Storno" the user pressed stays asked for.
  if (!done) StopRequested = true;
  // Closes only when the copying succeeded and nobody asked to stop. If Storno was pressed but the
  // load still finished, the window stays open too; the flag is reset at the next start.
  if (!StopRequested) EndModal(1);
}

TFBrowserInterface* FBrowserInterface() { return browserWindow; }

// Closing may already have freed the form. The QPointer is null in that case and deleting null
// does nothing; otherwise the form is freed here. The caller must not use its pointer afterwards.
int ShowCadastreBrowserModal(TFBrowserInterface* form) {
  QPointer<TFBrowserInterface> shown = form;
  const int result = form->ShowModal();
  delete shown.data();
  return result;
}

// If a window already exists, only its mode changes: it keeps its record and identification, and
// the area code and identification passed in are not used.
TFBrowserInterface* OpenCadastreBrowser(std::uint8_t mode, std::uint32_t areaCode, TKXDataObject* identification) {
  ApplyViewerProxy(OptionGroup(ogKomunikace));
  if (!browserWindow) {
    // The class has to be registered before a record of it is made in the next line.
    RegisterBrowserDataClasses();
    auto data = std::make_unique<TKXDataClassObject>(&DC_BROWSER_DATA);
    FillBrowserData(*data, areaCode, identification);
    // Must come before the move below, which leaves data empty. The pointer handed over stays
    // good, because the move changes the record's owner and not its address.
    SetNextFormData(data.get(), identification);
    browserWindow = new TFBrowserInterface(std::move(data), identification);
  }
  browserWindow->SetMode(mode);
  return browserWindow;
}
