// What the main window reads when it starts: the placement file "dialogs.ini" (selector 0),
// which any program may have written, and the command line with the document to open
// (selector 1). The placement read must lie on the desktop; the path of the command line
// holds no switch and is never longer than the line.
#include "FuzzInput.h"

#include "program/mainwindow/files/StartupCommandLine.h"
#include "program/mainwindow/files/WindowPlacement.h"
#include "platform/rtl/files/IniFile.h"


namespace startupfilesfuzz {

constexpr DesktopArea kDesktop{0, 0, 1920, 1080};

void ReadPlacement(std::string_view bytes) {
  const DialogsSettings settings = ReadDialogsSettings(TMemIniFile::FromText(bytes), kDesktop);
  if (!settings.MainForm) return;
  const MainFormPlacement& placed = *settings.MainForm;
  if (placed.Left < kDesktop.Left || placed.Left >= kDesktop.Width || placed.Top < kDesktop.Top ||
      placed.Top >= kDesktop.Height)
    Broken("the window's corner lies off the desktop");
  if (placed.Width <= 0 || placed.Height <= 0) Broken("the window has no size");
}

void ReadCommandLine(std::string_view bytes) {
  const std::string text(bytes.substr(0, bytes.find('\0')));
  const StartupCommandLine parsed = ParseStartupCommandLine(TKXString(text.c_str()));
  if (parsed.Path.Length() > text.size()) Broken("the path is longer than its command line");
  if ((text.find("EDIT_EVYB_OWN") != std::string::npos) != parsed.EditOwnEquipment)
    Broken("the switch and the maker's catalogue editing disagree");
}

TAXARO_FUZZ_ENTRY(startup_files) {
  std::string_view bytes = BytesOf(data, size);
  if (TakeSelector(bytes) % 2 == 0)
    ReadPlacement(bytes);
  else
    ReadCommandLine(bytes);
  return 0;
}

}  // namespace startupfilesfuzz
