#pragma once

#include "program/options/OptionsFrame.h"

class TKXCheckBox;
class TKXDoubleEdit;
class TKXIntEdit;
class TKXLabel;
class TKXSelection;

// The "Program" page: editor behaviour, photos, auto-save, appearance, form zoom, recently
// used files and close warnings (group "Program").
class TFProgramOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  TFProgramOptionsFrame(QWidget* owner, QWidget* container);

  void KXCheckBox7ChangeData(bool value);
  static void KXDoubleEdit1ChangeData(double minutes);
  static void KXIntEdit5ChangeData(std::int32_t count);
  void ZoomSelectionChangeData(std::int32_t value, bool fromLoaded);
  void ZoomIntEditChangeData(std::int32_t value, bool fromLoaded);

  TKXCheckBox* KXCheckBox7;
  TKXCheckBox* KXCheckBox9;
  TKXLabel* IntervalCaption;
  TKXDoubleEdit* KXDoubleEdit1;
  TKXSelection* ZoomSelection;
  TKXIntEdit* ZoomIntEdit;
  TKXLabel* ZoomLabel;
  TKXIntEdit* KXIntEdit5;
};
