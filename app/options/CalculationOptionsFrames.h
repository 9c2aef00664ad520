#pragma once

#include "app/options/OptionsFrame.h"

class TKXCheckBox;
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

// The "Stránka" page: the page margins (group "Page").
class TFStrankaOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  TFStrankaOptionsFrame(QWidget* owner, QWidget* container);
};
