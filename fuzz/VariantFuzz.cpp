// Variants, which carry the items of appraisals saved by older versions into their present
// types: made from a text, or from an expression, an embedded file or rich text read from a
// stream, then copied.
#include "FuzzInput.h"

#include "core/classes/KXVariant.h"
#include "core/data/KXStreamIO.h"
#include "platform/rtl/files/Stream.h"
#include "platform/wp/RtfStorage.h"

namespace variantfuzz {

template <typename Value>
void FromStream(TKXVariant& variant, TMemoryStream& stream) {
  Value value;
  Read(&stream, value);
  variant = value;
}

void FromRichText(TKXVariant& variant, TMemoryStream& stream) {
  TWPRtfStorage storage;
  Read(&stream, &storage);
  variant = &storage;
}

void Make(TKXVariant& variant, std::uint8_t selector, std::string_view bytes) {
  if (selector == 0) {
    variant = TKXString(AnsiString(bytes));
    return;
  }
  TMemoryStream stream;
  Fill(stream, bytes);
  if (selector == 1)
    FromStream<TKXExpression>(variant, stream);
  else if (selector == 2)
    FromStream<TKXFile>(variant, stream);
  else
    FromRichText(variant, stream);
}

TAXARO_FUZZ_ENTRY(variant) {
  std::string_view bytes = BytesOf(data, size);
  const std::uint8_t selector = TakeSelector(bytes) & 3;
  TKXVariant variant;
  try {
    Make(variant, selector, bytes);
  } catch (const Exception&) {
    return 0;
  }
  const TKXVariant copy(variant);
  TKXVariant assigned;
  assigned = copy;
  return 0;
}

}  // namespace variantfuzz
