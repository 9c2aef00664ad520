#pragma once

#include "framework/editor/dialogs/KXCustomDlg.h"

class QWidget;
class TFTableDlg;

// The table dialog's component.
class TKXTableDlg : public TKXCustomDlg {
 public:
  bool Execute() override;
  // The filled form, not yet shown; null without a text or a current paragraph.
  TFTableDlg* CreateForm(QWidget* parent = nullptr);
};
