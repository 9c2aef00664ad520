/*
 * Appends icons to a vector and bounds-checks each index on lookup.
 */
#include "KXImageList.h"

int TCustomImageList::Add(const QIcon& icon) {
  icons_.push_back(icon);
  return Count() - 1;
}

QIcon TCustomImageList::GetIcon(int index) const { return HasImage(index) ? icons_[std::size_t(index)] : QIcon(); }
