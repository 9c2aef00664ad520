// Every line of the overviews' sheets can be reached on their pages, however many lines there
// are: each sheet scrolls in a place of the height it was laid out with, and the controls
// below it on its page keep their places.

#include "appraisal/methods/cost/forms/PrehledJednotek.h"
#include "appraisal/methods/cost/forms/PrehledRD.h"
#include "appraisal/methods/cost/forms/VecnaJednotkyFrame.h"

#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/overview/FamilyHouseOverview.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/sections/forms/ReviewFormTesting.h"
#include "tests/support/SheetLineReach.h"
#include "Shots.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int kLines = 24;

// A sheet's list with more records than the sheet was laid out for, each named.
void FillList(TKXDataObject& owner, const char* list, const char* item) {
  for (int i = 0; i < kLines; ++i) {
    TKXDataObject* record = AppendListRecord(&owner, list);
    ASSERT_NE(record, nullptr) << list;
    record->SetString(item, ("Položka "_cp + std::to_string(i + 1)).c_str());
  }
}

// Each page of the frame in turn, and every line of the sheets on it.
void ExpectEveryPageLineInReach(TKXPageControl& pages, const std::vector<std::vector<TKXSheet*>>& sheetsOfPages) {
  for (int page = 0; page < int(sheetsOfPages.size()); ++page) {
    SCOPED_TRACE(pages.tabText(page).toStdString());
    pages.setCurrentIndex(page);
    QApplication::processEvents();
    for (TKXSheet* sheet : sheetsOfPages[std::size_t(page)]) {
      ASSERT_TRUE(sheet->isVisible()) << sheet->objectName().toStdString();
      ASSERT_GE(sheet->GetLineCnt(), kLines);
      sheettest::ExpectEveryLineInReach(*sheet);
      sheettest::ExpectDownReachesEveryLine(*sheet);
    }
  }
}

class OverviewSheetLinesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterUnitComparisonYieldRecords(); }

  // The frame made by the make function with the window as its owner, shown on its page.
  template <class Frame>
  Frame& Show(TKXDataObject& data) {
    window = std::make_unique<reviewformtest::TReviewForm>(nullptr, &data);
    window->resize(1400, 760);
    auto* frame = new Frame(window.get());
    window->show();
    sheettest::ShowAsPage(*window, *frame);
    QApplication::processEvents();
    return *frame;
  }

  std::unique_ptr<reviewformtest::TReviewForm> window;
};

TEST_F(OverviewSheetLinesTest, EveryHouseTypeHouseAndParcelIsInReach) {
  TKXDataClassObject develop{&DC_PREHLED_RD};
  FillList(develop, "TypyRD", "Nazev");
  FillList(develop, "Domy", "Nazev");
  FillList(develop, "Pozemky", "PC");
  TFPrehledRD& frame = Show<TFPrehledRD>(develop);
  ExpectEveryPageLineInReach(*frame.Pages(), {{frame.TypesSheet()}, {frame.HousesSheet()}, {frame.ParcelsSheet()}});
  SaveShot(window->grab(), "taxaro_house_overview_many.png");
}

TEST_F(OverviewSheetLinesTest, EveryUnitAndUnitTypeOfTheUnitOverviewIsInReach) {
  TKXDataClassObject overview{&DC_PREHLED_JEDNOTEK};
  for (const char* list : {"Byty", "Nebyty", "Garaze"}) FillList(overview, list, "Cislo");
  for (const char* list : {"Typy bytu", "Typy nebytu", "Typy garazi"}) FillList(overview, list, "Nazev");
  TFPrehledJednotek& frame = Show<TFPrehledJednotek>(overview);
  using enum OverviewUnitKind;
  ExpectEveryPageLineInReach(*frame.Pages(), {{frame.UnitSheet(Flats), frame.TypeSheet(Flats)},
                                              {frame.UnitSheet(NonResidential), frame.TypeSheet(NonResidential)},
                                              {frame.TypeSheet(Garages), frame.UnitSheet(Garages)}});
  SaveShot(window->grab(), "taxaro_unit_overview_many.png");
}

TEST_F(OverviewSheetLinesTest, EveryUnitOfTheUnitValuationIsInReach) {
  TKXDataClassObject overview{&DC_PREHLED_JEDNOTEK};
  for (const char* list : {"Byty", "Nebyty", "Garaze"}) FillList(overview, list, "Cislo");
  TKXDataClassObject method{&DC_VECNA_THU};
  method.GetDataObject("Prehled jednotek") = &overview;
  TFVecnaJednotkyFrame& frame = Show<TFVecnaJednotkyFrame>(method);
  using enum OverviewUnitKind;
  ExpectEveryPageLineInReach(*frame.Pages(), {{frame.UnitSheet(Flats)}, {frame.UnitSheet(NonResidential)},
                                              {frame.UnitSheet(Garages)}});
  SaveShot(window->grab(), "taxaro_unit_valuation_many.png");
  window.reset();
  method.GetDataObject("Prehled jednotek") = nullptr;
}

}  // namespace
