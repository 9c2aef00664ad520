#pragma once

#include "cadastre/WsdpEnvelope.h"
#include "cadastre/WsdpReply.h"
#include "cadastre/WsdpSettings.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/text/AnsiString.h"

#include <memory>
#include <string>
#include <vector>

// The cadastre office's remote-access service (WSDP 3.1): the searches with the shared login,
// the reports with the user's own login, and the signing of a stream. The program makes one
// module at start-up; every caller reaches it through FKatastr().
//
// Each operation blocks until its exchange is over (at most 120 s) while the caller's events go
// on; a second exchange started meanwhile (from a timer, say) fails at once rather than
// overlapping the first.
class TFKatastr {
 public:
  // A null transport: the process's, or one trusting settings.caFile when that is set.
  explicit TFKatastr(TWsdpSettings settings, std::shared_ptr<HttpsTransport> transport = nullptr);

  // The service's message codes already shown in this run; "206" is never shown.
  std::vector<AnsiString> ShownServiceCodes{"206"};

  // The shared login of the searches: fetched from the credential address at the first search
  // of the run (a final line break dropped), else the stored fallback login; forgotten when the
  // service refuses it, so that the next search fetches it anew.
  TWsdpLogin BuildWsdpSecurityHeader();
  // The user's own login of the reports: the options "WSDP Username" and "WSDP Password".
  TWsdpLogin BuildWsdpReportSecurityHeader() const;

  // Whether the reply's "vysledek" at that path reports success: a "zprava" with "kod" "0"
  // before any with "392" (which sets message to its text). Messages with other codes are shown
  // once per run in a box "Informace služby dálkového přístupu do KN". Raises EWsdpReply when
  // the element is missing.
  bool CheckResult(const TWsdpReply& reply, const std::string& path, AnsiString& message);

  // Sends a search request (POST to "/ws/wsdp/3.1/vyhledat") and reads the reply; raises what
  // the exchange or the reading raises, and ENetError for an answer outside 2xx.
  std::unique_ptr<TWsdpReply> PostWsdpSearchRequest(const TWsdpRequest& request);

 protected:
  // One POST of an envelope to the path with the service's header lines.
  HttpsAnswer PostWsdp(const std::string& path, const std::string& soapAction, const std::string& envelope);

 private:
  void FetchSharedLogin();

  TWsdpSettings settings_;
  std::shared_ptr<HttpsTransport> transport_;
  TWsdpLogin sharedLogin_;
  bool sharedLoginFetched_ = false;
  bool exchanging_ = false;
};

// The module of the run; null before CreateKatastrModule and after FreeKatastrModule.
TFKatastr* FKatastr();
// Makes the module from the shipped settings (once; a further call keeps the first).
void CreateKatastrModule();
// Installs a module made elsewhere (tests), returning the one it replaces.
std::unique_ptr<TFKatastr> InstallKatastrModule(std::unique_ptr<TFKatastr> module);
void FreeKatastrModule();
