#pragma once

#include "platform/crypto/CertificateData.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The appraiser's certificate store "My" as the bank senders reach it: the certificates of the
// personal store folder, read when the store is opened, and the searches by X.500 subject
// that the bank settings name a certificate by.
struct TPersonalCertStore {
  AnsiString folder;
  std::vector<TCertificateData> certificates;
};

// Issuer lists: null-terminated arrays of X.500 texts, or null.
using TIssuerList = const char* const*;

// Opens "My" in the user's data folder; null when its folder exists but cannot be read.
std::unique_ptr<TPersonalCertStore> OpenPersonalCertStore();
std::unique_ptr<TPersonalCertStore> OpenCertStoreFolder(const AnsiString& folder);
// True when closed.
bool ClosePersonalCertStore(std::unique_ptr<TPersonalCertStore>& store);

// True when the text equals one of the list's entries exactly; false for a null list.
bool IsInList(const AnsiString& text, TIssuerList list);

// The certificates that qualify, in the store's order: valid now (strictly) when onlyValid,
// and passing the issuer lists (the include list when given, else the exclude list).
std::vector<TCertificateData> QualifyingCertificates(const TPersonalCertStore& store, TIssuerList include,
                                                     TIssuerList exclude, bool onlyValid);

// Shows the chooser over these certificates (at least two, or any number when the user may add
// one from a file there) and returns the one chosen; nothing when the chooser was closed.
// The chooser window installs itself here; without it nothing is chosen.
using TCertificateChooser = std::function<std::optional<TCertificateData>(const TPersonalCertStore& store,
                                                                          TIssuerList include, TIssuerList exclude,
                                                                          bool onlyValid)>;
TCertificateChooser SetCertificateChooser(TCertificateChooser chooser);

// The certificate whose subject text equals the given one exactly and that is valid now when
// onlyValid (an expired namesake does not hide a valid one later); with an empty subject the
// only qualifying certificate, or the user's choice among several. The error text tells why
// nothing came back for a named subject; the store "My" is opened and closed when none is given.
std::optional<TCertificateData> FindCertificateBySubject(TPersonalCertStore* store, const AnsiString& subject,
                                                         TIssuerList include, TIssuerList exclude, bool onlyValid,
                                                         AnsiString& error);

// The thumbprint text of the certificate found as above, again without the issuer lists when
// they found nothing; "" with the error "Nebyl vybrán žádný certifikát" otherwise.
AnsiString SigningCertificateThumbprint(TPersonalCertStore* store, const AnsiString& subject, TIssuerList include,
                                        TIssuerList exclude, bool onlyValid, AnsiString& error);

// The user's choice in the chooser: its subject text, and its thumbprint in thumbprint when one
// was chosen and the argument is given; "" when the store does not open or nothing was chosen.
AnsiString PickCertificate(TIssuerList include, TIssuerList exclude, bool onlyValid, AnsiString* thumbprint);

// A detached CMS signature (DER) of the content by the only valid certificate of "My" that has
// its key, or by the one the user chooses when there are several; nothing when none is taken
// or signing fails.
std::optional<std::string> SignStreamWithPrompt(const std::string& content);
// The same signature in Base64 without line breaks, as the mortgage bank's e-filing sends it.
std::optional<AnsiString> SignStreamWithPromptBase64(const std::string& content);

// The chooser that shows the content to be signed, read-only, beside the certificates, so that
// nothing is signed unseen; the chooser window installs itself here. Without it nothing is
// chosen.
using TSigningChooser =
    std::function<std::optional<TCertificateData>(const TPersonalCertStore& store, const AnsiString& shownContent)>;
TSigningChooser SetSigningChooser(TSigningChooser chooser);
// A detached CMS signature of the content in Base64 without line breaks, by the certificate the
// user chose after seeing the shown text (the user is asked even when one certificate would do);
// nothing when none was chosen or signing fails.
std::optional<AnsiString> SignShownContentBase64(const std::string& content, const AnsiString& shownContent);
