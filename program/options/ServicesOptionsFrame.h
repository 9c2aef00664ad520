#pragma once

#include "program/options/OptionsFrame.h"
#include "platform/rtl/text/AnsiString.h"

#include <vector>

class QLineEdit;
class TPageLayout;
enum class TServiceId;

// The page "Služby": the addresses of the outside services (the banks' mailboxes, their filing
// services, the parcel, flood-map and update services). They are not options of the record but
// of the services file: the page shows the values in force and, when the dialog is applied,
// writes those the user changed into the user's own file. A service's password stands masked
// under its address and is kept in the keyring, which is asked only once the page is shown: its
// answer may take a while, and the dialog is on the screen by then.
class TFServicesOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  TFServicesOptionsFrame(QWidget* owner, QWidget* container);

  // The values in force, from the files as they are now.
  void ShowValuesInForce();
  // The installation's values, which the user's file no longer overrides once applied.
  void ResetToInstallation();
  bool Changed() const;
  // Writes the user's file; false (and the user told why) when a value is not of its form or
  // the file cannot be written, and the dialog stays open.
  bool Apply();
  QLineEdit* Edit(std::size_t index) const { return edits_[index]; }
  // The edit of the password at the index of ServicePasswords.
  QLineEdit* PasswordEdit(std::size_t index) const { return passwordEdits_[index]; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowValues(const std::vector<AnsiString>& values);
  std::vector<AnsiString> TypedValues() const;
  std::vector<AnsiString> TypedPasswords() const;
  void AddPasswordRows(TPageLayout& page, TServiceId service);
  // Reads the passwords in force from the keyring, the first time only.
  void ShowPasswordsInForce();
  void SavePasswords();

  std::vector<QLineEdit*> edits_;
  std::vector<AnsiString> shown_;
  std::vector<QLineEdit*> passwordEdits_;
  std::vector<AnsiString> shownPasswords_;
  bool passwordsShown_ = false;
};
