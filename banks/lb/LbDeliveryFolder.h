#pragma once

#include "platform/rtl/text/AnsiString.h"

// The folder the LB appraisal delivery writes its report, ZAZI document and attachment copies
// to: "lb-delivery" under the user's cache, the user's own (0700), with the files of the
// previous delivery removed. With its closing "/"; empty when it cannot be made.
AnsiString PrepareLbDeliveryFolder();

// The copy of an attachment in that folder: the copy's number in the delivery as 8 upper-case
// hexadecimal digits, "_" and the embedded file's own name made bare.
AnsiString LbAttachmentCopyName(const AnsiString& folder, unsigned number, const AnsiString& fileName);
