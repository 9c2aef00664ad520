/*
 * Prepares the inputs of a land calculation, the options as plain numbers and a parcel's area as a
 * factor, and closes it by passing the engine's price through the easements and the ownership
 * share into the results.
 */
#include "appraisal/methods/comparison/agricultural/AgriculturalLandContext.h"

#include "appraisal/sections/risks/EasementPrice.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/OwnershipShare.h"
#include "platform/rtl/text/Cp1250Literal.h"

AgriculturalLandOptions ReadAgriculturalLandOptions(TKXDataObject* options) {
  AgriculturalLandOptions read;
  if (!options) return read;
  read.arableSubsidy = options->GetDouble("Dotace orná"_cp);
  read.otherSubsidy = options->GetDouble("Dotace ostatní"_cp);
  read.mountainSubsidy = options->GetDouble("Dotace hory");
  read.hopSubsidy = options->GetDouble("Dotace chmelnice");
  read.orchardSubsidy = options->GetDouble("Dotace sad");
  read.vineyardSubsidy = options->GetDouble("Dotace vinice");
  read.marketCoefficient = options->GetDouble("Koeficient trh");
  return read;
}

void WriteParcelDeedText(const AgriculturalLandContext& context, TKXDataObject& parcel) {
  if (context.parcelDeedText) context.parcelDeedText(parcel);
}

double LandParcelArea(TKXDataObject& parcel) {
  // The empty marker is itself a value of the unsigned item, so without this test it would be
  // priced as a number of square metres.
  const std::uint32_t area = parcel.GetDword("Vymera");
  return area == kEmptyDword ? 0.0 : double(area);
}

double FinishAgriculturalLandPrice(TKXDataObject& data, TKXDataObject& results, double price) {
  // The share is taken of the price already adjusted for the easements, so these two steps cannot
  // be swapped freely.
  const double eased = ApplyEasementToPrice(data.GetDataObject("VBremena"), price);
  const double value = ShareOfPrice(data.GetDataObject("VPodil"), eased);
  results.SetDouble("Cena", value);
  return value;
}
