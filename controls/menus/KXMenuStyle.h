#pragma once

#include <QProxyStyle>

class QMenu;
class TCustomImageList;

// Draws the items of the library's menus: one font scaled by the configured percentage, the
// image of the item's image list in a scaled cell, a sunken highlight for the selected item
// and the shortcut right-aligned 10 pixels before the item's end.
class TKXMenuStyle : public QProxyStyle {
  Q_OBJECT

 public:
  TKXMenuStyle();

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;

 private:
  void DrawSeparator(const QStyleOption& option, QPainter* painter) const;
};

// The menu font at the configured scale.
QFont MenuFont();
// Makes the menu and every submenu below it draw their items as the library does, with the
// images of the list (which may be null).
void InstallMenuDrawing(QMenu* menu, TCustomImageList* images);
// The image list a menu was given by InstallMenuDrawing; null when none.
TCustomImageList* MenuImages(const QWidget* menu);
