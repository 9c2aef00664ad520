/*
 * Reads the SOAP answers of the parcel service into plain structures. Each public function runs
 * the same path: Parse checks the size and builds the document, Response steps through the
 * envelope to the expected element or raises the fault, and the readers below it copy the values
 * out. Required values that are missing or malformed raise ERuianAnswer, while optional ones fall
 * back to a default. The nodes belong to the document, so it has to live until the copying is
 * done.
 */
#include "services/maps/RuianAnswers.h"

#include "platform/rtl/text/Cp1250.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace {

// A text of the answer longer than this is cut.
constexpr std::size_t kRuianMaxText = 255;

using RuianDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

bool IsElement(const xmlNode* node) { return node && node->type == XML_ELEMENT_NODE; }

// The name is compared without its prefix and the namespace is not looked at, so "soap:Envelope"
// and "Envelope" both match. A null node matches nothing, which lets lookups be chained without
// checks between them.
bool Named(const xmlNode* node, const char* name) {
  return IsElement(node) && std::string(reinterpret_cast<const char*>(node->name)) == name;
}

const xmlNode* FirstElement(const xmlNode* parent) {
  for (const xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
    if (IsElement(child)) return child;
  return nullptr;
}

const xmlNode* Child(const xmlNode* parent, const char* name) {
  for (const xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
    if (Named(child, name)) return child;
  return nullptr;
}

// Gives the text of the node and its descendants without surrounding white space; a missing node
// and a blank one both give an empty string. libxml2 allocates the content, so it is copied and
// then released with xmlFree.
std::string Content(const xmlNode* node) {
  if (!node) return {};
  xmlChar* content = xmlNodeGetContent(node);
  if (!content) return {};
  std::string text(reinterpret_cast<const char*>(content));
  xmlFree(content);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The text in code page 1250, at most kRuianMaxText characters.
AnsiString Text(const xmlNode* parent, const char* name) {
  // The cut comes after the conversion, when each character is one byte; cutting the UTF-8 text
  // could split a character.
  AnsiString text = cp1250::FromUtf8(Content(Child(parent, name)));
  if (text.size() > kRuianMaxText) text.resize(kRuianMaxText);
  return text;
}

// Accepts a number only if it fills the whole text and fits the type: "12a", "+5" and, for an
// 8-bit number, "300" all give no value, just as a missing element does.
template <typename Number>
std::optional<Number> Whole(const xmlNode* parent, const char* name) {
  const std::string text = Content(Child(parent, name));
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> Real(const xmlNode* parent, const char* name) {
  const std::string text = Content(Child(parent, name));
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan", which would upset every later comparison and rounding,
  // so they are turned away here. The decimal sign is a point whatever the locale; "1,5" stops at
  // the comma and is rejected.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

RuianDocument Parse(const std::string& bytes) {
  if (bytes.empty()) throw ERuianAnswer("The answer is empty");
  // This limit also keeps the size within the int that xmlReadMemory takes below.
  if (bytes.size() > kRuianMaxAnswerBytes) throw ERuianAnswer("The answer is too large");
  // No XML_PARSE_NOENT, DTDLOAD, XINCLUDE or HUGE: entities stay unexpanded and nothing is loaded.
  RuianDocument doc(xmlReadMemory(bytes.data(), int(bytes.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                    xmlFreeDoc);
  if (!doc) throw ERuianAnswer("The answer is not a readable XML document");
  if (doc->intSubset || doc->extSubset) throw ERuianAnswer("The answer carries a document type");
  return doc;
}

// The operation's response element of the envelope's body; a Fault raises its text.
const xmlNode* Response(const RuianDocument& doc, const char* name) {
  const xmlNode* envelope = xmlDocGetRootElement(doc.get());
  if (!Named(envelope, "Envelope")) throw ERuianAnswer("The answer is not a SOAP envelope");
  // The first element of the body is taken, so white space and comments before it do not matter. A
  // missing body gives null, which passes the fault test and ends in the "lacks" error.
  const xmlNode* response = FirstElement(Child(envelope, "Body"));
  if (Named(response, "Fault")) throw ERuianFault(Text(response, "faultstring"));
  if (!Named(response, name)) throw ERuianAnswer(std::string("The answer lacks ") + name);
  return response;
}

std::int64_t ParcelId(const xmlNode* parcel) {
  const std::optional<std::int64_t> id = Whole<std::int64_t>(parcel, "id");
  if (!id || *id <= 0) throw ERuianAnswer("A parcel of the answer has no identifier");
  return *id;
}

// Drops the sign and rounds to whole centimetres: -1043210.55 becomes 104321055. The 32-bit result
// holds about 21 million metres, so callers check the range with InsideJtsk first.
std::int32_t Centimetres(double metres) { return std::int32_t(std::llround(std::fabs(metres) * 100)); }

// Only the identifier is required. A number that is missing or unreadable becomes 0, and a
// definition point that is incomplete or outside S-JTSK leaves the coordinates at their defaults
// instead of failing the answer.
TParcelaInfo ReadParcel(const xmlNode* parcel) {
  TParcelaInfo info;
  info.id = ParcelId(parcel);
  info.KU = Whole<std::uint32_t>(parcel, "katastralniUzemiKod").value_or(0);
  info.kmen = Whole<std::uint32_t>(parcel, "kmenoveCislo").value_or(0);
  info.poddeleni = Whole<std::uint32_t>(parcel, "poddeleniCisla").value_or(0);
  info.druhCislovani = Whole<std::uint8_t>(parcel, "druhCislovani").value_or(0);
  if (const xmlNode* point = Child(parcel, "definicniBod")) {
    const std::optional<double> x = Real(point, "x");
    const std::optional<double> y = Real(point, "y");
    // InsideJtsk takes Y before X, the reverse of the order in which they are read.
    if (x && y && InsideJtsk(*y, *x)) {
      info.JTSKX = Centimetres(*x);
      info.JTSKY = Centimetres(*y);
    }
  }
  if (const xmlNode* address = Child(parcel, "adresniMisto")) {
    const std::optional<std::int64_t> code = Whole<std::int64_t>(address, "kod");
    // An address element without a positive code is marked with -1, while its street and number
    // are still taken over.
    info.KodAdresnihoMista = code && *code > 0 ? *code : -1;
    info.Ulice = Text(address, "ulice");
    info.CO = Text(address, "cisloOrientacni");
    info.PSC = Text(address, "psc");
  }
  return info;
}

// The caller's counter runs on through all rings and parcels of the answer, so kRuianMaxPoints
// bounds the whole answer and kRuianMaxRingPoints the single ring.
std::vector<TJtskPoint> ReadRing(const xmlNode* ring, std::size_t& points) {
  std::vector<TJtskPoint> read;
  for (const xmlNode* point = ring->children; point; point = point->next) {
    if (!Named(point, "bod")) continue;
    // Both limits are tested before the point is stored, so a ring of exactly 65536 points passes
    // and the next point raises.
    if (read.size() == kRuianMaxRingPoints || ++points > kRuianMaxPoints)
      throw ERuianAnswer("The answer holds too many points");
    const std::optional<double> x = Real(point, "x");
    const std::optional<double> y = Real(point, "y");
    if (!x || !y || !InsideJtsk(*y, *x)) throw ERuianAnswer("A point of the answer lies outside S-JTSK");
    // Signs are dropped because TJtskPoint holds positive metres, which the parcel view relies on
    // for its directions.
    read.push_back({std::fabs(*y), std::fabs(*x)});
  }
  if (read.size() < 3) throw ERuianAnswer("A ring of the answer has fewer than three points");
  return read;
}

TParcelBoundary ReadBoundary(const xmlNode* parcel, std::size_t& points) {
  TParcelBoundary boundary;
  boundary.id = ParcelId(parcel);
  boundary.kmen = Whole<std::uint32_t>(parcel, "kmenoveCislo").value_or(0);
  boundary.poddeleni = Whole<std::uint32_t>(parcel, "poddeleniCisla").value_or(0);
  boundary.druhCislovani = Whole<std::uint8_t>(parcel, "druhCislovani").value_or(0);
  // A missing "hranice" skips the loop and is caught by the check for empty rings after it. The
  // order of the rings is kept, since the first one is the outline.
  for (const xmlNode* ring = Child(parcel, "hranice") ? Child(parcel, "hranice")->children : nullptr; ring;
       ring = ring->next) {
    if (!Named(ring, "kruh")) continue;
    if (boundary.rings.size() == kRuianMaxRings) throw ERuianAnswer("A parcel of the answer has too many rings");
    boundary.rings.push_back(ReadRing(ring, points));
  }
  if (boundary.rings.empty()) throw ERuianAnswer("A parcel of the answer has no boundary");
  return boundary;
}

}  // namespace

TParcelaInfo ReadParcelaInfoAnswer(const std::string& bytes) {
  const RuianDocument doc = Parse(bytes);
  const xmlNode* parcel = Child(Response(doc, "ParcelaInfoResponse"), "parcela");
  if (!parcel) throw ERuianAnswer("The answer holds no parcel");
  // ReadParcel returns a copy of the values, so nothing points into the document once it is freed
  // on return.
  return ReadParcel(parcel);
}

std::optional<TParcelaInfo> ReadNajdiParceluAnswer(const std::string& bytes) {
  const RuianDocument doc = Parse(bytes);
  const xmlNode* parcel = Child(Response(doc, "NajdiParceluResponse"), "parcela");
  // Here a response without a parcel is a valid result, unlike in ReadParcelaInfoAnswer, which
  // raises.
  if (!parcel) return std::nullopt;
  return ReadParcel(parcel);
}

std::vector<TParcelBoundary> ReadHraniceParcelAnswer(const std::string& bytes) {
  const RuianDocument doc = Parse(bytes);
  std::vector<TParcelBoundary> boundaries;
  std::size_t points = 0;
  // A response without parcels gives an empty list. One bad parcel raises and discards those
  // already read.
  for (const xmlNode* parcel = Response(doc, "HraniceParcelResponse")->children; parcel; parcel = parcel->next) {
    if (!Named(parcel, "parcela")) continue;
    if (boundaries.size() == kRuianMaxParcels) throw ERuianAnswer("The answer holds too many parcels");
    boundaries.push_back(ReadBoundary(parcel, points));
  }
  return boundaries;
}
