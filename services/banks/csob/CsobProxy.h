#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct HttpsRequest;

// The ČSOB proxy of the program's maker, which passes an appraiser's package on to the bank: a
// SOAP 1.1 RPC service (section 5 encoding) with the operations "CreatePodani", "UploadFile" and
// "FinalizePodani" under the method URI "urn:MyCSOBProxy-IMyCSOBProxy", reached over https with
// the server's certificate verified.

// The address of the service: the one set for a trial, else the services file's (empty: none).
AnsiString CsobProxyUrl();
// Sets the address used from now on (empty: the services file's) and returns the one it replaces.
AnsiString SetCsobProxyUrl(AnsiString url);

// The password the proxy lets the program in with: the service password of the options
// (ServicePassword), kept in the keyring. Never logged.
AnsiString CsobProxyPassword();

// The SOAPAction of the operation: the one place where its form is kept.
std::string CsobSoapAction(const char* operation);
// The posted envelope of the operation with its parameters (names and UTF-8 values) in order;
// the values escaped as element content.
std::string CsobSoapEnvelope(const char* operation, const std::vector<std::pair<const char*, std::string>>& parameters);

// What an upload shows while it runs: the progress window, or nothing in a test.
class ICsobUploadProgress {
 public:
  virtual ~ICsobUploadProgress() = default;
  virtual void SetBar(int position) = 0;
  // The upload of the Base64 text of that many characters starts: the request's sending is
  // followed from now on.
  virtual void FollowUpload(HttpsRequest& request, std::int64_t uploadSize) = 0;
  // No later report of a sending moves the bar.
  virtual void StopFollowing() = 0;
};

// The bar while the file goes out: 35 + 60 × sent ÷ size, cut toward zero, full once it passes
// 100 or when there is nothing to send.
int CsobUploadBarPosition(std::int64_t sent, std::int64_t size);

// The error code of a call whose reply is a SOAP fault.
inline constexpr int kCsobSoapFault = 173;
// The code of a reply without the value the call reads, and of a number the service did not give.
inline constexpr int kCsobUnexpectedReply = 1;
// Replies longer than this are no reply of the service.
inline constexpr std::uint64_t kCsobReplyLimit = 65536;

// What the reply of the operation says, which comes from outside: the text at
// "/Envelope/Body/<operation>Response/return", or a failure with its code and the text that
// completes the call's heading (a fault's code and string, the HTTP status, or an unexpected
// reply). Read without a network, entities or a document type.
struct TCsobReply {
  std::optional<std::string> value;
  int code = 0;
  AnsiString failure;
};
TCsobReply ReadCsobReply(const char* operation, long status, const std::string& body);

// The submission of the file (its bytes as read from disk) under its bare name: its number
// (above 0) on success; 0 with the error text when the service answered "false" to the upload
// or to the finalization; the negative error code with the error text when a call failed (no
// later call is made). The error text is left alone on success.
int SubmitCsobFile(int userNumber, const AnsiString& password, const AnsiString& path, AnsiString& error,
                   ICsobUploadProgress* progress);
