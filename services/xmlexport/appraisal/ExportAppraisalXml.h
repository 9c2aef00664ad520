#pragma once

#include "core/text/KXString.h"
#include "platform/rtl/text/AnsiString.h"

class TKXDataClassObject;
class TKXDataObject;
class TKXReview;
class TKXXSDExporter;
class TXmlExportServices;
namespace XSD {
struct Element;
}

// Writes the appraisal as the common appraisal XML of the version the bank accepts ("2.1.23",
// "2.0.28" ...) into fileName, through the exporter of the installed TXmlExportServices. With
// noOverwriteQuestion false an existing file is first asked about, and a No lets the user choose
// another name in the save dialog. True when the file was written; writtenFileName (when given)
// then holds the name actually written, which the dialog may have changed. The file is replaced
// only by a complete document: an export that fails leaves it as it was. A missing version tree,
// missing memory or the exporter's errors are shown and give false.
bool ExportAppraisalXml(TKXReview* appraisal, bool noOverwriteQuestion, TKXString fileName, TKXString version,
                        AnsiString* writtenFileName = nullptr);

// Fills the export object (DC_XML_ODHAD) from the appraisal for the version, section by
// section; the version's tree, which the exporter then walks, or null when there is no tree for
// the version (shown) or the valued objects ended the export.
const XSD::Element* FillAppraisalExport(TKXReview* appraisal, const TKXString& version, TKXDataClassObject& target);

// The file an export is to write: fileName, unless it exists, the caller asks about it
// (noOverwriteQuestion false) and the user declines, when the save dialog of the services offers
// another; false when the dialog is cancelled.
bool ChooseAppraisalXmlFile(TXmlExportServices& services, bool noOverwriteQuestion, AnsiString& fileName);

// Checks the filled export object along the tree with the services' exporter and, when nothing
// required is missing or invalid, shows the optional items it left out (the user may decline
// the output then) and writes it into fileName; otherwise shows the exporter's errors under
// "Chyba". Whatever is not written leaves the file as it was.
bool WriteAppraisalExport(TXmlExportServices& services, const XSD::Element* tree, TKXDataObject* target,
                          const AnsiString& fileName);
