#pragma once

#include <cstdint>
#include <vector>

struct DataItem;

// The buffer that every record of a class starts with, made once for the class: each item's
// flag and every value that is a constant lie in it as the record's initialisation leaves
// them, so a new record copies it and then makes only the objects its text, expression, file
// and list items hold. Made for the class's rows as they stand; a row added drops it.
class TKXRecordStartImage {
 public:
  // A value that is an object of its own, made anew for each record.
  struct Made {
    std::uint32_t at;
    std::uint8_t type;
    bool element;
  };

  TKXRecordStartImage(const std::vector<DataItem*>& rows, std::uint32_t size);

  const std::vector<unsigned char>& Bytes() const { return bytes_; }
  const std::vector<Made>& MadeValues() const { return made_; }

 private:
  void AddValue(std::uint32_t at, std::uint8_t type, bool element);

  std::vector<unsigned char> bytes_;
  std::vector<Made> made_;
};

// Puts an item's or Array element's initial value at its place: a constant, or a new object
// for the types that hold one. Elements of the container types stay as the zeroed buffer has
// them.
void InitializeItemValue(std::uint8_t type, void* value, bool element);
// Whether the initial value of the type is an object made for each record.
bool InitialValueIsMade(std::uint8_t type, bool element);
