/*
 * Sends one package file through the ČSOB proxy as a chain of SOAP calls. SubmitCsobFile opens a
 * submission, uploads the file under it and finalizes it, in that order, since the later two need
 * the number the first returns. CsobCall does each exchange: it builds the envelope, posts it and
 * hands status and body to ReadCsobReply. A TCsobReply without a value is a failure, whether the
 * address, the network or the reply caused it.
 */
#include "services/banks/csob/CsobProxy.h"

#include "services/banks/common/SignedDelivery.h"
#include "services/banks/epodatelna/SoapReply.h"
#include "services/banks/epodatelna/SoapTexts.h"
#include "core/codecs/MD5.h"
#include "core/system/KXPath.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "appraisal/document/options/ServicePasswords.h"
#include "platform/net/HttpsClient.h"
#include "platform/net/HttpsFailures.h"
#include "platform/net/WinInetErrors.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr const char* kCsobMethodUri = "urn:MyCSOBProxy-IMyCSOBProxy";

// Kept inside a function so that it is constructed by its first use, whatever code asks for it
// first.
AnsiString& CsobProxyUrlOverride() {
  static AnsiString url;
  return url;
}

using TCsobParameters = std::vector<std::pair<const char*, std::string>>;

AnsiString CsobReplyText(const TSoapReply& reply, const char* path) {
  return cp1250::FromUtf8(reply.Text(path).value_or(std::string()));
}

// A failed transfer as the program's web clients report one: the Windows Internet code, and its
// text in brackets after the Czech sentence.
TCsobReply CsobTransferFailure(const ENetError& error) {
  const std::uint32_t code = WinInetErrorFromCurl(error.CurlResult());
  const char* text = WinInetErrorText(code);
  const AnsiString detail = text && *text ? AnsiString(text) : error.Message();
  const AnsiString lead = CzechNetFailureLead(error);
  // With both parts the message reads "lead (detail)"; without a Czech lead the detail stands
  // alone.
  return {std::nullopt, int(code), lead.empty() ? detail : lead + " (" + detail + ")"};
}

// The operation called with its parameters, and what its reply says.
TCsobReply CsobCall(const char* operation, const TCsobParameters& parameters, ICsobUploadProgress* progress,
                    std::int64_t uploadSize) {
  const AnsiString url = CsobProxyUrl();
  if (url.empty()) return {std::nullopt, kCsobUnexpectedReply, ServiceNotSetMessage(TServiceId::CsobProxy)};
  // Every call passes here, so a plain http address stops the submission before the password of
  // CreatePodani is sent.
  if (url.rfind("https://", 0) != 0)
    return {std::nullopt, kCsobUnexpectedReply,
            "Adresa serveru ČSOB není v této instalaci programu nastavena na zabezpečené spojení (https)."_cp};
  HttpsRequest request;
  request.url = url;
  request.headers = {"SOAPAction: \"" + CsobSoapAction(operation) + "\"", "Content-Type: text/xml; charset=utf-8"};
  request.postBody = CsobSoapEnvelope(operation, parameters);
  // A redirect is therefore not followed, and ReadCsobReply reports its 3xx status as a failure.
  request.followRedirects = false;
  request.maxBytes = kCsobReplyLimit;
  // A size of -1 marks the calls without a file, whose sending does not move the bar.
  if (progress && uploadSize >= 0) progress->FollowUpload(request, uploadSize);
  try {
    const HttpsAnswer answer = ExchangeOnWorker(*Https(), request);
    return ReadCsobReply(operation, answer.status, answer.body);
  } catch (const ENetError& error) {
    return CsobTransferFailure(error);
  }
}

// A parameter's value as element content: the markup characters as entities.
std::string CsobXmlText(const std::string& value) {
  std::string text;
  text.reserve(value.size());
  // One pass byte by byte, so an ampersand added here is not escaped again; UTF-8 sequences pass
  // untouched, as their bytes are all above 127.
  for (const char c : value) {
    if (c == '&')
      text += "&amp;";
    else if (c == '<')
      text += "&lt;";
    else if (c == '>')
      text += "&gt;";
    else
      text += c;
  }
  return text;
}

// Turns the positive code into the negative result of SubmitCsobFile: a SOAP fault gives -173, an
// HTTP 500 without a fault -500.
int FailCsobCall(const char* heading, const TCsobReply& reply, AnsiString& error) {
  error = AnsiString(heading) + reply.failure;
  return -reply.code;
}

// Rejects "0", "-5", "12a" and numbers beyond int, because SubmitCsobFile returns 0 and negative
// numbers for failures.
std::optional<int> CsobSubmissionNumber(const std::string& text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, result] = std::from_chars(text.data(), end, number);
  if (text.empty() || result != std::errc() || stop != end || number < 1) return std::nullopt;
  return number;
}

const char* const kCsobCreateHeading = "Volání funkce CreatePodání se nezdařilo. \r\n\r\nChyba:\r\n"_cp;
const char* const kCsobUploadHeading = "Volání funkce UploadFile se nezdařilo. \r\n\r\nChyba:\r\n"_cp;
const char* const kCsobFinalizeHeading = "Volání funkce FinalizePodani se nezdařilo. \r\n\r\nChyba:\r\n"_cp;

}  // namespace

AnsiString CsobProxyUrl() {
  return CsobProxyUrlOverride().empty() ? ServiceAddress(TServiceId::CsobProxy) : CsobProxyUrlOverride();
}

// What comes back is the earlier override, not the effective address: empty if none was set, so
// passing it back restores the former state.
AnsiString SetCsobProxyUrl(AnsiString url) { return std::exchange(CsobProxyUrlOverride(), std::move(url)); }

AnsiString CsobProxyPassword() { return ServicePassword(TServiceId::CsobProxy); }

std::string CsobSoapAction(const char* operation) { return std::string(kCsobMethodUri) + "#" + operation; }

std::string CsobSoapEnvelope(const char* operation, const TCsobParameters& parameters) {
  std::string envelope =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">\r\n"
      "<SOAP-ENV:Body>\r\n<m:" +
      std::string(operation) + " xmlns:m=\"" + kCsobMethodUri + "\">\r\n";
  // Only the values are escaped; the names are written as they come and have to be valid element
  // names.
  for (const auto& [name, value] : parameters)
    envelope += "<" + std::string(name) + ">" + CsobXmlText(value) + "</" + name + ">\r\n";
  return envelope + "</m:" + operation + ">\r\n</SOAP-ENV:Body>\r\n</SOAP-ENV:Envelope>\r\n";
}

TCsobReply ReadCsobReply(const char* operation, long status, const std::string& body) {
  const TSoapReply reply(body);
  // Tested before the status, since SOAP 1.1 sends faults with HTTP 500 and the status test would
  // hide the fault's code and text.
  if (reply.Text("/Envelope/Body/Fault"))
    return {std::nullopt, kCsobSoapFault,
            CsobReplyText(reply, "/Envelope/Body/Fault/faultcode") + ": " +
                CsobReplyText(reply, "/Envelope/Body/Fault/faultstring")};
  if (status < 200 || status > 299) return {std::nullopt, int(status), "HTTP " + std::to_string(status)};
  std::optional<std::string> value = reply.Text("/Envelope/Body/" + std::string(operation) + "Response/return");
  if (!value) return {std::nullopt, kCsobUnexpectedReply, "Server ČSOB odeslal neočekávanou odpověď."_cp};
  return {std::move(value), 0, {}};
}

// Multiplies before dividing to keep the fraction: 500 of 1000 gives 35 + 30 = 65, and a full
// upload 95, the position SubmitCsobFile sets next. If sent runs past size, as 1100 of 1000 with
// 101, the cap holds the bar at 100.
int CsobUploadBarPosition(std::int64_t sent, std::int64_t size) {
  if (size <= 0) return 100;
  return int(std::min<std::int64_t>(100, 35 + (60 * sent) / size));
}

int SubmitCsobFile(int userNumber, const AnsiString& password, const AnsiString& path, AnsiString& error,
                   ICsobUploadProgress* progress) {
  const auto bar = [progress](int position) {
    if (progress) progress->SetBar(position);
  };
  if (progress) progress->StopFollowing();
  const TCsobReply created = CsobCall(
      "CreatePodani", {{"iUserId", std::to_string(userNumber)}, {"sPassword", cp1250::ToUtf8(password)}}, progress, -1);
  if (!created.value) return FailCsobCall(kCsobCreateHeading, created, error);
  // The text is sent back in the later calls just as received and read as a number only at the
  // end.
  const std::string& submission = *created.value;

  bar(30);
  const std::optional<std::string> bytes = ReadDeliveryFile(path);
  if (!bytes) {
    error = "Soubor "_cp + path + " nelze přečíst."_cp;
    return -kCsobUnexpectedReply;
  }
  // The hash covers the file's bytes, not the Base64 text that is sent.
  const AnsiString hash = GetMD5Hash(*bytes);
  std::string base64 = SoapBase64(*bytes, "\r\n");
  bar(35);
  // Taken now because the text is moved into the parameters below.
  const std::int64_t uploadSize = std::int64_t(base64.size());
  const TCsobReply accepted = CsobCall("UploadFile",
                                       {{"iPodaniId", submission},
                                        {"sFileName", cp1250::ToUtf8(GetName(path.c_str()).c_str())},
                                        {"sFileData", std::move(base64)},
                                        {"hash", hash},
                                        {"send_to_csob", "true"}},
                                       progress, uploadSize);
  if (progress) progress->StopFollowing();
  if (!accepted.value) return FailCsobCall(kCsobUploadHeading, accepted, error);
  // Only the exact text "false" is a refusal; another value lets the submission go on.
  if (*accepted.value == "false") {
    error = "Funkce UploadFile selhala. Přenášený soubor nebyl správně doručen."_cp;
    return 0;
  }

  bar(95);
  const TCsobReply finalized = CsobCall("FinalizePodani", {{"iPodaniId", submission}}, progress, -1);
  if (!finalized.value) return FailCsobCall(kCsobFinalizeHeading, finalized, error);
  if (*finalized.value == "false") {
    error = "Funkce FinalizePodani selhala"_cp;
    return 0;
  }
  bar(100);
  const std::optional<int> number = CsobSubmissionNumber(submission);
  if (!number) {
    // The service kept the file under a number the program cannot name: the user is to ask.
    error = "Server ČSOB nevrátil číslo podání, pod kterým soubor přijal: \""_cp +
            cp1250::FromUtf8(submission.substr(0, 64)) + "\".";
    return -kCsobUnexpectedReply;
  }
  return *number;
}
