/*
 * Fills a string box by running the steps of a typed entry.
 */
#include "EnteredText.h"

#include "KXStringEdit.h"

bool EnterTextAsTyped(TKXStringEdit& edit, const AnsiString& text) {
  edit.SetText(text);
  edit.SetEdited();
  if (!edit.SetData(nullptr, setStore)) return false;
  edit.SetInactive();
  return true;
}
