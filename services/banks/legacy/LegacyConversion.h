#pragma once

#include "core/text/KXString.h"

class TKXReview;
class TStream;

namespace legacy {

// Reads an appraisal file of the older program generation (the stream stands behind the header
// the appraisal reader consumed) into the fresh document as an appraisal of the general
// methodology "REV_ALL_BANK", which the program has built at start-up. The document stays
// unnamed; the old file is never written, and a ".log" file of the same name beside it (a
// regular file, not a link) is deleted. A code that the table lacks, or a methodology without
// conversion, is told to the user and ends the open with EKXAbandonedLoad, leaving no document.
void ConvertLegacyAppraisal(TKXReview& document, TStream* stream, const TKXString& oldFileName);

}  // namespace legacy

// Makes the appraisal reader hand files of the older generation to the converter above.
void InstallLegacyConverter();
