/*
 * Gathers the appraisal into one export record, lets the caller's exporter lay that record out
 * along one of two element trees, and only then names the file and generates it. The supervision
 * texts are built before the record is filled, because the fill comes straight from the appraisal.
 * Each failure after the exporter check ends in false.
 */
#include "services/banks/supervision/WriteSupervisionXml.h"

#include "services/banks/bh/BhSupervision.h"
#include "services/banks/supervision/SupervisionDataClasses.h"
#include "services/banks/supervision/SupervisionExportFill.h"
#include "services/banks/supervision/SupervisionXsdTree.h"
#include "core/data/KXDataClassObject.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/xsd/ExportObject.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "appraisal/review/model/Posudek.h"

#include <memory>

bool WriteSupervisionXml(TKXReview& appraisal, const AnsiString& fileName, const SupervisionXmlHooks& hooks) {
  if (!hooks.exporter) throw Exception("WriteSupervisionXml: no exporter");
  const std::unique_ptr<TKXDataClassObject> record = NewExportObject(&DC_BH_XML_EXPORT, hooks.showMessage);
  // NewExportObject already has the message hook, so a null record ends the run without a further
  // box.
  if (!record) return false;
  // The class and purpose texts are otherwise set only while the supervision report runs.
  if (TKXDataObject* supervision = appraisal.GetRootData().GetDataObject("SupervizeBH"))
    BuildSupervisionData(*supervision);
  FillSupervisionExport(appraisal, hooks.lexicon, *record);
  const bool internal = appraisal.GetRootData().GetByte("Druh odhadu") == 0;
  TKXXSDExporter& exporter = *hooks.exporter;
  // The exporter belongs to the caller, so the appraisal is lent to it for one call only. The
  // earlier document goes back before the result is tested, which covers both outcomes.
  TKXDataObject* const previousDocument = exporter.ExportedDocument;
  exporter.ExportedDocument = &appraisal.GetRootData();
  const bool exported =
      exporter.ExportToXml(internal ? SupervisionXsdRootInternal() : SupervisionXsdRoot(), record.get(), false);
  exporter.ExportedDocument = previousDocument;
  if (!exported) {
    const AnsiString errors = exporter.GetErrors();
    if (hooks.showMessage)
      hooks.showMessage(errors, "Chyba", MB_OK);
    else
      ShowMessageBox(errors, "Chyba", MB_OK);
    return false;
  }
  // The name is set only after a successful export, so a refused record never reaches
  // GenerateFile.
  exporter.XMLFileName = fileName;
  return exporter.GenerateFile();
}
