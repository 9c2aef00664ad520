/*
 * Looks at an item's stored type first and only then calls the getter that fits it, so callers may
 * ask about items that are missing or of another type.
 */
#include "appraisal/review/records/RecordItems.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "platform/wp/RtfStorage.h"

bool IsEmptyItem(TKXDataObject& record, const char* item) {
  switch (record.TestData(item)) {
    case dtString: return record.GetString(item).IsEmpty();
    case dtByte: return record.GetByte(item) == kEmptyByte;
    case dtWord: return record.GetWord(item) == kEmptyWord;
    case dtDword: return record.GetDword(item) == kEmptyDword;
    case dtDouble: return is_NaN(record.GetDouble(item));
    // A Boolean has no empty value, so false counts as filled too.
    case dtBool: return false;
    // Takes in missing items and the types not listed above; rich text therefore needs
    // IsEmptyRichText.
    default: return true;
  }
}

bool IsEmptyRichText(TKXDataObject& record, const char* item) {
  if (record.TestData(item) != dtRichText) return true;
  TWPRtfStorage* text = record.GetRichText(item);
  return !text || text->IsEmpty();
}

std::uint32_t WholeItem(TKXDataObject& record, const char* item) {
  switch (record.TestData(item)) {
    case dtByte: return record.GetByte(item);
    case dtWord: return record.GetWord(item);
    case dtDword: return record.GetDword(item);
    // Only a missing or non-whole item gives 0; an empty byte comes back as its empty value, 255.
    default: return 0;
  }
}

TKXDataObject* SubRecord(TKXDataObject& root, const char* path) {
  return root.TestData(path) == dtDataObject ? root.GetDataObject(path) : nullptr;
}
