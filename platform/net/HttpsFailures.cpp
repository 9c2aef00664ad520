#include "platform/net/HttpsFailures.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <curl/curl.h>

#include <string>

namespace {

// The platform's own transport texts begin so; every other text comes from the program.
constexpr std::string_view kTransportPrefix = "HTTPS: ";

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
    default: return "Spojení se serverem se nezdařilo"_cp;
  }
}

}  // namespace

bool IsHttpsTimeout(const ENetError& error) { return error.CurlResult() == CURLE_OPERATION_TIMEDOUT; }

AnsiString CzechNetFailureText(const std::exception& error) {
  const std::string text = error.what();
  if (text.rfind(kTransportPrefix, 0) != 0) return text;
  const auto* net = dynamic_cast<const ENetError*>(&error);
  return AnsiString(CzechTransferFailureLead(net ? net->CurlResult() : 0)) + " (" + text + ")";
}

AnsiString CzechHttpStatusText(int status) {
  const std::string code = std::to_string(status);
  return "Server odpověděl chybovým kódem "_cp + code + " (HTTPS: the server answered " + code + ")";
}
