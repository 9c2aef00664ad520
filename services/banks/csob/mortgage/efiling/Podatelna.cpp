/*
 * Builds the one e-filing client that the whole program shares and gives it its three default
 * hooks: choosing a certificate, signing content and testing for a connection. The hooks are
 * public function members, so a caller can replace them without touching the call code.
 */
#include "services/banks/csob/mortgage/efiling/Podatelna.h"

#include "services/banks/certificates/PersonalCertStore.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/text/Cp1250.h"

#include <QNetworkInformation>

namespace {

std::optional<TPersonalPkcs12> ChooseServiceCertificate() {
  AnsiString thumbprint;
  if (PickCertificate(nullptr, nullptr, true, &thumbprint).empty()) return std::nullopt;
  return PersonalCertificatePkcs12(PersonalCertificateFolder(), thumbprint);
}

// The service's part to sign is its own text of the submission: the user reads it as text.
std::optional<AnsiString> SignServiceContent(const std::string& content) {
  return SignShownContentBase64(content, cp1250::FromUtf8(content));
}

bool SystemKnowsItselfOffline() {
  // The backend is loaded at the first question only. Where none can be loaded, the instance stays
  // null and the answer is "not offline", so the call is tried anyway.
  if (!QNetworkInformation::instance())
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
  const QNetworkInformation* information = QNetworkInformation::instance();
  return information && information->reachability() == QNetworkInformation::Reachability::Disconnected;
}

}  // namespace

TPodatelna::TPodatelna()
    : ChooseCertificate(ChooseServiceCertificate), SignContent(SignServiceContent), IsOffline(SystemKnowsItselfOffline) {}
TPodatelna::~TPodatelna() = default;

void TPodatelna::SetStore(std::unique_ptr<TKXDataObject> store) { store_ = std::move(store); }

TPodatelna& Podatelna() {
  static TPodatelna podatelna;
  return podatelna;
}
