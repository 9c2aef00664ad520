#pragma once

#include <cstdint>

class TKXConsistList;
class TKXDataObject;

// Helpers of the appraisal check.

// Whether the item holds its type's empty value (empty text, all bits of a whole number set,
// NaN); a record without the item counts as empty.
bool IsEmptyItem(TKXDataObject& record, const char* item);
// Whether the rich-text item holds no text; a record without the item counts as empty.
bool IsEmptyRichText(TKXDataObject& record, const char* item);
// A whole-number item of any width; 0 when the record lacks it.
std::uint32_t WholeItem(TKXDataObject& record, const char* item);
// The root's sub-record at the path; null when the root has none.
TKXDataObject* SubRecord(TKXDataObject& root, const char* path);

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
