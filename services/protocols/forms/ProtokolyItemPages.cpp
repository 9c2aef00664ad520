// The protocol editor's other pages: the completion and the constructions, the building
// monitoring, and the attachments.

#include "services/protocols/forms/ProtokolyItem.h"

#include "appraisal/sections/forms/FormRows.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/editor/KXRichText.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/forms/attachments/Prilohy.h"

#include <QVBoxLayout>

namespace {

// Width of the caption column. Fields start 6 pixels further in, at 256.
constexpr int kPagesCaption = 250;
constexpr int kPagesWidth = 860;

// Uses one string as both the column's name and its data reference, and returns the column so that
// the caller can add limits or hide it. Decimals are fixed when more than zero are asked for; with
// 0 the column has no fixed places.
TGridColumn* AddColumn(TKXSheet& sheet, const char* reference, const char* caption, TGridColumnType type, int width,
                       int decimals = 0) {
  TGridColumn* column = sheet.Columns.Add();
  column->Name = reference;
  column->SetCaption(caption);
  column->SetReference(reference);
  column->SetColumnType(type);
  column->SetWidth(width);
  column->DblDecimalPlaces = decimals;
  column->DblDecimalPlacesFixed = decimals > 0;
  return column;
}

// A narrow static column without a reference, added straight after the number column whose unit it
// shows.
TGridColumn* PercentColumn(TKXSheet& sheet) {
  TGridColumn* column = AddColumn(sheet, "", "", gctStatic, 22);
  column->StaticText = "%";
  return column;
}

// Lays out caption, field and unit on one line and returns the field. The field covers 256 to 345,
// so the "%" stands at 349. The caption and unit take their object names from the field's name,
// which therefore has to be unique on the page.
TKXDoubleEdit* PercentEdit(QWidget* parent, const char* name, const char* reference, const char* caption, int y) {
  auto* label = new TKXLabel(parent);
  label->setObjectName(QString::fromLatin1(name) + "Caption");
  label->SetText(caption);
  label->setGeometry(6, y, kPagesCaption, DefaultControlHeight);
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->DecimalPlaces = 2;
  edit->DecimalPlacesFixed = true;
  edit->allowedNaN = true;
  // Sets the upper limit alone; no lower limit is given here.
  edit->MaxValue = 100;
  edit->setGeometry(6 + kPagesCaption, y, 90, DefaultControlHeight);
  auto* unit = new TKXLabel(parent);
  unit->setObjectName(QString::fromLatin1(name) + "Unit");
  unit->SetText("%");
  unit->setGeometry(edit->geometry().right() + 4, y, 20, DefaultControlHeight);
  return edit;
}

}  // namespace

// Builds four panels in one column: the main building, the other buildings, the demolition work
// and the way completion is entered. Each panel's rows are sized before StackRows runs, because
// the panels' heights are then used to place them below one another.
void TFProtokolyItem::BuildConstructionPage() {
  auto* scroll = new TKXScrollBox(TabSheet2);
  scroll->setObjectName("ConstructionScroll");
  auto* column = new QWidget(this);
  // The height of 100 is provisional; the real one is set when the panels have been stacked. The
  // column is 12 pixels wider than its rows.
  column->resize(kPagesWidth + 12, 100);
  TFormRows rows(kPagesCaption, kPagesWidth);

  QWidget* main = rows.Group(column, "KXPanel77");
  rows.Heading("KXPanel77Heading", "Rozestavěnost hlavní stavby"_cp);
  rows.Row("KXPanel77Sheet");
  KXSheet2 = new TKXSheet(rows.CurrentRow());
  KXSheet2->setObjectName("KXSheet2");
  KXSheet2->Reference = "Konstrukce P";
  AddColumn(*KXSheet2, "Nazev", "Název konstrukce"_cp, gctEdit, 200);
  AddColumn(*KXSheet2, "Podil", "Obj. podíl"_cp, gctEdit, 70, 2);
  AddColumn(*KXSheet2, "Popis", "Popis konstrukce", gctEdit, 200);
  AddColumn(*KXSheet2, "UP", "Upr. obj. podíl"_cp, gctEdit, 110, 2);
  AddColumn(*KXSheet2, "Cena", "Cena", gctEdit, 100, 0);
  AddColumn(*KXSheet2, "Realizace", "Realizace", gctSelection, 60);
  // The limit of 100 goes on the column that AddColumn returns, since this column holds a
  // percentage.
  AddColumn(*KXSheet2, "Rozestavenost", "Rozestavěnost"_cp, gctEdit, 110, 2)->SetMaxValue(100);
  PercentColumn(*KXSheet2);
  // A second column on the same item as the selection above, here as a check and hidden from the
  // start.
  AddColumn(*KXSheet2, "Realizace", "", gctCheck, 20)->SetVisible(false);
  KXSheet2->setGeometry(6, 0, kPagesWidth, 300);
  // The row is 4 pixels taller than its 300-pixel sheet. StackConstructionPage keeps the same
  // margin when the sheet changes height.
  rows.CurrentRow()->resize(rows.CurrentRow()->width(), 304);
  rows.Row("KXPanel77Buttons");
  // With a width of 280 the first button ends before 286, which leaves 14 pixels to the second one
  // at 300.
  const struct {
    const char* name;
    const char* caption;
    int x;
  } buttons[] = {{"KXButton6", "Aktualizovat dohlídku podle odhadu"_cp, 6},
                 {"KXButton10", "Nastavit rozestavěnost na 100 %"_cp, 300}};
  for (const auto& button : buttons) {
    auto* made = new TKXButton(rows.CurrentRow());
    made->setObjectName(button.name);
    made->SetCaption(button.caption);
    made->setGeometry(button.x, 2, 280, DefaultControlHeight + 4);
  }
  rows.CurrentRow()->resize(rows.CurrentRow()->width(), DefaultControlHeight + 8);
  rows.Row("KXPanel77Total");
  // The percentage for the main building can be read here but not typed; the lines of the sheet
  // above are where figures are entered.
  PercentEdit(rows.CurrentRow(), "KXDoubleEdit3", "Rozestavenost HS", "Rozestavěnost hlavní stavby:"_cp, 0)
      ->SetReadOnly(true);
  StackRows(main);

  QWidget* others = rows.Group(column, "KXPanel79");
  rows.Heading("KXPanel79Heading", "Ostatní stavby"_cp);
  rows.Row("KXPanel79Sheet");
  KXSheet3 = new TKXSheet(rows.CurrentRow());
  KXSheet3->setObjectName("KXSheet3");
  KXSheet3->Reference = "Ostatni stavby";
  // The name is static text here, unlike in the main building's sheet, where it can be edited.
  AddColumn(*KXSheet3, "Nazev", "Název konstrukce"_cp, gctStatic, 200);
  AddColumn(*KXSheet3, "Podil", "Obj. podíl"_cp, gctEdit, 70, 2);
  AddColumn(*KXSheet3, "Popis", "Popis konstrukce", gctEdit, 240);
  AddColumn(*KXSheet3, "UP", "UOP", gctEdit, 70, 2);
  AddColumn(*KXSheet3, "Rozestavenost", "Rozestavěnost"_cp, gctEdit, 110, 2)->SetMaxValue(100);
  PercentColumn(*KXSheet3);
  KXSheet3->setGeometry(6, 0, kPagesWidth, 160);
  rows.CurrentRow()->resize(rows.CurrentRow()->width(), 164);
  rows.Row("KXPanel79Total");
  PercentEdit(rows.CurrentRow(), "KXDoubleEdit6", "Rozestavenost OS", "Rozestavěnost ostatních staveb:"_cp, 0)
      ->SetReadOnly(true);
  StackRows(others);

  QWidget* demolition = rows.Group(column, "KXPanel86");
  rows.Heading("KXPanel86Heading", "Bourací práce"_cp);
  rows.Text("KXStringEdit86", "Bourani popis", "Popis konstrukce:");
  rows.Row("KXPanel87");
  PercentEdit(rows.CurrentRow(), "KXDoubleEdit5", "Bourani dokonceno", "Rozestavěnost:"_cp, 0);
  rows.Row("KXPanel88", "Cena:");
  auto* price = new TKXDoubleEdit(rows.CurrentRow());
  price->setObjectName("KXDoubleEdit7");
  price->Reference = "Bourani cena";
  price->DecimalPlaces = 2;
  price->DecimalPlacesFixed = true;
  // Largest price the field takes, seven digits before the decimal places.
  price->MaxValue = 9999999;
  price->setGeometry(6 + kPagesCaption, 0, 130, DefaultControlHeight);
  StackRows(demolition);

  QWidget* mode = rows.Group(column, "KXPanel83");
  // The choice is stored as a byte, 1 for an estimate and 0 for a calculation, so the numbers have
  // to stay as they are even if the captions change.
  TKXGroupBox* completionMode = rows.Radio("KXGroupBox9", "Rozestavenost typ", "Zadávat rozestavěnost"_cp,
                                           {{1, "Odhadem"}, {0, "Výpočtem"_cp}}, 2);
  completionMode->IntType = itByte;
  CompactChoices(completionMode, 110);
  rows.Row("KXPanel84");
  // This total stays editable, unlike the two partial percentages above.
  PercentEdit(rows.CurrentRow(), "KXDoubleEdit4", "Rozestavenost", "Rozestavěnost celkem:"_cp, 0);
  StackRows(mode);

  // First placement, which takes in all four panels whatever the display rules say. A panel 400
  // high at 4 puts the next one at 412.
  int y = 4;
  for (QWidget* panel : {main, others, demolition, mode}) {
    panel->move(0, y);
    y += panel->height() + 8;
  }
  // The final height is set before the column goes into the scroll box, so the scroll range can
  // cover all the panels.
  column->resize(column->width(), y);
  scroll->setWidget(column);
  (new QVBoxLayout(TabSheet2))->addWidget(scroll);
}

// Places the panels again after a sheet has grown or a rule has hidden something. The rows holding
// the sheets are resized first, because StackRows and the panel heights depend on them.
void TFProtokolyItem::StackConstructionPage() {
  QWidget* column = Panel("KXPanel77")->parentWidget();
  // The sheets grow with their lines.
  for (TKXSheet* sheet : {KXSheet2, KXSheet3})
    sheet->parentWidget()->resize(sheet->parentWidget()->width(), sheet->height() + 4);
  int y = 4;
  // The names and their order repeat those in BuildConstructionPage; a panel renamed or added
  // there has to be changed here too.
  for (const char* name : {"KXPanel77", "KXPanel79", "KXPanel86", "KXPanel83"}) {
    QWidget* panel = Panel(name);
    StackRows(panel);
    // A hidden panel takes no space: without KXPanel86, KXPanel83 moves up to 8 pixels below
    // KXPanel79.
    if (IsHiddenByRule(panel)) continue;
    panel->move(0, y);
    y += panel->height() + 8;
  }
  column->resize(column->width(), y);
}

// Builds three panels of free texts, with a yes/no question on the contract in the middle one. The
// texts come from the shared Text helper, so they also get its default-text handling.
void TFProtokolyItem::BuildMonitoringPage() {
  auto* scroll = new TKXScrollBox(TabSheet3);
  scroll->setObjectName("MonitoringScroll");
  auto* column = new QWidget(this);
  column->resize(kPagesWidth + 12, 100);
  TFormRows rows(kPagesCaption, kPagesWidth);
  QWidget* texts = rows.Group(column, "KXPanel30");
  Text(rows, "KXRichText1", "Vady", "Zjištěné vady/nedodělky a jiná rizika, návrh způsobu řešení:"_cp, 90);
  Text(rows, "KXRichText2", "Faktury", "Kontrola předložených faktur:"_cp, 90);
  Text(rows, "KXRichText3", "Harmonogram", "Kontrola plnění stavebních prací dle harmonogramu výstavby:"_cp, 90);
  StackRows(texts);
  QWidget* contract = rows.Group(column, "KXPanel32");
  TKXGroupBox* check = rows.Radio("KXGroupBox1", "Kontrola smlouvy", "Kontrola smlouvy o dílo:"_cp,
                                  {{1, "ano"}, {0, "ne"}}, 2);
  check->IntType = itByte;
  // Two answers of 60 pixels make the box 120 wide.
  CompactChoices(check, 60);
  Text(rows, "KXRichText5", "Smlouva", "", 90);
  StackRows(contract);
  QWidget* budget = rows.Group(column, "KXPanel33");
  Text(rows, "KXRichText4", "Rozpocet", "Posouzení položkového rozpočtu stavby:"_cp, 90);
  StackRows(budget);
  // The column is passed in because it is not on the page yet; it goes into the scroll box once it
  // has its final height.
  StackMonitoringPage(column);
  scroll->setWidget(column);
  (new QVBoxLayout(TabSheet3))->addWidget(scroll);
}

// Looks the panels up inside the given column, so it works both while the page is being built and
// later. The names have to match those given in BuildMonitoringPage, because the result of the
// search is used at once.
void TFProtokolyItem::StackMonitoringPage(QWidget* column) {
  int y = 4;
  for (const char* name : {"KXPanel30", "KXPanel32", "KXPanel33"}) {
    QWidget* panel = column->findChild<QWidget*>(QString::fromLatin1(name));
    StackRows(panel);
    // Skipped after its rows are stacked, so a hidden panel has a current layout when it is shown
    // again but leaves no gap meanwhile.
    if (IsHiddenByRule(panel)) continue;
    panel->move(0, y);
    y += panel->height() + 8;
  }
  column->resize(column->width(), y);
}

void TFProtokolyItem::BuildAttachmentsPage() {
  FPrilohy1 = new TFPrilohy(this);
  FPrilohy1->setObjectName("FPrilohy1");
  FPrilohy1->setParent(TabSheet4);
  (new QVBoxLayout(TabSheet4))->addWidget(FPrilohy1);
  // Qt hides a widget when its parent changes, so the frame has to be shown explicitly after its
  // move from the window to the page.
  FPrilohy1->show();
}
