/*
 * Gives options pages their common set-up: parent, object name and data path at construction, then
 * the final size and Loaded once the controls are laid out.
 */
#include "app/options/OptionsFrame.h"

#include "app/options/PageLayout.h"
#include "controls/KXWinControl.h"

TOptionsFrame::TOptionsFrame(QWidget* owner, QWidget* container, const char* name, const char* dataPath)
    : TKXFrame(owner) {
  setParent(container);
  setObjectName(name);
  Hint = dataPath;
}

void TOptionsFrame::Finish(const TPageLayout& page, int width) {
  // Leaves 8 pixels below the last control: a layout ending at 200 gives a height of 208.
  resize(width, page.Y() + 8);
  Loaded();
}

void TOptionsFrame::Reloaded() {
  // Controls without a data reference have no option to show again, so they are passed over.
  for (TKXWinControl* control : findChildren<TKXWinControl*>())
    if (!control->Reference.empty()) control->ChangeData(true);
}
