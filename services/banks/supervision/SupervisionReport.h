#pragma once

#include <memory>
#include <vector>

class TKXDataObject;
class TKXReview;

// What the report template "Supervize BH" reads, in the order the report engine takes it: the
// print options, the appraisal's carrier (DC_POSUDEK2), the appraisal's data, the supervision
// and the appraisal's prepared report data.
struct SupervisionReportSources {
  std::unique_ptr<TKXDataObject> carrier;
  std::unique_ptr<TKXDataObject> prepared;
  std::vector<TKXDataObject*> sources;
};

// Makes the sources from the prepared report data, which prints no areas ("NoPrintVymery"),
// and gives the supervision the appraisal's identifier "Cislo odhadu eo" (the appraiser's id,
// the appraisal number and the year of its date, joined by "/").
SupervisionReportSources PrepareSupervisionReport(TKXReview& appraisal, TKXDataObject& supervision,
                                                  std::unique_ptr<TKXDataObject> prepared);
