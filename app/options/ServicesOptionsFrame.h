#pragma once

#include "app/options/OptionsFrame.h"
#include "platform/rtl/text/AnsiString.h"

#include <vector>

class QLineEdit;

// The page "Služby": the addresses of the outside services (the banks' mailboxes, their filing
// services, the parcel, flood-map and update services). They are not options of the record but
// of the services file: the page shows the values in force and, when the dialog is applied,
// writes those the user changed into the user's own file.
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

 private:
  void ShowValues(const std::vector<AnsiString>& values);
  std::vector<AnsiString> TypedValues() const;

  std::vector<QLineEdit*> edits_;
  std::vector<AnsiString> shown_;
};
