#pragma once

// What the recapitulation frames promise about their boxes: a box that takes what is typed looks
// like one; a box filled from elsewhere is grey, says where its value comes from and keeps its
// value whatever is typed into it.

#include "core/data/KXDataObject.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXMainEdit.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/document/KXConfig.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace filledelsewheretest {

// The box's item as the data holds it; an empty amount reads "empty", so that it equals itself.
inline std::string Stored(TKXDataObject& data, const TKXMainEdit& edit) {
  if (dynamic_cast<const TKXIntEdit*>(&edit)) return std::to_string(data.GetDword(edit.Reference.c_str()));
  const double value = data.GetDouble(edit.Reference.c_str());
  return std::isnan(value) ? "empty" : std::to_string(value);
}

// A sheet's cell editor takes the look of the sheet's cells, not of the frame's boxes.
inline bool EditsASheetCell(const QWidget& edit) {
  for (const QWidget* parent = edit.parentWidget(); parent; parent = parent->parentWidget())
    if (dynamic_cast<const TKXSheet*>(parent)) return true;
  return false;
}

// Every box of the frame, shown or not, looks as it behaves. Each read-only box on screen is then
// typed into and left; its item stays as it was and the box stays grey. Returns how many boxes on
// screen were typed into, so that the caller can tell the check reached some.
inline int ExpectOnlyTheInputsLookEditable(QWidget& frame, TKXDataObject& data) {
  std::vector<TKXMainEdit*> shownReadOnly;
  for (TKXMainEdit* edit : frame.findChildren<TKXMainEdit*>()) {
    SCOPED_TRACE(edit->Reference.c_str());
    // The box with the focus shows the active colour.
    if (edit->hasFocus() || EditsASheetCell(*edit)) continue;
    if (!edit->isEnabled()) {
      EXPECT_EQ(edit->GetColor(), Globals->DisabledBackground) << "a disabled box is grey";
    } else if (!edit->ReadOnly) {
      EXPECT_EQ(edit->GetColor(), Globals->InactiveBackground) << "it takes what is typed and looks so";
    } else {
      EXPECT_EQ(edit->GetColor(), Globals->DisabledBackground) << "it does not look like a box to type into";
      EXPECT_FALSE(edit->toolTip().isEmpty()) << "it says where its value comes from";
      if (edit->isVisible() && (dynamic_cast<TKXDoubleEdit*>(edit) || dynamic_cast<TKXIntEdit*>(edit)))
        shownReadOnly.push_back(edit);
    }
  }
  for (TKXMainEdit* edit : shownReadOnly) {
    SCOPED_TRACE(edit->Reference.c_str());
    const std::string before = Stored(data, *edit);
    edit->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(edit->Window(), "55");
    QTest::keyClick(edit->Window(), Qt::Key_Tab);
    // The Tab key leaves the last box of a tab where it is: the user then clicks elsewhere in
    // the window.
    if (edit->Window()->hasFocus()) edit->window()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Stored(data, *edit), before) << "nothing typed is taken";
    EXPECT_EQ(edit->GetColor(), Globals->DisabledBackground) << "left, it is grey again";
  }
  return int(shownReadOnly.size());
}

}  // namespace filledelsewheretest
