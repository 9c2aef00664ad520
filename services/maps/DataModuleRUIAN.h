#pragma once

#include "services/maps/MapSettings.h"
#include "appraisal/identification/location/ParcelaInfo.h"
#include "services/maps/RuianAnswers.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class HttpsTransport;
class TKXDataObject;

// The parcel service's client (its contract: docs/maps.md), made once by the program at
// start-up. Each call posts one SOAP request and waits for the answer while the window keeps
// painting. Without a service address every call fails with the message naming the option to
// fill; a Fault fails with its text.
class TDataModuleRUIAN {
 public:
  // A null transport is libcurl's over the settings' authorities.
  explicit TDataModuleRUIAN(TMapSettings settings, std::shared_ptr<HttpsTransport> transport = nullptr);

  const TMapSettings& Settings() const { return settings_; }
  // Where the next request goes: the settings' address, else the one the options hold now, so
  // that an address saved on the options page serves at once. Empty: not set up.
  std::string ServiceUrl() const;

  // The calls raise EKXException with the text for the user when they fail.
  TParcelaInfo ParcelaInfo(std::int64_t id);
  // The parcel of the area with that number (druhCislovani 1 land parcel, 2 building parcel);
  // none when the service knows none.
  std::optional<TParcelaInfo> NajdiParcelu(std::uint32_t ku, std::uint32_t kmen, std::uint32_t poddeleni,
                                           std::uint8_t druhCislovani);
  // The boundaries of the parcels it knows, asked in requests of at most 500 identifiers.
  std::vector<TParcelBoundary> HraniceParcel(const std::vector<std::int64_t>& ids);

  // The parcel of a text identifier (digits only); false with LastMessage when it failed, the
  // record then as it was.
  bool GetParcelaInfo(const AnsiString& parcelId, TParcelaInfo& info);
  const AnsiString& LastMessage() const { return lastMessage_; }

  // The appraised property's parcel from the identification's current title deeds (those in use
  // under its "LV mode"): among their parcels with an "Id" a used parcel under a building, else
  // the first used one, else the first one, asked of the service. False with the message when
  // there is none or the service failed.
  bool LocateProperty(TKXDataObject& identification, AnsiString& message, TParcelaInfo& record);

 private:
  std::string Post(const std::string& operation, const std::vector<std::pair<std::string, std::string>>& parameters);

  TMapSettings settings_;
  std::shared_ptr<HttpsTransport> transport_;
  AnsiString lastMessage_;
};

// The module of the run; null before the program made it.
TDataModuleRUIAN* DataModuleRUIAN();
// Makes it over the deployment's settings (LoadMapSettings) unless it exists.
void CreateDataModuleRUIAN();
// Puts another in its place (a test's), answering the one replaced.
std::unique_ptr<TDataModuleRUIAN> InstallDataModuleRUIAN(std::unique_ptr<TDataModuleRUIAN> module);

// The parcel LocateProperty asks about: the "Id" of the chosen parcel, empty when none has one.
AnsiString ChooseLocatingParcel(TKXDataObject& identification);
