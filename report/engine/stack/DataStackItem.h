#pragma once

#include "report/engine/stack/ForItem.h"
#include "report/engine/stack/ReportFunctionTypes.h"

#include <cstdint>
#include <memory>

class TKXDataObject;

// What an entry of the data stack stands for.
enum DSITyp : std::uint8_t {
  dsiDataObject = 0,
  dsiLoop = 1,
  dsiCondition = 2,
  dsiInclude = 3,
};

// One entry of the data stack. The data object belongs to whoever pushed it; the loop state
// belongs to the entry, so that it ends with the loop.
struct TDataStackItem {
  explicit TDataStackItem(DSITyp itemType, TKXDataObject* object = nullptr) : type(itemType), data(object) {}

  DSITyp type;
  // A data object's record, or a loop's current element (null between elements).
  TKXDataObject* data;
  // The loop's function; null runs the default loop.
  TForFce forFce = nullptr;
  std::unique_ptr<TForItem> forItem;
  // Where processing resumes when an included template ends.
  std::int32_t resumePosition = 0;
};
