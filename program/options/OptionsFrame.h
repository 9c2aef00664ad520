#pragma once

#include "framework/controls/KXCustomFrame.h"

class TPageLayout;

// The base of the option pages: a frame bound to one group of the dialog's copy of the
// options, placed on its tab page.
class TOptionsFrame : public TKXFrame {
  Q_OBJECT

 public:
  // The owner is the options form, the container the widget the frame is shown in.
  TOptionsFrame(QWidget* owner, QWidget* container, const char* name, const char* dataPath);

  // The page's values were loaded again (after a reset): the controls react to them as to
  // a first load.
  virtual void Reloaded();

 protected:
  // Sizes the frame to its rows and loads the controls; the last step of a page's constructor.
  void Finish(const TPageLayout& page, int width);
};
