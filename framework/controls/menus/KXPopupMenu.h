#pragma once

#include "framework/controls/KXComponent.h"

#include <QMenu>

class TCustomImageList;

// The library's context and choice menu, drawn by the library from the moment it is made.
class TKXPopupMenu : public QMenu, public TKXComponent {
  Q_OBJECT

 public:
  static constexpr std::int32_t kTag = 0x20300;

  explicit TKXPopupMenu(QWidget* parent = nullptr);

  // Makes the items under the item (all items of the menu when null) draw as the library's.
  void UpdateItemsEvent(QAction* item);
  // To be called once the menu's items are made.
  void Loaded() { UpdateItemsEvent(nullptr); }

  TCustomImageList* Images = nullptr;
};
