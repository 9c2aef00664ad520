/*
 * Inserts through a temporary field view, then reads the caret back from the text.
 */
#include "FieldAtCaret.h"

#include "platform/wp/text/WPFieldView.h"

int InsertFieldAtCaret(TWPRichText& text, const AnsiString& name) {
  TWPFieldView(text).InsertFieldAtCP(name);
  return text.GetCPPosition();
}
