#pragma once

#include "core/text/KXString.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <functional>

class HttpsTransport;
class TKXFile;

// The client of the Fluvio Report flood-map service: the report order and the report
// information with the download of its map. The user's API key travels in the query string,
// so no address, query or key ever reaches a message, a log or an exception text.

// The user's prepaid wallet as the last successful report order told it, for the whole run.
struct TFloodMapWallet {
  double balance = 0;  // NaN when the service did not tell it
  double validTo = 0;  // date-time, 0 when not told
};
TFloodMapWallet& WalletState();

// A report that was ordered (and paid) but whose information could not be fetched yet: the
// next request for the same parcel fetches it instead of ordering another.
struct TFloodMapPendingReport {
  int kuCode = 0;
  TKXString parcelId;
  int reportId = 0;
  TKXString reportNumber;
};
TFloodMapPendingReport& PendingFloodMapReport();

// The service's base address ("https://" and the host) from the services file (empty when it is
// not set); tests set their own.
TKXString FloodMapServiceAddress();
TKXString SetFloodMapServiceAddress(const TKXString& address);
// The service's web site pages.
TKXString FloodMapLoginPage();
TKXString FloodMapSignUpPage();

// The caption of the warning boxes about the service's answers.
inline constexpr const char* kFloodMapCaption = "Zpráva aplikace Fluvio Report"_cp;

// Answers larger than this are refused.
inline constexpr std::uint64_t kFloodMapMaxBytes = 5242880;

// A failure without an error report of the service: the transport failed, the answer had an
// unexpected shape or the map could not be decoded or was offered from another server.
class EFloodMapError : public Exception {
 public:
  using Exception::Exception;
};

// Texts the client shows while it works: the status line and the progress (0 to 100).
using TFloodMapStep = std::function<void(const TKXString& status, int progress)>;

class TFloodMapService {
 public:
  TFloodMapService(HttpsTransport& transport, TKXString baseAddress, TFloodMapStep step = {});

  // Orders a report of the parcel. > 0 the report id (the number handed back, the wallet
  // updated); 0 a failure without an error report; -1 an error report was shown (or an "ok"
  // answer without a numeric id); -2 the wallet is used up (error 1005), reported.
  int CreateReport(int kuCode, TKXString& reportNumber, const TKXString& apiKey, const TKXString& parcelId);
  // Fetches the report's zone and stores its map as "PovodnovaMapa.jpg" in mapa. > 0 the zone;
  // 0 a failure without an error report or zone 0; -1 an error report was shown or the zone
  // is not a number (the map stored all the same).
  int GetReport(int reportId, TKXFile& mapa, const TKXString& apiKey, const TKXString& reportNumber);

 private:
  AnsiString Fetch(const AnsiString& url, const char* contentType, const TKXString& apiKey,
                   bool followRedirects = true) const;
  void CheckMapAddress(const AnsiString& url) const;

  HttpsTransport& transport_;
  TKXString baseAddress_;
  TFloodMapStep step_;
};
