#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <functional>

class ILexikon;
class TKXReview;
class TKXXSDExporter;

// What the supervision XML needs of its caller: the main window's exporter, the lexicon that
// knows the cadastral areas' workplaces (null: none is written) and the message boxes.
struct SupervisionXmlHooks {
  TKXXSDExporter* exporter = nullptr;
  ILexikon* lexicon = nullptr;
  // Shows a box (text, caption, flags of MessageBox.h); ShowMessageBox when empty.
  std::function<void(const AnsiString& text, const AnsiString& caption, unsigned flags)> showMessage;
};

// Writes the appraisal's BH supervision document into fileName along the internal appraiser's
// tree ("Druh odhadu" 0) or the external appraiser's; true when the file was written. The
// supervision "SupervizeBH" gets its class and purpose texts first; it must hold the
// department's abbreviation "Zpracovatel CTP zkratka" and the contract number "Cislo smlouvy
// XML" already. The exporter's errors are shown under "Chyba" and nothing is written.
bool WriteSupervisionXml(TKXReview& appraisal, const AnsiString& fileName, const SupervisionXmlHooks& hooks);
