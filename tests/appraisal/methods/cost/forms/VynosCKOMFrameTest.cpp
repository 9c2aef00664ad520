/*
 * Tests the ČKOM yield frame on a complete small appraisal: a registered methodology with a
 * section of buildings and a section of yields, buildings with floors and rooms, and usual rents
 * in the analysis. Buildings are added first; Open then creates the yield object, picks its
 * variant and lets the installed maker build the frame. From there the tests edit rent rows or
 * press buttons, and check the amounts in the method's record together with what the edits and the
 * sheet show. Reproduction costs come from a table filled by the tests, so no real cost
 * computation is involved.
 */
#include "appraisal/methods/cost/forms/CostFormFrames.h"
#include "appraisal/methods/cost/forms/VynosCKOMFrame.h"

#include "MessageSink.h"
#include "WearTestAppraisal.h"

#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/document/yield/YieldMethodComputation.h"
#include "appraisal/document/yield/YieldRentRows.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/valuation/ValuationFrames.h"
#include "appraisal/review/valuation/YieldMethodVariants.h"
#include "tests/support/DataClassTesting.h"

#include <QApplication>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;

inline TKXDataClass ckomRootClass;
inline DataItem ckomRootItems[] = {
    Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    Saved("Analyza", dtDataObject, &DC_ANALYZA),
    Saved("Objects", dtBundle, "TKXObject"),
    Saved("ObjectsF", dtBundle, "TKXObject"),
    Saved("Object UID", dtDword),
    EndOfTable(),
};

// The reproduction cost each building's cost method reports, by its record.
std::map<const TKXDataObject*, double>& BuildingCosts() {
  static std::map<const TKXDataObject*, double> costs;
  return costs;
}

// Stands in for the cost method's computation. The cost is looked up by the address of the
// method's record; a method without an entry gets NaN, so a building the test didn't set up can't
// pass for one that costs nothing. The value goes both into the results and to the caller.
double ComputeBuildingCost(TKXMethod* method, TKXDataObject*, TKXDataObject* results) {
  const auto cost = BuildingCosts().find(&method->GetData());
  const double value = cost == BuildingCosts().end() ? KX_NaN : cost->second;
  results->SetDouble("RCB", value);
  return value;
}

// An appraisal of the methodology whose buildings are valued by a cost method with floors and
// whose yield is valued by the ČKOM variants, each object in a section of its own.
struct CkomMethodology {
  CkomMethodology() {
    // The record classes are registered once for the whole program, though a new methodology is
    // made for each test.
    static bool declared = [] {
      RegisterAppraisalDataClasses();
      RegisterCostMethodRecords();
      RegisterUnitComparisonYieldRecords();
      DeclareStandIn(ckomRootClass, "DC_CKOM_TEST_ROOT", ckomRootItems);
      return true;
    }();
    (void)declared;
    // Installed before the entries below are made, so that they are registered here and not in the
    // registry that was active before.
    previous = TKXRegReviewHierarchy::Install(&registry);
    costEntry = new TKXMMethod("Věcná"_cp, 210, "");
    cost = new TKXMVariant("Vecna test", 210, 1, "Věcná"_cp, "", "Věcná hodnota"_cp, 1, &DC_VECNA_THU,
                           &DC_VECNA_THU_V, nullptr, nullptr, ComputeBuildingCost, true);
    costEntry->variants = {cost};
    yieldEntry = new TKXMMethod("Výnosová"_cp, 211, "");
    // The offset from yvCkomConstant is the array index, which needs the three variant constants
    // to be consecutive. Open relies on the same offset.
    for (std::uint8_t index : {yvCkomConstant, yvCkomGrowing, yvCkomInflation})
      ckom[index - yvCkomConstant] =
          new TKXMVariant("CKOM test", 211, 204, "ČKOM"_cp, "", "Výnosová hodnota ČKOM"_cp, index, &DC_VYNOSOVA_TRH,
                          &DC_VYNOSOVA_TRH_V, CheckCkomYieldMethod, CreateCkomYieldFrame, ComputeCkomYield, true);
    yieldEntry->variants = {ckom[0], ckom[1], ckom[2]};
    auto* costDesc = new TKXMethodDesc("VecnaHodnota", "VecnaHodnota");
    costDesc->method = costEntry;
    // The cost method takes part in each building without being chosen, so AddBuilding can ask for
    // method 0 right away.
    costDesc->alwaysTakesPart = 1;
    costDesc->AddVariant(cost, cost->caption, "");
    auto* yieldDesc = new TKXMethodDesc("VynosovaHodnota", "VynosovaHodnota");
    yieldDesc->method = yieldEntry;
    for (TKXMVariant* variant : ckom) yieldDesc->AddVariant(variant, variant->caption, "");
    methodology = new TKXMReview(3871, "REV_CKOM_TEST", "Ckom", "zkušební metodika"_cp, nullptr);
    methodology->SetDataClasses(&ckomRootClass, nullptr);
    buildings = new TKXMSection("ObjektyAll", "SG_OBJEKTY", "Objekty", "");
    buildings->methodDescs = {costDesc};
    yields = new TKXMSection("VynosyAll", "SG_VYNOSY", "Výnosy"_cp, "");
    yields->methodDescs = {yieldDesc};
    methodology->sections = {buildings, yields};
  }
  ~CkomMethodology() {
    // Clear works on the installed registry, so it must run while this one is still installed;
    // afterwards it would empty the previous one.
    TKXRegReviewHierarchy::Clear();
    TKXRegReviewHierarchy::Install(previous);
    // The keys are addresses of records that don't outlive the test, and a later record could get
    // the same address.
    BuildingCosts().clear();
  }
  // A copy would share the entries, and the installed registry is known by its address.
  CkomMethodology(const CkomMethodology&) = delete;
  CkomMethodology& operator=(const CkomMethodology&) = delete;

  TKXRegReviewHierarchy registry;
  TKXRegReviewHierarchy* previous = nullptr;
  TKXMMethod* costEntry = nullptr;
  TKXMMethod* yieldEntry = nullptr;
  TKXMVariant* cost = nullptr;
  TKXMVariant* ckom[3] = {};
  TKXMReview* methodology = nullptr;
  TKXMSection* buildings = nullptr;
  TKXMSection* yields = nullptr;
};

class VynosCKOMFrameTest : public testing::Test {
 protected:
  // Prepares the title page and the analysis. The rents all start as NaN, so a kind without a rent
  // can't be mistaken for one at 0; then offices get 2400, flats 1800 and storage 850 per unit of
  // area and year.
  VynosCKOMFrameTest() {
    TKXDataObject& root = review.GetRootData();
    for (const char* item : {"Titulni strana", "Analyza"})
      if (!root.GetDataObject(item)) root.CreateDataObject(item, TKXDataObject::kNoIndex);
    for (const char* kind : {"obytne", "kancelar", "sklady", "provoz", "vyroba", "ostatni", "pozemky"})
      root.SetDouble(("Analyza.Obvykle najemne " + std::string(kind)).c_str(), KX_NaN);
    root.SetDouble("Analyza.Obvykle najemne kancelar", 2400);
    root.SetDouble("Analyza.Obvykle najemne obytne", 1800);
    root.SetDouble("Analyza.Obvykle najemne sklady", 850);
    // Makes the frame makers available; without it, Open would have no maker to build the ČKOM
    // frame.
    InstallCostFormFrames();
  }
  ~VynosCKOMFrameTest() override {
    // The form is destroyed while the review and its records still exist, and before the maker is
    // taken away.
    form.reset();
    InstallValuationFrameMaker(ValuationFrameKind::CkomYield, nullptr);
  }

  // The part index decides which buildings a yield object sees, and the future flag picks the list
  // the object is put into.
  TKXObject* AddObject(TKXMSection* section, std::uint32_t part, bool future = false) {
    auto* object = new TKXObject(&review, section);
    object->GetData().SetDword("Part index", part);
    review.Objects(future)->Insert(object);
    return object;
  }

  // A building of the part with a cost method of the reproduction cost and one floor.
  TKXDataObject& AddBuilding(std::uint32_t part, double reproductionCost, const char* floorName, bool future = false) {
    TKXObject* building = AddObject(m.buildings, part, future);
    TKXDataObject& data = building->GetMethod(0)->GetData();
    // Entered under the same record address that ComputeBuildingCost looks up.
    BuildingCosts()[&data] = reproductionCost;
    // Emptied first, so the building has exactly the one floor added here, whatever a new record
    // starts with.
    data.GetList("Podlazi")->Clear(true);
    TKXDataClassObject& floor = Append(data, "Podlazi");
    floor.SetString("Nazev", floorName);
    floor.GetList("Jednotky")->Clear(true);
    return floor;
  }

  // The area goes into the converted area, which the rents are computed from. The type code
  // decides the kind of rent or, as with 9900, that the room gives none.
  static void AddRoom(TKXDataObject& floor, const char* name, std::uint32_t type, double area) {
    TKXDataClassObject& room = Append(floor, "Jednotky");
    room.SetString("Nazev", name);
    room.SetDword("Typ_vymery_ex", type);
    room.SetDouble("Prepoctena_plocha", area);
  }

  // Opens the yield object's method of the variant through the installed maker.
  void Open(std::uint8_t variant, bool future = false) {
    yieldObject = AddObject(m.yields, 1);
    method = yieldObject->GetMethod(0);
    method->SetVariant(m.ckom[variant - yvCkomConstant]);
    // Set before the frame is made, because the maker binds the frame to the state it finds in the
    // method's record.
    Data().SetBool("IsFuture", future);
    form = std::make_unique<reviewformtest::TReviewForm>(&review, nullptr);
    // The form gets the method's and the object's data before the frame is created inside it.
    form->SetFrameData(form.get(), &Data(), &yieldObject->GetData());
    // The maker returns a window handle, not a widget. The cast gives null if the handle leads to
    // another kind of frame, which the next check catches.
    frame = dynamic_cast<TFVynosCKOMFrame*>(
        WidgetOf(MakeValuationFrame(ValuationFrameKind::CkomYield, method, WinControlHandle(form.get()))));
    ASSERT_NE(frame, nullptr);
    form->show();
    QApplication::processEvents();
  }

  TKXDataObject& Data() { return method->GetData(); }
  TKXDataObject& Rent(std::uint16_t index) { return Element(Data(), "Vynosy", index); }
  std::uint16_t RentCount() { return Data().GetList("Vynosy")->GetCount(); }
  std::string RentName(std::uint16_t index) { return Rent(index).GetString("Nazev").c_str(); }

  // Declared before the review, which is built from its methodology and must be destroyed before
  // it.
  CkomMethodology m;
  TKXReview review{m.methodology};
  TKXObject* yieldObject = nullptr;
  TKXMethod* method = nullptr;
  std::unique_ptr<reviewformtest::TReviewForm> form;
  TFVynosCKOMFrame* frame = nullptr;
};

// The growth panel stays visible in variant 40 and only its row is hidden. The variant is then
// changed on the same frame, so SetupForVariant must also be able to bring hidden rows back.
TEST_F(VynosCKOMFrameTest, VariantFortyHidesGrowthAndInflationAndFortyTwoShowsBoth) {
  Open(yvCkomConstant);
  EXPECT_TRUE(frame->GrowthPanel()->isVisible());
  EXPECT_FALSE(frame->GrowthRow()->isVisible());
  EXPECT_FALSE(frame->InflationRow()->isVisible());
  weartest::SavePicture(*frame, "ckom_yield_40");
  frame->SetupForVariant(yvCkomGrowing);
  EXPECT_TRUE(frame->GrowthRow()->isVisible());
  EXPECT_FALSE(frame->InflationRow()->isVisible());
  frame->SetupForVariant(yvCkomInflation);
  EXPECT_TRUE(frame->GrowthRow()->isVisible());
  EXPECT_TRUE(frame->InflationRow()->isVisible());
}

TEST_F(VynosCKOMFrameTest, TheMakerBindsTheMethodItsStateAndTheBuildingsOfItsPart) {
  // Three buildings with clearly different costs: the part's current one, the part's future one
  // and one of another part. A wrong state or part, or a sum over several, would show in the
  // reproduction cost.
  AddBuilding(1, 2000000, "1.NP");
  AddBuilding(1, 500000, "1.NP", true);
  review.GetRootData().SetByte("Titulni strana.Druh casti", 1);
  AddBuilding(2, 9000000, "1.NP");
  Open(yvCkomInflation, true);
  EXPECT_EQ(frame->Method(), method);
  EXPECT_TRUE(frame->IsFuture());
  EXPECT_EQ(Data().GetDouble("Reprodukci cena"), 500000) << "the future state's building of the part";
  EXPECT_TRUE(Data().GetBool("IsFuture")) << "the method keeps its own state";
  EXPECT_TRUE(Data().GetBool("IsInflace"));
}

TEST_F(VynosCKOMFrameTest, EditingARowPricesItAndRecomputesTheValue) {
  Open(yvCkomInflation);
  TKXDataClassObject& row = Append(Data(), "Vynosy");
  row.SetDword("Typ", 2);
  row.SetDouble("Vymera", 300);
  frame->Sheet()->RecreateSheet();
  frame->KXSheet1DataChanged(nullptr, 0, rrcKind);
  // Kind 2 takes the storage rent: 850 × 300 = 255,000 a year, and a twelfth of it, 21,250, a
  // month.
  EXPECT_EQ(row.GetDouble("JCena"), 850);
  EXPECT_EQ(row.GetDouble("Hodnota"), 255000);
  EXPECT_EQ(row.GetDouble("Najem"), 21250);
  EXPECT_EQ(Data().GetDouble("Prijmy celkem"), 255000) << "the method was recomputed";
  // The expected text comes from the edit's own formatting, so the check doesn't depend on how
  // numbers are written.
  EXPECT_EQ(frame->Edit("KXDoubleEdit5")->GetText(), frame->Edit("KXDoubleEdit5")->FormatValue(255000));

  TKXDataClassObject& monthly = Append(Data(), "Vynosy");
  monthly.SetDouble("Vymera", 60);
  monthly.SetDouble("Najem", 4500);
  // The changed column decides the direction. From the monthly rent it goes backwards: 4,500 × 12
  // = 54,000 a year, and divided by the area of 60 that is 900 per unit. The entered rent itself
  // is kept.
  frame->KXSheet1DataChanged(nullptr, 1, rrcMonthlyRent);
  EXPECT_EQ(monthly.GetDouble("Hodnota"), 54000);
  EXPECT_EQ(monthly.GetDouble("JCena"), 900);
  // 255,000 from the first row plus 54,000.
  EXPECT_EQ(Data().GetDouble("Prijmy celkem"), 309000);
}

TEST_F(VynosCKOMFrameTest, GrowthAndInflationEnterTheValueOfVariantFortyTwo) {
  Open(yvCkomInflation);
  Append(Data(), "Vynosy").SetDouble("Hodnota", 78500);
  Data().SetDouble("Urok", 6);
  Data().SetWord("Doba pronajmuti", 30);
  Data().SetDouble("Progres", 2);
  // The first run has zero inflation and everything else equal, so the difference between the two
  // values comes from inflation alone.
  Data().SetDouble("Inflace", 0);
  frame->Recompute();
  const double withoutInflation = Data().GetDouble("Cena");
  Data().SetDouble("Inflace", 1);
  frame->Recompute();
  EXPECT_GT(Data().GetDouble("Cena"), withoutInflation);
  EXPECT_EQ(frame->Edit("KXDoubleEdit12")->GetText(), frame->Edit("KXDoubleEdit12")->FormatValue(Data().GetDouble("Cena")));
}

// What the user types is stored, refused beyond the limit, and recomputes the method.
TEST_F(VynosCKOMFrameTest, TypedLossOfIncomeRecomputesAndIsRefusedAboveNinetyFive) {
  Open(yvCkomInflation);
  Append(Data(), "Vynosy").SetDouble("Hodnota", 200000);
  frame->Recompute();
  TKXDoubleEdit* loss = frame->Edit("KXDoubleEdit1");
  // Imitates a user: the old text is cleared so the keys don't add to it, and moving the focus to
  // another edit is what stores the entry.
  auto type = [&](const char* text) {
    loss->setFocus();
    QApplication::processEvents();
    loss->SetText("");
    QTest::keyClicks(loss->Window(), text);
    frame->Edit("KXDoubleEdit33")->setFocus();
    QApplication::processEvents();
  };
  type("10");
  EXPECT_EQ(Data().GetDouble("Ztrata najemneho"), 10);
  // A loss of 10 % takes 20,000 from the 200,000.
  EXPECT_EQ(Data().GetDouble("Vynosy celkem"), 180000);
  EXPECT_EQ(frame->Edit("KXDoubleEdit3")->GetText(), frame->Edit("KXDoubleEdit3")->FormatValue(180000));
  // Created only now, just before the entry that must be refused, so it collects that message
  // alone.
  MessageSink sink;
  type("96");
  EXPECT_EQ(sink.Shown().size(), 1u) << "the loss of income is at most 95 %";
  EXPECT_EQ(Data().GetDouble("Ztrata najemneho"), 10);
}

// Basis 2 means an amount and basis 0 a percentage. The percentage edit is hidden or shown,
// whereas the amount edit is locked or unlocked, and switching back must restore both.
TEST_F(VynosCKOMFrameTest, AnAmountBasisShowsTheAmountInsteadOfThePercentage) {
  Open(yvCkomConstant);
  std::int32_t amount = 2;
  frame->BasisChoice(1)->SetData(&amount, setStore);
  EXPECT_EQ(Data().GetByte("Provoz D"), 2);
  EXPECT_FALSE(frame->PercentEdit(1)->isVisible());
  EXPECT_TRUE(frame->AmountEdit(1)->isEnabled());
  std::int32_t percent = 0;
  frame->BasisChoice(1)->SetData(&percent, setStore);
  EXPECT_TRUE(frame->PercentEdit(1)->isVisible());
  EXPECT_FALSE(frame->AmountEdit(1)->isEnabled());
}

TEST_F(VynosCKOMFrameTest, TheTakeOverFromTheFloorsReplacesTheRowsWithoutAsking) {
  TKXDataObject& floor = AddBuilding(1, 1000000, "1.NP");
  AddRoom(floor, "Kancelář"_cp, 1000, 40);
  AddRoom(floor, "Byt", 1300, 60);
  AddRoom(floor, "Chodba", 9900, 12);
  // This building belongs to part 2, while the yield object belongs to part 1.
  AddBuilding(2, 1000000, "2.NP");
  Open(yvCkomConstant);
  // A row entered by hand, which the take-over must remove although it doesn't come from any
  // floor.
  Append(Data(), "Vynosy").SetString("Nazev", "ručně"_cp);
  MessageSink sink;
  QTest::mouseClick(frame->TakeOverButton(), Qt::LeftButton);
  EXPECT_TRUE(sink.Shown().empty());
  ASSERT_EQ(RentCount(), 2) << "the typed row is gone; the other part's building and the non-lettable room give no row";
  EXPECT_EQ(RentName(0), "Stavba 1, 1.NP, Kancelář"_cp);
  EXPECT_EQ(Rent(0).GetDword("Typ"), 1u);
  // Office: 40 × 2,400 = 96,000 a year, 8,000 a month. The flat below gives 60 × 1,800 = 108,000
  // and 9,000.
  EXPECT_EQ(Rent(0).GetDouble("Hodnota"), 96000);
  EXPECT_EQ(Rent(0).GetDouble("Najem"), 8000);
  EXPECT_EQ(RentName(1), "Stavba 1, 1.NP, Byt");
  EXPECT_EQ(Rent(1).GetDword("Typ"), 0u);
  EXPECT_EQ(Rent(1).GetDouble("Hodnota"), 108000);
  EXPECT_EQ(Rent(1).GetDouble("Najem"), 9000);
  EXPECT_EQ(frame->Sheet()->GetLineCnt(), 3) << "the sheet shows both rows and its extra line";

  frame->TakeOverButton()->Click();
  EXPECT_TRUE(sink.Shown().empty());
  EXPECT_EQ(RentCount(), 2) << "taking over again replaces the rows, it adds none";
}

// The first row has no area, so no yearly rent can be computed for it. It must still get its unit
// rent, and the loop must go on to the second row.
TEST_F(VynosCKOMFrameTest, RepricingTakesTheAnalysisRentsPastARowWithoutArea) {
  Open(yvCkomGrowing);
  for (auto [kind, area] : {std::pair{0u, KX_NaN}, std::pair{1u, 10.0}}) {
    TKXDataClassObject& row = Append(Data(), "Vynosy");
    row.SetDword("Typ", kind);
    row.SetDouble("Vymera", area);
  }
  MessageSink sink;
  QTest::mouseClick(frame->RepriceButton(), Qt::LeftButton);
  EXPECT_TRUE(sink.Shown().empty());
  EXPECT_EQ(Rent(0).GetDouble("JCena"), 1800);
  // Kind 1 is the office rent: 2,400 × 10 = 24,000 a year, 2,000 a month.
  EXPECT_EQ(Rent(1).GetDouble("Hodnota"), 24000);
  EXPECT_EQ(Rent(1).GetDouble("Najem"), 2000);
}

// Fills the frame with typical data and saves a picture of both pages to be looked at. The one
// value checked is that the price is positive.
TEST_F(VynosCKOMFrameTest, TheFrameLooksRightInVariantFortyTwo) {
  TKXDataObject& floor = AddBuilding(1, 3500000, "1.NP");
  AddRoom(floor, "Kancelář"_cp, 1000, 40);
  AddRoom(floor, "Byt", 1300, 60);
  Open(yvCkomInflation);
  MessageSink sink;
  frame->TakeOverButton()->Click();
  Data().SetDouble("Urok", 6);
  Data().SetWord("Doba pronajmuti", 40);
  Data().SetDouble("Progres", 1.5);
  Data().SetDouble("Inflace", 2);
  Data().SetDouble("Udrzba P", 1);
  // The fields were written directly into the record, so the computation has to be started by hand
  // before the picture is taken.
  frame->Recompute();
  form->resize(frame->width() + 20, frame->height() + 20);
  QApplication::processEvents();
  weartest::SavePicture(*frame, "ckom_yield_42");
  frame->Pages()->setCurrentIndex(1);
  QApplication::processEvents();
  weartest::SavePicture(*frame, "ckom_yield_42_popis");
  EXPECT_GT(Data().GetDouble("Cena"), 0);
}

}  // namespace

namespace {

// A long rent list scrolls in its own place above the buttons: the buttons stay clear of it,
// and its last row and the extra line can be scrolled into view, also by Down.
TEST_F(VynosCKOMFrameTest, ALongRentListScrollsAboveTheButtonsAndShowsItsLastRow) {
  Open(yvCkomInflation);
  for (int row = 0; row < 12; ++row) Append(Data(), "Vynosy").SetString("Nazev", ("Prostor " + std::to_string(row + 1)).c_str());
  TKXSheet* sheet = frame->Sheet();
  sheet->RecreateSheet();
  form->resize(frame->width() + 20, frame->height() + 20);
  form->show();
  // The Down key later goes to the focused widget, which needs an active window.
  form->activateWindow();
  (void)QTest::qWaitForWindowActive(form.get());
  QApplication::processEvents();

  auto* place = frame->findChild<QScrollArea*>("KXSheet1Place");
  ASSERT_NE(place, nullptr);
  // The sheet lies directly in the scroll area's viewport, which the coordinate mapping below
  // relies on.
  ASSERT_EQ(sheet->parentWidget(), place->viewport());
  EXPECT_FALSE(place->geometry().intersects(frame->TakeOverButton()->geometry()));
  EXPECT_GT(sheet->height(), place->viewport()->height()) << "twelve rows are taller than their place";
  // Moves the line's rectangle from sheet to viewport coordinates and asks whether it fits in
  // completely. It is one pixel wide, so the sheet's width doesn't matter, just the vertical
  // position.
  const auto lineShown = [&](int row) {
    const TGridLine& line = *sheet->GetLine(row);
    const QRect inPlace(sheet->mapTo(place->viewport(), QPoint(0, line.GetTop())), QSize(1, line.GetHeight()));
    return place->viewport()->rect().contains(inPlace);
  };
  // The extra line is the last one, at index 12, and the twelfth rent row is just before it.
  const int extra = sheet->GetLineCnt() - 1;
  // Checked before moving, as otherwise a line that was in view from the start would pass the
  // later checks without any scrolling.
  EXPECT_FALSE(lineShown(extra));
  ASSERT_TRUE(sheet->FocusOnColRow(1, extra - 1));
  QApplication::processEvents();
  EXPECT_TRUE(lineShown(extra - 1)) << "the line moved to comes into view";
  // Sent to whichever widget has the focus after the move, as a real key press would be.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(sheet->CurrentLine, extra);
  EXPECT_TRUE(lineShown(extra)) << "Down brings the extra line into view";
}

}  // namespace
