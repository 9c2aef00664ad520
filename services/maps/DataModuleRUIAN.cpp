/*
 * Turns each parcel question into one SOAP request, posts it and hands the answer's body to a
 * reader that makes records of it. Post and ReadRuian both send their failures through
 * RaiseRuianFailure, so callers of the three service calls meet an EKXException with a text for
 * the user. GetParcelaInfo and LocateProperty turn that exception into false and a message, kept
 * in lastMessage_. The free functions at the end manage the single module shared by the program.
 */
#include "services/maps/DataModuleRUIAN.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/errors/KXException.h"
#include "core/text/KXString.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/location/ParcelMapParcels.h"
#include "services/maps/RuianEnvelope.h"
#include "services/maps/RuianTexts.h"
#include "platform/net/HttpsClient.h"
#include "platform/net/HttpsFailures.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>

namespace {

constexpr long kRuianTimeoutSeconds = 60;

// The one slot behind DataModuleRUIAN, CreateDataModuleRUIAN and InstallDataModuleRUIAN. It is a
// local static, so it exists from the first call on, holding null until a module is put in.
std::unique_ptr<TDataModuleRUIAN>& InstalledRuian() {
  static std::unique_ptr<TDataModuleRUIAN> module;
  return module;
}

std::shared_ptr<HttpsTransport> RuianTransport(const TMapSettings& settings) {
  // A configured authority file needs a transport of its own; otherwise the common one from
  // Https() serves.
  if (!settings.ruianCaFile.empty()) return MakeCurlTransport(settings.ruianCaFile);
  return Https();
}

// What failed, for the user: a Fault's own text, else what went wrong on the way.
[[noreturn]] void RaiseRuianFailure(const std::exception& failure) {
  // A Fault's message is passed on unchanged, while the other two cases get a Czech lead-in saying
  // whether the answer or the connection was at fault.
  if (const auto* fault = dynamic_cast<const ERuianFault*>(&failure)) throw EKXException(fault->Message().c_str());
  if (dynamic_cast<const ERuianAnswer*>(&failure))
    throw EKXException((AnsiString("Odpověď služby RUIAN nelze přečíst: "_cp) + failure.what()).c_str());
  throw EKXException((AnsiString("Služba RUIAN neodpověděla: "_cp) + CzechNetFailureText(failure)).c_str());
}

// The return type is whatever the reader gives. The catch branch needs no value because
// RaiseRuianFailure never returns.
template <typename Read>
auto ReadRuian(const std::string& answer, Read read) {
  try {
    return read(answer);
  } catch (const std::exception& failure) {
    RaiseRuianFailure(failure);
  }
}

bool UnderBuilding(TKXDataObject& parcel) { return !is_NaN(parcel.GetDword("StavbaIdx")); }

}  // namespace

// The transport is built from settings_, not from the parameter, which has already been moved
// from. This relies on settings_ being declared before transport_ in the class, as members are
// initialised in that order.
TDataModuleRUIAN::TDataModuleRUIAN(TMapSettings settings, std::shared_ptr<HttpsTransport> transport)
    : settings_(std::move(settings)), transport_(transport ? std::move(transport) : RuianTransport(settings_)) {}

std::string TDataModuleRUIAN::ServiceUrl() const {
  return settings_.ruianUrl.empty() ? ServiceAddress(TServiceId::ParcelService) : settings_.ruianUrl;
}

std::string TDataModuleRUIAN::Post(const std::string& operation,
                                   const std::vector<std::pair<std::string, std::string>>& parameters) {
  HttpsRequest request;
  request.url = ServiceUrl();
  // The address is looked up for each request, so a missing one is found here and not when the
  // module is made.
  if (request.url.empty()) throw EKXException(ruiantext::NotSetUpText());
  // The operation names both the action and the body's root: "ParcelaInfo" gives an action ending
  // in "#ParcelaInfo" and the element "ParcelaInfoRequest".
  request.headers = {"SOAPAction: \"" + std::string(kRuianNamespace) + "#" + operation + "\"",
                     "Content-Type: text/xml; charset=utf-8"};
  request.postBody = BuildRuianEnvelope(operation + "Request", parameters);
  request.followRedirects = false;
  request.maxBytes = kRuianMaxAnswerBytes;
  request.timeoutSeconds = kRuianTimeoutSeconds;
  HttpsAnswer answer;
  try {
    answer = ExchangeOnWorker(*transport_, request);
  } catch (const std::exception& failure) {
    RaiseRuianFailure(failure);
  }
  // A Fault comes with 500; any other answer outside 2xx is no answer of the service.
  if (answer.status != 500 && (answer.status < 200 || answer.status > 299))
    throw EKXException((AnsiString("Služba RUIAN neodpověděla: "_cp) + CzechHttpStatusText(answer.status)).c_str());
  // The body of a 500 is returned like that of a success, so that the reader can find the Fault in
  // it.
  return answer.body;
}

TParcelaInfo TDataModuleRUIAN::ParcelaInfo(std::int64_t id) {
  const std::string answer = Post("ParcelaInfo", {{"parcelaId", std::to_string(id)}});
  return ReadRuian(answer, ReadParcelaInfoAnswer);
}

std::optional<TParcelaInfo> TDataModuleRUIAN::NajdiParcelu(std::uint32_t ku, std::uint32_t kmen,
                                                           std::uint32_t poddeleni, std::uint8_t druhCislovani) {
  const std::string answer = Post("NajdiParcelu", {{"katastralniUzemiKod", std::to_string(ku)},
                                                   {"kmenoveCislo", std::to_string(kmen)},
                                                   {"poddeleniCisla", std::to_string(poddeleni)},
                                                   {"druhCislovani", std::to_string(druhCislovani)}});
  return ReadRuian(answer, ReadNajdiParceluAnswer);
}

std::vector<TParcelBoundary> TDataModuleRUIAN::HraniceParcel(const std::vector<std::int64_t>& ids) {
  std::vector<TParcelBoundary> boundaries;
  // With 500 identifiers to a request, 1200 of them go out in three, starting at 0, 500 and 1000;
  // an empty list sends nothing. If one request fails, the exception discards the boundaries
  // already collected.
  for (std::size_t first = 0; first < ids.size(); first += kRuianMaxParcels) {
    std::vector<std::pair<std::string, std::string>> parameters;
    for (std::size_t i = first; i < std::min(ids.size(), first + kRuianMaxParcels); ++i)
      parameters.push_back({"parcelaId", std::to_string(ids[i])});
    std::vector<TParcelBoundary> part = ReadRuian(Post("HraniceParcel", parameters), ReadHraniceParcelAnswer);
    boundaries.insert(boundaries.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
  }
  return boundaries;
}

bool TDataModuleRUIAN::GetParcelaInfo(const AnsiString& parcelId, TParcelaInfo& info) {
  lastMessage_.clear();
  if (!IsRuianId(parcelId)) {
    lastMessage_ = "Identifikátor parcely není číslo."_cp;
    return false;
  }
  try {
    // ParcelaInfo raises before the assignment takes place, which is what leaves the caller's
    // record untouched on failure. Exceptions other than EKXException pass through.
    info = ParcelaInfo(ParcelMapId(parcelId.c_str()));
    return true;
  } catch (const EKXException& failure) {
    lastMessage_ = failure.Message();
    return false;
  }
}

// The message is written only on failure; after a success it still holds what the caller had in
// it.
bool TDataModuleRUIAN::LocateProperty(TKXDataObject& identification, AnsiString& message, TParcelaInfo& record) {
  const AnsiString parcelId = ChooseLocatingParcel(identification);
  if (parcelId.empty()) {
    message = ruiantext::kNoCadastreParcel;
    return false;
  }
  if (!GetParcelaInfo(parcelId, record)) {
    message = lastMessage_;
    return false;
  }
  return true;
}

// One pass over the parcels keeps a candidate for each lower rank. Given A unused, B used and C
// used under a building, the answer is C; without C it is B, and without B it is A.
AnsiString ChooseLocatingParcel(TKXDataObject& identification) {
  TKXDataObject* first = nullptr;
  TKXDataObject* firstUsed = nullptr;
  for (TKXDataObject* deed : titledeed::CurrentDeedsInUse(identification))
    for (TKXDataObject* parcel : titledeed::RecordsOf(deed->GetList("Pozemky"))) {
      if (ParcelMapId(parcel->GetString("Id").c_str()) <= 0) continue;
      // Nothing ranks higher than this, so the search ends at the first such parcel.
      if (parcel->GetBool("IsUsed") && UnderBuilding(*parcel)) return parcel->GetString("Id").c_str();
      if (!first) first = parcel;
      if (!firstUsed && parcel->GetBool("IsUsed")) firstUsed = parcel;
    }
  TKXDataObject* chosen = firstUsed ? firstUsed : first;
  return chosen ? AnsiString(chosen->GetString("Id").c_str()) : AnsiString();
}

TDataModuleRUIAN* DataModuleRUIAN() { return InstalledRuian().get(); }

void CreateDataModuleRUIAN() {
  // A second call keeps the module already there, including one put in by InstallDataModuleRUIAN.
  if (!InstalledRuian()) InstalledRuian() = std::make_unique<TDataModuleRUIAN>(LoadMapSettings());
}

std::unique_ptr<TDataModuleRUIAN> InstallDataModuleRUIAN(std::unique_ptr<TDataModuleRUIAN> module) {
  // Ownership of the old module goes to the caller, who can put it back by installing it again. A
  // null argument leaves the program without a module.
  std::unique_ptr<TDataModuleRUIAN> previous = std::move(InstalledRuian());
  InstalledRuian() = std::move(module);
  return previous;
}
