#pragma once

#include "tests/support/LocalHttpsServer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

// The Valuo market-data service on the loopback address (the contract of docs/market.md): it
// gives the one account it knows a token "t1", "t2", ... at "/v2/login", answers
// "/v2/offers/search" with the offers set for it to a request that carries the newest token, and
// serves the offers' pictures under "/photos/": a small JPEG for a name ending in ".jpg", a PNG
// for one ending in ".png".
class ValuoTestServer {
 public:
  ValuoTestServer();
  ValuoTestServer(const ValuoTestServer&) = delete;
  ValuoTestServer& operator=(const ValuoTestServer&) = delete;

  bool Running() const { return server_.Running(); }
  std::string CaFile() const { return server_.CaFile(); }
  // "https://127.0.0.1:<port>".
  std::string ServerUrl() const { return server_.Url(""); }
  std::string Url(const std::string& path) const { return server_.Url(path); }

  void SetAccount(const std::string& user, const std::string& password);
  // The body of every successful search.
  void SetOffers(const std::string& body);
  // The tokens given so far are refused from now on (the login expired).
  void ExpireTokens();
  int Logins() const;

  // A page of the server's own instead of the service's answer (a picture, a viewer page).
  void ServePage(const std::string& target, LocalHttpsServer::Page page);

  std::vector<LocalHttpsServer::Request> Requests() const { return server_.Requests(); }
  void ClearRequests() { server_.ClearRequests(); }

 private:
  LocalHttpsServer::Page Respond(const LocalHttpsServer::Request& request);

  LocalHttpsServer server_;
  mutable std::mutex mutex_;
  std::string user_ = "taxaro";
  std::string password_ = "taxaro";
  std::string offers_ = R"({"offers":[]})";
  std::map<std::string, LocalHttpsServer::Page> pages_;
  int logins_ = 0;
  int refusedUpTo_ = 0;
};

// Answers of the service for the tests and the trial.
namespace valuoreply {

// Three offers 501, 502 and 503 of flats (kind 3, 3 000 000 CZK, 75 m², "2024-03-05") near
// 50.087347, 14.418595, each with nine picture addresses at the server (the first a PNG, the
// others JPEGs), and between them an offer without "id".
std::string SampleOffers(const ValuoTestServer& server);

}  // namespace valuoreply
