#pragma once

#include "KXColor.h"

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>

class QObject;
class TKXUndoStack;

// How a sheet shows its empty line for a new entry.
enum class TSheetExtraLineStyle : std::uint8_t { elsAutomatic, elsTable, elsGrid, elsFirstGrid };

// Called with the control or form that something happened to.
using TKXConfigHook = std::function<void(QObject* sender)>;

// The look of the controls and their links to the application, in one place. The application
// changes the fields directly at start-up and when the options change.
struct TKXConfig {
  TColor ActiveBackground;
  TColor InactiveBackground;
  TColor EditedBackground;
  TColor DisabledBackground;
  TColor ActiveText;
  TColor InactiveText;
  TColor EditedText;
  TColor DisabledText;
  TColor ListBackground;
  TColor ListSelectionBackground;
  TColor ListText;
  TColor ListSelectionText;
  TColor ButtonFace;
  TColor ActiveButton;
  TColor ButtonColor1;
  TColor GridFixedCells;
  TColor ButtonColor2;
  TColor ButtonColor3;
  TColor ButtonText;
  TColor ButtonColor4;
  TColor GridColor;
  TColor CheckMarkActive;
  TColor GridAndEditFrame;
  TColor CheckMarkInactive;
  TColor CheckTextActive;
  TColor CheckTextDisabled;
  TColor TabFace;
  TColor TabShadow;
  TColor TabText;
  TColor TabColor2;
  TColor TabHighlight;
  TColor TabColor3;

  // The application's history; set by the main window, not owned.
  TKXUndoStack* UndoStack;
  int ZoomPercentage;
  // Forms and frames are scaled by it.
  int ScalePercentage;
  // Typing in an edited edit replaces the next character (toggled by Insert).
  bool OverwriteMode;
  bool ThousandsSeparator;
  // The first character typed into an active edit replaces the whole text.
  bool ReplaceOnTyping;
  bool CEFonts;
  bool ResetRichTextFont;
  std::uint8_t WindowsVersion;
  int DefaultFontSize;
  AnsiString DefaultFontName;
  TSheetExtraLineStyle DefaultExtraLineStyle;
  // Set by a selection box while its menu is open.
  bool MenuOpen;

  TKXConfigHook OnControlActive;
  TKXConfigHook OnControlEdited;
  TKXConfigHook OnControlInactive;
  TKXConfigHook OnControlSelect;
  TKXConfigHook OnControlUnselect;
  TKXConfigHook OnDataChanged;
  TKXConfigHook OnWindowChanged;

  TKXConfig();
  // Every field back to its default; the colours marked as the desktop's are read now.
  void SetDefaults();
};

// The configuration of the controls; exists from start to exit.
extern TKXConfig* Globals;

// Calls the hook when it is set.
void CallHook(const TKXConfigHook& hook, QObject* sender);

// The height of edits, check boxes and menu items: 20 pixels at 96 dots per inch, scaled
// by the screen resolution. Set by the user interface when it starts.
extern int DefaultControlHeight;
int ControlHeightForResolution(int pixelsPerInch);
