/*
 * Builds the widgets of the rent roll page and binds them to items of the rent roll by their
 * references; no value is loaded or computed here. BuildPage makes the page control and a
 * scrolling page, has the button line, the summary grid and the tables added to one vertical
 * layout from top to bottom, and adds the description tab last. Constant column lists describe the
 * tables. A totals row takes its positions from a finished sheet, so a sheet must exist before its
 * totals are built.
 */
#include "appraisal/methods/comparison/forms/RentRoll.h"

#include "appraisal/sections/RentRollClasses.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/editor/ChapterEditor.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Labels and boxes share this height, so they line up in a row. A totals panel adds 6 to it, 3
// pixels above and 3 below its boxes.
constexpr int kRentRollEditHeight = 22;
constexpr int kRentRollSummaryEditWidth = 120;
constexpr int kRentRollSheetHeight = 240;
constexpr int kRentRollButtonWidth = 290;

// One column of a table. The reference serves as the column's name and as the item it shows; the
// width is a lower bound, since a longer caption widens the column.
struct RentRollColumnPlace {
  const char* reference;
  const char* caption;
  int width;
  int decimals;  // -1: text, -2: a choice
};

// The order here is the order on the screen. BuildTotals finds its columns by reference, so a
// reference changed here but not there loses its total without any error.
constexpr RentRollColumnPlace kRentRollSimpleColumns[] = {
    {"Najemce", "Jméno nájemce"_cp, 190, -1},
    {"Typ plochy", "Typ pronajaté plochy"_cp, 165, -1},
    {"Najem mesic JKS", "AN za m2/měsíc"_cp, 112, 2},
    {"Najem mesic", "AN za měsíc"_cp, 100, 2},
    {"Pronajem plocha", "Pronajatá plocha"_cp, 118, 2},
    {"Pronajem plocha KS", "Pron. jednotky", 104, 0},
    {"Najem rok", "AN za rok", 110, 2},
    {"Ukonceni najmu NT", "BO", 80, -1},
    {"WAULB", "WAULB", 60, 0},
    {"Ukonceni najmu ST", "LE", 80, -1},
    {"WAULT", "WAULT", 60, 0},
    {"Trzni najem JC", "TN za m2/měsíc"_cp, 112, 2},
    {"Trzni najem", "TN za rok", 110, 2},
};

// Bound to the same list as the simplified table, so the same item may carry another caption:
// "Ukonceni najmu NT" is headed here as the start date of the lease, there as "BO".
constexpr RentRollColumnPlace kRentRollCompleteColumns[] = {
    {"Najemce", "Jméno nájemce"_cp, 170, -1},
    {"Typ plochy", "Typ pronajaté plochy"_cp, 165, -1},
    {"Typ plochy Secondary", "Second Type", 100, -1},
    {"Pronajem plocha KS", "Pron. jednotky", 70, 0},
    {"Pronajem plocha", "Pronajatá plocha"_cp, 90, 2},
    {"Najem mesic", "AN za měsíc"_cp, 95, 2},
    {"Mena", "Měna"_cp, 45, -1},
    {"Efektivni najem", "AN za měsíc GRT"_cp, 95, 2},
    {"Efektivni najem TO", "AN za měsíc TO"_cp, 95, 0},
    {"Obrat", "Obrat", 90, 0},
    {"Najem rok", "AN za rok", 100, 2},
    {"Ciste prijmy", "Čisté příjmy"_cp, 100, 0},
    {"Ukonceni najmu NT", "Datum zahájení nájmu"_cp, 85, -1},
    {"Datum preruseni", "Datum preruseni", 85, -1},
    {"Ukonceni najmu ST", "Datum ukončení nájmu"_cp, 85, -1},
    {"Trzni najem JC", "Celkový podíl pobídek na tržbách"_cp, 105, 2},
    {"Vylouceni", "Vyloučení"_cp, 65, -1},
};

// The manual table has a list of its own. Its space type is picked from a choice and bound to "Typ
// plochy Selection", not to the text item "Typ plochy" of the imported tables.
constexpr RentRollColumnPlace kRentRollManualColumns[] = {
    {"Najemce", "Jméno nájemce"_cp, 190, -1},
    {"Typ plochy Selection", "Typ pronajaté plochy"_cp, 160, -2},
    {"Pronajem plocha", "Pronajatá plocha"_cp, 118, 2},
    {"Pronajem plocha KS", "Pron. jednotky", 104, 0},
    {"Najem mesic JKS", "AN za m2/měsíc"_cp, 112, 2},
    {"Najem mesic", "AN za měsíc"_cp, 100, 2},
    {"Najem rok", "AN za rok", 110, 2},
    {"Ukonceni najmu NT", "BO", 80, -1},
    {"WAULB", "WAULB", 60, 0},
    {"Ukonceni najmu ST", "LE", 80, -1},
    {"WAULT", "WAULT", 60, 0},
    {"Trzni najem JC", "TN za m2/měsíc"_cp, 112, 2},
    {"Trzni najem", "TN za rok", 110, 2},
};

// The page's labels and units of the categories, in the order of the summary items.
struct RentRollCategoryRow {
  const char* label;
  // Stands beside the areas only; the rents and incomes of the row are labelled in Kč.
  const char* unit;
};
// Row i is paired with RentRollCategories[i], so a category must be added or moved in both.
// SummaryEdits in the class has room for 11 categories and has to grow with them.
constexpr RentRollCategoryRow kRentRollCategoryRows[kRentRollCategoryCount] = {
    {"Kancelářské prostory:"_cp, "m2"},  {"Maloobchodní prostory:"_cp, "m2"}, {"Skladovací prostory:"_cp, "m2"},
    {"Bytové prostory:"_cp, "m2"},       {"Výrobní prostory:"_cp, "m2"},      {"Logistické prostory:"_cp, "m2"},
    {"Ostatní prostory (m2):"_cp, "m2"}, {"Hotely:", "ks"},                   {"Parkování vnitřní:"_cp, "ks"},
    {"Parkování vnější:"_cp, "ks"},      {"Ostatní jednotky (ks):"_cp, "ks"},
};

// The compiler joins the pieces first, so the one suffix at the end applies to the whole text.
constexpr const char* kRentRollLegend =
    "AN - Aktuální nájem v Kč, TN - Tržní nájem v Kč, BO - Nejbližší termín ukončení nájmu, WAULB - nejkratší doba "
    "možného vypovězení nájmu v měsících,  LE - standardní termín ukončení nájmu, WAULT - standardní doba do "
    "ukončení nájmu v měsících"_cp;

TKXLabel* RentRollLabel(QWidget* parent, const char* text, bool bold = false) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  // The bold font has to be set before the width is measured below, because bold text is wider and
  // would be cut at the width of the plain font.
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(AnsiToQString(text)) + 6);
  label->setFixedHeight(kRentRollEditHeight);
  return label;
}

// A disabled box that shows the item of the rent roll at the path.
TKXDoubleEdit* RentRollValueEdit(QWidget* parent, const AnsiString& path, int decimals, int width) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(AnsiToQString(path));
  edit->Reference = path;
  edit->DecimalPlaces = decimals;
  edit->allowedNaN = true;
  edit->Alignment = almRight;
  // The box only displays its item; nothing can be typed into it.
  edit->setEnabled(false);
  edit->setFixedSize(width, kRentRollEditHeight);
  return edit;
}

TKXButton* RentRollButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setFixedSize(kRentRollButtonWidth, 28);
  return button;
}

// N is deduced from the column list, so a new column needs no count to be changed. The sheet is
// made exactly as wide as its columns: the simplified list has 13 columns of 1401 pixels together,
// which gives 20 + 1401 + 13 = 1434, provided no caption widens a column.
template <std::size_t N>
TKXSheet* RentRollSheet(QWidget* parent, const char* name, const char* list, const RentRollColumnPlace (&places)[N]) {
  auto* sheet = new TKXSheet(parent);
  sheet->setObjectName(name);
  sheet->Reference = list;
  int width = 20;
  for (const RentRollColumnPlace& place : places) {
    TGridColumn* column = sheet->Columns.Add();
    column->Name = place.reference;
    column->SetCaption(place.caption);
    column->SetReference(place.reference);
    // Only -2 makes a choice; -1 and the numeric columns are plain edits.
    column->SetColumnType(place.decimals == -2 ? gctSelection : gctEdit);
    // A caption is never cut: the column is as wide as its caption at least.
    const int captionWidth = QFontMetrics(sheet->GetHeaderFont()).horizontalAdvance(AnsiToQString(place.caption)) + 10;
    column->SetWidth(std::max(place.width, captionWidth));
    column->AllowedNaN = true;
    // The negative codes must not reach the column as decimal places. Zero does count as numeric:
    // a column of units is right-aligned and shows no decimals.
    if (place.decimals >= 0) {
      column->DblDecimalPlaces = place.decimals;
      column->SetContentAlignment(taRightJustify);
    }
    // The width is read back from the column, since the caption may have widened it beyond the
    // listed one.
    width += column->GetWidth() + 1;
  }
  sheet->setFixedSize(width, kRentRollSheetHeight);
  return sheet;
}

TKXPanel* RentRollPanel(QWidget* parent, const char* name) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->SetBevelOuter(bvNone);
  return panel;
}

// A table in its panel.
TKXPanel* RentRollTablePanel(QWidget* parent, const char* name, TKXSheet*& sheet, TKXSheet* made) {
  // The new parent takes over ownership of the sheet, which was made as a child of the page. The
  // caller's sheet member is set here, so it can be used for the totals as soon as this returns.
  TKXPanel* panel = RentRollPanel(parent, name);
  made->setParent(panel);
  made->move(0, 0);
  panel->setFixedSize(made->width(), made->height());
  sheet = made;
  return panel;
}

}  // namespace

void TFRentRoll::BuildPage() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  Pages = new TKXPageControl(this);
  Pages->setObjectName("KXPageControl1");
  outer->addWidget(Pages);
  TKXTabSheet* tab = Pages->AddPage("RentRoll");
  auto* tabLayout = new QVBoxLayout(tab);
  tabLayout->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(tab);
  scroll->setFrameShape(QFrame::NoFrame);
  // The page grows with the window, and scroll bars appear once the window is smaller than the
  // page's minimum size.
  scroll->setWidgetResizable(true);
  tabLayout->addWidget(scroll);
  auto* page = new QWidget(scroll);
  auto* rows = new QVBoxLayout(page);
  rows->setContentsMargins(10, 10, 10, 10);
  rows->setSpacing(6);
  BuildButtons(page, rows);
  BuildSummary(page, rows);
  BuildTables(page, rows);
  rows->addStretch(1);
  // Done after the page has its layout and rows: Qt does not show a scrolled widget whose layout
  // is added later.
  scroll->setWidget(page);
  BuildDescription();
}

void TFRentRoll::BuildButtons(QWidget* page, QVBoxLayout* rows) {
  auto* line = new QHBoxLayout;
  line->setSpacing(8);
  // The CSV button of the manual table stands first: in manual mode it takes the place of the
  // simplified file's button, which is hidden then.
  CSVButton = RentRollButton(page, "CSVButton", "Načíst CSV soubor Rent Roll"_cp);
  SimpleRentRoll = RentRollButton(page, "SimpleRentRoll", "Načíst zjednodušený soubor Rent Roll"_cp);
  FullRentRoll = RentRollButton(page, "FullRentRoll", "Načíst kompletní soubor Rent Roll"_cp);
  // A hidden button takes no room in the layout, so the remaining ones close up to the left, and
  // the stretch keeps them there.
  for (TKXButton* button : {CSVButton, SimpleRentRoll, FullRentRoll}) line->addWidget(button);
  line->addStretch(1);
  rows->addLayout(line);
  rows->addSpacing(6);
}

void TFRentRoll::BuildSummary(QWidget* page, QVBoxLayout* rows) {
  rows->addWidget(RentRollLabel(page, "Souhrné údaje z nájemních vztahů a z ocenění"_cp, true));
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  // Columns: the category, then per value an edit and its unit.
  grid->addWidget(RentRollLabel(page, "Rent Roll", true), 0, 1, 1, 4, Qt::AlignHCenter);
  grid->addWidget(RentRollLabel(page, "Ocenění nemovitosti"_cp, true), 0, 6, 1, 4, Qt::AlignHCenter);
  const char* const titles[] = {"Výměra celkem"_cp, "Nájemné celkem"_cp, "Výměra celkem"_cp, "Nájemné celkem"_cp};
  // The boxes of values 0 to 3 go to grid columns 1, 3, 6 and 8, their units one column further
  // right. Column 5 stays free as the gap between rent roll and valuation. The same formula places
  // the categories and the totals below.
  for (int value = 0; value < 4; ++value)
    grid->addWidget(RentRollLabel(page, titles[value]), 1, 1 + 2 * value + (value >= 2 ? 1 : 0), Qt::AlignRight);
  for (int category = 0; category < kRentRollCategoryCount; ++category) {
    const RentRollCategoryRow& row = kRentRollCategoryRows[category];
    grid->addWidget(RentRollLabel(page, row.label), 2 + category, 0);
    for (int value = 0; value < 4; ++value) {
      // The path joins the value's group and the category with a dot, while the totals further
      // down are plain items without a group.
      const AnsiString path = AnsiString(RentRollSummaries[value]) + "." + RentRollCategories[category];
      TKXDoubleEdit* edit = RentRollValueEdit(page, path, 2, kRentRollSummaryEditWidth);
      SummaryEdits[std::size_t(category)][std::size_t(value)] = edit;
      const int column = 1 + 2 * value + (value >= 2 ? 1 : 0);
      grid->addWidget(edit, 2 + category, column);
      grid->addWidget(RentRollLabel(page, value % 2 == 0 ? row.unit : "Kč"_cp), 2 + category, column + 1);
    }
  }
  // Two heading rows come first, so with 11 categories these fill rows 2 to 12, the totals row is
  // 13 and the update button stands in row 14.
  const int totalsRow = 2 + kRentRollCategoryCount;
  grid->addWidget(RentRollLabel(page, "Celkem:", true), totalsRow, 0);
  const char* const totals[] = {"RP celkem", "RV celkem", "VP celkem", "VV celkem"};
  for (int value = 0; value < 4; ++value) {
    SummaryTotals[std::size_t(value)] = RentRollValueEdit(page, totals[value], 2, kRentRollSummaryEditWidth);
    const int column = 1 + 2 * value + (value >= 2 ? 1 : 0);
    grid->addWidget(SummaryTotals[std::size_t(value)], totalsRow, column);
    grid->addWidget(RentRollLabel(page, value % 2 == 0 ? "m2" : "Kč"_cp), totalsRow, column + 1);
  }
  grid->setColumnMinimumWidth(5, 24);
  KXButton2 = RentRollButton(page, "KXButton2", "Aktualizovat údaje z výnosového ocenění"_cp);
  grid->addWidget(KXButton2, totalsRow + 1, 6, 1, 4, Qt::AlignRight);
  // The empty last column takes up the spare width, so the boxes and their units stay together.
  grid->setColumnStretch(10, 1);
  rows->addLayout(grid);
  rows->addSpacing(4);
  PoznamkaLabel = RentRollLabel(page, "");
  PoznamkaLabel->setObjectName("PoznamkaLabel");
  // Drops the 6 pixels measured from the empty text. The note starts hidden and leaves no gap in
  // the page until it is shown.
  PoznamkaLabel->setMinimumWidth(0);
  PoznamkaLabel->hide();
  rows->addWidget(PoznamkaLabel);
}

void TFRentRoll::BuildTables(QWidget* page, QVBoxLayout* rows) {
  rows->addSpacing(6);
  rows->addWidget(RentRollLabel(page, "Přehled nájemních vztahů"_cp, true));
  auto* legend = new QHBoxLayout;
  TKXLabel* legendLabel = RentRollLabel(page, "Legenda:");
  legendLabel->setFixedWidth(legendLabel->minimumWidth());
  legend->addWidget(legendLabel, 0, Qt::AlignTop);
  // The legend is longer than a line of the page: it wraps.
  auto* text = new QLabel(AnsiToQString(kRentRollLegend), page);
  text->setObjectName("Legenda");
  text->setWordWrap(true);
  text->setFixedWidth(1100);
  legend->addWidget(text);
  legend->addStretch(1);
  rows->addLayout(legend);

  // Each table is made before its totals, because this call sets the sheet member that BuildTotals
  // reads the column widths from.
  KXPanel2 = RentRollTablePanel(page, "KXPanel2", KXSheet1, RentRollSheet(page, "KXSheet1", "NajemTabulka", kRentRollSimpleColumns));
  KXPanel3 = BuildTotals(page, "KXPanel3", KXSheet1, {"ANM", "PP", "PJ", "ANY", "TNY"});
  KXPanel4 = RentRollTablePanel(page, "KXPanel4", KXSheet2, RentRollSheet(page, "KXSheet2", "NajemTabulka", kRentRollCompleteColumns));
  KXPanel5 = BuildTotals(page, "KXPanel5", KXSheet2, {"PJ", "PP", "ANM", "ANY"});
  KXPanelManualRentRoll = RentRollTablePanel(page, "KXPanelManualRentRoll", KXSheetManualRentRoll,
                                             RentRollSheet(page, "KXSheetManualRentRoll", "NajemTabulkaManual",
                                                           kRentRollManualColumns));
  KXPanel6 = BuildTotals(page, "KXPanel6", KXSheetManualRentRoll, {"ANM", "PP", "PJ", "ANY", "TNY"});
  // Each table is followed directly by its totals, so a pair stays together when the other panels
  // are hidden.
  for (TKXPanel* panel : {KXPanel2, KXPanel3, KXPanel4, KXPanel5, KXPanelManualRentRoll, KXPanel6})
    rows->addWidget(panel, 0, Qt::AlignLeft);
  // Imported rows are never edited in place; the manual table adds rows by a double click.
  for (TKXSheet* sheet : {KXSheet1, KXSheet2}) sheet->SetShowExtraLine(false);
  KXSheetManualRentRoll->ExtraLineText = "Poklepáním přidáte další nájemní vztah ..."_cp;
}

// The totals row of a table: "Celkem:" and each total under the column of the item it sums.
TKXPanel* TFRentRoll::BuildTotals(QWidget* page, const char* name, TKXSheet* sheet,
                                  std::initializer_list<const char*> items) {
  // The items each total sums: the complete table's monthly rent is the effective rent and its
  // yearly one the net income.
  const bool complete = sheet == KXSheet2;
  const std::pair<const char*, const char*> summedColumns[] = {
      {"ANM", complete ? "Efektivni najem" : "Najem mesic"}, {"ANY", complete ? "Ciste prijmy" : "Najem rok"},
      {"PP", "Pronajem plocha"}, {"PJ", "Pronajem plocha KS"}, {"TNY", "Trzni najem"}};
  TKXPanel* panel = RentRollPanel(page, name);
  // As wide as the sheet, so a column's offset in the sheet is also its offset in this panel.
  panel->setFixedSize(sheet->width(), kRentRollEditHeight + 6);
  auto* label = RentRollLabel(panel, "Celkem:", true);
  label->move(6, 3);
  // The order of the items does not matter, as each box is placed by its column. Names such as
  // "ANM" recur in several totals panels, so a box has to be looked up within its own panel, not
  // in the whole frame.
  for (const char* item : items) {
    AnsiString summed;
    for (const auto& [total, column] : summedColumns)
      if (AnsiString(item) == total) summed = column;
    // The sheet lays its columns out one pixel apart and its cells three pixels in.
    int left = 0;
    // Adds up the widths of the columns to the left. In the simplified table "PP" belongs to the
    // fifth column: 191 + 166 + 113 + 101 = 571, so its box stands at 574 and is 118 - 2 = 116
    // wide, if no caption has widened a column.
    for (int i = 0; i < sheet->Columns.Count(); ++i) {
      TGridColumn* column = sheet->Columns.GetItem(i);
      if (column->GetReference() == summed) {
        TKXDoubleEdit* edit = RentRollValueEdit(panel, item, AnsiString(item) == "PJ" ? 0 : 2, column->GetWidth() - 2);
        edit->move(left + 3, 3);
      }
      left += column->GetWidth() + 1;
    }
  }
  return panel;
}

void TFRentRoll::BuildDescription() {
  TKXTabSheet* tab = Pages->AddPage("Popis");
  auto* layout = new QVBoxLayout(tab);
  layout->setContentsMargins(4, 4, 4, 4);
  // Needs Pages, so it runs after the page control is made. The layout gets the whole editor,
  // while Description keeps just the text control obtained from it.
  QWidget* editor = MakeChapterEditor(this, tab, "Description", 0);
  Description = ChapterEditorText(editor);
  layout->addWidget(editor);
}
