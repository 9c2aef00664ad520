#pragma once

#include <cstdint>

class TKXDataObject;
class TKXReview;
struct TStatusSummary;

// The status-bar summary of an appraisal: the recapitulation's values by the property kind
// and the building class.

// The part filter that takes every part.
inline constexpr std::uint32_t kAllPartsFilter = 0xABCD;

// Sums the areas of the valued objects of the list into the root record's recapitulation:
// "Rekapitulace.UzitnaPlocha" (the floor area of a unit, else residential plus
// non-residential), "Rekapitulace.ZapocitatelnaPlocha" and "Rekapitulace.Plocha pozemku".
// Only the first building (land) object counts unless the appraisal has a unit overview
// (values land part by part). An object takes part when its "Part index" is the filter, the
// filter is kAllPartsFilter, or the appraisal is not divided into parts.
void SumRecapitulationAreas(TKXReview& review, TKXDataObject& root, std::int16_t propertyType, bool futureObjects,
                            std::uint32_t partFilter, bool partDivision);

// Prepares the appraisal's report data, sums its areas and writes the requested members and
// values of its kind and class into the summary (clearing the shown set). A land appraisal
// of class 2, and any other kind, leaves the summary as it was.
void SummariseAppraisal(TStatusSummary& summary, TKXReview& review);
