/*
 * Checks the page that shows a single valuation object: a header with the choice of variant and,
 * below it, the frame of the chosen variant. Open calls a page factory inside a fresh review form;
 * the factory finds or makes the object of its section and state, or returns a list page when the
 * property is divided. The objects belong to the fixture's document and outlive the form, which is
 * why a second page can find what the first one made.
 */
#include "appraisal/sections/forms/ObjektTrhFrame.h"

#include "ReviewFormTesting.h"
#include "tests/appraisal/sections/ApproachFixture.h"

#include "appraisal/sections/approach/ApproachObjects.h"
#include "appraisal/sections/forms/OceneniSeznamFrame.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXDataSeq.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/methods/cost/forms/HeaderFrame.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "Shots.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

using approachtest::ApproachFixture;

// The variant frame of the test: a library frame with one widget 100 pixels wide.
TWinControl* MakeVariantFrame(TKXMethod*, TWinControl* owner) {
  auto* frame = new TKXFrame(WidgetOf(owner));
  frame->setObjectName("VariantFrame");
  auto* content = new QWidget(frame);
  content->setObjectName("VariantContent");
  // A width of 100 lets the zoom be read off directly: scaled at 150 percent the widget measures
  // 150.
  content->setGeometry(10, 10, 100, 20);
  frame->Loaded();
  return WinControlHandle(frame);
}

class ObjektTrhFrameTest : public ApproachFixture {
 protected:
  // The zoom is a program option and not part of the fixture, so it is set to a known value here
  // and again in the destructor after a test has raised it.
  ObjektTrhFrameTest() { OptionGroup(ogProgram)->SetWord("Zoom", 100); }
  // The form is destroyed here, while the base class still holds the document the form shows.
  ~ObjektTrhFrameTest() override {
    form.reset();
    OptionGroup(ogProgram)->SetWord("Zoom", 100);
  }

  // Frees the previous form first, and with it the page and the frame built in it, so frames
  // returned by earlier calls must no longer be used. Pending events are run before returning, so
  // that the layout has settled when a test measures it.
  QWidget* Open(TKXPageFrameRoutine factory) {
    form.reset();
    form = std::make_unique<reviewformtest::TReviewForm>(document.get(), &Root());
    page = new QWidget(form.get());
    page->setGeometry(0, 0, 880, 500);
    QWidget* built = WidgetOf(factory(FormHandle(form.get()), WinControlHandle(page)));
    if (built) built->show();
    form->show();
    QApplication::processEvents();
    return built;
  }
  TFObjektTrhFrame* OpenPage(TKXPageFrameRoutine factory) {
    auto* frame = dynamic_cast<TFObjektTrhFrame*>(Open(factory));
    EXPECT_NE(frame, nullptr);
    return frame;
  }
  // Reaches the first method of the section in the methodology itself, so a frame routine set here
  // applies to pages opened afterwards. The index is not checked against the number of variants.
  TKXMVariant* Variant(const char* section, int index) {
    return methodology->FindSection(section)->methodDescs[0]->method->variants[std::size_t(index)];
  }
  static std::string Caption(TFObjektTrhFrame* frame) { return frame->Header()->TitleLabel()->GetText().c_str(); }

  std::unique_ptr<reviewformtest::TReviewForm> form;
  QWidget* page = nullptr;
};

TEST_F(ObjektTrhFrameTest, TheCostPageMakesItsObjectOnceAndShowsTheHeaderAlone) {
  // An object of another section comes first, so the page must not mistake it for its own: the
  // cost object is added at index 1.
  Add("SG_POZEMKY", "pozemek", 1);
  TFObjektTrhFrame* frame = OpenPage(CreateCostCurrentPage);
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(document->Objects(false)->GetCount(), 2);
  TKXObject& object = At(false, 1);
  EXPECT_EQ(SectionCodeOf(object), "SG_OBJEKTY");
  EXPECT_EQ(object.GetData().GetDword("UID"), 100u);
  EXPECT_EQ(frame->CurrentMethod(), object.GetMethod(0));
  EXPECT_EQ(frame->Header()->Method(), object.GetMethod(0));
  EXPECT_EQ(LastApproachMethod(), object.GetMethod(0));
  EXPECT_EQ(Caption(frame), "Věcná hodnota"_cp);
  EXPECT_EQ(frame->MethodFrame(), nullptr) << "no variant frame yet";
  EXPECT_EQ(frame->parentWidget(), page);
  EXPECT_FALSE(object.GetMethod(0)->GetData().GetBool("IsFuture"));
  SaveShot(frame->grab(), "approach_cost_header.png");

  OpenPage(CreateCostCurrentPage);
  EXPECT_EQ(document->Objects(false)->GetCount(), 2) << "found again";
  // The first opening used number 100 and left 101 as the next one. The counter has not moved
  // since, so the second opening made no object.
  EXPECT_EQ(Root().GetDword("Object UID"), 101u);
}

TEST_F(ObjektTrhFrameTest, TheFuturePageShowsTheVariantFrameAndRebuildsItOnAChange) {
  Title().SetDword("Typ stavby", 4);
  Variant("SG_POROVNANI", 0)->frame = MakeVariantFrame;
  Variant("SG_POROVNANI", 1)->frame = MakeVariantFrame;
  TFObjektTrhFrame* current = OpenPage(CreateComparisonCurrentPage);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(Caption(current), "Porovnávací hodnota - stávající stav"_cp);
  // Keeps the object and not the frame, because the next OpenPage frees the frame.
  TKXObject* currentObject = current->CurrentMethod()->GetObject();

  // Raised before the page is built, to show that the first variant frame keeps its width of 100.
  // The frame built after the change of variant is scaled: 100 * 150 / 100 = 150.
  OptionGroup(ogProgram)->SetWord("Zoom", 150);
  TFObjektTrhFrame* future = OpenPage(CreateComparisonFuturePage);
  ASSERT_NE(future, nullptr);
  TKXMethod* method = future->CurrentMethod();
  EXPECT_NE(method->GetObject(), currentObject);
  EXPECT_EQ(document->Objects(true)->GetCount(), 1);
  EXPECT_TRUE(method->GetData().GetBool("IsFuture"));
  EXPECT_EQ(Caption(future), "Porovnávací hodnota - budoucí stav"_cp);
  // A QPointer becomes null when its widget is destroyed, which is how the test sees below that
  // the old frame is gone.
  QPointer<QWidget> first = future->MethodFrame();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->parentWidget(), future);
  EXPECT_EQ(first->y(), future->Header()->height()) << "below the header";
  EXPECT_EQ(first->findChild<QWidget*>("VariantContent")->width(), 100) << "not scaled while loading";
  SaveShot(future->grab(), "approach_comparison_future.png");

  std::int32_t second = 1;
  future->Header()->VariantChoice()->SetData(&second, setStore);
  QApplication::processEvents();
  EXPECT_TRUE(first.isNull()) << "the previous frame is freed";
  ASSERT_NE(future->MethodFrame(), nullptr);
  EXPECT_EQ(method->GetVariant(), Variant("SG_POROVNANI", 1));
  EXPECT_EQ(future->MethodFrame()->findChild<QWidget*>("VariantContent")->width(), 150) << "scaled by the zoom";
}

TEST_F(ObjektTrhFrameTest, TheLandPageHasNoStateAndDividedSetsShowTheirList) {
  Title().SetDword("Typ stavby", 4);
  TFObjektTrhFrame* land = OpenPage(CreateLandPage);
  ASSERT_NE(land, nullptr);
  EXPECT_EQ(Caption(land), "Pozemky");
  SaveShot(land->grab(), "approach_land.png");

  // These two values together make the property a divided one, and the same factories, the land
  // page included, now return a list instead of a single object.
  Title().SetWord("Typ nemovitosti", 81);
  Title().SetByte("Druh casti", 1);
  Add("SG_POROVNANI", "Byt 1", 10);
  Add("SG_POROVNANI", "Byt 2", 20);
  for (TKXPageFrameRoutine factory : {CreateComparisonCurrentPage, CreateYieldFuturePage, CreateLandPage}) {
    auto* list = dynamic_cast<TFOceneniSeznamFrame*>(Open(factory));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->parentWidget(), page);
  }
  auto* comparison = dynamic_cast<TFOceneniSeznamFrame*>(Open(CreateComparisonCurrentPage));
  // Two objects and the closing line that offers to add another.
  EXPECT_EQ(comparison->List(0)->Count(), 3);
  EXPECT_EQ(document->Objects(true)->GetCount(), 0) << "no object is made for a list";
  SaveShot(comparison->grab(), "approach_comparison_list.png");
}

}  // namespace
