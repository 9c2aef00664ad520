#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DataItem;

// The rows whose entries a record of a class may write, in row order, each with the bytes
// that open its entry in the record format: the name's 32-bit length, the name and the type
// code. These are the same for every record of the class, so a record's write copies them
// instead of measuring and writing each name field by field. Rows the format can never carry
// are left out (see Carries); whether a DataObject or Basic row is written depends on the
// record's value and is decided when it is written.
class TKXRecordWritePlan {
 public:
  // The row's type and offset are kept here too, so that a record's plain numbers are written
  // without reading the class's rows, which lie all over memory.
  struct Step {
    const DataItem* row;
    std::uint32_t headAt;
    std::uint32_t headSize;
    // The flag byte and a plain number's value lie side by side in a record's buffer and
    // follow the head as they are: their count here, 0 for a value written otherwise.
    std::uint32_t flagAndPlainValueSize;
    std::int32_t offset;
    std::uint8_t type;
  };

  explicit TKXRecordWritePlan(const std::vector<DataItem*>& rows);

  const std::vector<Step>& Steps() const { return steps_; }
  const char* Head(const Step& step) const { return heads_.data() + step.headAt; }

  // Whether an entry of the row can be written at all: stored, and of a type the format
  // carries (never ListClass or DataLink, nor an Array of elements without a stream form).
  static bool Carries(const DataItem& row);

 private:
  std::string heads_;
  std::vector<Step> steps_;
};
