#pragma once

#include "core/text/KXString.h"

#include <optional>

class TMemIniFile;

// The main window's bounds between runs, kept in "dialogs.ini" beside the placement of the
// open and save dialogs.

struct MainFormPlacement {
  int Left = 0;
  int Top = 0;
  int Width = 1024;
  int Height = 768;
  bool Maximized = true;
};

// The desktop's work area, in pixels.
struct DesktopArea {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

struct DialogsSettings {
  int NavigBarWidth = 150;
  // Absent when the file holds no "MainForm"/"Top": the window then opens maximised at 0, 0.
  std::optional<MainFormPlacement> MainForm;
};

// The product's data folder followed by "dialogs.ini".
TKXString DialogsIniPath();

// Brings stored bounds back onto the desktop: a corner beyond the desktop goes to 0, then to
// the desktop's own corner when it lies before it; a size that does not fit (or is not
// positive) becomes 1024 by 768.
MainFormPlacement ClampToDesktop(MainFormPlacement placement, const DesktopArea& desktop);

// What the file holds, the main window's bounds already brought onto the desktop.
DialogsSettings ReadDialogsSettings(const TMemIniFile& file, const DesktopArea& desktop);

// Stores the main window's bounds in the file (the other sections stay as they are).
void WriteMainFormPlacement(TMemIniFile& file, const MainFormPlacement& placement);

// Where an open or save dialog stood when it closed.
struct DialogPlacement {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// Stores a file dialog's bounds in its section ("OpenDialog" or "SaveDialog").
void WriteDialogPlacement(TMemIniFile& file, const char* section, const DialogPlacement& placement);
