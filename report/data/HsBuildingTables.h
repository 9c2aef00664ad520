#pragma once

#include <cstdint>

class TKXDataObject;
class TKXList;
class TKXReview;

// The building tables of the HS edition's report: the construction table of the building, the
// cost table of the present and future state, the other structures, and the summary of the
// building and its land. Each builder fills a new record of its report class and answers
// whether the record is to be printed: false when the appraisal lacks what the table shows.
// The standard templates' recapitulation prints the other structures for every bank, so these
// stay the report's own whatever bank their names recall.

// The first record of the list whose "Konstrukce" and "Index" are the two values; null when none.
TKXDataObject* FindKonstrukceItem(TKXList* list, std::uint8_t construction, std::uint8_t index);

// DC_HS_KONSTRUKCE: the construction rows of the present building's cost method, each with the
// future state's description of the same construction when the future state is valued in full.
bool FillConstructionTable(TKXReview& review, TKXDataObject& record);

// DC_HS_PREPARE_TABLE: the results of the present ("SS") and future ("BS") building's cost
// method with their floor area, readiness and land area.
bool FillCostTable(TKXReview& review, TKXDataObject& record);

// DC_HS_PREPARE_DATA_VHO: the other structures of the land method (the current method's data,
// else the first land object's), listed per state with the sums of their values.
void FillOtherStructuresTable(TKXReview& review, TKXDataObject* currentMethodData, TKXDataObject& record);

// DC_PREPARE_DATA_REPORT: the data and results of the building's cost method per state and the
// land area of the first land object (of all of them for a divided family house or complex).
bool FillBuildingReportData(TKXReview& review, TKXDataObject& record);
