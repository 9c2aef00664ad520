#pragma once

#include <QIcon>

#include <vector>

// The pictures of a form's menus and buttons, all of one size, addressed by their index.
class TCustomImageList {
 public:
  explicit TCustomImageList(int width = 16, int height = 16) : Width(width), Height(height) {}

  // Adds the picture; answers its index.
  int Add(const QIcon& icon);
  int Count() const { return int(icons_.size()); }
  bool HasImage(int index) const { return index >= 0 && index < Count(); }
  // The picture at the index; a null icon outside the list.
  QIcon GetIcon(int index) const;

  int Width;
  int Height;

 private:
  std::vector<QIcon> icons_;
};
