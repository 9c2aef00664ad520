#pragma once

#include "framework/editor/dialogs/KXCustomDlg.h"

class QWidget;
class TFBulletDlg;

// The bullets and numbering dialog's component, bound to a text.
class TWPBulletDlg : public TKXCustomDlg {
 public:
  bool Execute() override;
  // The filled form, not yet shown; null without a text or a current paragraph.
  TFBulletDlg* CreateForm(QWidget* parent = nullptr);
};
