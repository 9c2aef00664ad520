#pragma once

#include "services/banks/common/BankServices.h"
#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;

namespace XSD {
struct Element;
}

// Marks the main window's exporter and its two dialogs as taken by one bank writer for its
// lifetime. They serve every writer, and a writer that started while another waits for the
// user's answer would change the file name, the routing and the output tree under it, so
// a second run is refused.
class TBankXmlExportRun {
 public:
  TBankXmlExportRun();
  ~TBankXmlExportRun();
  TBankXmlExportRun(const TBankXmlExportRun&) = delete;
  TBankXmlExportRun& operator=(const TBankXmlExportRun&) = delete;

  // False when another run held the exporter already; this one then must not use it.
  bool Acquired() const { return acquired_; }

 private:
  bool acquired_;
};

// The message of a writer refused because another export runs (code page 1250).
const char* BankXmlExportBusyText();

// The answer of the warnings dialog's modal result: 1 ("ANO") sends, 2 ("NE") discards, any
// other result is a dialog closed otherwise.
TXmlWarningsAnswer XmlWarningsAnswerOf(int modalResult);

// Exports the data along the tree into the path through the main window's exporter, with the
// document (the root record of the appraisal or protocol exported) as the one the exporter's
// answers follow. The errors go to "Chybná Data" and leave no file; the warnings are the
// user's to accept: "ANO" writes the file, "NE" or a dialog closed otherwise leaves no file.
// True when the file was written. False too when there is no exporter or another export runs.
bool ExportBankXml(TBankServices& services, const XSD::Element* tree, TKXDataObject& data, TKXDataObject& document,
                   const AnsiString& path);
