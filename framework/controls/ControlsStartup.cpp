/*
 * Sets up what the controls share at program start: report fonts, the source of system colours,
 * the configuration defaults, the control height for the screen's resolution and the return of
 * activation from closed windows. PaletteColor is handed over as a function and answers when a
 * colour is asked for.
 */
#include "ControlsStartup.h"

#include "framework/controls/KXQtColor.h"
#include "framework/controls/ActivationReturn.h"
#include "framework/document/KXConfig.h"
#include "platform/wp/fonts/WPFontMapping.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>

namespace {

TColor PaletteColor(eSystemColor color) {
  // Read anew at each call, so a palette changed later shows in the next answer.
  const QPalette palette = QApplication::palette();
  switch (color) {
    case eSystemColor::Highlight: return FromQColor(palette.color(QPalette::Highlight));
    case eSystemColor::HighlightText: return FromQColor(palette.color(QPalette::HighlightedText));
    // Pairs with WindowText below: Base and Text are the palette's roles for text entry areas,
    // unlike its own Window role.
    case eSystemColor::Window: return FromQColor(palette.color(QPalette::Base));
    case eSystemColor::WindowText: return FromQColor(palette.color(QPalette::Text));
    case eSystemColor::ButtonFace: return FromQColor(palette.color(QPalette::Button));
    case eSystemColor::ButtonShadow: return FromQColor(palette.color(QPalette::Dark));
    case eSystemColor::ButtonText: return FromQColor(palette.color(QPalette::ButtonText));
    case eSystemColor::InactiveCaption: return FromQColor(palette.color(QPalette::Inactive, QPalette::Window));
    case eSystemColor::InactiveCaptionText: return FromQColor(palette.color(QPalette::Inactive, QPalette::WindowText));
  }
  return 0;
}

}  // namespace

void StartControls() {
  wp::MapReportFonts();
  SetSystemColorSource(PaletteColor);
  Globals->SetDefaults();
  // Without a screen, DefaultControlHeight keeps the value it has.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    DefaultControlHeight = ControlHeightForResolution(int(screen->logicalDotsPerInch()));
  }
  ReturnActivationFromClosedWindows();
}
