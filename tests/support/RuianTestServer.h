#pragma once

#include "tests/support/LocalHttpsServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <QColor>

// A parcel the test service knows: what ParcelaInfo and NajdiParcelu answer (with the
// definition point and the address when given) and the rings HraniceParcel draws (the first the
// outline, the others holes), S-JTSK metres positive.
struct RuianTestParcel {
  std::string id;
  std::uint32_t ku = 0;
  std::uint32_t kmen = 0;
  std::uint32_t poddeleni = 0;
  int druhCislovani = 2;
  std::string x;  // definition point's X and Y as the answer writes them; empty: none
  std::string y;
  std::string addressCode;  // empty: no address point
  std::string street;
  std::string houseNumber;
  std::string postcode;
  std::vector<std::vector<std::pair<double, double>>> rings;  // (y, x) pairs
};

// The parcel service of docs/maps.md on the loopback address, with tiles: "/ruian" answers the
// posted requests from the parcels it is given (ParcelaInfo of an unknown parcel is the Fault
// "Parcela nenalezena"), "/tiles/<layer>/{z}/{x}/{y}.png" gives a PNG tile of one colour that its
// numbers decide (TileColour).
class RuianTestServer {
 public:
  RuianTestServer();
  RuianTestServer(const RuianTestServer&) = delete;
  RuianTestServer& operator=(const RuianTestServer&) = delete;

  bool Running() const { return server_.Running(); }
  std::string CaFile() const { return server_.CaFile(); }
  std::string ServiceUrl() const { return server_.Url("/ruian"); }
  // The tile template of the layer ("{z}", "{x}", "{y}" left to fill).
  std::string TileTemplate(int layer) const;
  // The settings file's text pointing the program at this server.
  std::string SettingsText() const;

  void AddParcel(const RuianTestParcel& parcel);
  // Every request then gets a Fault with this text (empty: answers again).
  void FailWith(const std::string& faultString);

  // The colour of a tile of the layer.
  static QColor TileColour(int layer, int zoom, std::int64_t x, std::int64_t y);

  // The bodies of the posted requests, in order, and the number of tiles served.
  std::vector<std::string> Posted() const;
  int TileRequests() const;
  void ClearRequests() { server_.ClearRequests(); }

 private:
  LocalHttpsServer::Page Respond(const LocalHttpsServer::Request& request);
  LocalHttpsServer::Page Tile(const std::string& target) const;
  std::string ParcelMarkup(const RuianTestParcel& parcel, bool withBoundary) const;

  LocalHttpsServer server_;
  mutable std::mutex mutex_;
  std::vector<RuianTestParcel> parcels_;
  std::string faultString_;
};

namespace ruianreply {
// The envelope of an answer with the body's content.
std::string Envelope(const std::string& body);
// The Fault with its text.
std::string Fault(const std::string& faultString);
}  // namespace ruianreply
