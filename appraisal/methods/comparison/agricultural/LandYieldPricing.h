#pragma once

struct AgriculturalLandContext;
class TKXDataObject;

// The agricultural and forest land variants priced parcel by parcel by their own rules. Each
// writes the parcels' unit price "JC" and price "CenaC", the results' "Suma_vymer" and
// "PCena", and answers "Cena" after the easements and the share.

// "ZS ostatni": the unit price as entered, each parcel's price to whole crowns.
double ComputeOtherLand(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results);
// "ZS les": the forest unit price by species, age and site class.
double ComputeForestLand(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results);
// "ZS chmelnice", "ZS sad", "ZS vinice vynos": the discounted yields of the crop; vineyards
// also weigh the sum by the market coefficient ("KTrh", "UCena").
double ComputeHopGardenLand(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results);
double ComputeOrchardLand(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results);
double ComputeVineyardLand(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results);
