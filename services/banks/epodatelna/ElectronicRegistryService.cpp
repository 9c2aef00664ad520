/*
 * Runs the four operations of the e-filing service as signed SOAP posts. An operation builds its
 * Body in a sent and a canonical form and hands both to RunSoapOperation, which clears the errors,
 * posts with repeats after a time-out and sorts the outcome. On success the operation reads its
 * value from info.Response; a reply without that value goes to ReadSoapFault. These steps share
 * the SERInfo: the next operation overwrites Response and ErrorText, so a caller must read them
 * before starting it.
 */
#include "services/banks/epodatelna/ElectronicRegistryService.h"

#include <QCoreApplication>

#include "services/banks/epodatelna/EPodatelnaProgress.h"
#include "services/banks/epodatelna/SoapReply.h"
#include "core/codecs/SHA1.h"
#include "platform/crypto/PersonalCertificates.h"
#include "platform/net/HttpsClient.h"
#include "platform/net/HttpsFailures.h"
#include "platform/net/WinInetErrors.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

const char* const kUnexpectedReply = "Server ePodatelny odeslal neočekávanou odpověď."_cp;

// Gives the 20 raw digest bytes, not hexadecimal text, because the signature's DigestValue is the
// Base64 of these bytes. Final must come before GetHash.
std::string Sha1OfSoapText(const std::string& text) {
  CSHA1 sha1;
  sha1.Update(reinterpret_cast<const std::uint8_t*>(text.data()), std::uint32_t(text.size()));
  sha1.Final();
  std::string digest(20, '\0');
  sha1.GetHash(reinterpret_cast<std::uint8_t*>(digest.data()));
  return digest;
}

// A missing element becomes an empty text here, so use Text itself where absence has to be told
// from emptiness.
AnsiString SoapReplyText(const TSoapReply& reply, std::string_view path) {
  return cp1250::FromUtf8(reply.Text(path).value_or(std::string()));
}

void LogSoapLine(SERInfo& info, const AnsiString& line) {
  if (info.ProgressWindow) info.ProgressWindow->AddLogLine(line);
}

HttpsRequest SoapHttpsRequest(SERInfo& info, const std::string& envelope, const std::string& action) {
  HttpsRequest request;
  request.url = info.ServiceUrl.c_str();
  request.headers = {"SOAPAction: " + action, "Content-Type: text/xml"};
  request.postBody = envelope;
  // A redirect comes back as its own status instead of carrying the signed post to another
  // address; being outside 200 to 299, it counts as a failure.
  request.followRedirects = false;
  request.maxBytes = kSoapReplyLimit;
  request.timeoutSeconds = info.timeoutSeconds;
  // Every request on a connection of its own, as the service expects.
  request.keepAlive = false;
  // Runs after the defaults above, so the settings can replace them; the progress window comes
  // last and sees the request as the settings left it.
  if (info.configureTransport) info.configureTransport(request);
  if (info.ProgressWindow) {
    request.cancel = info.ProgressWindow->CancelFlag();
    info.ProgressWindow->PrepareRequest(request);
  }
  return request;
}

// Writes LastError alone; RunSoapOperation copies it to ErrorText once the post has finally
// failed.
void FailSoapPost(TElectronicRegistryService& client, const AnsiString& reason) {
  client.LastError = TKXString(("Odesílání dat selhalo.\r\nChybový kód: "_cp + reason).c_str());
}

// A failed transfer as the program's web clients report one: the Windows Internet code, and its
// text in brackets after the Czech sentence.
AnsiString SoapTransportFailure(const ENetError& error) {
  const std::uint32_t code = WinInetErrorFromCurl(error.CurlResult());
  const char* text = WinInetErrorText(code);
  const AnsiString detail = text && *text ? AnsiString(text) : error.Message();
  // With a lead the result reads "code: lead (detail)", without one "code: detail". The detail is
  // the transport's own message when the code has no text.
  const AnsiString lead = CzechNetFailureLead(error);
  return std::to_string(code) + ": " + (lead.empty() ? detail : lead + " (" + detail + ")");
}

// The same for the progress window's log.
AnsiString SoapTransportErrorLine(const ENetError& error) {
  const std::uint32_t code = WinInetErrorFromCurl(error.CurlResult());
  const char* text = WinInetErrorText(code);
  return EPodatelnaErrorLine(code, text && *text ? AnsiString(text) : error.Message());
}

// Posts up to kSoapPostAttempts times while the server lets the time run out; the last result.
int PostSoapWithRetries(TElectronicRegistryService& client, SERInfo& info, const TSoapBodies& bodies,
                        const char* input) {
  const std::string action = SoapAction(info.values.namespaceHost, input);
  // Starting from the time-out value lets the loop make its first post. A time-out followed by a
  // fault (0) stops after two posts, since anything but a time-out is final. With the default of
  // 120 seconds, three time-outs in a row can hold the caller for about six minutes.
  int result = kSoapPostTimedOut;
  for (int attempt = 0; attempt < kSoapPostAttempts && result == kSoapPostTimedOut; ++attempt)
    result = PostSignedSoapRequest(client, info, bodies.sent, bodies.canonical, action);
  // PostSignedSoapRequest sets no LastError for a time-out, so the message is written here, after
  // the last attempt.
  if (result == kSoapPostTimedOut)
    FailSoapPost(client, "Server ePodatelny neodpověděl v časovém limitu ("_cp + std::to_string(info.timeoutSeconds) +
                             " s)."_cp);
  return result;
}

// The step every operation starts with: a fresh error, the log's heading, the post; true when a
// reply came to read. A failure leaves its message in ErrorText.
bool RunSoapOperation(TElectronicRegistryService& client, SERInfo& info, const TSoapBodies& bodies, const char* logName,
                      const char* input) {
  // Both error holders are cleared first, so a text found afterwards belongs to this operation and
  // not to an earlier one.
  client.LastError = TKXString("");
  info.ErrorText = TKXString("");
  info.ErrorDetail = TKXString("");
  LogSoapLine(info, AnsiString("***** ") + logName + " *****");
  const int result = PostSoapWithRetries(client, info, bodies, input);
  // A positive result is the reply's length and leaves the reading to the operation. Zero means
  // the explanation has to come from Response, a negative result that it stands in LastError.
  if (result > 0) return true;
  if (result == 0)
    ReadSoapFault(client, info);
  else
    info.ErrorText = client.LastError;
  return false;
}

}  // namespace

// The digest covers the canonical Body while the envelope carries the sent one. The receiver
// canonicalises what it gets and compares digests, so the two bodies must describe the same XML; a
// difference in a value or an indent makes the signature invalid.
std::optional<std::string> SignSoapEnvelope(const TCertificateData& certificate, const TSoapSigner& sign,
                                            const std::string& sentBody, const std::string& canonicalBody) {
  const std::string digest = SoapBase64(Sha1OfSoapText(canonicalBody), "\r\n");
  // The signer gets the canonical SignedInfo, not the text placed in the envelope, for the same
  // reason as with the Body.
  const std::optional<std::string> signature = sign(CanonicalSignedInfo(digest));
  if (!signature) return std::nullopt;
  return SoapEnvelope(certificate.der, SecurityTokenIds(certificate.serial), digest, *signature, sentBody);
}

int PostSignedSoapRequest(TElectronicRegistryService& client, SERInfo& info, const std::string& sentBody,
                          const std::string& canonicalBody, const std::string& action) {
  // Done only under a Qt application object; without one the post goes straight to signing.
  if (QCoreApplication::instance()) ProcessEventsLocally();
  const std::optional<std::string> signedEnvelope = SignSoapEnvelope(
      info.SigningCertificate,
      [&info](const std::string& signedInfo) {
        return SignRsaSha1WithPersonalCertificate(info.certificateFolder, info.SigningCertificate.thumbprint,
                                                  signedInfo);
      },
      sentBody, canonicalBody);
  // Ends before PostStarting, so nothing is sent. The result is a failure and not a time-out,
  // hence the post is not repeated.
  if (!signedEnvelope) {
    client.LastError = TKXString(
        "Požadavek nelze podepsat: soukromý klíč certifikátu není k dispozici nebo certifikát není platný.\r\n"_cp);
    return kSoapPostFailed;
  }
  const std::string& envelope = *signedEnvelope;
  if (info.ProgressWindow) info.ProgressWindow->PostStarting(envelope.size());
  // Cleared before the transfer, so that one ending in an exception does not leave the previous
  // reply to be read as its own.
  info.Response.clear();
  try {
    HttpsAnswer answer = ExchangeOnWorkerTakingInput(*Https(), SoapHttpsRequest(info, envelope, action));
    LogSoapLine(info, EPodatelnaTransferMark(false, false));
    info.Response = std::move(answer.body);
    // A 200 with 512 bytes returns 512. A 500 with a body returns 0, which sends the body to
    // ReadSoapFault, and a 500 without one fails as "HTTP 500". A 200 with an empty body also
    // returns 0 and ends as the unexpected reply.
    if (answer.status >= 200 && answer.status <= 299) {
      LogSoapLine(info, cp1250::FromUtf8(info.Response));
      return int(info.Response.size());
    }
    if (!info.Response.empty()) return 0;
    FailSoapPost(client, "HTTP " + std::to_string(answer.status));
    return kSoapPostFailed;
  } catch (const ENetError& error) {
    LogSoapLine(info, SoapTransportErrorLine(error));
    // Checked before LastError is set: the caller may still repeat the post, and a repeat that
    // succeeds should leave no message behind.
    if (IsHttpsTimeout(error)) return kSoapPostTimedOut;
    FailSoapPost(client, SoapTransportFailure(error));
    return kSoapPostFailed;
  }
}

void ReadSoapFault(TElectronicRegistryService&, SERInfo& info) {
  const TSoapReply reply(info.Response);
  // The presence of the Fault element decides, not its text: an empty one still counts as a fault.
  // Replies that do not parse land in this branch too, as Text then finds nothing.
  if (!reply.Text("/Envelope/Body/Fault")) {
    info.ErrorText = TKXString(kUnexpectedReply);
    // The detail is cut to the first 4096 bytes, while Response keeps the whole reply.
    info.ErrorDetail = TKXString(cp1250::FromUtf8(info.Response.substr(0, 4096)).c_str());
    return;
  }
  const AnsiString code = SoapReplyText(reply, "/Envelope/Body/Fault/faultcode");
  const AnsiString text = SoapReplyText(reply, "/Envelope/Body/Fault/faultstring");
  const AnsiString detail = SoapReplyText(reply, "/Envelope/Body/Fault/detail/CMSSServiceFaultInfo/errorDetail");
  const AnsiString number = SoapReplyText(reply, "/Envelope/Body/Fault/detail/CMSSServiceFaultInfo/errorNumber");
  // Parts missing from the fault leave gaps in this sentence rather than stopping it, so a fault
  // without the service's own detail still shows its code and text.
  info.ErrorText = TKXString(("Volání funkce ePodatelny skončilo chybou "_cp + code + " - " + text + ".\r\n" +
                              "Chybový kód: ("_cp + number + ") " + detail)
                                 .c_str());
  info.ErrorDetail = TKXString(SoapReplyText(reply, "/Envelope/Body/Fault/detail/errorNumber").c_str());
}

AnsiString TElectronicRegistryService::AppraissalEntry(SERInfo& info) {
  std::vector<TSoapBodyLine> lines = AppraisalInfoLines(info.values);
  // Fixed markup without a value, so it goes in unescaped; escaping would not touch the text
  // before the value anyway. The indent becomes part of the signed text, equally in both forms.
  lines.push_back({6,
                   info.values.isProgressReport ? "<v01:entryType>PROGRESS_REPORT</v01:entryType>"
                                                : "<v01:entryType>APPRAISAL</v01:entryType>",
                   "", "", false});
  const TSoapBodies bodies = BuildSoapBodies(info.values, "AppraisalEntryRequest", lines);
  if (!RunSoapOperation(*this, info, bodies, "AppraisalEntryInput", "appraisalEntryInput")) return {};
  const TSoapReply reply(info.Response);
  const std::optional<std::string> entry = reply.Text("/Envelope/Body/AppraisalEntryResponse/responseBody/entryId");
  if (entry) return cp1250::FromUtf8(*entry);
  // A status in the 200 range does not prove success: the body may hold a fault or something else,
  // and ReadSoapFault turns either into ErrorText.
  ReadSoapFault(*this, info);
  return {};
}

bool TElectronicRegistryService::AttachmentEntry(SERInfo& info, const std::string& content, TKXString entryId,
                                                 TKXString entryName, TKXString contentType) {
  std::vector<TSoapBodyLine> lines = AppraisalInfoLines(info.values);
  // Base64 needs no escaping and goes into both forms as it is. Its lines break with LF because a
  // CR LF would be read as LF by the receiver's parser, and the digest over the canonical form
  // would no longer match.
  lines.push_back({8, "<v01:entryData>", SoapBase64(content, "\n"), "</v01:entryData>", false});
  lines.push_back({8, "<v01:entryId>", entryId.c_str(), "</v01:entryId>", true});
  lines.push_back({8, "<v01:entryName>", entryName.c_str(), "</v01:entryName>", true});
  lines.push_back({8, "<v01:contentType>", contentType.c_str(), "</v01:contentType>", true});
  const TSoapBodies bodies = BuildSoapBodies(info.values, "AttachmentEntryRequest", lines);
  if (!RunSoapOperation(*this, info, bodies, "AttachmentEntryInput", "attachmentEntryInput")) return false;
  const TSoapReply reply(info.Response);
  const std::optional<std::string> successful =
      reply.Text("/Envelope/Body/AttachmentEntryResponse/responseBody/responseStatus/successful/");
  // Just the exact text "true" counts as taken. Another text returns false without passing through
  // ReadSoapFault.
  if (successful) return *successful == "true";
  ReadSoapFault(*this, info);
  return false;
}

AnsiString TElectronicRegistryService::AppraissalEntryFinished(SERInfo& info, const AnsiString& entryId) {
  // This request names the entry by its identifier alone, without the appraisal block of
  // AppraisalInfoLines.
  const std::vector<TSoapBodyLine> lines = {{8, "<v01:entryId>", std::string(entryId), "</v01:entryId>", true}};
  const TSoapBodies bodies = BuildSoapBodies(info.values, "AppraisalEntryFinishedRequest", lines);
  if (!RunSoapOperation(*this, info, bodies, "AppraisalEntryFinishedInput", "appraisalEntryFinishedInput")) return {};
  const TSoapReply reply(info.Response);
  const std::optional<std::string> status =
      reply.Text("/Envelope/Body/AppraisalEntryFinishedResponse/responseBody/appraisalStatus/");
  if (status) return cp1250::FromUtf8(*status);
  ReadSoapFault(*this, info);
  return {};
}

AnsiString TElectronicRegistryService::AppraisalStatus(SERInfo& info, const AnsiString& entryId, AnsiString& reason) {
  // The identifier is nested one level deeper than in the closing request, so the surrounding tags
  // are lines of their own without values.
  const std::vector<TSoapBodyLine> lines = {
      {8, "<v01:appraisalIdentificator>", "", "", false},
      {10, "<v01:entryId>", std::string(entryId), "</v01:entryId>", true},
      {8, "</v01:appraisalIdentificator>", "", "", false},
  };
  const TSoapBodies bodies = BuildSoapBodies(info.values, "AppraisalStatusRequest", lines);
  if (!RunSoapOperation(*this, info, bodies, "AppraisalStatusInput", "appraisalStatusInput")) return "NORESULT";
  const TSoapReply reply(info.Response);
  const std::optional<std::string> status =
      reply.Text("/Envelope/Body/AppraisalStatusResponse/responseBody/appraisalStatus/");
  if (!status) {
    ReadSoapFault(*this, info);
    return "NORESULT";
  }
  // Written on this path only: after "NORESULT" the caller's reason is unchanged. A reply without
  // a reason sets it to an empty text.
  reason = SoapReplyText(reply, "/Envelope/Body/AppraisalStatusResponse/responseBody/appraisalStatusReason/");
  return cp1250::FromUtf8(*status);
}
