#include "KXImageMessages.h"

#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

void ShowImageError(const char* text) { ShowMessageBox(text, "Chyba"_cp, MB_OK | MB_ICONERROR); }

void ShowImageWarning(const char* text) { ShowMessageBox(text, "Upozornění"_cp, MB_OK | MB_ICONWARNING); }

void ShowImageInformation(const char* text) { ShowMessageBox(text, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION); }
