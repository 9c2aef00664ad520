#pragma once

#include "framework/controls/KXForm.h"
#include "platform/rtl/text/AnsiString.h"

class TFFotoEditorFrame;

// The photo editor as a modal dialog "Editor fotografií": Ok gives the modal result OK and
// Zrušit Cancel; closing the window otherwise asks whether to keep the changes.
class TFFotoEditor : public TKXForm {
  Q_OBJECT

 public:
  explicit TFFotoEditor(QWidget* owner = nullptr);

  bool CloseQuery() override;
  void FFotoEditorFrame1CropButtonClick();

  TFFotoEditorFrame* FFotoEditorFrame1 = nullptr;
  // A file a caller loaded the picture from; the dialog neither reads nor writes it.
  AnsiString FileName;

 private:
  void Finish(int result);
};
