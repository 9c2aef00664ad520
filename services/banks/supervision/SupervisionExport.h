#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>

class TKXDataObject;

// What the export of a BH supervision needs of its caller: the writers of the report's PDF and
// of the supervision XML at a path (each true when the file was written, having told the user
// why not otherwise), the current local time as fourteen digits (TimestampString when empty)
// and the message boxes (ShowMessageBox when empty).
struct SupervisionExportHooks {
  std::function<bool(const AnsiString& path)> writePdf;
  std::function<bool(const AnsiString& path)> writeXml;
  std::function<AnsiString()> timestamp;
  std::function<void(const AnsiString& text, const AnsiString& caption, unsigned flags)> showMessage;
};

// "Export PDF a XML souboru supervize": one PDF and one XML file per contract number of
// "Cislo smlouvy", named "I" + number + "_" + time in the folder "INTERNI" of the bank option
// "BH.POS archiv". Every contract number is checked to be a whole number before any file is
// written. Sets "Zpracovatel CTP zkratka", and "Cislo smlouvy TXT" and "Cislo smlouvy XML" to the
// number being exported. Every outcome is told to the user; gives the numbers exported.
int ExportSupervisionPdfAndXml(TKXDataObject& supervision, const SupervisionExportHooks& hooks);
