#include "core/data/KXRecordStartImage.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "core/text/KXString.h"
#include "platform/wp/RtfStorage.h"

#include <algorithm>
#include <functional>
#include <new>

namespace {

template <class T>
void PutStartValue(void* value, T initial) {
  *static_cast<T*>(value) = initial;
}

// Every object of a record's block starts at a multiple of what operator new aligns to.
constexpr std::uint32_t kBlockObjectAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

template <class T>
constexpr std::uint32_t BlockObjectBytes() {
  static_assert(alignof(T) <= kBlockObjectAlignment);
  return (sizeof(T) + kBlockObjectAlignment - 1) / kBlockObjectAlignment * kBlockObjectAlignment;
}

// Whether a value of the type is an object that a record releases with its value: the objects
// made anew for each value, counted as an Array element's are, without the lists and bundles
// that a row of their own makes.
bool ValueIsReleasedObject(std::uint8_t type) { return InitialValueIsMade(type, /*element=*/true); }

// Whether purging a record does anything to the row: what a record's release of each row
// touches, and nothing else.
bool RowIsReleased(const DataItem& row) {
  switch (row.type) {
    case dtArray:
      return row.count != 0 && ValueIsReleasedObject(std::uint8_t(row.sub.Number()));
    case dtList:
    case dtBundle:
    case dtDataObject:
      return true;
    default:
      return ValueIsReleasedObject(row.type);
  }
}

// The room an object of the type takes in a record's block; 0 for the types made one by one:
// a rich text's, template's, file's or list's slot is handed out for callers to replace its
// object, a text's and an expression's only as the object.
std::uint32_t BlockBytesOfType(std::uint8_t type) {
  switch (type) {
    case dtString:
    case dtBookCode:
      return BlockObjectBytes<TKXString>();
    case dtExpression:
      return BlockObjectBytes<TKXExpression>();
    default:
      return 0;
  }
}

template <class T>
void PlaceBlockObject(void* value, unsigned char* place) {
  *static_cast<T**>(value) = new (place) T;
}

template <class T>
void ReleaseBlockObject(void* value, const unsigned char* blockBegin, const unsigned char* blockEnd) {
  T*& object = *static_cast<T**>(value);
  const auto* bytes = reinterpret_cast<const unsigned char*>(object);
  if (object && std::less_equal<>()(blockBegin, bytes) && std::less<>()(bytes, blockEnd))
    object->~T();
  else
    delete object;
  object = nullptr;
}

}  // namespace

// Elements of the container types, which no declaration uses, stay as the zeroed buffer has
// them.
void InitializeItemValue(std::uint8_t type, void* value, bool element) {
  switch (type) {
    case dtBool:
      return PutStartValue(value, false);
    case dtByte:
      return PutStartValue(value, kEmptyByte);
    case dtWord:
      return PutStartValue(value, kEmptyWord);
    case dtDword:
      return PutStartValue(value, kEmptyDword);
    case dtQword:
      return PutStartValue(value, kEmptyQword);
    case dtInt8:
      return PutStartValue(value, kEmptyInt8);
    case dtInt16:
      return PutStartValue(value, kEmptyInt16);
    case dtInt32:
      return PutStartValue(value, kEmptyInt32);
    case dtInt64:
      return PutStartValue(value, kEmptyInt64);
    case dtDouble:
      return PutStartValue(value, element ? KX_NaN : 0.0);
    case dtString:
    case dtBookCode:
      return PutStartValue(value, new TKXString);
    case dtRichString:
    case dtRichText:
    case dtTemplate:
      return PutStartValue(value, new TWPRtfStorage);
    case dtExpression:
      return PutStartValue(value, new TKXExpression);
    case dtFile:
      return PutStartValue(value, new TKXFile);
    case dtList:
    case dtBundle:
      if (!element) PutStartValue(value, new TKXList);
      return;
    case dtPointer:
      return PutStartValue<void*>(value, nullptr);
    case dtBasic:
      return PutStartValue<TKXBasic*>(value, nullptr);
    case dtDataObject:
    case dtDataLink:
      if (!element) PutStartValue<TKXDataObject*>(value, nullptr);
      return;
    case dtReserved13:
    case dtReserved14:
    case dtReserved15:
    case dtReserved18:
      return PutStartValue(value, std::uint32_t(0));
    case dtReserved20:
      return PutStartValue<TKXList*>(value, nullptr);
    default:
      return;
  }
}

bool InitialValueIsMade(std::uint8_t type, bool element) {
  switch (type) {
    case dtString:
    case dtBookCode:
    case dtRichString:
    case dtRichText:
    case dtTemplate:
    case dtExpression:
    case dtFile:
      return true;
    case dtList:
    case dtBundle:
      return !element;
    default:
      return false;
  }
}

// The same rows the record's initialisation walks, the same places and values, on a buffer of
// zeros; a value made for each record is only noted.
TKXRecordStartImage::TKXRecordStartImage(const std::vector<DataItem*>& rows, std::uint32_t size)
    : bytes_(std::max<std::uint32_t>(size, 1), 0) {
  for (const DataItem* row : rows) {
    if (RowIsReleased(*row)) heldRows_.push_back(row);
    const auto at = std::uint32_t(row->offset);
    if (row->type == dtArray) {
      const auto elementType = std::uint8_t(row->sub.Number());
      const std::uint32_t stride = kxdata::ArrayStride(elementType);
      bytes_[at] = kItemFlagInitial;
      for (std::uint32_t i = 0; i < row->count; ++i) {
        bytes_[at + i * stride] = kItemFlagInitial;
        AddValue(at + i * stride + 1, elementType, true);
      }
      continue;
    }
    if (!kxdata::IsKnownType(row->type) || row->type == dtListClass) continue;
    bytes_[at] = kItemFlagInitial;
    AddValue(at + 1, row->type, false);
  }
}

void TKXRecordStartImage::AddValue(std::uint32_t at, std::uint8_t type, bool element) {
  if (!InitialValueIsMade(type, element)) {
    InitializeItemValue(type, bytes_.data() + at, element);
    return;
  }
  const std::uint32_t bytes = BlockBytesOfType(type);
  made_.push_back({at, bytes ? blockBytes_ : kOwnAllocation, type, element});
  blockBytes_ += bytes;
}

void PlaceItemObject(std::uint8_t type, void* value, unsigned char* place) {
  switch (type) {
    case dtString:
    case dtBookCode:
      return PlaceBlockObject<TKXString>(value, place);
    case dtExpression:
      return PlaceBlockObject<TKXExpression>(value, place);
    default:
      return;
  }
}

void ReleaseItemObject(std::uint8_t type, void* value, const unsigned char* blockBegin,
                       const unsigned char* blockEnd) {
  switch (type) {
    case dtString:
    case dtBookCode:
      return ReleaseBlockObject<TKXString>(value, blockBegin, blockEnd);
    case dtRichString:
    case dtRichText:
    case dtTemplate:
      return DeleteItemObject<TWPRtfStorage>(value);
    case dtExpression:
      return ReleaseBlockObject<TKXExpression>(value, blockBegin, blockEnd);
    case dtFile:
      return DeleteItemObject<TKXFile>(value);
    default:
      return;
  }
}
