/*
 * Builds the captions and amount boxes of the recapitulation and switches a box between typing and
 * display. RecapAmount leaves that switch to ShowFilledElsewhere, which can also be called later
 * on an existing box.
 */
#include "appraisal/sections/forms/RecapControls.h"

#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFont>

namespace {

constexpr int kRecapRowHeight = 22;

}  // namespace

TKXLabel* RecapCaption(QWidget* parent, int left, int top, int width, AnsiText text, bool bold) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  // Set lower than the edit beside it: with top 40 the edit covers 40 to 62 and the caption 43 to
  // 61.
  label->setGeometry(left, top + 3, width, kRecapRowHeight - 4);
  return label;
}

TKXDoubleEdit* RecapAmount(QWidget* parent, int left, int top, int width, const char* reference,
                           const char* filledFrom, int decimals) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->Reference = reference;
  edit->allowedNaN = true;
  edit->DecimalPlaces = decimals;
  edit->DecimalPlacesFixed = decimals > 0;
  // A null filledFrom leaves the box open for typing.
  ShowFilledElsewhere(*edit, filledFrom != nullptr, filledFrom);
  edit->setGeometry(left, top, width, kRecapRowHeight);
  return edit;
}

void ShowFilledElsewhere(TKXMainEdit& edit, bool filledElsewhere, const char* source) {
  edit.SetReadOnly(filledElsewhere);
  edit.SetInactiveColor(Globals->DisabledBackground);
  edit.SetInactiveColorUse(filledElsewhere);
  // The source is read only for a box filled elsewhere, so it may be null otherwise.
  edit.setToolTip(filledElsewhere ? AnsiToQString(source) : QString());
}
