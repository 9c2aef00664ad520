#pragma once

#include "core/text/KXString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TKXDataClassObject;
class TKXDataObject;
class TKXList;

// The recapitulation gathers the values the valuation methods computed for the valued objects
// into "Rekapitulace": one row per part (or one for the whole property) for the current state
// ("SS") and the future state ("BS"), and the totals of both states.

// A valuation method as the recapitulation reads it: its data, its results (null when it has
// none), whether it counts in its object's total and the code of its variant ("ZS hrre").
struct TRecapMethodView {
  TKXDataObject* data = nullptr;
  TKXDataObject* results = nullptr;
  bool takesPart = true;
  TKXString variantCode;
};

// A valued object: its section's group code, its record ("Is used", "Is active", "Part index",
// "Name") and its methods in order.
struct TRecapObjectView {
  TKXString sectionCode;
  TKXDataObject* data = nullptr;
  std::vector<TRecapMethodView> methods;
};

using TRecapObjects = std::vector<TRecapObjectView>;

// What the recapitulation reads and writes of the appraisal: the root record (with "Titulni
// strana", "Rekapitulace" and "Prehled jednotek"), the objects of "Objects" and of "ObjectsF",
// and the names of the objects it left out because more than one of their methods counts, so
// that the check can name them. The unit overview's figures go to the report record when one
// is given; the agricultural land recomputes the used objects first through the hook, when
// one is given.
struct TRecapAppraisal {
  TKXDataObject& root;
  TRecapObjects objects;
  TRecapObjects futureObjects;
  std::vector<TKXString> skippedObjects;
  TKXDataObject* report = nullptr;
  std::function<void()> recomputeUsedObjects;
};

// The part id of an object that belongs to every part, and the name of the row of such objects.
inline constexpr std::uint32_t kAllPartsId = 0xABCD;
extern const char* const kUndividedPartName;

// Adds one section's values of the used and active objects (of the part, when partOnly) into
// the row's items; returns the section's main sum. An object whose value is ambiguous (more
// than one counting method) is left out and its name added to skipped (when given).
double SumSectionValues(const TRecapObjects& objects, std::uint32_t partId, TKXDataObject& row,
                        const char* sectionCode, bool partOnly, bool completed,
                        std::vector<TKXString>* skipped = nullptr);

// Fills a new row of the state for the part (null: the whole property); takes the usual price
// of the saved row of the same name, when given.
void BuildRecapitulationRow(TKXDataObject& row, TRecapAppraisal& appraisal, TKXDataObject* part,
                            std::uint8_t stateClass, bool future,
                            const std::vector<std::unique_ptr<TKXDataClassObject>>* savedRows);

// The part of the list with the "Id casti"; null when there is none.
TKXDataObject* FindPartEntry(TKXList* parts, std::uint32_t partId);
// The first saved row whose "Nazev casti" is the name; null when there is none.
TKXDataClassObject* FindPartRowByName(const std::vector<std::unique_ptr<TKXDataClassObject>>& rows,
                                      const TKXString& name);

// The part's computed items ("Plocha jednotek", "Vynosova hodnota", "Porovnavaci hodnota",
// "Ostatni stavby", "Hodnota pozemku") from the objects of the state.
void ComputePartValues(TKXDataObject& part, const TRecapObjects& objects, bool partOnly, bool future,
                       TRecapAppraisal& appraisal);

// Rows part by part (or one for the whole property) for both states, then the totals.
void RecapitulateBySection(TRecapAppraisal& appraisal);
// Rows unit by unit for the state (sets of units); returns the sum of the rows' usual prices.
double RecapitulateUnitSet(TRecapAppraisal& appraisal, bool future);
// The totals of both states from the rows; manual sums stand when keepManual is set.
void ComputeRecapitulationTotals(TRecapAppraisal& appraisal, bool keepManual);

// The totals of a development valued from its unit overview (flats, non-residential units and
// garages), with the category figures in the report record; returns 0.
double RecapitulateUnitOverview(TRecapAppraisal& appraisal, TKXDataObject* report);
// Ties the garages whose "Ref jednotka" is the flat's "Idx jednotka" to the flat: their objects,
// numbers, floor and prices ("GObjekt" ... "COC", "COCDPH"), with the price item and its
// counterpart with VAT; true when any garage belongs to the flat.
bool AttachGaragesToUnit(TKXList* garages, TKXDataObject& flat, const char* priceItem, const char* vatItem);
// The areas, unit prices and values of agricultural and forest land (types 161 and 165) from
// the land methods; returns the resulting value.
double RecapitulateAgriculturalLand(TRecapAppraisal& appraisal);

// The recapitulation the property type asks for, with the totals; returns the value of the
// type's own recapitulation (the units' usual prices of a set of units, the value of
// agricultural land), 0 for the others.
double Recapitulate(TRecapAppraisal& appraisal);
