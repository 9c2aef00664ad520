/*
 * Shows each service entry as a caption with an edit field beside it, and passes the typed values
 * to the services file when the dialog is applied. Field, typed value and loaded value are paired
 * by index, in the order of ServiceEntries(). shown_ keeps the values last loaded and is the
 * baseline for telling whether the user changed something. A successful save loads the values
 * again, which renews that baseline.
 */
#include "app/options/ServicesOptionsFrame.h"

#include "app/options/PageLayout.h"
#include "controls/labels/KXLabel.h"
#include "document/options/ServiceAddresses.h"
#include "framework/KXConfig.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QLineEdit>

namespace {

constexpr int kServicesCaptionWidth = 400;
constexpr int kServicesEditWidth = 380;
// 400 + 380 + 16 = 796: a field starts at 8 + 400 = 408 and ends at 788, which leaves 8 at the
// right edge as at the left.
constexpr int kServicesPageWidth = kServicesCaptionWidth + kServicesEditWidth + 16;

}  // namespace

TFServicesOptionsFrame::TFServicesOptionsFrame(QWidget* owner, QWidget* container)
    : TOptionsFrame(owner, container, "FServicesOptionsFrame1", "") {
  TPageLayout page(this, kServicesCaptionWidth, kServicesPageWidth);
  page.Caption("ServicesNote", "Adresy služeb platí pro celou instalaci; změny se ukládají jen pro vás. "
                               "Prázdná hodnota službu vypíná."_cp);
  // Each flag is set once its section heading stands, so a heading comes just before the first
  // entry of its kind.
  bool mailboxes = false;
  bool addresses = false;
  for (const TServiceEntry& entry : ServiceEntries()) {
    const bool mailbox = entry.kind == TServiceKind::Mailbox;
    if (mailbox && !mailboxes) page.Section("Schránky bank pro odhady a protokoly"_cp);
    if (!mailbox && !addresses) page.Section("Adresy služeb"_cp);
    (mailbox ? mailboxes : addresses) = true;
    page.Caption((std::string("ServiceCaption") + entry.key).c_str(), entry.caption);
    // Goes back up by one row so that the field lands beside its caption; the same amount is added
    // again after the field.
    page.Skip(-(DefaultControlHeight + 6));
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString("ServiceEdit") + entry.key);
    edit->setGeometry(8 + kServicesCaptionWidth, page.Y(), kServicesEditWidth, DefaultControlHeight);
    edits_.push_back(edit);
    page.Skip(DefaultControlHeight + 6);
  }
  ShowValuesInForce();
  Finish(page, kServicesPageWidth);
}

void TFServicesOptionsFrame::ShowValues(const std::vector<AnsiString>& values) {
  shown_ = values;
  for (std::size_t i = 0; i < edits_.size() && i < values.size(); ++i) edits_[i]->setText(AnsiToQString(values[i]));
}

void TFServicesOptionsFrame::ShowValuesInForce() { ShowValues(LoadServiceValues(CurrentServiceFiles())); }

// Fills only the fields and leaves shown_ alone, so Changed() sees the difference and Apply()
// writes it.
void TFServicesOptionsFrame::ResetToInstallation() {
  const std::vector<AnsiString> installation = LoadServiceValues(CurrentServiceFiles(), true);
  for (std::size_t i = 0; i < edits_.size() && i < installation.size(); ++i)
    edits_[i]->setText(AnsiToQString(installation[i]));
}

std::vector<AnsiString> TFServicesOptionsFrame::TypedValues() const {
  std::vector<AnsiString> values;
  for (const QLineEdit* edit : edits_) values.push_back(QStringToAnsi(edit->text().trimmed()));
  return values;
}

bool TFServicesOptionsFrame::Changed() const { return TypedValues() != shown_; }

bool TFServicesOptionsFrame::Apply() {
  // Without a change the file is not touched, and the dialog may close.
  if (!Changed()) return true;
  try {
    const AnsiString wrong = SaveUserServiceValues(TypedValues());
    if (!wrong.empty()) {
      ShowMessageBox("Hodnota „"_cp + wrong +
                         "“ nemá správný tvar.\r\n\r\nSchránka se zadává jako jmeno@domena.cz, adresa služby "
                         "začíná https://, server se zadává jen názvem (případně s portem)."_cp,
                     "Upozornění"_cp, MB_OK | MB_ICONWARNING);
      return false;
    }
  } catch (const std::exception& failure) {
    // Exception carries its text in Message(); other standard exceptions give only what().
    const auto* error = dynamic_cast<const Exception*>(&failure);
    ShowMessageBox("Adresy služeb nelze uložit."_cp + AnsiString(" (") + (error ? error->Message() : failure.what()) +
                       ")",
                   "Chyba", MB_OK | MB_ICONERROR);
    return false;
  }
  ShowValuesInForce();
  return true;
}
