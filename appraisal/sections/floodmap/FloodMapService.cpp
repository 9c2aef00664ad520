/*
 * Talks to the flood-map service over HTTPS and turns its JSON answers into a report id, a zone
 * and a stored map. CreateReport orders a report and hands back the id and number that GetReport
 * needs to fetch the zone and the picture. Both send their request through Fetch, unwrap and parse
 * the body, and then split it into success, error object or flat error. Errors reported by the
 * service are shown in a warning box and returned as negative numbers, while transport failures
 * and malformed successful answers raise EFloodMapError. The wallet, the pending report and the
 * address override live for the whole run; only the wallet is updated by the requests themselves.
 */
#include "appraisal/sections/floodmap/FloodMapService.h"

#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/export/KXJSON.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/image/PictureReader.h"
#include "platform/image/PictureWriter.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kFloodMapKeyHint =
    "\r\n\r\nNávrh řešení: Problém bude pravděpodobně způsoben chybným API klíčem v nastavení programu Taxaro. "
    "Přihlašte se do aplikace Fluvio Report a podle návodu znovu překopírujte API klíč do nastavení programu Taxaro."_cp;
constexpr const char* kFloodMapCreditHint =
    "\r\n\r\nNávrh řešení: Po odkliknutí této chybové hlášky stiskněte tlačítko dobít kredit a na stránkách "
    "FluvioReport si objednejte nový balíček povodňových reportů."_cp;
constexpr int kFloodMapUnauthorized = 401;
constexpr int kFloodMapWalletEmpty = 1005;

// An unset optional means that the configured address applies, which differs from an override set
// to an empty text.
std::optional<TKXString>& FloodMapAddressSet() {
  static std::optional<TKXString> address;
  return address;
}

// RFC 3986 unreserved characters stay; everything else, taken as UTF-8, is escaped.
AnsiString FloodMapQueryValue(const TKXString& value) {
  TKXString utf8 = value;
  utf8.ToUTF8();
  static constexpr char kHex[] = "0123456789ABCDEF";
  AnsiString encoded;
  for (const char ch : std::string_view(utf8.c_str(), utf8.Length())) {
    // The unsigned byte is needed twice: isalnum is undefined for negative values, and the shift
    // below must give an index from 0 to 15. A space becomes %20, and "č", two bytes in UTF-8,
    // becomes %C4%8D.
    const auto byte = static_cast<unsigned char>(ch);
    if (std::isalnum(byte) || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
      encoded += ch;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 15];
    }
  }
  return encoded;
}

void ReplaceAllFloodMapSecrets(AnsiString& text, const AnsiString& secret) {
  // An empty text is found at every position, so without this return the loop would go on
  // inserting asterisks forever. For the same reason the search resumes behind the three
  // asterisks, where even a secret of "*" cannot match its own replacement.
  if (secret.empty()) return;
  for (std::size_t at = text.find(secret); at != AnsiString::npos; at = text.find(secret, at + 3))
    text.replace(at, secret.size(), "***");
}

// The text of a transport failure without the address, its query or the key.
AnsiString FloodMapRedacted(AnsiString text, const AnsiString& url, const TKXString& apiKey) {
  // The order runs from the longest text to the shortest. If the key were replaced first, the full
  // address would no longer match and the rest of it would stay readable. The key is masked both
  // in its escaped and in its raw form, since a failure text may quote either.
  ReplaceAllFloodMapSecrets(text, url);
  if (const std::size_t query = url.find('?'); query != AnsiString::npos)
    ReplaceAllFloodMapSecrets(text, url.substr(query + 1));
  ReplaceAllFloodMapSecrets(text, FloodMapQueryValue(apiKey));
  ReplaceAllFloodMapSecrets(text, AnsiString(apiKey.c_str(), apiKey.Length()));
  return text;
}

// "scheme://authority" in lower case; empty when the address is not https or its authority
// carries user information.
AnsiString FloodMapOrigin(const AnsiString& url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() < kScheme.size()) return {};
  AnsiString lower = url;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
  if (!lower.starts_with(kScheme)) return {};
  // The authority ends at the first slash, question mark, hash or backslash, or at the end of the
  // text. A port belongs to it, so "host" and "host:443" count as different origins.
  const std::size_t end = lower.find_first_of("/?#\\", kScheme.size());
  const AnsiString authority =
      lower.substr(kScheme.size(), end == AnsiString::npos ? AnsiString::npos : end - kScheme.size());
  if (authority.empty() || authority.find('@') != AnsiString::npos) return {};
  return AnsiString(kScheme) + authority;
}

// Element index of "message" as an object; a shorter array or another element raises.
const TKXJSON& FloodMapMessageObject(const TKXJSON& answer, int index) {
  const int count = answer.GetSize("message");
  // Two elements are required even for index 0, because a successful answer carries the account in
  // element 0 and the report or map data in element 1.
  const TKXJSON* element = count >= 2 ? answer.GetArrayObject("message", index) : nullptr;
  if (!element) throw EFloodMapError("Fluvio Report: the answer has no message of the expected shape");
  return *element;
}

const TKXJSON& FloodMapMember(const TKXJSON& object, const char* name) {
  const TKXJSON* member = object.GetObject(name);
  if (!member) throw EFloodMapError(AnsiString("Fluvio Report: the answer has no \"") + name + "\"");
  return *member;
}

const TKXJSONItem* FloodMapItem(const TKXJSON& object, const char* name) {
  for (int i = 0; i < object.GetCount(); ++i)
    if (object.GetItem(i)->Name == name) return object.GetItem(i);
  return nullptr;
}

// Tells a flat error, whose "message" is a plain text, from an error object, whose "message" holds
// members.
bool FloodMapMessageIsText(const TKXJSON& answer) {
  const TKXJSONItem* message = FloodMapItem(answer, "message");
  return message && message->Type == JSON_STRING;
}

// The code and text of an error object's first "message" member.
void FloodMapErrorReport(const TKXJSON& answer, bool arrays, AnsiString& code, AnsiString& text) {
  const TKXJSON* message = answer.GetObject("message");
  if (!message) throw EFloodMapError("Fluvio Report: the error has no message object");
  // An empty message object leaves code and text as the caller passed them; the warning then shows
  // them blank.
  if (message->GetCount() == 0) return;
  const TKXJSONItem* first = message->GetItem(0);
  // The member's name is the code and its value the text: a member "1005" holding ["a", "b"] gives
  // code "1005" and, with arrays set, text "ab". Without arrays the text stays empty for such a
  // value.
  code = first->Name;
  if (first->Type == JSON_STRING) text = first->Text;
  if (first->Type == JSON_ARRAY && arrays)
    for (int i = 0; i < first->Array->GetCount(); ++i)
      if (first->Array->GetItem(i)->Type == JSON_STRING) text += first->Array->GetItem(i)->Text;
}

AnsiString FloodMapUnwrapped(AnsiString body, bool htmlBody) {
  // Skipping to the body tag keeps a bracket in the page's head from being taken for the start of
  // the answer. What is left of the tag goes with the next cut.
  if (htmlBody)
    if (const std::size_t at = body.find("<body>"); at != AnsiString::npos) body.erase(0, at + 1);
  // Drops everything up to and including the first bracket, so parsing starts at the first element
  // of the outer array. A bare object with an array inside is cut too; for that case the callers
  // fall back to parsing the untouched body.
  if (const std::size_t at = body.find('['); at != AnsiString::npos) body.erase(0, at + 1);
  return body;
}

// Days since 30 December 1899 with the time of day of a "yyyy-mm-ddThh:mm:ss" text.
double FloodMapDateTime(const TKXJSON& wallet) {
  const double day = wallet.GetDate("validTo");
  const AnsiString text = wallet.GetString("validTo");
  // Without a date, or with a text too short to hold a full time, the plain day is returned.
  if (day == 0 || text.size() < 19) return day;
  const auto number = [&text](std::size_t at) {
    return std::isdigit(static_cast<unsigned char>(text[at])) && std::isdigit(static_cast<unsigned char>(text[at + 1]))
               ? (text[at] - '0') * 10 + (text[at + 1] - '0')
               : 0;
  };
  // Hours, minutes and seconds stand at positions 11, 14 and 17; 06:00:00 adds 21600 / 86400 =
  // 0.25 of a day. A pair that is not two digits counts as 0, and anything after the seconds is
  // ignored.
  return day + (number(11) * 3600 + number(14) * 60 + number(17)) / 86400.0;
}

// The zone of a decimal integer text; -1 for any other text.
int FloodMapZoneNumber(const AnsiString& text) {
  // At most nine digits are accepted, so the value stays within 999999999 and stoi cannot
  // overflow. Signs, blanks and decimals give -1.
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), [](unsigned char ch) { return std::isdigit(ch); }))
    return -1;
  return std::stoi(text);
}

int ShowFloodMapWarning(const AnsiString& text) {
  return ShowMessageBox(text, kFloodMapCaption, MB_OK | MB_ICONWARNING);
}

AnsiString FloodMapFailureHead(const char* function) {
  return AnsiString("Při volání funkce "_cp) + function + " aplikace Fluvio Report došlo k následující chybě:\r\n"_cp;
}

}  // namespace

TFloodMapWallet& WalletState() {
  static TFloodMapWallet wallet;
  return wallet;
}

TFloodMapPendingReport& PendingFloodMapReport() {
  static TFloodMapPendingReport report;
  return report;
}

TKXString FloodMapServiceAddress() {
  if (FloodMapAddressSet()) return *FloodMapAddressSet();
  return TKXString(ServiceAddress(TServiceId::FloodMapService).c_str());
}

TKXString SetFloodMapServiceAddress(const TKXString& address) {
  // Returns the address in force, not the override alone: putting it back later stores it as an
  // override, even if it came from the services file.
  TKXString previous = FloodMapServiceAddress();
  FloodMapAddressSet() = address;
  return previous;
}

TKXString FloodMapLoginPage() { return FloodMapServiceAddress() + "/prihlaseni/"; }
TKXString FloodMapSignUpPage() { return FloodMapServiceAddress() + "/prihlaseni/sign/up"; }

// The transport is kept by reference and must outlive the service. The step callback may be empty
// and is tested before use.
TFloodMapService::TFloodMapService(HttpsTransport& transport, TKXString baseAddress, TFloodMapStep step)
    : transport_(transport), baseAddress_(std::move(baseAddress)), step_(std::move(step)) {}

AnsiString TFloodMapService::Fetch(const AnsiString& url, const char* contentType, const TKXString& apiKey,
                                   bool followRedirects) const {
  HttpsRequest request;
  request.url = url;
  request.followRedirects = followRedirects;
  request.headers.push_back(std::string("Content-Type: ") + contentType);
  request.maxBytes = kFloodMapMaxBytes;
  try {
    return transport_.Get(request);
  } catch (const std::exception& failure) {
    // The text is redacted before it goes into the new exception, and the original is not
    // attached, because its message may quote the address with the key.
    throw EFloodMapError("Fluvio Report: " + FloodMapRedacted(failure.what(), url, apiKey));
  }
}

void TFloodMapService::CheckMapAddress(const AnsiString& url) const {
  const AnsiString origin = FloodMapOrigin(url);
  // The test for an empty origin is needed on its own: two unusable addresses both give an empty
  // origin and would otherwise compare equal.
  if (origin.empty() || origin != FloodMapOrigin(AnsiString(baseAddress_.c_str(), baseAddress_.Length())))
    throw EFloodMapError("Fluvio Report: the map is not offered by the service's own server");
}

int TFloodMapService::CreateReport(int kuCode, TKXString& reportNumber, const TKXString& apiKey,
                                   const TKXString& parcelId) {
  const AnsiString url = AnsiString(baseAddress_.c_str(), baseAddress_.Length()) +
                         "/restApi/v1/report/create?_access_token=" + FloodMapQueryValue(apiKey) +
                         "&cadasterCode=" + std::to_string(kuCode) + "&plotCode=" + FloodMapQueryValue(parcelId);
  const AnsiString body = Fetch(url, "application/json", apiKey);
  TKXJSON answer(1);
  const bool parsed = answer.Parse(FloodMapUnwrapped(body, true));
  const AnsiString status = parsed ? answer.GetString("status") : AnsiString();
  // A flat error carries its text in "message"; read as an error object it would hide the hints.
  if (parsed && !(status == "error" && FloodMapMessageIsText(answer))) {
    if (status == "ok") {
      // Both members are looked up before anything is assigned, so an answer of the wrong shape
      // raises with the number and the wallet still unchanged.
      const TKXJSON& report = FloodMapMember(FloodMapMessageObject(answer, 1), "report");
      const TKXJSON& wallet = FloodMapMember(FloodMapMember(FloodMapMessageObject(answer, 0), "account"), "wallet");
      const int reportId = report.GetInt("reportId");
      reportNumber = report.GetString("reportNumber");
      WalletState().balance = wallet.GetDouble("balance");
      WalletState().validTo = FloodMapDateTime(wallet);
      return reportId;
    }
    // A parsed answer with a status other than "ok" or "error" counts as a failure without a
    // report, and no box is shown.
    if (status != "error") return 0;
    AnsiString code, text;
    FloodMapErrorReport(answer, true, code, text);
    ShowFloodMapWarning(FloodMapFailureHead("CreateReport") + "  Chybový kód: "_cp + code + "\r\n  Chyba: " + text);
    return -1;
  }
  TKXJSON flat(1);
  // If the unwrapped text was parsed, it is the flat error itself. Otherwise the raw body gets a
  // second chance, as the cut at the bracket may have damaged a bare object. If that fails too,
  // there is nothing to show.
  const TKXJSON* error = parsed ? &answer : (flat.Parse(body) ? &flat : nullptr);
  if (!error) return 0;
  const int code = error->GetInt("code");
  AnsiString text = FloodMapFailureHead("CreateReport") + "  Status: " + error->GetString("status") +
                    "\r\n  Chybový kód: "_cp + std::to_string(code) + "\r\n  Chyba: " + error->GetString("message");
  int result = -1;
  if (code == kFloodMapUnauthorized) text += kFloodMapKeyHint;
  // The used-up wallet gets its own result, -2, so that a caller can tell it from other reported
  // errors; a rejected key adds a hint but stays at -1.
  if (code == kFloodMapWalletEmpty) {
    text += kFloodMapCreditHint;
    result = -2;
  }
  ShowFloodMapWarning(text);
  return result;
}

int TFloodMapService::GetReport(int reportId, TKXFile& mapa, const TKXString& apiKey, const TKXString& reportNumber) {
  const AnsiString url = AnsiString(baseAddress_.c_str(), baseAddress_.Length()) +
                         "/restApi/v1/im/getInfo?_access_token=" + FloodMapQueryValue(apiKey) +
                         "&reportNumber=" + FloodMapQueryValue(reportNumber) + "&reportId=" + std::to_string(reportId);
  const AnsiString body = Fetch(url, "application/json", apiKey);
  TKXJSON answer(1);
  const bool parsed = answer.Parse(FloodMapUnwrapped(body, false));
  const AnsiString status = parsed ? answer.GetString("status") : AnsiString();
  if (parsed && !(status == "error" && FloodMapMessageIsText(answer))) {
    if (status == "ok") {
      const TKXJSON& im = FloodMapMember(FloodMapMessageObject(answer, 1), "im");
      // A zone that is not a number does not stop the work: the map is still stored and -1 is
      // returned at the end.
      const int zone = FloodMapZoneNumber(im.GetString("propertyRisk"));
      const AnsiString mapUrl = im.GetString("propertyMap");
      // Checked before the download, because the key's owner must not be sent to another host.
      // Redirects are switched off below for the same reason: a redirect would lead to an address
      // that was not checked.
      CheckMapAddress(mapUrl);
      if (step_) step_("Probíhá stahování povodňové mapy ..."_cp, 70);
      // The server chose the address: it is fetched from the service's host and nowhere else.
      const AnsiString png = Fetch(mapUrl, "image/png", apiKey, false);
      TPicture picture;
      // The file handed in is changed only after the picture has been decoded and converted, so a
      // bad download leaves its old content in place.
      if (!ReadPicture(png, TPictureKind::pkPng, picture))
        throw EFloodMapError("Fluvio Report: the map is not a PNG picture");
      const AnsiString jpeg = WritePicture(ToJpegPicture(picture));
      TMemoryStream stream;
      stream.WriteBuffer(jpeg.data(), jpeg.size());
      mapa.ChangeName("PovodnovaMapa.jpg");
      mapa.SetStream(&stream);
      return zone;
    }
    if (status != "error") return 0;
    AnsiString code, text;
    // Texts given as an array are not collected here, unlike in CreateReport; such an error shows
    // its code with an empty text.
    FloodMapErrorReport(answer, false, code, text);
    ShowFloodMapWarning(FloodMapFailureHead("GetReport") + "  Chybový kód: "_cp + code + "\r\n  Chyba: " + text);
    return -1;
  }
  TKXJSON flat(1);
  const TKXJSON* error = parsed ? &answer : (flat.Parse(body) ? &flat : nullptr);
  if (!error) return 0;
  // The code is shown as the text the service sent, without hints, and every flat error ends in
  // the same result.
  ShowFloodMapWarning(FloodMapFailureHead("GetReport") + "  Status: " + error->GetString("status") +
                      "\r\n  Chybový kód: "_cp + error->GetString("code") +
                      "\r\n  Chyba: " + error->GetString("message"));
  return -1;
}
