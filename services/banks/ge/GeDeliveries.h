#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXReview;

// MONETA's outputs, through the installed bank services: nothing is sent, the files are written
// beside the appraisal's own file and the user is told where they are.

// The report as PDF and the appraisal XML "2.0.8" for the bank's data store, then the offer
// to open the store's web page.
void ExportGeAppraisal(TKXReview& appraisal);

// The protocol from the "Protokol" templates as a PDF beside the appraisal, then the offer to
// open its folder.
void ExportGeProtocol(TKXReview& appraisal, TKXDataObject& protocol);

// The protocol's PDF: the appraisal file's name without folder and extension,
// " protokol č. ", the protocol number and ".pdf", every "/" and "-" made "_".
AnsiString GeProtocolFileName(const AnsiString& appraisalFile, const AnsiString& protocolNumber);

// MONETA's partner page of the data store; empty when the build names none.
AnsiString GePartnerPage();
