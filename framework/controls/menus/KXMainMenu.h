#pragma once

#include "framework/controls/KXComponent.h"

#include <QMenuBar>

class QMenu;
class TCustomImageList;

// The menu bar of the program's windows. Whatever is added to it or to its menus at any time
// is drawn by the library, when OwnerDraw is set.
class TKXMainMenu : public QMenuBar, public TKXComponent {
  Q_OBJECT

 public:
  explicit TKXMainMenu(QWidget* parent = nullptr);

  // Makes every item under the item (all items when null) draw as the library's.
  void UpdateItemsEvent(QAction* item);
  // The menu changed: its items are drawn again by the library.
  void CorvinaOnChange(QAction* item, bool rebuild);

  TCustomImageList* Images = nullptr;
  bool OwnerDraw = true;

 protected:
  void actionEvent(QActionEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Install(QMenu* menu);

  bool updating_ = false;
};
