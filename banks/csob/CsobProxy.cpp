/*
 * Delivers one file to the bank's SOAP proxy in three calls: CreatePodani opens a submission,
 * UploadFile sends the content and FinalizePodani closes it. The submission text returned by the
 * first call ties the other two to it, so their order is fixed. CsobCall does each exchange and
 * reports trouble through an optional failure, which SubmitCsobFile turns into an error text and a
 * negative result. A positive result is the submission number, and 0 means that the service
 * answered "false".
 */
#include "banks/csob/CsobProxy.h"

#include "banks/common/SignedDelivery.h"
#include "banks/epodatelna/SoapReply.h"
#include "banks/epodatelna/SoapTexts.h"
#include "core/codecs/MD5.h"
#include "core/system/KXPath.h"
#include "platform/net/HttpsClient.h"
#include "platform/net/WinInetErrors.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/secrets/SecretStore.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr const char* kCsobMethodUri = "urn:MyCSOBProxy-IMyCSOBProxy";

AnsiString& CsobProxyUrlOverride() {
  static AnsiString url;
  return url;
}

using TCsobParameters = std::vector<std::pair<const char*, std::string>>;

// One call's failure: its code and the text that completes the call's heading.
struct TCsobCallFailure {
  int code = 0;
  AnsiString text;
};

AnsiString CsobReplyText(const TSoapReply& reply, const char* path) {
  return cp1250::FromUtf8(reply.Text(path).value_or(std::string()));
}

std::optional<TCsobCallFailure> CsobFaultOf(const TSoapReply& reply) {
  if (!reply.Text("/Envelope/Body/Fault")) return std::nullopt;
  // A fault part that is missing becomes an empty text, so an incomplete fault is still reported
  // as a fault.
  return TCsobCallFailure{kCsobSoapFault, CsobReplyText(reply, "/Envelope/Body/Fault/faultcode") + ": " +
                                              CsobReplyText(reply, "/Envelope/Body/Fault/faultstring")};
}

TCsobCallFailure CsobUnexpectedReply() {
  return {kCsobUnexpectedReply, "Server ČSOB odeslal neočekávanou odpověď."_cp};
}

// A failed transfer as the program's web clients report one: the Windows Internet code and text.
TCsobCallFailure CsobTransferFailure(const ENetError& error) {
  const std::uint32_t code = WinInetErrorFromCurl(error.CurlResult());
  const char* text = WinInetErrorText(code);
  // The network library's own message serves where the Windows code has no text.
  return {int(code), text && *text ? AnsiString(text) : error.Message()};
}

// The value the reply carries at "/Envelope/Body/<operation>Response/return", or why there is
// none.
std::string CsobCall(const char* operation, const TCsobParameters& parameters, ICsobUploadProgress* progress,
                     std::int64_t uploadSize, std::optional<TCsobCallFailure>& failure) {
  const AnsiString url = CsobProxyUrl();
  // Tests the start of the address only, and in lower case. The parameters include the user's
  // password, so nothing is sent over an unencrypted connection.
  if (url.rfind("https://", 0) != 0) {
    failure = TCsobCallFailure{kCsobUnexpectedReply,
                               "Adresa serveru ČSOB není v této instalaci programu nastavena na zabezpečené "
                               "spojení (https)."_cp};
    return {};
  }
  HttpsRequest request;
  request.url = url;
  request.headers = {"SOAPAction: \"" + CsobSoapAction(operation) + "\"", "Content-Type: text/xml; charset=utf-8"};
  request.postBody = CsobSoapEnvelope(operation, parameters);
  // The request goes only to the address checked above; a redirect answer such as 302 ends below
  // as an HTTP failure.
  request.followRedirects = false;
  request.maxBytes = kCsobReplyLimit;
  // Calls with nothing worth following pass -1 as the size and leave the bar alone.
  if (progress && uploadSize >= 0) progress->FollowUpload(request, uploadSize);
  HttpsAnswer answer;
  try {
    answer = ExchangeOnWorker(*Https(), request);
  } catch (const ENetError& error) {
    failure = CsobTransferFailure(error);
    return {};
  }
  const TSoapReply reply(answer.body);
  // The fault is looked for before the status because SOAP servers usually send one with HTTP 500,
  // and its text says more than the number.
  if (std::optional<TCsobCallFailure> fault = CsobFaultOf(reply)) {
    failure = std::move(fault);
    return {};
  }
  if (answer.status < 200 || answer.status > 299) {
    failure = TCsobCallFailure{int(answer.status), "HTTP " + std::to_string(answer.status)};
    return {};
  }
  // A missing element is a failure, but its content is not judged here: a returned "false" is left
  // to the caller.
  const std::optional<std::string> value = reply.Text("/Envelope/Body/" + std::string(operation) + "Response/return");
  if (!value) {
    failure = CsobUnexpectedReply();
    return {};
  }
  return *value;
}

// A parameter's value as element content: the markup characters as entities.
std::string CsobXmlText(const std::string& value) {
  std::string text;
  text.reserve(value.size());
  // A single pass over the source, so the ampersand of an entity just written is not escaped
  // again. Quotes can stay, as the values are never put into attributes.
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

int FailCsobCall(const char* heading, const TCsobCallFailure& failure, AnsiString& error) {
  error = AnsiString(heading) + failure.text;
  // Negated so that a failure cannot be taken for a submission number: HTTP 404 is returned as
  // -404.
  return -failure.code;
}

std::optional<int> CsobSubmissionNumber(const std::string& text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, result] = std::from_chars(text.data(), end, number);
  // The whole text must be a number of at least 1 that fits an int: "12" passes, while "12a", "
  // 12", "0" and an overflowing value do not.
  if (text.empty() || result != std::errc() || stop != end || number < 1) return std::nullopt;
  return number;
}

const char* const kCsobCreateHeading = "Volání funkce CreatePodání se nezdařilo. \r\n\r\nChyba:\r\n"_cp;
const char* const kCsobUploadHeading = "Volání funkce UploadFile se nezdařilo. \r\n\r\nChyba:\r\n"_cp;
const char* const kCsobFinalizeHeading = "Volání funkce FinalizePodani se nezdařilo. \r\n\r\nChyba:\r\n"_cp;

}  // namespace

AnsiString CsobProxyUrl() {
  return CsobProxyUrlOverride().empty() ? AnsiString(TAXARO_CSOB_PROXY_URL) : CsobProxyUrlOverride();
}

// Returns the previous override so that it can be restored; setting an empty one brings back the
// built-in address.
AnsiString SetCsobProxyUrl(AnsiString url) { return std::exchange(CsobProxyUrlOverride(), std::move(url)); }

const char* CsobProxyPasswordKey() { return "Banky/CSOB/Heslo proxy"; }

AnsiString CsobProxyPassword() { return CurrentSecretStore().Read(CsobProxyPasswordKey()).value_or("Vydra"); }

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
  // Parameters are written in the given order. Only values are escaped, so names must already be
  // valid element names.
  for (const auto& [name, value] : parameters)
    envelope += "<" + std::string(name) + ">" + CsobXmlText(value) + "</" + name + ">\r\n";
  return envelope + "</m:" + operation + ">\r\n</SOAP-ENV:Body>\r\n</SOAP-ENV:Envelope>\r\n";
}

int CsobUploadBarPosition(std::int64_t sent, std::int64_t size) {
  if (size <= 0) return 100;
  // Maps the upload to the range from 35 to 95, which meets the fixed steps around it: 100 of 200
  // bytes give 35 + 30 = 65. The cap matters because the bytes sent can exceed the size given,
  // which counts the encoded file without its envelope.
  return int(std::min<std::int64_t>(100, 35 + (60 * sent) / size));
}

int SubmitCsobFile(int userNumber, const AnsiString& password, const AnsiString& path, AnsiString& error,
                   ICsobUploadProgress* progress) {
  const auto bar = [progress](int position) {
    if (progress) progress->SetBar(position);
  };
  // The progress object may still be following an earlier upload, whose positions would disturb
  // this one.
  if (progress) progress->StopFollowing();
  std::optional<TCsobCallFailure> failure;
  // The submission is kept as text and passed on exactly as received; it is read as a number only
  // at the end.
  const std::string submission = CsobCall(
      "CreatePodani", {{"iUserId", std::to_string(userNumber)}, {"sPassword", cp1250::ToUtf8(password)}}, progress,
      -1, failure);
  if (failure) return FailCsobCall(kCsobCreateHeading, *failure, error);

  bar(30);
  const std::optional<std::string> bytes = ReadDeliveryFile(path);
  if (!bytes) {
    error = "Soubor "_cp + path + " nelze přečíst."_cp;
    return -kCsobUnexpectedReply;
  }
  // The hash covers the file's raw bytes, not the Base64 text that is sent.
  const AnsiString hash = GetMD5Hash(*bytes);
  std::string base64 = SoapBase64(*bytes, "\r\n");
  bar(35);
  // Measured before the encoded text is moved into the parameters below.
  const std::int64_t uploadSize = std::int64_t(base64.size());
  const std::string accepted = CsobCall("UploadFile",
                                        {{"iPodaniId", submission},
                                         {"sFileName", cp1250::ToUtf8(GetName(path.c_str()).c_str())},
                                         {"sFileData", std::move(base64)},
                                         {"hash", hash},
                                         {"send_to_csob", "true"}},
                                        progress, uploadSize, failure);
  // Stops before the failure is examined, so following ends whether or not the upload succeeded.
  if (progress) progress->StopFollowing();
  if (failure) return FailCsobCall(kCsobUploadHeading, *failure, error);
  // Only the exact text "false" counts as a refusal; any other returned value lets the submission
  // go on.
  if (accepted == "false") {
    error = "Funkce UploadFile selhala. Přenášený soubor nebyl správně doručen."_cp;
    return 0;
  }

  bar(95);
  const std::string finalized = CsobCall("FinalizePodani", {{"iPodaniId", submission}}, progress, -1, failure);
  // The number is not returned when this call fails, even though the file has already been
  // uploaded.
  if (failure) return FailCsobCall(kCsobFinalizeHeading, *failure, error);
  if (finalized == "false") {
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
