/*
 * Builds the controls of TFPorovTrhFrame2 in code: three scrolled pages laid out in fixed pixels
 * and a fourth holding a text editor. BuildLayout creates the page control first, because each
 * page builder adds its own tab to it. The builders store sheets and edits in the frame's member
 * arrays, indexed by UnitKind or edit number, and give them the Reference strings that tie them to
 * the data. The helpers that stack tables and legends return the bottom they reached, from which
 * the next control's top and finally the page height are worked out. No event handlers are
 * attached here.
 */
#include "appraisal/methods/comparison/forms/PorovTrhFrame2.h"

#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/editor/ChapterEditor.h"
#include "framework/editor/KXRichText.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QScrollArea>
#include <QVBoxLayout>

#include <string>
#include <tuple>

namespace {

// The key of the comparison's texts in the text stack ("Porovnávací hodnota").
constexpr std::uint16_t kPorov2TextContext = 202;
constexpr int kPorov2Margin = 8;
constexpr int kPorov2Row = 20;
constexpr int kPorov2UnitSheetHeight = 240;
constexpr int kPorov2SmallSheetHeight = 130;
constexpr int kPorov2EditHeight = 22;
// Added to a sheet's top to make room for its title. Whoever places something under a sheet has to
// count this gap as well as the sheet's height, as the running tops in the page builders do.
constexpr int kPorov2TitleGap = 22;

TKXLabel* Porov2Label(QWidget* parent, const char* text, int left, int top, int width, bool bold = false) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  if (bold) {
    // The font is copied, changed and set back, so the label keeps its family and size and differs
    // just in weight.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  label->setGeometry(left, top, width, 18);
  return label;
}

// A sheet under its bold title.
TKXSheet* Porov2Sheet(QWidget* parent, const char* title, const char* name, const char* reference, QRect place) {
  Porov2Label(parent, title, place.left(), place.top(), place.width(), true);
  auto* sheet = new TKXSheet(parent);
  sheet->setObjectName(name);
  sheet->Reference = reference;
  // The rectangle gives the title's top but the sheet's own height, because translating keeps the
  // size. A sheet placed at 8 with height 240 therefore covers 30 to 270, and the next control has
  // to start below 270.
  sheet->setGeometry(place.translated(0, kPorov2TitleGap));
  return sheet;
}

// Number columns are read-only unless the caller passes true, so results such as JC, KC and UJC
// cannot be typed over, while inputs have to ask for editing.
TGridColumn* Porov2Number(TKXSheet& sheet, const char* reference, const char* caption, int width, int decimals,
                          bool editable = false) {
  using namespace sheetcolumns;
  TGridColumn* column = Decimals(AddColumn(sheet, reference, caption, gctEdit, width), decimals);
  if (!editable) ReadOnly(column);
  return column;
}

// Read-only whatever the type: even a gctSelection column made here shows its choice without
// letting the user change it. Columns the user may choose in are added with AddColumn directly.
TGridColumn* Porov2Text(TKXSheet& sheet, const char* reference, const char* caption, int width,
                        TGridColumnType type = gctEdit) {
  return sheetcolumns::ReadOnly(sheetcolumns::AddColumn(sheet, reference, caption, type, width));
}

// The tab's scrolled page of the given size.
QWidget* Porov2Page(TKXPageControl& pages, const char* caption) {
  TKXTabSheet* tab = pages.AddPage(caption);
  auto* tabLayout = new QVBoxLayout(tab);
  tabLayout->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(tab);
  // The count is read after the tab was added, so the number in the name follows the order in
  // which the pages are built; reordering the builders renames the scroll boxes.
  scroll->setObjectName(QString("ScrollBox%1").arg(pages.count()));
  scroll->setFrameShape(QFrame::NoFrame);
  tabLayout->addWidget(scroll);
  // The page is just a child of the scroll area for now. Porov2FinishPage installs it once its
  // size is known, so every page started here needs that closing call.
  return new QWidget(scroll);
}

// Closes a page begun with Porov2Page. The children sit at fixed positions without a layout, so
// the page has no size of its own and needs the minimum set before the scroll area takes it over.
// Call it once per page: setWidget moves the page under the viewport, and the parent is then no
// longer the scroll area.
void Porov2FinishPage(QWidget* page, int width, int height) {
  page->setMinimumSize(width, height);
  auto* scroll = qobject_cast<QScrollArea*>(page->parentWidget());
  if (scroll) scroll->setWidget(page);
}

TKXDoubleEdit* Porov2Price(QWidget* parent, int top, const char* caption, const char* name, const char* reference) {
  Porov2Label(parent, caption, kPorov2Margin, top + 3, 230);
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->DecimalPlaces = 2;
  edit->DecimalPlacesFixed = true;
  edit->allowedNaN = true;
  // The edit spans 242 to 362 and the unit label starts at 368. The labels sit 3 pixels lower than
  // the edit so that the shorter text lines up with the number.
  edit->setGeometry(kPorov2Margin + 234, top, 120, kPorov2EditHeight);
  Porov2Label(parent, "Kč/m2"_cp, kPorov2Margin + 360, top + 3, 60);
  return edit;
}

// The size, floor and orientation tables of a kind, side by side; their bottom.
int Porov2Bands(QWidget* parent, int top, const char* prefix, const char* listPrefix, TKXSheet*& sizes,
                TKXSheet*& floors, TKXSheet*& orientations) {
  using namespace sheetcolumns;
  // The two prefixes name the same kind in two ways: "Byty" and "Koef byty" give the object name
  // BytyVelikostSheet and the reference "Koef byty velikost".
  const std::string own(prefix);
  const std::string lists(listPrefix);
  sizes = Porov2Sheet(parent, "Koeficienty velikosti", (own + "VelikostSheet").c_str(), (lists + " velikost").c_str(),
                      QRect(kPorov2Margin, top, 256, kPorov2SmallSheetHeight));
  // Area bounds are whole numbers capped at 1000000. The floor bounds below are whole numbers too,
  // but get no cap here.
  Decimals(AddColumn(*sizes, "Od", "Od [m2]", gctEdit, 80), 0)->SetMaxValue(1000000);
  Decimals(AddColumn(*sizes, "Do", "Do [m2]", gctEdit, 80), 0)->SetMaxValue(1000000);
  Porov2Number(*sizes, "Hodnota", "Koeficient", 86, 2, true);
  floors = Porov2Sheet(parent, "Koeficienty podlaží"_cp, (own + "PodlaziSheet").c_str(), (lists + " podlazi").c_str(),
                       QRect(kPorov2Margin + 280, top, 256, kPorov2SmallSheetHeight));
  Decimals(AddColumn(*floors, "Od", "Od", gctEdit, 80), 0);
  Decimals(AddColumn(*floors, "Do", "Do", gctEdit, 80), 0);
  Porov2Number(*floors, "Hodnota", "Koeficient", 86, 2, true);
  // Orientations are matched by name instead of a range, so this table has one wide text column.
  // The three tables start at 8, 288 and 568, which leaves 24 pixels between neighbours.
  orientations =
      Porov2Sheet(parent, "Koeficienty orientace", (own + "OrientaceSheet").c_str(), (lists + " orientace").c_str(),
                  QRect(kPorov2Margin + 560, top, 266, kPorov2SmallSheetHeight));
  AddColumn(*orientations, "Nazev", "Název"_cp, gctEdit, 170);
  Porov2Number(*orientations, "Hodnota", "Koeficient", 86, 2, true);
  return top + kPorov2TitleGap + kPorov2SmallSheetHeight;
}

// The price column is read-only, so a type's price is changed through the row's button and not in
// the cell. With the extra line off, the sheet offers no line for adding types.
TKXSheet* Porov2TypeSheet(QWidget* parent, const char* title, const char* name, const char* reference, int top,
                          const char* priceCaption) {
  TKXSheet* sheet = Porov2Sheet(parent, title, name, reference, QRect(kPorov2Margin, top, 400, kPorov2SmallSheetHeight));
  Porov2Text(*sheet, "Nazev", "Typy prostor", 230);
  sheetcolumns::AddButtonColumn(*sheet);
  Porov2Number(*sheet, "UJC", priceCaption, 130, 2);
  sheet->SetShowExtraLine(false);
  return sheet;
}

// Lines of a legend from the top; their bottom.
int Porov2Legend(QWidget* parent, int left, int top, int width, std::initializer_list<const char*> lines) {
  // The top is a copy that moves 20 pixels per line, so four lines from 276 return 356. An empty
  // list returns the top unchanged.
  for (const char* line : lines) {
    Porov2Label(parent, line, left, top, width);
    top += kPorov2Row;
  }
  return top;
}

}  // namespace

void TFPorovTrhFrame2::BuildLayout() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  pages_ = new TKXPageControl(this);
  pages_->setObjectName("KXPageControl1");
  outer->addWidget(pages_);
  // The builders run in the order of UnitKind with the description last, and this order is also
  // that of the tabs.
  BuildFlatsPage();
  BuildNonResidentialPage();
  BuildGaragesPage();
  BuildDescriptionPage();
  resize(1400, 900);
}

void TFPorovTrhFrame2::BuildFlatsPage() {
  QWidget* page = Porov2Page(*pages_, "Bytové prostory"_cp);
  constexpr int width = 1260;
  TKXSheet* units = Porov2Sheet(page, "Oceňované nemovité věci"_cp, "BytySheet", "Prehled jednotek.Byty",
                                QRect(kPorov2Margin, 8, width, kPorov2UnitSheetHeight));
  units_[ukFlats] = units;
  Porov2Text(*units, "Objekt", "Objekt", 60);
  Porov2Text(*units, "Cislo", "Číslo bytu"_cp, 80);
  Porov2Text(*units, "Podlazi", "Podlaží"_cp, 60);
  Porov2Number(*units, "Zapocitatelna plocha", "Plocha", 70, 2);
  // Added without ReadOnly, so the user picks the orientation here, while the unit type in the
  // next column is just shown.
  sheetcolumns::AddColumn(*units, "Orientace", "Orientace", gctSelection, 110);
  Porov2Text(*units, "Typ prostoru", "Typ bytu", 120, gctSelection);
  // Of the five coefficients the user enters Kv alone; the other four are shown read-only.
  for (const auto& [reference, caption, editable] :
       {std::tuple{"Koef typu", "Kt", false}, std::tuple{"Koef vybaveni", "Kv", true},
        std::tuple{"Koef velikost", "Ke", false}, std::tuple{"Koef podlazi", "Kp", false},
        std::tuple{"Koef orientace", "Ko", false}})
    Porov2Number(*units, reference, caption, 50, 2, editable);
  Porov2Number(*units, "JC", "JC", 90, 2);
  Porov2Number(*units, "KC", "KC", 50, 2);
  Porov2Number(*units, "UJC", "UJC", 90, 2);
  Porov2Number(*units, "Plocha zahrada", "Plocha zahr.", 90, 2);
  Porov2Number(*units, "UC", "UC", 120, 2);
  units->SetShowExtraLine(false);
  // The running top starts at 8 + 22 + 240 + 6 = 276, just below the unit sheet.
  int top = 8 + kPorov2TitleGap + kPorov2UnitSheetHeight + 6;
  top = Porov2Legend(page, kPorov2Margin, top, width,
                     {"Legenda: Kt - koeficient typu prostoru; Kv - koeficient vybavení; Ke - koeficient velikosti; Kp - "
                      "koeficient podlaží; Ko - koeficient orientace "_cp});
  // The index is one less than the number in the object name, which is what DoubleEdit(number)
  // relies on. KXDoubleEdit3 belongs to the non-residential page.
  edits_[0] = Porov2Price(page, top + 6, "Průměrná jednotková cena:"_cp, "KXDoubleEdit1", "SJC byty");
  edits_[1] = Porov2Price(page, top + 34, "Jednotková cena předzahrádky:"_cp, "KXDoubleEdit2", "JCP");
  top = Porov2Bands(page, top + 70, "Byty", "Koef byty", sizes_[ukFlats], floors_[ukFlats], orientations_[ukFlats]);

  comparables_ = Porov2Sheet(page, "Srovnávací nemovité věci"_cp, "BytySrovnaniSheet", "Srovnavaci byty",
                             QRect(kPorov2Margin, top + 12, 1040, kPorov2SmallSheetHeight + 30));
  sheetcolumns::AddColumn(*comparables_, "Lokalita", "Lokalita", gctEdit, 190);
  sheetcolumns::AddColumn(*comparables_, "Dispozice", "Dispozice", gctEdit, 100);
  Porov2Number(*comparables_, "Plocha", "Plocha", 70, 2, true);
  Porov2Number(*comparables_, "Cena", "Cena", 110, 2, true);
  Porov2Number(*comparables_, "JC", "JC", 90, 2);
  // Each literal serves as reference and caption alike. The sheet holds every coefficient to 0.75
  // to 1.25; the narrower range for K7 is advice in the text below and is not enforced by the
  // column.
  for (const char* k : {"K1", "K2", "K3", "K4", "K5", "K6", "K7"}) {
    TGridColumn* coefficient = Porov2Number(*comparables_, k, k, 45, 2, true);
    coefficient->SetMinValue(0.75);
    coefficient->SetMaxValue(1.25);
  }
  Porov2Number(*comparables_, "KC", "KC", 50, 2);
  Porov2Number(*comparables_, "UJC", "UJC", 100, 2);
  // Repeats the sheet's placing term by term: gap 12, title 22, height 160 and 8 below. A change
  // to the sheet's rectangle has to be made here too.
  top += 12 + kPorov2TitleGap + kPorov2SmallSheetHeight + 30 + 8;
  const int bottom = Porov2Legend(page, kPorov2Margin, top, 320,
                                  {"Legenda:", "  JC ... jednotková cena"_cp, "  K1 ... koeficient technického stavu"_cp,
                                   "  K3 ... koeficient podlaží"_cp, "  K5 ... koeficient velikosti",
                                   "  K7 ... koeficient zdroje nabídky"_cp, "UJC .. upravená jednotková cena"_cp});
  // The right column starts one row lower, beside the first line after the heading. Its four lines
  // end above the seven on the left, so its bottom can be ignored.
  Porov2Legend(page, kPorov2Margin + 340, top + kPorov2Row, 320,
               {"K2 ... koeficient typu stavby", "K4 ... koeficient orientace", "K6 ... koeficient lokality",
                "KC ... celkový koeficient"_cp});
  // A plain QLabel because the sentence has to wrap; it takes a QString, hence the conversion from
  // the CP1250 literal.
  auto* meaning = new QLabel(AnsiToQString("Koeficienty vyjadřující předpokládaný cenový vztah mezi srovnávací a "
                                           "oceňovanou nemovitou věcí. Jeví-li se v daném kritériu srovnávací nemovitá "
                                           "věc cenově lepší, je koeficient menší než 1, jeví-li se horší, je větší "
                                           "než 1."_cp),
                             page);
  meaning->setWordWrap(true);
  meaning->setGeometry(kPorov2Margin, bottom + 6, 1000, 40);
  Porov2Label(page, "Koeficient K7 - koeficient zdroje nabídky se doporučuje v rozsahu 0.80 - 1.00."_cp, kPorov2Margin,
              bottom + 50, 1000);
  Porov2FinishPage(page, width + 2 * kPorov2Margin, bottom + 80);
}

void TFPorovTrhFrame2::BuildNonResidentialPage() {
  QWidget* page = Porov2Page(*pages_, "Nebytové prostory"_cp);
  constexpr int width = 1180;
  TKXSheet* units = Porov2Sheet(page, "Oceňované nemovité věci"_cp, "NebytySheet", "Prehled jednotek.Nebyty",
                                QRect(kPorov2Margin, 8, width, kPorov2UnitSheetHeight));
  units_[ukNonResidential] = units;
  Porov2Text(*units, "Objekt", "Objekt", 60);
  Porov2Text(*units, "Cislo", "Číslo jednotky"_cp, 100);
  Porov2Text(*units, "Podlazi", "Podlaží"_cp, 60);
  Porov2Number(*units, "Zapocitatelna plocha", "Plocha", 70, 2);
  sheetcolumns::AddColumn(*units, "Orientace", "Orientace", gctSelection, 110);
  Porov2Text(*units, "Typ prostoru", "Typ prostoru", 150, gctSelection);
  Porov2Number(*units, "Koef vybaveni", "K. vyb.", 60, 2, true);
  Porov2Number(*units, "Koef velikost", "K. velik.", 65, 2);
  Porov2Number(*units, "Koef podlazi", "K. podl.", 65, 2);
  Porov2Number(*units, "Koef orientace", "K. orient.", 70, 2);
  Porov2Number(*units, "JC", "JC", 90, 2);
  Porov2Number(*units, "KC", "KC", 50, 2);
  Porov2Number(*units, "UJC", "UJC", 90, 2);
  Porov2Number(*units, "UC", "UC", 120, 2);
  units->SetShowExtraLine(false);
  int top = 8 + kPorov2TitleGap + kPorov2UnitSheetHeight + 6;
  top = Porov2Legend(page, kPorov2Margin, top, 400,
                     {"  JC ... jednotková cena"_cp, "  KC ... celkový koeficient"_cp,
                      "  UJC ... upravená jednotková cena"_cp, "  UC ... upravená cena cekem "_cp});
  types_[ukNonResidential] = Porov2TypeSheet(page, "Typy nebytových prostor"_cp, "TypyNebytuSheet",
                                             "Prehled jednotek.Typy nebytu", top + 8, "Prům. jedn. cena"_cp);
  // Takes in the type sheet: with the legend ending at 356, the sheet ends at 356 + 8 + 22 + 130 =
  // 516 and the coefficient tables start at 528.
  top += 8 + kPorov2TitleGap + kPorov2SmallSheetHeight;
  top = Porov2Bands(page, top + 12, "Nebyty", "Koef nebyty", sizes_[ukNonResidential], floors_[ukNonResidential],
                    orientations_[ukNonResidential]);
  edits_[2] = Porov2Price(page, top + 12, "Jednotková cena předzahrádky"_cp, "KXDoubleEdit3", "JCPN");
  Porov2FinishPage(page, width + 2 * kPorov2Margin, top + 48);
}

void TFPorovTrhFrame2::BuildGaragesPage() {
  QWidget* page = Porov2Page(*pages_, "Garáže a garážová stání"_cp);
  constexpr int width = 880;
  TKXSheet* units = Porov2Sheet(page, "Oceňované nemovité věci"_cp, "GarazeSheet", "Prehled jednotek.Garaze",
                                QRect(kPorov2Margin, 8, width, kPorov2UnitSheetHeight));
  units_[ukGarages] = units;
  Porov2Text(*units, "Objekt", "Objekt", 60);
  Porov2Text(*units, "Cislo", "Číslo"_cp, 80);
  Porov2Text(*units, "Podlazi", "Podlaží"_cp, 60);
  // Garages are bound to "Plocha", whereas flats and non-residential units show "Zapocitatelna
  // plocha" under the same caption.
  Porov2Number(*units, "Plocha", "Plocha", 70, 2);
  Porov2Text(*units, "Typ prostoru", "Typ garáže"_cp, 150, gctSelection);
  Porov2Number(*units, "Koef vybaveni", "K. vyb.", 60, 2, true);
  Porov2Number(*units, "JC", "JC", 100, 2);
  Porov2Number(*units, "KC", "KC", 50, 2);
  Porov2Number(*units, "UJC", "UJC", 100, 2);
  Porov2Number(*units, "UC", "UC", 120, 2);
  units->SetShowExtraLine(false);
  const int top = 8 + kPorov2TitleGap + kPorov2UnitSheetHeight + 12;
  // Garages get no size, floor or orientation tables, so their entries in sizes_, floors_ and
  // orientations_ stay null and callers have to allow for that.
  types_[ukGarages] = Porov2TypeSheet(page, "Typy garáží"_cp, "TypyGaraziSheet", "Prehled jednotek.Typy garazi", top,
                                      "Průměrná cena"_cp);
  Porov2FinishPage(page, width + 2 * kPorov2Margin, top + kPorov2TitleGap + kPorov2SmallSheetHeight + 16);
}

void TFPorovTrhFrame2::BuildDescriptionPage() {
  TKXTabSheet* page = pages_->AddPage("Popis");
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(4, 4, 4, 4);
  QWidget* editor = MakeChapterEditor(this, page, "RTFPopis", kPorov2TextContext);
  // The frame keeps the text control inside the editor, not the editor widget that goes into the
  // layout.
  description_ = ChapterEditorText(editor);
  layout->addWidget(editor);
}
