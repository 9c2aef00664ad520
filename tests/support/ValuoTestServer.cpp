/*
 * Answers HTTPS requests as a small offers service: a login hands out numbered tokens, a search
 * returns the stored offers for the newest token, and photo addresses yield generated pictures.
 * The constructor hooks Respond into the server, and the setters change what later requests get.
 * The account, offers, fixed pages and login counters are shared state, read and written under one
 * mutex. A search succeeds only after a login that is newer than the last ExpireTokens.
 */
#include "tests/support/ValuoTestServer.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr const char* kValuoTestLogin = "/v2/login";
constexpr const char* kValuoTestSearch = "/v2/offers/search";
constexpr const char* kValuoTestPhotos = "/photos/";

LocalHttpsServer::Page ValuoTestJson(int status, const QJsonObject& body) {
  return {QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(), status, "application/json"};
}

std::string ValuoTestPicture(const char* format) {
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(QColor(70, 130, 180));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

// The ending of the target alone picks the format; the name before it is not checked, so a photo
// of an unknown offer is served too.
LocalHttpsServer::Page ValuoTestPhoto(const std::string& target) {
  if (target.ends_with(".png")) return {ValuoTestPicture("PNG"), 200, "image/png"};
  if (target.ends_with(".jpg")) return {ValuoTestPicture("JPEG"), 200, "image/jpeg"};
  return {"", 404, ""};
}

}  // namespace

ValuoTestServer::ValuoTestServer() {
  server_.SetHandler([this](const LocalHttpsServer::Request& request) { return Respond(request); });
}

void ValuoTestServer::SetAccount(const std::string& user, const std::string& password) {
  const std::lock_guard lock(mutex_);
  user_ = user;
  password_ = password;
}

void ValuoTestServer::SetOffers(const std::string& body) {
  const std::lock_guard lock(mutex_);
  offers_ = body;
}

void ValuoTestServer::ExpireTokens() {
  const std::lock_guard lock(mutex_);
  // Marks the tokens issued so far as refused without touching the counter, so numbering goes on:
  // after t2 expires, the next login gives t3, which is accepted.
  refusedUpTo_ = logins_;
}

void ValuoTestServer::ServePage(const std::string& target, LocalHttpsServer::Page page) {
  const std::lock_guard lock(mutex_);
  pages_[target] = std::move(page);
}

int ValuoTestServer::Logins() const {
  const std::lock_guard lock(mutex_);
  return logins_;
}

LocalHttpsServer::Page ValuoTestServer::Respond(const LocalHttpsServer::Request& request) {
  const std::lock_guard lock(mutex_);
  // Fixed pages come first and match whatever the method, so a test can replace even the login or
  // search answer. The match is on the whole target.
  if (const auto page = pages_.find(request.target); page != pages_.end()) return page->second;
  if (request.target == kValuoTestLogin && request.line.starts_with("POST ")) {
    const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
    if (body.value("username").toString().toStdString() != user_ ||
        body.value("password").toString().toStdString() != password_)
      return ValuoTestJson(401, {{"message", "invalid credentials"}});
    // The counter is both the token's number and what Logins returns, so a refused login must not
    // raise it.
    return ValuoTestJson(200, {{"token", QStringLiteral("t%1").arg(++logins_)}});
  }
  if (request.target == kValuoTestSearch && request.line.starts_with("POST ")) {
    const std::string authorization = request.Header("Authorization");
    const std::string newest = "Bearer t" + std::to_string(logins_);
    // Only the latest token passes: with two logins, "Bearer t1" gets 401 and "Bearer t2" passes
    // until ExpireTokens sets refusedUpTo_ to 2. Before the first login, everything is refused.
    if (logins_ == 0 || logins_ <= refusedUpTo_ || authorization != newest)
      return ValuoTestJson(401, {{"message", "token expired"}});
    return {offers_, 200, "application/json"};
  }
  if (request.target.starts_with(kValuoTestPhotos)) return ValuoTestPhoto(request.target);
  return {"", 404, ""};
}

namespace valuoreply {

std::string SampleOffers(const ValuoTestServer& server) {
  QJsonArray offers;
  const char* streets[] = {"Praha 1, Celetná 12", "Praha 1, Železná 3", "Praha 1, Rytířská 8"};
  for (int i = 0; i < 3; ++i) {
    const int id = 501 + i;
    QJsonArray photos;
    // Photo 1 is a PNG and photos 2 to 9 are JPEGs, as in 501-1.png and 501-2.jpg, so both picture
    // formats are served.
    for (int n = 1; n <= 9; ++n)
      photos.append(QString::fromStdString(
          server.Url("/photos/" + std::to_string(id) + "-" + std::to_string(n) + (n == 1 ? ".png" : ".jpg"))));
    offers.append(QJsonObject{{"id", id},
                              {"address", QString::fromUtf8(streets[i])},
                              {"type", 0},
                              {"kind", 3},
                              {"construction", 0},
                              {"state", 3},
                              {"price", 3000000},
                              {"usableArea", 75},
                              {"floors", 5},
                              {"lat", 50.0875 + i * 0.001},
                              {"lon", 14.4189},
                              {"date", "2024-03-05"},
                              {"description", QString::fromUtf8("Byt 2+1 v centru, %1. nabídka „ve velmi dobrém stavu“.").arg(i + 1)},
                              {"photos", photos}});
    // An entry with no id follows the first full offer, so the array holds four entries, of which
    // three carry ids 501 to 503.
    if (i == 0) offers.append(QJsonObject{{"address", "bez čísla"}, {"price", 1}});
  }
  return QJsonDocument(QJsonObject{{"offers", offers}}).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace valuoreply
