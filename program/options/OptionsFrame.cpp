#include "program/options/OptionsFrame.h"

#include "program/options/PageLayout.h"
#include "framework/controls/KXWinControl.h"

#include <algorithm>

TOptionsFrame::TOptionsFrame(QWidget* owner, QWidget* container, const char* name, const char* dataPath)
    : TKXFrame(owner) {
  setParent(container);
  setObjectName(name);
  Hint = dataPath;
}

// A label that follows an editor may reach past the width the page was laid out for: the
// frame grows to show it whole rather than clip it.
void TOptionsFrame::Finish(const TPageLayout& page, int width) {
  resize(std::max(width, childrenRect().right() + 8), page.Y() + 8);
  Loaded();
}

void TOptionsFrame::Reloaded() {
  for (TKXWinControl* control : findChildren<TKXWinControl*>())
    if (!control->Reference.empty()) control->ChangeData(true);
}
