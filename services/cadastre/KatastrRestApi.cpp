/*
 * Fetches one unit's record from the REST interface as raw text and reads the unit's share in the
 * common parts out of such text. GetUnitFromRestApi reports a bad identifier, a missing key or a
 * status outside 200 to 299 by throwing ENetError, while ReadUnitShareReply turns an unusable
 * reply into an empty optional. The two don't call each other; the caller hands the text on.
 */
#include "services/cadastre/Katastr.h"
#include "services/cadastre/KnRestApi.h"

#include "core/data/KXDataObject.h"
#include "core/export/KXJSON.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr long kKnRestTimeoutSeconds = 60;
constexpr const char* kKnRestUnitsPath = "/api/v1/Jednotky/";
// A unit's identifier is a number of at most this many digits.
constexpr std::size_t kKnRestUnitIdMaxDigits = 30;

// The identifier is joined to the URL path without escaping, so nothing but digits may pass. The
// lambda takes unsigned char because isdigit is undefined for negative values.
bool IsUnitId(const AnsiString& unitId) {
  return !unitId.empty() && unitId.size() <= kKnRestUnitIdMaxDigits &&
         std::all_of(unitId.begin(), unitId.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::optional<TKnUnitShare> ReadUnitShareReply(const std::string& reply) {
  TKXJSON json(0);
  if (!json.Parse(reply)) return std::nullopt;
  const TKXJSON* data = json.GetObject("data");
  const TKXJSON* share = data ? data->GetObject("podilNaSpolecnychCastechDomu") : nullptr;
  if (!share) return std::nullopt;
  // A missing number reads as -1: no share rather than one of 4294967295 parts.
  const int numerator = share->GetInt("citatel");
  const int denominator = share->GetInt("jmenovatel");
  // With both numbers at least 1 the casts below can't wrap and the denominator can't be zero;
  // 0/100 counts as no share.
  if (numerator < 1 || denominator < 1) return std::nullopt;
  return TKnUnitShare{std::uint32_t(numerator), std::uint32_t(denominator)};
}

std::string TFKatastr::GetUnitFromRestApi(const AnsiString& unitId) {
  if (!IsUnitId(unitId)) throw ENetError("Identifikátor jednotky není číslo."_cp);
  TKXDataObject* browser = OptionGroup(ogBrowser);
  const AnsiString key = browser ? AnsiString(browser->GetString(kKnRestApiKeyOption).c_str()) : AnsiString();
  if (key.empty()) throw ENetError(kKnRestApiKeyMissing);
  HttpsRequest request;
  request.url = settings_.restUrl + kKnRestUnitsPath + unitId;
  request.headers = {"Content-Type: application/json", "ApiKey: " + key};
  request.followRedirects = false;
  request.maxBytes = kKnRestMaxReplyBytes;
  request.timeoutSeconds = kKnRestTimeoutSeconds;
  const HttpsAnswer answer = ExchangeOnWorker(*transport_, request);
  if (answer.status < 200 || answer.status > 299)
    throw ENetError("Rozhraní REST API KN odpovědělo kódem "_cp + std::to_string(answer.status) + ".");
  return answer.body;
}
