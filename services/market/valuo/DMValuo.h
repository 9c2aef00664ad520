#pragma once

#include "services/market/valuo/ValuoSettings.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class HttpsTransport;
class TKXDataObject;
class TKXFile;

// The user's account at Valuo and the version of the interface the program speaks; the
// password lives in the secret store and reaches the options in memory only.
struct TValuoAccount {
  AnsiString user;
  AnsiString password;
  std::uint32_t apiVersion = 2;
};
// The account of option group 14 ("Valuo Username", "Valuo Password", "Valuo API version").
TValuoAccount ValuoAccountFromOptions();

// The message when the options hold no login.
extern const char* const kValuoNoLoginMessage;

// The data module of the Valuo market-data service (docs/market.md): one login per run, kept
// in memory only and made again once when the service no longer takes it; the search of offers
// and the download of their pictures. Password and token never reach a message.
class TDMValuo {
 public:
  using AccountSource = std::function<TValuoAccount()>;

  // A null transport is the process's, or one that trusts the settings' authorities.
  TDMValuo(TValuoSettings settings, AccountSource account, std::shared_ptr<HttpsTransport> transport = nullptr);
  ~TDMValuo();

  // Whether the options hold a user name and a password.
  bool HasLogin() const;
  // Fills the criteria's "Nemovitosti" (emptied first) with the offers found; false with the
  // message for the user when the search failed (the list then stays empty).
  bool Search(TKXDataObject& criteria, AnsiString& message);
  // Stores the picture at the https address in the file as JPEG ("foto.jpg"); false with the
  // file untouched on any failure.
  bool DownloadImage(TKXFile& file, const AnsiString& url);

 private:
  enum class LoginResult : std::uint8_t { Done, Refused, Failed };
  LoginResult Login(const TValuoAccount& account, AnsiString& message);
  std::string Address(const TValuoAccount& account, const char* path) const;

  TValuoSettings settings_;
  AccountSource account_;
  std::shared_ptr<HttpsTransport> transport_;
  // The login of this run: the token and a digest of the account it was given to.
  std::string token_;
  std::string tokenAccount_;
};

// The CeMap market-data module, which the program makes at start-up beside Valuo's and which
// nothing asks anything of.
class TDMCemap {};

// The modules of the run (null until made).
TDMValuo* DMValuo();
TDMCemap* DMCemap();
// Makes both modules with the deployment's settings and the options' account.
void CreateMarketDataModules();
// Replaces Valuo's module (tests); null removes it. Returns the module it replaces.
std::unique_ptr<TDMValuo> SetDMValuo(std::unique_ptr<TDMValuo> module);
