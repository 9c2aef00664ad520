/*
 * Finds the signing certificate by comparing the thumbprint kept in the bank settings with those
 * in the personal store, and falls back to the certificate's name when that search gives nothing.
 */
#include "services/banks/csob/CsobCertificate.h"

#include "services/banks/certificates/PersonalCertStore.h"
#include "services/banks/common/SignedDelivery.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"

#include <cctype>

namespace {

// Makes thumbprints comparable: "ab 12" and "AB12" both give "AB12".
AnsiString CsobThumbprintKey(const AnsiString& text) {
  AnsiString key;
  for (const char c : text)
    if (c != ' ') key += char(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

AnsiString CsobStoredThumbprint() {
  TKXDataObject* banks = OptionGroup(ogBanky);
  const AnsiString stored = banks ? CsobThumbprintKey(banks->GetString("HB.Miniatura certifikatu")) : AnsiString();
  // Without a stored thumbprint the store is not opened at all.
  if (stored.empty()) return {};
  std::unique_ptr<TPersonalCertStore> store = OpenPersonalCertStore();
  if (!store) return {};
  AnsiString found;
  // The loop runs to its end, so the store is closed below whether or not a match was found.
  for (const TCertificateData& certificate : QualifyingCertificates(*store, nullptr, nullptr, true))
    if (certificate.hasPrivateKey && CsobThumbprintKey(certificate.thumbprint) == stored) found = certificate.thumbprint;
  ClosePersonalCertStore(store);
  return found;
}

}  // namespace

AnsiString CsobSigningThumbprint() {
  const AnsiString stored = CsobStoredThumbprint();
  return stored.empty() ? BankSigningThumbprint("HB.Nazev certifikatu") : stored;
}
