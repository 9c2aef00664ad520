#pragma once

struct AgriculturalLandContext;
class TKXDataObject;

// The arable land and grassland variants priced from the soil-quality code (BPEJ) of each
// parcel and corrected by the seven index coefficients. Each writes the parcels' derived
// items and the whole result record, and answers "Cena" after the easements and the share.

// "ZS jtcporov": the comparable sold parcels reduced to the subjects' official price level and
// to their index (JTC table).
double ComputeJtcComparisonLand(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results);
// "ZS bpejporov": the official prices brought to the district's level (BPEJ table).
double ComputeBpejComparisonLand(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results);
// "ZS hrre" (arable land, JTC table, arable subsidy) and "ZS trava hrre" (grassland, BPEJ
// table, the subsidy of the parcel's area kind): the capitalised HRRE plus the subsidy.
double ComputeHrreLand(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results,
                       bool grassland);

// The parcel's basic annual pension "HRRE" of its soil-quality code and the unit price
// "JCHRRE" capitalised from it with the subsidy (arable, or by the grassland's "Oblast"),
// never below 0; both 0 when the official list lacks the code. Answers "JCHRRE".
double PriceParcelByHrre(const AgriculturalLandContext& context, TKXDataObject& parcel, bool grassland);
