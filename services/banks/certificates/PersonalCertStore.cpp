/*
 * Finds the user's signing certificate in a folder-based store and signs content with it. A store
 * is a snapshot: certificates are read once on opening, and searches work on that list, while
 * signing goes back to the store's folder with the chosen thumbprint. Where the choice is not
 * clear, a chooser callback decides; two separate callbacks are kept for the life of the process,
 * one for plain selection and one that also shows the content. They have to be installed before a
 * search or signing that needs them, otherwise the result is nothing. Certificates are returned by
 * value, so they outlive the store they came from.
 */
#include "services/banks/certificates/PersonalCertStore.h"

#include "platform/crypto/CertificateStore.h"
#include "platform/crypto/PersonalCertificates.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QByteArray>
#include <QFileInfo>

#include <utility>

namespace {

// Being local to the function, the callback is constructed on first use, so it can be installed
// even during static initialisation elsewhere.
TCertificateChooser& Chooser() {
  static TCertificateChooser chooser;
  return chooser;
}

std::optional<TCertificateData> Choose(const TPersonalCertStore& store, TIssuerList include, TIssuerList exclude,
                                       bool onlyValid) {
  // Calling an empty std::function would throw, so a missing chooser is treated as one that was
  // closed.
  if (!Chooser()) return std::nullopt;
  return Chooser()(store, include, exclude, onlyValid);
}

// When both lists are given the include list alone decides. A non-null include list with no
// entries lets no certificate through.
bool PassesIssuerLists(const TCertificateData& certificate, TIssuerList include, TIssuerList exclude) {
  if (include) return IsInList(certificate.issuer, include);
  if (exclude) return !IsInList(certificate.issuer, exclude);
  return true;
}

std::optional<TCertificateData> FindInStore(const TPersonalCertStore& store, const AnsiString& subject,
                                            TIssuerList include, TIssuerList exclude, bool onlyValid,
                                            AnsiString& error) {
  const rtl_clock::TimePoint now = rtl_clock::Now();
  // The issuer lists matter only in this branch. Finding nothing here leaves error unchanged, so
  // the caller has to supply its own text.
  if (subject.empty()) {
    const std::vector<TCertificateData> qualifying = QualifyingCertificates(store, include, exclude, onlyValid);
    if (qualifying.size() == 1) return qualifying.front();
    if (qualifying.empty()) return std::nullopt;
    return Choose(store, include, exclude, onlyValid);
  }
  bool found = false;
  for (const TCertificateData& certificate : store.certificates) {
    // A named subject is compared as a whole text and the issuer lists are not consulted. An
    // expired match only sets found, and the search goes on: with an expired and then a valid
    // certificate of one subject, the second is returned. If none is valid, found selects the "not
    // valid" text over the "not found" one.
    if (certificate.subject != subject) continue;
    found = true;
    if (!onlyValid || CertificateValidAt(certificate, now)) return certificate;
  }
  error = found ? "Požadovaný certifikát ["_cp + subject +
                      "] není platný. Jeho platnost pravděpodobně vypršela. Zajistěte si prodloužení či vystavení "
                      "nového certifikátu."_cp
                : "Požadovaný certifikát ["_cp + subject +
                      "] nebyl nalezen. Pravděpodobně byl z uložiště certifikátů Windows odstraněn."_cp;
  return std::nullopt;
}

}  // namespace

std::unique_ptr<TPersonalCertStore> OpenCertStoreFolder(const AnsiString& folder) {
  const QFileInfo info(QString::fromStdString(NativePath(folder)));
  // A folder that does not exist yet is no failure and goes on to the read. The execute permission
  // is tested because on Unix files inside a directory cannot be reached without it.
  if (info.exists() && (!info.isDir() || !info.isReadable() || !info.isExecutable())) return nullptr;
  auto store = std::make_unique<TPersonalCertStore>();
  store->folder = folder;
  store->certificates = ReadStoreCertificates(folder);
  return store;
}

std::unique_ptr<TPersonalCertStore> OpenPersonalCertStore() { return OpenCertStoreFolder(PersonalCertificateFolder()); }

// Takes the caller's own pointer and empties it, so a second close of the same store returns
// false.
bool ClosePersonalCertStore(std::unique_ptr<TPersonalCertStore>& store) {
  if (!store) return false;
  store.reset();
  return true;
}

bool IsInList(const AnsiString& text, TIssuerList list) {
  if (!list) return false;
  for (; *list; ++list)
    if (text == *list) return true;
  return false;
}

std::vector<TCertificateData> QualifyingCertificates(const TPersonalCertStore& store, TIssuerList include,
                                                     TIssuerList exclude, bool onlyValid) {
  // One moment is taken for the whole pass, so every certificate is judged against the same time.
  const rtl_clock::TimePoint now = rtl_clock::Now();
  std::vector<TCertificateData> qualifying;
  for (const TCertificateData& certificate : store.certificates)
    if ((!onlyValid || CertificateValidAt(certificate, now)) && PassesIssuerLists(certificate, include, exclude))
      qualifying.push_back(certificate);
  return qualifying;
}

// Returns the chooser that was installed before, which lets a caller put it back afterwards.
TCertificateChooser SetCertificateChooser(TCertificateChooser chooser) {
  return std::exchange(Chooser(), std::move(chooser));
}

std::optional<TCertificateData> FindCertificateBySubject(TPersonalCertStore* store, const AnsiString& subject,
                                                         TIssuerList include, TIssuerList exclude, bool onlyValid,
                                                         AnsiString& error) {
  // A store passed in stays open and remains the caller's; one opened here is closed before
  // returning.
  if (store) return FindInStore(*store, subject, include, exclude, onlyValid, error);
  std::unique_ptr<TPersonalCertStore> own = OpenPersonalCertStore();
  if (!own) {
    error = "Nepodařilo se otevřít uložiště certifikátů Windows."_cp;
    return std::nullopt;
  }
  std::optional<TCertificateData> found = FindInStore(*own, subject, include, exclude, onlyValid, error);
  ClosePersonalCertStore(own);
  return found;
}

AnsiString SigningCertificateThumbprint(TPersonalCertStore* store, const AnsiString& subject, TIssuerList include,
                                        TIssuerList exclude, bool onlyValid, AnsiString& error) {
  std::optional<TCertificateData> found = FindCertificateBySubject(store, subject, include, exclude, onlyValid, error);
  // The second search also runs when the user closed the chooser in the first, so with an empty
  // subject the chooser can appear twice. With a null store each search opens the store anew.
  if (!found && (include || exclude))
    found = FindCertificateBySubject(store, subject, nullptr, nullptr, onlyValid, error);
  if (found) return found->thumbprint;
  // Replaces whatever more detailed text the searches left in error.
  error = "Nebyl vybrán žádný certifikát"_cp;
  return {};
}

AnsiString PickCertificate(TIssuerList include, TIssuerList exclude, bool onlyValid, AnsiString* thumbprint) {
  std::unique_ptr<TPersonalCertStore> store = OpenPersonalCertStore();
  if (!store) return {};
  // The chooser is shown even over an empty store: it is where the appraiser adds a certificate
  // file, and the lists are dropped when they leave nothing to choose from.
  if ((include || exclude) && QualifyingCertificates(*store, include, exclude, onlyValid).empty())
    include = exclude = nullptr;
  const std::optional<TCertificateData> chosen = Choose(*store, include, exclude, onlyValid);
  ClosePersonalCertStore(store);
  if (!chosen) return {};
  // The caller's thumbprint is written only after a choice; on every earlier return it keeps its
  // old value.
  if (thumbprint) *thumbprint = chosen->thumbprint;
  return chosen->subject;
}

std::optional<std::string> SignStreamWithPrompt(const std::string& content) {
  std::unique_ptr<TPersonalCertStore> store = OpenPersonalCertStore();
  if (!store) return std::nullopt;
  std::optional<TCertificateData> signer;
  const std::vector<TCertificateData> valid = QualifyingCertificates(*store, nullptr, nullptr, true);
  // Counts the valid certificates that have a key and remembers the first. With exactly one it
  // signs without asking. With none or several the chooser's answer replaces signer, so closing
  // the chooser also discards the remembered one and nothing is signed.
  std::size_t withKey = 0;
  for (const TCertificateData& certificate : valid)
    if (certificate.hasPrivateKey && withKey++ == 0) signer = certificate;
  if (withKey != 1) signer = Choose(*store, nullptr, nullptr, true);
  if (!signer) return std::nullopt;
  // The folder of the opened store is passed on, so the thumbprint is looked up where the
  // certificate was found.
  return SignDetachedWithPersonalCertificate(store->folder, signer->thumbprint, content);
}

std::optional<AnsiString> SignStreamWithPromptBase64(const std::string& content) {
  const std::optional<std::string> signature = SignStreamWithPrompt(content);
  if (!signature) return std::nullopt;
  // toBase64 without options adds no line breaks. An absent signature was returned above, so
  // nothing is never turned into an empty text.
  return QByteArray::fromStdString(*signature).toBase64().toStdString();
}

namespace {

// Kept apart from the plain chooser because this callback also receives the text to display;
// installing one does not affect the other.
TSigningChooser& InstalledSigningChooser() {
  static TSigningChooser chooser;
  return chooser;
}

}  // namespace

TSigningChooser SetSigningChooser(TSigningChooser chooser) {
  return std::exchange(InstalledSigningChooser(), std::move(chooser));
}

std::optional<AnsiString> SignShownContentBase64(const std::string& content, const AnsiString& shownContent) {
  // Tested before the store is opened. There is no fallback to a sole certificate here, since
  // signing requires that the user was shown the text.
  if (!InstalledSigningChooser()) return std::nullopt;
  std::unique_ptr<TPersonalCertStore> store = OpenPersonalCertStore();
  if (!store) return std::nullopt;
  const std::optional<TCertificateData> signer = InstalledSigningChooser()(*store, shownContent);
  if (!signer) return std::nullopt;
  const std::optional<std::string> signature =
      SignDetachedWithPersonalCertificate(store->folder, signer->thumbprint, content);
  if (!signature) return std::nullopt;
  return QByteArray::fromStdString(*signature).toBase64().toStdString();
}
