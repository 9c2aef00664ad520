#pragma once

#include "core/numbers/KrovakTransform.h"
#include "appraisal/identification/location/ParcelMapParcels.h"
#include "appraisal/identification/location/ParcelaInfo.h"
#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;

// What the identification pages ask of the parcel and map service: the parcel map of the
// title deeds and the location of the appraised property (KrovakTransform turns the located
// point into a position). The program installs the service at start-up; until then the map
// and the location fail with the message that the service is not set up.
class TParcelMapServices {
 public:
  virtual ~TParcelMapServices() = default;

  // Shows "Mapa parcel" modally with the three lists (CollectParcelMapParcels gives them) over
  // the appraisal's root record. With allowMoves a click moves a deed parcel between the unit's
  // and the deeds' list, and "OK" writes the moves into the deeds ("IsUsed"); nothing is written
  // otherwise. Raises EKXException with the service's text when the map cannot be drawn.
  virtual void ShowParcelMap(TKXDataObject& root, const TParcelMapParcels& parcels, bool allowMoves) = 0;

  // LocateProperty: the appraised property's parcel from the identification's current title
  // deeds, asked of the service. False with the message for the user when there is no parcel
  // to ask about or the service failed; the record is then left as it was.
  virtual bool LocateProperty(TKXDataObject& identification, AnsiString& message, TParcelaInfo& record) = 0;
};

// The installed services (a stand-in that fails every call until the program installs its own).
TParcelMapServices& ParcelMapServices();
// Installs the services, which stay the caller's; null brings back the stand-in. Answers the
// services replaced.
TParcelMapServices* InstallParcelMapServices(TParcelMapServices* services);
