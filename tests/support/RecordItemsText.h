#pragma once

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"

#include <cmath>
#include <initializer_list>
#include <string>

// The record's items as one text, "name=value;" each, so that what two runs gave compares at
// once and a difference shows its item; a missing record or item reads "-".
inline std::string RecordItemsText(TKXDataObject* record, std::initializer_list<const char*> items) {
  std::string text;
  for (const char* item : items) {
    text += std::string(item) + "=";
    switch (record ? record->TestData(item) : std::uint8_t(dtNone)) {
      case dtBool:
        text += record->GetBool(item) ? "true" : "false";
        break;
      case dtByte:
        text += std::to_string(record->GetByte(item));
        break;
      case dtWord:
        text += std::to_string(record->GetWord(item));
        break;
      case dtDword:
        text += std::to_string(record->GetDword(item));
        break;
      case dtDouble: {
        const double value = record->GetDouble(item);
        text += std::isnan(value) ? "nan" : std::to_string(value);
        break;
      }
      case dtString:
        text += record->GetString(item).c_str();
        break;
      default:
        text += "-";
    }
    text += ";";
  }
  return text;
}
