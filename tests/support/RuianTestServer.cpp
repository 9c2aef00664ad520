/*
 * Plays a SOAP parcel service and a tile server behind one local HTTPS server, whose requests all
 * arrive in Respond. Tile addresses go to Tile, which paints a picture from the numbers in the
 * path; posts to /ruian are told apart by their request element and answered from the stored
 * parcels through ParcelMarkup. Parcels and the fault text are guarded by the mutex, so a test can
 * change them while the server runs. Request bodies are read with regular expressions, not an XML
 * parser.
 */
#include "tests/support/RuianTestServer.h"

#include <QBuffer>
#include <QImage>

#include <regex>
#include <sstream>

namespace ruianreply {

// The body goes in as it stands, so it must already be well-formed markup.
std::string Envelope(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
         body + "</soap:Body></soap:Envelope>";
}

std::string Fault(const std::string& faultString) {
  return Envelope("<soap:Fault><faultcode>soap:Client</faultcode><faultstring>" + faultString +
                  "</faultstring></soap:Fault>");
}

}  // namespace ruianreply

namespace {

std::string Tag(const std::string& name, const std::string& content) {
  return "<r:" + name + ">" + content + "</r:" + name + ">";
}

// Declares the r prefix that Tag puts on every element, so Tag's output is valid only inside a
// Response.
std::string Response(const std::string& element, const std::string& content) {
  return ruianreply::Envelope("<r:" + element + " xmlns:r=\"urn:taxaro:ruian:parcely:1\">" + content + "</r:" +
                              element + ">");
}

// Gives the text of every element of that name, with or without a prefix, in document order:
// "<r:parcelaId>7</r:parcelaId>" gives "7". An element written with attributes is not matched.
std::vector<std::string> Parameters(const std::string& body, const std::string& name) {
  std::vector<std::string> values;
  const std::regex parameter("<(?:[A-Za-z0-9_]+:)?" + name + ">([^<]*)<");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), parameter); it != std::sregex_iterator(); ++it)
    values.push_back((*it)[1].str());
  return values;
}

std::string Number(double value) {
  std::ostringstream text;
  // The default of six digits would write 1042990 as 1.04299e+06.
  text.precision(12);
  text << value;
  return text.str();
}

}  // namespace

RuianTestServer::RuianTestServer() {
  // The handler holds this object's address, so the object must stay where it was made.
  server_.SetHandler([this](const LocalHttpsServer::Request& request) { return Respond(request); });
}

std::string RuianTestServer::TileTemplate(int layer) const {
  return server_.Url("/tiles/" + std::to_string(layer) + "/{z}/{x}/{y}.png");
}

std::string RuianTestServer::SettingsText() const {
  return "[RUIAN]\nServer=" + ServiceUrl() + "\nCaFile=" + CaFile() + "\n[Tiles]\nLayer0=" + TileTemplate(0) +
         "\nAttribution0=Zkusebni mapa\nLayer1=" + TileTemplate(1) + "\nAttribution1=Zkusebni letecka mapa\nCaFile=" +
         CaFile() + "\n";
}

void RuianTestServer::AddParcel(const RuianTestParcel& parcel) {
  std::lock_guard lock(mutex_);
  parcels_.push_back(parcel);
}

void RuianTestServer::FailWith(const std::string& faultString) {
  std::lock_guard lock(mutex_);
  faultString_ = faultString;
}

// Depends on nothing but the four numbers, so a test can work out the colour it expects: layer 1,
// zoom 2, x 3, y 1 gives red 212, green 59, blue 38.
QColor RuianTestServer::TileColour(int layer, int zoom, std::int64_t x, std::int64_t y) {
  return QColor(int((x * 37 + layer * 101) % 256), int((y * 59) % 256), int((zoom * 17 + x + y) % 256));
}

std::vector<std::string> RuianTestServer::Posted() const {
  std::vector<std::string> bodies;
  for (const LocalHttpsServer::Request& request : server_.Requests())
    if (request.line.rfind("POST ", 0) == 0) bodies.push_back(request.body);
  return bodies;
}

// Counts by the address alone, so a tile request answered with 404 is included.
int RuianTestServer::TileRequests() const {
  int tiles = 0;
  for (const LocalHttpsServer::Request& request : server_.Requests())
    if (request.target.rfind("/tiles/", 0) == 0) ++tiles;
  return tiles;
}

std::string RuianTestServer::ParcelMarkup(const RuianTestParcel& parcel, bool withBoundary) const {
  std::string content = Tag("id", parcel.id) + Tag("katastralniUzemiKod", std::to_string(parcel.ku)) +
                        Tag("kmenoveCislo", std::to_string(parcel.kmen)) +
                        Tag("druhCislovani", std::to_string(parcel.druhCislovani));
  // Zero stands for a parcel number without a subdivision, and the element is then left out.
  if (parcel.poddeleni) content += Tag("poddeleniCisla", std::to_string(parcel.poddeleni));
  if (withBoundary) {
    std::string rings;
    for (const auto& ring : parcel.rings) {
      std::string points;
      // The rings hold (y, x) pairs while the markup puts x first.
      for (const auto& [y, x] : ring) points += Tag("bod", Tag("x", Number(x)) + Tag("y", Number(y)));
      rings += Tag("kruh", points);
    }
    // A boundary answer ends here, without definition point or address.
    return Tag("parcela", content + Tag("hranice", rings));
  }
  if (!parcel.x.empty()) content += Tag("definicniBod", Tag("x", parcel.x) + Tag("y", parcel.y));
  if (!parcel.addressCode.empty())
    content += Tag("adresniMisto", Tag("kod", parcel.addressCode) + Tag("ulice", parcel.street) +
                                       Tag("cisloOrientacni", parcel.houseNumber) + Tag("psc", parcel.postcode));
  return Tag("parcela", content);
}

LocalHttpsServer::Page RuianTestServer::Tile(const std::string& target) const {
  static const std::regex tile(R"(/tiles/(\d)/(\d+)/(\d+)/(\d+)\.png)");
  std::smatch match;
  // The whole path must fit, with a layer of one digit; anything else is a 404.
  if (!std::regex_match(target, match, tile)) return {"", 404, ""};
  QImage image(256, 256, QImage::Format_RGB32);
  image.fill(TileColour(std::stoi(match[1]), std::stoi(match[2]), std::stoll(match[3]), std::stoll(match[4])));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return {png.toStdString(), 200, "image/png"};
}

LocalHttpsServer::Page RuianTestServer::Respond(const LocalHttpsServer::Request& request) {
  // Tiles are answered before the fault is looked at, so FailWith affects the parcel service
  // alone.
  if (request.target.rfind("/tiles/", 0) == 0) return Tile(request.target);
  if (request.target != "/ruian") return {"", 404, ""};
  std::lock_guard lock(mutex_);
  if (!faultString_.empty()) return {ruianreply::Fault(faultString_), 500, "text/xml"};
  // Takes the operation from the element's name: "<r:NajdiParceluRequest>" gives "NajdiParcelu".
  // Without a match the operation is empty and the request ends at the last Fault.
  static const std::regex requestElement(R"(<(?:[A-Za-z0-9_]+:)?([A-Za-z]+)Request[\s>/])");
  std::smatch match;
  const std::string operation = std::regex_search(request.body, match, requestElement) ? match[1].str() : "";
  if (operation == "ParcelaInfo") {
    // Exactly one id is expected; with none or several the loop matches nothing and the Fault
    // follows.
    const std::vector<std::string> ids = Parameters(request.body, "parcelaId");
    for (const RuianTestParcel& parcel : parcels_)
      if (ids.size() == 1 && parcel.id == ids.front())
        return {Response("ParcelaInfoResponse", ParcelMarkup(parcel, false)), 200, "text/xml"};
    return {ruianreply::Fault("Parcela nenalezena"), 500, "text/xml"};
  }
  if (operation == "NajdiParcelu") {
    // A missing or repeated parameter becomes "?", which equals no number. A parcel without a
    // subdivision is therefore found only when the request sends poddeleniCisla as 0.
    const auto value = [&](const char* name) {
      const std::vector<std::string> values = Parameters(request.body, name);
      return values.size() == 1 ? values.front() : std::string("?");
    };
    std::string found;
    for (const RuianTestParcel& parcel : parcels_)
      if (value("katastralniUzemiKod") == std::to_string(parcel.ku) &&
          value("kmenoveCislo") == std::to_string(parcel.kmen) &&
          value("poddeleniCisla") == std::to_string(parcel.poddeleni)) {
        found = ParcelMarkup(parcel, false);
        break;
      }
    // Unlike ParcelaInfo, a search that finds nothing is a success with an empty response.
    return {Response("NajdiParceluResponse", found), 200, "text/xml"};
  }
  if (operation == "HraniceParcel") {
    std::string found;
    // The answer follows the order of the requested ids; unknown parcels and those without rings
    // are passed over.
    for (const std::string& id : Parameters(request.body, "parcelaId"))
      for (const RuianTestParcel& parcel : parcels_)
        if (parcel.id == id && !parcel.rings.empty()) found += ParcelMarkup(parcel, true);
    return {Response("HraniceParcelResponse", found), 200, "text/xml"};
  }
  return {ruianreply::Fault("Neznámý požadavek"), 500, "text/xml"};
}
