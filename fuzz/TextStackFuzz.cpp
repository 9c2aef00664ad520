// The text-stack files as they are found on disk: the user's "zasobnik.dat" of any version
// (selector 0), the maker's "kxzasobnik.dat" (selector 1) or another user's file taken in by
// an import (selector 2). The user's and the imported items take their texts from the file
// and are written as version 4, which reads back as the same items and writes the same bytes
// again.
#include "FuzzInput.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Exception.h"
#include "report/texts/TextStackFormat.h"

#include <memory>
#include <vector>

namespace textstackfuzz {

std::vector<TPolozkaZasobniku*> Pointers(std::vector<TPolozkaZasobniku>& items) {
  std::vector<TPolozkaZasobniku*> pointers;
  for (TPolozkaZasobniku& item : items) pointers.push_back(&item);
  return pointers;
}

void TakeTexts(std::string_view file, std::vector<TPolozkaZasobniku>& items) {
  for (TPolozkaZasobniku& item : items) {
    const std::string_view block = StackTextBlock(file, item.Position, item.Size);
    item.Text = std::make_unique<TMemoryStream>();
    Fill(*item.Text, block);
  }
}

AnsiString ReadAndWrite(std::string_view file) {
  std::vector<TPolozkaZasobniku> items;
  ReadUserStack(file, 7, items);
  TakeTexts(file, items);
  std::uint32_t indexOffset = 0;
  return WriteUserStack(Pointers(items), indexOffset);
}

TAXARO_FUZZ_ENTRY(text_stack) {
  std::string_view bytes = BytesOf(data, size);
  const std::uint8_t selector = TakeSelector(bytes);
  std::vector<TPolozkaZasobniku> items;
  try {
    switch (selector % 3) {
      case 1:
        ReadMakerStack(bytes, items);
        return 0;
      case 2:
        ReadImportedStack(bytes, items);
        break;
      default:
        ReadUserStack(bytes, 7, items);
        TakeTexts(bytes, items);
        break;
    }
  } catch (const Exception&) {
    // The imported items read before the damage are kept.
    if (selector % 3 != 2) return 0;
  }
  std::uint32_t indexOffset = 0;
  const AnsiString first = WriteUserStack(Pointers(items), indexOffset);
  try {
    if (ReadAndWrite(first) != first) Broken("a written stack read back differently");
  } catch (const Exception&) {
    Broken("a written stack is refused");
  }
  return 0;
}

}  // namespace textstackfuzz
