#pragma once

#include "core/data/KXDataClass.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TKXDataObject;
class TKXList;

// The overview of a developer project of several family houses (the root record's "Develop"):
// house types, houses, land parcels and the summary rows computed from them.
extern TKXDataClass DC_PREHLED_RD_DUM;
extern TKXDataClass DC_PREHLED_RD_POZEMEK;
extern TKXDataClass DC_PREHLED_RD_TYP;
extern TKXDataClass DC_PREHLED_RD_SOUHRN;
extern TKXDataClass DC_PREHLED_RD;

// Declares and registers the five classes in the order above; a further call does nothing.
void RegisterHouseOverviewClasses();

// A valuation method of an object as the summary reads it: its data and its result data.
struct TDevelopmentMethodView {
  TKXDataObject* data = nullptr;
  TKXDataObject* results = nullptr;
};

// A valued object of the appraisal's current state ("Objects"): its section's group code, its
// own record ("Is used"; null reads as not used) and its methods in order.
struct TDevelopmentObjectView {
  AnsiString sectionCode;
  TKXDataObject* data = nullptr;
  std::vector<TDevelopmentMethodView> methods;
};

// What the summary reads and writes of the appraisal document, which sits above this layer:
// the root record's "Develop" and "Rekapitulace" and the valued objects.
struct TDevelopmentAppraisal {
  TKXDataObject& develop;
  TKXDataObject& recapitulation;
  std::vector<TDevelopmentObjectView> objects;
};

// Rebuilds the summary rows of every house and every separate parcel, keeping the coefficients
// the user set on them, fills the overview's totals and the recapitulation's values, and
// returns the sum of the houses' values in the current state ("OC Stavba SS").
double ComputeDevelopmentSummary(const TDevelopmentAppraisal& appraisal);

// The first method of the object of the section whose position among that section's objects is
// the position of the house type (the number of types when the type is unknown); null when there
// is no such object, it is not used, or it has no method.
const TDevelopmentMethodView* FindHouseTypeMethod(TKXDataObject& develop,
                                                  const std::vector<TDevelopmentObjectView>& objects,
                                                  const char* sectionCode, std::uint32_t typeIndex);
// The first method of the first object of the section, used or not; null when there is none.
const TDevelopmentMethodView* FindSectionMethod(const std::vector<TDevelopmentObjectView>& objects,
                                                const char* sectionCode);
// Copies the three user coefficients of the first old row whose Dword keyItem equals key.
void CopySummaryCoefficients(TKXDataObject& row, TKXList& oldRows, std::uint32_t key, const char* keyItem);
// Values the parcels of the house and names the house on them; numbers gets their parcel numbers
// joined by ", " and area their summed area. Returns the first parcel's "Index", or -1.
std::int64_t AssignHouseParcels(TKXList& parcels, std::uint32_t houseIndex, const AnsiString& houseName,
                                AnsiString& numbers, double& area, double unitPrice, double landCoefficient);
