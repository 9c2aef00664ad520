/*
 * Keeps the bounds of the main window and of the file dialogs in an ini file. Reading passes the
 * main window's stored bounds through the clamp, while writing stores them as given, so bounds are
 * corrected only when read.
 */
#include "WindowPlacement.h"

#include "platform/rtl/files/IniFile.h"
#include "program/startup/DataFolders.h"

namespace {

constexpr char kMainForm[] = "MainForm";

}  // namespace

// No separator is added here, so the folder must already end in one.
TKXString DialogsIniPath() { return AppDataDir(true) + "dialogs.ini"; }

MainFormPlacement ClampToDesktop(MainFormPlacement placement, const DesktopArea& desktop) {
  if (desktop.Width - desktop.Left <= placement.Left) placement.Left = 0;
  // Runs after the reset to 0, so a corner just reset is still raised to the desktop's own.
  if (desktop.Left > placement.Left) placement.Left = desktop.Left;
  if (desktop.Height - desktop.Top <= placement.Top) placement.Top = 0;
  if (desktop.Top > placement.Top) placement.Top = desktop.Top;
  // The size must be smaller than the desktop: on one of 1920 by 1080 at 0, 0, a stored width of
  // 1920 becomes 1024 and 1900 stays.
  if (desktop.Width - desktop.Left <= placement.Width || placement.Width <= 0) placement.Width = 1024;
  if (desktop.Height - desktop.Top <= placement.Height || placement.Height <= 0) placement.Height = 768;
  return placement;
}

DialogsSettings ReadDialogsSettings(const TMemIniFile& file, const DesktopArea& desktop) {
  DialogsSettings settings;
  settings.NavigBarWidth = file.ReadInteger("NavigBar", "Width", 150);
  // "Top" marks a stored placement; without it the other bounds are ignored.
  if (!file.ValueExists(kMainForm, "Top")) return settings;
  MainFormPlacement stored;
  stored.Left = file.ReadInteger(kMainForm, "Left", 0);
  stored.Top = file.ReadInteger(kMainForm, "Top", 0);
  stored.Width = file.ReadInteger(kMainForm, "Width", 1024);
  stored.Height = file.ReadInteger(kMainForm, "Height", 768);
  stored.Maximized = file.ReadBool(kMainForm, "Maximized", true);
  settings.MainForm = ClampToDesktop(stored, desktop);
  return settings;
}

void WriteMainFormPlacement(TMemIniFile& file, const MainFormPlacement& placement) {
  file.WriteInteger(kMainForm, "Left", placement.Left);
  file.WriteInteger(kMainForm, "Top", placement.Top);
  file.WriteInteger(kMainForm, "Width", placement.Width);
  file.WriteInteger(kMainForm, "Height", placement.Height);
  file.WriteInteger(kMainForm, "Maximized", placement.Maximized ? 1 : 0);
}

void WriteDialogPlacement(TMemIniFile& file, const char* section, const DialogPlacement& placement) {
  file.WriteInteger(section, "Left", placement.Left);
  file.WriteInteger(section, "Top", placement.Top);
  file.WriteInteger(section, "Width", placement.Width);
  file.WriteInteger(section, "Height", placement.Height);
}
