/*
 * Exports a valuation protocol to an XML file: it checks its parts, settles the file name, fills a
 * fresh export object and hands it to the writer together with the schema tree. The version text
 * selects that tree, and without one nothing is written. The filling steps share one context,
 * which carries the sources, the target and the tree.
 */
#include "services/xmlexport/protocol/ExportProtocolXml.h"

#include "core/TaxaroVersion.h"
#include "core/data/KXDataClassObject.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/xsd/ExportObject.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "services/xmlexport/appraisal/ExportAppraisalXml.h"
#include "services/xmlexport/appraisal/ExportedAppraisalScope.h"
#include "services/xmlexport/appraisal/XmlExportServices.h"
#include "services/xmlexport/protocol/ProtocolExportClasses.h"
#include "services/xmlexport/protocol/ProtocolExportContext.h"
#include "services/xmlexport/protocol/ProtocolExtendedData.h"
#include "services/xmlexport/protocol/ProtocolHeaderAndParties.h"
#include "services/xmlexport/protocol/ProtocolRecordCopy.h"
#include "services/xmlexport/protocol/ProtocolTitleDeeds.h"
#include "services/xmlexport/protocol/ProtocolXsdVersions.h"

#include <memory>
#include <string>

// Returns the schema root to write by, or null after a message when the version is unknown; the
// target then holds nothing from here but the version.
const XSD::Element* FillProtocolExport(TKXReview* appraisal, TKXDataObject* protocol, const TKXString& version,
                                       TKXDataClassObject& target) {
  ProtocolExportContext context = MakeProtocolExportContext(appraisal, protocol, &target);
  target.SetString("XSDVersion", version);
  // The view borrows the characters of version, so it must not outlive that string.
  const std::string_view versionText(version.c_str(), version.Length());
  context.tree = FindProtocolXsdRoot(versionText);
  if (!context.tree) {
    ShowMessageBox("Není k dispozici XSD definice pro verzi "_cp + std::string(versionText) + ".", "Chyba",
                   MB_OK | MB_ICONWARNING);
    return nullptr;
  }
  target.SetString("TXAVersion", TKXString(RunningVersion().ToString()));
  ExportProtocolHeaderAndParties(context);
  CopyProtocolForExport(context);
  ExportProtocolTitleDeeds(context);
  ExportProtocolPhotos(context);
  ExportProtocolExtendedData(context);
  return context.tree;
}

bool ExportProtocolXml(TKXReview* appraisal, TKXDataObject* protocol, bool noOverwriteQuestion, TKXString fileName,
                       TKXString version, AnsiString* writtenFileName) {
  TXmlExportServices* services = XmlExportServices();
  // Missing parts are a programming error and throw, while a cancelled dialog or a failed step
  // later returns false.
  if (!appraisal || !protocol || !services || !services->Exporter())
    throw Exception("ExportProtocolXml: no appraisal, no protocol or no exporter installed");
  AnsiString chosen(fileName.c_str(), fileName.Length());
  // The name goes in as the proposal and comes back as the chosen path, which the writer then
  // uses.
  if (!ChooseAppraisalXmlFile(*services, noOverwriteQuestion, chosen)) return false;
  const std::unique_ptr<TKXDataClassObject> target = NewExportObject(&DC_XML_PROTOKOL);
  if (!target) return false;
  const XSD::Element* tree = FillProtocolExport(appraisal, protocol, version, *target);
  if (!tree) return false;
  // Must be a named local: it lasts through the write below and ends on every way out, including
  // an exception.
  const ExportedAppraisalScope exported(*services->Exporter(), &appraisal->GetRootData());
  if (!WriteAppraisalExport(*services, tree, target.get(), chosen)) return false;
  // The caller's name is set only after a successful write, so it is unchanged whenever false is
  // returned.
  if (writtenFileName) *writtenFileName = chosen;
  return true;
}
