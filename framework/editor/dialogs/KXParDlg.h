#pragma once

#include "framework/editor/dialogs/KXCustomDlg.h"
#include "framework/editor/dialogs/MParPropDlg.h"

// The paragraph dialog's component; it remembers the line-spacing values and the special
// indent from one run to the next.
class TKXParDlg : public TKXCustomDlg {
 public:
  bool Execute() override;
  // The filled form, not yet shown; null without a text, a current paragraph or a selected
  // paragraph.
  TFParPropDlg* CreateForm(QWidget* parent = nullptr);

 private:
  TParDlgMemory memory_;
};
