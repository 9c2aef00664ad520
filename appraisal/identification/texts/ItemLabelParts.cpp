/*
 * Holds the label pieces that need no template: the helper-text test, the cadastral-area separator
 * and the parcel number.
 */
#include "appraisal/identification/texts/ItemLabelParts.h"

#include "platform/rtl/text/Cp1250Literal.h"

namespace itemlabels {

bool IsNamedByHelperText(TKXDataObject& item) {
  return item.GetBool("IsManual") && item.GetByte("IsPomocnaIdent") == 0;
}

const char* KuSeparator() { return ", k.ú. "_cp; }

// Parts 120, 3 and 2 give "120/3.2"; without the middle one, "120.2".
AnsiString ParcelNumberCore(TKXDataObject& parcel) {
  AnsiString text = Text(parcel, "PCKmen");
  AppendWithSeparator(text, "/", Text(parcel, "PCPoddeleni"));
  AppendWithSeparator(text, ".", Text(parcel, "PCDil"));
  return text;
}

}  // namespace itemlabels
