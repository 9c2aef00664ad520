/*
 * Exports an appraisal to an XML file in three stages: settle the file name, fill an export object
 * section by section, then check that object against the version's tree and write it. Each stage
 * can end the export, and the file is generated last, after every check has passed.
 * ExportAppraisalXml joins the stages, while the other functions can also be called singly. They
 * share the installed export services, whose exporter holds the errors, the warnings and the
 * output file name.
 */
#include "services/xmlexport/appraisal/ExportAppraisalXml.h"

#include "core/TaxaroVersion.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/xsd/ExportObject.h"
#include "core/system/KXFiles.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/AppraisalXsdVersions.h"
#include "services/xmlexport/appraisal/ExportFindings.h"
#include "services/xmlexport/appraisal/ExportedAppraisalScope.h"
#include "services/xmlexport/appraisal/ExportHeaderAndParties.h"
#include "services/xmlexport/appraisal/ExportLocationAndRisks.h"
#include "services/xmlexport/appraisal/ExportObjectsAndMethods.h"
#include "services/xmlexport/appraisal/ExportPrices.h"
#include "services/xmlexport/appraisal/ExportTitleDeeds.h"
#include "services/xmlexport/appraisal/ValuationSummary.h"
#include "services/xmlexport/appraisal/XmlExportServices.h"

#include <memory>
#include <string>

// fileName is both input and result: it changes only through the save dialog, and stays as it is
// when there is no such file or the user agrees to replace it.
bool ChooseAppraisalXmlFile(TXmlExportServices& services, bool noOverwriteQuestion, AnsiString& fileName) {
  if (noOverwriteQuestion || !FileExist(fileName.c_str())) return true;
  AnsiString question = "Soubor %s již existuje, chcete jej opravdu přepsat?"_cp;
  // The message must keep its %s, as the position found is used unchecked.
  question.replace(question.find("%s"), 2, fileName);
  if (ShowMessageBox(question, "Upozornění"_cp, MB_YESNO | MB_ICONQUESTION) == IDYES) return true;
  return services.ChooseSaveFile("Výstup do XML souboru"_cp, "XML", "Dokument ve formátu XML (*.xml)|*.xml"_cp,
                                 fileName);
}

// The services must have an exporter; ExportAppraisalXml makes sure of that before it calls this.
bool WriteAppraisalExport(TXmlExportServices& services, const XSD::Element* tree, TKXDataObject* target,
                          const AnsiString& fileName) {
  TKXXSDExporter& exporter = *services.Exporter();
  if (!exporter.ExportToXml(tree, target, false)) {
    ShowMessageBox(exporter.GetErrors(), "Chyba", MB_OK);
    return false;
  }
  // What was left out is the user's to see before the file goes anywhere.
  const AnsiString warnings = exporter.GetWarnings();
  if (!warnings.empty() && !services.AcceptXmlWarnings(warnings)) return false;
  // Set only after errors and warnings are settled, directly before the file is generated.
  exporter.XMLFileName = fileName;
  return exporter.GenerateFile();
}

const XSD::Element* FillAppraisalExport(TKXReview* appraisal, const TKXString& version, TKXDataClassObject& target) {
  // The methodology prepares its report data, as for a report; the record it makes is not used.
  const std::unique_ptr<TKXBasic> reportData(appraisal->PrepareReportData());
  AppraisalExportContext context = MakeAppraisalExportContext(appraisal, &target);
  target.SetString("XSDVersion", version);
  const std::string_view versionText(version.c_str(), version.Length());
  // Looked up before any section is filled, so an unknown version ends the export early. The view
  // points into version, which outlives the call.
  context.tree = FindAppraisalXsdRoot(versionText);
  if (!context.tree) {
    ShowMessageBox("Není k dispozici XSD definice pro verzi "_cp + std::string(versionText) + ".", "Chyba",
                   MB_OK | MB_ICONWARNING);
    return nullptr;
  }
  target.SetString("TXAVersion", TKXString(RunningVersion().ToString()));
  ExportHeaderAndParties(context);
  ExportFindings(context);
  ExportLocationAndRisks(context);
  // The one section that can stop the export. No message is shown here, unlike for a missing tree.
  if (!ExportObjectsAndMethods(context)) return nullptr;
  ExportPrices(context);
  ExportCurrentTitleDeeds(context);
  ExportFutureTitleDeeds(context);
  ExportTitlePhotosAndSummary(context);
  return context.tree;
}

bool ExportAppraisalXml(TKXReview* appraisal, bool noOverwriteQuestion, TKXString fileName, TKXString version,
                        AnsiString* writtenFileName) {
  TXmlExportServices* services = XmlExportServices();
  // A missing appraisal or exporter is a fault of the calling program and throws; false is kept
  // for outcomes met during the export, such as a cancelled dialog.
  if (!appraisal || !services || !services->Exporter())
    throw Exception("ExportAppraisalXml: no appraisal or no exporter installed");
  // A separate copy, because the save dialog may put another name into it.
  AnsiString chosen(fileName.c_str(), fileName.Length());
  if (!ChooseAppraisalXmlFile(*services, noOverwriteQuestion, chosen)) return false;
  const std::unique_ptr<TKXDataClassObject> target = NewExportObject(&DC_XML_ODHAD);
  if (!target) return false;
  const XSD::Element* tree = FillAppraisalExport(appraisal, version, *target);
  if (!tree) return false;
  // Needs a name of its own: it lives until the function returns and so spans the writing below,
  // where an unnamed temporary would be gone at once.
  const ExportedAppraisalScope exported(*services->Exporter(), &appraisal->GetRootData());
  if (!WriteAppraisalExport(*services, tree, target.get(), chosen)) return false;
  // Set on success alone, so after a failed export the caller's variable still has its old
  // content.
  if (writtenFileName) *writtenFileName = chosen;
  return true;
}
