#pragma once

#include "platform/rtl/text/AnsiString.h"

class QWidget;
class TKXReview;
struct ParcelMapIds;

// The cadastral map of the identification's parcels ("Zobrazit katastrální mapu"). The map
// belongs to the maps, which install it at start-up; until then the page shows the
// missing-feature notice.
class TParcelMapService {
 public:
  virtual ~TParcelMapService() = default;
  // Shows the parcels modally over the owner; false with the reason when the map failed.
  virtual bool ShowParcelMap(QWidget* owner, TKXReview& appraisal, const ParcelMapIds& parcels, AnsiString& error) = 0;
};

// Installs the map (null: none) and returns the one it replaces.
TParcelMapService* InstallParcelMapService(TParcelMapService* service);
// The installed map, or null.
TParcelMapService* ParcelMapService();
