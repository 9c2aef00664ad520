// The stream primitives that every stored form is built of, read in the order the input
// itself chooses: each value is preceded by a byte whose low three bits pick the reader and
// whose high five bits give the size of the buffer a text is read into.
#include "FuzzInput.h"

#include "core/data/KXStreamIO.h"
#include "core/text/KXString.h"
#include "platform/rtl/files/Stream.h"

#include <memory>

namespace streamvaluesfuzz {

void ReadIntoBuffer(TStream& stream, std::uint8_t reader, std::uint8_t size) {
  // Exactly as large as asked, so that a write past it is one past the allocation.
  const auto buffer = std::make_unique<char[]>(size == 0 ? 1 : size);
  if (reader == 2)
    Read(&stream, buffer.get(), size);
  else
    ReadShort(&stream, buffer.get(), size);
}

void ReadOne(TStream& stream, std::uint8_t choice) {
  const std::uint8_t reader = choice & 7;
  const std::uint8_t size = choice >> 3;
  TKXString text;
  char* array = nullptr;
  std::uint16_t number = 0;
  double value = 0;
  switch (reader) {
    case 0:
      Read(&stream, text);
      break;
    case 1:
      ReadOld(&stream, text);
      break;
    case 2:
    case 3:
      ReadIntoBuffer(stream, reader, size);
      break;
    case 4:
      delete[] Read(&stream, array);
      break;
    case 5:
      ReadAtom(&stream, array, number);
      delete[] array;
      break;
    case 6:
      Read(&stream, number);
      ReadBuffer(&stream, nullptr, number);
      break;
    default:
      Read(&stream, value);
      break;
  }
}

TAXARO_FUZZ_ENTRY(stream_values) {
  TMemoryStream stream;
  Fill(stream, BytesOf(data, size));
  try {
    while (stream.Remaining() > 0) {
      std::uint8_t choice = 0;
      Read(&stream, choice);
      ReadOne(stream, choice);
    }
  } catch (const Exception&) {
  }
  return 0;
}

}  // namespace streamvaluesfuzz
