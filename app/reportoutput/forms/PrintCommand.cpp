/*
 * Runs the print dialog on the stored print settings and prints the report with them; a result
 * other than 1 returns 0 without printing.
 */
#include "app/reportoutput/forms/PrintCommand.h"

#include "app/reportoutput/PrintSettings.h"
#include "app/reportoutput/forms/PrintDialog.h"
#include "app/reportoutput/forms/ReportPreview.h"
#include "core/data/KXDataClassObject.h"
#include "platform/wp/print/WPPrintPages.h"

#include <QPrintDialog>
#include <QPrinter>

int PrintReportThroughDialog(const TReportText& report, QPrinter& printer, QWidget* parent) {
  TKXDataObject& settings = *PrintSettingsRecord();
  TFTisk dialog(settings, parent);
  dialog.PrinterSetup = [&printer, &dialog] { QPrintDialog(&printer, &dialog).exec(); };
  if (dialog.exec() != 1) return 0;
  TWPPrintParameters parameters;
  // Read only after the dialog has closed, from the same record the dialog was given.
  ApplyPrintSettings(settings, parameters);
  return PrintReportOnPrinter(report, parameters, settings.GetByte("POCET_KOPII"), printer);
}
