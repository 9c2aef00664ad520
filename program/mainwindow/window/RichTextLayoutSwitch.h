#pragma once

#include "program/reportoutput/LayoutSwitches.h"

class TKXRichText;

// The status bar's switches acting on a rich-text editor control.
class TRichTextLayoutSwitch : public TLayoutSwitchEditor {
 public:
  explicit TRichTextLayoutSwitch(TKXRichText& richText) : richText_(richText) {}

  void SetLayoutMode(TWPLayoutMode mode) override;
  int FieldViewMode() const override;
  void SetFieldViewMode(int mode) override;

 private:
  TKXRichText& richText_;
};
