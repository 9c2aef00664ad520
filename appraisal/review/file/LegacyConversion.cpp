/*
 * Keeps one converter for the whole program; an older appraisal is handed to it, or refused with
 * an exception while none is installed.
 */
#include "appraisal/review/file/LegacyConversion.h"

#include "core/errors/KXException.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <utility>

namespace {

TKXLegacyConverter installed = nullptr;

}  // namespace

TKXLegacyConverter SetLegacyConverter(TKXLegacyConverter converter) { return std::exchange(installed, converter); }

void ConvertLegacyAppraisal(TKXReview& document, TStream* stream, const TKXString& fileName) {
  if (!installed)
    throw EKXException("načítaný soubor je odhadem starší řady programu, tu tato verze nenačte."_cp);
  installed(document, stream, fileName);
}
