/*
 * Sets a menu item's picture, clearing the old one when none fits.
 */
#include "KXMenuItem.h"

#include "framework/controls/images/KXImageList.h"

void TKXMenuItem::ShowImageOf(const TCustomImageList* images) {
  setIcon(images && images->HasImage(ImageIndex) ? images->GetIcon(ImageIndex) : QIcon());
}
