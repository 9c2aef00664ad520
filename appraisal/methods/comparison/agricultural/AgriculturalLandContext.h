#pragma once

#include <cstdint>
#include <functional>

class TKXDataObject;
class TKXList;

// What the agricultural and forest land engines need of the program besides the method's
// records.

// The land items of the calculation options (money per hectare, and the market coefficient
// of vineyards).
struct AgriculturalLandOptions {
  double arableSubsidy = 0;      // "Dotace orná"
  double otherSubsidy = 0;       // "Dotace ostatní"
  double mountainSubsidy = 0;    // "Dotace hory"
  double hopSubsidy = 0;         // "Dotace chmelnice"
  double orchardSubsidy = 0;     // "Dotace sad"
  double vineyardSubsidy = 0;    // "Dotace vinice"
  double marketCoefficient = 0;  // "Koeficient trh"
};

// The items of the calculation options' record; all 0 without one.
AgriculturalLandOptions ReadAgriculturalLandOptions(TKXDataObject* options);

struct AgriculturalLandContext {
  AgriculturalLandOptions options;
  // The appraisal's title deeds ("Listy vlastnictvi.Listy vlastnictvi"); may be null.
  TKXList* titleDeeds = nullptr;
  // Writes a parcel's "LV txt" before it is priced; none leaves the text as it is.
  std::function<void(TKXDataObject& parcel)> parcelDeedText;
  // The official price of a soil-quality code; false when the price list lacks the code.
  std::function<bool(std::int32_t bpej, double& price)> officialPrice;
  // Region code × 100 + district code of a cadastral area; 0 when unknown.
  std::function<std::int32_t(std::uint32_t cadastralArea)> districtKey;
};

// The context's title-deed text of the parcel, when it has a writer.
void WriteParcelDeedText(const AgriculturalLandContext& context, TKXDataObject& parcel);

// The parcel's area ("Vymera", m²); an empty area counts 0.
double LandParcelArea(TKXDataObject& parcel);

// The price after the easements ("VBremena") and the ownership share ("VPodil") of the
// method's data, stored as "Cena" of the results and returned.
double FinishAgriculturalLandPrice(TKXDataObject& data, TKXDataObject& results, double price);
