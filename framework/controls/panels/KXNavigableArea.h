#pragma once

#include "framework/controls/KXComponent.h"

#include <QWidget>

// A plain area that groups controls (a row of a form laid out in code, a group of such rows):
// the arrow keys and Tab search inside it as inside a panel, so that they reach the controls of
// the next row. Without the mark the search passes it over and Tab stays in the box, the entry
// still pending.
class TKXNavigableArea : public QWidget, public TKXComponent {
 public:
  explicit TKXNavigableArea(QWidget* parent = nullptr) : QWidget(parent) { NavigationMarks = nmNavigable; }
};
