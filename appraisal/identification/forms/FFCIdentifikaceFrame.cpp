/*
 * Builds the page that identifies a functional unit: its place, its title deeds, its unregistered
 * property and the embedded overview of the proposed state. The constructor creates the blocks and
 * binds them to the record, and UpdateFromData later picks the blocks that suit the building type
 * and kind of appraisal. Edits to deeds or sheet lines withdraw the record's validation through
 * SetValidated, and blocks that grow, appear or disappear lead to Relayout. Current deeds are in
 * "Listy vlastnictvi" and future ones in "Listy vlastnictvi BS" of the same record; a deed opened
 * or added here may change the unit's place, which follows the first current deed.
 */
#include "appraisal/identification/forms/FFCIdentifikaceFrame.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXDataSeq.h"
#include "framework/controls/lists/KXListItem.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/deeds/DeedAddress.h"
#include "appraisal/identification/deeds/DeedList.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/deeds/IdentificationLayout.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/forms/FFCFunkcniCelky.h"
#include "appraisal/identification/forms/FFCOneList.h"
#include "appraisal/identification/forms/FcItemDialogOpening.h"
#include "appraisal/identification/forms/IdentifikaceFrame.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "appraisal/identification/forms/ParcelMapHook.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/texts/ChoiceLists.h"
#include "appraisal/identification/texts/FcRowTexts.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/records/ReviewObjectsSync.h"

#include <QApplication>
#include <QEvent>
#include <QShowEvent>
#include <QFileDialog>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace {

// All blocks share this width. A left-hand edit starts at 6 + 130 = 136 and, at 300 wide, ends at
// 436, short of the right column at 470; a right-hand one starts at 600 and ends at 900 at most.
// Widening a caption or an edit has to keep both sums within bounds.
constexpr int kFcIdentWidth = 940;
constexpr int kFcIdentMargin = 6;
constexpr int kFcIdentCaption = 130;
constexpr int kFcIdentCodeColumn = 470;

int FcIdentRow() { return DefaultControlHeight + 6; }

// The position is provisional, since Relayout stacks the blocks. The height is provisional too for
// all but KXPanel6, which keeps its 40: BuildLocation resizes KXPanel2, and Relayout resizes
// KXPanel5 and KXPanel3.
TKXPanel* FcIdentPanel(QWidget* parent, const char* name, int height) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->SetBevelOuter(bvNone);
  panel->setGeometry(0, 0, kFcIdentWidth, height);
  return panel;
}

// Passing 0 points keeps the label's own font size, as KXLabel2 does; KXLabel16 asks for 12.
TKXLabel* FcIdentBoldLabel(QWidget* parent, const char* name, const char* text, int top, int points) {
  TKXLabel* label = DialogLabelAt(parent, name, text, kFcIdentMargin, top, kFcIdentWidth - 2 * kFcIdentMargin);
  QFont bold = label->font();
  bold.setBold(true);
  if (points > 0) bold.setPointSize(points);
  label->setFont(bold);
  // The height is measured with the bold font just set, because a larger size would be cut off in
  // the height the label was created with.
  label->resize(label->width(), QFontMetrics(bold).height() + 4);
  return label;
}

// A bound edit with its caption on the left.
template <typename Edit>
Edit* FcIdentEdit(QWidget* parent, const char* name, const char* reference, const char* caption, int left, int top,
                  int captionWidth, int width) {
  // The caption's object name is derived from the edit's, for example "KXStringEdit1Caption". It
  // sits 2 pixels lower than the edit to line up with its text and ends 4 pixels before it.
  DialogLabelAt(parent, (std::string(name) + "Caption").c_str(), caption, left, top + 2, captionWidth - 4);
  auto* edit = new Edit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->setGeometry(left + captionWidth, top, width, DefaultControlHeight);
  return edit;
}

TKXIntEdit* FcIdentNumber(QWidget* parent, const char* name, const char* reference, const char* caption, int left,
                          int top, int captionWidth, int width) {
  auto* edit = FcIdentEdit<TKXIntEdit>(parent, name, reference, caption, left, top, captionWidth, width);
  // The codes and the population are unsigned 32-bit items of the record, in line with the
  // SetDword that KXCheckBox3ChangeData uses on "Adresa code".
  edit->IntType = itDWord;
  return edit;
}

// The default chooser, modal over the active window. Cancelling, or accepting with nothing
// selected, gives a default-constructed ChosenFile, so callers must check for an empty answer
// before using the path.
TFFCIdentifikaceFrame::ChosenFile ChooseFcIdentFile(const TFFCIdentifikaceFrame::FileRequest& request) {
  QFileDialog dialog(QApplication::activeWindow(), request.title, request.folder);
  const QStringList filters = request.filters.split(";;");
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(request.suffix);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // The filter is answered counting from 1: with "A (*.a);;B (*.b)" and the second one selected,
  // indexOf gives 1 and the answer is 2. A filter that is not in the list gives -1 + 1 = 0.
  return {dialog.selectedFiles().front(), int(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

// Holds the one chooser shared by all frames. It is created on first use and returned by
// reference, so that SetFileChooser can replace it in place.
TFFCIdentifikaceFrame::FileChooser& FcIdentFileChooser() {
  static TFFCIdentifikaceFrame::FileChooser chooser = ChooseFcIdentFile;
  return chooser;
}

// The texts of a deed's line after its caption.
void AddFcDeedCells(TListItem& line, TKXDataObject& deed) {
  // These five items must stay in the order of the columns after the number that
  // KXDataSeq1SetColumns adds: the deed's name under "Číslo LV", then region, district,
  // municipality and cadastral area.
  for (const char* item : {"Nazev", "Kraj TXT", "Okres TXT", "Obec TXT", "KU TXT"})
    line.AddSubItem(AnsiToQString(deed.GetString(item).c_str()));
}

const char* const kUnregisteredNotice =
    "Položka Neregistrované nemovité věci použije v případech, kdy funkční celek je tvořený i nemovitostí, která "
    "nepodléhá evidenci v katastru nemovitostí a je hodnototvorná v oceňovaném FC, nebo představuje riziko výrazně "
    "ovlivňující stanovenou tržní hodnotu / NHZP vymezeného FC v rozsahu evidovaných nemovitých věcí."_cp;
const char* const kUnregisteredExamples =
    "Jedná se zejména o podzemní stavby (např. vinný sklep, podzemní nádrže/zásobníky apod.)"_cp;

}  // namespace

// Answers the chooser that was in force, so a caller can put it back afterwards. An empty function
// restores the default dialog, which keeps ChooseFile from ever calling an empty one.
TFFCIdentifikaceFrame::FileChooser TFFCIdentifikaceFrame::SetFileChooser(FileChooser chooser) {
  return std::exchange(FcIdentFileChooser(), chooser ? std::move(chooser) : FileChooser(ChooseFcIdentFile));
}

TFFCIdentifikaceFrame::ChosenFile TFFCIdentifikaceFrame::ChooseFile(const FileRequest& request) {
  return FcIdentFileChooser()(request);
}

// The order matters. Loaded runs when all bound controls exist, the overview gets the record only
// after its own Loaded, and Relayout comes last because it reads the sizes of every block, the
// overview and the deed list included.
TFFCIdentifikaceFrame::TFFCIdentifikaceFrame(QWidget* owner) : TKXRiiFrame(owner) {
  setObjectName("FFCIdentifikaceFrame");
  BuildLocation();
  BuildDeedList();
  BuildUnregistered();
  BuildUnitButtons();
  BuildOverview();
  Loaded();
  FFCFunkcniCelky1->Loaded();
  FFCFunkcniCelky1->IdentRecord = Record();
  KXDataSeq1AttachData();
  Relayout();
}

// Lays the edits out in rows, with y as the running top of the next row; the heading's real height
// sets the first one. Each edit is bound to the record by its item name, so renaming an item here
// cuts the edit off from the stored data.
void TFFCIdentifikaceFrame::BuildLocation() {
  KXPanel2 = FcIdentPanel(this, "KXPanel2", 100);
  KXLabel16 = FcIdentBoldLabel(KXPanel2, "KXLabel16", "Identifikace funkčního celku - současný  stav"_cp, 4, 12);
  const int row = FcIdentRow();
  const int right = kFcIdentCodeColumn;
  int y = KXLabel16->y() + KXLabel16->height() + 6;
  KXStringEdit1 = FcIdentEdit<TKXStringEdit>(KXPanel2, "KXStringEdit1", "Kraj TXT", "Kraj:", kFcIdentMargin, y,
                                             kFcIdentCaption, 300);
  KXStringEdit3 = FcIdentEdit<TKXStringEdit>(KXPanel2, "KXStringEdit3", "Kraj code", "Kód kraje:"_cp, right, y,
                                             kFcIdentCaption, 110);
  y += row;
  KXStringEdit8 = FcIdentEdit<TKXStringEdit>(KXPanel2, "KXStringEdit8", "Okres TXT", "Okres:", kFcIdentMargin, y,
                                             kFcIdentCaption, 300);
  KXStringEdit4 = FcIdentEdit<TKXStringEdit>(KXPanel2, "KXStringEdit4", "Okres code", "Kód okresu:"_cp, right, y,
                                             kFcIdentCaption, 110);
  y += row;
  KXStringEdit9 = FcIdentEdit<TKXStringEdit>(KXPanel2, "KXStringEdit9", "Obec TXT", "Obec:", kFcIdentMargin, y,
                                             kFcIdentCaption, 300);
  KXIntEdit1 = FcIdentNumber(KXPanel2, "KXIntEdit1", "Obec code", "Kód obce:"_cp, right, y, kFcIdentCaption, 110);
  y += row;
  KXStringEdit10 = FcIdentEdit<TKXStringEdit>(KXPanel2, "KXStringEdit10", "KU TXT", "Katastrální území:"_cp,
                                              kFcIdentMargin, y, kFcIdentCaption, 300);
  KXIntEdit2 = FcIdentNumber(KXPanel2, "KXIntEdit2", "KU code", "Kód kú:"_cp, right, y, kFcIdentCaption, 110);
  y += row;
  KXIntEdit3 = FcIdentNumber(KXPanel2, "KXIntEdit3", "Pocet obyvatel", "Počet obyvatel:"_cp, kFcIdentMargin, y,
                             kFcIdentCaption, 110);
  // The population may be missing, so the edit has to accept an empty value; the address code
  // below needs the same.
  KXIntEdit3->allowedNaN = true;
  KXStringEdit6 = FcIdentEdit<TKXStringEdit>(KXPanel2, "KXStringEdit6", "Demograficky vyvoj txt",
                                             "Demografický vývoj:"_cp, right, y, kFcIdentCaption, 300);
  y += row;
  KXStringEdit2 = FcIdentEdit<TKXStringEdit>(KXPanel2, "KXStringEdit2", "Ulice", "Ulice:", kFcIdentMargin, y,
                                             kFcIdentCaption, 300);
  KXIntEdit4 = FcIdentNumber(KXPanel2, "KXIntEdit4", "Adresa code", "Kód adresního místa:"_cp, right, y,
                             kFcIdentCaption, 110);
  KXIntEdit4->allowedNaN = true;
  // The address code is an identifier, not an amount, so its digits are shown without grouping.
  KXIntEdit4->UseNrSeparator = false;
  y += row;
  KXStringEdit5 = FcIdentEdit<TKXStringEdit>(KXPanel2, "KXStringEdit5", "Cislo orientacni", "Číslo orientační:"_cp,
                                             kFcIdentMargin, y, kFcIdentCaption, 80);
  KXStringEdit7 = FcIdentEdit<TKXStringEdit>(KXPanel2, "KXStringEdit7", "PSC", "PSČ:"_cp, kFcIdentMargin + 230, y,
                                             50, 80);
  KXCheckBox3 = DialogCheckAt(KXPanel2, "KXCheckBox3", "UliceNonExist", "Nastavit manuálně"_cp, right, y, 200);
  KXCheckBox3->setToolTip(AnsiToQString("Nastavit údaje z databáze RUIAN manuálně"_cp));
  // The loading flag is passed on because the handler erases address data, which must happen only
  // when the user changes the box.
  KXCheckBox3->OnChangeData = [this](TKXCheckBox*, bool value, bool loading) { KXCheckBox3ChangeData(value, loading); };
  y += row + 4;
  KXButton2 = DialogButtonAt(KXPanel2, "KXButton2", "Vložit datový balíček/LV ze systému REV"_cp, kFcIdentMargin, y,
                             330);
  KXButton1 = DialogButtonAt(KXPanel2, "KXButton1", "Načíst LV z WSDP do KN"_cp, kFcIdentMargin + 340, y, 240);
  KXButton3 = DialogButtonAt(KXPanel2, "KXButton3", "Vložit datový balíček/LV ze systému REV"_cp, kFcIdentMargin, y,
                             330);
  KXButton3->hide();
  KXButton1->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  KXButton2->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  KXButton3->OnClick = [this](TKXWinControl*) { KXButton3Click(); };
  // Only now is the last row known, so the panel takes its final height here; Relayout uses it as
  // it stands.
  KXPanel2->resize(kFcIdentWidth, y + KXButton2->height() + 8);
  // The place comes from the deeds, so these edits only display it. The street, orientation number
  // and postcode can be opened later by KXCheckBox3, which is therefore left out of this list.
  for (QWidget* shown : std::initializer_list<QWidget*>{KXStringEdit1, KXStringEdit3, KXStringEdit4, KXStringEdit6,
                                                        KXStringEdit8, KXStringEdit9, KXStringEdit10, KXIntEdit1,
                                                        KXIntEdit2, KXIntEdit3, KXIntEdit4, KXStringEdit2,
                                                        KXStringEdit5, KXStringEdit7})
    shown->setEnabled(false);
}

// Creates the list of current deeds and hands its work to the methods of this frame: filling and
// updating lines, loading a new deed from XML, opening, deleting and moving one. The button's
// position is provisional, as Relayout puts it below the list.
void TFFCIdentifikaceFrame::BuildDeedList() {
  KXPanel5 = FcIdentPanel(this, "KXPanel5", 120);
  KXLabel2 = FcIdentBoldLabel(KXPanel5, "KXLabel2", "Seznam vložených listů vlastnictví"_cp, 4, 0);
  KXDataSeq1 = new TKXDataSeq(KXPanel5);
  KXDataSeq1->setObjectName("KXDataSeq1");
  KXDataSeq1->setGeometry(kFcIdentMargin, KXLabel2->y() + KXLabel2->height() + 4, kFcIdentWidth - 2 * kFcIdentMargin,
                          60);
  KXDataSeq1->LastLineText = "Vložte další LV z XML ..."_cp;
  KXDataSeq1->OnAttachData = [this](TKXDataSeq*) { KXDataSeq1AttachData(); };
  KXDataSeq1->OnSetColumns = [this](TKXDataSeq*, void*) { KXDataSeq1SetColumns(); };
  KXDataSeq1->OnFillItems = [this](TKXDataSeq*, TKXDataSeq*, TKXList*, void*) { KXDataSeq1FillItems(); };
  KXDataSeq1->OnUpdateItem = [this](TKXDataSeq*, TListItem* item, void*) { KXDataSeq1UpdateItem(item); };
  KXDataSeq1->OnCreateItem = [this](TKXDataSeq*, TKXList*, TKXBasic*, TKXBasic*& dest) { KXDataSeq1CreateItem(dest); };
  KXDataSeq1->OnCreateInterface = [this](TKXDataSeq*, TKXBasic* item) { KXDataSeq1CreateInterface(item); };
  KXDataSeq1->OnCanDeleteItem = [this](TKXDataSeq*, TKXBasic*, bool& canDelete) { KXDataSeq1CanDeleteItem(canDelete); };
  KXDataSeq1->OnDeleteItem = [this](TKXDataSeq*, TListItem*) { KXDataSeq1DeleteItem(); };
  KXDataSeq1->OnMoveLineUp = [this](QObject*, TKXList*, TListItem* item) { KXDataSeq1MoveLine(item, -1); };
  KXDataSeq1->OnMoveLineDown = [this](QObject*, TKXList*, TListItem* item) { KXDataSeq1MoveLine(item, 1); };
  // The list can change its height by itself; eventFilter notices that and moves the blocks below
  // it.
  KXDataSeq1->installEventFilter(this);
  KXButton4 = DialogButtonAt(KXPanel5, "KXButton4", "Zobrazit katastrální mapu"_cp, kFcIdentMargin, 90, 240);
  KXButton4->OnClick = [this](TKXWinControl*) { KXButton4Click(); };
}

// The sheet and KXCheckBox2 are both created at top 30 and hidden. Relayout moves the box below
// the sheet whenever the sheet is shown, so the two do not overlap.
void TFFCIdentifikaceFrame::BuildUnregistered() {
  KXPanel3 = FcIdentPanel(this, "KXPanel3", 60);
  KXCheckBox1 = DialogCheckAt(KXPanel3, "KXCheckBox1", "IsNeregistrovane", "Neregistrované nemovité věci"_cp,
                              kFcIdentMargin, 4, 300);
  KXCheckBox1->OnChangeData = [this](TKXCheckBox*, bool value, bool loading) { KXCheckBox1ChangeData(value, loading); };
  KXSheet1 = new TKXSheet(KXPanel3);
  KXSheet1->setObjectName("KXSheet1");
  KXSheet1->Reference = "Neregistrovane";
  KXSheet1->SetAutoHeight(true);
  KXSheet1->setGeometry(kFcIdentMargin, 30, kFcIdentWidth - 2 * kFcIdentMargin, 80);
  const struct {
    const char* reference;
    const char* caption;
    TGridColumnType type;
    int width;
  } columns[] = {{"IdxLV", "List vlastnictví"_cp, gctSelection, 200},
                 {"TypNemovitosti", "Druh nemovitosti", gctSelection, 140},
                 {"Popis", "Název a popis neregistrované nemovitosti"_cp, gctEdit, 560}};
  // The order of the columns counts: the selection handler below recognises the deed column as 0
  // and the property kind as 1.
  for (const auto& design : columns) {
    TGridColumn* column = KXSheet1->Columns.Add();
    column->Name = design.reference;
    column->SetCaption(design.caption);
    column->SetReference(design.reference);
    column->SetColumnType(design.type);
    column->SetWidth(design.width);
  }
  // The kind of property may be left unselected.
  KXSheet1->Columns[1]->AllowedNaN = true;
  // With automatic height the sheet grows with its lines, and the blocks below have to move with
  // it.
  KXSheet1->OnResize = [this](TSheetModel*) { Relayout(); };
  KXSheet1->OnColumnShow = [](TSheetModel*, int, const AnsiString&, bool& visible) { visible = true; };
  KXSheet1->OnSelectionSetParams = [this](TSheetSender, int, int col, const AnsiString&, const SelItem*& params) {
    if (col == 0) {
      // The choices are rebuilt at each request so that they follow the record's present deeds.
      // They are kept in a member because params receives a pointer, which must stay valid after
      // this handler returns.
      lvChoices_ = LvChoiceList(Record(), nullptr);
      params = lvChoices_.Items();
    } else if (col == 1) {
      params = UnregisteredPropertyKinds;
    }
  };
  KXSheet1->OnLineInserted = [this](TSheetModel*, TKXDataObject* line, TKXDataObject*, int) {
    KXSheet1LineInserted(line);
  };
  KXSheet1->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject*) { SetValidated(false); };
  KXSheet1->OnDataChanged = [this](TSheetModel*, int, int, const AnsiString&) { SetValidated(false); };
  KXSheet1->hide();
  KXCheckBox2 = DialogCheckAt(KXPanel3, "KXCheckBox2", "IsZmenyVKN", "Umožnit zadat změnu v katastru nemovitostí"_cp,
                              kFcIdentMargin, 30, 400);
  // The loading flag is dropped on purpose: this handler lays the page out, which is needed for a
  // stored state just as for a click.
  KXCheckBox2->OnChangeData = [this](TKXCheckBox*, bool value, bool) { KXCheckBox2ChangeData(value); };
  KXCheckBox2->hide();
}

// The three buttons share one row: 6 to 306, 316 to 606 and 616 to 926, which just fits the width
// of 940. A longer caption in one means moving the others.
void TFFCIdentifikaceFrame::BuildUnitButtons() {
  KXPanel6 = FcIdentPanel(this, "KXPanel6", 40);
  ShowFCButton = DialogButtonAt(KXPanel6, "ShowFCButton", "Přehled nemovitostí ve funkčním celku"_cp, kFcIdentMargin,
                                6, 300);
  DeleteFCButton = DialogButtonAt(KXPanel6, "DeleteFCButton", "Vymazat identifikaci FC - budoucí stav"_cp,
                                  kFcIdentMargin + 310, 6, 290);
  CopyFCButton = DialogButtonAt(KXPanel6, "CopyFCButton", "Přenést funkční celek do budoucího stavu"_cp,
                                kFcIdentMargin + 610, 6, 310);
  ShowFCButton->OnClick = [this](TKXWinControl*) { ShowFCButtonClick(); };
  CopyFCButton->OnClick = [this](TKXWinControl*) { CopyFCButtonClick(); };
  DeleteFCButton->OnClick = [this](TKXWinControl*) { DeleteFCButtonClick(); };
}

// Embeds the overview and takes over the events of its controls that concern the whole record.
// Changes on its sheet withdraw the validation just like changes on the sheet of the current
// state.
void TFFCIdentifikaceFrame::BuildOverview() {
  FFCFunkcniCelky1 = new TFFCFunkcniCelky(this);
  FFCFunkcniCelky1->setObjectName("FFCFunkcniCelky1");
  FFCFunkcniCelky1->OnValidated = [this](bool validated) { SetValidated(validated); };
  // The frame's handler comes first to show the notice, then passes the value on to the overview's
  // own method.
  FFCFunkcniCelky1->KXCheckBox1->OnChangeData = [this](TKXCheckBox*, bool value, bool loading) {
    FFCFunkcniCelky1KXCheckBox1ChangeData(value, loading);
  };
  TKXSheet* future = FFCFunkcniCelky1->KXSheet1;
  future->OnLineInserted = [this](TSheetModel*, TKXDataObject* line, TKXDataObject*, int) {
    // Lines of both sheets get their index from the same counter, so an index is unique across the
    // current and the future state.
    KXSheet1LineInserted(line);
  };
  future->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject*) { SetValidated(false); };
  future->OnDataChanged = [this](TSheetModel*, int, int, const AnsiString&) { SetValidated(false); };
  FFCFunkcniCelky1->KXButton12->OnClick = [this](TKXWinControl*) { FFCFunkcniCelky1KXButton12Click(); };
  FFCFunkcniCelky1->KXButton13->OnClick = [this](TKXWinControl*) { FFCFunkcniCelky1KXButton13Click(); };
  FFCFunkcniCelky1->installEventFilter(this);
}

// Watches the two children whose size or visibility changes outside this frame's methods. The
// event is not consumed; it still goes to the base class.
bool TFFCIdentifikaceFrame::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == FFCFunkcniCelky1 || watched == KXDataSeq1) &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::Hide))
    Relayout();
  return TKXRiiFrame::eventFilter(watched, event);
}

// Places the movable parts inside their panels, fits the panels to them, then stacks the blocks
// from the top with gaps of 4 and sizes the frame to the total. Inner sizes must be settled first,
// since the stacking reads the panel heights.
void TFFCIdentifikaceFrame::Relayout() {
  // Moving and resizing can raise events that lead back here through eventFilter; the flag makes
  // such a nested call return at once.
  if (relayingOut_) return;
  relayingOut_ = true;
  const int listBottom = KXDataSeq1->y() + KXDataSeq1->height() + 4;
  KXButton4->move(kFcIdentMargin, listBottom);
  KXPanel5->resize(kFcIdentWidth, KXButton4->y() + KXButton4->height() + 6);
  int sheetBottom = KXCheckBox1->y() + KXCheckBox1->height() + 4;
  // Tests isHidden rather than isVisible, because it reports only an explicit hide and so gives
  // the right layout before the page itself is on the screen. A sheet at top 30 with height 80
  // puts KXCheckBox2 at 114; a hidden one lets it move up under KXCheckBox1.
  if (!KXSheet1->isHidden()) sheetBottom = KXSheet1->y() + KXSheet1->height() + 4;
  KXCheckBox2->move(kFcIdentMargin, sheetBottom);
  if (!KXCheckBox2->isHidden()) sheetBottom += KXCheckBox2->height() + 4;
  KXPanel3->resize(kFcIdentWidth, sheetBottom);
  int top = 0;
  for (QWidget* block : std::initializer_list<QWidget*>{KXPanel2, KXPanel5, KXPanel3, KXPanel6, FFCFunkcniCelky1}) {
    // A hidden block takes no room, so the ones after it close the gap.
    if (block->isHidden()) continue;
    block->move(0, top);
    top += block->height() + 4;
  }
  resize(kFcIdentWidth, top);
  relayingOut_ = false;
}

TKXDataObject* TFFCIdentifikaceFrame::Record() const { return GetDataObject(); }

// May be null when the frame has no document context; UpdateFromData and KXButton4Click check for
// that.
TKXReview* TFFCIdentifikaceFrame::Appraisal() { return FindDocumentContext(this); }

// Answers the deeds of the current state, or null without a record, so callers test the result
// before counting.
TKXList* TFFCIdentifikaceFrame::CurrentLvs() const {
  TKXDataObject* record = Record();
  return record ? record->GetList("Listy vlastnictvi") : nullptr;
}

// Sets the page up for the building type in the second argument; the other arguments are not used.
// It first picks the blocks, then shows the validation and the place, and lays out last, the
// overview before the frame because the frame stacks by the overview's height.
void TFFCIdentifikaceFrame::UpdateFromData(std::uint16_t, std::uint8_t buildingType, std::uint8_t, std::uint16_t) {
  TKXDataObject* record = Record();
  if (!record) return;
  buildingClass_ = BuildingStateClass(buildingType);
  FFCFunkcniCelky1->IdentRecord = record;
  FFCFunkcniCelky1->SetMode(1);
  // For building class 1 the proposed state is filled in only when the record allows changes in
  // the land register; for the other classes it is always filled in.
  if (buildingClass_ != 1 || record->GetBool("IsZmenyVKN")) FFCFunkcniCelky1->ShowUnit(record, false);
  TKXReview* appraisal = Appraisal();
  // Without an appraisal the kind counts as 0 and takes the same path as any kind other than 2 and
  // 3.
  const std::uint8_t kind = appraisal ? appraisal->GetRootData().GetByte("Druh odhadu") : 0;
  if (kind != 2 && kind != 3) {
    if (buildingClass_ != 1) {
      // Outside kinds 2 and 3, unregistered property of the current state is offered only for
      // building class 1.
      KXPanel3->hide();
    } else {
      // Here there is a single state, so the heading drops the mention of the current one, and the
      // buttons and overview panels that deal with a second state disappear. KXCheckBox2 can bring
      // them back.
      KXLabel16->SetText("Identifikace funkčního celku"_cp);
      for (QWidget* part : std::initializer_list<QWidget*>{CopyFCButton, DeleteFCButton, FFCFunkcniCelky1->KXPanel1,
                                                           FFCFunkcniCelky1->KXPanel2})
        part->hide();
    }
  }
  if (buildingClass_ == 1) {
    KXCheckBox2->show();
    // The box's own handler lays the page out for the stored state; as a change from loading,
    // so that showing the page does not count as an edit of the appraisal.
    KXCheckBox2->ChangeData(true);
  }
  // Takes the stored mark and sets it again for the sake of the button's image, which SetValidated
  // keeps in step with the record.
  SetValidated(record->GetBool("IsValidated"));
  ShowLocation();
  FFCFunkcniCelky1->Relayout();
  Relayout();
}

// Switches class 1 between one state and two. Ticked, the page shows the registered state above
// and the proposed one below, with the buttons for copying and deleting; unticked, the second
// state is only hidden and its deeds stay in the record. For other classes it does nothing.
void TFFCIdentifikaceFrame::KXCheckBox2ChangeData(bool value) {
  if (buildingClass_ != 1) return;
  TFFCFunkcniCelky& overview = *FFCFunkcniCelky1;
  if (!value) {
    KXLabel16->SetText("Identifikace funkčního celku"_cp);
    for (QWidget* part :
         std::initializer_list<QWidget*>{CopyFCButton, DeleteFCButton, overview.KXPanel1, overview.KXPanel2})
      part->hide();
  } else {
    KXLabel16->SetText("Identifikace funkčního celku - evidovaný stav"_cp);
    CopyFCButton->show();
    DeleteFCButton->show();
    overview.KXPanel1->show();
    overview.KXPanel2->show();
    overview.KXLabel16->SetText("Identifikace funkčního celku - navrhovaný stav"_cp);
    overview.ShowUnit(Record(), false);
  }
  overview.Relayout();
  Relayout();
}

// The one place here where the mark is changed, so that the record and the image on KXButton12
// agree: image 6 when validated, 5 when not. Without a record only the image changes.
void TFFCIdentifikaceFrame::SetValidated(bool validated) {
  if (TKXDataObject* record = Record()) record->SetBool("IsValidated", validated);
  FFCFunkcniCelky1->KXButton12->SetImageIndex(validated ? 6 : 5);
  FFCFunkcniCelky1->KXButton12->update();
}

// Copies the place of the deed at position 0 into the record and shows it. With no deeds it
// returns early and the place already in the record is left alone.
void TFFCIdentifikaceFrame::TakeLocationFromFirstLv() {
  TKXDataObject* record = Record();
  TKXList* lvs = CurrentLvs();
  TKXDataObject* first = lvs && lvs->GetCount() > 0 ? titledeed::RecordAt(lvs, 0) : nullptr;
  if (!record || !first) return;
  TakeDeedPlace(*record, *first);
  ShowLocation();
}

// Reads the place again at each showing, so changes made to the record while the page was hidden
// appear.
void TFFCIdentifikaceFrame::showEvent(QShowEvent* event) {
  TKXRiiFrame::showEvent(event);
  ShowLocation();
}

// Refreshes the place, the population and the demographic trend from the record.
void TFFCIdentifikaceFrame::ShowLocation() {
  const std::initializer_list<TKXMainEdit*> location = {KXStringEdit1, KXStringEdit3, KXStringEdit4, KXStringEdit8,
                                                        KXStringEdit9, KXStringEdit10, KXIntEdit1,   KXIntEdit2};
  for (TKXMainEdit* edit : location) edit->GetData();
  for (TKXWinControl* control : std::initializer_list<TKXWinControl*>{KXStringEdit6, KXIntEdit3}) control->GetData();
  TKXDataObject* record = Record();
  // Without any property place the eight location edits are blanked after being read, so leftover
  // texts in the record are not displayed. The population and the demographic trend keep their
  // values.
  if (!record || !titledeed::PropertyPlaces(*record).empty()) return;
  for (TKXMainEdit* edit : location) edit->SetText(AnsiString());
}

// The place is taken after the listing call returns, so that edits made there to the first deed
// are included.
void TFFCIdentifikaceFrame::ShowLvSheet(TKXDataObject& lv) {
  TKXDataObject* record = Record();
  if (!record) return;
  ShowFcLvListing(window(), lv, *record);
  TakeLocationFromFirstLv();
}

void TFFCIdentifikaceFrame::SyncObjects() { SyncObjectsAfterIdentificationEdit(this, Appraisal(), false); }

void TFFCIdentifikaceFrame::RefreshDeedList() {
  KXDataSeq1->UpdateAllLines();
  KXDataSeq1->update();
}

// Also called directly by the constructor and AfterLvAdded, not just by the list's own event;
// without a record the list stays as it is.
void TFFCIdentifikaceFrame::KXDataSeq1AttachData() {
  TKXDataObject* record = Record();
  if (!record) return;
  KXDataSeq1->AttachedData(CurrentLvs(), record, Appraisal());
}

void TFFCIdentifikaceFrame::KXDataSeq1SetColumns() {
  KXDataSeq1->AddColumn("Poř. č."_cp, 50, false);
  // The numbers' column also shows the invitation of the last line: it fits that text.
  const int invitation = KXDataSeq1->TextWidth(AnsiToQString(KXDataSeq1->LastLineText)) + 16;
  // The column is never narrower than 70: an invitation measuring 150 gives 166, while one of 40
  // would give 56 and is raised to 70.
  KXDataSeq1->AddColumn("Číslo LV"_cp, std::max(70, invitation), true);
  for (const char* caption : {"Kraj", "Okres", "Obec", "Katastrální území"_cp})
    KXDataSeq1->AddColumn(caption, KXDataSeq1->TextWidth(AnsiToQString(caption)) + 24, true);
}

void TFFCIdentifikaceFrame::KXDataSeq1FillItems() {
  for (TKXDataObject* deed : titledeed::RecordsOf(CurrentLvs())) {
    TListItem* line = KXDataSeq1->AddLine();
    TKXDataSeq::SetObject(line, deed);
    // The count is read after AddLine, so the line counts itself and the first deed is numbered
    // "1.".
    line->SetCaption(QString::number(KXDataSeq1->Count()) + '.');
    line->ImageIndex = 0;
    AddFcDeedCells(*line, *deed);
  }
}

void TFFCIdentifikaceFrame::KXDataSeq1UpdateItem(TListItem* item) {
  // The last line with the invitation carries no deed; the cast gives null for it and its text is
  // kept.
  auto* deed = dynamic_cast<TKXDataObject*>(TKXDataSeq::ObjectOf(item));
  if (!deed) return;
  item->ImageIndex = 0;
  // AddFcDeedCells only appends, so without clearing, each update would add five more cells to the
  // line.
  item->ClearSubItems();
  AddFcDeedCells(*item, *deed);
}

// Loads a new deed from an XML file. Only a successful load releases it to the list through dest;
// otherwise dest stays untouched and the unfinished deed is destroyed here.
void TFFCIdentifikaceFrame::KXDataSeq1CreateItem(TKXBasic*& dest) {
  auto lv = std::make_unique<TKXDataClassObject>(&DC_LV);
  if (LoadLvFromXmlFile(*lv)) dest = lv.release();
}

// Opens a deed from the list. Its name or place may have changed in the sheet, so the lines are
// rewritten, the validation is withdrawn and the review objects are synchronised, in that order.
void TFFCIdentifikaceFrame::KXDataSeq1CreateInterface(TKXBasic* item) {
  auto* deed = dynamic_cast<TKXDataObject*>(item);
  if (!deed) return;
  ShowLvSheet(*deed);
  RefreshDeedList();
  SetValidated(false);
  SyncObjects();
}

// Follows the same path as opening a deed, but attaches the list again instead of rewriting its
// lines, because the new deed has no line yet.
void TFFCIdentifikaceFrame::AfterLvAdded(TKXDataObject& lv) {
  ShowLvSheet(lv);
  KXDataSeq1AttachData();
  SetValidated(false);
  SyncObjects();
}

// Every deed may be deleted. The validation is withdrawn already here, when the list asks.
void TFFCIdentifikaceFrame::KXDataSeq1CanDeleteItem(bool& canDelete) {
  canDelete = true;
  SetValidated(false);
}

// Deals with the future state once the current one is empty. The test counts the deeds still in
// the list when the handler runs: with one left nothing happens, with none left and future deeds
// present it goes on.
void TFFCIdentifikaceFrame::KXDataSeq1DeleteItem() {
  TKXDataObject* record = Record();
  if (!record) return;
  TKXList* current = CurrentLvs();
  TKXList* future = record->GetList("Listy vlastnictvi BS");
  if ((current && current->GetCount() > 0) || !future || future->GetCount() == 0) return;
  // With the copy button hidden the page offers no second state, so its deeds go without a
  // question; the user could not see what was being asked about.
  if (CopyFCButton->isHidden()) {
    future->Clear(true);
    return;
  }
  const AnsiString question =
      "Došlo ke smazání identifikace nemovitostí v současném stavu. Přejete si smazat také identifikaci nemovitostí "
      "pro budoucí stav? \r\nToto je důrazně doporučeno zejména při přepisování odhadu."_cp;
  if (ShowMessageBox(question, "Dotaz", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  future->Clear(true);
  ForgetFutureState(true);
}

// Called after the future deeds have been cleared. The overview's UnnamedLv is dropped before
// ShowUnit, so that the redraw does not start from a pointer kept from the earlier state.
void TFFCIdentifikaceFrame::ForgetFutureState(bool scale) {
  FFCFunkcniCelky1->UnnamedLv = nullptr;
  FFCFunkcniCelky1->ShowUnit(Record(), scale);
}

// The list asks only when the line can move; the deeds exchange their places in the list and
// the lines their contents, so the numbering stays in order.
void TFFCIdentifikaceFrame::KXDataSeq1MoveLine(TListItem* item, int step) {
  TKXDataObject* record = Record();
  const int position = KXDataSeq1->IndexOf(item);
  TListItem* neighbour = KXDataSeq1->Item(position + step);
  if (!record || !neighbour || !TKXDataSeq::ObjectOf(neighbour)) return;
  // The record goes first: if the deeds cannot be exchanged there, the lines stay put and both
  // orders still agree.
  if (!SwapListDeeds(*record, position, position + step)) return;
  KXDataSeq1->SwapLines(item, neighbour);
  // The numbers travel with the exchanged contents and have to be written again from the start.
  // The focus then goes to the neighbour's line, where the moved deed now is.
  KXDataSeq1->UpdateNumbering(0);
  KXDataSeq1->SetItemFocused(neighbour);
}

// The notice appears only when the user ticks the box, not when a stored tick is loaded. The
// sheet's visibility follows the value in both cases, hence the new layout.
void TFFCIdentifikaceFrame::KXCheckBox1ChangeData(bool value, bool fromLoaded) {
  if (value && !fromLoaded)
    ShowMessageBox(AnsiString(kUnregisteredNotice) + kUnregisteredExamples, "Upozornění programu Taxaro"_cp,
                   MB_OK | MB_ICONINFORMATION);
  KXSheet1->setVisible(value);
  Relayout();
}

void TFFCIdentifikaceFrame::FFCFunkcniCelky1KXCheckBox1ChangeData(bool value, bool fromLoaded) {
  if (value && !fromLoaded)
    ShowMessageBox(AnsiString(kUnregisteredNotice) + "\r\n\r\n" + kUnregisteredExamples,
                   "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONINFORMATION);
  FFCFunkcniCelky1->KXCheckBox1ChangeData(value);
}

// Switches between an address typed by hand and an empty one. Loading must return early, or
// opening an appraisal would wipe its stored address.
void TFFCIdentifikaceFrame::KXCheckBox3ChangeData(bool value, bool fromLoaded) {
  TKXDataObject* record = Record();
  if (fromLoaded || !record) return;
  // The address code is reset in both directions, since a code from before the switch need not fit
  // the address that follows.
  record->SetDword("Adresa code", 0xFFFFFFFFu);
  KXIntEdit4->GetData();
  if (!value) {
    // Unticking also empties the street, the number and the postcode in the record; GetData then
    // shows the emptied items before the edits are disabled.
    for (const char* item : {"Ulice", "Cislo orientacni", "PSC"}) record->SetString(item, "");
    for (TKXStringEdit* edit : {KXStringEdit2, KXStringEdit5, KXStringEdit7}) edit->GetData();
  }
  for (TKXStringEdit* edit : {KXStringEdit2, KXStringEdit5, KXStringEdit7}) edit->setEnabled(value);
}

// Gives a new sheet line the next index and stores it as the last one used. With "Last LV ID" at 4
// the line gets 5; deleting it does not lower the counter, so the next line gets 6 and no index is
// used twice.
void TFFCIdentifikaceFrame::KXSheet1LineInserted(TKXDataObject* line) {
  TKXDataObject* record = Record();
  if (!record || !line) return;
  const std::uint32_t index = record->GetDword("Last LV ID") + 1;
  line->SetDword("Index", index);
  record->SetDword("Last LV ID", index);
  SetValidated(false);
}

void TFFCIdentifikaceFrame::DeleteFCButtonClick() {
  TKXDataObject* record = Record();
  if (!record) return;
  if (ShowMessageBox("Opravdu chcete smazat identifikaci budoucího stavu?\r\n"_cp, "Dotaz programu Taxaro",
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // The deeds are cleared before the overview is redrawn, as ShowUnit builds it from the record.
  if (TKXList* future = record->GetList("Listy vlastnictvi BS")) future->Clear(true);
  ForgetFutureState(true);
}

// Shows the parcels of the whole appraisal on the map, not just those of this record. Without an
// appraisal nothing happens, and without a map service the user is told that the feature is
// missing.
void TFFCIdentifikaceFrame::KXButton4Click() {
  TKXReview* appraisal = Appraisal();
  if (!appraisal) return;
  TParcelMapService* map = ParcelMapService();
  if (!map) {
    ShowMissingFeature();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ParcelMapIds parcels = CollectParcelMapIds(appraisal->GetRootData());
  // The wait cursor covers only the collecting of parcels. It is restored before the map or the
  // message opens, so the user does not work there under a busy pointer.
  QApplication::restoreOverrideCursor();
  AnsiString error;
  if (!map->ShowParcelMap(window(), *appraisal, parcels, error))
    ShowMessageBox(error, "Informace programu Taxaro", MB_OK | MB_ICONWARNING);
}

// Registers how this page is made, along with the item dialogs it uses; it has to run before such
// a page is requested. The frame is constructed with the form as owner and then moved into the
// given parent, which from then on owns it as a Qt child.
void InstallFcIdentificationFrame() {
  InstallFcItemDialogForms();
  InstallFcIdentificationMaker([](TForm* owner, TWinControl* parent) -> TWinControl* {
    auto* frame = new TFFCIdentifikaceFrame(FormOf(owner));
    frame->setParent(WidgetOf(parent));
    return WinControlHandle(frame);
  });
}
