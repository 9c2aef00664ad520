/*
 * Builds the controls of the unit yield frame: one scrolling tab per kind of unit and a last tab
 * for the description. A row of the kinds table supplies the record references and captions, and
 * the column helpers turn it into sheets. Controls inside a kind's tab are placed by fixed
 * coordinates, with a running top that moves down after each block. The pointers are left in the
 * frame's members, where the handlers and the recalculation pick them up, so the whole layout must
 * be built before these run.
 */
#include "appraisal/methods/comparison/forms/VynosTrhFrame2.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/editor/ChapterEditor.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/methods/comparison/forms/VynosTrhFrame2Kinds.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QFont>
#include <QRect>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The key of the unit yield's texts in the text stack.
constexpr std::uint16_t kVynos2TextContext = 204;
constexpr int kVynos2Margin = 8;
constexpr int kVynos2Row = 26;
// The sheet widths follow the sums of their column widths. The flats' unit columns add up to 1350,
// which leaves 20 spare here; the type columns add up to 1050 of 1068 and the size columns to 270
// of 280. A wider column needs a wider sheet to stay fully visible.
constexpr int kVynos2UnitSheetWidth = 1370;
constexpr int kVynos2UnitSheetHeight = 260;
constexpr int kVynos2TypeSheetWidth = 1068;
constexpr int kVynos2SizeSheetWidth = 280;
constexpr int kVynos2TypeSheetHeight = 150;
constexpr int kVynos2EditHeight = 22;
constexpr int kVynos2TotalWidth = 130;

// Rows are found by the UnitKind value, so their order must stay that of the enum: flats,
// non-residential units, garages. The number 6 is the zero-based place of the "MN" column that
// Vynos2UnitColumns adds, and has to change with it.
const Vynos2Kind kVynos2Kinds[] = {
    {"Prehled jednotek.Byty", "Prehled jednotek.Typy bytu", "Koef byty velikost", "Zapocitatelna plocha", 6,
     "Bytové prostory"_cp, "Oceňované bytové prostory"_cp, "Typy bytů"_cp, "číslo bytu"_cp, "typ bytu"_cp,
     "Zapocitatelna plocha", "ostatní náklady [Kč/(m2*rok)]"_cp, {"CNB", "CZB", "CVB"}},
    {"Prehled jednotek.Nebyty", "Prehled jednotek.Typy nebytu", "Koef nebyty velikost", "Zapocitatelna plocha", 6,
     "Nebytové prostory"_cp, "Oceňované nebytové prostory"_cp, "Typy nebytových prostor:"_cp, "č. jednotky"_cp,
     "typ prostoru", "Upravena plocha", "ostatní náklady [Kč/m2]"_cp, {"CNN", "CZN", "CVN"}},
    // A garage's rent is its area "Plocha" times the unit rent, so the monthly rent is spread
    // over that area too.
    {"Prehled jednotek.Garaze", "Prehled jednotek.Typy garazi", nullptr, "Plocha", 6, "Garáže a garážová stání"_cp,
     "Oceňované garáže a garážová stání:"_cp, "Typy garáží:"_cp, "č. garáže"_cp, "typ garáže"_cp, "Plocha",
     "ostatní náklady [Kč/(m2*rok)]"_cp, {"CNG", "CZG", "CVG"}},
};

TKXLabel* Vynos2Label(QWidget* parent, const char* text, int left, int top, int width, bool bold = false) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  label->setGeometry(left, top, width, 18);
  return label;
}

TKXSheet* Vynos2Sheet(QWidget* parent, const char* name, const char* reference, QRect place) {
  auto* sheet = new TKXSheet(parent);
  sheet->setObjectName(name);
  sheet->Reference = reference;
  sheet->setGeometry(place);
  return sheet;
}

TKXButton* Vynos2Button(QWidget* parent, const char* name, const char* caption, int left, int top, int width) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(left, top, width, 26);
  return button;
}

// Columns are read-only unless the caller asks otherwise, so a computed figure cannot be typed
// over by default.
TGridColumn* Vynos2Amount(TKXSheet& sheet, const char* reference, const char* caption, int width, int decimals,
                          bool editable = false) {
  using namespace sheetcolumns;
  TGridColumn* column = Decimals(AddColumn(sheet, reference, caption, gctEdit, width), decimals);
  if (!editable) ReadOnly(column);
  return column;
}

// The order of the calls fixes the column numbers the handlers compare with. Flats have the area
// at 4 and the type at 5, the other kinds the reverse, so "MN" lands on 6 and "ON" on 7 for all
// three. The coefficient, left out for garages, comes after both and does not shift them. A column
// added before "MN" would break the monthly rent handling.
void Vynos2UnitColumns(TKXSheet& sheet, const Vynos2Kind& kind, bool flats, bool garages) {
  using namespace sheetcolumns;
  AddColumn(sheet, "Present", "ocenit", gctCheck, 50);
  ReadOnly(AddColumn(sheet, "Objekt", "objekt", gctEdit, 70));
  ReadOnly(AddColumn(sheet, "Cislo", kind.numberCaption, gctEdit, 90));
  ReadOnly(AddColumn(sheet, "Podlazi", "podlaží"_cp, gctEdit, 60));
  if (flats) Vynos2Amount(sheet, kind.shownArea, "plocha", 80, 2);
  ReadOnly(AddColumn(sheet, "Typ prostoru", kind.typeCaption, gctSelection, 150));
  if (!flats) Vynos2Amount(sheet, kind.shownArea, "plocha", 80, 2);
  Vynos2Amount(sheet, "MN", "měsíční nájemné"_cp, 120, 2, true);
  Vynos2Amount(sheet, "ON", "roční nájemné"_cp, 110, 2, true);
  if (!garages) Vynos2Amount(sheet, "KV", "koeficient", 80, 2);
  // Flats show rent, costs and profit in whole numbers, the other kinds with two decimals. The
  // yield value has no decimals for any kind.
  const int decimals = flats ? 0 : 2;
  Vynos2Amount(sheet, "Najem", "nájem"_cp, 100, decimals);
  Vynos2Amount(sheet, "RC", "repr. cena", 110, 2);
  Vynos2Amount(sheet, "Naklady", "náklady"_cp, 100, decimals);
  Vynos2Amount(sheet, "Zisk", "zisk", 100, decimals);
  Vynos2Amount(sheet, "CV", "výnosová hodnota"_cp, 130, 0);
}

void Vynos2TypeColumns(TKXSheet& sheet, const Vynos2Kind& kind) {
  using namespace sheetcolumns;
  ReadOnly(AddColumn(sheet, "Nazev", "Typy prostor", gctEdit, 150));
  // Must stay the second column: kVynos2TypeRentColumn is 1, counted from zero, and an edit there
  // is what passes the rent on to the units.
  Vynos2Amount(sheet, "OC", "obvyklé nájemné [Kč/(m2*rok)]"_cp, 215, 2, true);
  Vynos2Amount(sheet, "Procento pronajmuti", "procento pronajmutí [%]"_cp, 170, 2, true);
  Vynos2Amount(sheet, "Naklady P", "údržba a správa [%]"_cp, 145, 2, true);
  Vynos2Amount(sheet, "ON", kind.otherCostsCaption, 210, 2, true);
  Vynos2Amount(sheet, "Urok", "míra kapitalizace [%]"_cp, 160, 2, true);
}

void Vynos2SizeColumns(TKXSheet& sheet) {
  using namespace sheetcolumns;
  // Both bounds of a band are whole numbers of at most 1000000, while the coefficient below keeps
  // two decimals.
  for (const auto& [reference, caption] : {std::pair{"Od", "od [m2]"}, std::pair{"Do", "do [m2]"}}) {
    TGridColumn* column = Decimals(AddColumn(sheet, reference, caption, gctEdit, 90), 0);
    column->SetMaxValue(1000000);
  }
  Vynos2Amount(sheet, "Hodnota", "koeficient", 90, 2, true);
}

}  // namespace

const Vynos2Kind& Vynos2KindOf(TFVynosTrhFrame2::UnitKind kind) { return kVynos2Kinds[kind]; }

// Pages appear in the order they are added. The lifetime panel is created along with the flats
// page, so ApplyFormMode may be called only after this.
void TFVynosTrhFrame2::BuildLayout() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  pages_ = new TKXPageControl(this);
  pages_->setObjectName("KXPageControl1");
  outer->addWidget(pages_);
  for (UnitKind kind : {ukFlats, ukNonResidential, ukGarages}) BuildKindPage(kind);
  BuildDescriptionPage();
  resize(1400, 900);
}

void TFVynosTrhFrame2::BuildKindPage(UnitKind kind) {
  // Rows follow the UnitKind order; the columns name the unit sheet, type sheet, size sheet,
  // "value all" button, recalculation button and the stem of the totals. The garages' empty name
  // is not used, since their row has no size bands.
  static const char* const kNames[3][6] = {
      {"BytySheet", "KXSheet2", "BytyVelikostSheet", "Button1", "KXButton3", "KXDoubleEdit"},
      {"NebytySheet", "TypyNebytuSheet", "NebytyVelikostSheet", "KXButton1", "KXButton4", "KXDoubleEditN"},
      {"GarazeSheet", "TypyGaraziSheet", "", "KXButton2", "KXButton5", "KXDoubleEditG"}};
  const Vynos2Kind& own = kVynos2Kinds[kind];
  KindPage& page = kindPages_[kind];
  TKXTabSheet* tab = pages_->AddPage(own.tab);
  auto* tabLayout = new QVBoxLayout(tab);
  tabLayout->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(tab);
  scroll->setFrameShape(QFrame::NoFrame);
  tabLayout->addWidget(scroll);
  auto* content = new QWidget(scroll);

  Vynos2Label(content, own.unitsTitle, kVynos2Margin, 8, 500, true);
  page.units = Vynos2Sheet(content, kNames[kind][0], own.units,
                           QRect(kVynos2Margin, 30, kVynos2UnitSheetWidth, kVynos2UnitSheetHeight));
  Vynos2UnitColumns(*page.units, own, kind == ukFlats, kind == ukGarages);
  page.units->SetShowExtraLine(false);
  // From here top carries the next free position. It starts at 30 + 260 + 8 = 298 for the buttons,
  // then reaches 332 for the legend, 380 for the totals and 468 for the types. Changing one height
  // moves everything below it.
  int top = 30 + kVynos2UnitSheetHeight + 8;
  page.valueAll = Vynos2Button(content, kNames[kind][3], "Ocenit vše"_cp, kVynos2Margin, top, 120);
  page.recalc = Vynos2Button(content, kNames[kind][4], "Přepočíst tabulku výnosové hodnoty"_cp, kVynos2Margin + 128,
                             top, 280);
  top += 34;
  Vynos2Label(content, "Legenda: měsíční nájemné - nájemné za celý prostor v Kč/měsíc"_cp, kVynos2Margin, top, 600);
  Vynos2Label(content, "roční nájemné - jednotkové obvyklé nájemné v Kč/(m2*rok)"_cp, kVynos2Margin + 56, top + 20,
              600);
  top += 48;
  const char* totalCaptions[3] = {"Celkové nájemné:"_cp, "Celkový zisk:"_cp, "Celková výnosová hodnota:"_cp};
  for (int i = 0; i < 3; ++i) {
    const int row = top + i * kVynos2Row;
    Vynos2Label(content, totalCaptions[i], kVynos2Margin, row + 3, 200);
    auto* edit = new TKXDoubleEdit(content);
    // The stem gets a number from 1 to 3, so the non-residential profit is "KXDoubleEditN2".
    edit->setObjectName(QString("%1%2").arg(kNames[kind][5]).arg(i + 1));
    edit->Reference = own.totals[i];
    edit->DecimalPlaces = 2;
    edit->DecimalPlacesFixed = true;
    edit->allowedNaN = true;
    // The totals are results: the user cannot edit them, and Recalc has them read the record
    // again.
    edit->setEnabled(false);
    edit->setGeometry(kVynos2Margin + 204, row, kVynos2TotalWidth, kVynos2EditHeight);
    page.totals[i] = edit;
    Vynos2Label(content, "Kč"_cp, kVynos2Margin + 210 + kVynos2TotalWidth, row + 3, 30);
  }
  top += 3 * kVynos2Row + 10;
  Vynos2Label(content, own.typesTitle, kVynos2Margin, top, 400, true);
  page.types = Vynos2Sheet(content, kNames[kind][1], own.types,
                           QRect(kVynos2Margin, top + 22, kVynos2TypeSheetWidth, kVynos2TypeSheetHeight));
  Vynos2TypeColumns(*page.types, own);
  page.types->SetShowExtraLine(false);
  if (own.sizes) {
    // The size sheet stands to the right of the types: 8 + 1068 + 16 = 1092, ending at 1372, which
    // is within the content's minimum width of 1386.
    const int left = kVynos2Margin + kVynos2TypeSheetWidth + 16;
    Vynos2Label(content, "Definice koeficientů velikosti"_cp, left, top, 300, true);
    page.sizes = Vynos2Sheet(content, kNames[kind][2], own.sizes,
                             QRect(left, top + 22, kVynos2SizeSheetWidth, kVynos2TypeSheetHeight));
    Vynos2SizeColumns(*page.sizes);
  }
  top += 22 + kVynos2TypeSheetHeight + 10;
  // Only the flats tab carries the lifetime panel. It takes 60 more, so the content is 718 high
  // there and 658 on the other tabs.
  if (kind == ukFlats) {
    BuildLifetimePanel(content, top);
    top += 2 * kVynos2Row + 8;
  }
  // Children with fixed coordinates give their parent no size of its own, so the minimum is set
  // before the scroll area takes the content. Otherwise there would be no proper extent to scroll
  // over.
  content->setMinimumSize(2 * kVynos2Margin + kVynos2UnitSheetWidth, top + 8);
  scroll->setWidget(content);
}

void TFVynosTrhFrame2::BuildLifetimePanel(QWidget* page, int top) {
  lifetimePanel_ = new TKXPanel(page);
  lifetimePanel_->setObjectName("KXPanel23");
  lifetimePanel_->SetBevelOuter(bvNone);
  lifetimePanel_->setGeometry(kVynos2Margin, top, 700, 2 * kVynos2Row + 4);
  Vynos2Label(lifetimePanel_, "Předpokládaná zbývající ekonomická životnost stavby:"_cp, 0, 3, 380);
  lifetimeEdit_ = new TKXIntEdit(lifetimePanel_);
  lifetimeEdit_->setObjectName("KXIntEdit3");
  lifetimeEdit_->Reference = "Doba pronajmuti";
  lifetimeEdit_->IntType = itWord;
  lifetimeEdit_->allowedNaN = true;
  lifetimeEdit_->MinValue = 1;
  // A starting bound; ApplyFormMode replaces it when the property type has a recommended upper
  // limit.
  lifetimeEdit_->MaxValue = 100;
  lifetimeEdit_->setGeometry(384, 0, 70, kVynos2EditHeight);
  Vynos2Label(lifetimePanel_, "let", 460, 3, 40);
  // Empty until ApplyFormMode writes the recommended range into it.
  lifetimeLabel_ = Vynos2Label(lifetimePanel_, "", 0, kVynos2Row + 3, 690);
  lifetimeLabel_->setObjectName("CelkovaEkonomickaZivotnostLabel");
}

void TFVynosTrhFrame2::BuildDescriptionPage() {
  TKXTabSheet* page = pages_->AddPage("Popis");
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(4, 4, 4, 4);
  QWidget* editor = MakeChapterEditor(this, page, "Popis", kVynos2TextContext);
  // The text control belongs to the chapter editor; the frame keeps a pointer to it for
  // Description().
  description_ = ChapterEditorText(editor);
  layout->addWidget(editor);
}
