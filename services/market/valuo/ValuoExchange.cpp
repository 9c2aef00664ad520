/*
 * Translates between the program's data objects and the JSON of the Valuo service. Two functions
 * build request bodies, and the readers of token, error text and offers all go through
 * ValuoAnswerObject, which limits size and nesting before parsing. Values of an offer are then
 * checked one by one: an unusable one leaves its item empty, while an offer without a usable id is
 * skipped. Texts, photos and offers are cut at fixed limits, so a large answer is shortened rather
 * than refused once it has parsed.
 */
#include "services/market/valuo/ValuoExchange.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/comparables/MarketDataClasses.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <memory>
#include <optional>

namespace {

// The largest code or count an offer may carry; the empty value of a Dword is one above.
constexpr double kValuoMaxCode = 4294967294.0;

// An empty code is left out of the request instead of being sent as a number.
bool ValuoCodeGiven(std::uint32_t code) { return !is_NaN(code); }
bool ValuoAreaGiven(double area) { return std::isfinite(area) && area > 0; }

std::string ValuoCompact(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// Whether no object or array of the text lies deeper than the limit (strings skipped).
bool ValuoNestingWithin(const std::string& text, int limit) {
  // Counts open brackets: {"a":[1]} reaches a depth of 2. Whether the closing brackets match is
  // left to the parser.
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and brackets behind it are not counted.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > limit) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

std::optional<QJsonObject> ValuoAnswerObject(const std::string& answer) {
  // Both limits are tested on the raw text, before the parser spends memory on it.
  if (answer.size() > kValuoMaxAnswerBytes || !ValuoNestingWithin(answer, kValuoMaxNesting)) return std::nullopt;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(answer), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  return document.object();
}

AnsiString ValuoText(const QJsonValue& value) {
  if (!value.isString()) return {};
  // The cut counts QString's UTF-16 units and comes before the conversion to the program's code
  // page.
  return QStringToAnsi(value.toString().left(kValuoMaxText));
}

void ValuoSetNumber(TKXDataObject& offer, const char* item, const QJsonValue& value) {
  // A number sent as a string, such as "12", is not converted; the item gets the empty value.
  const double number = value.isDouble() ? value.toDouble() : KX_NaN;
  offer.SetDouble(item, std::isfinite(number) ? number : KX_NaN);
}

// A code or count: a whole number from 0 up; anything else leaves the item empty.
bool ValuoWholeNumber(const QJsonValue& value, std::uint32_t& number) {
  if (!value.isDouble()) return false;
  const double given = value.toDouble();
  // The range is tested before the cast, which is undefined for values outside the target type. So
  // -1, 2.5 and 4294967295 are refused, the last because it would read as the empty value.
  if (!std::isfinite(given) || given < 0 || given > kValuoMaxCode || std::floor(given) != given) return false;
  number = std::uint32_t(given);
  return true;
}

void ValuoSetCode(TKXDataObject& offer, const char* item, const QJsonValue& value) {
  std::uint32_t code = 0;
  if (ValuoWholeNumber(value, code)) offer.SetDword(item, code);
}

// A photo address as an https URL with a host and no user, in the one spelling the downloader
// and the comparables keep ("https://host/..."); none for anything else. A text that merely
// begins like one ("HTTPS:", "https:host/...") is no such address.
std::optional<QString> ValuoPhotoAddress(const QString& address) {
  if (address.size() > 2048) return std::nullopt;
  const QUrl url(address, QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() || !url.userInfo().isEmpty())
    return std::nullopt;
  // The encoded spelling is returned instead of the received text, so what is stored is plain
  // ASCII.
  return url.toString(QUrl::FullyEncoded);
}

void ValuoReadPhotos(TKXDataObject& offer, const QJsonValue& value) {
  TKXList* photos = offer.GetList("Fotografie");
  // Anything but an array turns into an empty one, so the offer simply has no photos.
  const QJsonArray addresses = value.toArray();
  // The limit counts places in the service's list; a refused address uses one up too.
  for (int i = 0; i < addresses.size() && i < kValuoMaxPhotos; ++i) {
    const std::optional<QString> address = ValuoPhotoAddress(addresses.at(i).toString());
    if (!address) continue;
    auto photo = std::make_unique<TKXDataClassObject>(&DC_VALUO_IMAGE);
    photo->SetString("URL", QStringToAnsi(*address));
    photos->Insert(photo.get());
    // The pointer is let go only after Insert returned. If Insert throws, unique_ptr still frees
    // the photo.
    photo.release();
  }
}

void ValuoReadOffer(TKXDataObject& offer, const QJsonObject& source, std::uint32_t id) {
  offer.SetDword("Id", id);
  const AnsiString address = ValuoText(source.value("address"));
  offer.SetString("Adresa", address);
  // The one address of the answer fills both items.
  offer.SetString("Nazev", address);
  ValuoSetCode(offer, "Typ nemovitosti", source.value("type"));
  ValuoSetCode(offer, "Druh objektu", source.value("kind"));
  ValuoSetCode(offer, "Konstrukce", source.value("construction"));
  ValuoSetCode(offer, "Technicky stav", source.value("state"));
  ValuoSetNumber(offer, "Cena", source.value("price"));
  ValuoSetNumber(offer, "Uzitna plocha", source.value("usableArea"));
  ValuoSetNumber(offer, "Plocha pozemku", source.value("landArea"));
  ValuoSetNumber(offer, "Plocha zahrada", source.value("gardenArea"));
  ValuoSetNumber(offer, "Zastavena plocha", source.value("builtUpArea"));
  ValuoSetCode(offer, "Pocet garazi", source.value("garages"));
  ValuoSetCode(offer, "Pocet podlazi", source.value("floors"));
  ValuoSetNumber(offer, "GPS lat", source.value("lat"));
  ValuoSetNumber(offer, "GPS lon", source.value("lon"));
  offer.SetString("Datum", ValuoDateText(source.value("date").toString()));
  offer.SetString("Popis", ValuoText(source.value("description")));
  ValuoReadPhotos(offer, source.value("photos"));
}

}  // namespace

std::string ValuoLoginBody(const AnsiString& user, const AnsiString& password) {
  QJsonObject body;
  body.insert("username", AnsiToQString(user));
  body.insert("password", AnsiToQString(password));
  return ValuoCompact(body);
}

std::string ValuoSearchBody(TKXDataObject& criteria) {
  QJsonObject body;
  const std::pair<const char*, const char*> codes[] = {
      {"type", "Typ nemovitosti"}, {"kind", "Druh objektu"}, {"state", "Technicky stav"}, {"construction", "Konstrukce"}};
  // The 64-bit cast keeps codes above 2147483647 positive in the JSON.
  for (const auto& [name, item] : codes)
    if (const std::uint32_t code = criteria.GetDword(item); ValuoCodeGiven(code)) body.insert(name, qint64(code));
  if (const double area = criteria.GetDouble("Uzitna plocha"); ValuoAreaGiven(area)) body.insert("usableArea", area);
  if (const double area = criteria.GetDouble("Plocha pozemku"); ValuoAreaGiven(area)) body.insert("landArea", area);
  const double latitude = criteria.GetDouble("GPS lat");
  const double longitude = criteria.GetDouble("GPS lon");
  // Latitude and longitude both 0 count as no position, while a single 0 is accepted. The radius
  // is sent only along with a position, since it has no meaning without a centre.
  if (std::isfinite(latitude) && std::isfinite(longitude) && (latitude != 0 || longitude != 0)) {
    body.insert("lat", latitude);
    body.insert("lon", longitude);
    if (const double radius = criteria.GetDouble("Okruh"); ValuoAreaGiven(radius)) body.insert("radius", radius);
  }
  return ValuoCompact(body);
}

std::optional<std::string> ReadValuoToken(const std::string& answer) {
  const std::optional<QJsonObject> object = ValuoAnswerObject(answer);
  if (!object) return std::nullopt;
  const QJsonValue token = object->value("token");
  // An overlong token is refused, not cut like other texts, because a shortened token would no
  // longer be the one issued.
  if (!token.isString() || token.toString().isEmpty() || token.toString().size() > kValuoMaxText) return std::nullopt;
  return token.toString().toStdString();
}

// Gives an empty text when the answer is not a readable object or has no message string, so
// callers can use it on any error body.
AnsiString ReadValuoErrorText(const std::string& answer) {
  const std::optional<QJsonObject> object = ValuoAnswerObject(answer);
  return object ? ValuoText(object->value("message")) : AnsiString();
}

bool ReadValuoOffers(const std::string& answer, TKXList& offers) {
  const std::optional<QJsonObject> object = ValuoAnswerObject(answer);
  // False is returned before anything is inserted. An empty array is a success with no offers.
  if (!object || !object->value("offers").isArray()) return false;
  const QJsonArray found = object->value("offers").toArray();
  for (int i = 0; i < found.size() && i < kValuoMaxOffers; ++i) {
    // An element that is not an object becomes an empty one; its id is then missing and the test
    // below skips it.
    const QJsonObject source = found.at(i).toObject();
    std::uint32_t id = 0;
    if (!ValuoWholeNumber(source.value("id"), id)) continue;
    auto offer = std::make_unique<TKXDataClassObject>(&DC_VALUO_DETAIL);
    ValuoReadOffer(*offer, source, id);
    offers.Insert(offer.get());
    offer.release();
  }
  return true;
}

// Turns an ISO date into day, month and year without leading zeros: "2021-03-05T10:00" is cut to
// "2021-03-05" and gives "5.3.2021". A shorter text or an impossible day gives an empty result.
AnsiString ValuoDateText(const QString& date) {
  const QDate day = QDate::fromString(date.left(10), Qt::ISODate);
  if (!day.isValid() || date.size() < 10) return {};
  return QStringToAnsi(QStringLiteral("%1.%2.%3").arg(day.day()).arg(day.month()).arg(day.year()));
}
