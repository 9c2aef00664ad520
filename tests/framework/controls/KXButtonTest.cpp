/*
 * Drives a button, mostly through clicks and keys, and compares the record, the controls and the
 * undo stack afterwards. The fixture puts a selection, a radio group and a button on one form over
 * one record, and publishes its undo stack and data hook through Globals. A click opens an undo
 * group, runs OnClick and closes the group, so whatever the handler stored comes back with one
 * Undo. The look tests call the placement and colour functions directly, or read pixels from a
 * grabbed widget.
 */
#include "ChoiceTesting.h"
#include "ControlTesting.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/images/KXImageList.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoStack.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

class ButtonTest : public testing::Test {
 protected:
  ButtonTest() {
    Globals->UndoStack = &stack;
    Globals->OnDataChanged = [this](QObject* sender) {
      // The form may call the hook too; leaving it out lets the checks compare changedHooks with
      // controls alone.
      if (!qobject_cast<TKXForm*>(sender)) changedHooks.push_back(sender);
    };
    data.record.SetDword("D", 1);
    data.record.SetByte("B", 1);
    selection = new TKXSelection(&form);
    selection->setGeometry(10, 10, 150, 22);
    selection->Reference = "D";
    selection->IntType = TKXSelection::itDWord;
    selection->SetParams(kBuildingKinds);
    group = new TKXGroupBox(&form);
    group->setGeometry(10, 40, 150, 80);
    group->Reference = "B";
    for (int index : {1, 2}) {
      auto* radio = new TKXRadioButton(group);
      radio->Index = index;
      radio->move(10, 20 * index);
    }
    button = new TKXButton(&form);
    button->setGeometry(10, 130, 100, 25);
    button->SetCaption("Nastavit");
    // Comes after the references and parameters are set, because loading reads the record through
    // them; a button made later in a test needs its own Loaded call.
    form.Loaded();
  }
  // Runs before the members are destroyed, so the form and its controls go away with no global
  // pointer left to the stack or to the hook that captured this.
  ~ButtonTest() override {
    Globals->UndoStack = nullptr;
    Globals->OnDataChanged = nullptr;
  }

  void ShowForm() {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  TKXUndoStack stack;
  ChoiceRecord data;
  // Takes the address of the record, so data is declared first and is destroyed after the form.
  ChoiceForm form{&data.record};
  TKXSelection* selection;
  TKXGroupBox* group;
  TKXButton* button;
  std::vector<QObject*> changedHooks;
};

// The handler moves D from 1 to 3 and B from 1 to 2 through two controls. A single Undo must
// restore both values and what both controls show, and leave nothing more to undo.
TEST_F(ButtonTest, AClickThatStoresInSeveralControlsIsUndoneAndRedoneInOneStep) {
  button->OnClick = [this](TKXWinControl*) {
    std::int32_t garage = 3;
    selection->SetData(&garage, setStore);
    std::int32_t second = 2;
    group->SetData(&second, setStore);
  };
  ShowForm();
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_EQ(data.record.GetDword("D"), 3u);
  ASSERT_EQ(data.record.GetByte("B"), 2);
  EXPECT_FALSE(stack.IsGroupOpen());
  stack.Undo();
  EXPECT_EQ(data.record.GetDword("D"), 1u);
  EXPECT_EQ(data.record.GetByte("B"), 1);
  EXPECT_EQ(selection->ShownText(), "Rodinný dům"_cp);
  EXPECT_EQ(group->GetCurSel(), 1);
  EXPECT_FALSE(stack.IsUndo()) << "one step undid the whole click";
  stack.Redo();
  EXPECT_EQ(data.record.GetDword("D"), 3u);
  EXPECT_EQ(data.record.GetByte("B"), 2);
  EXPECT_FALSE(stack.IsRedo());
}

TEST_F(ButtonTest, AClickThatChangesTheDataAndReloadsTheFormIsUndoneInOneStep) {
  button->OnClick = [this](TKXWinControl*) {
    // Writes to the record directly, past the controls, so the step must cover changes of the data
    // and the reload, not just SetData calls.
    data.record.SetDword("D", 9);
    data.record.SetByte("B", 2);
    form.SetDataObjects(&data.record, nullptr);
  };
  button->Click();
  ASSERT_EQ(selection->ShownText(), "Jiné"_cp);
  stack.Undo();
  EXPECT_EQ(data.record.GetDword("D"), 1u);
  EXPECT_EQ(data.record.GetByte("B"), 1);
  EXPECT_FALSE(stack.IsUndo());
}

TEST_F(ButtonTest, AThrowingHandlerClosesTheGroupAndLeavesTheButtonUsable) {
  int clicks = 0;
  button->OnClick = [this, &clicks](TKXWinControl*) {
    ++clicks;
    std::int32_t garage = 3;
    selection->SetData(&garage, setStore);
    throw std::runtime_error("handler failed");
  };
  // The exception passes through Click to the caller, yet the busy flag and the undo group must
  // both be reset on the way out. The second Click below proves it: a button still busy would drop
  // it and clicks would stay at 1.
  EXPECT_THROW(button->Click(), std::runtime_error);
  EXPECT_FALSE(button->IsBusy());
  EXPECT_FALSE(stack.IsGroupOpen());
  stack.Undo();
  EXPECT_EQ(data.record.GetDword("D"), 1u) << "what the handler did before it threw is undone";
  EXPECT_THROW(button->Click(), std::runtime_error);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, AClickWhileTheHandlerRunsIsDroppedUnlessTheGuardIsOff) {
  for (bool guarded : {true, false}) {
    int clicks = 0;
    button->UseMutex = guarded;
    button->OnClick = [this, &clicks](TKXWinControl*) {
      // Clicks again only from the first run, so the nesting ends by itself: with the guard the
      // inner click is dropped and the count is 1, without it the handler runs once more and the
      // count is 2.
      if (++clicks == 1) button->Click();
    };
    button->Click();
    EXPECT_EQ(clicks, guarded ? 1 : 2) << guarded;
  }
}

TEST_F(ButtonTest, EnterClicksTheButtonAndSpaceRunsItsHandlerOutsideTheUndoStep) {
  std::vector<bool> grouped;
  // Notes whether an undo group is open while the handler runs: true for Enter, which goes through
  // the click, and false for Space.
  button->OnClick = [this, &grouped](TKXWinControl*) { grouped.push_back(stack.IsGroupOpen()); };
  ShowForm();
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Return);
  QTest::keyClick(button, Qt::Key_Space);
  EXPECT_EQ(grouped, (std::vector<bool>{true, false}));
  EXPECT_EQ(button->GetMStatus(), stActive);
}

TEST_F(ButtonTest, ADataButtonShowsAndStoresTheImageIndex) {
  auto* dataButton = new TKXButton(&form);
  dataButton->DataButton = true;
  dataButton->Reference = "B2";
  data.record.SetByte("B2", 3);
  dataButton->Loaded();
  EXPECT_EQ(dataButton->GetImageIndex(), 3);
  std::uint8_t five = 5;
  EXPECT_TRUE(dataButton->SetData(&five, setStore));
  EXPECT_EQ(data.record.GetByte("B2"), 5);
  EXPECT_EQ(changedHooks, std::vector<QObject*>{dataButton});
  std::uint8_t six = 6;
  // setQuiet still writes the record, here 6, but the hook count stays at the 1 left by the
  // setStore before it.
  dataButton->SetData(&six, setQuiet);
  EXPECT_EQ(data.record.GetByte("B2"), 6);
  EXPECT_EQ(changedHooks.size(), 1u) << "a quiet store calls no hook";
  TKXButton unbound;
  // A button bound to no item answers true as well, but takes no image index from the value.
  EXPECT_TRUE(unbound.SetData(&five, setStore));
  EXPECT_EQ(unbound.GetImageIndex(), TKXButton::kNoImage);
}

TEST(ButtonLookTest, TheImageGoesBesideTheCaptionOrInTheMiddle) {
  const QRect item(0, 0, 100, 30);
  struct Case {
    int captionWidth;
    QSize image;
    QRect expected;
  };
  // A margin of 4 leaves 92 by 22 of the 100 by 30 button. With a caption of 40 the spare width is
  // 36, a quarter of it is 9, so the image starts at x 13. Without a caption it is centred at 4 +
  // 38 = 42. A caption of 90 would give a position left of 6, and an image 40 high one above 6, so
  // 6 is used.
  const Case cases[] = {
      {40, QSize(16, 16), QRect(4 + (92 - 40 - 16) / 4, 4 + (22 - 16) / 2, 16, 16)},
      {0, QSize(16, 16), QRect(4 + (92 - 16) / 2, 7, 16, 16)},
      {90, QSize(16, 16), QRect(6, 7, 16, 16)},
      {0, QSize(16, 40), QRect(42, 6, 16, 40)},
  };
  for (const Case& c : cases) EXPECT_EQ(ButtonImagePlace(item, c.captionWidth, c.image), c.expected) << c.captionWidth;
}

TEST(ButtonLookTest, CaptionColoursOfTheLooks) {
  EXPECT_EQ(RoundButtonText(btRound, 0x123456, 0xFFFFFF), 0x123456u);
  EXPECT_EQ(RoundButtonText(btRoundFull, 0x123456, 0xABCDEF), 0xABCDEFu);
  EXPECT_EQ(RoundButtonText(btRoundHalf, 0x123456, 0xFFFFFF), 0u);
  TKXButtonState state;
  state.active = true;
  EXPECT_EQ(StandardButtonText(state), Globals->ButtonColor3);
  // The states add up from here on: pressed outweighs active, and disabled outweighs both.
  state.pressed = true;
  EXPECT_EQ(StandardButtonText(state), Globals->ButtonText);
  state.enabled = false;
  EXPECT_EQ(StandardButtonText(state), Globals->ButtonColor4);
  EXPECT_EQ(StandardButtonFace(state), Globals->ButtonColor1);
  state = TKXButtonState{};
  state.inactiveColorUse = true;
  state.inactiveColor = 0x00FF00;
  EXPECT_EQ(StandardButtonFace(state), 0x00FF00u);
}

TEST_F(ButtonTest, ButtonsAreDrawnWithTheirImageAndLooks) {
  TCustomImageList images;
  QPixmap red(16, 16);
  red.fill(Qt::red);
  images.Add(QIcon(red));
  auto* imageOnly = new TKXButton(&form);
  imageOnly->setGeometry(120, 130, 60, 30);
  imageOnly->Images = &images;
  imageOnly->SetImageIndex(0);
  auto* none = new TKXButton(&form);
  none->setGeometry(190, 130, 60, 30);
  none->Images = &images;
  auto* half = new TKXButton(&form);
  half->setGeometry(10, 170, 140, 22);
  half->SetCaption("Střední riziko"_cp);
  half->SetButtonType(btRoundHalf);
  half->RoundColor = 0x4DA5FD;
  ShowForm();
  const QImage centred = imageOnly->grab().toImage();
  // The 16 by 16 image in a 60 by 30 button covers x 22 to 37 and y 7 to 22, so this pixel lies
  // inside it.
  EXPECT_EQ(QColor(centred.pixel(30, 15)), QColor(Qt::red)) << "an image without caption sits in the middle";
  const QImage empty = none->grab().toImage();
  for (int x = 4; x < 56; ++x) ASSERT_NE(QColor(empty.pixel(x, 15)), QColor(Qt::red)) << "index 65535 draws no image";
  if (qEnvironmentVariableIsSet("TAXARO_GRAB")) form.grab().save("buttons.png");
}

}  // namespace
