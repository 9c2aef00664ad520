#pragma once

#include <QProxyStyle>

class QMenu;
class TCustomImageList;

// Draws the items of the library's menus: one font scaled by the configured percentage, the
// image of the item's image list in a scaled cell, a sunken highlight for the selected item
// and the shortcut right-aligned 10 pixels before the item's end. The menu lies on the system's
// menu colour inside a thin frame, whatever colours the control that opens it shows, so that it
// never looks drawn onto the page below it.
class TKXMenuStyle : public QProxyStyle {
  Q_OBJECT

 public:
  TKXMenuStyle();

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

 private:
  void DrawSeparator(const QStyleOption& option, QPainter* painter) const;
};

// The menu font at the configured scale.
QFont MenuFont();
// The system's menu colour under the menus' items.
QColor MenuBackground();
// Makes the menu and every submenu below it draw their items as the library does, with the
// images of the list (which may be null).
void InstallMenuDrawing(QMenu* menu, TCustomImageList* images);
// The image list a menu was given by InstallMenuDrawing; null when none.
TCustomImageList* MenuImages(const QWidget* menu);
