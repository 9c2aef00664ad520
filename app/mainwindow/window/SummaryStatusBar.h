#pragma once

#include "controls/menus/KXStatusBar.h"

#include <vector>

// The main window's status bar: the summary's panels show their texts centred.
class TSummaryStatusBar : public TKXStatusBar {
  Q_OBJECT

 public:
  explicit TSummaryStatusBar(QWidget* parent = nullptr) : TKXStatusBar(parent) {}

  // Whether each panel of Panels, by position, shows its text centred; left when missing.
  std::vector<bool> Centred;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
