/*
 * Replaces an identification's position and address with those of a located parcel, emptying the
 * old values first so that an early return leaves no stale ones.
 */
#include "appraisal/identification/location/PropertyLocation.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/numbers/KrovakTransform.h"

void ForgetPropertyLocation(TKXDataObject& identification) {
  identification.SetDouble("GPS lat", KX_NaN);
  identification.SetDouble("GPS lon", KX_NaN);
  // An address kept by hand survives; only the position has been emptied by this point.
  if (identification.GetBool("UliceNonExist")) return;
  identification.SetDword("Adresa code", kEmptyDword);
  for (const char* item : {"Ulice", "Cislo orientacni", "PSC"}) identification.SetString(item, "");
}

bool TakePropertyLocation(TKXDataObject& identification, const TParcelaInfo& record) {
  const bool manualAddress = identification.GetBool("UliceNonExist");
  ForgetPropertyLocation(identification);
  if (record.JTSKX == 0 || record.JTSKY == 0) return false;
  double latitude = KX_NaN;
  double longitude = KX_NaN;
  // The record holds positive centimetres, while the transform is given negative metres with Y
  // first: JTSKY 74300000 becomes -743000.
  KrovakTransform(-record.JTSKY * 0.01, -record.JTSKX * 0.01, latitude, longitude);
  identification.SetDouble("GPS lat", latitude);
  identification.SetDouble("GPS lon", longitude);
  if (manualAddress) return true;
  // A negative code means no address point and must become the empty value, since the cast would
  // turn it into a huge code.
  identification.SetDword("Adresa code", record.KodAdresnihoMista < 0 ? kEmptyDword
                                                                       : std::uint32_t(record.KodAdresnihoMista));
  identification.SetString("Cislo orientacni", record.CO.c_str());
  identification.SetString("PSC", record.PSC.c_str());
  identification.SetString("Ulice", record.Ulice.empty() ? identification.GetString("Obec TXT")
                                                         : TKXString(record.Ulice.c_str()));
  return true;
}
