/*
 * Exercises the window that shows one object of an appraisal: a header with the choices of method,
 * variant and part, and below it the frame that the chosen variant supplies. Choices are stored
 * through the header's own controls, so they travel the same path as a user's, and the effects are
 * read from the window, the header and the object's methods. Side bar item 0 closes the window
 * after a consistency check that may ask a question, and item 1 runs the valuation through an
 * installed hook. The zoom and the hooks are shared by the whole process, so tests that change
 * them put them back.
 */
#include "appraisal/methods/cost/forms/HeaderFrame.h"
#include "appraisal/methods/cost/forms/ObjectWindowServices.h"
#include "appraisal/methods/cost/forms/Objekt.h"

#include "MessageSink.h"
#include "tests/appraisal/review/TestMethodology.h"

#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250.h"
#include "appraisal/review/model/PendingValuation.h"
#include "Shots.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using reviewtest::AddObject;

// First x coordinate to the right of the widget, from which the gaps between header controls are
// measured.
int RightOf(const QWidget* widget) { return widget->x() + widget->width(); }

// The test's method frame: a library frame of the window with one label 100 pixels wide.
TWinControl* MakeTestMethodFrame(TKXMethod*, TWinControl* owner) {
  auto* frame = new TKXFrame(WidgetOf(owner));
  frame->setObjectName("TestMethodFrame");
  auto* label = new QWidget(frame);
  // The name lets the zoom test find the label again with findChild and compare its width with the
  // 100 pixels set here.
  label->setObjectName("TestLabel");
  label->setGeometry(10, 10, 100, 20);
  frame->Loaded();
  return WinControlHandle(frame);
}

// Stands in for a variant's own check, so that closing meets a warning although the price itself
// is valid.
int WarnAboutTheVariant(TKXMethod*, TKXConsistList& list) {
  list.AddWarning("chybí popis"_cp, "Cena");
  return 1;
}

class ObjektTest : public testing::Test {
 protected:
  ObjektTest() {
    // Zoom is a program-wide option; a value left by another test would change the pixel positions
    // expected here.
    OptionGroup(ogProgram)->SetWord("Zoom", 100);
    // Every method gets a price of 0, so closing raises no price error unless a test asks for one,
    // as the one that sets -1 does.
    for (std::uint16_t i = 0; i < object->MethodCount(); ++i) object->GetMethod(i)->GetData().SetDouble("Cena", 0);
  }
  ~ObjektTest() override {
    // The window shows data owned by the fixture, so it goes before the members do. The QPointer
    // is null if the window has already deleted itself, and deleting null does nothing.
    delete window;
    OptionGroup(ogProgram)->SetWord("Zoom", 100);
  }
  void Open(TKXObject* shown) {
    window = OpenObjectWindow(shown, nullptr);
    QApplication::processEvents();
  }
  TFHeaderFrame* Header() const { return window->Header(); }
  void ChooseVariant(std::int32_t variant) {
    // Stores the index as a user's choice would, then lets pending events run so that the frame
    // change is finished before the test looks.
    Header()->VariantChoice()->SetData(&variant, setStore);
    QApplication::processEvents();
  }
  void ChooseMethod(std::int32_t method) {
    Header()->MethodChoice()->SetData(&method, setStore);
    QApplication::processEvents();
  }

  // Order matters: the review is built on this methodology, and the object is added to that
  // review.
  reviewtest::TestMethodology m;
  TKXReview review{m.methodology};
  TKXObject* object = AddObject(review, m.buildings, false, "Rodinný dům"_cp);
  QPointer<TFObjekt> window;
};

TEST_F(ObjektTest, TwoMethodsPutTheVariantSixtyPixelsAfterTheMethod) {
  Open(object);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetObject(), object);
  EXPECT_EQ(window->GetMethod(), object->GetMethod(0));
  EXPECT_EQ(window->GetReview(), &review);
  EXPECT_TRUE(Header()->MethodChoice()->isVisible());
  EXPECT_TRUE(Header()->VariantLabel()->isVisible());
  EXPECT_EQ(Header()->VariantLabel()->x(), RightOf(Header()->MethodChoice()) + 60);
  EXPECT_EQ(Header()->VariantChoice()->x(), RightOf(Header()->VariantLabel()) + 10);
  EXPECT_EQ(Header()->VariantLabel()->y(), Header()->NameEdit()->height() + 6);
  EXPECT_FALSE(Header()->PartLabel()->isVisible()) << "the appraisal is not divided into parts";
  EXPECT_EQ(QString(Header()->MethodChoice()->ShownText().c_str()), "VecnaHodnota");
  window->showNormal();
  window->resize(1100, 700);
  SaveShot(window->grab(), "taxaro_object_window.png");
}

TEST_F(ObjektTest, OneMethodHidesTheMethodChoice) {
  TKXObject* land = AddObject(review, m.land, false, "Pozemek");
  land->GetMethod(0)->GetData().SetDouble("Cena", 0);
  Open(land);
  EXPECT_FALSE(Header()->MethodLabel()->isVisible());
  EXPECT_FALSE(Header()->MethodChoice()->isVisible());
  // With the method choice hidden, the variant moves to the left edge, in line with the name label
  // above.
  EXPECT_EQ(Header()->VariantLabel()->x(), Header()->NameLabel()->x());
}

TEST_F(ObjektTest, AMethodAlwaysUsedHidesAndChecksItsCheckBox) {
  Open(object);
  EXPECT_TRUE(Header()->UsedCheck()->isVisible()) << "the cost method may be left out";
  ChooseMethod(1);
  EXPECT_EQ(Header()->Method(), object->GetMethod(1));
  EXPECT_FALSE(Header()->UsedCheck()->isVisible());
  EXPECT_TRUE(Header()->UsedCheck()->GetChecked());
}

// The sections of the general bank methodology name no captions of their own for most variants.
TEST_F(ObjektTest, ASlotWithoutCaptionsOffersTheVariantsOwn) {
  TKXMethodDesc* descriptor = object->GetMethod(0)->GetDescriptor();
  std::fill(descriptor->captions.begin(), descriptor->captions.end(), nullptr);
  Open(object);
  EXPECT_EQ(std::string(Header()->VariantChoice()->ShownText().c_str()), "A");
}

TEST_F(ObjektTest, AVariantChangeBuildsItsFrameScaledByTheZoom) {
  // Variants 1 and 2 get the test frame while the first keeps none, which covers both going from
  // no frame to one and replacing one by another.
  m.vecnaB->frame = MakeTestMethodFrame;
  m.vecnaC->frame = MakeTestMethodFrame;
  OptionGroup(ogProgram)->SetWord("Zoom", 120);
  Open(object);
  EXPECT_EQ(window->MethodFrame(), nullptr) << "the first variant brings no frame";
  ChooseVariant(1);
  EXPECT_EQ(object->GetMethod(0)->GetVariant(), m.vecnaB);
  // Held in a QPointer because the next variant change destroys this frame, and a plain pointer
  // would dangle.
  QPointer<QWidget> frame = window->MethodFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->y(), Header()->height());
  EXPECT_EQ(static_cast<TKXFrame*>(frame.data())->GetDataObject(), &object->GetMethod(0)->GetData());
  // 100 pixels at a zoom of 120 percent.
  EXPECT_EQ(frame->findChild<QWidget*>("TestLabel")->width(), 120);
  ChooseVariant(2);
  EXPECT_TRUE(frame.isNull()) << "the previous frame is destroyed";
  ASSERT_NE(window->MethodFrame(), nullptr);
  EXPECT_EQ(object->GetMethod(0)->GetVariant(), m.vecnaC);
  window->showNormal();
  window->resize(1100, 700);
  SaveShot(window->grab(), "taxaro_object_window_frame.png");
}

TEST_F(ObjektTest, ClosingWithAWarningStaysOnYesAndClosesOnNo) {
  m.vecnaA->check = WarnAboutTheVariant;
  MessageSink messages;
  Open(object);
  // The answer is set before the click because the question is asked and answered within it. Yes
  // means the user wants to correct the data, so the window stays.
  messages.Answer(IDYES);
  window->dxSideBar1ItemClick(0);
  QApplication::processEvents();
  ASSERT_FALSE(window.isNull());
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_NE(messages.Shown()[0].text.find("\nChcete toto upravit?"), std::string::npos);
  messages.Answer(IDNO);
  window->dxSideBar1ItemClick(0);
  // Closing only schedules the deletion. Outside a running event loop processEvents does not carry
  // out deferred deletes, so they are sent explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(messages.Shown().size(), 2u);
}

TEST_F(ObjektTest, AnErrorAsksToFixItAndTheValuationRunsThroughTheHook) {
  object->GetMethod(0)->GetData().SetDouble("Cena", -1);
  MessageSink messages;
  int valued = 0;
  // Only the valuation hook is filled in; it captures a local counter by reference, so the
  // services are emptied again before the test ends.
  SetObjectWindowServices({nullptr, [&valued] { ++valued; }, nullptr});
  Open(object);
  window->dxSideBar1ItemClick(1);
  EXPECT_EQ(valued, 1);
  messages.Answer(IDYES);
  window->dxSideBar1ItemClick(0);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, "Chyba");
  EXPECT_NE(messages.Shown()[0].text.find("\nChcete chybu hned napravit?"), std::string::npos);
  EXPECT_FALSE(window.isNull());
  SetObjectWindowServices({});
}

TEST_F(ObjektTest, TheCaptionNamesTheStateOfABuildingWithASeparateFutureState) {
  Open(object);
  EXPECT_EQ(Header()->TitleLabel()->GetText(), object->GetMethod(0)->GetDescriptor()->caption)
      << "the window names its method";
  TKXDataObject& root = review.GetRootData();
  struct Case {
    std::uint32_t buildingState;
    bool future;
    const char* title;
  };
  // The title gets a suffix from the building state and the future flag together: state 1 keeps it
  // plain even with the flag set, state 4 with it adds the future state, state 5 without it the
  // present one.
  const Case cases[] = {
      {1, true, "Věcná hodnota"},
      {4, true, "Věcná hodnota - budoucí stav"},
      {5, false, "Věcná hodnota - stávající stav"},
  };
  for (const Case& c : cases) {
    root.SetDword("Titulni strana.Typ stavby", c.buildingState);
    Header()->SetCaption("Věcná hodnota"_cp, c.future, true);
    EXPECT_EQ(Header()->TitleLabel()->GetText(), cp1250::FromUtf8(c.title));
    // Asks for the widget's own hidden flag, which does not depend on whether its parents are
    // shown.
    EXPECT_FALSE(Header()->TitlePanel()->isHidden());
  }
  Header()->SetCaption(nullptr, false, false);
  EXPECT_TRUE(Header()->TitlePanel()->isHidden());
  EXPECT_TRUE(Header()->NameEdit()->isHidden());
  EXPECT_EQ(Header()->MethodChoice()->y(), 0) << "without the name the row starts at the top";
}

TEST_F(ObjektTest, APartDividedAppraisalOffersItsPartsAndAllOfThem) {
  TKXDataObject& title = *review.GetRootData().GetDataObject("Titulni strana");
  title.SetByte("Druh casti", 1);
  TKXList* parts = title.GetList("Casti");
  ASSERT_NE(parts, nullptr);
  // The part is added before the window opens, since the header builds its list of parts then.
  auto* part = new TKXDataClassObject(&DC_CASTI);
  part->SetDword("Id casti", 7);
  part->SetString("Nazev casti", "Dům A"_cp);
  parts->Insert(part);
  Open(object);
  EXPECT_TRUE(Header()->PartChoice()->isVisible());
  const SelItem* items = Header()->PartChoice()->GetParams();
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items[0].id, 7u);
  EXPECT_STREQ(items[0].text, "Dům A"_cp);
  // After the real parts comes an added entry for all of them with the reserved id 0xABCD, then
  // the end marker that closes the list.
  EXPECT_EQ(items[1].id, 0xABCDu);
  EXPECT_STREQ(items[1].text, "Pro všechny části"_cp);
  EXPECT_EQ(items[2].id, kSelItemEnd);
}

TEST_F(ObjektTest, ClosingReturnsToTheFirstMethodAndRefreshesTheOverviewLine) {
  MessageSink messages;
  int refreshed = 0;
  window = OpenObjectWindow(object, nullptr, [&refreshed] { ++refreshed; });
  QApplication::processEvents();
  ChooseMethod(1);
  EXPECT_EQ(Header()->Method(), object->GetMethod(1));
  object->GetMethod(1)->GetData().SetDouble("Cena", 42);
  window->dxSideBar1ItemClick(0);
  EXPECT_EQ(refreshed, 1);
  EXPECT_TRUE(messages.Shown().empty());
  // The price was entered in the second method. Closing switches back to the first, which takes
  // over the shared items, so the 42 is found there too.
  EXPECT_EQ(object->GetMethod(0)->GetData().GetDouble("Cena"), 42) << "the first method takes the shared items";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST_F(ObjektTest, ThePendingObjectAndMethodAreTakenOnce) {
  Open(object);
  // Opening hands the object to the window through a pending slot; taking it empties the slot.
  EXPECT_EQ(TakePendingObject(), nullptr);
  EXPECT_EQ(TakePendingMethod(), nullptr);
  TFObjekt stale;
  EXPECT_EQ(stale.GetObject(), nullptr) << "a later window finds no object meant for an earlier one";
  EXPECT_EQ(stale.GetMethod(), nullptr);
}

}  // namespace
