#pragma once

#include "core/text/KXString.h"
#include "platform/rtl/text/AnsiString.h"

class TKXDataClassObject;
class TKXDataObject;
class TKXReview;
namespace XSD {
struct Element;
}

// Writes one inspection protocol of the appraisal (a DC_PROTOKOLY_ITEM record of it) as the
// protocol XML of the version the bank accepts ("2.0.4", "2.0.5" or "2.0.11", matched exactly)
// into fileName, through the exporter of the installed TXmlExportServices. With
// noOverwriteQuestion false an existing file is first asked about, and a No lets the user choose
// another name in the save dialog. True when the file was written; writtenFileName (when given)
// then holds the name actually written. The file is replaced only by a complete document. A
// missing version tree, missing memory or the exporter's errors are shown and give false. The
// appraisal and the protocol record are only read.
bool ExportProtocolXml(TKXReview* appraisal, TKXDataObject* protocol, bool noOverwriteQuestion, TKXString fileName,
                       TKXString version, AnsiString* writtenFileName = nullptr);

// Fills the export object (DC_XML_PROTOKOL) from the appraisal and the protocol for the version;
// the version's tree, which the exporter then walks, or null when there is no tree for the
// version (shown).
const XSD::Element* FillProtocolExport(TKXReview* appraisal, TKXDataObject* protocol, const TKXString& version,
                                       TKXDataClassObject& target);
