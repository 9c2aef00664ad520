#pragma once

class QDialog;
class TWPRichText;

// The base of the format dialogs' components: a component bound to a text creates its dialog
// form, fills it from the text, shows it modally and, when the user confirms, the form has
// written its values into the text.
class TKXCustomDlg {
 public:
  virtual ~TKXCustomDlg() = default;

  // True when the user confirmed the dialog and the text was changed.
  virtual bool Execute() = 0;

  // The text the dialog works on; null until the caller sets it.
  TWPRichText* RichText = nullptr;

 protected:
  // Shows the form modally and frees it when it closes; true for OK.
  static bool ShowModal(QDialog* form);
};
