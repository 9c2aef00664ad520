/*
 * Builds the market yield frame's controls: a scrolling page of three fixed-width columns and a
 * second page with a text editor. BuildLayout makes the columns, then lets one builder fill each
 * with fixed-height panels whose captions and edits sit at absolute pixel positions. Controls are
 * tied to the data by their Reference strings. Edits are also registered under a number in
 * doubles_ or ints_, and must be there before DoubleEdit or IntEdit is asked for them. The
 * capitalisation rate build-up is made twice by one method, once in the left and once in the right
 * column.
 */
#include "appraisal/methods/comparison/forms/VynosTrhFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/document/yield/YieldRateBuildUp.h"
#include "framework/editor/ChapterEditor.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/methods/comparison/forms/YieldColumnsLayout.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFont>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Pitch of the rows in a panel. An edit is 22 high, so two rows stand 4 pixels apart, and panel
// heights are counted as rows of 26 plus a small margin.
constexpr int kTrhRow = 26;
constexpr int kTrhEditHeight = 22;
// With the margins of 4 and the spacing of 8 set in BuildLayout, the three columns side by side
// take 4 + 580 + 8 + 430 + 8 + 830 + 4 = 1864 pixels. A change of a width also shifts the point
// where they no longer fit.
constexpr int kTrhLeftWidth = 580;
constexpr int kTrhCostWidth = 430;
constexpr int kTrhRightWidth = 830;
constexpr int kTrhRateWidth = 70;
constexpr int kTrhMoneyWidth = 110;

// Takes the same top as the edit beside it. The label starts 3 pixels lower and is 18 high, so its
// text lines up with the 22 pixel edit and callers need no offset of their own.
TKXLabel* TrhCaption(QWidget* parent, AnsiText text, int left, int top, int width) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  label->setGeometry(left, top + 3, width, kTrhEditHeight - 4);
  return label;
}

// Inset by 8 pixels on both sides of the given width. The font is a copy, so the bold weight shows
// only once it is set back on the label.
TKXLabel* TrhHeading(QWidget* parent, AnsiText text, int top, int width) {
  TKXLabel* label = TrhCaption(parent, text, 8, top, width - 16);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

// NaN is allowed in every edit made here and no range is set; a caller that needs limits sets
// MinValue and MaxValue afterwards.
TKXDoubleEdit* TrhDouble(QWidget* parent, const char* reference, int left, int top, int width, int decimals) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->Reference = reference;
  edit->DecimalPlaces = decimals;
  edit->allowedNaN = true;
  edit->setGeometry(left, top, width, kTrhEditHeight);
  return edit;
}

// The width is fixed at kTrhRateWidth, so a unit caption after such an edit belongs at its left
// plus kTrhRateWidth plus 6.
TKXIntEdit* TrhWord(QWidget* parent, const char* reference, int left, int top) {
  auto* edit = new TKXIntEdit(parent);
  edit->Reference = reference;
  edit->IntType = itWord;
  edit->allowedNaN = true;
  edit->setGeometry(left, top, kTrhRateWidth, kTrhEditHeight);
  return edit;
}

// AutoWidth is switched off because the choice stands in a slot of fixed width with a rate or
// percent edit right behind it.
TKXSelection* TrhChoice(QWidget* parent, const char* reference, int left, int top, int width,
                        TKXSelection::eSelectionIntType type) {
  auto* choice = new TKXSelection(parent);
  choice->Reference = reference;
  choice->IntType = type;
  choice->AutoWidth = false;
  choice->setGeometry(left, top, width, kTrhEditHeight);
  return choice;
}

// The children are placed by hand and the panel has no layout, so it cannot work out its height
// from them: the caller must pass one that covers the last row, such as 2 * 26 + 8 = 60 for two
// rows. The column must already have its layout, as made by TrhColumnWidget, because the panel is
// added to it here.
TKXPanel* TrhPanel(QWidget* column, const char* name, int height) {
  auto* panel = new TKXPanel(column);
  panel->setObjectName(name);
  panel->SetBevelOuter(bvNone);
  panel->setFixedHeight(height);
  column->layout()->addWidget(panel);
  return panel;
}

// Shared by the number columns of both sheets. A column that must not hold NaN has AllowedNaN
// turned off after this call.
void TrhAmounts(TGridColumn& column) {
  column.DblDecimalPlaces = 2;
  column.AllowedNaN = true;
  column.SetContentAlignment(taRightJustify);
}

// The layout made here is a QVBoxLayout, which BuildLayout relies on when it casts the column's
// layout to add the closing stretch.
QWidget* TrhColumnWidget(QWidget* parent, int width) {
  auto* column = new QWidget(parent);
  column->setFixedWidth(width);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  return column;
}

// The kind of space shows whole in the desktop's font; the room it takes is the floor's, which
// keeps the width of its heading, so the sheet stays as wide as its place.
void FitSpaceKinds(const TKXSheet& sheet, TGridColumn& kind, TGridColumn& floor) {
  // Must be read before FitChoices changes the width, since the difference is what the floor
  // column gives up.
  const int before = kind.GetWidth();
  sheetcolumns::FitChoices(sheet, &kind, YieldSpaceKindItems());
  const int heading = sheetcolumns::WidthToShow(sheet, gctEdit, AnsiToQString(floor.GetCaption()));
  // If the kind grows from 135 to 165, a floor of 140 shrinks to 110 and the sum stays 275. If the
  // floor's heading needs 120, it stops at 120 and the sheet becomes 10 pixels wider.
  floor.SetWidth(std::max(heading, floor.GetWidth() - (kind.GetWidth() - before)));
}

}  // namespace

// The containers come first, then the contents of the columns, then the stretch, and only then is
// the content handed to the scroll area.
void TFVynosTrhFrame::BuildLayout() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  pages_ = new TKXPageControl(this);
  pages_->setObjectName("KXPageControl1");
  outer->addWidget(pages_);
  TKXTabSheet* classification = pages_->AddPage("Zatřídění"_cp);
  auto* pageLayout = new QVBoxLayout(classification);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(classification);
  scroll->setFrameShape(QFrame::NoFrame);
  // Lets the content follow the width of the viewport, which is what gives the columns layout a
  // narrower width to wrap in.
  scroll->setWidgetResizable(true);
  pageLayout->addWidget(scroll);
  auto* content = new QWidget(scroll);
  auto* columns = new TYieldColumnsLayout(content);
  columns->setContentsMargins(4, 4, 4, 4);
  columns->setSpacing(8);
  QWidget* left = TrhColumnWidget(content, kTrhLeftWidth);
  QWidget* middle = TrhColumnWidget(content, kTrhCostWidth);
  middle->setObjectName("KXPanel12");
  QWidget* right = TrhColumnWidget(content, kTrhRightWidth);
  for (QWidget* column : {left, middle, right}) columns->addWidget(column);
  // On a narrower page the rents come first, then the costs, then the rate and the value.
  columns->SetWrapOrder({2, 1, 0});
  // Each builder appends its panels to the layout of its column, so the order of calls inside a
  // builder is the order of the panels from top to bottom.
  BuildLeftColumn(left);
  BuildCostColumn(middle);
  BuildRightColumn(right);
  // Added after the panels, so that spare height in a shorter column gathers at its bottom. A
  // panel added later would land under the stretch.
  for (QWidget* column : {left, middle, right}) static_cast<QVBoxLayout*>(column->layout())->addStretch(1);
  // A scroll area wants its widget with the layout already set; a layout added afterwards would
  // leave the content invisible.
  scroll->setWidget(content);
  BuildDescriptionPage();
}

// Stacks net rent, period, rate, value and lifetime panels, then the first rate build-up. All rows
// share three positions, so the edits and their units line up across the panels.
void TFVynosTrhFrame::BuildLeftColumn(QWidget* column) {
  const int caption = 360;
  // 8 + 360 + 4 puts the edits at 372. A money edit then ends at 482 and its unit starts at 488;
  // the narrower rate edits put theirs at 448 instead.
  const int edit = 8 + caption + 4;
  const int unit = edit + kTrhMoneyWidth + 6;
  TKXPanel* net = TrhPanel(column, "Panel16", kTrhRow + 8);
  TrhCaption(net, "Čisté roční nájemné:"_cp, 8, 4, caption);
  // The number is a key and not a position in the list: 11 is registered first here. It must stay
  // unique among the double edits, because later code asks for the edit by it.
  doubles_.push_back({11, TrhDouble(net, "Zisk", edit, 4, kTrhMoneyWidth, 2)});
  TrhCaption(net, "Kč"_cp, unit, 4, 30);

  TKXPanel* period = TrhPanel(column, "KXPanel5", 2 * kTrhRow + 8);
  TrhCaption(period, "Doba úročení:"_cp, 8, 4, caption);
  ints_.push_back({2, TrhWord(period, "Doba uroceni", edit, 4)});
  TrhCaption(period, "let", edit + kTrhRateWidth + 6, 4, 30);
  // Captions kept in labels_ are given an object name as well. back() is the caption just pushed,
  // so its name has to be set before the next push.
  labels_.push_back(TrhCaption(period, "Předpokládaná cena zbytku v roce n:"_cp, 8, 4 + kTrhRow, caption));
  labels_.back()->setObjectName("KXLabel13");
  doubles_.push_back({13, TrhDouble(period, "Zbytek", edit, 4 + kTrhRow, kTrhMoneyWidth, 2)});
  labels_.push_back(TrhCaption(period, "Kč"_cp, unit, 4 + kTrhRow, 30));
  labels_.back()->setObjectName("KXLabel14");

  TKXPanel* rate = TrhPanel(column, "KXPanel4", 2 * kTrhRow + 8);
  labels_.push_back(TrhCaption(rate, "Míra kapitalizace pro výpočet výnosové hodnoty:"_cp, 8, 4, caption));
  labels_.back()->setObjectName("KXLabel19");
  doubles_.push_back({20, TrhDouble(rate, "Urok", edit, 4, kTrhRateWidth, 2)});
  // The same 4 to 100 range is given to the totals of both build-ups, which share the reference
  // "Urok" with this edit. The limits belong together and should be changed in all three places.
  DoubleEdit(20)->MinValue = 4;
  DoubleEdit(20)->MaxValue = 100;
  labels_.push_back(TrhCaption(rate, "%", edit + kTrhRateWidth + 6, 4, 30));
  labels_.back()->setObjectName("KXLabel20");
  labels_.push_back(TrhCaption(rate, "Zbývající životnost stavby pro výpočet výnosové hodnoty:"_cp, 8, 4 + kTrhRow, caption));
  labels_.back()->setObjectName("KXLabel21");
  ints_.push_back({1, TrhWord(rate, "Doba pronajmuti", edit, 4 + kTrhRow)});
  // A remaining life of 0 years is outside the range; the economic life below has the same limits
  // of 1 to 100.
  IntEdit(1)->MinValue = 1;
  IntEdit(1)->MaxValue = 100;
  labels_.push_back(TrhCaption(rate, "let", edit + kTrhRateWidth + 6, 4 + kTrhRow, 30));
  labels_.back()->setObjectName("KXLabel22");

  TKXPanel* value = TrhPanel(column, "KXPanel9", 2 * kTrhRow + 8);
  TrhCaption(value, "Náklady na uvedení do pronajímatelného stavu:"_cp, 8, 4, caption);
  doubles_.push_back({9, TrhDouble(value, "Uvedeni do stavu H", edit, 4, kTrhMoneyWidth, 2)});
  TrhCaption(value, "Kč"_cp, unit, 4, 30);
  TrhCaption(value, "Výnosová hodnota:"_cp, 8, 4 + kTrhRow, caption);
  doubles_.push_back({12, TrhDouble(value, "Cena", edit, 4 + kTrhRow, kTrhMoneyWidth, 2)});
  TrhCaption(value, "Kč"_cp, unit, 4 + kTrhRow, 30);

  TKXPanel* lifetime = TrhPanel(column, "KXPanel8", 2 * kTrhRow + 8);
  help001_ = new TKXButton(lifetime);
  help001_->setObjectName("Help001");
  help001_->SetCaption("?");
  // A Qt tool tip takes a QString, so the text is decoded from UTF-8 here, while the framework's
  // own captions use the _cp literals.
  help001_->setToolTip(QString::fromUtf8("Podmínky platnosti tržní hodnoty"));
  help001_->setGeometry(8, 4, kTrhEditHeight, kTrhEditHeight);
  // The caption moves right by the button and a gap, 28 pixels, and is narrowed by the same 28. It
  // therefore still ends at 368, just before the edit at 372.
  TrhCaption(lifetime, "Ekonomická životnost:"_cp, 8 + kTrhEditHeight + 6, 4, caption - kTrhEditHeight - 6);
  ints_.push_back({3, TrhWord(lifetime, "Ekonomicka zivotnost", edit, 4)});
  IntEdit(3)->MinValue = 1;
  IntEdit(3)->MaxValue = 100;
  // Shown but not open to typing, at least until other code enables it.
  IntEdit(3)->setEnabled(false);
  TrhCaption(lifetime, "let", edit + kTrhRateWidth + 6, 4, 30);
  labels_.push_back(TrhCaption(lifetime, "Rok výstavby/poslední celkové rekonstrukce:"_cp, 8, 4 + kTrhRow, caption));
  labels_.back()->setObjectName("CelkovaEkonomickaZivotnostLabel");
  ints_.push_back({4, TrhWord(lifetime, "Rok vystavby", edit, 4 + kTrhRow)});
  // The field holds a year, which is not written with a separator between its digits.
  ints_.back().second->UseNrSeparator = false;

  BuildBuildUp(buildUps_[0], column, "KXPanel18", false);
  // The net yearly rent and the yield value are shown as results and closed to typing. Both were
  // registered earlier in this method, so the loop finds them.
  for (const auto& [number, control] : doubles_)
    if (number == 11 || number == 12) control->setEnabled(false);
}

// Fills one BuildUpPanel: eight components with a rate and a note, three of them with a choice,
// and the total in the ninth place of rates. The second flag changes the heading width, the
// numbers and object names, and one caption; references and positions are the same for both
// panels.
void TFVynosTrhFrame::BuildBuildUp(BuildUpPanel& buildUp, QWidget* column, const char* name, bool second) {
  const int width = second ? kTrhRightWidth : kTrhLeftWidth;
  // One row for the heading, sixteen for the eight components and one for the total: 18 * 26 + 8 =
  // 476. The total starts at 446 and ends at 468.
  buildUp.panel = TrhPanel(column, name, 18 * kTrhRow + 8);
  TrhHeading(buildUp.panel, "Stanovení míry kapitalizace pro výpočet výnosové hodnoty"_cp, 2, width);
  // Rate edits, choices and notes: first set in the left panel, second in the right one.
  static const int firstRates[] = {5, 6, 21, 22, 23, 36, 37, 24, 25};
  static const int secondRates[] = {26, 27, 28, 29, 31, 38, 39, 32, 33};
  // Index i means the same component here, in both number tables and in kCapRateComponents. The
  // code below also picks indexes 4, 5 and 6 for special handling and places the choices at 0, 1
  // and 3, so a reordering has to reach all of these.
  static const char* const captions[] = {
      "Kategorie nemovitosti:",
      "Rating lokality:",
      "Riziko volatility peněžních toků:"_cp,
      "Riziko země:"_cp,
      "Riziková přirážka za stav budovy:"_cp,
      "Riziková přirážka za energetickou náročnost budovy:"_cp,
      "Riziková přirážka za fyzická rizika:"_cp,
      "Individuální charakteristiky:"_cp,
  };
  // Each component takes two lines: caption, choice and rate, then its note.
  // The captions with a choice are short, the long ones have none: the choices start early.
  const int captionWidth = 330;
  // 8 + 330 + 120 puts the rates at 458.
  const int rateLeft = 8 + captionWidth + 120;
  const int choiceLeft = 8 + 160;
  // From 168 up to 6 pixels before the rate: 458 - 6 - 168 = 284. It runs over the caption's
  // nominal width, which works because the rows with a choice have short captions.
  const int choiceWidth = rateLeft - 6 - choiceLeft;
  const int rowPitch = 2 * kTrhRow;
  for (int i = 0; i < 8; ++i) {
    // The country risk, i = 3, gets 26 + 3 * 52 + 2 = 184, and its note sits one row lower at 210.
    const int top = kTrhRow + i * rowPitch + 2;
    // The right panel has its own shorter caption for the building's condition; the component
    // behind it is the same.
    const char* caption = second && i == 4 ? "Stav budovy:" : captions[i];
    TrhCaption(buildUp.panel, caption, 8, top, captionWidth);
    TKXDoubleEdit* rate = TrhDouble(buildUp.panel, kCapRateComponents[i], rateLeft, top, kTrhRateWidth, 2);
    rate->setObjectName(QString("KXDoubleEdit%1").arg((second ? secondRates : firstRates)[i]));
    // Energy demand and physical risks may lower the rate as well as raise it, so they run from
    // -10 to 10. The other components cannot go below 0.
    const bool energyOrRisk = i == 5 || i == 6;
    rate->MinValue = energyOrRisk ? -10 : 0;
    rate->MaxValue = energyOrRisk ? 10 : 100;
    buildUp.rates[i] = rate;
    doubles_.push_back({(second ? secondRates : firstRates)[i], rate});
    TrhCaption(buildUp.panel, "%", rateLeft + kTrhRateWidth + 4, top, 16);
    TrhCaption(buildUp.panel, "Pozn.:", 24, top + kTrhRow, 50);
    auto* note = new TKXStringEdit(buildUp.panel);
    // The note lies in the data beside its rate, under the rate's own reference with " pozn"
    // added, so renaming a component moves both.
    note->Reference = (std::string(kCapRateComponents[i]) + " pozn").c_str();
    // The width comes to 458 + 70 + 20 - 168 = 380, so the note ends at 548, level with the end of
    // the percent sign in the row above.
    note->setGeometry(choiceLeft, top + kTrhRow, rateLeft + kTrhRateWidth + 20 - choiceLeft, kTrhEditHeight);
    buildUp.notes[i] = note;
  }
  // Must equal the loop's top for i = 0, which is 28. The choices then follow by whole pitches:
  // the rating at 80 and the country at 184, in line with the rates of components 1 and 3.
  const int categoryTop = kTrhRow + 2;
  buildUp.category = TrhChoice(buildUp.panel, "MK kategorie nemovitosti code", choiceLeft, categoryTop, choiceWidth,
                               TKXSelection::itDWord);
  buildUp.category->setObjectName(second ? "KXSelection7" : "KXSelection4");
  buildUp.rating = TrhChoice(buildUp.panel, "MK rating lokality code", choiceLeft, categoryTop + rowPitch, choiceWidth,
                             TKXSelection::itDWord);
  buildUp.rating->setObjectName(second ? "KXSelection8" : "KXSelection5");
  buildUp.country = TrhChoice(buildUp.panel, "MK riziko zeme code", choiceLeft, categoryTop + 3 * rowPitch, choiceWidth,
                              TKXSelection::itDWord);
  buildUp.country->setObjectName(second ? "KXSelection9" : "KXSelection6");
  const int totalTop = kTrhRow + 8 * rowPitch + 4;
  TKXLabel* total = TrhCaption(buildUp.panel, "Celková míra kapitalizace:"_cp, 8, totalTop, captionWidth);
  QFont bold = total->font();
  bold.setBold(true);
  total->setFont(bold);
  // Both totals and the rate edit 20 of the left column refer to the same value "Urok", so they
  // are views of one number and do not hold a rate each.
  TKXDoubleEdit* totalRate = TrhDouble(buildUp.panel, "Urok", rateLeft, totalTop, kTrhRateWidth, 2);
  totalRate->setObjectName(second ? "KXDoubleEdit33" : "KXDoubleEdit25");
  totalRate->MinValue = 4;
  totalRate->MaxValue = 100;
  totalRate->setEnabled(false);
  // Slot 8 follows the eight components, so code walking rates must not treat the last entry as a
  // component.
  buildUp.rates[8] = totalRate;
  doubles_.push_back({second ? 33 : 25, totalRate});
  TrhCaption(buildUp.panel, "%", rateLeft + kTrhRateWidth + 4, totalTop, 16);
}

// One panel for the maintenance set by hand, then five cost items driven by a table, then their
// total.
void TFVynosTrhFrame::BuildCostColumn(QWidget* column) {
  const int width = kTrhCostWidth;
  // The text below starts at 4 + 5 * 26 = 134 and is 100 high, so it ends at 234 of the 240
  // pixels.
  TKXPanel* manual = TrhPanel(column, "KXPanel2", 5 * kTrhRow + 110);
  checkBox1_ = new TKXCheckBox(manual);
  checkBox1_->setObjectName("KXCheckBox1");
  checkBox1_->Reference = "Is udrzba manual";
  checkBox1_->SetText("Stanovit náklady na údržbu manuálně"_cp);
  checkBox1_->TextAlignment = taRight;
  checkBox1_->setGeometry(8, 4, 300, kTrhEditHeight);
  TrhCaption(manual, "Náklady na údržbu, opravy a modernizaci:"_cp, 8, 4 + kTrhRow, width - 16);
  doubles_.push_back({30, TrhDouble(manual, "Udrzba P", 8, 4 + 2 * kTrhRow, kTrhRateWidth, 2)});
  DoubleEdit(30)->MaxValue = 100;
  TrhCaption(manual, "% z reprodukční ceny"_cp, 8 + kTrhRateWidth + 6, 4 + 2 * kTrhRow, 200);
  const int amountTop = 4 + 3 * kTrhRow;
  TrhCaption(manual, "Náklady"_cp, 8, amountTop, 120);
  doubles_.push_back({4, TrhDouble(manual, "Udrzba H", 8 + 124, amountTop, kTrhMoneyWidth, 2)});
  // The percentage above stays open to typing, while the amount in crowns starts out closed.
  DoubleEdit(4)->setEnabled(false);
  TrhCaption(manual, "Kč"_cp, 8 + 124 + kTrhMoneyWidth + 6, amountTop, 30);
  labels_.push_back(TrhCaption(manual, "Zdůvodnění úpravy nákladů na údržbu:"_cp, 8, 4 + 4 * kTrhRow, width - 16));
  labels_.back()->setObjectName("KXLabel40");
  richText1_ = new TKXRichText(manual);
  richText1_->setObjectName("KXRichText1");
  richText1_->Reference = "Popis nakladu";
  richText1_->setToolTip(QString::fromUtf8(
      "(zhodnocení kvality zástavby z hlediska možnosti jejího využití v případě její nutné realizace, investice "
      "vyvolané změnou využití nemovitosti v příštích obdobích, specifikace stavebních úprav)"));
  richText1_->setGeometry(8, 4 + 5 * kTrhRow, width - 16, 100);
  // Qt holds a widget's size between these two bounds, so the height of 100 set above has to lie
  // between them.
  richText1_->setMinimumHeight(60);
  richText1_->setMaximumHeight(300);

  // Where a cost item goes. A null panel means the item shares the common last panel. The two
  // numbers serve both as the key in doubles_ and as the ending of the edit's object name, so 14
  // gives KXDoubleEdit14.
  struct CostPlace {
    const char* panel;
    const char* caption;
    const char* selection;
    int percent;
    int amount;
  };
  // Runs in the order of costs_, whose item supplies the references: entry i here describes
  // costs_[i]. The entries with a panel of their own stand before those without, as the position
  // in the shared panel is counted from index 3.
  static const CostPlace places[] = {
      {"KXPanel7", "Náklady na údržbu, opravy a modernizaci:"_cp, "KXSelection1", 14, 15},
      {"KXPanel16", "Náklady na správu nemovité věci:"_cp, "KXSelection2", 16, 17},
      {"KXPanel17", "Pojištění nemovité věci:"_cp, "KXSelection3", 18, 19},
      {nullptr, "Daň z nemovité věci:"_cp, "KXSelection10", 34, 7},
      {nullptr, "Ostatní náklady:"_cp, "KXSelection11", 35, 8},
  };
  // Made at the first entry without a panel and used again after the loop for the total, so the
  // table must keep at least one such entry.
  TKXPanel* taxes = nullptr;
  for (int i = 0; i < 5; ++i) {
    const CostPlace& place = places[i];
    int top = 4;
    TKXPanel* panel = nullptr;
    if (place.panel) {
      panel = TrhPanel(column, place.panel, 2 * kTrhRow + 8);
    } else {
      // Two items of two rows and the total: 5 * 26 + 12 = 142. Panel19 is a different object from
      // KXPanel19, the second build-up, and a search by name has to keep the prefix.
      if (!taxes) taxes = TrhPanel(column, "Panel19", 5 * kTrhRow + 12);
      panel = taxes;
      // Property tax, i = 3, starts at 4 and the other costs, i = 4, at 4 + 2 * 26 = 56.
      top = 4 + (i - 3) * 2 * kTrhRow;
    }
    TrhCaption(panel, place.caption, 8, top, width - 16);
    CostRow& cost = costs_[i];
    // Taken as a string so that the endings can be added: " D" for the basis, " P" for the
    // percentage and " H" for the amount of the same item.
    const std::string item = cost.item;
    cost.basis = TrhChoice(panel, (item + " D").c_str(), 8, top + kTrhRow, 190, TKXSelection::itByte);
    cost.basis->setObjectName(place.selection);
    cost.percent = TrhDouble(panel, (item + " P").c_str(), 8 + 196, top + kTrhRow, kTrhRateWidth, 2);
    cost.percent->setObjectName(QString("KXDoubleEdit%1").arg(place.percent));
    cost.percent->MaxValue = 100;
    cost.amount = TrhDouble(panel, (item + " H").c_str(), 8 + 196 + kTrhRateWidth + 8, top + kTrhRow, kTrhMoneyWidth, 2);
    cost.amount->setObjectName(QString("KXDoubleEdit%1").arg(place.amount));
    cost.amount->MaxValue = 1e12;
    TrhCaption(panel, "Kč"_cp, 8 + 196 + kTrhRateWidth + 8 + kTrhMoneyWidth + 6, top + kTrhRow, 30);
    doubles_.push_back({place.percent, cost.percent});
    doubles_.push_back({place.amount, cost.amount});
  }
  // Below the four rows of the two shared items: 4 + 104 + 2 = 110.
  const int totalTop = 4 + 4 * kTrhRow + 2;
  TKXLabel* total = TrhCaption(taxes, "Náklady celkem:"_cp, 8, totalTop, 190);
  QFont bold = total->font();
  bold.setBold(true);
  total->setFont(bold);
  // The left of 282 repeats that of the amounts above, so the total stands in their column.
  doubles_.push_back({10, TrhDouble(taxes, "Naklady celkem", 8 + 196 + kTrhRateWidth + 8, totalTop, kTrhMoneyWidth, 2)});
  DoubleEdit(10)->setEnabled(false);
  TrhCaption(taxes, "Kč"_cp, 8 + 196 + kTrhRateWidth + 8 + kTrhMoneyWidth + 6, totalTop, 30);
}

// Puts the rents with their commands first, then the yearly profits, the totals and the second
// build-up.
void TFVynosTrhFrame::BuildRightColumn(QWidget* column) {
  const int width = kTrhRightWidth;
  const int sheetHeight = 190;
  TKXPanel* rents = TrhPanel(column, "KXPanel1", sheetHeight + 3 * kTrhRow + 30);
  TrhHeading(rents, "Výnosy z pronajatých prostor"_cp, 2, width);
  // The sheet grows with its rows: it scrolls in a place of its own, so that a long rent list
  // neither runs under the buttons below nor hides its last rows.
  auto* rentsPlace = new QScrollArea(rents);
  rentsPlace->setObjectName("KXSheet1Place");
  rentsPlace->setFrameShape(QFrame::NoFrame);
  rentsPlace->setGeometry(8, kTrhRow, width - 16, sheetHeight);
  sheet1_ = new TKXSheet(rentsPlace);
  sheet1_->setObjectName("KXSheet1");
  sheet1_->Reference = "Vynosy";
  sheet1_->ExtraLineText = "Poklepáním přidáte další položku ..."_cp;
  TGridColumn* kind = sheetcolumns::AddColumn(*sheet1_, "Typ", "Typ prostoru", gctSelection, 135);
  TGridColumn* floor = sheetcolumns::AddColumn(*sheet1_, "Nazev", "Podlaží (popis)"_cp, gctEdit, 140);
  // Runs while the sheet has just these two columns, since they trade width between themselves and
  // the rest keep their own.
  FitSpaceKinds(*sheet1_, *kind, *floor);
  struct RentColumnPlace {
    const char* reference;
    const char* caption;
    int width;
  };
  for (const RentColumnPlace& place : {RentColumnPlace{"Vymera", "Plocha [m2]", 85},
                                       RentColumnPlace{"JCena", "Nájem [Kč/(m2*rok)]"_cp, 140},
                                       RentColumnPlace{"Najem", "Nájem [Kč/měsíc]"_cp, 125},
                                       RentColumnPlace{"Hodnota", "Nájem [Kč/rok]"_cp, 105}})
    TrhAmounts(*sheetcolumns::AddColumn(*sheet1_, place.reference, place.caption, gctEdit, place.width));
  // Index 5 is the yearly rent "Hodnota", counted from 0 in the order of the AddColumn calls.
  // TrhAmounts has just allowed NaN for it, so this must come after the loop, and a column added
  // before it would shift the index.
  sheet1_->Columns[5]->AllowedNaN = false;
  TrhAmounts(*sheetcolumns::AddColumn(*sheet1_, "Urok", "Kapitalizace", gctEdit, 95));
  sheet1_->setGeometry(0, 0, width - 16, sheetHeight);
  // Unlike the page's scroll area, this one is not resizable, so the sheet keeps its own size and
  // scrolls when that exceeds the place. The area also becomes the sheet's owner.
  rentsPlace->setWidget(sheet1_);
  const int buttonsTop = kTrhRow + sheetHeight + 4;
  static const char* const captions[] = {
      "Převzít údaje z věcné hodnoty"_cp, "Přepočítat údaje podle analýzy tržního nájemného"_cp,
      "Převzít údaje z přehledu jednotek"_cp, "Převzít údaje o jednotkách z věcné hodnoty"_cp,
      "Převzít data ze stávajícího stavu"_cp};
  // The tops are relative to the first row of buttons and are moved down by buttonsTop when used:
  // y = 28 becomes 220 + 28 = 248.
  static const QRect places[] = {{8, 0, 300, 24}, {314, 0, 380, 24}, {8, 28, 300, 24}, {314, 28, 380, 24},
                                 {8, 56, 300, 24}};
  for (int i = 0; i < 5; ++i) {
    buttons_[i] = new TKXButton(rents);
    // Object names count from 1 and the array from 0, so KXButton1 is buttons_[0].
    buttons_[i]->setObjectName(QString("KXButton%1").arg(i + 1));
    buttons_[i]->SetCaption(captions[i]);
    buttons_[i]->setGeometry(places[i].translated(0, buttonsTop));
  }

  TKXPanel* profits = TrhPanel(column, "KXPanel6", 190);
  TrhHeading(profits, "Výpočet zisku v jednotlivých letech"_cp, 2, width);
  sheet2_ = new TKXSheet(profits);
  sheet2_->setObjectName("KXSheet2");
  sheet2_->Reference = "Zisky";
  sheet2_->ExtraLineText = "Poklepáním přidáte výpočet zisku v dalším roce ..."_cp;
  sheetcolumns::AddColumn(*sheet2_, "Nazev", "Rok", gctEdit, 70);
  // Income and costs get two columns each, the expression as typed and its result, both on the
  // same reference.
  for (const auto& [reference, caption] : {std::pair{"Vynosy", "Výnosy"_cp}, {"Naklady", "Náklady"_cp}}) {
    sheetcolumns::AddColumn(*sheet2_, reference, caption, gctExpression, 110);
    TGridColumn* result = sheetcolumns::AddColumn(*sheet2_, reference, "=", gctExprResult, 110);
    // The two columns share a reference, so the result gets a name of its own, such as
    // VynosyValue, to be told apart.
    result->Name = (std::string(reference) + "Value").c_str();
    result->StaticText = "= % Kč"_cp;
    TrhAmounts(*result);
  }
  TrhAmounts(*sheetcolumns::AddColumn(*sheet2_, "DZisk", "Zisk", gctEdit, 100));
  sheet2_->setGeometry(8, kTrhRow, width - 16, 120);
  // The only caption of the frame long enough to wrap.
  auto* note = new QLabel(profits);
  note->setText(AnsiToQString(
      "(pokud je počet zadaných let menší než doba úročení uvažuje s posledním zadaným ziskem jako konstatntním v dalších letech)"_cp));
  note->setWordWrap(true);
  // Starts 4 pixels under the sheet, which ends at 26 + 120 = 146, and ends at 186 of the panel's
  // 190.
  note->setGeometry(8, kTrhRow + 124, width - 16, 36);
  FollowSheetHeight(profits, sheet2_);

  TKXPanel* totals = TrhPanel(column, "KXPanel3", 3 * kTrhRow + 8);
  const int caption = 360;
  const int edit = 8 + caption + 4;
  TrhCaption(totals, "Výnosy z pronajatých prostor celkem:"_cp, 8, 4, caption);
  doubles_.push_back({2, TrhDouble(totals, "Prijmy celkem", edit, 4, kTrhMoneyWidth, 2)});
  DoubleEdit(2)->setEnabled(false);
  TrhCaption(totals, "Kč"_cp, edit + kTrhMoneyWidth + 6, 4, 30);
  TrhCaption(totals, "Dosahované procento pronajmutí prostor:"_cp, 8, 4 + kTrhRow, caption);
  doubles_.push_back({1, TrhDouble(totals, "Procento pronajmuti", edit, 4 + kTrhRow, kTrhRateWidth, 2)});
  // The rented share stops at 95, where the cost percentages go up to 100. It is the one open edit
  // of this panel; the totals before and after it are closed.
  DoubleEdit(1)->MaxValue = 95;
  TrhCaption(totals, "%", edit + kTrhRateWidth + 6, 4 + kTrhRow, 30);
  TrhCaption(totals, "Upravené výnosy z pronajatých prostor:"_cp, 8, 4 + 2 * kTrhRow, caption);
  doubles_.push_back({3, TrhDouble(totals, "Vynosy celkem", edit, 4 + 2 * kTrhRow, kTrhMoneyWidth, 2)});
  DoubleEdit(3)->setEnabled(false);
  TrhCaption(totals, "Kč"_cp, edit + kTrhMoneyWidth + 6, 4 + 2 * kTrhRow, 30);

  BuildBuildUp(buildUps_[1], column, "KXPanel19", true);
}

// MakeChapterEditor returns the whole editor widget, which goes into the page. Its text control is
// fetched separately and kept in description_ for later use.
void TFVynosTrhFrame::BuildDescriptionPage() {
  TKXTabSheet* page = pages_->AddPage("Popis");
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(4, 4, 4, 4);
  QWidget* editor = MakeChapterEditor(this, page, "Popis", kTextContext);
  description_ = ChapterEditorText(editor);
  layout->addWidget(editor);
}
