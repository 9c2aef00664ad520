#pragma once

#include "framework/editor/dialogs/KXCustomDlg.h"

class QWidget;
class TFTabsDlg;

// The tab-stop dialog's component.
class TKXTabsDlg : public TKXCustomDlg {
 public:
  bool Execute() override;
  // The filled form, not yet shown; null without a text or a current paragraph.
  TFTabsDlg* CreateForm(QWidget* parent = nullptr);
};
