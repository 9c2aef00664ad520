/*
 * Turns an appraisal into an XML file in stages: a new export record is filled from the appraisal,
 * the caller's exporter converts it along the schema tree, and the result is written to disk. Two
 * scope objects change the shared exporter just for the conversion and put back its earlier
 * handler and document on every way out, exceptions included.
 */
#include "services/banks/lb/ExportZaziXml.h"

#include "services/banks/lb/ZaziDataClasses.h"
#include "services/banks/lb/ZaziExportFill.h"
#include "services/banks/lb/ZaziXsdTree.h"
#include "core/data/KXDataClassObject.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/ExportObject.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "appraisal/review/model/Posudek.h"

#include <cmath>
#include <memory>

namespace {

// Numbers that the format writes as text (the wear and completion percentages, other
// structures) take "." as their decimal point whatever the user's locale; the exporter's own
// handler, if any, still sees every value after that.
class ZaziNumberTextScope {
 public:
  explicit ZaziNumberTextScope(TKXXSDExporter& exporter) : exporter_(exporter), previous_(exporter.OnEditValue) {
    // The earlier handler is copied into the lambda, so the call does not depend on this scope
    // object; the member copy serves the destructor.
    exporter_.OnEditValue = [previous = previous_](TKXXSDExporter* sender, const XSD::Element* element,
                                                   AnsiString& text, double& number, TKXDataObject* data) {
      // Both results are taken in statements of their own: joined directly by ||, a rewritten
      // value would keep the earlier handler from being called.
      const bool rewritten = RewriteNumberText(element, text, data);
      const bool edited = previous && previous(sender, element, text, number, data);
      return rewritten || edited;
    };
  }
  ~ZaziNumberTextScope() { exporter_.OnEditValue = previous_; }
  ZaziNumberTextScope(const ZaziNumberTextScope&) = delete;
  ZaziNumberTextScope& operator=(const ZaziNumberTextScope&) = delete;

 private:
  static bool RewriteNumberText(const XSD::Element* element, AnsiString& text, TKXDataObject* data) {
    // Only a text element fed from a double field qualifies; the others keep the text the exporter
    // gave them. A value of 12.5 becomes "12.5" even where the user's locale would give "12,5".
    if (element->kind != XSD::ekString || element->dataType != dtDouble || !element->source || !data) return false;
    const double value = data->GetDouble(element->source);
    // NaN has no number to write, so the exporter's text stays.
    if (std::isnan(value)) return false;
    text = FloatToStr(value, TFormatSettings::Invariant());
    return true;
  }

  TKXXSDExporter& exporter_;
  TKXXSDExporter::TEditValueEvent previous_;
};

// Names the exported appraisal to the exporter's event handlers for the length of one export.
class ZaziExportedDocumentScope {
 public:
  ZaziExportedDocumentScope(TKXXSDExporter& exporter, TKXDataObject* appraisal)
      : exporter_(exporter), previous_(exporter.ExportedDocument) {
    exporter_.ExportedDocument = appraisal;
  }
  ~ZaziExportedDocumentScope() { exporter_.ExportedDocument = previous_; }
  ZaziExportedDocumentScope(const ZaziExportedDocumentScope&) = delete;
  ZaziExportedDocumentScope& operator=(const ZaziExportedDocumentScope&) = delete;

 private:
  TKXXSDExporter& exporter_;
  TKXDataObject* previous_;
};

void ShowZaziMessage(const ZaziExportHooks& hooks, const AnsiString& text, const AnsiString& caption, unsigned flags) {
  if (hooks.showMessage)
    hooks.showMessage(text, caption, flags);
  else
    ShowMessageBox(text, caption, flags);
}


}  // namespace

AnsiString ExportZaziXml(TKXReview& appraisal, const AnsiString& fileName, const ZaziExportHooks& hooks) {
  // A missing exporter is the caller's mistake and raises an exception, unlike the later failures,
  // which end in an empty name.
  if (!hooks.exporter) throw Exception("ExportZaziXml: no exporter");
  const std::unique_ptr<TKXDataClassObject> record = NewExportObject(&DC_ZAZI_XML_EXPORT, hooks.showMessage);
  if (!record) return AnsiString();
  FillZaziExport(appraisal, *record, hooks.riskDefinitions);
  TKXXSDExporter& exporter = *hooks.exporter;
  {
    // The inner block ends both scopes before the file is written, so GenerateFile already runs
    // with the exporter's former handler and document.
    const ZaziNumberTextScope numbers(exporter);
    const ZaziExportedDocumentScope exported(exporter, &appraisal.GetRootData());
    if (!exporter.ExportToXml(ZaziXsdRoot(), record.get(), false)) {
      ShowZaziMessage(hooks, exporter.GetErrors(), "Chyba", MB_OK);
      return AnsiString();
    }
  }
  AnsiString written = fileName;
  // The default name is asked for only when the caller gave none; without that hook the name stays
  // empty.
  if (written.empty() && hooks.defaultFileName) written = hooks.defaultFileName(appraisal);
  exporter.XMLFileName = written;
  // The name has to be set on the exporter before this call. An empty name stops the test first,
  // so GenerateFile is not called and the user sees the same box as for a failed write.
  if (written.empty() || !exporter.GenerateFile()) {
    ShowZaziMessage(hooks, kZaziWriteFailedText, "Chyba", MB_OK | MB_ICONERROR);
    return AnsiString();
  }
  return written;
}
