#include "appraisal/methods/comparison/forms/PorovTrhFrame2.h"

#include "MessageSink.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "appraisal/methods/comparison/forms/ComparisonFrames.h"
#include "appraisal/methods/comparison/market/MarketComparisonMethod.h"
#include "appraisal/methods/comparison/units/UnitComparisonValuation.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/valuation/ValuationFrames.h"
#include "tests/appraisal/review/TestMethodology.h"
#include "tests/support/DataClassTesting.h"
#include "Shots.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using reviewtest::AddObject;
using Kind = TFPorovTrhFrame2;

// Shared by all tests in the process, so a test that checks it sets it to zero first.
int unitComputations = 0;

// Counts the call and passes it on unchanged, so the prices under test come from the real
// computation.
double CountedUnitComputation(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results) {
  ++unitComputations;
  return ComputePorovnavaciTrhBD(method, detail, results);
}

// Built on first use and kept for the rest of the process, so methods of successive tests can all
// point to the same variant.
TKXMVariant& UnitComparisonVariant() {
  static TKXMVariant variant("POROVNAVACI_HODNOTA_BD_VAR", 212, 202, "Porovnávací metoda pro ocenění bytových domů"_cp,
                             "", "", 2, &DC_POROVNAVACI_TRH, &DC_POROVNAVACI_TRH_V, CheckPorovnavaciTrh,
                             CreatePorovTrhFrame2, CountedUnitComputation, false);
  return variant;
}

class UnitComparisonFrameTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterUnitComparisonYieldRecords();
    RegisterMarketComparisonClasses();
  }

  void SetUp() override {
    InstallComparisonFrames();
    // The method's data points at the fixture's own overview, so rows appended there are the ones
    // the frame shows and prices.
    method->GetData().GetDataObject("Prehled jednotek") = &overview;
  }

  // The frame goes while the method's data still exists. The opener is static and may capture a
  // test's local variables, so it must not stay installed after the test.
  void TearDown() override {
    frame.reset();
    TFPorovTrhFrame2::SetTypePriceOpener(nullptr);
    InstallValuationFrameMaker(ValuationFrameKind::UnitComparison, nullptr);
  }

  // Creates the frame through the same factory the variant names and hands it to the fixture,
  // which keeps it until TearDown or the next Open().
  TFPorovTrhFrame2& Open() {
    frame.reset(dynamic_cast<TFPorovTrhFrame2*>(WidgetOf(CreatePorovTrhFrame2(method, nullptr))));
    EXPECT_NE(frame, nullptr);
    frame->resize(1400, 900);
    return *frame;
  }

  TKXDataObject& Data() { return method->GetData(); }

  // The id is what a unit's "Typ prostoru" refers to; a unit with the same number takes its price
  // from this type.
  TKXDataClassObject& AddType(const char* list, std::uint16_t id, const char* name) {
    TKXDataClassObject& type = Append(overview, list);
    type.SetWord("Id", id);
    type.SetString("Nazev", name);
    return type;
  }

  // Coefficients of 1 and a zero "Plocha zahrada" leave the price unaffected, so a test sets only
  // the factor it is about.
  TKXDataClassObject& AddUnit(const char* list, std::uint16_t type, double area) {
    TKXDataClassObject& unit = Append(overview, list);
    unit.SetString("Objekt", "A");
    unit.SetString("Cislo", "1");
    unit.SetInt8("Podlazi", 1);
    unit.SetWord("Typ prostoru", type);
    // Garages keep their area in a different field from the other kinds. The conversion to
    // std::string makes this a comparison of text and not of pointers.
    unit.SetDouble(std::string(list) == "Garaze" ? "Plocha" : "Zapocitatelna plocha", area);
    unit.SetDouble("Koef typu", 1);
    unit.SetDouble("Koef vybaveni", 1);
    unit.SetDouble("Plocha zahrada", 0);
    return unit;
  }

  void Grab(int page, const char* name) {
    frame->Pages()->setCurrentIndex(page);
    frame->show();
    QApplication::processEvents();
    SaveShot(frame->grab(), QString("unitcomparison_%1.png").arg(name));
  }

  // The selection handlers take the sheet as its model base class; the return type does the
  // conversion.
  static TSheetModel* Model(TKXSheet* sheet) { return sheet; }

  reviewtest::TestMethodology m;
  TKXReview review{m.methodology};
  TKXObject* object = AddObject(review, m.comparison);
  // Members are initialised in the order they are declared, so the object above already exists
  // here. The variant is set at once, before SetUp writes into the method's data.
  TKXMethod* method = [this] {
    TKXMethod* comparison = object->GetMethod(0);
    comparison->SetVariant(&UnitComparisonVariant());
    return comparison;
  }();
  TKXDataClassObject overview{&DC_PREHLED_JEDNOTEK};
  std::unique_ptr<TFPorovTrhFrame2> frame;
  MessageSink sink;
};

TEST_F(UnitComparisonFrameTest, OpensOnTheFlatsAfterPricingEveryKind) {
  Data().SetDouble("SJC byty", 40000);
  TKXDataClassObject& flat = AddUnit("Byty", 1, 50);
  unitComputations = 0;
  TFPorovTrhFrame2& opened = Open();
  EXPECT_EQ(opened.Pages()->currentIndex(), 0);
  EXPECT_EQ(opened.Pages()->count(), 4);
  // The flat takes the average price of 40000, and 40000 * 50 = 2000000.
  EXPECT_DOUBLE_EQ(flat.GetDouble("JC"), 40000);
  EXPECT_DOUBLE_EQ(flat.GetDouble("UC"), 2000000);
  // Opening runs the computation three times, in line with the three kinds: flats, non-residential
  // units and garages.
  EXPECT_EQ(unitComputations, 3);
  std::uint16_t context = 0;
  opened.Description()->OnGetContext(opened.Description(), context);
  EXPECT_EQ(context, 202);
}

TEST_F(UnitComparisonFrameTest, ComparableFlatsSetTheAverageAndPriceTheFlats) {
  TKXDataClassObject& flat = AddUnit("Byty", 1, 70);
  flat.SetDouble("Plocha zahrada", 20);
  Data().SetDouble("JCP", 1000);
  TFPorovTrhFrame2& opened = Open();
  // The first comparable gives 5000000 / 100 * 1.0 = 50000, the second 3600000 / 60 * 0.9 = 54000,
  // so the average is 52000.
  for (const auto& [area, price, k1] : {std::tuple{100.0, 5000000.0, 1.0}, std::tuple{60.0, 3600000.0, 0.9}}) {
    TKXDataClassObject& comparable = Append(Data(), "Srovnavaci byty");
    comparable.SetDouble("Plocha", area);
    comparable.SetDouble("Cena", price);
    for (const char* k : {"K1", "K2", "K3", "K4", "K5", "K6", "K7"}) comparable.SetDouble(k, 1);
    comparable.SetDouble("K1", k1);
  }
  // The rows were appended after opening, so the sheet has to load them before its handlers are
  // called with row numbers.
  opened.ComparablesSheet()->GetData();
  TKXSheet* sheet = opened.ComparablesSheet();
  sheet->OnDataChanged(sheet, 0, 3, "Cena");
  sheet->OnDataChanged(sheet, 1, 5, "K1");
  EXPECT_DOUBLE_EQ(Element(Data(), "Srovnavaci byty", 1).GetDouble("UJC"), 54000);
  EXPECT_DOUBLE_EQ(Data().GetDouble("SJC byty"), 52000);
  // The literal is split after \xA0 because the zeros that follow would otherwise be read as part
  // of the hex escape.
  EXPECT_EQ(std::string(opened.DoubleEdit(1)->GetText().c_str()), "52\xA0" "000,00");
  EXPECT_DOUBLE_EQ(flat.GetDouble("JC"), 52000);
  // The garden area has its own price: 70 * 52000 + 20 * 1000 = 3660000.
  EXPECT_DOUBLE_EQ(flat.GetDouble("UC"), 70 * 52000 + 20 * 1000);
  // The first two columns do not price a comparable.
  Element(Data(), "Srovnavaci byty", 0).SetDouble("Cena", 0);
  // The price is now zero, so a recalculation would move the average. It stays at 52000, which
  // shows that an edit in column 1 starts none.
  sheet->OnDataChanged(sheet, 0, 1, "Dispozice");
  EXPECT_DOUBLE_EQ(Data().GetDouble("SJC byty"), 52000);
  // A removed comparable leaves the average and the flats' price.
  TKXList* comparables = Data().GetList("Srovnavaci byty");
  // The row leaves the list before the handler runs, so the average is formed from the remaining
  // comparable alone, 54000.
  comparables->Remove(comparables->GetItem(0));
  sheet->OnLineDeleted(sheet, 0, nullptr);
  EXPECT_DOUBLE_EQ(Data().GetDouble("SJC byty"), 54000);
  EXPECT_DOUBLE_EQ(flat.GetDouble("JC"), 54000);
  sheet->GetData();
  Grab(0, "flats");
}

TEST_F(UnitComparisonFrameTest, TypePriceDialogPricesTheNonResidentialUnits) {
  AddType("Typy nebytu", 1, "Kancelář"_cp);
  TKXDataClassObject& space = AddUnit("Nebyty", 1, 40);
  space.SetDouble("Koef vybaveni", 1.1);
  Data().SetDouble("JCPN", 0);
  // The unit's area of 40 falls into this band from 0 to 100 and so takes the coefficient 0.9.
  TKXDataClassObject& band = Append(Data(), "Koef nebyty velikost");
  band.SetInt32("Od", 0);
  band.SetInt32("Do", 100);
  band.SetDouble("Hodnota", 0.9);
  std::vector<std::string> opened;
  // Takes the place of the dialog: it records which type was opened and for which kind, then
  // writes a price as the dialog would.
  TFPorovTrhFrame2::SetTypePriceOpener([&opened](QWidget*, TKXDataObject& type, bool garages) {
    opened.push_back(std::string(type.GetString("Nazev").c_str()) + (garages ? "|g" : "|n"));
    type.SetDouble("UJC", 30000);
  });
  TFPorovTrhFrame2& frameRef = Open();
  TKXSheet* types = frameRef.TypeSheet(Kind::ukNonResidential);
  types->OnButtonClick(types, 0, 1, "");
  EXPECT_EQ(opened, (std::vector<std::string>{"Kancelář|n"_cp}));
  // A change in the price column must not open the dialog again, while the change in column 1
  // below does.
  types->OnDataChanged(types, 0, 2, "UJC");
  EXPECT_EQ(opened.size(), 1u);
  types->OnDataChanged(types, 0, 1, "");
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_DOUBLE_EQ(space.GetDouble("JC"), 30000);
  // The coefficients multiply to 1.1 * 0.9 = 0.99, the unit price becomes 30000 * 0.99 = 29700,
  // and 40 of those make 1188000.
  EXPECT_DOUBLE_EQ(space.GetDouble("KC"), 0.99);
  EXPECT_DOUBLE_EQ(space.GetDouble("UJC"), 29700);
  EXPECT_DOUBLE_EQ(space.GetDouble("UC"), 1188000);
  // Starts as true, so a false afterwards can only come from the handler refusing a new row.
  bool can = true;
  types->OnCanInsertLine(types, 0, can);
  EXPECT_FALSE(can);
  Grab(1, "nonresidential");
}

TEST_F(UnitComparisonFrameTest, GarageTypeButtonPricesPerPiece) {
  AddType("Typy garazi", 3, "Garáž"_cp);
  TKXDataClassObject& garage = AddUnit("Garaze", 3, 18);
  garage.SetDouble("Koef vybaveni", 1.1);
  TFPorovTrhFrame2::SetTypePriceOpener([](QWidget*, TKXDataObject& type, bool garages) {
    EXPECT_TRUE(garages);
    type.SetDouble("UJC", 350000);
  });
  TFPorovTrhFrame2& opened = Open();
  TKXSheet* types = opened.TypeSheet(Kind::ukGarages);
  types->OnButtonClick(types, 0, 1, "");
  // The price is 350000 * 1.1 = 385000 for the whole garage; its area of 18 plays no part, so both
  // fields are equal.
  EXPECT_DOUBLE_EQ(garage.GetDouble("UJC"), 385000);
  EXPECT_DOUBLE_EQ(garage.GetDouble("UC"), 385000);
  const SelItem* choices = nullptr;
  opened.UnitSheet(Kind::ukGarages)->OnSelectionSetParams(Model(opened.UnitSheet(Kind::ukGarages)), 0, 4, "", choices);
  // The choices end with a marker entry and not a count. With one garage type, entry 0 is that
  // type and entry 1 the marker.
  ASSERT_NE(choices, nullptr);
  EXPECT_EQ(choices[0].id, 3u);
  EXPECT_EQ(choices[1].id, kSelItemEnd);
  Grab(2, "garages");
}

TEST_F(UnitComparisonFrameTest, OrientationRowsNumberThemselvesAndLeaveTheirUnitsOnDeletion) {
  TKXDataClassObject& flat = AddUnit("Byty", 1, 50);
  TFPorovTrhFrame2& opened = Open();
  TKXSheet* orientations = opened.OrientationSheet(Kind::ukFlats);
  TKXDataClassObject& south = Append(Data(), "Koef byty orientace");
  south.SetString("Nazev", "jih");
  south.SetDouble("Hodnota", 1.05);
  // The handler numbers a new row itself: the first gets 1 and the second, below, gets 2. Units
  // refer to orientations by this number.
  orientations->OnLineInserted(orientations, &south, nullptr, 0);
  EXPECT_EQ(south.GetWord("Id"), 1);
  TKXDataClassObject& north = Append(Data(), "Koef byty orientace");
  north.SetString("Nazev", "sever");
  orientations->OnLineInserted(orientations, &north, nullptr, 1);
  EXPECT_EQ(north.GetWord("Id"), 2);

  const SelItem* choices = nullptr;
  TKXSheet* units = opened.UnitSheet(Kind::ukFlats);
  units->OnSelectionSetParams(Model(units), 0, 4, "Orientace", choices);
  ASSERT_NE(choices, nullptr);
  // The fixed "indifferent" choice comes first, then the two rows, so the end marker sits at index
  // 3.
  EXPECT_EQ(choices[0].id, kOrientationIndifferent);
  EXPECT_STREQ(choices[0].text, "nerozhoduje");
  EXPECT_STREQ(choices[1].text, "jih");
  EXPECT_EQ(choices[3].id, kSelItemEnd);

  flat.SetWord("Orientace", 1);
  orientations->OnDataChanged(orientations, 0, 1, "Hodnota");
  EXPECT_DOUBLE_EQ(flat.GetDouble("Koef orientace"), 1.05);
  // Deleting an orientation also detaches the units that used it: the reference becomes empty and
  // the coefficient goes back from 1.05 to the neutral 1.
  orientations->OnLineDeleted(orientations, 0, &south);
  EXPECT_TRUE(is_NaN(flat.GetWord("Orientace")));
  EXPECT_DOUBLE_EQ(flat.GetDouble("Koef orientace"), 1);
}

TEST_F(UnitComparisonFrameTest, PriceEditsRepriceTheirKind) {
  TKXDataClassObject& flat = AddUnit("Byty", 1, 50);
  flat.SetDouble("Plocha zahrada", 10);
  TFPorovTrhFrame2& opened = Open();
  // Both prices are written after opening, so the flat has not been priced with them until the
  // edit's handler is called.
  Data().SetDouble("SJC byty", 30000);
  Data().SetDouble("JCP", 500);
  opened.DoubleEdit(1)->OnChangeData(opened.DoubleEdit(1), 30000, false);
  EXPECT_DOUBLE_EQ(flat.GetDouble("JC"), 30000);
  EXPECT_DOUBLE_EQ(flat.GetDouble("UC"), 50 * 30000 + 10 * 500);
  Data().SetDouble("JCP", 1000);
  // With true as the last argument the handler does not reprice, so the total stays at 50 * 30000
  // + 10 * 500 = 1505000. The same call with false brings it to 1510000.
  opened.DoubleEdit(2)->OnChangeData(opened.DoubleEdit(2), 1000, true);
  EXPECT_DOUBLE_EQ(flat.GetDouble("UC"), 50 * 30000 + 10 * 500);
  opened.DoubleEdit(2)->OnChangeData(opened.DoubleEdit(2), 1000, false);
  EXPECT_DOUBLE_EQ(flat.GetDouble("UC"), 50 * 30000 + 10 * 1000);
  Grab(3, "description");
}

}  // namespace
