/*
 * Lays out one edit for each service entry, with masked password edits under the services that
 * have them, and saves what the user changed. Edits and values are matched purely by index, so the
 * lists must keep their order. shown_ and shownPasswords_ hold the values last taken as the
 * starting point, and Changed compares the typed ones with them. Addresses are loaded in the
 * constructor, passwords only at the first show or reset, and until then passwordsShown_ keeps the
 * password edits out of comparing and saving.
 */
#include "program/options/ServicesOptionsFrame.h"

#include "program/options/PageLayout.h"
#include "framework/controls/labels/KXLabel.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "appraisal/document/options/ServicePasswords.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/secrets/SecretStore.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QLineEdit>

namespace {

constexpr int kServicesCaptionWidth = 400;
constexpr int kServicesEditWidth = 380;
// The 16 pixels are a margin of 8 on each side: the edits start at 408 and end at 788 of 796.
constexpr int kServicesPageWidth = kServicesCaptionWidth + kServicesEditWidth + 16;

}  // namespace

TFServicesOptionsFrame::TFServicesOptionsFrame(QWidget* owner, QWidget* container)
    : TOptionsFrame(owner, container, "FServicesOptionsFrame1", "") {
  TPageLayout page(this, kServicesCaptionWidth, kServicesPageWidth);
  page.Caption("ServicesNote", "Adresy služeb platí pro celou instalaci; změny se ukládají jen pro vás. "
                               "Prázdná hodnota službu vypíná."_cp);
  // The flags put each heading before the first entry of its kind. Entries of one kind have to
  // follow one another, or later ones would land under the other heading.
  bool mailboxes = false;
  bool addresses = false;
  for (const TServiceEntry& entry : ServiceEntries()) {
    const bool mailbox = entry.kind == TServiceKind::Mailbox;
    if (mailbox && !mailboxes) page.Section("Schránky bank pro odhady a protokoly"_cp);
    if (!mailbox && !addresses) page.Section("Adresy služeb"_cp);
    (mailbox ? mailboxes : addresses) = true;
    page.Caption((std::string("ServiceCaption") + entry.key).c_str(), entry.caption);
    // Moves back up to the caption's row so that the edit stands beside it; the same distance is
    // added again after the edit.
    page.Skip(-(DefaultControlHeight + 6));
    auto* edit = new QLineEdit(this);
    KeepWithin(edit);
    edit->setObjectName(QString("ServiceEdit") + entry.key);
    edit->setGeometry(8 + kServicesCaptionWidth, page.Y(), kServicesEditWidth, DefaultControlHeight);
    edits_.push_back(edit);
    page.Skip(DefaultControlHeight + 6);
    AddPasswordRows(page, entry.id);
  }
  // Runs after the loop because ShowValues fills only the edits that exist by then.
  ShowValuesInForce();
  Finish(page, kServicesPageWidth);
}

// The edits are added service by service, yet their index is used elsewhere as an index into
// ServicePasswords(). That list therefore has to follow the order of ServiceEntries() and name
// only services found there; otherwise a password would be shown and saved for the wrong service.
void TFServicesOptionsFrame::AddPasswordRows(TPageLayout& page, TServiceId service) {
  for (const TServicePassword& password : ServicePasswords()) {
    if (password.service != service) continue;
    page.Caption((std::string("ServicePasswordCaption") + ServiceEntryOf(service).key).c_str(), password.caption);
    page.Skip(-(DefaultControlHeight + 6));
    auto* edit = new QLineEdit(this);
    KeepWithin(edit);
    edit->setObjectName(QString("ServicePasswordEdit") + ServiceEntryOf(service).key);
    edit->setEchoMode(QLineEdit::Password);
    edit->setGeometry(8 + kServicesCaptionWidth, page.Y(), kServicesEditWidth / 2, DefaultControlHeight);
    passwordEdits_.push_back(edit);
    page.Skip(DefaultControlHeight + 6);
  }
}

void TFServicesOptionsFrame::ShowValues(const std::vector<AnsiString>& values) {
  // The whole list becomes the starting point for Changed, while the loop stops at the shorter of
  // the two lists.
  shown_ = values;
  for (std::size_t i = 0; i < edits_.size() && i < values.size(); ++i) edits_[i]->setText(AnsiToQString(values[i]));
}

void TFServicesOptionsFrame::ShowValuesInForce() { ShowValues(LoadServiceValues(CurrentServiceFiles())); }

void TFServicesOptionsFrame::showEvent(QShowEvent* event) {
  TOptionsFrame::showEvent(event);
  ShowPasswordsInForce();
}

void TFServicesOptionsFrame::ShowPasswordsInForce() {
  if (passwordsShown_) return;
  // Set before the keyring is asked, so that another call, even one arriving meanwhile, cannot
  // append the passwords a second time.
  passwordsShown_ = true;
  for (const TServicePassword& password : ServicePasswords())
    shownPasswords_.push_back(ServicePassword(password.service));
  for (std::size_t i = 0; i < passwordEdits_.size(); ++i) passwordEdits_[i]->setText(AnsiToQString(shownPasswords_[i]));
}

// Fills only the edits and leaves shown_ alone, so values that differ from those in force count as
// changed and are written by Apply.
void TFServicesOptionsFrame::ResetToInstallation() {
  const std::vector<AnsiString> installation = LoadServiceValues(CurrentServiceFiles(), true);
  for (std::size_t i = 0; i < edits_.size() && i < installation.size(); ++i)
    edits_[i]->setText(AnsiToQString(installation[i]));
  // The passwords in force have to be read first. Without that the defaults would not count as a
  // change, and the first show would overwrite them.
  ShowPasswordsInForce();
  for (std::size_t i = 0; i < passwordEdits_.size(); ++i)
    passwordEdits_[i]->setText(AnsiToQString(ServicePasswords()[i].defaultValue));
}

std::vector<AnsiString> TFServicesOptionsFrame::TypedValues() const {
  std::vector<AnsiString> values;
  for (const QLineEdit* edit : edits_) values.push_back(QStringToAnsi(edit->text().trimmed()));
  return values;
}

std::vector<AnsiString> TFServicesOptionsFrame::TypedPasswords() const {
  std::vector<AnsiString> passwords;
  // Unlike the addresses, passwords are not trimmed, since a blank may belong to them.
  for (const QLineEdit* edit : passwordEdits_) passwords.push_back(QStringToAnsi(edit->text()));
  return passwords;
}

bool TFServicesOptionsFrame::Changed() const {
  // Before the keyring is read, the empty password edits would differ from the still empty list
  // and look like a change.
  return TypedValues() != shown_ || (passwordsShown_ && TypedPasswords() != shownPasswords_);
}

// A keyring that refuses the password is told, as with the other options' secrets; the
// addresses are kept all the same.
void TFServicesOptionsFrame::SavePasswords() {
  if (!passwordsShown_) return;
  const std::vector<AnsiString> typed = TypedPasswords();
  for (std::size_t i = 0; i < typed.size(); ++i) {
    // An unchanged password is skipped without touching the keyring. After a failure the loop goes
    // on, so one refused password does not hold up the others.
    if (typed[i] == shownPasswords_[i] || SaveServicePassword(ServicePasswords()[i].service, typed[i])) continue;
    ShowMessageBox(AnsiString("Heslo „"_cp) + ServicePasswords()[i].caption +
                       "“ nelze uložit do klíčenky systému, proto zůstává v platnosti heslo předchozí.\r\n\r\n"
                       "Důvod: "_cp + CurrentSecretStore().LastError(),
                   "Upozornění"_cp, MB_OK | MB_ICONWARNING);
  }
}

// The addresses go first: if they are refused or cannot be written, no password has been saved yet
// and the dialog stays open with everything typed.
bool TFServicesOptionsFrame::Apply() {
  if (!Changed()) return true;
  try {
    // The answer names the value that was refused and is empty when all were accepted.
    const AnsiString wrong = SaveUserServiceValues(TypedValues());
    if (!wrong.empty()) {
      ShowMessageBox("Hodnota „"_cp + wrong +
                         "“ nemá správný tvar.\r\n\r\nSchránka se zadává jako jmeno@domena.cz, adresa služby "
                         "začíná https://, server se zadává jen názvem (případně s portem)."_cp,
                     "Upozornění"_cp, MB_OK | MB_ICONWARNING);
      return false;
    }
  } catch (const std::exception& failure) {
    // The library's own Exception carries its text in Message(); for other exceptions the cast
    // gives null and what() is used.
    const auto* error = dynamic_cast<const Exception*>(&failure);
    ShowMessageBox("Adresy služeb nelze uložit."_cp + AnsiString(" (") + (error ? error->Message() : failure.what()) +
                       ")",
                   "Chyba", MB_OK | MB_ICONERROR);
    return false;
  }
  SavePasswords();
  if (passwordsShown_) shownPasswords_ = TypedPasswords();
  // Reads the values back from the files, which also makes them the new starting point for
  // Changed.
  ShowValuesInForce();
  return true;
}
