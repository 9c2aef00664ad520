#pragma once

#include <cstdint>
#include <memory>

class QObject;
class TKXForm;

// What a control records about itself so that it can restore the value later. Each control
// class derives its own state from it; the item owns it.
class TKXUndoData {
 public:
  virtual ~TKXUndoData() = default;
};

enum class eUndoItemKind : std::uint8_t {
  GroupBegin = 0,
  IntermediateStep = 1,
  DependentValue = 2,
  SingleValue = 3,
  GroupEnd = 4,
};

// One entry of the undo or redo history. The stack never reads the marker or the data: it
// sends the item back to its window, which restores the value.
struct TKXUndoItem {
  QObject* window = nullptr;
  std::uint8_t marker = 0;
  eUndoItemKind kind = eUndoItemKind::SingleValue;
  std::unique_ptr<TKXUndoData> data;
  TKXForm* form = nullptr;
  const char* description = nullptr;
};
