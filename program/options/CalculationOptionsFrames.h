#pragma once

#include "program/options/OptionsFrame.h"

#include "platform/wp/model/WPTextHeader.h"

#include <array>

class TKXButton;
class TKXCheckBox;
class TOptionsRichText;
class TKXDoubleEdit;
class TKXLabel;
class TWPRuler;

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
  // The rulers over the editors, in the editors' order (WPRuler4, WPRuler3, WPRuler5, WPRuler1).
  std::array<TWPRuler*, 4> Rulers{};
  std::array<TKXButton*, 5> InsertButtons{};

  void Reloaded() override;

 private:
  // The page as the margins of the page's values lay it; the editors wrap at its text width.
  void LayPage();
  // A margin dragged on a ruler goes to the page's values and their edits.
  void TakeDraggedMargins();

  TWPPageSetup page_;
  // The header or footer editor the user edited last; none at first.
  TOptionsRichText* target_ = nullptr;
};
