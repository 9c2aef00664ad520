#pragma once

#include "framework/editor/dialogs/KXCustomDlg.h"

class QWidget;
class TFPagePropDlg;

// The page dialog's component.
class TKXPageDlg : public TKXCustomDlg {
 public:
  bool Execute() override;
  // The filled form, not yet shown; null without a text.
  TFPagePropDlg* CreateForm(QWidget* parent = nullptr);
};
