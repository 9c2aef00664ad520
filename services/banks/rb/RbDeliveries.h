#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXReview;

// The RB bank's deliveries of methodologies 31 (the bank) and 32 (its building society),
// through the installed bank services. Each tells the user its outcome itself.

// "Výstup do XML ...": the appraisal XML "2.0.28" beside the saved appraisal under its name,
// then the offer to open its folder.
void ExportRbXml(TKXReview& appraisal);
void ExportRstsXml(TKXReview& appraisal);

// The report as PDF and the XML under the delivery name beside the appraisal, mailed together
// to the methodology's mailbox. Nothing is mailed unless both files were written.
void SendRbAppraisal(TKXReview& appraisal);

// The protocol from the "Protokol" templates as a PDF beside the appraisal, mailed under the
// protocol's name.
void SendRbProtocol(TKXReview& appraisal, TKXDataObject& protocol);

// The appraisal mailbox of the methodology: the building society's for 32, the bank's for 31
// and, for the appraisal, every other; none for a protocol of another methodology. Empty when
// the build names none.
AnsiString RbAppraisalMailbox(std::uint32_t methodology);
AnsiString RbProtocolMailbox(std::uint32_t methodology);
