/*
 * Shows the wear of a building's construction elements as an editable sheet, where an element can
 * be divided into parts and the parts removed again. User actions change the bound rows through
 * the shared row functions, then Recalculate emits a signal for the owner to compute, and the
 * sheet is rebuilt or its cells repainted. SetLayout sets the variant, which decides whether the
 * recommended lifetimes and the lifetime buttons appear. The split menu acts on menuRow_, the row
 * whose button opened it.
 */
#include "appraisal/methods/cost/forms/VecnaAnalytikaFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/images/KXImageList.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/labels/KXMemo.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/Depreciation.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/elements/ConstructionRows.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

constexpr int kAnalytikaWidth = 1040;
constexpr int kAnalytikaSheetHeight = 420;
// For this variant the recommended-lifetime column and the panel of lifetime buttons are shown;
// for other variants both are hidden.
constexpr std::uint8_t kAnalytikaVariantRegulation = 1;
constexpr int kAnalytikaPictureCount = 10;

struct AnalytikaColumnDesign {
  const char* reference;
  const char* caption;
  TGridColumnType type;
  int width;
  const char* staticText;
};

// The position in this table is the column's index in the sheet, and the handlers compare it with
// constants such as kAgeColumn. Moving an entry means changing those constants too.
const AnalytikaColumnDesign* AnalytikaColumns() {
  static const AnalytikaColumnDesign columns[TFVecnaAnalytikaFrame::kColumnCount] = {
      {"", "", gctImage, 18, nullptr},
      {"Konstrukce", "", gctStatic, 28, nullptr},
      {"Nazev konstrukce", "název konstrukce"_cp, gctStatic, 250, nullptr},
      {"Stari", "stáří"_cp, gctEdit, 60, nullptr},
      {"Ziv", "dal. živ"_cp, gctEdit, 60, nullptr},
      {"Celk ziv", "cel. živ."_cp, gctEdit, 60, nullptr},
      {"Opot", "opotřebení"_cp, gctEdit, 80, nullptr},
      {"", "", gctStatic, 16, "%"},
      // A static cell asks the frame for its text only when the column gives it one.
      {"", "dopor. živ."_cp, gctStatic, 100, " "},
      {"Podil", "podíl"_cp, gctEdit, 60, nullptr},
      {"", "", gctStatic, 16, "%"},
      {"", "", gctButton, 140, "dělení konstrukce"_cp},
  };
  return columns;
}

// The tree lines that tie the parts of a divided element together: a whole element (8), the
// first part (9), a middle part (6) and the last part (5).
QIcon AnalytikaPicture(bool up, bool down) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(QColor(90, 90, 90), 1));
  if (up) painter.drawLine(7, 0, 7, 7);
  if (down) painter.drawLine(7, 8, 7, 15);
  if (up || down) painter.drawLine(7, 8, 14, 8);
  // Parts joined to a row above (5 and 6) get a white circle, while rows that begin an element (8
  // and 9) get a filled square.
  painter.setBrush(up ? QColor(255, 255, 255) : QColor(120, 150, 200));
  if (up)
    painter.drawEllipse(QPoint(7, 8), 2, 2);
  else
    painter.drawRect(4, 5, 6, 6);
  return QIcon(pixmap);
}

void FillAnalytikaPictures(TCustomImageList& pictures) {
  // A picture's position in the list is its number, so the unused numbers 0 to 4 and 7 are filled
  // with empty icons. Without them, the icon for 5 would end up at position 0.
  for (int i = 0; i < kAnalytikaPictureCount; ++i) {
    switch (i) {
      case 5: pictures.Add(AnalytikaPicture(true, false)); break;
      case 6: pictures.Add(AnalytikaPicture(true, true)); break;
      case 8: pictures.Add(AnalytikaPicture(false, false)); break;
      case 9: pictures.Add(AnalytikaPicture(false, true)); break;
      default: pictures.Add(QIcon()); break;
    }
  }
}

TKXPanel* AnalytikaPanel(QWidget* parent, const char* name, int height) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->SetBevelOuter(bvNone);
  panel->resize(kAnalytikaWidth, height);
  return panel;
}

TKXLabel* AnalytikaLabel(QWidget* parent, const char* text, int left, int top, int width) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  label->setGeometry(left, top, width, DefaultControlHeight);
  return label;
}

TKXButton* AnalytikaButton(QWidget* parent, const char* name, const char* caption, int left, int width) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(left, 3, width, 26);
  return button;
}

// The field of the wear completion an edited column stands for.
std::uint8_t AnalytikaEditedField(int col) {
  switch (col) {
    case TFVecnaAnalytikaFrame::kAgeColumn: return kEditedAge;
    case TFVecnaAnalytikaFrame::kRemainingColumn: return kEditedRemainingLife;
    case TFVecnaAnalytikaFrame::kTotalColumn: return kEditedTotalLife;
    // Stands for the wear column: AMOSheetDataChanged calls this for the age, remaining, total and
    // wear columns and no others.
    default: return kEditedElementWear;
  }
}

}  // namespace

TFVecnaAnalytikaFrame::TFVecnaAnalytikaFrame(QWidget* parent)
    : TKXFrame(parent), pictures_(std::make_unique<TCustomImageList>()) {
  setObjectName("FVecnaAnalytikaFrame");
  // The pictures are filled before BuildSheet, which hands their address to the sheet.
  FillAnalytikaPictures(*pictures_);
  BuildSheet();
  BuildControls();
  splitMenu_ = new TKXPopupMenu(this);
  splitMenu_->setObjectName("DeleniMenu");
  splitItem_ = splitMenu_->addAction(AnsiToQString("Rozdělit konstrukci"_cp));
  joinItem_ = splitMenu_->addAction(AnsiToQString("Odstranit dělení konstrukce"_cp));
  splitMenu_->Loaded();
  connect(splitItem_, &QAction::triggered, this, [this] { AMOSplitKonstrClick(); });
  connect(joinItem_, &QAction::triggered, this, [this] { AMOJoinKonstrClick(); });
  // The sheet's handlers are attached after the controls exist, because some of them, such as the
  // selection and resize handlers, reach for the memo and the panels.
  ConnectSheet();
  Loaded();
  ArrangePanels();
}

TFVecnaAnalytikaFrame::~TFVecnaAnalytikaFrame() = default;

void TFVecnaAnalytikaFrame::BuildSheet() {
  TKXPanel* panel = AnalytikaPanel(this, "AMOPanel", kAnalytikaSheetHeight);
  sheet_ = new TKXSheet(panel);
  sheet_->setObjectName("AMOSheet");
  sheet_->Reference = "Opotrebeni.Items";
  sheet_->SetShowExtraLine(false);
  // The sheet gets a plain pointer; the list itself stays owned by pictures_.
  sheet_->Images = pictures_.get();
  sheet_->setGeometry(6, 4, kAnalytikaWidth - 12, kAnalytikaSheetHeight - 8);
  QFont header = sheet_->font();
  header.setBold(true);
  sheet_->SetHeaderFont(header);
  const AnalytikaColumnDesign* designs = AnalytikaColumns();
  for (int i = 0; i < kColumnCount; ++i) {
    TGridColumn* column = sheet_->Columns.Add();
    column->Name = (std::string("Col") + std::to_string(i)).c_str();
    column->SetCaption(designs[i].caption);
    column->SetReference(designs[i].reference);
    column->SetColumnType(designs[i].type);
    column->SetWidth(designs[i].width);
    // A column without static text is left as it was created, which matters for the recommended
    // column: its single blank is what makes the sheet ask for a text.
    if (designs[i].staticText) column->StaticText = designs[i].staticText;
  }
  // The age and the two lifetime columns accept NaN, so a row can be without a value there. The
  // wear and the share are shown with two decimals instead.
  for (int col : {int(kAgeColumn), int(kRemainingColumn), int(kTotalColumn)}) {
    sheet_->Columns[col]->AllowedNaN = true;
    sheet_->Columns[col]->SetContentAlignment(taRightJustify);
  }
  for (int col : {int(kWearColumn), int(kShareColumn)}) {
    sheet_->Columns[col]->DblDecimalPlaces = 2;
    sheet_->Columns[col]->SetContentAlignment(taRightJustify);
  }
}

void TFVecnaAnalytikaFrame::BuildControls() {
  TKXPanel* description = AnalytikaPanel(this, "PopisPanel", 50);
  AnalytikaLabel(description, "Popis konstrukce:"_cp, 8, 6, 130);
  auto* box = new TKXPanel(description);
  box->SetBevelOuter(bvLowered);
  box->setGeometry(140, 4, kAnalytikaWidth - 148, 42);
  description_ = new TKXMemo(box);
  description_->setObjectName("PopisKonstrukce");
  description_->SetAutoWrap(true);
  description_->setGeometry(4, 2, box->width() - 8, box->height() - 4);

  TKXPanel* age = AnalytikaPanel(this, "StariPanel", 34);
  AnalytikaLabel(age, "Výchozí stáří všech konstrukcí:"_cp, 8, 6, 230);
  initialAge_ = new TKXStringEdit(age);
  initialAge_->setObjectName("StariEdit");
  initialAge_->setGeometry(240, 3, 70, DefaultControlHeight);
  AnalytikaLabel(age, "let", 316, 6, 30);
  setAge_ = AnalytikaButton(age, "SetStariButton", "Nastavit", 352, 100);
  setAge_->OnClick = [this](TKXWinControl*) { SetStariButtonClick(); };

  TKXPanel* lifetime = AnalytikaPanel(this, "ZivotnostPanel", 34);
  AnalytikaLabel(lifetime, "Nastavit celkovou životnost"_cp, 8, 6, 230);
  const char* captions[] = {"Minimální"_cp, "Průměrnou"_cp, "Maximální"_cp};
  for (int i = 0; i < 3; ++i) {
    // The three buttons are named SetCelkZivButton1 to 3 and stand at 240, 352 and 464.
    lifetimes_[i] = AnalytikaButton(lifetime, (std::string("SetCelkZivButton") + std::to_string(i + 1)).c_str(),
                                    captions[i], 240 + i * 112, 104);
    // The handler passes the button itself, and SetCelkZivButtonClick tells the choice from its
    // place in lifetimes_.
    lifetimes_[i]->OnClick = [this, i](TKXWinControl*) { SetCelkZivButtonClick(lifetimes_[i]); };
  }
}

void TFVecnaAnalytikaFrame::ConnectSheet() {
  // A change in the sheet's height shifts the panels below it, so they are stacked again.
  sheet_->OnResize = [this](TSheetModel*) { ArrangePanels(); };
  sheet_->OnSelect = [this](TKXWinControl*) { AMOSheetSelect(); };
  sheet_->OnCellSetText = [this](TGridCell*, int row, int col, const AnsiString&, AnsiString& text) {
    AMOSheetCellSetText(row, col, text);
  };
  sheet_->OnCellSetImage = [this](TSheetSender, int row, int col, const AnsiString&, QImage& image) {
    AMOSheetCellSetImage(row, col, image);
  };
  sheet_->OnButtonClick = [this](TSheetModel* s, int row, int col, const AnsiString&) { AMOSheetButtonClick(s, row, col); };
  sheet_->OnEditControlEnable = [this](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
    AMOSheetEditControlEnable(sheet_, row, col, enabled);
  };
  sheet_->OnColumnShow = [this](TSheetModel* s, int col, const AnsiString&, bool& visible) {
    AMOSheetColumnShow(s, col, visible);
  };
  sheet_->OnLineDeleted = [this](TSheetModel* s, int row, TKXDataObject* item) { AMOSheetLineDeleted(s, row, item); };
  sheet_->OnDataChanged = [this](TSheetModel* s, int row, int col, const AnsiString&) { AMOSheetDataChanged(s, row, col); };
  sheet_->OnCanInsertLine = [this](TSheetModel* s, int index, bool& can) { AMOSheetCanInsertLine(s, index, can); };
  sheet_->OnCanDeleteLine = [this](TSheetModel* s, int index, bool& can) { AMOSheetCanDeleteLine(s, index, can); };
}

// The variant is stored first, because the column visibility and the panel order below both read
// it. The rows are rebuilt last, when the layout is settled.
void TFVecnaAnalytikaFrame::SetLayout(const AppraisalCodes&, std::uint8_t variantIndex) {
  variant_ = variantIndex;
  sheet_->CheckColVisibility();
  ArrangePanels();
  Refresh();
}

void TFVecnaAnalytikaFrame::ArrangePanels() {
  // The third lifetime button is the last control BuildControls creates, so it stands for all the
  // panels. Without this check the lookups by name below could return null.
  if (!lifetimes_[2]) return;
  const bool regulation = variant_ == kAnalytikaVariantRegulation;
  // The sheet grows with its rows; the window scrolls the frame.
  findChild<TKXPanel*>("AMOPanel")->resize(kAnalytikaWidth, sheet_->height() + 8);
  const struct {
    const char* name;
    bool shown;
  } order[] = {{"AMOPanel", true}, {"PopisPanel", true}, {"StariPanel", true}, {"ZivotnostPanel", regulation}};
  // Stacks the shown panels without gaps; a hidden one takes no height. With a sheet 412 high the
  // first panel is 420, so the description lies at 420, the age at 470 and the lifetimes at 504,
  // for a total of 538, or 504 without the lifetimes.
  int top = 0;
  for (const auto& panel : order) {
    TKXPanel* shown = findChild<TKXPanel*>(panel.name);
    shown->setVisible(panel.shown);
    if (!panel.shown) continue;
    shown->move(0, top);
    top += shown->height();
  }
  resize(kAnalytikaWidth, top);
}

void TFVecnaAnalytikaFrame::Refresh() { Reload(); }

// Rebuilds the whole sheet, which is needed when rows come or go or when many change at once. A
// single edited cell is handled by repainting in AMOSheetDataChanged.
void TFVecnaAnalytikaFrame::Reload() { sheet_->RecreateSheet(); }

TKXList* TFVecnaAnalytikaFrame::Rows() const { return sheet_->BoundList(); }

// Gives null for an unbound list and for an index outside it, a negative one included. The
// handlers rely on this as their range check, and the index is narrowed to 16 bits after it has
// passed.
TKXDataObject* TFVecnaAnalytikaFrame::Row(int row) const {
  TKXList* rows = Rows();
  if (!rows || row < 0 || row >= rows->GetCount()) return nullptr;
  return static_cast<TKXDataObject*>(rows->GetItem(std::uint16_t(row))->GetInternalData());
}

// The computation is left to whoever is connected to the signal. Over a direct Qt connection it
// has finished when emit returns, so callers refresh the sheet afterwards.
void TFVecnaAnalytikaFrame::Recalculate() { emit RecalculateRequested(); }

// The description belongs to the element in the method's own rows, not to the wear row, so it is
// looked up by the number in "Konstrukce". With no current row, no method or no match the text
// stays empty and the memo is cleared.
void TFVecnaAnalytikaFrame::AMOSheetSelect() {
  TKXDataObject* row = Row(sheet_->CurrentLine);
  TKXDataObject* method = GetDataObject();
  AnsiString text;
  if (row && method) {
    const std::uint8_t number = row->GetByte("Konstrukce");
    ForEachRecord(VariantElementRows(method, variant_), [&](TKXDataObject* element) {
      if (element->GetByte("Konstrukce") == number) text = element->GetString("Popis").c_str();
    });
  }
  description_->SetText(text);
}

void TFVecnaAnalytikaFrame::AMOSheetCellSetText(int row, int col, AnsiString& text) {
  // Texts of other columns pass through unchanged. A recommended cell without a row or a method is
  // blanked.
  if (col != kRecommendedColumn) return;
  TKXDataObject* line = Row(row);
  TKXDataObject* method = GetDataObject();
  text = line && method ? RecommendedLifetimeText(std::int32_t(method->GetDword("Typ")), line->GetByte("Konstrukce")).c_str()
                        : "";
}

void TFVecnaAnalytikaFrame::AMOSheetCellSetImage(int row, int col, QImage& image) {
  TKXList* rows = Rows();
  // Row() doubles as the check that the list exists, so rows can be used below without a test of
  // its own.
  if (col != kPictureColumn || !Row(row)) return;
  const int picture = AnalyticRowPicture(rows, std::uint16_t(row));
  image = pictures_->GetIcon(picture).pixmap(pictures_->Width, pictures_->Height).toImage();
}

void TFVecnaAnalytikaFrame::AMOSheetButtonClick(TSheetModel*, int row, int col) {
  if (col != kSplitColumn || !Row(row)) return;
  // popup() returns before the user has chosen, so the row is remembered for the menu's handlers.
  // Joining is offered just when the row may be deleted.
  menuRow_ = row;
  joinItem_->setEnabled(CanDeleteAnalyticRow(Rows(), std::uint16_t(row)));
  const QRect cell = sheet_->CellRect(kSplitColumn, row);
  // An empty rectangle gives no place to anchor the menu, so it opens at the sheet's top left
  // corner instead.
  splitMenu_->popup(sheet_->mapToGlobal(cell.isEmpty() ? QPoint(0, 0) : cell.bottomLeft()));
}

// Leaves the enabled state as the sheet passes it in.
void TFVecnaAnalytikaFrame::AMOSheetEditControlEnable(TSheetModel*, int, int, eEnableCell&) {}

void TFVecnaAnalytikaFrame::AMOSheetColumnShow(TSheetModel*, int col, bool& visible) {
  if (col == kRecommendedColumn) visible = variant_ == kAnalytikaVariantRegulation;
}

// Typing cannot add rows to the sheet; a new row comes from dividing an element in
// AMOSplitKonstrClick.
void TFVecnaAnalytikaFrame::AMOSheetCanInsertLine(TSheetModel*, int, bool& can) { can = false; }

void TFVecnaAnalytikaFrame::AMOSheetCanDeleteLine(TSheetModel*, int index, bool& can) {
  TKXDataObject* row = Row(index);
  // The tests run from left to right and stop at the first failure. A missing row is caught before
  // its fields are read, and the user is asked just about rows that may really be deleted.
  can = row && CanDeleteAnalyticRow(Rows(), std::uint16_t(index)) &&
        ShowMessageBox(DeleteRowQuestion(row->GetByte("Konstrukce"), row->GetString("Nazev konstrukce")).c_str(),
                       "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The removed item is passed in, so its element number and share are still at hand.
// PassOnDeletedShare gets them first, so that the recalculation and the rebuilt sheet work with
// the shares as they are after the deletion.
void TFVecnaAnalytikaFrame::AMOSheetLineDeleted(TSheetModel*, int, TKXDataObject* item) {
  if (!item) return;
  PassOnDeletedShare(Rows(), item->GetByte("Konstrukce"), item->GetDouble("Podil"));
  Recalculate();
  Reload();
}

void TFVecnaAnalytikaFrame::AMOSheetDataChanged(TSheetModel*, int row, int col) {
  TKXDataObject* line = Row(row);
  if (!line) return;
  const bool lifetime = col == kAgeColumn || col == kRemainingColumn || col == kTotalColumn || col == kWearColumn;
  // Age, remaining life, total life and wear depend on one another, so the edited one is passed
  // along as the field from which the row is completed. An edit of the share skips this and goes
  // straight to the recalculation.
  if (lifetime) CompleteAnalyticRow(line, AnalytikaEditedField(col));
  Recalculate();
  // The completion may have changed the neighbouring cells, so all four are repainted for this
  // row. This comes after Recalculate, which may alter the row as well.
  if (lifetime)
    for (int cell : {int(kAgeColumn), int(kRemainingColumn), int(kTotalColumn), int(kWearColumn)})
      sheet_->ClearAndRepaintCell(cell, row);
}

void TFVecnaAnalytikaFrame::AMOSplitKonstrClick() {
  const int row = menuRow_;
  // A row that cannot be divided ends here with nothing recalculated. The sign is tested first,
  // because a negative row would turn into a large index when narrowed to 16 bits.
  if (row < 0 || !SplitAnalyticRow(Rows(), std::uint16_t(row))) return;
  Recalculate();
  Reload();
  // Rebuilding comes before focusing, so the focus is set in the new sheet, on the row that was
  // divided.
  sheet_->FocusOnColRow(kSplitColumn, row);
}

void TFVecnaAnalytikaFrame::AMOJoinKonstrClick() {
  const int row = menuRow_;
  if (!Row(row)) return;
  // Removal goes through the sheet, and this method itself neither passes on the share nor
  // recalculates; that work sits in AMOSheetLineDeleted.
  sheet_->DeleteLine(row);
  // After the last row is gone its index is out of range: deleting row 5 of 6 leaves 5 lines, so
  // the focus goes to row 4.
  sheet_->FocusOnColRow(kSplitColumn, std::min(row, sheet_->GetLineCnt() - 1));
}

void TFVecnaAnalytikaFrame::SetStariButtonClick() {
  TKXDataObject* method = GetDataObject();
  if (!method) return;
  // The age is handed over as typed, and ApplyInitialAge decides whether it can be used. A refusal
  // shows a message and leaves before the recalculation and the change notice.
  if (!ApplyInitialAge(method, TKXString(initialAge_->GetText().c_str()))) {
    ShowMessageBox(kInitialAgeRefusal, "Chyba!!", MB_OK | MB_ICONERROR);
    return;
  }
  Recalculate();
  Reload();
  // The ages were set by code and not typed into a cell, so the change is reported through the
  // hook here, after the recalculation.
  CallHook(Globals->OnDataChanged, this);
}

void TFVecnaAnalytikaFrame::SetCelkZivButtonClick(TKXButton* sender) {
  TKXDataObject* method = GetDataObject();
  if (!method) return;
  // Maximum is the starting value, and the first two buttons override it; the third button needs
  // no test of its own.
  LifetimeChoice choice = LifetimeChoice::maximum;
  if (sender == lifetimes_[0]) choice = LifetimeChoice::minimum;
  if (sender == lifetimes_[1]) choice = LifetimeChoice::mean;
  // The method's "Typ" goes along with the choice, as it does for the recommended lifetimes in
  // AMOSheetCellSetText. The rows are then recalculated, shown anew and reported as changed, in
  // the same order as for the initial age.
  ApplyTotalLifetime(method, std::int32_t(method->GetDword("Typ")), choice);
  Recalculate();
  Reload();
  CallHook(Globals->OnDataChanged, this);
}
