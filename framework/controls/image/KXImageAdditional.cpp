/*
 * Stores the button-column switch first, then tells the owning panel, if any.
 */
#include "KXImageAdditional.h"

#include "KXImage.h"

void TKXImageAdditional::SetShowButtons(bool show) {
  showButtons_ = show;
  if (Owner) Owner->ShowButtonsChanged();
}
