#pragma once

#include "core/text/KXString.h"

class TKXReview;
class TStream;

// Appraisals of the older program series are converted by the legacy converter, which installs
// itself at start-up. It gets the document, the stream after the header that was read and the
// name of the file the document was opened from, and raises EKXException when it cannot
// convert.
using TKXLegacyConverter = void (*)(TKXReview& document, TStream* stream, const TKXString& fileName);

// Installs the converter (null: none) and returns the one it replaces.
TKXLegacyConverter SetLegacyConverter(TKXLegacyConverter converter);

// Hands the appraisal to the installed converter; without one refuses it with a message that
// says why.
void ConvertLegacyAppraisal(TKXReview& document, TStream* stream, const TKXString& fileName);
