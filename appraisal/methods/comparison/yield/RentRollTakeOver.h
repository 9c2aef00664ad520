#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class TKXDataClassObject;
class TKXDataObject;
class TKXList;
class TKXReview;

// The rows the rent-roll yield frame takes over into its rents ("Vynosy" of the method's data):
// the rooms of the cost method grouped by space type at the chosen level of detail, repriced by
// the rent analysis. Rows taken over carry "Take"; the rows the user typed survive a new
// take-over after the taken-over ones.

// The level of detail ("Granularity") of the rows taken over from the cost method.
enum RentRollGranularity : std::uint32_t {
  rgRooms = 0,
  rgFloors = 1,
  rgObjects = 2,
  rgParts = 3,
};

// The areas summed per space type, one entry per catalogue entry in its order, closed by an
// entry of Id -1.
struct SpaceTypeAreaSum {
  std::int32_t id;
  double area;
};
using SpaceTypeAreaSums = std::vector<SpaceTypeAreaSum>;

void ResetSpaceTypeAreaSums(SpaceTypeAreaSums& sums, TKXList* spaceTypes);
// Adds to the first entry of the id; an id the catalogue lacks is ignored, an empty area makes
// the sum empty.
void AddSpaceTypeArea(SpaceTypeAreaSums& sums, std::uint32_t id, double area);

// The usual rent of the space type's category (id / 100, 10 offices to 18 other units) in the
// appraisal's rent analysis: empty (NaN) when the analysis leaves it empty, 0 for any other id.
double UsualRentOfSpaceType(TKXDataObject* root, std::uint32_t id);

// Where new rows find their unit rent: the rows the take-over replaces, then (with the
// methodology's market-rent analysis) the usual rents of the appraisal.
struct RentRollRentSource {
  TKXDataObject* root = nullptr;
  bool marketRent = false;
  std::vector<std::unique_ptr<TKXDataClassObject>> setAside;

  RentRollRentSource(TKXDataObject* root, bool marketRent);
  ~RentRollRentSource();
};

// Appends a "celkem" row to the list for each space type whose summed area exceeds 0.01 m²
// (non-lettable space aside), the first of them the header row. A total whose type has no rent
// from a previous row nor an analysis rent (empty with the market-rent flag) is left out alone.
// Answers the rows appended.
int AppendSpaceTypeTotals(TKXList& target, const SpaceTypeAreaSums& sums, TKXList* spaceTypes, const char* floorName,
                          const char* parcelNumber, const char* objectName, const RentRollRentSource& rents);

// Replaces the taken-over rows of the yield data by the rooms of the cost method of its state
// and part (partIndex: the part's "Part index", ignored when the appraisal has no parts) at
// the data's granularity, grouped by the space types ("Definice typu prostor.Seznam"); the rows
// the user typed follow them. Answers the rows taken over.
int TakeOverRentRollRows(TKXReview& document, TKXDataObject& yieldData, TKXList* spaceTypes, std::uint32_t partIndex,
                         bool future, bool marketRent);

// Gives every row the usual rent of its space type (0 without the market-rent flag) and prices
// it; a row whose type has no usual rent is left as it is, a row without area keeps its
// amounts. Answers the rows priced.
int RepriceRentRollRows(TKXDataObject& yieldData, TKXDataObject* root, bool marketRent);

// The rows of the flats valued by the cost method (residential, named by the object and the
// flat's floor) of the state and part, after the list was emptied.
void AppendCostUnitRentRows(TKXReview& document, TKXDataObject& yieldData, std::uint32_t partIndex, bool future,
                            double unitRent);
