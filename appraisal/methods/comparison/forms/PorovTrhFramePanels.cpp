// The controls of the market comparison frame: two pages, the first a scroll box of five
// stacked panels, each bound to the method's data.
#include "appraisal/methods/comparison/forms/PorovTrhFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/menus/KXMenuItem.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "framework/editor/ChapterEditor.h"
#include "framework/editor/KXRichText.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace {

// Sizes in pixels. A row is 26 high and an edit 21, so controls placed one row apart keep 5 pixels
// between them.
constexpr int kTrhPanelFrameWidth = 1080;
constexpr int kTrhPanelRow = 26;
constexpr int kTrhPanelEditHeight = 21;
constexpr int kTrhPanelMargin = 8;
constexpr int kTrhPanelPanelBottom = 8;
// The rich-text editors report this context for their menus of prepared texts.
constexpr std::uint16_t kTrhPanelTextContext = 202;

// The panel gets a width but no position: TrhPanelStack moves it later. A height of 0 is passed
// for outer panels, whose real height follows from their contents.
TKXPanel* TrhPanelBox(QWidget* parent, const char* name, int height) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->SetBevelOuter(bvNone);
  panel->resize(kTrhPanelFrameWidth - 2, height);
  return panel;
}

// Labels are as high as the edits, so a caption and its edit can share the same top.
TKXLabel* TrhPanelLabel(QWidget* parent, const char* text, int left, int top, int width, bool bold = false) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  label->setGeometry(left, top, width, kTrhPanelEditHeight);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

TKXStringEdit* TrhPanelStringEdit(QWidget* parent, const char* name, const char* reference, int left, int top,
                                  int width) {
  auto* edit = new TKXStringEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->setGeometry(left, top, width, kTrhPanelEditHeight);
  return edit;
}

// Two decimals are the default; callers showing whole amounts set DecimalPlaces to 0 on the
// returned edit. NaN is allowed, so a missing number can be told from zero.
TKXDoubleEdit* TrhPanelDoubleEdit(QWidget* parent, const char* name, const char* reference, int left, int top,
                                  int width = 110) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->DecimalPlaces = 2;
  edit->allowedNaN = true;
  edit->setGeometry(left, top, width, kTrhPanelEditHeight);
  return edit;
}

// Buttons are 25 high, 4 more than an edit, and still fit in a row of 26.
TKXButton* TrhPanelButton(QWidget* parent, const char* name, const char* caption, int left, int top, int width) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(left, top, width, kTrhPanelEditHeight + 4);
  return button;
}

TKXCheckBox* TrhPanelCheckBox(QWidget* parent, const char* name, const char* caption, const char* reference, int left,
                              int top, int width) {
  auto* box = new TKXCheckBox(parent);
  box->setObjectName(name);
  box->Reference = reference;
  box->SetText(caption);
  box->TextAlignment = taRight;
  box->setGeometry(left, top, width, kTrhPanelEditHeight);
  return box;
}

// The decimals argument also decides whether the column is numeric. The default -1 leaves it as
// text, while 0 already counts as a number: "Cena" with 0 is right-aligned, shows whole amounts
// and accepts NaN.
TGridColumn* TrhPanelColumn(TKXSheet& sheet, const char* reference, const char* caption, TGridColumnType type,
                            int width, int decimals = -1) {
  TGridColumn* column = sheet.Columns.Add();
  column->Name = reference;
  column->SetCaption(caption);
  column->SetReference(reference);
  column->SetColumnType(type);
  column->SetWidth(width);
  if (decimals >= 0) {
    column->DblDecimalPlaces = decimals;
    column->DblDecimalPlacesFixed = true;
    column->AllowedNaN = true;
    column->SetContentAlignment(taRightJustify);
  }
  return column;
}

// Places the visible panels one below the other and gives the owner their height.
void TrhPanelStack(QWidget* owner, std::initializer_list<QWidget*> panels) {
  int top = 0;
  for (QWidget* panel : panels) {
    // isHidden tells whether the panel itself was hidden. isVisible would be false for every panel
    // as long as the frame is not on screen, and the stack would collapse to nothing.
    if (panel->isHidden()) continue;
    panel->move(0, top);
    top += panel->height();
  }
  // The owner keeps its width and ends where the last shown panel ends. Panels of 26, 82 and 86
  // land at 0, 26 and 108 and give a height of 194; with all of them hidden the height is 0.
  owner->resize(owner->width(), top);
}

}  // namespace

// Creates the controls but does not stack the panels. The first and fourth outer panels still have
// height 0 afterwards, and StackOuterPanels has to run before they show anything. That method
// reads all five outer panels, so it needs every panel builder to have finished.
void TFPorovTrhFrame::BuildPages() {
  pages_ = new TKXPageControl(this);
  pages_->setObjectName("KXPageControl1");
  TKXTabSheet* classification = pages_->AddPage("Zatřídění"_cp);
  TKXTabSheet* describing = pages_->AddPage("Popis");
  scroll_ = new TKXScrollBox(classification);
  auto* classificationLayout = new QVBoxLayout(classification);
  classificationLayout->setContentsMargins(0, 0, 0, 0);
  classificationLayout->addWidget(scroll_);
  scroll_->setObjectName("KXScrollBox1");
  QWidget* content = scroll_->Content();
  // The height is provisional; StackOuterPanels replaces it with the sum of the shown panels.
  content->resize(kTrhPanelFrameWidth, 1200);
  BuildPropertyPanel(content);
  BuildDefinitionsPanel(content);
  BuildComparablesPanel(content);
  BuildResultsPanel(content);
  BuildVerbalPanel(content);
  QWidget* editor = MakeChapterEditor(this, describing, "RTFPopis", kTrhPanelTextContext);
  description_ = ChapterEditorText(editor);
  auto* describingLayout = new QVBoxLayout(describing);
  describingLayout->setContentsMargins(0, 0, 0, 0);
  describingLayout->addWidget(editor);
  BuildTemplateMenu();
  resize(kTrhPanelFrameWidth + 24, 640);
}

// Splits the property's data into five inner panels, so that a whole group can be hidden and the
// ones below close the gap at the next StackOuterPanels.
void TFPorovTrhFrame::BuildPropertyPanel(QWidget* parent) {
  TKXPanel* outer = outer_[0] = TrhPanelBox(parent, "KXPanelOuter1", 0);
  headerPanel_ = TrhPanelBox(outer, "KXPanel1", kTrhPanelRow);
  TrhPanelLabel(headerPanel_, "Oceňovaná nemovitá věc"_cp, kTrhPanelMargin, 2, 400, true);

  describePanel_ = TrhPanelBox(outer, "KXPanel2", 3 * kTrhPanelRow + 4);
  TrhPanelLabel(describePanel_, "Lokalita:", kTrhPanelMargin, 2, 150);
  TrhPanelStringEdit(describePanel_, "KXStringEdit1", "Lokalita", 170, 2, 600);
  TrhPanelLabel(describePanel_, "Stručný popis:"_cp, kTrhPanelMargin, 2 + kTrhPanelRow, 150);
  TrhPanelStringEdit(describePanel_, "KXStringEdit2", "Popis", 170, 2 + kTrhPanelRow, 600);
  TrhPanelLabel(describePanel_, "Dispozice:", kTrhPanelMargin, 2 + 2 * kTrhPanelRow, 150);
  layout_ = TrhPanelStringEdit(describePanel_, "KXStringEdit3", "Dispozice", 170, 2 + 2 * kTrhPanelRow, 120);
  layout_->OnValidate = [this](TKXStringEdit* s, const char* v, TKXString& m, bool& r) {
    KXStringEdit3Validate(s, v, m, r);
  };

  kindPanel_ = TrhPanelBox(outer, "KXPanel4", kTrhPanelRow + 4);
  TrhPanelLabel(kindPanel_, "Srovnání provádět:"_cp, kTrhPanelMargin, 2, 150);
  kind_ = new TKXSelection(kindPanel_);
  kind_->setObjectName("KXSelection1");
  kind_->Reference = "Typ srovnani";
  kind_->AutoWidth = false;
  kind_->setGeometry(170, 3, 300, kTrhPanelEditHeight);
  kind_->OnSetParams = [this](TKXSelection* s) { KXSelection1SetParams(s); };
  // The handler also receives the loaded flag, so KXSelection1ChangeData can tell a choice made by
  // the user from one read with the data.
  kind_->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { KXSelection1ChangeData(s, v, l); };

  areasPanel_ = TrhPanelBox(outer, "KXPanel5", 3 * kTrhPanelRow + 8);
  areaLabel_ = TrhPanelLabel(areasPanel_, "Započitatelná plocha stavby:"_cp, kTrhPanelMargin, 2, 190);
  areaLabel_->setObjectName("KXLabel35");
  areas_[0] = TrhPanelDoubleEdit(areasPanel_, "KXDoubleEdit1", "Plocha", 200, 2);
  TrhPanelLabel(areasPanel_, "m2", 316, 2, 30);
  const int right = 470;
  // Gathers the controls that HideUnitAreas hides: built-up area, plot and volume, each with its
  // caption and unit. The first area is left out and stays visible. The list also assigns
  // areas_[1] to areas_[3], so a control added here joins both the layout and the hiding.
  unitHidden_ = {TrhPanelLabel(areasPanel_, "Zastavěná plocha:"_cp, right, 2, 160),
                 areas_[1] = TrhPanelDoubleEdit(areasPanel_, "KXDoubleEdit2", "Zastavena plocha", right + 170, 2),
                 TrhPanelLabel(areasPanel_, "m2", right + 286, 2, 30),
                 TrhPanelLabel(areasPanel_, "Plocha pozemku:", kTrhPanelMargin, 2 + kTrhPanelRow, 190),
                 areas_[2] = TrhPanelDoubleEdit(areasPanel_, "KXDoubleEdit3", "Vymera", 200, 2 + kTrhPanelRow),
                 TrhPanelLabel(areasPanel_, "m2", 316, 2 + kTrhPanelRow, 30),
                 TrhPanelLabel(areasPanel_, "Obestavěný prostor:"_cp, right, 2 + kTrhPanelRow, 160),
                 areas_[3] = TrhPanelDoubleEdit(areasPanel_, "KXDoubleEdit4", "OP", right + 170, 2 + kTrhPanelRow),
                 TrhPanelLabel(areasPanel_, "m3", right + 286, 2 + kTrhPanelRow, 30)};
  // Of the four measures just the first area and the volume start a recalculation from here.
  // Values that arrive while data is loading are skipped, so opening an appraisal does not
  // recompute it through these edits.
  for (TKXDoubleEdit* edit : {areas_[0], areas_[3]})
    edit->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) {
      if (!loaded) Recalculate();
    };
  // The third row, at 4 + 52 = 56. HideUnitAreas later lifts what stands here by one row.
  const int lastRow = 4 + 2 * kTrhPanelRow;
  automaticAreas_ = TrhPanelCheckBox(areasPanel_, "KXCheckBox1", "Přebírat plochy z odhadu automaticky"_cp,
                                     "Plochy automaticky", kTrhPanelMargin, lastRow, 300);
  automaticAreas_->OnChangeData = [this](TKXCheckBox* s, bool v, bool l) { KXCheckBox1ChangeData(s, v, l); };
  takeCurrent_ =
      TrhPanelButton(areasPanel_, "KXButton6", "Převzít data ze stávajícího stavu"_cp, right, lastRow - 2, 260);
  takeCurrent_->OnClick = [this](TKXWinControl*) { KXButton6Click(takeCurrent_); };
  // Lies exactly over the button for the current state, with the same position and width, so the
  // two must not be shown together. The future one starts hidden.
  takeFuture_ = TrhPanelButton(areasPanel_, "KXButton8", "Převzít data z budoucího stavu"_cp, right, lastRow - 2, 260);
  takeFuture_->OnClick = [this](TKXWinControl*) { KXButton8Click(takeFuture_); };
  takeFuture_->hide();

  unitsPanel_ = TrhPanelBox(outer, "KXPanel3", 2 * kTrhPanelRow + 4);
  TrhPanelLabel(unitsPanel_, "Podlaží:"_cp, kTrhPanelMargin, 2, 150);
  TrhPanelStringEdit(unitsPanel_, "KXStringEdit4", "Podlazi", 170, 2, 300);
  TrhPanelLabel(unitsPanel_, "Typ stavby:", kTrhPanelMargin, 2 + kTrhPanelRow, 150);
  TrhPanelStringEdit(unitsPanel_, "KXStringEdit5", "Typ stavby", 170, 2 + kTrhPanelRow, 300);
}

void TFPorovTrhFrame::BuildDefinitionsPanel(QWidget* parent) {
  TKXPanel* outer = outer_[1] = TrhPanelBox(parent, "KXPanelOuter2", 0);
  definitionsCaption_ =
      TrhPanelLabel(outer, "Definice koeficientů použitých pro srovnání"_cp, kTrhPanelMargin, 6, 500, true);
  definitionsCaption_->setObjectName("KXLabel13");
  BuildDefinitionsSheet(outer);
  // The sheet has to be in its place before FollowSheet is called, because the distances are
  // measured there: it ends at 220 and the button starts at 226, so the button is kept 6 pixels
  // below it.
  definitions_->setGeometry(kTrhPanelMargin, 30, 560, 190);
  templateButton_ =
      TrhPanelButton(outer, "SetKoefButton", "Nastavit výchozí koeficienty"_cp, kTrhPanelMargin, 226, 240);
  templateButton_->OnClick = [this](TKXWinControl*) { SetKoefButtonClick(templateButton_); };
  // A starting height. Once PlaceSheetFollowers has run, the panel ends 8 pixels below the button
  // instead, at 226 + 25 + 8 = 259.
  outer->resize(outer->width(), 258);
  FollowSheet(definitions_, outer, {templateButton_});
}

void TFPorovTrhFrame::BuildDefinitionsSheet(QWidget* parent) {
  definitions_ = new TKXSheet(parent);
  definitions_->setObjectName("KXSheet1");
  definitions_->Reference = "Koeficienty";
  // This sheet keeps its extra line, where a double click adds a coefficient; the sheet of
  // comparables turns its own off and relies on the buttons below it.
  definitions_->ExtraLineText = "Poklepáním přidáte další koeficient..."_cp;
  TGridColumn* label = TrhPanelColumn(*definitions_, "Id", "K", gctStatic, 50);
  label->SetCaptionAlignment(taCenter);
  label->SetContentAlignment(taCenter);
  TrhPanelColumn(*definitions_, "Nazev", "Název koeficientu"_cp, gctEdit, 480);
}

void TFPorovTrhFrame::BuildComparablesPanel(QWidget* parent) {
  TKXPanel* outer = outer_[2] = TrhPanelBox(parent, "KXPanelOuter3", 0);
  TrhPanelLabel(outer, "Srovnatelné nemovité věci"_cp, kTrhPanelMargin, 6, 400, true);
  legend_ = TrhPanelLabel(outer, "Legenda: Kzc - koeficient za zdroj ceny", 520, 6, 400);
  legend_->setObjectName("KXLabelLegenda");
  BuildComparablesSheet(outer);
  comparables_->setGeometry(kTrhPanelMargin, 30, kTrhPanelFrameWidth - 2 * kTrhPanelMargin - 2, 200);
  // The top runs down from here: the sheet ends at 230, the two button rows start at 236 and 266,
  // and the variation coefficients at 300.
  int top = 236;
  const struct {
    const char* name;
    const char* caption;
    int left, width;
  } rows[] = {{"KXButton1", "Přidat nemovitou věc"_cp, kTrhPanelMargin, 200},
              {"KXButton2", "Přidat nemovitou věc z databáze (DPN)"_cp, 214, 280},
              {"KXButton3", "Odebrat nemovitou věc"_cp, 500, 200},
              {"KXButton4", "Upravit nemovitou věc"_cp, 706, 200}};
  for (int i = 0; i < 4; ++i)
    buttons_[i] = TrhPanelButton(outer, rows[i].name, rows[i].caption, rows[i].left, top, rows[i].width);
  top += 30;
  // The slot does not match the name: buttons_[4] is KXButton10, a mapping that Button() has to
  // repeat.
  buttons_[4] = TrhPanelButton(outer, "KXButton10", "Databáze Valuo"_cp, kTrhPanelMargin, top, 200);
  wwwButton_ = TrhPanelButton(outer, "WWWButton", "Přidat nemovitou věc z internetu"_cp, 214, top, 280);
  buttons_[0]->OnClick = [this](TKXWinControl*) { AddButtonClick(buttons_[0]); };
  buttons_[2]->OnClick = [this](TKXWinControl*) { DelButtonClick(buttons_[2]); };
  buttons_[3]->OnClick = [this](TKXWinControl*) { EditButtonClick(buttons_[3]); };
  buttons_[1]->OnClick = [this](TKXWinControl*) { AddDBButtonClick(buttons_[1]); };
  buttons_[4]->OnClick = [this](TKXWinControl*) { KXButton10Click(buttons_[4]); };
  wwwButton_->OnClick = [this](TKXWinControl*) { WWWButtonClick(wwwButton_); };
  // When the panel is built there is no comparable to act on, so removing and editing start
  // disabled.
  buttons_[2]->setEnabled(false);
  buttons_[3]->setEnabled(false);
  top += 34;
  TKXLabel* before = TrhPanelLabel(outer, "Variační koeficient před úpravami:"_cp, kTrhPanelMargin, top, 250);
  before->setObjectName("KXLabel4");
  TKXDoubleEdit* first = TrhPanelDoubleEdit(outer, "KXDoubleEdit8", "VK1", 260, top, 80);
  TKXLabel* firstUnit = TrhPanelLabel(outer, "%", 346, top, 20);
  TKXLabel* after = TrhPanelLabel(outer, "Variační koeficient po úpravách:"_cp, 420, top, 250);
  after->setObjectName("KXLabel6");
  TKXDoubleEdit* second = TrhPanelDoubleEdit(outer, "KXDoubleEdit9", "VK2", 672, top, 80);
  TKXLabel* secondUnit = TrhPanelLabel(outer, "%", 758, top, 20);
  // Both variation coefficients are results, so the user can read but not type them.
  first->setEnabled(false);
  second->setEnabled(false);
  variationControls_ = {before, first, firstUnit, after, second, secondUnit};
  // The first entries of resultEdits_. BuildResultsPanel appends the six price figures and then
  // the unit price and the value, so the order of the list depends on this panel being built
  // first.
  resultEdits_.insert(resultEdits_.end(), {first, second});
  outer->resize(outer->width(), top + kTrhPanelRow + 6);
  // Everything placed under the sheet has to be in this list. A control left out would keep its
  // place and be covered when the sheet grows.
  std::vector<QWidget*> below(std::begin(buttons_), std::end(buttons_));
  below.push_back(wwwButton_);
  below.insert(below.end(), variationControls_.begin(), variationControls_.end());
  FollowSheet(comparables_, outer, below);
}

void TFPorovTrhFrame::BuildComparablesSheet(QWidget* parent) {
  comparables_ = new TKXSheet(parent);
  comparables_->setObjectName("KXSheet2");
  comparables_->Reference = "Seznam";
  comparables_->SetShowExtraLine(false);
  TrhPanelColumn(*comparables_, "Nazev", "Název"_cp, gctEdit, 110);
  TrhPanelColumn(*comparables_, "Cena", "Cena", gctEdit, 76, 0);
  TrhPanelColumn(*comparables_, "Plocha", "Plocha", gctEdit, 50, 1);
  TrhPanelColumn(*comparables_, "Vymera", "Pozemek", gctEdit, 64, 0)->Enabled = false;
  TrhPanelColumn(*comparables_, "JCena", "Jedn. cena", gctEdit, 72, 2);
  // Binds ten columns by position in the row's coefficient list, counted from 0, while the
  // captions count from 1: the last column reads "Koeficienty.#9.Hodnota" and is headed K10.
  for (int i = 0; i < 10; ++i) {
    const std::string reference = "Koeficienty.#" + std::to_string(i) + ".Hodnota";
    // A coefficient such as "1,00" shows whole in the desktop's font too.
    sheetcolumns::FitNumber(*comparables_,
                            TrhPanelColumn(*comparables_, reference.c_str(), ("K" + std::to_string(i + 1)).c_str(),
                                           gctEdit, 36, 2),
                            9.99);
  }
  sheetcolumns::FitNumber(*comparables_, TrhPanelColumn(*comparables_, "KC", "KC", gctEdit, 40, 2), 9.99);
  TrhPanelColumn(*comparables_, "UCena", "Upravená cena"_cp, gctEdit, 106, 0);
  TrhPanelColumn(*comparables_, "Pouzit", "Použít"_cp, gctCheck, 44);
  // The two button columns carry a fixed text in each row instead of a value from the data.
  TrhPanelColumn(*comparables_, "", "Upravit", gctButton, 56)->StaticText = "...";
  TrhPanelColumn(*comparables_, "", "Smazat", gctButton, 56)->StaticText = "X";
}

void TFPorovTrhFrame::BuildResultsPanel(QWidget* parent) {
  TKXPanel* outer = outer_[3] = TrhPanelBox(parent, "KXPanelOuter4", 0);
  minMaxPanel_ = TrhPanelBox(outer, "KXPanel10", 3 * kTrhPanelRow + 8);
  // The order of the rows decides their place: the first three, the unit prices, form the left
  // column and the last three, the values, the right one.
  const struct {
    const char* caption;
    const char* name;
    const char* reference;
    const char* unit;
  } rows[] = {{"Minimální jednotková cena:"_cp, "KXDoubleEdit5", "PHMIN JC", "Kč/jedn."_cp},
              {"Průměrná jednotková cena"_cp, "KXDoubleEdit10", "PHAVG JC", "Kč/jedn."_cp},
              {"Maximální jednotková cena:"_cp, "KXDoubleEdit12", "PHMAX JC", "Kč/jedn."_cp},
              {"Minimální porovnávací hodnota:"_cp, "KXDoubleEdit13", "PHMIN", "Kč"_cp},
              {"Průměrná porovnávací hodnota:"_cp, "KXDoubleEdit14", "PHAVG", "Kč"_cp},
              {"Maximální porovnávací hodnota:"_cp, "KXDoubleEdit15", "PHMAX", "Kč"_cp}};
  for (int i = 0; i < 6; ++i) {
    const int left = i < 3 ? kTrhPanelMargin : 470;
    // The remainder gives the row within a column. For i = 4 the left is 470 and the top 4 + 1 *
    // 26 = 30, beside the average unit price at i = 1.
    const int top = 4 + (i % 3) * kTrhPanelRow;
    TrhPanelLabel(minMaxPanel_, rows[i].caption, left, top, 210);
    TKXDoubleEdit* edit = TrhPanelDoubleEdit(minMaxPanel_, rows[i].name, rows[i].reference, left + 215, top, 120);
    // Overrides the two decimals set by TrhPanelDoubleEdit, so these figures show whole amounts.
    edit->DecimalPlaces = 0;
    edit->setEnabled(false);
    resultEdits_.push_back(edit);
    TrhPanelLabel(minMaxPanel_, rows[i].unit, left + 341, top, 70);
  }

  cardPanel_ = TrhPanelBox(outer, "KXPanel11", kTrhPanelRow + 8);
  TKXButton* card = TrhPanelButton(cardPanel_, "KXButton5",
                                   "Zobrazit kartu oceňované nemovité věci před uložením do databáze porovnatelných "
                                   "nemovitých věcí"_cp,
                                   kTrhPanelMargin, 4, 700);
  // The button is a local and not a member, so the handler captures its pointer by value; a
  // reference would dangle once this method returns.
  card->OnClick = [this, card](TKXWinControl*) { Add2DBButtonClick(card); };

  // kPriceRowsHeight also sets the height of the notice beside the prices. The check stops the
  // build if the row height changes without it: two rows of 26 plus 4 make 56.
  static_assert(kPriceRowsHeight == 2 * kTrhPanelRow + 4, "the prices take two rows");
  pricePanel_ = TrhPanelBox(outer, "KXPanel16", kPricePanelHeight);
  TrhPanelLabel(pricePanel_, "Jednotková porovnávací cena:"_cp, kTrhPanelMargin, 4, 250);
  unitPrice_ = TrhPanelDoubleEdit(pricePanel_, "KXDoubleEdit6", "JCena", 270, 4, 130);
  unitPrice_->setEnabled(false);
  unitPriceUnit_ = TrhPanelLabel(pricePanel_, "Kč/jedn."_cp, 406, 4, 80);
  unitPriceUnit_->setObjectName("KXLabel9");
  valueLabel_ = TrhPanelLabel(pricePanel_, "Vypočtená porovnávací hodnota:"_cp, kTrhPanelMargin, 4 + kTrhPanelRow, 250);
  valueLabel_->setObjectName("KXLabel10");
  value_ = TrhPanelDoubleEdit(pricePanel_, "KXDoubleEdit7", "Porovnavaci hodnota", 270, 4 + kTrhPanelRow, 130);
  value_->DecimalPlaces = 0;
  value_->setEnabled(false);
  TrhPanelLabel(pricePanel_, "Kč"_cp, 406, 4 + kTrhPanelRow, 80);
  // Both edits start disabled, yet they are wired so that a change other than loading recalculates
  // the result.
  for (TKXDoubleEdit* edit : {unitPrice_, value_})
    edit->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) {
      if (!loaded) Recalculate();
    };
  resultEdits_.insert(resultEdits_.end(), {unitPrice_, value_});
  missingMeasure_ = new QLabel(pricePanel_);
  missingMeasure_->setObjectName("MissingMeasureLabel");
  missingMeasure_->setWordWrap(true);
  missingMeasure_->setStyleSheet("color: #b00000;");
  // The notice takes the rest of the panel's width; ShowMissingMeasure grows the panel to its text.
  missingMeasure_->setGeometry(490, 2, pricePanel_->width() - 490 - kTrhPanelMargin, kPriceRowsHeight);
  missingMeasure_->hide();

  // A panel of its own, so the check box can be hidden without touching the prices above it.
  manualPanel_ = TrhPanelBox(outer, "KXPanel15", kTrhPanelRow + 4);
  manualValue_ = TrhPanelCheckBox(manualPanel_, "KXCheckBox2", "Stanovit porovnávací hodnotu ručně"_cp,
                                  "IsManualHodnota", kTrhPanelMargin, 2, 320);
  manualValue_->OnChangeData = [this](TKXCheckBox* s, bool v, bool l) { KXCheckBox2ChangeData(s, v, l); };
}

void TFPorovTrhFrame::BuildVerbalPanel(QWidget* parent) {
  TKXPanel* outer = outer_[4] = TrhPanelBox(parent, "KXPanelOuter5", 0);
  TrhPanelLabel(outer, "Vypočtená porovnávací hodnota:"_cp, kTrhPanelMargin, 6, 250);
  // Shows the same data item as value_ in the results panel, so both edits present one number.
  // This one is not added to resultEdits_ and gets no handler.
  TKXDoubleEdit* value = TrhPanelDoubleEdit(outer, "KXDoubleEdit11", "Porovnavaci hodnota", 270, 6, 130);
  value->DecimalPlaces = 0;
  TrhPanelLabel(outer, "Kč"_cp, 406, 6, 40);
  TrhPanelLabel(outer, "Zdůvodnění stanovené porovnávací hodnoty"_cp, kTrhPanelMargin, 6 + kTrhPanelRow, 400, true);
  justification_ = new TKXRichText(outer);
  justification_->setObjectName("KXRichText2");
  justification_->Reference = "Zduvodneni";
  justification_->setGeometry(kTrhPanelMargin, 8 + 2 * kTrhPanelRow, kTrhPanelFrameWidth - 2 * kTrhPanelMargin - 2,
                              220);
  justification_->OnGetContext = [](TKXRichText*, std::uint16_t& context) { context = kTrhPanelTextContext; };
  // The panel ends 8 pixels below the text box: 60 + 220 + 8 = 288.
  outer->resize(outer->width(), justification_->y() + justification_->height() + 8);
  // Hidden from the start, so TrhPanelStack leaves it out and the scrolled content ends with the
  // results panel until the panel is shown and the stack is rebuilt.
  outer->hide();
}

void TFPorovTrhFrame::BuildTemplateMenu() {
  templateMenu_ = new TKXPopupMenu(this);
  templateMenu_->setObjectName("KoefPopupMenu");
  // The menu is the parent of both items and so owns them; addAction further down just lists them.
  // The actions are connected to the frame, which also limits the life of the connections.
  auto* basic = new TKXMenuItem(AnsiToQString("Vzorové koeficienty"_cp), templateMenu_);
  basic->setObjectName("VzorKoefBasic");
  QObject::connect(basic, &QAction::triggered, this, [this] { VzorKoefBasicClick(); });
  auto* penb = new TKXMenuItem(AnsiToQString("Vzorové koeficienty + PENB"_cp), templateMenu_);
  penb->setObjectName("VzorKoefPENB");
  QObject::connect(penb, &QAction::triggered, this, [this] { VzorKoefPENBClick(); });
  templateMenu_->addAction(basic);
  templateMenu_->addAction(penb);
  // Called last, when the menu already holds both items.
  templateMenu_->Loaded();
}

// Meant for a single call: nothing records that it has run, and each call would lift the controls
// and shrink the panel by another row. The panels below move up at the next StackOuterPanels.
void TFPorovTrhFrame::HideUnitAreas() {
  for (QWidget* control : unitHidden_) control->hide();
  // The second row of areas is empty now: what stood below it moves up.
  for (QWidget* control : std::initializer_list<QWidget*>{automaticAreas_, takeCurrent_, takeFuture_})
    control->move(control->x(), control->y() - kTrhPanelRow);
  // The height drops from 86 to 60, in step with the controls moved above.
  areasPanel_->resize(areasPanel_->width(), areasPanel_->height() - kTrhPanelRow);
}

// Works from the inside out, because the height of the first and fourth outer panels comes from
// their inner panels and the content's height from all five. The second and third are not stacked
// inside; PlaceSheetFollowers sizes them by their sheets. Call it after hiding or showing a panel.
void TFPorovTrhFrame::StackOuterPanels() {
  TrhPanelStack(outer_[0], {headerPanel_, describePanel_, kindPanel_, areasPanel_, unitsPanel_});
  TrhPanelStack(outer_[3], {minMaxPanel_, cardPanel_, pricePanel_, manualPanel_});
  TrhPanelStack(scroll_->Content(), {outer_[0], outer_[1], outer_[2], outer_[3], outer_[4]});
  // Comes after the content has its new height, from which the scroll range has to follow.
  scroll_->KXCalcAutoRange();
}

// Registers the controls that have to stay below a sheet that changes its height. The distances
// are taken from the present positions, so sheet and controls must already be placed, and they
// must share a parent for their coordinates to be comparable.
void TFPorovTrhFrame::FollowSheet(TKXSheet* sheet, QWidget* panel, std::vector<QWidget*> below) {
  const int sheetBottom = sheet->y() + sheet->height();
  for (QWidget* control : below) followers_.push_back({control, sheet, control->y() - sheetBottom});
  sheetPanels_.push_back({sheet, panel});
  // Takes over the sheet's OnResize. Each registered sheet calls the same method, which places the
  // followers of all sheets and not just its own.
  sheet->OnResize = [this](TSheetModel*) { PlaceSheetFollowers(); };
}

void TFPorovTrhFrame::PlaceSheetFollowers() {
  // Moving and resizing below can make a sheet report another resize, and the flag stops that from
  // starting the work again. Without the scroll box there is nothing to stack yet.
  if (placing_ || !scroll_) return;
  placing_ = true;
  // If the definitions sheet at 30 grows from 190 to 240, it ends at 270 and its button, 6 below,
  // moves to 276. Hidden controls are moved too, so they are in place when shown.
  for (const SheetFollower& follower : followers_)
    follower.control->move(follower.control->x(), follower.sheet->y() + follower.sheet->height() + follower.distance);
  // A panel ends below its lowest visible control.
  for (const SheetPanel& owner : sheetPanels_) {
    // Starts from the sheet itself, so a panel whose followers are all hidden still encloses it.
    // With the variation coefficients hidden, the panel of comparables ends below its second row
    // of buttons, so no blank row remains.
    int bottom = owner.sheet->y() + owner.sheet->height();
    for (const SheetFollower& follower : followers_)
      if (follower.sheet == owner.sheet && !follower.control->isHidden())
        bottom = std::max(bottom, follower.control->y() + follower.control->height());
    owner.panel->resize(owner.panel->width(), bottom + kTrhPanelPanelBottom);
  }
  // Runs after the panels have their new heights, since it moves the ones below them. The flag is
  // cleared last; a return added before that point would leave the followers fixed for good.
  StackOuterPanels();
  placing_ = false;
}

// Takes the number from the object name KXButtonN, not the index in buttons_: 1 to 4 map to slots
// 0 to 3 and 10 to slot 4. Any other number gives wwwButton_, so a mistyped number yields a button
// and not null.
TKXButton* TFPorovTrhFrame::Button(int number) const {
  switch (number) {
    case 1:
    case 2:
    case 3:
    case 4:
      return buttons_[number - 1];
    case 10:
      return buttons_[4];
    default:
      return wwwButton_;
  }
}
