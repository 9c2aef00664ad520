#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <optional>

class TKXDataObject;
class TKXFile;

// What the comparison asks of the services that supply comparables: the comparables database
// (its search window, its store and its card editor), the Valuo market-data service, and the
// parcel services that locate the appraised property. An installation may lack any of them;
// each says whether it is there, and a command that needs a missing one tells the user so and
// changes nothing.
enum class ComparableService : std::uint8_t {
  DatabaseSearch,
  DatabaseCard,
  Valuo,
  ParcelInfo,
  Krovak,
  CadastreLocate,
};

// S-JTSK coordinates of a parcel as the parcel service gives them (0 when it has none).
struct ParcelJtsk {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct GeoPosition {
  double latitude = 0;
  double longitude = 0;
};

class TComparableServices {
 public:
  virtual ~TComparableServices() = default;

  virtual bool Has(ComparableService service) const = 0;

  // Shows the database's search window on the criteria ("DC_DPN_SEARCH"). The window fills the
  // criteria's "Seznam" with references to results the database owns and keeps: the caller
  // empties the list without freeing them. The user's picks carry "Vyber".
  virtual void SearchDatabase(TKXDataObject& criteria) = 0;
  // The full record of a result from the local store, a new object the caller frees; null when
  // the store has none.
  virtual TKXDataObject* LoadDetail(std::uint32_t propertyId) = 0;
  // Shows the card ("DC_DPN_ITEM") in the card editor in the mode (0 adds it to the database);
  // true when the user confirmed it.
  virtual bool EditCard(TKXDataObject& card, int mode) = 0;

  // Shows the Valuo search window on the criteria ("DC_VALUO"), which fills "Nemovitosti"; true
  // when the user confirmed the offers marked "Vyber".
  virtual bool SearchValuo(TKXDataObject& criteria) = 0;
  // Downloads one picture of an offer from its address into the file item; false when it
  // failed.
  virtual bool DownloadImage(TKXFile& file, const AnsiString& url) = 0;

  // The S-JTSK coordinates of the parcel; none when the service failed.
  virtual std::optional<ParcelJtsk> GetParcelaInfo(const AnsiString& parcelId) = 0;
  // S-JTSK (Y, X) to WGS84.
  virtual GeoPosition KrovakTransform(double y, double x) = 0;
  // The parcel's definition point from the public cadastre viewer; none with a message text
  // for the user when that failed.
  virtual std::optional<GeoPosition> LocateParcelaGPS(const AnsiString& parcelId, AnsiString& message) = 0;
};

// The services of this installation: the stand-in that has none until the application installs
// its own. The installed object stays the caller's.
TComparableServices& ComparableServices();
// Installs the services; null brings back the stand-in. Returns the services it replaces, null
// for the stand-in.
TComparableServices* InstallComparableServices(TComparableServices* services);

// The installed services when they have the service; otherwise the user is told that the
// feature is not available in this installation, and null.
TComparableServices* ComparableServicesWith(ComparableService service);
