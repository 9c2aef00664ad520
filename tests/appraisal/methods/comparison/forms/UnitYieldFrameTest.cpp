/*
 * Checks the unit yield frame inside a host form, from its tabs and panels to the values it
 * computes for flats, garages and non-residential units. The base fixture supplies the review;
 * this one adds a rent object, takes its first method and gives it the yield variant for units.
 * Types and units are rows of the overview in the review's root data, and the opened frame is
 * bound to that same object. Tests change a field and then call the sheet or button handler that
 * would follow a user's edit, reading the results from the rows and from the method's totals.
 */
#include "appraisal/methods/comparison/forms/VynosTrhFrame2.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/methods/comparison/forms/ComparisonFrames.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/valuation/ValuationFrames.h"
#include "appraisal/review/valuation/YieldMethodVariants.h"
#include "tests/appraisal/methods/comparison/forms/YieldFrameFixture.h"
#include "tests/appraisal/review/ValuationMethodsFixture.h"
#include "tests/support/DataClassTesting.h"
#include "Shots.h"

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

namespace {

using comparisonformstest::ReviewHostForm;
using valuationmethodstest::ValuationMethodsTest;

class UnitYieldFrameTest : public ValuationMethodsTest {
 protected:
  // The base setup runs first because the yields group that receives the rent object comes from
  // it.
  void SetUp() override {
    ValuationMethodsTest::SetUp();
    InstallComparisonFrames();
    rent = AddObject(yields, 0);
    yield = rent->GetMethod(0);
    yield->SetVariant(TKXRegReviewHierarchy::FindVariant("VYNOSOVA_HODNOTA_VAR_BD"));
  }

  // The host is destroyed before the base fixture takes down the review whose data it is bound to.
  void TearDown() override {
    host.reset();
    InstallValuationFrameMaker(ValuationFrameKind::UnitYield, nullptr);
    ValuationMethodsTest::TearDown();
  }

  // The host gets the method's and the rent object's data before the frame is created in it. The
  // fixture keeps the host and not the frame, so the returned pointer is good only as long as the
  // host. A wrong frame type is reported and gives null, which the tests assert on.
  TFVynosTrhFrame2* Open() {
    host = std::make_unique<ReviewHostForm>(review.get(), 1400, 900);
    host->SetFrameData(nullptr, &yield->GetData(), &rent->GetData());
    auto* frame = dynamic_cast<TFVynosTrhFrame2*>(WidgetOf(CreateUnitYieldFrame(yield, WinControlHandle(host.get()))));
    EXPECT_NE(frame, nullptr);
    if (!frame) return nullptr;
    frame->setGeometry(0, 0, host->width(), host->height());
    host->show();
    QApplication::processEvents();
    return frame;
  }

  // The overview belongs to the root data and not to the method, so rows can be added before the
  // frame is opened.
  TKXDataClassObject& Overview() { return *static_cast<TKXDataClassObject*>(Root().GetDataObject("Prehled jednotek")); }

  // These figures enter each value of the type's units: 90 percent of the rent counts, costs are 1
  // percent of "RC" plus 10 per unit of area, and the profit is capitalised at 6 percent.
  TKXDataClassObject& AddType(const char* list, std::uint16_t id, const char* name) {
    TKXDataClassObject& type = Append(Overview(), list);
    type.SetWord("Id", id);
    type.SetString("Nazev", name);
    type.SetDouble("Procento pronajmuti", 90);
    type.SetDouble("Naklady P", 1);
    type.SetDouble("ON", 10);
    type.SetDouble("Urok", 6);
    return type;
  }

  // Here area is the name of the field and value the size, because garages use "Plocha" and the
  // other kinds "Zapocitatelna plocha". "RC" is the base for the percentage costs.
  TKXDataClassObject& AddUnit(const char* list, std::uint16_t type, const char* area, double value) {
    TKXDataClassObject& unit = Append(Overview(), list);
    unit.SetString("Objekt", "A");
    unit.SetString("Cislo", "1");
    unit.SetInt8("Podlazi", 1);
    unit.SetWord("Typ prostoru", type);
    unit.SetDouble(area, value);
    unit.SetDouble("RC", 200000);
    return unit;
  }

  static void Grab(QWidget* frame, TKXPageControl* pages, int index, const char* name) {
    pages->setCurrentIndex(index);
    QApplication::processEvents();
    SaveShot(frame->grab(), QString("unityield_%1.png").arg(name));
  }

  TKXObject* rent = nullptr;
  TKXMethod* yield = nullptr;
  std::unique_ptr<ReviewHostForm> host;
};

TEST_F(UnitYieldFrameTest, OpensBoundToTheUnitOverviewWithItsTabs) {
  TFVynosTrhFrame2* frame = Open();
  ASSERT_NE(frame, nullptr);
  // Compares pointers: the frame must work on the root's overview itself, not on a copy.
  EXPECT_EQ(yield->GetData().GetDataObject("Prehled jednotek"), Root().GetDataObject("Prehled jednotek"));
  std::vector<std::string> tabs;
  for (int i = 0; i < frame->Pages()->count(); ++i) tabs.push_back(frame->Pages()->tabText(i).toStdString());
  // The tab texts were read as UTF-8, so these literals are plain, without the _cp suffix used
  // elsewhere.
  EXPECT_EQ(tabs, (std::vector<std::string>{"Bytové prostory", "Nebytové prostory", "Garáže a garážová stání", "Popis"}));
  EXPECT_EQ(frame->Page(TFVynosTrhFrame2::ukFlats).units->objectName(), "BytySheet");
  // The garage page has no size sheet, so code that goes through the pages must expect null here.
  EXPECT_EQ(frame->Page(TFVynosTrhFrame2::ukGarages).sizes, nullptr);
  std::uint16_t context = 0;
  frame->Description()->OnGetContext(frame->Description(), context);
  EXPECT_EQ(context, 204);
  // Methodology group 3 has no economic-life panel.
  EXPECT_FALSE(frame->LifetimePanel()->isVisibleTo(frame));
}

TEST_F(UnitYieldFrameTest, EconomicLifePanelShowsTheRecommendedRange) {
  // Set before opening, so that the frame already finds this methodology group when it decides
  // about the panel.
  Root().SetDword("Titulni strana.Metodika", 11);
  TFVynosTrhFrame2* frame = Open();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->LifetimePanel()->isVisibleTo(frame));
  const std::string text = frame->LifetimeLabel()->GetText().c_str();
  // Searching backwards from position 0 can match only at the start, so this is a test for the
  // prefix. The years in between are not checked.
  EXPECT_EQ(text.rfind("Celková doporučená ekonomická životnost stavby: "_cp, 0), 0u) << text;
  EXPECT_EQ(text.substr(text.size() - 4), " let");
  Grab(frame, frame->Pages(), 0, "flats_lifetime");
}

TEST_F(UnitYieldFrameTest, MonthlyRentOfAGarageGivesItsValueAndTotals) {
  AddType("Typy garazi", 1, "Garáž"_cp);
  TKXDataClassObject& garage = AddUnit("Garaze", 1, "Plocha", 15);
  // The rent is the area "Plocha" times the unit rent: the monthly rent is spread over it too.
  garage.SetDouble("Upravena plocha", 18);
  TFVynosTrhFrame2* frame = Open();
  ASSERT_NE(frame, nullptr);
  const TFVynosTrhFrame2::KindPage& page = frame->Page(TFVynosTrhFrame2::ukGarages);
  garage.SetDouble("MN", 1250);
  page.units->OnDataChanged(page.units, 0, 6, "MN");
  // Twelve months of 1250 make 15000, spread over "Plocha" 15 gives 1000. Using the adjusted area
  // of 18 would give about 833.
  EXPECT_DOUBLE_EQ(garage.GetDouble("ON"), 1000);
  EXPECT_DOUBLE_EQ(garage.GetDouble("Najem"), 15000.00);
  // Costs are 1 percent of 200000 plus 10 * 15, that is 2000 + 150 = 2150. The profit is then
  // 15000 * 0.9 - 2150 = 11350.
  EXPECT_DOUBLE_EQ(garage.GetDouble("Naklady"), 2150.00);
  EXPECT_DOUBLE_EQ(garage.GetDouble("Zisk"), 11350.00);
  // 11350 / 0.06 = 189166.67, rounded to a whole number. As the only garage, it is also the total
  // shown below.
  EXPECT_DOUBLE_EQ(garage.GetDouble("CV"), 189167);
  EXPECT_EQ(std::string(page.totals[2]->GetText().c_str()), "189\xA0" "167,00");
  Grab(frame, frame->Pages(), 2, "garages");
}

TEST_F(UnitYieldFrameTest, TypeRentButtonsAndValueAllDriveTheFlats) {
  TKXDataClassObject& type = AddType("Typy bytu", 2, "2+1");
  AddType("Typy bytu", 3, "3+1");
  TKXDataClassObject& flat = AddUnit("Byty", 2, "Zapocitatelna plocha", 60);
  TKXDataClassObject& other = AddUnit("Byty", 3, "Zapocitatelna plocha", 60);
  flat.SetBool("Present", false);
  other.SetBool("Present", false);
  TFVynosTrhFrame2* frame = Open();
  ASSERT_NE(frame, nullptr);
  TKXDataObject& data = yield->GetData();
  // The band covers the flats' area of 60 with a neutral coefficient; without a matching band the
  // coefficient would be 0 and so would the totals.
  TKXDataClassObject& band = Append(data, "Koef byty velikost");
  band.SetInt32("Od", 0);
  band.SetInt32("Do", 100);
  band.SetDouble("Hodnota", 1);
  const TFVynosTrhFrame2::KindPage& page = frame->Page(TFVynosTrhFrame2::ukFlats);

  // Marks both flats as valued. The total stays empty or zero because no rent has been entered
  // yet.
  page.valueAll->OnClick(page.valueAll);
  EXPECT_TRUE(flat.GetBool("Present"));
  EXPECT_TRUE(other.GetBool("Present"));
  EXPECT_TRUE(is_NaN(data.GetDouble("CNB")) || data.GetDouble("CNB") == 0);

  type.SetDouble("OC", 1000);
  // A changed type rent reaches only the flats of that type: 60 * 1000 = 60000, while the flat of
  // type 3 still has none.
  page.types->OnDataChanged(page.types, 0, 1, "OC");
  EXPECT_DOUBLE_EQ(flat.GetDouble("ON"), 1000);
  EXPECT_TRUE(is_NaN(other.GetDouble("ON")) || other.GetDouble("ON") == 0);
  EXPECT_DOUBLE_EQ(data.GetDouble("CNB"), 60000);

  Element(Overview(), "Typy bytu", 1).SetDouble("OC", 500);
  // The second type's rent was written without its handler, so this button has to pick it up. The
  // other flat adds 60 * 500 = 30000, making 90000.
  page.recalc->OnClick(page.recalc);
  EXPECT_DOUBLE_EQ(other.GetDouble("ON"), 500);
  EXPECT_DOUBLE_EQ(data.GetDouble("CNB"), 90000);

  const SelItem* choices = nullptr;
  page.units->OnSelectionSetParams(static_cast<TSheetModel*>(page.units), 0, 5, "Typ prostoru", choices);
  ASSERT_NE(choices, nullptr);
  EXPECT_EQ(choices[0].id, 2u);
  EXPECT_STREQ(choices[1].text, "3+1");
  EXPECT_EQ(choices[2].id, kSelItemEnd);

  bool can = true;
  page.units->OnCanInsertLine(page.units, 0, can);
  EXPECT_FALSE(can);
  can = true;
  page.types->OnCanInsertLine(page.types, 0, can);
  EXPECT_FALSE(can);
  // The unit and type sheets refuse new rows through this handler; the size sheet has none set, so
  // nothing there objects to an insertion.
  EXPECT_FALSE(page.sizes->OnCanInsertLine);
  Grab(frame, frame->Pages(), 0, "flats");
}

TEST_F(UnitYieldFrameTest, NonResidentialTabShowsItsUnits) {
  AddType("Typy nebytu", 1, "Kancelář"_cp);
  // Area and rent are both given, so the zero total below comes from the missing size band and not
  // from missing input.
  AddUnit("Nebyty", 1, "Zapocitatelna plocha", 40).SetDouble("ON", 1500);
  TFVynosTrhFrame2* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->RecalcNonResidential();
  EXPECT_DOUBLE_EQ(yield->GetData().GetDouble("CNN"), 0);  // no size band: coefficient 0
  Grab(frame, frame->Pages(), 1, "nonresidential");
  Grab(frame, frame->Pages(), 3, "description");
}

}  // namespace
