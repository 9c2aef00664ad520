/*
 * Runs the export of a supervision for each of its contract numbers, writing a PDF and an XML file
 * per number through the caller's hooks. The settings and the whole list of numbers are checked
 * first, then the loop stores the current number in the supervision, builds a common file name and
 * calls the two writers. The first failure ends the run, and the result is the count of numbers
 * for which both files were written.
 */
#include "services/banks/supervision/SupervisionExport.h"

#include "services/banks/supervision/SupervisionRules.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/FileNameText.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/files/FileSystem.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <string>

namespace {

// Single way out for messages, so a caller that sets showMessage sees every text and no message
// box opens.
void ShowSupervisionExportMessage(const SupervisionExportHooks& hooks, const AnsiString& text, const char* caption,
                                  unsigned flags) {
  if (hooks.showMessage)
    hooks.showMessage(text, caption, flags);
  else
    ShowMessageBox(text, caption, flags);
}

// A missing options group gives an empty string, the same as an option that was not filled in, so
// callers need one test for both.
AnsiString SupervisionBankOption(const char* name) {
  TKXDataObject* banks = OptionGroup(ogBanky);
  return banks ? AnsiString(banks->GetString(name)) : AnsiString();
}

// The archive's folder of the internal appraisals' supervisions, ending with a separator.
AnsiString SupervisionInternalFolder(const AnsiString& archive) {
  // The archive path must not be empty, because back() needs a character; the export returns
  // earlier in that case. "D:/archiv" and "D:/archiv/" both give "D:/archiv/INTERNI/".
  const bool separated = archive.back() == '/' || archive.back() == '\\';
  return archive + (separated ? "" : "/") + "INTERNI/";
}

}  // namespace

int ExportSupervisionPdfAndXml(TKXDataObject& supervision, const SupervisionExportHooks& hooks) {
  const AnsiString contracts = supervision.GetString("Cislo smlouvy");
  supervision.SetString("Zpracovatel CTP zkratka", SupervisionBankOption("BH.Zpracovatel CTP"));
  const AnsiString archive = SupervisionBankOption("BH.POS archiv");
  const char* warning = "Upozornění"_cp;
  if (archive.empty()) {
    ShowSupervisionExportMessage(hooks,
                                 "V Nastaveních programu na kartě Program musí být vyplněna položka Adresář pro "
                                 "ukládání doručených PDF souborů."_cp,
                                 warning, MB_OK | MB_ICONINFORMATION);
    return 0;
  }
  std::vector<std::uint32_t> numbers;
  // The whole list is parsed before the loop, so one malformed number stops the export while no
  // file exists yet.
  try {
    numbers = SupervisionContractNumbers(contracts);
  } catch (const Exception& error) {
    ShowSupervisionExportMessage(hooks, error.Message(), "Chyba", MB_OK | MB_ICONERROR);
    return 0;
  }
  const AnsiString folder = SupervisionInternalFolder(archive);
  int exported = 0;
  for (const std::uint32_t number : numbers) {
    const AnsiString text = std::to_string(number);
    // Both items have to be set before the writers run: FillSupervisionValues copies "Cislo
    // smlouvy XML" into the export record, and a late change would put the previous number into
    // the file.
    supervision.SetString("Cislo smlouvy TXT", text);
    supervision.SetDword("Cislo smlouvy XML", number);
    // Tested inside the loop, so an empty list of numbers ends in the closing message and not in a
    // complaint about the folder. The folder is not created here.
    if (!filesys::FolderExists(folder)) {
      ShowSupervisionExportMessage(
          hooks, "Požadovaný adresář "_cp + folder + "pro ukládání PDF a XML souborů nexistuje."_cp, warning,
          MB_OK | MB_ICONINFORMATION);
      return exported;
    }
    // The time is taken once per number so that the PDF and the XML share one name, "I1234_" and
    // the time for contract 1234, and differ just in the extension.
    const AnsiString base = folder + "I" + text + "_" + (hooks.timestamp ? hooks.timestamp() : TimestampString());
    if (!hooks.writePdf || !hooks.writePdf(base + ".pdf")) {
      ShowSupervisionExportMessage(hooks, "Sestavení PDF dokumentu se nezdařilo."_cp, warning, MB_OK | MB_ICONINFORMATION);
      return exported;
    }
    // When the XML fails, the PDF of this number stays on disk but the number is not counted. An
    // unset hook counts as a failed write.
    if (!hooks.writeXml || !hooks.writeXml(base + ".xml")) {
      ShowSupervisionExportMessage(hooks, "Sestavení XML dokumentu se nezdařilo."_cp, warning, MB_OK | MB_ICONINFORMATION);
      return exported;
    }
    ++exported;
  }
  // Zero can reach this point in one way, with an empty list of numbers, since each failure inside
  // the loop has already returned.
  ShowSupervisionExportMessage(hooks,
                               exported > 0 ? AnsiString("Export PDF a XML dokumentu proběhl úspěšně."_cp)
                                            : AnsiString("Export PDF a XML dokumentu neproběhl, pravděpodobně není "
                                                         "vyplněno žádné číslo smlouvy."_cp),
                               "Informace", MB_OK | MB_ICONINFORMATION);
  return exported;
}
