#pragma once

class TKXDataObject;
class TKXReview;

// The exports of the Horácká spořitelna group's appraisals and inspection protocols for the
// interbank REV system: one ZIP archive, saved where the user chooses, with the common XML, the
// SPZ file and the PDF documents, each also left beside the appraisal's file. Each tells the
// user its outcome itself.

// The appraisal's XML, SPZ file, report, simplified estimate and the appraisal file itself;
// on success the user is offered the archive's folder.
void ExportForRev(TKXReview& appraisal);
// The protocol's XML, SPZ file and PDF; protocol is a record of the appraisal's "Protokoly",
// whose documents get their kind flags first.
void ExportProtocolForRev(TKXReview& appraisal, TKXDataObject& protocol);

// The version of the common appraisal XML the REV system takes of the appraisal: "2.1.23" when
// its property is identified by the title deeds of both states, otherwise "2.0.18".
const char* RevAppraisalXmlVersion(TKXReview& appraisal);
