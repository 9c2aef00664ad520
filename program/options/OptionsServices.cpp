/*
 * Passes the option pages' questions to callbacks kept in one shared record. The record is
 * consulted at each question, so newly installed services count from the next one. An unset
 * callback has a fallback: the desktop's folder dialog, an empty certificate or a list of nothing
 * but its end row.
 */
#include "program/options/OptionsServices.h"

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFileDialog>

#include <utility>

namespace {

// Built on first use, so services can be installed even during static initialisation.
OptionsServices& Services() {
  static OptionsServices services;
  return services;
}

// End rows alone: a caller can walk the list without testing the pointer for null.
const BookCodeItem kNoCodes[] = {{0, nullptr, nullptr, {nullptr, nullptr, nullptr}}};
const SelItem kNoChoices[] = {{kSelItemEnd, "", nullptr, kSelItemNoImage}};

std::optional<AnsiString> DesktopFolderDialog(QWidget* parent, const AnsiString& start) {
  const QString chosen = QFileDialog::getExistingDirectory(parent, AnsiToQString("Výběr adresáře"_cp),
                                                           AnsiToQString(start));
  // Qt answers a cancelled dialog with an empty string.
  if (chosen.isEmpty()) return std::nullopt;
  return QStringToAnsi(chosen);
}

}  // namespace

// The caller gets the former record back and can reinstall it with a second call.
OptionsServices SetOptionsServices(OptionsServices services) { return std::exchange(Services(), std::move(services)); }

const OptionsServices& GetOptionsServices() { return Services(); }

std::optional<AnsiString> ChooseOptionsFolder(QWidget* parent, const AnsiString& start) {
  if (Services().chooseFolder) return Services().chooseFolder(parent, start);
  return DesktopFolderDialog(parent, start);
}

PickedCertificate PickSigningCertificate(QWidget* parent) {
  if (Services().pickCertificate) return Services().pickCertificate(parent);
  return {};
}

const BookCodeItem* BankTechnicians() {
  const BookCodeItem* table = Services().bankTechnicians ? Services().bankTechnicians() : nullptr;
  return table ? table : kNoCodes;
}

const SelItem* ExternalAppraisers() {
  const SelItem* table = Services().externalAppraisers ? Services().externalAppraisers() : nullptr;
  return table ? table : kNoChoices;
}

const SelItem* ReportProfiles() {
  const SelItem* table = Services().reportProfiles ? Services().reportProfiles() : nullptr;
  return table ? table : kNoChoices;
}
