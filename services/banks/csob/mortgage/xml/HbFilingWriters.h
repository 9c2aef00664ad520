#pragma once

#include "core/text/KXString.h"

#include <memory>

class TKXDataClassObject;
class TKXDataObject;
class TKXReview;

// The mortgage bank's filing document (hb:Podani) of an appraisal and of an inspection
// protocol, written through the bank services' exporter: errors shown and no file, warnings the
// user's to accept. True when the file was written and the user did not refuse it.
bool WriteHbAppraisalXml(TKXReview& appraisal, TKXString xmlPath, TKXString pdfPath, TKXString certificatePath);
bool WriteHbProtocolXml(TKXReview& appraisal, TKXDataObject& protocol, TKXString xmlPath);

// The appraisal's export record (DC_XMLHBExport) with the digests of the appraisal's PDF and of
// the energy certificate's; null when a valued building has no method to describe it.
std::unique_ptr<TKXDataClassObject> BuildHbAppraisalRecord(TKXReview& appraisal, const TKXString& pdfPath,
                                                           const TKXString& certificatePath);
