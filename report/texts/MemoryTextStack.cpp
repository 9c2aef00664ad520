/*
 * Gives an item without a text an empty stream; an existing text stays untouched.
 */
#include "MemoryTextStack.h"

#include "platform/rtl/files/Stream.h"

void TMemoryTextStack::LoadItemText(int index) {
  TPolozkaZasobniku& item = GetItem(index);
  if (!item.Text) item.Text = std::make_unique<TMemoryStream>();
}
