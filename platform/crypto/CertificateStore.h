#pragma once

#include "platform/crypto/CertificateData.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The certificates of the personal store folder (PersonalCertificates.h) in a stable order:
// by file name, then by their order in the file. Each file gives its certificate with the
// private key. A file the program added is named by its certificate's thumbprint, which names
// its password in the secret store; any other file is opened with the empty password. Files
// that do not open are passed over.
std::vector<TCertificateData> ReadStoreCertificates(const AnsiString& folder);

// How adding a file ended.
struct TAddedCertificate {
  std::optional<TCertificateData> certificate;  // the certificate added; nothing otherwise
  AnsiString error;                             // Czech text for the user; empty when added or cancelled
};

// Asks for the password of the file; nothing when the user cancels. retry is set when the
// password given before was wrong.
using TPkcs12PasswordPrompt = std::function<std::optional<AnsiString>(bool retry)>;

// Adds a PKCS#12 file (outside input, at most 1 MiB) to the store folder as
// "<thumbprint>.p12", mode 0600, written durably; its password goes to the secret store under
// PersonalCertificateSecretKey. A file without a password is taken without asking. A file
// that is no PKCS#12, holds no certificate with its key, or whose certificate is in the store
// already is refused with a message.
TAddedCertificate AddPkcs12ToStore(const AnsiString& folder, const AnsiString& file, const TPkcs12PasswordPrompt& ask);

// Checks a detached CMS signature (DER) over the content: the signature only, not the
// signer's chain. Exactly one signer whose certificate the signature carries; nothing when
// the signature is damaged, does not match the content or has another number of signers.
std::optional<TCertificateData> VerifyDetachedSignature(const std::string& signature, const std::string& content);
