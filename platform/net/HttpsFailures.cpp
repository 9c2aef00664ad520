/*
 * Turns transport failures into Czech sentences for the user, chosen by the libcurl result that
 * the error carries. The text's prefix decides first whether a failure came from the transport at
 * all; then a recorded proxy selects the wording that names it. The sentence can be had alone or
 * with the original words in brackets.
 */
#include "platform/net/HttpsFailures.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <curl/curl.h>

#include <string>

namespace {

// The platform's own transport texts begin so; every other text comes from the program.
constexpr std::string_view kTransportPrefixes[] = {"HTTPS: ", "SMTP: "};

// With position 0, rfind tries a match at the very start and nowhere else, so "HTTPS: " later in a
// text does not count.
bool IsNetTransportText(const std::string& text) {
  for (const std::string_view prefix : kTransportPrefixes)
    if (text.rfind(prefix, 0) == 0) return true;
  return false;
}

// Several results share a sentence; a result without a case of its own, 0 included, gets the
// general one at the end.
const char* CzechTransferFailureLead(int curlResult) {
  switch (curlResult) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return "Server nelze v síti najít"_cp;
    case CURLE_COULDNT_CONNECT: return "K serveru se nelze připojit"_cp;
    case CURLE_OPERATION_TIMEDOUT: return "Server neodpověděl v časovém limitu"_cp;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE: return "Zabezpečené spojení se serverem nelze ověřit"_cp;
    case CURLE_HTTP_RETURNED_ERROR: return "Server odpověděl chybou"_cp;
    case CURLE_FILESIZE_EXCEEDED: return "Odpověď serveru je příliš velká"_cp;
    case CURLE_ABORTED_BY_CALLBACK: return "Přenos byl přerušen"_cp;
    case CURLE_LOGIN_DENIED: return "Server odmítl přihlašovací jméno nebo heslo"_cp;
    case CURLE_URL_MALFORMAT: return "Adresa serveru, odesílatele nebo příjemce chybí nebo není platná"_cp;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR: return "Spojení se serverem bylo přerušeno"_cp;
    default: return "Spojení se serverem se nezdařilo"_cp;
  }
}

// A failure of a transfer that went through a proxy names it: where the proxy itself failed, the
// sentence is about the proxy; otherwise it says that the connection went through it.
AnsiString CzechProxyFailureLead(int curlResult, const std::string& proxy) {
  switch (curlResult) {
    case CURLE_COULDNT_RESOLVE_PROXY: return "Proxy server "_cp + proxy + " nelze v síti najít"_cp;
    case CURLE_COULDNT_CONNECT: return "K proxy serveru "_cp + proxy + " se nelze připojit"_cp;
    case CURLE_PROXY: return "Proxy server "_cp + proxy + " odmítl spojení se serverem"_cp;
    default: return AnsiString(CzechTransferFailureLead(curlResult)) + ", spojení vedlo přes proxy server "_cp + proxy;
  }
}

}  // namespace

bool IsHttpsTimeout(const ENetError& error) { return error.CurlResult() == CURLE_OPERATION_TIMEDOUT; }

AnsiString CzechNetFailureLead(const std::exception& error) {
  // An empty lead tells the caller to show the error's text unchanged.
  if (!IsNetTransportText(error.what())) return {};
  const auto* net = dynamic_cast<const ENetError*>(&error);
  if (net && !net->Proxy().empty()) return CzechProxyFailureLead(net->CurlResult(), net->Proxy());
  // An exception with a transport prefix that is not an ENetError carries no result; 0 leads it to
  // the general sentence.
  return CzechTransferFailureLead(net ? net->CurlResult() : 0);
}

AnsiString CzechNetFailureText(const std::exception& error) {
  const AnsiString lead = CzechNetFailureLead(error);
  // A timeout with the text "HTTPS: timed out" and no proxy reads "Server neodpověděl v časovém
  // limitu (HTTPS: timed out)".
  return lead.empty() ? AnsiString(error.what()) : lead + " (" + error.what() + ")";
}

AnsiString CzechHttpStatusText(int status) {
  const std::string code = std::to_string(status);
  return "Server odpověděl chybovým kódem "_cp + code + " (HTTPS: the server answered " + code + ")";
}
