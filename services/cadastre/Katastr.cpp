/*
 * Runs the module's exchanges with the cadastre service and holds the one installed module. A
 * search first gets a login, from memory, the credential address or the options, builds the
 * envelope with it and posts it through PostWsdp. The login download and the post both mark the
 * module busy through exchanging_, one after the other and not nested, so the login has to be
 * complete before the post begins.
 */
#include "services/cadastre/Katastr.h"

#include "services/cadastre/WsdpDataClasses.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/net/HttpsFailures.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/secrets/SecretStore.h"

namespace {

constexpr long kWsdpTimeoutSeconds = 120;
constexpr std::uint64_t kCredentialsMaxBytes = 65536;
constexpr const char* kWsdpSearchPath = "/ws/wsdp/3.1/vyhledat";
const char* const kWsdpBusy = "Předchozí volání služby katastru ještě neskončilo"_cp;

// A static inside a function exists from its first use, whatever order the program's other globals
// are set up in.
std::unique_ptr<TFKatastr>& InstalledKatastr() {
  static std::unique_ptr<TFKatastr> module;
  return module;
}

// A key the store does not hold gives empty text, not an error.
AnsiString StoredSecret(const char* key) { return CurrentSecretStore().Read(key).value_or(AnsiString()); }

// The login as the credential address writes it, "user:password"; a final line break is no
// part of the password.
TWsdpLogin SplitCredentials(std::string body) {
  while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.pop_back();
  // The first colon divides, so the password may hold more of them: "u:a:b" gives user "u" and
  // password "a:b". Without a colon both parts stay empty, which FetchSharedLogin takes as no
  // login.
  const std::size_t colon = body.find(':');
  if (colon == std::string::npos) return {};
  return {body.substr(0, colon), body.substr(colon + 1)};
}

std::shared_ptr<HttpsTransport> WsdpTransport(const TWsdpSettings& settings) {
  if (!settings.caFile.empty()) return MakeCurlTransport(settings.caFile);
  return Https();
}

// Clears a flag when the exchange ends, however it ends.
class TExchangeFlag {
 public:
  // The flag is not tested here. The caller must have found it false, since the destructor clears
  // it unconditionally and would wipe the mark of an exchange still waiting.
  explicit TExchangeFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~TExchangeFlag() { flag_ = false; }
  TExchangeFlag(const TExchangeFlag&) = delete;
  TExchangeFlag& operator=(const TExchangeFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

// The parameter is already moved from when the transport is chosen, so WsdpTransport reads
// settings_; that works because settings_ is declared before transport_.
TFKatastr::TFKatastr(TWsdpSettings settings, std::shared_ptr<HttpsTransport> transport)
    : settings_(std::move(settings)), transport_(transport ? std::move(transport) : WsdpTransport(settings_)) {
  RegisterWsdpDataClasses();
}

TWsdpLogin TFKatastr::BuildWsdpSecurityHeader() {
  // An incomplete login counts as none, so the download is tried again at the next search even
  // though sharedLoginFetched_ is set.
  if (!sharedLoginFetched_ || sharedLogin_.user.empty() || sharedLogin_.password.empty()) {
    // The download waits like an exchange; nothing else may start meanwhile.
    if (exchanging_) throw ENetError(kWsdpBusy);
    TExchangeFlag flag(exchanging_);
    FetchSharedLogin();
  }
  return sharedLogin_;
}

void TFKatastr::FetchSharedLogin() {
  sharedLoginFetched_ = true;
  sharedLogin_ = {};
  // A failed download is not reported: the login is left empty and the options' login steps in
  // below.
  try {
    if (!settings_.credentialsUrl.empty()) {
      HttpsRequest request;
      request.url = settings_.credentialsUrl;
      request.user = StoredSecret(kWsdpCredentialsUserKey);
      request.password = StoredSecret(kWsdpCredentialsPasswordKey);
      request.maxBytes = kCredentialsMaxBytes;
      request.timeoutSeconds = kWsdpTimeoutSeconds;
      const HttpsAnswer answer = ExchangeOnWorker(*transport_, request);
      if (answer.status >= 200 && answer.status <= 299) sharedLogin_ = SplitCredentials(answer.body);
    }
  } catch (const std::exception&) {
    sharedLogin_ = {};
  }
  // Without the maker's credential address the appraiser's own login is the fallback.
  if (sharedLogin_.user.empty() || sharedLogin_.password.empty()) sharedLogin_ = BuildWsdpReportSecurityHeader();
}

TWsdpLogin TFKatastr::BuildWsdpReportSecurityHeader() const {
  TKXDataObject* options = OptionGroup(ogBrowser);
  // The empty login makes PostWsdpSearchRequest raise kWsdpLoginMissing before anything is posted.
  if (!options) return {};
  return {options->GetString("WSDP Username").c_str(), options->GetString("WSDP Password").c_str()};
}

HttpsAnswer TFKatastr::PostWsdp(const std::string& path, const std::string& soapAction, const std::string& envelope) {
  // Refused before the flag object exists, so the waiting exchange keeps its own mark.
  if (exchanging_) throw ENetError(kWsdpBusy);
  TExchangeFlag flag(exchanging_);
  HttpsRequest request;
  request.url = settings_.serverUrl + path;
  request.headers = {"SOAPAction: " + soapAction, "Content-Type: text/xml"};
  request.postBody = envelope;
  request.maxBytes = kWsdpMaxReplyBytes;
  request.timeoutSeconds = kWsdpTimeoutSeconds;
  return ExchangeOnWorker(*transport_, request);
}

std::unique_ptr<TWsdpReply> TFKatastr::PostWsdpSearchRequest(const TWsdpRequest& request) {
  const TWsdpLogin login = BuildWsdpSecurityHeader();
  if (login.user.empty() || login.password.empty()) throw ENetError(kWsdpLoginMissing);
  const std::string envelope = BuildWsdpEnvelope(request, login);
  const HttpsAnswer answer = PostWsdp(kWsdpSearchPath, std::string(kWsdpSearchNamespace) + "#", envelope);
  if (answer.status == 401 || answer.status == 403) {
    // A refused shared login is fetched anew for the next search.
    sharedLogin_ = {};
    sharedLoginFetched_ = false;
  }
  // A refused login ends here as well: this search still fails, and only the next one gets the new
  // login.
  if (answer.status < 200 || answer.status > 299)
    throw ENetError(CzechHttpStatusText(answer.status));
  return std::make_unique<TWsdpReply>(answer.body);
}

TFKatastr* FKatastr() { return InstalledKatastr().get(); }

void CreateKatastrModule() {
  if (!InstalledKatastr()) InstalledKatastr() = std::make_unique<TFKatastr>(LoadWsdpSettings());
}

std::unique_ptr<TFKatastr> InstallKatastrModule(std::unique_ptr<TFKatastr> module) {
  // Taken out first, so the old module goes back to the caller instead of being destroyed by the
  // assignment.
  std::unique_ptr<TFKatastr> previous = std::move(InstalledKatastr());
  InstalledKatastr() = std::move(module);
  return previous;
}

// Pointers obtained earlier from FKatastr() are invalid after this.
void FreeKatastrModule() { InstalledKatastr().reset(); }
