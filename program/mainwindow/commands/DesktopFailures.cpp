/*
 * Puts together the Czech messages for a missing file, browser or system tool. Each names what is
 * lacking and then, on a new line, what to do.
 */
#include "program/mainwindow/commands/DesktopFailures.h"

#include "platform/rtl/text/Cp1250Literal.h"

AnsiString MissingProgramFileText(const char* what, const char* verb, const AnsiString& path) {
  return AnsiString(what) + " nelze " + verb + ": soubor „"_cp + path +
         "“ v tomto počítači chybí.\nPřeinstalujte program Taxaro, nebo se obraťte na jeho technickou podporu."_cp;
}

AnsiString NoBrowserText(const AnsiString& address) {
  return "Stránku „"_cp + address +
         "“ nelze otevřít: v tomto počítači není nastaven žádný webový prohlížeč.\nNainstalujte webový prohlížeč "
         "a v nastavení systému jej zvolte jako výchozí."_cp;
}

// The pieces are joined as they come, so the arguments must already be in code page 1250 and
// instead must read as a sentence of its own.
AnsiString MissingSystemToolText(const char* what, const char* tool, const char* program, const char* instead) {
  return AnsiString(what) + " nelze otevřít: v tomto počítači chybí "_cp + tool + " (program „"_cp + program +
         "“).\n"_cp + instead;
}
