#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <optional>
#include <string>

// The user's personal certificate store ("My"): a folder "Certifikaty" in the user's data folder
// holding PKCS#12 files (".p12", ".pfx"), each with its certificate and private key. The password
// of a file lives in the secret store under its certificate's SHA-1 thumbprint
// (PersonalCertificateSecretKey); a file without one is tried with the empty password.

// The folder of the store.
AnsiString PersonalCertificateFolder();

// "Certifikaty/" + the thumbprint in upper case without blanks.
AnsiString PersonalCertificateSecretKey(const AnsiString& thumbprint);

// A detached CMS (PKCS#7) signature, DER-encoded, of exactly these bytes with the certificate of
// the folder whose SHA-1 thumbprint is the hexadecimal text (any case, blanks ignored). Nothing
// when no certificate there has that thumbprint, its file does not open, it is expired or not yet
// valid, or signing fails; the user is never asked.
std::optional<std::string> SignDetachedWithPersonalCertificate(const AnsiString& folder, const AnsiString& thumbprint,
                                                               const std::string& content);

// A PKCS #1 v1.5 RSA signature over the SHA-1 digest of exactly these bytes, most significant
// byte first, with the key of the folder's certificate of that thumbprint, as XML signatures
// want it ("rsa-sha1"). Nothing under the same conditions as above, or for a key that is no RSA
// key.
std::optional<std::string> SignRsaSha1WithPersonalCertificate(const AnsiString& folder, const AnsiString& thumbprint,
                                                              const std::string& content);

// The PKCS#12 file of the folder's certificate with that thumbprint, as bytes, with its password
// from the secret store, for a TLS client that presents it; nothing when no file of the folder
// opens to that certificate or it is not valid now.
struct TPersonalPkcs12 {
  std::string bytes;
  AnsiString password;
};
std::optional<TPersonalPkcs12> PersonalCertificatePkcs12(const AnsiString& folder, const AnsiString& thumbprint);
