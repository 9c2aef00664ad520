#pragma once

#include "framework/editor/dialogs/KXCustomDlg.h"

#include <functional>
#include <vector>

class QWidget;
class TFStylesDlg;
class TKXStyleCollection;

// The styles dialog's component. The caller sets the collection to edit, the editor whose used
// styles can be listed (may stay null) and system mode, in which created and changed styles
// become system styles.
class TKXStylesDlg : public TKXCustomDlg {
 public:
  // The texts of every rich-text editor that exists; they take the changed styles.
  using ExistingRichTextsHook = std::function<std::vector<TWPRichText*>()>;

  bool Execute() override;
  // The filled form, not yet shown; null without a collection.
  TFStylesDlg* CreateForm(QWidget* parent = nullptr);

  static void SetExistingRichTexts(ExistingRichTextsHook hook);
  static std::vector<TWPRichText*> ExistingRichTexts();

  TKXStyleCollection* StyleCollection = nullptr;
  bool SystemStyles = false;
};
