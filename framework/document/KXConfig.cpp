/*
 * Holds the one global configuration and gives it its starting values. The object fills itself on
 * construction and is reached through Globals. The desktop colours are copied, not followed, so a
 * colour source installed later shows only after SetDefaults runs again.
 */
#include "KXConfig.h"

namespace {

// Built during static initialisation, so it starts with the classic colours unless a source is
// already installed.
TKXConfig globalConfig;

}  // namespace

TKXConfig* Globals = &globalConfig;
// 20 pixels at 96 per inch.
int DefaultControlHeight = ControlHeightForResolution(96);

TKXConfig::TKXConfig() { SetDefaults(); }

void TKXConfig::SetDefaults() {
  const TColor highlight = GetSystemColor(eSystemColor::Highlight);
  const TColor highlightText = GetSystemColor(eSystemColor::HighlightText);
  const TColor window = GetSystemColor(eSystemColor::Window);
  const TColor windowText = GetSystemColor(eSystemColor::WindowText);
  const TColor buttonFace = GetSystemColor(eSystemColor::ButtonFace);

  ActiveBackground = highlight;
  InactiveBackground = window;
  EditedBackground = window;
  DisabledBackground = buttonFace;
  ActiveText = highlightText;
  InactiveText = windowText;
  EditedText = windowText;
  DisabledText = windowText;
  ListBackground = window;
  ListSelectionBackground = highlight;
  ListText = windowText;
  ListSelectionText = highlightText;
  ButtonFace = buttonFace;
  ActiveButton = highlight;
  // Colours are 0x00BBGGRR, so this is yellow and 0xFF0000 below is blue.
  ButtonColor1 = 0x00FFFF;
  GridFixedCells = buttonFace;
  ButtonColor2 = 0x000000;
  ButtonColor3 = 0xFFFFFF;
  ButtonText = 0xFF0000;
  ButtonColor4 = 0x808080;
  GridColor = buttonFace;
  CheckMarkActive = 0xFF0000;
  GridAndEditFrame = buttonFace;
  CheckMarkInactive = 0x000000;
  CheckTextActive = 0xFFFFFF;
  CheckTextDisabled = 0x000000;
  TabFace = buttonFace;
  TabShadow = GetSystemColor(eSystemColor::ButtonShadow);
  TabText = 0xFF0000;
  TabColor2 = 0x000000;
  TabHighlight = 0xFFFFFF;
  TabColor3 = 0xFFFFFF;

  UndoStack = nullptr;
  ZoomPercentage = 100;
  ScalePercentage = 100;
  OverwriteMode = false;
  ThousandsSeparator = true;
  ReplaceOnTyping = true;
  CEFonts = false;
  ResetRichTextFont = true;
  // The code of the running Windows release; none on this system.
  WindowsVersion = 0;
  DefaultFontSize = 9;
  DefaultFontName = "Arial";
  DefaultExtraLineStyle = TSheetExtraLineStyle::elsTable;
  MenuOpen = false;

  // The hooks are cleared too, so they have to be set again after every call of SetDefaults.
  OnControlActive = nullptr;
  OnControlEdited = nullptr;
  OnControlInactive = nullptr;
  OnControlSelect = nullptr;
  OnControlUnselect = nullptr;
  OnDataChanged = nullptr;
  OnWindowChanged = nullptr;
}

// An unset hook is skipped, so callers need no test of their own.
void CallHook(const TKXConfigHook& hook, QObject* sender) {
  if (hook) hook(sender);
}

// Multiplied before the division, which drops the fraction: 120 gives 25, 110 gives 22. Dividing
// 20 by 96 first would give 0.
int ControlHeightForResolution(int pixelsPerInch) { return pixelsPerInch * 20 / 96; }
