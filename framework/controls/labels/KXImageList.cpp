/*
 * Resolves a path in the owner's data object to an integer and keeps it as the current image
 * number.
 */
#include "KXImageList.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"

TKXImageList::TKXImageList(QObject* owner) : QObject(owner) { Tag = 0x20100; }

void TKXImageList::GetData() {
  if (Reference.empty()) {
    imageIndex_ = -1;
    return;
  }
  // Set before the lookup, so each early return below and each unlisted type leaves 0.
  imageIndex_ = 0;
  TKXDataObject* data = GetOwnerDataObject(this);
  if (!data) return;
  std::uint8_t type = 0;
  // The call fills in type, which decides how many bytes may be read through value.
  void* value = data->GetData(Reference.c_str(), type, TKXDataObject::kNoIndex);
  if (!value) return;
  switch (type) {
    case dtByte: imageIndex_ = *static_cast<std::uint8_t*>(value); break;
    case dtWord: imageIndex_ = *static_cast<std::uint16_t*>(value); break;
    case dtDword: imageIndex_ = int(*static_cast<std::uint32_t*>(value)); break;
    case dtInt8: imageIndex_ = *static_cast<std::int8_t*>(value); break;
    case dtInt16: imageIndex_ = *static_cast<std::int16_t*>(value); break;
    case dtInt32: imageIndex_ = *static_cast<std::int32_t*>(value); break;
    default: break;
  }
}
