#pragma once

#include <QAction>

#include <cstdint>

class TCustomImageList;

// A menu item of the library: it carries the id of the choice it stands for and shows the
// image of its menu's image list at its ImageIndex.
class TKXMenuItem : public QAction {
  Q_OBJECT

 public:
  explicit TKXMenuItem(const QString& caption, QObject* parent = nullptr) : QAction(caption, parent) {}

  // Takes the item's picture from the list; none when the index lies outside it.
  void ShowImageOf(const TCustomImageList* images);

  std::int32_t ChoiceId = -1;
  int ImageIndex = -1;
  // The item starts a new column of its menu, with a bar before it.
  bool Break = false;
};
