#pragma once

#include "framework/controls/KXForm.h"

class QEventLoop;

// A library form shown modally until it closes; the caller keeps it.
class TModalForm : public TKXForm {
  Q_OBJECT

 public:
  explicit TModalForm(QWidget* owner = nullptr);

  // Shows the form over the program and returns its modal result once it has closed.
  int Execute();
  // Ends the dialog with the result.
  void EndWith(int result);

 private:
  QEventLoop* loop_ = nullptr;
};
