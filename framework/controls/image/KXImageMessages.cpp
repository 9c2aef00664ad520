/*
 * Gives each kind of message its title and icon, with OK as the only button.
 */
#include "KXImageMessages.h"

#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

void ShowImageError(AnsiText text) { ShowMessageBox(text, "Chyba"_cp, MB_OK | MB_ICONERROR); }

void ShowImageWarning(AnsiText text) { ShowMessageBox(text, "Upozornění"_cp, MB_OK | MB_ICONWARNING); }

void ShowImageInformation(AnsiText text) { ShowMessageBox(text, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION); }
