#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "services/banks/epodatelna/SoapEnvelope.h"
#include "core/text/KXString.h"
#include "platform/crypto/CertificateData.h"

struct HttpsRequest;

// What a post shows while it runs: the progress window, or nothing in a test.
class IEPodatelnaProgress {
 public:
  virtual ~IEPodatelnaProgress() = default;
  virtual void AddLogLine(const AnsiString& line) = 0;
  // A post of that many bytes starts; the cancel flag is lowered.
  virtual void PostStarting(std::uint64_t totalBytes) = 0;
  // The flag the Storno button raises; a post stops as soon as it is up.
  virtual const std::atomic<bool>* CancelFlag() const = 0;
  // The window's own additions to the request: the transfer's progress and events.
  virtual void PrepareRequest(HttpsRequest& request) = 0;
};

// One sending's request record: what every operation sends, and what the last one answered.
struct SERInfo {
  // The certificate whose key in the personal store signs every request.
  TCertificateData SigningCertificate;
  AnsiString certificateFolder;
  TKXString ServiceUrl;
  // The values of every Body, in code page 1250 as they are (the Body escapes them).
  TSoapRequestValues values;
  IEPodatelnaProgress* ProgressWindow = nullptr;
  // A post that takes longer than this ends as a time-out.
  long timeoutSeconds = 120;
  // The proxy and the other transport choices of the settings.
  std::function<void(HttpsRequest&)> configureTransport;

  std::string Response;  // the raw reply of the last post, also of a failed one
  TKXString ErrorText;
  TKXString ErrorDetail;
};

// Results of PostSignedSoapRequest besides the reply's length.
inline constexpr int kSoapPostFailed = -1;
inline constexpr int kSoapPostTimedOut = -2;
// A post is repeated after a time-out; this many posts at most.
inline constexpr int kSoapPostAttempts = 3;
// Replies longer than this are no reply of the service.
inline constexpr std::uint64_t kSoapReplyLimit = 65536;

// The client of the building society's e-filing service: entries with their documents, signed
// with the appraiser's certificate (XML signature over the Body, WS-Security X.509 token).
class TElectronicRegistryService {
 public:
  // The new entry's identifier; "" after a failure (ErrorText says why).
  AnsiString AppraissalEntry(SERInfo& info);
  // The content (its bytes) as a document of the entry; true when the service took it.
  bool AttachmentEntry(SERInfo& info, const std::string& content, TKXString entryId, TKXString entryName,
                       TKXString contentType);
  // The entry's state after closing it; "" after a failure.
  AnsiString AppraissalEntryFinished(SERInfo& info, const AnsiString& entryId);
  // The entry's state, with the reason the service gives; "NORESULT" after a failure.
  AnsiString AppraisalStatus(SERInfo& info, const AnsiString& entryId, AnsiString& reason);

  // The message of the last signing or transport failure of the running operation.
  TKXString LastError;
};

// Signs SignedInfo's canonical text: RSA over its SHA-1 digest, most significant byte first.
using TSoapSigner = std::function<std::optional<std::string>(const std::string& canonicalSignedInfo)>;

// The envelope of the sent Body, signed over the canonical Body with the certificate's key;
// nothing when the signer gives no signature.
std::optional<std::string> SignSoapEnvelope(const TCertificateData& certificate, const TSoapSigner& sign,
                                            const std::string& sentBody, const std::string& canonicalBody);

// Signs the canonical Body, posts the envelope with the sent Body and keeps the reply in
// Response: the reply's length after a completed post, 0 when an HTTP error status came with a
// body (a fault), kSoapPostFailed (LastError set) or kSoapPostTimedOut.
int PostSignedSoapRequest(TElectronicRegistryService& client, SERInfo& info, const std::string& sentBody,
                          const std::string& canonicalBody, const std::string& action);

// ErrorText and ErrorDetail from the fault in Response; a reply that is no fault of the service
// gives "Server ePodatelny odeslal neočekávanou odpověď." with the reply as the detail.
void ReadSoapFault(TElectronicRegistryService& client, SERInfo& info);
