/*
 * Checks that TKXConfig takes its defaults from the desktop colours, that SetDefaults also drops
 * hooks and changed values, and that control heights follow the resolution. The colour source is
 * global, so a test that replaces it has to put it back.
 */
#include "framework/document/KXConfig.h"

#include <gtest/gtest.h>

namespace {

TColor PurpleDesktop(eSystemColor color) {
  return color == eSystemColor::Highlight ? 0x800080 : ClassicSystemColor(color);
}

TEST(KXConfigTest, DefaultsFollowTheDesktopColours) {
  TKXConfig config;
  EXPECT_EQ(config.ActiveBackground, ClassicSystemColor(eSystemColor::Highlight));
  EXPECT_EQ(config.ButtonText, 0xFF0000u);
  EXPECT_EQ(config.ScalePercentage, 100);
  EXPECT_TRUE(config.ThousandsSeparator);
  EXPECT_EQ(config.DefaultFontName, "Arial");
  EXPECT_EQ(config.DefaultExtraLineStyle, TSheetExtraLineStyle::elsTable);

  SetSystemColorSource(PurpleDesktop);
  config.SetDefaults();
  // The config stored its colours during SetDefaults, so the source can be restored before they
  // are checked.
  SetSystemColorSource(nullptr);
  EXPECT_EQ(config.ActiveBackground, 0x800080u);
  EXPECT_EQ(config.ListSelectionBackground, 0x800080u);
  EXPECT_EQ(config.ButtonColor1, 0x00FFFFu) << "fixed colours ignore the desktop";
}

TEST(KXConfigTest, SetDefaultsClearsHooksAndUndoStack) {
  TKXConfig config;
  int calls = 0;
  config.OnDataChanged = [&calls](QObject*) { ++calls; };
  CallHook(config.OnDataChanged, nullptr);
  config.ScalePercentage = 125;
  config.SetDefaults();
  // The hook is empty by now, and calling it does nothing.
  CallHook(config.OnDataChanged, nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(config.ScalePercentage, 100);
}

TEST(KXConfigTest, ControlHeightScalesWithTheResolution) {
  EXPECT_EQ(ControlHeightForResolution(96), 20);
  EXPECT_EQ(ControlHeightForResolution(120), 25);
  EXPECT_EQ(ControlHeightForResolution(144), 30);
  // 20 * 100 / 96 is 20.8 and gives 20: the fraction is dropped.
  EXPECT_EQ(ControlHeightForResolution(100), 20);
}

}  // namespace
