#pragma once

#include "framework/controls/panels/KXScrollBox.h"
#include "framework/controls/sheet/GridLine.h"
#include "framework/controls/sheet/KXSheet.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRect>
#include <QScrollArea>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace sheettest {

// The widget by its name, or by its kind where it has none.
inline std::string Described(const QWidget& widget) {
  const std::string kind = widget.metaObject()->className();
  const std::string name = widget.objectName().toStdString();
  return name.empty() ? "a " + kind : name + " (" + kind + ")";
}

// What hides the line of the sheet from the user: the sheet's own end, a widget around it that
// ends before the line does, or a control lying over it; empty when nothing does. A scroll area
// brings what its content holds into view, so past one only the area itself must be clear: the
// area in its turn must lie inside the widgets around it and under no other control, up to the
// window.
inline std::string WhatHidesLine(TKXSheet& sheet, int row) {
  const TGridLine* line = sheet.GetLine(row);
  if (!line) return "no such line";
  QRect rect(0, line->GetTop(), sheet.width(), line->GetHeight());
  if (line->GetTop() < 0 || !sheet.rect().contains(rect)) return "the sheet's own end";
  QWidget* child = &sheet;
  for (QWidget* parent = child->parentWidget(); parent && !child->isWindow(); parent = child->parentWidget()) {
    auto* area = qobject_cast<QScrollArea*>(parent->parentWidget());
    if (area && area->viewport() == parent && area->widget() == child) {
      child = area;
      rect = area->rect();
      continue;
    }
    const QRect inParent = rect.translated(child->pos());
    if (!parent->rect().contains(inParent)) return "the end of " + Described(*parent);
    for (QObject* object : parent->children()) {
      auto* control = qobject_cast<QWidget*>(object);
      if (!control || control == child || control->isWindow() || !control->isVisibleTo(parent)) continue;
      if (control->geometry().intersects(inParent)) return Described(*control) + " over it";
    }
    child = parent;
    rect = inParent;
  }
  return {};
}

// One of the sheet's first two lines is at least three lines of its font tall: the one of them
// being typed shows its editor instead of its text.
inline bool HasTallLine(TKXSheet& sheet) {
  const int tall = 3 * QFontMetrics(sheet.font()).lineSpacing();
  for (int row = 0; row < 2 && row < sheet.GetLineCnt(); ++row)
    if (sheet.GetLine(row)->GetHeight() >= tall) return true;
  return false;
}

// Every line of the sheet, the extra line too, can be brought into view whole.
inline void ExpectEveryLineInReach(TKXSheet& sheet) {
  SCOPED_TRACE(sheet.objectName().toStdString());
  ASSERT_GT(sheet.GetLineCnt(), 0);
  for (int row = 0; row < sheet.GetLineCnt(); ++row) EXPECT_EQ(WhatHidesLine(sheet, row), "") << "line " << row;
}

// The line lies in the height of the view of every scroll area around the sheet.
inline bool InView(TKXSheet& sheet, int row) {
  const TGridLine* line = sheet.GetLine(row);
  if (!line || line->GetTop() < 0) return false;
  for (QWidget* ancestor = sheet.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
    auto* area = qobject_cast<QScrollArea*>(ancestor);
    if (!area || !area->widget() || (area->widget() != &sheet && !area->widget()->isAncestorOf(&sheet))) continue;
    const int top = sheet.mapTo(area->viewport(), QPoint(0, line->GetTop())).y();
    if (top < 0 || top + line->GetHeight() > area->viewport()->height()) return false;
  }
  return true;
}

// Down from the first line walks the sheet to its last line, each line coming into view as the
// user reaches it, nothing hiding it.
inline void ExpectDownReachesEveryLine(TKXSheet& sheet) {
  SCOPED_TRACE(sheet.objectName().toStdString() + ", Down");
  ASSERT_TRUE(sheet.FocusOnColRow(0, 0));
  QApplication::processEvents();
  const int last = sheet.GetLineCnt() - 1;
  ASSERT_GT(last, 0);
  for (int row = 1; row <= last; ++row) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(sheet.CurrentLine, row);
    EXPECT_TRUE(InView(sheet, row)) << "line " << row;
    EXPECT_EQ(WhatHidesLine(sheet, row), "") << "line " << row;
  }
}

// The frame made with the window as its owner, shown as the appraisal window shows the frame of
// a page: in a scroll box filling the window.
inline TKXScrollBox& ShowAsPage(QWidget& window, QWidget& frame) {
  auto* box = new TKXScrollBox(&window);
  box->setObjectName("PageScrollBox");
  box->setGeometry(window.rect());
  frame.setParent(box->Content());
  frame.move(0, 0);
  frame.show();
  box->show();
  return *box;
}

}  // namespace sheettest
