#pragma once

#include "services/banks/lb/ZaziRisks.h"
#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <functional>

class TKXReview;
class TKXXSDExporter;

// What the ZAZI export needs of its caller: the main window's exporter, the name of a file
// when none is given and the message boxes. The LB sender supplies them from the services the
// program installs; tests from fakes.
struct ZaziExportHooks {
  TKXXSDExporter* exporter = nullptr;
  // The name the export writes when it is given none (the appraisal's export file name with
  // ".xml").
  std::function<AnsiString(TKXReview& appraisal)> defaultFileName;
  // Shows a box (text, caption, flags of MessageBox.h); ShowMessageBox when empty.
  std::function<void(const AnsiString& text, const AnsiString& caption, unsigned flags)> showMessage;
  // The risk questions; the appraisal's own risk definitions when empty.
  ZaziRiskDefinitions riskDefinitions;
};

// The text of the box that tells a ZAZI file could not be written (code page 1250).
inline constexpr const char* kZaziWriteFailedText = "Nelze vytvořit výstup do XML souboru."_cp;

// Writes the appraisal as the ZAZI document into fileName (or the hooks' default name when it
// is empty) and returns the name written; the empty text when nothing was written. A record
// that cannot be made, the exporter's errors (under "Chyba") and a file that cannot be written
// are shown before the empty text is returned. The file is replaced only by a whole document.
AnsiString ExportZaziXml(TKXReview& appraisal, const AnsiString& fileName, const ZaziExportHooks& hooks);
