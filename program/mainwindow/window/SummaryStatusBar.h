#pragma once

#include "framework/controls/menus/KXStatusBar.h"

#include <QPixmap>

#include <functional>
#include <vector>

// A picture that a panel of its owner's drawing shows, in status-bar coordinates.
struct TStatusPicture {
  QPixmap Picture;
  QPoint At;
};

// The main window's status bar: the summary's panels show their texts centred; panels that
// the owner draws show the pictures it gives instead of their texts, and a left click on a
// panel goes to the owner.
class TSummaryStatusBar : public TKXStatusBar {
  Q_OBJECT

 public:
  explicit TSummaryStatusBar(QWidget* parent = nullptr) : TKXStatusBar(parent) {}

  // Whether each panel of Panels, by position, shows its text centred; left when missing.
  std::vector<bool> Centred;

  // Whether the owner draws the panel of that text.
  std::function<bool(const QString& panel)> IsOwnerDrawn;
  // The pictures of a panel the owner draws.
  std::function<std::vector<TStatusPicture>(const QString& panel, int width)> OnDrawPanel;
  // A left click at x on the panel of that text.
  std::function<void(const QString& panel, int x)> OnPanelClick;

  // Widens each text panel that is too narrow for its text in the bar's font by what it lacks,
  // as far as the room that the panels leave free in the bar goes, from the left.
  void WidenPanelsToTheirTexts();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};
