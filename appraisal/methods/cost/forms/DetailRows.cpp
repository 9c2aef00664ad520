/*
 * Lays out one row of a detail window: a caption, an edit bound to a field by its Reference, and a
 * unit label. Both row makers place the three parts by the same sums and differ in the type of
 * edit and its decimals.
 */
#include "appraisal/methods/cost/forms/DetailRows.h"

#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"

namespace detailrows {

TKXLabel* RowCaption(QWidget* parent, const char* text, int left, int top, int width) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  // The label sits 3 pixels below the row's top, which brings its text level with the 22 pixel
  // high edit.
  label->setGeometry(left, top + 3, width, 18);
  return label;
}

TKXDoubleEdit* DoubleRow(QWidget* parent, RowPlace place, const char* caption, const char* name,
                         const char* reference, const char* unit, int decimals) {
  RowCaption(parent, caption, 8, place.top, place.captionWidth);
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->DecimalPlaces = decimals;
  edit->allowedNaN = true;
  // With a captionWidth of 100 the caption covers 8 to 108, the edit 112 to 222 and the unit 228
  // to 288.
  edit->setGeometry(12 + place.captionWidth, place.top, kEditWidth, 22);
  RowCaption(parent, unit, 18 + place.captionWidth + kEditWidth, place.top, 60);
  return edit;
}

TKXIntEdit* IntRow(QWidget* parent, RowPlace place, const char* caption, const char* name, const char* reference,
                   const char* unit) {
  RowCaption(parent, caption, 8, place.top, place.captionWidth);
  auto* edit = new TKXIntEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->allowedNaN = true;
  edit->setGeometry(12 + place.captionWidth, place.top, kEditWidth, 22);
  RowCaption(parent, unit, 18 + place.captionWidth + kEditWidth, place.top, 60);
  return edit;
}

}  // namespace detailrows
