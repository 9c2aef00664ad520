#pragma once

#include "core/data/KXDataClass.h"

// The records of the agricultural and forest land methods: a comparable parcel of the index
// comparison, and the data and results of each method (comparison by the index JTC and by the
// average soil-quality prices, the yield methods of arable land and grassland, vineyards, hop
// gardens, orchards, forests and other land). The data holds the valued title-deed parcels, the
// ownership share and the easements.
extern TKXDataClass DC_ZS_SROVNAVACI_POZEMEK;
extern TKXDataClass DC_ZS_JTCPOROV_POZEMKY;
extern TKXDataClass DC_ZS_JTCPOROV_POZEMKY_V;
extern TKXDataClass DC_ZS_BPEJPOROV_POZEMKY;
extern TKXDataClass DC_ZS_BPEJPOROV_POZEMKY_V;
extern TKXDataClass DC_ZS_HRRE_POZEMKY;
extern TKXDataClass DC_ZS_HRRE_POZEMKY_V;
extern TKXDataClass DC_ZS_TRAVA_HRRE_POZEMKY;
extern TKXDataClass DC_ZS_TRAVA_HRRE_POZEMKY_V;
extern TKXDataClass DC_ZS_VINICE_VYNOS_POZEMKY;
extern TKXDataClass DC_ZS_VINICE_VYNOS_POZEMKY_V;
extern TKXDataClass DC_ZS_CHMELNICE_POZEMKY;
extern TKXDataClass DC_ZS_CHMELNICE_POZEMKY_V;
extern TKXDataClass DC_ZS_SAD_POZEMKY;
extern TKXDataClass DC_ZS_SAD_POZEMKY_V;
extern TKXDataClass DC_ZS_LES_POZEMKY;
extern TKXDataClass DC_ZS_LES_POZEMKY_V;
extern TKXDataClass DC_ZS_OSTATNI_POZEMKY;
extern TKXDataClass DC_ZS_OSTATNI_POZEMKY_V;

// The number of index coefficients of the comparison and soil-quality methods.
constexpr std::uint16_t kLandCoefficientCount = 7;

// Declares and registers the nineteen classes in the order above; a further call does
// nothing. The title deeds (RegisterIdentificationClasses), the ownership share
// (RegisterCostMethodRecords) and the easements (RegisterEasementDataClasses) must be
// registered first.
void RegisterAgriculturalLandClasses();
