#pragma once

class TKXDataObject;
class TKXReview;

// The mortgage bank's filings with iPodatelna, through the banks' services of the program: the
// appraisal's PDF, its energy certificate's PDF and its XML beside the appraisal file, a
// submission with the XML as its main document and the PDFs and the documents marked for the
// service as attachments, authorized by the appraiser's signature; each step shown in the
// progress window, recorded in the filing store and logged beside the appraisal (".log"). The
// results are told in message boxes "iPodatelna".
void SendHbAppraisal(TKXReview& appraisal);
// The same for an inspection protocol of the appraisal, after its pre-check: the protocol's PDF
// ("P.pdf") and XML ("P.xml") beside the appraisal file, filed under the appraisal number
// extended by "-P" and the protocol number.
void SendHbProtocol(TKXReview& appraisal, TKXDataObject& protocol);
