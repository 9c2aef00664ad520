/*
 * Joins the non-empty texts in a single pass.
 */
#include "core/text/JoinedParts.h"

AnsiString JoinedParts(const std::vector<AnsiString>& parts, std::string_view separator) {
  AnsiString text;
  for (const AnsiString& part : parts) {
    if (part.empty()) continue;
    // Testing the result, not an index, covers leading empty parts.
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}
