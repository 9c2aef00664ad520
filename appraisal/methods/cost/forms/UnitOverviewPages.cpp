/*
 * Creates the unit-overview frame for the current or the future state, choosing between two frame
 * classes by the group of the property type. Both public functions go through
 * MakeUnitOverviewFrame, which reads the group and the state class from the review's root data. It
 * then sets up the copy button so that it offers the opposite state as its source.
 */
#include "appraisal/methods/cost/forms/UnitOverviewPages.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/methods/cost/forms/PrehledJednotek.h"
#include "appraisal/methods/cost/forms/PrehledJednotekBD.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

namespace {

constexpr int kOverviewLeftEdge = 8;
constexpr std::uint32_t kDeveloperProjectGroup = 17;
constexpr std::uint8_t kCurrentAndFutureClass = 3;

struct UnitOverviewContext {
  std::uint32_t group = 0;
  std::uint8_t stateClass = 1;
};

// Without a window or a review the defaults stand, group 0 and state class 1, and the caller then
// builds the general frame.
UnitOverviewContext UnitOverviewContextOf(TKXForm* window) {
  UnitOverviewContext context;
  TKXReview* review = window ? FindDocumentContext(window) : nullptr;
  if (!review) return context;
  TKXDataObject& root = review->GetRootData();
  // The stored word is taken as a signed number, so 0xFFFF reaches PropertyTypeGroup as -1.
  context.group = PropertyTypeGroup(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti")));
  context.stateClass = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"));
  return context;
}

bool ApartmentBuildingGroup(std::uint32_t group) { return group == 7 || group == 9; }

TWinControl* MakeUnitOverviewFrame(TForm* windowHandle, TWinControl* parent, bool future) {
  TKXForm* window = FormOf(windowHandle);
  const UnitOverviewContext context = UnitOverviewContextOf(window);
  if (ApartmentBuildingGroup(context.group)) {
    auto* frame = new TFPrehledJednotekBD(window);
    frame->setParent(WidgetOf(parent));
    frame->SetState(future ? 1 : 0);
    TKXButton* copy = frame->CopyButton();
    if (future) {
      copy->SetCaption("Přenést data ze současného stavu"_cp);
      copy->show();
    } else {
      copy->SetCaption("Přenést data z budoucího stavu"_cp);
      // On the current-state page there is something to copy from the future state just when the
      // building has both, which is class 3.
      copy->setVisible(context.stateClass == kCurrentAndFutureClass);
    }
    return WinControlHandle(frame);
  }
  auto* frame = new TFPrehledJednotek(window);
  frame->setParent(WidgetOf(parent));
  frame->SetFuture(future);
  frame->ButtonPanel()->show();
  TKXButton* copy = frame->CopyButton();
  if (future) {
    copy->SetCaption("Přenést data ze současného stavu"_cp);
    copy->show();
  } else if (context.group == kDeveloperProjectGroup) {
    // With the copy button hidden, the CSV button moves to the left edge to close the gap and
    // keeps its height on the panel.
    copy->hide();
    frame->CsvButton()->move(kOverviewLeftEdge, frame->CsvButton()->y());
  } else {
    copy->SetCaption("Přenést data z budoucího stavu"_cp);
    copy->show();
  }
  return WinControlHandle(frame);
}

}  // namespace

TWinControl* CreateUnitOverviewFrame(TForm* window, TWinControl* parent) {
  return MakeUnitOverviewFrame(window, parent, false);
}

TWinControl* CreateUnitOverviewFrameFuture(TForm* window, TWinControl* parent) {
  return MakeUnitOverviewFrame(window, parent, true);
}
