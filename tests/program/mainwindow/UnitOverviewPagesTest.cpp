/*
 * Opens appraisals of several property and building types in the real window and checks which
 * unit-overview page each one gets, when its copy button shows and which way the copy goes. Open
 * fills the title record before it creates the window; the pages are then found by their tab
 * captions, or built by MakePage where no tab offers them. Current and Future are records in the
 * review's root data, so the tests change them directly, click a page's button and read the
 * records again. One test puts the units' valuation frame together without the full window, and
 * the last follows the house overview through its confirmation message to the rebuilt list of
 * objects.
 */
#include "KeptAppraisalWindowHooks.h"

#include "program/AllBankReview.h"
#include "program/AppraisalWindowHooks.h"
#include "program/mainwindow/window/AppraisalWindowHookup.h"
#include "appraisal/sections/forms/PosudekTab.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/methods/cost/forms/PrehledJednotek.h"
#include "appraisal/methods/cost/forms/PrehledJednotekBD.h"
#include "appraisal/methods/cost/forms/PrehledRD.h"
#include "appraisal/methods/cost/forms/VecnaJednotkyFrame.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "tests/appraisal/sections/forms/ReviewFormTesting.h"
#include "tests/support/MessageSink.h"
#include "Shots.h"

#include <QApplication>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// An appraisal of the general methodology opened in its window with the program's page frames.
class UnitOverviewPagesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    OptionGroup(ogProgram)->SetByte("Vzhled", 1);
    // The hooks must be kept before InstallAppraisalWindow replaces them, or the suite would put
    // back its own.
    kept.emplace();
    InstallAppraisalWindow();
  }
  static void TearDownTestSuite() {
    kept.reset();
    FreeOptions();
  }

  // Writes the three types both to the title record and to the interface context, so that the
  // record and the window's rules agree. This has to happen before CreateDocumentWindow, as the
  // tests expect the tabs to match the types from the start. The building type is narrowed to a
  // byte for the context, which the values used here, 0 to 4, fit.
  void Open(std::uint16_t propertyType, std::uint32_t buildingType) {
    TKXDataObject& title = *Root().GetDataObject("Titulni strana");
    title.SetWord("Typ nemovitosti", propertyType);
    title.SetDword("Typ stavby", buildingType);
    title.SetDword("Metodika", 11);
    review.SetInterfaceContext(propertyType, std::uint8_t(buildingType), 11);
    window.reset(review.CreateDocumentWindow());
    tabs = dynamic_cast<TFPosudekTab*>(window.get());
    ASSERT_NE(tabs, nullptr);
    window->resize(1180, 760);
    window->show();
  }
  // The unit-overview pages are plain pages: their frame is the section's control.
  QWidget* Shown() const {
    return tabs->CurrentSectionFrame() ? tabs->CurrentSectionFrame() : tabs->CurrentSectionControl();
  }
  // The captions of the unit-overview pages follow the appraisal's building type; the future
  // state's says so.
  QWidget* OverviewPage(bool future) {
    const QString overview = AnsiToQString("Přehled jednotek"_cp);
    const QString futureState = AnsiToQString("budoucí"_cp);
    for (int i = 0; i < tabs->TabControl()->count(); ++i) {
      const QString text = tabs->TabControl()->tabText(i);
      // The caption must start with the overview's name, and its state must match the one asked
      // for. With future false, a caption containing the future state's word gives true != false
      // and is passed over.
      if (!text.startsWith(overview) || text.contains(futureState) != future) continue;
      // Shown reads the tab control's current section, so the tab is turned and the events run
      // before it is asked.
      tabs->TabControl()->setCurrentIndex(i);
      QApplication::processEvents();
      return Shown();
    }
    // A null page also makes the caller's dynamic_cast null, so a missing tab and a page of
    // another class both stop the test at its ASSERT_NE.
    return nullptr;
  }
  // A page the title page's rules do not list (the future state outside the building class
  // with both states), made by the routine the program installed for it.
  QWidget* MakePage(AppraisalPageFrame kind, TKXDataObject& record) {
    auto* parent = new QWidget(window.get());
    parent->setGeometry(0, 0, 1150, 700);
    // The routine receives only the two handles, so the record reaches the new frame through the
    // window's frame data. That data is cleared right after the call, so no frame made later picks
    // up this parent or record.
    window->SetFrameData(parent, &record, nullptr);
    QWidget* made = WidgetOf(AppraisalPageFrameRoutine(kind)(FormHandle(window.get()), WinControlHandle(parent)));
    window->SetFrameData(nullptr, nullptr, nullptr);
    // A child counts as visible only when its ancestors are shown; without this the copy button
    // checks would fail whatever the page had arranged.
    parent->show();
    return made;
  }
  QWidget* CurrentPage() { return OverviewPage(false); }
  QWidget* FuturePage() { return OverviewPage(true); }
  TKXDataObject& Root() { return review.GetRootData(); }
  TKXDataObject& Current() { return *Root().GetDataObject("Prehled jednotek"); }
  TKXDataObject& Future() { return *Root().GetDataObject("Prehled jednotek BS"); }
  std::string Caption(TKXButton* button) { return button->GetCaption().c_str(); }

  // The suite's installation, put back as found after its last test.
  static inline std::optional<KeptAppraisalWindowHooks> kept;
  // The review is declared before the window, so it is destroyed after it and the frames never
  // outlive the records they point to. The tabs pointer is the same window seen as its class and
  // owns nothing.
  TKXReview review{BuildAllBankReview()};
  std::unique_ptr<TKXForm> window;
  TFPosudekTab* tabs = nullptr;
};

TEST_F(UnitOverviewPagesTest, ADeveloperProjectShowsTheOverviewAndEachStateTakesTheOther) {
  Open(173, 2);
  auto* current = dynamic_cast<TFPrehledJednotek*>(CurrentPage());
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->GetDataObject(), &Current());
  EXPECT_TRUE(current->ButtonPanel()->isVisible());
  // Here only the future state offers a copy, so the current page hides its button and the CSV
  // button stands at the left edge.
  EXPECT_FALSE(current->CopyButton()->isVisible());
  EXPECT_EQ(current->CsvButton()->x(), 8);
  SaveShot(current->grab(), "taxaro_unit_overview_current.png");
  current->Pages()->setCurrentIndex(2);
  SaveShot(current->grab(), "taxaro_unit_overview_garages.png");
  current->Pages()->setCurrentIndex(1);
  SaveShot(current->grab(), "taxaro_unit_overview_nonresidential.png");

  auto* future = dynamic_cast<TFPrehledJednotek*>(MakePage(AppraisalPageFrame::UnitOverviewFuture, Future()));
  ASSERT_NE(future, nullptr);
  EXPECT_EQ(future->GetDataObject(), &Future());
  EXPECT_TRUE(future->CopyButton()->isVisible());
  EXPECT_EQ(Caption(future->CopyButton()), "Přenést data ze současného stavu"_cp);
  // Both coefficients are set on the source only, so finding 0.4 in the future record shows that
  // the copy carries the coefficients as well as the flats.
  Current().SetDouble("Koef garaz", 0.4);
  Current().SetDouble("Koef byt sklep", 0.5);
  auto* flat = new TKXDataClassObject(&DC_PREHLED_JEDNOTEK_ITEM);
  flat->SetDouble("Plocha", 70);
  flat->SetDouble("Plocha sklep", 6);
  flat->SetDouble("Plocha balkon", 10);
  Current().GetList("Byty")->Insert(flat);
  future->KXButton1Click();
  EXPECT_DOUBLE_EQ(Future().GetDouble("Koef garaz"), 0.4);
  ASSERT_EQ(Future().GetList("Byty")->GetCount(), 1u);
  // The copy recomputes the copied flats' areas by the coefficients.
  auto& copied = *static_cast<TKXDataObject*>(Future().GetList("Byty")->GetItem(0)->GetInternalData());
  // With the cellar at the 0.5 set above, 70 + 6 × 0.5 gives 73; the other 3 is left for the
  // balcony's 10, whose coefficient this test does not set.
  EXPECT_DOUBLE_EQ(copied.GetDouble("Upravena plocha"), 76);
  SaveShot(future->grab(), "taxaro_unit_overview_future.png");
}

TEST_F(UnitOverviewPagesTest, OutsideTheDeveloperProjectsTheCurrentStateTakesTheFutureOne) {
  Open(111, 1);
  auto* current = dynamic_cast<TFPrehledJednotek*>(CurrentPage());
  ASSERT_NE(current, nullptr);
  EXPECT_TRUE(current->CopyButton()->isVisible());
  EXPECT_EQ(Caption(current->CopyButton()), "Přenést data z budoucího stavu"_cp);
  Current().SetDouble("Koef garaz", 0.5);
  // The two values differ so that the direction shows: a copy the wrong way would leave 0.5 in
  // both records instead of 0.9.
  Future().SetDouble("Koef garaz", 0.9);
  current->KXButton1Click();
  EXPECT_DOUBLE_EQ(Current().GetDouble("Koef garaz"), 0.9);
  EXPECT_DOUBLE_EQ(Future().GetDouble("Koef garaz"), 0.9);
}

TEST_F(UnitOverviewPagesTest, AnApartmentBuildingShowsTheUnitListWithItsCopyButtonsByState) {
  // With this building type both states have a tab of their own, so FuturePage finds the second
  // page and MakePage is not needed.
  Open(71, 4);
  auto* current = dynamic_cast<TFPrehledJednotekBD*>(CurrentPage());
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->State(), 0);
  EXPECT_TRUE(current->CopyButton()->isVisible());
  EXPECT_EQ(Caption(current->CopyButton()), "Přenést data z budoucího stavu"_cp);
  Current().SetDword("Typ seznamu jednotek", 2);
  Future().SetDword("Typ seznamu jednotek", 0);
  current->KXButton1Click();
  EXPECT_EQ(Current().GetDword("Typ seznamu jednotek"), 0u);

  auto* future = dynamic_cast<TFPrehledJednotekBD*>(FuturePage());
  ASSERT_NE(future, nullptr);
  EXPECT_EQ(future->State(), 1);
  EXPECT_EQ(Caption(future->CopyButton()), "Přenést data ze současného stavu"_cp);
  // The first copy left 0 in both records, so the current one is set to 2 again; otherwise the
  // second copy would change nothing that could be seen.
  Current().SetDword("Typ seznamu jednotek", 2);
  future->KXButton1Click();
  EXPECT_EQ(Future().GetDword("Typ seznamu jednotek"), 2u);
  SaveShot(future->grab(), "taxaro_unit_list_future.png");
}

TEST_F(UnitOverviewPagesTest, ABuildingUnderConstructionHasNoCurrentCopyButton) {
  // Same property type as the apartment building above, but another building type: the page class
  // stays, the current state loses its copy button, and the future page has to come from MakePage.
  Open(71, 2);
  auto* current = dynamic_cast<TFPrehledJednotekBD*>(CurrentPage());
  ASSERT_NE(current, nullptr);
  EXPECT_FALSE(current->CopyButton()->isVisible());
  auto* future = dynamic_cast<TFPrehledJednotekBD*>(MakePage(AppraisalPageFrame::UnitOverviewFuture, Future()));
  ASSERT_NE(future, nullptr);
  EXPECT_TRUE(future->CopyButton()->isVisible());
  Current().SetDword("Typ seznamu jednotek", 2);
  Future().SetDword("Typ seznamu jednotek", 0);
  future->KXButton1Click();
  EXPECT_EQ(Future().GetDword("Typ seznamu jednotek"), 2u) << "the future state takes the current one";
  EXPECT_EQ(Current().GetDword("Typ seznamu jednotek"), 2u);
}

// The cost-method frame holds the method record and the units' valuation on one of its tabs.
TEST(UnitValuationFrameTest, TheHeaderFollowsTheAppraisalsCurrentUnitOverview) {
  TKXReview review(BuildAllBankReview());
  TKXDataClassObject method(&DC_VECNA_THU);
  // GetDataObject gives the slot itself, so this makes the method point to the review's own
  // overview record rather than to a copy. A change made through the review's root is then seen by
  // the frame too.
  method.GetDataObject("Prehled jednotek") = review.GetRootData().GetDataObject("Prehled jednotek");
  reviewformtest::TReviewForm window(&review, &method);
  auto* host = new TKXFrame(&window);
  host->Loaded();
  auto* tab = new QWidget(host);
  auto* frame = new TFVecnaJednotkyFrame(host);
  // The frame is created under the host and then moved into a tab, one level deeper, as on the
  // real page. The check below shows that it still finds the method's record from there.
  frame->setParent(tab);
  EXPECT_EQ(frame->GetDataObject(), &method);
  // The flag is set through the root's dotted path before ArrangeHeader runs, since the header is
  // arranged from the value found at that moment.
  review.GetRootData().SetBool("Prehled jednotek.Ve vice objektech", true);
  frame->ArrangeHeader(&review);
  EXPECT_TRUE(frame->SeveralBuildings());
  EXPECT_EQ(frame->UnitSheet(OverviewUnitKind::Flats)->GetLineCnt(), 0);
  // The record belongs to the review, so the slot is emptied before the method is destroyed and
  // the two do not both hold it at the end.
  method.GetDataObject("Prehled jednotek") = nullptr;
}

// Finds the house overview by its whole caption, since it has no separate page for a future state,
// and turns to it as OverviewPage does. Returns null when no tab bears the caption.
QWidget* HousePage(TFPosudekTab* tabs) {
  for (int i = 0; i < tabs->TabControl()->count(); ++i)
    if (tabs->TabControl()->tabText(i) == AnsiToQString("Přehled RD a pozemků"_cp)) {
      tabs->TabControl()->setCurrentIndex(i);
      QApplication::processEvents();
      return tabs->CurrentSectionFrame() ? tabs->CurrentSectionFrame() : tabs->CurrentSectionControl();
    }
  return nullptr;
}

TEST_F(UnitOverviewPagesTest, TheHouseOverviewRebuildsTheValuedObjectsOnlyWhenConfirmed) {
  Open(171, 0);
  auto* houses = dynamic_cast<TFPrehledRD*>(HousePage(tabs));
  ASSERT_NE(houses, nullptr);
  EXPECT_EQ(houses->GetDataObject(), Root().GetDataObject("Develop"));
  EXPECT_FALSE(houses->BottomPanel()->isVisible());
  EXPECT_FALSE(houses->HousesSheet()->Columns[3]->GetVisible()) << "no building type, no completion";
  TKXDataObject& develop = *Root().GetDataObject("Develop");
  // Inserting a line in the sheet also adds an item to the TypyRD list, which the lambda below
  // reads. The item's Index counts from 1, so the second line, at position 1, holds 2.
  houses->TypesSheet()->InsertLine(0, nullptr);
  houses->TypesSheet()->InsertLine(1, nullptr);
  auto type = [&](std::uint16_t i) -> TKXDataObject& {
    return *static_cast<TKXDataObject*>(develop.GetList("TypyRD")->GetItem(i)->GetInternalData());
  };
  EXPECT_EQ(type(1).GetDword("Index"), 2u);
  type(0).SetString("Nazev", "Bungalov");
  type(1).SetString("Nazev", "Patrový"_cp);
  const std::uint16_t before = review.Objects(false)->GetCount();
  MessageSink messages;
  // The answer is set before the click, because the message is shown and answered within
  // KXButton3Click.
  messages.Answer(IDCANCEL);
  houses->KXButton3Click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(std::string(messages.Shown()[0].text.c_str()),
            "Tato akce připraví zbytek ocenění pro ocenění tohoto souboru RD a pozemků. Pokud jsou dále vyplněny "
            "některé hodnoty, múže dojít k jejich smazání."_cp);
  EXPECT_EQ(std::string(messages.Shown()[0].caption.c_str()), "Upozornění"_cp);
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_OKCANCEL | MB_ICONWARNING));
  // Cancel must leave the valued objects as they were, so their count is compared with the one
  // taken before the first click.
  EXPECT_EQ(review.Objects(false)->GetCount(), before);
  messages.Answer(IDOK);
  houses->KXButton3Click();
  std::vector<std::string> objects;
  ForEachObject(review, false, [&](TKXObject& object) {
    objects.push_back(std::string(SectionCodeOf(object)) + " " + object.GetData().GetString("Name").c_str());
  });
  // Each house type gives three objects, one per section, and the types follow in sheet order: 2 ×
  // 3 = 6. Comparing the whole list also shows that no object from before the rebuild is left.
  EXPECT_EQ(objects, (std::vector<std::string>{"SG_OBJEKTY Bungalov", "SG_POROVNANI Bungalov", "SG_VYNOSY Bungalov",
                                               "SG_OBJEKTY Patrový"_cp, "SG_POROVNANI Patrový"_cp,
                                               "SG_VYNOSY Patrový"_cp}));
  houses->Pages()->setCurrentIndex(1);
  // The new line is backed by the first item of Domy, so the completion set for all houses is read
  // from that record and not from the sheet's cell.
  houses->HousesSheet()->InsertLine(0, nullptr);
  houses->SetHousesCompletion(0);
  EXPECT_EQ(static_cast<TKXDataObject*>(develop.GetList("Domy")->GetItem(0)->GetInternalData())->GetDouble("Rozestavenost"), 0);
  SaveShot(houses->grab(), "taxaro_house_overview.png");
}

}  // namespace
