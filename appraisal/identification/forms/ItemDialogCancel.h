#pragma once

#include <memory>

class TKXButton;
class TKXDataClassObject;
class TKXForm;

// "Zrušit" of a title deed's item dialog: gives the item back every value it had when the dialog
// opened and closes the dialog past its close check, so that a check asking for a value the user
// cannot give never keeps the dialog open. When the program closes under the dialog, a changed
// item is not given back unasked: the user keeps the change (as OK does), drops it or stays.
class TItemDialogCancel {
 public:
  // Made after the dialog's OK button, at its left.
  TItemDialogCancel(TKXForm& dialog, TKXButton& okButton);
  ~TItemDialogCancel();

  // True while the dialog closes through the button: its close check lets it go.
  bool Cancelling() const { return cancelling_; }

  TKXButton* Button;

 private:
  void Click();
  void EndAtProgramClose();
  bool ItemChanged() const;

  TKXForm& dialog_;
  TKXButton& ok_;
  std::unique_ptr<TKXDataClassObject> entry_;
  bool cancelling_ = false;
};
