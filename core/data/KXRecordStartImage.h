#pragma once

#include <cstdint>
#include <vector>

struct DataItem;

// The buffer that every record of a class starts with, made once for the class: each item's
// flag and every value that is a constant lie in it as the record's initialisation leaves
// them, so a new record copies it and then makes only the objects its text, expression, file
// and list items hold. Made for the class's rows as they stand; a row added drops it.
//
// The plain text and expression objects of a record are made side by side in one block of the
// record's (a large record holds hundreds), at the places the image gives them; the objects
// that callers may replace in their slots (rich texts, files, lists) are made one by one.
class TKXRecordStartImage {
 public:
  // A value that is an object of its own, made anew for each record; its place in the
  // record's block of objects, or kOwnAllocation.
  struct Made {
    std::uint32_t at;
    std::uint32_t inBlock;
    std::uint8_t type;
    bool element;
  };
  static constexpr std::uint32_t kOwnAllocation = 0xFFFFFFFF;

  TKXRecordStartImage(const std::vector<DataItem*>& rows, std::uint32_t size);

  const std::vector<unsigned char>& Bytes() const { return bytes_; }
  const std::vector<Made>& MadeValues() const { return made_; }
  // The size of a record's block of objects; 0 when the class's records need none.
  std::uint32_t BlockBytes() const { return blockBytes_; }
  // The rows whose values a record releases when it is purged (texts, expressions, files,
  // lists, sub-records, Arrays of them), in the class's order; the others hold no object.
  const std::vector<const DataItem*>& HeldRows() const { return heldRows_; }

 private:
  void AddValue(std::uint32_t at, std::uint8_t type, bool element);

  std::vector<unsigned char> bytes_;
  std::vector<Made> made_;
  std::vector<const DataItem*> heldRows_;
  std::uint32_t blockBytes_ = 0;
};

// Puts an item's or Array element's initial value at its place: a constant, or a new object
// for the types that hold one. Elements of the container types stay as the zeroed buffer has
// them.
void InitializeItemValue(std::uint8_t type, void* value, bool element);
// Whether the initial value of the type is an object made for each record.
bool InitialValueIsMade(std::uint8_t type, bool element);
// Puts a new text or expression at its place in a record's block, and its address into the
// value's slot.
void PlaceItemObject(std::uint8_t type, void* value, unsigned char* place);
// Ends the life of the object a value's slot holds: in place when it lies in the record's
// block [blockBegin, blockEnd), deleted otherwise; the slot becomes null. For every type that
// an item owns by its type alone (texts, rich texts, expressions, files); others are left
// alone.
void ReleaseItemObject(std::uint8_t type, void* value, const unsigned char* blockBegin, const unsigned char* blockEnd);

// Deletes the object of type T that a value's slot holds, and empties the slot.
template <class T>
void DeleteItemObject(void* value) {
  T*& object = *static_cast<T**>(value);
  delete object;
  object = nullptr;
}
