/*
 * Posts one SOAP request to the e-filing service and turns every outcome into either the answer's
 * text or a Czech error message. CallIPodatelna checks the addresses, logs the request and runs
 * the exchange on a worker thread, repeating it when the service wants a client certificate. Curl
 * failures are translated into Windows Internet codes, and an answer that came in must then pass
 * the length, SOAP fault and HTTP status checks in that order. The worker's callbacks share a
 * small atomic state with the caller and hand progress over to the main thread.
 * CheckInternetConnection attaches the progress display and ClearProgressWindow detaches it.
 */
#include "services/banks/csob/mortgage/efiling/PodatelnaCall.h"

#include "services/banks/csob/mortgage/efiling/Podatelna.h"
#include "services/banks/csob/mortgage/efiling/PodatelnaLog.h"
#include "core/data/KXDataObject.h"
#include "core/text/URL.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/net/HttpsClientTls.h"
#include "platform/net/WinInetErrors.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>
#include <cctype>
#include <cstdint>
#include <memory>

namespace {

// One answer is read whole into memory; the service's answers are a few kilobytes.
constexpr std::uint64_t kPodatelnaAnswerLimit = 64ull * 1024 * 1024;
// The service's own limits: 15 minutes to connect and to send, 60 to answer.
constexpr long kPodatelnaConnectSeconds = 15 * 60;
constexpr long kPodatelnaStallSeconds = 60 * 60;
// libcurl's results that stand for an answer that did not come in whole.
constexpr int kCurlPartialFile = 18;
constexpr int kCurlPeerFailedVerification = 60;
constexpr int kCurlFileSizeExceeded = 63;
// Windows Internet codes of the failures told apart.
constexpr std::uint32_t kInternetHeaderNotFound = 12150;
constexpr std::uint32_t kInternetInvalidCa = 12045;
constexpr std::uint32_t kInternetCertDateInvalid = 12037;
constexpr std::uint32_t kInternetCertCnInvalid = 12038;
constexpr std::uint32_t kInternetCertRevocationFailed = 12057;

// The messages name Windows Internet functions and codes although libcurl does the transfer, so
// each curl result has to be translated before it gets here.
AnsiString PodatelnaFailure(const char* function, std::uint32_t code) {
  return AnsiString("Při volání funkce "_cp) + function + " nastala chyba : " + std::to_string(code) + "\n\n[" +
         WinInetErrorText(code) + "]";
}

// The server's certificate is never taken unverified: its fault is named as Windows named it.
std::uint32_t PodatelnaTlsCode(const ENetError& failure) {
  // Only a failed verification is told apart by its text; other results go through the general
  // table. The first matching group wins: a message with "expired" gives 12037 even if it also
  // mentions a host name, and one with none of the words gives 12045.
  if (failure.CurlResult() != kCurlPeerFailedVerification) return WinInetErrorFromCurl(failure.CurlResult());
  const std::string text = failure.Message();
  const auto mentions = [&text](const char* words) { return text.find(words) != std::string::npos; };
  if (mentions("expired") || mentions("not yet valid")) return kInternetCertDateInvalid;
  if (mentions("subject name") || mentions("host name")) return kInternetCertCnInvalid;
  if (mentions("revoked") || mentions("OCSP") || mentions("CRL")) return kInternetCertRevocationFailed;
  return kInternetInvalidCa;
}

AnsiString PodatelnaTransferFailure(const ENetError& failure) {
  const int result = failure.CurlResult();
  // These two mean that an answer had begun but is not whole: it broke off (18) or outgrew the 64
  // MiB limit (63). They are reported as a failure to read the answer, the rest as a failure to
  // send.
  if (result == kCurlPartialFile || result == kCurlFileSizeExceeded)
    return PodatelnaFailure("HttpQueryInfo", WinInetErrorFromCurl(result));
  return PodatelnaFailure("HttpSendRequest", PodatelnaTlsCode(failure));
}

AnsiString UpperAscii(AnsiString text) {
  // The cast matters for UTF-8 text: bytes above 127 may be negative as char, and toupper is
  // undefined for those.
  for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The text between the first opening and the first closing tag; empty when either is missing.
AnsiString FirstElementText(const AnsiString& text, const char* open, const char* close) {
  // Both tags are searched from the start of the text. In "<A>xy</A>" the opening is at 0, the
  // content starts at 3 and the closing is at 5, which gives "xy"; a closing tag before the
  // content gives an empty text.
  const std::size_t start = text.find(open);
  const std::size_t end = text.find(close);
  if (start == AnsiString::npos || end == AnsiString::npos) return {};
  const std::size_t from = start + std::char_traits<char>::length(open);
  return end > from ? text.substr(from, end - from) : AnsiString();
}

// The progress display lives on the main thread; the transfer reports on its worker.
void ShowPodatelnaProgress(TPodatelna& podatelna, unsigned percent) {
  // The percentage is copied, but Progress is looked up only when the queued call runs on the main
  // thread. A report that arrives after ClearProgressWindow therefore finds null and does nothing.
  const auto show = [&podatelna, percent] {
    if (podatelna.Progress) podatelna.Progress->ProgressBarPosition(percent);
  };
  if (QCoreApplication* application = QCoreApplication::instance())
    QMetaObject::invokeMethod(application, show, Qt::QueuedConnection);
  else
    show();
}

// Written by the transfer's callbacks and read by the caller, hence atomic. The callbacks hold it
// by shared pointer, so it lives as long as any of them.
struct TPodatelnaCallState {
  std::atomic<bool> lengthAnnounced{false};
  std::atomic<unsigned> percentShown{0};
};

std::shared_ptr<const HttpsClientOptions> PodatelnaClientOptions(TPodatelna& podatelna,
                                                                 std::shared_ptr<TPodatelnaCallState> state) {
  auto options = std::make_shared<HttpsClientOptions>();
  if (podatelna.Certificate) {
    options->pkcs12 = podatelna.Certificate->bytes;
    options->pkcs12Password = podatelna.Certificate->password;
  }
  // HTTP/1.0 knows no chunked answers, which fits the later demand that the answer announce its
  // length.
  options->http10 = true;
  options->connectTimeoutSeconds = kPodatelnaConnectSeconds;
  options->stallTimeoutSeconds = kPodatelnaStallSeconds;
  options->onHeaderLine = [state](const std::string& line) {
    // Every status line opens a new set of headers, so a length announced by an earlier answer of
    // the same exchange does not count for the last one.
    if (line.rfind("HTTP/", 0) == 0) state->lengthAnnounced = false;
    if (UpperAscii(line.substr(0, 15)) == "CONTENT-LENGTH:") state->lengthAnnounced = true;
  };
  return options;
}

}  // namespace

AnsiString PodatelnaUrl() {
  // Without the bank options the production host is used. An empty result makes CallIPodatelna
  // stop before anything is sent.
  TKXDataObject* banks = OptionGroup(ogBanky);
  if (!banks || !banks->GetBool("HB.IsTestovaciPodatelna")) {
    const AnsiString host = ServiceAddress(TServiceId::HbPodatelnaHost);
    return host.empty() ? AnsiString() : "https://" + host + "/soap/ipodatelnaconnector.asmx";
  }
  AnsiString address = banks->GetString("HB.Adresa webove sluzby").c_str();
  // Only the host and the path count: the service is always reached over TLS on port 443.
  if (address.find("://") == AnsiString::npos) address = "https://" + address;
  TURL url;
  url.SetURL(TKXString(address.c_str()));
  return AnsiString("https://") + url.Host.c_str() + (url.Path.IsEmpty() ? "/" : url.Path.c_str());
}

AnsiString SoapFaultError(const AnsiString& response) {
  const AnsiString upper = UpperAscii(response);
  // The fault's opening tag must have the prefix "soap" and no attributes; its case does not
  // matter, since the search runs over the capitalized copy.
  if (upper.find("<SOAP:FAULT>") == AnsiString::npos) return {};
  return "Volání funkce iPodatelny skončilo neúspěšně\r\n\r\nChybový kód: "_cp +
         cp1250::FromUtf8(FirstElementText(upper, "<FAULTCODE>", "</FAULTCODE>")) + "\r\n\r\nPopis chyby:\r\n" +
         cp1250::FromUtf8(FirstElementText(upper, "<FAULTSTRING>", "</FAULTSTRING>"));
}

AnsiString CallIPodatelna(TPodatelna& podatelna, const TSoapLines& body, const TSoapLines& header, AnsiString& error) {
  // Callers must judge by error and not by the returned text, so a message left from an earlier
  // call is removed first.
  error.clear();
  const AnsiString headerText = SoapText(header);
  AnsiString bodyText = SoapText(body);
  // The added 1 keeps the divisor of the progress above zero.
  const std::uint64_t expected = headerText.size() + bodyText.size() + 1;
  HttpsRequest request;
  request.url = PodatelnaUrl();
  for (const auto& [value, service] : {std::pair{request.url, TServiceId::HbPodatelnaHost},
                                       std::pair{PodatelnaNamespace(), TServiceId::HbPodatelnaNamespace}}) {
    if (value.empty()) {
      error = ServiceNotSetMessage(service);
      return {};
    }
  }
  request.headers.assign(header.begin(), header.end());
  request.headers.push_back("Accept: text/xml");
  request.followRedirects = false;
  request.maxBytes = kPodatelnaAnswerLimit;
  // Must come before the body is moved into the request, which leaves bodyText without its
  // content.
  LogPodatelnaRequest(podatelna, headerText, bodyText);
  request.postBody = std::move(bodyText);
  auto state = std::make_shared<TPodatelnaCallState>();
  request.onUploadProgress = [&podatelna, expected, state](std::uint64_t sent, std::uint64_t) {
    const auto percent = unsigned(sent * 100 / expected);
    // A display call is queued only when the whole percentage changes: with 200,000 bytes
    // expected, 50,000 and 51,000 sent both give 25 and the second is dropped.
    if (state->percentShown.exchange(percent) != percent) ShowPodatelnaProgress(podatelna, percent);
  };
  HttpsAnswer answer;
  for (;;) {
    // Made anew on each pass, because a certificate chosen in the pass before has to get into the
    // options. The whole exchange then starts over, and the user is asked again if the service
    // still wants a certificate.
    request.client = PodatelnaClientOptions(podatelna, state);
    try {
      answer = ExchangeOnWorker(*Https(), request);
      break;
    } catch (const ENetClientCertificateNeeded&) {
      // The service asks for the certificate the user had not chosen yet: once chosen, it
      // serves every later call of the run.
      std::optional<TPersonalPkcs12> chosen = podatelna.ChooseCertificate ? podatelna.ChooseCertificate() : std::nullopt;
      if (!chosen) {
        error = "Při volání funkce InternetErrorDlg nastala chyba.\n\n[Operace byla zrušena uživatelem.]"_cp;
        return {};
      }
      podatelna.Certificate = std::move(chosen);
    } catch (const ENetError& failure) {
      error = PodatelnaTransferFailure(failure);
      return {};
    }
  }
  // An answer without a Content-Length is refused before it is logged or read.
  if (!state->lengthAnnounced) {
    error = PodatelnaFailure("HttpQueryInfo", kInternetHeaderNotFound);
    return {};
  }
  LogPodatelnaResponse(podatelna, answer.body);
  // Looked at before the status because SOAP faults usually come with HTTP 500; this way the user
  // reads the service's own reason instead of a bare number.
  error = SoapFaultError(answer.body);
  if (!error.empty()) return {};
  // Redirects are not followed, so a 302 ends here as an error too.
  if (answer.status < 200 || answer.status > 299) {
    error = "Při volání funkce HttpSendRequest nastala chyba : "_cp + std::to_string(answer.status) +
            "\n\n[Server odpověděl stavem HTTP "_cp + std::to_string(answer.status) + ".]";
    return {};
  }
  return answer.body;
}

bool CheckInternetConnection(TPodatelna& podatelna, TPodatelnaProgress* progress) {
  // Attached before the test and left attached even when false is returned; ClearProgressWindow is
  // what takes it off again.
  podatelna.Progress = progress;
  if (!podatelna.IsOffline || !podatelna.IsOffline()) return true;
  ShowMessageBox("Připojení k internetu se nezdařilo. Zkontrolujte své připojení k síti internet.\r\n"_cp,
                 "Upozornění programu Taxaro"_cp, MB_ICONWARNING);
  return false;
}

void ClearProgressWindow(TPodatelna& podatelna) {
  podatelna.Progress = nullptr;
}
