#pragma once

#include "program/options/OptionsFrame.h"

#include <array>

class TKXButton;
class TKXCheckBox;
class TKXLabel;
class TKXPanel;
class TKXStringEdit;

// The "Uživatel" page: the appraiser's identity and contact data (group "User").
class TFUserOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  TFUserOptionsFrame(QWidget* owner, QWidget* container);

  TKXStringEdit* KXStringEdit12;
  TKXStringEdit* KXStringEdit4;
  TKXStringEdit* KXStringEdit5;
};

// The "Adresáře" page: where appraisals are saved and opened, the price catalogues' folders
// and the user data folder (group "Adresar").
class TFAdresareOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  static constexpr int kMultiSaveRows = 17;

  TFAdresareOptionsFrame(QWidget* owner, QWidget* container);

  void KXCheckBox1ChangeData(bool value);
  void KXCheckBox2ChangeData(bool value);
  // A "Výběr adresáře" button: the chosen folder goes to the edit's item; a cancelled
  // chooser changes nothing.
  void ChooseFolderFor(TKXStringEdit* edit);

  TKXPanel* KXPanel1;
  TKXPanel* KXPanel2;
  TKXPanel* KXPanel3;
  TKXLabel* SingleFolderCaption;
  TKXStringEdit* KXStringEdit6;
  TKXButton* KXButton2;
  std::array<TKXStringEdit*, kMultiSaveRows> MultiSaveEdits{};
  std::array<TKXButton*, kMultiSaveRows> MultiSaveButtons{};
  TKXLabel* UserDataWarning;
  TKXLabel* UserDataCaption;
  TKXStringEdit* KXStringEdit3;
  TKXButton* KXButton3;
};

// The "Barvy" page: the colours of the data-bound controls (group "Color"); its tab is hidden.
class TKXColorPick;

class TFColorOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  TFColorOptionsFrame(QWidget* owner, QWidget* container);

  void KXCheckBox1ChangeData(bool value, bool fromLoaded);
  // Shows the stored colours on the pickers.
  void ShowColors();

  TKXCheckBox* KXCheckBox1;
  // KXColorPick1 to KXColorPick12, bound to "ColorItem.#0" to "ColorItem.#11".
  std::array<TKXColorPick*, 12> Swatches{};
};
