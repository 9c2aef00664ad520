#pragma once

#include "appraisal/review/records/RecordItems.h"

#include <cstdint>

class TKXConsistList;
class TKXDataObject;

// Helpers of the appraisal check; the rows read their records through RecordItems.h.

// What the rows of the check depend on, read once from the title page.
struct TCheckContext {
  std::int16_t code = 0;
  std::uint32_t group = 0;
  std::int16_t type = 0;
  std::uint32_t propertyGroup = 0;
  std::uint16_t subject = 0;
  std::uint8_t stateClass = 1;
};
TCheckContext CheckContextOf(TKXDataObject& root);

// Rows of the title page, risks and findings, with the energy certificate.
void CheckTitlePage(TKXDataObject& title, const TCheckContext& context, TKXConsistList& list);
void CheckRisks(TKXDataObject& root, const TCheckContext& context, TKXConsistList& list);
void CheckFindings(TKXDataObject& findings, const TCheckContext& context, TKXConsistList& list);
