#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TMemoryStream;

// The CAPTCHA dialog: the picture the page asks about, the code the user reads in it. The code
// goes to the cadastre form when the user confirms it (the button, or Enter in the edit).
class TFCaptcha : public QDialog {
  Q_OBJECT

 public:
  TFCaptcha();
  ~TFCaptcha() override;

  // Shows the picture of the stream (decoded by its content): 0 shown, also for no stream
  // (nothing changes then); -1 when it is no picture or too large for one.
  int LoadCaptcha(TMemoryStream* stream);

  QWidget* MSGPanel = nullptr;
  QLabel* CaptchaImage = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* CaptchaEdit = nullptr;
  QPushButton* Button1 = nullptr;

  void Button1Click();
};
