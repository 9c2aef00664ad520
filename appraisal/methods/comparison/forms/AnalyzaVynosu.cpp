/*
 * Builds the rent analysis page and keeps its figures in step with the sheets. A table of kinds
 * names the record's list and usual-rent item for each sheet, and a parallel table gives its
 * object name and heading; one index addresses both, as well as the built sheets and edits. An
 * edit in a sheet recomputes its row, repaints the cells that changed and then renews the mean of
 * that kind, while a deletion renews only the mean. CreateRentAnalysisFrame picks the ordinary or
 * the rent-roll set of tables from the appraisal.
 */
#include "appraisal/methods/comparison/forms/AnalyzaVynosu.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/ChapterEditor.h"
#include "appraisal/methods/comparison/rent/RentAnalysisRows.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QFont>
#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The key of the analysis's texts in the text stack.
constexpr std::uint16_t kRentAnalysisContext = 901;
constexpr int kAnalysisSheetHeight = 130;
constexpr int kAnalysisEditHeight = 22;
constexpr int kAnalysisUsualWidth = 240;

// The order must follow YieldRentAnalysisKinds(), because BuildSheets pairs the two by index. The
// number in the object name is no index: "KXSheet9" stands at index 6.
const TFAnalyzaVynosuCommon::SheetPlace kAnalysisYieldSheets[kYieldRentAnalysisKinds] = {
    {"KXSheet1", "Výnosy z kancelářských prostor"_cp}, {"KXSheet2", "Výnosy ze skladovacích prostor"_cp},
    {"KXSheet3", "Výnosy z obytných prostor"_cp},      {"KXSheet4", "Výnosy z provozních prostor"_cp},
    {"KXSheet5", "Výnosy z výrobních prostor"_cp},     {"KXSheet6", "Výnosy z ostatních prostor"_cp},
    {"KXSheet9", "Výnosy z pozemků"_cp},
};

// Paired by index with RentRollAnalysisKinds(), so an entry moved here alone would put a heading
// over another kind's list.
const TFAnalyzaVynosuCommon::SheetPlace kAnalysisRentRollSheets[kRentRollAnalysisKinds] = {
    {"KXSheet001", "Výnosy z kancelářských prostor"_cp},
    {"KXSheet002", "Výnosy z obchodních prostor"_cp},
    {"KXSheet003", "Výnosy ze skladovacích prostor"_cp},
    {"KXSheet004", "Výnosy z bytových prostor"_cp},
    {"KXSheet005", "Výnosy z výrobních prostor"_cp},
    {"KXSheet006", "Výnosy z logistických prostor"_cp},
    {"KXSheet007", "Výnosy z ostatních prostor"_cp},
    {"KXSheet008", "Výnosy z vnitřních parkovacích prostor"_cp},
    {"KXSheet009", "Výnosy z ostatních jednotek"_cp},
};

// One column of the sheets; all kinds share the same set.
struct AnalysisColumnPlace {
  const char* reference;
  const char* caption;
  int width;
  int decimals;  // -1: text
  bool mayBeEmpty;
};

// The order is part of the logic: SheetDataChanged hands the sheet's column number to
// RecalcAnalysisRow and uses the values from racArea to racUnitRent as column numbers when
// repainting. A column moved or inserted here must be matched in RentAnalysisColumn.
constexpr AnalysisColumnPlace kAnalysisColumns[] = {
    {"Nazev", "Název (popis)"_cp, 260, -1, true},
    {"Vymera", "Plocha [m2]", 95, 2, true},
    {"Najem", "Nájem [Kč/měsíc]"_cp, 125, 2, true},
    {"Hodnota", "Nájemné [Kč/rok]"_cp, 125, 2, false},
    {"Koef", "Koeficient", 85, 2, false},
    {"JCena", "Nájem [Kč/(m2*rok)]"_cp, 150, 2, true},
};

TKXLabel* AnalysisLabel(QWidget* parent, const char* text) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  label->setFixedHeight(kAnalysisEditHeight);
  // Measured in the label's own font with 4 pixels to spare, so the text is not cut when the
  // layout gets tight.
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(AnsiToQString(text)) + 4);
  return label;
}

TKXSheet* AnalysisSheet(QWidget* parent, const char* name, const char* list) {
  auto* sheet = new TKXSheet(parent);
  sheet->setObjectName(name);
  sheet->Reference = list;
  sheet->ExtraLineText = "Poklepáním přidáte další položku ..."_cp;
  // The six columns add up to 840, so the sheet becomes 840 + 2 + 20 = 862 pixels wide; changed
  // column widths carry over by themselves.
  int width = 2;
  for (const AnalysisColumnPlace& place : kAnalysisColumns) {
    TGridColumn* column = sheet->Columns.Add();
    column->Name = place.reference;
    column->SetCaption(place.caption);
    column->SetReference(place.reference);
    column->SetColumnType(gctEdit);
    column->SetWidth(place.width);
    // Text columns, marked -1, keep the sheet's default alignment and get no decimal places.
    if (place.decimals >= 0) {
      column->DblDecimalPlaces = place.decimals;
      column->SetContentAlignment(taRightJustify);
    }
    column->AllowedNaN = place.mayBeEmpty;
    width += place.width;
  }
  sheet->setFixedSize(width + 20, kAnalysisSheetHeight);
  return sheet;
}

}  // namespace

// The kinds table is kept by pointer and must outlive the frame; the places are read only while
// the sheets are built. Both vectors start with count null entries, which BuildSheets fills, and
// KindCount() is taken from their size. The controls must exist before Loaded() runs.
TFAnalyzaVynosuCommon::TFAnalyzaVynosuCommon(QWidget* owner, const RentAnalysisKind* kinds, const SheetPlace* places,
                                             int count)
    : TKXFrame(owner), kinds_(kinds), sheets_(std::size_t(count)), usualRents_(std::size_t(count)) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  pages_ = new TKXPageControl(this);
  pages_->setObjectName("KXPageControl1");
  outer->addWidget(pages_);
  BuildSheets(places);
  BuildComment();
  resize(1120, 760);
  Loaded();
}

void TFAnalyzaVynosuCommon::BuildSheets(const SheetPlace* places) {
  TKXTabSheet* page = pages_->AddPage("Seznamy výnosů"_cp);
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(page);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  pageLayout->addWidget(scroll);
  auto* content = new QWidget(scroll);
  auto* grid = new QGridLayout(content);
  grid->setContentsMargins(8, 8, 8, 8);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(4);
  // Each kind takes two grid rows, the heading at 2 * kind and the sheet with its usual rent below
  // it: kind 3 uses rows 6 and 7.
  for (int kind = 0; kind < KindCount(); ++kind) {
    TKXLabel* heading = AnalysisLabel(content, places[kind].caption);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, 2 * kind, 0, 1, 2);
    sheets_[std::size_t(kind)] = AnalysisSheet(content, places[kind].sheetName, kinds_[kind].list);
    grid->addWidget(sheets_[std::size_t(kind)], 2 * kind + 1, 0, Qt::AlignTop);

    auto* usual = new QWidget(content);
    auto* usualLayout = new QGridLayout(usual);
    usualLayout->setContentsMargins(0, 0, 0, 0);
    usual->setFixedWidth(kAnalysisUsualWidth);
    usualLayout->setHorizontalSpacing(6);
    usualLayout->addWidget(AnalysisLabel(usual, "Obvyklé tržní nájemné:"_cp), 0, 0, 1, 2);
    auto* edit = new TKXDoubleEdit(usual);
    // Object names count from 1, while the kinds count from 0.
    edit->setObjectName(QString("UsualRent%1").arg(kind + 1));
    edit->Reference = kinds_[kind].usualRent;
    edit->DecimalPlaces = 2;
    edit->allowedNaN = true;
    // The value is computed by UpdateUsualRent, so typing is blocked; the next change in the sheet
    // would overwrite it anyway.
    edit->SetReadOnly(true);
    edit->setFixedSize(110, kAnalysisEditHeight);
    usualLayout->addWidget(edit, 1, 0);
    usualLayout->addWidget(AnalysisLabel(usual, "Kč/(m2*rok)"_cp), 1, 1);
    usualLayout->setRowStretch(2, 1);
    usualRents_[std::size_t(kind)] = edit;
    grid->addWidget(usual, 2 * kind + 1, 1, Qt::AlignTop);

    TKXSheet* sheet = sheets_[std::size_t(kind)];
    // The kind is captured by value because the loop variable is gone by the time the handlers
    // run.
    sheet->OnDataChanged = [this, kind](TSheetModel*, int row, int col, const AnsiString&) {
      SheetDataChanged(kind, row, col);
    };
    sheet->OnLineDeleted = [this, kind](TSheetModel*, int, TKXDataObject*) { SheetLineDeleted(kind); };
  }
  // The empty column and row after the last kind take up the spare space, which keeps the sheets
  // together at the top left. With seven kinds these are rows 0 to 13, and row 14 stretches.
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(2 * KindCount(), 1);
  scroll->setWidget(content);
}

void TFAnalyzaVynosuCommon::BuildComment() {
  TKXTabSheet* page = pages_->AddPage("Popis");
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(4, 4, 4, 4);
  // The editor is a composite widget: the layout gets the whole of it, while comment_ points only
  // to the text control inside.
  QWidget* editor = MakeChapterEditor(this, page, "Komentar analyza", kRentAnalysisContext);
  comment_ = ChapterEditorText(editor);
  layout->addWidget(editor);
}

// Null while no record is bound; the handlers below test for that.
TKXDataObject* TFAnalyzaVynosuCommon::Analysis() const { return GetDataObject(); }

void TFAnalyzaVynosuCommon::SheetDataChanged(int kind, int row, int col) {
  TKXDataObject* analysis = Analysis();
  TKXList* rows = analysis ? analysis->GetList(kinds_[kind].list) : nullptr;
  // A row number outside the list, such as one equal to its count, has no record behind it and is
  // ignored.
  if (!rows || row < 0 || row >= rows->GetCount()) return;
  auto* line = static_cast<TKXDataObject*>(rows->GetItem(std::uint16_t(row))->GetInternalData());
  // The row is recomputed before the mean, since the mean reads the unit rents written here. The
  // returned bits name the columns whose values changed, and only those cells are repainted.
  const RentAnalysisColumns changed = RecalcAnalysisRow(*line, col);
  for (int cell = racArea; cell <= racUnitRent; ++cell)
    if (changed & RentAnalysisColumnBit(RentAnalysisColumn(cell))) Sheet(kind)->ClearAndRepaintCell(cell, row);
  UpdateUsualRent(kind);
}

// The remaining rows keep their values, so only the mean has to follow.
void TFAnalyzaVynosuCommon::SheetLineDeleted(int kind) { UpdateUsualRent(kind); }

// The record is written first and the edit then reloads from it, so the screen and the stored
// value cannot differ.
void TFAnalyzaVynosuCommon::UpdateUsualRent(int kind) {
  TKXDataObject* analysis = Analysis();
  if (!analysis) return;
  analysis->SetDouble(kinds_[kind].usualRent, AverageUnitRent(analysis->GetList(kinds_[kind].list)));
  UsualRentEdit(kind)->GetData();
}

TFAnalyzaVynosu::TFAnalyzaVynosu(QWidget* owner)
    : TFAnalyzaVynosuCommon(owner, YieldRentAnalysisKinds(), kAnalysisYieldSheets, kYieldRentAnalysisKinds) {
  setObjectName("FAnalyzaVynosu");
}

TFAnalyzaVynosuRR::TFAnalyzaVynosuRR(QWidget* owner)
    : TFAnalyzaVynosuCommon(owner, RentRollAnalysisKinds(), kAnalysisRentRollSheets, kRentRollAnalysisKinds) {
  setObjectName("FAnalyzaVynosuRR");
}

// The appraisal is looked up from the parent, not from the window; when none is found, the
// ordinary frame is used. The frame is created with the form as its owner and then moved under the
// parent, whose widget tree owns it from then on.
TWinControl* CreateRentAnalysisFrame(TForm* window, TWinControl* parent) {
  TKXReview* appraisal = FindDocumentContext(WidgetOf(parent));
  TKXForm* owner = FormOf(window);
  TFAnalyzaVynosuCommon* frame = nullptr;
  if (appraisal && UsesRentRoll(appraisal->GetRootData()))
    frame = new TFAnalyzaVynosuRR(owner);
  else
    frame = new TFAnalyzaVynosu(owner);
  frame->setParent(WidgetOf(parent));
  return WinControlHandle(frame);
}
