#pragma once

#include <QDialog>
#include <cstdint>

#include "services/banks/csob/CsobProxy.h"
#include "platform/rtl/text/AnsiText.h"

class QLabel;
class QProgressBar;
class QPushButton;

// "Odesílání odhadu do ČSOB": the small window that follows the building of a ČSOB package,
// step by step, and its upload to the proxy, and then tells the result with an OK button.
class TFCSOBMessage : public QDialog, public ICsobUploadProgress {
  Q_OBJECT

 public:
  explicit TFCSOBMessage(QWidget* owner);

  // Uploads the package at the path as one submission; the submission's number, or 0 or below
  // with the error text for the user (see SubmitCsobFile).
  int SubmitFiles(int userNumber, const AnsiString& password, const AnsiString& path, AnsiString& error);

  void SetStep(AnsiText text);
  // The result: the headline and the text, the OK button in place of the bar (which stays when
  // keepBar), shown modal until OK.
  void ShowResult(AnsiText headline, AnsiText text, bool keepBar = false);
  void Button1Click();
  // A transfer report of the upload: direction 1 is data received, anything else data sent.
  void ipsSOAPS1Transfer(int direction, std::int64_t bytesTransferred);

  void SetBar(int position) override;
  void FollowUpload(HttpsRequest& request, std::int64_t uploadSize) override;
  void StopFollowing() override;

  QLabel* Label1;
  QLabel* Label2;
  QPushButton* Button1;
  QProgressBar* ProgressBar1;

 private:
  void SetLabelText(QLabel* label, AnsiText text);

  // The characters of the Base64 text being uploaded; the transfer reports are followed only
  // while it is set.
  std::int64_t uploadSize_ = 0;
  bool following_ = false;
};
