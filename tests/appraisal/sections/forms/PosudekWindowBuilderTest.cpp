/*
 * Checks how the appraisal window is created: which kind the look setting selects, and how the
 * appraisal is handed to the new window. The builder leaves the appraisal in a pending slot, the
 * window's constructor takes it from there, and the slot must be empty afterwards even if the
 * construction throws. Otherwise the next window or form would take over a document that isn't
 * meant for it.
 */
#include "appraisal/sections/forms/PosudekWindowBuilder.h"

#include "SectionWindowTesting.h"

#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/PosudekTab.h"

#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace windowtest;

// Stands in for a window constructor that throws. It has the signature BuildPosudekWindow expects
// of its maker.
TFPosudek* FailingWindow() { throw std::runtime_error("okno nelze vytvořit"_cp); }

class PosudekWindowBuilderTest : public testing::Test {
 protected:
  // The log is shared by the tests of the program, so each one starts with an empty one.
  void SetUp() override { factoryLog = FactoryLog(); }
  // The look is a setting outside the fixture; resetting it to 0 keeps a test's choice from
  // reaching the next.
  void TearDown() override { SetPosudekWindowLook(0); }
  TFakeWindowServices services;
};

TEST_F(PosudekWindowBuilderTest, TheStartUpLookChoosesSideBarOrTabsAndOpensTheFirstSection) {
  auto review = MakeAppraisal();
  struct LookCase {
    std::uint8_t look;
    bool tabs;
  };
  // Look 0 gives the side bar, 1 and 2 both give tabs.
  for (const LookCase c : {LookCase{0, false}, LookCase{1, true}, LookCase{2, true}}) {
    SCOPED_TRACE(int(c.look));
    // Cleared in each round, because each new window builds "title" again and the comparison
    // expects it once.
    factoryLog = FactoryLog();
    SetPosudekWindowLook(c.look);
    std::unique_ptr<TKXForm> window(CreatePosudekWindow(review.get()));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(dynamic_cast<TFPosudekTab*>(window.get()) != nullptr, c.tabs);
    EXPECT_EQ(dynamic_cast<TFPosudekBar*>(window.get()) != nullptr, !c.tabs);
    EXPECT_EQ(window->GetDataObject(), &review->GetRootData());
    EXPECT_EQ(dynamic_cast<TFPosudek*>(window.get())->GetReview(), review.get());
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(factoryLog.built, std::vector<std::string>{"title"});
    if (auto* tabs = dynamic_cast<TFPosudekTab*>(window.get())) {
      EXPECT_EQ(tabs->TabControl()->currentIndex(), 0);
    }
  }
  // Without an appraisal there is no window, and the caller gets null.
  EXPECT_EQ(CreatePosudekWindow(nullptr), nullptr);
}

TEST_F(PosudekWindowBuilderTest, NoSlotKeepsTheAppraisalAfterAWindowWasMadeOrFailed) {
  auto review = MakeAppraisal();
  std::unique_ptr<TFPosudek> made(BuildPosudekWindow(*review, [] { return static_cast<TFPosudek*>(new TFPosudekBar()); }));
  EXPECT_EQ(PendingPosudekDocument(), nullptr);
  // Constructed directly, without the builder, so it would pick up anything still waiting in the
  // slot.
  TFPosudekBar second;
  EXPECT_EQ(second.GetReview(), nullptr) << "a second window never takes the same appraisal";
  EXPECT_EQ(second.GetDataObject(), nullptr);

  EXPECT_THROW(BuildPosudekWindow(*review, FailingWindow), std::runtime_error);
  EXPECT_EQ(PendingPosudekDocument(), nullptr);
  // The root record waits in a similar way for the next form, so a plain form made after the
  // failure shows whether it was cleared.
  TKXForm next;
  EXPECT_EQ(next.GetDataObject(), nullptr) << "the root record waits for no later form";
}

}  // namespace
