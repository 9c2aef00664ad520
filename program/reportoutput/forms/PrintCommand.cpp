/*
 * Leads a report from the print dialog to the printer. The dialog edits the settings record
 * directly, so the page choice and the copy count are read back from the record after it closes
 * with 1.
 */
#include "program/reportoutput/forms/PrintCommand.h"

#include "program/reportoutput/PrintSettings.h"
#include "program/reportoutput/forms/PrintDialog.h"
#include "program/reportoutput/forms/ReportPreview.h"
#include "core/data/KXDataClassObject.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/print/WPPrintPages.h"

#include <QPrintDialog>
#include <QPrinter>

int PrintReportThroughDialog(const TReportText& report, QPrinter& printer, QWidget* parent) {
  TKXDataObject& settings = *PrintSettingsRecord();
  TFTisk dialog(settings, parent);
  // Capturing local references is sound because the dialog runs modally within this function.
  dialog.PrinterSetup = [&printer, &dialog] { QPrintDialog(&printer, &dialog).exec(); };
  if (dialog.exec() != 1) return 0;
  // Without a printer (Qt then offers a PDF file with no name) the print draws nowhere and says
  // nothing.
  const bool native = printer.outputFormat() == QPrinter::NativeFormat;
  // Checked after the dialog, since its set-up may have changed the printer. A native printer is
  // known by its name, other output by its file name.
  if (native ? printer.printerName().isEmpty() : printer.outputFileName().isEmpty()) {
    ShowMessageBox("Není nastavena žádná tiskárna."_cp, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
    return 0;
  }
  TWPPrintParameters parameters;
  ApplyPrintSettings(settings, parameters);
  // A count of 0 is possible and prints nothing.
  return PrintReportOnPrinter(report, parameters, settings.GetByte("POCET_KOPII"), printer);
}
