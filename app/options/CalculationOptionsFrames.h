#pragma once

#include "app/options/OptionsFrame.h"

#include <array>

class TKXButton;
class TKXCheckBox;
class TOptionsRichText;
class TKXDoubleEdit;
class TKXLabel;

// The "Výpočet" page: rounding steps, the land subsidies and coefficients (group "Count").
class TFVypocetOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  TFVypocetOptionsFrame(QWidget* owner, QWidget* container);

  void KXCheckBox10ChangeData(bool value);

  TKXCheckBox* KXCheckBox10;
  TKXDoubleEdit* KXDoubleEdit11;
  TKXLabel* InflationCaption;
};

// The "Tisk" page: the report profile, the number symbols and the content of the report
// (group "Print").
class TFTiskOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  TFTiskOptionsFrame(QWidget* owner, QWidget* container);
};

// The "Stránka" page: the page margins and the headers and footers with buttons that insert
// fields into the one last edited (group "Page").
class TFStrankaOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  TFStrankaOptionsFrame(QWidget* owner, QWidget* container);

  void KXRichTextEdited(TOptionsRichText* editor);
  void KXButton1Click();
  void KXButton2Click();
  void KXButton4Click();
  void KXButton5Click();
  void KXButton6Click();

  std::array<TOptionsRichText*, 4> Editors{};
  std::array<TKXButton*, 5> InsertButtons{};

 private:
  // The header or footer editor the user edited last; none at first.
  TOptionsRichText* target_ = nullptr;
};
