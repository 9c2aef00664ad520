#pragma once

#include "framework/controls/KXComponent.h"

#include <QStatusBar>

#include <vector>

// A panel of the status bar: its text and its width in pixels.
struct TStatusPanel {
  QString Text;
  int Width = 50;
};

// The status bar of the program's windows, divided into panels from the left edge.
class TKXStatusBar : public QStatusBar, public TKXComponent {
  Q_OBJECT

 public:
  static constexpr std::int32_t kTag = 0x20500;

  explicit TKXStatusBar(QWidget* parent = nullptr);

  // The panel whose horizontal extent holds x; null beyond the last panel. y is not used.
  TStatusPanel* GetPanelAtPos(int x, int y);

  std::vector<TStatusPanel> Panels;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
