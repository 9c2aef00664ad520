/*
 * Checks how a stored main window placement is fitted to a desktop and how it is read from and
 * written to INI text held in memory. A table of cases drives the clamping alone; the later tests
 * go through the settings reader, which applies the same clamping and fills in defaults for
 * missing keys. No window is created.
 */
#include "program/mainwindow/files/WindowPlacement.h"
#include "platform/rtl/files/IniFile.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr DesktopArea kDesktop{0, 0, 1920, 1080};

struct ClampCase {
  const char* what;
  MainFormPlacement stored;
  DesktopArea desktop;
  MainFormPlacement expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClampCase; a failing case is then printed by its description.
void PrintTo(const ClampCase& c, std::ostream* out) { *out << c.what; }

class ClampToDesktopTest : public testing::TestWithParam<ClampCase> {};

TEST_P(ClampToDesktopTest, BringsTheWindowBackOntoTheDesktop) {
  const ClampCase& c = GetParam();
  const MainFormPlacement placed = ClampToDesktop(c.stored, c.desktop);
  EXPECT_EQ(placed.Left, c.expected.Left) << c.what;
  EXPECT_EQ(placed.Top, c.expected.Top) << c.what;
  EXPECT_EQ(placed.Width, c.expected.Width) << c.what;
  EXPECT_EQ(placed.Height, c.expected.Height) << c.what;
}

// The limits themselves count as outside: a top of 1080 goes to 0, and a height of 1080 becomes
// 768 instead of being kept. A bad value is replaced alone, its neighbours stay. The last case
// shows that the fallback position is the desktop's own corner, 200 and 30, not zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClampToDesktopTest,
    testing::Values(ClampCase{"on the desktop", {100, 50, 800, 600, false}, kDesktop, {100, 50, 800, 600, false}},
                    ClampCase{"left beyond the right edge", {5000, 50, 800, 600, false}, kDesktop, {0, 50, 800, 600, false}},
                    ClampCase{"top beyond the bottom", {10, 1080, 800, 600, false}, kDesktop, {10, 0, 800, 600, false}},
                    ClampCase{"no width", {10, 10, 0, 600, false}, kDesktop, {10, 10, 1024, 600, false}},
                    ClampCase{"negative height", {10, 10, 800, -5, false}, kDesktop, {10, 10, 800, 768, false}},
                    ClampCase{"height of the whole desktop", {10, 10, 800, 1080, false}, kDesktop, {10, 10, 800, 768, false}},
                    ClampCase{"before a desktop that starts further right",
                              {-300, -20, 800, 600, false},
                              {200, 30, 1920, 1080},
                              {200, 30, 800, 600, false}}));

TEST(DialogsSettingsTest, ReadsTheStoredBoundsAndTheirDefaults) {
  // Left and Width are out of range on purpose: 0 and 1024 below prove that the reader clamps what
  // it reads.
  const TMemIniFile file = TMemIniFile::FromText("[MainForm]\r\nLeft=5000\r\nTop=20\r\nWidth=0\r\nHeight=500\r\n"
                                                 "[NavigBar]\r\nWidth=210\r\n");
  const DialogsSettings settings = ReadDialogsSettings(file, kDesktop);
  EXPECT_EQ(settings.NavigBarWidth, 210);
  ASSERT_TRUE(settings.MainForm.has_value());
  EXPECT_EQ(settings.MainForm->Left, 0);
  EXPECT_EQ(settings.MainForm->Top, 20);
  EXPECT_EQ(settings.MainForm->Width, 1024);
  EXPECT_EQ(settings.MainForm->Height, 500);
  EXPECT_TRUE(settings.MainForm->Maximized) << "a missing \"Maximized\" reads as maximised";
}

TEST(DialogsSettingsTest, WithoutTopTheStoredBoundsAreIgnored) {
  // The second text lacks just Top, so that key alone decides whether a placement exists; the
  // bar's default width of 150 does not depend on it.
  for (const char* text : {"", "[MainForm]\r\nLeft=10\r\nWidth=800\r\nHeight=600\r\nMaximized=0\r\n"}) {
    const DialogsSettings settings = ReadDialogsSettings(TMemIniFile::FromText(text), kDesktop);
    EXPECT_FALSE(settings.MainForm.has_value()) << text;
    EXPECT_EQ(settings.NavigBarWidth, 150) << text;
  }
}

TEST(DialogsSettingsTest, WrittenBoundsReadBackAndOtherSectionsStay) {
  TMemIniFile file = TMemIniFile::FromText("[OpenDialog]\r\nLeft=7\r\n");
  // These bounds must fit kDesktop, or the reader would clamp them and the comparison would fail.
  // Both sections have a Left key, so the 7 at the end shows that the write touched its own
  // section.
  WriteMainFormPlacement(file, {30, 40, 900, 700, false});
  const DialogsSettings settings = ReadDialogsSettings(file, kDesktop);
  ASSERT_TRUE(settings.MainForm.has_value());
  EXPECT_EQ(settings.MainForm->Left, 30);
  EXPECT_EQ(settings.MainForm->Top, 40);
  EXPECT_EQ(settings.MainForm->Width, 900);
  EXPECT_EQ(settings.MainForm->Height, 700);
  EXPECT_FALSE(settings.MainForm->Maximized);
  EXPECT_EQ(file.ReadInteger("OpenDialog", "Left", 0), 7);
}

}  // namespace
