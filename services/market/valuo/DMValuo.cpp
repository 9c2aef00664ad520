/*
 * Talks to the Valuo service over HTTPS: logs in, searches for offers and downloads their
 * pictures, and keeps the process's two market-data modules. Search reads the account afresh,
 * reuses the token in memory if it belongs to that account, and otherwise calls Login first.
 * Requests go through ExchangeOnWorker, and the JSON is built and read by the ValuoExchange
 * functions. Transport errors end inside the methods as a false result, with a message for the
 * user where the method has one. The token and the digest of its account are the state that
 * searches share, so they must change together.
 */
#include "services/market/valuo/DMValuo.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "services/market/valuo/ValuoExchange.h"
#include "services/market/valuo/ValuoPicture.h"
#include "platform/net/HttpsClient.h"
#include "platform/net/WinInetErrors.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QCryptographicHash>
#include <QUrl>

#include <utility>

namespace {

constexpr long kValuoTimeoutSeconds = 60;
constexpr long kValuoUnauthorized = 401;
constexpr long kValuoForbidden = 403;
constexpr const char* kValuoPictureName = "foto.jpg";
const char* const kValuoRefusedLogin =
    "Přihlášení do databáze Valuo se nezdařilo. Zkontrolujte uživatelské jméno a heslo."_cp;
const char* const kValuoFailurePrefix = "Databáze Valuo odpověděla chybou: "_cp;
const char* const kValuoMalformedAnswer = "odpověď nemá očekávaný tvar."_cp;

// The pointer lives inside the function, so it is created on first use and does not depend on the
// order in which globals are initialised.
std::unique_ptr<TDMValuo>& InstalledDMValuo() {
  static std::unique_ptr<TDMValuo> module;
  return module;
}

std::unique_ptr<TDMCemap>& InstalledDMCemap() {
  static std::unique_ptr<TDMCemap> module;
  return module;
}

// A configured authority file gets a transport of its own; otherwise the module shares the one of
// the process.
std::shared_ptr<HttpsTransport> ValuoTransport(const TValuoSettings& settings) {
  if (!settings.caFile.empty()) return MakeCurlTransport(settings.caFile);
  return Https();
}

// A transport failure in the Windows Internet functions' words; never the address.
AnsiString ValuoTransportText(const ENetError& failure) {
  // A result of 0, or one without a known text, falls through to the time-out wording.
  if (failure.CurlResult() != 0)
    if (const char* text = WinInetErrorText(WinInetErrorFromCurl(failure.CurlResult())); text && *text) return text;
  return "The operation timed out";
}

AnsiString ValuoStatusText(const HttpsAnswer& answer) {
  AnsiString text = "HTTP " + std::to_string(answer.status);
  // An answer that is not the expected JSON gives no detail, leaving just the status, such as
  // "HTTP 503". The service's own text is cut at 500 bytes.
  if (const AnsiString detail = ReadValuoErrorText(answer.body); !detail.empty()) text += " - " + detail.substr(0, 500);
  return text;
}

HttpsRequest ValuoPost(const std::string& url, std::string body) {
  HttpsRequest request;
  request.url = url;
  request.headers = {"Content-Type: application/json", "Accept: application/json"};
  request.postBody = std::move(body);
  // The login body holds the password and a search carries the token, so a redirect must not take
  // them to another address. A 3xx answer then counts as a failure with its status.
  request.followRedirects = false;
  request.maxBytes = kValuoMaxAnswerBytes;
  request.timeoutSeconds = kValuoTimeoutSeconds;
  return request;
}

// Tells one account from another without keeping its password.
std::string ValuoAccountDigest(const TValuoAccount& account) {
  QCryptographicHash digest(QCryptographicHash::Sha256);
  digest.addData(QByteArray::fromStdString(account.user));
  // The zero byte marks where the user name ends. Without it "ab" with "c" and "a" with "bc" would
  // give the same digest, and one account could use the other's token.
  digest.addData(QByteArray(1, '\0'));
  digest.addData(QByteArray::fromStdString(account.password));
  return digest.result().toHex().toStdString();
}

bool ValuoSecureAddress(const AnsiString& url) {
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  return address.isValid() && address.scheme() == QLatin1String("https") && !address.host().isEmpty() &&
         address.userInfo().isEmpty();
}

}  // namespace

const char* const kValuoNoLoginMessage =
    "Pro vyhledávání v databázi Valuo zadejte přihlašovací údaje v menu Volby - Nastavení - karta Internetové služby."_cp;

TValuoAccount ValuoAccountFromOptions() {
  TValuoAccount account;
  if (TKXDataObject* browser = OptionGroup(ogBrowser)) {
    account.user = browser->GetString("Valuo Username");
    account.password = browser->GetString("Valuo Password");
    // Versions 1 to 999 are taken; 0, 1000 or an empty item leave the default of 2.
    if (const std::uint32_t version = browser->GetDword("Valuo API version"); version > 0 && version < 1000)
      account.apiVersion = version;
  }
  return account;
}

// The transport is chosen from the member settings_, since the parameter has been moved from by
// then. This relies on settings_ being declared before transport_ in the class.
TDMValuo::TDMValuo(TValuoSettings settings, AccountSource account, std::shared_ptr<HttpsTransport> transport)
    : settings_(std::move(settings)),
      account_(std::move(account)),
      transport_(transport ? std::move(transport) : ValuoTransport(settings_)) {}

TDMValuo::~TDMValuo() {
  // The token is worth an account's access: it leaves no copy in freed memory.
  std::fill(token_.begin(), token_.end(), '\0');
}

bool TDMValuo::HasLogin() const {
  const TValuoAccount account = account_();
  return !account.user.empty() && !account.password.empty();
}

// With version 2 and the path "/login" the address ends in "/v2/login"; the path must bring its
// own leading slash.
std::string TDMValuo::Address(const TValuoAccount& account, const char* path) const {
  return settings_.serverUrl + "/v" + std::to_string(account.apiVersion) + path;
}

// Asks for a token and stores it with the digest of its account. On any other outcome the token
// stays empty, so the next Search logs in again; message is set in each of those cases.
TDMValuo::LoginResult TDMValuo::Login(const TValuoAccount& account, AnsiString& message) {
  std::fill(token_.begin(), token_.end(), '\0');
  token_.clear();
  try {
    const HttpsAnswer answer =
        ExchangeOnWorker(*transport_, ValuoPost(Address(account, "/login"), ValuoLoginBody(account.user, account.password)));
    // Only these two statuses blame the user's name and password; other failures report what the
    // service said.
    if (answer.status == kValuoUnauthorized || answer.status == kValuoForbidden) {
      message = kValuoRefusedLogin;
      return LoginResult::Refused;
    }
    if (answer.status < 200 || answer.status > 299) {
      message = kValuoFailurePrefix + ValuoStatusText(answer);
      return LoginResult::Failed;
    }
    const std::optional<std::string> token = ReadValuoToken(answer.body);
    if (!token) {
      message = AnsiString(kValuoFailurePrefix) + kValuoMalformedAnswer;
      return LoginResult::Failed;
    }
    token_ = *token;
    tokenAccount_ = ValuoAccountDigest(account);
    return LoginResult::Done;
  } catch (const ENetError& failure) {
    message = kValuoFailurePrefix + ValuoTransportText(failure);
    return LoginResult::Failed;
  }
}

bool TDMValuo::Search(TKXDataObject& criteria, AnsiString& message) {
  TKXList* offers = criteria.GetList("Nemovitosti");
  // Emptied before anything can fail, so offers of an earlier search never remain beside an error
  // message.
  offers->Clear(true);
  // One copy serves the whole search, so the login, its repeat and the address use the same
  // account even if the options change meanwhile.
  const TValuoAccount account = account_();
  if (account.user.empty() || account.password.empty()) {
    message = kValuoNoLoginMessage;
    return false;
  }
  // A login given to another account (the user changed it in the options) is not this one's.
  const bool sameAccount = !token_.empty() && tokenAccount_ == ValuoAccountDigest(account);
  if (!sameAccount && Login(account, message) != LoginResult::Done) return false;
  const std::string body = ValuoSearchBody(criteria);
  try {
    // At most two rounds. A first 401 leads to a login and continue, which sets again to false; a
    // second 401 then ends the search as a refused login.
    for (bool again = true;; again = false) {
      HttpsRequest request = ValuoPost(Address(account, "/offers/search"), body);
      // The header is built in each round because a repeated login replaces the token.
      request.headers.push_back("Authorization: Bearer " + token_);
      const HttpsAnswer answer = ExchangeOnWorker(*transport_, request);
      // The service forgot the login (it expired): one new login, one more try.
      if (answer.status == kValuoUnauthorized && again) {
        if (Login(account, message) != LoginResult::Done) return false;
        continue;
      }
      if (answer.status == kValuoUnauthorized) {
        message = kValuoRefusedLogin;
        return false;
      }
      if (answer.status < 200 || answer.status > 299) {
        message = kValuoFailurePrefix + ValuoStatusText(answer);
        return false;
      }
      if (!ReadValuoOffers(answer.body, *offers)) {
        offers->Clear(true);
        message = AnsiString(kValuoFailurePrefix) + kValuoMalformedAnswer;
        return false;
      }
      return true;
    }
  } catch (const ENetError& failure) {
    message = kValuoFailurePrefix + ValuoTransportText(failure);
    return false;
  }
}

bool TDMValuo::DownloadImage(TKXFile& file, const AnsiString& url) {
  // Picture addresses come from the service's answer, so they are tested here before any request.
  // The request carries no token, as the picture may lie on another host.
  if (!ValuoSecureAddress(url)) return false;
  HttpsRequest request;
  request.url = url;
  request.maxBytes = kValuoMaxPictureBytes;
  request.timeoutSeconds = kValuoTimeoutSeconds;
  std::optional<AnsiString> jpeg;
  try {
    const HttpsAnswer answer = ExchangeOnWorker(*transport_, request);
    if (answer.status < 200 || answer.status > 299) return false;
    // The picture is converted completely before the file is touched; each failure returns while
    // the file still has its old content and name.
    jpeg = ValuoPictureAsJpeg(answer.body);
  } catch (const ENetError&) {
    return false;
  }
  if (!jpeg) return false;
  TMemoryStream stream;
  stream.Write(jpeg->data(), jpeg->size());
  file.SetStream(&stream);
  file.ChangeName(kValuoPictureName);
  return true;
}

TDMValuo* DMValuo() { return InstalledDMValuo().get(); }
TDMCemap* DMCemap() { return InstalledDMCemap().get(); }

void CreateMarketDataModules() {
  InstalledDMCemap() = std::make_unique<TDMCemap>();
  // The module gets the function, not its result, so a login changed in the options works without
  // making the module again. Calling this a second time destroys the earlier modules and their
  // token.
  InstalledDMValuo() = std::make_unique<TDMValuo>(LoadValuoSettings(), ValuoAccountFromOptions);
}

std::unique_ptr<TDMValuo> SetDMValuo(std::unique_ptr<TDMValuo> module) {
  // The caller takes over the old module. Pointers obtained from DMValuo() before stay valid only
  // while the caller keeps it.
  return std::exchange(InstalledDMValuo(), std::move(module));
}
