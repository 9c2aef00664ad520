#pragma once

#include "framework/editor/dialogs/KXCustomDlg.h"

class QWidget;
class TFBorderDlg;

// The border and shading dialog's component.
class TKXBorderDlg : public TKXCustomDlg {
 public:
  bool Execute() override;
  // The filled form, not yet shown; null without a text or a paragraph to act on.
  TFBorderDlg* CreateForm(QWidget* parent = nullptr);
};
