#pragma once

#include "framework/controls/KXCustomFrame.h"

class TKXButton;
class TKXLabel;
class TKXStringEdit;

// The address of a property ("Nemovitost" of the owner's record): its name, street, house
// numbers, town and postal code, the postal code filled from the municipality lexicon when
// the town is typed or chosen in the lexicon window. It works only inside a window that
// leads to an appraisal, whose lexicon it asks; elsewhere the lexicon does nothing.
class TFAdresaFrame : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFAdresaFrame(QWidget* owner);

  // The town edit's change: not while loading, the town's postal code.
  void KXStringEdit5ChangeData(TKXStringEdit* sender, const char* text, bool fromLoaded);
  // The lexicon window: fills an empty postal code and an empty town from the chosen area.
  void LexButtonClick(TKXButton* sender);
  // Code 1 fills an empty postal code from the lexicon's selected record; others are ignored.
  void NotifyFrame(TKXCustomFrame* sender, int code, int value) override;

  TKXStringEdit* TownEdit() const { return town_; }
  TKXStringEdit* PostalCodeEdit() const { return postalCode_; }
  TKXButton* LexiconButton() const { return lexicon_; }

 private:
  void EnterPostalCode(const AnsiString& code);

  TKXStringEdit* town_ = nullptr;
  TKXStringEdit* postalCode_ = nullptr;
  TKXButton* lexicon_ = nullptr;
};
