#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <memory>

// The object tag of a picture placeholder in a template.
inline constexpr int kPlaceholderTag = 999;

// An object embedded in a text; the text holds one character with afsIsObject whose ObjRef
// is the object's number. Only pictures are embedded.
class TWPObject {
 public:
  int Tag = 0;
  AnsiString Name;
  AnsiString StreamName;
  // The picture's format as its RTF keyword names it without "blip": "png", "jpeg", "emf",
  // "wmf" (with MetafileMode), "dib" or "bmp".
  AnsiString Format;
  int MetafileMode = 8;
  AnsiString Data;  // the picture's bytes
  std::int32_t PixelWidth = 0;
  std::int32_t PixelHeight = 0;
  std::int32_t ContentWidth = 0;  // twips, the picture's own size
  std::int32_t ContentHeight = 0;
  std::int32_t Width = 0;  // twips, as shown
  std::int32_t Height = 0;
  int WriteRTFMode = 0;

  std::unique_ptr<TWPObject> CreateCopy() const { return std::make_unique<TWPObject>(*this); }
  // Takes a picture file's content; the format comes from the extension, the size from the
  // picture (at 96 dots per inch); returns false when the picture cannot be read.
  bool LoadFromData(const AnsiString& extension, AnsiString data);
};
