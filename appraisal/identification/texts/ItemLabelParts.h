#pragma once

#include "core/data/KXDataObject.h"
#include "core/text/KXString.h"
#include "appraisal/identification/records/RecordText.h"
#include "platform/rtl/text/AnsiString.h"

// The pieces that the item labels share.
namespace itemlabels {

// Appends the piece after the separator, the separator only when the piece is not empty.
inline void AppendWithSeparator(AnsiString& text, const char* separator, const AnsiString& piece) {
  if (piece.empty()) return;
  text += separator;
  text += piece;
}

// A manual item that is not registered in the cadastre is named by its free text alone.
bool IsNamedByHelperText(TKXDataObject& item);

// ", k.ú. ", which leads the cadastral area of a deed suffix.
const char* KuSeparator();

// The deed suffix: ", LV " and the number with withLv, ", k.ú. " and the cadastral area with
// withKu; nothing without a deed. number gives the deed's number and runs only when wanted. The
// comma stands only after a text: a label that names nothing else begins with "LV ".
template <class Number>
void AppendLvSuffix(AnsiString& text, TKXDataObject* lv, bool withLv, bool withKu, Number number) {
  if (!lv) return;
  const auto append = [&text](const AnsiString& separated) { text += text.empty() ? separated.substr(2) : separated; };
  if (withLv) append(", LV " + number(*lv));
  if (withKu) append(KuSeparator() + Text(*lv, "KU TXT"));
}

// "PCKmen", "/" and "PCPoddeleni", "." and "PCDil", each of the last two when given.
AnsiString ParcelNumberCore(TKXDataObject& parcel);

}  // namespace itemlabels
