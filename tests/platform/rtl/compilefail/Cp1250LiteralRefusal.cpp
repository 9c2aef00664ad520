// Compiled by CompileRefusal.cmake once for each case: the texts that code page 1250 functions
// take from literals compile when the literal is ASCII or comes through "…"_cp, and a Czech
// literal written straight into one of them is refused by the build.
#include "core/classes/KXBasic.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

void Accepted(const AnsiString& built) {
  AnsiToQString("Aktualizace");
  AnsiToQString("Stav ke dni dohlídky"_cp);
  AnsiToQString(built);
  ShowMessageBox("Soubor nelze otevřít."_cp, "Upozornění"_cp, MB_OK);
  ShowMessageBox(built + " chybí"_cp, "Chyba", MB_OK);
  constexpr SelItem rows[] = {PlainSelItem(1, "nic"), PlainSelItem(2, "automaticky aktualizovat v databázi"_cp),
                              kSelItemEndRow};
  static_cast<void>(rows);
  throw Exception("Chybná reference ["_cp + built + "] nebo neplatná data"_cp);
}

#if defined(REFUSED_SCREEN_TEXT)
void Refused() { AnsiToQString("Stav ke dni dohlídky"); }
#elif defined(REFUSED_MESSAGE)
void Refused() { ShowMessageBox("Soubor nelze otevřít.", "Chyba", MB_OK); }
#elif defined(REFUSED_CAPTION)
void Refused() { ShowMessageBox("Soubor nelze otevřít."_cp, "Upozornění", MB_OK); }
#elif defined(REFUSED_CHOICE_ROW)
constexpr SelItem kRefused[] = {PlainSelItem(2, "automaticky aktualizovat v databázi"), kSelItemEndRow};
#elif defined(REFUSED_EXCEPTION)
void Refused() { throw Exception("Soubor je poškozen."); }
#endif
