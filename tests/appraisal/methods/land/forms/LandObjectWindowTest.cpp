/*
 * Opens the object window of a land object and checks that the frame inside it works on that same
 * object and document. A price is written into the parcel and reported through the sheet's change
 * handler, which carries it to the method's total and the object's value. The average of the
 * comparables is recomputed by a call of its own.
 */
#include "LandFormsFixture.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "appraisal/methods/cost/forms/ObjectWindowServices.h"
#include "appraisal/methods/cost/forms/Objekt.h"
#include "appraisal/methods/land/ParcelRows.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QPointer>

namespace {

// The appraiser opens a land object of the appraisal: its window shows the land valuation's
// frame, and the frame's edits value the object the window shows.
class LandObjectWindowTest : public LandFormsFixture {
 protected:
  // Runs before the fixture's destructor, so the window goes while its document still exists. The
  // QPointer turns null if the window was deleted earlier, and deleting null does nothing.
  ~LandObjectWindowTest() override { delete window; }
  QPointer<TFObjekt> window;
};

TEST_F(LandObjectWindowTest, TheWindowShowsTheFrameAndItsEditsValueTheObject) {
  land->GetData().SetString("Name", "Pozemky"_cp);
  TKXDataClassObject& parcel = AddParcel(600, KX_NaN);
  AddComparable("Líšeň"_cp, 1500);
  window = OpenObjectWindow(land, nullptr);
  QApplication::processEvents();
  ASSERT_NE(window, nullptr);
  auto* frame = qobject_cast<TPozemkyPMMainFrame*>(window->MethodFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(window->isAncestorOf(frame));
  EXPECT_EQ(frame->Review(), &document);
  EXPECT_TRUE(frame->Panel("KXPanelOuter4")->isVisibleTo(frame));

  parcel.SetDouble("Jednotkova cena", 1500);
  frame->PozemkySheetDataChanged(0, kParcelUnitPriceColumn);
  // 600 × 1500 = 900000, and the object's only parcel makes up its whole value.
  EXPECT_DOUBLE_EQ(Data().GetDouble("Celkova cena"), 900000);
  EXPECT_DOUBLE_EQ(land->TotalValue(), 900000);
  frame->RecomputeComparableAverages();
  EXPECT_DOUBLE_EQ(Data().GetDouble("PJC"), 1500);

  window->showNormal();
  window->resize(1300, 900);
  Grab(*window, "object_window");
}

}  // namespace
