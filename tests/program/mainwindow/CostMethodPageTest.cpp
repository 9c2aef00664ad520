// The cost-method page of a new appraisal as the appraiser meets it: "Soubor > Nový odhad" of a
// family house, the page "Věcná hodnota", the floors typed into its sheet and the house priced.
#include "WindowCommandsFixture.h"

#include "appraisal/sections/forms/ObjektTrhFrame.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/SectionSideBar.h"
#include "appraisal/sections/forms/TitulniStranaFrame.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/methods/cost/forms/HeaderFrame.h"
#include "appraisal/methods/cost/forms/PodlaziFrameVecna.h"
#include "appraisal/methods/cost/forms/VecnaFrame.h"
#include "appraisal/methods/cost/forms/VecnaVybaveniFrame.h"
#include "framework/controls/buttons/KXButton.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/check/AppraisalCheck.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "Shots.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QTest>

#include <cmath>
#include <string>
#include <vector>

namespace {

void SettleCostPage() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

class CostMethodPageTest : public WindowCommandsFixture {
 protected:
  // A new appraisal of a family house, on its page "Věcná hodnota".
  TFVecnaFrame& OpenCostPage() {
    window->Documents().New();
    SettleCostPage();
    bar = dynamic_cast<TFPosudekBar*>(Status().GetActiveWindow());
    EXPECT_NE(bar, nullptr);
    review = bar->GetReview();
    EXPECT_EQ(review->GetRootData().GetWord("Titulni strana.Typ nemovitosti"), 11) << "a family house";
    return ShowCostPage();
  }
  TFVecnaFrame& ShowCostPage() {
    QListWidget& side = *bar->SideBar();
    const QList<QListWidgetItem*> found = side.findItems(AnsiToQString("Věcná hodnota"_cp), Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1);
    side.scrollToItem(found.front());
    QTest::mouseClick(side.viewport(), Qt::LeftButton, {}, side.visualItemRect(found.front()).center());
    SettleCostPage();
    // An approach page is a plain page: its frame is the section's control.
    page = dynamic_cast<TFObjektTrhFrame*>(bar->CurrentSectionControl());
    EXPECT_NE(page, nullptr);
    return CostFrame();
  }
  TFVecnaFrame& CostFrame() {
    frame = dynamic_cast<TFVecnaFrame*>(page->MethodFrame());
    EXPECT_NE(frame, nullptr) << "the page shows the cost-method frame";
    return *frame;
  }
  TKXDataObject& Data() { return page->CurrentMethod()->GetData(); }
  TKXSheet& Floors() { return *frame->FPodlaziFrameVecna1->FloorSheet(); }

  // Brings the cell into view as the appraiser scrolls to it, and clicks it.
  void ClickCell(TKXSheet& sheet, int col, int row) {
    for (auto* scroll = sheet.parentWidget(); scroll; scroll = scroll->parentWidget())
      if (auto* area = qobject_cast<QScrollArea*>(scroll)) area->ensureWidgetVisible(&sheet, 0, 0);
    const QRect cell = sheet.CellRect(col, row);
    ASSERT_FALSE(cell.isEmpty()) << "column " << col << " of line " << row;
    QTest::mouseClick(&sheet, Qt::LeftButton, {}, cell.center());
    SettleCostPage();
  }
  // A click on the sheet's prompt line adds a line.
  void AddFloorLine(TKXSheet& sheet) {
    const TGridLine* extra = sheet.GetLine(sheet.GetLineCnt() - 1);
    QTest::mouseClick(&sheet, Qt::LeftButton, {}, QPoint(60, extra->GetTop() + extra->GetHeight() / 2));
    SettleCostPage();
  }
  static void Type(const char* text) {
    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text));
    SettleCostPage();
  }
  static void Press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    SettleCostPage();
  }
  // Whether the focus is in the sheet's editor of the column.
  bool Focused(TKXSheet& sheet, int col) {
    QWidget* editor = sheet.Columns[col]->EditControl;
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
      if (w == editor) return true;
    return false;
  }
  // One floor line typed from its name on, each cell reached by Tab.
  void TypeFloor(int row, const char* name, const char* height, const char* area) {
    TKXSheet& sheet = Floors();
    ClickCell(sheet, 1, row);
    ASSERT_TRUE(Focused(sheet, 1)) << "a click puts the caret into the name of line " << row;
    Type(name);
    Press(Qt::Key_Tab);
    ASSERT_TRUE(Focused(sheet, 2)) << "Tab reaches the height of line " << row;
    Type(height);
    Press(Qt::Key_Tab);
    ASSERT_TRUE(Focused(sheet, 3)) << "Tab reaches the built-up area of line " << row;
    Type(area);
    Press(Qt::Key_Tab);
  }
  TKXDataObject& FloorLine(int row) {
    return *static_cast<TKXDataObject*>(Data().GetList("Podlazi")->GetItem(std::uint16_t(row))->GetInternalData());
  }
  std::int64_t Shown(const char* item) {
    for (TKXIntEdit* edit : frame->FPodlaziFrameVecna1->findChildren<TKXIntEdit*>())
      if (edit->Reference == item) return edit->ShownValue();
    return -1;
  }
  static std::string CellText(TKXSheet& sheet, int col, int row) {
    return std::string(sheet.GetLine(row)->Cell(col)->GetText().c_str());
  }
  TKXDoubleEdit* TotalEdit(const char* item) {
    for (TKXDoubleEdit* edit : frame->FPodlaziFrameVecna1->findChildren<TKXDoubleEdit*>())
      if (edit->Reference == item) return edit;
    return nullptr;
  }
  double ShownTotal(const char* item) {
    TKXDoubleEdit* edit = TotalEdit(item);
    return edit ? edit->ShownValue() : -1;
  }
  // A click elsewhere on the page: on the built-up volume's total above the sheets.
  void ClickAway() {
    TKXDoubleEdit* total = TotalEdit("Obestaveny prostor");
    ASSERT_NE(total, nullptr);
    QTest::mouseClick(total, Qt::LeftButton, {}, total->rect().center());
    SettleCostPage();
  }
  int FloorAreaMessages() {
    TKXConsistList list;
    CheckGeneralAppraisal(*review, list);
    int found = 0;
    for (std::uint32_t i = 0; i < list.Count(); ++i)
      found += std::string(list.GetItem(i).GetText().c_str()) == "Na kartě Věcná hodnota musí být vyplněna plocha podlaží."_cp;
    return found;
  }
  void Choose(TKXSelection* choice, std::int32_t value) {
    choice->SetData(&value, setStore);
    SettleCostPage();
  }

  TFPosudekBar* bar = nullptr;
  TKXReview* review = nullptr;
  TFObjektTrhFrame* page = nullptr;
  TFVecnaFrame* frame = nullptr;
};

TEST_F(CostMethodPageTest, TheFloorsOfAFamilyHouseAreTypedIntoTheSheetEachFloorItsOwnStorey) {
  TFVecnaFrame& cost = OpenCostPage();
  cost.Pages->setCurrentWidget(cost.StavbaTab);
  SettleCostPage();
  TKXSheet& sheet = Floors();
  ASSERT_TRUE(sheet.isVisible());

  AddFloorLine(sheet);
  ClickCell(sheet, 0, 0);
  ClickCell(sheet, 0, 0);
  EXPECT_EQ(FloorLine(0).GetByte("Typ"), 2) << "the cellar is an underground storey";
  TypeFloor(0, "1. PP", "2,5", "10*10");
  AddFloorLine(sheet);
  TypeFloor(1, "1. NP", "2,8", "120");
  AddFloorLine(sheet);
  TypeFloor(2, "2. NP", "2,8", "120");

  ASSERT_EQ(Data().GetList("Podlazi")->GetCount(), 3);
  const struct {
    const char* name;
    double height;
    double area;
  } typed[] = {{"1. PP", 2.5, 100}, {"1. NP", 2.8, 120}, {"2. NP", 2.8, 120}};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(std::string(FloorLine(row).GetString("Nazev").c_str()), typed[row].name) << row;
    EXPECT_DOUBLE_EQ(FloorLine(row).GetDouble("Vyska"), typed[row].height) << row;
    EXPECT_DOUBLE_EQ(double(FloorLine(row).GetExpression("Plocha")), typed[row].area) << row;
  }
  EXPECT_EQ(Data().GetWord("Pocet PP"), 1);
  EXPECT_EQ(Data().GetWord("Pocet NP"), 2);
  EXPECT_EQ(Shown("Pocet PP"), 1) << "the storeys read 1 PP";
  EXPECT_EQ(Shown("Pocet NP"), 2) << "and 2 NP";
  EXPECT_DOUBLE_EQ(Data().GetDouble("Zastavena plocha"), 120);
  EXPECT_DOUBLE_EQ(Data().GetDouble("Zastavena plocha podlazi"), 340);

  // Volume lines typed by hand: the second is a storey of its own and takes its name too.
  TKXSheet& volumes = *frame->FPodlaziFrameVecna1->VolumeSheet();
  ASSERT_TRUE(volumes.isVisible()) << "a house priced per cubic metre lists its volumes";
  for (const char* name : {"dum", "garaz"}) {
    AddFloorLine(volumes);
    const int row = Data().GetList("OP")->GetCount() - 1;
    ClickCell(volumes, 1, row);
    ASSERT_TRUE(Focused(volumes, 1)) << name;
    Type(name);
    Press(Qt::Key_Tab);
    ASSERT_TRUE(Focused(volumes, 2)) << name;
    Type("100");
    Press(Qt::Key_Tab);
  }
  ASSERT_EQ(Data().GetList("OP")->GetCount(), 2);
  EXPECT_EQ(std::string(Data().GetString("OP.#1.Nazev").c_str()), "garaz");
  EXPECT_DOUBLE_EQ(Data().GetDouble("Obestaveny prostor"), 200);

  // Priced per square metre of the built-up area, the computation takes that area.
  Choose(cost.JednotkaSelection, 1);
  cost.JCenaDoubleEdit->setFocus();
  QTest::keyClick(cost.JCenaDoubleEdit->focusWidget(), Qt::Key_A, Qt::ControlModifier);
  Type("10000");
  Press(Qt::Key_Return);
  TKXMethod& method = *page->CurrentMethod();
  method.Compute(nullptr);
  TKXDataObject& results = method.GetResultData();
  EXPECT_DOUBLE_EQ(results.GetDouble("ZP"), 120);
  EXPECT_DOUBLE_EQ(results.GetDouble("ZPVP"), 340);
  EXPECT_DOUBLE_EQ(results.GetDouble("JMnozstvi"), 120);
  EXPECT_EQ(results.GetWord("Pocet PP"), 1);
  EXPECT_EQ(results.GetWord("Pocet NP"), 2);
  EXPECT_DOUBLE_EQ(Data().GetDouble("Reprodukcni cena"), 120 * 10000);
  EXPECT_EQ(FloorAreaMessages(), 0) << "every floor has its area";

  // A floor left without an area is the one the output check asks for.
  AddFloorLine(sheet);
  ClickCell(sheet, 1, 3);
  Type("podkrovi");
  Press(Qt::Key_Tab);
  EXPECT_EQ(FloorAreaMessages(), 1);
  SaveShot(bar->grab(), "taxaro-costpage-floors.png");
}

// What the appraiser typed into a sheet's cell stays shown once a click elsewhere on the page
// leaves the sheet: the cell keeps its entry, the value beside an expression its result, and the
// totals above follow at once, not only after the page is opened again.
TEST_F(CostMethodPageTest, AnEntryTypedIntoASheetStaysShownWhenTheAppraiserClicksElsewhere) {
  TFVecnaFrame& cost = OpenCostPage();
  cost.Pages->setCurrentWidget(cost.StavbaTab);
  SettleCostPage();
  cost.JCenaDoubleEdit->setFocus();
  QTest::keyClick(cost.JCenaDoubleEdit->focusWidget(), Qt::Key_A, Qt::ControlModifier);
  Type("6500");
  Press(Qt::Key_Return);

  // The volume as the appraiser entered it: typed, Enter, a click on the total above, Tab.
  TKXSheet& volumes = *frame->FPodlaziFrameVecna1->VolumeSheet();
  ASSERT_TRUE(volumes.isVisible());
  AddFloorLine(volumes);
  ClickCell(volumes, 2, 0);
  ASSERT_TRUE(Focused(volumes, 2));
  Type("968");
  Press(Qt::Key_Return);
  EXPECT_EQ(CellText(volumes, 3, 0), "= 968.00") << "the result while typing";
  ClickAway();
  Press(Qt::Key_Tab);
  EXPECT_DOUBLE_EQ(double(Data().GetExpression("OP.#0.OP")), 968);
  EXPECT_DOUBLE_EQ(Data().GetDouble("Reprodukcni cena"), 968 * 6500);
  EXPECT_EQ(CellText(volumes, 2, 0), "968");
  EXPECT_EQ(CellText(volumes, 3, 0), "= 968.00");
  EXPECT_DOUBLE_EQ(ShownTotal("Obestaveny prostor"), 968) << "the total follows the sheet at once";

  // Each cell of a floor line, left by a click elsewhere while its entry is still being typed
  // (the usable area is the rooms' business for a house priced per cubic metre).
  TKXSheet& floors = Floors();
  AddFloorLine(floors);
  const struct {
    int col;
    const char* typed;
    const char* shown;
    const char* result;  // the value column beside an expression
    const char* total;
    double totalValue;
  } cells[] = {
      {1, "1. NP", "1. NP", nullptr, nullptr, 0},
      {2, "2,8", "2,80", nullptr, nullptr, 0},
      {3, "10*12", "10*12", "= 120.00", "Zastavena plocha", 120},
  };
  for (const auto& cell : cells) {
    ClickCell(floors, cell.col, 0);
    ASSERT_TRUE(Focused(floors, cell.col)) << cell.typed;
    Type(cell.typed);
    ClickAway();
    EXPECT_EQ(CellText(floors, cell.col, 0), cell.shown) << cell.typed;
    if (cell.result) EXPECT_EQ(CellText(floors, cell.col + 1, 0), cell.result) << cell.typed;
    if (cell.total) EXPECT_DOUBLE_EQ(ShownTotal(cell.total), cell.totalValue) << cell.typed;
  }
  EXPECT_EQ(std::string(FloorLine(0).GetString("Nazev").c_str()), "1. NP");
  EXPECT_DOUBLE_EQ(FloorLine(0).GetDouble("Vyska"), 2.8);
  SaveShot(bar->grab(), "taxaro-costpage-left-cells.png");
}

// The prices the page shows are the data's from the moment it opens: a unit price and a volume
// given while another page was shown price the elements before anything on the page is touched.
// A floor's height changed after "=> (obestavěný prostor)" built its volume line takes effect in
// that line, the volume and the price at once; a volume line typed by hand stays as typed.
TEST_F(CostMethodPageTest, ThePricesShownFollowTheDataFromTheOpeningAndAChangedHeight) {
  OpenCostPage();
  ASSERT_GT(Data().GetList("Vybaveni")->GetCount(), 0) << "a family house lists its elements";
  QListWidget& side = *bar->SideBar();
  const QList<QListWidgetItem*> title = side.findItems(AnsiToQString("Titulní strana"_cp), Qt::MatchExactly);
  ASSERT_EQ(title.size(), 1);
  QTest::mouseClick(side.viewport(), Qt::LeftButton, {}, side.visualItemRect(title.front()).center());
  SettleCostPage();
  TKXDataObject& data = Data();
  data.SetDouble("Jednotkova cena", 6500);
  TKXList* volumeLines = data.GetList("OP");
  auto* typedVolume = new TKXDataClassObject(data.GetListClass("OP"));
  typedVolume->SetExpression("OP", TKXExpression("968"));
  volumeLines->Insert(typedVolume);

  TFVecnaFrame& cost = ShowCostPage();
  TKXSheet& elements = *cost.FVecnaVybaveniFrame1->Sheet();
  auto* element = static_cast<TKXDataObject*>(data.GetList("Vybaveni")->GetItem(0)->GetInternalData());
  ASSERT_GT(element->GetDouble("ZP"), 0);
  EXPECT_GT(element->GetDouble("Cena"), 0) << "the first element is priced as the page opens";
  EXPECT_NE(CellText(elements, 12, 0), "0") << "and shown so";
  EXPECT_NE(CellText(elements, 12, 0), "");
  EXPECT_DOUBLE_EQ(data.GetDouble("Reprodukcni cena"), 968 * 6500);

  cost.Pages->setCurrentWidget(cost.StavbaTab);
  SettleCostPage();
  TKXSheet& sheet = Floors();
  AddFloorLine(sheet);
  TypeFloor(0, "1. NP", "2,8", "100");
  AddFloorLine(sheet);
  TypeFloor(1, "2. NP", "2,5", "80");
  auto* build = cost.FPodlaziFrameVecna1->findChild<TKXButton*>("KXButton3");
  ASSERT_NE(build, nullptr);
  build->Click();
  SettleCostPage();
  ASSERT_EQ(volumeLines->GetCount(), 2);
  ASSERT_DOUBLE_EQ(data.GetDouble("Obestaveny prostor"), 280 + 200);
  // The second line becomes the appraiser's own.
  TKXSheet& volumes = *frame->FPodlaziFrameVecna1->VolumeSheet();
  ClickCell(volumes, 2, 1);
  Type("210");
  Press(Qt::Key_Tab);
  ASSERT_DOUBLE_EQ(data.GetDouble("Obestaveny prostor"), 280 + 210);

  for (int row : {0, 1}) {
    ClickCell(sheet, 2, row);
    ASSERT_TRUE(Focused(sheet, 2)) << row;
    Type("3");
    Press(Qt::Key_Tab);
  }
  EXPECT_DOUBLE_EQ(FloorLine(0).GetDouble("Vyska"), 3);
  EXPECT_EQ(std::string(data.GetExpression("OP.#0.OP").c_str()), "(100)*(3,00)");
  EXPECT_EQ(std::string(data.GetExpression("OP.#1.OP").c_str()), "210") << "typed by hand";
  EXPECT_DOUBLE_EQ(data.GetDouble("Obestaveny prostor"), 300 + 210);
  EXPECT_DOUBLE_EQ(data.GetDouble("Reprodukcni cena"), (300 + 210) * 6500);
  EXPECT_DOUBLE_EQ(ShownTotal("Obestaveny prostor"), 510);
  EXPECT_EQ(CellText(volumes, 3, 0), "= 300.00");
  SaveShot(bar->grab(), "taxaro-costpage-height.png");
}

// Under the ČKOM methodology the variant list offers the price regulation, which prices a family
// house by its type, construction, roof and attic from the regulation's table.
TEST_F(CostMethodPageTest, AFamilyHouseIsPricedByItsBuildingTypeUnderTheCkomMethodology) {
  window->Documents().New();
  SettleCostPage();
  bar = dynamic_cast<TFPosudekBar*>(Status().GetActiveWindow());
  ASSERT_NE(bar, nullptr);
  review = bar->GetReview();
  auto* title = dynamic_cast<TFTitulniStranaFrame*>(bar->CurrentSectionFrame());
  ASSERT_NE(title, nullptr) << "a new appraisal opens on its title page";
  Choose(title->findChild<TKXSelection*>("MetodikaSelection"), 81);
  ASSERT_EQ(review->GetRootData().GetDword("Titulni strana.Metodika"), 81u);

  ShowCostPage();
  TKXSelection& variants = *page->Header()->VariantChoice();
  std::vector<std::string> offered;
  for (const SelItem* item = variants.GetParams(); item && item->id != kSelItemEnd; ++item) offered.emplace_back(item->text);
  EXPECT_EQ(offered, (std::vector<std::string>{"Věcná hodnota dle THU"_cp, "Věcná hodnota dle vyhlášky"_cp,
                                               "Věcná hodnota dle rozpočtu"_cp}));
  Choose(&variants, 1);
  TFVecnaFrame& regulated = CostFrame();
  ASSERT_EQ(regulated.VariantIndex(), 1);

  Choose(regulated.TypStavbySelection1, 37);
  ASSERT_STREQ(regulated.TypStavbySelection1->ShownText().c_str(), "Rodinný dům - podsklepený s 2 NP"_cp);
  Choose(regulated.KonstrukceSelection1, 0);
  Choose(regulated.PodkroviSelection1, 0);
  ASSERT_STREQ(regulated.KonstrukceSelection1->ShownText().c_str(), "zděná"_cp);
  EXPECT_EQ(Data().GetDword("Pocet bytovych jednotek RD"), 1u);
  EXPECT_EQ(Data().GetByte("Strecha"), 0);
  page->CurrentMethod()->Compute(nullptr);
  EXPECT_DOUBLE_EQ(Data().GetDouble("Jednotkova cena AC"), std::round(2080 * 2.126 * 1.04));
  EXPECT_EQ(Data().GetDword("Vybaveni typ"), 2u);

  Choose(regulated.StrechaSelection1, 1);
  page->CurrentMethod()->Compute(nullptr);
  EXPECT_DOUBLE_EQ(Data().GetDouble("Jednotkova cena AC"), std::round(2280 * 2.126 * 1.04));
  Choose(regulated.PodkroviSelection1, 1);
  page->CurrentMethod()->Compute(nullptr);
  EXPECT_DOUBLE_EQ(Data().GetDouble("Jednotkova cena AC"), std::round(2280 * 2.126 * 1.075));
  SaveShot(bar->grab(), "taxaro-costpage-regulation.png");
}

}  // namespace
