#include "framework/editor/dialogs/KXColorPick.h"

#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoStack.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class ColorPickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Globals->UndoStack = &stack;
    TKXColorPick::SetChooseColor([](QColor& color, QWidget*) {
      color = QColor(255, 0, 0);
      return true;
    });
  }
  void TearDown() override {
    // The chooser and the global stack pointer outlive a test; both are reset before the fixture's
    // stack is destroyed.
    TKXColorPick::SetChooseColor({});
    Globals->UndoStack = nullptr;
  }

  TKXUndoStack stack;
  TKXColorPick pick;
};

TEST_F(ColorPickTest, APickAndWhatItsHandlerChangesFormOneUndoStep) {
  pick.SetEditable(true);
  std::vector<bool> grouped;
  pick.OnColorChanged = [this, &grouped](TKXColorPick*) { grouped.push_back(stack.IsGroupOpen()); };
  pick.show();
  QTest::mouseClick(&pick, Qt::LeftButton);
  EXPECT_EQ(pick.PickedColor(), QColor(255, 0, 0));
  // Comparing with a one-element vector also checks that the handler ran exactly once.
  EXPECT_EQ(grouped, std::vector<bool>{true}) << "the handler runs inside the pick's step";
  EXPECT_FALSE(stack.IsGroupOpen());
}

}  // namespace
